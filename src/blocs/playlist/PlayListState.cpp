/*
 * Builds changed copies of the playlist state and compares states by content, so a reloaded list
 * with the same field values equals the old one.
 */
#include "blocs/playlist/PlayListState.h"

namespace {

bool samePlaylist(const PlayListPtr& a, const PlayListPtr& b) {
  // Covers the same record and two nulls; after the next test neither pointer is null.
  if (a == b) return true;
  if (!a || !b) return false;
  return a->id == b->id && a->url == b->url && a->title == b->title && a->isProtected == b->isProtected &&
         a->isDemo == b->isDemo;
}

}  // namespace

PlayListState PlayListState::withStatus(PlayListProcessStatus status) const {
  PlayListState next = *this;
  next.m_status = status;
  return next;
}

PlayListState PlayListState::withPlaylists(QList<PlayListPtr> playlists) const {
  PlayListState next = *this;
  next.m_playlists = std::move(playlists);
  return next;
}

PlayListState PlayListState::withSelectedPlaylistId(QString playlistId) const {
  PlayListState next = *this;
  next.m_selectedPlaylistId = std::move(playlistId);
  return next;
}

bool PlayListState::operator==(const PlayListState& other) const {
  if (m_status != other.m_status || m_selectedPlaylistId != other.m_selectedPlaylistId) return false;
  // A list that was never set differs from an empty one, although playlistCount() gives 0 for
  // both.
  if (m_playlists.has_value() != other.m_playlists.has_value()) return false;
  if (!m_playlists) return true;
  const auto& a = *m_playlists;
  const auto& b = *other.m_playlists;
  // The loop indexes both lists by the length of the first, so the sizes must match. Order counts:
  // the same playlists rearranged make a different state.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!samePlaylist(a[i], b[i])) return false;
  return true;
}
