/*
 * Runs a series' detail page on top of the shared episode holder. A load claims the holder, clears
 * it and hands it the series; each state the holder publishes goes through rebuild(), which copies
 * season names, selection and shown episodes into the values QML reads. Choices travel the other
 * way: selectSeason() and selectEpisod() only ask the holder, and the page's own indexes change
 * when the new state comes back. The coroutines fetch the panel's answer, wait for the holder and
 * then restore the last watched episode.
 */
#include "views/contents/SeriesDetailScreenController.h"

#include <QCoroSignal>
#include <QTimer>
#include <chrono>

#include "repositories/ContentRepository.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/MyApp.h"

namespace {

using Status = EpisodsProcessStatus;

// The page whose series the episode state holder holds; only it may clear the holder.
QPointer<SeriesDetailScreenController>& episodsOwner() {
  // One slot shared by all series pages. As a QPointer it falls back to null when the owning page
  // is destroyed.
  static QPointer<SeriesDetailScreenController> owner;
  return owner;
}

// Building even a very long series takes well under this; a holder that says nothing for so long
// is not waited for any more.
constexpr auto kLoadBound = std::chrono::seconds(20);
constexpr int kScrollDelayMs = 100;

}  // namespace

SeriesDetailScreenController::SeriesDetailScreenController(QObject* parent)
    : DetailScreenBase(ContentsType::series, parent), m_episods(new EpisodListModel(this)) {
  // The holder is reached through the app, so it can be followed only once the app is set. The
  // direct rebuild() picks up a state published before that, and the unique connection keeps a
  // repeated appChanged from running rebuild() twice per state.
  connect(this, &DetailScreenBase::appChanged, this, [this] {
    if (EpisodsBloc* episods = bloc()) {
      connect(episods, &BlocBase::stateChanged, this, &SeriesDetailScreenController::rebuild, Qt::UniqueConnection);
      rebuild();
    }
  });
}

// Does nothing after goBack(), which has already given up the ownership. The owner pointer still
// equals this here, because QPointers are cleared later, in QObject's own destructor.
SeriesDetailScreenController::~SeriesDetailScreenController() {
  // A page closed without its back action (a playlist switch replaced every page) leaves no series.
  releaseEpisods();
}

EpisodsBloc* SeriesDetailScreenController::bloc() const {
  return m_app ? m_app->episodsBloc() : nullptr;
}

void SeriesDetailScreenController::releaseEpisods() {
  if (episodsOwner() != this) return;
  episodsOwner() = nullptr;
  if (EpisodsBloc* episods = bloc()) episods->clear();
}

// Goes from tab position to season number and then filters by that number, keeping the holder's
// order. With seasons "1" and "3", tab 1 shows the episodes whose season is "3". An index outside
// the tabs gives an empty list.
QList<EpisodPtr> SeriesDetailScreenController::shownEpisods(const EpisodsState& state) {
  const int index = state.selectedSeasonIndex();
  if (index < 0 || index >= state.seasons().size()) return {};
  const QString number = state.seasons()[index]->seasonNumber;
  QList<EpisodPtr> shown;
  for (const EpisodPtr& episod : state.episods()) {
    if (episod->season == number) shown.append(episod);
  }
  return shown;
}

// For series "15", the list "12:88-0.4,15:90-0.1" names episode 90. If the state holds 70 (season
// "1"), 89 and 90 (season "2") and the tabs are "1" and "2", the result is {1, 1}: second tab,
// second episode there. Only the first entry of the series counts, even if its episode is not in
// the state.
std::optional<std::pair<int, int>> SeriesDetailScreenController::resumePosition(const QString& continueList,
                                                                                const QString& seriesId,
                                                                                const EpisodsState& state) {
  if (continueList.isEmpty()) return std::nullopt;
  const QStringList entries = continueList.split(QLatin1Char(','));
  QString episodId;
  bool named = false;
  for (const QString& entry : entries) {
    // section() returns the whole text when there is no colon, so an entry of just "15" would pass
    // as series 15 without the second test.
    if (entry.section(QLatin1Char(':'), 0, 0) != seriesId || !entry.contains(QLatin1Char(':'))) continue;
    // The text after the last colon, up to the first dash: "15:90-0.1" gives "90-0.1", then "90".
    episodId = entry.section(QLatin1Char(':'), -1).section(QLatin1Char('-'), 0, 0);
    named = true;
    break;
  }
  if (!named) return std::nullopt;
  EpisodPtr episod;
  for (const EpisodPtr& candidate : state.episods()) {
    if (candidate->id == episodId) {
      episod = candidate;
      break;
    }
  }
  if (!episod) return std::nullopt;
  int season = -1;
  for (int i = 0; i < state.seasons().size(); ++i) {
    if (state.seasons()[i]->seasonNumber == episod->season) {
      season = i;
      break;
    }
  }
  if (season < 0) return std::nullopt;
  int position = 0;
  for (const EpisodPtr& candidate : state.episods()) {
    // Tested before counting, so the episode does not count itself. The order and season test
    // match shownEpisods(), which makes the position a row of the grid once that tab is selected.
    if (candidate == episod) return std::make_pair(season, position);
    if (candidate->season == episod->season) ++position;
  }
  return std::nullopt;
}

void SeriesDetailScreenController::setColumns(int columns) {
  columns = std::max(columns, 1);
  if (m_columns == columns) return;
  m_columns = columns;
  emit columnsChanged();
}

// Ownership is taken before the holder is cleared and filled, so an older page that closes later
// finds another owner and leaves this series alone. Clearing first also removes the previous
// series while the panel's answer is still on its way.
void SeriesDetailScreenController::load(quint64 generation) {
  EpisodsBloc* episods = bloc();
  if (!episods) {
    setLoading(false);
    return;
  }
  episodsOwner() = this;
  if (globals().isM3u) {
    // The parser split the series into seasons and episodes already; nothing is asked of anyone.
    episods->clear();
    episods->loadEpisods(record(), {});
    return;
  }
  episods->clear();
  loadDetails(generation);
}

QCoro::Task<> SeriesDetailScreenController::loadDetails(quint64 generation) {
  if (!servicesOf(app()).contents) {
    setLoading(false);
    co_return;
  }
  QPointer<SeriesDetailScreenController> self(this);
  // The answer is handed on together with the record it was asked for.
  const ContentPtr series = record();
  const std::optional<json::Object> answer =
      co_await servicesOf(app()).contents->fetchDetails(ContentsType::series, series->id);
  // The page is tested before current(), which reads a member of it. An outdated load also leaves
  // the loading flag alone, since the flag then belongs to the newer load.
  if (!self || !current(generation)) co_return;
  if (!answer) {
    setLoading(false);
    showToast(kFailedText);
    co_return;
  }
  // Shown before the seasons are built, so the facts stay on the page even when the episodes fail.
  applyFacts(details::readFacts(*answer, ContentsType::series));
  if (EpisodsBloc* episods = bloc()) episods->loadEpisods(series, *answer);
  const bool loaded = co_await waitUntilLoaded(generation);
  if (!self || !current(generation)) co_return;
  // Runs while the loading flag is still set, so the flag falls only after the resume step has
  // finished.
  if (loaded) co_await resume(generation);
  if (!self || !current(generation)) co_return;
  setLoading(false);
  if (!loaded) showToast(kFailedText);
}

// Looks at the state before each wait, so a holder that is already LOADED ends it without another
// signal. INIT counts as cleared, which means loadEpisods() must have moved the status on by the
// time this starts.
QCoro::Task<bool> SeriesDetailScreenController::waitUntilLoaded(quint64 generation) {
  QPointer<SeriesDetailScreenController> self(this);
  QPointer<EpisodsBloc> episods(bloc());
  while (self && episods && current(generation)) {
    const Status status = episods->state().status();
    if (status == Status::LOADED) co_return true;
    if (status == Status::FAILED || status == Status::INIT) co_return false;
    // An empty result means the time ran out. The bound starts anew with each published state, so
    // it limits silence and not the whole build.
    const auto changed = co_await qCoro(episods.data(), &BlocBase::stateChanged, kLoadBound);
    if (!changed) co_return false;
  }
  co_return false;
}

QCoro::Task<> SeriesDetailScreenController::resume(quint64 generation) {
  EpisodsBloc* episods = bloc();
  if (!episods || !servicesOf(app()).storage) co_return;
  const QString list = servicesOf(app()).storage->getStringData(QStringLiteral("continue-watch-episods"));
  const auto position = resumePosition(list, record()->id, episods->state());
  // Without a remembered episode the holder's own selection stays.
  if (!position) co_return;
  QPointer<SeriesDetailScreenController> self(this);
  QPointer<EpisodsBloc> holder(episods);
  // The season first, then the episode once the season's choice is published (it resets the episode).
  if (holder->state().selectedSeasonIndex() != position->first) {
    holder->selectSeason(position->first);
    while (self && holder && current(generation) && holder->state().selectedSeasonIndex() != position->first) {
      const Status status = holder->state().status();
      // Any other status means the series failed, was cleared or is being loaded again, so the
      // remembered position no longer applies.
      if (status != Status::SELECT_SEASON && status != Status::LOADED) co_return;
      if (!co_await qCoro(holder.data(), &BlocBase::stateChanged, kLoadBound)) co_return;
    }
  }
  if (!self || !holder || !current(generation)) co_return;
  holder->selectEpisod(position->second);
}

// Takes a full copy of the holder's state each time. Names and indexes are set before
// setEpisods(), so whoever reacts to the model's signals already reads the new selection. When
// only marks changed, the model gets the same records and keeps its rows.
void SeriesDetailScreenController::rebuild() {
  EpisodsBloc* episods = bloc();
  if (!episods) return;
  const EpisodsState& state = episods->state();
  QStringList names;
  names.reserve(state.seasons().size());
  for (const SeasonPtr& season : state.seasons()) names.append(season->title);
  m_seasonNames = std::move(names);
  m_selectedSeason = state.selectedSeasonIndex();
  m_selectedEpisod = state.selectedEpisodIndex();
  m_episods->setEpisods(shownEpisods(state), m_selectedSeason);
  emit episodsChanged();
}

void SeriesDetailScreenController::selectSeason(int index) {
  EpisodsBloc* episods = bloc();
  if (!episods || index < 0 || index >= episods->state().seasons().size()) return;
  episods->selectSeason(index);
  // With this as the timer's context, the call is dropped if the page is destroyed during the
  // delay.
  QTimer::singleShot(kScrollDelayMs, this, [this] { emit scrollEpisodsToTop(); });
}

void SeriesDetailScreenController::selectEpisod(int index) {
  EpisodsBloc* episods = bloc();
  // Checked against the shown season, since the index is a grid row and not a position among all
  // episodes.
  if (!episods || index < 0 || index >= m_episods->rowCount()) return;
  episods->selectEpisod(index);
}

// An index outside the grid, such as -1 while nothing is selected, plays the first shown episode
// and selects it too.
void SeriesDetailScreenController::playEpisod(int index) {
  if (!navigationAllowed() || m_episods->rowCount() == 0) return;
  if (index < 0 || index >= m_episods->rowCount()) {
    index = 0;
    selectEpisod(0);
  }
  const EpisodPtr episod = m_episods->at(index);
  // Carries the id and not the row: the PIN may be entered later, when the grid could show another
  // season.
  throughParentalGate([this, id = episod->id] {
    pushGuarded(QStringLiteral("player/PlayerScreen"),
                {{QStringLiteral("contentType"), QStringLiteral("episod")}, {QStringLiteral("contentId"), id}});
  });
}

void SeriesDetailScreenController::play() {
  playEpisod(m_selectedEpisod);
}

// While a page pushed from here is open nothing is released, because the player shares the holder.
// Otherwise the holder is cleared before the page closes.
void SeriesDetailScreenController::goBack() {
  if (!m_app || !navigationAllowed()) return;
  releaseEpisods();
  DetailScreenBase::goBack();
}

bool SeriesDetailScreenController::handleKey(int key) {
  if (!navigationAllowed()) return false;
  // The grid is mirrored in right-to-left languages: the next tile is to the left there.
  if (m_app && m_app->rightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
    key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
  const int count = m_episods->rowCount();
  const int at = m_selectedEpisod;
  // Clamps instead of wrapping. With 10 episodes and 4 columns, Down from 8 aims at 12 and lands
  // on 9; Up from 2 aims at -2 and lands on 0. With nothing selected, each arrow picks the first
  // tile.
  auto move = [&](int to) {
    if (count == 0) return;
    selectEpisod(std::clamp(to, 0, count - 1));
  };
  switch (key) {
    case Qt::Key_Escape:
      goBack();
      return true;
    case Qt::Key_Right:
      move(at < 0 ? 0 : at + 1);
      return true;
    case Qt::Key_Left:
      move(at < 0 ? 0 : at - 1);
      return true;
    case Qt::Key_Down:
      move(at < 0 ? 0 : at + m_columns);
      return true;
    case Qt::Key_Up:
      move(at < 0 ? 0 : at - m_columns);
      return true;
    case Qt::Key_Tab:
      // Seasons wrap around: with three tabs, Tab on 2 goes to 0.
      if (!m_seasonNames.isEmpty()) selectSeason((m_selectedSeason + 1) % int(m_seasonNames.size()));
      return true;
    case Qt::Key_Backtab:
      // The count is added first so the remainder cannot turn negative: with three tabs, 0 becomes
      // (0 + 3 - 1) % 3 = 2.
      if (!m_seasonNames.isEmpty())
        selectSeason((m_selectedSeason + int(m_seasonNames.size()) - 1) % int(m_seasonNames.size()));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      playEpisod(at);
      return true;
    default:
      return false;
  }
}
