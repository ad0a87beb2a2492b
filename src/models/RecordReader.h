#pragma once

#include <QString>

#include "models/RecordRules.h"
#include "platform/json/JsonValue.h"

// Reads the fields of a record map by the catalogue's rules. The first value of the wrong kind
// marks the reader failed; the record's fromJson then gives nothing.
class RecordReader {
 public:
  explicit RecordReader(const json::Object& map) : m_map(map) {}

  bool failed() const { return m_failed; }

  const json::Value* value(QLatin1StringView key) const { return json::find(m_map, key); }

  // Text form; `fallback` replaces a missing or null value.
  QString textForm(QLatin1StringView key, const QString& fallback = QStringLiteral("null")) const {
    return json::textForm(value(key), fallback);
  }

  // Text form with the default "Unknown", which also replaces an empty result.
  QString title(QLatin1StringView key) const { return records::title(json::textForm(value(key), records::unknown())); }

  // A text value; `fallback` when missing or null; any other kind fails.
  QString text(QLatin1StringView key, const QString& fallback) {
    const json::Value* v = value(key);
    if (!v || v->isNull()) return fallback;
    if (!v->isString()) {
      m_failed = true;
      return fallback;
    }
    return v->toString();
  }

  // A text value that must be present.
  QString requiredText(QLatin1StringView key) {
    const json::Value* v = value(key);
    if (!v || !v->isString()) {
      m_failed = true;
      return QString();
    }
    return v->toString();
  }

  // Nothing but a string (or nothing at all, or null) is accepted.
  void checkText(QLatin1StringView key) {
    const json::Value* v = value(key);
    if (v && !v->isNull() && !v->isString()) m_failed = true;
  }

  bool flag(QLatin1StringView key, bool fallback = false) {
    const json::Value* v = value(key);
    if (!v || v->isNull()) return fallback;
    if (!v->isBool()) {
      m_failed = true;
      return fallback;
    }
    return v->toBool();
  }

  // A real number; an integer is taken as the same number.
  double real(QLatin1StringView key, double fallback = 0.0) {
    const json::Value* v = value(key);
    if (!v || v->isNull()) return fallback;
    if (!v->isNumber()) {
      m_failed = true;
      return fallback;
    }
    return v->toDouble();
  }

 private:
  const json::Object& m_map;
  bool m_failed = false;
};
