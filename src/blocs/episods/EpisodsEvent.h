#pragma once

#include <QString>
#include <variant>

#include "models/ContentModel.h"
#include "platform/json/JsonValue.h"

// The events of the episode state holder, each carrying its arguments.
struct LoadEpisods {
  ContentPtr series;
  json::Object details;  // the panel's series detail answer; empty for an M3U series
};
struct SearchEpisodsTitle {
  QString title;
};
struct LikedEpisod {
  QString key;  // series id, "-", episode id
  bool liked;
};
struct WatchedEpisod {
  QString key;  // series id, "-", episode id
};
struct AddToContinueEpisods {
  QString key;  // series id, ":", episode id
  double progress;
};
struct SelectEpisod {
  bool isSeason;
  int index;
};
struct ClearEpisods {};

using EpisodsEvent = std::variant<LoadEpisods, SearchEpisodsTitle, LikedEpisod, WatchedEpisod, AddToContinueEpisods,
                                  SelectEpisod, ClearEpisods>;
