/*
 * Runs small playlists and two real ones through parseM3U and checks the catalogue that comes
 * back. Together the tests fix the path of an entry: the text is cut at the #EXTINF markers, an
 * address is chosen among the piece's lines, that address decides between movie, series and
 * channel, and the attributes supply name, logo and category. Ids come from the entry's position
 * in the file, except for series, whose id is made from the name. Saved marks are looked up by
 * these ids, so a change in counting would move them to other entries.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "TestUtil.h"
#include "repositories/M3uParser.h"

namespace {

// Only one test cares about marks, so they default to empty sets.
CatalogLists parse(const QByteArray& text, const M3uMarks& marks = {}) {
  return parseM3U(std::string_view(text.constData(), size_t(text.size())), marks);
}

QStringList ids(const QList<CategoryPtr>& list) {
  QStringList out;
  for (const auto& c : list) out << c->id;
  return out;
}

// Looks at the six record lists only; the guide addresses are not part of the answer.
bool allEmpty(const CatalogLists& lists) {
  return lists.movieCategories.isEmpty() && lists.seriesCategories.isEmpty() && lists.channelCategories.isEmpty() &&
         lists.movies.isEmpty() && lists.series.isEmpty() && lists.channels.isEmpty();
}

}  // namespace

TEST(M3uParser, TextsThatYieldNothing) {
  // The second text has an address but no #EXTINF marker, so there is no entry to attach it to.
  // The last has a complete entry, yet the parser gives up on a text in which "tvg-" occurs
  // nowhere.
  for (const char* text : {"", "#EXTM3U\nhttp://a/1.ts\n", "garbage",
                           // entries with group-title but without "tvg-" anywhere
                           "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://a/1.ts\n"}) {
    EXPECT_TRUE(allEmpty(parse(QByteArray(text)))) << text;
  }
}

TEST(M3uParser, UrlChoice) {
  struct Case {
    const char* entry;  // after "#EXTINF:"
    const char* url;    // expected; nullptr when skipped
  };
  // The line right after the attributes is taken when it holds an address. Otherwise the search
  // runs from the last line upwards, which is why 5.ts beats 4.ts when an empty line follows the
  // attributes. The match is on lower-case "http:" or "https:", so the rtmp and HTTP entries are
  // skipped.
  const Case cases[] = {
      {"-1 tvg-id=\"a\",A\nhttp://h/1.ts\n", "http://h/1.ts"},
      {"-1 tvg-id=\"a\",A\r\nhttp://h/1.ts\r\n", "http://h/1.ts\r"},  // lines are not trimmed
      {"-1 tvg-id=\"a\",A\n#EXTVLCOPT:http-referrer=x\nhttps://h/2.ts\n", "https://h/2.ts"},
      {"-1 tvg-id=\"a\",A\n#KODIPROP:a=b\n#KODIPROP:c=d\nhttp://h/3.mpd\n\n", "http://h/3.mpd"},
      {"-1 tvg-id=\"a\",A\n\nhttp://h/4.ts\nhttp://h/5.ts\n", "http://h/5.ts"},  // last http line wins
      // The only line with an address is the attribute line (its logo): it becomes the URL.
      {"-1 tvg-id=\"a\" tvg-logo=\"http://logo/x.png\",A\n#EXTVLCOPT:x\n",
       "-1 tvg-id=\"a\" tvg-logo=\"http://logo/x.png\",A"},
      {"-1 tvg-id=\"a\",A\nrtmp://h/6\n", nullptr},
      {"-1 tvg-id=\"a\",A http://h/7.ts", nullptr},  // one line only
      {"-1 tvg-id=\"a\",A\nHTTP://h/8.ts\n", nullptr},
  };
  for (const Case& c : cases) {
    const auto lists = parse(QByteArray("#EXTM3U\n#EXTINF:") + c.entry);
    if (!c.url) {
      EXPECT_TRUE(lists.channels.isEmpty()) << c.entry;
      continue;
    }
    ASSERT_EQ(lists.channels.size(), 1) << c.entry;
    EXPECT_EQ(lists.channels[0]->m3uUrl, QString::fromUtf8(c.url)) << c.entry;
  }
}

TEST(M3uParser, NamesLogosAndGroups) {
  struct Case {
    const char* line;
    const char* title;
    const char* category;
    const char* icon;
  };
  // A filled tvg-name wins over the display name. The display name counts only when its comma
  // directly follows the closing quote of group-title, so in the third row, where tvg-logo comes
  // between, the title falls to "Unknown". Titles lose "=", and a channel's category ends at the
  // first comma, which leaves ",Lead" with an empty one. A carriage return is not part of a name,
  // so a lone one counts as no name.
  const Case cases[] = {
      {R"(-1 tvg-name="First" group-title="News",Second)", "First", "News", ""},
      {R"(-1 tvg-name="" group-title="News",Display Name)", "Display Name", "News", ""},
      {R"(-1 tvg-name="" group-title="News" tvg-logo="http://l/1.png",Display)", "Unknown", "News", "http://l/1.png"},
      {R"(-1 tvg-id="x" group-title="",Name)", "Name", "Uncategorized", ""},
      {R"(-1 tvg-id="x",Name)", "Unknown", "Uncategorized", ""},
      {R"(-1 tvg-name="A=B" group-title="Sport, HD",Ignored)", "AB", "Sport", ""},
      {R"(-1 tvg-name="T" group-title=",Lead")", "T", "", ""},
      {"-1 tvg-id=\"x\" group-title=\"G\",Name\r", "Name", "G", ""},
      {"-1 tvg-id=\"x\" group-title=\"G\",\r", "Unknown", "G", ""},
      {R"(-1 tvg-name="Ünïcödé ☃" group-title="Ελληνικά",x)", "Ünïcödé ☃", "Ελληνικά", ""},
  };
  for (const Case& c : cases) {
    // The text starts without #EXTM3U, since the parser needs only the markers. The /live/ address
    // fits neither the movie nor the series patterns, which makes the entry a channel.
    const auto lists = parse(QByteArray("#EXTINF:") + c.line + "\nhttp://h/live/1.ts\n");
    ASSERT_EQ(lists.channels.size(), 1) << c.line;
    EXPECT_EQ(lists.channels[0]->title, QString::fromUtf8(c.title)) << c.line;
    EXPECT_EQ(lists.channels[0]->categoryId, QString::fromUtf8(c.category)) << c.line;
    EXPECT_EQ(lists.channels[0]->icon, QString::fromUtf8(c.icon)) << c.line;
    EXPECT_EQ(lists.channels[0]->containerExtension, QStringLiteral("ts"));
    EXPECT_FALSE(lists.channels[0]->tvArchived);
  }
}

TEST(M3uParser, ClassificationAndCategories) {
  // Movie patterns are lower-case pieces looked for anywhere in the address: M1 matches "/movie",
  // M2 "vod" in the host name and M3 "=movie". Addresses that fail them are tested for "/series/",
  // and the rest are channels.
  const QByteArray text =
      "#EXTM3U\n"
      "#EXTINF:-1 tvg-name=\"M1\" group-title=\"Films, New\",M1\nhttp://h/movie/u/p/1.mkv\n"
      "#EXTINF:-1 tvg-name=\"M2\" group-title=\"Films, New\",M2\nhttp://vod.example.com/2.mp4\n"
      "#EXTINF:-1 tvg-name=\"M3\" group-title=\"X\",M3\nhttp://h/get?type==movie==&id=3\n"
      "#EXTINF:-1 tvg-name=\"C1\" group-title=\"Films, New\",C1\nhttp://h/live/u/p/4.ts\n"
      "#EXTINF:-1 tvg-name=\"C2\" group-title=\"News\",C2\nhttp://h/Movie/5.ts\n"
      "#EXTINF:-1 tvg-name=\"Show S01E01\" group-title=\"Shows, All\",x\nhttp://h/series/u/p/6.mp4\n"
      "#EXTINF:-1 tvg-name=\"Show S01E02\" group-title=\"Shows\",x\nhttp://h/series/u/p/7.mp4\n";
  const auto lists = parse(text);
  ASSERT_EQ(lists.movies.size(), 3);
  EXPECT_EQ(lists.movies[0]->id, QStringLiteral("0"));
  EXPECT_EQ(lists.movies[1]->id, QStringLiteral("1"));
  // A movie keeps the whole group text; a channel or series keeps the text before the comma.
  EXPECT_EQ(lists.movies[0]->categoryId, QStringLiteral("Films, New"));
  EXPECT_EQ(lists.movies[0]->rating, QStringLiteral("0.0"));
  EXPECT_EQ(lists.movies[0]->added, QStringLiteral("0"));
  EXPECT_EQ(lists.movies[0]->extension, QString());
  ASSERT_EQ(lists.channels.size(), 2);
  // The three movies took 0 to 2, because one counter runs over all kinds of entry.
  EXPECT_EQ(lists.channels[0]->id, QStringLiteral("3"));
  EXPECT_EQ(lists.channels[0]->categoryId, QStringLiteral("Films"));
  EXPECT_EQ(lists.channels[1]->id, QStringLiteral("4"));  // "/Movie" is not "/movie"
  // The pseudo categories come first, then the groups in order of first appearance, each once: M1
  // and M2 share "Films, New".
  EXPECT_EQ(ids(lists.movieCategories), (QStringList{"continue-watching", "all", "favorites", "Films, New", "X"}));
  EXPECT_EQ(ids(lists.channelCategories), (QStringList{"recent", "all", "favorites", "Films", "News"}));
  EXPECT_EQ(ids(lists.seriesCategories), (QStringList{"recent", "all", "favorites", "Shows"}));
  EXPECT_EQ(lists.movieCategories[0]->title, QStringLiteral("Resume to Watch"));
  EXPECT_EQ(lists.movieCategories[1]->title, QStringLiteral("ALL"));
  EXPECT_EQ(lists.movieCategories[2]->title, QStringLiteral("Favorites"));
  EXPECT_EQ(lists.seriesCategories[0]->title, QStringLiteral("Recently Viewed"));
  EXPECT_EQ(lists.movieCategories[3]->title, lists.movieCategories[3]->id);
  // A category's text is made once and shared with its items.
  EXPECT_EQ(lists.movies[0]->categoryId.constData(), lists.movies[1]->categoryId.constData());
}

TEST(M3uParser, AnEmptyCategoryTextIsTitledUnknown) {
  // A group that begins with a comma leaves nothing for a channel's or a series' category.
  const QByteArray text =
      "#EXTM3U\n"
      "#EXTINF:-1 tvg-name=\"C1\" group-title=\",Sports\",C1\nhttp://h/live/u/p/1.ts\n"
      "#EXTINF:-1 tvg-name=\"Show S01E01\" group-title=\",Shows\",x\nhttp://h/series/u/p/2.mp4\n"
      "#EXTINF:-1 tvg-name=\"M1\" group-title=\",Films\",M1\nhttp://h/movie/u/p/3.mkv\n";
  const auto lists = parse(text);
  // Both kinds cut the group at the comma, so the same outcome is expected: three pseudo
  // categories and one with an empty id but a readable title.
  for (const auto* categories : {&lists.channelCategories, &lists.seriesCategories}) {
    ASSERT_EQ(categories->size(), 4);
    EXPECT_EQ(categories->last()->id, QString()) << "the items still name it by its text";
    EXPECT_EQ(categories->last()->title, QStringLiteral("Unknown"));
  }
  EXPECT_EQ(lists.channels[0]->categoryId, QString());
  EXPECT_EQ(lists.movieCategories.last()->title, QStringLiteral(",Films")) << "a movie keeps the whole group";
}

TEST(M3uParser, SeriesGrouping) {
  // Entries 0 to 2 are one run of the same show, entry 3 interrupts it and entry 4 starts the show
  // anew. Entry 5 has no "S" followed by two digits and is dropped, and entry 6 has nothing before
  // its marker. That makes four records from seven entries.
  const QByteArray text =
      "#EXTM3U\n"
      "#EXTINF:-1 tvg-name=\"Show S01 E01\" tvg-logo=\"http://l/1.jpg\" group-title=\"S\",x\nhttp://h/series/1.mp4\n"
      "#EXTINF:-1 tvg-name=\"Show S01 E02\" group-title=\"S\",x\nhttp://h/series/2.mp4\n"
      "#EXTINF:-1 tvg-name=\"Show S02 E01\" group-title=\"S\",x\nhttp://h/series/3.mp4\n"
      "#EXTINF:-1 tvg-name=\"B-Side S10E01\" group-title=\"T\",x\nhttp://h/series/4.mp4\n"
      "#EXTINF:-1 tvg-name=\"Show S00E09\" group-title=\"S\",x\nhttp://h/series/5.mp4\n"
      "#EXTINF:-1 tvg-name=\"No marker E01\" group-title=\"Lost\",x\nhttp://h/series/6.mp4\n"
      "#EXTINF:-1 tvg-name=\"S03E01\" group-title=\"S\",x\nhttp://h/series/7.mp4\n";
  const auto lists = parse(text);
  ASSERT_EQ(lists.series.size(), 4);
  const ContentModel& show = *lists.series[0];
  // The id is the title without spaces and hyphens, so "Show " gives "Show" and "B-Side " gives
  // "BSide".
  EXPECT_EQ(show.id, QStringLiteral("Show"));
  EXPECT_EQ(show.title, QStringLiteral("Show "));  // trailing space kept
  // Logo and address belong to the episode; the series record carries neither.
  EXPECT_EQ(show.icon, QString());
  EXPECT_EQ(show.m3uUrl, QString());
  ASSERT_TRUE(show.seasons && show.episods);
  // Entries 0 and 1 are both season 1, and a season is added only when its number differs from the
  // one before.
  ASSERT_EQ(show.seasons->size(), 2);
  EXPECT_EQ(show.seasons->at(0)->title, QStringLiteral("Season 1"));
  EXPECT_EQ(show.seasons->at(1)->seasonNumber, QStringLiteral("2"));
  ASSERT_EQ(show.episods->size(), 3);
  const EpisodModel& first = *show.episods->at(0);
  EXPECT_EQ(first.id, QStringLiteral("0"));
  EXPECT_EQ(first.seriesId, QStringLiteral("Show"));
  EXPECT_EQ(first.title, QStringLiteral("Show S01 E01"));
  EXPECT_EQ(first.icon, QStringLiteral("http://l/1.jpg"));
  EXPECT_EQ(first.season, QStringLiteral("1"));
  EXPECT_EQ(first.extension, QStringLiteral("mp4"));
  EXPECT_EQ(first.duration, QStringLiteral("0"));
  EXPECT_EQ(first.m3uUrl, QStringLiteral("http://h/series/1.mp4"));

  EXPECT_EQ(lists.series[1]->id, QStringLiteral("BSide"));
  EXPECT_EQ(lists.series[1]->seasons->at(0)->seasonNumber, QStringLiteral("10"));
  // The show comes back after another series: a second record with the same id.
  EXPECT_EQ(lists.series[2]->id, QStringLiteral("Show"));
  // The season passes through a number, so "00" becomes "0" just as "01" becomes "1".
  EXPECT_EQ(lists.series[2]->seasons->at(0)->title, QStringLiteral("Season 0"));
  EXPECT_EQ(lists.series[2]->episods->at(0)->id, QStringLiteral("4"));
  // A name that starts with the marker: empty series title and id.
  EXPECT_EQ(lists.series[3]->id, QString());
  EXPECT_EQ(lists.series[3]->title, QStringLiteral("Unknown"));
  // The entry without a marker added no category.
  EXPECT_EQ(ids(lists.seriesCategories), (QStringList{"recent", "all", "favorites", "S", "T"}));
}

TEST(M3uParser, InterleavedSeriesMakeSeparateRecords) {
  // An episode joins a record only if the series added last has the same id. B stands between the
  // two A episodes, so the second A opens a third record holding only its own episode.
  const QByteArray text =
      "#EXTINF:-1 tvg-name=\"A S01E01\",x\nhttp://h/series/1\n"
      "#EXTINF:-1 tvg-name=\"B S01E01\",x\nhttp://h/series/2\n"
      "#EXTINF:-1 tvg-name=\"A S01E02\",x\nhttp://h/series/3\n";
  const auto lists = parse(text);
  ASSERT_EQ(lists.series.size(), 3);
  EXPECT_EQ(lists.series[0]->id, QStringLiteral("A"));
  EXPECT_EQ(lists.series[1]->id, QStringLiteral("B"));
  EXPECT_EQ(lists.series[2]->id, QStringLiteral("A"));
  EXPECT_EQ(lists.series[2]->episods->size(), 1);
  EXPECT_NE(lists.series[0], lists.series[2]);
}

TEST(M3uParser, IndexesCountEverySplitPieceAndMarksFollowThem) {
  // Splitting at the marker gives five pieces. The doubled marker leaves an empty piece 1, so Ch
  // is 2, Film is 3 and the episode is 4. Skipped pieces use up their number too.
  const QByteArray text =
      "#EXTM3U\n"
      "#EXTINF:-1 tvg-name=\"no address\"\n"  // index 0: skipped, no line with an address
      "#EXTINF:#EXTINF:-1 tvg-name=\"Ch\",x\nhttp://h/live/2.ts\n"
      "#EXTINF:-1 tvg-name=\"Film\",x\nhttp://h/movie/3.mp4\n"
      "#EXTINF:-1 tvg-name=\"Show S01E01\",x\nhttp://h/series/4.mp4\n";
  M3uMarks marks;
  // Channels and movies are marked by index, a series by its id and an episode by both joined with
  // a hyphen, so the episode at index 4 of Show is "Show-4".
  marks.favoriteChannels = {QStringLiteral("2")};
  marks.watchedMovies = {QStringLiteral("3")};
  marks.favoriteSeries = {QStringLiteral("Show")};
  marks.watchedEpisods = {QStringLiteral("Show-4")};
  const auto lists = parse(text, marks);
  ASSERT_EQ(lists.channels.size(), 1);
  EXPECT_EQ(lists.channels[0]->id, QStringLiteral("2"));
  EXPECT_TRUE(lists.channels[0]->liked);
  EXPECT_FALSE(lists.channels[0]->watched);
  ASSERT_EQ(lists.movies.size(), 1);
  EXPECT_EQ(lists.movies[0]->id, QStringLiteral("3"));
  EXPECT_TRUE(lists.movies[0]->watched);
  EXPECT_FALSE(lists.movies[0]->liked);
  ASSERT_EQ(lists.series.size(), 1);
  EXPECT_TRUE(lists.series[0]->liked);
  EXPECT_TRUE(lists.series[0]->episods->at(0)->watched);
  EXPECT_FALSE(lists.series[0]->episods->at(0)->liked);
}

TEST(M3uParser, PseudoCategoriesOnlyForKindsPresent) {
  // The entry yields only a channel, so the other two category lists must stay empty instead of
  // holding pseudo categories with no group behind them.
  const auto lists = parse("#EXTINF:-1 tvg-name=\"C\" group-title=\"G\",C\nhttp://h/live/1.ts\n");
  EXPECT_TRUE(lists.movieCategories.isEmpty());
  EXPECT_TRUE(lists.seriesCategories.isEmpty());
  EXPECT_EQ(ids(lists.channelCategories), (QStringList{"recent", "all", "favorites", "G"}));
}

TEST(M3uParser, RealPlaylists) {
  QFile iptvorg(testutil::testData(QStringLiteral("m3u/iptvorg_streams_am_2022.m3u")));
  ASSERT_TRUE(iptvorg.open(QIODevice::ReadOnly));
  const auto am = parse(iptvorg.readAll());
  // No group and no tvg-name: every entry is a channel named "Unknown" in "Uncategorized"; the
  // #EXTVLCOPT line between the attributes and the address is passed over.
  EXPECT_EQ(am.channels.size(), 25);
  EXPECT_TRUE(am.movies.isEmpty());
  EXPECT_EQ(ids(am.channelCategories), (QStringList{"recent", "all", "favorites", "Uncategorized"}));
  EXPECT_EQ(am.channels[0]->title, QStringLiteral("Unknown"));
  EXPECT_EQ(am.channels[0]->m3uUrl, QStringLiteral("http://ott-cdn.ucom.am/s6/index.m3u8"));
  for (const auto& channel : am.channels)
    EXPECT_TRUE(channel->m3uUrl.startsWith(QStringLiteral("http"))) << channel->id.toStdString();

  QFile kodi(testutil::testData(QStringLiteral("m3u/kodinerds_dash_tv_kodiprop.m3u")));
  ASSERT_TRUE(kodi.open(QIODevice::ReadOnly));
  const auto de = parse(kodi.readAll());
  // The sum is checked, not the split between the two kinds. An entry that is dropped or taken for
  // a series would lower it.
  ASSERT_EQ(de.channels.size() + de.movies.size(), 20);
  EXPECT_EQ(de.channels[0]->title, QStringLiteral("Das Erste HD"));
  EXPECT_EQ(de.channels[0]->categoryId, QStringLiteral("Vollprogramm"));
  EXPECT_EQ(de.channels[0]->icon,
            QStringLiteral("https://raw.githubusercontent.com/jnk22/kodinerds-iptv/master/logos/tv/daserstehd.png"));
  EXPECT_EQ(de.channels[0]->m3uUrl,
            QStringLiteral("http://daserste-live.ard-mcdn.de/daserste/replay/dash/de/manifest.mpd"));
}
