#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// Page navigation of the window: push, pop and replace-all. Decisions are taken in C++ (controllers,
// playlist selection); the root's StackView carries them out. Pages are named by their QML file
// below views/, without the extension ("splash/SplashScreen", "contents/ContentDetailScreen").
class Navigator : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the application root owns the navigator")
  Q_PROPERTY(QStringList pages READ pages NOTIFY pagesChanged)
  Q_PROPERTY(QString currentPage READ currentPage NOTIFY pagesChanged)

 public:
  explicit Navigator(QObject* parent = nullptr);

  QStringList pages() const { return m_pages; }
  QString currentPage() const { return m_pages.isEmpty() ? QString() : m_pages.last(); }

  Q_INVOKABLE static QUrl pageUrl(const QString& page);

  Q_INVOKABLE void push(const QString& page, const QVariantMap& properties = {});
  Q_INVOKABLE void pop();
  Q_INVOKABLE void replaceAll(const QString& page, const QVariantMap& properties = {});

 signals:
  void pushRequested(const QUrl& url, const QVariantMap& properties);
  void popRequested();
  void replaceAllRequested(const QUrl& url, const QVariantMap& properties);
  void pagesChanged();

 private:
  QStringList m_pages;
};
