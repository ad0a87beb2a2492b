#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QJsonValue;

namespace json {

class Value;
struct Member;
using Array = std::vector<Value>;
// Members in the order they were written. Duplicate names are resolved by `find`, which returns the
// last one (the value a map built from the text would keep).
using Object = std::vector<Member>;

// One JSON value as it was written. Unlike Qt's JSON classes it keeps integers and reals apart:
// "7" is an integer and "7.0" a real, which the catalogue's text-form rule depends on.
// Arrays and objects are shared between copies (they are never changed after parsing).
class Value {
 public:
  enum class Type : quint8 { null, boolean, integer, real, string, array, object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : m_type(Type::boolean), m_bool(value) {}
  Value(int value) : m_type(Type::integer), m_int(value) {}
  Value(qint64 value) : m_type(Type::integer), m_int(value) {}
  Value(double value) : m_type(Type::real), m_real(value) {}
  Value(QString value) : m_type(Type::string), m_string(std::move(value)) {}
  Value(const char* utf8) : Value(QString::fromUtf8(utf8)) {}
  Value(QLatin1StringView value) : Value(QString(value)) {}
  Value(Array array);
  Value(Object object);

  static Value unsignedInteger(quint64 value);
  // An integer too large for 64 bits, kept as the decimal digits that were written.
  static Value bigInteger(QString digits);

  Type type() const { return m_type; }
  bool isNull() const { return m_type == Type::null; }
  bool isBool() const { return m_type == Type::boolean; }
  bool isInteger() const { return m_type == Type::integer; }
  bool isReal() const { return m_type == Type::real; }
  bool isNumber() const { return m_type == Type::integer || m_type == Type::real; }
  bool isString() const { return m_type == Type::string; }
  bool isArray() const { return m_type == Type::array; }
  bool isObject() const { return m_type == Type::object; }

  bool toBool() const { return m_type == Type::boolean && m_bool; }
  // The string of a string value; empty for every other type.
  const QString& toString() const;
  // Integers that fit in 64 signed bits; reals are not converted.
  bool fitsInt64() const { return m_type == Type::integer && m_kind == IntKind::signed64; }
  qint64 toInt64() const { return fitsInt64() ? m_int : 0; }
  // The numeric value of an integer or a real (large integers lose precision).
  double toDouble() const;
  const Array& toArray() const;
  const Object& toObject() const;

  // Member `key` of an object; nullptr when this is not an object or has no such member.
  const Value* find(QLatin1StringView key) const;
  const Value* find(const QString& key) const;

  // Structural equality (integers and reals are never equal to each other).
  bool operator==(const Value& other) const;

 private:
  enum class IntKind : quint8 { signed64, unsigned64, big };

  Type m_type = Type::null;
  IntKind m_kind = IntKind::signed64;
  union {
    bool m_bool;
    qint64 m_int = 0;
    quint64 m_uint;
    double m_real;
  };
  QString m_string;  // string values, and the digits of integers beyond 64 bits
  std::shared_ptr<const Array> m_array;
  std::shared_ptr<const Object> m_object;

  friend QString textForm(const Value* value, const QString& fallback);
};

struct Member {
  QString key;
  Value value;
};

// Member `key` of `object` (the last one when the name is repeated), or nullptr.
const Value* find(const Object& object, QLatin1StringView key);
const Value* find(const Object& object, const QString& key);

// The text form of a value, the rule the catalogue uses for identifiers and numbers read from
// remote JSON: a string stays unchanged, an integer is written in decimal, a real in its shortest
// form with at least one fractional digit ("7.0", "7.5"), true/false become "true"/"false", and
// a missing value (nullptr) or null gives `fallback`. Arrays and objects are written as compact JSON.
QString textForm(const Value* value, const QString& fallback);
QString textForm(const Value* value);  // fallback "null"

// The shortest text that reads back as `value`, always with a fractional part or an exponent:
// 7 -> "7.0", 0.1 -> "0.1", 1e21 -> "1e+21", 1.5e-7 -> "1.5e-7".
QString realText(double value);

// A value from Qt's JSON classes, for callers that already hold one. Qt does not keep "7.0" apart
// from "7", so values that went through Qt's parser may have lost that difference.
Value fromQt(const QJsonValue& value);

// Compact JSON text of a value (used for the text form of arrays and objects, and by tools).
QByteArray toJsonText(const Value& value);

}  // namespace json
