#include <gtest/gtest.h>
#include <zlib.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <random>

#include "Gzip.h"
#include "TestUtil.h"
#include "repositories/XmltvReader.h"

using xmltv::kNoTime;

namespace {

qint64 utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

using testutil::gzip;

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Read {
  xmltv::Document doc;
  QString error;
};

Read read(const QByteArray& bytes, const xmltv::ReadOptions& options = {}) {
  Read r;
  r.error = xmltv::readBytes(bytes, r.doc, options);
  return r;
}

QString title(const xmltv::Document& doc, size_t i) {
  return doc.qtext(doc.programmes[i].title);
}
QString desc(const xmltv::Document& doc, size_t i) {
  return doc.qtext(doc.programmes[i].desc);
}
QString channelOf(const xmltv::Document& doc, size_t i) {
  return doc.programmeChannels[doc.programmes[i].channel];
}

// Channels with several names and icons, programmes with every kind of time and text the reader
// must cope with, elements it must pass over.
const QByteArray kGuide = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="test">
  <channel id="one.de">
    <display-name lang="de"> Das Erste </display-name>
    <display-name>ARD</display-name>
    <icon src="http://logo/1.png"/>
    <icon src="http://logo/second.png"/>
    <url>http://www.example.org</url>
  </channel>
  <channel id="two.uk"><display-name>Two</display-name></channel>
  <programme start="20261215180000 +0100" stop="20261215191500 +0100" channel="one.de">
    <title lang="de">  Tagesschau
    </title>
    <title lang="en">Daily News</title>
    <sub-title>Not a title</sub-title>
    <desc lang="de">Nachrichten &amp; Wetter</desc>
    <desc lang="en">News and weather</desc>
    <category>News</category>
    <credits><presenter><title>nested, not the title</title></presenter></credits>
  </programme>
  <programme start="202612151915" stop="not a time" channel="one.de">
    <title><![CDATA[Film <& "quotes">]]></title>
  </programme>
  <programme start="yesterday" stop="20261215200000" channel="one.de"><title>Skipped</title></programme>
  <programme start="2026121520" channel="ghost.fr"><title>&#233;t&#xE9; &lt;3</title><desc/></programme>
  <programme start="20261216" stop="20261216010000 -0130" channel="two.uk"><desc>no title</desc></programme>
</tv>
)";

}  // namespace

TEST(XmltvReader, TimeFormsAndOffsets) {
  struct Case {
    const char* text;
    std::optional<qint64> expected;
  };
  const Case cases[] = {
      {"20261215183045", utc(2026, 12, 15, 18, 30, 45)},
      {"202612151830", utc(2026, 12, 15, 18, 30)},
      {"2026121518", utc(2026, 12, 15, 18)},
      {"20261215", utc(2026, 12, 15)},
      {"20261215183045 +0000", utc(2026, 12, 15, 18, 30, 45)},
      {"20261215183045 +0130", utc(2026, 12, 15, 17, 0, 45)},
      {"20261215183045 -0500", utc(2026, 12, 15, 23, 30, 45)},
      {"20261215183045+0200", utc(2026, 12, 15, 16, 30, 45)},  // no space before the offset
      {"202612151830 +0100", utc(2026, 12, 15, 17, 30)},       // shorter form with an offset
      {"20261215 -0300", utc(2026, 12, 15, 3)},
      {"  20261215183045 +0000 ", std::nullopt},  // leading space: not a time
      // Offsets that move a programme across midnight, both ways, and across a year end.
      {"20261215233000 -0200", utc(2026, 12, 16, 1, 30)},
      {"20261216003000 +0100", utc(2026, 12, 15, 23, 30)},
      {"20270101003000 +0100", utc(2026, 12, 31, 23, 30)},
      // A daylight-saving change in Central Europe: the hour 02:00-03:00 on 29 March does not exist
      // and the times on either side are one second apart; on 25 October 02:xx happens twice.
      {"20260329015959 +0100", utc(2026, 3, 29, 0, 59, 59)},
      {"20260329030000 +0200", utc(2026, 3, 29, 1, 0, 0)},
      {"20261025025959 +0200", utc(2026, 10, 25, 0, 59, 59)},
      {"20261025020000 +0100", utc(2026, 10, 25, 1, 0, 0)},
      {"20280229120000", utc(2028, 2, 29, 12)},
      {"20000229120000", utc(2000, 2, 29, 12)},
      // Not times.
      {"", std::nullopt},
      {"2026121", std::nullopt},
      {"202612151", std::nullopt},
      {"2026121518304", std::nullopt},
      {"202612151830451", std::nullopt},
      {"20271315000000", std::nullopt},
      {"20270229120000", std::nullopt},
      {"21000229120000", std::nullopt},
      {"20261215240000", std::nullopt},
      {"20261215236000", std::nullopt},
      {"20261215000000 +01", std::nullopt},
      {"20261215000000 0100", std::nullopt},
      {"20261215000000 +0100x", std::nullopt},
      {"20261215000000 +2400", std::nullopt},
      {"2026-12-15 18:30", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xmltv::parseTime(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
}

// Guides that name the zone instead of giving the offset: each name stands for one fixed offset,
// in any letter case; a name the reader does not know is read as UTC, so the programme stays.
TEST(XmltvReader, ZoneNamesStandForTheirOffsets) {
  struct Case {
    const char* text;
    std::optional<qint64> expected;
  };
  const qint64 noon = utc(2026, 7, 1, 12);
  const Case cases[] = {
      {"20260701120000 UTC", noon},
      {"20260701120000 GMT", noon},
      {"20260701120000 WET", noon},
      {"20260701120000 BST", noon - 3600},
      {"20260701120000 IST", noon - 3600},
      {"20260701120000 WEST", noon - 3600},
      {"20260701120000 CET", noon - 3600},
      {"20260701120000 CEST", noon - 2 * 3600},
      {"20260701120000 EET", noon - 2 * 3600},
      {"20260701120000 EEST", noon - 3 * 3600},
      {"20260701120000 MSK", noon - 3 * 3600},
      {"20260701120000 EST", noon + 5 * 3600},
      {"20260701120000 EDT", noon + 4 * 3600},
      {"20260701120000 CST", noon + 6 * 3600},
      {"20260701120000 CDT", noon + 5 * 3600},
      {"20260701120000 MST", noon + 7 * 3600},
      {"20260701120000 MDT", noon + 6 * 3600},
      {"20260701120000 PST", noon + 8 * 3600},
      {"20260701120000 PDT", noon + 7 * 3600},
      {"20260701120000 AEST", noon - 10 * 3600},
      {"20260701120000 AEDT", noon - 11 * 3600},
      {"20260701120000 JST", noon - 9 * 3600},
      // The example times of the format's own description, and other spellings of the same.
      {"20010829000500 BST", utc(2001, 8, 28, 23, 5)},
      {"20010829000500 bst", utc(2001, 8, 28, 23, 5)},
      {"20010829000500 Bst  ", utc(2001, 8, 28, 23, 5)},
      {"20010829000500BST", utc(2001, 8, 28, 23, 5)},
      {"200108290005 CEST", utc(2001, 8, 28, 22, 5)},
      {"20010829 PST", utc(2001, 8, 29, 8)},
      // A name across a year end.
      {"20270101013000 AEDT", utc(2026, 12, 31, 14, 30)},
      // Unknown names: kept, as UTC.
      {"20260701120000 XYZT", noon},
      {"20260701120000 Europe/London", noon},
      // Still not times: a date that is none, a name followed by more, a name that is not one.
      {"20260732120000 BST", std::nullopt},
      {"20260701120000 BST +0100", std::nullopt},
      {"20260701120000 BST x", std::nullopt},
      {"20260701120000 1BST", std::nullopt},
      {"20260701120000 _BST", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xmltv::parseTime(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
}

TEST(XmltvReader, TimesAgreeWithQtOverManyDates) {
  std::mt19937_64 rng(20261215);
  for (int i = 0; i < 5000; ++i) {
    const qint64 t = qint64(rng() % (4102444800LL + 2208988800LL)) - 2208988800LL;  // 1900..2100
    const int offsetMinutes = int(rng() % (2 * 14 * 60 + 1)) - 14 * 60;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(t + offsetMinutes * 60, Qt::UTC);
    const QString text = local.toString(QStringLiteral("yyyyMMddHHmmss ")) +
                         (offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
                         QStringLiteral("%1%2")
                             .arg(std::abs(offsetMinutes) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offsetMinutes) % 60, 2, 10, QLatin1Char('0'));
    ASSERT_EQ(xmltv::parseTime(text), std::optional<qint64>(t)) << text.toStdString();
  }
}

TEST(XmltvReader, ChannelsAndProgrammesInFileOrder) {
  const Read r = read(kGuide);
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  const auto& doc = r.doc;

  ASSERT_EQ(doc.channels.size(), 2u);
  EXPECT_EQ(doc.channels[0].id, "one.de");
  EXPECT_EQ(doc.channels[0].names, QStringList({"Das Erste", "ARD"}));
  EXPECT_EQ(doc.channels[0].icon, "http://logo/1.png");
  EXPECT_EQ(doc.channels[1].names, QStringList({"Two"}));
  EXPECT_EQ(doc.channels[1].icon, "");

  // The programme with the unreadable start is skipped; the others keep their order.
  ASSERT_EQ(doc.programmes.size(), 4u);
  EXPECT_EQ(channelOf(doc, 0), "one.de");
  EXPECT_EQ(doc.programmes[0].start, utc(2026, 12, 15, 17));
  EXPECT_EQ(doc.programmes[0].stop, utc(2026, 12, 15, 18, 15));
  EXPECT_EQ(title(doc, 0), "Tagesschau");  // the first title, trimmed
  EXPECT_EQ(desc(doc, 0), "Nachrichten & Wetter");

  EXPECT_EQ(doc.programmes[1].start, utc(2026, 12, 15, 19, 15));
  EXPECT_EQ(doc.programmes[1].stop, kNoTime);  // unreadable stop: absent
  EXPECT_EQ(title(doc, 1), "Film <& \"quotes\">");
  EXPECT_EQ(desc(doc, 1), "");

  EXPECT_EQ(channelOf(doc, 2), "ghost.fr");  // a programme of a channel the file does not describe
  EXPECT_EQ(title(doc, 2), QString::fromUtf8("été <3"));
  EXPECT_EQ(doc.programmes[2].stop, kNoTime);

  EXPECT_EQ(channelOf(doc, 3), "two.uk");
  EXPECT_EQ(doc.programmes[3].start, utc(2026, 12, 16));
  EXPECT_EQ(doc.programmes[3].stop, utc(2026, 12, 16, 2, 30));
  EXPECT_EQ(title(doc, 3), "");
  EXPECT_EQ(desc(doc, 3), "no title");
}

// A guide written with zone names: every programme is kept, at its true time, and a stop whose
// zone is unknown still bounds its programme.
TEST(XmltvReader, ProgrammesWithZoneNamesAreKept) {
  const Read r = read(R"(<?xml version="1.0" encoding="UTF-8"?>
<tv generator-info-name="zone names">
  <channel id="bbc1.uk"><display-name>BBC One</display-name></channel>
  <programme start="20010829000500 BST" stop="20010829010000 BST" channel="bbc1.uk"><title>Late News</title></programme>
  <programme start="20010829010000 bst" stop="20010829013000 +0100" channel="bbc1.uk"><title>Weather</title></programme>
  <programme start="20261215200000 CET" stop="20261215211500 XYZ" channel="das-erste.de"><title>Krimi</title></programme>
  <programme start="20260701190000 EDT" channel="nbc.us"><title>Evening</title></programme>
</tv>
)");
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  ASSERT_EQ(r.doc.programmes.size(), 4u);
  struct Expected {
    const char* title;
    qint64 start;
    qint64 stop;
  };
  const Expected expected[] = {
      {"Late News", utc(2001, 8, 28, 23, 5), utc(2001, 8, 29, 0, 0)},
      {"Weather", utc(2001, 8, 29, 0, 0), utc(2001, 8, 29, 0, 30)},
      {"Krimi", utc(2026, 12, 15, 19, 0), utc(2026, 12, 15, 21, 15)},
      {"Evening", utc(2026, 7, 1, 23, 0), kNoTime},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(title(r.doc, i), QString::fromLatin1(expected[i].title)) << i;
    EXPECT_EQ(r.doc.programmes[i].start, expected[i].start) << expected[i].title;
    EXPECT_EQ(r.doc.programmes[i].stop, expected[i].stop) << expected[i].title;
  }
}

TEST(XmltvReader, GzipIsRecognisedByItsFirstBytes) {
  const Read plain = read(kGuide);
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/xmltv-XXXXXX"));
  // Named as plain XML, read as gzip; and a guide split into two gzip members is one guide.
  const QString path = dir.filePath(QStringLiteral("guide.xml"));
  const qsizetype half = kGuide.indexOf("<programme start=\"yesterday\"");
  writeFile(path, gzip(kGuide.left(half)) + gzip(kGuide.mid(half)));
  for (int round = 0; round < 2; ++round) {
    xmltv::Document doc;
    const QString error = round == 0 ? xmltv::readBytes(gzip(kGuide), doc) : xmltv::readFile(path, doc);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(doc.programmes.size(), plain.doc.programmes.size());
    for (size_t i = 0; i < doc.programmes.size(); ++i) {
      EXPECT_EQ(doc.programmes[i].start, plain.doc.programmes[i].start);
      EXPECT_EQ(title(doc, i), title(plain.doc, i));
      EXPECT_EQ(desc(doc, i), desc(plain.doc, i));
    }
    EXPECT_EQ(doc.channels.size(), 2u);
  }
}

TEST(XmltvReader, MalformedAndTruncatedGuides) {
  struct Case {
    const char* name;
    QByteArray bytes;
    size_t programmesKept;
    const char* errorPart;
  };
  const qsizetype cut = kGuide.indexOf("<programme start=\"yesterday\"") + 20;
  const QByteArray zipped = gzip(kGuide);
  QByteArray corrupt = zipped;
  for (qsizetype i = 20; i < 60 && i < corrupt.size(); ++i) corrupt[i] = char(corrupt[i] ^ 0x5a);
  const Case cases[] = {
      {"empty", QByteArray(), 0, "no XML document"},
      {"not XML", "hello, world", 0, "malformed XML"},
      {"another document", "<?xml version=\"1.0\"?><rss><channel/></rss>", 0, "root element is <rss>"},
      {"cut in a programme", kGuide.left(cut), 2, "ends early"},
      {"cut in a start tag", kGuide.left(kGuide.indexOf("<programme start=\"2026121520\"") + 12), 2, "ends early"},
      {"mismatched tags", QByteArray(kGuide).replace("<title lang=\"de\">", "<titel lang=\"de\">"), 0, "malformed XML"},
      {"garbage after the root", kGuide + "<tv/>", 4, "malformed XML"},
      {"truncated gzip", zipped.left(zipped.size() / 2), 0, "truncated"},
      {"corrupt gzip", corrupt, 0, "corrupt"},
      {"bare gzip magic", QByteArray("\x1f\x8b", 2), 0, "truncated"},
  };
  for (const Case& c : cases) {
    const Read r = read(c.bytes);
    EXPECT_TRUE(r.error.contains(QLatin1StringView(c.errorPart))) << c.name << ": " << r.error.toStdString();
    if (QByteArrayView(c.name) != "truncated gzip") {
      EXPECT_EQ(r.doc.programmes.size(), c.programmesKept) << c.name;
    }
  }
}

TEST(XmltvReader, EntitiesAreExpandedOnlyWithinLimitsAndNeverFetched) {
  QTemporaryDir dir(testutil::tempRoot() + QStringLiteral("/xmltv-XXXXXX"));
  const QString secret = dir.filePath(QStringLiteral("secret.txt"));
  writeFile(secret, "TOP-SECRET");
  const QByteArray secretUrl = QUrl::fromLocalFile(secret).toEncoded();

  // Internal entities within reason are expanded.
  const Read small = read(
      "<!DOCTYPE tv [<!ENTITY show \"The Show\">]><tv><programme start=\"20261215\" channel=\"c\">"
      "<title>&show; &amp; &#x263A;</title></programme></tv>");
  ASSERT_TRUE(small.error.isEmpty()) << small.error.toStdString();
  EXPECT_EQ(title(small.doc, 0), QString::fromUtf8("The Show & ☺"));

  // An external entity is not fetched: its text never shows up.
  const Read external = read("<!DOCTYPE tv [<!ENTITY leak SYSTEM \"" + secretUrl +
                             "\">]><tv><programme start=\"20261215\" channel=\"c\"><title>a&leak;b</title>"
                             "</programme></tv>");
  for (size_t i = 0; i < external.doc.programmes.size(); ++i) {
    EXPECT_FALSE(title(external.doc, i).contains(QLatin1StringView("SECRET")));
  }
  const std::string_view allText = external.doc.text({0, quint32(external.doc.textBytes())});
  EXPECT_EQ(allText.find("SECRET"), std::string_view::npos);

  // A billion laughs stops with an error instead of expanding.
  QByteArray laughs = "<!DOCTYPE tv [<!ENTITY l0 \"lollollollollollollollollollol\">";
  for (int i = 1; i <= 9; ++i) {
    laughs += "<!ENTITY l" + QByteArray::number(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + QByteArray::number(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><tv><programme start=\"20261215\" channel=\"c\"><title>&l9;</title></programme></tv>";
  const Read bomb = read(laughs);
  EXPECT_FALSE(bomb.error.isEmpty());
  EXPECT_LT(bomb.doc.textBytes(), 1u << 20);
}

TEST(XmltvReader, DecompressedSizeIsCapped) {
  // 4 MB of white space inside a valid guide compress to a few kilobytes.
  QByteArray text = "<tv><programme start=\"20261215\" channel=\"c\"><title>t</title></programme>";
  text += QByteArray(4 * 1024 * 1024, ' ');
  text += "</tv>";
  const QByteArray zipped = gzip(text);
  ASSERT_LT(zipped.size(), 64 * 1024);
  xmltv::ReadOptions options;
  options.maxXmlBytes = 1024 * 1024;
  const Read capped = read(zipped, options);
  EXPECT_TRUE(capped.error.contains(QLatin1StringView("larger than 1 MB"))) << capped.error.toStdString();
  EXPECT_EQ(capped.doc.programmes.size(), 1u);  // what came before the cap is kept
  // Under a cap it fits, the same guide reads completely.
  options.maxXmlBytes = 5 * 1024 * 1024;
  EXPECT_TRUE(read(zipped, options).error.isEmpty());
}

TEST(XmltvReader, OnlyTheWindowIsKept) {
  xmltv::ReadOptions options;
  options.keepFrom = utc(2026, 12, 15, 18, 15);  // the first programme ends exactly here
  options.keepUntil = utc(2026, 12, 16);         // the last one starts exactly here
  const Read r = read(kGuide, options);
  ASSERT_TRUE(r.error.isEmpty());
  ASSERT_EQ(r.doc.programmes.size(), 2u);
  EXPECT_EQ(title(r.doc, 0), "Film <& \"quotes\">");  // no stop: kept as the instant of its start
  EXPECT_EQ(channelOf(r.doc, 1), "ghost.fr");
  EXPECT_EQ(r.doc.channels.size(), 2u);
}
