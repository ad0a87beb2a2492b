/*
 * Takes a playlist address apart, puts the parts into the application globals and logs in with
 * them. The order matters: usePanelAddress writes the four panel values, and loginToPanel then
 * reads playerApiUrl back from the globals instead of receiving it. checkIsXtreme runs both steps
 * and stops after a failed first one.
 */
#include "repositories/PanelLogin.h"

#include <QUrl>

#include "repositories/PlaylistRepository.h"
#include "shared/config/Globals.h"

namespace {

// A query component decoded as a form value: "+" is a space, then percent escapes.
QString decodeComponent(QString text) {
  // Plus signs are replaced first so that an escaped one survives: "a+b%2Bc" becomes "a b+c".
  text.replace(QLatin1Char('+'), QLatin1Char(' '));
  return QUrl::fromPercentEncoding(text.toUtf8());
}

}  // namespace

QString PanelAddress::playerApiUrl() const {
  return panelUrl + QStringLiteral("/player_api.php?username=") + username + QStringLiteral("&password=") + password;
}

std::optional<PanelAddress> parsePanelAddress(const QString& url) {
  PanelAddress out;
  if (url.contains(QLatin1StringView("username=")) && url.contains(QLatin1StringView("password="))) {
    const QUrl uri(url);
    if (!uri.isValid()) return std::nullopt;
    out.panelUrl = uri.scheme() + QStringLiteral("://") + uri.host();
    if (uri.port() != -1) out.panelUrl += QLatin1Char(':') + QString::number(uri.port());
    // The leading slash makes the first part empty: "/sub/get.php" gives three parts and adds
    // "/sub/", while "/get.php" gives two and adds nothing.
    const QStringList segments = uri.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    if (segments.size() >= 3) out.panelUrl += QLatin1Char('/') + segments[1] + QLatin1Char('/');
    // Parameters by name in order of first appearance, each with its first value.
    QStringList names;
    QStringList values;
    const QString query = uri.query(QUrl::FullyEncoded);
    // The query is split while still encoded, so an escaped "&" or "=" inside a password does not
    // cut it.
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
      const qsizetype eq = pair.indexOf(QLatin1Char('='));
      const QString name = decodeComponent(eq < 0 ? pair : pair.left(eq));
      // Case still counts here, so "username" and "Username" are both kept, and the loop below
      // lets the later non-empty one win.
      if (names.contains(name)) continue;
      names << name;
      values << (eq < 0 ? QString() : decodeComponent(pair.mid(eq + 1)));
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
      if (values[i].isEmpty()) continue;
      const QString lower = names[i].toLower();
      if (lower == QLatin1StringView("username"))
        out.username = values[i];
      else if (lower == QLatin1StringView("password"))
        out.password = values[i];
    }
    return out;
  }
  if (url.contains(QLatin1StringView("/playlist/"))) {
    const QStringList pieces = url.split(QStringLiteral("/playlist/"));
    if (pieces.size() >= 2) {
      const QStringList credentials = pieces[1].split(QLatin1Char('/'));
      if (credentials.size() < 2) return std::nullopt;
      out.panelUrl = pieces[0];
      out.username = credentials[0];
      out.password = credentials[1];
    }
    return out;
  }
  // The credentials stay empty, yet the address counts as taken apart, so checkIsXtreme still
  // tries a login with it.
  out.panelUrl = url;
  return out;
}

bool usePanelAddress(const QString& url) {
  const auto address = parsePanelAddress(url);
  if (!address) return false;
  AppGlobals& g = globals();
  g.panelUrl = address->panelUrl;
  g.panelUsername = address->username;
  g.panelPassword = address->password;
  g.playerApiUrl = address->playerApiUrl();
  return true;
}

QCoro::Task<XtreamCheck> loginToPanel(PlaylistRepository& playlists) {
  // Copied before the wait, since the globals may change during it and the check below needs the
  // value this login used.
  const QString playerApiUrl = globals().playerApiUrl;
  const auto login = co_await playlists.requestPanelLogin(playerApiUrl);
  if (!login) co_return XtreamCheck{};
  // A selection that set other panel values while this login waited owns them now: an answer about
  // another panel must not set the clock offset of the one in use.
  if (globals().playerApiUrl == playerApiUrl) globals().panelTimeOffset = login->timeOffset;
  // The caller gets the login's result even when the offset was not stored.
  co_return XtreamCheck{true, login->expDate};
}

QCoro::Task<XtreamCheck> checkIsXtreme(PlaylistRepository& playlists, QString url) {
  if (!usePanelAddress(url)) co_return XtreamCheck{};
  co_return co_await loginToPanel(playlists);
}
