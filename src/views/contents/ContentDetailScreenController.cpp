/*
 * Fills a movie's detail page and turns its keys and pointer events into actions. A load empties
 * the cast row, then a coroutine asks for the details and the cast in turn and shows each answer
 * as it arrives; the generation ties an answer to its load, so a late one changes nothing. The
 * selected tile and the active flag change together in selectCast and leaveCastRow, which both
 * announce it.
 */
#include "views/contents/ContentDetailScreenController.h"

#include "repositories/ContentRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/MyApp.h"

ContentDetailScreenController::ContentDetailScreenController(QObject* parent)
    : DetailScreenBase(ContentsType::movie, parent), m_cast(new CastListModel(this)) {}

void ContentDetailScreenController::load(quint64 generation) {
  m_cast->setRecords({});
  leaveCastRow();
  if (globals().isM3u) return;
  loadDetails(generation);
}

QCoro::Task<> ContentDetailScreenController::loadDetails(quint64 generation) {
  if (!servicesOf(app()).contents) {
    setLoading(false);
    co_return;
  }
  ContentRepository& repository = *servicesOf(app()).contents;
  // The page can be destroyed while a request is awaited. This pointer then turns null, and it has
  // to be checked after each co_await before a member is touched.
  QPointer<ContentDetailScreenController> self(this);
  const ContentPtr movie = record();
  const std::optional<json::Object> answer = co_await repository.fetchDetails(ContentsType::movie, movie->id);
  // A superseded load leaves without touching the loading flag or the toast, so it cannot end the
  // display of a newer load.
  if (!self || !current(generation)) co_return;
  bool failed = !answer;
  if (answer) applyFacts(details::readFacts(*answer, ContentsType::movie));
  // The cast is asked for even when the details failed: it comes from another service.
  const std::optional<QList<CastPtr>> cast = co_await repository.getCasts(movie->tmdb);
  if (!self || !current(generation)) co_return;
  if (!cast) failed = true;
  // An empty cast is a valid answer, not a failure: the list that load cleared simply stays empty.
  if (cast && !cast->isEmpty()) m_cast->setRecords(*cast);
  setLoading(false);
  if (failed) showToast(kFailedText);
}

void ContentDetailScreenController::play() {
  if (!record() || !navigationAllowed()) return;
  throughParentalGate([this] {
    pushGuarded(QStringLiteral("player/PlayerScreen"), {{QStringLiteral("contentType"), QStringLiteral("movie")},
                                                        {QStringLiteral("contentId"), record()->id}});
  });
}

bool ContentDetailScreenController::selectCast(int index) {
  if (index < 0 || index >= m_cast->rowCount()) return false;
  // Repeated hover events on the selected tile succeed without another signal.
  if (m_selectedCast == index && m_castRowActive) return true;
  m_selectedCast = index;
  m_castRowActive = true;
  emit castSelectionChanged();
  return true;
}

void ContentDetailScreenController::leaveCastRow() {
  if (m_selectedCast == -1 && !m_castRowActive) return;
  m_selectedCast = -1;
  m_castRowActive = false;
  emit castSelectionChanged();
}

void ContentDetailScreenController::hoverCast(int index) {
  selectCast(index);
}

void ContentDetailScreenController::openCast(int index) {
  const CastPtr member = m_cast->at(index);
  if (!member || !navigationAllowed()) return;
  selectCast(index);
  pushGuarded(QStringLiteral("cast/CastMoviesScreen"), {{QStringLiteral("castId"), member->id},
                                                        {QStringLiteral("castName"), member->name},
                                                        {QStringLiteral("castIcon"), member->icon}});
}

bool ContentDetailScreenController::handleKey(int key) {
  if (!navigationAllowed()) return false;
  // The cast row is mirrored in right-to-left languages: the next tile is to the left there.
  if (m_app && m_app->rightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
    key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
  // From here Key_Right means the next tile in both reading directions.
  switch (key) {
    case Qt::Key_Escape:
      goBack();
      return true;
    case Qt::Key_Down:
      // With nothing selected, max(-1, 0) picks tile 0; inside the row the current tile is kept.
      selectCast(std::max(m_selectedCast, 0));
      return true;
    case Qt::Key_Up:
      if (m_castRowActive) leaveCastRow();
      return true;
    case Qt::Key_Left:
      if (m_selectedCast > 0)
        selectCast(m_selectedCast - 1);
      else if (m_selectedCast < 0)
        selectCast(0);
      return true;
    case Qt::Key_Right:
      // On the last tile the index runs one too far, for example 5 of 5 tiles, and selectCast
      // refuses it, so the selection stays.
      selectCast(m_selectedCast < 0 ? 0 : m_selectedCast + 1);
      return true;
    case Qt::Key_Tab:
      if (m_castRowActive)
        leaveCastRow();
      else
        selectCast(std::max(m_selectedCast, 0));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_castRowActive && m_selectedCast >= 0)
        openCast(m_selectedCast);
      else
        play();
      return true;
    default:
      return false;
  }
}
