#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include "views/cast/CastListModels.h"
#include "views/contents/DetailScreenBase.h"

// Logic of a movie's detail page: its facts, plot and cast (from the panel and TMDB), play, trailer
// and favourite, the cast row's selection and the keys. Play and a cast member push the player and
// the cast movies page by id; only one of them at a time.
class ContentDetailScreenController : public DetailScreenBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(CastListModel* castModel READ castModel CONSTANT)
  Q_PROPERTY(int selectedCastIndex READ selectedCastIndex NOTIFY castSelectionChanged)
  Q_PROPERTY(bool castRowActive READ castRowActive NOTIFY castSelectionChanged)

 public:
  explicit ContentDetailScreenController(QObject* parent = nullptr);

  CastListModel* castModel() const { return m_cast; }
  int selectedCastIndex() const { return m_selectedCast; }
  bool castRowActive() const { return m_castRowActive; }

  // Plays the movie in the full-screen player (after the PIN when its category or title is adult).
  Q_INVOKABLE void play();
  // The pointer over a cast tile selects it; a click opens that person's movies.
  Q_INVOKABLE void hoverCast(int index);
  Q_INVOKABLE void openCast(int index);
  // Key-down of the page; true when the key was used. Nothing is used while a page pushed from here
  // is open.
  Q_INVOKABLE bool handleKey(int key);

 signals:
  void castSelectionChanged();

 protected:
  void load(quint64 generation) override;

 private:
  QCoro::Task<> loadDetails(quint64 generation);
  // Selects cast tile `index` when it exists (the row becomes active); false when there is none.
  bool selectCast(int index);
  void leaveCastRow();

  CastListModel* m_cast;
  int m_selectedCast = -1;
  bool m_castRowActive = false;
};
