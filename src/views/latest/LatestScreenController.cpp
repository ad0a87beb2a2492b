/*
 * Fills two rows of cards from the content bloc's catalogue, keeps a card selected and previewed,
 * and opens cards on their detail pages. Lists enter through followContent and showCatalogue, are
 * picked on a worker thread, and come back to applyRows on the controller's own thread. A move to
 * a card goes through select, which previews it and starts the timer that asks for its details.
 * Two generation counters, one for rows and one for details, let late answers be recognised and
 * dropped. Opening a page turns the keys off, and the page guard's pageClosed turns them on again.
 */
#include "views/latest/LatestScreenController.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "repositories/ContentRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/SingleThreadPool.h"
#include "views/home/HomeScreenController.h"
#include "views/parental/ParentalGate.h"
#include "views/search/KeyDirection.h"
#include "views/shell/MyApp.h"

namespace {

// The rows are picked on a thread of their own; a pick that is no longer the latest is dropped unstarted.
QThreadPool& rowsPool() {
  // The static pointer is set on the first call and shared by all controllers, and the pool is not
  // deleted here, so a running pick can outlast the controller that asked for it.
  static QThreadPool* pool = newSingleThreadPool();
  return *pool;
}

// Keeps the order of the positions and skips those outside the list: positions 2, 0, 9 over three
// records give records 2 and 0.
QList<ContentPtr> pick(const QList<ContentPtr>& list, const std::vector<int>& positions) {
  QList<ContentPtr> out;
  out.reserve(qsizetype(positions.size()));
  for (int i : positions)
    if (i >= 0 && i < list.size()) out.append(list[i]);
  return out;
}

}  // namespace

LatestScreenController::LatestScreenController(QObject* parent)
    : QObject(parent), m_movies(new ResultRowModel(this)), m_series(new ResultRowModel(this)) {
  // Each start gives at most one timeout, and starting the timer again while it runs begins the
  // 400 ms anew.
  m_detailsTimer.setSingleShot(true);
  m_detailsTimer.setInterval(kDetailsDelayMs);
  connect(&m_detailsTimer, &QTimer::timeout, this, &LatestScreenController::loadDetailsOfSelection);
  connect(&m_pages, &PushedPageGuard::pageClosed, this, [this] { setKeysEnabled(true); });
}

void LatestScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  // The null signal and slot cut every connection from the old bloc to this object, so its later
  // states no longer reach the rows.
  if (m_app && m_app->contentBloc()) disconnect(m_app->contentBloc(), nullptr, this, nullptr);
  m_app = app;
  if (m_app && m_app->contentBloc())
    connect(m_app->contentBloc(), &ContentBloc::stateChanged, this, &LatestScreenController::followContent);
  emit appChanged();
  // The bloc may have published its state before the connection was made, so the current state is
  // read at once. With a null app this shows empty rows.
  followContent();
}

void LatestScreenController::setHome(HomeScreenController* home) {
  if (m_home == home) return;
  m_home = home;
  emit homeChanged();
}

// Accepts 0 to 4 and ignores the rest. An order set before the first catalogue is kept:
// refreshRows does nothing yet, and the first catalogue is picked in that order.
void LatestScreenController::setSortIndex(int index) {
  if (index < 0 || index > 4 || index == m_sortIndex) return;
  m_sortIndex = index;
  emit sortIndexChanged();
  refreshRows();
}

void LatestScreenController::followContent() {
  ContentBloc* bloc = m_app ? m_app->contentBloc() : nullptr;
  const bool loadingNow = bloc && bloc->state().status() == ContentProcessStatus::LOADING;
  if (loadingNow != m_loading) {
    m_loading = loadingNow;
    emit loadingChanged();
  }
  showCatalogue(bloc ? bloc->state().movies() : QList<ContentPtr>(),
                bloc ? bloc->state().series() : QList<ContentPtr>());
}

// Tells a new catalogue by the address and length of the lists' shared data, not by comparing
// records, so the test costs the same for 10 items as for 100,000.
void LatestScreenController::showCatalogue(const QList<ContentPtr>& movies, const QList<ContentPtr>& series) {
  // Marks publish new states over the same lists: only a new catalogue changes the rows.
  if (m_hasCatalogue && movies.constData() == m_movieSource.constData() && movies.size() == m_movieSource.size() &&
      series.constData() == m_seriesSource.constData() && series.size() == m_seriesSource.size())
    return;
  // Without this flag a first catalogue with two empty lists could match the still empty members
  // and never be taken as one.
  m_hasCatalogue = true;
  // These copies share the published data and keep it alive, so a later list cannot be placed at
  // the same address and pass for the old one.
  m_movieSource = movies;
  m_seriesSource = series;
  // Items of the categories the parental lock hides stay out of the rows, as out of the lists.
  m_movieList =
      parental::withoutHidden(movies, parental::hiddenCategories(servicesOf(m_app).storage, ContentsType::movie));
  m_seriesList =
      parental::withoutHidden(series, parental::hiddenCategories(servicesOf(m_app).storage, ContentsType::series));
  // Their keys are made on the worker by the first pick.
  m_movieIndex.reset();
  // An index gives positions in the list it was made from; kept over a new list, it would point at
  // other records.
  m_seriesIndex.reset();
  refreshRows();
}

// The indexes come back in the result, whether passed in or built here, so that applyRows can
// store them. Each row is treated on its own: one may reuse its index while the other builds one.
LatestScreenController::RowPick LatestScreenController::pickRows(const QList<ContentPtr>& movies,
                                                                 const QList<ContentPtr>& series,
                                                                 std::shared_ptr<const CatalogueIndex> movieIndex,
                                                                 std::shared_ptr<const CatalogueIndex> seriesIndex,
                                                                 CatalogueOrder order) {
  RowPick out;
  out.movieIndex = movieIndex ? std::move(movieIndex) : CatalogueIndex::ofContents(movies);
  out.seriesIndex = seriesIndex ? std::move(seriesIndex) : CatalogueIndex::ofContents(series);
  // Only the first 40 of each order are needed: picked without sorting 100,000 records.
  out.movies = out.movieIndex->first(order, kRowLength);
  out.series = out.seriesIndex->first(order, kRowLength);
  return out;
}

void LatestScreenController::refreshRows() {
  if (!m_hasCatalogue) return;
  // The same number goes to the counter checked on this thread and to the atomic read by the
  // worker. Say pick 4 is running and 5 is queued when 6 is asked for: 5 reads 6 and returns
  // nothing, while 4 runs to its end and is dropped in computeRows.
  const quint64 generation = ++m_rowsGeneration;
  m_latestPick->store(generation);
  // Dropped picks leave this set; applyRows clears it when the latest pick arrives.
  setRowsPending(true);
  computeRows(generation, m_movieList, m_seriesList, m_movieIndex, m_seriesIndex,
              CatalogueIndex::orderFromIndex(m_sortIndex));
}

// The parameters are taken by value because the coroutine goes on after refreshRows has returned,
// and by then the members may hold another catalogue or be gone.
QCoro::Task<> LatestScreenController::computeRows(quint64 generation, QList<ContentPtr> movies,
                                                  QList<ContentPtr> series,
                                                  std::shared_ptr<const CatalogueIndex> movieIndex,
                                                  std::shared_ptr<const CatalogueIndex> seriesIndex,
                                                  CatalogueOrder order) {
  QPointer<LatestScreenController> self(this);
  // The worker reads the records' titles, dates and ratings only: set when the catalogue was read
  // and never changed afterwards (marks change other fields, on this thread).
  auto job = QtConcurrent::run(
      &rowsPool(),
      [latest = m_latestPick, generation, movies, series, movieIndex, seriesIndex, order]() -> std::optional<RowPick> {
        // pickRows is static and the captures are copies, so this body never touches the
        // controller, which may already be destroyed.
        if (latest->load() != generation) return std::nullopt;
        return pickRows(movies, series, movieIndex, seriesIndex, order);
      });
  const std::optional<RowPick> rows = co_await job;
  // self is tested first because the current generation is read through it. An empty result is a
  // pick that skipped itself.
  if (!self || generation != self->m_rowsGeneration || !rows) co_return;
  self->applyRows(movies, series, *rows);
}

// Must be given the lists the positions were picked from. The selection is kept by position: with
// card 12 selected, a new row of 5 cards clears the selection, while card 3 would stay selected.
void LatestScreenController::applyRows(const QList<ContentPtr>& movies, const QList<ContentPtr>& series,
                                       const RowPick& rows) {
  // The latest pick always ran over the lists held now: its keys serve the next orders.
  m_movieIndex = rows.movieIndex;
  m_seriesIndex = rows.seriesIndex;
  m_movies->setContents(pick(movies, rows.movies));
  m_series->setContents(pick(series, rows.series));
  setRowsPending(false);
  // A selection beyond a shorter row has nothing under it any more.
  if (m_selectedRow != NoRow) {
    // Never null here, since m_selectedRow leaves NoRow only for a row that has a model.
    ResultRowModel* row = rowModel(m_selectedRow);
    if (m_selectedIndex >= row->count()) {
      m_selectedRow = NoRow;
      m_selectedIndex = -1;
      emit selectionChanged();
    }
  }
  // An empty preview title stands for no card shown yet, so the first movie card is selected and
  // later picks leave the cursor alone. With series only, nothing is selected until a key or the
  // pointer does it.
  if (m_movies->count() > 0 && m_previewTitle.isEmpty()) {
    m_selectedRow = MovieRow;
    m_selectedIndex = 0;
    emit selectionChanged();
    preview(MovieRow, 0);
    // Has to follow preview, which raises the details generation: a request made before it would
    // be dropped as stale. It does not wait for the timer, as nobody is moving across the cards.
    loadDetailsOfSelection();
  }
}

void LatestScreenController::setRowsPending(bool pending) {
  if (m_rowsPending == pending) return;
  m_rowsPending = pending;
  emit rowsPendingChanged();
}

// Gives null for NoRow and for values outside the enum, which callers taking a row from outside
// must check.
ResultRowModel* LatestScreenController::rowModel(int row) const {
  return row == MovieRow ? m_movies : row == SeriesRow ? m_series : nullptr;
}

// Without a record the earlier preview stays as it is. Otherwise the raised details generation
// makes answers still on their way for the previous card stale.
void LatestScreenController::preview(int row, int index) {
  ResultRowModel* model = rowModel(row);
  const ContentPtr record = model ? model->contentAt(index) : nullptr;
  if (!record) return;
  m_previewTitle = record->title;
  m_previewImage = record->icon;
  emit previewChanged();
  // The details shown belong to the card shown: they go until this card's arrive.
  ++m_detailsGeneration;
  m_details = DetailSummary{};
  emit detailsChanged();
  if (m_home) m_home->setCoverImage(record->icon);
}

void LatestScreenController::select(int row, int index, bool scroll) {
  ResultRowModel* model = rowModel(row);
  // This also covers Down or Up into an empty row: the cursor stays where it was.
  if (!model || index < 0 || index >= model->count()) return;
  // Selecting the same card again emits no selectionChanged, but it still moves the focus, renews
  // the preview and restarts the timer.
  if (m_selectedRow != row || m_selectedIndex != index) {
    m_selectedRow = row;
    m_selectedIndex = index;
    emit selectionChanged();
  }
  emit selectionMoved(row, index, scroll);
  preview(row, index);
  // Moving quickly across the cards asks for the details of the one the cursor rests on only.
  m_detailsTimer.start();
}

// Reads the selection when it runs, not when the timer was started, so a selection cleared
// meanwhile asks for nothing.
void LatestScreenController::loadDetailsOfSelection() {
  ResultRowModel* model = rowModel(m_selectedRow);
  const ContentPtr record = model ? model->contentAt(m_selectedIndex) : nullptr;
  if (!record) return;
  // Say card A is asked for with generation 7. Moving to card B makes it 8 in preview, so A's
  // answer finds 7 against 8 and is dropped.
  loadDetails(m_selectedRow == MovieRow ? ContentsType::movie : ContentsType::series, record->id,
              ++m_detailsGeneration);
}

QCoro::Task<> LatestScreenController::loadDetails(ContentsType type, QString id, quint64 generation) {
  ContentRepository* contents = m_contents;
  if (!contents) contents = servicesOf(m_app).contents;
  if (!contents) co_return;
  // Counted after the repository check, so a call that could ask nobody does not count.
  ++m_detailRequests;
  QPointer<LatestScreenController> self(this);
  const json::Object answer = co_await contents->getDetails(type, id);
  // Only the answer for the card still previewed is shown.
  if (!self || generation != self->m_detailsGeneration) co_return;
  self->m_details = DetailSummary::fromDetails(answer, type);
  emit self->detailsChanged();
}

// Returns true when the key was used up here. False leaves it to others: when the keys are off,
// the key is not one of these, or both rows are empty.
bool LatestScreenController::handleKey(int key, bool mirrored) {
  key = logicalKey(key, mirrored);
  if (!m_keysEnabled) return false;
  const bool known = key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Up ||
                     key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
  if (!known) return false;
  if (m_movies->count() == 0 && m_series->count() == 0) return false;
  ResultRowModel* model = rowModel(m_selectedRow);
  // With no valid selection any known key, even Enter, only selects a first card, in the movie row
  // if it has one. This is also the way back in after Left has gone to the menu.
  if (!model || m_selectedIndex < 0 || m_selectedIndex >= model->count()) {
    select(m_movies->count() > 0 ? MovieRow : SeriesRow, 0, true);
    return true;
  }
  const int count = model->count();
  switch (key) {
    case Qt::Key_Right:
      // Wraps at the end: from index 39 of 40 cards, 40 % 40 gives 0. The check above ensures that
      // count is not zero.
      select(m_selectedRow, (m_selectedIndex + 1) % count, true);
      return true;
    case Qt::Key_Left:
      if (m_selectedIndex > 0) {
        select(m_selectedRow, m_selectedIndex - 1, true);
      } else {
        // Only the index is cleared, so the next key finds no valid selection and starts from a
        // first card again.
        m_selectedIndex = -1;
        emit selectionChanged();
        emit leftToMenu();
      }
      return true;
    case Qt::Key_Down:
      if (m_selectedRow == MovieRow) select(SeriesRow, 0, true);
      return true;
    case Qt::Key_Up:
      if (m_selectedRow == SeriesRow) select(MovieRow, 0, true);
      return true;
    // Only Return, Enter and Select get this far, since the test on known has turned the other
    // keys away.
    default:
      open(m_selectedRow, m_selectedIndex);
      return true;
  }
}

void LatestScreenController::open(int row, int index) {
  ResultRowModel* model = rowModel(row);
  const ContentPtr record = model ? model->contentAt(index) : nullptr;
  if (!record || !m_app || !m_app->contentBloc()) return;
  if (m_selectedRow != row || m_selectedIndex != index) {
    m_selectedRow = row;
    m_selectedIndex = index;
    emit selectionChanged();
  }
  // Previewing the same card again would blank the details already on screen, so it is done only
  // for another card.
  if (m_previewTitle != record->title || m_previewImage != record->icon) preview(row, index);
  // The details are asked for right below; a timer left running would ask for them a second time.
  m_detailsTimer.stop();
  loadDetailsOfSelection();

  const ContentState& state = m_app->contentBloc()->state();
  const QList<CategoryPtr>& categories = row == MovieRow ? state.movieCategories() : state.seriesCategories();
  bool found = false;
  for (const CategoryPtr& c : categories) found = found || (c && c->id == record->categoryId);
  // A record whose category the panel no longer lists is not opened from here.
  if (!found) return;
  if (!parental::needsPin(categories, *record)) {
    openRecord(row, record);
    return;
  }
  // Without the repository there is no way to show the prompt, so a record that needs the PIN
  // stays closed.
  if (!servicesOf(m_app).util) return;
  QPointer<LatestScreenController> self(this);
  // The callback holds the record, not its index, so a new pick of the rows while the prompt is up
  // cannot change what opens.
  servicesOf(m_app).util->showLockAlert(*m_app, [self, row, record] {
    if (self) self->openRecord(row, record);
  });
}

void LatestScreenController::openRecord(int row, const ContentPtr& record) {
  // The keys flag also works as a lock: during the 50 ms wait below no page is open yet, and a
  // second click is refused by this flag.
  if (!m_keysEnabled || !m_app || m_pages.isOpen()) return;
  setKeysEnabled(false);
  const QVariantMap inputs{{QStringLiteral("contentId"), record->id}};
  if (row == MovieRow) {
    // A failed push brings no pageClosed, so the keys have to be turned on again here.
    if (!m_pages.push(m_app->navigator(), QStringLiteral("contents/ContentDetailScreen"), inputs)) setKeysEnabled(true);
    return;
  }
  if (!(globals().isM3u && m_app->episodsBloc())) {
    if (!m_pages.push(m_app->navigator(), QStringLiteral("contents/SeriesDetailScreen"), inputs)) setKeysEnabled(true);
    return;
  }
  // An M3U series carries its episodes: they are handed over before the page asks for them.
  m_app->episodsBloc()->loadEpisods(record, json::Object{});
  // The lambda captures nothing and takes parameters instead: they are copied into the coroutine's
  // frame, while captures would die with the temporary lambda at the first suspension.
  [](QPointer<LatestScreenController> self, QVariantMap inputs) -> QCoro::Task<> {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(50);
    co_await timer;
    if (!self) co_return;
    // The app is tested again because it may have gone during the wait.
    if (!self->m_app ||
        !self->m_pages.push(self->m_app->navigator(), QStringLiteral("contents/SeriesDetailScreen"), inputs))
      self->setKeysEnabled(true);
  }(QPointer<LatestScreenController>(this), inputs);
}

void LatestScreenController::setKeysEnabled(bool enabled) {
  if (m_keysEnabled == enabled) return;
  m_keysEnabled = enabled;
  emit keysEnabledChanged();
}
