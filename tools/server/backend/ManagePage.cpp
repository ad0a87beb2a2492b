/*
 * Serves the web pages on which a device's owner signs in with its MAC address and key and then
 * edits its playlists. GET handlers find or start a session and render from it; POST handlers
 * first pass checkedPost, which demands a live session and its form token, then change the store
 * and redirect. Sessions and sign-in counters live in memory under one mutex, while playlists live
 * in the store. Handlers work on copies of the session, so rendering needs no lock. Both memory
 * tables are bounded, and their ordering lists and sets must change together with the maps.
 */
#include "server/backend/ManagePage.h"

#include <QRegularExpression>

#include "server/common/HttpUtil.h"

using httplib::Request;
using httplib::Response;
using serverutil::htmlEscape;

namespace {

// Ends with a slash because forms and links append their action to it, as in "/manage/playlists/"
// plus "edit".
const char* const kBase = "/manage/playlists/";

// Placed inline in each page, since the content policy set in sendHtml permits inline styles and
// no external stylesheet.
const char* const kStyle = R"(
body{margin:0;background:#101522;color:#e8ebf2;font:16px/1.5 Roboto,"Segoe UI",Arial,sans-serif}
main{max-width:860px;margin:40px auto;padding:0 20px}
h1{font-size:26px;margin:0 0 4px;color:#ffb938}h2{font-size:18px;font-weight:500;margin:28px 0 12px}
p.lead{color:#aab3c5;margin:0 0 24px}
.box{background:#1a2133;border-radius:10px;padding:20px 24px;margin-bottom:20px}
label{display:block;margin:10px 0 4px;color:#aab3c5;font-size:14px}
input[type=text],input[type=url]{width:100%;box-sizing:border-box;padding:9px 11px;border-radius:6px;border:1px solid #394463;background:#0d1220;color:#fff;font-size:15px}
label.check{display:flex;gap:8px;align-items:center;color:#e8ebf2}
button,.button{display:inline-block;margin-top:14px;padding:8px 18px;border:0;border-radius:6px;background:#ffb938;color:#101522;font-weight:600;font-size:15px;cursor:pointer;text-decoration:none}
button.secondary,.button.secondary{background:#394463;color:#e8ebf2}button.danger{background:#c8423b;color:#fff;margin-top:0}
table{width:100%;border-collapse:collapse}th,td{text-align:left;padding:8px 6px;border-bottom:1px solid #2a3350;vertical-align:top}
td.url{word-break:break-all;color:#aab3c5;font-size:14px}td.actions{white-space:nowrap}td.actions form{display:inline}
td.actions a{color:#ffb938;margin-right:12px}
.msg{padding:10px 14px;border-radius:6px;margin-bottom:16px}.msg.ok{background:#1f4d33}.msg.error{background:#5a2323}
.tag{font-size:12px;background:#394463;border-radius:4px;padding:1px 6px;margin-left:6px}
.top{display:flex;justify-content:space-between;align-items:center}.top form button{margin-top:0}
)";

// The body goes in as finished HTML, so callers escape their own values. All three values are
// given to one arg() call, which fills the markers in a single pass; with chained calls a "%3"
// inside a playlist name would be taken for a marker.
std::string page(const QString& title, const QString& body) {
  return QStringLiteral(
             "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
             "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
             "<title>%1 · Norvane Player</title><style>%2</style></head><body><main>"
             "<h1>Norvane Player</h1>%3</main></body></html>")
      .arg(htmlEscape(title), QString::fromLatin1(kStyle), body)
      .toStdString();
}

void sendHtml(Response& res, int status, std::string html) {
  res.status = status;
  // The pages carry form tokens and playlist addresses, which may include passwords, so they must
  // not stay in a cache or leak through a referrer.
  res.set_header("Cache-Control", "no-store");
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Referrer-Policy", "no-referrer");
  // Everything not listed is blocked, scripts and images included. A page that gains either needs
  // this policy widened, or the browser will ignore the addition.
  res.set_header("Content-Security-Policy",
                 "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
  res.set_content(std::move(html), "text/html; charset=utf-8");
}

void redirect(Response& res, const std::string& to) {
  // Status 303 makes the browser follow with a GET, so reloading the page after a form was sent
  // does not send the form again.
  res.status = 303;
  res.set_header("Location", to);
  res.set_header("Cache-Control", "no-store");
}

// The token is inserted without escaping, so it has to stay free of quotes and other HTML
// characters.
QString csrfField(const std::string& token) {
  return QStringLiteral("<input type=\"hidden\" name=\"csrf\" value=\"%1\">").arg(QString::fromStdString(token));
}

// Escapes the message here, so callers pass plain text. An empty message gives no box at all,
// which lets the render methods call this unconditionally.
QString messageBox(const QString& message, bool isError) {
  if (message.isEmpty()) return {};
  return QStringLiteral("<div class=\"msg %1\">%2</div>")
      .arg(isError ? QStringLiteral("error") : QStringLiteral("ok"), htmlEscape(message));
}

std::string cookieValue(const Request& req, const std::string& name) {
  const std::string header = req.get_header_value("Cookie");
  std::size_t pos = 0;
  while (pos < header.size()) {
    std::size_t end = header.find(';', pos);
    if (end == std::string::npos) end = header.size();
    std::string part = header.substr(pos, end - pos);
    const std::size_t start = part.find_first_not_of(' ');
    if (start != std::string::npos) part.erase(0, start);
    // The character after the name must be '=', so looking for "ab" skips "abc=1" and finds "ab=2"
    // in "abc=1; ab=2". The first match wins, and a missing cookie gives an empty string.
    if (part.size() > name.size() && part.compare(0, name.size(), name) == 0 && part[name.size()] == '=') {
      return part.substr(name.size() + 1);
    }
    pos = end + 1;
  }
  return {};
}

QString param(const Request& req, const char* name) {
  // A parameter that is absent reads as empty text, the same as one sent without a value.
  return QString::fromUtf8(QByteArray::fromStdString(req.get_param_value(name)));
}

std::optional<qint64> idParam(const Request& req) {
  // Eighteen digits are at most 999999999999999999, below the qint64 limit of about 9.2 times 10
  // to the 18th, so the conversion below cannot overflow. An empty value, a sign or a letter gives
  // nullopt, which the handlers answer as an unknown playlist.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
  const QString text = param(req, "id");
  if (!digits.match(text).hasMatch()) return std::nullopt;
  return text.toLongLong();
}

// Shared by the add and edit forms, so both post the same field names, which add() and edit() read
// back. The maxlength values only guide the browser; validatePlaylist makes the decision on the
// server. A browser leaves out an unticked checkbox, so the handlers test whether "protected" is
// present and not what it holds.
QString playlistFields(const QString& name, const QString& url, bool isProtected) {
  return QStringLiteral(
             "<label for=\"name\">Name</label><input type=\"text\" id=\"name\" name=\"name\" maxlength=\"%4\" "
             "required value=\"%1\">"
             "<label for=\"url\">Address (M3U link, or panel address with username and password)</label>"
             "<input type=\"url\" id=\"url\" name=\"url\" maxlength=\"%5\" required "
             "placeholder=\"http://server_domain:8080/get.php?username=...&amp;password=...\" value=\"%2\">"
             "<label class=\"check\"><input type=\"checkbox\" name=\"protected\" value=\"1\"%3> "
             "Protected (the player cannot edit it)</label>")
      .arg(htmlEscape(name), htmlEscape(url), isProtected ? QStringLiteral(" checked") : QString(),
           QString::number(BackendStore::kMaxNameLength), QString::number(BackendStore::kMaxUrlLength));
}

}  // namespace

void ManagePage::install(httplib::Server& server) {
  // The patterns accept repeated and trailing slashes, so "//manage/playlists" reaches the same
  // handler. The handlers capture this, so the object must outlive the server's use of them.
  server.Get(R"(/+manage/+playlists/*)", [this](const Request& req, Response& res) { showPage(req, res); });
  server.Get(R"(/+manage/+playlists/+edit/*)", [this](const Request& req, Response& res) { showEdit(req, res); });
  server.Post(R"(/+manage/+playlists/+login/*)", [this](const Request& req, Response& res) { login(req, res); });
  server.Post(R"(/+manage/+playlists/+logout/*)", [this](const Request& req, Response& res) { logout(req, res); });
  server.Post(R"(/+manage/+playlists/+add/*)", [this](const Request& req, Response& res) { add(req, res); });
  server.Post(R"(/+manage/+playlists/+edit/*)", [this](const Request& req, Response& res) { edit(req, res); });
  server.Post(R"(/+manage/+playlists/+delete/*)", [this](const Request& req, Response& res) { remove(req, res); });
  server.Get("/", [](const Request&, Response& res) { redirect(res, kBase); });
}

std::size_t ManagePage::sessionCount() {
  std::lock_guard lock(m_mutex);
  // Includes sessions whose lifetime has passed but which have not been removed yet: they go when
  // their token is next presented or when room is needed.
  return m_sessions.size();
}

std::size_t ManagePage::signInRecordCount() {
  std::lock_guard lock(m_mutex);
  return m_signIns.size();
}

// The caller holds m_mutex, and the iterator is valid only while it does. Empty, unknown and
// expired tokens all give end(), so callers need one check; an expired session is erased on the
// way. Finding a session does not count as using it, which is what touch is for.
ManagePage::Sessions::iterator ManagePage::findSession(const std::string& token, Clock::time_point now) {
  if (token.empty()) return m_sessions.end();
  auto it = m_sessions.find(token);
  if (it == m_sessions.end()) return it;
  if (now - it->second.session.seen > kSessionLifetime) {
    eraseSession(it);
    return m_sessions.end();
  }
  return it;
}

void ManagePage::touch(Sessions::iterator it, Clock::time_point now) {
  it->second.session.seen = now;
  auto& order = orderOf(it->second.session);
  // splice moves the node without invalidating the iterator stored in the session. The list thus
  // stays sorted by last use with the oldest in front, which newSession relies on when it looks
  // only at the front.
  order.splice(order.end(), order, it->second.order);
}

void ManagePage::eraseSession(Sessions::iterator it) {
  // The list entry goes first, because both the list and the position in it are looked up through
  // the map entry that the next line destroys.
  orderOf(it->second.session).erase(it->second.order);
  m_sessions.erase(it);
}

// The caller holds m_mutex. Makes room, stores the session under a random token and sends that
// token as the cookie. A deviceRow of 0 stands for a visitor who has not signed in; rows that
// SQLite numbers itself start at 1.
std::string ManagePage::newSession(Response& res, qint64 deviceRow, const QString& mac) {
  const auto now = Clock::now();
  // At least one place is kept even when the setting is 0, since the session created below has to
  // fit.
  const std::size_t cap = std::max<std::size_t>(m_settings.maxSessions, 1);
  while (m_sessions.size() >= cap) {
    // The least recently used of each kind heads its list; an ended one goes first, whichever kind.
    const auto ended = [&](const std::list<std::string>& order) {
      return !order.empty() && now - m_sessions.at(order.front()).session.seen > kSessionLifetime;
    };
    // The condition covers both tests: the signed-in list gives way if its oldest entry has ended
    // or if there is no anonymous session to take. So a stream of new visitors uses up anonymous
    // places before it costs a live sign-in its session. The table is not empty here, which means
    // the chosen list has a front.
    const std::list<std::string>& from = ended(m_signedIn) || m_anonymous.empty() ? m_signedIn : m_anonymous;
    eraseSession(m_sessions.find(from.front()));
  }
  std::string token = serverutil::randomHex(32);
  // The form token is drawn separately from the cookie token, so a page that contains the first
  // does not reveal the second.
  Session session{serverutil::randomHex(32), deviceRow, mac, now};
  auto& order = orderOf(session);
  order.push_back(token);
  // The stored iterator points at the token just appended. touch and eraseSession use it to reach
  // the list entry without searching.
  m_sessions.emplace(token, StoredSession{std::move(session), std::prev(order.end())});
  // The path limits the cookie to the management pages, HttpOnly hides it from scripts, and
  // SameSite=Strict keeps the browser from sending it with requests that come from other sites.
  res.set_header("Set-Cookie", std::string(kCookie) + "=" + token + "; Path=/manage/; HttpOnly; SameSite=Strict");
  return token;
}

// Returns copies, because another request may erase the session as soon as the lock is released. A
// visitor without a live session gets an anonymous one, since even the sign-in form needs a form
// token.
std::pair<std::string, ManagePage::Session> ManagePage::session(const Request& req, Response& res) {
  std::lock_guard lock(m_mutex);
  const auto now = Clock::now();
  if (auto it = findSession(cookieValue(req, kCookie), now); it != m_sessions.end()) {
    touch(it, now);
    return {it->first, it->second.session};
  }
  const std::string fresh = newSession(res, 0, {});
  return {fresh, m_sessions.at(fresh).session};
}

// The first step of each POST handler. It needs both the cookie's session and the csrf field that
// matches it; on failure the 403 answer is already written, so the caller just returns. Unlike
// session(), it starts no new session.
std::optional<std::pair<std::string, ManagePage::Session>> ManagePage::checkedPost(const Request& req, Response& res) {
  {
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    const auto it = findSession(cookieValue(req, kCookie), now);
    if (it != m_sessions.end() &&
        serverutil::constantTimeEquals(req.get_param_value("csrf"), it->second.session.csrf)) {
      touch(it, now);
      return std::pair{it->first, it->second.session};
    }
  }
  // Reached after the inner block has ended, so the page is built without holding the mutex.
  renderDenied(res, 403,
               QStringLiteral("This form has expired or did not come from this page. Open the page again and retry."));
  return std::nullopt;
}

// Both sets are sorted by window start, so the loop can stop at the first window still running.
// Erasing from the map and the set together keeps a record and its set entry paired.
void ManagePage::dropEndedWindows(Clock::time_point now) {
  for (ByStart* set : {&m_locked, &m_open}) {
    while (!set->empty() && now - set->begin()->first > kFailureWindow) {
      m_signIns.erase(set->begin()->second);
      set->erase(set->begin());
    }
  }
}

void ManagePage::eraseRecord(const QString& mac) {
  const auto it = m_signIns.find(mac);
  if (it == m_signIns.end()) return;
  // The set entries are keyed by start time and address, so the start has to be read before the
  // record is erased. The record sits in one of the two sets, and erasing a missing key from the
  // other does nothing.
  const std::pair key{it->second.start, mac};
  m_open.erase(key);
  m_locked.erase(key);
  m_signIns.erase(it);
}

// Counts the attempt before the key is checked, so guesses sent in parallel are counted too; login
// clears the record after a success. The caller holds m_mutex. The window starts at the first
// counted attempt and later ones do not extend it.
ManagePage::Attempt ManagePage::countAttempt(const QString& mac, Clock::time_point now) {
  dropEndedWindows(now);
  auto it = m_signIns.find(mac);
  if (it == m_signIns.end()) {
    if (m_signIns.size() >= std::max<std::size_t>(m_settings.maxSignInRecords, 1)) {
      // Room is made from the oldest record below the limit. When every record is a lock, the
      // attempt is refused: letting it through uncounted would be a way past the lock.
      if (m_open.empty()) return Attempt::full;
      m_signIns.erase(m_open.begin()->second);
      m_open.erase(m_open.begin());
    }
    it = m_signIns.emplace(mac, SignInRecord{0, now}).first;
    m_open.emplace(now, mac);
  }
  SignInRecord& record = it->second;
  if (record.count >= kMaxFailures) return Attempt::locked;
  // The attempt that reaches kMaxFailures is itself still allowed. With a limit of 3, the third
  // gets its key checked while the record moves to m_locked, and the fourth is refused.
  if (++record.count == kMaxFailures) {
    m_open.erase({record.start, mac});
    m_locked.emplace(record.start, mac);
  }
  return Attempt::allowed;
}

void ManagePage::showPage(const Request& req, Response& res) {
  const auto [token, s] = session(req, res);
  if (s.deviceRow == 0) return renderLogin(res, 200, s, {}, {});
  static const std::map<std::string, QString> done = {{"added", QStringLiteral("The playlist was added.")},
                                                      {"edited", QStringLiteral("The playlist was saved.")},
                                                      {"deleted", QStringLiteral("The playlist was deleted.")}};
  // The "done" value only selects one of these fixed texts, so nothing from the address bar ends
  // up on the page. An unknown value shows no message.
  const auto it = done.find(req.get_param_value("done"));
  renderList(res, 200, s, it == done.end() ? QString() : it->second, false);
}

void ManagePage::showEdit(const Request& req, Response& res) {
  const auto [token, s] = session(req, res);
  if (s.deviceRow == 0) return redirect(res, kBase);
  const auto id = idParam(req);
  // The lookup includes the session's device, so a malformed id, a deleted playlist and another
  // device's playlist all end in the same 404.
  const auto playlist = id ? m_store.playlist(s.deviceRow, *id) : std::nullopt;
  if (!playlist) return renderList(res, 404, s, QStringLiteral("There is no such playlist."), true);
  renderEdit(res, 200, s, *playlist, {});
}

// Checks the form token, counts the attempt, compares the key, and only then replaces the session.
// The mutex is taken twice, so it is not held during the database lookup.
void ManagePage::login(const Request& req, Response& res) {
  const auto post = checkedPost(req, res);
  if (!post) return;
  const QString mac = param(req, "mac").trimmed().toUpper();
  const QString key = param(req, "key").trimmed();
  // One answer for an unknown address and for a wrong key, so it does not tell which of the two
  // was wrong. The address is filled in again but the key is not.
  const auto refused = [&] {
    renderLogin(res, 401, post->second,
                QStringLiteral("No device matches this MAC address and device key. Check both values on the "
                               "player's playlist page."),
                mac);
  };
  // No device has a longer address or key, so nothing is guessed here; such an address is not kept.
  if (mac.size() > 64) return refused();
  {
    std::lock_guard lock(m_mutex);
    // Applies to addresses that belong to no device as well, so being locked says nothing about
    // whether a device exists.
    if (countAttempt(mac, Clock::now()) != Attempt::allowed) {
      return renderLogin(res, 429, post->second,
                         QStringLiteral("Too many attempts for this MAC address. Wait a few minutes and try again."),
                         mac);
    }
  }
  // A key longer than 16 characters skips the lookup but has already been counted as an attempt
  // above.
  const auto device = key.size() <= 16 ? m_store.deviceByMacAndKey(mac, key) : std::nullopt;
  if (!device) return refused();
  std::lock_guard lock(m_mutex);
  eraseRecord(mac);
  // A new session on sign-in, so a token planted before it is worth nothing afterwards.
  if (auto it = m_sessions.find(post->first); it != m_sessions.end()) eraseSession(it);
  // The address comes from the stored record rather than from the form, and the later pages show
  // and look up this value.
  newSession(res, device->row, device->macAddress);
  redirect(res, kBase);
}

// Removes the session on the server and also expires the cookie. The cookie's path has to equal
// the one used in newSession, or the browser would keep the old cookie.
void ManagePage::logout(const Request& req, Response& res) {
  const auto post = checkedPost(req, res);
  if (!post) return;
  std::lock_guard lock(m_mutex);
  if (auto it = m_sessions.find(post->first); it != m_sessions.end()) eraseSession(it);
  res.set_header("Set-Cookie", std::string(kCookie) + "=; Path=/manage/; Max-Age=0; HttpOnly; SameSite=Strict");
  redirect(res, kBase);
}

void ManagePage::add(const Request& req, Response& res) {
  const auto post = checkedPost(req, res);
  if (!post) return;
  const Session& s = post->second;
  // An anonymous session can hold a valid form token too, so passing checkedPost does not mean
  // that someone is signed in.
  if (s.deviceRow == 0) return redirect(res, kBase);
  const QString name = param(req, "name").trimmed();
  const QString url = param(req, "url").trimmed();
  const bool isProtected = req.has_param("protected");
  if (const auto problem = BackendStore::validatePlaylist(name, url)) {
    // The rejected values go back into the form, so the user can correct them without typing them
    // again.
    return renderList(res, 400, s, *problem, true, name, url, isProtected);
  }
  if (!m_store.addPlaylist(s.deviceRow, name, url, isProtected)) {
    return renderList(res, 500, s, QStringLiteral("The playlist could not be stored."), true, name, url, isProtected);
  }
  redirect(res, std::string(kBase) + "?done=added");
}

void ManagePage::edit(const Request& req, Response& res) {
  const auto post = checkedPost(req, res);
  if (!post) return;
  const Session& s = post->second;
  if (s.deviceRow == 0) return redirect(res, kBase);
  // The id comes from a hidden form field, so it is looked up under the session's device before
  // anything is validated or changed.
  const auto id = idParam(req);
  const auto existing = id ? m_store.playlist(s.deviceRow, *id) : std::nullopt;
  if (!existing) return renderList(res, 404, s, QStringLiteral("There is no such playlist."), true);
  // Holds the submitted values rather than the stored ones, so a rejected form is shown again as
  // the user left it.
  const PlaylistRecord changed{existing->id, param(req, "name").trimmed(), param(req, "url").trimmed(),
                               req.has_param("protected")};
  if (const auto problem = BackendStore::validatePlaylist(changed.name, changed.url)) {
    return renderEdit(res, 400, s, changed, *problem);
  }
  // Also false when the playlist was deleted between the lookup above and this update.
  if (!m_store.updatePlaylist(s.deviceRow, changed.id, changed.name, changed.url, changed.isProtected)) {
    return renderEdit(res, 500, s, changed, QStringLiteral("The playlist could not be stored."));
  }
  redirect(res, std::string(kBase) + "?done=edited");
}

void ManagePage::remove(const Request& req, Response& res) {
  const auto post = checkedPost(req, res);
  if (!post) return;
  const Session& s = post->second;
  if (s.deviceRow == 0) return redirect(res, kBase);
  const auto id = idParam(req);
  // No lookup is needed first, since deletePlaylist matches device and id and reports whether a
  // row went. Sending the same form twice therefore gives the 404 page the second time.
  if (!id || !m_store.deletePlaylist(s.deviceRow, *id)) {
    return renderList(res, 404, s, QStringLiteral("There is no such playlist."), true);
  }
  redirect(res, std::string(kBase) + "?done=deleted");
}

void ManagePage::renderLogin(Response& res, int status, const Session& s, const QString& message, const QString& mac) {
  const QString body =
      QStringLiteral(
          "<p class=\"lead\">Manage the playlists of your device. Enter the MAC address and the device key that "
          "the player shows on its Playlist page.</p>%1"
          "<form class=\"box\" method=\"post\" action=\"%2login\">%3"
          "<label for=\"mac\">Mac Address</label>"
          "<input type=\"text\" id=\"mac\" name=\"mac\" maxlength=\"64\" required autocomplete=\"off\" "
          "placeholder=\"00:1A:2B:3C:4D:5E\" value=\"%4\">"
          "<label for=\"key\">Device Key</label>"
          "<input type=\"text\" id=\"key\" name=\"key\" maxlength=\"16\" required autocomplete=\"off\" "
          "inputmode=\"numeric\" placeholder=\"123456\">"
          "<button type=\"submit\">Show playlists</button></form>")
          .arg(messageBox(message, true), QString::fromLatin1(kBase), csrfField(s.csrf), htmlEscape(mac));
  sendHtml(res, status, page(QStringLiteral("Playlists"), body));
}

void ManagePage::renderList(Response& res, int status, const Session& s, const QString& message, bool isError,
                            const QString& name, const QString& url, bool isProtected) {
  QString rows;
  // Read again for the demo flag, because the session keeps only the row and the address.
  const auto device = m_store.deviceByMac(s.macAddress);
  // The demo playlist is not a row in the playlists table but is drawn from the settings, so it
  // has no id and no edit or delete form. Clearing its address in the settings removes it from the
  // list even for devices flagged to have it.
  if (device && device->hasDemo && !m_settings.demoPlaylistUrl.isEmpty()) {
    rows += QStringLiteral(
                "<tr><td>%1<span class=\"tag\">demo</span></td><td class=\"url\">%2</td><td>No</td>"
                "<td class=\"actions\">read-only</td></tr>")
                .arg(htmlEscape(m_settings.demoPlaylistName), htmlEscape(m_settings.demoPlaylistUrl));
  }
  for (const PlaylistRecord& p : m_store.playlists(s.deviceRow)) {
    rows +=
        QStringLiteral(
            "<tr><td>%1</td><td class=\"url\">%2</td><td>%3</td><td class=\"actions\">"
            "<a href=\"%4edit?id=%5\">Edit</a>"
            "<form method=\"post\" action=\"%4delete\">%6<input type=\"hidden\" name=\"id\" value=\"%5\">"
            "<button class=\"danger\" type=\"submit\">Delete</button></form></td></tr>")
            .arg(htmlEscape(p.name), htmlEscape(p.url), p.isProtected ? QStringLiteral("Yes") : QStringLiteral("No"),
                 QString::fromLatin1(kBase), QString::number(p.id), csrfField(s.csrf));
  }
  // A demo row also counts as content, so this text appears only when the table would otherwise be
  // blank.
  if (rows.isEmpty()) rows = QStringLiteral("<tr><td colspan=\"4\">No playlists yet. Add one below.</td></tr>");
  const QString body =
      QStringLiteral(
          "<div class=\"top\"><p class=\"lead\">Device <strong>%1</strong></p>"
          "<form method=\"post\" action=\"%2logout\">%3<button class=\"secondary\" type=\"submit\">Sign out</button>"
          "</form></div>%4"
          "<div class=\"box\"><h2>Playlists</h2><table><tr><th>Name</th><th>Address</th><th>Protected</th><th></th>"
          "</tr>%5</table></div>"
          "<form class=\"box\" method=\"post\" action=\"%2add\"><h2>Add a playlist</h2>%3%6"
          "<button type=\"submit\">Add playlist</button></form>"
          "<p class=\"lead\">The player picks up changes the next time it starts.</p>")
          .arg(htmlEscape(s.macAddress), QString::fromLatin1(kBase), csrfField(s.csrf), messageBox(message, isError),
               rows, playlistFields(name, url, isProtected));
  sendHtml(res, status, page(QStringLiteral("Playlists"), body));
}

// Shows either the stored playlist, from showEdit, or values that edit() has just refused, in
// which case the message says why. The hidden id tells the next POST which playlist is meant.
void ManagePage::renderEdit(Response& res, int status, const Session& s, const PlaylistRecord& playlist,
                            const QString& message) {
  const QString body =
      QStringLiteral(
          "<p class=\"lead\">Device <strong>%1</strong></p>%2"
          "<form class=\"box\" method=\"post\" action=\"%3edit\"><h2>Edit playlist</h2>%4"
          "<input type=\"hidden\" name=\"id\" value=\"%5\">%6"
          "<button type=\"submit\">Save</button> <a class=\"button secondary\" href=\"%3\">Cancel</a></form>")
          .arg(htmlEscape(s.macAddress), messageBox(message, true), QString::fromLatin1(kBase), csrfField(s.csrf),
               QString::number(playlist.id), playlistFields(playlist.name, playlist.url, playlist.isProtected));
  sendHtml(res, status, page(QStringLiteral("Edit playlist"), body));
}

// Uses no session, so it can answer a request whose cookie matched none. The link leads to the GET
// page, which starts a new session with a new form token if necessary.
void ManagePage::renderDenied(Response& res, int status, const QString& message) {
  const QString body = QStringLiteral("%1<p><a class=\"button\" href=\"%2\">Open the page again</a></p>")
                           .arg(messageBox(message, true), QString::fromLatin1(kBase));
  sendHtml(res, status, page(QStringLiteral("Playlists"), body));
}
