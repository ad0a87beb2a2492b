#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "models/PlayListModel.h"

// What the services need from the page tree they act for: the application's state holders, page
// navigation, the dialog layer and the process exit. The application root provides it; tests provide
// their own. Operations that take a "context" take one of these.
class PageContext {
 public:
  struct DialogActions {
    std::function<void()> onConfirm;  // Yes, OK, a right PIN, Reload
    std::function<void()> onDecline;  // No, CANCEL, Exit
    std::function<void()> onDismiss;  // a click outside, Escape
  };

  virtual ~PageContext() = default;

  // Lives as long as the context; coroutines that outlive a call watch it and stop when it goes.
  virtual QObject* contextObject() = 0;

  // Playlists and selection (PlayListBloc).
  virtual QList<PlayListPtr> playLists() const = 0;
  virtual QString selectedPlaylistId() const = 0;
  virtual void updatePlayLists(const QList<PlayListPtr>& playlists) = 0;
  virtual void selectPlayList(const QString& playlistId, bool alreadySelected) = 0;
  // The authentication (or the offline fall-back) has set the device's MAC address and device key;
  // the pages that show them read them again.
  virtual void deviceIdsChanged() {}
  // Subscription end of the logged-in panel account (UserBloc).
  virtual void updateExpired(const QString& expireAt) = 0;
  // Catalogue state (ContentBloc): start loading the selected playlist's catalogue (from its panel,
  // or from `m3uUrl` for an M3U playlist), forget it, or reset the search texts (`selection` false)
  // and the selected live channel and category (`selection` true).
  virtual void loadContents(const std::optional<QString>& m3uUrl) = 0;
  virtual void clearContents() = 0;
  virtual void clearSearch(bool selection) = 0;

  // Replaces every open page with `page` (a page name, e.g. "home/HomeScreen").
  virtual void replaceAllPages(const QString& page) = 0;

  // Dialog layer. `kind` names the dialog's QML file; the id closes it again.
  virtual int openDialog(const QString& kind, const QVariantMap& properties, DialogActions actions) = 0;
  virtual void closeDialog(int id) = 0;
  virtual void showToastMessage(const QString& text, qreal bottomPadding, qreal width) = 0;
  virtual QSizeF windowSize() const = 0;

  virtual bool openExternalUrl(const QUrl& url) = 0;
  virtual void exitApp(int code) = 0;
};
