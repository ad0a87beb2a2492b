// Command replies: mpv's answers to the requests the player sent without waiting (loads, seeks and
// property writes), told apart by the tags of MediaPlayerReplies.h.

#include "platform/media/MediaPlayerReplies.h"

#include <mpv/client.h>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvNode.h"

void MediaPlayer::handleCommandReply(const mpv_event& event) {
  const quint64 tag = event.reply_userdata;
  if (tag == mpvreply::seek && m_seeksInFlight > 0) --m_seeksInFlight;
  if (tag == mpvreply::resync || tag == mpvreply::seek) resync();
  // Only the latest load counts: the replies of loads it replaced say nothing about what plays.
  if (tag >= mpvreply::firstLoad && tag == m_loadSequence) handleLoadReply(event);
}

void MediaPlayer::handleSetPropertyReply(const mpv_event& event) {
  if (event.reply_userdata == mpvreply::resync) resync();
}

void MediaPlayer::handleLoadReply(const mpv_event& event) {
  m_awaitingEntry = false;
  if (event.error < 0) {
    m_phase = Phase::idle;
    updateDerivedState();
    reportError(QString::fromUtf8(mpv_error_string(event.error)));
    return;
  }
  // The playlist entry mpv made for the item: later events of other entries belong to items
  // already replaced.
  const auto* reply = static_cast<const mpv_event_command*>(event.data);
  const mpv_node* entry = mpvnode::mapValue(reply->result, "playlist_entry_id");
  m_entry = entry && entry->format == MPV_FORMAT_INT64 ? entry->u.int64 : -1;
}
