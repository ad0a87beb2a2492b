#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The value types a store file can hold; the numbers are the type bytes of the file format.
enum class KvType : quint8 {
  null = 0,
  integer = 1,
  real = 2,
  boolean = 3,
  text = 4,
  bytes = 5,
  intList = 6,
  realList = 7,
  boolList = 8,
  textList = 9,
  list = 10,
  map = 11,
  reserved = 12,  // list of references to other entries: kept as opaque bytes, never written by us
  dateTime = 16,  // without zone
  bigInt = 17,
  dateTimeZoned = 18,
};

QString kvTypeName(KvType type);

// One typed value. Texts are held as UTF-8 bytes (QByteArray, implicitly shared) so that a large
// catalogue text costs its size once and copies of the value are cheap; lists and maps share their
// element storage the same way.
class KvValue {
 public:
  KvValue() = default;  // null

  static KvValue integer(qint64 value);
  static KvValue real(double value);
  static KvValue boolean(bool value);
  static KvValue text(const QString& value);
  static KvValue textUtf8(const QByteArray& utf8);
  static KvValue bytes(const QByteArray& value);
  static KvValue intList(const QList<qint64>& values);
  static KvValue realList(const QList<double>& values);
  static KvValue boolList(const QList<bool>& values);
  static KvValue textList(const QStringList& values);
  static KvValue list(const QList<KvValue>& values);
  static KvValue map(const QList<std::pair<KvValue, KvValue>>& entries);
  // A date-time with its zone (UTC or local), as the program's own date-times are written.
  static KvValue dateTime(const QDateTime& value);
  static KvValue dateTimeZoned(qint64 msecsSinceEpoch, bool isUtc);
  static KvValue dateTimeNoZone(qint64 msecsSinceEpoch);
  // A big integer given as its decimal text (at most 255 characters can be stored).
  static KvValue bigInt(const QByteArray& decimal);
  static KvValue reserved(const QByteArray& payload);
  // A list or map of `type` made of already-built elements (typed lists take scalars of their
  // element type; a map takes keys and values alternating). Used by the file reader.
  static KvValue fromItems(KvType type, QList<KvValue> items);

  KvType type() const { return m_type; }
  bool isNull() const { return m_type == KvType::null; }
  bool isText() const { return m_type == KvType::text; }

  qint64 toInteger() const { return m_int; }  // integer; milliseconds of a date-time
  double toReal() const { return m_real; }
  bool toBool() const { return m_flag; }
  bool isUtc() const { return m_flag; }  // date-time with zone
  QString toText() const { return m_type == KvType::text ? QString::fromUtf8(m_bytes) : QString(); }
  // UTF-8 of a text, the bytes of a byte list, the decimal text of a big integer, a reserved payload.
  const QByteArray& rawBytes() const { return m_bytes; }
  // Elements of a list of any kind (typed lists hold scalar values); keys and values of a map alternate.
  const QList<KvValue>& items() const { return m_items; }
  QList<std::pair<KvValue, KvValue>> mapEntries() const;
  QStringList toTextList() const;

  friend bool operator==(const KvValue& a, const KvValue& b);
  friend bool operator!=(const KvValue& a, const KvValue& b) { return !(a == b); }

 private:
  static KvValue ofType(KvType type) {
    KvValue v;
    v.m_type = type;
    return v;
  }

  KvType m_type = KvType::null;
  bool m_flag = false;
  qint64 m_int = 0;
  double m_real = 0;
  QByteArray m_bytes;
  QList<KvValue> m_items;
};
