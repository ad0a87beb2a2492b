// Buttons whose face grows with their label: the detail and cast pages' buttons, whose words differ
// in length between languages (a cut or endlessly scrolling label reads as another word).
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "QmlHost.h"
#include "blocs/localization/AppLocalizations.h"
#include "support/TestUtil.h"
#include "views/theme/BundledFonts.h"

using apptest::QmlHost;

namespace {

// Whether the button's whole label lies on its face (laid out: the next polish has run).
bool labelOnFace(QQuickItem* button) {
  auto* face = QmlHost::find(button, QStringLiteral("face"));
  auto* label = QmlHost::find(button, QStringLiteral("label"));
  if (!face || !label) return false;
  const QPointF start = label->mapToItem(face, QPointF(0, 0));
  return start.x() >= -0.5 && start.x() + label->implicitWidth() <= face->width() + 0.5 &&
         label->width() + 0.5 >= label->implicitWidth();
}

}  // namespace

TEST(ButtonLabels, DetailButtonsHoldTheirLabelInEveryLanguage) {
  QmlHost host{Services{}};
  QQmlComponent component(&host.engine());
  component.setData(R"(import QtQuick
import Norvane
Item {
    property alias fitted: fitted
    property alias fixed: fixed
    Column {
        NormalBtn {
            id: fitted
            fitContent: true
            trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
        }
        NormalBtn {
            id: fixed
            trailing: Component { TintedIcon { source: "play_icon.png"; width: 20; height: 20 } }
        }
    }
})",
                    QUrl(QStringLiteral("qrc:/host/Buttons.qml")));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  // The program's own typefaces, as the program loads them.
  BundledFonts::load();
  auto* item = qobject_cast<QQuickItem*>(root.get());
  item->setParentItem(host.window().contentItem());
  host.window().show();
  auto* fitted = root->property("fitted").value<QQuickItem*>();
  auto* fixed = root->property("fixed").value<QQuickItem*>();
  ASSERT_TRUE(fitted && fixed);

  const QStringList keys = {QStringLiteral("play"),      QStringLiteral("trailer"),
                            QStringLiteral("favorite"),  QStringLiteral("remove_favorites"),
                            QStringLiteral("watch_now"), QStringLiteral("find_movie")};
  int cutWhenFixed = 0;
  for (const QString& language : AppLocalizations::supportedLanguages()) {
    ASSERT_TRUE(AppLocalizations::instance()->setLanguage(language)) << language.toStdString();
    for (const QString& key : keys) {
      const QString text = AppLocalizations::text(key);
      fitted->setProperty("text", text);
      fixed->setProperty("text", text);
      // Layouts settle when the window next polishes its items (bounded).
      testutil::waitUntil([&] { return labelOnFace(fitted); }, std::chrono::seconds(2));
      EXPECT_TRUE(labelOnFace(fitted)) << language.toStdString() << " " << key.toStdString() << ": "
                                       << text.toStdString();
      EXPECT_GE(fitted->property("shownFaceWidth").toReal(), 150.0) << "never below its least width";
      if (!labelOnFace(fixed)) ++cutWhenFixed;
    }
  }
  AppLocalizations::instance()->setLanguage(QStringLiteral("en"));
  // The fixed face does not hold some of these labels (so the check above can fail), and the fitted
  // one keeps its least width for a short word.
  EXPECT_GT(cutWhenFixed, 0);
  fitted->setProperty("text", QStringLiteral("Play"));
  EXPECT_TRUE(testutil::waitUntil([&] { return fitted->property("shownFaceWidth").toReal() == 150.0; },
                                  std::chrono::seconds(2)));
}
