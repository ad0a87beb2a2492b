#include "blocs/playlist/PlayListBloc.h"

#include <QPointer>

PlayListBloc::PlayListBloc(QObject* parent) : QObject(parent) {}

void PlayListBloc::publish(const PlayListState& next) {
  if (next == m_state) return;
  m_state = next;
  emit stateChanged(m_state);
}

void PlayListBloc::updatePlayLists(QList<PlayListPtr> urls) {
  publish(m_state.withStatus(PlayListProcessStatus::UPDATED).withPlaylists(std::move(urls)));
}

void PlayListBloc::selectPlayList(QString playlistId, bool alreadySelected) {
  onSelectPlayList(std::move(playlistId), alreadySelected);
}

QCoro::Task<> PlayListBloc::onSelectPlayList(QString playlistId, bool alreadySelected) {
  QPointer<PlayListBloc> self(this);
  if (!alreadySelected && m_selector) {
    Selector selector = m_selector;
    co_await selector(playlistId);
    if (!self) co_return;
  }
  publish(m_state.withStatus(PlayListProcessStatus::SELECTED).withSelectedPlaylistId(playlistId));
}
