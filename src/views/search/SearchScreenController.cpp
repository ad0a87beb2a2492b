#include "views/search/SearchScreenController.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "shared/utils/SingleThreadPool.h"
#include "views/home/HomeScreenController.h"
#include "views/parental/ParentalGate.h"
#include "views/search/KeyDirection.h"
#include "views/shell/MyApp.h"

namespace {

// Searches have a thread of their own; a search that is no longer the latest is dropped unstarted.
QThreadPool& searchPool() {
  static QThreadPool* pool = newSingleThreadPool();
  return *pool;
}

// The number of the search started last, read by queued searches to skip themselves.
std::atomic<quint64> g_latestSearch{0};

template <class Ptr>
QList<Ptr> pick(const QList<Ptr>& list, const std::vector<int>& positions) {
  QList<Ptr> out;
  out.reserve(qsizetype(positions.size()));
  for (int i : positions)
    if (i >= 0 && i < list.size()) out.append(list[i]);
  return out;
}

}  // namespace

SearchScreenController::Outcome SearchScreenController::run(const Query& query) {
  Outcome out;
  const QString folded = CatalogueIndex::fold(query.text);
  for (size_t k = 0; k < 3; ++k) {
    const auto& index = query.indexes[k];
    if (!index || (folded.isEmpty() && !query.all)) {
      out.matches[k] = std::make_shared<const std::vector<int>>();
      continue;
    }
    auto matches = std::make_shared<const std::vector<int>>(index->matches(folded, query.previous[k].get()));
    // Channels keep the loaded order; movies and series follow the chosen order.
    out.shown[k] = k == 0 ? *matches : index->inOrder(*matches, query.order);
    out.matches[k] = std::move(matches);
  }
  return out;
}

SearchScreenController::SearchScreenController(QObject* parent) : QObject(parent) {
  for (auto& row : m_rows) row = new ResultRowModel(this);
}

void SearchScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  if (m_app && m_app->contentBloc()) disconnect(m_app->contentBloc(), nullptr, this, nullptr);
  m_app = app;
  if (m_app && m_app->contentBloc())
    connect(m_app->contentBloc(), &ContentBloc::stateChanged, this, &SearchScreenController::followContent);
  emit appChanged();
  followContent();
}

void SearchScreenController::setHome(HomeScreenController* home) {
  if (m_home == home) return;
  m_home = home;
  emit homeChanged();
}

void SearchScreenController::setSubPage(bool subPage) {
  if (m_subPage == subPage) return;
  m_subPage = subPage;
  emit subPageChanged();
  emit rowsChanged();
  refresh();
}

void SearchScreenController::setSearchText(const QString& text) {
  if (m_searchText == text) return;
  m_searchText = text;
  emit searchTextChanged();
  refresh();
}

void SearchScreenController::setSortIndex(int index) {
  if (index < 0 || index > 4) return;
  if (m_sortIndex != index) {
    m_sortIndex = index;
    emit sortIndexChanged();
    refresh();
  }
  emit scrollResultsToTop();
}

bool SearchScreenController::loading() const {
  return m_loading;
}

void SearchScreenController::followContent() {
  ContentBloc* bloc = m_app ? m_app->contentBloc() : nullptr;
  const bool loadingNow = bloc && bloc->state().status() == ContentProcessStatus::LOADING;
  if (loadingNow != m_loading) {
    m_loading = loadingNow;
    emit loadingChanged();
  }
  const QList<ChannelPtr> channels = bloc ? bloc->state().channels() : QList<ChannelPtr>();
  const QList<ContentPtr> movies = bloc ? bloc->state().movies() : QList<ContentPtr>();
  const QList<ContentPtr> series = bloc ? bloc->state().series() : QList<ContentPtr>();
  // Marks and selections publish new states over the same lists: only a new catalogue is indexed.
  const bool same = channels.constData() == m_channelSource.constData() && channels.size() == m_channelSource.size() &&
                    movies.constData() == m_movieSource.constData() && movies.size() == m_movieSource.size() &&
                    series.constData() == m_seriesSource.constData() && series.size() == m_seriesSource.size();
  if (same && m_indexes[0]) return;
  m_channelSource = channels;
  m_movieSource = movies;
  m_seriesSource = series;
  // Items of the categories the parental lock hides are not searched at all.
  m_channelList =
      parental::withoutHidden(channels, parental::hiddenCategories(servicesOf(m_app).storage, ContentsType::channel));
  m_movieList =
      parental::withoutHidden(movies, parental::hiddenCategories(servicesOf(m_app).storage, ContentsType::movie));
  m_seriesList =
      parental::withoutHidden(series, parental::hiddenCategories(servicesOf(m_app).storage, ContentsType::series));
  m_indexes = {CatalogueIndex::ofChannels(m_channelList), CatalogueIndex::ofContents(m_movieList),
               CatalogueIndex::ofContents(m_seriesList)};
  m_lastFolded.clear();
  m_lastMatches = {};
  refresh();
}

void SearchScreenController::refresh() {
  const quint64 generation = ++m_generation;
  g_latestSearch.store(generation);
  if (m_searchText.isEmpty() && !m_subPage) {
    // Nothing typed on the home page: no rows, at once.
    for (ResultRowModel* row : m_rows) row->clear();
    m_shownGeneration = generation;
    setSearching(false);
    if (m_selectedRow != NoRow || m_selectedIndex != -1) {
      m_selectedRow = NoRow;
      m_selectedIndex = -1;
      emit selectionChanged();
    }
    emit rowsChanged();
    return;
  }
  Query query;
  query.indexes = m_indexes;
  query.text = m_searchText;
  query.all = m_subPage;
  query.order = CatalogueIndex::orderFromIndex(m_sortIndex);
  const QString folded = CatalogueIndex::fold(m_searchText);
  if (!m_lastFolded.isEmpty() && folded.contains(m_lastFolded)) query.previous = m_lastMatches;
  setSearching(true);
  search(std::move(query), generation, {m_channelList}, {m_movieList, m_seriesList});
}

QCoro::Task<> SearchScreenController::search(Query query, quint64 generation, std::array<QList<ChannelPtr>, 1> channels,
                                             std::array<QList<ContentPtr>, 2> contents) {
  QPointer<SearchScreenController> self(this);
  // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
  auto job = QtConcurrent::run(&searchPool(), [query, generation]() -> std::optional<Outcome> {
    if (g_latestSearch.load() != generation) return std::nullopt;
    return run(query);
  });
  const std::optional<Outcome> outcome = co_await job;
  if (!self || generation != self->m_generation || !outcome) co_return;
  // The lists the search ran over are the ones whose records are shown, even if a newer catalogue
  // has arrived meanwhile (its own search is then already on its way).
  self->m_rows[0]->setChannels(pick(channels[0], outcome->shown[0]));
  self->m_rows[1]->setContents(pick(contents[0], outcome->shown[1]));
  self->m_rows[2]->setContents(pick(contents[1], outcome->shown[2]));
  if (query.indexes == self->m_indexes) {
    self->m_lastFolded = CatalogueIndex::fold(query.text);
    self->m_lastMatches = outcome->matches;
  }
  self->m_shownGeneration = generation;
  // A selection points into rows that changed: it starts again from nothing.
  if (self->m_selectedRow != NoRow || self->m_selectedIndex != -1) {
    self->m_selectedRow = NoRow;
    self->m_selectedIndex = -1;
    emit self->selectionChanged();
  }
  self->setSearching(false);
  emit self->rowsChanged();
}

void SearchScreenController::setSearching(bool searching) {
  if (m_searching == searching) return;
  m_searching = searching;
  emit searchingChanged();
}

ResultRowModel* SearchScreenController::rowModel(int row) const {
  switch (row) {
    case ChannelRow:
      return m_rows[0];
    case MovieRow:
      return m_rows[1];
    case SeriesRow:
      return m_rows[2];
    default:
      return nullptr;
  }
}

void SearchScreenController::select(int row, int index, bool scroll) {
  if (row < NoRow || row > SeriesRow) return;
  if (m_selectedRow != row || m_selectedIndex != index) {
    m_selectedRow = row;
    m_selectedIndex = index;
    emit selectionChanged();
  }
  if (row != NoRow) emit selectionMoved(row, index, scroll);
}

bool SearchScreenController::handleKey(int key, bool mirrored) {
  key = logicalKey(key, mirrored);
  const bool arrow = key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_Up;
  if (m_selectedRow == NoRow) {
    if (!arrow) return false;
    // The first card of the first row that has one: the channel row is hidden on a page of its own
    // and, like an empty row, has no card to move to.
    int row = ChannelRow;
    if (!showChannelRow()) row = movies()->count() > 0 || series()->count() == 0 ? MovieRow : SeriesRow;
    select(row, 0, true);
    return true;
  }
  ResultRowModel* model = rowModel(m_selectedRow);
  const int count = model ? model->count() : 0;
  switch (key) {
    case Qt::Key_Right:
      if (m_selectedIndex + 1 < count) select(m_selectedRow, m_selectedIndex + 1, true);
      return true;
    case Qt::Key_Left:
      if (m_selectedIndex > 0) select(m_selectedRow, m_selectedIndex - 1, true);
      return true;
    case Qt::Key_Down:
      if (m_selectedRow == ChannelRow)
        select(MovieRow, 0, true);
      else if (m_selectedRow == MovieRow)
        select(SeriesRow, 0, true);
      return true;
    case Qt::Key_Up:
      if (m_selectedRow == ChannelRow || (m_selectedRow == MovieRow && !showChannelRow())) {
        select(NoRow, -1);
        emit focusSearchField();
      } else if (m_selectedRow == MovieRow) {
        select(ChannelRow, 0, true);
      } else {
        select(MovieRow, 0, true);
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      open(m_selectedRow, m_selectedIndex);
      return true;
    default:
      return false;
  }
}

void SearchScreenController::open(int row, int index) {
  ResultRowModel* model = rowModel(row);
  if (!model || index < 0 || index >= model->count() || !m_app) return;
  ContentBloc* bloc = m_app->contentBloc();
  if (!bloc) return;
  const ContentState& state = bloc->state();
  bool guarded = false;
  if (row == ChannelRow)
    guarded = parental::needsPin(state.channelCategories(), *model->channelAt(index));
  else
    guarded = parental::needsPin(row == MovieRow ? state.movieCategories() : state.seriesCategories(),
                                 *model->contentAt(index));
  if (!guarded) {
    openRecord(row, index);
    return;
  }
  // The record itself is remembered, not its place: the rows may change while the prompt is open.
  const QString id = model->idAt(index);
  QPointer<SearchScreenController> self(this);
  if (!servicesOf(m_app).util) return;
  servicesOf(m_app).util->showLockAlert(*m_app, [self, row, id] {
    if (!self) return;
    ResultRowModel* rows = self->rowModel(row);
    for (int i = 0; rows && i < rows->count(); ++i) {
      if (rows->idAt(i) == id) {
        self->openRecord(row, i);
        return;
      }
    }
  });
}

void SearchScreenController::openRecord(int row, int index) {
  ResultRowModel* model = rowModel(row);
  if (!model || !m_app) return;
  const QString id = model->idAt(index);
  if (row == ChannelRow) {
    // The live TV page finds the channel by its id among everything it shows, whatever order and
    // hidden categories it applies.
    if (m_home) m_home->replaceBody(QStringLiteral("channels/ChannelsScreen"), {{QStringLiteral("channelId"), id}});
    return;
  }
  if (row == MovieRow) {
    m_pages.push(m_app->navigator(), QStringLiteral("contents/ContentDetailScreen"),
                 {{QStringLiteral("contentId"), id}});
    return;
  }
  if (m_pages.isOpen()) return;
  const ContentPtr series = model->contentAt(index);
  if (globals().isM3u && m_app->episodsBloc() && series) {
    // An M3U series carries its episodes: they are handed over before the page asks for them.
    m_app->episodsBloc()->loadEpisods(series, json::Object{});
    QPointer<SearchScreenController> self(this);
    [](QPointer<SearchScreenController> self, QString id) -> QCoro::Task<> {
      QTimer timer;
      timer.setSingleShot(true);
      timer.start(50);
      co_await timer;
      if (self && self->m_app)
        self->m_pages.push(self->m_app->navigator(), QStringLiteral("contents/SeriesDetailScreen"),
                           {{QStringLiteral("contentId"), id}});
    }(self, id);
    return;
  }
  m_pages.push(m_app->navigator(), QStringLiteral("contents/SeriesDetailScreen"), {{QStringLiteral("contentId"), id}});
}

void SearchScreenController::back() {
  if (!m_app) return;
  if (ContentBloc* bloc = m_app->contentBloc()) {
    bloc->selectCategory(-1);
    bloc->selectChannel(-1);
  }
  m_app->navigator()->pop();
}
