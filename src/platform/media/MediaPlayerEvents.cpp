// Event dispatch: what mpv reports reaches the player here, on the Qt event loop.
//
// mpv's wakeup callback (on one of mpv's threads) only posts a drain; the drain reads every pending
// event and routes it to property observation (MediaPlayerProperties.cpp), command replies
// (MediaPlayerReplies.cpp) or the item's life (below).
//
// Listeners are called only between two events. While an event is handled, the player updates its
// state and queues what it has to tell; once the event is done with, the queued notifications go
// out one by one, each only while the player still exists and has not been disposed. A listener
// may therefore close the page that owns the player from any notification (dispose(), delete or
// deleteLater()): nothing of the player, and nothing of mpv's event (freed with the core), is
// touched after that.

#include <mpv/client.h>

#include <QPointer>
#include <utility>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvCore.h"

void MediaPlayer::onWakeup(void* self) {
  // mpv's thread: post one drain onto the Qt event loop; the drain reads every pending event.
  auto* player = static_cast<MediaPlayer*>(self);
  if (!player->m_drainQueued.exchange(true)) {
    QMetaObject::invokeMethod(player, &MediaPlayer::drainEvents, Qt::QueuedConnection);
  }
}

void MediaPlayer::drainEvents() {
  m_drainQueued = false;
  QPointer<MediaPlayer> alive(this);
  while (alive && m_core) {
    const mpv_event* event = mpv_wait_event(m_core->handle(), 0);
    if (event->event_id == MPV_EVENT_NONE) break;
    m_handlingEvent = true;
    handleEvent(*event);
    m_handlingEvent = false;
    // The event is done with; from here on a listener may dispose of or delete the player.
    deliverNotifications();
  }
}

void MediaPlayer::notify(std::function<void()> notification) {
  if (m_handlingEvent) {
    m_notifications.push_back(std::move(notification));
  } else {
    notification();
  }
}

void MediaPlayer::deliverNotifications() {
  // Taken out of the player first: a listener that deletes the player deletes its members too.
  const std::vector<std::function<void()>> notifications = std::exchange(m_notifications, {});
  QPointer<MediaPlayer> alive(this);
  for (const auto& notification : notifications) {
    // A disposed player reports nothing more (dispose() has told its own final state).
    if (!alive || !m_core) return;
    notification();
  }
}

void MediaPlayer::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      handleProperty(event.reply_userdata, property->data, property->format);
      break;
    }
    case MPV_EVENT_COMMAND_REPLY:
      handleCommandReply(event);
      break;
    case MPV_EVENT_SET_PROPERTY_REPLY:
      handleSetPropertyReply(event);
      break;
    case MPV_EVENT_START_FILE:
      handleStartFile(event);
      break;
    case MPV_EVENT_FILE_LOADED:
      handleFileLoaded();
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      handlePlaybackRestart();
      break;
    case MPV_EVENT_END_FILE:
      handleEndFile(event);
      break;
    case MPV_EVENT_SHUTDOWN:
      // The core is going away on its own; nothing more can be done with it. Disposing tells
      // listeners, so it waits until the event is done with, like every notification.
      notify([this] { dispose(); });
      break;
    default:
      break;
  }
}

void MediaPlayer::handleStartFile(const mpv_event& event) {
  m_fileEntry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
}

void MediaPlayer::handleFileLoaded() {
  if (isCurrentFile()) notify([this] { emit loaded(); });
}

void MediaPlayer::handlePlaybackRestart() {
  // The first picture of the item, or the first after a seek. A late one of a replaced item does
  // not count for the new one.
  if (isCurrentFile() && m_phase != Phase::idle) m_phase = Phase::started;
  emitPosition();
  updateDerivedState();
  resync();
}

void MediaPlayer::handleEndFile(const mpv_event& event) {
  const auto* end = static_cast<const mpv_event_end_file*>(event.data);
  // The end of an item that a newer open() replaced says nothing about the new one.
  if (m_awaitingEntry || end->playlist_entry_id != m_entry) return;
  m_phase = Phase::idle;
  updateDerivedState();
  if (end->reason == MPV_END_FILE_REASON_ERROR) reportError(QString::fromUtf8(mpv_error_string(end->error)));
}
