/*
 * Drives one player through a sequence of items. start() creates the player, remembers the current
 * store and hands the found record to play(), which resets the per-item state and opens the URL.
 * Player signals then lead to the watched mark, the resume prompt and the end of the item, while
 * skip() picks a neighbour and comes back to play(). The position has to be saved before play()
 * opens the next stream, because saveProgress() reads it from the player. m_itemSerial ties dialog
 * answers to their item, and m_closed lets the page be left once.
 */
#include "views/player/PlayerScreenController.h"

#include <QCoreApplication>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/AppConstants.h"
#include "views/parental/ParentalGate.h"
#include "views/player/PlaybackMonitor.h"
#include "views/player/PlayerRules.h"
#include "views/shell/MyApp.h"

namespace {

// The watched mark and the continue-watching entry use different separators: episode 7 of series
// 12 is "12-7" here and "12:7" in episodContinueKey. Swapping the two would make lookups miss
// existing entries.
QString episodWatchedKey(const EpisodModel& episode) {
  return episode.seriesId + QLatin1Char('-') + episode.id;
}

QString episodContinueKey(const EpisodModel& episode) {
  return episode.seriesId + QLatin1Char(':') + episode.id;
}

}  // namespace

PlayerScreenController::PlayerScreenController(QObject* parent) : QObject(parent) {
  // Any other end of the program, while the stores are still open.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PlayerScreenController::close);
}

PlayerScreenController::~PlayerScreenController() {
  // Replaced without being left (all pages replaced after a playlist switch): the position still
  // goes to the playlist the item belongs to.
  close();
}

void PlayerScreenController::setApp(MyApp* app) {
  if (app == m_app) return;
  // The previous app is disconnected first; otherwise its exit would still close a page that now
  // belongs to another one.
  if (m_app) disconnect(m_app, &MyApp::exiting, this, nullptr);
  m_app = app;
  // The exit confirmation of a window close ends the program from under the page.
  if (m_app) connect(m_app, &MyApp::exiting, this, &PlayerScreenController::close);
  emit appChanged();
}

void PlayerScreenController::setContentType(const QString& type) {
  // Any value other than "episod" selects a movie. Like the content id, the type is read by
  // findStartItem(), so it has to be set before start().
  const bool episod = type == QLatin1String("episod");
  if (episod == m_episod) return;
  m_episod = episod;
  emit contentTypeChanged();
}

void PlayerScreenController::setContentId(const QString& id) {
  if (id == m_contentId) return;
  m_contentId = id;
  emit contentIdChanged();
}

QString PlayerScreenController::itemId() const {
  if (m_movie) return m_movie->id;
  if (m_episode) return m_episode->id;
  return {};
}

QString PlayerScreenController::title() const {
  if (m_movie) return m_movie->title;
  if (m_episode) return m_episode->title;
  return {};
}

void PlayerScreenController::start() {
  // A second call does nothing, so app, type, id and player configuration must be in place before
  // the first one.
  if (m_started) return;
  m_started = true;
  m_player = new MediaPlayer(m_configuration, this);
  connect(m_player, &MediaPlayer::positionChanged, this, &PlayerScreenController::onPosition);
  // The resume prompt needs both a position and a known duration, and either may arrive last, so
  // both signals run the same check. The watched mark below pairs playing and duration for the
  // same reason.
  connect(m_player, &MediaPlayer::durationChanged, this, &PlayerScreenController::onPosition);
  connect(m_player, &MediaPlayer::playingChanged, this, &PlayerScreenController::onPlaying);
  connect(m_player, &MediaPlayer::durationChanged, this, &PlayerScreenController::onPlaying);
  connect(m_player, &MediaPlayer::loaded, this, [this] { m_player->setSubtitleTrack(QStringLiteral("auto")); });
  connect(m_player, &MediaPlayer::completedChanged, this, &PlayerScreenController::onCompleted);
  emit playerChanged();

  if (auto* repository = servicesOf(m_app).player) {
    m_subtitlesShown = repository->getSubtitleEnabled();
    m_subtitleSize = repository->getSubtitleSize();
    m_subtitleColor = repository->getSubtitleColor(false);
    m_subtitleBackgroundColor = repository->getSubtitleColor(true);
    emit subtitleStyleChanged();
  }
  // Taken before anything plays: storeIsCurrent() compares against this store later, and holding
  // it lets saveProgress() still write there after a playlist switch.
  if (auto* storage = servicesOf(m_app).storage) m_store = storage->dataStore();
  play(findStartItem());
}

// The first record with the id wins. Without an app, a state holder or a match the result is an
// empty item, which play() accepts: hasItem() is then false and nothing is opened.
PlayerScreenController::Item PlayerScreenController::findStartItem() const {
  if (!m_app) return {};
  if (m_episod) {
    if (!m_app->episodsBloc()) return {};
    for (const EpisodPtr& episode : m_app->episodsBloc()->state().episods()) {
      if (episode && episode->id == m_contentId) return {nullptr, episode};
    }
    return {};
  }
  if (!m_app->contentBloc()) return {};
  for (const ContentPtr& movie : m_app->contentBloc()->state().movies()) {
    if (movie && movie->id == m_contentId) return {movie, nullptr};
  }
  return {};
}

void PlayerScreenController::play(const Item& item) {
  // Raised first, so an answer to a dialog opened for the previous item no longer matches and is
  // dropped.
  ++m_itemSerial;
  m_movie = item.movie;
  m_episode = item.episode;
  // The saved fraction is read once here; the resume target is computed from this copy, not from
  // later changes to the record.
  m_progress = m_movie ? m_movie->progress : m_episode ? m_episode->progress : 0.0;
  if (m_resumeAsked) {
    m_resumeAsked = false;
    emit resumeAskedChanged();
  }
  if (m_watchedMarked) {
    m_watchedMarked = false;
    emit watchedMarkedChanged();
  }
  // Cleared so that an item without a URL does not inherit the previous one. M3U records carry
  // their own URL; otherwise the repository builds it from type, id and extension.
  m_url.clear();
  if (globals().isM3u) {
    m_url = m_movie ? m_movie->m3uUrl : m_episode ? m_episode->m3uUrl : QString();
  } else if (auto* repository = servicesOf(m_app).player) {
    if (m_movie) m_url = repository->getPlayUrl(QStringLiteral("movie"), m_movie->id, m_movie->extension);
    if (m_episode) m_url = repository->getPlayUrl(QStringLiteral("series"), m_episode->id, m_episode->extension);
  }
  // Sent before the URL check, so the view shows the item even if it cannot be opened.
  emit itemChanged();
  if (!m_player || m_url.isEmpty()) return;
  m_player->open(m_url, {{QStringLiteral("http-user-agent"), AppConstants::USER_AGENT}});
}

void PlayerScreenController::onPlaying() {
  if (m_watchedMarked || !m_player || !m_app || !hasItem()) return;
  // Really started: playing with real media (the monitor's own test of "no media yet").
  if (!m_player->playing() || m_player->duration() < playback::kNoMediaDurationMs) return;
  // Set before the state holders are called, so that a player signal raised meanwhile does not
  // mark the item twice.
  m_watchedMarked = true;
  if (m_movie && m_app->contentBloc()) m_app->contentBloc()->watched(ContentsType::movie, m_movie->id);
  if (m_episode && m_app->episodsBloc()) m_app->episodsBloc()->watched(episodWatchedKey(*m_episode));
  emit watchedMarkedChanged();
}

void PlayerScreenController::onPosition() {
  if (!m_player || !m_app) return;
  if (!playerrules::shouldAskResume(m_player->position(), m_player->duration(), m_progress, m_resumeAsked)) return;
  // Set before the dialog opens: position changes keep coming, and each would otherwise open
  // another prompt.
  m_resumeAsked = true;
  emit resumeAskedChanged();
  // A 6000 s film saved at 0.5 gives 3000, shown as "50:00" and sought as 3000000 ms.
  const qint64 target = playerrules::resumeTargetSeconds(m_player->duration(), m_progress);
  auto* util = servicesOf(m_app).util;
  if (!util) return;
  // The dialog can outlive the page, so the callback holds a guarded pointer instead of `this`.
  QPointer<PlayerScreenController> self(this);
  const quint64 serial = m_itemSerial;
  const QString description = AppLocalizations::text(QStringLiteral("resume_plyaback_from_ast_position")) +
                              QLatin1Char('\n') + playerrules::resumeTimeText(target);
  const int id = util->showYesNoAlertDialog(
      *m_app,
      [self, serial, target] {
        // Yes for an item the user has since stepped away from moves nothing.
        if (self && self->m_player && self->m_itemSerial == serial) self->m_player->seek(target * 1000);
      },
      description, AppLocalizations::text(QStringLiteral("resume")), kResumePromptHeight);
  emit resumePromptShown(id);
}

void PlayerScreenController::onCompleted(bool completed) {
  if (!completed || !m_player) return;
  // mpv reports a dropped connection as an end of file too: only one near the duration ends the item.
  playback::MonitorInput input;
  input.player = {m_player->playing(), m_player->buffering(), true, m_player->position(), m_player->duration()};
  if (playback::reachedEnd(input)) itemEnded();
}

void PlayerScreenController::itemEnded() {
  if (m_closed || !hasItem() || !m_app) return;
  if (m_movie) {
    if (m_app->contentBloc()) m_app->contentBloc()->removeFromContinueMovies(m_movie->id);
    // A finished movie stays on the page; there is no step to the next one.
    return;
  }
  if (m_player && m_player->loop() != MediaPlayer::LoopMode::none) return;
  // skip() saves first, but this close to the end the decision is "finished", which leaves an
  // episode's entry untouched. After the last episode of the season there is no target and nothing
  // more happens.
  skip(true);
}

bool PlayerScreenController::storeIsCurrent() const {
  auto* storage = servicesOf(m_app).storage;
  return storage && storage->dataStore() == m_store;
}

void PlayerScreenController::saveProgress() {
  if (!m_player || !hasItem()) return;
  const playerrules::ContinueDecision decision =
      playerrules::continueDecision(m_player->position(), m_player->duration());
  // Ten seconds or less leave an earlier entry as it was, so briefly opening an item does not
  // overwrite its saved position.
  if (decision.kind == playerrules::ContinueDecision::nothing) return;
  if (m_episode && decision.kind == playerrules::ContinueDecision::finished) return;  // an episode keeps its entry

  const bool current = storeIsCurrent();
  if (current && m_app && m_app->contentBloc() && m_app->episodsBloc()) {
    // Through the state holders: the records in memory follow the store.
    if (m_movie && decision.kind == playerrules::ContinueDecision::save)
      m_app->contentBloc()->addToContinueMovies(m_movie->id, decision.fraction);
    else if (m_movie)
      m_app->contentBloc()->removeFromContinueMovies(m_movie->id);
    else
      m_app->episodsBloc()->addToContinueEpisods(episodContinueKey(*m_episode), decision.fraction);
    return;
  }
  // Another playlist is selected by now (or the root is gone): the entry belongs to the store the
  // item was played from, which stays open.
  auto* repository = servicesOf(m_app).player;
  // Also reached when the store is still current but one of the state holders is missing. Without
  // a repository or a remembered store the position is not saved.
  if (!repository || !m_store) return;
  if (m_movie && decision.kind == playerrules::ContinueDecision::save)
    repository->saveToContinueWatching(m_store, ContentsType::movie, m_movie->id, decision.fraction);
  else if (m_movie)
    repository->removeFromContinueWatching(m_store, m_movie->id);
  else
    repository->saveToContinueWatching(m_store, ContentsType::episod, episodContinueKey(*m_episode), decision.fraction);
}

void PlayerScreenController::close() {
  if (m_closed || !m_started) return;
  // goBack(), the app's exit, the program's end and the destructor can all arrive here for the
  // same page; the flag makes just the first of them save.
  m_closed = true;
  saveProgress();
}

void PlayerScreenController::goBack() {
  // A second back while the page is still closing must not pop the page underneath as well.
  if (m_closed) return;
  // Saving comes before pop(), which may end the page's life.
  close();
  if (m_aspect43) {
    m_aspect43 = false;
    emit aspectChanged();
  }
  if (m_app) m_app->navigator()->pop();
}

void PlayerScreenController::skip(bool next, int index) {
  if (m_closed || !m_app || !hasItem()) return;
  // Saved before a target is known, so the position is kept even if there is no neighbour or the
  // PIN is never given.
  saveProgress();
  const std::optional<int> chosen = index >= 0 ? std::optional<int>(index) : std::nullopt;
  Item target;
  if (m_movie) {
    if (!m_app->contentBloc()) return;
    QList<ContentPtr> siblings;
    int current = -1;
    // Neighbours are counted within the category, not the whole list: with A and C in one category
    // and B in another between them, next from A finds siblings [A, C], current 0, and reaches C.
    // If the movie is no longer in the state, current stays -1 and no step is taken.
    for (const ContentPtr& movie : m_app->contentBloc()->state().movies()) {
      if (!movie || movie->categoryId != m_movie->categoryId) continue;
      if (movie->id == m_movie->id && current < 0) current = int(siblings.size());
      siblings.append(movie);
    }
    const auto position = playerrules::stepTarget(int(siblings.size()), current, next);
    if (!position) return;
    target.movie = siblings.at(*position);
  } else {
    if (!m_app->episodsBloc()) return;
    const EpisodsState& state = m_app->episodsBloc()->state();
    const int seasonIndex = state.selectedSeasonIndex();
    // The siblings come from the selected season. If that is not the season of the playing
    // episode, current stays -1: next and previous reach nothing, while a position chosen from the
    // list still works.
    if (seasonIndex < 0 || seasonIndex >= state.seasons().size() || !state.seasons().at(seasonIndex)) return;
    const QString season = state.seasons().at(seasonIndex)->seasonNumber;
    QList<EpisodPtr> siblings;
    int current = -1;
    for (const EpisodPtr& episode : state.episods()) {
      if (!episode || episode->season != season) continue;
      if (episode->id == m_episode->id && current < 0) current = int(siblings.size());
      siblings.append(episode);
    }
    const auto position = playerrules::stepTarget(int(siblings.size()), current, next, chosen);
    if (!position) return;
    target.episode = siblings.at(*position);
    target.movie = nullptr;
    // The episode list and the series page follow the episode now playing.
    if (!needsPin(target)) m_app->episodsBloc()->selectEpisod(*position);
    // For a guarded episode the selection moves in the callback together with the playback, so an
    // unanswered prompt leaves both on the episode now playing.
    if (needsPin(target)) {
      QPointer<PlayerScreenController> self(this);
      const quint64 serial = m_itemSerial;
      const int selected = *position;
      if (auto* util = servicesOf(m_app).util) {
        util->showLockAlert(*m_app, [self, serial, target, selected] {
          // While the prompt was open the page may have been destroyed or closed, another item
          // started or the app gone; in each case the answer is dropped.
          if (!self || self->m_closed || self->m_itemSerial != serial || !self->m_app) return;
          if (self->m_app->episodsBloc()) self->m_app->episodsBloc()->selectEpisod(selected);
          self->stepTo(target);
        });
      }
      return;
    }
    stepTo(target);
    return;
  }
  if (needsPin(target)) {
    QPointer<PlayerScreenController> self(this);
    const quint64 serial = m_itemSerial;
    if (auto* util = servicesOf(m_app).util) {
      util->showLockAlert(*m_app, [self, serial, target] {
        if (self && !self->m_closed && self->m_itemSerial == serial) self->stepTo(target);
      });
    }
    // The step is left to the callback; without the util service it does not happen at all.
    return;
  }
  stepTo(target);
}

bool PlayerScreenController::needsPin(const Item& item) const {
  if (!m_app || !m_app->contentBloc()) return false;
  const ContentState& state = m_app->contentBloc()->state();
  if (item.movie) return parental::needsPin(state.movieCategories(), *item.movie);
  if (!item.episode) return false;
  // An episode is guarded by its series (its category or its title) and by its own title.
  for (const ContentPtr& series : state.series()) {
    if (series && series->id == item.episode->seriesId && parental::needsPin(state.seriesCategories(), *series))
      return true;
  }
  return parental::needsPin(QString(), item.episode->title);
}

void PlayerScreenController::stepTo(const Item& item) {
  // Expects the position of the old item to be saved already, as skip() does at its start.
  play(item);
}

void PlayerScreenController::setPictureMode(bool on) {
  // The stored flag is the inverse of the argument: picture mode on means the title bar is hidden.
  if (m_titleBarShown == !on) return;
  m_titleBarShown = !on;
  emit titleBarShownChanged();
}

void PlayerScreenController::setSubtitleSize(qreal size) {
  // Compared with a tolerance, so rounding noise in the value does not signal a change. The new
  // size is held by this page and not written back to the repository here.
  if (qFuzzyCompare(size, m_subtitleSize)) return;
  m_subtitleSize = size;
  emit subtitleStyleChanged();
}

void PlayerScreenController::setAspect(bool fourThree) {
  if (fourThree == m_aspect43) return;
  m_aspect43 = fourThree;
  emit aspectChanged();
}
