/*
 * Holds the strip's list, highlight and scroll position for the view. show() copies the season's
 * episodes and the playing index out of the state but leaves the highlight alone;
 * afterFirstLayout() turns that index into the highlight, so show() has to run before it. Keys and
 * clicks move the highlight through highlight(), and scrollFor() derives the first visible entry
 * from it. A choice leaves through answered().
 */
#include "views/player/PlayerEpisodListController.h"

#include "blocs/episods/EpisodsBloc.h"
#include "views/rows/RecordRefs.h"
#include "views/shell/MyApp.h"

PlayerEpisodListController::PlayerEpisodListController(QObject* parent) : QObject(parent) {}

// A selected index outside the seasons, or a null season, gives an empty list. Positions in the
// result agree with those PlayerScreenController::skip counts, since both drop null episodes and
// other seasons and keep state order.
QList<EpisodPtr> PlayerEpisodListController::seasonEpisods(const EpisodsState& state) {
  const int index = state.selectedSeasonIndex();
  if (index < 0 || index >= state.seasons().size() || !state.seasons()[index]) return {};
  const QString season = state.seasons()[index]->seasonNumber;
  QList<EpisodPtr> episods;
  for (const EpisodPtr& episod : state.episods())
    if (episod && episod->season == season) episods.append(episod);
  return episods;
}

void PlayerEpisodListController::setApp(MyApp* app) {
  if (app == m_app) return;
  m_app = app;
  emit appChanged();
  if (EpisodsBloc* bloc = m_app ? m_app->episodsBloc() : nullptr) show(bloc->state());
}

void PlayerEpisodListController::show(const EpisodsState& state) {
  m_episods = seasonEpisods(state);
  m_playing = state.selectedEpisodIndex();
  emit episodsChanged();
}

QVariantList PlayerEpisodListController::episods() const {
  QVariantList list;
  list.reserve(m_episods.size());
  for (const EpisodPtr& episod : m_episods) list.append(QVariant::fromValue(EpisodRef{episod}));
  return list;
}

void PlayerEpisodListController::afterFirstLayout() {
  highlight(m_playing < count() ? m_playing : -1);
  scrollFor(m_highlighted, 5);
}

void PlayerEpisodListController::focused() {
  scrollFor(m_highlighted, 2);
}

bool PlayerEpisodListController::handleKey(int key, bool mirrored) {
  const bool forward = mirrored ? key == Qt::Key_Left : key == Qt::Key_Right;
  const bool backward = mirrored ? key == Qt::Key_Right : key == Qt::Key_Left;
  if (key == Qt::Key_Escape) {
    emit answered(-1);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    emit answered(m_highlighted);
  } else if (forward) {
    // From no highlight (-1) the first forward press lands on 0. At the last entry nothing moves,
    // but the key still counts as handled.
    if (m_highlighted + 1 < count()) {
      highlight(m_highlighted + 1);
      scrollFor(m_highlighted, 2);
    }
  } else if (backward) {
    if (m_highlighted > 0) {
      highlight(m_highlighted - 1);
      scrollFor(m_highlighted, 2);
    }
  } else {
    return false;
  }
  return true;
}

void PlayerEpisodListController::clicked(int index) {
  if (index < 0 || index >= count()) return;
  highlight(index);
  emit answered(index);
}

void PlayerEpisodListController::highlight(int index) {
  if (index == m_highlighted) return;
  m_highlighted = index;
  emit highlightedChanged();
}

void PlayerEpisodListController::scrollFor(int index, int threshold) {
  // With threshold 2, index 3 makes entry 1 the first visible; up to the threshold the old value
  // stays. The signal goes out even when the value is unchanged, so focused() can prompt the view
  // again.
  if (index <= threshold) return;
  m_firstVisible = index - 2;
  emit firstVisibleChanged();
}
