/*
 * Works out the address of a live channel or catch-up programme, opens it on the player, and keeps
 * play and pause in line with what the host wants. Setters that bear on playback, and new content
 * states, end in refresh, which resolves the channel, builds the address, opens it when
 * playback::shouldOpen agrees and then applies the play state. Before start has run refresh does
 * nothing, so the host can set the properties first in any order. The host's player is used if
 * there is one; otherwise start makes one.
 */
#include "views/player/ChannelPlayerController.h"

#include "repositories/PlayerRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/AppConstants.h"
#include "views/player/PlaybackMonitor.h"
#include "views/player/PlayerRules.h"
#include "views/shell/MyApp.h"

// The same text in every language.
const QString ChannelPlayerController::kUnavailableProgram = QStringLiteral("Unavailable to play the program");

namespace {}  // namespace

ChannelPlayerController::ChannelPlayerController(QObject* parent) : QObject(parent) {}

ChannelPlayerController::~ChannelPlayerController() {
  // Cut by hand because QObject's own destructor does it only after this class's members are gone.
  disconnect(m_stateConnection);
  disconnect(m_loadedConnection);
}

void ChannelPlayerController::setApp(MyApp* app) {
  if (app == m_app) return;
  m_app = app;
  emit appChanged();
  // Before start there is nothing to move over: start connects to the bloc of whichever app is set
  // by then.
  if (!m_started) return;
  disconnect(m_stateConnection);
  if (m_app && m_app->contentBloc()) {
    m_stateConnection =
        connect(m_app->contentBloc(), &ContentBloc::stateChanged, this, &ChannelPlayerController::onContentState);
  }
  refresh();
}

void ChannelPlayerController::setPlayer(MediaPlayer* player) {
  if (player == m_player) return;
  m_player = player;
  // -1 means told nothing yet, so the new player gets its play or pause whatever the old one was
  // last told.
  m_toldPlaying = -1;
  connectPlayer();
  emit playerChanged();
  refresh();
}

void ChannelPlayerController::setContentType(const QString& type) {
  // Any type other than "program" counts as live.
  const bool catchUp = type == QLatin1String("program");
  if (catchUp == m_catchUp) return;
  m_catchUp = catchUp;
  emit contentTypeChanged();
  refresh();
}

void ChannelPlayerController::setIsActive(bool active) {
  if (active == m_isActive) return;
  m_isActive = active;
  emit isActiveChanged();
  emit holdingChanged();
  refresh();
}

void ChannelPlayerController::setChannelId(const QString& id) {
  if (id == m_channelId) return;
  m_channelId = id;
  emit channelIdChanged();
  refresh();
}

void ChannelPlayerController::setDisposePlayer(bool dispose) {
  if (dispose == m_disposePlayer) return;
  m_disposePlayer = dispose;
  emit disposePlayerChanged();
}

void ChannelPlayerController::setIsPreview(bool preview) {
  if (preview == m_isPreview) return;
  m_isPreview = preview;
  // A host that turns its preview into the full-window view again expects its back again.
  if (!preview) m_backPending = true;
  emit isPreviewChanged();
}

void ChannelPlayerController::setPlayEnabled(bool enabled) {
  if (enabled == m_playEnabled) return;
  m_playEnabled = enabled;
  emit playEnabledChanged();
  emit holdingChanged();
  refresh();
}

void ChannelPlayerController::setIsPage(bool page) {
  if (page == m_isPage) return;
  m_isPage = page;
  emit isPageChanged();
}

void ChannelPlayerController::setChannel(const ChannelPtr& channel) {
  // Compares the pointers, not the ids: a new record of the same channel takes the other path and
  // replaces the held one.
  if (channel == m_givenChannel) {
    // The same record again (its guide window may have changed): a build, which opens nothing new.
    refresh();
    return;
  }
  m_givenChannel = channel;
  refresh();
}

void ChannelPlayerController::start() {
  if (m_started) return;
  m_started = true;
  if (!m_player) {
    // Made as a child of this controller, so it is deleted with it.
    m_ownPlayer = new MediaPlayer(m_ownConfiguration, this);
    m_player = m_ownPlayer;
    connectPlayer();
    emit playerChanged();
  }
  if (PlayerRepository* repository = servicesOf(m_app).player) {
    m_subtitlesShown = repository->getSubtitleEnabled();
    m_subtitleSize = repository->getSubtitleSize();
    m_subtitleColor = repository->getSubtitleColor(false);
    m_subtitleBackgroundColor = repository->getSubtitleColor(true);
    emit subtitleStyleChanged();
  }
  if (m_app && m_app->contentBloc()) {
    m_stateConnection =
        connect(m_app->contentBloc(), &ContentBloc::stateChanged, this, &ChannelPlayerController::onContentState);
    // Taken over now so that the first state published afterwards is not mistaken for a programme
    // chosen elsewhere.
    m_seenStateProgramIndex = m_app->contentBloc()->state().selectedProgramIndex();
    m_programIndex = m_seenStateProgramIndex;
  }
  refresh();
}

void ChannelPlayerController::connectPlayer() {
  // Dropping the earlier connection first leaves one handler at most, on the current player.
  disconnect(m_loadedConnection);
  if (!m_player) return;
  // Subtitles follow the item's own choice once it has loaded; a failure here is of no concern.
  m_loadedConnection = connect(m_player, &MediaPlayer::loaded, this, [this] {
    if (m_player) m_player->setSubtitleTrack(QStringLiteral("auto"));
  });
}

void ChannelPlayerController::onContentState() {
  const ContentState& state = m_app->contentBloc()->state();
  // A programme chosen elsewhere (the catch-up screen) becomes the one to play; a skip here has
  // already moved to it.
  if (state.selectedProgramIndex() != m_seenStateProgramIndex) {
    m_seenStateProgramIndex = state.selectedProgramIndex();
    m_programIndex = m_seenStateProgramIndex;
  }
  refresh();
}

// A record given by the host wins over the id, which is looked up in the content state's channels.
// Null when neither leads to a channel.
ChannelPtr ChannelPlayerController::resolveChannel() const {
  if (m_givenChannel) return m_givenChannel;
  if (m_channelId.isEmpty() || !m_app || !m_app->contentBloc()) return nullptr;
  for (const ChannelPtr& channel : m_app->contentBloc()->state().channels()) {
    if (channel && channel->id == m_channelId) return channel;
  }
  return nullptr;
}

// Returns an empty address whenever a part is missing: the channel, the repository or, for
// catch-up, the programme list or an index within it.
QString ChannelPlayerController::addressFor(const ChannelPtr& channel) const {
  if (!channel) return {};
  // M3U playlists have no catch-up address: a catch-up request plays the channel's own stream.
  if (globals().isM3u) return channel->m3uUrl;
  PlayerRepository* repository = servicesOf(m_app).player;
  if (!repository) return {};
  if (!m_catchUp) return repository->getPlayUrl(QStringLiteral("live"), channel->id, channel->containerExtension);
  if (!m_app || !m_app->contentBloc()) return {};
  const auto& programs = m_app->contentBloc()->state().programs();
  if (!programs || m_programIndex < 0 || m_programIndex >= programs->size()) return {};
  const ProgramPtr& program = programs->at(m_programIndex);
  return program ? repository->getProgramPlayUrl(channel->id, *program) : QString();
}

QString ChannelPlayerController::openedUrl() const {
  if (!m_player) return {};
  const QList<MediaPlayer::Media> medias = m_player->medias();
  // A refused address leaves no item on the player: what was asked is what counts then.
  return medias.isEmpty() ? m_lastOpened : medias.first().url;
}

// The channel and address are updated and announced even when nothing is opened, so they show what
// is wanted, not what the player holds.
void ChannelPlayerController::refresh() {
  if (!m_started) return;
  const ChannelPtr channel = resolveChannel();
  if (channel != m_channel) {
    m_channel = channel;
    emit channelChanged();
  }
  const QString url = addressFor(channel);
  if (url != m_url) {
    m_url = url;
    emit urlChanged();
  }
  if (m_player && m_player->isValid() && playback::shouldOpen(openedUrl(), url, m_retryPending, m_playEnabled)) {
    // Used up before opening, so one retry opens the address once.
    m_retryPending = false;
    m_lastOpened = url;
    const bool play = m_isActive && m_playEnabled;
    // The wish goes along with open, so it is noted as told, and applyPlayState below sends no
    // second play or pause.
    m_toldPlaying = play ? 1 : 0;
    ++m_opens;
    // Code run by open or by the opened signal may delete this controller, so self is tested after
    // both before a member is touched.
    QPointer<ChannelPlayerController> self(this);
    m_player->open(url, {{QStringLiteral("http-user-agent"), AppConstants::USER_AGENT}}, play);
    if (!self) return;
    emit opened();
    if (!self) return;
  }
  applyPlayState(false);
}

void ChannelPlayerController::applyPlayState(bool force) {
  if (!m_player || !m_player->isValid()) return;
  // Play needs both flags. Say the user pauses while 1 is wanted and told: later builds find 1
  // against 1 and keep the pause. Once the host goes inactive and active again, the wish passes
  // through 0 to 1 and play is sent.
  const int wanted = m_isActive && m_playEnabled ? 1 : 0;
  // Told on a change of what the host wants, not on every build: a pause the user chose in the
  // control bar stays until the host's wish changes.
  if (!force && wanted == m_toldPlaying) return;
  m_toldPlaying = wanted;
  if (wanted)
    m_player->play();
  else
    m_player->pause();
}

void ChannelPlayerController::goBack() {
  if (m_aspect43) {
    m_aspect43 = false;
    emit aspectChanged();
  }
  if (m_disposePlayer && m_player) m_player->dispose();
  // The aspect and the player are dealt with on each call, but the host is told once, until
  // setIsPreview(false) arms it again.
  if (!m_backPending) return;
  m_backPending = false;
  QPointer<ChannelPlayerController> self(this);
  emit backRequested();
  // The handler of backRequested may have destroyed this controller, so self comes first in the
  // test.
  if (self && m_isPage && m_app) m_app->navigator()->pop();
}

void ChannelPlayerController::skip(bool next) {
  // The list of live channels belongs to the host, so it is left to make the step.
  if (!m_catchUp) {
    emit skipRequested(next);
    return;
  }
  if (!m_app || !m_app->contentBloc()) return;
  const auto& programs = m_app->contentBloc()->state().programs();
  const playerrules::ProgramStep step =
      playerrules::programStep(programs.value_or(QList<ProgramPtr>()), m_programIndex, next);
  if (step.unavailable) {
    if (servicesOf(m_app).util) servicesOf(m_app).util->showToast(*m_app, kUnavailableProgram);
    return;
  }
  if (!step.target) return;
  // Set before the state is told: when selectProgram publishes the new index, onContentState finds
  // the same programme already chosen.
  m_programIndex = *step.target;
  // The state holder publishes the selection at once; the build below has opened it already.
  refresh();
  m_app->contentBloc()->selectProgram(*step.target);
}

void ChannelPlayerController::requestRetry() {
  // The catch-up page gives no retry: its stream is not opened again.
  if (m_catchUp) return;
  QPointer<ChannelPlayerController> self(this);
  emit retryRequested();
  if (!self) return;
  // Set after the signal: a refresh set off by a handler would otherwise use up the retry before
  // the one below.
  m_retryPending = true;
  refresh();
}

void ChannelPlayerController::setPictureMode(bool on) {
  emit pictureModeRequested(on);
}

void ChannelPlayerController::setSubtitleSize(qreal size) {
  if (qFuzzyCompare(size, m_subtitleSize)) return;
  m_subtitleSize = size;
  emit subtitleStyleChanged();
}

void ChannelPlayerController::setAspect(bool fourThree) {
  if (fourThree == m_aspect43) return;
  m_aspect43 = fourThree;
  emit aspectChanged();
}
