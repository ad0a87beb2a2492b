/*
 * Checks the text that customEncode makes from JSON and that customDecode turns back into a JSON
 * value. The UTF-8 bytes become Base64, called B here; filler is put in at a split point, and two
 * closing alphabet characters tell the decoder where the split is and how long the filler is. Most
 * tests pass the draw and the filler length themselves to get repeatable results; the one-argument
 * call picks them at random.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "platform/http/HttpClient.h"
#include "repositories/DataEncodeRepository.h"

namespace {

using R = DataEncodeRepository;

QJsonValue parse(const QString& json) {
  // Dereferences the optional unchecked, so the text has to be valid JSON, as the literals here
  // are.
  return *HttpResponse::parseJsonValue(json.toUtf8());
}

QString base64Of(const QString& text) {
  return QString::fromLatin1(text.toUtf8().toBase64());
}

const QStringList kPayloads = {
    QStringLiteral(
        R"({"app_device_id":"bm9ydmFuZV8wMDoxQToyQjozQzo0RDo1RQ==","app_type":"Windows","version":"1.0.0"})"),
    QStringLiteral(
        R"({"mac_address":"3A:7F:12:C4:9B:01","parent_control":"4826","app_type":"Windows","version":"null"})"),
    // Non-ASCII text, nested values, an array at the top.
    QStringLiteral(R"({"playlist_name":"Ταινίες – 日本語 ✓","urls":[{"id":0,"is_protected":"1"}],"x":null})"),
    QStringLiteral(R"([1,2.5,"three",{"four":[true,false]}])"),
};

}  // namespace

TEST(RemoteDataEncode, AlphabetHoldsEveryLetterAndDigitOnce) {
  QSet<QChar> seen;
  for (int i = 0; i < R::kAlphabetSize; ++i) {
    const QChar c = QLatin1Char(R::kAlphabet[i]);
    EXPECT_TRUE(c.isLetterOrNumber()) << i;
    seen.insert(c);
    // A character listed twice would fail here as well, because one index cannot equal two
    // positions.
    EXPECT_EQ(R::alphabetIndex(c), i);
  }
  EXPECT_EQ(seen.size(), 62);
  EXPECT_EQ(R::alphabetIndex(QLatin1Char('=')), -1);
  // U+00E9 passes isLetterOrNumber but is not in the alphabet, so the lookup has to go by the
  // table and not by the character class.
  EXPECT_EQ(R::alphabetIndex(QChar(0x00E9)), -1);
}

// The wire layout is shared with the backend: with no filler the result is B followed by the two
// markers, so the constants can be checked against a value worked out by hand.
TEST(RemoteDataEncode, LayoutMatchesTheSharedConstants) {
  const R encoder;
  const QString text = QStringLiteral(R"({"app_type":"Windows","version":"1.0.0"})");
  // The text is 40 bytes, so B has 56 characters and ends in ==. With no filler the last marker is
  // the alphabet's first character, f; k stands for the split, kSplitMinimum + 3, moved up by
  // kSplitOffset.
  EXPECT_EQ(encoder.customEncode(text, 3, 0),
            QStringLiteral("eyJhcHBfdHlwZSI6IldpbmRvd3MiLCJ2ZXJzaW9uIjoiMS4wLjAifQ==kf"));

  // With filler: B[0,S) + F + B[S,end) + marker(S + offset) + marker(N).
  const QString b = base64Of(text);
  for (int draw : {0, 7, R::kSplitPoints - 1}) {
    // 61 is the longest filler one marker can express, as the alphabet's indexes run from 0 to 61.
    // With 17, the length is 56 + 17 + 2 = 75.
    for (int filler : {1, 17, 61}) {
      const QString out = encoder.customEncode(text, draw, filler);
      const int split = R::kSplitMinimum + draw;
      ASSERT_EQ(out.size(), b.size() + filler + 2);
      EXPECT_EQ(out.left(split), b.left(split));
      EXPECT_EQ(out.mid(split + filler, b.size() - split), b.mid(split));
      EXPECT_EQ(out.at(out.size() - 2), QLatin1Char(R::kAlphabet[split + R::kSplitOffset]));
      EXPECT_EQ(out.at(out.size() - 1), QLatin1Char(R::kAlphabet[filler]));
      for (QChar c : out.mid(split, filler)) EXPECT_GE(R::alphabetIndex(c), 0);
    }
  }
}

// Every split point and the filler lengths at both ends, over objects, arrays and non-ASCII text.
TEST(RemoteDataEncode, DecodeReversesEncodeForEveryDraw) {
  const R encoder;
  for (const QString& text : kPayloads) {
    const QJsonValue expected = parse(text);
    for (int draw = 0; draw < R::kSplitPoints; ++draw) {
      for (int filler : {0, 1, 2, 30, 60, 61}) {
        const auto decoded = encoder.customDecode(encoder.customEncode(text, draw, filler));
        ASSERT_TRUE(decoded.has_value()) << text.toStdString() << " draw " << draw << " filler " << filler;
        // Values are compared, not texts, so key order and spacing play no part.
        EXPECT_EQ(*decoded, expected);
      }
    }
  }
}

TEST(RemoteDataEncode, RandomEncodingsDifferButDecodeAlike) {
  const R encoder;
  const QString text = kPayloads.first();
  QSet<QString> forms;
  for (int i = 0; i < 20; ++i) {
    const QString out = encoder.customEncode(text);
    forms.insert(out);
    const auto decoded = encoder.customDecode(out);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, parse(text));
  }
  // Two forms among 20 are enough; asking for 20 would fail whenever a draw repeats by chance.
  EXPECT_GT(forms.size(), 1);
}

// A text shorter than the split range still round-trips; one with no Base64 to split carries nothing.
TEST(RemoteDataEncode, ShortTexts) {
  const R encoder;
  for (const QString& text :
       {QStringLiteral("1"), QStringLiteral("{}"), QStringLiteral("\"ab\""), QStringLiteral("[]")}) {
    for (int draw : {0, R::kSplitPoints - 1}) {
      for (int filler : {0, 9}) {
        const auto decoded = encoder.customDecode(encoder.customEncode(text, draw, filler));
        ASSERT_TRUE(decoded.has_value()) << text.toStdString();
        EXPECT_EQ(*decoded, parse(text));
      }
    }
  }
  EXPECT_FALSE(encoder.customDecode(encoder.customEncode(QString(), 0, 0)).has_value());
}

TEST(RemoteDataEncode, DecodeRejectsWhatIsNotAPayload) {
  const R encoder;
  const QString valid = encoder.customEncode(kPayloads.first(), 2, 5);
  // Puts well-formed markers behind a body of choice. Here split is the position itself, not a
  // draw, and the body has to hold any filler already.
  const auto withMarkers = [](const QString& body, int split, int filler) {
    return body + QLatin1Char(R::kAlphabet[split + R::kSplitOffset]) + QLatin1Char(R::kAlphabet[filler]);
  };
  struct Case {
    const char* name;
    QString value;
  };
  // Where the filler swallows the tail, 7 bytes of JSON give 12 Base64 characters, and split 5
  // plus filler 7 uses up all 12. The split beyond the body asks for position 27 in 10 characters.
  // From the Base64 case on the filler is 0, so the body itself is what has to be refused.
  const QList<Case> cases = {
      {"empty", QString()},
      {"one character", QStringLiteral("f")},
      {"markers only", withMarkers(QString(), 12, 0)},
      {"marker not in alphabet", valid.left(valid.size() - 1) + QLatin1Char('=')},
      {"split marker below the offset", valid.left(valid.size() - 2) + QLatin1Char(R::kAlphabet[3]) + valid.right(1)},
      {"split beyond the body", withMarkers(QStringLiteral("eyJhIjoxfQ"), 27, 0)},
      {"filler swallows the tail", withMarkers(base64Of(QStringLiteral("{\"a\":1}")), 5, 7)},
      {"invalid Base64", withMarkers(QStringLiteral("eyJhIjoxf!@#$%^&*()_+Q=="), 12, 0)},
      {"non-ASCII in the body", withMarkers(QStringLiteral("eyJhIjoxfQ€€€€€€€€€€€€€€"), 12, 0)},
      {"invalid UTF-8",
       withMarkers(QString::fromLatin1(QByteArray("\xff\xfe\xfd{\"a\":1}\xc3", 11).toBase64()), 12, 0)},
      {"not JSON", withMarkers(base64Of(QStringLiteral("this is plain text, not json")), 12, 0)},
      {"two JSON values", withMarkers(base64Of(QStringLiteral("{\"a\":1},{\"b\":2}")), 12, 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(encoder.customDecode(c.value).has_value()) << c.name;
}

TEST(RemoteDataEncode, RandomStringDrawsFromTheAlphabet) {
  const R encoder;
  EXPECT_TRUE(encoder.randomString(0).isEmpty());
  // A negative length gives an empty string, just as 0 does.
  EXPECT_TRUE(encoder.randomString(-3).isEmpty());
  QSet<QChar> seen;
  for (int i = 0; i < 200; ++i) {
    const QString s = encoder.randomString(62);
    ASSERT_EQ(s.size(), 62);
    for (QChar c : s) {
      ASSERT_GE(R::alphabetIndex(c), 0);
      seen.insert(c);
    }
  }
  // 12,400 uniform draws miss one of 62 characters with a probability far below 1e-80.
  EXPECT_EQ(seen.size(), 62);
}
