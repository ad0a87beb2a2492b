/*
 * Drives the catch-up page: it turns the content bloc's catalogue into archive lists, loads the
 * chosen channel's guide and opens the player for a recorded programme. Bloc states enter at
 * onContentState, which leads through dataPass or openSingleChannel to showChannel and the
 * loadProgram coroutine; setDayPrograms then gives the day's list to both the model and the bloc.
 * Choosing a category, channel or programme passes a parental check, and whatever runs after a PIN
 * prompt or a co_await checks again that the page and the choice still stand. The app has to be
 * set before start(), which creates the guide loader.
 */
#include "views/reply/ReplyScreenController.h"

#include <QCoroTimer>
#include <QDateTime>

#include "repositories/ContentRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "views/parental/ParentalGate.h"
#include "views/reply/ReplyRules.h"
#include "views/shell/MyApp.h"

const QString ReplyScreenController::kPlayerPage = QStringLiteral("player/ChannelPlayer");
const QString ReplyScreenController::kUnavailableText = QStringLiteral("Unavailable to play the program");

namespace {}  // namespace

ReplyScreenController::ReplyScreenController(QObject* parent) : QObject(parent) {
  // timeText reads the app and the zone when it is called, so ones set after construction still
  // count.
  m_dayPrograms.setFormatter([this](qint64 seconds) { return timeText(seconds); });
}

ReplyScreenController::~ReplyScreenController() = default;

// The old app's signals are dropped first, or its bloc would go on driving this page. After
// start() the new app's present state is taken at once, since no signal announces it.
void ReplyScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  if (m_app) {
    if (m_app->contentBloc()) disconnect(m_app->contentBloc(), nullptr, this, nullptr);
    disconnect(m_app->navigator(), nullptr, this, nullptr);
  }
  m_app = app;
  if (m_app) {
    if (m_app->contentBloc())
      connect(m_app->contentBloc(), &BlocBase::stateChanged, this, &ReplyScreenController::onContentState);
    connect(m_app->navigator(), &Navigator::pagesChanged, this, &ReplyScreenController::onPagesChanged);
  }
  emit appChanged();
  if (m_started) onContentState();
}

void ReplyScreenController::setChannelId(const QString& id) {
  if (m_channelId == id) return;
  m_channelId = id;
  emit channelIdChanged();
  if (m_started) openSingleChannel();
}

bool ReplyScreenController::contentLoading() const {
  return m_app && m_app->contentBloc() && m_app->contentBloc()->state().status() == ContentProcessStatus::LOADING;
}

qint64 ReplyScreenController::now() const {
  return m_now ? m_now() : QDateTime::currentSecsSinceEpoch();
}

// Without the util service a fixed pattern is used: 0 seconds in UTC reads "Jan 01 . 00:00".
QString ReplyScreenController::timeText(qint64 seconds) const {
  const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, m_zone);
  if (UtilRepository* util = servicesOf(m_app).util) return util->formatTime(time, true);
  return time.toString(QStringLiteral("MMM dd . HH:mm"));
}

QList<CategoryPtr> ReplyScreenController::channelCategories() const {
  if (!m_app || !m_app->contentBloc()) return {};
  return m_app->contentBloc()->state().channelCategories();
}

// Runs once. The locked categories and the guide loader are taken from the app's services here and
// are not renewed by setApp.
void ReplyScreenController::start() {
  if (m_started) return;
  m_started = true;
  if (servicesOf(m_app).storage) m_locked = servicesOf(m_app).storage->getLockedCategories(ContentsType::channel);
  if (servicesOf(m_app).contents) m_guide = new GuideLoader(*servicesOf(m_app).contents, this);
  if (singleChannel())
    openSingleChannel();
  else
    onContentState();
}

// A loading state marks the lists stale and stops; the next state that is not loading rebuilds
// them. Other states find m_refreshNeeded false and leave the lists and the selection alone.
void ReplyScreenController::onContentState() {
  if (!m_started || !m_app || !m_app->contentBloc()) return;
  const ContentState& state = m_app->contentBloc()->state();
  // A new catalogue (another playlist, a reload) replaces every record the lists hold.
  if (state.status() == ContentProcessStatus::LOADING) m_refreshNeeded = true;
  emit changed();
  if (state.status() == ContentProcessStatus::LOADING) return;
  if (singleChannel()) {
    // The channel may arrive with a catalogue that was still loading when the page opened.
    if (!m_channel) openSingleChannel();
    return;
  }
  if (m_refreshNeeded) dataPass();
}

// The caller must have checked m_app and its bloc. The chosen category is kept by position: index
// 3 still means the fourth row after a reload, and if the new catalogue has just two categories,
// no channels are listed and the panel is emptied.
void ReplyScreenController::dataPass() {
  const ContentState& state = m_app->contentBloc()->state();
  const QList<CategoryPtr> categories =
      catchup::archiveCategories(state.channelCategories(), state.channels(), m_locked);
  m_categories.reset(categories);
  if (m_selectedCategory == -1 && !categories.isEmpty()) m_selectedCategory = 0;
  QList<ChannelPtr> channels;
  if (m_selectedCategory >= 0 && m_selectedCategory < categories.size())
    channels = catchup::archiveChannels(state.channels(), categories[m_selectedCategory]->id);
  m_channels.reset(channels);
  // Cleared before the calls below, so a state that arrives while they run does not start another
  // pass.
  m_refreshNeeded = false;
  if (!channels.isEmpty()) {
    m_selectedChannel = 0;
    showChannel(channels.first());
  } else {
    m_selectedChannel = -1;
    m_channel.reset();
    m_loading = false;
    // Goes through setDayPrograms so that the bloc's list is emptied along with the model.
    setDayPrograms({});
  }
  emit changed();
}

void ReplyScreenController::openSingleChannel() {
  if (!m_app || !m_app->contentBloc() || !singleChannel()) return;
  for (const ChannelPtr& channel : m_app->contentBloc()->state().channels()) {
    if (channel && channel->id == m_channelId) {
      showChannel(channel);
      return;
    }
  }
  // Not (yet) in the catalogue: nothing to show until it is.
  m_channel.reset();
  // Still loading while the catalogue is; once that has arrived without the channel, the page
  // stops waiting.
  m_loading = contentLoading();
  emit changed();
}

// Clears what belonged to the previous channel before the request, so its programmes never stand
// under the new name. Only the model is emptied here; the bloc gets its new list when loadProgram
// has the answer.
void ReplyScreenController::showChannel(const ChannelPtr& channel) {
  m_channel = channel;
  m_loading = true;
  m_allPrograms.clear();
  m_currentProgram.reset();
  m_days.clear();
  m_selectedDay = 0;
  m_selectedProgram = 0;
  m_dayPrograms.reset({});
  emit changed();
  loadProgram(channel);
}

// The channel is taken by value because the coroutine goes on after the caller's reference may be
// gone.
QCoro::Task<> ReplyScreenController::loadProgram(ChannelPtr channel) {
  QPointer<ReplyScreenController> self(this);
  if (!m_guide) {
    m_loading = false;
    emit changed();
    co_return;
  }
  // Only the answer for the channel chosen last is shown; the loader drops the others.
  const std::optional<GuideResult> result = co_await m_guide->load(channel->id, true);
  // During the wait the page may have been destroyed or another channel chosen. self is tested
  // first, since no member may be touched once the page is gone.
  if (!self || !result || self->m_channel != channel) co_return;
  m_allPrograms = result->programs.value_or(QList<ProgramPtr>{});
  m_currentProgram = result->currentProgram;
  m_days = catchup::days(m_allPrograms, m_zone);
  const qint64 moment = now();
  // A negative result means there is no day to open. The selection then rests at 0 with an empty
  // list, and m_days is not indexed.
  const int day = catchup::initialDay(m_days, moment, m_zone);
  m_selectedDay = day < 0 ? 0 : day;
  QList<ProgramPtr> shown;
  if (day >= 0) shown = catchup::dayPrograms(m_allPrograms, m_days[day], m_zone, moment);
  m_loading = false;
  setDayPrograms(std::move(shown));
  emit changed();
  emit programsLoaded();
}

void ReplyScreenController::setDayPrograms(QList<ProgramPtr> programs) {
  m_dayPrograms.reset(programs);
  // The catch-up player finds the programme it plays in this list, by the position chosen in it.
  if (m_app && m_app->contentBloc()) m_app->contentBloc()->updatePrograms(programs);
}

void ReplyScreenController::selectDay(int index) {
  if (index < 0 || index >= m_days.size()) return;
  m_selectedDay = index;
  QList<ProgramPtr> shown = catchup::dayPrograms(m_allPrograms, m_days[index], m_zone);
  // An empty day has no programme to select, hence -1.
  m_selectedProgram = shown.isEmpty() ? -1 : 0;
  setDayPrograms(std::move(shown));
  emit changed();
}

void ReplyScreenController::chooseCategory(int index) {
  const CategoryPtr category = m_categories.at(index);
  if (!category || !m_app) return;
  QPointer<ReplyScreenController> self(this);
  // Runs at once or after the PIN prompt. The id travels with the index so that applyCategory can
  // tell whether the row still holds the same category.
  auto choose = [self, index, id = category->id] {
    if (!self) return;
    self->m_unlockedCategories.insert(id);
    self->applyCategory(index, id);
  };
  // The title decides whether a PIN is needed. Without the util service no prompt can be shown,
  // and the click ends here.
  if (UtilRepository::isAdult(category->title) && !m_unlockedCategories.contains(category->id)) {
    if (UtilRepository* util = servicesOf(m_app).util) util->showLockAlert(*m_app, std::move(choose));
    return;
  }
  choose();
}

void ReplyScreenController::applyCategory(int index, const QString& id) {
  // The list may have been rebuilt while the PIN prompt was open.
  const CategoryPtr now = m_categories.at(index);
  if (!now || now->id != id) return;
  m_selectedCategory = index;
  m_selectedChannel = 0;
  m_categoryHighlighted = true;
  m_loading = true;
  // Makes onContentState run dataPass although the catalogue has not changed. If the bloc is
  // loading, the pass waits for its next loaded state.
  m_refreshNeeded = true;
  m_allPrograms.clear();
  m_days.clear();
  m_dayPrograms.reset({});
  m_selectedDay = 0;
  m_selectedProgram = -1;
  emit changed();
  emit categoryChosen(index);
  onContentState();
}

// An opened category covers the channels in it, so a channel of category "3" needs no PIN of its
// own once "3" is opened.
bool ReplyScreenController::unlocked(const ChannelModel& channel) const {
  return m_unlockedChannels.contains(channel.id) || m_unlockedCategories.contains(channel.categoryId);
}

void ReplyScreenController::chooseChannel(int index) {
  const ChannelPtr channel = m_channels.at(index);
  if (!channel || !m_app) return;
  QPointer<ReplyScreenController> self(this);
  auto choose = [self, index, channel] {
    if (self) self->applyChannel(index, channel);
  };
  // Inside a category the user opened with the PIN, its channels need none.
  const CategoryPtr shown = m_categories.at(m_selectedCategory);
  const bool insideUnlocked = shown && m_unlockedCategories.contains(shown->id);
  if (!insideUnlocked && !unlocked(*channel) && parental::needsPin(channelCategories(), *channel)) {
    if (UtilRepository* util = servicesOf(m_app).util)
      util->showLockAlert(*m_app, [self, choose, id = channel->id] {
        if (self) self->m_unlockedChannels.insert(id);
        choose();
      });
    return;
  }
  choose();
}

void ReplyScreenController::applyChannel(int index, const ChannelPtr& channel) {
  // Compares the record, not just the position: a rebuild while the prompt was open may have put
  // another channel in this row, and the choice is then dropped.
  if (m_channels.at(index) != channel) return;
  m_categoryHighlighted = false;
  m_selectedChannel = index;
  showChannel(channel);
}

void ReplyScreenController::hoverProgram(int index) {
  if (index < 0 || index >= m_dayPrograms.rowCount() || index == m_selectedProgram) return;
  m_selectedProgram = index;
  emit changed();
}

void ReplyScreenController::pointAtProgram(int index, QPointF scenePosition) {
  // The first report counts as movement because no position is stored yet. After (100, 200), a
  // card reporting (100, 200) again is ignored, while (101, 200) selects its card.
  const bool moved = !m_pointer || *m_pointer != scenePosition;
  m_pointer = scenePosition;
  if (moved) hoverProgram(index);
}

QVariantMap ReplyScreenController::detail() const {
  const ProgramPtr program = m_dayPrograms.at(m_selectedProgram < 0 ? 0 : m_selectedProgram);
  if (!program) return {};
  using R = ReplyProgramModel;
  return {{QStringLiteral("title"), m_dayPrograms.value(*program, R::TitleRole)},
          {QStringLiteral("description"), m_dayPrograms.value(*program, R::DescriptionRole)},
          {QStringLiteral("startText"), m_dayPrograms.value(*program, R::StartTextRole)},
          {QStringLiteral("stopText"), m_dayPrograms.value(*program, R::StopTextRole)},
          {QStringLiteral("durationText"), m_dayPrograms.value(*program, R::DurationRole)}};
}

QCoro::Task<> ReplyScreenController::clickProgram(int index) {
  QPointer<ReplyScreenController> self(this);
  // Both pointers are copied before the pause, since the list may be refilled during it and the
  // index would then name another programme.
  const ProgramPtr program = m_dayPrograms.at(index);
  const ChannelPtr channel = m_channel;
  if (!program || !channel || !m_app || !m_app->contentBloc()) co_return;
  // The bloc gets just a position, which fits because setDayPrograms gave it the same list the
  // model shows.
  m_app->contentBloc()->selectProgram(index);
  co_await QCoro::sleepFor(std::chrono::milliseconds(kSelectPause));
  if (!self || !m_app || m_channel != channel) co_return;
  if (!program->hasArchive) {
    if (UtilRepository* util = servicesOf(m_app).util) util->showToast(*m_app, kUnavailableText);
    co_return;
  }
  // While a player is open, a further click ends here.
  if (!m_playerAllowed) co_return;
  // A past programme of an adult channel plays after the PIN, however the channel was reached (the
  // first channel of the first category is shown without a click).
  if (!unlocked(*channel) && parental::needsPin(channelCategories(), *channel)) {
    if (UtilRepository* util = servicesOf(m_app).util)
      util->showLockAlert(*m_app, [self, channel] {
        // The prompt may be answered long after the click, so the page and the channel are checked
        // again before the unlock is stored and playback starts.
        if (!self || self->m_channel != channel) return;
        self->m_unlockedChannels.insert(channel->id);
        self->play(channel);
      });
    co_return;
  }
  play(channel);
}

void ReplyScreenController::play(const ChannelPtr& channel) {
  if (!m_app || !m_playerAllowed) return;
  // Set before the push, so nothing that happens during it can stack a second player.
  m_playerAllowed = false;
  Navigator* navigator = m_app->navigator();
  navigator->push(kPlayerPage, {{QStringLiteral("contentType"), QStringLiteral("program")},
                                {QStringLiteral("channelId"), channel->id},
                                {QStringLiteral("isActive"), true},
                                {QStringLiteral("disposePlayer"), true},
                                {QStringLiteral("isPreview"), false},
                                {QStringLiteral("playEnabled"), true}});
  // Measured after the push, so the player is included: with one page below it the depth is 2.
  // Until this line the depth is 0, and onPagesChanged ignores what the push itself emits.
  m_playerDepth = int(navigator->pages().size());
  emit changed();
}

void ReplyScreenController::onPagesChanged() {
  if (!m_app || m_playerDepth == 0) return;
  // Pages pushed over the player do not end it. With a depth of 2, sizes 2 and 3 count as open;
  // size 1 means the player is gone, and recordings may be opened again.
  if (m_app->navigator()->pages().size() >= m_playerDepth) return;
  m_playerDepth = 0;
  m_playerAllowed = true;
  emit changed();
}

void ReplyScreenController::goBack() {
  if (!m_app) return;
  // Read before the calls below can change the stack. The browser form without a player pops
  // nothing, as it is not a page of its own.
  const bool playerOpen = m_playerDepth > 0;
  // The browser form leaves the channel selection as the home menu does; the single-channel form
  // lies over the live TV page, whose selection is the channel the user came from and stays.
  if (!singleChannel() && m_app->contentBloc()) m_app->contentBloc()->clearSearch(true);
  if (playerOpen || singleChannel()) m_app->navigator()->pop();
}

// Returns true when the key was used. While the player is open its keys are left alone, so one
// press cannot also run goBack from here.
bool ReplyScreenController::handleKey(int key) {
  if (!singleChannel() || m_playerDepth > 0) return false;
  if (key != Qt::Key_Escape && key != Qt::Key_Back) return false;
  goBack();
  return true;
}
