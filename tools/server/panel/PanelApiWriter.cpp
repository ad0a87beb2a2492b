/*
 * Renders a PanelCatalog as the JSON answers of a demo panel. The constructor builds the category
 * and stream lists once and keeps them as strings, while the login answer and the details of one
 * movie or series are written on each call. Lists and details have to agree: both take ids from
 * the catalog and turn a category index into a category id by adding the same first id for its
 * kind. Whether a number is sent as a JSON number or as text is chosen field by field and is part
 * of the answer's format.
 */
#include "server/panel/PanelApiWriter.h"

#include <QUrl>
#include <cstdlib>

#include "server/common/JsonWriter.h"
#include "server/panel/PanelText.h"

using paneltext::ratingText;
using paneltext::twoDigits;

PanelApiWriter::PanelApiWriter(const PanelCatalog& catalog) : m_catalog(catalog) {
  // The lists show the catalog as it is at this moment; a later change to it would not reach them.
  writeLists();
}

// The name and password are echoed as given and the answer reports auth 1 whatever they are, so
// checking them is up to the caller. `now` is in seconds since the Unix epoch.
std::string PanelApiWriter::loginAnswer(const std::string& username, const std::string& password,
                                        std::int64_t now) const {
  const PanelCatalogSettings& settings = m_catalog.settings();
  const QUrl url(QString::fromStdString(settings.publicUrl));
  const int offset = settings.utcOffsetMinutes;
  // The sign is written apart from the digits, which come from the absolute value: -330 gives a
  // minus with 5 hours and 30 minutes. For -30 the hour part is 0, which could not carry the sign
  // itself.
  const std::string zone = std::string("UTC") + (offset < 0 ? "-" : "+") + twoDigits(std::abs(offset) / 60) + ":" +
                           twoDigits(std::abs(offset) % 60);
  // The expiry date is a midnight in UTC, 365 days after the start of the current day: for now =
  // 1000000 the day number is 11, and (11 + 365) * 86400 = 32486400. It therefore stays the same
  // for all logins within one UTC day. The port is 80 when the public URL names none.
  JsonWriter w;
  w.beginObject()
      .key("user_info")
      .beginObject()
      .field("username", username)
      .field("password", password)
      .field("message", "Welcome to the Norvane demo panel")
      .field("auth", 1)
      .field("status", "Active")
      .field("exp_date", std::to_string((now / 86400 + 365) * 86400))
      .field("is_trial", "0")
      .field("active_cons", "0")
      .field("created_at", std::to_string(PanelCatalog::kAddedBase))
      .field("max_connections", "2")
      .key("allowed_output_formats")
      .beginArray()
      .value("m3u8")
      .value("ts")
      .endArray()
      .endObject()
      .key("server_info")
      .beginObject()
      .field("url", url.host().toStdString())
      .field("port", std::to_string(url.port(80)))
      .field("https_port", "")
      .field("server_protocol", url.scheme().toStdString())
      .field("rtmp_port", "")
      .field("timezone", zone)
      .field("timestamp_now", now)
      .field("time_now", paneltext::wallClock(now, offset))
      .field("process", true)
      .endObject()
      .endObject();
  return w.take();
}

void PanelApiWriter::writeLists() {
  // The id is the first id plus the position: with firstId 10 the third name gets "12". Reordering
  // the names thus changes the ids that clients see, and items must use the same positions.
  auto categories = [](const std::vector<std::string>& names, int firstId) {
    JsonWriter w;
    w.beginArray();
    for (std::size_t i = 0; i < names.size(); ++i) {
      w.beginObject()
          .field("category_id", std::to_string(firstId + static_cast<int>(i)))
          .field("category_name", names[i])
          .field("parent_id", 0)
          .endObject();
    }
    w.endArray();
    return w.take();
  };
  m_liveCategories = categories(m_catalog.liveCategoryNames(), kFirstLiveCategoryId);
  m_vodCategories = categories(m_catalog.vodCategoryNames(), kFirstVodCategoryId);
  m_seriesCategories = categories(m_catalog.seriesCategoryNames(), kFirstSeriesCategoryId);

  const std::vector<PanelCatalog::Channel>& channels = m_catalog.channels();
  JsonWriter live;
  live.beginArray();
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const PanelCatalog::Channel& c = channels[i];
    // "num" is the position in the list counted from 1, separate from "stream_id", which
    // identifies the channel. Both archive fields depend on c.archive, so a channel without an
    // archive reports 0 for the flag and for the days.
    live.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", c.name)
        .field("stream_type", "live")
        .field("stream_id", c.id)
        .field("stream_icon", m_catalog.pictureUrl(PictureKind::logo, c.id))
        .field("epg_channel_id", "nv" + std::to_string(c.id))
        .field("added", std::to_string(PanelCatalog::kAddedBase))
        .field("is_adult", "0")
        .field("category_id", std::to_string(kFirstLiveCategoryId + c.category))
        .field("custom_sid", "")
        .field("tv_archive", c.archive ? 1 : 0)
        .field("direct_source", "")
        .field("tv_archive_duration", c.archive ? static_cast<int>(PanelCatalog::kArchiveDays) : 0)
        .field("container_extension", "ts")
        .endObject();
  }
  live.endArray();
  m_liveStreams = live.take();

  const std::vector<PanelCatalog::Movie>& movies = m_catalog.movies();
  // The adult category is the last one.
  const int adultVodCategory = static_cast<int>(m_catalog.vodCategoryNames().size()) - 1;
  JsonWriter vod;
  // Reserves an estimated 420 bytes per movie, 42 MB for 100,000 of them, to avoid regrowing and
  // copying a large string many times. A low estimate costs only some regrowth.
  vod.reserve(movies.size() * 420);
  vod.beginArray();
  for (std::size_t i = 0; i < movies.size(); ++i) {
    const PanelCatalog::Movie& m = movies[i];
    // ratingTenths holds tenths on a scale of ten, so dividing by 20 gives the scale of five: 75
    // becomes 3.75, written as 3.8. The divisor must stay 20.0, as integer division would give 3
    // and pick the integer overload. A tmdb of 0 means there is no number and is sent as empty
    // text, not "0".
    vod.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", m.name)
        .field("stream_type", "movie")
        .field("stream_id", m.id)
        .field("stream_icon", m_catalog.pictureUrl(PictureKind::poster, m.id))
        .field("rating", ratingText(m.ratingTenths))
        .field("rating_5based", m.ratingTenths / 20.0)
        .field("added", std::to_string(m.added))
        .field("is_adult", m.category == adultVodCategory ? "1" : "0")
        .field("category_id", std::to_string(kFirstVodCategoryId + m.category))
        .field("container_extension", m.extension)
        .field("custom_sid", "")
        .field("direct_source", "")
        .field("trailer", m.trailer)
        .field("tmdb", m.tmdb ? std::to_string(m.tmdb) : std::string())
        .endObject();
  }
  vod.endArray();
  m_vodStreams = vod.take();

  const std::vector<PanelCatalog::Series>& allSeries = m_catalog.allSeries();
  JsonWriter series;
  series.beginArray();
  for (std::size_t i = 0; i < allSeries.size(); ++i) {
    const PanelCatalog::Series& s = allSeries[i];
    // The genre is looked up by position without a range check, so s.category must be a valid
    // index into the series category names. The backdrop list is empty here; seriesInfo() fills it
    // with the cover.
    series.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", s.name)
        .field("series_id", s.id)
        .field("cover", m_catalog.pictureUrl(PictureKind::cover, s.id))
        .field("plot", "A generated series of the demo panel.")
        .field("genre", m_catalog.seriesCategoryNames()[static_cast<std::size_t>(s.category)])
        .field("releaseDate", std::to_string(s.year) + "-09-01")
        .field("last_modified", std::to_string(s.modified))
        .field("rating", ratingText(s.ratingTenths))
        .field("rating_5based", s.ratingTenths / 20.0)
        .key("backdrop_path")
        .beginArray()
        .endArray()
        .field("youtube_trailer", s.trailer)
        .field("episode_run_time", "45")
        .field("category_id", std::to_string(kFirstSeriesCategoryId + s.category))
        .field("tmdb", s.tmdb ? std::to_string(s.tmdb) : std::string())
        .endObject();
  }
  series.endArray();
  m_seriesList = series.take();
}

std::optional<std::string> PanelApiWriter::vodInfo(std::int64_t id) const {
  const PanelCatalog::Movie* m = m_catalog.movie(id);
  // An unknown id gives no answer at all, which lets the caller tell it from a movie with empty
  // fields.
  if (!m) return std::nullopt;
  const PanelCatalog::MovieDetails details = m_catalog.movieDetails(*m);
  const std::string genre = m_catalog.vodCategoryNames()[static_cast<std::size_t>(m->category)];
  // The quotes around the name are plain characters here; JsonWriter escapes them, and any within
  // the name, when the text is written.
  const std::string about = "\"" + m->name + "\" is a generated " + genre + " title of the Norvane demo panel.";
  JsonWriter w;
  w.beginObject().key("info").beginObject();
  // Several values go out under two names (name and o_name, actors and cast, description and
  // plot), so a change to one should be made to its twin. The length appears in two forms: 135
  // minutes gives 8100 seconds and a duration of 2 hours, 15 minutes and a fixed ":00".
  w.field("tmdb_id", m->tmdb ? std::to_string(m->tmdb) : std::string())
      .field("name", m->name)
      .field("o_name", m->name)
      .field("cover_big", m_catalog.pictureUrl(PictureKind::poster, m->id))
      .field("movie_image", m_catalog.pictureUrl(PictureKind::poster, m->id))
      .field("releasedate",
             std::to_string(m->year) + "-" + twoDigits(details.releaseMonth) + "-" + twoDigits(details.releaseDay))
      .field("youtube_trailer", m->trailer)
      .field("director", details.director)
      .field("actors", details.actor)
      .field("cast", details.actor)
      .field("description", about)
      .field("plot", about)
      .field("country", details.country)
      .field("genre", genre)
      .field("duration_secs", static_cast<std::int64_t>(m->minutes) * 60)
      .field("duration", twoDigits(m->minutes / 60) + ":" + twoDigits(m->minutes % 60) + ":00")
      .key("video")
      .beginObject()
      .field("codec_name", "h264")
      .field("width", 640)
      .field("height", 360)
      .endObject()
      .key("audio")
      .beginObject()
      .field("codec_name", "aac")
      .field("channels", 2)
      .endObject()
      .field("bitrate", 900)
      .field("rating", ratingText(m->ratingTenths));
  // Closes "info" only; "movie_data" is its sibling inside the outer object.
  w.endObject();
  w.key("movie_data")
      .beginObject()
      .field("stream_id", m->id)
      .field("name", m->name)
      .field("added", std::to_string(m->added))
      .field("category_id", std::to_string(kFirstVodCategoryId + m->category))
      .field("container_extension", m->extension)
      .field("custom_sid", "")
      .field("direct_source", "")
      .endObject();
  w.endObject();
  return w.take();
}

std::optional<std::string> PanelApiWriter::seriesInfo(std::int64_t id) const {
  const PanelCatalog::Series* found = m_catalog.series(id);
  if (!found) return std::nullopt;
  const PanelCatalog::Series& s = *found;
  const std::string genre = m_catalog.seriesCategoryNames()[static_cast<std::size_t>(s.category)];
  JsonWriter w;
  w.beginObject();
  w.key("seasons").beginArray();
  // Without a season list "seasons" is still sent, as an empty array, and a client has to find the
  // seasons through "episodes".
  if (s.withSeasonList) {
    for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
      const int number = static_cast<int>(n) + 1;
      // The season id is built from the series id: season 3 of series 12 gets 1203. It stays
      // unique as long as a series has fewer than 100 seasons, and the same number selects the
      // season's picture. Each season airs a year after the one before, so a series of 2015 has
      // its third season in 2017.
      w.beginObject()
          .field("air_date", std::to_string(s.year + static_cast<int>(n)) + "-09-01")
          .field("episode_count", s.episodesPerSeason[n])
          .field("id", s.id * 100 + number)
          .field("name", "Season " + std::to_string(number))
          .field("overview", "")
          .field("season_number", number)
          .field("cover", m_catalog.pictureUrl(PictureKind::season, s.id * 100 + number))
          .field("cover_big", m_catalog.pictureUrl(PictureKind::season, s.id * 100 + number))
          .endObject();
    }
  }
  w.endArray();
  w.key("info")
      .beginObject()
      .field("name", s.name)
      .field("cover", m_catalog.pictureUrl(PictureKind::cover, s.id))
      .field("plot", "\"" + s.name + "\" is a generated " + genre + " of the Norvane demo panel.")
      .field("cast", "Ada Almeida, Bruno Brandt")
      .field("director", "Clara Castell")
      .field("genre", genre)
      .field("releaseDate", std::to_string(s.year) + "-09-01")
      .field("last_modified", std::to_string(s.modified))
      .field("rating", ratingText(s.ratingTenths))
      .field("rating_5based", s.ratingTenths / 20.0)
      .key("backdrop_path")
      .beginArray()
      .value(m_catalog.pictureUrl(PictureKind::cover, s.id))
      .endArray()
      .field("youtube_trailer", s.trailer)
      .field("episode_run_time", "45")
      .field("category_id", std::to_string(kFirstSeriesCategoryId + s.category))
      .field("tmdb", s.tmdb ? std::to_string(s.tmdb) : std::string())
      .endObject();

  // Episodes come either as an object keyed by season number or, as some panels send them, as a
  // list of per-season lists.
  w.key("episodes");
  // For two seasons the object form is {"1":[...],"2":[...]} and the list form is [[...],[...]].
  if (s.episodesAsList) {
    w.beginArray();
  } else {
    w.beginObject();
  }
  // Runs on across seasons and is never reset: with a first id of 500 and seasons of 3 and 2
  // episodes, the first holds 500 to 502 and the second 503 and 504. Changing the length of a
  // season therefore shifts the ids of all later ones.
  std::int64_t episodeId = s.firstEpisodeId;
  for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
    const int season = static_cast<int>(n) + 1;
    // A key inside an array would be invalid JSON. In the list form the season follows from the
    // position and from each episode's own "season" field.
    if (!s.episodesAsList) w.key(std::to_string(season));
    w.beginArray();
    for (int e = 1; e <= s.episodesPerSeason[n]; ++e, ++episodeId) {
      const std::string code = "S" + twoDigits(season) + "E" + twoDigits(e);
      // The length is split into hours, minutes and seconds for "duration": 3725 gives 1, then 62
      // % 60 = 2, then 5.
      const std::int64_t seconds = m_catalog.episodeSeconds(s, episodeId);
      w.beginObject()
          .field("id", std::to_string(episodeId))
          .field("episode_num", e)
          .field("title", s.name + " - " + code)
          .field("container_extension", s.extension)
          .key("info")
          .beginObject()
          .field("movie_image", m_catalog.pictureUrl(PictureKind::still, episodeId))
          .field("plot", "Episode " + std::to_string(e) + " of season " + std::to_string(season) + ".")
          .field("overview", "Episode " + std::to_string(e) + " of season " + std::to_string(season) + ".")
          .field("duration_secs", seconds)
          .field("duration", twoDigits(static_cast<int>(seconds / 3600)) + ":" +
                                 twoDigits(static_cast<int>(seconds / 60 % 60)) + ":" +
                                 twoDigits(static_cast<int>(seconds % 60)))
          .field("releasedate", std::to_string(s.year + static_cast<int>(n)) + "-09-" + twoDigits(e))
          .field("rating", ratingText(s.ratingTenths))
          .endObject()
          .field("custom_sid", "")
          .field("added", std::to_string(s.modified))
          .field("season", season)
          .field("direct_source", "")
          .endObject();
    }
    w.endArray();
  }
  // Has to make the same choice as the opening above, since JsonWriter does not check that
  // brackets match.
  if (s.episodesAsList) {
    w.endArray();
  } else {
    w.endObject();
  }
  w.endObject();
  return w.take();
}
