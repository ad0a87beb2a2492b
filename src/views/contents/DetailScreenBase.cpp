/*
 * Keeps the state of a detail page for one catalogue item and runs its actions: trailer,
 * favourite, back, and opening further pages. The app and the id have to be set before start(),
 * because neither setter looks up the record. start() finds the record, shows what it already
 * holds and hands a fresh generation number to load(); applyFacts() then lays fetched details over
 * those values. pushGuarded() and followPages() share a stack depth that keeps navigation locked
 * while a pushed page is open.
 */
#include "views/contents/DetailScreenBase.h"

#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/parental/ParentalGate.h"
#include "views/shell/MyApp.h"

const QString DetailScreenBase::kFailedText = QStringLiteral("Failed to load the details");
const QString DetailScreenBase::kAddedText = QStringLiteral("Added to favorite");
const QString DetailScreenBase::kRemovedText = QStringLiteral("Removed from favorite");
const QString DetailScreenBase::kNotSavedText = QStringLiteral("Favorite not saved");

namespace {

// Toasts about the page's own actions sit just above the bottom edge.
constexpr qreal kToastBottom = 50;

// Linear search that skips null entries and gives null when no id matches. Any type other than
// movie is looked up among the series.
ContentPtr findRecord(const ContentState& state, ContentsType type, const QString& id) {
  const QList<ContentPtr>& list = type == ContentsType::movie ? state.movies() : state.series();
  for (const ContentPtr& record : list) {
    if (record && record->id == id) return record;
  }
  return nullptr;
}

}  // namespace

DetailScreenBase::DetailScreenBase(ContentsType type, QObject* parent) : QObject(parent), m_type(type) {}

void DetailScreenBase::setApp(MyApp* app) {
  if (m_app == app) return;
  // Cuts the old app's signals to this page first; otherwise its navigator could still unlock
  // navigation here.
  if (m_app) {
    disconnect(m_app->navigator(), nullptr, this, nullptr);
    if (m_app->contentBloc()) disconnect(m_app->contentBloc(), nullptr, this, nullptr);
  }
  m_app = app;
  if (m_app) {
    connect(m_app->navigator(), &Navigator::pagesChanged, this, &DetailScreenBase::followPages);
    // Another page of the same item (a cast page's "find movie" opens it again) may change its
    // favourite mark: the button shows the record's, not the one this page read when it opened.
    if (ContentBloc* contents = m_app->contentBloc())
      connect(contents, &ContentBloc::stateChanged, this, [this] {
        if (m_record && m_liked != m_record->liked) {
          m_liked = m_record->liked;
          emit likedChanged();
        }
      });
  }
  emit appChanged();
}

void DetailScreenBase::setContentId(const QString& id) {
  if (m_contentId == id) return;
  m_contentId = id;
  emit contentIdChanged();
}

QString DetailScreenBase::title() const {
  return m_record ? m_record->title : QString();
}

void DetailScreenBase::start() {
  // Each start takes the next number, so work begun by an earlier start can be told from the
  // latest.
  const quint64 generation = ++m_generation;
  ContentBloc* contents = m_app ? m_app->contentBloc() : nullptr;
  m_record = contents ? findRecord(contents->state(), m_type, m_contentId) : nullptr;
  // Clears the facts of a previous item; the record's icon and trailer fill in until applyFacts()
  // runs.
  m_facts = details::Facts{};
  m_liked = m_record && m_record->liked;
  m_backdrop = m_record ? m_record->icon : QString();
  m_trailer = m_record ? m_record->trailer : QString();
  emit recordChanged();
  emit factsChanged();
  emit likedChanged();
  if (!m_record) {
    setLoading(false);
    return;
  }
  // An M3U playlist has no panel to ask for details: nothing is fetched, nothing is waited for.
  setLoading(!globals().isM3u);
  load(generation);
}

void DetailScreenBase::applyFacts(const details::Facts& facts) {
  // Without info, the values taken from the record stay. With it, an empty backdrop keeps the
  // current picture, while the trailer is replaced even by an empty one.
  if (!facts.hasInfo) return;
  m_facts = facts;
  m_trailer = facts.trailer;
  if (!facts.backdrop.isEmpty()) m_backdrop = facts.backdrop;
  emit factsChanged();
}

void DetailScreenBase::setLoading(bool loading) {
  if (m_loading == loading) return;
  m_loading = loading;
  emit loadingChanged();
}

void DetailScreenBase::showToast(const QString& text) {
  if (m_app && servicesOf(m_app).util) servicesOf(m_app).util->showToast(*m_app, text, kToastBottom);
}

void DetailScreenBase::openTrailer() {
  const QUrl url = details::trailerUrl(m_trailer);
  // A browser that cannot be started is not reported.
  if (m_app && url.isValid() && !url.isEmpty()) m_app->openExternalUrl(url);
}

void DetailScreenBase::toggleLike() {
  if (!m_record || !m_app) return;
  ContentBloc* contents = m_app->contentBloc();
  if (!contents) return;
  // The opposite of what the button shows, as a state: the holder changes the record (and this
  // button) only once the store took the new list.
  const bool wanted = !m_liked;
  contents->liked(m_type, m_record->id, wanted);
  // Read back from the record after the call. For example, wanting true while the record still
  // says false leaves the button as it was and shows the not-saved toast.
  const bool saved = m_record->liked == wanted;
  if (m_liked != m_record->liked) {
    m_liked = m_record->liked;
    emit likedChanged();
  }
  showToast(!saved ? kNotSavedText : wanted ? kAddedText : kRemovedText);
}

void DetailScreenBase::goBack() {
  if (!m_app || !m_navigationAllowed) return;
  m_app->navigator()->pop();
}

bool DetailScreenBase::pushGuarded(const QString& page, const QVariantMap& inputs) {
  if (!m_app || !m_navigationAllowed) return false;
  // Taken before the push, as the depth to return to: pushed at 2, the stack grows to 3 and
  // navigation stays locked; back at 2, followPages() unlocks it. Until then a second push or
  // goBack() does nothing.
  m_pushedAtDepth = m_app->navigator()->pages().size();
  setNavigationAllowed(false);
  m_app->navigator()->push(page, inputs);
  return true;
}

void DetailScreenBase::followPages() {
  // A depth of -1 means no guarded push is pending, so other stack changes are ignored.
  if (m_pushedAtDepth < 0 || !m_app) return;
  if (m_app->navigator()->pages().size() > m_pushedAtDepth) return;
  m_pushedAtDepth = -1;
  setNavigationAllowed(true);
}

void DetailScreenBase::setNavigationAllowed(bool allowed) {
  if (m_navigationAllowed == allowed) return;
  m_navigationAllowed = allowed;
  emit navigationAllowedChanged();
}

bool DetailScreenBase::needsPin() const {
  if (!m_record || !m_app || !m_app->contentBloc()) return false;
  const ContentState& state = m_app->contentBloc()->state();
  return parental::needsPin(m_type == ContentsType::movie ? state.movieCategories() : state.seriesCategories(),
                            *m_record);
}

// Runs the action at once when no PIN is needed, else hands it to the lock alert. The guarded
// pointer drops the action if the page is destroyed before the alert calls back.
void DetailScreenBase::throughParentalGate(const std::function<void()>& open) {
  if (!needsPin()) {
    open();
    return;
  }
  if (!m_app || !servicesOf(m_app).util) return;
  servicesOf(m_app).util->showLockAlert(*m_app, [self = QPointer<DetailScreenBase>(this), open] {
    if (self) open();
  });
}
