#pragma once

#include <QtGlobal>

// Tags of the asynchronous requests a MediaPlayer sends to mpv; mpv hands each back with the reply
// of its request (MediaPlayerReplies.cpp).
namespace mpvreply {

// Requests whose reply nobody waits for.
inline constexpr quint64 none = 0;
// Writes after which the end-of-item state is read afresh (see MediaPlayer::resync()).
inline constexpr quint64 resync = 1;
// Seeks: positions mpv reported before it took a seek in are out of date.
inline constexpr quint64 seek = 2;
// Loads carry a sequence number from this base up, so that the reply of the latest open() is told
// apart from those of the items it replaced.
inline constexpr quint64 firstLoad = 1000;

}  // namespace mpvreply
