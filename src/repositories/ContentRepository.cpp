/*
 * Loads category, movie, series and channel lists, and whole M3U playlists, from the playlist's
 * cache or over HTTP. For a panel list, getSavedData decides between cache and download,
 * fetchIfNeeded carries that out, and the loader hands the bytes to a worker that builds the
 * records. Back from the worker, the loader saves the text the builder wants kept and returns the
 * records. After a wait a loader first checks that the repository still exists, and it stores no
 * list for a source that no longer counts. The loaders share one HTTP client and one idle parser,
 * while parseM3U keeps its own path with no age limit on the cached text.
 */
#include "repositories/ContentRepository.h"

#include <QCoroFuture>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

#include "platform/json/JsonParser.h"
#include "repositories/PanelLists.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/AnswerLimits.h"

namespace {

constexpr auto kTimeout = std::chrono::seconds(180);
const QString kUpdateDateKey = QStringLiteral("saved-content-update-date");
const QString kUpdatePeriodKey = QStringLiteral("content-update-period");
const QString kM3uKey = QStringLiteral("saved-m3u-data");
// Writes the update stamp and also parses it back, so a change here makes stamps that are already
// stored unreadable to getSavedData.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH");

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The empty text, or "[]" with any white space: what an empty panel list looks like; it counts as
// not cached. Scans in place (a cached list may be tens of megabytes).
bool isEmptyList(const QByteArray& text) {
  // The range from begin up to but not including end shrinks to the trimmed text. For " [ ] " it
  // becomes 1 to 4, and only the space at index 2 is left to check, so the list is empty; "[0]"
  // fails at index 1.
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isJsonSpace(text[begin])) ++begin;
  while (end > begin && isJsonSpace(text[end - 1])) --end;
  if (begin == end) return true;
  if (text[begin] != '[' || text[end - 1] != ']' || end - begin < 2) return false;
  for (qsizetype i = begin + 1; i < end - 1; ++i) {
    if (!isJsonSpace(text[i])) return false;
  }
  return true;
}

// The first byte that is not JSON white space, or 0.
char firstByte(const QByteArray& text) {
  for (char c : text) {
    if (!isJsonSpace(c)) return c;
  }
  return 0;
}

bool startsWithQuote(const QByteArray& text) {
  return firstByte(text) == '"';
}

// Whether a downloaded playlist could be a JSON value rather than text (only then is it parsed).
bool mayBeJson(const QByteArray& text) {
  const char c = firstByte(text);
  return c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}

// A downloaded playlist must be text: a body that reads as JSON other than a string is not; one
// that is a JSON string gives its content. Nothing when the body is not text.
std::optional<QByteArray> playlistText(QByteArray body) {
  // A playlist that starts with "#EXTM3U" leaves here without being parsed.
  if (!mayBeJson(body)) return body;
  json::Parser parser;
  if (startsWithQuote(body)) {
    // A body that opens with a quote but does not read as a JSON string is kept unchanged as text.
    if (auto inner = parser.stringContent(body)) return inner;
    return body;
  }
  // The first byte is only a hint, so a full parse decides: {"a":1} or 123 parses and is refused,
  // while a text such as "news" starts like null, fails to parse and is kept.
  if (parser.parse(body)) return std::nullopt;
  return body;
}

QSet<QString> toSet(const QStringList& list) {
  return list.isEmpty() ? QSet<QString>() : QSet<QString>(list.begin(), list.end());
}

}  // namespace

// Holds the storage by reference, so the storage must outlive the repository.
ContentRepository::ContentRepository(StorageRepository& storage, QObject* parent)
    : QObject(parent),
      m_storage(storage),
      m_http(HttpTimeouts::uniform(kTimeout)),
      m_now([] { return QDateTime::currentDateTime(); }) {}

ContentRepository::~ContentRepository() = default;

void ContentRepository::setClock(std::function<QDateTime()> now) {
  m_now = std::move(now);
}

// The empty key for other types is the signal getSavedData tests for. For m3u, isCategory makes no
// difference.
QString ContentRepository::cacheKey(ContentsType type, bool isCategory) {
  switch (type) {
    case ContentsType::movie:
      return isCategory ? QStringLiteral("saved-movie-categories") : QStringLiteral("saved-movies");
    case ContentsType::series:
      return isCategory ? QStringLiteral("saved-series-categories") : QStringLiteral("saved-series");
    case ContentsType::channel:
      return isCategory ? QStringLiteral("saved-channel-categories") : QStringLiteral("saved-channels");
    case ContentsType::m3u:
      return kM3uKey;
    default:
      return QString();
  }
}

// The third member stays unset, so a source made here counts for good. A caller that wants a load
// to be replaceable has to set isCurrent itself.
ContentRepository::Source ContentRepository::currentSource() const {
  return Source{m_storage.dataStore(), globals().playerApiUrl, {}};
}

// Three outcomes travel in `data`: leaving it unset means failure, setting an empty text means
// fetch, and setting the cached bytes means use them. An early return must therefore choose
// deliberately between the first two.
ContentRepository::SavedData ContentRepository::getSavedData(ContentsType type, bool isCategory,
                                                             const std::shared_ptr<KvStore>& store) {
  SavedData out;
  out.key = cacheKey(type, isCategory);
  if (out.key.isEmpty()) {
    out.data = QByteArray();
    return out;
  }
  const QString periodText = m_storage.getCoreData(kUpdatePeriodKey);
  // With no stored period, lists are kept for one day.
  int period = 1;
  if (!periodText.isEmpty()) {
    bool ok = false;
    period = periodText.toInt(&ok);
    if (!ok) return out;  // an unreadable period fails the decision
  }
  const QDateTime now = m_now();
  const QString updateDate = m_storage.getCoreData(kUpdateDateKey);
  QByteArray cached = m_storage.getRawData(store, out.key);
  // Without a stamp the age of a cached text is unknown, so it is ignored even when present.
  if (updateDate.isEmpty()) {
    m_storage.saveCoreData(kUpdateDateKey, now.toString(kDateFormat));
    out.data = QByteArray();
    return out;
  }
  const QDateTime stamp = QDateTime::fromString(updateDate, kDateFormat);
  if (!stamp.isValid()) return out;
  // The stamp holds only the hour; whole hours are counted, so the minutes of now do not matter.
  const qint64 hours = stamp.secsTo(now) / 3600;
  // The period is in days. With a period of 1 and a stamp of hour 10, a load at 09:59 the next day
  // counts 23 hours and uses the cache; at 10:00 it counts 24 and fetches. The 64-bit product
  // keeps a large period from overflowing.
  if (hours >= qint64(period) * 24 || cached.isEmpty()) {
    m_storage.saveCoreData(kUpdateDateKey, now.toString(kDateFormat));
    out.data = QByteArray();
    return out;
  }
  out.data = std::move(cached);
  return out;
}

// Gives the list's bytes from the cache or the panel, or nothing on failure. `fromNetwork` is
// written only after a successful download, so the caller must start it at false and keep it alive
// until this task ends.
QCoro::Task<std::optional<QByteArray>> ContentRepository::fetchIfNeeded(ContentsType type, bool isCategory,
                                                                        QString action, Source source,
                                                                        bool* fromNetwork) {
  SavedData saved = getSavedData(type, isCategory, source.store);
  if (!saved.data) co_return std::nullopt;
  if (!isEmptyList(*saved.data)) co_return std::move(*saved.data);
  QPointer<ContentRepository> self(this);
  const HttpResponse response = co_await m_http.get(QUrl(source.playerApiUrl + QStringLiteral("&action=") + action),
                                                    AnswerLimits::kCatalogueList);
  // The repository may be destroyed during the download, so `self` is tested before anything else.
  // The source is a by-value parameter and stays valid in the coroutine's own frame.
  if (!self || !response.succeeded() || !source.counts()) co_return std::nullopt;
  *fromNetwork = true;
  co_return response.body;
}

// Taking the idle parser leaves the member null, so two overlapping loads cannot get the same one;
// the second makes its own.
std::shared_ptr<json::Parser> ContentRepository::takeParser() {
  if (m_idleParser) return std::exchange(m_idleParser, nullptr);
  return std::make_shared<json::Parser>();
}

void ContentRepository::giveBackParser(std::shared_ptr<json::Parser> parser) {
  // The parser is kept for the next list of a load (the loader asks for it in the same turn of the
  // event loop), so its buffers are touched only once; left idle, its memory is given back.
  m_idleParser = std::move(parser);
  // The weak pointer ties the timer to this very parser: if another has been put in its place by
  // then, it is left alone. With `this` as context, the timer does not fire after the repository
  // is gone.
  QTimer::singleShot(0, this, [this, kept = std::weak_ptr<json::Parser>(m_idleParser)] {
    if (m_idleParser && m_idleParser == kept.lock()) m_idleParser.reset();
  });
}

QCoro::Task<QList<CategoryPtr>> ContentRepository::getCategories(ContentsType type, Source source) {
  QString action;
  switch (type) {
    case ContentsType::movie:
      action = QStringLiteral("get_vod_categories");
      break;
    case ContentsType::series:
      action = QStringLiteral("get_series_categories");
      break;
    case ContentsType::channel:
      action = QStringLiteral("get_live_categories");
      break;
    // Types without a panel category list end here, before any cache decision or request.
    default:
      co_return {};
  }
  QPointer<ContentRepository> self(this);
  bool fromNetwork = false;
  auto text = co_await fetchIfNeeded(type, true, action, source, &fromNetwork);
  if (!self || !text) co_return {};
  auto parser = takeParser();
  // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
  auto job = QtConcurrent::run([parser, text = std::move(*text), fromNetwork]() mutable {
    return panel::buildCategories(*parser, std::move(text), fromNetwork);
  });
  auto built = co_await job;
  if (!self) co_return {};
  // Given back only once the worker has finished with it, and before the source check, so that a
  // replaced load returns its parser too.
  giveBackParser(std::move(parser));
  if (!source.counts()) co_return {};
  // Storing does not depend on `ok`: the builder decides separately what to keep and whether there
  // are records to show.
  if (built.toStore) m_storage.saveRawData(source.store, cacheKey(type, true), *built.toStore);
  if (!built.ok) co_return {};
  // Reached only after a successful build, so a failed load gives a truly empty list without the
  // pseudo-categories.
  QList<CategoryPtr> categories = CategoryModel::pseudoCategories(type);
  categories.append(std::move(built.records));
  co_return categories;
}

QCoro::Task<QList<ContentPtr>> ContentRepository::getContents(ContentsType type, Source source) {
  if (type != ContentsType::movie && type != ContentsType::series) co_return {};
  const bool movies = type == ContentsType::movie;
  QPointer<ContentRepository> self(this);
  bool fromNetwork = false;
  auto text = co_await fetchIfNeeded(
      type, false, movies ? QStringLiteral("get_vod_streams") : QStringLiteral("get_series"), source, &fromNetwork);
  if (!self || !text) co_return {};

  // The marks are read after the download, from the load's own store, so they match the playlist
  // the list came from even if another has been selected meanwhile. They are collected before the
  // job starts, so the worker needs no access to the storage.
  panel::Marks marks;
  marks.favorites = toSet(m_storage.getFavoriteContents(source.store, type));
  marks.watched = toSet(m_storage.getWatchedContents(source.store, type));
  if (movies) {
    // The first entry of a movie counts: key before the first "-", fraction after the last one.
    const QString entries = m_storage.getStringData(source.store, QStringLiteral("continue-watch-movies"));
    if (!entries.isEmpty()) {
      // For "12-77-0.4,12-0.9" the first entry gives key "12" with "0.4", and the second is
      // skipped. An entry without "-" serves whole as both key and fraction.
      for (const QString& entry : entries.split(QLatin1Char(','))) {
        const QString key = entry.section(QLatin1Char('-'), 0, 0);
        if (!marks.continueWatching.contains(key))
          marks.continueWatching.insert(key, entry.section(QLatin1Char('-'), -1));
      }
    }
  }
  auto parser = takeParser();
  auto job = QtConcurrent::run([parser, text = std::move(*text), fromNetwork, movies, marks]() mutable {
    return panel::buildContents(*parser, std::move(text), fromNetwork, movies, marks);
  });
  auto built = co_await job;
  if (!self) co_return {};
  giveBackParser(std::move(parser));
  if (!source.counts()) co_return {};
  if (built.toStore) m_storage.saveRawData(source.store, cacheKey(type, false), *built.toStore);
  if (!built.ok) co_return {};
  co_return std::move(built.records);
}

// Follows the same steps as getContents, but channels carry no watching progress.
QCoro::Task<QList<ChannelPtr>> ContentRepository::getChannels(Source source) {
  QPointer<ContentRepository> self(this);
  bool fromNetwork = false;
  auto text =
      co_await fetchIfNeeded(ContentsType::channel, false, QStringLiteral("get_live_streams"), source, &fromNetwork);
  if (!self || !text) co_return {};
  panel::Marks marks;
  marks.favorites = toSet(m_storage.getFavoriteContents(source.store, ContentsType::channel));
  marks.watched = toSet(m_storage.getWatchedContents(source.store, ContentsType::channel));
  auto parser = takeParser();
  auto job = QtConcurrent::run([parser, text = std::move(*text), fromNetwork, marks = std::move(marks)]() mutable {
    return panel::buildChannels(*parser, std::move(text), fromNetwork, marks);
  });
  auto built = co_await job;
  if (!self) co_return {};
  giveBackParser(std::move(parser));
  if (!source.counts()) co_return {};
  if (built.toStore) m_storage.saveRawData(source.store, cacheKey(ContentsType::channel, false), *built.toStore);
  if (!built.ok) co_return {};
  co_return std::move(built.records);
}

// An empty text counts as not cached in both getSavedData and parseM3U, so emptying the entries is
// enough to make the next load download again.
void ContentRepository::clearLocalContentsData() {
  for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
    m_storage.saveStringData(cacheKey(type, true), QString());
  }
  for (ContentsType type : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
    m_storage.saveStringData(cacheKey(type, false), QString());
  }
  m_storage.saveStringData(kM3uKey, QString());
}

// Does not go through getSavedData: a cached playlist is used whatever its age, until its text is
// emptied.
QCoro::Task<std::optional<CatalogLists>> ContentRepository::parseM3U(QString url, Source source) {
  QPointer<ContentRepository> self(this);
  const std::shared_ptr<KvStore>& store = source.store;
  QByteArray text = m_storage.getRawData(store, kM3uKey);
  if (text.isEmpty()) {
    const HttpResponse response = co_await m_http.get(QUrl(url), AnswerLimits::kM3uPlaylist);
    if (!self || !response.succeeded() || !source.counts()) co_return std::nullopt;
    std::optional<QByteArray> body = response.body;
    // Only a body that might be JSON is worth a worker; any other is taken as text straight away.
    if (mayBeJson(*body)) {
      auto job = QtConcurrent::run([body = std::move(*body)]() mutable { return playlistText(std::move(body)); });
      body = co_await job;
      // This second wait needs the checks again, because the repository or the source may have
      // changed while the worker ran.
      if (!self || !body || !source.counts()) co_return std::nullopt;
    }
    text = std::move(*body);
    // An empty playlist is not saved, yet it is still parsed below like any other text.
    if (!text.isEmpty()) m_storage.saveRawData(store, kM3uKey, text);
  }
  M3uMarks marks;
  marks.favoriteMovies = toSet(m_storage.getFavoriteContents(store, ContentsType::movie));
  marks.watchedMovies = toSet(m_storage.getWatchedContents(store, ContentsType::movie));
  marks.favoriteSeries = toSet(m_storage.getFavoriteContents(store, ContentsType::series));
  marks.watchedSeries = toSet(m_storage.getWatchedContents(store, ContentsType::series));
  marks.favoriteEpisods = toSet(m_storage.getFavoriteContents(store, ContentsType::episod));
  marks.watchedEpisods = toSet(m_storage.getWatchedContents(store, ContentsType::episod));
  marks.favoriteChannels = toSet(m_storage.getFavoriteContents(store, ContentsType::channel));
  marks.watchedChannels = toSet(m_storage.getWatchedContents(store, ContentsType::channel));
  auto job = QtConcurrent::run([text = std::move(text), marks = std::move(marks)] {
    // The leading :: is needed to reach the free function, since the member functions of the same
    // name hide it here. The view points into the text owned by the job's lambda.
    return ::parseM3U(std::string_view(text.constData(), size_t(text.size())), marks);
  });
  CatalogLists lists = co_await job;
  // The result of a replaced load is dropped here, although its downloaded text may already be in
  // the cache of its own store.
  if (!self || !source.counts()) co_return std::nullopt;
  co_return lists;
}
