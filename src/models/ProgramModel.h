#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// One programme guide entry. Title and description stay base64 text as received; they are decoded
// only for display.
struct ProgramModel {
  QString id;
  QString title;
  QString startTimestamp;  // whole seconds since the epoch, as text
  QString stopTimestamp;
  QString description;
  bool hasArchive = false;

  // Nothing when "description" is missing or not text.
  static std::shared_ptr<ProgramModel> fromJson(const json::Object& map);
};

using ProgramPtr = std::shared_ptr<ProgramModel>;
