#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "shared/utils/ContentsType.h"
#include "views/contents/ContentCategoryListModel.h"
#include "views/contents/ContentGridModel.h"
#include "views/contents/ContentOrderIndex.h"
#include "views/parental/ParentalGate.h"
#include "views/shell/MyApp.h"

// Logic of the movie and series page: the category column (pseudo-categories, hidden categories
// left out, the user's order, the category filter), the grid in one of five orders, the summary of
// the current item with its cover, opening an item through the parental gate, and the keys.
//
// The grid's orders are permutations of the catalogue built once each (ContentOrderIndex.h); a large
// catalogue is sorted on a worker and the result applied in one step, only if nothing newer was asked
// for meanwhile. Details answers are dropped in the same way when the user has moved on.
class ContentScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // The home screen (or whatever takes `setCoverImage(url)`): told the cover of the current item.
  Q_PROPERTY(QObject* coverTarget READ coverTarget WRITE setCoverTarget NOTIFY coverTargetChanged)
  Q_PROPERTY(QString contentsType READ contentsType WRITE setContentsType NOTIFY contentsTypeChanged)
  Q_PROPERTY(ContentCategoryListModel* categories READ categories CONSTANT)
  Q_PROPERTY(ContentGridModel* contents READ contents CONSTANT)
  Q_PROPERTY(int selectedCategoryIndex READ selectedCategoryIndex NOTIFY selectionChanged)
  Q_PROPERTY(int highlightedCategoryIndex READ highlightedCategoryIndex NOTIFY selectionChanged)
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY selectionChanged)
  Q_PROPERTY(int orderIndex READ orderIndex NOTIFY orderChanged)
  Q_PROPERTY(int orderLabelIndex READ orderLabelIndex NOTIFY orderChanged)
  Q_PROPERTY(QStringList orderLabels READ orderLabels CONSTANT)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool sorting READ sorting NOTIFY sortingChanged)
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
  Q_PROPERTY(int focusArea READ focusArea NOTIFY focusAreaChanged)
  Q_PROPERTY(QString title READ title NOTIFY panelChanged)
  Q_PROPERTY(QString cover READ cover NOTIFY panelChanged)
  Q_PROPERTY(QString plot READ plot NOTIFY panelChanged)
  Q_PROPERTY(QString releaseYear READ releaseYear NOTIFY panelChanged)
  Q_PROPERTY(QString duration READ duration NOTIFY panelChanged)
  Q_PROPERTY(QString languages READ languages NOTIFY panelChanged)
  Q_PROPERTY(QString codec READ codec NOTIFY panelChanged)
  Q_PROPERTY(QString rating READ rating NOTIFY panelChanged)
  Q_PROPERTY(QString genre READ genre NOTIFY panelChanged)

 public:
  enum FocusArea { FilterArea = 0, CategoryArea, GridArea };
  Q_ENUM(FocusArea)

  static constexpr int kFocusDelayMs = 50;
  static constexpr int kDetailsDelayMs = 400;
  // Rows 0 to 2 keep their places: without a filter they are the pseudo-categories.
  static constexpr int kFixedRows = 3;

  explicit ContentScreenController(QObject* parent = nullptr);
  ~ContentScreenController() override;

  // Catalogues of at least this many items are sorted on a worker (a smaller one sorts well within
  // a frame). Tests lower it to take the worker path with small catalogues.
  static void setWorkerThreshold(int items);
  static int workerThreshold();

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  // The state holder the page follows; by default the root's. Tests give their own.
  void setContentBloc(ContentBloc* bloc);
  QObject* coverTarget() const { return m_coverTarget; }
  void setCoverTarget(QObject* target);
  QString contentsType() const { return m_inputType; }
  void setContentsType(const QString& type);
  ContentsType type() const { return m_type; }

  ContentCategoryListModel* categories() { return &m_categories; }
  ContentGridModel* contents() { return &m_grid; }
  int selectedCategoryIndex() const { return m_selectedCategory; }
  int highlightedCategoryIndex() const { return m_highlightedCategory; }
  int currentIndex() const { return m_currentIndex; }
  int orderIndex() const { return m_orderIndex; }
  int orderLabelIndex() const { return m_orderLabelIndex; }
  QStringList orderLabels() const;
  bool loading() const { return m_loading; }
  bool sorting() const { return m_sortPending; }
  int columns() const { return m_columns; }
  void setColumns(int columns);
  int focusArea() const { return m_focusArea; }
  QString title() const { return m_panel.title; }
  QString cover() const { return m_panel.cover; }
  QString plot() const { return m_panel.plot; }
  QString releaseYear() const { return m_panel.releaseYear; }
  QString duration() const { return m_panel.duration; }
  QString languages() const { return m_panel.languages; }
  QString codec() const { return m_panel.codec; }
  QString rating() const { return m_panel.rating; }
  QString genre() const { return m_panel.genre; }
  bool navigationAllowed() const { return m_navigationAllowed; }
  // The id of the current item ("" when none).
  QString currentId() const { return m_currentId; }
  // How many details requests were sent (tests check that a later one replaced an earlier one).
  int detailsRequests() const { return m_detailsRequests; }

  // Start of the page: reads the hidden categories of the type and computes the lists.
  Q_INVOKABLE void start();

  // A click on a category row (or Enter on it): asks for the PIN first when the page's gate wants
  // it (an adult category not opened yet), then lists the category. By id: an id no longer listed
  // is ignored.
  Q_INVOKABLE void chooseCategory(const QString& id);
  // The pointer entered a poster (or the keys moved to it).
  Q_INVOKABLE void hoverContent(int row);
  // A click on a poster (or Enter on the current one).
  Q_INVOKABLE void openContent(int row);
  // The order button's choice.
  Q_INVOKABLE void setOrder(int order);
  // Whether the category row may be dragged or receive a drop.
  Q_INVOKABLE bool canDrag(int row) const { return row >= kFixedRows && row < m_categories.count(); }
  // Drops the category of row `from` on row `to`: the saved order changes and `to` is chosen.
  Q_INVOKABLE void moveCategory(int from, int to);
  // The filter field, the category column or the grid took the keyboard focus (by pointer or Tab).
  Q_INVOKABLE void setFocusArea(int area);
  // Keys of the page; true when the key was used.
  // `modifiers`: Qt::KeyboardModifiers; with Ctrl, Up and Down on the category column move the
  // highlighted category itself, as a drag does.
  Q_INVOKABLE bool handleKey(int key, int modifiers = 0);

  // The rating of the summary: one decimal when it reads as a number, else nothing.
  static QString summaryRating(const QString& rating);
  // The last resumed id from the first entry of a continue-watching list ("id-0.40", "series:episode-0.40").
  static QString resumedIdOf(const QString& continueList, ContentsType type);

 signals:
  void appChanged();
  void coverTargetChanged();
  void contentsTypeChanged();
  void selectionChanged();
  void orderChanged();
  void loadingChanged();
  void sortingChanged();
  void columnsChanged();
  void focusAreaChanged();
  void panelChanged();
  // The lists were computed again.
  void listsChanged();
  // The view scrolls the grid (or both lists) back to the top.
  void scrollGridToTop();
  void scrollCategoriesToTop();

 private:
  struct Panel {
    QString title, cover, plot, releaseYear, duration, languages, codec, rating, genre;
  };
  struct Lists {
    QList<CategoryPtr> categories;
    QList<ContentPtr> items;
    int selected = -1;
  };

  ContentBloc* bloc() const;
  void onStateChanged();
  void readLockedCategories();
  // Recomputes the lists when the catalogue, the filter or a choice changed.
  void computeLists();
  // Sorts on a worker; computeLists runs again when the result is in.
  void startSortJob(int order);
  QList<CategoryPtr> arrangeCategories(const QList<CategoryPtr>& categories);
  bool shows(const CategoryModel& category, const ContentModel& item) const;
  void selectCategory(const QString& id);
  void setCurrent(int row);
  void applyHover();
  void applyDetailsTimer();
  QCoro::Task<> loadDetails(ContentPtr item);
  void clearPanel();
  void setPanelTitle(const ContentModel& item);
  void reportCover(const QString& url);
  void openNow(ContentPtr item);
  bool needsPin(const ContentModel& item) const;
  QList<CategoryPtr> allCategories() const;
  QList<ContentPtr> allItems() const;
  void setLoading(bool loading);
  void setSortPending(bool pending);
  bool moveInGrid(int key);
  bool moveInCategories(int key, bool withCtrl);

  QPointer<MyApp> m_app;
  QPointer<ContentBloc> m_bloc;
  bool m_ownBloc = false;  // set by setContentBloc: the root's holder is not taken over it
  QPointer<QObject> m_coverTarget;
  QString m_inputType = QStringLiteral("movie");
  ContentsType m_type = ContentsType::movie;
  bool m_started = false;

  ContentCategoryListModel m_categories;
  ContentGridModel m_grid;
  std::unique_ptr<contentorder::OrderIndex> m_index;
  QList<CategoryPtr> m_sourceCategories;
  // The last counts of the category column and what they were counted for.

  // The category the grid lists, by id (the filter may hide its row; its row, or -1, follows), and
  // the adult categories opened through the PIN while the page lives.
  QString m_selectedCategoryId;
  int m_selectedCategory = -1;
  parental::Gate m_gate;
  int m_highlightedCategory = -1;
  int m_currentIndex = -1;
  QString m_currentId;
  int m_orderIndex = contentorder::ByAdded;
  int m_orderLabelIndex = contentorder::ByNumber;
  bool m_dirty = true;
  QString m_filterSeen;
  QSet<QString> m_lockedIds;
  QStringList m_categoryOrder;
  QString m_lastResumedId;
  bool m_navigationAllowed = true;
  qsizetype m_pagesBeforeOpen = -1;
  Panel m_panel;
  bool m_loading = false;
  int m_columns = 5;
  int m_focusArea = CategoryArea;

  // Latest wins: every sort job and every details request takes the next number; an answer whose
  // number is no longer the latest is dropped.
  quint64 m_sortGeneration = 0;
  int m_sortOrderPending = -1;
  bool m_sortPending = false;
  quint64 m_detailsGeneration = 0;
  int m_detailsRequests = 0;

  QTimer m_focusTimer;
  QTimer m_detailsTimer;
  QString m_hoveredId;
};
