/*
 * Runs a page that lists one person's movie credits and shows the selected one. start() clears the
 * list and launches the coroutine loadMovies(), which fills the model and selects the first
 * credit; the texts of the selection are looked up through that index and refreshed by
 * selectionChanged. Opening the search page switches the keys off, and followPages() switches them
 * on again when the navigator is back at its earlier depth. The app and the cast id must be set
 * before start(), since setting them loads nothing.
 */
#include "views/cast/CastMoviesScreenController.h"

#include "repositories/ContentRepository.h"
#include "repositories/DetailFacts.h"
#include "repositories/UtilRepository.h"
#include "views/contents/DetailScreenBase.h"
#include "views/shell/MyApp.h"

CastMoviesScreenController::CastMoviesScreenController(QObject* parent)
    : QObject(parent), m_movies(new CastMovieListModel(this)) {}

QString CastMoviesScreenController::voteText(const QString& voteAverage) {
  bool ok = false;
  const double vote = voteAverage.trimmed().toDouble(&ok);
  return QString::number(ok ? vote : 0.0, 'f', 1);
}

void CastMoviesScreenController::setApp(MyApp* app) {
  if (m_app == app) return;
  // Without this the old app's navigator would go on calling followPages() here.
  if (m_app) disconnect(m_app->navigator(), nullptr, this, nullptr);
  m_app = app;
  if (m_app) connect(m_app->navigator(), &Navigator::pagesChanged, this, &CastMoviesScreenController::followPages);
  emit appChanged();
}

void CastMoviesScreenController::setCastId(const QString& id) {
  if (m_castId == id) return;
  m_castId = id;
  emit castChanged();
}

QString CastMoviesScreenController::selectedTitle() const {
  const auto movie = selected();
  return movie ? movie->title : QString();
}

QString CastMoviesScreenController::selectedIcon() const {
  const auto movie = selected();
  return movie ? movie->icon : QString();
}

QString CastMoviesScreenController::selectedOverview() const {
  const auto movie = selected();
  return movie ? movie->overview : QString();
}

QString CastMoviesScreenController::selectedReleaseDate() const {
  const auto movie = selected();
  return movie ? movie->releaseDate : QString();
}

QString CastMoviesScreenController::selectedVote() const {
  const auto movie = selected();
  return movie ? voteText(movie->voteAverage) : QString();
}

bool CastMoviesScreenController::hasTrailer() const {
  const auto movie = selected();
  return movie && !movie->key.isEmpty();
}

void CastMoviesScreenController::start() {
  // Outdates every load still waiting: loadMovies() compares its number with this one when its
  // answer arrives.
  const quint64 generation = ++m_generation;
  m_movies->setRecords({});
  m_selected = -1;
  emit selectionChanged();
  // The flag is true from construction, so the first start() sends no signal.
  if (!m_loading) {
    m_loading = true;
    emit loadingChanged();
  }
  loadMovies(generation);
}

QCoro::Task<> CastMoviesScreenController::loadMovies(quint64 generation) {
  // The page can be destroyed while the request is out; this pointer then turns null.
  QPointer<CastMoviesScreenController> self(this);
  // Left without a value, it leads to the failure toast below; an empty list ends quietly with
  // nothing selected.
  std::optional<QList<CastMoviePtr>> movies;
  if (servicesOf(m_app).contents) movies = co_await servicesOf(m_app).contents->getMoviesOfCast(m_castId);
  // self is tested first, as m_generation belongs to an object that may be gone. An outdated load
  // leaves the loading flag on for the newer one to clear.
  if (!self || generation != m_generation) co_return;
  if (movies && !movies->isEmpty()) {
    // The records go in before the selection is announced, because the getters look the index up
    // in them.
    m_movies->setRecords(*movies);
    m_selected = 0;
    emit selectionChanged();
  }
  m_loading = false;
  emit loadingChanged();
  if (!movies && m_app && servicesOf(m_app).util)
    servicesOf(m_app).util->showToast(*m_app, DetailScreenBase::kFailedText);
}

void CastMoviesScreenController::select(int index) {
  // Ignoring an index out of range is what stops the arrow keys at both ends of the row.
  if (index < 0 || index >= m_movies->rowCount() || index == m_selected) return;
  m_selected = index;
  emit selectionChanged();
}

void CastMoviesScreenController::findMovie(int index) {
  if (index >= 0) select(index);
  const auto movie = selected();
  if (!movie || !m_keysEnabled || !m_app) return;
  // Keys go off and the depth is noted before push(), so a pagesChanged sent during the call
  // already finds both in place.
  setKeysEnabled(false);
  m_searchAtDepth = m_app->navigator()->pages().size();
  m_app->navigator()->push(QStringLiteral("search/SearchScreen"),
                           {{QStringLiteral("showBackButton"), true}, {QStringLiteral("initialText"), movie->title}});
}

void CastMoviesScreenController::followPages() {
  // With a noted depth of 2, the keys stay off while more than 2 pages are open and return at 2 or
  // fewer. A depth of -1 means no search page is awaited.
  if (m_searchAtDepth < 0 || !m_app || m_app->navigator()->pages().size() > m_searchAtDepth) return;
  m_searchAtDepth = -1;
  setKeysEnabled(true);
}

void CastMoviesScreenController::setKeysEnabled(bool enabled) {
  if (m_keysEnabled == enabled) return;
  m_keysEnabled = enabled;
  emit keysEnabledChanged();
}

void CastMoviesScreenController::openTrailer() {
  const auto movie = selected();
  if (!movie || !m_app) return;
  const QUrl url = details::trailerUrl(movie->key);
  if (!url.isEmpty()) m_app->openExternalUrl(url);
}

void CastMoviesScreenController::goBack() {
  // While the keys are off the search page was opened on top, and pop() would not be meant for
  // this page.
  if (m_app && m_keysEnabled) m_app->navigator()->pop();
}

bool CastMoviesScreenController::handleKey(int key) {
  if (!m_keysEnabled) return false;
  // The row of cards is mirrored in right-to-left languages: the next card is to the left there.
  if (m_app && m_app->rightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
    key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
  switch (key) {
    case Qt::Key_Escape:
      goBack();
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
      // Selects the first card when there is no selection; otherwise select() gets the current
      // index and changes nothing.
      select(std::max(m_selected, 0));
      return true;
    case Qt::Key_Left:
      // On the first card this passes -1, which select() ignores.
      select(m_selected < 0 ? 0 : m_selected - 1);
      return true;
    case Qt::Key_Right:
      select(m_selected < 0 ? 0 : m_selected + 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      findMovie();
      return true;
    default:
      return false;
  }
}
