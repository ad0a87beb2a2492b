/*
 * Builds, compares and searches in-memory JSON values and renders them as text. Rendering is
 * mutually recursive: textForm handles a lone value and passes arrays and objects to toJsonText,
 * whose helper write walks the tree and calls textForm back for numbers, so a number reads the
 * same alone or nested. Reals go through realText, which keeps them distinguishable from integers
 * in the output. fromQt copies a Qt JSON tree into this form, one level per recursive call.
 */
#include "platform/json/JsonValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "shared/utils/JsonString.h"

namespace json {

namespace {

// toString, toArray and toObject return references, so a value of another type needs an object
// that outlives the call. The function-local statics provide one without depending on
// initialisation order between source files.
const QString& emptyString() {
  static const QString empty;
  return empty;
}

const Array& emptyArray() {
  static const Array empty;
  return empty;
}

const Object& emptyObject() {
  static const Object empty;
  return empty;
}

void write(QByteArray& out, const Value& value);

}  // namespace

Value::Value(Array array) : m_type(Type::array), m_array(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Object object) : m_type(Type::object), m_object(std::make_shared<const Object>(std::move(object))) {}

// Anything up to 2^63-1 is stored as signed64, so a number has one representation whichever way it
// was built. operator== relies on this because it compares kinds before numbers: 5 made here
// equals Value(5), while 9223372036854775808 becomes unsigned64.
Value Value::unsignedInteger(quint64 value) {
  Value v;
  v.m_type = Type::integer;
  if (value <= quint64(std::numeric_limits<qint64>::max())) {
    v.m_int = qint64(value);
  } else {
    v.m_kind = IntKind::unsigned64;
    v.m_uint = value;
  }
  return v;
}

// The digits are stored unchecked. A caller should pass only numbers beyond 64 bits, since a small
// number kept as big would compare unequal to the same number kept as signed64.
Value Value::bigInteger(QString digits) {
  Value v;
  v.m_type = Type::integer;
  v.m_kind = IntKind::big;
  v.m_string = std::move(digits);
  return v;
}

const QString& Value::toString() const {
  return m_type == Type::string ? m_string : emptyString();
}

double Value::toDouble() const {
  if (m_type == Type::real) return m_real;
  if (m_type != Type::integer) return 0.0;
  switch (m_kind) {
    case IntKind::signed64:
      return double(m_int);
    case IntKind::unsigned64:
      return double(m_uint);
    case IntKind::big:
      return m_string.toDouble();
  }
  return 0.0;
}

// The pointer is set only by the Array constructor, so testing it also covers the type check.
const Array& Value::toArray() const {
  return m_array ? *m_array : emptyArray();
}

const Object& Value::toObject() const {
  return m_object ? *m_object : emptyObject();
}

const Value* Value::find(QLatin1StringView key) const {
  return m_object ? json::find(*m_object, key) : nullptr;
}

const Value* Value::find(const QString& key) const {
  return m_object ? json::find(*m_object, key) : nullptr;
}

// Objects are compared member by member in stored order, so {"a":1,"b":2} and {"b":2,"a":1} are
// unequal. Reals follow floating-point rules: NaN differs from itself, and 0.0 equals -0.0.
bool Value::operator==(const Value& other) const {
  if (m_type != other.m_type) return false;
  switch (m_type) {
    case Type::null:
      return true;
    case Type::boolean:
      return m_bool == other.m_bool;
    case Type::integer:
      if (m_kind != other.m_kind) return false;
      if (m_kind == IntKind::signed64) return m_int == other.m_int;
      if (m_kind == IntKind::unsigned64) return m_uint == other.m_uint;
      return m_string == other.m_string;
    case Type::real:
      return m_real == other.m_real;
    case Type::string:
      return m_string == other.m_string;
    case Type::array:
      return toArray() == other.toArray();
    case Type::object: {
      const Object& a = toObject();
      const Object& b = other.toObject();
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || !(a[i].value == b[i].value)) return false;
      }
      return true;
    }
  }
  return false;
}

// Searching from the back makes the last duplicate win: {"a":1,"a":2} yields 2. The search is
// linear, and the returned pointer is valid only while the object lives unchanged.
const Value* find(const Object& object, QLatin1StringView key) {
  for (auto it = object.rbegin(); it != object.rend(); ++it) {
    if (it->key == key) return &it->value;
  }
  return nullptr;
}

const Value* find(const Object& object, const QString& key) {
  for (auto it = object.rbegin(); it != object.rend(); ++it) {
    if (it->key == key) return &it->value;
  }
  return nullptr;
}

QString realText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
  if (value == 0.0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

  // Shortest round-trip digits in scientific form: "d.ddde+XX".
  char sci[64];
  // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
  // the buffer cannot run out and the error code needs no check.
  const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
  const std::string_view text(sci, size_t(res.ptr - sci));
  const bool negative = text.front() == '-';
  const size_t ePos = text.find('e');
  std::string digits;
  // Keeps just the significant digits, without sign or point: 1.25e+01 gives "125".
  for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  size_t expStart = ePos + 1;
  // from_chars accepts a leading minus but not a plus, so the plus has to be stepped over first.
  if (expStart < text.size() && text[expStart] == '+') ++expStart;
  int exponent = 0;
  std::from_chars(text.data() + expStart, text.data() + text.size(), exponent);
  const int k = int(digits.size());
  // For 12.5 the digits are "125", k is 3 and the exponent is 1, so n is 2: the point belongs
  // after the second digit.
  const int n = exponent + 1;  // position of the decimal point relative to the digits

  std::string out;
  if (negative) out.push_back('-');
  // Whole numbers are padded with zeros up to the point: 1500 has digits "15", k = 2 and n = 4,
  // giving "1500.0". 1e20 has n = 21 and is still written out; 1e21 has n = 22 and takes the
  // exponent form.
  if (k <= n && n <= 21) {
    out += digits;
    out.append(size_t(n - k), '0');
    out += ".0";
  } else if (0 < n && n <= 21) {
    // Here k is greater than n, so at least one digit is left for the fraction: 12.5 splits into
    // "12" and "5".
    out += digits.substr(0, size_t(n));
    out.push_back('.');
    out += digits.substr(size_t(n));
  } else if (-6 < n && n <= 0) {
    // 0.001 has n = -2, so two zeros precede its digit. The smallest power of ten written this way
    // is 1e-6 (n = -5); 1e-7 has n = -6 and falls through to the exponent form.
    out += "0.";
    out.append(size_t(-n), '0');
    out += digits;
  } else {
    out.push_back(digits[0]);
    if (k > 1) {
      out.push_back('.');
      out += digits.substr(1);
    }
    out.push_back('e');
    // The sign is written separately and the exponent is not padded: 1.5e-7 has n = -6, so n - 1 =
    // -7 gives "1.5e-7".
    out.push_back(n - 1 >= 0 ? '+' : '-');
    out += std::to_string(std::abs(n - 1));
  }
  return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString textForm(const Value* value, const QString& fallback) {
  if (!value) return fallback;
  switch (value->m_type) {
    case Value::Type::null:
      return fallback;
    case Value::Type::string:
      // A top-level string comes back bare, whereas a string inside an array or object goes
      // through write and is emitted as JSON.
      return value->m_string;
    case Value::Type::boolean:
      return value->m_bool ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Type::integer:
      switch (value->m_kind) {
        case Value::IntKind::signed64:
          return QString::number(value->m_int);
        case Value::IntKind::unsigned64:
          return QString::number(value->m_uint);
        case Value::IntKind::big:
          return value->m_string;
      }
      return fallback;
    case Value::Type::real:
      return realText(value->m_real);
    case Value::Type::array:
    case Value::Type::object:
      return QString::fromUtf8(toJsonText(*value));
  }
  return fallback;
}

QString textForm(const Value* value) {
  return textForm(value, QStringLiteral("null"));
}

namespace {

void write(QByteArray& out, const Value& value) {
  switch (value.type()) {
    case Value::Type::null:
      out.append("null");
      return;
    case Value::Type::boolean:
      out.append(value.toBool() ? "true" : "false");
      return;
    case Value::Type::integer:
    case Value::Type::real:
      // The value is a number here, so the "null" fallback of textForm cannot appear.
      out.append(textForm(&value).toLatin1());
      return;
    case Value::Type::string:
      appendJsonString(out, value.toString().toUtf8());
      return;
    case Value::Type::array: {
      out.append('[');
      bool first = true;
      for (const Value& element : value.toArray()) {
        if (!first) out.append(',');
        first = false;
        write(out, element);
      }
      out.append(']');
      return;
    }
    case Value::Type::object: {
      out.append('{');
      bool first = true;
      // Members are written in stored order and duplicates are not merged, so {"a":1,"a":2} keeps
      // both.
      for (const Member& member : value.toObject()) {
        if (!first) out.append(',');
        first = false;
        appendJsonString(out, member.key.toUtf8());
        out.append(':');
        write(out, member.value);
      }
      out.append('}');
      return;
    }
  }
}

}  // namespace

Value fromQt(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
      return Value();
    case QJsonValue::Bool:
      return Value(value.toBool());
    case QJsonValue::Double: {
      const QVariant variant = value.toVariant();
      if (variant.typeId() == QMetaType::LongLong) return Value(variant.toLongLong());
      return Value(value.toDouble());
    }
    case QJsonValue::String:
      return Value(value.toString());
    case QJsonValue::Array: {
      Array elements;
      const QJsonArray array = value.toArray();
      elements.reserve(size_t(array.size()));
      for (const QJsonValue& element : array) elements.push_back(fromQt(element));
      return Value(std::move(elements));
    }
    case QJsonValue::Object: {
      Object members;
      const QJsonObject object = value.toObject();
      members.reserve(size_t(object.size()));
      // The members take the order in which QJsonObject iterates, not the order of the original
      // text, which matters to operator== and to the written output.
      for (auto it = object.begin(); it != object.end(); ++it) members.push_back(Member{it.key(), fromQt(it.value())});
      return Value(std::move(members));
    }
  }
  return Value();
}

QByteArray toJsonText(const Value& value) {
  QByteArray out;
  write(out, value);
  return out;
}

}  // namespace json
