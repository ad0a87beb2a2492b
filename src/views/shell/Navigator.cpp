/*
 * Keeps the list of open page names and asks the view to follow it by signal. The list changes
 * before any signal goes out, so a handler of either signal already reads the new current page.
 */
#include "views/shell/Navigator.h"

Navigator::Navigator(QObject* parent) : QObject(parent) {}

QUrl Navigator::pageUrl(const QString& page) {
  return QUrl(QStringLiteral("qrc:/Norvane/views/%1.qml").arg(page));
}

void Navigator::push(const QString& page, const QVariantMap& properties) {
  m_pages.append(page);
  emit pagesChanged();
  emit pushRequested(pageUrl(page), properties);
}

void Navigator::pop() {
  // The first page stays: popping it would leave an empty window.
  if (m_pages.size() < 2) return;
  m_pages.removeLast();
  emit pagesChanged();
  emit popRequested();
}

void Navigator::replaceAll(const QString& page, const QVariantMap& properties) {
  m_pages = QStringList{page};
  emit pagesChanged();
  emit replaceAllRequested(pageUrl(page), properties);
}
