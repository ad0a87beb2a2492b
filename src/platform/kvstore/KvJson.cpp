#include "platform/kvstore/KvJson.h"

#include <QLocale>
#include <QString>
#include <cmath>

#include "platform/kvstore/KvStore.h"

namespace kvjson {

namespace {

void appendString(QByteArray& out, const QByteArray& utf8) {
  // Invalid UTF-8 from a foreign file is replaced, so that the output stays valid JSON.
  const QByteArray text = QString::fromUtf8(utf8).toUtf8();
  out.reserve(out.size() + text.size() + 2);
  out.append('"');
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      default:
        if (c < 0x20) {
          out.append(QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0')).toLatin1());
        } else {
          out.append(ch);
        }
    }
  }
  out.append('"');
}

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
    case KvType::bigInt:
      appendString(out, v.rawBytes());
      return;
    case KvType::bytes:
    case KvType::reserved: {
      out.append('[');
      const QByteArray& bytes = v.rawBytes();
      for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i) out.append(',');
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

QByteArray dump(const KvStore& store) {
  QByteArray out("{");
  bool first = true;
  for (const KvKey& key : store.keys()) {
    out.append(first ? "\n  " : ",\n  ");
    first = false;
    appendString(out, key.isInteger() ? QByteArray::number(key.integerValue()) : key.utf8());
    out.append(": ");
    appendValue(out, store.value(key));
  }
  out.append(first ? "}\n" : "\n}\n");
  return out;
}

}  // namespace kvjson
