#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>

class ContentBloc;
class EpisodsBloc;
class MyApp;

// Where the search field's text goes. A host that filters by itself (the search page, the category
// filters) hands in a callback and gets every change; otherwise the text goes straight to the state
// holder that filters the kind of item shown: episodes filter in the episode holder, everything else
// in the content holder.
class SearchViewController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
  Q_PROPERTY(bool callbackMode READ callbackMode WRITE setCallbackMode NOTIFY callbackModeChanged)
  Q_PROPERTY(QString initialText READ initialText WRITE setInitialText NOTIFY initialTextChanged)

 public:
  explicit SearchViewController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString contentType() const { return m_contentType; }
  void setContentType(const QString& type);
  bool callbackMode() const { return m_callbackMode; }
  void setCallbackMode(bool on);
  QString initialText() const { return m_initialText; }
  void setInitialText(const QString& text);

  // What the field shows when it appears: the host's text with a callback, otherwise the search
  // text the serving holder already has (so a page that comes back shows its filter again).
  Q_INVOKABLE QString startText() const;
  // Every change of the text, typed or cleared.
  Q_INVOKABLE void edited(const QString& text);

 signals:
  void appChanged();
  void contentTypeChanged();
  void callbackModeChanged();
  void initialTextChanged();
  // The host's callback is to be called with the new text.
  void callbackRequested(const QString& text);
  // The holder's filter was emptied from elsewhere (a menu entry leaves a page and its filter):
  // the field empties too, so that it never shows a filter that no longer applies.
  void clearedElsewhere();

 private:
  void follow();
  bool servesEpisodes() const;
  ContentBloc* contentBloc() const;
  EpisodsBloc* episodsBloc() const;

  QPointer<MyApp> m_app;
  QString m_contentType = QStringLiteral("movie");
  bool m_callbackMode = false;
  QString m_initialText;
  QString m_seenFilter;  // the content holder's filter when last heard
  QMetaObject::Connection m_following;
};
