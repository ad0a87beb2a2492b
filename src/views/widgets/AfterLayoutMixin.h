#pragma once

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QQuickItem>

// After-first-frame hook: placed inside a screen, it emits afterFirstLayout() once, when the first
// frame after the screen was created has been drawn. Screens use it for work that needs the laid-out
// page (dialogs, focus, first scroll positions).
class AfterLayoutMixin : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool done READ done NOTIFY afterFirstLayout)

 public:
  explicit AfterLayoutMixin(QQuickItem* parent = nullptr);

  bool done() const { return m_done; }

 signals:
  void afterFirstLayout();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void watch(QQuickWindow* window);
  void fire();

  bool m_done = false;
  bool m_complete = false;
  QMetaObject::Connection m_frame;
};
