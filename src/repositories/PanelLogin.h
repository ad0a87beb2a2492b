#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

class PlaylistRepository;

// Taking a playlist address apart into the panel values, and the login that decides whether the
// playlist is a panel account (otherwise it is read as an M3U playlist).

struct PanelAddress {
  QString panelUrl;  // scheme, "://", host, ":port" when named; "/<first path segment>/" for a sub-folder
  QString username;
  QString password;

  // panelUrl + "/player_api.php?username=" + username + "&password=" + password
  QString playerApiUrl() const;
};

// The panel values of a playlist address:
//  - with "username=" and "password=" in it: scheme, host and port of the address, the first path
//    segment when the path has two or more, and the query parameters "username" and "password"
//    (names compared in lower case, empty values skipped, a later one winning);
//  - otherwise with "/playlist/" in it: the text before it, then user name and password as the next
//    two path segments;
//  - otherwise the address itself, without credentials.
// Nothing when the address cannot be taken apart (an unreadable address, or a "/playlist/" address
// without a second segment).
std::optional<PanelAddress> parsePanelAddress(const QString& url);

struct XtreamCheck {
  bool isPanel = false;
  std::optional<QString> expDate;  // the account's end (epoch seconds as text), when the panel sends it
};

// Sets panelUrl, panelUsername, panelPassword and playerApiUrl from `url`. False, and nothing set, when
// the address cannot be taken apart.
bool usePanelAddress(const QString& url);

// One login with the current panel values; on success also sets panelTimeOffset.
QCoro::Task<XtreamCheck> loginToPanel(PlaylistRepository& playlists);

// usePanelAddress, then loginToPanel. An address that cannot be taken apart is not a panel account:
// no login is made and the panel values keep their previous contents (counting it as a panel would
// load the catalogue of the previously selected panel, with that account's credentials, under this
// playlist).
QCoro::Task<XtreamCheck> checkIsXtreme(PlaylistRepository& playlists, QString url);
