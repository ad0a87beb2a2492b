/*
 * Turns stored values into JSON text and store keys into names that can be read back.
 * appendValue() does the work by calling itself for nested lists and maps; toJson() wraps it for
 * one value and dump() for a whole store. Map keys go through keyText(), store keys through
 * keyName(), whose inverse is parseKeyName().
 */
#include "platform/kvstore/KvJson.h"

#include <QLocale>
#include <QString>
#include <cmath>

#include "platform/kvstore/KvStore.h"
#include "shared/utils/JsonString.h"

namespace kvjson {

namespace {

void appendString(QByteArray& out, const QByteArray& utf8) {
  // Invalid UTF-8 from a foreign file is replaced, so that the output stays valid JSON.
  appendJsonString(out, QString::fromUtf8(utf8).toUtf8());
}

// Uses the fewest digits that read back as the same double. 0.1 stays "0.1", 2.0 comes out as "2"
// and gets its ".0", and 1e+21 is left alone because of its exponent. Zero is handled apart to
// keep its sign.
QByteArray doubleText(double d) {
  if (!std::isfinite(d)) return QByteArrayLiteral("null");
  if (d == 0) return std::signbit(d) ? QByteArrayLiteral("-0.0") : QByteArrayLiteral("0.0");
  QByteArray text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
  // Keep doubles recognisable as such: 2.0 prints as 2.0, not 2.
  if (!text.contains('.') && !text.contains('e') && !text.contains("inf") && !text.contains("nan")) text.append(".0");
  return text;
}

}  // namespace

QString keyText(const KvValue& key) {
  if (key.type() == KvType::text) return key.toText();
  // A key that is not text is named by its own JSON, so integer 5 becomes the name "5".
  return QString::fromUtf8(toJson(key));
}

void appendValue(QByteArray& out, const KvValue& v) {
  switch (v.type()) {
    case KvType::null:
      out.append("null");
      return;
    case KvType::integer:
    case KvType::dateTime:
    case KvType::dateTimeZoned:
      out.append(QByteArray::number(v.toInteger()));
      return;
    case KvType::real:
      out.append(doubleText(v.toReal()));
      return;
    case KvType::boolean:
      out.append(v.toBool() ? "true" : "false");
      return;
    case KvType::text:
      appendString(out, v.rawBytes());
      return;
    // Quoted, because many JSON readers turn numbers into doubles and would lose digits.
    case KvType::bigInt:
      appendString(out, v.rawBytes());
      return;
    case KvType::bytes:
    case KvType::reserved: {
      out.append('[');
      const QByteArray& bytes = v.rawBytes();
      for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i) out.append(',');
        // The cast makes byte 0xFF print as 255 rather than -1 where char is signed.
        out.append(QByteArray::number(static_cast<quint8>(bytes[i])));
      }
      out.append(']');
      return;
    }
    case KvType::intList:
    case KvType::realList:
    case KvType::boolList:
    case KvType::textList:
    case KvType::list: {
      out.append('[');
      bool first = true;
      for (const KvValue& item : v.items()) {
        // The comma goes before every item but the first, so an empty list gives "[]" and no comma
        // trails.
        if (!first) out.append(',');
        first = false;
        appendValue(out, item);
      }
      out.append(']');
      return;
    }
    case KvType::map: {
      out.append('{');
      bool first = true;
      for (const auto& [key, value] : v.mapEntries()) {
        if (!first) out.append(',');
        first = false;
        appendString(out, keyText(key).toUtf8());
        out.append(':');
        appendValue(out, value);
      }
      out.append('}');
      return;
    }
  }
}

QByteArray toJson(const KvValue& value) {
  QByteArray out;
  appendValue(out, value);
  return out;
}

QString keyName(const KvKey& key) {
  if (key.isInteger()) return QLatin1Char('#') + QString::number(key.integerValue());
  const QString text = key.toString();
  return text.startsWith(QLatin1Char('#')) ? QLatin1Char('#') + text : text;
}

std::optional<KvKey> parseKeyName(const QString& name) {
  if (!name.startsWith(QLatin1Char('#'))) return KvKey(name);
  // Only one "#" is removed: "##x" is the text key "#x". The length of a text key is not checked
  // here; KvKey::isStorable() tells.
  if (name.startsWith(QLatin1String("##"))) return KvKey(name.mid(1));
  const QStringView digits = QStringView(name).mid(1);
  // The largest key, 4294967295, has ten digits. Stopping there also keeps the sum below from
  // overflowing 64 bits.
  if (digits.isEmpty() || digits.size() > 10) return std::nullopt;
  quint64 value = 0;
  for (QChar c : digits) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + static_cast<quint64>(c.unicode() - '0');
  }
  // Ten digits can still be too many: "#4294967296" is refused. Leading zeros are accepted, so
  // "#003" is integer key 3.
  if (value > 0xFFFFFFFFull) return std::nullopt;
  return KvKey::integer(static_cast<quint32>(value));
}

QByteArray dump(const KvStore& store) {
  QByteArray out("{");
  bool first = true;
  for (const KvKey& key : store.keys()) {
    out.append(first ? "\n  " : ",\n  ");
    first = false;
    appendString(out, keyName(key).toUtf8());
    out.append(": ");
    appendValue(out, store.value(key));
  }
  // `first` is still set when the store has no keys, which gives "{}" on one line.
  out.append(first ? "}\n" : "\n}\n");
  return out;
}

}  // namespace kvjson
