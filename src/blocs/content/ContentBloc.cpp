#include "blocs/content/ContentBloc.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <initializer_list>
#include <unordered_set>

#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/XmltvGuideService.h"

namespace {

using Status = ContentProcessStatus;
constexpr auto kSearchPause = std::chrono::milliseconds(10);

// FNV-1a over the UTF-16 units: category ids are short, and this pass sees every item of a catalogue.
struct IdHash {
  size_t operator()(QStringView text) const noexcept {
    uint64_t hash = 14695981039346656037ULL;
    for (QChar c : text) {
      hash ^= c.unicode();
      hash *= 1099511628211ULL;
    }
    return size_t(hash);
  }
};

template <class Item>
QList<CategoryPtr> withoutEmptyCategories(const QList<CategoryPtr>& categories, const QList<Item>& items) {
  // Views into the items' own strings, which outlive this function.
  std::unordered_set<QStringView, IdHash> used;
  used.reserve(size_t(categories.size()) * 2);
  for (const auto& item : items) used.insert(QStringView(item->categoryId));
  QList<CategoryPtr> kept;
  kept.reserve(categories.size());
  for (const auto& category : categories) {
    if (CategoryModel::isPseudo(category->id) || used.count(QStringView(category->id))) kept.append(category);
  }
  return kept;
}

template <class Record>
std::shared_ptr<Record> findById(const QList<std::shared_ptr<Record>>& list, const QString& id) {
  for (const auto& record : list) {
    if (record->id == id) return record;
  }
  return nullptr;
}

}  // namespace

ContentBloc::ContentBloc(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
                         QObject* parent)
    : Bloc<ContentState>(ContentState(), parent), m_contents(contents), m_player(player), m_storage(storage) {}

void ContentBloc::add(ContentEvent event) {
  // Coroutine handlers run until their first wait now and finish on the event loop; their tasks
  // may be dropped here, the coroutine frames stay alive until they complete.
  std::visit(
      [this](auto&& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, LoadContents>)
          onLoadContents(std::move(e));
        else if constexpr (std::is_same_v<E, SearchContentTitle>)
          onSearchContentTitle(std::move(e));
        else if constexpr (std::is_same_v<E, ClearContentSearch>)
          onClearContentSearch(std::move(e));
        else if constexpr (std::is_same_v<E, LikedContent>)
          onLikedContent(std::move(e));
        else if constexpr (std::is_same_v<E, WatchedContent>)
          onWatchedContent(std::move(e));
        else if constexpr (std::is_same_v<E, AddToContinueMovies>)
          onAddToContinueMovies(std::move(e));
        else if constexpr (std::is_same_v<E, RemoveFromContinueMovies>)
          onRemoveFromContinueMovies(std::move(e));
        else if constexpr (std::is_same_v<E, ClearLocalContent>)
          onClearLocalContent(std::move(e));
        else if constexpr (std::is_same_v<E, SelectChannel>)
          onSelectChannel(std::move(e));
        else if constexpr (std::is_same_v<E, UpdatePrograms>)
          onUpdatePrograms(std::move(e));
        else if constexpr (std::is_same_v<E, SelectProgram>)
          onSelectProgram(std::move(e));
        else if constexpr (std::is_same_v<E, ClearContents>)
          onClearContents();
        else if constexpr (std::is_same_v<E, LockCategories>)
          onLockCategories(std::move(e));
      },
      std::move(event));
}

void ContentBloc::disposeLater(ContentState old) {
  if (old.movies().isEmpty() && old.series().isEmpty() && old.channels().isEmpty()) return;
  // Once the current state no longer holds these lists, the worker holds the last references
  // (unless a screen still does, in which case the records live on there).
  (void)QtConcurrent::run([old = std::move(old)]() mutable { old = ContentState(); });
}

QCoro::Task<> ContentBloc::onLoadContents(LoadContents event) {
  QPointer<ContentBloc> self(this);
  // The load keeps the store and panel of the playlist it starts for: another playlist may be
  // selected while it waits.
  const quint64 generation = ++m_loadGeneration;
  ContentRepository::Source source = m_contents.currentSource();
  source.isCurrent = [self, generation] { return self && self->m_loadGeneration == generation; };
  try {
    {
      ContentState previous = state();
      publish(state().withStatus(Status::LOADING).withLists({}, {}, {}, {}, {}, {}).withCategoryFilter(QString()));
      disposeLater(std::move(previous));
    }

    CatalogLists lists;
    if (!event.m3uUrl.isEmpty()) {
      auto parsed = co_await m_contents.parseM3U(event.m3uUrl, source);
      if (!source.counts()) co_return;
      if (parsed) lists = std::move(*parsed);
    } else {
      lists.movieCategories = co_await m_contents.getCategories(ContentsType::movie, source);
      if (!source.counts()) co_return;
      lists.seriesCategories = co_await m_contents.getCategories(ContentsType::series, source);
      if (!source.counts()) co_return;
      lists.channelCategories = co_await m_contents.getCategories(ContentsType::channel, source);
      if (!source.counts()) co_return;
      lists.movies = co_await m_contents.getContents(ContentsType::movie, source);
      if (!source.counts()) co_return;
      lists.series = co_await m_contents.getContents(ContentsType::series, source);
      if (!source.counts()) co_return;
      lists.channels = co_await m_contents.getChannels(source);
      if (!source.counts()) co_return;
    }
    // Empty categories are dropped on a worker: with half a million items the pass is too long for
    // the user-interface thread. The records are only read there.
    // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
    auto job = QtConcurrent::run([lists = std::move(lists)]() mutable {
      lists.movieCategories = withoutEmptyCategories(lists.movieCategories, lists.movies);
      lists.seriesCategories = withoutEmptyCategories(lists.seriesCategories, lists.series);
      lists.channelCategories = withoutEmptyCategories(lists.channelCategories, lists.channels);
      return std::move(lists);
    });
    lists = co_await job;
    if (!source.counts()) co_return;
    if (m_guides) {
      // The guide of an M3U playlist is read beside its catalogue, on a worker; a panel playlist has
      // none (its guide is asked per channel). The service drops what a later load replaced.
      if (event.m3uUrl.isEmpty())
        m_guides->clear();
      else
        m_guides->load(lists.guideUrls, lists.channels);
    }
    // The hidden categories of the playlist this load is for (each playlist has its own).
    publish(
        state()
            .withLockedCategories(ContentsType::movie, m_storage.getLockedCategories(source.store, ContentsType::movie))
            .withLockedCategories(ContentsType::series,
                                  m_storage.getLockedCategories(source.store, ContentsType::series))
            .withLockedCategories(ContentsType::channel,
                                  m_storage.getLockedCategories(source.store, ContentsType::channel))
            .withStatus(Status::LOADED)
            .withLists(std::move(lists.movieCategories), std::move(lists.seriesCategories),
                       std::move(lists.channelCategories), std::move(lists.movies), std::move(lists.series),
                       std::move(lists.channels)));
  } catch (...) {
    if (source.counts()) publish(state().withStatus(Status::FAILED));
  }
}

QCoro::Task<> ContentBloc::onSearchContentTitle(SearchContentTitle event) {
  QPointer<ContentBloc> self(this);
  publish(state().withStatus(Status::SEARCH));
  co_await QCoro::sleepFor(kSearchPause);
  if (!self) co_return;
  // A search typed during the pause has already published SEARCHED; the search text does not count
  // in the state's equality, so this text would not be published at all (the filter would keep the
  // earlier text while the field shows this one). An intermediate status publishes it.
  if (state().status() == Status::SEARCHED) publish(state().withStatus(Status::SEARCH));
  publish(state().withStatus(Status::SEARCHED).withCategoryFilter(event.title));
}

QCoro::Task<> ContentBloc::onClearContentSearch(ClearContentSearch event) {
  QPointer<ContentBloc> self(this);
  publish(state().withStatus(Status::SEARCH));
  co_await QCoro::sleepFor(kSearchPause);
  if (!self) co_return;
  if (event.resetSelection) {
    publish(state().withStatus(Status::SEARCHED).withSelectedChannelIndex(-1).withSelectedChannelCategoryIndex(-1));
  } else {
    publish(state().withStatus(Status::SEARCHED).withCategoryFilter(QString()));
  }
}

QCoro::Task<> ContentBloc::onLikedContent(LikedContent event) {
  publish(state().withStatus(Status::LIKE));
  // A list the store refused leaves the record as it was: the pages show what is kept, and the one
  // that asked reads the record to tell the user.
  if (!m_player.liked(event.type, event.id, event.liked)) co_return;
  // New lists holding the same records: the record changes in place.
  QList<ContentPtr> movies = state().movies();
  QList<ContentPtr> series = state().series();
  QList<ChannelPtr> channels = state().channels();
  switch (event.type) {
    case ContentsType::channel: {
      auto channel = findById(channels, event.id);
      if (!channel) co_return;  // not in its list: the step ends after LIKE
      channel->liked = event.liked;
      break;
    }
    case ContentsType::movie: {
      auto movie = findById(movies, event.id);
      if (!movie) co_return;
      movie->liked = event.liked;
      break;
    }
    case ContentsType::series: {
      auto show = findById(series, event.id);
      if (!show) co_return;
      show->liked = event.liked;
      break;
    }
    default:
      co_return;  // an episode changes no record here; the state stays LIKE
  }
  publish(state()
              .withStatus(Status::LIKED)
              .withMovies(std::move(movies))
              .withSeries(std::move(series))
              .withChannels(std::move(channels)));
}

QCoro::Task<> ContentBloc::onWatchedContent(WatchedContent event) {
  publish(state().withStatus(Status::WATCH));
  // As with favourites: a mark the store refused leaves the records as they are (the status stays
  // WATCH), so no page shows what a restart would lose.
  if (!m_player.watched(event.type, event.id)) co_return;
  QList<ContentPtr> movies = state().movies();
  QList<ContentPtr> series = state().series();
  QList<ChannelPtr> channels = state().channels();
  switch (event.type) {
    case ContentsType::channel: {
      auto channel = findById(channels, event.id);
      if (!channel) co_return;
      channel->watched = true;
      break;
    }
    case ContentsType::movie: {
      auto movie = findById(movies, event.id);
      if (!movie) co_return;
      movie->watched = true;
      break;
    }
    case ContentsType::series: {
      auto show = findById(series, event.id);
      if (!show) co_return;
      show->watched = true;
      break;
    }
    default:
      break;  // an episode changes no record
  }
  publish(state()
              .withStatus(Status::WATCHED)
              .withMovies(std::move(movies))
              .withSeries(std::move(series))
              .withChannels(std::move(channels)));
}

QCoro::Task<> ContentBloc::onAddToContinueMovies(AddToContinueMovies event) {
  publish(state().withStatus(Status::WATCH));
  if (!m_player.saveToContinueWatching(ContentsType::movie, event.id, event.progress)) co_return;
  QList<ContentPtr> movies = state().movies();
  auto movie = findById(movies, event.id);
  if (!movie) co_return;
  movie->progress = event.progress;
  publish(state().withStatus(Status::WATCHED).withMovies(std::move(movies)));
}

QCoro::Task<> ContentBloc::onRemoveFromContinueMovies(RemoveFromContinueMovies event) {
  publish(state().withStatus(Status::WATCH));
  if (!m_player.removeFromContinueWatching(event.id)) co_return;
  QList<ContentPtr> movies = state().movies();
  auto movie = findById(movies, event.id);
  if (!movie) co_return;
  movie->progress = 0.0;
  publish(state().withStatus(Status::WATCHED).withMovies(std::move(movies)));
}

void ContentBloc::onClearLocalContent(ClearLocalContent event) {
  publish(state().withStatus(Status::CLEAR));
  QList<ContentPtr> movies = state().movies();
  QList<ContentPtr> series = state().series();
  QList<ChannelPtr> channels = state().channels();
  const auto cleared = [this](std::initializer_list<const char*> keys) {
    for (const char* key : keys)
      if (!m_storage.saveStringData(QString::fromLatin1(key), QString())) return false;
    return true;
  };
  // A history the store did not clear stays on the records (the status stays CLEAR): the page that
  // asked tells the user instead of showing a history a restart would bring back.
  switch (event.type) {
    case ContentsType::movie:
      if (!cleared({"continue-watch-movies", "watched-movies"})) return;
      for (const auto& movie : movies) {
        movie->watched = false;
        movie->progress = 0.0;
      }
      break;
    case ContentsType::series:
      // Resume positions of episodes are series history too: a cleared series must not offer to
      // resume one of its episodes.
      if (!cleared({"watched-episods", "watched-series", "continue-watch-episods"})) return;
      for (const auto& show : series) {
        show->watched = false;
        show->progress = 0.0;
      }
      break;
    case ContentsType::channel:
      if (!cleared({"watched-channels"})) return;
      for (const auto& channel : channels) channel->watched = false;
      break;
    default:
      break;
  }
  publish(state()
              .withStatus(Status::CLEARED)
              .withMovies(std::move(movies))
              .withSeries(std::move(series))
              .withChannels(std::move(channels)));
}

void ContentBloc::onSelectChannel(SelectChannel event) {
  if (event.isCategory) {
    if (event.index == state().selectedChannelCategoryIndex()) return;
    publish(state()
                .withStatus(Status::SELECTED_CATEGORY)
                .withSelectedChannelCategoryIndex(event.index)
                .withSelectedChannelIndex(-1));
  } else {
    if (event.index == state().selectedChannelIndex()) return;
    publish(state().withStatus(Status::SELECTED_CONTENT).withSelectedChannelIndex(event.index));
  }
}

void ContentBloc::onUpdatePrograms(UpdatePrograms event) {
  publish(state().withStatus(Status::UPDATE_PROGRAMS));
  publish(state()
              .withStatus(Status::UPDATED_PROGRAMS)
              .withPrograms(std::move(event.programs))
              .withSelectedProgramIndex(-1));
}

void ContentBloc::onSelectProgram(SelectProgram event) {
  publish(state().withStatus(Status::SELECT_PROGRAM));
  publish(state().withStatus(Status::SELECTED_PROGRAM).withSelectedProgramIndex(event.index));
}

void ContentBloc::onClearContents() {
  // A load still running belonged to the catalogue cleared here; it must not bring it back.
  ++m_loadGeneration;
  if (m_guides) m_guides->clear();
  ContentState previous = state();
  publish(state()
              .withStatus(Status::INIT)
              .withLists({}, {}, {}, {}, {}, {})
              .withLockedCategories(ContentsType::movie, {})
              .withLockedCategories(ContentsType::series, {})
              .withLockedCategories(ContentsType::channel, {}));
  disposeLater(std::move(previous));
}

void ContentBloc::onLockCategories(LockCategories event) {
  const QString key = StorageRepository::lockedKey(event.type);
  if (key.isEmpty()) return;
  // Empty items and repeats would only be noise in the stored list.
  QStringList ids;
  for (const QString& id : std::as_const(event.ids))
    if (!id.isEmpty() && !ids.contains(id)) ids.append(id);
  publish(state().withStatus(Status::LOCK));
  // What the store did not take is not shown either: screens and store stay in agreement.
  if (!m_storage.saveStringData(key, ids.join(QLatin1Char(',')))) return;
  publish(state().withStatus(Status::LOCKED).withLockedCategories(event.type, std::move(ids)));
}
