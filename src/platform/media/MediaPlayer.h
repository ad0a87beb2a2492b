#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/media/MediaTrack.h"

struct mpv_event;
struct mpv_node;
class MpvCore;
class VideoView;

// Our thin layer over the libmpv client API: one instance per player, owned by the page that plays.
//
// Commands are sent to mpv without waiting (the GUI thread never blocks on the core); the state is
// what mpv reports through observed properties and events, drained on the Qt event loop. Values the
// caller sets (volume, rate, pause, loop, tracks, a seek target) are reflected at once, so that two
// quick key presses build on each other, and mpv's report confirms them a moment later.
//
// A listener may dispose of or delete the player (or the page that owns it) from any of its
// signals; a disposed player tells nothing more after disposed().
class MediaPlayer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
  Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
  Q_PROPERTY(bool completed READ completed NOTIFY completedChanged)
  Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
  Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
  Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
  Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
  Q_PROPERTY(int width READ width NOTIFY videoSizeChanged)
  Q_PROPERTY(int height READ height NOTIFY videoSizeChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

 public:
  // Loop the item now playing, or play it once.
  enum class LoopMode { none, single };
  Q_ENUM(LoopMode)

  struct Configuration {
    // Bytes of demuxed media kept ahead of the playback position; defaultBufferSize when absent.
    std::optional<qint64> bufferSize;
    // "libmpv" draws through a VideoView; "null" decodes without drawing (headless use).
    QString videoOutput = QStringLiteral("libmpv");
    // Empty lets mpv choose; "null" where the machine has no sound device.
    QString audioOutput;
  };
  static constexpr qint64 defaultBufferSize = 32LL * 1024 * 1024;
  static constexpr double maxVolume = 200.0;

  // An opened media item: its address and the HTTP header fields sent with its requests.
  struct Media {
    QString url;
    QMap<QString, QString> headers;
  };

  explicit MediaPlayer(QObject* parent = nullptr);
  explicit MediaPlayer(const Configuration& configuration, QObject* parent = nullptr);
  ~MediaPlayer() override;

  // A working core: false when libmpv could not start, and after dispose().
  bool isValid() const { return m_core != nullptr; }

  // Opens `url`, replacing what plays. Header fields are sent with every HTTP request of the item;
  // "User-Agent" (or "http-user-agent") becomes the request's user agent. Starts paused unless
  // `play`. Progress is reported through the state and the loaded() / error() signals.
  //
  // Only network streams are opened (see isNetworkStreamAddress()): any other address stops what
  // played and fails with refusedAddressMessage() through error() and errorMessage(), right after
  // open() returns.
  void open(const QString& url, const QMap<QString, QString>& headers = {}, bool play = true);
  void play();
  void pause();
  void playOrPause();
  void seek(qint64 positionMs);
  void setVolume(double volume);  // 0 to 200; outside values are brought to the nearer bound
  void setRate(double rate);
  void setLoop(LoopMode mode);
  // `id` is a track id of the list, "auto" or "no"; answers false (and changes nothing) otherwise.
  bool setAudioTrack(const QString& id);
  bool setSubtitleTrack(const QString& id);
  // Stops playback and lets go of the core. Safe to call twice and in any order with the VideoView
  // that draws this player.
  void dispose();

  bool playing() const { return m_playing; }
  // Held by a pause (ours or mpv's own, as at the end of an item with keep-open); not a stall.
  bool paused() const { return m_pause; }
  bool buffering() const { return m_buffering; }
  bool completed() const { return m_completed; }
  qint64 position() const { return m_position; }  // milliseconds
  qint64 duration() const { return m_duration; }  // milliseconds, 0 when unknown
  double volume() const { return m_volume; }
  double rate() const { return m_rate; }
  LoopMode loop() const { return m_loop; }
  int width() const { return m_width; }  // decoded picture size, 0 without video
  int height() const { return m_height; }
  QList<MediaTrack> videoTracks() const { return tracksOf(TrackType::video); }
  QList<MediaTrack> audioTracks() const { return tracksOf(TrackType::audio); }
  QList<MediaTrack> subtitleTracks() const { return tracksOf(TrackType::subtitle); }
  MediaTrack currentVideoTrack() const { return currentOf(TrackType::video, m_videoId); }
  MediaTrack currentAudioTrack() const { return currentOf(TrackType::audio, m_audioId); }
  MediaTrack currentSubtitleTrack() const { return currentOf(TrackType::subtitle, m_subtitleId); }
  QList<Media> medias() const { return m_medias; }
  // The last failure of the item opened last (empty while it has none): a page may show it.
  QString errorMessage() const { return m_errorMessage; }
  // The message of an open refused because its address is not a network stream.
  static QString refusedAddressMessage();

  // The core, for the video view's renderer (and for tests that read mpv directly).
  std::shared_ptr<MpvCore> core() const { return m_core; }
  // Video outputs that have come to draw this player (render contexts handed to a view).
  int videoOutputsReady() const { return m_videoOutputsReady; }

 signals:
  void playingChanged(bool playing);
  void pausedChanged(bool paused);
  void bufferingChanged(bool buffering);
  void completedChanged(bool completed);
  void positionChanged(qint64 positionMs);
  void durationChanged(qint64 durationMs);
  void volumeChanged(double volume);
  void rateChanged(double rate);
  void loopChanged(MediaPlayer::LoopMode mode);
  void videoSizeChanged(int width, int height);
  void tracksChanged();
  void currentTracksChanged();
  void mediasChanged();
  void loaded();
  void error(const QString& message);
  void errorMessageChanged();
  void disposed();

 private:
  friend class VideoView;
  enum class Phase { idle, loading, started };

  // Event dispatch (MediaPlayerEvents.cpp): mpv's wakeup posts one drain onto the Qt event loop;
  // the drain handles each pending event and only then delivers what it has to tell listeners.
  static void onWakeup(void* self);
  void drainEvents();
  void handleEvent(const mpv_event& event);
  void handleStartFile(const mpv_event& event);
  void handleFileLoaded();
  void handlePlaybackRestart();
  void handleEndFile(const mpv_event& event);
  // Runs `notification` (an emit) now, or after the event in hand when an mpv event is handled.
  void notify(std::function<void()> notification);
  // Records the pause flag and tells listeners when it changed.
  void setPauseState(bool pause);
  void deliverNotifications();

  // Property observation (MediaPlayerProperties.cpp).
  void observeProperties();
  void handleProperty(quint64 id, const void* data, int format);
  void updateTracks(const mpv_node* list);
  void resync();

  // Command replies (MediaPlayerReplies.cpp).
  void handleCommandReply(const mpv_event& event);
  void handleSetPropertyReply(const mpv_event& event);
  void handleLoadReply(const mpv_event& event);

  void updateDerivedState();
  void emitPosition();
  // Sends the deferred item to mpv; tells listeners nothing (the caller publishes the state).
  void issueLoad();
  void refuseOpen();
  void reportError(const QString& message);
  bool isCurrentFile() const;

  // The video view's side: a bound view without its render context yet holds loads back (mpv
  // must have the render context before a file is loaded, or it plays without picture), and a
  // render context that arrives after the load brings the picture back.
  void setVideoOutputPending(const void* view, bool pending);
  void videoOutputReady();
  void setOption(const char* name, const QString& value);

  void setString(const char* name, const QString& value);
  void setFlag(const char* name, bool value, quint64 reply = 0);
  void setDouble(const char* name, double value);

  QList<MediaTrack> tracksOf(TrackType type) const;
  MediaTrack currentOf(TrackType type, const QString& id) const;

  std::shared_ptr<MpvCore> m_core;
  std::atomic<bool> m_drainQueued{false};
  // While an mpv event is handled, notifications wait here: a listener may dispose of or delete
  // the player, which must not happen while the event (mpv's memory) and this object are in use.
  bool m_handlingEvent = false;
  std::vector<std::function<void()>> m_notifications;
  // Bumped by every publication of the derived state: one that a listener superseded stops.
  quint64 m_stateSerial = 0;
  // Bumped by every open(): a refusal reported later belongs to the open that made it.
  quint64 m_openSerial = 0;
  QString m_errorMessage;
  QString m_defaultUserAgent;
  bool m_drawsThroughViews = false;

  QList<Media> m_medias;
  std::optional<Media> m_deferred;
  bool m_deferredPlay = true;
  QTimer m_deferTimer;
  QSet<const void*> m_pendingOutputs;
  int m_videoOutputsReady = 0;
  // mpv's playlist entry of the item last opened (known once its loadfile is answered) and of the
  // file mpv has started; events of other entries belong to items already replaced.
  quint64 m_loadSequence = 0;
  bool m_awaitingEntry = false;
  qint64 m_entry = -1;
  qint64 m_fileEntry = -1;
  Phase m_phase = Phase::idle;

  bool m_pause = false;
  bool m_pausedForCache = false;
  bool m_eof = false;
  bool m_playing = false;
  bool m_buffering = false;
  bool m_completed = false;
  qint64 m_position = 0;
  qint64 m_emittedPosition = -1;
  int m_seeksInFlight = 0;
  QTimer m_positionTimer;
  qint64 m_duration = 0;
  double m_volume = 100.0;
  double m_rate = 1.0;
  LoopMode m_loop = LoopMode::none;
  int m_width = 0;
  int m_height = 0;
  QList<MediaTrack> m_tracks;  // real streams only; the "auto" and "no" choices are added on reading
  QString m_videoId = QStringLiteral("auto");
  QString m_audioId = QStringLiteral("auto");
  QString m_subtitleId = QStringLiteral("auto");
};
