#include "views/contents/ContentScreenController.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/ContentRepository.h"
#include "repositories/PanelGuide.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/parental/ParentalGate.h"
#include "views/shell/MyApp.h"
#include "views/shell/StorageRefusal.h"

namespace {

std::atomic<int> g_workerThreshold{4000};

const QString kContinueWatching = QStringLiteral("continue-watching");
const QString kRecent = QStringLiteral("recent");
const QString kAll = QStringLiteral("all");
const QString kFavorites = QStringLiteral("favorites");

QString categoryOrderKey(ContentsType type) {
  return type == ContentsType::movie ? QStringLiteral("category-order-movie") : QStringLiteral("category-order-series");
}

QString continueListKey(ContentsType type) {
  return type == ContentsType::movie ? QStringLiteral("continue-watch-movies")
                                     : QStringLiteral("continue-watch-episods");
}

QStringList splitIds(const QString& text) {
  return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Whether two id lists hold the same set (each contains every id of the other).
bool sameIds(const QStringList& a, const QStringList& b) {
  const QSet<QString> left(a.begin(), a.end());
  const QSet<QString> right(b.begin(), b.end());
  return left == right;
}

}  // namespace

ContentScreenController::ContentScreenController(QObject* parent) : QObject(parent) {
  m_focusTimer.setSingleShot(true);
  m_focusTimer.setInterval(kFocusDelayMs);
  connect(&m_focusTimer, &QTimer::timeout, this, &ContentScreenController::applyHover);
  m_detailsTimer.setSingleShot(true);
  m_detailsTimer.setInterval(kDetailsDelayMs);
  connect(&m_detailsTimer, &QTimer::timeout, this, &ContentScreenController::applyDetailsTimer);
}

ContentScreenController::~ContentScreenController() {
  // Answers still on their way find the page gone (their guards hold QPointers to it).
  ++m_sortGeneration;
  ++m_detailsGeneration;
}

void ContentScreenController::setWorkerThreshold(int items) {
  g_workerThreshold = std::max(0, items);
}

int ContentScreenController::workerThreshold() {
  return g_workerThreshold;
}

void ContentScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  if (m_app) disconnect(m_app->navigator(), nullptr, this, nullptr);
  m_app = app;
  if (m_app) {
    connect(m_app->navigator(), &Navigator::pagesChanged, this, [this] {
      // The detail page pushed by openNow was closed: items may be opened again.
      if (!m_navigationAllowed && m_app && m_app->navigator()->pages().size() <= m_pagesBeforeOpen) {
        m_navigationAllowed = true;
      }
    });
    if (!m_ownBloc) {
      if (m_bloc) disconnect(m_bloc, nullptr, this, nullptr);
      m_bloc = m_app->contentBloc();
      if (m_bloc) connect(m_bloc, &ContentBloc::stateChanged, this, &ContentScreenController::onStateChanged);
    }
  }
  emit appChanged();
  if (m_started) onStateChanged();
}

void ContentScreenController::setContentBloc(ContentBloc* bloc) {
  if (m_bloc) disconnect(m_bloc, nullptr, this, nullptr);
  m_ownBloc = true;
  m_bloc = bloc;
  if (m_bloc) connect(m_bloc, &ContentBloc::stateChanged, this, &ContentScreenController::onStateChanged);
  if (m_started) onStateChanged();
}

ContentBloc* ContentScreenController::bloc() const {
  return m_bloc;
}

void ContentScreenController::setCoverTarget(QObject* target) {
  if (m_coverTarget == target) return;
  m_coverTarget = target;
  emit coverTargetChanged();
}

void ContentScreenController::setContentsType(const QString& type) {
  if (m_inputType == type) return;
  m_inputType = type;
  emit contentsTypeChanged();
  const ContentsType next = type == QLatin1String("series") ? ContentsType::series : ContentsType::movie;
  if (next == m_type) return;
  // The home screen switched between Movies and Series and kept the page: start over on the new
  // type's lists (its categories, hidden categories and saved order).
  ++m_sortGeneration;
  ++m_detailsGeneration;
  m_focusTimer.stop();
  m_detailsTimer.stop();
  setSortPending(false);
  m_type = next;
  m_index.reset();
  m_sourceCategories.clear();
  m_categoryOrder.clear();
  m_lastResumedId.clear();
  m_selectedCategoryId.clear();
  m_selectedCategory = -1;
  m_highlightedCategory = -1;
  m_currentIndex = -1;
  m_currentId.clear();
  clearPanel();
  emit selectionChanged();
  emit scrollGridToTop();
  emit scrollCategoriesToTop();
  m_dirty = true;
  if (m_started) {
    readLockedCategories();
    onStateChanged();
  }
}

QStringList ContentScreenController::orderLabels() const {
  return {AppLocalizations::text(QStringLiteral("order_by_added")),
          AppLocalizations::text(QStringLiteral("order_by_number")),
          AppLocalizations::text(QStringLiteral("order_by_rating")), AppLocalizations::text(QStringLiteral("sort_a_z")),
          AppLocalizations::text(QStringLiteral("sort_z_a"))};
}

void ContentScreenController::setColumns(int columns) {
  columns = std::max(1, columns);
  if (m_columns == columns) return;
  m_columns = columns;
  emit columnsChanged();
}

void ContentScreenController::start() {
  if (m_started) return;
  m_started = true;
  readLockedCategories();
  onStateChanged();
}

void ContentScreenController::readLockedCategories() {
  m_lockedIds.clear();
  if (StorageRepository* store = servicesOf(m_app).storage) {
    const QStringList locked = store->getLockedCategories(m_type);
    m_lockedIds = QSet<QString>(locked.begin(), locked.end());
  }
}

QList<CategoryPtr> ContentScreenController::allCategories() const {
  if (!m_bloc) return {};
  return m_type == ContentsType::movie ? m_bloc->state().movieCategories() : m_bloc->state().seriesCategories();
}

QList<ContentPtr> ContentScreenController::allItems() const {
  if (!m_bloc) return {};
  return m_type == ContentsType::movie ? m_bloc->state().movies() : m_bloc->state().series();
}

void ContentScreenController::setLoading(bool loading) {
  if (m_loading == loading) return;
  m_loading = loading;
  emit loadingChanged();
}

void ContentScreenController::setSortPending(bool pending) {
  if (m_sortPending == pending) return;
  m_sortPending = pending;
  emit sortingChanged();
}

void ContentScreenController::onStateChanged() {
  if (!m_started || !m_bloc) return;
  const ContentState& state = m_bloc->state();
  setLoading(state.status() == ContentProcessStatus::LOADING);

  const QList<ContentPtr> items = allItems();
  const bool sameCatalogue = m_index && m_index->items().size() == items.size() &&
                             (m_index->items().constData() == items.constData() || m_index->items() == items);
  if (!sameCatalogue) {
    // Another catalogue: its keys and orders are built anew, the old ones (and any sort on their
    // way) no longer count.
    ++m_sortGeneration;
    m_sortOrderPending = -1;
    setSortPending(false);
    m_index.reset();
    m_dirty = true;
  }
  const QList<CategoryPtr> categories = allCategories();
  if (categories != m_sourceCategories) {
    m_sourceCategories = categories;
    m_dirty = true;
  }

  if (m_dirty || state.categoryFilter() != m_filterSeen) {
    computeLists();
  } else {
    // Marks change inside the records: the shown posters follow without a reset.
    m_grid.refreshMarks();
  }
}

void ContentScreenController::startSortJob(int order) {
  if (m_sortPending && m_sortOrderPending == order) return;  // that very sort is on its way
  const quint64 generation = ++m_sortGeneration;
  m_sortOrderPending = order;
  setSortPending(true);
  QList<ContentPtr> items = m_index ? m_index->items() : allItems();
  std::shared_ptr<const contentorder::SortKeys> keys = m_index ? m_index->sharedKeys() : nullptr;
  struct Result {
    std::shared_ptr<const contentorder::SortKeys> keys;
    std::shared_ptr<const std::vector<int>> positions;
  };
  // Only fields that never change after loading are read on the worker (ContentOrderIndex.h).
  auto job = QtConcurrent::run([items, keys, order]() {
    Result result;
    result.keys = keys ? keys : std::make_shared<const contentorder::SortKeys>(contentorder::computeKeys(items));
    if (order != contentorder::ByNumber)
      result.positions = std::make_shared<const std::vector<int>>(contentorder::sortedPositions(*result.keys, order));
    return result;
  });
  QPointer<ContentScreenController> self(this);
  auto apply = [](QPointer<ContentScreenController> self, quint64 generation, int order, QList<ContentPtr> items,
                  QFuture<Result> job) -> QCoro::Task<> {
    Result result = co_await job;
    if (!self || generation != self->m_sortGeneration) co_return;
    self->m_sortOrderPending = -1;
    self->setSortPending(false);
    if (!self->m_index) self->m_index = std::make_unique<contentorder::OrderIndex>(std::move(items), result.keys);
    if (result.positions) self->m_index->adopt(order, result.positions);
    self->computeLists();
  };
  apply(self, generation, order, std::move(items), std::move(job));
}

QList<CategoryPtr> ContentScreenController::arrangeCategories(const QList<CategoryPtr>& categories) {
  QStringList ids;
  ids.reserve(categories.size());
  for (const CategoryPtr& category : categories) ids.append(category->id);
  QStringList saved;
  if (StorageRepository* store = servicesOf(m_app).storage)
    saved = splitIds(store->getStringData(categoryOrderKey(m_type)));
  if (saved.isEmpty() || !sameIds(saved, ids)) {
    // A category came or went on the panel: the saved order no longer fits and is not used (it is
    // replaced only when the user drags again).
    m_categoryOrder = ids;
    return categories;
  }
  m_categoryOrder = saved;
  QList<CategoryPtr> arranged;
  arranged.reserve(categories.size());
  for (const QString& id : saved) {
    for (const CategoryPtr& category : categories) {
      if (category->id == id) arranged.append(category);
    }
  }
  return arranged;
}

bool ContentScreenController::shows(const CategoryModel& category, const ContentModel& item) const {
  if (category.id == kAll) return true;
  if (category.id == kFavorites) return item.liked;
  if (m_type == ContentsType::movie && category.id == kContinueWatching) return item.progress > 0;
  if (m_type != ContentsType::movie && category.id == kRecent) return item.watched;
  return item.categoryId == category.id;
}

void ContentScreenController::computeLists() {
  if (!m_bloc) return;
  const QString filter = m_bloc->state().categoryFilter();
  const QList<ContentPtr> items = allItems();

  // The keys and the order come first: for a large catalogue they are built on a worker, and the
  // lists shown so far stay until the result is in, applied in one step.
  if (!items.isEmpty() && (!m_index || !m_index->has(m_orderIndex))) {
    if (items.size() >= workerThreshold()) {
      m_filterSeen = filter;  // the filter is applied when the sort arrives
      startSortJob(m_orderIndex);
      return;
    }
    if (!m_index) {
      m_index = std::make_unique<contentorder::OrderIndex>(
          items, std::make_shared<const contentorder::SortKeys>(contentorder::computeKeys(items)));
    }
  }

  m_filterSeen = filter;
  QString resumed;
  if (StorageRepository* store = servicesOf(m_app).storage)
    resumed = resumedIdOf(store->getStringData(continueListKey(m_type)), m_type);
  if (!resumed.isEmpty()) m_lastResumedId = resumed;

  QList<CategoryPtr> categories = m_sourceCategories;
  if (!categories.isEmpty()) categories = arrangeCategories(categories);
  QList<CategoryPtr> listable = categories;
  listable.removeIf([this](const CategoryPtr& category) { return m_lockedIds.contains(category->id); });
  if (!filter.isEmpty()) {
    const QString needle = filter.toLower();
    QList<CategoryPtr> kept;
    for (const CategoryPtr& category : categories) {
      // The pseudo-categories match by their name as well as by what their row shows.
      if (category->title.toLower().contains(needle) ||
          ContentCategoryListModel::label(category->id, category->title).toLower().contains(needle))
        kept.append(category);
    }
    categories = std::move(kept);
  }
  categories.removeIf([this](const CategoryPtr& category) { return m_lockedIds.contains(category->id); });

  // The selection is an id: the filter narrows the rows, not what the grid lists. A category is
  // never listed without its PIN: one that asks for it is not picked by default or kept.
  CategoryPtr selectedRecord;
  for (const CategoryPtr& category : listable) {
    if (category->id == m_selectedCategoryId && !m_gate.categoryNeedsPin(*category)) selectedRecord = category;
  }
  if (!selectedRecord && m_selectedCategoryId.isEmpty() && !categories.isEmpty()) {
    // Nothing chosen yet: "All" (the second row) without a filter, else the first row shown.
    const CategoryPtr& first = categories[filter.isEmpty() && categories.size() >= 2 ? 1 : 0];
    if (!m_gate.categoryNeedsPin(*first)) selectedRecord = first;
  }
  if (!selectedRecord) {
    const int fallback = listable.size() >= 2 ? 1 : 0;
    if (fallback < listable.size() && !m_gate.categoryNeedsPin(*listable[fallback])) {
      selectedRecord = listable[fallback];
    } else {
      for (const CategoryPtr& category : listable) {
        if (!m_gate.categoryNeedsPin(*category)) {
          selectedRecord = category;
          break;
        }
      }
    }
  }
  m_selectedCategoryId = selectedRecord ? selectedRecord->id : QString();
  m_selectedCategory = selectedRecord ? int(categories.indexOf(selectedRecord)) : -1;

  std::shared_ptr<const std::vector<int>> rows;
  if (selectedRecord) {
    const CategoryModel& selected = *selectedRecord;
    if (m_index && !items.isEmpty()) {
      std::shared_ptr<const std::vector<int>> order = m_index->sharedPositions(m_orderIndex);
      const QList<ContentPtr>& catalogue = m_index->items();
      const bool pseudo = CategoryModel::isPseudo(selected.id);
      const int number = pseudo ? -1 : m_index->keys().categoryNumber(selected.id);
      if (selected.id == kAll) {
        // The whole catalogue in the order: the order itself, shared.
        rows = std::move(order);
      } else {
        std::vector<int> picked;
        if (!pseudo) {
          // A panel category: compare small numbers instead of texts.
          if (number >= 0) {
            picked.reserve(size_t(m_index->keys().categorySize[size_t(number)]));
            const std::vector<int>& category = m_index->keys().category;
            for (int position : *order) {
              if (category[size_t(position)] == number) picked.push_back(position);
            }
          }
        } else {
          for (int position : *order) {
            const ContentPtr& item = catalogue[position];
            if (item && shows(selected, *item)) picked.push_back(position);
          }
        }
        if ((selected.id == kContinueWatching || selected.id == kRecent) && !m_lastResumedId.isEmpty()) {
          const auto resumed = std::find_if(picked.begin(), picked.end(), [&](int position) {
            return catalogue[position] && catalogue[position]->id == m_lastResumedId;
          });
          if (resumed != picked.end()) std::rotate(picked.begin(), resumed, resumed + 1);
        }
        rows = std::make_shared<const std::vector<int>>(std::move(picked));
      }
    }
  }

  // The current record by address: finding it again in the new list reads no record (with 100,000
  // of them, comparing ids would touch every one).
  const ContentPtr currentRecord = m_grid.at(m_currentIndex);
  const ContentModel* current = currentRecord && currentRecord->id == m_currentId ? currentRecord.get() : nullptr;
  m_categories.setCategories(std::move(categories));
  QList<ContentPtr> catalogue = rows ? m_index->items() : QList<ContentPtr>();
  m_grid.setRows(std::move(catalogue), std::move(rows));
  if (m_highlightedCategory < 0 || m_highlightedCategory >= m_categories.count())
    m_highlightedCategory = m_selectedCategory;

  // The current item keeps its place by id: another order or category moves it, or drops it.
  m_currentIndex = m_grid.rowOfRecord(current);
  // A reloaded catalogue holds new records with the same ids.
  if (m_currentIndex < 0 && !m_currentId.isEmpty()) m_currentIndex = m_grid.rowOf(m_currentId);
  if (m_currentIndex < 0) {
    m_currentId.clear();
    // The summary of an item the grid no longer shows (another category through the filter) would
    // describe nothing on the page: it gives way to the first item's, or to nothing.
    if (!m_panel.title.isEmpty()) {
      ++m_detailsGeneration;
      clearPanel();
    }
  }
  if (m_grid.count() > 0 && m_panel.title.isEmpty()) {
    const ContentPtr first = m_grid.at(0);
    m_currentIndex = 0;
    m_currentId = first->id;
    setPanelTitle(*first);
    reportCover(first->icon);
    loadDetails(first);
  }
  if (m_grid.count() == 0 && m_focusArea == GridArea) setFocusArea(CategoryArea);
  m_dirty = false;
  emit selectionChanged();
  emit listsChanged();
}

QString ContentScreenController::resumedIdOf(const QString& continueList, ContentsType type) {
  QString first = continueList.section(QLatin1Char(','), 0, 0);
  first = first.section(QLatin1Char('-'), 0, 0);
  if (type != ContentsType::movie) first = first.section(QLatin1Char(':'), 0, 0);
  return first.trimmed();
}

void ContentScreenController::chooseCategory(const QString& id) {
  int row = -1;
  for (int i = 0; i < m_categories.count(); ++i) {
    if (m_categories.at(i)->id == id) row = i;
  }
  const CategoryPtr category = m_categories.at(row);
  if (!category) return;
  m_highlightedCategory = row;
  if (m_gate.categoryNeedsPin(*category)) {
    emit selectionChanged();
    if (!m_app || !servicesOf(m_app).util) return;
    QPointer<ContentScreenController> self(this);
    servicesOf(m_app).util->showLockAlert(*m_app, [self, category] {
      if (!self) return;
      self->m_gate.unlock(*category);
      self->selectCategory(category->id);
    });
    return;
  }
  selectCategory(id);
}

void ContentScreenController::selectCategory(const QString& id) {
  // By id: the list may have changed while the prompt was open; an id no longer listed is ignored.
  int row = -1;
  for (int i = 0; i < m_categories.count(); ++i) {
    if (m_categories.at(i)->id == id) row = i;
  }
  if (row < 0) return;
  m_selectedCategoryId = id;
  m_selectedCategory = row;
  m_highlightedCategory = row;
  m_currentIndex = -1;
  m_currentId.clear();
  m_focusTimer.stop();
  m_detailsTimer.stop();
  ++m_detailsGeneration;
  clearPanel();
  m_dirty = true;
  computeLists();
  emit scrollGridToTop();
}

void ContentScreenController::hoverContent(int row) {
  const ContentPtr item = m_grid.at(row);
  if (!item) return;
  if (m_currentIndex != row || m_currentId != item->id) {
    m_currentIndex = row;
    m_currentId = item->id;
    emit selectionChanged();
  }
  m_hoveredId = item->id;
  m_detailsTimer.stop();
  m_focusTimer.start();
}

void ContentScreenController::applyHover() {
  const int row = m_grid.rowOf(m_hoveredId, m_currentIndex);
  const ContentPtr item = m_grid.at(row);
  if (!item || item->id != m_currentId) return;
  ++m_detailsGeneration;  // a details answer for an earlier item no longer fills the panel
  m_panel = Panel{};
  setPanelTitle(*item);
  reportCover(item->icon);
  m_detailsTimer.start();
}

void ContentScreenController::applyDetailsTimer() {
  if (m_hoveredId.isEmpty() || m_hoveredId != m_currentId) return;
  const ContentPtr item = m_grid.at(m_currentIndex);
  if (item && item->id == m_hoveredId) loadDetails(item);
}

void ContentScreenController::clearPanel() {
  m_panel = Panel{};
  emit panelChanged();
}

void ContentScreenController::setPanelTitle(const ContentModel& item) {
  m_panel.title = item.title;
  m_panel.cover = item.icon;
  emit panelChanged();
}

void ContentScreenController::reportCover(const QString& url) {
  if (m_coverTarget) QMetaObject::invokeMethod(m_coverTarget, "setCoverImage", Q_ARG(QString, url));
}

QString ContentScreenController::summaryRating(const QString& rating) {
  bool ok = false;
  const double value = rating.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return {};
  return QString::number(value, 'f', 1);
}

QCoro::Task<> ContentScreenController::loadDetails(ContentPtr item) {
  if (!item) co_return;
  const quint64 generation = ++m_detailsGeneration;
  // A plain M3U playlist has no panel to ask: its "panel" address is the playlist itself.
  if (globals().isM3u || !servicesOf(m_app).contents) co_return;
  QPointer<ContentScreenController> self(this);
  const ContentsType type = m_type;
  ++m_detailsRequests;
  const json::Object answer = co_await servicesOf(m_app).contents->getDetails(type, item->id);
  if (!self || generation != self->m_detailsGeneration || self->m_currentId != item->id) co_return;
  self->setPanelTitle(*item);
  const json::Value* info = json::find(answer, QLatin1StringView("info"));
  if (!info || !info->isObject()) co_return;  // a failed or empty answer: title and cover only
  const DetailSummary summary = DetailSummary::fromDetails(answer, type);
  Panel& panel = self->m_panel;
  panel.plot = summary.description;
  panel.releaseYear = summary.releaseYear;
  panel.duration = summary.duration;
  panel.languages = summary.countryCount + QLatin1Char(' ') + AppLocalizations::text(QStringLiteral("language"));
  panel.codec = summary.videoCodec;
  panel.rating = summaryRating(summary.rating);
  panel.genre = summary.genre;
  emit self->panelChanged();
}

bool ContentScreenController::needsPin(const ContentModel& item) const {
  // The item's own category counts wherever it is listed (All, Favourites, Continue), unless it was
  // opened through the PIN on this page; so does a category the parental lock hides.
  return m_gate.needsPin(allCategories(), item) || m_lockedIds.contains(item.categoryId);
}

void ContentScreenController::openContent(int row) {
  const ContentPtr item = m_grid.at(row);
  if (!item) return;
  if (!m_navigationAllowed) return;
  if (needsPin(*item) && m_app && servicesOf(m_app).util) {
    QPointer<ContentScreenController> self(this);
    servicesOf(m_app).util->showLockAlert(*m_app, [self, item] {
      if (self) self->openNow(item);
    });
    return;
  }
  openNow(item);
}

void ContentScreenController::openNow(ContentPtr item) {
  if (!m_navigationAllowed || !m_app || !item) return;
  m_navigationAllowed = false;
  m_pagesBeforeOpen = m_app->navigator()->pages().size();
  const QVariantMap inputs{{QStringLiteral("contentId"), item->id}};
  if (m_type == ContentsType::movie) {
    m_app->navigator()->push(QStringLiteral("contents/ContentDetailScreen"), inputs);
    return;
  }
  if (globals().isM3u && m_app->episodsBloc()) {
    // The seasons of an M3U series are in its record already; the page shows them from the
    // episode holder, which is filled first.
    m_app->episodsBloc()->loadEpisods(item, json::Object{});
    QPointer<ContentScreenController> self(this);
    QTimer::singleShot(kFocusDelayMs, this, [self, inputs] {
      if (self && self->m_app) self->m_app->navigator()->push(QStringLiteral("contents/SeriesDetailScreen"), inputs);
    });
    return;
  }
  m_app->navigator()->push(QStringLiteral("contents/SeriesDetailScreen"), inputs);
}

void ContentScreenController::setOrder(int order) {
  order = contentorder::OrderIndex::validOrder(order);
  m_orderLabelIndex = order;
  const bool changed = m_orderIndex != order;
  m_orderIndex = order;
  emit orderChanged();
  if (!changed) return;
  m_dirty = true;
  computeLists();
  emit scrollGridToTop();
}

void ContentScreenController::moveCategory(int from, int to) {
  if (!canDrag(from) || !canDrag(to) || from == to) return;
  const QString dragged = m_categories.at(from)->id;
  const QString target = m_categories.at(to)->id;
  const qsizetype targetPosition = m_categoryOrder.indexOf(target);
  if (!m_categoryOrder.contains(dragged) || targetPosition < 0) return;
  QStringList order = m_categoryOrder;
  order.removeAll(dragged);
  order.insert(std::min(targetPosition, order.size()), dragged);
  // An order the store refused is not shown either: the next start would undo it.
  StorageRepository* store = servicesOf(m_app).storage;
  if (!store || !store->saveStringData(categoryOrderKey(m_type), order.join(QLatin1Char(',')))) {
    tellChangesNotSaved(m_app);
    return;
  }
  m_categoryOrder = std::move(order);
  m_dirty = true;
  computeLists();
  // The dropped category is chosen as a click chooses it, through the PIN when it asks for one; the
  // list keeps what it listed meanwhile (the selection is an id, not the row the drop refilled).
  chooseCategory(dragged);
}

void ContentScreenController::setFocusArea(int area) {
  if (area < FilterArea || area > GridArea || m_focusArea == area) return;
  m_focusArea = area;
  emit focusAreaChanged();
}

bool ContentScreenController::handleKey(int key, int modifiers) {
  switch (m_focusArea) {
    case FilterArea:
      if (key == Qt::Key_Down && m_categories.count() > 0) {
        setFocusArea(CategoryArea);
        return true;
      }
      return false;
    case CategoryArea:
      return moveInCategories(key, modifiers & Qt::ControlModifier);
    case GridArea:
      return moveInGrid(key);
    default:
      return false;
  }
}

bool ContentScreenController::moveInCategories(int key, bool withCtrl) {
  const bool rtl = m_app && m_app->rightToLeft();
  const int toGrid = rtl ? Qt::Key_Left : Qt::Key_Right;
  int row = m_highlightedCategory < 0 ? m_selectedCategory : m_highlightedCategory;
  if (withCtrl && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    const CategoryPtr moving = m_categories.at(row);
    moveCategory(row, key == Qt::Key_Up ? row - 1 : row + 1);
    // The highlight goes with the category (or stays, when it could not move).
    if (moving) {
      for (int i = 0; i < m_categories.count(); ++i)
        if (m_categories.at(i) == moving) m_highlightedCategory = i;
    }
    emit selectionChanged();
    return true;
  }
  switch (key) {
    case Qt::Key_Up:
      if (row <= 0) {
        setFocusArea(FilterArea);
        return true;
      }
      m_highlightedCategory = row - 1;
      emit selectionChanged();
      return true;
    case Qt::Key_Down:
      if (row + 1 >= m_categories.count()) return true;
      m_highlightedCategory = row + 1;
      emit selectionChanged();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (const CategoryPtr category = m_categories.at(row)) chooseCategory(category->id);
      return true;
    default:
      if (key == toGrid && m_grid.count() > 0) {
        setFocusArea(GridArea);
        hoverContent(m_currentIndex >= 0 ? m_currentIndex : 0);
        return true;
      }
      return false;
  }
}

bool ContentScreenController::moveInGrid(int key) {
  const int count = m_grid.count();
  if (count == 0) return false;
  const bool rtl = m_app && m_app->rightToLeft();
  const int row = std::clamp(m_currentIndex, 0, count - 1);
  const int column = row % m_columns;
  // The grid is mirrored in right-to-left languages: "forward" is the left arrow there.
  const int forward = rtl ? Qt::Key_Left : Qt::Key_Right;
  const int backward = rtl ? Qt::Key_Right : Qt::Key_Left;
  int next = row;
  if (key == forward) {
    if (column + 1 < m_columns && row + 1 < count) next = row + 1;
  } else if (key == backward) {
    if (column == 0) {
      setFocusArea(CategoryArea);
      return true;
    }
    next = row - 1;
  } else if (key == Qt::Key_Down) {
    if (row + m_columns < count) {
      next = row + m_columns;
    } else if ((count - 1) / m_columns > row / m_columns) {
      next = count - 1;  // the last, shorter row: its last poster
    }
  } else if (key == Qt::Key_Up) {
    if (row >= m_columns) next = row - m_columns;
  } else if (key == Qt::Key_PageDown) {
    next = std::min(count - 1, row + m_columns * 3);
  } else if (key == Qt::Key_PageUp) {
    next = std::max(column, row - m_columns * 3);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    openContent(row);
    return true;
  } else {
    return false;
  }
  if (next != row || m_currentIndex != row) hoverContent(next);
  return true;
}
