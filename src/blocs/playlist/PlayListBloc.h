#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <functional>

#include "blocs/common/BlocBase.h"
#include "blocs/playlist/PlayListState.h"

// Holds the device's playlists and the selected playlist for every page.
//   UpdatePlayLists: publish UPDATED with the new list (selection unchanged).
//   SelectPlayList:  unless the sender has already selected, run playlist selection (without
//                    navigation) and wait for it; then publish SELECTED with the given identifier.
// Events are handled as they arrive; a waiting selection does not hold back later events, and one
// overtaken by a later SelectPlayList publishes nothing (the later one is in force).
class PlayListBloc : public Bloc<PlayListState> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("created by the application root")
  Q_PROPERTY(PlayListState state READ state NOTIFY stateChanged)
  Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY stateChanged)

 public:
  // Runs playlist selection for an identifier without leading to the home screen.
  using Selector = std::function<QCoro::Task<>(QString playlistId)>;

  explicit PlayListBloc(QObject* parent = nullptr);

  void setSelector(Selector selector) { m_selector = std::move(selector); }

  QString selectedPlaylistId() const { return state().selectedPlaylistIdText(); }

  void updatePlayLists(QList<PlayListPtr> urls);
  void selectPlayList(QString playlistId, bool alreadySelected);

 private:
  QCoro::Task<> onSelectPlayList(QString playlistId, bool alreadySelected);
  Selector m_selector;
  quint64 m_selectRequest = 0;  // SelectPlayList events so far; the latest one publishes last
};
