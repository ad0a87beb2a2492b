#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QPointer>

#include "views/cast/CastListModels.h"
#include "views/shell/MyApp.h"

// Logic of the cast movies page: one person's movie credits from TMDB, the selected one shown large,
// the find-movie action (the search page with the credit's title) and the trailer.
class CastMoviesScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString castId READ castId WRITE setCastId NOTIFY castChanged)
  Q_PROPERTY(CastMovieListModel* movieModel READ movieModel CONSTANT)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(bool keysEnabled READ keysEnabled NOTIFY keysEnabledChanged)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedOverview READ selectedOverview NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedReleaseDate READ selectedReleaseDate NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedVote READ selectedVote NOTIFY selectionChanged)
  Q_PROPERTY(bool hasTrailer READ hasTrailer NOTIFY selectionChanged)

 public:
  explicit CastMoviesScreenController(QObject* parent = nullptr);

  // A vote average with one decimal ("7" shows 7.0); a text that is not a number shows 0.0.
  static QString voteText(const QString& voteAverage);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString castId() const { return m_castId; }
  void setCastId(const QString& id);
  CastMovieListModel* movieModel() const { return m_movies; }
  bool loading() const { return m_loading; }
  bool keysEnabled() const { return m_keysEnabled; }
  int selectedIndex() const { return m_selected; }
  bool hasSelection() const { return bool(selected()); }
  QString selectedTitle() const;
  QString selectedIcon() const;
  QString selectedOverview() const;
  QString selectedReleaseDate() const;
  QString selectedVote() const;
  bool hasTrailer() const;

  // Reads the person's credits (a page's start).
  Q_INVOKABLE void start();
  Q_INVOKABLE void select(int index);
  // Opens the search page with the selected credit's title; with an index, that credit is selected first.
  Q_INVOKABLE void findMovie(int index = -1);
  Q_INVOKABLE void openTrailer();
  Q_INVOKABLE void goBack();
  Q_INVOKABLE bool handleKey(int key);

 signals:
  void appChanged();
  void castChanged();
  void loadingChanged();
  void keysEnabledChanged();
  void selectionChanged();

 private:
  QCoro::Task<> loadMovies(quint64 generation);
  CastMoviePtr selected() const { return m_movies->at(m_selected); }
  void setKeysEnabled(bool enabled);
  void followPages();

  QPointer<MyApp> m_app;
  QString m_castId;
  CastMovieListModel* m_movies;
  bool m_loading = true;
  bool m_keysEnabled = true;
  int m_selected = -1;
  qsizetype m_searchAtDepth = -1;
  quint64 m_generation = 0;
};
