#pragma once

// In-process HTTP servers for tests: the maker's backend, an Xtream-style panel, an M3U host and
// TMDB. Each one listens on 127.0.0.1 on a port the system picks, answers from its own thread (so a
// test awaits its requests on the Qt event loop as usual), records every request, and can be told to
// fail, stall or answer garbage.
//
// Basic use:
//
//   testutil::PanelTestServer panel;                      // listening once constructed
//   globals().playerApiUrl = panel.playerApiUrl();        //
//   http://127.0.0.1:PORT/player_api.php?username=user&password=pass panel.setList(PanelTestServer::kVodStreams,
//   R"([{"stream_id":1,"name":"A"}])"); panel.setListMode(PanelTestServer::ListMode::jsonText);   // lists now arrive
//   as a JSON string holding JSON panel.failWith(500, ".*player_api.*", 1);             // the next matching request
//   answers 500 panel.stallFor(std::chrono::milliseconds(800));       // every request is held 800 ms, then answered
//   ... run the code under test ...
//   auto seen = panel.requests();                         // method, path, query, headers, body of each
//   EXPECT_EQ(seen.last().queryValue("action"), "get_vod_streams");
//
// Faults match the request path (a full-match regular expression; empty = every path) and apply to
// the next `times` matching requests (-1 = until clearFaults()). A stall holds the request, then the
// other faults and the normal answer apply. Several faults may be set at once.
//
// Handlers run on the server's threads: a subclass keeps its scripted answers under `m_mutex`
// (see `locked`). Setters may be called at any time, also while requests are running.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace testutil {

// One request as the server saw it.
struct RecordedRequest {
  QString method;
  QString path;     // decoded path, without the query
  QString target;   // the request target exactly as sent (path and query)
  QUrlQuery query;  // the query of `target`
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  // First value of the query parameter `name` (percent-decoded), or an empty text.
  QString queryValue(const QString& name) const;
  // First value of the header `name` (case-insensitive), or an empty text.
  QByteArray header(const QByteArray& name) const;
  // The body parsed as a JSON object, or nothing.
  std::optional<QJsonObject> jsonBody() const;
};

// One scripted answer.
struct Answer {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "application/json";
  QList<QPair<QByteArray, QByteArray>> headers;
  // When > 0 the body is sent in pieces of `dripChunk` bytes with this pause before each piece
  // (a slow but steady server).
  std::chrono::milliseconds dripInterval{0};
  int dripChunk = 1024;
  // When 0 or more, the body is this many filler bytes made as they are sent, never held whole (an
  // answer far larger than a test wants in memory); `body` is not used.
  qint64 generatedSize = -1;
  // Sent with chunked transfer encoding: no Content-Length, the client learns the length at the end.
  bool chunked = false;

  static Answer json(const QJsonValue& value, int status = 200);
  static Answer bytes(QByteArray body, QByteArray contentType = "application/octet-stream", int status = 200);
  // `size` filler bytes (see generatedSize), with a Content-Length unless `chunked`, sent in 64 KiB
  // pieces a millisecond apart (about 64 MB/s).
  static Answer generated(qint64 size, bool chunked, QByteArray contentType = "application/octet-stream");
};

class TestServer {
 public:
  using Handler = std::function<Answer(const RecordedRequest&)>;

  TestServer();
  virtual ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Stops answering (idempotent). A subclass calls it first thing in its destructor, so that no
  // request runs into members already destroyed.
  void stop();

  int port() const;
  // "http://127.0.0.1:PORT", no trailing slash.
  QString baseUrl() const;
  // An address on loopback where nothing listens (for "no connection" cases).
  static QString closedUrl();

  // Answers requests with this method (empty = any) whose path fully matches `pathRegex`. Later routes
  // are tried first, so a test can override a built-in route of a subclass.
  void route(const QString& method, const QString& pathRegex, Handler handler);
  // A fixed answer for GET `path` (exact path).
  void serve(const QString& path, QByteArray body, QByteArray contentType = "text/plain; charset=utf-8");

  void failWith(int status, const QString& pathRegex = {}, int times = -1);
  void stallFor(std::chrono::milliseconds hold, const QString& pathRegex = {}, int times = -1);
  // Matching requests wait, unanswered, until the next releaseHeld() (or the server stops); then
  // the other faults and the normal answer apply. Lets a test decide which of two requests ends first.
  void holdUntilReleased(const QString& pathRegex = {}, int times = -1);
  // Lets every request held so far go on.
  void releaseHeld();
  void answerGarbage(const QString& pathRegex = {}, int times = -1);
  void clearFaults();

  QList<RecordedRequest> requests() const;
  QList<RecordedRequest> requestsTo(const QString& pathRegex) const;
  int requestCount() const;
  void clearRequests();
  // Runs the Qt event loop until at least `count` requests arrived or `timeout` passed.
  bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Answers sent in pieces (dripped, generated or chunked ones) whose body did not all go out: the
  // client closed the connection first, or the server stopped. A body small enough to fit the
  // socket buffers goes out whole whatever the client does, so a case looking for a cut-off answer
  // sends one of many megabytes.
  int cutOffAnswers() const;
  // Runs the Qt event loop until at least `count` answers were cut off or `timeout` passed.
  bool waitForCutOffAnswers(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // The bytes `answerGarbage` sends: not JSON, not UTF-8, not Base64.
  static QByteArray garbage();

 protected:
  template <typename F>
  auto locked(F&& f) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return f();
  }
  mutable std::mutex m_mutex;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The maker's backend. Request bodies are {"data": scrambled payload}; the authentication answer is
// scrambled the same way; the playlist calls answer plain JSON (as the real backend does).
//   POST <apiUrl>authenticate            -> {"data": customEncode(authenticate answer)}
//   POST <apiUrl>/parent-control/update  -> {"status": true}
//   POST <apiUrl>/playlists              -> the playlist object (built from the payload unless scripted)
//   POST <apiUrl>/playlists/delete       -> {"status": true} (or the scripted status value)
class BackendTestServer : public TestServer {
 public:
  BackendTestServer();
  ~BackendTestServer() override;

  // The value for `apiUrl`: baseUrl() + "/api/" (so "authenticate" is appended directly and the
  // other paths give "/api//..." as the program builds them; both are routed).
  QString apiUrl() const;

  // The object the authentication answer carries (scrambled into "data").
  void setAuthenticateAnswer(const QJsonObject& answer);
  // The outer answer body as it stands (for answers without "data", "data": null, wrong scrambling).
  void setAuthenticateRawBody(QByteArray body);
  // The playlist answer; unset (the default) builds it from the payload.
  void setPlaylistAnswer(std::optional<QJsonObject> answer);
  // The "status" member of the delete answer.
  void setDeleteStatus(const QJsonValue& status);

  // The decoded payload of a recorded backend request, or nothing when it does not decode.
  static std::optional<QJsonObject> decodedPayload(const RecordedRequest& request);
  // Decoded payloads of the requests whose path ends with `suffix`, in arrival order.
  QList<QJsonObject> payloadsTo(const QString& suffix) const;

  // A typical authentication answer: device key, MAC address, newest version, PIN synced, the playlists.
  static QJsonObject sampleAnswer(const QJsonArray& urls);

 private:
  std::optional<QJsonObject> m_authAnswer;
  std::optional<QByteArray> m_authRawBody;
  std::optional<QJsonObject> m_playlistAnswer;
  QJsonValue m_deleteStatus = true;
  int m_nextPlaylistId = 100;
};

// An Xtream-style panel at "/player_api.php" (also under a sub-folder, "/portal//player_api.php").
// Without an action it answers the login; with one of the six list actions the list set for it;
// "get_vod_info"/"get_series_info"/"get_simple_data_table" the detail set for the id. Wrong
// credentials answer {"user_info":{"auth":0}} like a real panel. "/get.php" serves the M3U export.
class PanelTestServer : public TestServer {
 public:
  static constexpr const char* kLiveCategories = "get_live_categories";
  static constexpr const char* kVodCategories = "get_vod_categories";
  static constexpr const char* kSeriesCategories = "get_series_categories";
  static constexpr const char* kLiveStreams = "get_live_streams";
  static constexpr const char* kVodStreams = "get_vod_streams";
  static constexpr const char* kSeries = "get_series";

  enum class ListMode {
    decodedJson,  // the list is the body
    jsonText,     // the body is a JSON string whose text is the list
  };

  PanelTestServer();
  ~PanelTestServer() override;

  QString username() const;
  QString password() const;
  void setCredentials(const QString& username, const QString& password);

  // baseUrl() + "/player_api.php?username=U&password=P"
  QString playerApiUrl() const;
  // A playlist address as a user registers it: baseUrl() + "/get.php?username=U&password=P&type=m3u_plus&output=ts"
  QString playlistUrl() const;

  // The panel's wall clock ("yyyy-MM-dd HH:mm:ss") and epoch seconds sent in server_info. By default
  // both are taken from the device clock at each login, the wall clock in UTC (offset 0).
  void setClock(const QString& timeNow, const QJsonValue& timestampNow);
  // The whole login answer (replaces the built one).
  void setLoginAnswer(std::optional<QByteArray> body);
  // user_info.exp_date of the built login answer (null removes it).
  void setExpDate(const QJsonValue& expDate);

  // The answer of a list action (JSON text). Unset actions answer the built-in small catalogue.
  void setList(const QString& action, QByteArray json);
  void setListMode(ListMode mode);
  // Content type of every panel answer (PHP panels often send JSON as "text/html").
  void setContentType(QByteArray contentType);

  void setVodInfo(const QString& vodId, QByteArray json);
  void setSeriesInfo(const QString& seriesId, QByteArray json);
  void setGuide(const QString& streamId, QByteArray json);
  // The text served at "/get.php".
  void setM3u(QByteArray text);

  // The built-in catalogue: 2 categories of each kind (numeric and text ids), 3 channels, 3 movies,
  // 2 series; integer and real ratings, "tv_archive" 1 and 0, one record with null fields.
  static QByteArray defaultList(const QString& action);

 private:
  Answer answer(const RecordedRequest& request) const;
  Answer panelJson(QByteArray json, bool isList) const;

  QString m_username = QStringLiteral("user");
  QString m_password = QStringLiteral("pass");
  std::optional<QPair<QString, QJsonValue>> m_clock;
  std::optional<QByteArray> m_loginAnswer;
  QJsonValue m_expDate = QStringLiteral("1767225600");
  QMap<QString, QByteArray> m_lists;
  ListMode m_listMode = ListMode::decodedJson;
  QByteArray m_contentType = "application/json";
  QMap<QString, QByteArray> m_vodInfo;
  QMap<QString, QByteArray> m_seriesInfo;
  QMap<QString, QByteArray> m_guides;
  QByteArray m_m3u = "#EXTM3U\n";
};

// Serves M3U texts (or any file) by path.
class M3uTestServer : public TestServer {
 public:
  ~M3uTestServer() override;
  // Serves `text` at `path` and returns its full address.
  QString host(const QString& path, QByteArray text);
  // Serves a file (read now, e.g. testData("m3u/x.m3u")) at `path` and returns its full address.
  QString hostFile(const QString& path, const QString& filePath);
};

// TMDB's web API under "/3": movie credits and person movie credits, with the api_key checked
// (401 with TMDB's error object otherwise; 404 with it for unknown ids). Movie 550 and person 287
// answer the real samples in the shared test data.
class TmdbTestServer : public TestServer {
 public:
  TmdbTestServer();
  ~TmdbTestServer() override;

  // baseUrl() + "/3"
  QString apiBase() const;
  QString apiKey() const;
  void setApiKey(const QString& key);
  void setMovieCredits(const QString& movieId, QByteArray json);
  void setPersonMovieCredits(const QString& personId, QByteArray json);

 private:
  QString m_apiKey = QStringLiteral("tmdb-test-key");
  QMap<QString, QByteArray> m_movieCredits;
  QMap<QString, QByteArray> m_personCredits;
};

}  // namespace testutil
