/*
 * Publishes playlist updates at once, and selections after an optional asynchronous selector run.
 * A request counter decides which of several overlapping selections may publish.
 */
#include "blocs/playlist/PlayListBloc.h"

#include <QPointer>

PlayListBloc::PlayListBloc(QObject* parent) : Bloc<PlayListState>(PlayListState(), parent) {}

void PlayListBloc::updatePlayLists(QList<PlayListPtr> urls) {
  publish(state().withStatus(PlayListProcessStatus::UPDATED).withPlaylists(std::move(urls)));
}

void PlayListBloc::selectPlayList(QString playlistId, bool alreadySelected) {
  onSelectPlayList(std::move(playlistId), alreadySelected);
}

QCoro::Task<> PlayListBloc::onSelectPlayList(QString playlistId, bool alreadySelected) {
  QPointer<PlayListBloc> self(this);
  // Counted before the branch, so an already selected request also overtakes a waiting one: if 1
  // waits and 2 arrives, 1 resumes, finds 1 != 2 and ends.
  const quint64 request = ++m_selectRequest;
  if (!alreadySelected && m_selector) {
    // The local copy keeps the callable alive during the wait, even if setSelector() replaces the
    // member or the bloc is destroyed.
    Selector selector = m_selector;
    co_await selector(playlistId);
    // A selection asked for while this one ran is the one in force: this one publishes nothing.
    if (!self || request != m_selectRequest) co_return;
  }
  publish(state().withStatus(PlayListProcessStatus::SELECTED).withSelectedPlaylistId(playlistId));
}
