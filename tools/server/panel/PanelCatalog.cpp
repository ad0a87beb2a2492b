#include "server/panel/PanelCatalog.h"

#include <QByteArray>
#include <QDateTime>
#include <QUrl>
#include <algorithm>
#include <array>

#include "server/common/JsonWriter.h"

namespace {

std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A deterministic draw for (seed, tag, a, b): the catalogue does not depend on generation order.
std::uint64_t draw(std::uint64_t seed, char tag, std::int64_t a, std::int64_t b = 0) {
  std::uint64_t h = splitmix(seed ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(tag)) << 56));
  h = splitmix(h ^ static_cast<std::uint64_t>(a));
  return splitmix(h ^ static_cast<std::uint64_t>(b));
}

template <std::size_t N>
const char* pick(const std::array<const char*, N>& words, std::uint64_t h) {
  return words[h % N];
}

constexpr std::array<const char*, 32> kAdjectives = {
    "Silent",   "Crimson",  "Hidden",   "Last",     "Broken",  "Golden",  "Frozen",  "Distant",
    "Wild",     "Electric", "Midnight", "Lost",     "Burning", "Secret",  "Iron",    "Velvet",
    "Northern", "Hollow",   "Bright",   "Restless", "Quiet",   "Scarlet", "Endless", "Savage",
    "Gentle",   "Paper",    "Glass",    "Silver",   "Rising",  "Falling", "Second",  "Little"};
constexpr std::array<const char*, 32> kNouns = {
    "Harbor",   "Kingdom", "Signal",  "Garden", "Empire",  "Orchard", "Horizon", "River",
    "Frontier", "Echo",    "Lantern", "Voyage", "Machine", "Island",  "Summer",  "Winter",
    "Citadel",  "Meadow",  "Storm",   "Mirror", "Compass", "Orbit",   "Station", "Letter",
    "Canyon",   "Harvest", "Shadow",  "Tide",   "Valley",  "Promise", "Engine",  "Circus"};
constexpr std::array<const char*, 16> kFirstNames = {"Ada",   "Bruno", "Clara", "Dmitri", "Elena", "Farid",
                                                     "Greta", "Hugo",  "Ines",  "Jonah",  "Kira",  "Luca",
                                                     "Mara",  "Niko",  "Olga",  "Pavel"};
constexpr std::array<const char*, 16> kLastNames = {"Almeida", "Brandt", "Castell", "Duval",   "Engström", "Ferreira",
                                                    "Gallo",   "Haas",   "Ivanova", "Janssen", "Kowalski", "Lindqvist",
                                                    "Moreau",  "Novak",  "Okafor",  "Petrov"};
constexpr std::array<const char*, 8> kCountries = {"France", "Germany", "Italy",  "Spain",
                                                   "Japan",  "Canada",  "Brazil", "Norway"};
constexpr std::array<const char*, 12> kShows = {"Morning Report", "Open Studio", "Match Day",      "World Desk",
                                                "Cartoon Hour",   "Top Charts",  "Wild Planet",    "Late Talk",
                                                "City Lights",    "The Kitchen", "Classic Cinema", "Night Jazz"};

constexpr std::int64_t kAddedBase = 1704067200;  // 2024-01-01 00:00:00 UTC

std::string ratingText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string trailerKey(std::uint64_t h) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string key;
  for (int i = 0; i < 11; ++i) {
    key.push_back(kAlphabet[h & 63]);
    h = splitmix(h);
  }
  return key;
}

std::string xmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string base64(const std::string& text) {
  return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())).toBase64().toStdString();
}

std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

PanelCatalog::PanelCatalog(PanelCatalogSettings settings) : m_settings(std::move(settings)) {
  m_settings.movies = std::max(0, m_settings.movies);
  m_settings.series = std::max(0, m_settings.series);
  // Channel ids stay below the first movie id so that every stream id is unique across kinds.
  m_settings.channels = std::clamp(m_settings.channels, 0, static_cast<int>(kFirstMovieId) - 1);
  generate();
  buildLists();
}

void PanelCatalog::generate() {
  const std::uint64_t seed = m_settings.seed;
  // The last live category is adult: it holds every twelfth channel and asks for the PIN.
  m_liveCategoryNames = {"News", "Sports", "Kids", "Music", "Documentary", "Entertainment", "Adult Live"};
  m_vodCategoryNames = {"Action", "Comedy", "Drama", "Science Fiction", "Family", "Thriller", "Adult Movies"};
  m_seriesCategoryNames = {"Drama Series", "Comedy Series", "Crime", "Animation", "Adult Series"};

  m_channels.reserve(static_cast<std::size_t>(m_settings.channels));
  const int plainCategories = static_cast<int>(m_liveCategoryNames.size()) - 1;
  const int adultCategory = plainCategories;
  int adultCount = 0;
  for (int i = 0; i < m_settings.channels; ++i) {
    const std::int64_t id = i + 1;
    int category = i % plainCategories;
    std::string name =
        "NV " + m_liveCategoryNames[static_cast<std::size_t>(category)] + " " + std::to_string(i / plainCategories + 1);
    if (i % 12 == 11) {
      category = adultCategory;
      name = "NV Night " + std::to_string(++adultCount);
    } else if (i % 5 == 1) {
      name += " HD";
    }
    ChannelStream stream = ChannelStream::live;
    if (id == kStallingChannelId && m_settings.channels >= kStallingChannelId) {
      stream = ChannelStream::stalling;
      name = "NV Stalling Signal";
    } else if (id == kDeadChannelId && m_settings.channels >= kDeadChannelId) {
      stream = ChannelStream::dead;
      name = "NV Dead Signal";
    }
    m_channels.push_back({id, std::move(name), category, i % 3 == 0, stream});
  }

  const int vodCats = static_cast<int>(m_vodCategoryNames.size());
  m_movies.reserve(static_cast<std::size_t>(m_settings.movies));
  for (int i = 0; i < m_settings.movies; ++i) {
    const std::uint64_t h = draw(seed, 'm', i);
    std::string name = std::string(pick(kAdjectives, h)) + " " + pick(kNouns, h >> 8);
    if (i == 3) name = "Tom & Jerry's \"Big\" <Day>";  // needs escaping everywhere it is shown
    if (i == 5) name = "Café Lumière";
    const int part = i / 1024;
    if (part > 0) name += " " + std::to_string(part + 1);
    const int category = (i % 25 == 24) ? vodCats - 1 : i % (vodCats - 1);
    Movie movie{kFirstMovieId + i,
                std::move(name),
                category,
                40 + static_cast<int>((h >> 16) % 56),
                kAddedBase + static_cast<std::int64_t>(i) * 3600,
                i % 3 == 2 ? "mkv" : "mp4",
                trailerKey(h >> 20),
                i % 17 == 16 ? 0 : kFirstTmdbMovieId + i,
                1970 + static_cast<int>((h >> 24) % 55),
                80 + static_cast<int>((h >> 32) % 70)};
    m_movies.push_back(std::move(movie));
  }

  const int seriesCats = static_cast<int>(m_seriesCategoryNames.size());
  std::int64_t nextEpisode = kFirstEpisodeId;
  m_series.reserve(static_cast<std::size_t>(m_settings.series));
  for (int i = 0; i < m_settings.series; ++i) {
    const std::uint64_t h = draw(seed, 's', i);
    std::string name = std::string("The ") + pick(kNouns, h) + " " + pick(kNouns, h >> 8) + "s";
    const int part = i / 1024;
    if (part > 0) name += " " + std::to_string(part + 1);
    std::vector<int> seasons(1 + (h >> 16) % 3);
    for (std::size_t s = 0; s < seasons.size(); ++s) seasons[s] = 2 + static_cast<int>(draw(seed, 'e', i, s) % 4);
    Series series{i + 1,
                  std::move(name),
                  (i % 10 == 9) ? seriesCats - 1 : i % (seriesCats - 1),
                  50 + static_cast<int>((h >> 24) % 45),
                  kAddedBase + static_cast<std::int64_t>(i) * 7200,
                  trailerKey(h >> 28),
                  i % 7 == 6 ? 0 : 700001 + i,
                  1990 + static_cast<int>((h >> 40) % 34),
                  std::move(seasons),
                  nextEpisode,
                  i % 4 == 3,
                  i % 5 != 4,
                  i % 3 == 2 ? "mkv" : "mp4"};
    for (const int count : series.episodesPerSeason) nextEpisode += count;
    m_series.push_back(std::move(series));
  }
}

std::string PanelCatalog::picture(PictureKind kind, std::int64_t id) const {
  const char* folder = "poster";
  switch (kind) {
    case PictureKind::logo:
      folder = "logo";
      break;
    case PictureKind::poster:
      folder = "poster";
      break;
    case PictureKind::cover:
      folder = "cover";
      break;
    case PictureKind::season:
      folder = "season";
      break;
    case PictureKind::still:
      folder = "still";
      break;
    case PictureKind::cast:
      return m_settings.publicUrl + "/t/p/original/cast_" + std::to_string(id) + ".png";
    case PictureKind::tmdbPoster:
      return m_settings.publicUrl + "/t/p/original/poster_" + std::to_string(id) + ".png";
  }
  return m_settings.publicUrl + "/images/" + folder + "/" + std::to_string(id) + ".png";
}

void PanelCatalog::buildLists() {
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
  m_liveCategories = categories(m_liveCategoryNames, 1);
  m_vodCategories = categories(m_vodCategoryNames, 101);
  m_seriesCategories = categories(m_seriesCategoryNames, 201);

  JsonWriter live;
  live.beginArray();
  for (std::size_t i = 0; i < m_channels.size(); ++i) {
    const Channel& c = m_channels[i];
    live.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", c.name)
        .field("stream_type", "live")
        .field("stream_id", c.id)
        .field("stream_icon", picture(PictureKind::logo, c.id))
        .field("epg_channel_id", "nv" + std::to_string(c.id))
        .field("added", std::to_string(kAddedBase))
        .field("is_adult", "0")
        .field("category_id", std::to_string(1 + c.category))
        .field("custom_sid", "")
        .field("tv_archive", c.archive ? 1 : 0)
        .field("direct_source", "")
        .field("tv_archive_duration", c.archive ? static_cast<int>(kArchiveDays) : 0)
        .field("container_extension", "ts")
        .endObject();
  }
  live.endArray();
  m_liveStreams = live.take();

  JsonWriter vod;
  vod.reserve(m_movies.size() * 420);
  vod.beginArray();
  for (std::size_t i = 0; i < m_movies.size(); ++i) {
    const Movie& m = m_movies[i];
    vod.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", m.name)
        .field("stream_type", "movie")
        .field("stream_id", m.id)
        .field("stream_icon", picture(PictureKind::poster, m.id))
        .field("rating", ratingText(m.ratingTenths))
        .field("rating_5based", m.ratingTenths / 20.0)
        .field("added", std::to_string(m.added))
        .field("is_adult", m.category == static_cast<int>(m_vodCategoryNames.size()) - 1 ? "1" : "0")
        .field("category_id", std::to_string(101 + m.category))
        .field("container_extension", m.extension)
        .field("custom_sid", "")
        .field("direct_source", "")
        .field("trailer", m.trailer)
        .field("tmdb", m.tmdb ? std::to_string(m.tmdb) : std::string())
        .endObject();
  }
  vod.endArray();
  m_vodStreams = vod.take();

  JsonWriter series;
  series.beginArray();
  for (std::size_t i = 0; i < m_series.size(); ++i) {
    const Series& s = m_series[i];
    series.beginObject()
        .field("num", static_cast<std::int64_t>(i + 1))
        .field("name", s.name)
        .field("series_id", s.id)
        .field("cover", picture(PictureKind::cover, s.id))
        .field("plot", "A generated series of the demo panel.")
        .field("genre", m_seriesCategoryNames[static_cast<std::size_t>(s.category)])
        .field("releaseDate", std::to_string(s.year) + "-09-01")
        .field("last_modified", std::to_string(s.modified))
        .field("rating", ratingText(s.ratingTenths))
        .field("rating_5based", s.ratingTenths / 20.0)
        .key("backdrop_path")
        .beginArray()
        .endArray()
        .field("youtube_trailer", s.trailer)
        .field("episode_run_time", "45")
        .field("category_id", std::to_string(201 + s.category))
        .field("tmdb", s.tmdb ? std::to_string(s.tmdb) : std::string())
        .endObject();
  }
  series.endArray();
  m_seriesList = series.take();
}

const PanelCatalog::Movie* PanelCatalog::movie(std::int64_t id) const {
  const std::int64_t index = id - kFirstMovieId;
  if (index < 0 || index >= static_cast<std::int64_t>(m_movies.size())) return nullptr;
  return &m_movies[static_cast<std::size_t>(index)];
}

const PanelCatalog::Movie* PanelCatalog::movieOfTmdb(std::int64_t tmdbId) const {
  const Movie* m = movie(tmdbId - kFirstTmdbMovieId + kFirstMovieId);
  return m && m->tmdb == tmdbId ? m : nullptr;
}

const PanelCatalog::Series* PanelCatalog::seriesOfEpisode(std::int64_t episodeId) const {
  auto it = std::upper_bound(m_series.begin(), m_series.end(), episodeId,
                             [](std::int64_t id, const Series& s) { return id < s.firstEpisodeId; });
  if (it == m_series.begin()) return nullptr;
  --it;
  std::int64_t count = 0;
  for (const int n : it->episodesPerSeason) count += n;
  return episodeId < it->firstEpisodeId + count ? &*it : nullptr;
}

std::optional<std::string> PanelCatalog::vodInfo(std::int64_t id) const {
  const Movie* m = movie(id);
  if (!m) return std::nullopt;
  const std::uint64_t h = draw(m_settings.seed, 'd', id);
  std::string country = pick(kCountries, h);
  if (h % 3 == 0) country += std::string(", ") + pick(kCountries, (h >> 8) + 1);
  const std::string genre = m_vodCategoryNames[static_cast<std::size_t>(m->category)];
  JsonWriter w;
  w.beginObject().key("info").beginObject();
  w.field("tmdb_id", m->tmdb ? std::to_string(m->tmdb) : std::string())
      .field("name", m->name)
      .field("o_name", m->name)
      .field("cover_big", picture(PictureKind::poster, m->id))
      .field("movie_image", picture(PictureKind::poster, m->id))
      .field("releasedate", std::to_string(m->year) + "-0" + std::to_string(1 + h % 9) + "-1" + std::to_string(h % 9))
      .field("youtube_trailer", m->trailer)
      .field("director", std::string(pick(kFirstNames, h >> 12)) + " " + pick(kLastNames, h >> 16))
      .field("actors", std::string(pick(kFirstNames, h >> 20)) + " " + pick(kLastNames, h >> 24))
      .field("cast", std::string(pick(kFirstNames, h >> 20)) + " " + pick(kLastNames, h >> 24))
      .field("description", "\"" + m->name + "\" is a generated " + genre + " title of the Norvane demo panel.")
      .field("plot", "\"" + m->name + "\" is a generated " + genre + " title of the Norvane demo panel.")
      .field("country", country)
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
  w.endObject();
  w.key("movie_data")
      .beginObject()
      .field("stream_id", m->id)
      .field("name", m->name)
      .field("added", std::to_string(m->added))
      .field("category_id", std::to_string(101 + m->category))
      .field("container_extension", m->extension)
      .field("custom_sid", "")
      .field("direct_source", "")
      .endObject();
  w.endObject();
  return w.take();
}

std::optional<std::string> PanelCatalog::seriesInfo(std::int64_t id) const {
  if (id < 1 || id > static_cast<std::int64_t>(m_series.size())) return std::nullopt;
  const Series& s = m_series[static_cast<std::size_t>(id - 1)];
  const std::string genre = m_seriesCategoryNames[static_cast<std::size_t>(s.category)];
  JsonWriter w;
  w.beginObject();
  w.key("seasons").beginArray();
  if (s.withSeasonList) {
    for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
      const int number = static_cast<int>(n) + 1;
      w.beginObject()
          .field("air_date", std::to_string(s.year + static_cast<int>(n)) + "-09-01")
          .field("episode_count", s.episodesPerSeason[n])
          .field("id", s.id * 100 + number)
          .field("name", "Season " + std::to_string(number))
          .field("overview", "")
          .field("season_number", number)
          .field("cover", picture(PictureKind::season, s.id * 100 + number))
          .field("cover_big", picture(PictureKind::season, s.id * 100 + number))
          .endObject();
    }
  }
  w.endArray();
  w.key("info")
      .beginObject()
      .field("name", s.name)
      .field("cover", picture(PictureKind::cover, s.id))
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
      .value(picture(PictureKind::cover, s.id))
      .endArray()
      .field("youtube_trailer", s.trailer)
      .field("episode_run_time", "45")
      .field("category_id", std::to_string(201 + s.category))
      .field("tmdb", s.tmdb ? std::to_string(s.tmdb) : std::string())
      .endObject();

  // Episodes come either as an object keyed by season number or, as some panels send them, as a
  // list of per-season lists.
  w.key("episodes");
  if (s.episodesAsList) {
    w.beginArray();
  } else {
    w.beginObject();
  }
  std::int64_t episodeId = s.firstEpisodeId;
  for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
    const int season = static_cast<int>(n) + 1;
    if (!s.episodesAsList) w.key(std::to_string(season));
    w.beginArray();
    for (int e = 1; e <= s.episodesPerSeason[n]; ++e, ++episodeId) {
      const std::string code = "S" + twoDigits(season) + "E" + twoDigits(e);
      const std::int64_t seconds = 1500 + static_cast<std::int64_t>(draw(m_settings.seed, 'x', episodeId) % 1800);
      w.beginObject()
          .field("id", std::to_string(episodeId))
          .field("episode_num", e)
          .field("title", s.name + " - " + code)
          .field("container_extension", s.extension)
          .key("info")
          .beginObject()
          .field("movie_image", picture(PictureKind::still, episodeId))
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
  if (s.episodesAsList) {
    w.endArray();
  } else {
    w.endObject();
  }
  w.endObject();
  return w.take();
}

std::string PanelCatalog::wallClock(std::int64_t epoch) const {
  const QDateTime t = QDateTime::fromSecsSinceEpoch(epoch + m_settings.utcOffsetMinutes * 60LL, Qt::UTC);
  return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

void PanelCatalog::forEachProgramme(const Channel& c, std::int64_t firstDay, std::int64_t lastDay,
                                    const std::function<void(const GuideEntry&)>& visit) const {
  const std::int64_t offset = m_settings.utcOffsetMinutes * 60LL;
  static constexpr std::array<int, 5> kMinutes = {30, 45, 60, 60, 90};
  // Each day's schedule depends only on the channel and the day, so answers agree across requests
  // and between the JSON guide and the XMLTV guide.
  for (std::int64_t day = firstDay; day <= lastDay; ++day) {
    std::int64_t start = day * 86400;  // panel wall clock, as if it were UTC
    for (int k = 0; start < (day + 1) * 86400; ++k) {
      const std::uint64_t h = draw(m_settings.seed, 'g', c.id, day * 1000 + k);
      const std::int64_t end = std::min<std::int64_t>(start + kMinutes[h % kMinutes.size()] * 60LL, (day + 1) * 86400);
      GuideEntry entry;
      entry.id = c.id * 100000000 + (day % 100000) * 1000 + k;
      entry.start = start - offset;
      entry.end = end - offset;
      entry.title = std::string(kShows[(static_cast<std::size_t>(c.category) * 2 + h / 7) % kShows.size()]);
      entry.description = entry.title + " on " + c.name + ". A generated programme of the demo guide.";
      visit(entry);
      start = end;
    }
  }
}

std::optional<std::string> PanelCatalog::guide(std::int64_t channelId, std::int64_t now) const {
  if (!hasChannel(channelId)) return std::nullopt;
  const Channel& c = m_channels[static_cast<std::size_t>(channelId - 1)];
  // Days of the panel's own calendar, from the archive's days back to the end of tomorrow.
  const std::int64_t today = (now + m_settings.utcOffsetMinutes * 60LL) / 86400;
  JsonWriter w;
  w.beginObject().key("epg_listings").beginArray();
  forEachProgramme(c, today - kArchiveDays, today + 1, [&](const GuideEntry& e) {
    const bool playing = e.start <= now && now < e.end;
    w.beginObject()
        .field("id", std::to_string(e.id))
        .field("epg_id", std::to_string(channelId))
        .field("title", base64(e.title))
        .field("lang", "en")
        .field("start", wallClock(e.start))
        .field("end", wallClock(e.end))
        .field("description", base64(e.description))
        .field("channel_id", "nv" + std::to_string(channelId))
        .field("start_timestamp", std::to_string(e.start))
        .field("stop_timestamp", std::to_string(e.end))
        .field("now_playing", playing ? 1 : 0)
        .field("has_archive", c.archive && e.end <= now ? 1 : 0)
        .endObject();
  });
  w.endArray().endObject();
  return w.take();
}

std::string PanelCatalog::xmltv(std::int64_t now) const {
  const int offset = m_settings.utcOffsetMinutes;
  // Times in the panel's own zone with its offset, as panels write them.
  const std::string zone =
      std::string(offset < 0 ? " -" : " +") + twoDigits(std::abs(offset) / 60) + twoDigits(std::abs(offset) % 60);
  auto time = [&](std::int64_t epoch) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(epoch + offset * 60LL, Qt::UTC);
    return t.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + zone;
  };
  const std::int64_t today = (now + offset * 60LL) / 86400;
  std::string out;
  out.reserve(m_channels.size() * 10 * 32 * 200 + 4096);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"norvane-panel\">\n";
  for (const Channel& c : m_channels) {
    out += "  <channel id=\"nv" + std::to_string(c.id) + "\">\n    <display-name>" + xmlEscape(c.name) +
           "</display-name>\n    <icon src=\"" + xmlEscape(picture(PictureKind::logo, c.id)) + "\"/>\n  </channel>\n";
  }
  // From the archive's days back to a week ahead.
  for (const Channel& c : m_channels) {
    const std::string channel = "nv" + std::to_string(c.id);
    forEachProgramme(c, today - kArchiveDays, today + 7, [&](const GuideEntry& e) {
      out += "  <programme start=\"" + time(e.start) + "\" stop=\"" + time(e.end) + "\" channel=\"" + channel +
             "\">\n    <title lang=\"en\">" + xmlEscape(e.title) + "</title>\n    <desc lang=\"en\">" +
             xmlEscape(e.description) + "</desc>\n  </programme>\n";
    });
  }
  out += "</tv>\n";
  return out;
}

std::string PanelCatalog::loginAnswer(const std::string& username, const std::string& password,
                                      std::int64_t now) const {
  const QUrl url(QString::fromStdString(m_settings.publicUrl));
  const int offset = m_settings.utcOffsetMinutes;
  const std::string zone = std::string("UTC") + (offset < 0 ? "-" : "+") + twoDigits(std::abs(offset) / 60) + ":" +
                           twoDigits(std::abs(offset) % 60);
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
      .field("created_at", std::to_string(kAddedBase))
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
      .field("time_now", wallClock(now))
      .field("process", true)
      .endObject()
      .endObject();
  return w.take();
}

std::string PanelCatalog::m3u(const std::string& username, const std::string& password, bool withAttributes) const {
  const std::string& base = m_settings.publicUrl;
  const std::string account = "/" + username + "/" + password + "/";
  std::string out;
  out.reserve(64 + (m_channels.size() + m_movies.size()) * 220);
  out += "#EXTM3U";
  if (withAttributes) {
    // The extended form names the panel's XMLTV guide for the same account.
    const auto query = [](const std::string& text) {
      return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
    };
    out += " url-tvg=\"" + base + "/xmltv.php?username=" + query(username) + "&password=" + query(password) + "\"";
  }
  out += "\n";
  auto entry = [&](const std::string& name, const std::string& logo, const std::string& group, const std::string& url,
                   const std::string& tvgId = std::string()) {
    out += "#EXTINF:-1";
    if (withAttributes) {
      out += " tvg-name=\"" + name + "\"";
      if (!tvgId.empty()) out += " tvg-id=\"" + tvgId + "\"";
      out += " tvg-logo=\"" + logo + "\" group-title=\"" + group + "\"";
    }
    out += "," + name + "\n" + url + "\n";
  };
  auto attribute = [](std::string text) {  // a double quote would end the attribute early
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
  };
  for (const Channel& c : m_channels) {
    entry(attribute(c.name), picture(PictureKind::logo, c.id),
          m_liveCategoryNames[static_cast<std::size_t>(c.category)],
          base + "/live" + account + std::to_string(c.id) + ".ts", "nv" + std::to_string(c.id));
  }
  for (const Movie& m : m_movies) {
    entry(attribute(m.name), picture(PictureKind::poster, m.id),
          m_vodCategoryNames[static_cast<std::size_t>(m.category)],
          base + "/movie" + account + std::to_string(m.id) + "." + m.extension);
  }
  for (const Series& s : m_series) {
    std::int64_t episodeId = s.firstEpisodeId;
    for (std::size_t n = 0; n < s.episodesPerSeason.size(); ++n) {
      for (int e = 1; e <= s.episodesPerSeason[n]; ++e, ++episodeId) {
        entry(attribute(s.name) + " S" + twoDigits(static_cast<int>(n) + 1) + " E" + twoDigits(e),
              picture(PictureKind::still, episodeId), m_seriesCategoryNames[static_cast<std::size_t>(s.category)],
              base + "/series" + account + std::to_string(episodeId) + "." + s.extension);
      }
    }
  }
  return out;
}

std::optional<std::string> PanelCatalog::tmdbMovieCredits(std::int64_t tmdbId) const {
  const Movie* m = movieOfTmdb(tmdbId);
  if (!m) return std::nullopt;
  const std::int64_t index = m->id - kFirstMovieId;
  JsonWriter w;
  w.beginObject().field("id", tmdbId).key("cast").beginArray();
  for (int k = 0; k < kCastPerMovie; ++k) {
    const int person = static_cast<int>((index * 7 + k * 13) % kPersons);
    const std::int64_t personId = kFirstPersonId + person;
    const std::uint64_t h = draw(m_settings.seed, 'p', person);
    w.beginObject()
        .field("adult", false)
        .field("gender", static_cast<int>(h % 2) + 1)
        .field("id", personId)
        .field("known_for_department", "Acting")
        .field("name", std::string(pick(kFirstNames, h)) + " " + pick(kLastNames, h >> 8))
        .field("popularity", static_cast<double>(h % 400) / 10.0)
        .key("profile_path");
    if (person % 9 == 8) {
      w.null();  // some people have no photo
    } else {
      w.value("/cast_" + std::to_string(personId) + ".png");
    }
    w.field("cast_id", k + 1)
        .field("character", std::string(pick(kAdjectives, h >> 16)) + " " + pick(kNouns, h >> 24))
        .field("credit_id", std::to_string(tmdbId) + "-" + std::to_string(personId))
        .field("order", k)
        .endObject();
  }
  w.endArray().key("crew").beginArray().endArray().endObject();
  return w.take();
}

std::optional<std::string> PanelCatalog::tmdbPersonCredits(std::int64_t personId) const {
  const std::int64_t person = personId - kFirstPersonId;
  if (person < 0 || person >= kPersons) return std::nullopt;
  // Inverse of the cast rule above: person = (7 * movie + 13 * k) mod P, and 181 is 7's inverse mod P.
  static_assert((7 * 181) % kPersons == 1);
  std::vector<std::int64_t> indexes;
  for (int k = 0; k < kCastPerMovie; ++k) {
    const std::int64_t first = (((person - 13 * k) % kPersons + kPersons) * 181) % kPersons;
    for (std::int64_t m = first; m < static_cast<std::int64_t>(m_movies.size()) && indexes.size() < 40; m += kPersons) {
      indexes.push_back(m);
    }
  }
  std::sort(indexes.begin(), indexes.end());
  JsonWriter w;
  w.beginObject().field("id", personId).key("cast").beginArray();
  for (const std::int64_t index : indexes) {
    const Movie& m = m_movies[static_cast<std::size_t>(index)];
    if (!m.tmdb) continue;
    w.beginObject()
        .field("adult", false)
        .field("id", m.tmdb)
        .field("title", m.name)
        .field("original_title", m.name)
        .field("poster_path", "/poster_" + std::to_string(m.tmdb) + ".png")
        .field("overview", "\"" + m.name + "\", a generated movie of the demo panel.")
        .field("release_date", std::to_string(m.year) + "-05-01")
        .field("key", m.trailer)
        .key("vote_average");
    if (m.ratingTenths % 10 == 0) {
      w.value(static_cast<std::int64_t>(m.ratingTenths / 10));  // TMDB sends whole numbers as integers
    } else {
      w.raw(ratingText(m.ratingTenths));
    }
    w.field("vote_count", static_cast<std::int64_t>(100 + index % 900))
        .field("character", "Themselves")
        .field("credit_id", std::to_string(m.tmdb) + "-" + std::to_string(personId))
        .endObject();
  }
  w.endArray().key("crew").beginArray().endArray().endObject();
  return w.take();
}

std::optional<std::string> PanelCatalog::movieExtension(std::int64_t id) const {
  const Movie* m = movie(id);
  return m ? std::optional<std::string>(m->extension) : std::nullopt;
}

std::optional<std::string> PanelCatalog::episodeExtension(std::int64_t id) const {
  const Series* s = seriesOfEpisode(id);
  return s ? std::optional<std::string>(s->extension) : std::nullopt;
}

bool PanelCatalog::hasChannel(std::int64_t id) const {
  return id >= 1 && id <= static_cast<std::int64_t>(m_channels.size());
}

PanelCatalog::ChannelStream PanelCatalog::channelStream(std::int64_t id) const {
  return hasChannel(id) ? m_channels[static_cast<std::size_t>(id - 1)].stream : ChannelStream::live;
}

bool PanelCatalog::channelHasArchive(std::int64_t id) const {
  return hasChannel(id) && m_channels[static_cast<std::size_t>(id - 1)].archive;
}

std::optional<QString> PanelCatalog::pictureTitle(PictureKind kind, std::int64_t id) const {
  switch (kind) {
    case PictureKind::logo:
      if (!hasChannel(id)) return std::nullopt;
      return QString::fromStdString(m_channels[static_cast<std::size_t>(id - 1)].name);
    case PictureKind::poster:
      if (const Movie* m = movie(id)) return QString::fromStdString(m->name);
      return std::nullopt;
    case PictureKind::cover:
      if (id < 1 || id > static_cast<std::int64_t>(m_series.size())) return std::nullopt;
      return QString::fromStdString(m_series[static_cast<std::size_t>(id - 1)].name);
    case PictureKind::season: {
      const std::int64_t seriesId = id / 100;
      if (seriesId < 1 || seriesId > static_cast<std::int64_t>(m_series.size())) return std::nullopt;
      const Series& s = m_series[static_cast<std::size_t>(seriesId - 1)];
      const std::int64_t season = id % 100;
      if (season < 1 || season > static_cast<std::int64_t>(s.episodesPerSeason.size())) return std::nullopt;
      return QStringLiteral("%1\nSeason %2").arg(QString::fromStdString(s.name)).arg(season);
    }
    case PictureKind::still: {
      const Series* s = seriesOfEpisode(id);
      if (!s) return std::nullopt;
      return QStringLiteral("%1\nEpisode %2").arg(QString::fromStdString(s->name)).arg(id - s->firstEpisodeId + 1);
    }
    case PictureKind::cast: {
      const std::int64_t person = id - kFirstPersonId;
      if (person < 0 || person >= kPersons) return std::nullopt;
      const std::uint64_t h = draw(m_settings.seed, 'p', person);
      return QString::fromUtf8(pick(kFirstNames, h)) + QLatin1Char('\n') + QString::fromUtf8(pick(kLastNames, h >> 8));
    }
    case PictureKind::tmdbPoster:
      if (const Movie* m = movieOfTmdb(id)) return QString::fromStdString(m->name);
      return std::nullopt;
  }
  return std::nullopt;
}
