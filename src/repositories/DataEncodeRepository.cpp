/*
 * Hides a text by cutting its Base64 form in two, putting random filler between the parts and
 * closing with two characters that record where the cut is and how long the filler is. Encoding
 * draws these two numbers and hands them to the overload that does the work. Decoding reads the
 * closing characters first, since nothing else tells where the filler lies, and the JSON form is
 * the text form plus a parse. No state is kept between calls.
 */
#include "repositories/DataEncodeRepository.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <random>

#include "platform/http/HttpClient.h"

namespace {

// A general-purpose generator, freshly seeded for each draw: the scrambling needs variety, not secrecy.
int drawBelow(int bound) {
  std::random_device seed;
  std::mt19937 generator(seed());
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

}  // namespace

int DataEncodeRepository::alphabetIndex(QChar c) {
  // Narrowing to char would keep only the low byte, so U+0166 would pass for "f" at position 0.
  if (c.unicode() > 0x7F) return -1;
  for (int i = 0; i < kAlphabetSize; ++i) {
    if (kAlphabet[i] == static_cast<char>(c.unicode())) return i;
  }
  return -1;
}

QString DataEncodeRepository::randomString(int count) const {
  QString out;
  if (count <= 0) return out;
  out.reserve(count);
  std::random_device seed;
  std::mt19937 generator(seed());
  std::uniform_int_distribution<int> pick(0, kAlphabetSize - 1);
  for (int i = 0; i < count; ++i) out.append(QLatin1Char(kAlphabet[pick(generator)]));
  return out;
}

QString DataEncodeRepository::customEncode(const QString& text) const {
  return customEncode(text, drawBelow(kSplitPoints), drawBelow(kAlphabetSize));
}

QString DataEncodeRepository::customEncode(const QString& text, int splitDraw, int fillerLength) const {
  const QString base64 = QString::fromLatin1(text.toUtf8().toBase64());
  splitDraw = std::clamp(splitDraw, 0, kSplitPoints - 1);
  fillerLength = std::clamp(fillerLength, 0, kAlphabetSize - 1);
  int split = kSplitMinimum + splitDraw;
  // A short text must still leave a non-empty tail behind the split, or it could not be decoded.
  if (split >= base64.size()) split = std::max<int>(static_cast<int>(base64.size()) - 1, 0);

  QString out;
  out.reserve(base64.size() + fillerLength + 2);
  out.append(QStringView(base64).left(split));
  out.append(randomString(fillerLength));
  out.append(QStringView(base64).mid(split));
  out.append(QLatin1Char(kAlphabet[split + kSplitOffset]));
  out.append(QLatin1Char(kAlphabet[fillerLength]));
  return out;
}

std::optional<QJsonValue> DataEncodeRepository::customDecode(QStringView value) const {
  const auto text = customDecodeText(value);
  if (!text) return std::nullopt;
  return HttpResponse::parseJsonValue(*text);
}

std::optional<QByteArray> DataEncodeRepository::customDecodeText(QStringView value) const {
  const qsizetype n = value.size();
  if (n < 2) return std::nullopt;
  const int marker = alphabetIndex(value[n - 2]);
  const int filler = alphabetIndex(value[n - 1]);
  if (marker < 0 || filler < 0) return std::nullopt;
  const int split = marker - kSplitOffset;
  if (split < 0) return std::nullopt;

  const QStringView body = value.left(n - 2);
  const QStringView head = body.left(split);
  const QStringView tail = split + filler <= body.size() ? body.mid(split + filler) : QStringView();
  // A head shorter than the split means the body ends too early. With split 12, filler 5 and a
  // body of 17 characters the tail is empty, so nothing is returned.
  if (head.isEmpty() || tail.isEmpty() || head.size() < split) return std::nullopt;

  QByteArray base64;
  base64.reserve(head.size() + tail.size());
  for (QStringView part : {head, tail}) {
    for (QChar c : part) {
      if (c.unicode() > 0x7F) return std::nullopt;
      base64.append(static_cast<char>(c.unicode()));
    }
  }
  const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;

  // The string made here is only a check; the bytes are returned. Stateless makes a sequence cut
  // off at the end an error, and the assignment to QString runs the conversion that hasError
  // reports on.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(*decoded);
  if (utf8.hasError()) return std::nullopt;
  return std::move(*decoded);
}
