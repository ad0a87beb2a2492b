#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "views/home/HomeScreenController.h"
#include "views/search/CatalogueIndex.h"
#include "views/search/PushedPageGuard.h"
#include "views/search/ResultRowModel.h"
#include "views/shell/MyApp.h"

// Logic of the search screen: channels, movies and series of the loaded catalogue whose title
// contains the typed text, in three rows the user walks with the keys or the pointer, and opening
// a result (through the parental gate) by its record's id.
//
// Searching runs on a worker over per-catalogue keys (CatalogueIndex); every keystroke starts a new
// search and only the latest one's results are shown. A longer text that contains the previous one
// only looks again at the previous matches.
class SearchScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(HomeScreenController* home READ home WRITE setHome NOTIFY homeChanged)
  Q_PROPERTY(bool subPage READ subPage WRITE setSubPage NOTIFY subPageChanged)
  Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
  Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortIndexChanged)
  Q_PROPERTY(ResultRowModel* channels READ channels CONSTANT)
  Q_PROPERTY(ResultRowModel* movies READ movies CONSTANT)
  Q_PROPERTY(ResultRowModel* series READ series CONSTANT)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
  Q_PROPERTY(bool showChannelRow READ showChannelRow NOTIFY rowsChanged)
  Q_PROPERTY(bool showMovieRow READ showMovieRow NOTIFY rowsChanged)
  Q_PROPERTY(bool showSeriesRow READ showSeriesRow NOTIFY rowsChanged)
  Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

 public:
  enum Row { NoRow = 0, ChannelRow, MovieRow, SeriesRow };
  Q_ENUM(Row)

  // One search: the three lists' keys, the text and the order; `previous` are the matches of an
  // earlier text that this one contains (per list, or null to look at everything).
  struct Query {
    std::array<std::shared_ptr<const CatalogueIndex>, 3> indexes;  // channels, movies, series
    QString text;                                                  // as typed
    bool all = false;  // an empty text shows everything (the screen opened as a page of its own)
    CatalogueOrder order = CatalogueOrder::added;
    std::array<std::shared_ptr<const std::vector<int>>, 3> previous;
  };
  struct Outcome {
    std::array<std::shared_ptr<const std::vector<int>>, 3> matches;  // list order, for narrowing
    std::array<std::vector<int>, 3> shown;                           // what the rows show, in order
  };
  // The search itself; pure, runs on a worker.
  static Outcome run(const Query& query);

  explicit SearchScreenController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  HomeScreenController* home() const { return m_home; }
  void setHome(HomeScreenController* home);
  bool subPage() const { return m_subPage; }
  void setSubPage(bool subPage);
  QString searchText() const { return m_searchText; }
  void setSearchText(const QString& text);
  int sortIndex() const { return m_sortIndex; }
  void setSortIndex(int index);
  ResultRowModel* channels() const { return m_rows[0]; }
  ResultRowModel* movies() const { return m_rows[1]; }
  ResultRowModel* series() const { return m_rows[2]; }
  bool loading() const;
  bool searching() const { return m_searching; }
  bool showChannelRow() const { return !m_subPage && channels()->count() > 0; }
  bool showMovieRow() const { return m_subPage || movies()->count() > 0; }
  bool showSeriesRow() const { return m_subPage || series()->count() > 0; }
  int selectedRow() const { return m_selectedRow; }
  int selectedIndex() const { return m_selectedIndex; }
  // Results of the search started last have been shown (tests wait for it).
  quint64 shownGeneration() const { return m_shownGeneration; }
  quint64 generation() const { return m_generation; }

  // `mirrored`: the page is laid out right to left (Left and Right trade places).
  Q_INVOKABLE bool handleKey(int key, bool mirrored = false);
  // Pointer over a card (without scrolling) or a key move (with scrolling).
  Q_INVOKABLE void select(int row, int index, bool scroll = false);
  // A click, or Enter on the selected card.
  Q_INVOKABLE void open(int row, int index);
  // The Back button of the screen opened as a page of its own.
  Q_INVOKABLE void back();

 signals:
  void appChanged();
  void homeChanged();
  void subPageChanged();
  void searchTextChanged();
  void sortIndexChanged();
  void loadingChanged();
  void searchingChanged();
  void rowsChanged();
  void selectionChanged();
  // The view scrolls the selected card into sight (and the rows, for the first card of a row) and,
  // 50 ms later, gives it the keyboard focus.
  void selectionMoved(int row, int index, bool scroll);
  void focusSearchField();
  // A new order: the result area goes back to its top.
  void scrollResultsToTop();

 private:
  void followContent();
  void refresh();
  QCoro::Task<> search(Query query, quint64 generation, std::array<QList<ChannelPtr>, 1> channels,
                       std::array<QList<ContentPtr>, 2> contents);
  void setSearching(bool searching);
  void openRecord(int row, int index);
  ResultRowModel* rowModel(int row) const;

  QPointer<MyApp> m_app;
  QPointer<HomeScreenController> m_home;
  bool m_subPage = false;
  QString m_searchText;
  int m_sortIndex = 0;
  std::array<ResultRowModel*, 3> m_rows{};
  int m_selectedRow = NoRow;
  int m_selectedIndex = -1;
  bool m_searching = false;
  bool m_loading = false;

  // The catalogue the indexes were made from (compared by list identity).
  // The catalogue's lists as published (to tell a new catalogue), and what is searched.
  QList<ChannelPtr> m_channelSource;
  QList<ContentPtr> m_movieSource;
  QList<ContentPtr> m_seriesSource;
  QList<ChannelPtr> m_channelList;
  QList<ContentPtr> m_movieList;
  QList<ContentPtr> m_seriesList;
  std::array<std::shared_ptr<const CatalogueIndex>, 3> m_indexes;
  // Matches of the last finished search, for the next text that contains it.
  QString m_lastFolded;
  std::array<std::shared_ptr<const std::vector<int>>, 3> m_lastMatches;

  quint64 m_generation = 0;
  quint64 m_shownGeneration = 0;
  PushedPageGuard m_pages;
};
