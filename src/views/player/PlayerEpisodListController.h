#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "blocs/episods/EpisodsState.h"

class MyApp;

// The episode strip of the series player: the episodes of the selected season, the highlighted
// entry, its keys and where the strip scrolls. It answers a position in the season's episodes, or
// -1 for no choice.
class PlayerEpisodListController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  // episodRef values of the season, in state order.
  Q_PROPERTY(QVariantList episods READ episods NOTIFY episodsChanged)
  Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)
  // The entry the strip scrolls to as its first visible one; -1 leaves the strip where it is.
  Q_PROPERTY(int firstVisible READ firstVisible NOTIFY firstVisibleChanged)

 public:
  explicit PlayerEpisodListController(QObject* parent = nullptr);

  // The season's episodes: those whose season is the season number of the selected season.
  static QList<EpisodPtr> seasonEpisods(const EpisodsState& state);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QVariantList episods() const;
  int count() const { return int(m_episods.size()); }
  int highlighted() const { return m_highlighted; }
  int firstVisible() const { return m_firstVisible; }

  // Takes the season's episodes and the playing episode from `state` (setApp does it with the
  // application's episode state).
  void show(const EpisodsState& state);

  // After the first frame: the episode that plays is highlighted, and beyond the sixth the strip
  // scrolls so that the entry two before it comes first.
  Q_INVOKABLE void afterFirstLayout();
  // The strip took the focus: it shows the highlighted entry as a move would.
  Q_INVOKABLE void focused();
  // `mirrored`: the strip runs right to left, so the arrow keys follow what the user sees.
  Q_INVOKABLE bool handleKey(int key, bool mirrored = false);
  Q_INVOKABLE void clicked(int index);
  Q_INVOKABLE void close() { emit answered(-1); }

 signals:
  void appChanged();
  void episodsChanged();
  void highlightedChanged();
  void firstVisibleChanged();
  void answered(int index);

 private:
  void highlight(int index);
  void scrollFor(int index, int threshold);

  QPointer<MyApp> m_app;
  QList<EpisodPtr> m_episods;
  int m_playing = -1;
  int m_highlighted = -1;
  int m_firstVisible = -1;
};
