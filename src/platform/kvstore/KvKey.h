#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

// A key of a store: either a 32-bit unsigned integer or a text of at most 255 UTF-8 bytes.
// Text keys are kept as their UTF-8 bytes, which is what the file holds and what hashing uses.
class KvKey {
 public:
  static constexpr int kMaxTextBytes = 255;

  KvKey() : KvKey(QByteArray()) {}
  KvKey(const QString& text) : KvKey(text.toUtf8()) {}                          // NOLINT(google-explicit-constructor)
  KvKey(const char* text) : KvKey(QByteArray(text)) {}                          // NOLINT(google-explicit-constructor)
  KvKey(QLatin1String text) : KvKey(QByteArray(text.latin1(), text.size())) {}  // NOLINT(google-explicit-constructor)

  static KvKey integer(quint32 value) {
    KvKey key;
    key.m_isInteger = true;
    key.m_integer = value;
    key.m_hash = qHash(value, 0x9e3779b9u);
    return key;
  }
  static KvKey fromUtf8(const QByteArray& utf8) { return KvKey(utf8); }

  bool isInteger() const { return m_isInteger; }
  quint32 integerValue() const { return m_integer; }
  const QByteArray& utf8() const { return m_text; }
  // Text keys as they are, integer keys as decimal text.
  QString toString() const { return m_isInteger ? QString::number(m_integer) : QString::fromUtf8(m_text); }
  // Whether the key fits the frame format (text keys hold at most 255 bytes).
  bool isStorable() const { return m_isInteger || m_text.size() <= kMaxTextBytes; }

  friend bool operator==(const KvKey& a, const KvKey& b) {
    return a.m_isInteger == b.m_isInteger && (a.m_isInteger ? a.m_integer == b.m_integer : a.m_text == b.m_text);
  }
  friend bool operator!=(const KvKey& a, const KvKey& b) { return !(a == b); }
  // Integer keys first in numeric order, then text keys in byte order.
  friend bool operator<(const KvKey& a, const KvKey& b) {
    if (a.m_isInteger != b.m_isInteger) return a.m_isInteger;
    return a.m_isInteger ? a.m_integer < b.m_integer : a.m_text < b.m_text;
  }
  // The hash is computed once per key: a store of many keys rehashes them as its index grows.
  // The hash is computed once per key, since an index of many keys rehashes them as it grows; the
  // seed is mixed in, not just combined, so that every bit of it matters.
  friend size_t qHash(const KvKey& key, size_t seed = 0) { return qHash(key.m_hash, seed); }

 private:
  explicit KvKey(const QByteArray& utf8) : m_text(utf8), m_hash(qHash(utf8, 0)) {}

  QByteArray m_text;
  size_t m_hash = 0;
  quint32 m_integer = 0;
  bool m_isInteger = false;
};
