#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <optional>

// The reversible scrambling that wraps every payload sent to the backend and every answer it sends
// back. It is not encryption: it only keeps payloads from being plain Base64 on the wire. Both sides
// must use the constants below; the reference backend links this class and calls it directly.
//
// Encoding a text t:
//   B      = standard Base64 (with "=" padding) of the UTF-8 bytes of t
//   S      = kSplitMinimum + r, r drawn uniformly from 0 .. kSplitPoints-1
//   N      = drawn uniformly from 0 .. 61;  F = N characters drawn uniformly from kAlphabet
//   result = B[0, S) + F + B[S, end) + kAlphabet[S + kSplitOffset] + kAlphabet[N]
// Decoding reads the last two characters back as S + kSplitOffset and N (their positions in
// kAlphabet), drops them and the N filler characters after position S, and decodes the Base64 text
// that remains as UTF-8 JSON.
//
// Constants (shared with the backend, never change one side alone):
//   kAlphabet     "fYNBGloEpFKzh7RqeVwyvSAUTi2jXDHa1bQkx9d8LZI4u0gWMntOCJP5mr63sc"
//                 (all 62 letters and digits, shuffled once; a character's value is its position)
//   kSplitMinimum 12
//   kSplitPoints  16   (S lies in 12 .. 27)
//   kSplitOffset  20   (the split marker sits at positions 32 .. 47, below 62 as it must)
//
// Every backend payload is far longer than 27 Base64 characters. For a shorter text (a few bytes
// given to the command-line tool, say) the split point is moved to the last character of B so that
// the result still decodes; a text whose Base64 form is shorter than two characters has no payload
// to carry and decodes to nothing.
class DataEncodeRepository {
 public:
  static constexpr char kAlphabet[] = "fYNBGloEpFKzh7RqeVwyvSAUTi2jXDHa1bQkx9d8LZI4u0gWMntOCJP5mr63sc";
  static constexpr int kAlphabetSize = 62;
  static constexpr int kSplitMinimum = 12;
  static constexpr int kSplitPoints = 16;
  static constexpr int kSplitOffset = 20;
  static_assert(sizeof(kAlphabet) - 1 == kAlphabetSize, "the alphabet has 62 characters");
  static_assert(kSplitMinimum + kSplitPoints - 1 + kSplitOffset < kAlphabetSize,
                "split marker must be in the alphabet");

  DataEncodeRepository() = default;

  // The scrambled form of `text`, with a random split point and filler.
  QString customEncode(const QString& text) const;

  // The same with the two draws given: `splitDraw` in 0 .. kSplitPoints-1, `fillerLength` in 0 .. 61.
  // Values outside those ranges are clamped. The filler characters are still random.
  QString customEncode(const QString& text, int splitDraw, int fillerLength) const;

  // The JSON value carried by `value`, or nothing when it holds no payload (too short, markers not
  // in the alphabet, invalid Base64, invalid UTF-8 or invalid JSON).
  std::optional<QJsonValue> customDecode(QStringView value) const;

  // The UTF-8 text carried by `value` before it is read as JSON (for callers with their own JSON
  // reader); nothing under the same conditions as customDecode, except that the text is not
  // checked to be JSON.
  std::optional<QByteArray> customDecodeText(QStringView value) const;

  // `count` characters, each drawn uniformly from the alphabet.
  QString randomString(int count) const;

  // Position of `c` in the alphabet, or -1.
  static int alphabetIndex(QChar c);
};
