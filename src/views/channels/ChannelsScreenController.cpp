#include "views/channels/ChannelsScreenController.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "repositories/XmltvGuideService.h"
#include "shared/config/Globals.h"
#include "shared/utils/AppConstants.h"
#include "views/parental/ParentalGate.h"
#include "views/player/PlaybackMonitor.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/MyApp.h"
#include "views/shell/StorageRefusal.h"

namespace {

const QString kAutoPlayKey = QStringLiteral("channel-auto-play");
const QString kSortKey = QStringLiteral("sort-channel-type");
const QString kOrderKey = QStringLiteral("category-order-channel");
const QString kCatchUpPage = QStringLiteral("reply/ReplyScreen");
constexpr int kFocusDelayMs = 50;
constexpr int kBackScrollDelayMs = 20;
// How far ahead an XMLTV guide is read for the guide lines: the slice never needs more than ten
// programmes, which a day holds on any channel that has a guide at all.
constexpr qint64 kXmltvAheadSeconds = 2 * 86400;

int rowOf(const QList<ChannelPtr>& rows, const ChannelPtr& channel) {
  return channel ? int(rows.indexOf(channel)) : -1;
}

}  // namespace

ChannelsScreenController::ChannelsScreenController(QObject* parent)
    : QObject(parent), m_now([] { return QDateTime::currentSecsSinceEpoch(); }) {
  // The guide lines move on when the programme on air ends, while the page stays open.
  m_guideClock.setSingleShot(true);
  connect(&m_guideClock, &QTimer::timeout, this, &ChannelsScreenController::refreshGuideLines);
}

ChannelsScreenController::~ChannelsScreenController() {
  if (m_player) {
    m_player->dispose();
    delete m_player.data();
  }
}

void ChannelsScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  if (m_app) {
    if (ContentBloc* old = m_app->contentBloc()) disconnect(old, nullptr, this, nullptr);
    disconnect(m_app->navigator(), nullptr, this, nullptr);
  }
  m_app = app;
  if (m_app) {
    if (ContentBloc* b = m_app->contentBloc())
      connect(b, &ContentBloc::stateChanged, this, &ChannelsScreenController::onStateChanged);
    connect(m_app->navigator(), &Navigator::pagesChanged, this, [this] {
      if (m_catchUpDepth < 0 || !m_app) return;
      if (m_app->navigator()->pages().size() < m_catchUpDepth) {
        m_catchUpDepth = -1;
        setPageActive(true);
      }
    });
  }
  emit appChanged();
}

void ChannelsScreenController::setChannelId(const QString& id) {
  if (m_channelId == id) return;
  m_channelId = id;
  emit channelIdChanged();
  // A page already showing takes the new channel at once; otherwise the first pass opens it.
  if (m_started && !m_firstPass && !id.isEmpty()) openChannelById(id);
}

ContentBloc* ChannelsScreenController::bloc() const {
  return m_app ? m_app->contentBloc() : nullptr;
}

QString ChannelsScreenController::playUrl() const {
  if (!m_current) return QString();
  if (globals().isM3u) return m_current->m3uUrl;
  PlayerRepository* player = servicesOf(m_app).player;
  return player ? player->getPlayUrl(QStringLiteral("live"), m_current->id, m_current->containerExtension) : QString();
}

QVariant ChannelsScreenController::shownCategory() const {
  return QVariant::fromValue(CategoryRef{m_shownCategory});
}

bool ChannelsScreenController::showArchiveIcon() const {
  return globals().showArchiveIcon;
}

void ChannelsScreenController::start() {
  if (m_started) return;
  m_started = true;
  StorageRepository* storage = servicesOf(m_app).storage;
  if (storage) {
    const QString autoPlay = storage->getCoreData(kAutoPlayKey);
    setPlayEnabled(autoPlay.isEmpty() || autoPlay == QLatin1StringView("1"));
    m_sort = channels::sortFromSetting(storage->getCoreData(kSortKey));
    if (storage->dataStore()) m_locked = storage->getLockedCategories(ContentsType::channel);
  }

  if (ContentRepository* contents = servicesOf(m_app).contents)
    m_guideLoader = std::make_unique<GuideLoader>(*contents);
  m_xmltv = servicesOf(m_app).guides;
  if (m_xmltv) {
    // A guide that arrives while the page is open fills the lines of the channel shown.
    connect(m_xmltv, &XmltvGuideService::guideChanged, this, [this] {
      if (m_current && globals().isM3u) fetchGuide(m_current);
    });
  }
  if (m_playback) {
    MediaPlayer::Configuration configuration;
    configuration.bufferSize = kBufferSize;
    m_player = new MediaPlayer(configuration, this);
    connect(m_player, &MediaPlayer::loaded, this, [this] {
      if (m_player) m_player->setSubtitleTrack(QStringLiteral("auto"));
    });
    emit playerChanged();
  }
  refresh(true);

  // The first scroll positions and the focus, as the page shows (the QML calls start once laid out).
  const int category = selectedCategoryIndex();
  const int channel = m_channels.playing();
  if (channel > 7) emit scrollChannelsTo(channel - 3);
  if (category > 7) emit scrollCategoriesTo(category - 3);
  if (m_categories.rowCount() > 0) emit focusCategoryRow(category >= 0 ? category : 0);
}

void ChannelsScreenController::onStateChanged() {
  ContentBloc* b = bloc();
  if (!b) return;
  const ContentProcessStatus status = b->state().status();
  const bool loading = status == ContentProcessStatus::LOADING;
  if (loading != m_loading) {
    m_loading = loading;
    emit loadingChanged();
  }
  // Marks change records in place (a favourite, a watched channel, a cleared history): the lists
  // that depend on them are made again.
  if (status == ContentProcessStatus::LIKED || status == ContentProcessStatus::WATCHED ||
      status == ContentProcessStatus::CLEARED)
    m_refreshNeeded = true;
  refresh();
}

void ChannelsScreenController::refresh(bool force) {
  ContentBloc* b = bloc();
  if (!m_started || !b || m_loading) return;
  const ContentState& state = b->state();
  const bool listsChanged = state.channels().constData() != m_sortIndexOf ||
                            state.channels().size() != m_sortIndexSize || state.channelCategories() != m_categoriesSeen;
  if (!force && !m_refreshNeeded && !listsChanged && state.categoryFilter() == m_lastSearch) {
    // Outside a pass only the selection marks follow the state.
    return;
  }
  if (m_inPass) {
    // An event sent from inside the pass published at once: run once more afterwards.
    m_refreshNeeded = true;
    return;
  }
  m_inPass = true;
  m_refreshNeeded = true;
  int rounds = 0;
  while (m_refreshNeeded && rounds++ < 3) {
    m_refreshNeeded = false;
    if (!runPass()) {
      m_refreshNeeded = true;
      break;
    }
  }
  m_inPass = false;
  if (m_openAfterPass) {
    // The channel given as input is opened once the first pass has put the lists in place.
    m_openAfterPass = false;
    openChannelById(m_channelId);
  }
}

void ChannelsScreenController::ensureSortIndex() {
  ContentBloc* b = bloc();
  if (!b) return;
  const QList<ChannelPtr> channels = b->state().channels();
  const bool current = m_sortIndex && m_sortIndexOf == channels.constData() && m_sortIndexSize == channels.size();
  if (current || m_sortIndexPending) return;
  if (channels.size() <= kInlineIndexChannels) {
    m_sortIndex = channels::SortIndex::build(channels);
    m_sortIndexOf = channels.constData();
    m_sortIndexSize = channels.size();
    return;
  }
  m_sortIndexPending = true;
  const quint64 generation = ++m_sortIndexGeneration;
  QPointer<ChannelsScreenController> self(this);
  auto job = QtConcurrent::run([channels] { return channels::SortIndex::build(channels); });
  [](QPointer<ChannelsScreenController> self, quint64 generation, QList<ChannelPtr> channels,
     QFuture<std::shared_ptr<const channels::SortIndex>> job) -> QCoro::Task<> {
    auto index = co_await job;
    if (!self || generation != self->m_sortIndexGeneration) co_return;
    self->m_sortIndexPending = false;
    self->m_sortIndex = std::move(index);
    self->m_sortIndexOf = channels.constData();
    self->m_sortIndexSize = channels.size();
    // The spinner shown while the order was built is the page's own, not the catalogue's: it must
    // not keep the pass it waited for from running (the page would stay on the spinner for good).
    ContentBloc* bloc = self->bloc();
    if (self->m_loading && !(bloc && bloc->state().status() == ContentProcessStatus::LOADING)) {
      self->m_loading = false;
      emit self->loadingChanged();
    }
    self->refresh(true);
  }(self, generation, channels, job);
}

bool ChannelsScreenController::runPass() {
  ContentBloc* b = bloc();
  if (!b) return true;
  const ContentState& state = b->state();
  const bool sorted = m_sort != channels::Sort::source;
  if (sorted) {
    ensureSortIndex();
    if (m_sortIndexPending) {
      // The name order of a large catalogue is being built on a worker; the pass runs when it is in.
      if (!m_loading) {
        m_loading = true;
        emit loadingChanged();
      }
      return false;
    }
  }
  if (m_loading && state.status() != ContentProcessStatus::LOADING) {
    m_loading = false;
    emit loadingChanged();
  }

  StorageRepository* storage = servicesOf(m_app).storage;
  const bool hasStore = storage && storage->dataStore();
  channels::PassInput input;
  input.categories = state.channelCategories();
  input.channels = state.channels();
  input.filter = state.categoryFilter();
  input.selectedCategoryId = m_selectedCategoryId;
  input.selectedCategory = state.selectedChannelCategoryIndex();
  input.mayOpen = [this](const CategoryModel& category) { return !m_gate.categoryNeedsPin(category); };
  if (hasStore) {
    input.savedOrder = storage->getListData(kOrderKey);
    input.watched = storage->getWatchedContents(ContentsType::channel);
  }
  input.locked = m_locked;
  input.sort = m_sort;
  input.index = sorted ? m_sortIndex.get() : nullptr;
  channels::PassOutput out = channels::dataPass(input);

  m_lastSearch = state.categoryFilter();
  m_categoriesSeen = state.channelCategories();
  if (!sorted) {
    // Without a sort the index is not needed, but the catalogue seen is still what decides a pass.
    m_sortIndexOf = state.channels().constData();
    m_sortIndexSize = state.channels().size();
    m_sortIndex.reset();
  }
  m_order = out.order;
  m_shownCategory = out.selected;
  m_selectedCategoryId = out.selected ? out.selected->id : QString();
  // The playing row is the row of the channel playing, found by id; before anything plays (the
  // first pass) it is the row the content state kept.
  int playing = m_current ? -1 : state.selectedChannelIndex();
  if (m_current) {
    for (int i = 0; i < out.channels.size(); ++i) {
      if (out.channels[i]->id == m_current->id) {
        playing = i;
        break;
      }
    }
  }
  if (playing >= out.channels.size()) playing = -1;

  m_categories.setRows(out.categories, out.categoryIndex);
  m_channels.setRows(out.channels, playing);
  emit selectionChanged();

  if (m_firstPass && !state.channels().isEmpty()) {
    m_firstPass = false;
    if (!m_channelId.isEmpty()) {
      m_openAfterPass = true;
    } else if (!out.channels.isEmpty()) {
      const int row = playing < 0 ? 0 : playing;
      const ChannelPtr channel = out.channels[row];
      // An automatic play never skips the PIN: an adult channel waits for the user to choose it.
      if (!m_gate.needsPin(state.channelCategories(), *channel)) {
        m_channels.setPlaying(row);
        emit selectionChanged();
        setCurrentChannel(channel);
        fetchGuide(channel);
        if (ContentBloc* bl = bloc()) bl->selectChannel(row);
      }
    }
  }
  return true;
}

// --- Choices ---------------------------------------------------------------------------------

void ChannelsScreenController::askPin(std::function<void()> then) {
  if (m_pinPrompt) {
    m_pinPrompt(std::move(then));
    return;
  }
  UtilRepository* util = servicesOf(m_app).util;
  if (util && m_app) util->showLockAlert(*m_app, std::move(then));
}

int ChannelsScreenController::rowOfCategory(const QString& id) const {
  const QList<CategoryPtr>& rows = m_categories.rows();
  for (int i = 0; i < rows.size(); ++i) {
    if (rows[i]->id == id) return i;
  }
  return -1;
}

int ChannelsScreenController::rowOfChannel(const QString& id) const {
  const QList<ChannelPtr>& rows = m_channels.rows();
  for (int i = 0; i < rows.size(); ++i) {
    if (rows[i]->id == id) return i;
  }
  return -1;
}

void ChannelsScreenController::chooseCategory(const QString& id) {
  const CategoryPtr category = m_categories.at(rowOfCategory(id));
  if (!category) return;
  QPointer<ChannelsScreenController> self(this);
  auto open = [self, category] {
    if (!self) return;
    self->m_gate.unlock(*category);
    self->selectCategory(category);
  };
  if (m_gate.categoryNeedsPin(*category)) {
    askPin(open);
  } else {
    open();
  }
}

void ChannelsScreenController::selectCategory(const CategoryPtr& category) {
  // The row is found again: the filter may have moved or hidden it while the prompt was open.
  const int row = rowOfCategory(category->id);
  if (row < 0) return;
  m_selectedCategoryId = category->id;
  if (ContentBloc* b = bloc()) b->selectCategory(row);
  clearGuide();
  m_refreshNeeded = true;
  refresh();
  QPointer<ChannelsScreenController> self(this);
  const QString id = category->id;
  QTimer::singleShot(kFocusDelayMs, this, [self, id] {
    if (!self) return;
    emit self->scrollChannelsTo(0);
    const int at = self->rowOfCategory(id);
    if (at >= 0) emit self->focusCategoryRow(at);
  });
}

void ChannelsScreenController::chooseChannel(const QString& id) {
  const ChannelPtr channel = m_channels.at(rowOfChannel(id));
  ContentBloc* b = bloc();
  if (!channel || !b) return;
  QPointer<ChannelsScreenController> self(this);
  auto choose = [self, channel] {
    if (!self) return;
    const int at = self->rowOfChannel(channel->id);
    if (at >= 0) self->selectChannel(at);
  };
  if (m_gate.needsPin(b->state().channelCategories(), *channel)) {
    askPin(choose);
  } else {
    choose();
  }
}

void ChannelsScreenController::selectChannel(int row) {
  const ChannelPtr channel = m_channels.at(row);
  if (!channel) return;
  const bool wasPlaying = m_playEnabled;
  setPlayEnabled(true);
  m_refreshNeeded = true;
  if (row == m_channels.playing() && m_current && channel->id == m_current->id && wasPlaying) {
    enterFullWindow();
    addToRecent(channel);
  } else {
    m_channels.setPlaying(row);
    setCurrentChannel(channel);
    clearGuide();
    fetchGuide(channel);
    if (ContentBloc* b = bloc()) b->selectChannel(row);
    emit selectionChanged();
  }
  refresh();
  QPointer<ChannelsScreenController> self(this);
  QTimer::singleShot(kFocusDelayMs, this, [self, row] {
    if (self) emit self->focusChannelRow(row);
  });
}

void ChannelsScreenController::openChannelById(const QString& id) {
  ContentBloc* b = bloc();
  if (!b || m_loading) return;
  ChannelPtr channel;
  for (const ChannelPtr& c : b->state().channels()) {
    if (c->id == id) {
      channel = c;
      break;
    }
  }
  if (!channel) return;
  int allRow = -1;
  for (int i = 0; i < m_categories.rowCount(); ++i) {
    if (m_categories.at(i)->id == QLatin1StringView("all")) allRow = i;
  }
  if (allRow < 0) return;
  if (m_selectedCategoryId != QLatin1StringView("all") || b->state().selectedChannelCategoryIndex() != allRow) {
    m_selectedCategoryId = QStringLiteral("all");
    b->selectCategory(allRow);
    m_refreshNeeded = true;
    refresh();
  }
  QPointer<ChannelsScreenController> self(this);
  auto play = [self, channel] {
    if (!self) return;
    const int row = rowOf(self->m_channels.rows(), channel);
    if (row < 0 || (row == self->m_channels.playing() && channel == self->m_current)) return;
    self->selectChannel(row);
  };
  if (m_gate.needsPin(b->state().channelCategories(), *channel)) {
    askPin(play);
  } else {
    play();
  }
}

void ChannelsScreenController::setCurrentChannel(ChannelPtr channel) {
  if (m_current == channel) {
    syncPlayer();
    return;
  }
  m_current = std::move(channel);
  emit currentChannelChanged();
  syncPlayer();
}

void ChannelsScreenController::addToRecent(const ChannelPtr& channel) {
  ContentBloc* b = bloc();
  if (!b || !channel) return;
  // Adult channels never join the recent list, whichever way they were reached.
  const CategoryPtr shown = m_shownCategory;
  const QString ownTitle = parental::categoryTitle(b->state().channelCategories(), channel->categoryId);
  if ((shown && UtilRepository::isAdult(shown->title)) || UtilRepository::isAdult(ownTitle) ||
      UtilRepository::isAdult(channel->title))
    return;
  b->watched(ContentsType::channel, channel->id);
}

void ChannelsScreenController::previewClicked() {
  if (m_fullWindow || !m_playEnabled || !m_current) return;
  enterFullWindow();
  addToRecent(m_current);
}

void ChannelsScreenController::enterFullWindow() {
  // Already there (a second Enter on the playing row): the menu must not be toggled back on.
  if (m_fullWindow) return;
  setFullWindow(true);
  emit menuToggleRequested();
}

bool ChannelsScreenController::handleKey(int key) {
  if (!m_fullWindow) return false;
  switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
      leaveFullWindow();
      return true;
    case Qt::Key_PageUp:
      skip(false);
      return true;
    case Qt::Key_PageDown:
      skip(true);
      return true;
    default:
      return false;
  }
}

void ChannelsScreenController::leaveFullWindow() {
  if (!m_fullWindow) return;
  setFullWindow(false);
  emit menuToggleRequested();
  m_refreshNeeded = true;
  refresh();
  QPointer<ChannelsScreenController> self(this);
  QTimer::singleShot(kBackScrollDelayMs, this, [self] {
    if (!self) return;
    const int category = self->m_categories.selected();
    const int channel = self->m_channels.playing();
    if (category > 8) emit self->scrollCategoriesTo(category - 3);
    if (channel > 8) emit self->scrollChannelsTo(channel - 3);
  });
  // The programme on air may have changed while the full window was shown.
  refreshGuideLines();
}

void ChannelsScreenController::skip(bool next) {
  ContentBloc* b = bloc();
  if (!b) return;
  // From the row of the channel playing (by id), not a row kept from an earlier list.
  const int playing = m_current ? rowOfChannel(m_current->id) : -1;
  const auto target = channels::skipTarget(playing, m_channels.rowCount(), next);
  if (!target) return;
  const ChannelPtr channel = m_channels.at(*target);
  if (!channel) return;
  QPointer<ChannelsScreenController> self(this);
  auto go = [self, channel] {
    if (!self) return;
    const int row = rowOf(self->m_channels.rows(), channel);
    ContentBloc* bl = self->bloc();
    if (row < 0 || !bl) return;
    self->m_channels.setPlaying(row);
    self->setCurrentChannel(channel);
    self->clearGuide();
    self->fetchGuide(channel);
    bl->selectChannel(row);
    self->addToRecent(channel);
    emit self->selectionChanged();
  };
  // Stepping into an adult channel asks for the PIN like choosing it from the list does.
  if (m_gate.needsPin(b->state().channelCategories(), *channel))
    askPin(go);
  else
    go();
}

void ChannelsScreenController::openCatchUp() {
  if (!m_current || !m_app) return;
  setPageActive(false);
  m_app->navigator()->push(kCatchUpPage, {{QStringLiteral("channelId"), m_current->id}});
  m_catchUpDepth = m_app->navigator()->pages().size();
}

void ChannelsScreenController::toggleFavorite() {
  ContentBloc* b = bloc();
  if (!m_current || !b) return;
  const ChannelPtr channel = m_current;
  b->liked(ContentsType::channel, channel->id, !channel->liked);
  m_refreshNeeded = true;
  refresh();
  m_channels.recordChanged(channel);
  emit currentChannelChanged();
}

void ChannelsScreenController::retry() {
  syncPlayer(true);
}

// --- Reordering ------------------------------------------------------------------------------

bool ChannelsScreenController::canDrag(int row) const {
  const CategoryPtr category = m_categories.at(row);
  return row >= 3 && category && !CategoryModel::isPseudo(category->id);
}

void ChannelsScreenController::startDrag(int row) {
  if (!canDrag(row)) return;
  m_draggedId = m_categories.at(row)->id;
}

void ChannelsScreenController::dropOn(int row) {
  if (m_draggedId.isEmpty() || !canDrag(row)) {
    endDrag();
    return;
  }
  const QString dragged = m_draggedId;
  m_draggedId.clear();
  const auto moved = channels::moveCategory(m_order, dragged, m_categories.at(row)->id);
  StorageRepository* storage = servicesOf(m_app).storage;
  if (!moved) return;
  // An order the store refused is not shown either: the next start would undo it.
  if (!storage || !storage->saveListData(kOrderKey, *moved)) {
    tellChangesNotSaved(m_app);
    return;
  }
  m_order = *moved;
  m_refreshNeeded = true;
  refresh();
  // The dropped category is chosen as a click chooses it: through the PIN when it is adult. Until
  // then the list keeps showing the category it showed (the selection is an id, not the row the
  // drop moved another category into).
  chooseCategory(dragged);
}

void ChannelsScreenController::endDrag() {
  m_draggedId.clear();
}

// --- Guide -----------------------------------------------------------------------------------

void ChannelsScreenController::clearGuide() {
  m_guideClock.stop();
  ++m_guideGeneration;
  m_guide.clear();
  m_currentProgram.reset();
  m_programs.setRows({});
  if (m_guideLoaded) {
    m_guideLoaded = false;
  }
  emit guideChanged();
}

QCoro::Task<> ChannelsScreenController::fetchGuide(ChannelPtr channel) {
  if (!channel) co_return;
  QPointer<ChannelsScreenController> self(this);
  const quint64 generation = ++m_guideGeneration;
  if (globals().isM3u) {
    // M3U playlists have no panel: their guide is the XMLTV guide the playlist names, already read
    // into memory; a channel it does not cover keeps empty guide lines.
    if (m_guideLoader) m_guideLoader->invalidate();
    const auto guide = m_xmltv ? m_xmltv->guide() : nullptr;
    if (!guide || !guide->hasGuide(channel->id)) {
      applyGuide(channel, {}, nullptr);
      co_return;
    }
    const qint64 now = m_now();
    const QList<ProgramPtr> programs = guide->programs(channel->id, now, now + kXmltvAheadSeconds);
    const ProgramPtr current = channels::onAir(programs, now);
    applyGuide(channel, channels::sliceFromCurrent(programs, current, kGuideSlice), current);
    co_return;
  }
  if (!m_guideLoader) co_return;
  const std::optional<GuideResult> result = co_await m_guideLoader->load(channel->id);
  if (!self) co_return;
  // A later choice made this answer stale: it is dropped.
  if (generation != self->m_guideGeneration || !result) {
    ++self->m_staleGuideAnswers;
    co_return;
  }
  if (result->programs && result->currentProgram) {
    self->applyGuide(channel, channels::sliceFromCurrent(*result->programs, result->currentProgram, kGuideSlice),
                     result->currentProgram);
  } else {
    self->applyGuide(channel, {}, nullptr);
  }
}

void ChannelsScreenController::applyGuide(const ChannelPtr& channel, const QList<ProgramPtr>& programs,
                                          const ProgramPtr& current) {
  channel->programs = programs;
  channel->currentProgram = current;
  if (channel != m_current) return;
  m_currentProgram = current;
  m_guide = programs;
  m_programs.setRows(programs.mid(0, kGuideLines), current);
  m_guideLoaded = true;
  emit guideChanged();
  scheduleGuideRefresh();
}

void ChannelsScreenController::scheduleGuideRefresh() {
  m_guideClock.stop();
  bool ok = false;
  const qint64 stop = m_currentProgram ? m_currentProgram->stopTimestamp.toLongLong(&ok) : 0;
  if (!ok) return;
  // Just after the programme on air ends (at most an hour ahead: the clock may be changed meanwhile).
  const qint64 ms = std::clamp<qint64>((stop - m_now()) * 1000 + 500, 500, 3'600'000);
  m_guideClock.start(int(ms));
}

void ChannelsScreenController::refreshGuideLines() {
  if (!m_current || m_current->programs.isEmpty()) return;
  const ProgramPtr onAir = channels::onAir(m_current->programs, m_now());
  if (!onAir) {
    // Past the end of what the page holds: the guide is asked again for the channel shown.
    clearGuide();
    fetchGuide(m_current);
    return;
  }
  if (onAir != m_currentProgram) {
    m_currentProgram = onAir;
    m_current->currentProgram = onAir;
    m_guide = channels::sliceFromCurrent(m_current->programs, onAir, kGuideLines);
    m_programs.setRows(m_guide, onAir);
    emit guideChanged();
  }
  scheduleGuideRefresh();
}

// --- Player ----------------------------------------------------------------------------------

void ChannelsScreenController::setFullWindow(bool on) {
  if (m_fullWindow == on) return;
  m_fullWindow = on;
  emit fullWindowChanged();
}

void ChannelsScreenController::setPageActive(bool active) {
  if (m_pageActive == active) return;
  m_pageActive = active;
  emit pageActiveChanged();
  syncPlayer();
}

void ChannelsScreenController::setPlayEnabled(bool enabled) {
  if (m_playEnabled == enabled) return;
  m_playEnabled = enabled;
  emit playEnabledChanged();
  syncPlayer();
}

void ChannelsScreenController::syncPlayer(bool retry) {
  if (!m_player) return;
  const QString url = playUrl();
  const QList<MediaPlayer::Media> medias = m_player->medias();
  const QString opened = medias.isEmpty() ? QString() : medias.first().url;
  const bool play = m_playEnabled && m_pageActive;
  if (!url.isEmpty() && playback::shouldOpen(opened, url, retry, m_playEnabled)) {
    m_player->open(url, {{QStringLiteral("http-user-agent"), AppConstants::USER_AGENT}}, play);
    return;
  }
  if (opened.isEmpty()) return;
  if (play)
    m_player->play();
  else
    m_player->pause();
}
