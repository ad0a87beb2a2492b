/*
 * Encodes and decodes key-value entries as binary frames: a 4-byte little-endian length, a key, an
 * optional typed value, and a CRC-32 over everything before it. Writing takes two steps: frameSize
 * checks the limits and computes the size, then appendFrame writes with unchecked narrowing casts,
 * so it relies on frameSize having accepted the same key and value. Reading goes through
 * parseFrame, which verifies the checksum first, then uses parseKey and the bounds-checked Reader.
 * A frame that ends right after its key has no value, which is distinct from one holding a null
 * value.
 */
#include "platform/kvstore/KvCodec.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kvcodec {

namespace {

// Lengths and element counts are stored in 32 bits, as is the frame's own length.
constexpr quint64 kMaxU32 = 0xFFFFFFFFull;

void putU8(QByteArray& out, quint8 v) {
  out.append(static_cast<char>(v));
}

void putU32(QByteArray& out, quint32 v) {
  char b[4];
  writeU32(b, v);
  out.append(b, 4);
}

// Writes the bit pattern lowest byte first whatever the host's byte order: 1.0 is
// 0x3FF0000000000000 and becomes 00 00 00 00 00 00 F0 3F.
void putF64(QByteArray& out, double v) {
  const quint64 bits = std::bit_cast<quint64>(v);
  char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  out.append(b, 8);
}

double getF64(const char* p) {
  quint64 bits = 0;
  // Starts at the last byte because that is the most significant one; each shift moves it further
  // up.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<quint8>(p[i]);
  return std::bit_cast<double>(bits);
}

// Encoded size of a typed value (type byte included).
std::optional<quint64> valueSize(const KvValue& v, int depth, QString* error) {
  // The outermost value has depth 0. Reader::value applies the same limit, so nesting accepted
  // here can also be read back.
  if (depth > kMaxDepth) {
    if (error) *error = QStringLiteral("Cannot write, value nested too deeply.");
    return std::nullopt;
  }
  const auto countOk = [&](qsizetype n) {
    // appendValue casts these sizes to 32 bits without checking, so a larger one has to be refused
    // here or the stored count would wrap.
    if (static_cast<quint64>(n) <= kMaxU32) return true;
    if (error) *error = QStringLiteral("Cannot write, %1 too long.").arg(kvTypeName(v.type()));
    return false;
  };
  switch (v.type()) {
    case KvType::null:
      return 1;
    case KvType::integer:
    case KvType::real:
    case KvType::dateTime:
      // One type byte plus an 8-byte double; integers and date-times use that layout too.
      return 9;
    case KvType::boolean:
      return 2;
    case KvType::dateTimeZoned:
      return 10;
    case KvType::text:
    case KvType::bytes:
      if (!countOk(v.rawBytes().size())) return std::nullopt;
      // One type byte, a 4-byte length, then the content: the text "abc" takes 8 bytes.
      return 5 + static_cast<quint64>(v.rawBytes().size());
    case KvType::bigInt:
      // The length of a big integer is stored in a single byte, unlike that of text and bytes.
      if (v.rawBytes().size() > 255) {
        if (error) *error = QStringLiteral("Cannot write, big integer longer than 255 digits.");
        return std::nullopt;
      }
      return 2 + static_cast<quint64>(v.rawBytes().size());
    case KvType::intList:
    case KvType::realList:
      if (!countOk(v.items().size())) return std::nullopt;
      // Elements of typed lists carry no type byte of their own, so three integers take 5 + 3 * 8
      // = 29 bytes.
      return 5 + 8 * static_cast<quint64>(v.items().size());
    case KvType::boolList:
      if (!countOk(v.items().size())) return std::nullopt;
      return 5 + static_cast<quint64>(v.items().size());
    case KvType::textList: {
      if (!countOk(v.items().size())) return std::nullopt;
      quint64 total = 5;
      for (const KvValue& item : v.items()) {
        if (!countOk(item.rawBytes().size())) return std::nullopt;
        // Each text adds its 4-byte length and its content: "ab" and "c" make 5 + 6 + 5 = 16
        // bytes.
        total += 4 + static_cast<quint64>(item.rawBytes().size());
      }
      return total;
    }
    case KvType::list:
    case KvType::map: {
      // A map keeps keys and values alternately in one flat list, and the count that is stored is
      // the number of pairs. One pair of an integer and the text "a" takes 5 + 9 + 6 = 20 bytes.
      const qsizetype count = v.type() == KvType::map ? v.items().size() / 2 : v.items().size();
      if (!countOk(count)) return std::nullopt;
      quint64 total = 5;
      for (qsizetype i = 0; i < (v.type() == KvType::map ? count * 2 : count); ++i) {
        const auto item = valueSize(v.items()[i], depth + 1, error);
        if (!item) return std::nullopt;
        total += *item;
      }
      return total;
    }
    case KvType::reserved:
      // A reserved value can be read by parseFrame but not written: it ends in the error below, so
      // frameSize fails for it.
      break;
  }
  if (error) {
    *error = QStringLiteral("Cannot write, unknown type: %1. Did you forget to register an adapter?")
                 .arg(kvTypeName(v.type()));
  }
  return std::nullopt;
}

// The layout of each case must stay in step with both valueSize and Reader::value: a change to one
// of the three needs the same change in the others.
void appendValue(QByteArray& out, const KvValue& v) {
  putU8(out, static_cast<quint8>(v.type()));
  switch (v.type()) {
    case KvType::null:
    case KvType::reserved:
      break;
    case KvType::integer:
    case KvType::dateTime:
      // Integers are stored as doubles, which are exact up to 2^53 in magnitude; beyond that the
      // value may be rounded, as 9007199254740993 becomes 9007199254740992.
      putF64(out, static_cast<double>(v.toInteger()));
      break;
    case KvType::real:
      putF64(out, v.toReal());
      break;
    case KvType::boolean:
      putU8(out, v.toBool() ? 1 : 0);
      break;
    case KvType::dateTimeZoned:
      putF64(out, static_cast<double>(v.toInteger()));
      putU8(out, v.isUtc() ? 1 : 0);
      break;
    case KvType::text:
    case KvType::bytes:
      putU32(out, static_cast<quint32>(v.rawBytes().size()));
      out.append(v.rawBytes());
      break;
    case KvType::bigInt:
      putU8(out, static_cast<quint8>(v.rawBytes().size()));
      out.append(v.rawBytes());
      break;
    case KvType::intList:
      putU32(out, static_cast<quint32>(v.items().size()));
      for (const KvValue& item : v.items()) putF64(out, static_cast<double>(item.toInteger()));
      break;
    case KvType::realList:
      putU32(out, static_cast<quint32>(v.items().size()));
      for (const KvValue& item : v.items()) putF64(out, item.toReal());
      break;
    case KvType::boolList:
      putU32(out, static_cast<quint32>(v.items().size()));
      for (const KvValue& item : v.items()) putU8(out, item.toBool() ? 1 : 0);
      break;
    case KvType::textList:
      putU32(out, static_cast<quint32>(v.items().size()));
      for (const KvValue& item : v.items()) {
        putU32(out, static_cast<quint32>(item.rawBytes().size()));
        out.append(item.rawBytes());
      }
      break;
    case KvType::list:
      putU32(out, static_cast<quint32>(v.items().size()));
      // Unlike the typed lists, a general list writes its elements as complete values with their
      // type bytes, so they may be of mixed types and nested.
      for (const KvValue& item : v.items()) appendValue(out, item);
      break;
    case KvType::map: {
      const qsizetype count = v.items().size() / 2;
      putU32(out, static_cast<quint32>(count));
      for (qsizetype i = 0; i < count * 2; ++i) appendValue(out, v.items()[i]);
      break;
    }
  }
}

// Bounds-checked reading of a typed value.
class Reader {
 public:
  // The reader does not own the buffer, which must outlive it. m_p never passes m_end, and a
  // primitive read that fails leaves the position where it was.
  Reader(const char* p, const char* end) : m_p(p), m_end(end) {}
  qint64 remaining() const { return m_end - m_p; }

  bool u8(quint8& v) {
    if (remaining() < 1) return false;
    v = static_cast<quint8>(*m_p++);
    return true;
  }
  bool u32(quint32& v) {
    if (remaining() < 4) return false;
    v = readU32(m_p);
    m_p += 4;
    return true;
  }
  bool f64(double& v) {
    if (remaining() < 8) return false;
    v = getF64(m_p);
    m_p += 8;
    return true;
  }
  bool bytes(quint64 n, QByteArray& out) {
    // Comparing against what remains, rather than adding n to the pointer, avoids forming a
    // pointer beyond the buffer.
    if (static_cast<quint64>(remaining()) < n) return false;
    // This copies the bytes, so values that were read do not depend on the input buffer.
    out = QByteArray(m_p, static_cast<qsizetype>(n));
    m_p += n;
    return true;
  }
  // Whether `count` elements of at least `minSize` bytes each can still follow.
  bool canHold(quint32 count, quint64 minSize) const {
    // Called before memory is reserved, so a corrupt count cannot cause a huge allocation. The
    // product is computed in 64 bits: a count of 4294967295 with 8-byte elements would overflow
    // 32.
    return static_cast<quint64>(count) * minSize <= static_cast<quint64>(remaining());
  }

  bool value(KvValue& out, int depth);

 private:
  const char* m_p;
  const char* m_end;
};

// Reads one value and calls itself for the elements of lists and maps. The output is assigned only
// on success; after a failure the read position may lie in the middle of a value.
bool Reader::value(KvValue& out, int depth) {
  if (depth > kMaxDepth) return false;
  quint8 type = 0;
  if (!u8(type)) return false;
  switch (static_cast<KvType>(type)) {
    case KvType::null:
      out = KvValue();
      return true;
    case KvType::integer:
    case KvType::real:
    case KvType::dateTime: {
      double d = 0;
      if (!f64(d)) return false;
      // These three types share one layout, so the type byte alone decides what the double means.
      if (type == static_cast<quint8>(KvType::real)) {
        out = KvValue::real(d);
      } else if (type == static_cast<quint8>(KvType::integer)) {
        out = KvValue::integer(doubleToInteger(d));
      } else {
        out = KvValue::dateTimeNoZone(doubleToInteger(d));
      }
      return true;
    }
    case KvType::boolean: {
      quint8 b = 0;
      if (!u8(b)) return false;
      out = KvValue::boolean(b != 0);
      return true;
    }
    case KvType::dateTimeZoned: {
      double d = 0;
      quint8 utc = 0;
      if (!f64(d) || !u8(utc)) return false;
      // Only the byte 1 means UTC here, while a boolean takes any nonzero byte as true.
      out = KvValue::dateTimeZoned(doubleToInteger(d), utc == 1);
      return true;
    }
    case KvType::text:
    case KvType::bytes: {
      quint32 n = 0;
      QByteArray data;
      if (!u32(n) || !bytes(n, data)) return false;
      out = type == static_cast<quint8>(KvType::text) ? KvValue::textUtf8(data) : KvValue::bytes(data);
      return true;
    }
    case KvType::bigInt: {
      quint8 n = 0;
      QByteArray data;
      if (!u8(n) || !bytes(n, data)) return false;
      out = KvValue::bigInt(data);
      return true;
    }
    case KvType::intList:
    case KvType::realList: {
      quint32 n = 0;
      if (!u32(n) || !canHold(n, 8)) return false;
      const bool integers = type == static_cast<quint8>(KvType::intList);
      QList<KvValue> items;
      items.reserve(n);
      for (quint32 i = 0; i < n; ++i) {
        double d = 0;
        // The result needs no check because canHold has already confirmed that 8 bytes per element
        // are present.
        f64(d);
        items.append(integers ? KvValue::integer(doubleToInteger(d)) : KvValue::real(d));
      }
      out = KvValue::fromItems(static_cast<KvType>(type), std::move(items));
      return true;
    }
    case KvType::boolList: {
      quint32 n = 0;
      if (!u32(n) || !canHold(n, 1)) return false;
      QList<KvValue> items;
      items.reserve(n);
      for (quint32 i = 0; i < n; ++i) {
        quint8 b = 0;
        u8(b);
        items.append(KvValue::boolean(b != 0));
      }
      out = KvValue::fromItems(KvType::boolList, std::move(items));
      return true;
    }
    case KvType::textList: {
      quint32 n = 0;
      // Four bytes is the least a text can take, namely its length alone. The contents vary in
      // size, so the reads in the loop still have to be checked.
      if (!u32(n) || !canHold(n, 4)) return false;
      QList<KvValue> items;
      items.reserve(n);
      for (quint32 i = 0; i < n; ++i) {
        quint32 len = 0;
        QByteArray data;
        if (!u32(len) || !bytes(len, data)) return false;
        items.append(KvValue::textUtf8(data));
      }
      out = KvValue::fromItems(KvType::textList, std::move(items));
      return true;
    }
    case KvType::list:
    case KvType::map: {
      quint32 n = 0;
      if (!u32(n)) return false;
      const bool isMap = type == static_cast<quint8>(KvType::map);
      // A map's count is in pairs. Doubling it in 64 bits keeps counts above 2147483647 from
      // wrapping to a small number that would pass the check below.
      const quint64 elements = isMap ? 2ull * n : n;
      // Every element takes at least its type byte.
      if (elements > static_cast<quint64>(remaining())) return false;
      QList<KvValue> items;
      items.reserve(static_cast<qsizetype>(elements));
      for (quint64 i = 0; i < elements; ++i) {
        KvValue item;
        if (!value(item, depth + 1)) return false;
        items.append(std::move(item));
      }
      out = KvValue::fromItems(static_cast<KvType>(type), std::move(items));
      return true;
    }
    case KvType::reserved:
      // Its layout is not ours to know; only a whole frame value can be kept (see parseFrame).
      return false;
  }
  // Reached for a type byte that matches no known type.
  return false;
}

}  // namespace

// Passing an earlier result as the seed continues the checksum over a further piece of data. The
// crc32_z variant takes a size_t length, so large sizes are not cut to 32 bits on 64-bit
// platforms.
quint32 crc32(const char* data, qint64 size, quint32 seed) {
  return static_cast<quint32>(::crc32_z(seed, reinterpret_cast<const Bytef*>(data), static_cast<z_size_t>(size)));
}

// Bytes go through quint8 first because char may be signed: 0xFF would otherwise extend to
// 0xFFFFFFFF and overwrite the higher bytes. The stored bytes 02 01 00 00 read as 258.
quint32 readU32(const char* p) {
  return static_cast<quint32>(static_cast<quint8>(p[0])) | (static_cast<quint32>(static_cast<quint8>(p[1])) << 8) |
         (static_cast<quint32>(static_cast<quint8>(p[2])) << 16) |
         (static_cast<quint32>(static_cast<quint8>(p[3])) << 24);
}

void writeU32(char* p, quint32 value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Casting NaN or an out-of-range double to an integer is undefined behaviour, so those cases are
// settled before the cast. In range, the fraction is dropped toward zero: -2.7 becomes -2.
qint64 doubleToInteger(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or beyond it is clamped.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<qint64>::max();
  // The comparison is strict because -2^63 itself is a valid qint64, unlike +2^63 above.
  if (value < -kLimit) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(value);
}

std::optional<quint64> frameSize(const KvKey& key, const KvValue* value, QString* error) {
  if (!key.isStorable()) {
    if (error) *error = QStringLiteral("Cannot write, a text key holds at most 255 bytes.");
    return std::nullopt;
  }
  // Length field, key type, key body and checksum. An integer key gives 4 + 1 + 4 + 4 = 13, and an
  // integer value raises that to 22; the text key "ab" alone gives 4 + 1 + 3 + 4 = 12.
  quint64 total = 4 + 1 + (key.isInteger() ? 4 : 1 + static_cast<quint64>(key.utf8().size())) + 4;
  if (value) {
    const auto size = valueSize(*value, 0, error);
    if (!size) return std::nullopt;
    total += *size;
  }
  // The parts may each fit while their sum does not, so the total is kept in 64 bits and checked
  // once more against the 32-bit length field.
  if (total > kMaxU32) {
    if (error) *error = QStringLiteral("Cannot write, the entry is larger than a frame can hold.");
    return std::nullopt;
  }
  return total;
}

void appendFrame(QByteArray& out, const KvKey& key, const KvValue* value) {
  // The buffer may already hold earlier frames. An offset is kept rather than a pointer because
  // appending can reallocate the buffer.
  const qsizetype start = out.size();
  putU32(out, 0);  // length, filled in below
  if (key.isInteger()) {
    putU8(out, 0);
    putU32(out, key.integerValue());
  } else {
    putU8(out, 1);
    putU8(out, static_cast<quint8>(key.utf8().size()));
    out.append(key.utf8());
  }
  if (value) appendValue(out, *value);
  // The 4 added bytes are the checksum, which is not yet in the buffer but counts toward the
  // length.
  const quint32 length = static_cast<quint32>(out.size() - start + 4);
  // The length must be in place before the checksum is computed, because the checksum covers it;
  // parseFrame checks the same range.
  writeU32(out.data() + start, length);
  putU32(out, crc32(out.constData() + start, out.size() - start));
}

// Returns the bytes used, 0 when the key is cut short, or -1 for an unknown key type. Zero is
// unambiguous because even an empty text key takes 2 bytes.
qint64 parseKey(const char* p, qint64 available, KvKey& out) {
  if (available < 1) return 0;
  const quint8 type = static_cast<quint8>(p[0]);
  if (type == 0) {
    if (available < 5) return 0;
    out = KvKey::integer(readU32(p + 1));
    return 5;
  }
  if (type != 1) return -1;
  if (available < 2) return 0;
  const qint64 n = static_cast<quint8>(p[1]);
  if (available < 2 + n) return 0;
  out = KvKey::fromUtf8(QByteArray(p + 2, static_cast<qsizetype>(n)));
  return 2 + n;
}

// The length counts the whole frame, including its own field and the checksum, and that many bytes
// must be readable. With a length of 8 and a matching checksum there is no room for a key, so the
// result is badKey. The key may already be filled in when badValue is returned.
ParseStatus parseFrame(const char* data, quint32 length, Frame& out) {
  const qint64 body = static_cast<qint64>(length) - 4;  // bytes covered by the checksum
  if (crc32(data, body) != readU32(data + body)) return ParseStatus::badChecksum;
  const qint64 used = parseKey(data + 4, body - 4, out.key);
  if (used < 0) return ParseStatus::badKeyType;
  if (used == 0) return ParseStatus::badKey;
  const char* valueStart = data + 4 + used;
  const char* end = data + body;
  if (valueStart == end) {
    // Resetting keeps a reused Frame from carrying over the value of an earlier one.
    out.value.reset();
    return ParseStatus::ok;
  }
  if (static_cast<quint8>(*valueStart) == static_cast<quint8>(KvType::reserved)) {
    // Keeps the remaining bytes undecoded, without the type byte. This works only for the
    // outermost value, whose end is known from the frame; inside a list the length would be
    // unknown.
    out.value = KvValue::reserved(QByteArray(valueStart + 1, static_cast<qsizetype>(end - valueStart - 1)));
    return ParseStatus::ok;
  }
  Reader reader(valueStart, end);
  KvValue value;
  if (!reader.value(value, 0)) return ParseStatus::badValue;
  out.value = std::move(value);
  return ParseStatus::ok;
}

// A status of ok gives an empty string, as does a number outside the enum.
QString describe(ParseStatus status) {
  switch (status) {
    case ParseStatus::ok:
      return QString();
    case ParseStatus::badChecksum:
      return QStringLiteral("Wrong checksum.");
    case ParseStatus::badKeyType:
      return QStringLiteral("Unsupported key type. Frame might be corrupted.");
    case ParseStatus::badKey:
      return QStringLiteral("Key runs past the end of its frame.");
    case ParseStatus::badValue:
      return QStringLiteral("Value cannot be read. Frame might be corrupted.");
  }
  return QString();
}

}  // namespace kvcodec
