/*
 * Walks a window's item tree in drawing order and gathers its texts as JSON: where each one is
 * drawn, how much of it the clip areas leave, and which later item covers it. A request file found
 * in the watched folder sets this off. If the request names another size, the window is resized,
 * left to draw, captured and put back before the answer is written. One array is shared by the
 * whole walk, so that a cover can still change the entries of texts drawn before it.
 */
#include "app/LayoutProbe.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace LayoutProbe {

namespace {

// A QML component's name without the engine's suffix ("DetailHeader_QMLTYPE_12" -> "DetailHeader"),
// a built-in item's without its prefix ("QQuickListView" -> "ListView").
QString typeName(const QObject* object) {
  QString name = QString::fromLatin1(object->metaObject()->className());
  for (const QString& suffix : {QStringLiteral("_QMLTYPE_"), QStringLiteral("_QML_")}) {
    const qsizetype at = name.indexOf(suffix);
    if (at > 0) return name.left(at);
  }
  if (name.startsWith(QStringLiteral("QQuick"))) name.remove(0, 6);
  return name;
}

// True for types declared in QML, whose class names carry one of the engine's marks. Their names
// go into a text's path when the item has no objectName.
bool customType(const QObject* object) {
  const QByteArray name = object->metaObject()->className();
  return name.contains("_QMLTYPE_") || name.contains("_QML_");
}

QJsonArray rectArray(const QRectF& r) {
  // One decimal is kept: 12.34 becomes round(123.4) / 10 = 12.3. The cover check in collect()
  // reads these rounded numbers back, and its half pixel of slack absorbs the difference.
  auto round1 = [](qreal v) { return std::round(v * 10) / 10; };
  return {round1(r.x()), round1(r.y()), round1(r.width()), round1(r.height())};
}

struct Clipper {
  QRectF area;  // in window coordinates
  QString type;
  bool scrolls = false;
};

// What an item takes over from those above it. collect() receives it by value, so what one branch
// adds never reaches its siblings.
struct Context {
  qreal opacity = 1;
  QString layer = QStringLiteral("window");
  QStringList path;
  QList<Clipper> clippers;
};

bool isText(const QQuickItem* item) {
  // Qt Quick keeps these classes private, so they are matched by name; inherits() also accepts QML
  // types derived from them.
  return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QJsonObject describeText(QQuickItem* item, const Context& context) {
  const QRectF itemRect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const QRectF drawn = item->mapRectToScene(item->boundingRect());
  QRectF shown = drawn;
  QJsonArray cutBy;
  // Each clip area is tested against the whole drawn box, not against what earlier ones left, so
  // every ancestor that cuts is listed. With an area 100 wide, a text 100.3 wide from the same
  // left edge passes, while one 120 wide is reported and its shown width becomes 100.
  for (const Clipper& clipper : context.clippers) {
    // Half a pixel of slack: glyph boxes are fractional where clip areas are whole.
    if (!clipper.area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn))
      cutBy.append(QJsonObject{{QStringLiteral("type"), clipper.type}, {QStringLiteral("scrolls"), clipper.scrolls}});
    shown = shown.intersected(clipper.area);
  }
  // The path keeps its last six names: with eight, mid() starts at index 2. A text wholly clipped
  // away stays in the list with a null "shown".
  QJsonObject text{
      {QStringLiteral("text"), item->property("text").toString().left(200)},
      {QStringLiteral("kind"), typeName(item)},
      {QStringLiteral("path"), context.path.mid(std::max<qsizetype>(0, context.path.size() - 6)).join(QStringLiteral(" > "))},
      {QStringLiteral("layer"), context.layer},
      {QStringLiteral("opacity"), context.opacity},
      {QStringLiteral("item"), rectArray(itemRect)},
      {QStringLiteral("drawn"), rectArray(drawn)},
      {QStringLiteral("shown"), shown.isEmpty() ? QJsonValue() : QJsonValue(rectArray(shown))},
      {QStringLiteral("cutBy"), cutBy},
      {QStringLiteral("implicitWidth"), item->implicitWidth()},
      {QStringLiteral("width"), item->width()},
  };
  // The three kinds of text item do not share all these properties; a TextInput has no elide, for
  // instance. An absent one gets no key rather than a made-up value.
  for (const char* name : {"elide", "truncated", "wrapMode", "lineCount", "maximumLineCount"}) {
    const QVariant value = item->property(name);
    if (!value.isValid()) continue;
    const QString key = QString::fromLatin1(name) == QStringLiteral("wrapMode") ? QStringLiteral("wrap")
                                                                                  : QString::fromLatin1(name);
    text.insert(key, value.userType() == QMetaType::Bool ? QJsonValue(value.toBool()) : QJsonValue(value.toInt()));
  }
  return text;
}

void collect(QQuickItem* item, Context context, QJsonArray& texts) {
  // Hidden items and their children draw nothing; a page the stack covers is hidden.
  if (!item->isVisible()) return;
  // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25. At zero nothing below can show
  // either, so the whole branch is left out.
  context.opacity *= item->opacity();
  if (context.opacity <= 0) return;
  // A popup lies above the pages, and a page of a stack is on its own while it fades in over
  // (or out from under) another: texts are compared within their own layer only.
  if (typeName(item) == QStringLiteral("PopupItem"))
    context.layer = QStringLiteral("popup@%1").arg(quintptr(item), 0, 16);
  else if (item->parentItem() && item->parentItem()->inherits("QQuickStackView"))
    context.layer = QStringLiteral("%1@%2").arg(typeName(item)).arg(quintptr(item), 0, 16);
  if (!item->objectName().isEmpty())
    context.path << item->objectName();
  else if (customType(item))
    context.path << typeName(item);
  // Added before the item's own text is described, so a text item that clips itself can appear in
  // its own "cutBy".
  if (item->clip())
    context.clippers << Clipper{item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), typeName(item),
                                item->inherits("QQuickFlickable")};
  // An opaque cover hides what was drawn before it beneath it (its own children lie above it).
  if (item->property("layoutCover").toBool() && context.opacity >= 0.99) {
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QString by = context.path.isEmpty() ? typeName(item) : context.path.join(QStringLiteral(" > "));
    // Only texts already gathered are in the array here, which is why the walk must follow the
    // drawing order and why this comes before the item's own text and children are added.
    for (qsizetype i = 0; i < texts.size(); ++i) {
      QJsonObject text = texts[i].toObject();
      const QJsonArray shown = text.value(QStringLiteral("shown")).toArray();
      // A null "shown" reads back as an empty array, so texts clipped away or already covered are
      // skipped and the first cover found keeps its name in "coveredBy".
      if (shown.size() != 4) continue;
      const QRectF rect(shown[0].toDouble(), shown[1].toDouble(), shown[2].toDouble(), shown[3].toDouble());
      if (!area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) continue;
      text.insert(QStringLiteral("shown"), QJsonValue());
      text.insert(QStringLiteral("coveredBy"), by);
      texts[i] = text;
    }
  }
  if (isText(item) && !item->property("text").toString().trimmed().isEmpty())
    texts.append(describeText(item, context));
  // In the order they are drawn: by z, then in their order.
  QList<QQuickItem*> children = item->childItems();
  // The sort must be stable: siblings with equal z are drawn in child order, and a cover's effect
  // depends on it.
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children) collect(child, context, texts);
}

// Calls `then` once `window` has drawn `frames` frames at `size` (any size when empty), or after
// five seconds whatever it drew.
void afterFrames(QQuickWindow* window, QSize size, int frames, std::function<void()> then) {
  // Owns both connections and the timer's callback, so deleting it ends them all. As a child of
  // the window it also goes when the window does, and `then` is not called in that case.
  auto* context = new QObject(window);
  auto count = std::make_shared<int>(0);
  // The frame handler and the timer share this one closure; the first to call it empties `then`,
  // so a second call does nothing. The context is deleted later because this runs inside a
  // callback bound to it.
  auto finish = [context, then = std::move(then)]() mutable {
    if (!then) return;
    auto call = std::move(then);
    then = nullptr;
    context->deleteLater();
    call();
  };
  auto shared = std::make_shared<decltype(finish)>(std::move(finish));
  QObject::connect(window, &QQuickWindow::frameSwapped, context, [window, size, frames, count, shared] {
    // Frames still drawn at the old size do not count towards the total.
    if (!size.isEmpty() && window->size() != size) return;
    if (++*count >= frames) (*shared)();
  });
  QTimer::singleShot(5000, context, [shared] { (*shared)(); });
  window->requestUpdate();
  // The contents may be idle (nothing moves): ask for a frame whenever one was drawn, until done.
  QObject::connect(window, &QQuickWindow::frameSwapped, context, [window] { window->requestUpdate(); },
                   Qt::QueuedConnection);
}

void answer(QQuickWindow* window, const QString& file) {
  const QString request = file + QStringLiteral(".request");
  if (!QFileInfo::exists(request)) return;
  QFile asked(request);
  const QString wanted = asked.open(QIODevice::ReadOnly) ? QString::fromLatin1(asked.readAll()).trimmed() : QString();
  asked.close();
  // Removed before the snapshot starts, so that later changes in the folder, the answer's own
  // files among them, do not set off the same request again.
  QFile::remove(request);
  QSize size;
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(wanted);
  // "1300x800" gives QSize(1300, 800). Any other content, or an empty file, leaves the size empty,
  // which means the window as it is.
  if (match.hasMatch()) size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
  snapshotAt(window, size, [file](const QJsonObject& taken, const QImage& picture) {
    // The old picture goes first, so an answer without a picture is not left beside one from an
    // earlier request.
    QFile::remove(file + QStringLiteral(".png"));
    if (!picture.isNull()) picture.save(file + QStringLiteral(".png"));
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
      out.write(QJsonDocument(taken).toJson(QJsonDocument::Compact));
      out.commit();
    }
  });
}

}  // namespace

QJsonObject snapshot(QQuickWindow* window) {
  QJsonArray texts;
  if (window && window->contentItem()) collect(window->contentItem(), Context{}, texts);
  return QJsonObject{
      {QStringLiteral("window"),
       QJsonObject{{QStringLiteral("width"), window ? window->width() : 0},
                   {QStringLiteral("height"), window ? window->height() : 0}}},
      {QStringLiteral("texts"), texts},
  };
}

void snapshotAt(QQuickWindow* window, QSize size, std::function<void(QJsonObject, QImage)> done) {
  if (!window) {
    done(snapshot(nullptr), QImage());
    return;
  }
  // Nothing has to be laid out again, so `done` is called before this function returns; otherwise
  // it is called later, from the event loop.
  if (size.isEmpty() || size == window->size()) {
    done(snapshot(window), size.isEmpty() ? QImage() : window->grabWindow());
    return;
  }
  // State and geometry are both read before either is changed, since leaving the maximised state
  // may alter the geometry.
  const Qt::WindowStates states = window->windowStates();
  const QRect geometry = window->geometry();
  QPointer<QQuickWindow> guard(window);
  window->setWindowStates(Qt::WindowNoState);
  window->setGeometry(QRect(geometry.topLeft(), size));
  afterFrames(window, size, 2, [guard, size, states, geometry, done = std::move(done)] {
    if (!guard) {
      done(snapshot(nullptr), QImage());
      return;
    }
    const QJsonObject taken = snapshot(guard);
    const QImage picture = guard->grabWindow();
    guard->setGeometry(geometry);
    guard->setWindowStates(states);
    afterFrames(guard, geometry.size(), 2, [taken, picture, done] { done(taken, picture); });
  });
}

void answerRequests(QQuickWindow* window) {
  const QString file = qEnvironmentVariable(kVariable);
  if (!window || file.isEmpty()) return;
  // The folder is watched rather than polled: nothing runs until a request is made.
  auto* watcher = new QFileSystemWatcher({QFileInfo(file).absolutePath()}, window);
  QPointer<QQuickWindow> guard(window);
  QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, window, [guard, file] {
    if (guard) answer(guard, file);
  });
  // A request made before the watcher existed raises no signal, so look once now.
  answer(window, file);
}

}  // namespace LayoutProbe
