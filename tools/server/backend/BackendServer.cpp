/*
 * Serves the device API on four POST routes and installs the management page on the same HTTP
 * server. A request carries a scrambled payload in its "data" member; a handler decodes it, checks
 * its text members, finds the device and then works on the store. Only the successful authenticate
 * answer is scrambled again, the others are plain JSON. payload(), admitted() and requestDevice()
 * write the error answer themselves, so a handler must simply return when they fail. Settings are
 * checked and the database opened before the object exists, and the routes are in place before
 * start() or run().
 */
#include "server/backend/BackendServer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "repositories/DataEncodeRepository.h"

using httplib::Request;
using httplib::Response;

namespace {

void answerJson(Response& res, int status, const QJsonObject& object) {
  serverutil::setJson(res, status, QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

// Returns void so that a handler can write "return refuse(...)" and end there with the answer set.
void refuse(Response& res, int status, const QString& message) {
  answerJson(res, status, QJsonObject{{QStringLiteral("status"), false}, {QStringLiteral("message"), message}});
}

// A payload member that must be text: missing gives the empty text, another kind gives nothing.
std::optional<QString> textMember(const QJsonObject& body, const char* name) {
  const QJsonValue value = body.value(QLatin1String(name));
  // Callers rely on the difference: an empty text means "not given" and may be allowed, while
  // nullopt means a wrong type, such as a number, and is refused.
  if (value.isUndefined() || value.isNull()) return QString();
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

std::optional<qint64> playlistIdOf(const QString& text) {
  // Eighteen digits are at most 999999999999999999, which fits a qint64, so toLongLong() cannot
  // overflow. The empty text and "-1" do not match; "007" gives 7.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  return text.toLongLong();
}

// app_device_id is the Base64 form of the device identifier.
std::optional<QString> deviceIdOf(const QString& encoded) {
  if (encoded.isEmpty() || encoded.size() > 1024) return std::nullopt;
  // Without the abort option Qt skips illegal characters, and several different texts would then
  // name the same device.
  const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
  const QString id = QString::fromUtf8(decoded.decoded);
  // fromUtf8() puts the replacement character in place of invalid bytes, so the single bytes 0xFF
  // and 0xFE would both become the same identifier. Such input is refused instead.
  if (id.contains(QChar::ReplacementCharacter)) return std::nullopt;
  return id;
}

}  // namespace

QString BackendServer::databasePath(const QString& dataFolder) {
  return QDir(dataFolder).filePath(QStringLiteral("backend.sqlite"));
}

// Returns null on failure, with the reason in *error if the caller passed one. Playlists from the
// settings go through the same validation as those sent by devices, before the database is opened.
std::unique_ptr<BackendServer> BackendServer::create(BackendSettings settings, QString* error) {
  for (const auto& [name, url] : settings.starterPlaylists) {
    if (const auto problem = BackendStore::validatePlaylist(name, url)) {
      if (error) *error = QStringLiteral("starter playlist \"%1\": %2").arg(name, *problem);
      return nullptr;
    }
  }
  // An empty demo address means that no demo playlist is offered, so its name is not checked
  // either.
  if (!settings.demoPlaylistUrl.isEmpty()) {
    if (const auto problem = BackendStore::validatePlaylist(settings.demoPlaylistName, settings.demoPlaylistUrl)) {
      if (error) *error = QStringLiteral("demo playlist: %1").arg(*problem);
      return nullptr;
    }
  }
  auto store = BackendStore::open(databasePath(settings.dataFolder), error);
  if (!store) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<BackendServer>(new BackendServer(std::move(settings), std::move(store)));
}

// Members are initialised in the order the header declares them, so m_settings and m_store must
// stay ahead of m_page and the two limits. The initialisers read m_settings because the parameter
// has already been moved from.
BackendServer::BackendServer(BackendSettings settings, std::unique_ptr<BackendStore> store)
    : m_settings(std::move(settings)),
      m_store(std::move(store)),
      m_page(*m_store, m_settings),
      m_authenticationLimit(
          {m_settings.authenticationsPerWindow, m_settings.requestWindow, m_settings.maxClientRecords}),
      m_pinUpdateLimit({m_settings.pinUpdatesPerWindow, m_settings.requestWindow, m_settings.maxClientRecords}) {
  serverutil::applyLimits(m_http, m_settings.maxBodyBytes, 16);
  routes();
  m_page.install(m_http);
}

BackendServer::~BackendServer() {
  // Serving has to end while the store, the page and the limits that the handlers use still exist.
  stop();
}

int BackendServer::start(const std::string& host, int port) {
  return m_thread.start(host, port);
}

bool BackendServer::run(const std::string& host, int port) {
  // Binding is separate from listening so that a port that cannot be bound is reported at once;
  // listen_after_bind() then blocks until the server is stopped.
  if (serverutil::bind(m_http, host, port) < 0) return false;
  return m_http.listen_after_bind();
}

void BackendServer::stop() {
  // Ends both ways of serving: m_thread belongs to start(), while the check below covers run(),
  // which blocks a thread of the caller's and is stopped from another one.
  m_thread.stop();
  if (m_http.is_running()) m_http.stop();
}

void BackendServer::routes() {
  // Players join the base address and the path as they stand, so "/api//playlists" must match too.
  m_http.Post(R"(/+api/+authenticate/*)", [this](const Request& req, Response& res) { authenticate(req, res); });
  m_http.Post(R"(/+api/+playlists/*)", [this](const Request& req, Response& res) { editPlaylist(req, res); });
  // httplib matches a pattern against the whole path, so the playlists route above does not take
  // "/api/playlists/delete" although it is registered first.
  m_http.Post(R"(/+api/+playlists/+delete/*)", [this](const Request& req, Response& res) { deletePlaylist(req, res); });
  m_http.Post(R"(/+api/+parent-control/+update/*)", [this](const Request& req, Response& res) { updatePin(req, res); });
}

std::optional<QJsonObject> BackendServer::payload(const Request& req, Response& res) const {
  QJsonParseError parseError;
  const QJsonDocument envelope = QJsonDocument::fromJson(QByteArray::fromStdString(req.body), &parseError);
  // If parsing failed, envelope.object() is empty and data is undefined, so it can be read before
  // the error check.
  const QJsonValue data = envelope.object().value(QStringLiteral("data"));
  if (parseError.error != QJsonParseError::NoError || !envelope.isObject() || !data.isString()) {
    refuse(res, 400, QStringLiteral("the body must be a JSON object with the text member \"data\""));
    return std::nullopt;
  }
  const auto decoded = DataEncodeRepository().customDecode(data.toString());
  // Valid JSON of another kind, such as an array, is refused too, because the handlers look up
  // members by name.
  if (!decoded || !decoded->isObject()) {
    refuse(res, 400, QStringLiteral("\"data\" does not carry a payload"));
    return std::nullopt;
  }
  return decoded->toObject();
}

QJsonObject BackendServer::playlistJson(const PlaylistRecord& playlist) const {
  return QJsonObject{{QStringLiteral("id"), playlist.id},
                     {QStringLiteral("name"), playlist.name},
                     {QStringLiteral("url"), playlist.url},
                     {QStringLiteral("is_protected"), playlist.isProtected ? 1 : 0}};
}

bool BackendServer::admitted(ClientRateLimit& limit, const Request& req, Response& res) {
  // The count goes by the address of the connection, so clients behind one proxy or router share a
  // window.
  const ClientRateLimit::Verdict verdict = limit.admit(req.remote_addr);
  if (verdict.admitted) return true;
  // HTTP reads a bare number in Retry-After as seconds, so retryAfter has to be counted in
  // seconds.
  res.set_header("Retry-After", std::to_string(verdict.retryAfter.count()));
  refuse(res, 429, QStringLiteral("too many requests from this address; try again later"));
  return false;
}

void BackendServer::authenticate(const Request& req, Response& res) {
  // Counted before anything is read: a flood of malformed requests uses up the window too.
  if (!admitted(m_authenticationLimit, req, res)) return;
  const auto body = payload(req, res);
  if (!body) return;
  const auto encodedId = textMember(*body, "app_device_id");
  const auto deviceId = encodedId ? deviceIdOf(*encodedId) : std::nullopt;
  // app_type and version are only checked for their type: a missing one passes as empty text, a
  // number is refused. A missing app_device_id fails, since deviceIdOf() rejects the empty text.
  if (!deviceId || !textMember(*body, "app_type") || !textMember(*body, "version")) {
    return refuse(res, 400, QStringLiteral("app_device_id must be the Base64 form of the device identifier"));
  }
  const bool withDemo = !m_settings.demoPlaylistUrl.isEmpty();
  // There is no separate registration: the first authentication of an unknown identifier creates
  // the device, with the demo flag and starter playlists handed over here.
  const auto device = m_store->findOrCreateDevice(*deviceId, withDemo, m_settings.starterPlaylists);
  if (!device) return refuse(res, 500, QStringLiteral("the device could not be stored"));

  QJsonArray urls;
  // The device's stored flag and the current settings must both allow the demo, so clearing the
  // address in the settings hides it from devices that already have it.
  if (device->hasDemo && withDemo) {
    // The demo comes from the settings, not from the device's stored playlists. Its id 0 is
    // reserved: editPlaylist() and deletePlaylist() refuse it.
    urls.append(QJsonObject{{QStringLiteral("id"), 0},
                            {QStringLiteral("name"), m_settings.demoPlaylistName},
                            {QStringLiteral("url"), m_settings.demoPlaylistUrl},
                            {QStringLiteral("is_protected"), 0}});
  }
  for (const PlaylistRecord& playlist : m_store->playlists(device->row)) urls.append(playlistJson(playlist));

  QJsonObject answer{
      {QStringLiteral("device_key"), device->deviceKey},
      {QStringLiteral("mac_address"), device->macAddress},
      {QStringLiteral("windows"), QJsonObject{{QStringLiteral("version"), m_settings.latestVersion},
                                              {QStringLiteral("link"), m_settings.installerLink}}},
      {QStringLiteral("parent_synced"), device->parentSynced ? QStringLiteral("1") : QStringLiteral("0")},
      {QStringLiteral("urls"), urls}};
  if (!m_settings.tmdbKey.isEmpty()) answer.insert(QStringLiteral("tmdbKey"), m_settings.tmdbKey);
  // The answer has the same shape as a request: the scrambled JSON travels as text in the "data"
  // member of a plain object.
  const QString scrambled =
      DataEncodeRepository().customEncode(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
  answerJson(res, 200, QJsonObject{{QStringLiteral("data"), scrambled}});
}

std::optional<DeviceRecord> BackendServer::requestDevice(const QJsonObject& body, Response& res) {
  const auto encodedId = textMember(body, "app_device_id");
  const auto mac = textMember(body, "mac_address");
  const auto deviceId = encodedId ? deviceIdOf(*encodedId) : std::nullopt;
  // deviceIdOf() has already refused an empty identifier, but a missing MAC address arrives as
  // empty text and needs its own check.
  if (!deviceId || !mac || mac->isEmpty()) {
    refuse(res, 400, QStringLiteral("app_device_id and mac_address are required"));
    return std::nullopt;
  }
  auto device = m_store->deviceById(*deviceId);
  if (!device) {
    refuse(res, 404, QStringLiteral("unknown device"));
    return std::nullopt;
  }
  // Letter case and surrounding spaces do not matter here, so an address typed in lower case still
  // matches.
  if (device->macAddress.compare(mac->trimmed(), Qt::CaseInsensitive) != 0) {
    refuse(res, 403, QStringLiteral("the MAC address does not belong to this device"));
    return std::nullopt;
  }
  return device;
}

// Adds or changes a playlist, depending on playlist_id. Text and address are validated before the
// device is looked up, so a bad playlist gets 400 even from an unknown device.
void BackendServer::editPlaylist(const Request& req, Response& res) {
  const auto body = payload(req, res);
  if (!body) return;
  const auto id = textMember(*body, "playlist_id");
  const auto name = textMember(*body, "playlist_name");
  const auto url = textMember(*body, "playlist_url");
  if (!id || !name || !url) return refuse(res, 400, QStringLiteral("playlist members must be text"));
  if (const auto problem = BackendStore::validatePlaylist(*name, *url)) return refuse(res, 400, *problem);
  const auto device = requestDevice(*body, res);
  if (!device) return;

  // A missing, null or empty playlist_id means a new playlist. Otherwise "12" changes playlist 12,
  // "0" is refused as the demo and "abc" is not a number.
  if (id->isEmpty()) {
    const auto added = m_store->addPlaylist(device->row, name->trimmed(), url->trimmed(), false);
    if (!added) return refuse(res, 500, QStringLiteral("the playlist could not be stored"));
    return answerJson(res, 200, playlistJson(*added));
  }
  const auto playlistId = playlistIdOf(*id);
  if (!playlistId) return refuse(res, 400, QStringLiteral("playlist_id must be a number"));
  if (*playlistId == 0) return refuse(res, 403, QStringLiteral("the demo playlist cannot be changed"));
  // The lookup includes the device's row, so the id of a playlist that belongs to another device
  // is answered with 404.
  const auto existing = m_store->playlist(device->row, *playlistId);
  if (!existing) return refuse(res, 404, QStringLiteral("no such playlist"));
  if (existing->isProtected) return refuse(res, 403, QStringLiteral("the playlist is protected"));
  if (!m_store->updatePlaylist(device->row, *playlistId, name->trimmed(), url->trimmed(), false)) {
    return refuse(res, 500, QStringLiteral("the playlist could not be stored"));
  }
  // Built from the values just written instead of being read back, so it must stay in step with
  // the updatePlaylist() arguments. The flag is false because protected playlists were turned away
  // above.
  answerJson(res, 200, playlistJson({*playlistId, name->trimmed(), url->trimmed(), false}));
}

void BackendServer::deletePlaylist(const Request& req, Response& res) {
  const auto body = payload(req, res);
  if (!body) return;
  const auto id = textMember(*body, "playlist_id");
  const auto playlistId = id ? playlistIdOf(*id) : std::nullopt;
  // Here a missing playlist_id is an error: the empty text does not match the digits, whereas
  // editPlaylist() takes it as a request to add.
  if (!playlistId) return refuse(res, 400, QStringLiteral("playlist_id must be a number"));
  const auto device = requestDevice(*body, res);
  if (!device) return;
  if (*playlistId == 0) return refuse(res, 403, QStringLiteral("the demo playlist cannot be deleted"));
  if (!m_store->deletePlaylist(device->row, *playlistId)) return refuse(res, 404, QStringLiteral("no such playlist"));
  answerJson(res, 200, QJsonObject{{QStringLiteral("status"), true}});
}

void BackendServer::updatePin(const Request& req, Response& res) {
  // Uses a counter of its own, so PIN changes and authentications do not use up each other's
  // window. Malformed requests count as well, since this comes before decoding.
  if (!admitted(m_pinUpdateLimit, req, res)) return;
  const auto body = payload(req, res);
  if (!body) return;
  static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
  const auto pin = textMember(*body, "parent_control");
  if (!pin || !fourDigits.match(*pin).hasMatch()) {
    return refuse(res, 400, QStringLiteral("a four-digit parent_control is required"));
  }
  // The MAC address alone is on the player's screen for anyone to read; the device identifier is
  // not, and only the device itself sends it (as it does to change its playlists).
  const auto device = requestDevice(*body, res);
  if (!device) return;
  // The PIN is passed on as text, which keeps leading zeros: "0042" would become 42 as a number.
  if (!m_store->setPin(device->row, *pin)) return refuse(res, 500, QStringLiteral("the PIN could not be stored"));
  answerJson(res, 200, QJsonObject{{QStringLiteral("status"), true}});
}
