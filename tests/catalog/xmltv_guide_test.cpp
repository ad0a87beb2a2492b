/*
 * Checks how a guide built from XMLTV text is matched to playlist channels and then queried by
 * channel id and time. Each test writes a small guide as XML, parses it with the real reader,
 * passes the document and a channel list to XmltvGuide::build, and queries the result, so a reader
 * fault can fail these tests too. Expected times are offsets from one fixed UTC day, which keeps
 * the results independent of the machine's clock and zone. Titles and descriptions come back in
 * base64 and are decoded before they are compared with readable text.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "repositories/XmltvGuide.h"

namespace {

constexpr qint64 kDay = 1796083200;  // 2026-12-01 00:00 UTC
constexpr qint64 kHour = 3600;

// The "+0000" is literal text in the pattern, not a computed offset; it is true only because the
// date is built in UTC. at(kDay) gives "20261201000000 +0000".
QString at(qint64 t) {
  return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss +0000"));
}

// An empty tvgId leaves only the title to match by. The shift is in seconds and may be negative.
ChannelPtr channel(const QString& id, const QString& title, const QString& tvgId = {}, qint32 shift = 0) {
  auto c = std::make_shared<ChannelModel>();
  c->id = id;
  c->title = title;
  c->tvgId = tvgId;
  c->tvgShift = shift;
  return c;
}

// EXPECT is used because gtest's ASSERT macros return without a value, which a function returning
// a document can't do. A read error is therefore recorded and the test goes on with whatever was
// read.
xmltv::Document parse(const QByteArray& xml) {
  xmltv::Document doc;
  const QString error = xmltv::readBytes(xml, doc);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  return doc;
}

QString decoded(const QString& base64) {
  return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

// Guide channel "a.tv" (names "Alpha HD", "Alpha"): programmes at 06-07, 07-08:30, 08:30-09 and a
// last one at 10 without a stop; out of order in the file. "b.tv" has programmes but no <channel>.
QByteArray guideXml() {
  // A stop of 0 leaves the attribute out, so the guide has to work out the end itself.
  auto programme = [](const char* channel, qint64 start, qint64 stop, const char* title) {
    QByteArray out = "<programme channel=\"" + QByteArray(channel) + "\" start=\"" + at(start).toLatin1() + "\"";
    if (stop) out += " stop=\"" + at(stop).toLatin1() + "\"";
    return out + "><title>" + title + "</title><desc>About " + title + "</desc></programme>\n";
  };
  // The second name is lower case with spaces around it, so matching the playlist title "Alpha"
  // needs the guide's names normalised as well as the playlist's.
  QByteArray xml =
      "<tv>\n<channel id=\"a.tv\"><display-name>Alpha HD</display-name>"
      "<display-name> alpha </display-name></channel>\n"
      "<channel id=\"c.tv\"><display-name>Gamma</display-name></channel>\n";
  xml += programme("a.tv", kDay + 7 * kHour, kDay + 8 * kHour + 1800, "Second");
  xml += programme("a.tv", kDay + 6 * kHour, kDay + 7 * kHour, "First");
  // Sits between the entries of "a.tv" and overlaps them, so ordering and filling in stops must be
  // done per channel.
  xml += programme("b.tv", kDay + 6 * kHour, kDay + 12 * kHour, "Bravo");
  xml += programme("a.tv", kDay + 8 * kHour + 1800, 0, "Third");  // ends where the next one starts
  xml += programme("a.tv", kDay + 10 * kHour, 0, "Last");
  return xml + "</tv>\n";
}

QStringList titles(const QList<ProgramPtr>& list) {
  QStringList out;
  for (const auto& p : list) out << decoded(p->title);
  return out;
}

}  // namespace

TEST(XmltvGuide, MatchesByTvgIdThenByDisplayName) {
  const QList<ChannelPtr> channels = {
      channel("0", "Whatever", "a.tv"),     // by id
      channel("1", "  ALPHA hd "),          // by name: case and surrounding spaces do not matter
      channel("2", "Alpha", "unknown.id"),  // an unknown id falls back to the name
      channel("3", "Bravo", "b.tv"),        // an id without a <channel> still matches
      channel("4", "Bravo"),                // but a name needs the channel's display names
      channel("5", "Gamma"),                // a described channel without programmes: no guide
      channel("6", "Alpha H D"),            // inner spaces count
  };
  const auto guide = XmltvGuide::build(parse(guideXml()), channels);
  EXPECT_TRUE(guide->hasGuide("0"));
  EXPECT_TRUE(guide->hasGuide("1"));
  EXPECT_TRUE(guide->hasGuide("2"));
  EXPECT_TRUE(guide->hasGuide("3"));
  EXPECT_FALSE(guide->hasGuide("4"));
  EXPECT_FALSE(guide->hasGuide("5"));
  EXPECT_FALSE(guide->hasGuide("6"));
  // Counts playlist channels, not guide channels: "0", "1" and "2" share "a.tv" and "3" uses
  // "b.tv", which makes 4 from two guides.
  EXPECT_EQ(guide->matchedChannels(), 4);
  for (const char* id : {"0", "1", "2"}) {
    EXPECT_EQ(titles(guide->programs(id, kDay, kDay + 86400)), QStringList({"First", "Second", "Third", "Last"})) << id;
  }
  EXPECT_EQ(titles(guide->programs("3", kDay, kDay + 86400)), QStringList({"Bravo"}));
  EXPECT_TRUE(guide->programs("4", kDay, kDay + 86400).isEmpty());
  EXPECT_FALSE(guide->currentAndNext("4", kDay + 7 * kHour).current);
}

TEST(XmltvGuide, ProgrammesBetweenTwoTimes) {
  const auto guide = XmltvGuide::build(parse(guideXml()), {channel("0", "x", "a.tv")});
  // The window is half open: a programme is listed if it starts before until and stops after from.
  // One of zero length is also listed when its start equals from, which is why "Last" appears for
  // 10:00 to 10:00:01 but not from 10:00:01 on.
  struct Case {
    qint64 from, until;
    QStringList expected;
  };
  const Case cases[] = {
      {kDay, kDay + 6 * kHour, {}},  // ends where the first starts
      {kDay + 6 * kHour, kDay + 6 * kHour + 1, {"First"}},
      {kDay + 7 * kHour, kDay + 7 * kHour + 1, {"Second"}},  // "First" ended at 7:00
      {kDay + 6 * kHour + 1800, kDay + 8 * kHour + 1800, {"First", "Second"}},
      {kDay + 9 * kHour + 1800, kDay + 10 * kHour, {"Third"}},  // "Last" starts where this ends
      {kDay + 10 * kHour, kDay + 10 * kHour + 1, {"Last"}},     // "Third" ended at 10:00
      {kDay + 9 * kHour, kDay + 11 * kHour, {"Third", "Last"}},
      {kDay + 10 * kHour + 1, kDay + 86400, {}},  // "Last" has no stop: it is an instant
  };
  for (const Case& c : cases) {
    EXPECT_EQ(titles(guide->programs("0", c.from, c.until)), c.expected) << (c.from - kDay) << ".." << (c.until - kDay);
  }
  // Records in the panel guide's form.
  const auto list = guide->programs("0", kDay, kDay + 86400);
  // Stops the test here on a wrong size, since the checks below index up to list[3].
  ASSERT_EQ(list.size(), 4);
  EXPECT_EQ(list[0]->startTimestamp, QString::number(kDay + 6 * kHour));
  EXPECT_EQ(list[0]->stopTimestamp, QString::number(kDay + 7 * kHour));
  EXPECT_EQ(decoded(list[0]->description), "About First");
  EXPECT_FALSE(list[0]->hasArchive);
  EXPECT_EQ(list[2]->stopTimestamp, QString::number(kDay + 10 * kHour));  // closed by the next start
  EXPECT_EQ(list[3]->stopTimestamp, list[3]->startTimestamp);
}

TEST(XmltvGuide, CurrentAndNext) {
  const auto guide = XmltvGuide::build(parse(guideXml()), {channel("0", "x", "a.tv")});
  // Current needs start < now < stop, both strict, while next is the first programme with start >=
  // now. At exactly 07:00 this leaves no current and "Second" as next, although programs() already
  // lists "Second" from that second.
  struct Case {
    qint64 now;
    const char* current;
    const char* next;
  };
  const Case cases[] = {
      {kDay, nullptr, "First"},
      {kDay + 6 * kHour, nullptr, "First"},  // a programme starting now is not on air yet
      {kDay + 6 * kHour + 1, "First", "Second"},
      {kDay + 7 * kHour, nullptr, "Second"},  // "First" stopped, "Second" not yet on air
      {kDay + 7 * kHour + 1, "Second", "Third"},
      {kDay + 9 * kHour, "Third", "Last"},
      {kDay + 10 * kHour + 60, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto nowNext = guide->currentAndNext("0", c.now);
    // A null expected title becomes a null QString, which equals the QString() used when there is
    // no programme.
    EXPECT_EQ(nowNext.current ? decoded(nowNext.current->title) : QString(), QString::fromLatin1(c.current))
        << (c.now - kDay);
    EXPECT_EQ(nowNext.next ? decoded(nowNext.next->title) : QString(), QString::fromLatin1(c.next)) << (c.now - kDay);
  }
}

TEST(XmltvGuide, TvgShiftMovesTheChannelsTimes) {
  // Both channels use the same guide channel with different shifts, so a shift must apply to one
  // playlist channel's answers without moving the other's.
  const auto guide = XmltvGuide::build(parse(guideXml()),
                                       {channel("plus", "x", "a.tv", 2 * 3600), channel("minus", "y", "a.tv", -5400)});
  // Shifted two hours later, "First" runs 08:00-09:00.
  const auto plus = guide->programs("plus", kDay + 8 * kHour, kDay + 8 * kHour + 1);
  ASSERT_EQ(titles(plus), QStringList({"First"}));
  EXPECT_EQ(plus[0]->startTimestamp, QString::number(kDay + 8 * kHour));
  EXPECT_EQ(plus[0]->stopTimestamp, QString::number(kDay + 9 * kHour));
  EXPECT_EQ(decoded(guide->currentAndNext("plus", kDay + 8 * kHour + 60).current->title), "First");
  // Shifted 1.5 hours earlier, "Second" runs 05:30-07:00.
  const auto minus = guide->currentAndNext("minus", kDay + 5 * kHour + 1800 + 1);
  ASSERT_TRUE(minus.current);
  EXPECT_EQ(decoded(minus.current->title), "Second");
  EXPECT_EQ(minus.current->startTimestamp, QString::number(kDay + 5 * kHour + 1800));
}

TEST(XmltvGuide, ThousandsOfGuideChannelsNoneMatching) {
  QByteArray xml = "<tv>\n";
  for (int i = 0; i < 3000; ++i) {
    const QByteArray id = "guide" + QByteArray::number(i) + ".tv";
    xml += "<channel id=\"" + id + "\"><display-name>Guide " + QByteArray::number(i) + "</display-name></channel>\n";
    xml += "<programme channel=\"" + id + "\" start=\"" + at(kDay).toLatin1() + "\" stop=\"" +
           at(kDay + kHour).toLatin1() + "\"><title>T</title></programme>\n";
  }
  xml += "</tv>\n";
  QList<ChannelPtr> channels;
  for (int i = 0; i < 2000; ++i) {
    channels.append(channel(QString::number(i), QStringLiteral("Playlist %1").arg(i), QStringLiteral("pl%1").arg(i)));
  }
  const auto guide = XmltvGuide::build(parse(xml), channels);
  // Programmes count even when no playlist channel uses them.
  EXPECT_EQ(guide->programmeCount(), 3000);
  EXPECT_EQ(guide->matchedChannels(), 0);
  for (const auto& c : channels) {
    // ASSERT ends the test at the first wrong channel instead of reporting up to 2000 of them.
    ASSERT_TRUE(guide->programs(c->id, kDay, kDay + kHour).isEmpty());
    ASSERT_FALSE(guide->currentAndNext(c->id, kDay + 60).current);
  }
}

TEST(XmltvGuide, MissingTitleReadsAsUnknown) {
  // The programme has neither title nor description, and its channel has no <channel> element, so
  // the match rests on the id "a" alone.
  const auto guide = XmltvGuide::build(parse("<tv><programme channel=\"a\" start=\"" + at(kDay).toLatin1() +
                                             "\" stop=\"" + at(kDay + kHour).toLatin1() + "\"/></tv>"),
                                       {channel("0", "x", "a")});
  const auto list = guide->programs("0", kDay, kDay + kHour);
  ASSERT_EQ(list.size(), 1);
  // The placeholder is base64 like a real title, so callers can decode every title the same way.
  EXPECT_EQ(decoded(list[0]->title), "Unknown");
  EXPECT_EQ(list[0]->description, "");
}
