// The M3U parser scans bytes instead of running regular expressions. These tests hold it against a
// literal, slow reading of the same rules with QString::split, QRegularExpression and the records'
// fromJson, on real playlists, hand-made tricky lines and seeded random playlists.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <random>

#include "TestUtil.h"
#include "repositories/M3uParser.h"

namespace {

// A dot in the line-oriented sense: anything but LF, CR, U+2028 and U+2029.
const QRegularExpression kName(QStringLiteral(R"re(tvg-name="([^"]*)")re"));
// The comma must directly follow the closing quote, and at least one character must follow the
// comma. For group-title="B",C the capture is C; when a carriage return or nothing follows the
// comma there is no match.
const QRegularExpression kNameAfterGroup(QStringLiteral("group-title=\"[^\"]*\",([^\\n\\r\\x{2028}\\x{2029}]+)"));
const QRegularExpression kLogo(QStringLiteral(R"re(tvg-logo="([^"]*)")re"));
const QRegularExpression kGroup(QStringLiteral(R"re(group-title="([^"]*)")re"));
// Case-sensitive, with two digits required: "S01 E02" matches, and so does the front of "S123",
// but "S1 E2" does not.
const QRegularExpression kSeason(QStringLiteral("S[0-9]{2}"));

// Keeps an absent attribute (nullopt) apart from one that is present but empty (an empty string),
// because the capture checks compare both facts.
std::optional<QString> firstGroup(const QRegularExpression& re, const QString& line) {
  const auto match = re.match(line);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

json::Value flag(const QSet<QString>& set, const QString& key) {
  return json::Value(set.contains(key));
}

// Walks the pieces between markers in order: picks the address, captures the attributes,
// classifies by address and appends a record built with fromJson. Where this function and the
// parser disagree the comparison tests fail, so a change of rules has to be made in both.
CatalogLists referenceParse(const QString& text, const M3uMarks& marks) {
  CatalogLists out;
  // Empty pieces are kept, so an index counts markers, not usable entries. The first piece is
  // whatever precedes the first marker; split returns at least one piece here, so removing it is
  // valid even for an empty text.
  QStringList pieces = text.split(QStringLiteral("#EXTINF:"));
  pieces.removeFirst();
  // Looks at the whole text, header included: "x-tvg-url" in the #EXTM3U line is enough to let
  // entries without tvg- attributes through.
  if (!text.contains(QStringLiteral("tvg-"))) return out;
  QSet<QString> knownMovie, knownSeries, knownChannel;
  QList<SeasonPtr> seasons;
  QList<EpisodPtr> episods;
  const auto hasHttp = [](const QString& l) {
    return l.contains(QStringLiteral("http:")) || l.contains(QStringLiteral("https:"));
  };
  for (int i = 0; i < pieces.size(); ++i) {
    const QStringList lines = pieces[i].split(QLatin1Char('\n'));
    // Without a line feed there is only the attribute line. Skipping still advances i, so later
    // ids do not move up.
    if (lines.size() < 2) continue;
    QString url;
    if (!lines[1].isEmpty() && hasHttp(lines[1])) {
      url = lines[1];
    } else {
      for (int j = int(lines.size()) - 1; j >= 0; --j) {
        if (!lines[j].isEmpty() && hasHttp(lines[j])) {
          url = lines[j];
          break;
        }
      }
    }
    if (url.isEmpty()) continue;
    const QString& line = lines[0];
    const auto first = firstGroup(kName, line);
    const auto second = firstGroup(kNameAfterGroup, line);
    // An empty tvg-name counts as missing, so the text after the group is used in its place.
    const QString name = first && !first->isEmpty() ? *first : second.value_or(QString());
    const QString logo = firstGroup(kLogo, line).value_or(QString());
    QString group = firstGroup(kGroup, line).value_or(QString());
    if (group.isEmpty()) group = QStringLiteral("Uncategorized");
    const QString id = QString::number(i);

    // The movie patterns match anywhere and are tried before the series one, so an address on a
    // host like vod.h is a movie even if its path has /series/.
    const bool movie = url.contains(QStringLiteral("/movies")) || url.contains(QStringLiteral("/movie")) ||
                       url.contains(QStringLiteral("vod")) || url.contains(QStringLiteral("=movie")) ||
                       url.contains(QStringLiteral("==movie=="));
    const bool series = !movie && url.contains(QStringLiteral("/series/"));
    // Channels and series use the text before the first comma, "A, B" giving "A"; movies use group
    // uncut. A group that starts with a comma leaves an empty category, because the
    // "Uncategorized" default was applied before the cut.
    QString category = group.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"'));
    if (movie) {
      if (!knownMovie.contains(group)) {
        knownMovie.insert(group);
        out.movieCategories << CategoryModel::fromJson({{"id", group}, {"title", group}});
      }
      out.movies << ContentModel::fromJson({{"id", id},
                                            {"category_id", group},
                                            {"title", name},
                                            {"icon", logo},
                                            {"m3u_url", url},
                                            {"liked", flag(marks.favoriteMovies, id)},
                                            {"watched", flag(marks.watchedMovies, id)}});
    } else if (series) {
      const auto marker = kSeason.match(name);
      // Leaving before the category is recorded means that an episode without a marker adds no
      // category either.
      if (!marker.hasMatch()) continue;
      // The trip through int drops the leading zero: "S01" gives "01", then 1, then "1".
      const QString number = QString::number(marker.captured(0).mid(1).toInt());
      const QString title = name.left(marker.capturedStart(0));
      QString seriesId = title;
      seriesId.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
      auto record = ContentModel::fromJson({{"id", seriesId},
                                            {"category_id", category},
                                            {"title", title},
                                            {"liked", flag(marks.favoriteSeries, seriesId)},
                                            {"watched", flag(marks.watchedSeries, seriesId)}});
      auto season = SeasonModel::fromJson({{"name", QStringLiteral("Season ") + number}, {"season_number", number}});
      // Episode marks are stored under series id and index, such as "Show-3", while the episode's
      // own id is the index alone.
      const QString key = seriesId + QLatin1Char('-') + id;
      auto episode = EpisodModel::fromJson({{"id", id},
                                            {"series_id", seriesId},
                                            {"title", name},
                                            {"movie_image", logo},
                                            {"season", number},
                                            {"m3u_url", url},
                                            {"liked", flag(marks.favoriteEpisods, key)},
                                            {"watched", flag(marks.watchedEpisods, key)}});
      if (!knownSeries.contains(category)) {
        knownSeries.insert(category);
        out.seriesCategories << CategoryModel::fromJson({{"id", category}, {"title", category}});
      }
      // Only the last record is compared, so a show that returns after another one starts a second
      // record with the same id. When the episode joins, the new record is discarded, and the
      // title, category and flags from the run's first episode stand.
      const bool joins = !out.series.isEmpty() && out.series.last()->id == seriesId;
      if (!joins) {
        out.series << record;
        // QList copies share their data and detach on change, so clearing these leaves the lists
        // given to the previous record as they were.
        seasons.clear();
        episods.clear();
      }
      // Compared with the last season only: episodes of seasons 1, 2, 1 in a row give three season
      // records.
      if (seasons.isEmpty() || seasons.last()->seasonNumber != number) seasons << season;
      episods << episode;
      out.series.last()->seasons = seasons;
      out.series.last()->episods = episods;
    } else {
      if (!knownChannel.contains(category)) {
        knownChannel.insert(category);
        out.channelCategories << CategoryModel::fromJson({{"id", category}, {"title", category}});
      }
      out.channels << ChannelModel::fromJson({{"stream_id", id},
                                              {"name", name},
                                              {"stream_icon", logo},
                                              {"category_id", category},
                                              {"m3u_url", url},
                                              {"liked", flag(marks.favoriteChannels, id)},
                                              {"watched", flag(marks.watchedChannels, id)}});
    }
  }
  const auto pseudo = [](QList<CategoryPtr>& list, const char* id, const char* title) {
    // A kind that has no categories gets no pseudo categories. Each prepend goes to the front, so
    // they are added in reverse and the list reads id, all, favorites, then the groups.
    if (list.isEmpty()) return;
    list.prepend(CategoryModel::make(QStringLiteral("favorites"), QStringLiteral("Favorites")));
    list.prepend(CategoryModel::make(QStringLiteral("all"), QStringLiteral("ALL")));
    list.prepend(CategoryModel::make(QString::fromUtf8(id), QString::fromUtf8(title)));
  };
  pseudo(out.movieCategories, "continue-watching", "Resume to Watch");
  pseudo(out.seriesCategories, "recent", "Recently Viewed");
  pseudo(out.channelCategories, "recent", "Recently Viewed");
  return out;
}

// Turns a record into one line of text, so that a single comparison covers many fields and a
// failure prints both sides. A field added to the model is compared only once it is listed here.
QString describe(const ContentModel& c) {
  QStringList parts{c.id,
                    c.categoryId,
                    c.title,
                    c.icon,
                    c.rating,
                    c.extension,
                    c.added,
                    c.m3uUrl,
                    c.trailer,
                    c.tmdb,
                    QString::number(c.liked),
                    QString::number(c.watched),
                    QString::number(c.progress)};
  if (c.seasons) {
    for (const auto& s : *c.seasons)
      parts << QStringLiteral("season:") + s->title + "|" + s->icon + "|" + s->seasonNumber;
  }
  if (c.episods) {
    for (const auto& e : *c.episods) {
      parts << QStringLiteral("ep:") + QStringList{e->id,
                                                   e->seriesId,
                                                   e->title,
                                                   e->icon,
                                                   e->season,
                                                   e->extension,
                                                   e->duration,
                                                   e->overview,
                                                   e->m3uUrl,
                                                   QString::number(e->liked),
                                                   QString::number(e->watched),
                                                   QString::number(e->progress)}
                                           .join('|');
    }
  }
  return parts.join(QLatin1Char('|'));
}

// The guide fields tvgId and tvgShift are left out: the reference does not compute them, and the
// M3uGuideFields tests check them.
QString describe(const ChannelModel& c) {
  return QStringList{c.id,
                     c.title,
                     c.icon,
                     c.containerExtension,
                     QString::number(c.tvArchived),
                     c.categoryId,
                     c.m3uUrl,
                     QString::number(c.liked),
                     QString::number(c.watched)}
      .join(QLatin1Char('|'));
}

QString describe(const CategoryModel& c) {
  return c.id + QLatin1Char('|') + c.title;
}

// The sizes are asserted first, since the loop indexes both lists by the size of one. A failed
// ASSERT returns from this helper, not from the test, so the lists that follow are still compared.
template <class T>
void expectSameList(const QList<std::shared_ptr<T>>& actual, const QList<std::shared_ptr<T>>& expected,
                    const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (qsizetype i = 0; i < actual.size(); ++i) {
    ASSERT_TRUE(actual[i] && expected[i]) << what << " " << i;
    EXPECT_EQ(describe(*actual[i]), describe(*expected[i])) << what << " " << i;
  }
}

// The parser gets the raw UTF-8 bytes and the reference a decoded QString, so a slip in byte
// handling shows up as differing text.
void expectSameAsReference(const QByteArray& text, const M3uMarks& marks = {}) {
  const CatalogLists actual = parseM3U(std::string_view(text.constData(), size_t(text.size())), marks);
  const CatalogLists expected = referenceParse(QString::fromUtf8(text), marks);
  expectSameList(actual.movieCategories, expected.movieCategories, "movie categories");
  expectSameList(actual.seriesCategories, expected.seriesCategories, "series categories");
  expectSameList(actual.channelCategories, expected.channelCategories, "channel categories");
  expectSameList(actual.movies, expected.movies, "movies");
  expectSameList(actual.series, expected.series, "series");
  expectSameList(actual.channels, expected.channels, "channels");
}

QString fromView(std::string_view v) {
  return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

void expectSameCaptures(const QByteArray& line) {
  const std::string_view bytes(line.constData(), size_t(line.size()));
  const QString text = QString::fromUtf8(line);
  const struct {
    m3u::Capture (*scan)(std::string_view);
    const QRegularExpression& re;
    const char* name;
  } checks[] = {{m3u::tvgName, kName, "tvg-name"},
                {m3u::nameAfterGroup, kNameAfterGroup, "name after group"},
                {m3u::tvgLogo, kLogo, "tvg-logo"},
                {m3u::groupTitle, kGroup, "group-title"}};
  for (const auto& check : checks) {
    const m3u::Capture got = check.scan(bytes);
    const auto want = firstGroup(check.re, text);
    ASSERT_EQ(got.found, want.has_value()) << check.name << " on " << line.toStdString();
    if (want) {
      EXPECT_EQ(fromView(got.text), *want) << check.name << " on " << line.toStdString();
    }
  }
}

// Pieces of attribute lines chosen to hit the corners of the four expressions.
const char* const kFragments[] = {"-1 ",
                                  "tvg-id=\"x.am\" ",
                                  "tvg-name=\"",
                                  "tvg-name=\"Name\" ",
                                  "tvg-name=\"\" ",
                                  "tvg-logo=\"http://l/a.png\" ",
                                  "tvg-logo=\"",
                                  "group-title=\"",
                                  "group-title=\"News\"",
                                  "group-title=\"A, B\"",
                                  "group-title=\"\"",
                                  ",",
                                  "\"",
                                  "\",",
                                  "Display Name",
                                  "Show S01E02",
                                  "A-B S1 E2",
                                  "S12",
                                  "=",
                                  " ",
                                  "\r",
                                  "é",
                                  "\xE2\x80\xA8",
                                  "\xE2\x80\xA9",
                                  "\xE2\x80\xA6",
                                  "user-agent=\"Mozilla/5.0 (a, b)\" ",
                                  "http://x",
                                  "tvg-",
                                  "\t",
                                  "tvg-name=\"Show S01E01\" ",
                                  "tvg-name=\"Show S02E01\" ",
                                  "tvg-name=\"A-B S10 E2\" ",
                                  "tvg-name=\"S05\" ",
                                  "group-title=\"Shows\",Show S01E05",
                                  "group-title=\"Kids, Fun\",A-B S01E01"};
// Covers the branches of the classification: movies by path, host and query, series with and
// without a file ending, and channels, among them /Series/, whose capital letter fails the series
// pattern. The lines without an http address force the upward search for one.
const char* const kFollowing[] = {"http://h/live/u/p/1.ts",
                                  "https://h/movie/u/p/2.mkv",
                                  "http://vod.h/3",
                                  "http://h/series/u/p/4.mp4",
                                  "http://h/series/u/p/9.mkv",
                                  "http://h/series/10",
                                  "http://h/get?type==movie==&id=5",
                                  "http://h/Series/6",
                                  "#EXTVLCOPT:http-user-agent=x",
                                  "#KODIPROP:a=b",
                                  "",
                                  "rtmp://h/7",
                                  "  http://h/live/8.ts  "};

QByteArray randomLine(std::mt19937& rng) {
  // Both bounds are inclusive and the loop below runs down to 0, so a line has 1 to 10 fragments.
  std::uniform_int_distribution<int> count(0, 9);
  std::uniform_int_distribution<size_t> pick(0, std::size(kFragments) - 1);
  QByteArray line;
  for (int n = count(rng); n >= 0; --n) line += kFragments[pick(rng)];
  return line;
}

QByteArray randomPlaylist(std::mt19937& rng, int entries) {
  std::uniform_int_distribution<int> lines(0, 3);
  std::uniform_int_distribution<size_t> pick(0, std::size(kFollowing) - 1);
  std::bernoulli_distribution crlf(0.3), header(0.9), glued(0.05);
  QByteArray text = header(rng) ? "#EXTM3U x-tvg-url=\"http://epg\"\n" : "";
  for (int i = 0; i < entries; ++i) {
    // The ending is drawn per entry, so one playlist can mix both kinds. With "\r\n" the carriage
    // return stays on the lines after the split at the line feed, and so becomes part of the
    // address.
    const char* eol = crlf(rng) ? "\r\n" : "\n";
    text += "#EXTINF:" + randomLine(rng);
    // No fragment contains a line feed, so such an entry is a single line: it yields no record but
    // still uses up an index.
    if (glued(rng)) continue;  // the next marker follows on the same line
    text += eol;
    for (int n = lines(rng); n >= 0; --n) text += QByteArray(kFollowing[pick(rng)]) + eol;
  }
  return text;
}

}  // namespace

TEST(M3uReference, CapturesMatchRegularExpressionsOnTrickyLines) {
  // In the row with one group-title inside another, the group capture is "group-title=", but the
  // name needs a comma after the quote, so the search moves on to the inner attribute and finds
  // "y". U+2028 ends a name, while U+2026, which shares its first two UTF-8 bytes, must stay in
  // it; a scanner that looked at those two bytes alone would stop after "x".
  const char* const lines[] = {
      R"(-1 tvg-name="A" group-title="B",C)",
      R"(-1 tvg-name="" group-title="B",C)",
      R"(-1 group-title="B" tvg-name="",C)",
      R"(-1 group-title="B",)",
      "-1 group-title=\"B\",\r",
      "-1 group-title=\"B\", \r",
      "-1 group-title=\"B\",\xE2\x80\xA8x",
      "-1 group-title=\"B\",x\xE2\x80\xA8y",
      "-1 group-title=\"B\",x\xE2\x80\xA6y",
      R"(-1 group-title="B" group-title="C",D)",
      R"(-1 group-title="group-title="x",y)",
      R"(-1 group-title="B"tvg-name="N",C)",
      R"(-1 tvg-name="unterminated group-title="B",C)",
      R"(-1 tvg-name="a"b" tvg-logo="" group-title="",)",
      R"(-1 xtvg-name="inner" group-title="g,h",Name, with comma)",
      R"(tvg-logo="http://l/x.png" tvg-logo="second")",
      R"(group-title=")",
      R"(group-title="",,)",
      "",
  };
  for (const char* line : lines) expectSameCaptures(QByteArray(line));
}

TEST(M3uReference, CapturesMatchRegularExpressionsOnRandomLines) {
  // The fixed seed gives the same lines on every run with one standard library; the distributions
  // may draw differently in another.
  std::mt19937 rng(20240305);
  for (int i = 0; i < 4000; ++i) expectSameCaptures(randomLine(rng));
}

TEST(M3uReference, CapturesMatchOnEveryLineOfRealPlaylists) {
  for (const char* name : {"m3u/iptvorg_streams_am_2022.m3u", "m3u/kodinerds_dash_tv_kodiprop.m3u"}) {
    QFile file(testutil::testData(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray text = file.readAll();
    // Header, option and address lines go through the scanners too, and any carriage return stays
    // at the end of the line.
    for (const QByteArray& line : text.split('\n')) expectSameCaptures(line);
    expectSameAsReference(text);
  }
}

TEST(M3uReference, WholeParseMatchesOnRandomPlaylists) {
  std::mt19937 rng(7);
  M3uMarks marks;
  // The values fit the generated data: indexes below 40, and series ids as they come out of names
  // like "Show S01E01" and "A-B S10 E2", the latter losing its hyphen and space to give "AB".
  marks.favoriteMovies = {QStringLiteral("1"), QStringLiteral("4")};
  marks.watchedChannels = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("9")};
  marks.favoriteSeries = {QStringLiteral("Show"), QStringLiteral("AB")};
  marks.watchedEpisods = {QStringLiteral("Show-3"), QStringLiteral("AB-5")};
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    expectSameAsReference(randomPlaylist(rng, 40), marks);
    // An ASSERT in a helper returns only from that helper, so the loop has to look for failures
    // itself to stop after the first bad round.
    if (HasFailure()) break;
  }
}
