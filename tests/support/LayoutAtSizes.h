#pragma once

// The layout check of a window of this process at both window sizes, as PlayerRun::checkLayout
// does for a program of its own: for the walks that build the application root in the test.
#include <QJsonObject>
#include <QQuickWindow>
#include <memory>
#include <optional>

#include "app/LayoutProbe.h"
#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

namespace e2e {

// The faults of `window`'s page filling the 1920x1080 screen and in the default 1300x800 window
// (the latter marked "[1300x800]"); the window is back at its own size when this returns.
inline QStringList checkLayoutAtBothSizes(QQuickWindow* window, const QString& name) {
  QStringList faults;
  for (const QSize size : {QSize(), kDefaultWindow}) {
    const QString tag =
        size.isEmpty() ? QString() : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    auto taken = std::make_shared<std::optional<QJsonObject>>();
    LayoutProbe::snapshotAt(window, size.isEmpty() ? QSize(1920, 1080) : size,
                            [taken, name, tag](QJsonObject snapshot, QImage picture) {
                              *taken = std::move(snapshot);
                              // What the check looked at, to look at as well.
                              if (!picture.isNull() && !tag.isEmpty())
                                picture.save(artifactsFolder() + QStringLiteral("/layout_%1_%2.png").arg(name, tag));
                            });
    QStringList found;
    if (!testutil::waitUntil([&] { return taken->has_value(); }, std::chrono::seconds(15))) {
      found << QStringLiteral("the window gave no snapshot");
    } else {
      const QJsonObject shown = (*taken)->value(QStringLiteral("window")).toObject();
      const QSize got(shown.value(QStringLiteral("width")).toInt(), shown.value(QStringLiteral("height")).toInt());
      const QSize wanted = size.isEmpty() ? QSize(1920, 1080) : size;
      if (got != wanted)
        found << QStringLiteral("the window was %1x%2, not %3x%4").arg(got.width()).arg(got.height()).arg(wanted.width()).arg(wanted.height());
      else
        found = checkLayout(**taken, tag.isEmpty() ? name : name + QLatin1Char('_') + tag);
    }
    for (const QString& fault : found) faults << (tag.isEmpty() ? fault : QStringLiteral("[%1] %2").arg(tag, fault));
  }
  return faults;
}

}  // namespace e2e
