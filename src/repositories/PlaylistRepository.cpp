/*
 * Talks to the backend about the device's playlists, and to a playlist's panel to log in. A
 * backend call builds its payload from the process-wide values, and postToBackend scrambles and
 * sends it; the calling method then checks the status before it reads the body. The panel login is
 * a plain GET whose answer is reduced to an expiry date and a clock offset worked out by
 * panelTimeOffset. The methods are coroutines and report failure through their result, as an empty
 * optional, a null pointer or false.
 */
#include "repositories/PlaylistRepository.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>
#include <QtNumeric>
#include <cmath>

#include "platform/json/JsonParser.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PanelClock.h"
#include "shared/config/Globals.h"
#include "shared/utils/AnswerLimits.h"

namespace {

QString deviceIdBase64() {
  return QString::fromLatin1(globals().deviceId.toUtf8().toBase64());
}

QString text(const json::Value& object, const char* key, const QString& fallback) {
  return json::textForm(object.find(QLatin1StringView(key)), fallback);
}

// Valid JSON that is not an object, such as a list, is refused too, so callers can look up members
// straight away.
std::optional<json::Value> parseObject(const QByteArray& bytes) {
  json::Parser parser;
  auto value = parser.parse(bytes);
  if (!value || !value->isObject()) return std::nullopt;
  return value;
}

// A JSON null is treated like a missing member, which leaves the optional fields of the answers
// empty.
bool presentAndNotNull(const json::Value* value) {
  return value && !value->isNull();
}

}  // namespace

// The three repositories are kept by reference and must outlive this object. The time-outs go to
// the one client that serves both backend and panel calls.
PlaylistRepository::PlaylistRepository(StorageRepository& storage, UtilRepository& util, DataEncodeRepository& encoder,
                                       HttpTimeouts timeouts)
    : m_storage(storage), m_util(util), m_encoder(encoder), m_client(timeouts) {}

QJsonObject PlaylistRepository::authenticatePayload() {
  const AppGlobals& g = globals();
  return QJsonObject{
      {QStringLiteral("app_device_id"), deviceIdBase64()},
      {QStringLiteral("app_type"), g.platformName},
      {QStringLiteral("version"), g.appVersion},
  };
}

QJsonObject PlaylistRepository::pinPayload(const QString& pin) {
  const AppGlobals& g = globals();
  return QJsonObject{
      {QStringLiteral("app_device_id"), deviceIdBase64()},
      {QStringLiteral("mac_address"), g.macAddress},
      {QStringLiteral("parent_control"), pin},
      {QStringLiteral("app_type"), g.platformName},
      {QStringLiteral("version"), g.appVersion},
  };
}

QJsonObject PlaylistRepository::editPlaylistPayload(const QString& playlistId, const QString& name,
                                                    const QString& url) {
  const AppGlobals& g = globals();
  QString address = url;
  // Only an address without either scheme is changed, so sending a playlist's address again does
  // not add a second prefix.
  if (!address.contains(QLatin1String("http://")) && !address.contains(QLatin1String("https://"))) {
    address.prepend(QLatin1String("http://"));
  }
  return QJsonObject{
      {QStringLiteral("app_device_id"), deviceIdBase64()},
      {QStringLiteral("playlist_id"), playlistId},
      {QStringLiteral("playlist_name"), name},
      {QStringLiteral("playlist_url"), address},
      {QStringLiteral("playlist_type"), QStringLiteral("general")},
      {QStringLiteral("app_type"), g.platformName},
      {QStringLiteral("version"), g.appVersion},
      {QStringLiteral("mac_address"), g.macAddress},
  };
}

QJsonObject PlaylistRepository::deletePlaylistPayload(const QString& playlistId) {
  const AppGlobals& g = globals();
  return QJsonObject{
      {QStringLiteral("app_device_id"), deviceIdBase64()}, {QStringLiteral("app_type"), g.platformName},
      {QStringLiteral("version"), g.appVersion},           {QStringLiteral("mac_address"), g.macAddress},
      {QStringLiteral("playlist_id"), playlistId},
  };
}

// The path and payload are taken by value, so the coroutine owns them while it is suspended and
// the caller's temporaries may go.
QCoro::Task<HttpResponse> PlaylistRepository::postToBackend(QString path, QJsonObject payload) {
  const QString payloadText = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
  const QJsonObject body{{QStringLiteral("data"), m_encoder.customEncode(payloadText)}};
  co_return co_await m_client.postJson(QUrl(globals().apiUrl + path), body, AnswerLimits::kBackendCall);
}

QCoro::Task<std::optional<PlaylistRepository::AuthenticateAnswer>> PlaylistRepository::authenticate() {
  const HttpResponse response = co_await postToBackend(QStringLiteral("authenticate"), authenticatePayload());
  if (!response.succeeded()) co_return std::nullopt;
  // The answer has two layers: a plain JSON object whose "data" is a scrambled text, and the JSON
  // object which that text decodes to. A failure at either layer ends the call here, before any
  // field is filled in.
  const auto outer = parseObject(response.body);
  if (!outer) co_return std::nullopt;
  const json::Value* data = outer->find(QLatin1StringView("data"));
  if (!data || !data->isString()) co_return std::nullopt;
  const auto decodedText = m_encoder.customDecodeText(data->toString());
  if (!decodedText) co_return std::nullopt;
  auto decoded = parseObject(*decodedText);
  if (!decoded) co_return std::nullopt;

  AuthenticateAnswer answer;
  answer.deviceKey = text(*decoded, "device_key", QString());
  answer.macAddress = text(*decoded, "mac_address", QString());
  if (const json::Value* key = decoded->find(QLatin1StringView("tmdbKey")); presentAndNotNull(key)) {
    answer.tmdbKey = json::textForm(key);
  }
  // If "windows" is missing or not an object, the version stays empty, which isUpdateAvailable
  // takes as no update.
  if (const json::Value* windows = decoded->find(QLatin1StringView("windows")); windows && windows->isObject()) {
    answer.latestVersion = text(*windows, "version", QString());
    answer.updateLink = text(*windows, "link", QString());
  }
  answer.parentSynced = text(*decoded, "parent_synced", QStringLiteral("0"));
  if (const json::Value* urls = decoded->find(QLatin1StringView("urls")); presentAndNotNull(urls)) {
    answer.urls = *urls;
  }
  // The move comes last because the pointers found above lead into the decoded object, and their
  // values must be copied out before it is emptied.
  answer.answer = std::move(*decoded);
  co_return answer;
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin) {
  const HttpResponse response = co_await postToBackend(QStringLiteral("/parent-control/update"), pinPayload(pin));
  co_return response.succeeded();
}

QCoro::Task<PlayListPtr> PlaylistRepository::requestEditPlaylist(QString playlistId, QString name, QString url) {
  const HttpResponse response =
      co_await postToBackend(QStringLiteral("/playlists"), editPlaylistPayload(playlistId, name, url));
  if (!response.succeeded()) co_return PlayListPtr();
  const auto answer = parseObject(response.body);
  if (!answer) co_return PlayListPtr();
  // This answer is read directly as JSON; unlike the authentication answer it has no "data" layer
  // to decode.
  co_return PlayListModel::fromJson(answer->toObject());
}

QCoro::Task<bool> PlaylistRepository::requestDeletePlaylist(QString playlistId) {
  const HttpResponse response =
      co_await postToBackend(QStringLiteral("/playlists/delete"), deletePlaylistPayload(playlistId));
  if (!response.succeeded()) co_return false;
  const auto answer = parseObject(response.body);
  if (!answer) co_return false;
  const json::Value* status = answer->find(QLatin1StringView("status"));
  co_return status && status->isBool() && status->toBool();
}

QCoro::Task<std::optional<PlaylistRepository::PanelLogin>> PlaylistRepository::requestPanelLogin(QString playerApiUrl) {
  // This goes straight through the client and not through postToBackend: the address is the
  // panel's own, and nothing is scrambled in either direction.
  const HttpResponse response = co_await m_client.get(QUrl(playerApiUrl), AnswerLimits::kPanelLogin);
  if (!response.succeeded()) co_return std::nullopt;
  const auto answer = parseObject(response.body);
  if (!answer) co_return std::nullopt;
  const json::Value* userInfo = answer->find(QLatin1StringView("user_info"));
  const json::Value* serverInfo = answer->find(QLatin1StringView("server_info"));
  if (!presentAndNotNull(userInfo) || !presentAndNotNull(serverInfo)) co_return std::nullopt;

  const json::Value* timeNow = serverInfo->find(QLatin1StringView("time_now"));
  if (!timeNow || !timeNow->isString()) co_return std::nullopt;
  const auto offset = panelTimeOffset(timeNow->toString(), serverInfo->find(QLatin1StringView("timestamp_now")));
  // A panel whose clock cannot be read counts as a failed login; an assumed offset of 0 would
  // shift the programme times without notice.
  if (!offset) co_return std::nullopt;

  PanelLogin login;
  login.timeOffset = *offset;
  if (const json::Value* exp = userInfo->find(QLatin1StringView("exp_date")); presentAndNotNull(exp)) {
    login.expDate = json::textForm(exp);
  }
  co_return login;
}

// If time_now reads 13:00:00 while timestamp_now stands for 12:00:00, the offset is -3600; added
// to a guide time of 13:30 it gives the true time 12:30.
std::optional<qint64> PlaylistRepository::panelTimeOffset(const QString& timeNow, const json::Value* timestampNow) {
  // Read as every other panel time is read (PanelClock.h), not as a device-local time.
  const auto wallClock = panelclock::wallClockSeconds(timeNow);
  if (!wallClock || !timestampNow) return std::nullopt;
  qint64 timestamp = 0;
  // Whole numbers are taken first and without a detour through double, which cannot hold every
  // integer above 2^53 exactly.
  if (timestampNow->fitsInt64()) {
    timestamp = timestampNow->toInt64();
  } else if (timestampNow->isReal()) {
    const double value = timestampNow->toDouble();
    // Only a whole number that 64 bits hold converts; converting any other real is undefined.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // 1700000000.0 passes and 1700000000.5 does not. The upper bound is excluded because 2^63
    // itself no longer fits, while -2^63 does.
    if (!std::isfinite(value) || value != std::floor(value) || value < -kTwoTo63 || value >= kTwoTo63) {
      return std::nullopt;
    }
    timestamp = static_cast<qint64>(value);
  } else if (timestampNow->isString()) {
    bool ok = false;
    // Blanks around the digits are accepted; text such as "12.5" is refused.
    timestamp = timestampNow->toString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
  } else {
    // Other kinds of value, such as null, a boolean or an object, carry no time.
    return std::nullopt;
  }
  qint64 offset = 0;
  // A clock so far off that the difference does not fit cannot be read either.
  if (qSubOverflow(timestamp, *wallClock, &offset)) return std::nullopt;
  return offset;
}

bool PlaylistRepository::isUpdateAvailable(const QString& latestVersion, const QString& appVersion) {
  if (latestVersion.isEmpty() || latestVersion == appVersion) return false;
  // "1.4.2" becomes 142 and is newer than "1.4.1", which becomes 141. The version is taken by
  // value because removing the dots changes it. A latest version with letters in it reads as 0 and
  // so is not offered as an update.
  const auto number = [](QString version) {
    version.remove(QLatin1Char('.'));
    bool ok = false;
    const qlonglong n = version.toLongLong(&ok);
    return ok ? n : 0;
  };
  return number(latestVersion) > number(appVersion);
}
