#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "blocs/common/BlocBase.h"
#include "blocs/episods/EpisodsEvent.h"
#include "blocs/episods/EpisodsState.h"

class ContentBloc;
class PlayerRepository;
class StorageRepository;

namespace episods {

// The playlist's episode marks, read once per load.
struct Marks {
  QSet<QString> favorites;       // "favorite-episods": series id, "-", episode id
  QSet<QString> watched;         // "watched-episods"
  QStringList continueWatching;  // "continue-watch-episods": series id, ":", episode id, "-", fraction
};

struct Lists {
  QList<SeasonPtr> seasons;
  QList<EpisodPtr> episods;
};

// The seasons that have episodes and all episodes of a panel series, from its detail answer.
// `seasonWord` names the seasons the answer does not describe ("Season" 3). Nothing when the answer
// cannot be read: no "episodes", an empty per-season list in the list form, a season key that is
// not a whole number and matches no described season, or a record that does not build. Pure: may
// run on a worker.
std::optional<Lists> buildPanelEpisods(const QString& seriesId, const QString& seriesTitle, const QString& seriesIcon,
                                       const json::Object& details, const Marks& marks, const QString& seasonWord);

}  // namespace episods

// The state holder of the series that is open, shared by the series pages and the players: its
// seasons and episodes (from the panel's detail answer, or from the M3U record), the selected season
// and episode, the episode search text, and the episodes' favourite, watched and continue-watching
// marks. The first episode of a series to become a favourite (or watched) makes the series one
// through the content state holder. Filtering by season and search text is the pages' work.
//
// A panel series is built on a worker. Leaving the series (clear) or opening another one makes
// every step still waiting drop its result, so a cleared holder is never refilled late; every
// waiting step also stops when the holder is gone.
class EpisodsBloc : public Bloc<EpisodsState> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("created by the application root")
  Q_PROPERTY(EpisodsState state READ state NOTIFY stateChanged)

 public:
  // `content` receives the series marks; it may be null (no series marks are sent then).
  EpisodsBloc(PlayerRepository& player, StorageRepository& storage, ContentBloc* content, QObject* parent = nullptr);

  // Sends one event; its handler starts at once and the outcome arrives as published states.
  void add(EpisodsEvent event);

  void loadEpisods(const ContentPtr& series, const json::Object& details) { add(LoadEpisods{series, details}); }
  Q_INVOKABLE void searchTitle(const QString& title) { add(SearchEpisodsTitle{title}); }
  Q_INVOKABLE void liked(const QString& key, bool value) { add(LikedEpisod{key, value}); }
  Q_INVOKABLE void watched(const QString& key) { add(WatchedEpisod{key}); }
  Q_INVOKABLE void addToContinueEpisods(const QString& key, double progress) {
    add(AddToContinueEpisods{key, progress});
  }
  // The season shown (its first episode selected), and the episode selected in it.
  Q_INVOKABLE void selectSeason(int index) { add(SelectEpisod{true, index}); }
  Q_INVOKABLE void selectEpisod(int index) { add(SelectEpisod{false, index}); }
  Q_INVOKABLE void clear() { add(ClearEpisods{}); }

  // The localized word that names generated seasons; tests replace it.
  void setSeasonWord(std::function<QString()> word) { m_seasonWord = std::move(word); }

 private:
  QCoro::Task<> onLoadEpisods(LoadEpisods event);
  void onSearchEpisodsTitle(SearchEpisodsTitle event);
  void onLikedEpisod(LikedEpisod event);
  void onWatchedEpisod(WatchedEpisod event);
  void onAddToContinueEpisods(AddToContinueEpisods event);
  QCoro::Task<> onSelectEpisod(SelectEpisod event);
  void onClearEpisods();

  episods::Marks readMarks() const;

  PlayerRepository& m_player;
  StorageRepository& m_storage;
  QPointer<ContentBloc> m_content;
  std::function<QString()> m_seasonWord;
  // Raised by every load and clear: a step that waited and finds it changed drops its result.
  quint64 m_generation = 0;
};
