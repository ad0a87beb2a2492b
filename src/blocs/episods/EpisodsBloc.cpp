#include "blocs/episods/EpisodsBloc.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

#include "blocs/content/ContentBloc.h"
#include "blocs/localization/AppLocalizations.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace {

using Status = EpisodsProcessStatus;
constexpr auto kSelectPause = std::chrono::milliseconds(10);

json::Value text(const QString& value) {
  return json::Value(value);
}

// Whether an entry of a list "seriesId-..." names a series: its text before the first "-".
bool namesSeries(const QStringList& entries, const QString& seriesId) {
  for (const QString& entry : entries) {
    if (entry.section(QLatin1Char('-'), 0, 0) == seriesId) return true;
  }
  return false;
}

EpisodPtr findById(const QList<EpisodPtr>& episods, const QString& id) {
  for (const auto& episod : episods) {
    if (episod->id == id) return episod;
  }
  return nullptr;
}

}  // namespace

namespace episods {

namespace {

struct Group {
  QString key;
  const json::Array* episodes;
};

// A later group with the same key replaces the earlier one's episodes and keeps its place.
void putGroup(std::vector<Group>& groups, QString key, const json::Array* episodes) {
  for (Group& group : groups) {
    if (group.key == key) {
      group.episodes = episodes;
      return;
    }
  }
  groups.push_back(Group{std::move(key), episodes});
}

// The groups of the answer's "episodes", or nothing when they cannot be read.
std::optional<std::vector<Group>> readGroups(const json::Object& details) {
  const json::Value* episodes = json::find(details, QLatin1StringView("episodes"));
  if (!episodes) return std::nullopt;
  std::vector<Group> groups;
  if (episodes->isObject()) {
    for (const json::Member& member : episodes->toObject()) {
      if (!member.value.isArray()) return std::nullopt;
      putGroup(groups, member.key, &member.value.toArray());
    }
    return groups;
  }
  if (episodes->isArray()) {
    for (const json::Value& list : episodes->toArray()) {
      if (!list.isArray() || list.toArray().empty() || !list.toArray().front().isObject()) return std::nullopt;
      const json::Object& first = list.toArray().front().toObject();
      putGroup(groups, json::textForm(json::find(first, QLatin1StringView("season"))), &list.toArray());
    }
    return groups;
  }
  return std::nullopt;
}

// The fraction of the first continue-watching entry of `key`, 0 without one (or when it is not a number).
double progressOf(const QStringList& entries, const QString& key) {
  for (const QString& entry : entries) {
    if (entry.section(QLatin1Char('-'), 0, 0) != key) continue;
    bool ok = false;
    const double fraction = entry.section(QLatin1Char('-'), -1).toDouble(&ok);
    return ok ? fraction : 0.0;
  }
  return 0.0;
}

struct SeriesFacts {
  const QString& id;
  const QString& title;
  const QString& icon;
  const QList<SeasonPtr>& panelSeasons;
};

EpisodPtr buildEpisod(const json::Object& episode, const SeriesFacts& series, const Marks& marks) {
  json::Object map = episode;
  // Members are looked up last-first: what is appended replaces what the panel sent.
  auto set = [&map](const char* key, json::Value value) {
    map.push_back({QString::fromLatin1(key), std::move(value)});
  };
  const QString id = json::textForm(json::find(episode, QLatin1StringView("id")));
  set("series_id", text(series.id));

  QString title = json::textForm(json::find(episode, QLatin1StringView("title")), QString());
  if (title.isEmpty())
    title = series.title + QLatin1Char('-') +
            json::textForm(json::find(episode, QLatin1StringView("episode_num")), QString());
  set("title", text(title));

  QString image;
  QString overview;
  QString duration;
  const json::Value* info = json::find(episode, QLatin1StringView("info"));
  if (info && !info->isNull()) {
    // Read in order: the image, the overview, the duration. A value of the wrong kind ends the
    // reading, leaves what was not read yet empty and drops the image. Panels also send "info": []
    // for an episode they know nothing about, which gives nothing at all.
    if (info->isObject()) {
      const json::Object& fields = info->toObject();
      const json::Value* still = json::find(fields, QLatin1StringView("movie_image"));
      const json::Value* about = json::find(fields, QLatin1StringView("overview"));
      const bool stillReadable = !still || still->isNull() || still->isString();
      const bool aboutReadable = !about || about->isNull() || about->isString();
      if (stillReadable && aboutReadable) {
        image = still && still->isString() ? still->toString() : QString();
        overview = about && about->isString() ? about->toString() : QString();
        duration = json::textForm(json::find(fields, QLatin1StringView("duration_secs")), QStringLiteral("0"));
      }
    }
  } else {
    image = series.icon;
    const json::Value* season = json::find(episode, QLatin1StringView("season"));
    if (season && season->isString()) {
      for (const auto& panelSeason : series.panelSeasons) {
        if (panelSeason->seasonNumber == season->toString()) {
          image = panelSeason->icon;
          break;
        }
      }
    }
  }
  set("movie_image", text(image));
  set("overview", text(overview));
  set("duration", text(duration));

  const QString favoriteKey = series.id + QLatin1Char('-') + id;
  set("liked", json::Value(marks.favorites.contains(favoriteKey)));
  set("watched", json::Value(marks.watched.contains(favoriteKey)));
  set("progress", json::Value(progressOf(marks.continueWatching, series.id + QLatin1Char(':') + id)));
  return EpisodModel::fromJson(map);
}

}  // namespace

std::optional<Lists> buildPanelEpisods(const QString& seriesId, const QString& seriesTitle, const QString& seriesIcon,
                                       const json::Object& details, const Marks& marks, const QString& seasonWord) {
  QList<SeasonPtr> panelSeasons;
  if (const json::Value* seasons = json::find(details, QLatin1StringView("seasons")); seasons && seasons->isArray()) {
    for (const json::Value& season : seasons->toArray()) {
      if (!season.isObject()) continue;
      SeasonPtr record = SeasonModel::fromJson(season.toObject());
      if (!record) return std::nullopt;
      panelSeasons.append(std::move(record));
    }
  }
  const auto groups = readGroups(details);
  if (!groups) return std::nullopt;

  const SeriesFacts series{seriesId, seriesTitle, seriesIcon, panelSeasons};
  Lists out;
  for (const Group& group : *groups) {
    SeasonPtr season;
    for (const auto& panelSeason : panelSeasons) {
      if (panelSeason->seasonNumber == group.key) {
        season = panelSeason;
        break;
      }
    }
    if (!season) {
      bool ok = false;
      const qlonglong number = group.key.toLongLong(&ok);
      if (!ok) return std::nullopt;
      season = std::make_shared<SeasonModel>();
      season->title = seasonWord + QLatin1Char(' ') + group.key;
      season->seasonNumber = QString::number(number);
      season->icon = seriesIcon;
    }
    out.seasons.append(std::move(season));
    for (const json::Value& episode : *group.episodes) {
      if (!episode.isObject()) return std::nullopt;
      EpisodPtr record = buildEpisod(episode.toObject(), series, marks);
      if (!record) return std::nullopt;
      out.episods.append(std::move(record));
    }
  }
  return out;
}

}  // namespace episods

EpisodsBloc::EpisodsBloc(PlayerRepository& player, StorageRepository& storage, ContentBloc* content, QObject* parent)
    : Bloc<EpisodsState>(EpisodsState(), parent),
      m_player(player),
      m_storage(storage),
      m_content(content),
      m_seasonWord([] { return AppLocalizations::text(QStringLiteral("season")); }) {}

void EpisodsBloc::add(EpisodsEvent event) {
  // Coroutine handlers run until their first wait now and finish on the event loop; their tasks
  // may be dropped here, the coroutine frames stay alive until they complete.
  std::visit(
      [this](auto&& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, LoadEpisods>)
          onLoadEpisods(std::move(e));
        else if constexpr (std::is_same_v<E, SearchEpisodsTitle>)
          onSearchEpisodsTitle(std::move(e));
        else if constexpr (std::is_same_v<E, LikedEpisod>)
          onLikedEpisod(std::move(e));
        else if constexpr (std::is_same_v<E, WatchedEpisod>)
          onWatchedEpisod(std::move(e));
        else if constexpr (std::is_same_v<E, AddToContinueEpisods>)
          onAddToContinueEpisods(std::move(e));
        else if constexpr (std::is_same_v<E, SelectEpisod>)
          onSelectEpisod(std::move(e));
        else if constexpr (std::is_same_v<E, ClearEpisods>)
          onClearEpisods();
      },
      std::move(event));
}

episods::Marks EpisodsBloc::readMarks() const {
  episods::Marks marks;
  const QStringList favorites = m_storage.getFavoriteContents(ContentsType::episod);
  const QStringList watched = m_storage.getWatchedContents(ContentsType::episod);
  marks.favorites = QSet<QString>(favorites.begin(), favorites.end());
  marks.watched = QSet<QString>(watched.begin(), watched.end());
  const QString entries = m_storage.getStringData(QStringLiteral("continue-watch-episods"));
  if (!entries.isEmpty()) marks.continueWatching = entries.split(QLatin1Char(','));
  return marks;
}

QCoro::Task<> EpisodsBloc::onLoadEpisods(LoadEpisods event) {
  QPointer<EpisodsBloc> self(this);
  const quint64 mine = ++m_generation;
  publish(state().withStatus(Status::LOADING).withSeasons({}).withEpisods({}));
  if (!event.series) {
    publish(state().withStatus(Status::FAILED));
    co_return;
  }
  if (globals().isM3u) {
    // The parser already split the series into seasons and episodes, marks included.
    publish(state()
                .withStatus(Status::LOADED)
                .withSeasons(event.series->seasons.value_or(QList<SeasonPtr>()))
                .withEpisods(event.series->episods.value_or(QList<EpisodPtr>())));
    co_return;
  }
  // A long-running series has thousands of episodes with their info: built on a worker, from
  // copies of what the worker needs (the answer itself is never changed after parsing).
  // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
  auto job = QtConcurrent::run([id = event.series->id, title = event.series->title, icon = event.series->icon,
                                details = std::move(event.details), marks = readMarks(), word = m_seasonWord()] {
    return episods::buildPanelEpisods(id, title, icon, details, marks, word);
  });
  std::optional<episods::Lists> lists = co_await job;
  // Gone, cleared or replaced by another series while building: the result is not wanted.
  if (!self || mine != m_generation) co_return;
  if (!lists) {
    publish(state().withStatus(Status::FAILED));
    co_return;
  }
  publish(
      state().withStatus(Status::LOADED).withSeasons(std::move(lists->seasons)).withEpisods(std::move(lists->episods)));
}

void EpisodsBloc::onSearchEpisodsTitle(SearchEpisodsTitle event) {
  publish(state().withStatus(Status::SEARCH).withSearchTitle(std::move(event.title)));
}

void EpisodsBloc::onLikedEpisod(LikedEpisod event) {
  publish(state().withStatus(Status::LIKE));
  const QString seriesId = event.key.section(QLatin1Char('-'), 0, 0);
  const QString episodId = event.key.section(QLatin1Char('-'), -1);
  if (event.liked && m_content && !m_storage.getFavoriteContents(ContentsType::series).contains(seriesId) &&
      !namesSeries(m_storage.getFavoriteContents(ContentsType::episod), seriesId)) {
    // The series' first favourite episode makes the series a favourite too (never the other way).
    m_content->liked(ContentsType::series, seriesId, true);
  }
  if (!m_player.liked(ContentsType::episod, event.key, event.liked)) return;  // refused: nothing changes
  QList<EpisodPtr> episods = state().episods();
  auto episod = findById(episods, episodId);
  if (!episod) return;  // not in the list: the step ends after LIKE
  episod->liked = event.liked;
  publish(state().withStatus(Status::LIKED).withEpisods(std::move(episods)));
}

void EpisodsBloc::onWatchedEpisod(WatchedEpisod event) {
  publish(state().withStatus(Status::WATCH));
  const QString seriesId = event.key.section(QLatin1Char('-'), 0, 0);
  const QString episodId = event.key.section(QLatin1Char('-'), -1);
  if (m_content && !m_storage.getWatchedContents(ContentsType::series).contains(seriesId) &&
      !namesSeries(m_storage.getWatchedContents(ContentsType::episod), seriesId)) {
    m_content->watched(ContentsType::series, seriesId);
  }
  // What the store did not take is not shown either (the status stays WATCH).
  if (!m_player.watched(ContentsType::episod, event.key)) return;
  QList<EpisodPtr> episods = state().episods();
  auto episod = findById(episods, episodId);
  if (!episod) return;
  episod->watched = true;
  publish(state().withStatus(Status::WATCHED).withEpisods(std::move(episods)));
}

void EpisodsBloc::onAddToContinueEpisods(AddToContinueEpisods event) {
  publish(state().withStatus(Status::WATCH));
  if (!m_player.saveToContinueWatching(ContentsType::episod, event.key, event.progress)) return;
  QList<EpisodPtr> episods = state().episods();
  auto episod = findById(episods, event.key.section(QLatin1Char(':'), -1));
  if (!episod) return;
  episod->progress = event.progress;
  publish(state().withStatus(Status::WATCHED).withEpisods(std::move(episods)));
}

QCoro::Task<> EpisodsBloc::onSelectEpisod(SelectEpisod event) {
  QPointer<EpisodsBloc> self(this);
  const quint64 mine = m_generation;
  if (event.isSeason) {
    if (event.index == state().selectedSeasonIndex()) co_return;
    publish(state().withStatus(Status::SELECT_SEASON));
    co_await QCoro::sleepFor(kSelectPause);
    // A selection made for a series that was left or replaced meanwhile means nothing now.
    if (!self || mine != m_generation) co_return;
    publish(
        state().withStatus(Status::SELECTED_SEASON).withSelectedSeasonIndex(event.index).withSelectedEpisodIndex(-1));
  } else {
    if (event.index == state().selectedEpisodIndex()) co_return;
    publish(state().withStatus(Status::SELECT_EPISOD));
    co_await QCoro::sleepFor(kSelectPause);
    if (!self || mine != m_generation) co_return;
    publish(state().withStatus(Status::SELECTED_EPISOD).withSelectedEpisodIndex(event.index));
  }
}

void EpisodsBloc::onClearEpisods() {
  ++m_generation;
  publish(EpisodsState());
}
