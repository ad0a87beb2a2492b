/*
 * Serves the demo panel over HTTP: the player API, playlist and guide downloads, streams, pictures
 * and a metadata API in TMDB's form. The constructor sets the server's limits and registers the
 * routes; prepare() should then make the clips before start() or run() begins serving, since a
 * missing clip is answered with 503. Handlers that need an account call access() first, then check
 * their parameters and ask the catalogue or a writer for the answer. Large bodies are sent after
 * the handler has returned, so they must outlive it. Playlists and guides are cached across
 * requests, each cache under its own mutex.
 */
#include "server/panel/PanelServer.h"

#include <zlib.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <chrono>
#include <thread>

using httplib::Request;
using httplib::Response;

namespace {

// The whole text must be a decimal number: `12a`, `+12`, an empty string and a value beyond 64
// bits all give nothing. A minus sign is accepted, so callers that need a range check it
// themselves.
std::optional<std::int64_t> parseId(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Whether an Accept-Encoding value admits gzip (a "gzip;q=0" refuses it).
bool acceptsGzip(const std::string& header) {
  const QStringList parts = QString::fromStdString(header).split(QLatin1Char(','));
  for (const QString& part : parts) {
    const QStringList fields = part.split(QLatin1Char(';'));
    const QString coding = fields.first().trimmed().toLower();
    // The first gzip entry decides: `br, gzip;q=0.5` gives true, while `*` alone or an empty
    // header gives false.
    if (coding != QLatin1StringView("gzip") && coding != QLatin1StringView("x-gzip")) continue;
    for (qsizetype i = 1; i < fields.size(); ++i) {
      const QString q = fields[i].trimmed();
      if (q.startsWith(QLatin1StringView("q=")) && q.mid(2).toDouble() <= 0) return false;
    }
    return true;
  }
  return false;
}

std::string gzipped(const std::string& text) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  if (deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the worst-case size for these settings, so one deflate call with Z_FINISH
  // can complete; it needs the initialised stream. The string is cut to the real length below.
  std::string out(deflateBound(&z, uLong(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = uInt(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return rc == Z_STREAM_END ? out : std::string();
}

void notFound(Response& res) {
  serverutil::setJson(res, 404, R"({"error":"not found"})");
}
void badRequest(Response& res, const char* what) {
  serverutil::setJson(res, 400, std::string(R"({"error":")") + what + "\"}");
}

}  // namespace

// m_catalog and m_media read m_settings, not the parameter, which has been moved from; this needs
// m_settings to be declared before them. The routes capture `this`, so the object must stay at its
// address while it serves.
PanelServer::PanelServer(PanelSettings settings)
    : m_settings(std::move(settings)),
      m_catalog(m_settings.catalog),
      m_media(m_settings.mediaFolder),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }) {
  serverutil::applyLimits(m_http, kMaxBodyBytes, 32);
  routes();
}

PanelServer::~PanelServer() {
  stop();
}

bool PanelServer::prepare(QString* error) {
  return m_media.prepare(error);
}

int PanelServer::start(const std::string& host, int port) {
  return m_thread.start(host, port);
}

// Serves on the calling thread and returns when the server stops; a failed bind returns false at
// once.
bool PanelServer::run(const std::string& host, int port) {
  if (serverutil::bind(m_http, host, port) < 0) return false;
  return m_http.listen_after_bind();
}

// Covers both ways of serving: the thread of start() and a run() still listening.
void PanelServer::stop() {
  m_thread.stop();
  if (m_http.is_running()) m_http.stop();
}

// An empty configured password turns the full account off, and an empty m3uUsername the second
// one, so a request with both fields blank matches neither. The full account is tested first and
// wins if both pairs are equal.
PanelServer::Access PanelServer::access(const std::string& username, const std::string& password) const {
  using serverutil::constantTimeEquals;
  if (!m_settings.password.empty() && constantTimeEquals(username, m_settings.username) &&
      constantTimeEquals(password, m_settings.password)) {
    return Access::full;
  }
  if (!m_settings.m3uUsername.empty() && constantTimeEquals(username, m_settings.m3uUsername) &&
      constantTimeEquals(password, m_settings.m3uPassword)) {
    return Access::m3uOnly;
  }
  return Access::none;
}

void PanelServer::routes() {
  m_http.Get("/player_api.php", [this](const Request& req, Response& res) { playerApi(req, res); });
  m_http.Get("/get.php", [this](const Request& req, Response& res) { m3uExport(req, res); });
  m_http.Get("/xmltv.php", [this](const Request& req, Response& res) { xmltvGuide(req, res); });
  // stream() reads these groups by position: 1 kind, 2 username, 3 password, 4 id, 5 extension. A
  // change to the pattern has to be carried over there.
  m_http.Get(R"(/(live|movie|series)/([^/]+)/([^/]+)/(\d+)\.([A-Za-z0-9]+))",
             [this](const Request& req, Response& res) { stream(req, res); });
  m_http.Get("/streaming/timeshift.php", [this](const Request& req, Response& res) { timeshift(req, res); });
  m_http.Get(R"(/images/(logo|poster|cover|season|still)/(\d+)\.png)",
             [this](const Request& req, Response& res) { picture(req, res); });
  m_http.Get(R"(/t/p/([^/]+)/(cast|poster)_(\d+)\.png)",
             [this](const Request& req, Response& res) { picture(req, res); });
  // The id group may be empty or any text, so that /3/movie/x/credits still reaches tmdb() and
  // gets its JSON 404.
  m_http.Get(R"(/3/(movie|person)/([^/]*)/(credits|movie_credits))",
             [this](const Request& req, Response& res) { tmdb(req, res); });
  m_http.Get("/", [](const Request&, Response& res) {
    res.set_content("Norvane demo panel: /player_api.php, /get.php, streams and pictures.\n", "text/plain");
  });
}

void PanelServer::playerApi(const Request& req, Response& res) {
  switch (access(req.get_param_value("username"), req.get_param_value("password"))) {
    case Access::none:
      serverutil::setJson(res, 401, R"({"user_info":{"auth":0}})");
      return;
    case Access::m3uOnly:
      serverutil::setJson(res, 403, R"({"user_info":{"auth":0,"message":"This line is for M3U players only"}})");
      return;
    case Access::full:
      break;
  }
  const std::string action = req.get_param_value("action");
  const std::int64_t now = m_clock();
  // The big lists are shared bytes: no copy per request.
  auto sendList = [&res](const std::string& body) {
    res.status = 200;
    // The provider runs after this handler has returned and holds only a reference, so `body` must
    // belong to an object that outlives the response; a temporary would dangle. Each call sends at
    // most 256 KiB, and httplib calls again with the offset moved on.
    res.set_content_provider(body.size(), "application/json; charset=utf-8",
                             [&body](size_t offset, size_t length, httplib::DataSink& sink) {
                               return sink.write(body.data() + offset, std::min<size_t>(length, 256 * 1024));
                             });
  };
  if (action.empty()) {
    serverutil::setJson(res, 200,
                        m_api.loginAnswer(req.get_param_value("username"), req.get_param_value("password"), now));
  } else if (action == "get_live_categories") {
    sendList(m_api.liveCategories());
  } else if (action == "get_vod_categories") {
    sendList(m_api.vodCategories());
  } else if (action == "get_series_categories") {
    sendList(m_api.seriesCategories());
  } else if (action == "get_live_streams") {
    sendList(m_api.liveStreams());
  } else if (action == "get_vod_streams") {
    sendList(m_api.vodStreams());
  } else if (action == "get_series") {
    sendList(m_api.seriesList());
  } else if (action == "get_vod_info" || action == "get_series_info" || action == "get_simple_data_table") {
    // Each action names its id parameter differently, but they share the answers: 400 for text
    // that is no number, 404 when the lookup returns nothing.
    const char* idName = action == "get_vod_info" ? "vod_id" : action == "get_series_info" ? "series_id" : "stream_id";
    const auto id = parseId(req.get_param_value(idName));
    if (!id) return badRequest(res, "missing or malformed id");
    const auto answer = action == "get_vod_info"      ? m_api.vodInfo(*id)
                        : action == "get_series_info" ? m_api.seriesInfo(*id)
                                                      : m_epgListings.listings(*id, now);
    if (!answer) return notFound(res);
    serverutil::setJson(res, 200, *answer);
  } else {
    badRequest(res, "unknown action");
  }
}

void PanelServer::m3uExport(const Request& req, Response& res) {
  const std::string username = req.get_param_value("username");
  const std::string password = req.get_param_value("password");
  // Both kinds of account may download a playlist; only playerApi() tells them apart.
  if (access(username, password) == Access::none) {
    res.status = 401;
    res.set_content("wrong username or password\n", "text/plain");
    return;
  }
  const std::string type = req.has_param("type") ? req.get_param_value("type") : "m3u_plus";
  if (type != "m3u_plus" && type != "m3u") return badRequest(res, "unknown type");
  std::shared_ptr<const std::string> body;
  {
    std::lock_guard lock(m_m3uMutex);
    // The two accepted type names contain no newline, so type and username cannot run together.
    // Building under the lock lets simultaneous first requests share one playlist.
    auto& slot = m_m3uCache[type + "\n" + username];
    if (!slot) slot = std::make_shared<const std::string>(m_m3u.playlist(username, password, type == "m3u_plus"));
    body = slot;
  }
  res.set_header("Content-Disposition", "attachment; filename=\"playlist.m3u\"");
  serveFile(std::move(body), "audio/x-mpegurl; charset=utf-8", res);
}

void PanelServer::xmltvGuide(const Request& req, Response& res) {
  if (access(req.get_param_value("username"), req.get_param_value("password")) == Access::none) {
    res.status = 401;
    res.set_content("wrong username or password\n", "text/plain");
    return;
  }
  const std::int64_t now = m_clock();
  const std::int64_t day = m_catalog.panelDay(now);
  const bool gzip = acceptsGzip(req.get_header_value("Accept-Encoding"));
  std::shared_ptr<const std::string> body;
  {
    // The guide changes once a day (of the panel's calendar): made once per day and form.
    std::lock_guard lock(m_xmltvMutex);
    if (m_xmltvDay != day) {
      m_xmltvDay = day;
      m_xmltvPlain = std::make_shared<const std::string>(m_xmltv.guide(now));
      // The compressed form belongs to the previous day's text and must go with it; it is made
      // again on the first request that accepts gzip.
      m_xmltvGzip.reset();
    }
    if (gzip && !m_xmltvGzip) m_xmltvGzip = std::make_shared<const std::string>(gzipped(*m_xmltvPlain));
    // The copy of the pointer keeps this body alive outside the lock, even if another request
    // replaces the day's guide while it is being sent.
    body = gzip ? m_xmltvGzip : m_xmltvPlain;
  }
  if (gzip) res.set_header("Content-Encoding", "gzip");
  res.set_header("Vary", "Accept-Encoding");
  serveFile(std::move(body), "application/xml; charset=utf-8", res);
}

void PanelServer::stream(const Request& req, Response& res) {
  const std::string kind = req.matches[1];
  if (access(req.matches[2], req.matches[3]) == Access::none) {
    res.status = 403;
    res.set_content("forbidden\n", "text/plain");
    return;
  }
  const auto id = parseId(req.matches[4]);
  const std::string extension = req.matches[5];
  if (!id) return notFound(res);
  if (kind == "live") {
    if (!m_catalog.hasChannel(*id) || (extension != "ts" && extension != "mpegts")) return notFound(res);
    switch (m_catalog.channelStream(*id)) {
      case PanelCatalog::ChannelStream::dead:
        return serveNothing(res);
      case PanelCatalog::ChannelStream::stalling:
        return serveLoop(m_media.clip(PanelMedia::Clip::live), PanelMedia::clipSeconds(PanelMedia::Clip::live), res,
                         kStallAfterSeconds);
      case PanelCatalog::ChannelStream::live:
        break;
    }
    return serveLoop(m_media.clip(PanelMedia::Clip::live), PanelMedia::clipSeconds(PanelMedia::Clip::live), res);
  }
  const auto known = kind == "movie" ? m_catalog.movieExtension(*id) : m_catalog.episodeExtension(*id);
  // The extension must equal the catalogue's own for that item: a movie listed as mkv answers 404
  // when asked for as mp4.
  if (!known || *known != extension) return notFound(res);
  const bool mkv = extension == "mkv";
  if (kind == "series" && m_catalog.episodeIsShort(*id)) {
    return serveFile(m_media.clip(PanelMedia::Clip::episodeShort), "video/mp4", res);
  }
  serveFile(m_media.clip(mkv ? PanelMedia::Clip::movieMkv : PanelMedia::Clip::movieMp4),
            mkv ? "video/x-matroska" : "video/mp4", res);
}

void PanelServer::timeshift(const Request& req, Response& res) {
  if (access(req.get_param_value("username"), req.get_param_value("password")) == Access::none) {
    res.status = 403;
    res.set_content("forbidden\n", "text/plain");
    return;
  }
  const auto id = parseId(req.get_param_value("stream"));
  const auto duration = parseId(req.get_param_value("duration"));
  // Checks only the shape, and so the positions used below: in `2024-05-01:18-30`, left(10) is the
  // date and mid(11) the time. The QDate and QTime checks then refuse values such as month 13 or
  // hour 25.
  static const QRegularExpression startPattern(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}:\d{2}-\d{2}$)"));
  const QString start = QString::fromStdString(req.get_param_value("start"));
  // The start is a time on the panel's own wall clock (a fixed offset, no daylight-saving gaps): its date
  // and time are checked as such, not as a time of this machine's zone.
  const bool startValid = startPattern.match(start).hasMatch() &&
                          QDate::fromString(start.left(10), QStringLiteral("yyyy-MM-dd")).isValid() &&
                          QTime::fromString(start.mid(11), QStringLiteral("HH-mm")).isValid();
  // The duration may be up to a day, 1440 minutes inclusive. Start and duration are only
  // validated: they do not change which clip is sent.
  if (!id || !duration || *duration < 0 || *duration > 24 * 60 || !startValid) {
    return badRequest(res, "stream, start (yyyy-MM-dd:HH-mm) and duration (minutes) are required");
  }
  if (!m_catalog.channelHasArchive(*id)) return notFound(res);
  serveFile(m_media.clip(PanelMedia::Clip::archive), "video/mp2t", res);
}

void PanelServer::picture(const Request& req, Response& res) {
  PictureKind kind = PictureKind::poster;
  std::optional<std::int64_t> id;
  const std::string first = req.matches[1];
  // Two routes lead here with different groups: under /t/p/ the first is a path segment that is
  // not used, the second the kind and the third the id; under /images/ the kind is first and the
  // id second.
  if (req.path.rfind("/t/p/", 0) == 0) {
    kind = req.matches[2] == "cast" ? PictureKind::cast : PictureKind::tmdbPoster;
    id = parseId(req.matches[3]);
  } else {
    static const std::map<std::string, PictureKind> kinds = {{"logo", PictureKind::logo},
                                                             {"poster", PictureKind::poster},
                                                             {"cover", PictureKind::cover},
                                                             {"season", PictureKind::season},
                                                             {"still", PictureKind::still}};
    // at() cannot throw here, since the route admits only these five names.
    kind = kinds.at(first);
    id = parseId(req.matches[2]);
  }
  // An id without a title is answered with 404 before m_media is asked, so such ids are neither
  // drawn nor cached.
  const auto title = id ? m_catalog.pictureTitle(kind, *id) : std::nullopt;
  if (!title) return notFound(res);
  res.set_header("Cache-Control", "public, max-age=86400");
  serveFile(m_media.picture(kind, *id, *title), "image/png", res);
}

void PanelServer::tmdb(const Request& req, Response& res) {
  if (!m_settings.tmdbKey.empty() &&
      !serverutil::constantTimeEquals(req.get_param_value("api_key"), m_settings.tmdbKey)) {
    serverutil::setJson(res, 401,
                        R"({"status_code":7,"status_message":"Invalid API key: You must be granted a valid key.",)"
                        R"("success":false})");
    return;
  }
  const std::string what = req.matches[1];
  const std::string suffix = req.matches[3];
  const auto id = parseId(req.matches[2]);
  std::optional<std::string> answer;
  if (id && what == "movie" && suffix == "credits") answer = m_tmdb.movieCredits(*id);
  if (id && what == "person" && suffix == "movie_credits") answer = m_tmdb.personCredits(*id);
  if (!answer) {
    serverutil::setJson(res, 404,
                        R"({"status_code":34,"status_message":"The resource you requested could not be found.",)"
                        R"("success":false})");
    return;
  }
  serverutil::setJson(res, 200, std::move(*answer));
}

void PanelServer::serveFile(std::shared_ptr<const std::string> bytes, const char* type, Response& res) {
  if (!bytes || bytes->empty()) {
    serverutil::setJson(res, 503, R"({"error":"media not prepared"})");
    return;
  }
  const std::size_t size = bytes->size();
  // httplib answers Range requests (206 and Content-Range) from a provider that knows the length.
  res.set_content_provider(size, type, [bytes](size_t offset, size_t length, httplib::DataSink& sink) {
    // Capturing the pointer by value keeps the bytes alive until the response is done, even after
    // picture() has emptied its cache.
    return sink.write(bytes->data() + offset, std::min<size_t>(length, 256 * 1024));
  });
}

void PanelServer::serveNothing(Response& res) {
  // The answer starts like a live channel's, then no byte follows until the player gives up.
  res.set_chunked_content_provider("video/mp2t", [](size_t, httplib::DataSink& sink) {
    // httplib calls the provider again as long as it returns true; the pause keeps that from
    // spinning, and false ends the response once the client has gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return sink.is_writable();
  });
}

void PanelServer::serveLoop(std::shared_ptr<const std::string> bytes, double seconds, Response& res,
                            double dropAfterSeconds) {
  if (!bytes || bytes->empty()) {
    serverutil::setJson(res, 503, R"({"error":"media not prepared"})");
    return;
  }
  // A live channel is its clip sent again and again, paced at the clip's own byte rate after a few
  // seconds' head start, so a player buffers as from a real channel and the socket does not flood.
  struct Loop {
    std::shared_ptr<const std::string> bytes;
    double rate;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    std::size_t position = 0;
  };
  // The state sits behind a shared pointer because the provider is called many times and cannot
  // change its own captures. The fields not named here take their defaults, so the clock starts
  // now.
  auto loop = std::make_shared<Loop>(Loop{bytes, static_cast<double>(bytes->size()) / seconds});
  res.set_chunked_content_provider("video/mp2t", [loop, dropAfterSeconds](size_t, httplib::DataSink& sink) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - loop->started).count();
    // A stalling channel drops its connection, as a failing origin does.
    if (dropAfterSeconds > 0 && elapsed >= dropAfterSeconds) return false;
    // For a 1,000,000-byte clip of 10 seconds the rate is 100,000 bytes a second. At the start
    // 300,000 may go out: four chunks of 65,536, then one of 37,856. Sending resumes when 16 KiB
    // are allowed again, about 0.16 seconds in.
    const double allowed = loop->rate * (elapsed + 3.0) - static_cast<double>(loop->sent);
    if (allowed < 16 * 1024) {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      return sink.is_writable();
    }
    const std::string& data = *loop->bytes;
    // A chunk does not pass the clip's end, so position returns exactly to 0 there. It is also
    // never 0 bytes, as position stays below the size and `allowed` is at least 16 KiB.
    const std::size_t chunk =
        std::min<std::size_t>({64 * 1024, data.size() - loop->position, static_cast<std::size_t>(allowed)});
    if (!sink.write(data.data() + loop->position, chunk)) return false;
    loop->sent += chunk;
    loop->position = (loop->position + chunk) % data.size();
    return true;
  });
}
