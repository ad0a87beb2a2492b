#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the demo panel serves, generated from a seed and three sizes. The same seed and sizes always
// give the same catalogue (names, ids, ratings, categories, seasons), so tests and benchmarks can
// rely on it; only the programme guide moves with the clock. The big lists are written to JSON once
// at construction and kept as bytes.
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
  explicit PanelCatalog(PanelCatalogSettings settings);

  const PanelCatalogSettings& settings() const { return m_settings; }

  // Answers of the list actions.
  const std::string& liveCategories() const { return m_liveCategories; }
  const std::string& vodCategories() const { return m_vodCategories; }
  const std::string& seriesCategories() const { return m_seriesCategories; }
  const std::string& liveStreams() const { return m_liveStreams; }
  const std::string& vodStreams() const { return m_vodStreams; }
  const std::string& seriesList() const { return m_seriesList; }

  // Detail and guide answers; nothing for an unknown id.
  std::optional<std::string> vodInfo(std::int64_t id) const;
  std::optional<std::string> seriesInfo(std::int64_t id) const;
  std::optional<std::string> guide(std::int64_t channelId, std::int64_t now) const;
  // The programme guide of every channel as XMLTV, from the archive's days back to a week ahead of `now`; the
  // same programmes as guide() where both reach. Channel ids are the channels' "epg_channel_id".
  std::string xmltv(std::int64_t now) const;

  // The login answer for an accepted account, at epoch second `now`.
  std::string loginAnswer(const std::string& username, const std::string& password, std::int64_t now) const;

  // The catalogue as an M3U playlist whose stream addresses carry the given account.
  // `withAttributes` selects the extended form (tvg-name, tvg-id for channels, tvg-logo, group-title,
  // and the guide address "url-tvg" in the header).
  std::string m3u(const std::string& username, const std::string& password, bool withAttributes) const;

  // TMDB-shaped answers: the cast of a movie (by its "tmdb" id) and the movie credits of a person.
  std::optional<std::string> tmdbMovieCredits(std::int64_t tmdbId) const;
  std::optional<std::string> tmdbPersonCredits(std::int64_t personId) const;

  // Stream look-ups: the container extension of a movie or episode, whether a channel exists and
  // whether it keeps an archive.
  std::optional<std::string> movieExtension(std::int64_t id) const;
  std::optional<std::string> episodeExtension(std::int64_t id) const;
  bool hasChannel(std::int64_t id) const;
  // How a channel's live stream behaves: most play; one never sends a byte (a dead stream), one
  // drops its connection a few seconds after each start (a stalling stream).
  enum class ChannelStream { live, dead, stalling };
  ChannelStream channelStream(std::int64_t id) const;
  static constexpr std::int64_t kStallingChannelId = 22;
  static constexpr std::int64_t kDeadChannelId = 23;
  // Days of past programmes the guide lists and the archive keeps.
  static constexpr std::int64_t kArchiveDays = 3;
  bool channelHasArchive(std::int64_t id) const;

  // Title printed on a generated picture; nothing when no such item exists.
  std::optional<QString> pictureTitle(PictureKind kind, std::int64_t id) const;

  // The panel's wall-clock text of epoch second `epoch` ("yyyy-MM-dd HH:mm:ss").
  std::string wallClock(std::int64_t epoch) const;

  static constexpr std::int64_t kFirstMovieId = 10001;
  static constexpr std::int64_t kFirstEpisodeId = 5000001;
  static constexpr std::int64_t kFirstTmdbMovieId = 600001;
  static constexpr std::int64_t kFirstPersonId = 9001;
  static constexpr int kPersons = 211;  // prime: every person plays in an even share of the movies
  static constexpr int kCastPerMovie = 6;

 private:
  struct Channel {
    std::int64_t id;
    std::string name;
    int category;
    bool archive;
    ChannelStream stream;
  };
  struct Movie {
    std::int64_t id;
    std::string name;
    int category;
    int ratingTenths;
    std::int64_t added;
    std::string extension;
    std::string trailer;
    std::int64_t tmdb;  // 0: none
    int year;
    int minutes;
  };
  struct Series {
    std::int64_t id;
    std::string name;
    int category;
    int ratingTenths;
    std::int64_t modified;
    std::string trailer;
    std::int64_t tmdb;
    int year;
    std::vector<int> episodesPerSeason;
    std::int64_t firstEpisodeId;
    bool episodesAsList;    // "episodes" as a list of per-season lists instead of an object
    bool withSeasonList;    // whether "seasons" describes the seasons
    std::string extension;  // of its episodes
  };

  struct GuideEntry {
    std::int64_t id;
    std::int64_t start, end;  // epoch seconds
    std::string title, description;
  };
  // The programmes of a channel on the days [firstDay, lastDay] of the panel's own calendar.
  void forEachProgramme(const Channel& c, std::int64_t firstDay, std::int64_t lastDay,
                        const std::function<void(const GuideEntry&)>& visit) const;

  void generate();
  void buildLists();
  std::string picture(PictureKind kind, std::int64_t id) const;
  const Movie* movie(std::int64_t id) const;
  const Series* seriesOfEpisode(std::int64_t episodeId) const;
  const Movie* movieOfTmdb(std::int64_t tmdbId) const;

  PanelCatalogSettings m_settings;
  std::vector<std::string> m_liveCategoryNames, m_vodCategoryNames, m_seriesCategoryNames;
  std::vector<Channel> m_channels;
  std::vector<Movie> m_movies;
  std::vector<Series> m_series;
  std::string m_liveCategories, m_vodCategories, m_seriesCategories;
  std::string m_liveStreams, m_vodStreams, m_seriesList;
};
