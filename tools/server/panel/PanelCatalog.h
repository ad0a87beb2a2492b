#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the demo panel serves, generated from a seed and three sizes. The same seed and sizes always
// give the same catalogue (names, ids, ratings, categories, seasons, casts), so tests and benchmarks can
// rely on it; only the programme guide moves with the clock. The catalogue is data only: each answer
// the panel gives is written from it by the writer of that answer's format (PanelApiWriter,
// PanelEpgListingsWriter, PanelM3uWriter, PanelXmltvWriter, PanelTmdbWriter).
struct PanelCatalogSettings {
  std::uint64_t seed = 7;
  int movies = 60;
  int series = 12;
  int channels = 24;
  int utcOffsetMinutes = 0;                         // the panel's own time zone: its wall clock is UTC plus this
  std::string publicUrl = "http://127.0.0.1:8471";  // base of every picture address in the answers
};

enum class PictureKind { logo, poster, cover, season, still, cast, tmdbPoster };

class PanelCatalog {
 public:
  // How a channel's live stream behaves: most play; one never sends a byte (a dead stream), one
  // drops its connection a few seconds after each start (a stalling stream).
  enum class ChannelStream { live, dead, stalling };

  struct Channel {
    std::int64_t id;
    std::string name;
    int category;  // index into liveCategoryNames()
    bool archive;
    ChannelStream stream;
  };
  struct Movie {
    std::int64_t id;
    std::string name;
    int category;  // index into vodCategoryNames()
    int ratingTenths;
    std::int64_t added;
    std::string extension;
    std::string trailer;  // empty: none
    std::int64_t tmdb;    // 0: none
    int year;
    int minutes;
  };
  struct Series {
    std::int64_t id;
    std::string name;
    int category;  // index into seriesCategoryNames()
    int ratingTenths;
    std::int64_t modified;
    std::string trailer;
    std::int64_t tmdb;
    int year;
    std::vector<int> episodesPerSeason;
    std::int64_t firstEpisodeId;  // the episodes are numbered on from here, season after season
    bool episodesAsList;          // "episodes" as a list of per-season lists instead of an object
    bool withSeasonList;          // whether "seasons" describes the seasons
    std::string extension;        // of its episodes
    bool shortEpisodes;           // its episodes are the short clip
  };
  // What the detail page of a movie adds to its list entry.
  struct MovieDetails {
    std::string director;
    std::string actor;
    std::string country;  // one country or two, comma-separated
    int releaseMonth;
    int releaseDay;
  };
  struct Programme {
    std::int64_t id;
    std::int64_t start, end;  // epoch seconds
    std::string title, description;
  };
  struct CastMember {
    std::int64_t personId;
    std::string name;
    std::string character;
    int gender;  // 1 or 2
    double popularity;
    bool hasPhoto;
  };
  // A movie a person plays in, as their credits list it.
  struct Credit {
    const Movie* movie;
    std::int64_t voteCount;
  };

  explicit PanelCatalog(PanelCatalogSettings settings);

  const PanelCatalogSettings& settings() const { return m_settings; }

  const std::vector<std::string>& liveCategoryNames() const { return m_liveCategoryNames; }
  const std::vector<std::string>& vodCategoryNames() const { return m_vodCategoryNames; }
  const std::vector<std::string>& seriesCategoryNames() const { return m_seriesCategoryNames; }
  const std::vector<Channel>& channels() const { return m_channels; }
  const std::vector<Movie>& movies() const { return m_movies; }
  const std::vector<Series>& allSeries() const { return m_series; }

  // Look-ups by id; null for an unknown id.
  const Channel* channel(std::int64_t id) const;
  const Movie* movie(std::int64_t id) const;
  const Movie* movieOfTmdb(std::int64_t tmdbId) const;
  const Series* series(std::int64_t id) const;
  const Series* seriesOfEpisode(std::int64_t episodeId) const;

  MovieDetails movieDetails(const Movie& m) const;
  // Length of an episode of `s`, in seconds.
  std::int64_t episodeSeconds(const Series& s, std::int64_t episodeId) const;

  // The day of the panel's own calendar that holds epoch second `now` (days since 1970-01-01).
  std::int64_t panelDay(std::int64_t now) const;
  // The programmes of a channel on the days [firstDay, lastDay] of the panel's own calendar, in
  // order. Each day's schedule depends only on the channel and the day, so every guide agrees.
  void forEachProgramme(const Channel& c, std::int64_t firstDay, std::int64_t lastDay,
                        const std::function<void(const Programme&)>& visit) const;

  // The cast of a movie, in billing order.
  std::vector<CastMember> castOf(const Movie& m) const;
  bool hasPerson(std::int64_t personId) const;
  // The movies with a TMDB id that a person plays in, in catalogue order.
  std::vector<Credit> creditsOf(std::int64_t personId) const;

  // Stream look-ups: the container extension of a movie or episode, whether a channel exists and
  // whether it keeps an archive.
  std::optional<std::string> movieExtension(std::int64_t id) const;
  std::optional<std::string> episodeExtension(std::int64_t id) const;
  // Whether an episode belongs to a series whose episodes are short clips (they end after a few
  // seconds, so the next episode follows soon).
  bool episodeIsShort(std::int64_t id) const;
  bool hasChannel(std::int64_t id) const;
  ChannelStream channelStream(std::int64_t id) const;
  static constexpr std::int64_t kStallingChannelId = 22;
  static constexpr std::int64_t kDeadChannelId = 23;
  // Days of past programmes the guide lists and the archive keeps.
  static constexpr std::int64_t kArchiveDays = 3;
  bool channelHasArchive(std::int64_t id) const;

  // The public address of a generated picture.
  std::string pictureUrl(PictureKind kind, std::int64_t id) const;
  // Title printed on a generated picture; nothing when no such item exists.
  std::optional<QString> pictureTitle(PictureKind kind, std::int64_t id) const;

  // When the catalogue begins: every channel was added then, movies and series follow it.
  static constexpr std::int64_t kAddedBase = 1704067200;  // 2024-01-01 00:00:00 UTC
  static constexpr std::int64_t kFirstMovieId = 10001;
  static constexpr std::int64_t kFirstEpisodeId = 5000001;
  static constexpr std::int64_t kFirstTmdbMovieId = 600001;
  static constexpr std::int64_t kFirstPersonId = 9001;
  static constexpr int kPersons = 211;  // prime: every person plays in an even share of the movies
  static constexpr int kCastPerMovie = 6;

 private:
  void generate();

  PanelCatalogSettings m_settings;
  std::vector<std::string> m_liveCategoryNames, m_vodCategoryNames, m_seriesCategoryNames;
  std::vector<Channel> m_channels;
  std::vector<Movie> m_movies;
  std::vector<Series> m_series;
};
