#pragma once

#include <QtQml/qqmlregistration.h>

#include "views/setting/SettingPanelController.h"

// The clear-history panel: three check rows (movies, series, live), all unchecked when it opens; OK
// clears the checked kinds through the catalogue state holder, so that the store and every screen
// lose them together. Favourites are never touched.
class SettingClearHistoryController : public SettingPanelController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool movies READ movies NOTIFY checksChanged)
  Q_PROPERTY(bool series READ series NOTIFY checksChanged)
  Q_PROPERTY(bool live READ live NOTIFY checksChanged)

 public:
  enum Item { Movies = 0, Series = 1, Live = 2 };
  Q_ENUM(Item)

  explicit SettingClearHistoryController(QObject* parent = nullptr);

  bool movies() const { return m_movies; }
  bool series() const { return m_series; }
  bool live() const { return m_live; }

  // A click on a row.
  Q_INVOKABLE void toggle(int item);
  // Up and Down walk the rows (Movies, Series, Live) and on to OK and CANCEL; Enter or Space toggles
  // the selected row (the movies row when none is selected) or presses the selected button.
  Q_INVOKABLE bool handleKey(int key);
  Q_INVOKABLE void ok() override;

 signals:
  void checksChanged();

 private:
  bool m_movies = false;
  bool m_series = false;
  bool m_live = false;
};
