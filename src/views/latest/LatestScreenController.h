#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "repositories/PanelGuide.h"
#include "views/home/HomeScreenController.h"
#include "views/search/CatalogueIndex.h"
#include "views/search/PushedPageGuard.h"
#include "views/search/ResultRowModel.h"
#include "views/shell/MyApp.h"

class ContentRepository;

// Logic of the home screen's first body: the latest movies and series in two rows of at most 40
// cards, a preview of the card under the cursor (its details are asked of the panel once the
// cursor has rested on it for 400 ms), the keys, and opening a card (through the parental gate) on
// its detail page.
//
// The rows are picked on a worker: with 100,000 movies, reading their dates (or lower-casing their
// titles for an A-Z order) costs several frames. A new catalogue or order starts a new pick and
// only the latest one is shown; the keys of one catalogue are made once and kept for its next orders.
class LatestScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(HomeScreenController* home READ home WRITE setHome NOTIFY homeChanged)
  Q_PROPERTY(ResultRowModel* movies READ movies CONSTANT)
  Q_PROPERTY(ResultRowModel* series READ series CONSTANT)
  Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY sortIndexChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool rowsPending READ rowsPending NOTIFY rowsPendingChanged)
  Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
  Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)
  Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY previewChanged)
  Q_PROPERTY(QString previewImage READ previewImage NOTIFY previewChanged)
  Q_PROPERTY(QString description READ description NOTIFY detailsChanged)
  Q_PROPERTY(QString releaseYear READ releaseYear NOTIFY detailsChanged)
  Q_PROPERTY(QString duration READ duration NOTIFY detailsChanged)
  Q_PROPERTY(QString countryCount READ countryCount NOTIFY detailsChanged)
  Q_PROPERTY(QString videoCodec READ videoCodec NOTIFY detailsChanged)
  Q_PROPERTY(QString rating READ rating NOTIFY detailsChanged)
  Q_PROPERTY(QString genre READ genre NOTIFY detailsChanged)

 public:
  enum Row { NoRow = 0, MovieRow, SeriesRow };
  Q_ENUM(Row)

  static constexpr int kRowLength = 40;
  static constexpr int kDetailsDelayMs = 400;

  explicit LatestScreenController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  HomeScreenController* home() const { return m_home; }
  void setHome(HomeScreenController* home);
  ResultRowModel* movies() const { return m_movies; }
  ResultRowModel* series() const { return m_series; }
  int sortIndex() const { return m_sortIndex; }
  void setSortIndex(int index);
  bool loading() const { return m_loading; }
  // A pick of the rows is on its way (the rows still show the previous one).
  bool rowsPending() const { return m_rowsPending; }
  int selectedRow() const { return m_selectedRow; }
  int selectedIndex() const { return m_selectedIndex; }
  bool keysEnabled() const { return m_keysEnabled; }
  QString previewTitle() const { return m_previewTitle; }
  QString previewImage() const { return m_previewImage; }
  QString description() const { return m_details.description; }
  QString releaseYear() const { return m_details.releaseYear; }
  QString duration() const { return m_details.duration; }
  QString countryCount() const { return m_details.countryCount; }
  QString videoCodec() const { return m_details.videoCodec; }
  QString rating() const { return m_details.rating; }
  QString genre() const { return m_details.genre; }
  // Detail requests made so far (each one a panel request), for tests.
  int detailRequests() const { return m_detailRequests; }

  // The repository the details are asked of (the application root's when none is set).
  void setContentRepository(ContentRepository* contents) { m_contents = contents; }

  // The catalogue the rows are picked from (what a published content state gives); the same lists
  // again change nothing.
  void showCatalogue(const QList<ContentPtr>& movies, const QList<ContentPtr>& series);

  // The positions of the rows in `order`; the keys are made first when `movieIndex`/`seriesIndex`
  // are null. Pure; runs on the worker.
  struct RowPick {
    std::shared_ptr<const CatalogueIndex> movieIndex, seriesIndex;
    std::vector<int> movies, series;
  };
  static RowPick pickRows(const QList<ContentPtr>& movies, const QList<ContentPtr>& series,
                          std::shared_ptr<const CatalogueIndex> movieIndex,
                          std::shared_ptr<const CatalogueIndex> seriesIndex, CatalogueOrder order);

  // `mirrored`: the page is laid out right to left (Left and Right trade places).
  Q_INVOKABLE bool handleKey(int key, bool mirrored = false);
  // Pointer over a card (without scrolling) or a key move (with scrolling).
  Q_INVOKABLE void select(int row, int index, bool scroll = false);
  // A click, or Enter on the selected card.
  Q_INVOKABLE void open(int row, int index);

 signals:
  void appChanged();
  void homeChanged();
  void sortIndexChanged();
  void loadingChanged();
  void rowsPendingChanged();
  void selectionChanged();
  void keysEnabledChanged();
  void previewChanged();
  void detailsChanged();
  // The view scrolls the row to the card (when asked) and, 50 ms later, gives it the focus.
  void selectionMoved(int row, int index, bool scroll);
  // The user left the rows to the left: the side menu may take over.
  void leftToMenu();

 private:
  void followContent();
  void refreshRows();
  QCoro::Task<> computeRows(quint64 generation, QList<ContentPtr> movies, QList<ContentPtr> series,
                            std::shared_ptr<const CatalogueIndex> movieIndex,
                            std::shared_ptr<const CatalogueIndex> seriesIndex, CatalogueOrder order);
  void applyRows(const QList<ContentPtr>& movies, const QList<ContentPtr>& series, const RowPick& pick);
  void setRowsPending(bool pending);
  void preview(int row, int index);
  void loadDetailsOfSelection();
  QCoro::Task<> loadDetails(ContentsType type, QString id, quint64 generation);
  void setKeysEnabled(bool enabled);
  void openRecord(int row, const ContentPtr& record);
  ResultRowModel* rowModel(int row) const;

  QPointer<MyApp> m_app;
  QPointer<HomeScreenController> m_home;
  ContentRepository* m_contents = nullptr;
  ResultRowModel* m_movies;
  ResultRowModel* m_series;
  int m_sortIndex = 0;
  bool m_loading = false;
  int m_selectedRow = NoRow;
  int m_selectedIndex = -1;
  bool m_keysEnabled = true;
  QString m_previewTitle;
  QString m_previewImage;
  DetailSummary m_details;
  QTimer m_detailsTimer;
  quint64 m_detailsGeneration = 0;
  int m_detailRequests = 0;

  // The catalogue's lists as published (to tell a new catalogue), and what the rows draw from.
  QList<ContentPtr> m_movieSource;
  QList<ContentPtr> m_seriesSource;
  QList<ContentPtr> m_movieList;
  QList<ContentPtr> m_seriesList;
  std::shared_ptr<const CatalogueIndex> m_movieIndex;
  std::shared_ptr<const CatalogueIndex> m_seriesIndex;
  bool m_hasCatalogue = false;
  bool m_rowsPending = false;
  quint64 m_rowsGeneration = 0;
  // The pick started last, read by queued picks to skip themselves; shared with the worker, which
  // may outlive the page.
  std::shared_ptr<std::atomic<quint64>> m_latestPick = std::make_shared<std::atomic<quint64>>(0);
  PushedPageGuard m_pages;
};
