#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "models/CastModel.h"
#include "models/CastMovieModel.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "platform/http/HttpClient.h"
#include "repositories/M3uParser.h"
#include "repositories/PanelGuide.h"
#include "shared/utils/ContentsType.h"

class KvStore;
class StorageRepository;
namespace json {
class Parser;
}

// Reads the catalogue of the selected playlist: the panel's category, movie, series and channel
// lists through a cache in the playlist's store, and M3U playlists. The loaders never report errors:
// every failure gives an empty list (an empty result for M3U).
//
// Cached answers are kept as the bytes the panel sent; parsing and building records runs on a worker
// thread and is awaited, so the user-interface thread is not blocked by a large catalogue.
class ContentRepository : public QObject {
  Q_OBJECT

 public:
  explicit ContentRepository(StorageRepository& storage, QObject* parent = nullptr);
  ~ContentRepository() override;

  // Where one load reads and writes: the playlist store and the panel address it started with, and
  // whether it still counts. Selecting another playlist switches the selected store and panel while
  // a load waits (for a download, a panel answer, a worker); the load keeps its own. A load that no
  // longer counts (a later load or a clear replaced it) stores nothing and gives empty results.
  struct Source {
    std::shared_ptr<KvStore> store;
    QString playerApiUrl;
    std::function<bool()> isCurrent;  // unset: always counts
    bool counts() const { return !isCurrent || isCurrent(); }
  };
  // The selected playlist's store and the current panel address.
  Source currentSource() const;

  // The cache decision for one list. `data` is the cached text (JSON for panel lists, the playlist
  // text for m3u), the empty text when the list must be fetched again, and nothing when the decision
  // itself failed (the loader then fails). `key` is the cache key; both are empty for a type without
  // a cache entry.
  struct SavedData {
    std::optional<QByteArray> data;
    QString key;
  };
  SavedData getSavedData(ContentsType type, bool isCategory) {
    return getSavedData(type, isCategory, currentSource().store);
  }
  SavedData getSavedData(ContentsType type, bool isCategory, const std::shared_ptr<KvStore>& store);

  // Cache keys, and the panel action of each list.
  static QString cacheKey(ContentsType type, bool isCategory);

  // The loaders below read the selected playlist unless they are given a source.
  // Categories of movie, series or channel with their three pseudo-categories in front.
  QCoro::Task<QList<CategoryPtr>> getCategories(ContentsType type) { return getCategories(type, currentSource()); }
  QCoro::Task<QList<CategoryPtr>> getCategories(ContentsType type, Source source);
  // Movies or series, marked with the playlist's favourites, watched items and (movies) progress.
  QCoro::Task<QList<ContentPtr>> getContents(ContentsType type) { return getContents(type, currentSource()); }
  QCoro::Task<QList<ContentPtr>> getContents(ContentsType type, Source source);
  QCoro::Task<QList<ChannelPtr>> getChannels() { return getChannels(currentSource()); }
  QCoro::Task<QList<ChannelPtr>> getChannels(Source source);
  // Empties the seven cache texts of the playlist; the update date stays.
  void clearLocalContentsData();

  // The whole catalogue of an M3U playlist: the cached text, or the address downloaded once and
  // cached. Nothing when the download fails or does not give text.
  QCoro::Task<std::optional<CatalogLists>> parseM3U(QString url) { return parseM3U(std::move(url), currentSource()); }
  QCoro::Task<std::optional<CatalogLists>> parseM3U(QString url, Source source);

  // The programme guide of a live channel, asked of the panel each time (never cached). Empty for an
  // M3U playlist, whose "panel" address is the playlist itself, and on any failure.
  QCoro::Task<GuideResult> getPrograms(QString channelId, bool isOnlyReply = false);
  // The panel's detail answer of a movie (`type` movie) or a series (any other type), unchanged. The
  // empty object for an M3U playlist and on any failure.
  QCoro::Task<json::Object> getDetails(ContentsType type, QString id);
  // The same, telling a failure (no answer, an error status, an answer that is not an object: nothing)
  // from an answer that holds little. An M3U playlist has no panel to ask: the empty object, no request.
  QCoro::Task<std::optional<json::Object>> fetchDetails(ContentsType type, QString id);

  // TMDB: the cast of a movie by its TMDB id, and the movie credits of a person by TMDB person id, in
  // TMDB's order. Nothing when the lookup failed (no answer, an error status, an answer or entry that
  // cannot be read); an empty list when TMDB knows no cast (no "cast", or "not found" for the id).
  // An M3U playlist asks nobody and gets the empty list.
  QCoro::Task<std::optional<QList<CastPtr>>> getCasts(QString tmdbId);
  QCoro::Task<std::optional<QList<CastMoviePtr>>> getMoviesOfCast(QString personId);

  // The clock of the cache decision (local time) and of the guide's "now"; tests set a fixed one.
  void setClock(std::function<QDateTime()> now);

 private:
  QCoro::Task<std::optional<QByteArray>> fetchIfNeeded(ContentsType type, bool isCategory, QString action,
                                                       Source source, bool* fromNetwork);
  std::shared_ptr<json::Parser> takeParser();
  void giveBackParser(std::shared_ptr<json::Parser> parser);

  StorageRepository& m_storage;
  HttpClient m_http;
  std::function<QDateTime()> m_now;
  std::shared_ptr<json::Parser> m_idleParser;
};
