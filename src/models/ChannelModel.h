#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "models/ProgramModel.h"
#include "platform/json/JsonValue.h"

// A live channel. The record map is the panel's channel object with "liked" and "watched" added.
struct ChannelModel {
  QString id;
  QString title;
  QString icon;
  QString containerExtension;
  bool tvArchived = false;
  QString categoryId;
  QString m3uUrl;              // M3U channels only: the stream's own address
  QList<ProgramPtr> programs;  // set by the channels screen: up to ten entries from the one on air
  ProgramPtr currentProgram;   // set by the channels screen; may be absent
  bool liked = false;
  bool watched = false;
  // M3U channels only: the guide channel the entry names ("tvg-id") and how far its guide times are
  // moved ("tvg-shift" of the entry, else of the playlist header), in seconds.
  QString tvgId;
  qint32 tvgShift = 0;

  static std::shared_ptr<ChannelModel> fromJson(const json::Object& map);
};

using ChannelPtr = std::shared_ptr<ChannelModel>;
