#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QStringList>
#include <optional>
#include <utility>

#include "blocs/episods/EpisodsState.h"
#include "views/contents/DetailScreenBase.h"
#include "views/contents/EpisodListModel.h"

// Logic of a series' detail page: its facts from the panel's detail answer, the seasons and episodes
// (held by the episode state holder, which this page loads and clears), the season tabs and the
// episode grid, resuming at the episode watched last, play, trailer and favourite.
//
// The episode state holder is shared with the players: the page follows its state, whoever changed
// it. Only the page that loaded it clears it, so a page closing late cannot empty the series a newer
// page has opened.
class SeriesDetailScreenController : public DetailScreenBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(EpisodListModel* episodModel READ episodModel CONSTANT)
  Q_PROPERTY(QStringList seasonNames READ seasonNames NOTIFY episodsChanged)
  Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex NOTIFY episodsChanged)
  Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex NOTIFY episodsChanged)
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

 public:
  explicit SeriesDetailScreenController(QObject* parent = nullptr);
  ~SeriesDetailScreenController() override;

  // The episodes shown under the selected season tab: those whose season is that season's number.
  static QList<EpisodPtr> shownEpisods(const EpisodsState& state);
  // Where "continue-watch-episods" (entries "seriesId:episodId-fraction") says the series was left:
  // the season position and the position of the episode among that season's episodes. Nothing when
  // the list names no episode of the series that is among `state`'s episodes.
  static std::optional<std::pair<int, int>> resumePosition(const QString& continueList, const QString& seriesId,
                                                           const EpisodsState& state);

  EpisodListModel* episodModel() const { return m_episods; }
  QStringList seasonNames() const { return m_seasonNames; }
  int selectedSeasonIndex() const { return m_selectedSeason; }
  int selectedEpisodIndex() const { return m_selectedEpisod; }
  int columns() const { return m_columns; }
  void setColumns(int columns);

  Q_INVOKABLE void selectSeason(int index);
  Q_INVOKABLE void selectEpisod(int index);
  // Plays shown episode `index` (the first when negative) after the PIN when the series needs it.
  Q_INVOKABLE void playEpisod(int index);
  // The Play button: the selected episode.
  Q_INVOKABLE void play();
  Q_INVOKABLE bool handleKey(int key);
  void goBack() override;

 signals:
  void episodsChanged();
  void columnsChanged();
  // The grid goes back to its top (a season was chosen).
  void scrollEpisodsToTop();

 protected:
  void load(quint64 generation) override;

 private:
  QCoro::Task<> loadDetails(quint64 generation);
  // Waits (bounded) until the holder has built the series; false when it failed, was cleared or
  // replaced, or the page went away.
  QCoro::Task<bool> waitUntilLoaded(quint64 generation);
  QCoro::Task<> resume(quint64 generation);
  void rebuild();
  void releaseEpisods();
  EpisodsBloc* bloc() const;

  EpisodListModel* m_episods;
  QStringList m_seasonNames;
  int m_selectedSeason = 0;
  int m_selectedEpisod = -1;
  int m_columns = 4;
};
