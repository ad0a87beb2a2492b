#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include "blocs/common/BlocBase.h"
#include "blocs/content/ContentEvent.h"
#include "blocs/content/ContentState.h"

class ContentRepository;
class PlayerRepository;
class StorageRepository;
class XmltvGuideService;

// The state holder of the loaded catalogue, shared by every screen: it loads the selected
// playlist's catalogue (panel or M3U), keeps the search text, the live TV selection, the catch-up
// programme list and the playlist's hidden categories, and applies favourite, watched and continue-watching marks to
// the stored lists and to the records in memory. It neither filters locked categories nor sorts.
class ContentBloc : public Bloc<ContentState> {
  Q_OBJECT
  Q_PROPERTY(ContentState state READ state NOTIFY stateChanged)

 public:
  ContentBloc(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
              QObject* parent = nullptr);

  // The guide service an M3U load hands its guide addresses and channels to (none: no XMLTV guide).
  void setGuideService(XmltvGuideService* guides) { m_guides = guides; }

  // Sends one event; its handler starts at once and the outcome arrives as published states.
  void add(ContentEvent event);

  Q_INVOKABLE void loadContents(const QString& m3uUrl = QString()) { add(LoadContents{m3uUrl}); }
  Q_INVOKABLE void searchTitle(const QString& title) { add(SearchContentTitle{title}); }
  Q_INVOKABLE void clearSearch(bool resetSelection) { add(ClearContentSearch{resetSelection}); }
  void liked(ContentsType type, const QString& id, bool value) { add(LikedContent{type, id, value}); }
  void watched(ContentsType type, const QString& id) { add(WatchedContent{type, id}); }
  Q_INVOKABLE void addToContinueMovies(const QString& id, double progress) { add(AddToContinueMovies{id, progress}); }
  Q_INVOKABLE void removeFromContinueMovies(const QString& id) { add(RemoveFromContinueMovies{id}); }
  void clearLocalContent(ContentsType type) { add(ClearLocalContent{type}); }
  // The live category shown (its channel selection is dropped), and the live channel selected in it.
  Q_INVOKABLE void selectCategory(int index) { add(SelectChannel{true, index}); }
  Q_INVOKABLE void selectChannel(int index) { add(SelectChannel{false, index}); }
  void updatePrograms(const QList<ProgramPtr>& programs) { add(UpdatePrograms{programs}); }
  Q_INVOKABLE void selectProgram(int index) { add(SelectProgram{index}); }
  Q_INVOKABLE void clear() { add(ClearContents{}); }
  // Stores the hidden categories of `type` (movie, series or channel) for the selected playlist and
  // publishes them (LOCK, then LOCKED), so that every screen leaves them out at once.
  void lockCategories(ContentsType type, const QStringList& ids) { add(LockCategories{type, ids}); }

 private:
  QCoro::Task<> onLoadContents(LoadContents event);
  QCoro::Task<> onSearchContentTitle(SearchContentTitle event);
  QCoro::Task<> onClearContentSearch(ClearContentSearch event);
  QCoro::Task<> onLikedContent(LikedContent event);
  QCoro::Task<> onWatchedContent(WatchedContent event);
  QCoro::Task<> onAddToContinueMovies(AddToContinueMovies event);
  QCoro::Task<> onRemoveFromContinueMovies(RemoveFromContinueMovies event);
  void onClearLocalContent(ClearLocalContent event);
  void onSelectChannel(SelectChannel event);
  void onUpdatePrograms(UpdatePrograms event);
  void onSelectProgram(SelectProgram event);
  void onClearContents();
  void onLockCategories(LockCategories event);

  // Hands the records of a replaced catalogue to a worker to be freed there: dropping a few hundred
  // thousand records takes longer than the user-interface thread may stall.
  void disposeLater(ContentState old);

  ContentRepository& m_contents;
  PlayerRepository& m_player;
  StorageRepository& m_storage;
  XmltvGuideService* m_guides = nullptr;
  // Every load and every clear takes the next number. Only the load holding the latest one may
  // store or publish: an older one was replaced (by another playlist's load, or by a clear).
  quint64 m_loadGeneration = 0;
};
