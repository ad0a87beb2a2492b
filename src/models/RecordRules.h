#pragma once

#include <QString>

#include "platform/json/JsonValue.h"

// Field rules shared by every builder of catalogue records: the records' own fromJson, the panel
// list readers (which read the panel's answer straight into records) and the M3U parser. Each rule
// lives here once so that the three cannot drift apart.
namespace records {

// Stands in for a missing or empty title or name.
inline const QString& unknown() {
  static const QString text = QStringLiteral("Unknown");
  return text;
}

// A title or name: the text itself, "Unknown" when it is empty.
inline QString title(QString text) {
  return text.isEmpty() ? unknown() : text;
}

// A channel's title: the title rule first, then every "=" removed (so "==" gives the empty text).
inline QString channelTitle(QString text) {
  if (text.isEmpty()) return unknown();
  if (text.contains(QLatin1Char('='))) text.remove(QLatin1Char('='));
  return text;
}

// A channel's catch-up flag: on only for the number 1; the text "1" does not count, nor does a
// missing value.
inline bool archiveFlag(const json::Value* value) {
  return value && value->isNumber() && value->toDouble() == 1.0;
}

}  // namespace records
