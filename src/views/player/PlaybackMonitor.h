#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "shared/utils/PlayerStatus.h"

// The control bar's playback monitor: once a second it reads the player and decides what the user
// sees (the picture, the buffering spinner, the no-signal picture) and whether the stream should be
// opened again. The rules are pure functions over one tick's input so that they are checked without
// a player; PlaybackMonitor below runs them on a timer against a real player.
namespace playback {

// Consecutive buffering ticks shown as buffering before the stream counts as dead: with one tick a
// second, a stream that never starts shows the spinner for about 21 seconds.
inline constexpr int kBufferingTickLimit = 21;
// Re-open requests made for a stream that stopped before it is given up.
inline constexpr int kRetryLimit = 3;
// A stream that has played and then buffers this many ticks in a row is re-opened (within the same
// retry budget): a live source that keeps its connection open but stops sending never ends on its
// own, and opening it again is what brings it back. Before the first picture the full buffering
// budget applies (a slow start is not a stall).
inline constexpr int kStallReopenTicks = 10;
// Such re-opens have a budget of their own, since each one plays again for a moment (which clears
// the counters above): kRetryLimit of them, given back after this many ticks of steady playing.
inline constexpr int kSteadyPlayTicks = 30;
// A player that reports playing with a shorter duration has no real media yet.
inline constexpr qint64 kNoMediaDurationMs = 101;
// The error state of an item shorter than this (nothing loaded) shows the no-signal picture; a movie
// in error keeps only its controls.
inline constexpr qint64 kNoSignalDurationMs = 1000;
// An end of file this close to the duration is the end of the item; further from it the connection
// dropped (mpv reports both alike). Five seconds is also where a movie stops being "nearly done"
// and starts being "finished" for continue watching.
inline constexpr qint64 kEndToleranceMs = 5000;
// Remaining whole seconds, exclusive, in which a movie is taken off continue watching on every tick.
inline constexpr qint64 kFinishingFromS = 5;
inline constexpr qint64 kFinishingUntilS = 30;

// What the player reports at a tick.
struct PlayerSample {
  bool playing = false;
  bool buffering = false;
  bool endOfFile = false;  // mpv reached the end of what it received: the item's end or a dropped connection
  qint64 positionMs = 0;
  // 0 while unknown; for a live stream, the length of what has been received so far.
  qint64 durationMs = 0;
  bool operator==(const PlayerSample&) const = default;
};

// The monitor's counters for one player, both reset whenever the stream really plays.
struct MonitorCounters {
  int retryCount = 0;      // re-open requests since the stream last played
  int bufferingTicks = 0;  // ticks spent buffering since the stream last played or was re-opened
  bool operator==(const MonitorCounters&) const = default;
};

struct MonitorInput {
  PlayerStatus status = PlayerStatus::none;
  MonitorCounters counters;
  // Paused on purpose: by the user, at the end of an item, or by the host (a preview covered by
  // another page, playing disabled, a minimised window). A held player is not judged.
  bool held = false;
  // A live channel has no end: every end of file is a stall.
  bool live = false;
  PlayerSample player;
  // The item has shown real playing since it was opened (a re-open of the same item keeps it).
  bool hasPlayed = false;
  // Re-opens made for stalls since the item last played steadily.
  int stallReopens = 0;
};

struct MonitorVerdict {
  PlayerStatus status = PlayerStatus::none;
  MonitorCounters counters;
  bool retry = false;        // ask the host to open the stream again
  bool ended = false;        // the item played to its end: hold the player and let the host move on
  bool finishing = false;    // a few seconds from the end, not yet at it (continue watching drops a movie)
  bool stallReopen = false;  // the retry is for a stream that stopped sending after it played
  bool operator==(const MonitorVerdict&) const = default;
};

// Whether an end of file is the end of the item rather than a dropped connection.
bool reachedEnd(const MonitorInput& input);
// One tick of the monitor.
MonitorVerdict tick(const MonitorInput& input);
// The status as soon as the player reports buffering, without waiting for the next tick.
PlayerStatus onBufferingStarted(const MonitorInput& input);
// The status while held: a paused player shows no spinner; the picture and the error stay.
PlayerStatus whileHeld(PlayerStatus status);
// Whether the error state shows the no-signal picture: always for a live channel (its duration only
// says how much was received), otherwise when nothing was loaded.
bool showsNoSignal(PlayerStatus status, qint64 durationMs, bool live);
// Whether a host that (re)builds its player view should open `url`. A build alone opens nothing:
// a stream still loading would start over on every build (the guide answer arrives before the
// first frame). Only a new address or a re-open the monitor asked for opens; nothing opens while
// playing is disabled (a black preview must not hold one of the panel's few connections).
bool shouldOpen(const QString& openedUrl, const QString& url, bool retryRequested, bool playEnabled);

}  // namespace playback

// What the monitor reads: a MediaPlayer in the program, a scripted player in tests.
class PlaybackSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // False once the player is gone: there is nothing left to judge.
  virtual bool attached() const { return true; }
  virtual playback::PlayerSample sample() const = 0;
  // Address of the item last opened; empty before the first.
  virtual QString openedUrl() const = 0;

 signals:
  void bufferingStarted();
  void endOfFile();
  // An item was opened (a new address or the same one again).
  void opened();
};

// PlaybackSource over a MediaPlayer; the player may be destroyed first.
class MediaPlayerSource : public PlaybackSource {
  Q_OBJECT

 public:
  explicit MediaPlayerSource(MediaPlayer* player, QObject* parent = nullptr);
  bool attached() const override { return m_player != nullptr; }
  playback::PlayerSample sample() const override;
  QString openedUrl() const override;
  MediaPlayer* player() const { return m_player; }

 private:
  QPointer<MediaPlayer> m_player;
};

// Runs the monitor on a timer (one second in the program) for one player and publishes what the
// control bar draws and asks. Its counters belong to this player alone, so a hidden preview cannot
// push another player toward the error state; they start over when a different address is opened.
class PlaybackMonitor : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
  Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)
  Q_PROPERTY(int tickInterval READ tickInterval WRITE setTickInterval NOTIFY tickIntervalChanged)
  // PlayerStatus as a number (none 0, playing 1, buffering 2, error 3); QML draws from the two flags.
  Q_PROPERTY(int status READ statusValue NOTIFY statusChanged)
  Q_PROPERTY(bool spinnerShown READ spinnerShown NOTIFY statusChanged)
  Q_PROPERTY(bool noSignalShown READ noSignalShown NOTIFY statusChanged)
  Q_PROPERTY(int retryCount READ retryCount NOTIFY countersChanged)
  Q_PROPERTY(int bufferingTicks READ bufferingTicks NOTIFY countersChanged)
  Q_PROPERTY(bool retryRequested READ retryRequested NOTIFY retryRequestedChanged)

 public:
  static constexpr int kDefaultTickIntervalMs = 1000;

  explicit PlaybackMonitor(QObject* parent = nullptr);
  ~PlaybackMonitor() override;

  MediaPlayer* player() const;
  void setPlayer(MediaPlayer* player);
  // Reads `source` instead of a player (not owned; it must outlive its use here).
  void setSource(PlaybackSource* source);
  PlaybackSource* source() const { return m_source; }

  // The control bar's paused flag: play/pause, the end of an item, a minimised window.
  bool paused() const { return m_paused; }
  void setPaused(bool paused);
  // False while the host holds playback: its page is covered, or playing is disabled.
  bool active() const { return m_active; }
  void setActive(bool active);
  bool held() const { return m_paused || !m_active; }
  bool live() const { return m_live; }
  void setLive(bool live);
  int tickInterval() const { return m_timer.interval(); }
  void setTickInterval(int ms);

  PlayerStatus status() const { return m_status; }
  int statusValue() const { return static_cast<int>(m_status); }
  bool spinnerShown() const { return m_status == PlayerStatus::buffering; }
  bool noSignalShown() const { return m_noSignal; }
  playback::MonitorCounters counters() const { return m_counters; }
  int retryCount() const { return m_counters.retryCount; }
  int bufferingTicks() const { return m_counters.bufferingTicks; }
  // The monitor asked for a re-open that the host has not made yet.
  bool retryRequested() const { return m_retryRequested; }

  // Whether the host should open `url` now (see playback::shouldOpen).
  Q_INVOKABLE bool shouldOpen(const QString& url, bool playEnabled) const;
  // A fresh start for the next item (channel switch, previous/next, leaving).
  Q_INVOKABLE void resetCounters();
  // Runs one tick now; the timer calls it.
  Q_INVOKABLE void tick();

 signals:
  void playerChanged();
  void pausedChanged();
  void activeChanged();
  void liveChanged();
  void tickIntervalChanged();
  void statusChanged();
  void countersChanged();
  void retryRequestedChanged();
  // Open the stream again (the host's retry action).
  void retry();
  // The item played to its end; the monitor now holds (paused is set).
  void ended();
  // A tick a few seconds before the end of the item (the control bar drops a movie from continue
  // watching then).
  void finishing();

 private:
  playback::MonitorInput input() const;
  void attach(PlaybackSource* source);
  void onBufferingStarted();
  void onEndOfFile();
  void onOpened();
  void markEnded();
  void publish(PlayerStatus status, const playback::MonitorCounters& counters);
  void setRetryRequested(bool requested);

  QTimer m_timer;
  std::unique_ptr<MediaPlayerSource> m_ownSource;
  QPointer<PlaybackSource> m_source;
  QList<QMetaObject::Connection> m_connections;
  QString m_url;
  PlayerStatus m_status = PlayerStatus::none;
  playback::MonitorCounters m_counters;
  bool m_noSignal = false;
  bool m_paused = false;
  bool m_active = true;
  bool m_live = false;
  bool m_retryRequested = false;
  bool m_hasPlayed = false;
  int m_stallReopens = 0;
  int m_playingTicks = 0;
};
