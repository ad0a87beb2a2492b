#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/kvstore/KvKey.h"
#include "platform/kvstore/KvValue.h"

// The frame format of a store file (all integers little-endian):
//   u32 length | u8 key type | key | [typed value] | u32 CRC-32 of every byte before it
// A text key is a byte count and up to 255 UTF-8 bytes, an integer key four bytes. A frame whose
// key ends where the checksum begins deletes the key.
namespace kvcodec {

constexpr quint32 kMinFrameLength = 8;
// Lists and maps nest; deeper values are refused on writing and treated as corrupt on reading so
// that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 200;

quint32 crc32(const char* data, qint64 size, quint32 seed = 0);
quint32 readU32(const char* p);
void writeU32(char* p, quint32 value);

// Encoded size of a frame (deletion frame when `value` is null), or nothing with `error` set when
// the key or value cannot be stored.
std::optional<quint64> frameSize(const KvKey& key, const KvValue* value, QString* error);

// Appends one frame; the key and value must have passed frameSize().
void appendFrame(QByteArray& out, const KvKey& key, const KvValue* value);

enum class ParseStatus { ok, badChecksum, badKeyType, badKey, badValue };

struct Frame {
  KvKey key;
  std::optional<KvValue> value;  // empty: deletion frame
};

// Parses one frame of `length` bytes (length >= 8, already bounded by the caller).
ParseStatus parseFrame(const char* data, quint32 length, Frame& out);

// Parses the key at `p` (just after the length field); returns the number of bytes used, 0 when the
// key is malformed or does not fit in `available`, -1 for an unknown key type.
qint64 parseKey(const char* p, qint64 available, KvKey& out);

// A double read from the file as an integer: truncated towards zero and clamped to 64 bits
// (the file keeps integers as doubles; NaN reads as 0).
qint64 doubleToInteger(double value);

QString describe(ParseStatus status);

}  // namespace kvcodec
