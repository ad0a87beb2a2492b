#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

#include "platform/media/MediaPlayer.h"
#include "shared/utils/ContentsType.h"
#include "views/player/PlaybackMonitor.h"
#include "views/rows/RecordRefs.h"

class MyApp;
class PlayerRepository;
class StorageRepository;
class UtilRepository;

// The pure rules of the control bar: what a key does,
// which programmes the bottom bar shows, how a stored size is written.
namespace controlbar {

enum class KeyAction { none, back, playPause, seekForward, seekBack, volumeUp, volumeDown, ignored };
// A key-down while the bar holds the focus. `ignored` keys are the bar's but do nothing now (Escape
// in picture mode, the volume at its bound); `none` is not the bar's key.
KeyAction keyAction(int key, bool pictureMode, double volume);

inline constexpr int kHideDelayMs = 7000;
inline constexpr double kMinSubtitleSize = 20;
inline constexpr double kMaxSubtitleSize = 100;
// The subtitle size the slider may store: 20 to 100.
double boundedSubtitleSize(double size);
// A stored size is the text of a real number: 36 is written "36.0".
QString realText(double value);

// The current and next programme of the bottom bar.
struct ProgramPair {
  ProgramPtr current;
  ProgramPtr next;
};
// Live: the first entry on the air now (start < now < stop), then the entry after it; without one
// on the air the next is the window's second entry.
ProgramPair liveProgrammes(const QList<ProgramPtr>& window, qint64 nowSecs);
// Catch-up: the entry at `index` and the one after it.
ProgramPair catchUpProgrammes(const QList<ProgramPtr>& programs, int index);
// Elapsed share of the programme at `nowSecs`, or -1 outside its time span.
double elapsedShare(const ProgramModel& program, qint64 nowSecs);

}  // namespace controlbar

// The logic of PlayerControlBar: the playback monitor and what follows from it, the keys, the
// automatic hiding, picture-in-picture, the side panel, the track choosers, the episode list and the
// texts of the bars. The QML only draws what is here and forwards input.
class PlayerControlBarController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // Arguments of the bar.
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
  Q_PROPERTY(QString contentType READ contentType WRITE setContentType NOTIFY contentChanged)
  Q_PROPERTY(QVariant content READ content WRITE setContent NOTIFY contentChanged)
  Q_PROPERTY(bool hideControls READ hideControls WRITE setHideControls NOTIFY hideControlsChanged)
  // False while the host holds playback on purpose (its page is covered, playing is disabled, the
  // window is minimised): the monitor does not take such a pause for a stall.
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(int hideDelay READ hideDelay WRITE setHideDelay NOTIFY hideDelayChanged)

  Q_PROPERTY(PlaybackMonitor* monitor READ monitor CONSTANT)
  Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
  Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
  Q_PROPERTY(bool barsShown READ barsShown NOTIFY barsShownChanged)
  Q_PROPERTY(bool pictureMode READ pictureMode NOTIFY pictureModeChanged)
  Q_PROPERTY(bool loop READ loop NOTIFY loopChanged)
  Q_PROPERTY(bool isChannel READ isChannel NOTIFY contentChanged)
  Q_PROPERTY(bool isEpisod READ isEpisod NOTIFY contentChanged)
  Q_PROPERTY(bool isLiveChannel READ isChannel NOTIFY contentChanged)
  Q_PROPERTY(int corner READ corner NOTIFY cornerChanged)
  Q_PROPERTY(int aspect READ aspect NOTIFY aspectChanged)
  Q_PROPERTY(double playSpeed READ playSpeed NOTIFY playSpeedChanged)
  Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged)
  Q_PROPERTY(bool sidePanelOpen READ sidePanelOpen WRITE setSidePanelOpen NOTIFY sidePanelOpenChanged)
  Q_PROPERTY(QString title READ title NOTIFY contentChanged)
  Q_PROPERTY(QString channelName READ channelName NOTIFY contentChanged)
  Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY contentChanged)
  Q_PROPERTY(QString videoSizeText READ videoSizeText NOTIFY videoSizeTextChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY timesChanged)
  Q_PROPERTY(QString durationText READ durationText NOTIFY timesChanged)
  Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
  // Bottom bar programme lines (live channel and catch-up).
  Q_PROPERTY(QVariant currentProgram READ currentProgram NOTIFY programmesChanged)
  Q_PROPERTY(QVariant nextProgram READ nextProgram NOTIFY programmesChanged)
  Q_PROPERTY(QString currentProgramText READ currentProgramText NOTIFY programmesChanged)
  Q_PROPERTY(QString nextProgramText READ nextProgramText NOTIFY programmesChanged)
  Q_PROPERTY(bool currentOnAir READ currentOnAir NOTIFY programmesChanged)
  Q_PROPERTY(double programShare READ programShare NOTIFY programmesChanged)
  Q_PROPERTY(QString programStartText READ programStartText NOTIFY programmesChanged)
  Q_PROPERTY(QString programStopText READ programStopText NOTIFY programmesChanged)

 public:
  explicit PlayerControlBarController(QObject* parent = nullptr);
  ~PlayerControlBarController() override;

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  MediaPlayer* player() const { return m_player; }
  void setPlayer(MediaPlayer* player);
  QString contentType() const { return contentsTypeName(m_type); }
  void setContentType(const QString& type);
  QVariant content() const { return m_content; }
  void setContent(const QVariant& content);
  bool hideControls() const { return m_hideControls; }
  void setHideControls(bool hide);
  bool active() const { return m_monitor.active(); }
  void setActive(bool active);
  QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);
  int hideDelay() const { return m_hideTimer.interval(); }
  void setHideDelay(int ms);

  PlaybackMonitor* monitor() { return &m_monitor; }
  bool paused() const { return m_monitor.paused(); }
  bool controlsVisible() const { return m_controlsVisible; }
  bool barsShown() const { return m_controlsVisible && !m_hideControls && !m_pictureMode; }
  bool pictureMode() const { return m_pictureMode; }
  bool loop() const { return m_loop; }
  bool isChannel() const { return m_type == ContentsType::channel; }
  bool isEpisod() const { return m_type == ContentsType::episod; }
  int corner() const { return m_corner; }
  int aspect() const { return m_aspect; }
  double playSpeed() const { return m_player ? m_player->rate() : 1.0; }
  double subtitleSize() const { return m_subtitleSize; }
  bool sidePanelOpen() const { return m_sidePanelOpen; }
  void setSidePanelOpen(bool open);
  QString title() const;
  QString channelName() const;
  QString channelIcon() const;
  QString videoSizeText() const { return m_videoSizeText; }
  QString positionText() const;
  QString durationText() const;
  double volume() const { return m_player ? m_player->volume() : 0; }
  QVariant currentProgram() const;
  QVariant nextProgram() const;
  QString currentProgramText() const;
  QString nextProgramText() const;
  bool currentOnAir() const;
  double programShare() const;
  QString programStartText() const;
  QString programStopText() const;

  // Once the bar exists: reads the stored preferences, starts the monitor.
  Q_INVOKABLE void start();
  Q_INVOKABLE bool handleKey(int key);
  Q_INVOKABLE void playOrPause();
  // The bar's back (button, Escape): a channel leaves at once, a movie or an episode asks first.
  Q_INVOKABLE void goBack();
  // Previous or next item; `episodIndex` >= 0 names an episode of the season.
  Q_INVOKABLE void skipTo(bool next, int episodIndex = -1);
  Q_INVOKABLE void setPictureMode(bool on);
  Q_INVOKABLE void toggleLoop();
  Q_INVOKABLE void volumeUp();
  Q_INVOKABLE void volumeDown();
  Q_INVOKABLE void setVolumeFraction(double fraction);
  Q_INVOKABLE void seekForward();
  Q_INVOKABLE void seekBack();
  Q_INVOKABLE void seekTo(double fraction);
  // Pointer over the player: shows the controls (not in the preview); leaving hides them.
  Q_INVOKABLE void pointerMoved();
  Q_INVOKABLE void pointerLeft();
  // Side panel choices.
  Q_INVOKABLE void choosePlaySpeed(double speed);
  Q_INVOKABLE void chooseCorner(int code);
  Q_INVOKABLE void changeSubtitleSize(double size);
  Q_INVOKABLE void chooseAspect(int aspect);
  // Track choosers and the episode list.
  Q_INVOKABLE void chooseAudioTrack();
  Q_INVOKABLE void chooseSubtitleTrack();
  Q_INVOKABLE void openEpisodList();
  // The episode list's answer: an index of the season's episodes, or -1 for none.
  Q_INVOKABLE void episodAnswered(int index);
  // The full-window toggle of the video; leaving it is also the first step of going back.
  Q_INVOKABLE void toggleFullScreen();
  bool fullScreen() const;
  // Time left before the controls hide, -1 when no hiding is pending.
  int hideRemainingMs() const { return m_hideTimer.isActive() ? m_hideTimer.remainingTime() : -1; }

 signals:
  void appChanged();
  void playerChanged();
  void contentChanged();
  void hideControlsChanged();
  void activeChanged();
  void windowChanged();
  void hideDelayChanged();
  void pausedChanged();
  void controlsVisibleChanged();
  void barsShownChanged();
  void pictureModeChanged();
  void loopChanged();
  void cornerChanged();
  void aspectChanged();
  void playSpeedChanged();
  void subtitleSizeChanged();
  void sidePanelOpenChanged();
  void videoSizeTextChanged();
  void timesChanged();
  void volumeChanged();
  void programmesChanged();
  void episodListRequested();
  void episodListClosed();

  // The host's actions.
  void backRequested();
  void skipRequested(bool next, int episodIndex);
  void retryRequested();
  void pictureModeRequested(bool on);
  void subtitleSizeSelected(double size);
  void aspectSelected(bool fourThree);

 private:
  // Leaves the player: window and speed back to normal, the host told.
  void goBackAction();
  void onEnded();
  void onFinishing();
  void setControlsVisible(bool visible);
  void updateVideoSize();
  // A new full-window session (or the preview again): default shape and speed, side panel closed.
  void startSession();
  void updateProgrammes();
  void applyPictureWindow(bool on);
  QString contentId() const;
  UtilRepository* util() const;
  PlayerRepository* repository() const;
  StorageRepository* storage() const;

  QPointer<MyApp> m_app;
  QPointer<MediaPlayer> m_player;
  QList<QMetaObject::Connection> m_playerConnections;
  QPointer<QQuickWindow> m_window;
  ContentsType m_type = ContentsType::none;
  QVariant m_content;
  bool m_hideControls = false;
  bool m_started = false;
  PlaybackMonitor m_monitor;
  QTimer m_hideTimer;
  QTimer m_clock;
  bool m_controlsVisible = false;
  bool m_pictureMode = false;
  bool m_loop = false;
  int m_corner = 0;
  int m_aspect = 0;
  double m_subtitleSize = 40;
  bool m_sidePanelOpen = false;
  QString m_videoSizeText;
  // Live programme information, taken again when the content is another channel.
  ChannelPtr m_programChannel;
  ProgramPtr m_current;
  ProgramPtr m_next;
};
