#pragma once

#include <QtQml/qqmlregistration.h>

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "blocs/localization/LocalizationBloc.h"
#include "blocs/playlist/PlayListBloc.h"
#include "blocs/user/UserBloc.h"
#include "repositories/PageContext.h"
#include "repositories/Services.h"
#include "views/shell/Navigator.h"
#include "views/widgets/DialogHost.h"

class QQmlEngine;
class QJSEngine;

// The application root: it chooses the display language, owns the state holders that every page
// reaches, the page navigation and the dialog layer, and turns a request to close the window into
// the current page's exit confirmation. It is the context the services act for.
class MyApp : public QObject, public PageContext {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(Navigator* navigator READ navigator CONSTANT)
  Q_PROPERTY(DialogHost* dialogs READ dialogs CONSTANT)
  Q_PROPERTY(PlayListBloc* playListBloc READ playListBloc CONSTANT)
  Q_PROPERTY(LocalizationBloc* localizationBloc READ localizationBloc CONSTANT)
  Q_PROPERTY(UserBloc* userBloc READ userBloc CONSTANT)
  Q_PROPERTY(ContentBloc* contentBloc READ contentBloc CONSTANT)
  Q_PROPERTY(EpisodsBloc* episodsBloc READ episodsBloc CONSTANT)
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
  Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
  Q_PROPERTY(QString title READ title CONSTANT)

 public:
  static MyApp* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  // The page tree acts through `services`; a member left null (tests of the shell alone) leaves out
  // what needs it (without the catalogue services there are no catalogue state holders).
  explicit MyApp(const Services& services, QObject* parent = nullptr);
  ~MyApp() override;

  // The toast shown when a change could not be written to disk.
  static const QString& storageFailedText();

  // Language at start: the stored code when there is one; otherwise the system's language when it is
  // supported, else empty (so that the rule runs again at the next start).
  static QString startLanguage(const QString& storedCode, const QString& systemLanguage);

  // Reads and stores the start language, then follows the localization state. Needs the core store.
  void init();

  const Services& services() const { return m_services; }
  Navigator* navigator() const { return m_navigator; }
  DialogHost* dialogs() const { return m_dialogs; }
  PlayListBloc* playListBloc() const { return m_playListBloc; }
  LocalizationBloc* localizationBloc() const { return m_localizationBloc; }
  UserBloc* userBloc() const { return m_userBloc; }
  // Null where the catalogue services are not set up (tests of the shell alone).
  ContentBloc* contentBloc() const { return m_contentBloc; }
  // Null where the catalogue services are not set up, like the content state holder.
  EpisodsBloc* episodsBloc() const { return m_episodsBloc; }
  QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);
  QString startCode() const { return m_startCode; }
  QString languageCode() const { return m_languageCode; }
  bool rightToLeft() const;
  QString title() const { return QStringLiteral("Norvane Player"); }

  // The page shown last registers what a close request does; it stays registered until another page
  // registers its own (or its owner is gone).
  void setCloseHandler(QObject* owner, std::function<void()> handler);
  // Called for the window's close button and for a close request of the system.
  Q_INVOKABLE void requestClose();

  // How the process ends; tests replace it.
  void setExitFunction(std::function<void(int)> exit) { m_exit = std::move(exit); }
  // How web addresses are opened (the system's browser); tests replace it to see what is opened.
  void setUrlOpener(std::function<bool(const QUrl&)> opener) { m_openUrl = std::move(opener); }

  // PageContext
  QObject* contextObject() override { return this; }
  QList<PlayListPtr> playLists() const override;
  QString selectedPlaylistId() const override;
  void updatePlayLists(const QList<PlayListPtr>& playlists) override;
  void selectPlayList(const QString& playlistId, bool alreadySelected) override;
  void deviceIdsChanged() override { emit deviceIdsUpdated(); }
  void updateExpired(const QString& expireAt) override;
  void loadContents(const std::optional<QString>& m3uUrl) override;
  void clearContents() override;
  void clearSearch(bool selection) override;
  void replaceAllPages(const QString& page) override;
  int openDialog(const QString& kind, const QVariantMap& properties, DialogActions actions) override;
  void closeDialog(int id) override;
  void showToastMessage(const QString& text, qreal bottomPadding, qreal width) override;
  QSizeF windowSize() const override;
  bool openExternalUrl(const QUrl& url) override;
  void exitApp(int code) override;

 signals:
  void windowChanged();
  void languageChanged();
  // The device's MAC address and device key have been set (the process-wide values).
  void deviceIdsUpdated();
  // The program is about to end on request (the window's exit confirmation, an update): pages save
  // what they hold while the stores are open.
  void exiting(int code);

 private:
  void applyLanguage(const QString& code);

  QQmlEngine* m_engine = nullptr;
  Services m_services;
  Navigator* m_navigator;
  DialogHost* m_dialogs;
  PlayListBloc* m_playListBloc;
  LocalizationBloc* m_localizationBloc;
  UserBloc* m_userBloc;
  ContentBloc* m_contentBloc = nullptr;
  EpisodsBloc* m_episodsBloc = nullptr;
  QPointer<QQuickWindow> m_window;
  QString m_startCode;
  QString m_languageCode;
  QPointer<QObject> m_closeOwner;
  std::function<void()> m_closeHandler;
  std::function<void(int)> m_exit;
  std::function<bool(const QUrl&)> m_openUrl;
  bool m_initialised = false;
};

// The services of the page tree `app` belongs to; none without an application root.
inline const Services& servicesOf(const MyApp* app) {
  static const Services none;
  return app ? app->services() : none;
}
