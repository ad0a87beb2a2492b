/*
 * Turns keys, pointer movement, clock ticks and player reports into the state a player's control
 * bar shows, and passes commands on to the media player, the window helper and the hosting page.
 * The free functions in controlbar decide from their arguments alone; the controller feeds them
 * its fields and the current time. Commands go down to the player, directly or through the player
 * repository, and the player's reports come back over connections that update the monitor or emit
 * change signals. The app, player and window are guarded pointers that can become null at any
 * time. The programme clock runs only after start().
 */
#include "views/player/PlayerControlBarController.h"

#include <QDateTime>
#include <algorithm>

#include "blocs/content/ContentBloc.h"
#include "blocs/localization/AppLocalizations.h"
#include "models/ProgramTimes.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/MyApp.h"
#include "views/shell/WindowShell.h"

namespace controlbar {

// The volume keys turn into ignored at their bounds: at volume 0, Down gives ignored, and
// handleKey still answers true for it. A key outside the list gives none, for which handleKey
// answers false.
KeyAction keyAction(int key, bool pictureMode, double volume) {
  switch (key) {
    case Qt::Key_Escape:
      return pictureMode ? KeyAction::ignored : KeyAction::back;
    case Qt::Key_Space:
      return KeyAction::playPause;
    case Qt::Key_Right:
      return KeyAction::seekForward;
    case Qt::Key_Left:
      return KeyAction::seekBack;
    case Qt::Key_Up:
      return volume < MediaPlayer::maxVolume ? KeyAction::volumeUp : KeyAction::ignored;
    case Qt::Key_Down:
      return volume > 0 ? KeyAction::volumeDown : KeyAction::ignored;
    default:
      return KeyAction::none;
  }
}

double boundedSubtitleSize(double size) {
  // Comparisons with NaN are false, so the negated test sends it to the minimum. Written as size <
  // kMinSubtitleSize, the test would let NaN through and std::min would return it.
  if (!(size >= kMinSubtitleSize)) return kMinSubtitleSize;  // also NaN
  return std::min(size, kMaxSubtitleSize);
}

QString realText(double value) {
  QString text = QString::number(value, 'g', 15);
  // The 'g' format drops trailing zeros, so 36 arrives as "36" and gains ".0", while 36.5 stays as
  // it is. The test for 'e' keeps 1e+20 from becoming "1e+20.0", which is no number.
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
  return text;
}

namespace {}  // namespace

double elapsedShare(const ProgramModel& program, qint64 nowSecs) {
  // This test has to come first: the span is dereferenced unchecked below, and the division needs
  // a stop later than the start. With start 1000, stop 4000 and now 1750 the share is 750 / 3000 =
  // 0.25.
  if (!programs::onAirAt(program, nowSecs)) return -1;
  const auto [start, stop] = *programs::span(program);
  return double(nowSecs - start) / double(stop - start);
}

// Null entries are passed over in the search, though one can still be returned as the next
// programme. When the last entry is on the air, next is null.
ProgramPair liveProgrammes(const QList<ProgramPtr>& window, qint64 nowSecs) {
  for (qsizetype i = 0; i < window.size(); ++i) {
    if (window[i] && programs::onAirAt(*window[i], nowSecs))
      return {window[i], i + 1 < window.size() ? window[i + 1] : nullptr};
  }
  // Nothing is on the air, for example in a gap between programmes: current stays null, and a
  // window of fewer than two entries gives null for next as well.
  return {nullptr, window.size() > 1 ? window[1] : nullptr};
}

// An index outside the list, such as -1 for no selection, gives an empty pair; the last index
// gives a current programme without a next one.
ProgramPair catchUpProgrammes(const QList<ProgramPtr>& programs, int index) {
  if (index < 0 || index >= programs.size()) return {};
  return {programs[index], index + 1 < programs.size() ? programs[index + 1] : nullptr};
}

}  // namespace controlbar

using controlbar::KeyAction;

// Timers and monitor are wired once for the controller's lifetime. Connections to the player are
// made in setPlayer instead, because the player can be exchanged.
PlayerControlBarController::PlayerControlBarController(QObject* parent) : QObject(parent) {
  m_hideTimer.setSingleShot(true);
  m_hideTimer.setInterval(controlbar::kHideDelayMs);
  connect(&m_hideTimer, &QTimer::timeout, this, [this] { setControlsVisible(false); });
  // The clock of the programme lines: what is on the air moves with the time.
  m_clock.setInterval(1000);
  connect(&m_clock, &QTimer::timeout, this, [this] {
    updateProgrammes();
    updateVideoSize();
  });
  connect(&m_monitor, &PlaybackMonitor::pausedChanged, this, &PlayerControlBarController::pausedChanged);
  connect(&m_monitor, &PlaybackMonitor::retry, this, &PlayerControlBarController::retryRequested);
  connect(&m_monitor, &PlaybackMonitor::ended, this, &PlayerControlBarController::onEnded);
  connect(&m_monitor, &PlaybackMonitor::finishing, this, &PlayerControlBarController::onFinishing);
  connect(&m_monitor, &PlaybackMonitor::activeChanged, this, &PlayerControlBarController::activeChanged);
}

PlayerControlBarController::~PlayerControlBarController() {
  // The members are destroyed before QObject's own destructor drops connections. A player that
  // outlives the bar could otherwise call the pause lambda when m_monitor is already gone.
  for (const auto& connection : m_playerConnections) disconnect(connection);
}

// Looked up through m_app on each call and not cached, so an app set later is used from the next
// call on. The callers test the result for null, as they do for the two lookups below.
UtilRepository* PlayerControlBarController::util() const {
  return servicesOf(m_app).util;
}

PlayerRepository* PlayerControlBarController::repository() const {
  return servicesOf(m_app).player;
}

StorageRepository* PlayerControlBarController::storage() const {
  return servicesOf(m_app).storage;
}

void PlayerControlBarController::setApp(MyApp* app) {
  if (app == m_app) return;
  m_app = app;
  emit appChanged();
}

void PlayerControlBarController::setPlayer(MediaPlayer* player) {
  if (player == m_player) return;
  // The old player is cut off before the new one is taken, or its position, volume and pause
  // reports would go on driving this bar.
  for (const auto& connection : m_playerConnections) disconnect(connection);
  m_playerConnections.clear();
  m_player = player;
  m_monitor.setPlayer(player);
  if (player) {
    m_playerConnections = {
        connect(player, &MediaPlayer::positionChanged, this, &PlayerControlBarController::timesChanged),
        connect(player, &MediaPlayer::durationChanged, this, &PlayerControlBarController::timesChanged),
        connect(player, &MediaPlayer::volumeChanged, this, &PlayerControlBarController::volumeChanged),
        connect(player, &MediaPlayer::videoSizeChanged, this, &PlayerControlBarController::updateVideoSize),
        connect(player, &MediaPlayer::rateChanged, this, &PlayerControlBarController::playSpeedChanged),
        // The bar's play/pause follows the player, whoever paused it (Space, a minimised window,
        // the page covered by another, the end of an item).
        connect(player, &MediaPlayer::pausedChanged, this, [this](bool paused) { m_monitor.setPaused(paused); }),
    };
    // The connection carries only later changes, so the present pause state is copied over once.
    m_monitor.setPaused(player->paused());
  }
  updateVideoSize();
  emit playerChanged();
  // The time and volume getters read the player directly. Bindings must be told to read again,
  // since the new player need not report a change of its own.
  emit timesChanged();
  emit volumeChanged();
}

void PlayerControlBarController::startSession() {
  setSidePanelOpen(false);
  if (m_aspect != 0) {
    m_aspect = 0;
    emit aspectChanged();
    // The host applies the shape, so it must hear of the reset too; aspectChanged only refreshes
    // what the bar shows.
    emit aspectSelected(false);
  }
  if (m_player && m_player->rate() != 1.0) m_player->setRate(1.0);
}

void PlayerControlBarController::setContentType(const QString& type) {
  // A text that matches none of the four names leaves the type at none.
  ContentsType value = ContentsType::none;
  for (ContentsType t : {ContentsType::movie, ContentsType::episod, ContentsType::channel, ContentsType::program})
    if (contentsTypeName(t) == type) value = t;
  if (value == m_type) return;
  m_type = value;
  m_monitor.setLive(value == ContentsType::channel);
  updateProgrammes();
  emit contentChanged();
}

void PlayerControlBarController::setContent(const QVariant& content) {
  if (content == m_content) return;
  m_content = content;
  // Type and content are set by separate calls, in either order, so both setters refresh the
  // programmes, and do it before contentChanged goes out.
  updateProgrammes();
  emit contentChanged();
}

void PlayerControlBarController::setHideControls(bool hide) {
  if (hide == m_hideControls) return;
  // barsShown() is derived from three flags, so its value is taken before the change and compared
  // afterwards. Leaving the preview while the controls are hidden gives false both times, and no
  // barsShownChanged is sent.
  const bool shown = barsShown();
  m_hideControls = hide;
  // The live page's preview and full window take turns on one bar and one player: each full-window
  // session starts on the picture's own shape at the normal speed, however the last one was left
  // (its back button, Escape on the page, a skip), and the preview never keeps a session's choices.
  startSession();
  emit hideControlsChanged();
  if (shown != barsShown()) emit barsShownChanged();
}

void PlayerControlBarController::setActive(bool active) {
  // No signal is emitted here: activeChanged is relayed from the monitor.
  m_monitor.setActive(active);
}

void PlayerControlBarController::setWindow(QQuickWindow* window) {
  if (window == m_window) return;
  m_window = window;
  emit windowChanged();
}

void PlayerControlBarController::setHideDelay(int ms) {
  // Zero and negative delays become 1 ms. If a countdown is running, setting the interval starts
  // it over with the new length.
  ms = std::max(1, ms);
  if (ms == m_hideTimer.interval()) return;
  m_hideTimer.setInterval(ms);
  emit hideDelayChanged();
}

void PlayerControlBarController::setSidePanelOpen(bool open) {
  if (open == m_sidePanelOpen) return;
  m_sidePanelOpen = open;
  emit sidePanelOpenChanged();
}

// Decided by the type held in the variant, not by m_type; any other content, or none, gives an
// empty id.
QString PlayerControlBarController::contentId() const {
  if (m_content.userType() == qMetaTypeId<ContentRef>()) return m_content.value<ContentRef>().id();
  if (m_content.userType() == qMetaTypeId<EpisodRef>()) return m_content.value<EpisodRef>().id();
  if (m_content.userType() == qMetaTypeId<ChannelRef>()) return m_content.value<ChannelRef>().id();
  return {};
}

// The declared type and the held reference must agree. While only one of them has been updated,
// for example type movie with an EpisodRef still held, the title is empty.
QString PlayerControlBarController::title() const {
  if (m_type == ContentsType::movie && m_content.userType() == qMetaTypeId<ContentRef>())
    return m_content.value<ContentRef>().title();
  if (m_type == ContentsType::episod && m_content.userType() == qMetaTypeId<EpisodRef>())
    return m_content.value<EpisodRef>().title();
  return {};
}

QString PlayerControlBarController::channelName() const {
  return m_content.userType() == qMetaTypeId<ChannelRef>() ? m_content.value<ChannelRef>().title() : QString();
}

QString PlayerControlBarController::channelIcon() const {
  return m_content.userType() == qMetaTypeId<ChannelRef>() ? m_content.value<ChannelRef>().icon() : QString();
}

void PlayerControlBarController::start() {
  // A repeated call must not read the stored values again over choices made since the first one.
  if (m_started) return;
  m_started = true;
  if (PlayerRepository* player = repository()) {
    m_subtitleSize = std::max(controlbar::kMinSubtitleSize, player->getSubtitleSize());
    m_corner = player->getPicturePostion();
    // Corner codes run from 0 to 3; any other stored value falls back to 0.
    if (m_corner < 0 || m_corner > 3) m_corner = 0;
    emit subtitleSizeChanged();
    emit cornerChanged();
  }
  // No watched mark here: the players mark an item once it has really started playing, so a
  // stream that never starts leaves none.
  m_clock.start();
}

// The result tells the caller whether the key belongs to the bar, not whether anything happened:
// seeking without a player still returns true.
bool PlayerControlBarController::handleKey(int key) {
  const KeyAction action = controlbar::keyAction(key, m_pictureMode, volume());
  switch (action) {
    case KeyAction::none:
      return false;
    case KeyAction::ignored:
      return true;
    case KeyAction::back:
      goBack();
      return true;
    case KeyAction::playPause:
      playOrPause();
      return true;
    case KeyAction::seekForward:
      seekForward();
      return true;
    case KeyAction::seekBack:
      seekBack();
      return true;
    case KeyAction::volumeUp:
      volumeUp();
      return true;
    case KeyAction::volumeDown:
      volumeDown();
      return true;
  }
  // Reached only by a value outside the enumeration, as each named action returns above.
  return false;
}

// Without a player there is no report to wait for, so the monitor's flag is flipped directly.
void PlayerControlBarController::playOrPause() {
  if (m_player)
    m_player->playOrPause();  // the paused flag follows the player's report
  else
    m_monitor.setPaused(!m_monitor.paused());
}

void PlayerControlBarController::volumeUp() {
  // The bound is tested again here because QML can call this method without going through
  // keyAction.
  if (!m_player || m_player->volume() >= MediaPlayer::maxVolume) return;
  if (PlayerRepository* player = repository()) player->volumUp(*m_player);
}

void PlayerControlBarController::volumeDown() {
  if (!m_player || m_player->volume() <= 0) return;
  if (PlayerRepository* player = repository()) player->volumDown(*m_player);
}

void PlayerControlBarController::setVolumeFraction(double fraction) {
  // Fractions outside 0 to 1 are held to the range, so 1.3 gives maxVolume and 0.5 gives half of
  // it.
  if (m_player) m_player->setVolume(std::clamp(fraction, 0.0, 1.0) * MediaPlayer::maxVolume);
}

void PlayerControlBarController::seekForward() {
  if (!m_player) return;
  if (PlayerRepository* player = repository()) player->seekForward(*m_player);
}

void PlayerControlBarController::seekBack() {
  if (!m_player) return;
  if (PlayerRepository* player = repository()) player->seekBack(*m_player);
}

void PlayerControlBarController::seekTo(double fraction) {
  // Without a known duration a fraction names no position. With 7,200,000 ms, a fraction of 0.25
  // seeks to 1,800,000 ms.
  if (!m_player || m_player->duration() <= 0) return;
  m_player->seek(qint64(std::clamp(fraction, 0.0, 1.0) * double(m_player->duration())));
}

bool PlayerControlBarController::fullScreen() const {
  return WindowShell::isFullScreen(m_window);
}

void PlayerControlBarController::toggleFullScreen() {
  WindowShell::toggleFullScreen(m_window);
}

// Each call takes one step: in full screen it only leaves full screen, and a further call is
// needed to leave the player.
void PlayerControlBarController::goBack() {
  if (fullScreen()) {
    toggleFullScreen();
    return;
  }
  if (m_type == ContentsType::channel) {
    goBackAction();
    return;
  }
  UtilRepository* utilities = util();
  // The question cannot be shown without the app and its utilities, so the player is left unasked
  // rather than keeping the user in it.
  if (!utilities || !m_app) {
    goBackAction();
    return;
  }
  // The answer comes through a callback that may outlive this controller, hence the guarded
  // pointer in place of a plain this.
  QPointer<PlayerControlBarController> self(this);
  utilities->showYesNoAlertDialog(
      *m_app,
      [self] {
        if (self) self->goBackAction();
      },
      AppLocalizations::text(QStringLiteral("playback_description")),
      AppLocalizations::text(QStringLiteral("stop_playback")), 250);
}

void PlayerControlBarController::goBackAction() {
  if (m_aspect == 1) WindowShell::centreAtDefaultSize(m_window);
  if (m_player) m_player->setRate(1.0);
  m_monitor.resetCounters();
  // Sent last, so the host acts when the speed is back to normal and the monitor's counters are
  // cleared.
  emit backRequested();
}

// The pause flag and the counters belong to the item being left, so both are cleared before the
// host is asked to open another.
void PlayerControlBarController::skipTo(bool next, int episodIndex) {
  m_monitor.setPaused(false);
  m_monitor.resetCounters();
  emit skipRequested(next, episodIndex);
}

void PlayerControlBarController::onEnded() {
  if (m_type == ContentsType::channel) return;
  if (m_type == ContentsType::movie && m_app && m_app->contentBloc())
    m_app->contentBloc()->removeFromContinueMovies(contentId());
  // The monitor holds the player now (paused). Moving on to the next episode is the hosting
  // player's: it listens to the end itself (and to the loop set here), and a second step from here
  // would skip an episode. Its next open clears the pause.
}

// Takes a movie off the continue list before its end is reached; onEnded asks for the same
// removal. Episodes are left alone by both.
void PlayerControlBarController::onFinishing() {
  if (m_type == ContentsType::movie && m_app && m_app->contentBloc())
    m_app->contentBloc()->removeFromContinueMovies(contentId());
}

// controlsVisible and barsShown are reported separately: in picture mode the first can change
// while the second stays false, and then only the first signal goes out.
void PlayerControlBarController::setControlsVisible(bool visible) {
  if (visible == m_controlsVisible) return;
  const bool shown = barsShown();
  m_controlsVisible = visible;
  emit controlsVisibleChanged();
  if (shown != barsShown()) emit barsShownChanged();
}

void PlayerControlBarController::pointerMoved() {
  if (m_hideControls) return;
  // Movement while shown does not restart the delay: the controls go 7 s after they came.
  if (m_controlsVisible) return;
  setControlsVisible(true);
  m_hideTimer.start();
}

void PlayerControlBarController::pointerLeft() {
  // Stopping the timer ends the pending hide, so the next pointerMoved begins a full delay.
  m_hideTimer.stop();
  setControlsVisible(false);
}

void PlayerControlBarController::setPictureMode(bool on) {
  if (on == m_pictureMode) return;
  const bool shown = barsShown();
  m_pictureMode = on;
  // The window is changed before any signal goes out, so listeners find it already in its new
  // form.
  applyPictureWindow(on);
  emit pictureModeChanged();
  if (shown != barsShown()) emit barsShownChanged();
  emit pictureModeRequested(on);
}

// The corner is read at the moment of the switch. chooseCorner itself does not move a window
// already shown as a picture; its choice counts at the next entry.
void PlayerControlBarController::applyPictureWindow(bool on) {
  if (on)
    WindowShell::showAsPicture(m_window, m_corner);
  else
    WindowShell::showAsMainWindow(m_window);
}

void PlayerControlBarController::toggleLoop() {
  // The player gets the opposite of m_loop, so this must run before the flag is flipped. Without a
  // player only the flag changes.
  if (m_player) m_player->setLoop(m_loop ? MediaPlayer::LoopMode::none : MediaPlayer::LoopMode::single);
  m_loop = !m_loop;
  emit loopChanged();
}

void PlayerControlBarController::choosePlaySpeed(double speed) {
  // The panel closes even when the choice changes nothing, as it does for the corner and the
  // aspect.
  setSidePanelOpen(false);
  if (!m_player || speed == m_player->rate()) return;
  m_player->setRate(speed);  // playSpeedChanged follows the player's rateChanged
}

void PlayerControlBarController::chooseCorner(int code) {
  setSidePanelOpen(false);
  if (code == m_corner) return;
  m_corner = code;
  if (StorageRepository* store = storage()) store->saveCoreData(QStringLiteral("pip-position"), QString::number(code));
  emit cornerChanged();
}

void PlayerControlBarController::changeSubtitleSize(double size) {
  // Bounding comes before the comparison: a slider pushed from 100 to 120 gives 100 again, and
  // nothing is stored or signalled.
  const double bounded = controlbar::boundedSubtitleSize(size);
  if (bounded == m_subtitleSize) return;
  m_subtitleSize = bounded;
  if (StorageRepository* store = storage())
    store->saveCoreData(QStringLiteral("subtitle-size"), controlbar::realText(bounded));
  emit subtitleSizeChanged();
  emit subtitleSizeSelected(bounded);
}

void PlayerControlBarController::chooseAspect(int aspect) {
  setSidePanelOpen(false);
  // Only 0 and 1 are accepted; 1 reaches the host as fourThree true, 0 as false.
  if (aspect == m_aspect || (aspect != 0 && aspect != 1)) return;
  m_aspect = aspect;
  emit aspectChanged();
  emit aspectSelected(aspect == 1);
}

void PlayerControlBarController::chooseAudioTrack() {
  PlayerRepository* player = repository();
  if (!player || !m_player || !m_app) return;
  // The choice arrives later through a callback. It goes to the player the chooser was opened for,
  // even if setPlayer has exchanged it since, and is dropped if that player is gone.
  QPointer<MediaPlayer> media(m_player);
  player->chooseAudioTrack(*m_app, *m_player, [media](const MediaTrack& track) {
    if (media) media->setAudioTrack(track.id);
  });
}

void PlayerControlBarController::chooseSubtitleTrack() {
  PlayerRepository* player = repository();
  if (!player || !m_player || !m_app) return;
  // Guarded for the same reason as in chooseAudioTrack.
  QPointer<MediaPlayer> media(m_player);
  player->chooseSubtitle(*m_app, *m_player, [media](const MediaTrack& track) {
    if (media) media->setSubtitleTrack(track.id);
  });
}

void PlayerControlBarController::openEpisodList() {
  if (m_type != ContentsType::episod) return;
  emit episodListRequested();
}

void PlayerControlBarController::episodAnswered(int index) {
  // Sent for each answer, -1 included, so the list also closes when nothing was picked. An index
  // of 3 then leads to skipRequested(true, 3).
  emit episodListClosed();
  if (index >= 0) skipTo(true, index);
}

// Runs on the player's signal, on a change of player and on each clock tick; the comparison keeps
// unchanged ticks silent. Until both dimensions are above zero the text is empty.
void PlayerControlBarController::updateVideoSize() {
  QString text;
  if (m_player && m_player->width() > 0 && m_player->height() > 0)
    text = QStringLiteral("%1 x %2").arg(m_player->width()).arg(m_player->height());
  if (text == m_videoSizeText) return;
  m_videoSizeText = text;
  emit videoSizeTextChanged();
}

QString PlayerControlBarController::positionText() const {
  // The player counts in milliseconds and the formatter in seconds: 65,000 becomes 65. Without a
  // player the text is that of zero.
  return UtilRepository::getTimeStrFromSeconds(m_player ? m_player->position() / 1000 : 0);
}

QString PlayerControlBarController::durationText() const {
  return UtilRepository::getTimeStrFromSeconds(m_player ? m_player->duration() / 1000 : 0);
}

void PlayerControlBarController::updateProgrammes() {
  // Starts empty, so a movie, an episode or missing data clears the programme lines.
  controlbar::ProgramPair pair;
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  if (m_type == ContentsType::channel && m_content.userType() == qMetaTypeId<ChannelRef>()) {
    const ChannelPtr channel = m_content.value<ChannelRef>().record;
    // The channels page fills the channel's guide window; it is read again on every refresh.
    if (channel) pair = controlbar::liveProgrammes(channel->programs, now);
    m_programChannel = channel;
  } else if (m_type == ContentsType::program && m_app && m_app->contentBloc()) {
    const ContentState& state = m_app->contentBloc()->state();
    if (state.programs()) pair = controlbar::catchUpProgrammes(*state.programs(), state.selectedProgramIndex());
  }
  // A channel signals on every refresh even with the same pair, because programShare and
  // currentOnAir move with the time and have no other signal. For other types an unchanged pair
  // ends the refresh here.
  if (pair.current == m_current && pair.next == m_next && m_type != ContentsType::channel) return;
  m_current = pair.current;
  m_next = pair.next;
  emit programmesChanged();
}

QVariant PlayerControlBarController::currentProgram() const {
  // The invalid QVariant reaches QML as undefined, which tells it that there is no programme.
  return m_current ? QVariant::fromValue(ProgramRef{m_current}) : QVariant();
}

QVariant PlayerControlBarController::nextProgram() const {
  return m_next ? QVariant::fromValue(ProgramRef{m_next}) : QVariant();
}

namespace {

QString lineOf(const ProgramPtr& program, UtilRepository* util) {
  if (!program) return {};
  // Without utilities the time is left out but the spaces and the title remain. Titles are held in
  // Base64 and decoded here.
  const QString start = util ? util->getProgramTime(program->startTimestamp) : QString();
  return start + QStringLiteral("   ") + UtilRepository::decodeBase64(program->title);
}

}  // namespace

QString PlayerControlBarController::currentProgramText() const {
  return lineOf(m_current, util());
}

QString PlayerControlBarController::nextProgramText() const {
  return lineOf(m_next, util());
}

bool PlayerControlBarController::currentOnAir() const {
  // Worked out on each read, since a catch-up programme is chosen by index and need not be on the
  // air now.
  return m_current && programs::onAirAt(*m_current, QDateTime::currentSecsSinceEpoch());
}

double PlayerControlBarController::programShare() const {
  // A result of -1 stands both for no programme and for one outside its time span, so it must not
  // be drawn as a share.
  return m_current ? controlbar::elapsedShare(*m_current, QDateTime::currentSecsSinceEpoch()) : -1;
}

QString PlayerControlBarController::programStartText() const {
  UtilRepository* utilities = util();
  return m_current && utilities ? utilities->getProgramTime(m_current->startTimestamp) : QString();
}

QString PlayerControlBarController::programStopText() const {
  UtilRepository* utilities = util();
  return m_current && utilities ? utilities->getProgramTime(m_current->stopTimestamp) : QString();
}
