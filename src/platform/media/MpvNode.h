#pragma once

#include <mpv/client.h>

#include <QByteArray>
#include <QString>

// Reading mpv's node trees (track lists, command results).
namespace mpvnode {

// The value of `key` in a map node; nullptr when absent or when `map` is not a map.
inline const mpv_node* mapValue(const mpv_node& map, const char* key) {
  if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
  for (int i = 0; i < map.u.list->num; ++i) {
    if (qstrcmp(map.u.list->keys[i], key) == 0) return &map.u.list->values[i];
  }
  return nullptr;
}

// The text of `key` in a map node; empty when absent or not a text.
inline QString mapString(const mpv_node& map, const char* key) {
  const mpv_node* value = mapValue(map, key);
  return value && value->format == MPV_FORMAT_STRING ? QString::fromUtf8(value->u.string) : QString();
}

}  // namespace mpvnode
