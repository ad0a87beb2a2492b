#pragma once

// Creates one QML type of the app module in a window of its own, with the program's MyApp root as
// the engine's singleton, so that a control is tried with the wiring the program gives it.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "support/TestUtil.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"

namespace apptest {

class QmlHost {
 public:
  // The root made for this engine acts through `services` (none: a control tried on its own).
  explicit QmlHost(const Services& services) {
    EngineServices::attach(m_engine, services);
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_window.resize(800, 600);
    // Importing the module registers its types, so that the root singleton can be asked for.
    QQmlComponent importer(&m_engine);
    importer.setData("import QtQml\nimport Norvane\nQtObject {}", QUrl(QStringLiteral("qrc:/host/Import.qml")));
    std::unique_ptr<QObject>(importer.create());
  }
  ~QmlHost() {
    m_object.reset();
    QTest::qWait(5);
  }

  // `file` is the module path, e.g. "views/widgets/SearchView".
  QQuickItem* create(const QString& file, QVariantMap properties = {}) {
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Norvane/%1.qml").arg(file)));
    if (!component.isReady()) {
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    properties.insert(QStringLiteral("parent"), QVariant::fromValue<QObject*>(m_window.contentItem()));
    m_object.reset(component.createWithInitialProperties(properties));
    auto* item = qobject_cast<QQuickItem*>(m_object.get());
    if (!item) {
      ADD_FAILURE() << component.errorString().toStdString();
      return nullptr;
    }
    item->setSize(QSizeF(m_window.width(), item->implicitHeight() > 0 ? item->implicitHeight() : 100));
    m_window.show();
    m_window.requestActivate();
    // Keys go to the active window's focused item.
    if (!QTest::qWaitForWindowActive(&m_window, 5000)) ADD_FAILURE() << "the window did not become active";
    return item;
  }

  MyApp* app() { return m_engine.singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp")); }
  QQmlEngine& engine() { return m_engine; }
  QQuickWindow& window() { return m_window; }

  // Items made by repeaters and inline components have no object parent: search the visual tree.
  static QQuickItem* find(QQuickItem* item, const QString& name, bool visibleOnly = false) {
    if (!item) return nullptr;
    if (item->objectName() == name && (!visibleOnly || item->isVisible())) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = find(child, name, visibleOnly)) return found;
    return nullptr;
  }
  static QList<QQuickItem*> findAll(QQuickItem* item, const QString& name) {
    QList<QQuickItem*> found;
    if (!item) return found;
    if (item->objectName() == name) found.append(item);
    for (QQuickItem* child : item->childItems()) found.append(findAll(child, name));
    return found;
  }
  // Centre of `item` in window coordinates.
  static QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }

 private:
  QQmlEngine m_engine;
  QQuickWindow m_window;
  std::unique_ptr<QObject> m_object;
};

}  // namespace apptest
