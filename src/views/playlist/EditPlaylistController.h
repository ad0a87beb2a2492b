#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include "views/shell/MyApp.h"

// The add and edit form of a playlist (shown in a dialog): checks the name and the address, asks the
// backend, says how it went, and closes (or, when the demo playlist is in use, starts again from
// the splash screen so that the new playlist is picked up).
class EditPlaylistController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // The playlist being edited; empty when one is added.
  Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
  // The dialog the form is shown in, closed when the form is done.
  Q_PROPERTY(int dialogId READ dialogId WRITE setDialogId NOTIFY dialogIdChanged)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
  Q_PROPERTY(bool nameValid READ nameValid NOTIFY validityChanged)
  Q_PROPERTY(bool urlValid READ urlValid NOTIFY validityChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY validityChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  explicit EditPlaylistController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString playlistId() const { return m_playlistId; }
  // Also fills the fields with the playlist's name and address.
  void setPlaylistId(const QString& id);
  int dialogId() const { return m_dialogId; }
  void setDialogId(int id);
  QString name() const { return m_name; }
  void setName(const QString& name);
  QString url() const { return m_url; }
  void setUrl(const QString& url);
  bool nameValid() const { return m_nameValid; }
  bool urlValid() const { return m_urlValid; }
  QString errorMessage() const { return m_errorMessage; }
  bool busy() const { return m_busy; }

  // OK: check the fields and, when both are valid, send them. Ignored while a request is out.
  Q_INVOKABLE void submit();
  Q_INVOKABLE void cancel();

  QCoro::Task<> save();

 signals:
  void appChanged();
  void playlistIdChanged();
  void dialogIdChanged();
  void nameChanged();
  void urlChanged();
  void validityChanged();
  void busyChanged();

 private:
  void setBusy(bool busy);
  void close();

  QPointer<MyApp> m_app;
  QString m_playlistId;
  int m_dialogId = 0;
  QString m_name;
  QString m_url;
  bool m_nameValid = true;
  bool m_urlValid = true;
  QString m_errorMessage;
  bool m_busy = false;
};
