#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// A playlist registered for the device, from one element of the backend's "urls" array or from
// the answer of the edit call.
struct PlayListModel {
  QString id;
  QString url;
  QString title;
  bool isProtected = false;
  bool isDemo = false;  // the demo playlist has the id "0"

  // Nothing when "url" is missing or not text.
  static std::shared_ptr<PlayListModel> fromJson(const json::Object& map);
};

using PlayListPtr = std::shared_ptr<PlayListModel>;
