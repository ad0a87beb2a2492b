/*
 * Judges a player once per timer tick and decides what the user sees and when the stream must be
 * opened again. The free functions hold the rules and keep no state; PlaybackMonitor gathers
 * status, counters and a fresh player sample into one input, runs the rules, stores the verdict
 * and then emits signals. A source adapter turns player changes into events, so buffering and the
 * end of an item are acted on between ticks. A re-open is a handshake: the monitor raises a flag
 * and emits retry, the host opens the address, and the source's opened signal lowers the flag.
 */
#include "views/player/PlaybackMonitor.h"

namespace playback {

namespace {

// Works in whole seconds cut from milliseconds: position 75500 and duration 100000 give 100 - 75 =
// 25, which is inside the window of 6 to 29. A position under one second or an unknown duration
// never counts.
bool isFinishing(const PlayerSample& player) {
  const qint64 position = player.positionMs / 1000;
  const qint64 duration = player.durationMs / 1000;
  if (position <= 0 || duration <= 0) return false;
  const qint64 remaining = duration - position;
  return remaining > kFinishingFromS && remaining < kFinishingUntilS;
}

}  // namespace

// An unknown duration must be ruled out first, since 0 minus any position would pass the
// tolerance. With duration 60000, an end of file at 55000 is the end; at 54999 it is a dropped
// connection.
bool reachedEnd(const MonitorInput& input) {
  const PlayerSample& player = input.player;
  return !input.live && player.endOfFile && player.durationMs > 0 &&
         player.durationMs - player.positionMs <= kEndToleranceMs;
}

MonitorVerdict tick(const MonitorInput& input) {
  MonitorVerdict verdict{input.status, input.counters};
  // Set before the held check, so a movie paused near its end still reports it.
  verdict.finishing = isFinishing(input.player);
  if (input.held) {
    verdict.status = whileHeld(input.status);
    return verdict;
  }
  if (reachedEnd(input)) {
    verdict.ended = true;
    return verdict;
  }

  MonitorCounters& counters = verdict.counters;
  // A stream that never played counts 21 buffering ticks and turns to error on the 22nd. One that
  // has played asks for a re-open on the tick that finds 10 already counted; once three such
  // re-opens are spent, it too runs on to 21 and error.
  auto bufferingStep = [&] {
    if (input.hasPlayed && counters.bufferingTicks >= kStallReopenTicks && input.stallReopens < kRetryLimit) {
      counters.bufferingTicks = 0;
      verdict.status = PlayerStatus::buffering;
      verdict.retry = true;
      verdict.stallReopen = true;
    } else if (counters.bufferingTicks < kBufferingTickLimit) {
      ++counters.bufferingTicks;
      verdict.status = PlayerStatus::buffering;
    } else {
      verdict.status = PlayerStatus::error;
    }
  };

  const PlayerSample& player = input.player;
  if (player.playing) {
    if (player.durationMs < kNoMediaDurationMs) {
      bufferingStep();
    } else {
      counters = {};
      verdict.status = PlayerStatus::playing;
    }
  } else if (player.buffering) {
    bufferingStep();
  } else if (input.status != PlayerStatus::error) {
    // Stopped: neither playing nor loading (a failed open, a dropped connection).
    if (counters.retryCount >= kRetryLimit) {
      // Three stopped ticks each ask for a re-open and the fourth lands here. The error then stays
      // while the player is stopped, because the branch above is skipped in that state.
      verdict.status = PlayerStatus::error;
    } else {
      // The re-opened stream gets the whole buffering budget again, while retryCount keeps its
      // value until real playing clears it.
      counters.bufferingTicks = 0;
      ++counters.retryCount;
      verdict.retry = true;
    }
  }
  return verdict;
}

PlayerStatus onBufferingStarted(const MonitorInput& input) {
  return input.held ? whileHeld(input.status) : PlayerStatus::buffering;
}

PlayerStatus whileHeld(PlayerStatus status) {
  return status == PlayerStatus::buffering ? PlayerStatus::none : status;
}

bool showsNoSignal(PlayerStatus status, qint64 durationMs, bool live) {
  return status == PlayerStatus::error && (live || durationMs < kNoSignalDurationMs);
}

bool shouldOpen(const QString& openedUrl, const QString& url, bool retryRequested, bool playEnabled) {
  if (!playEnabled || url.isEmpty()) return false;
  return openedUrl != url || retryRequested;
}

}  // namespace playback

MediaPlayerSource::MediaPlayerSource(MediaPlayer* player, QObject* parent) : PlaybackSource(parent), m_player(player) {
  if (!player) return;
  connect(player, &MediaPlayer::bufferingChanged, this, [this](bool buffering) {
    if (buffering) emit bufferingStarted();
  });
  // Only the change to completed is passed on; the change back, as when another item starts, is
  // not an end.
  connect(player, &MediaPlayer::completedChanged, this, [this](bool completed) {
    if (completed) emit endOfFile();
  });
  connect(player, &MediaPlayer::mediasChanged, this, &PlaybackSource::opened);
}

playback::PlayerSample MediaPlayerSource::sample() const {
  if (!m_player) return {};
  return {m_player->playing(), m_player->buffering(), m_player->completed(), m_player->position(),
          m_player->duration()};
}

QString MediaPlayerSource::openedUrl() const {
  if (!m_player) return {};
  const QList<MediaPlayer::Media> medias = m_player->medias();
  return medias.isEmpty() ? QString() : medias.first().url;
}

PlaybackMonitor::PlaybackMonitor(QObject* parent) : QObject(parent) {
  m_timer.setInterval(kDefaultTickIntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &PlaybackMonitor::tick);
}

PlaybackMonitor::~PlaybackMonitor() {
  // Cut before the members are destroyed: QObject's own destructor would do it only afterwards,
  // leaving a window for a slot to run on dead members.
  for (const auto& connection : m_connections) disconnect(connection);
}

MediaPlayer* PlaybackMonitor::player() const {
  return m_ownSource && m_source == m_ownSource.get() ? m_ownSource->player() : nullptr;
}

void PlaybackMonitor::setPlayer(MediaPlayer* player) {
  if (player == this->player()) return;
  auto source = player ? std::make_unique<MediaPlayerSource>(player) : nullptr;
  // Attach first, then replace the owned source, so the old one is destroyed only after its
  // connections are gone.
  attach(source.get());
  m_ownSource = std::move(source);
  emit playerChanged();
}

void PlaybackMonitor::setSource(PlaybackSource* source) {
  if (source == m_source) return;
  const bool hadPlayer = player() != nullptr;
  attach(source);
  m_ownSource.reset();
  if (hadPlayer) emit playerChanged();
}

void PlaybackMonitor::attach(PlaybackSource* source) {
  for (const auto& connection : m_connections) disconnect(connection);
  m_connections.clear();
  m_source = source;
  // Taken from the source so that a later re-open of the item already loaded is not mistaken for a
  // new one in onOpened.
  m_url = source ? source->openedUrl() : QString();
  m_hasPlayed = false;
  m_stallReopens = 0;
  m_playingTicks = 0;
  setRetryRequested(false);
  publish(PlayerStatus::none, {});
  if (!source) {
    m_timer.stop();
    return;
  }
  m_connections = {
      connect(source, &PlaybackSource::bufferingStarted, this, &PlaybackMonitor::onBufferingStarted),
      connect(source, &PlaybackSource::endOfFile, this, &PlaybackMonitor::onEndOfFile),
      connect(source, &PlaybackSource::opened, this, &PlaybackMonitor::onOpened),
  };
  // The first tick comes one interval after the player is given.
  m_timer.start();
}

void PlaybackMonitor::setPaused(bool paused) {
  if (paused == m_paused) return;
  m_paused = paused;
  emit pausedChanged();
  // Drops the spinner at once. Releasing the hold publishes nothing; the next tick judges the
  // player again.
  if (held()) publish(playback::whileHeld(m_status), m_counters);
}

void PlaybackMonitor::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  emit activeChanged();
  if (held()) publish(playback::whileHeld(m_status), m_counters);
}

void PlaybackMonitor::setLive(bool live) {
  if (live == m_live) return;
  m_live = live;
  emit liveChanged();
  // The status is unchanged, but the no-signal flag depends on live and has to be worked out
  // again.
  publish(m_status, m_counters);
}

void PlaybackMonitor::setTickInterval(int ms) {
  // A zero interval would make the timer fire on every pass of the event loop.
  ms = std::max(1, ms);
  if (ms == m_timer.interval()) return;
  m_timer.setInterval(ms);
  emit tickIntervalChanged();
}

bool PlaybackMonitor::shouldOpen(const QString& url, bool playEnabled) const {
  const QString opened = m_source ? m_source->openedUrl() : QString();
  return playback::shouldOpen(opened, url, m_retryRequested, playEnabled);
}

void PlaybackMonitor::resetCounters() {
  // Touches only the two published counters; the status, m_hasPlayed and m_stallReopens stay.
  publish(m_status, {});
}

playback::MonitorInput PlaybackMonitor::input() const {
  playback::MonitorInput input;
  input.status = m_status;
  input.counters = m_counters;
  input.held = held();
  input.live = m_live;
  input.hasPlayed = m_hasPlayed;
  input.stallReopens = m_stallReopens;
  if (m_source) input.player = m_source->sample();
  return input;
}

void PlaybackMonitor::tick() {
  if (!m_source) return;
  if (!m_source->attached()) {
    publish(PlayerStatus::none, m_counters);
    return;
  }
  const playback::MonitorVerdict verdict = playback::tick(input());
  // A held player can keep the status playing, so without this check paused ticks would count as
  // steady play and give back the stall budget.
  if (!held() && verdict.status == PlayerStatus::playing) {
    m_hasPlayed = true;
    if (++m_playingTicks >= playback::kSteadyPlayTicks) m_stallReopens = 0;
  } else if (!held()) {
    m_playingTicks = 0;
  }
  if (verdict.stallReopen) ++m_stallReopens;
  publish(verdict.status, verdict.counters);
  // A listener may destroy the monitor (a host leaving on retry or at the end).
  QPointer<PlaybackMonitor> alive(this);
  if (verdict.retry) {
    // The flag goes up before the signal, so a host that calls shouldOpen from its retry handler
    // gets true for the unchanged address.
    setRetryRequested(true);
    if (alive) emit retry();
  }
  if (alive && verdict.ended) markEnded();
  if (alive && verdict.finishing) emit finishing();
}

void PlaybackMonitor::onBufferingStarted() {
  publish(playback::onBufferingStarted(input()), m_counters);
}

void PlaybackMonitor::onEndOfFile() {
  // The end of the item is acted on at once; a dropped connection waits for the tick, which
  // re-opens it.
  const playback::MonitorInput now = input();
  if (!now.held && playback::reachedEnd(now)) markEnded();
}

void PlaybackMonitor::onOpened() {
  const QString url = m_source ? m_source->openedUrl() : QString();
  setRetryRequested(false);
  // The same address keeps its counters; clearing them here would let a dead stream be re-opened
  // without end.
  if (url == m_url) return;
  // Another item: its own counters, nothing shown yet, and not paused (pausing belongs to an item).
  m_url = url;
  m_hasPlayed = false;
  m_stallReopens = 0;
  m_playingTicks = 0;
  setPaused(false);
  publish(PlayerStatus::none, {});
}

void PlaybackMonitor::markEnded() {
  // Pausing comes first: it stops later ticks from reporting the end again, and a host that opens
  // the next item inside its ended handler has the pause lifted by onOpened, not set again
  // afterwards.
  setPaused(true);
  emit ended();
}

void PlaybackMonitor::publish(PlayerStatus status, const playback::MonitorCounters& counters) {
  const bool noSignal = playback::showsNoSignal(status, m_source ? m_source->sample().durationMs : 0, m_live);
  const bool statusChanged_ = status != m_status || noSignal != m_noSignal;
  const bool countersChanged_ = counters != m_counters;
  // All three values are stored before either signal, so a listener reads a matching set.
  m_status = status;
  m_noSignal = noSignal;
  m_counters = counters;
  QPointer<PlaybackMonitor> alive(this);
  if (statusChanged_) emit statusChanged();
  if (alive && countersChanged_) emit countersChanged();
}

void PlaybackMonitor::setRetryRequested(bool requested) {
  if (requested == m_retryRequested) return;
  m_retryRequested = requested;
  emit retryRequestedChanged();
}
