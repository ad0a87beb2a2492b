#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "views/shell/Navigator.h"

// Opens one page on top of a screen at a time: a second push is ignored while the page pushed
// first is still open (a double click or a repeated Enter opens one detail page, not two). Tells
// when that page has been closed again, so the screen below can take its keys back.
class PushedPageGuard : public QObject {
  Q_OBJECT

 public:
  explicit PushedPageGuard(QObject* parent = nullptr) : QObject(parent) {}

  bool isOpen() const { return m_depth > 0; }

  // False (and nothing pushed) while the page pushed before is open, or without a navigator.
  bool push(Navigator* navigator, const QString& page, const QVariantMap& properties) {
    if (!navigator || isOpen()) return false;
    if (m_navigator != navigator) {
      if (m_navigator) disconnect(m_navigator, nullptr, this, nullptr);
      m_navigator = navigator;
      connect(navigator, &Navigator::pagesChanged, this, &PushedPageGuard::follow);
      connect(navigator, &Navigator::replaceAllRequested, this, &PushedPageGuard::forget);
    }
    m_depth = int(navigator->pages().size()) + 1;
    navigator->push(page, properties);
    return true;
  }

 signals:
  void pageClosed();

 private:
  void follow() {
    // Popped (replacing every page is told apart: the stack may be as deep again afterwards).
    if (m_depth > 0 && m_navigator && m_navigator->pages().size() < m_depth) {
      m_depth = 0;
      emit pageClosed();
    }
  }

  void forget() {
    if (m_depth == 0) return;
    m_depth = 0;
    emit pageClosed();
  }

  QPointer<Navigator> m_navigator;
  int m_depth = 0;
};
