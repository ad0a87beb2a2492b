/*
 * Builds the demo panel's whole catalogue in memory at construction, then answers look-ups from it
 * without changing it. Each attribute comes either from an item's position or from a hash of the
 * seed, a one-letter tag and the item's numbers, so anything not stored can be worked out again on
 * demand. Movie details, casts, credits, episode lengths and the programme guide are made that
 * way. Ids run without gaps in vector order, which lets look-ups turn an id into an index by
 * subtraction. Pointers handed out refer to the catalogue's own vectors and live no longer than it
 * does.
 */
#include "server/panel/PanelCatalog.h"

#include <algorithm>
#include <array>

#include "server/panel/PanelMedia.h"

namespace {

// The SplitMix64 step: unsigned arithmetic wraps by definition, so the result is the same on every
// platform, and neighbouring inputs such as 1 and 2 give unrelated outputs.
std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A deterministic draw for (seed, tag, a, b): the catalogue does not depend on generation order.
std::uint64_t draw(std::uint64_t seed, char tag, std::int64_t a, std::int64_t b = 0) {
  // The tag fills the top byte, so movie 5 and series 5 draw different values from one seed.
  // Mixing again before each further number makes (a, b) differ from (b, a).
  std::uint64_t h = splitmix(seed ^ (static_cast<std::uint64_t>(static_cast<unsigned char>(tag)) << 56));
  h = splitmix(h ^ static_cast<std::uint64_t>(a));
  return splitmix(h ^ static_cast<std::uint64_t>(b));
}

// The 32, 16 and 8 word lists use just the lowest 5, 4 or 3 bits of h, so callers shift h to
// choose a second word independently of the first.
template <std::size_t N>
const char* pick(const std::array<const char*, N>& words, std::uint64_t h) {
  return words[h % N];
}

// Position in these lists decides the names: adding, removing or reordering a word renames items
// for an unchanged seed.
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

// Makes an 11-character key. The alphabet has exactly 64 characters, so six bits index it without
// bias. Eleven characters need 66 bits, more than h holds, hence the rehash after each one.
std::string trailerKey(std::uint64_t h) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string key;
  for (int i = 0; i < 11; ++i) {
    key.push_back(kAlphabet[h & 63]);
    h = splitmix(h);
  }
  return key;
}

}  // namespace

PanelCatalog::PanelCatalog(PanelCatalogSettings settings) : m_settings(std::move(settings)) {
  // Negative sizes become 0 here, before generate() casts them to size_t for reserve(), where a
  // negative number would turn into a huge one.
  m_settings.movies = std::max(0, m_settings.movies);
  m_settings.series = std::max(0, m_settings.series);
  // Channel ids stay below the first movie id so that every stream id is unique across kinds.
  m_settings.channels = std::clamp(m_settings.channels, 0, static_cast<int>(kFirstMovieId) - 1);
  generate();
}

// Runs once, after the constructor has clamped the sizes. The vectors must not change afterwards,
// because look-ups and credits point into them.
void PanelCatalog::generate() {
  const std::uint64_t seed = m_settings.seed;
  // The last live category is adult: it holds every twelfth channel and asks for the PIN.
  m_liveCategoryNames = {"News", "Sports", "Kids", "Music", "Documentary", "Entertainment", "Adult Live"};
  // In each kind the last category is set apart by position (size - 1) and the others are filled
  // in rotation, so a new ordinary category must go before the last.
  m_vodCategoryNames = {"Action", "Comedy", "Drama", "Science Fiction", "Family", "Thriller", "Adult Movies"};
  m_seriesCategoryNames = {"Drama Series", "Comedy Series", "Crime", "Animation", "Adult Series"};

  m_channels.reserve(static_cast<std::size_t>(m_settings.channels));
  const int plainCategories = static_cast<int>(m_liveCategoryNames.size()) - 1;
  const int adultCategory = plainCategories;
  int adultCount = 0;
  for (int i = 0; i < m_settings.channels; ++i) {
    const std::int64_t id = i + 1;
    int category = i % plainCategories;
    // The number counts rounds through the six plain categories: i = 6 is in the second round,
    // giving "NV News 2", and the rule below adds " HD".
    std::string name =
        "NV " + m_liveCategoryNames[static_cast<std::size_t>(category)] + " " + std::to_string(i / plainCategories + 1);
    // i % 12 == 11 implies i % 6 == 5, so these channels are all taken from Entertainment, whose
    // numbering skips them: 1, 3, 5 and so on.
    if (i % 12 == 11) {
      category = adultCategory;
      name = "NV Night " + std::to_string(++adultCount);
    } else if (i % 5 == 1) {
      name += " HD";
    }
    // The two misbehaving channels are set after the naming rules so that their names win. Channel
    // 22 would be "NV Music 4 HD"; it keeps the Music category and its archive. Catalogues too
    // small to reach these ids have no such channels.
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
    // One draw serves the whole movie, each attribute reading it from a different shift. Changing
    // a shift changes that attribute throughout the catalogue.
    const std::uint64_t h = draw(seed, 'm', i);
    std::string name = std::string(pick(kAdjectives, h)) + " " + pick(kNouns, h >> 8);
    if (i == 3) name = "Tom & Jerry's \"Big\" <Day>";  // needs escaping everywhere it is shown
    if (i == 5) name = "Café Lumière";
    // There are 32 * 32 = 1024 word pairs, so each further block of 1024 gets a number: index 1024
    // ends in " 2". Draws can still repeat within a block, so identify movies by id, not name.
    const int part = i / 1024;
    if (part > 0) name += " " + std::to_string(part + 1);
    const int category = (i % 25 == 24) ? vodCats - 1 : i % (vodCats - 1);
    // Ratings fall in 40..95 tenths, years in 1970..2024 and lengths in 80..149 minutes. A movie
    // without a TMDB id leaves its number unused: index 16 has 0, and 600017 belongs to nobody.
    Movie movie{kFirstMovieId + i,
                std::move(name),
                category,
                40 + static_cast<int>((h >> 16) % 56),
                kAddedBase + static_cast<std::int64_t>(i) * 3600,
                i % 3 == 2 ? "mkv" : "mp4",
                i % 5 == 4 ? std::string() : trailerKey(h >> 20),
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
    // One to three seasons, each given two to five episodes below. No series is empty, so first
    // episode ids strictly increase.
    std::vector<int> seasons(1 + (h >> 16) % 3);
    for (std::size_t s = 0; s < seasons.size(); ++s) seasons[s] = 2 + static_cast<int>(draw(seed, 'e', i, s) % 4);
    // The values follow the field order of Series. nextEpisode is stored before it is advanced,
    // and seasons is moved from here, so later code must read the counts from the series. Short
    // episodes are limited to mp4 series: index 8 is a multiple of 4 but is mkv, so it stays long.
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
                  i % 3 == 2 ? "mkv" : "mp4",
                  i % 4 == 0 && i % 3 != 2};
    // With seasons of 3 and 4 episodes, the first series owns 5000001..5000007 and the next starts
    // at 5000008. seriesOfEpisode() depends on this gapless ascending order.
    for (const int count : series.episodesPerSeason) nextEpisode += count;
    m_series.push_back(std::move(series));
  }
}

// Does not check that the item exists; pictureTitle() does. The public URL must not end in a
// slash, since each path starts with one.
std::string PanelCatalog::pictureUrl(PictureKind kind, std::int64_t id) const {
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
    // Cast and TMDB posters follow the path layout of TMDB's image server instead of the panel's
    // own folders.
    case PictureKind::cast:
      return m_settings.publicUrl + "/t/p/original/cast_" + std::to_string(id) + ".png";
    case PictureKind::tmdbPoster:
      return m_settings.publicUrl + "/t/p/original/poster_" + std::to_string(id) + ".png";
  }
  return m_settings.publicUrl + "/images/" + folder + "/" + std::to_string(id) + ".png";
}

const PanelCatalog::Channel* PanelCatalog::channel(std::int64_t id) const {
  // The size is cast to signed so that a negative id compares correctly and is refused, as is 0.
  if (id < 1 || id > static_cast<std::int64_t>(m_channels.size())) return nullptr;
  return &m_channels[static_cast<std::size_t>(id - 1)];
}

const PanelCatalog::Movie* PanelCatalog::movie(std::int64_t id) const {
  const std::int64_t index = id - kFirstMovieId;
  if (index < 0 || index >= static_cast<std::int64_t>(m_movies.size())) return nullptr;
  return &m_movies[static_cast<std::size_t>(index)];
}

// Shifts the TMDB id to the movie with the same index, then compares the stored id. 600017 leads
// to index 16, whose id is 0, so the result is null.
const PanelCatalog::Movie* PanelCatalog::movieOfTmdb(std::int64_t tmdbId) const {
  const Movie* m = movie(tmdbId - kFirstTmdbMovieId + kFirstMovieId);
  return m && m->tmdb == tmdbId ? m : nullptr;
}

const PanelCatalog::Series* PanelCatalog::series(std::int64_t id) const {
  if (id < 1 || id > static_cast<std::int64_t>(m_series.size())) return nullptr;
  return &m_series[static_cast<std::size_t>(id - 1)];
}

// Finds the first series that starts after the episode and steps back one. Stopping at begin()
// means the id precedes all episodes or there are no series.
const PanelCatalog::Series* PanelCatalog::seriesOfEpisode(std::int64_t episodeId) const {
  auto it = std::upper_bound(m_series.begin(), m_series.end(), episodeId,
                             [](std::int64_t id, const Series& s) { return id < s.firstEpisodeId; });
  if (it == m_series.begin()) return nullptr;
  --it;
  std::int64_t count = 0;
  for (const int n : it->episodesPerSeason) count += n;
  // Ranges touch, so this check can fail only for the last series, with ids past its final
  // episode.
  return episodeId < it->firstEpisodeId + count ? &*it : nullptr;
}

PanelCatalog::MovieDetails PanelCatalog::movieDetails(const Movie& m) const {
  // Keyed by movie id and not stored, so repeated calls agree. The actor comes from this draw, not
  // from castOf(), and need not appear in that cast.
  const std::uint64_t h = draw(m_settings.seed, 'd', m.id);
  MovieDetails details;
  details.director = std::string(pick(kFirstNames, h >> 12)) + " " + pick(kLastNames, h >> 16);
  details.actor = std::string(pick(kFirstNames, h >> 20)) + " " + pick(kLastNames, h >> 24);
  details.country = pick(kCountries, h);
  if (h % 3 == 0) details.country += std::string(", ") + pick(kCountries, (h >> 8) + 1);
  // Month and day share one remainder: 4 gives month 5, day 14. Days stay within 10..18, so the
  // date exists in any month.
  details.releaseMonth = 1 + static_cast<int>(h % 9);
  details.releaseDay = 10 + static_cast<int>(h % 9);
  return details;
}

std::int64_t PanelCatalog::episodeSeconds(const Series& s, std::int64_t episodeId) const {
  // Other episodes last 1500..3299 seconds, drawn per episode id, so episodes of one series
  // differ.
  return s.shortEpisodes ? static_cast<std::int64_t>(PanelMedia::clipSeconds(PanelMedia::Clip::episodeShort))
                         : 1500 + static_cast<std::int64_t>(draw(m_settings.seed, 'x', episodeId) % 1800);
}

std::int64_t PanelCatalog::panelDay(std::int64_t now) const {
  // With an offset of 120 minutes, 23:00 UTC on day 19723 is already 01:00 on day 19724. Division
  // truncates towards zero, so the result holds for wall-clock times from 1970 on.
  return (now + m_settings.utcOffsetMinutes * 60LL) / 86400;
}

void PanelCatalog::forEachProgramme(const Channel& c, std::int64_t firstDay, std::int64_t lastDay,
                                    const std::function<void(const Programme&)>& visit) const {
  const std::int64_t offset = m_settings.utcOffsetMinutes * 60LL;
  static constexpr std::array<int, 5> kMinutes = {30, 45, 60, 60, 90};
  for (std::int64_t day = firstDay; day <= lastDay; ++day) {
    std::int64_t start = day * 86400;  // panel wall clock, as if it were UTC
    // Each programme starts where the previous one ended, so a day has no gaps. The shortest slot
    // is 30 minutes, which keeps k below 48, well inside the three digits reserved for it in the
    // draw and the id.
    for (int k = 0; start < (day + 1) * 86400; ++k) {
      const std::uint64_t h = draw(m_settings.seed, 'g', c.id, day * 1000 + k);
      // The last programme is cut at midnight so that each day can be generated alone: a 60-minute
      // one starting at 23:15 lasts 45.
      const std::int64_t end = std::min<std::int64_t>(start + kMinutes[h % kMinutes.size()] * 60LL, (day + 1) * 86400);
      Programme entry;
      // Channel 3, day 19723, k = 5 gives 319723005. The id depends on nothing else, so
      // overlapping queries return the same ids.
      entry.id = c.id * 100000000 + (day % 100000) * 1000 + k;
      // Times were counted on the panel's wall clock; subtracting the offset turns them into real
      // epoch seconds.
      entry.start = start - offset;
      entry.end = end - offset;
      entry.title = std::string(kShows[(static_cast<std::size_t>(c.category) * 2 + h / 7) % kShows.size()]);
      entry.description = entry.title + " on " + c.name + ". A generated programme of the demo guide.";
      visit(entry);
      start = end;
    }
  }
}

std::vector<PanelCatalog::CastMember> PanelCatalog::castOf(const Movie& m) const {
  const std::int64_t index = m.id - kFirstMovieId;
  std::vector<CastMember> cast;
  cast.reserve(kCastPerMovie);
  for (int k = 0; k < kCastPerMovie; ++k) {
    // The steps of 13 reach at most 65, less than kPersons, so the six people of a movie are
    // distinct. Index 0 gets persons 0, 13, 26, 39, 52 and 65. creditsOf() inverts this formula,
    // so change both together.
    const int person = static_cast<int>((index * 7 + k * 13) % kPersons);
    // Keyed by person alone: someone has the same name, gender and photo state in each movie, and
    // the same character too. pictureTitle() repeats this draw and its shifts for the name.
    const std::uint64_t h = draw(m_settings.seed, 'p', person);
    CastMember member;
    member.personId = kFirstPersonId + person;
    member.name = std::string(pick(kFirstNames, h)) + " " + pick(kLastNames, h >> 8);
    member.character = std::string(pick(kAdjectives, h >> 16)) + " " + pick(kNouns, h >> 24);
    member.gender = static_cast<int>(h % 2) + 1;
    member.popularity = static_cast<double>(h % 400) / 10.0;
    member.hasPhoto = person % 9 != 8;  // some people have no photo
    cast.push_back(std::move(member));
  }
  return cast;
}

bool PanelCatalog::hasPerson(std::int64_t personId) const {
  const std::int64_t person = personId - kFirstPersonId;
  // People exist whatever the number of movies, so a known person can have no credits.
  return person >= 0 && person < kPersons;
}

std::vector<PanelCatalog::Credit> PanelCatalog::creditsOf(std::int64_t personId) const {
  if (!hasPerson(personId)) return {};
  const std::int64_t person = personId - kFirstPersonId;
  // Inverse of the cast rule in castOf(): person = (7 * movie + 13 * k) mod P, and 181 is 7's inverse mod P.
  static_assert((7 * 181) % kPersons == 1);
  std::vector<std::int64_t> indexes;
  for (int k = 0; k < kCastPerMovie; ++k) {
    // Solves the cast rule for the movie index at billing place k. % keeps the sign in C++, so
    // kPersons is added first: person 0 at k = 1 gives -13, then 198, then index 179, and 7 * 179
    // + 13 is indeed a multiple of 211.
    const std::int64_t first = (((person - 13 * k) % kPersons + kPersons) * 181) % kPersons;
    // The same person returns to the same place every 211 movies. The limit of 40 is shared by all
    // places and applies before movies without a TMDB id are dropped, so fewer may be returned.
    for (std::int64_t m = first; m < static_cast<std::int64_t>(m_movies.size()) && indexes.size() < 40; m += kPersons) {
      indexes.push_back(m);
    }
  }
  // Indexes were gathered place by place; sorting restores catalogue order. None occurs twice, as
  // a movie's cast has no repeats.
  std::sort(indexes.begin(), indexes.end());
  std::vector<Credit> credits;
  for (const std::int64_t index : indexes) {
    const Movie& m = m_movies[static_cast<std::size_t>(index)];
    if (m.tmdb) credits.push_back({&m, 100 + index % 900});
  }
  return credits;
}

std::optional<std::string> PanelCatalog::movieExtension(std::int64_t id) const {
  const Movie* m = movie(id);
  return m ? std::optional<std::string>(m->extension) : std::nullopt;
}

std::optional<std::string> PanelCatalog::episodeExtension(std::int64_t id) const {
  const Series* s = seriesOfEpisode(id);
  return s ? std::optional<std::string>(s->extension) : std::nullopt;
}

bool PanelCatalog::episodeIsShort(std::int64_t id) const {
  const Series* s = seriesOfEpisode(id);
  return s && s->shortEpisodes;
}

bool PanelCatalog::hasChannel(std::int64_t id) const {
  return channel(id) != nullptr;
}

// An unknown channel also reads as live, so use hasChannel() to tell the two apart.
PanelCatalog::ChannelStream PanelCatalog::channelStream(std::int64_t id) const {
  const Channel* c = channel(id);
  return c ? c->stream : ChannelStream::live;
}

bool PanelCatalog::channelHasArchive(std::int64_t id) const {
  const Channel* c = channel(id);
  return c && c->archive;
}

std::optional<QString> PanelCatalog::pictureTitle(PictureKind kind, std::int64_t id) const {
  switch (kind) {
    case PictureKind::logo:
      if (const Channel* c = channel(id)) return QString::fromStdString(c->name);
      return std::nullopt;
    case PictureKind::poster:
      if (const Movie* m = movie(id)) return QString::fromStdString(m->name);
      return std::nullopt;
    case PictureKind::cover:
      if (const Series* s = series(id)) return QString::fromStdString(s->name);
      return std::nullopt;
    case PictureKind::season: {
      // A season picture id is the series id times 100 plus the season, counted from 1: 1203 is
      // season 3 of series 12.
      const Series* s = series(id / 100);
      if (!s) return std::nullopt;
      const std::int64_t season = id % 100;
      if (season < 1 || season > static_cast<std::int64_t>(s->episodesPerSeason.size())) return std::nullopt;
      // Chained arg() calls would also replace markers inside the inserted name; generated series
      // names contain no percent sign.
      return QStringLiteral("%1\nSeason %2").arg(QString::fromStdString(s->name)).arg(season);
    }
    case PictureKind::still: {
      const Series* s = seriesOfEpisode(id);
      if (!s) return std::nullopt;
      // The number runs across seasons: with 3 episodes in season 1, the first of season 2 is
      // shown as Episode 4.
      return QStringLiteral("%1\nEpisode %2").arg(QString::fromStdString(s->name)).arg(id - s->firstEpisodeId + 1);
    }
    case PictureKind::cast: {
      const std::int64_t person = id - kFirstPersonId;
      if (person < 0 || person >= kPersons) return std::nullopt;
      // Must match the name draw in castOf(), or the picture would show a different name from the
      // cast list.
      const std::uint64_t h = draw(m_settings.seed, 'p', person);
      return QString::fromUtf8(pick(kFirstNames, h)) + QLatin1Char('\n') + QString::fromUtf8(pick(kLastNames, h >> 8));
    }
    case PictureKind::tmdbPoster:
      if (const Movie* m = movieOfTmdb(id)) return QString::fromStdString(m->name);
      return std::nullopt;
  }
  return std::nullopt;
}
