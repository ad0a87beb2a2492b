/*
 * Builds, names and compares the values a store holds. A value is a type tag plus the fields that
 * its type uses: a number, a flag, a byte array or a list of child values. The factory functions
 * set the tag first and then fill only those fields, and equality reads the same fields back
 * according to the tag. The two sides must therefore stay in step: a type that starts using
 * another field needs it in the comparison too.
 */
#include "platform/kvstore/KvValue.h"

#include <bit>

QString kvTypeName(KvType type) {
  // There is no default case, so a compiler can warn when a new type is left out here.
  switch (type) {
    case KvType::null:
      return QStringLiteral("null");
    case KvType::integer:
      return QStringLiteral("integer");
    case KvType::real:
      return QStringLiteral("double");
    case KvType::boolean:
      return QStringLiteral("boolean");
    case KvType::text:
      return QStringLiteral("text");
    case KvType::bytes:
      return QStringLiteral("byte list");
    case KvType::intList:
      return QStringLiteral("integer list");
    case KvType::realList:
      return QStringLiteral("double list");
    case KvType::boolList:
      return QStringLiteral("boolean list");
    case KvType::textList:
      return QStringLiteral("text list");
    case KvType::list:
      return QStringLiteral("list");
    case KvType::map:
      return QStringLiteral("map");
    case KvType::reserved:
      return QStringLiteral("reference list");
    case KvType::dateTime:
      return QStringLiteral("date-time");
    case KvType::bigInt:
      return QStringLiteral("big integer");
    case KvType::dateTimeZoned:
      return QStringLiteral("date-time with zone");
  }
  // Reached only for a number that matches no enumerator; 200, for example, gives "type 200".
  return QStringLiteral("type %1").arg(static_cast<int>(type));
}

KvValue KvValue::integer(qint64 value) {
  KvValue v = ofType(KvType::integer);
  v.m_int = value;
  return v;
}

KvValue KvValue::real(double value) {
  KvValue v = ofType(KvType::real);
  v.m_real = value;
  return v;
}

KvValue KvValue::boolean(bool value) {
  KvValue v = ofType(KvType::boolean);
  v.m_flag = value;
  return v;
}

KvValue KvValue::text(const QString& value) {
  // Text is held as UTF-8 from here on, so it is compared as bytes and can be written out without
  // another conversion.
  return textUtf8(value.toUtf8());
}

KvValue KvValue::textUtf8(const QByteArray& utf8) {
  KvValue v = ofType(KvType::text);
  v.m_bytes = utf8;
  return v;
}

KvValue KvValue::bytes(const QByteArray& value) {
  KvValue v = ofType(KvType::bytes);
  v.m_bytes = value;
  return v;
}

KvValue KvValue::intList(const QList<qint64>& values) {
  KvValue v = ofType(KvType::intList);
  v.m_items.reserve(values.size());
  // Each element becomes a full value with its own tag, so typed lists and general lists share one
  // representation and differ only in the outer tag.
  for (qint64 x : values) v.m_items.append(integer(x));
  return v;
}

KvValue KvValue::realList(const QList<double>& values) {
  KvValue v = ofType(KvType::realList);
  v.m_items.reserve(values.size());
  for (double x : values) v.m_items.append(real(x));
  return v;
}

KvValue KvValue::boolList(const QList<bool>& values) {
  KvValue v = ofType(KvType::boolList);
  v.m_items.reserve(values.size());
  for (bool x : values) v.m_items.append(boolean(x));
  return v;
}

KvValue KvValue::textList(const QStringList& values) {
  KvValue v = ofType(KvType::textList);
  v.m_items.reserve(values.size());
  for (const QString& x : values) v.m_items.append(text(x));
  return v;
}

KvValue KvValue::list(const QList<KvValue>& values) {
  KvValue v = ofType(KvType::list);
  v.m_items = values;
  return v;
}

KvValue KvValue::map(const QList<std::pair<KvValue, KvValue>>& entries) {
  KvValue v = ofType(KvType::map);
  // Entries are flattened to alternating keys and values: {a: 1, b: 2} becomes a, 1, b, 2, hence
  // twice the size. Order is kept, and duplicate keys are not merged.
  v.m_items.reserve(entries.size() * 2);
  for (const auto& [key, value] : entries) {
    v.m_items.append(key);
    v.m_items.append(value);
  }
  return v;
}

KvValue KvValue::dateTime(const QDateTime& value) {
  // The result has the zoned type, not KvType::dateTime. Only the instant and whether the spec was
  // UTC are kept: 12:00 at +02:00 is stored as the instant 10:00 UTC with the flag false, and the
  // offset itself is lost.
  return dateTimeZoned(value.toMSecsSinceEpoch(), value.timeSpec() == Qt::UTC);
}

KvValue KvValue::dateTimeZoned(qint64 msecsSinceEpoch, bool isUtc) {
  KvValue v = ofType(KvType::dateTimeZoned);
  v.m_int = msecsSinceEpoch;
  v.m_flag = isUtc;
  return v;
}

KvValue KvValue::dateTimeNoZone(qint64 msecsSinceEpoch) {
  // This type carries no UTC flag, and equality does not look at one.
  KvValue v = ofType(KvType::dateTime);
  v.m_int = msecsSinceEpoch;
  return v;
}

KvValue KvValue::bigInt(const QByteArray& decimal) {
  KvValue v = ofType(KvType::bigInt);
  // The digits are stored as given, without parsing, so "7" and "07" are different values.
  v.m_bytes = decimal;
  return v;
}

KvValue KvValue::reserved(const QByteArray& payload) {
  KvValue v = ofType(KvType::reserved);
  v.m_bytes = payload;
  return v;
}

KvValue KvValue::fromItems(KvType type, QList<KvValue> items) {
  KvValue v = ofType(type);
  // Nothing checks that the items suit the type. The caller must pass a type that keeps its
  // content in items and, for a map, alternate keys and values.
  v.m_items = std::move(items);
  return v;
}

QList<std::pair<KvValue, KvValue>> KvValue::mapEntries() const {
  QList<std::pair<KvValue, KvValue>> entries;
  if (m_type != KvType::map) return entries;
  entries.reserve(m_items.size() / 2);
  // Undoes the flattening done by map(). The i + 1 bound keeps the read inside the list when the
  // count is odd: five items give two pairs and the last one is left out.
  for (qsizetype i = 0; i + 1 < m_items.size(); i += 2) entries.append({m_items[i], m_items[i + 1]});
  return entries;
}

QStringList KvValue::toTextList() const {
  QStringList out;
  out.reserve(m_items.size());
  // The list's own type is not checked; the result has one string per item, in order.
  for (const KvValue& item : m_items) out.append(item.toText());
  return out;
}

bool operator==(const KvValue& a, const KvValue& b) {
  // Tags must match before any content is compared: an integer list of 1 and 2 differs from a
  // general list holding the same two integers, and a zoned date-time differs from an unzoned one
  // at the same instant.
  if (a.m_type != b.m_type) return false;
  switch (a.m_type) {
    case KvType::null:
      return true;
    case KvType::integer:
      return a.m_int == b.m_int;
    // Bit equality: a value read back must be the very double that was written (NaN, -0.0 included).
    case KvType::real:
      return std::bit_cast<quint64>(a.m_real) == std::bit_cast<quint64>(b.m_real);
    case KvType::boolean:
      return a.m_flag == b.m_flag;
    case KvType::dateTime:
      return a.m_int == b.m_int;
    case KvType::dateTimeZoned:
      return a.m_int == b.m_int && a.m_flag == b.m_flag;
    case KvType::text:
    case KvType::bytes:
    case KvType::bigInt:
    case KvType::reserved:
      return a.m_bytes == b.m_bytes;
    case KvType::intList:
    case KvType::realList:
    case KvType::boolList:
    case KvType::textList:
    case KvType::list:
    case KvType::map:
      // Compares element by element through this same operator, so the bit rule for doubles holds
      // inside lists as well. Order counts: two maps with the same entries in a different order
      // are unequal.
      return a.m_items == b.m_items;
  }
  // A tag outside the enumerators ends here, so such a value is not even equal to itself.
  return false;
}
