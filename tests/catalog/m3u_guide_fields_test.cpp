// The guide-related fields the M3U parser keeps: the header's guide addresses and each channel's
// tvg-id and tvg-shift. The catalogue itself is covered by the parser's own tests.
#include <gtest/gtest.h>

#include "repositories/M3uParser.h"

namespace {

// The view borrows the bytes of text, which outlive the call. The marks are empty because liked
// and watched flags play no part here.
CatalogLists parse(const QByteArray& text) {
  return parseM3U(std::string_view(text.constData(), size_t(text.size())), M3uMarks{});
}

}  // namespace

TEST(M3uGuideFields, HeaderGuideAddresses) {
  struct Case {
    const char* header;
    QStringList urls;
  };
  // Each row pairs a playlist's opening with the addresses expected from it, in order. In the
  // fourth row the value is split at commas, the space before the second address is trimmed and
  // the two empty pieces at the end vanish.
  const Case cases[] = {
      {"#EXTM3U\n", {}},
      {"#EXTM3U url-tvg=\"http://g/a.xml\"\n", {"http://g/a.xml"}},
      {"#EXTM3U x-tvg-url=\"http://g/a.xml.gz\"\n", {"http://g/a.xml.gz"}},
      {"#EXTM3U url-tvg=\"http://g/a.xml, http://g/b.xml,,\" tvg-shift=\"1\"\n", {"http://g/a.xml", "http://g/b.xml"}},
      // Both attributes, a repeat dropped, the first named first.
      {"#EXTM3U x-tvg-url=\"http://g/b.xml\" url-tvg=\"http://g/a.xml,http://g/b.xml\"\n",
       {"http://g/a.xml", "http://g/b.xml"}},
      {"#EXTM3U url-tvg=\"http://g/a.xml\"\r\n", {"http://g/a.xml"}},
      {"#EXTM3U\n#PLAYLIST: url-tvg=\"http://g/not-the-header.xml\"\n", {}},  // only the #EXTM3U line counts
      {"url-tvg=\"http://g/no-header.xml\"\n", {}},
  };
  for (const Case& c : cases) {
    // The same entry follows every opening, so one channel must come out whether or not guide
    // addresses were found.
    const auto lists = parse(QByteArray(c.header) + "#EXTINF:-1 tvg-name=\"A\",A\nhttp://h/1.ts\n");
    EXPECT_EQ(lists.guideUrls, c.urls) << c.header;
    EXPECT_EQ(lists.channels.size(), 1) << c.header;
  }
}

TEST(M3uGuideFields, ChannelTvgIdAndShift) {
  const QByteArray text =
      "#EXTM3U url-tvg=\"http://g/a.xml\" tvg-shift=\"-1.5\"\n"
      "#EXTINF:-1 tvg-id=\"one.de\" tvg-name=\"One\",One\nhttp://h/1.ts\n"
      "#EXTINF:-1 tvg-id=\"\" tvg-name=\"Two\" tvg-shift=\"+2\",Two\nhttp://h/2.ts\n"
      "#EXTINF:-1 tvg-name=\"Three\" tvg-shift=\"0\",Three\nhttp://h/3.ts\n"
      "#EXTINF:-1 tvg-name=\"Four\" tvg-shift=\"soon\",Four\nhttp://h/4.ts\n"
      "#EXTINF:-1 tvg-id=\"five\" tvg-name=\"Five\" tvg-shift=\"0.25\",Five\nhttp://h/5.ts\n"
      "#EXTINF:-1 tvg-id=\"m\" tvg-name=\"Movie\",Movie\nhttp://h/movie/6.mp4\n";
  const auto lists = parse(text);
  ASSERT_EQ(lists.channels.size(), 5);
  struct Expected {
    const char* tvgId;
    qint32 shift;
  };
  // Shifts are hours turned into seconds. One and Four take the header's -1.5 (-1.5 * 3600 =
  // -5400): One has no shift of its own, and "soon" is not a number. The "0" of Three is a valid
  // value, so it overrides the header instead of falling back to it.
  const Expected expected[] = {{"one.de", -5400}, {"", 7200}, {"", 0}, {"", -5400}, {"five", 900}};
  for (qsizetype i = 0; i < 5; ++i) {
    EXPECT_EQ(lists.channels[i]->tvgId, QString::fromLatin1(expected[i].tvgId)) << i;
    EXPECT_EQ(lists.channels[i]->tvgShift, expected[i].shift) << i;
  }
  // Nothing else of the records changes.
  EXPECT_EQ(lists.channels[0]->title, "One");
  EXPECT_EQ(lists.channels[0]->id, "0");
  EXPECT_EQ(lists.movies.size(), 1);
}

TEST(M3uGuideFields, ShiftValues) {
  struct Case {
    const char* text;
    std::optional<qint32> seconds;
  };
  // 24 hours is still accepted and 25 is refused. Refused or empty text gives nullopt, not 0, so
  // it can be told apart from a real shift of zero.
  const Case cases[] = {{"2", 7200},         {"+2", 7200},         {"-2", -7200},         {" 1.5 ", 5400},
                        {"-0.5", -1800},     {"24", 86400},        {"25", std::nullopt},  {"", std::nullopt},
                        {"+", std::nullopt}, {"1h", std::nullopt}, {"nan", std::nullopt}, {"--1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(m3u::shiftSeconds(c.text), c.seconds) << c.text;
}
