/*
 * Turns the bytes of an M3U playlist into lists of movies, series and channels with their
 * categories. The header is read first because its shift is the default for the channels; then the
 * text is walked from one "#EXTINF:" to the next, the stream address deciding the kind of each
 * entry and the first line giving its attributes. The helpers in m3u return views into the text
 * they are given, so that text must outlive them. An entry's running number becomes its id, which
 * the favourite and watched marks are looked up by.
 */
#include "repositories/M3uParser.h"

#include <QHash>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "models/RecordRules.h"
#include "shared/utils/StringArena.h"

namespace m3u {

namespace {

// The opening quote belongs to each text, so the value starts right where the match ends.
constexpr std::string_view kTvgName = "tvg-name=\"";
constexpr std::string_view kTvgLogo = "tvg-logo=\"";
constexpr std::string_view kGroupTitle = "group-title=\"";
constexpr std::string_view kTvgId = "tvg-id=\"";
constexpr std::string_view kTvgShift = "tvg-shift=\"";

// First match of `<attr>"([^"]*)"`: the opening text, then everything up to the next quote.
Capture quotedAttribute(std::string_view line, std::string_view opening) {
  const size_t at = line.find(opening);
  if (at == std::string_view::npos) return {};
  const size_t start = at + opening.size();
  // In `tvg-logo="a.png"` the value starts at 10 and the quote is found at 15, which gives 5
  // bytes. An empty pair of quotes is still a match, with an empty text.
  const size_t close = line.find('"', start);
  // A later occurrence cannot match either: its own closing quote would have to come after this one.
  if (close == std::string_view::npos) return {};
  return {true, line.substr(start, close - start)};
}

// Length of the run of characters a regular-expression dot matches from `start`: up to LF, CR,
// U+2028 or U+2029 (E2 80 A8 / E2 80 A9 in UTF-8) or the end.
size_t dotRun(std::string_view line, size_t start) {
  size_t i = start;
  while (i < line.size()) {
    const char c = line[i];
    if (c == '\n' || c == '\r') break;
    // All three bytes must agree, because other characters share the first two: an en dash is E2
    // 80 93 and does not end the run.
    if (c == '\xE2' && i + 2 < line.size() && line[i + 1] == '\x80' &&
        (line[i + 2] == '\xA8' || line[i + 2] == '\xA9')) {
      break;
    }
    ++i;
  }
  return i - start;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool hasHttp(std::string_view line) {
  // Both searches are needed: "https:" does not contain "http:", as the "s" comes before the
  // colon. Upper case is not matched.
  return contains(line, "http:") || contains(line, "https:");
}

}  // namespace

Capture tvgName(std::string_view line) {
  return quotedAttribute(line, kTvgName);
}

Capture tvgLogo(std::string_view line) {
  return quotedAttribute(line, kTvgLogo);
}

Capture groupTitle(std::string_view line) {
  return quotedAttribute(line, kGroupTitle);
}

Capture tvgId(std::string_view line) {
  return quotedAttribute(line, kTvgId);
}

Capture tvgShift(std::string_view line) {
  return quotedAttribute(line, kTvgShift);
}

std::optional<qint32> shiftSeconds(std::string_view hours) {
  while (!hours.empty() && (hours.front() == ' ' || hours.front() == '\t')) hours.remove_prefix(1);
  while (!hours.empty() && (hours.back() == ' ' || hours.back() == '\t')) hours.remove_suffix(1);
  // std::from_chars reads a minus sign but refuses a plus sign, so the plus is taken off first.
  // "+0.5" gives 1800 and "-1.5" gives -5400.
  if (!hours.empty() && hours.front() == '+') hours.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(hours.data(), hours.data() + hours.size(), value);
  // The end check refuses trailing text such as "2h". The range test is written as a negation so
  // that NaN, which from_chars can read and which fails every comparison, is refused too.
  if (hours.empty() || ec != std::errc() || end != hours.data() + hours.size() || !(std::abs(value) <= 24)) {
    return std::nullopt;
  }
  return qint32(std::lround(value * 3600));
}

Header readHeader(std::string_view header) {
  Header out;
  // The tag is searched for rather than expected at the start, so a byte order mark before it does
  // no harm.
  const size_t at = header.find("#EXTM3U");
  if (at == std::string_view::npos) return out;
  std::string_view line = header.substr(at);
  line = line.substr(0, line.find('\n'));
  for (std::string_view attribute : {std::string_view("url-tvg=\""), std::string_view("x-tvg-url=\"")}) {
    const Capture urls = quotedAttribute(line, attribute);
    size_t from = 0;
    // The last piece ends at the size of the text, which puts `from` one past it and stops the
    // loop. "a,,b" is read as "a", an empty piece and "b"; empty pieces are dropped below.
    while (urls.found && from <= urls.text.size()) {
      const size_t comma = std::min(urls.text.find(',', from), urls.text.size());
      std::string_view url = urls.text.substr(from, comma - from);
      while (!url.empty() && (url.front() == ' ' || url.front() == '\t')) url.remove_prefix(1);
      while (!url.empty() && (url.back() == ' ' || url.back() == '\t')) url.remove_suffix(1);
      const QString text = QString::fromUtf8(url.data(), qsizetype(url.size()));
      if (!text.isEmpty() && !out.guideUrls.contains(text)) out.guideUrls.append(text);
      from = comma + 1;
    }
  }
  if (const Capture shift = quotedAttribute(line, kTvgShift); shift.found) {
    // A header shift that cannot be read counts as no shift.
    out.tvgShift = shiftSeconds(shift.text).value_or(0);
  }
  return out;
}

Capture nameAfterGroup(std::string_view line) {
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(kGroupTitle, from);
    if (at == std::string_view::npos) return {};
    const size_t close = line.find('"', at + kGroupTitle.size());
    if (close == std::string_view::npos) return {};
    // The attribute must be followed by a comma and at least one more character on the line;
    // otherwise the search goes on from the next position, as a regular expression's would.
    if (close + 1 < line.size() && line[close + 1] == ',') {
      // For `group-title="News",City One` the run starts after the comma and gives "City One".
      // When the comma ends the line the start equals the line's size, the run is 0 and the search
      // goes on.
      const size_t run = dotRun(line, close + 2);
      if (run > 0) return {true, line.substr(close + 2, run)};
    }
    from = at + 1;
  }
}

std::optional<std::string_view> streamUrl(std::string_view entry) {
  const size_t firstBreak = entry.find('\n');
  if (firstBreak == std::string_view::npos) return std::nullopt;
  const size_t lineOneEnd = entry.find('\n', firstBreak + 1);
  const std::string_view lineOne = entry.substr(
      firstBreak + 1, lineOneEnd == std::string_view::npos ? std::string_view::npos : lineOneEnd - firstBreak - 1);
  if (hasHttp(lineOne)) return lineOne;
  std::optional<std::string_view> last;
  size_t start = 0;
  for (;;) {
    const size_t end = entry.find('\n', start);
    const std::string_view line =
        entry.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (hasHttp(line)) last = line;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return last;
}

Kind classify(std::string_view url) {
  // "/movies" and "==movie==" are covered by "/movie" and "=movie".
  if (contains(url, "/movie") || contains(url, "vod") || contains(url, "=movie")) return Kind::movie;
  // Tested after the movie patterns, so the order matters: "/series/vod/7.mp4" is a movie,
  // "/series/7.mp4" a series and "/live/7.ts" a channel.
  if (contains(url, "/series/")) return Kind::series;
  return Kind::channel;
}

size_t seasonMarker(std::string_view name) {
  // Adding 2 to `i` instead of subtracting 2 from the size keeps names shorter than two bytes from
  // wrapping around. "Show S02E05" gives 5; a lower-case "s02" is not a marker.
  for (size_t i = 0; i + 2 < name.size(); ++i) {
    if (name[i] == 'S' && name[i + 1] >= '0' && name[i + 1] <= '9' && name[i + 2] >= '0' && name[i + 2] <= '9') {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace m3u

namespace {

QString fromUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Bytes of `text` without any of the characters in `drop`.
std::string_view without(std::string_view text, std::string_view drop, std::string& buffer) {
  // The result is a view of either `text` or `buffer`, so it must be used before the buffer is
  // changed again.
  if (text.find_first_of(drop) == std::string_view::npos) return text;
  buffer.clear();
  for (char c : text) {
    if (drop.find(c) == std::string_view::npos) buffer.push_back(c);
  }
  return buffer;
}

// Season numbers run from 0 to 99: their texts and season names are made once.
struct SeasonTexts {
  // Every season record and episode of one parse takes its text from here, and QString's implicit
  // sharing lets them use the same characters.
  std::array<QString, 100> number;
  std::array<QString, 100> name;
  SeasonTexts() {
    for (int i = 0; i < 100; ++i) {
      number[size_t(i)] = QString::number(i);
      name[size_t(i)] = QStringLiteral("Season ") + number[size_t(i)];
    }
  }
};

// The categories of one kind, in the order they are first met. Each category text is made once and
// shared by the category record and every item in it.
class CategoryIndex {
 public:
  // The list is held by reference and must outlive the index; new categories are appended straight
  // to it.
  explicit CategoryIndex(QList<CategoryPtr>& list) : m_list(list) {}

  QString add(std::string_view text) {
    // The raw key borrows the bytes for the lookup alone, so a category already known costs no
    // copy. The key stored below is a copy of its own. Bytes are compared exactly, so "News" and
    // "news" are two categories.
    auto it = m_known.constFind(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    if (it != m_known.constEnd()) return it.value();
    const QString made = fromUtf8(text);
    m_known.insert(QByteArray(text.data(), qsizetype(text.size())), made);
    // The id is the text as written, which the items refer to; the title follows the records' rule.
    m_list.append(CategoryModel::make(made, records::title(made)));
    return made;
  }

 private:
  QList<CategoryPtr>& m_list;
  QHash<QByteArray, QString> m_known;
};

bool marked(const QSet<QString>& set, const QString& key) {
  return !set.isEmpty() && set.contains(key);
}

// Only a kind that has categories gets the pseudo-categories.
void insertPseudoCategories(QList<CategoryPtr>& list, ContentsType type) {
  if (list.isEmpty()) return;
  list = CategoryModel::pseudoCategories(type) + list;
}

}  // namespace

CatalogLists parseM3U(std::string_view text, const M3uMarks& marks) {
  CatalogLists out;
  constexpr std::string_view kMarker = "#EXTINF:";
  size_t at = text.find(kMarker);
  // Entries alone are not enough: a text without "tvg-" anywhere gives empty lists.
  if (at == std::string_view::npos || text.find("tvg-") == std::string_view::npos) return out;
  const m3u::Header header = m3u::readHeader(text.substr(0, at));
  out.guideUrls = header.guideUrls;

  CategoryIndex movieCategories(out.movieCategories);
  CategoryIndex seriesCategories(out.seriesCategories);
  CategoryIndex channelCategories(out.channelCategories);
  const SeasonTexts seasons;
  StringArena arena;
  std::string scratch;
  // A qint64 needs at most 20 characters, sign included, so std::to_chars always has room.
  char digits[24];

  // The number advances for skipped entries as well, since `continue` still runs the increment.
  // Ids therefore follow the position in the playlist, and a bad entry does not shift the ids
  // after it.
  for (qint64 index = 0; at != std::string_view::npos; ++index) {
    const size_t start = at + kMarker.size();
    // The next marker is found before anything can skip the entry; otherwise `continue` would read
    // the same entry for ever.
    at = text.find(kMarker, start);
    const std::string_view entry =
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);

    const size_t lineBreak = entry.find('\n');
    if (lineBreak == std::string_view::npos) continue;  // one line only
    const auto url = m3u::streamUrl(entry);
    if (!url) continue;
    const std::string_view line = entry.substr(0, lineBreak);

    std::string_view name;
    const m3u::Capture first = m3u::tvgName(line);
    // An empty "tvg-name" counts as missing, so the text after the group's comma is used. If that
    // is missing too, the name stays empty.
    if (first.found && !first.text.empty()) {
      name = first.text;
    } else {
      name = m3u::nameAfterGroup(line).text;
    }
    const std::string_view logo = m3u::tvgLogo(line).text;
    const std::string_view group = m3u::groupTitle(line).text;

    const m3u::Kind kind = m3u::classify(*url);
    // Series and channels are filed under the group's text before its first comma.
    std::string_view category = group.empty() ? std::string_view("Uncategorized") : group;
    // A channel in "Sports, Local" goes to "Sports", while a movie keeps the whole text. Without a
    // comma the position is npos and substr keeps everything.
    if (kind != m3u::Kind::movie) category = category.substr(0, category.find(','));
    // The group capture cannot hold a quote, so there is no quote to remove from the category.

    const QString id = arena.fromUtf8(
        std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, index).ptr - digits)));
    switch (kind) {
      case m3u::Kind::movie: {
        const QString categoryId = movieCategories.add(category);
        auto movie = std::make_shared<ContentModel>();
        movie->id = id;
        movie->categoryId = categoryId;
        movie->title = records::title(arena.fromUtf8(name));
        movie->icon = arena.fromUtf8(logo);
        movie->rating = QStringLiteral("0.0");
        movie->added = QStringLiteral("0");
        movie->m3uUrl = arena.fromUtf8(*url);
        movie->liked = marked(marks.favoriteMovies, id);
        movie->watched = marked(marks.watchedMovies, id);
        out.movies.append(std::move(movie));
        break;
      }
      case m3u::Kind::channel: {
        const QString categoryId = channelCategories.add(category);
        auto channel = std::make_shared<ChannelModel>();
        channel->id = id;
        channel->title = records::channelTitle(arena.fromUtf8(name));
        channel->icon = arena.fromUtf8(logo);
        channel->containerExtension = QStringLiteral("ts");
        channel->categoryId = categoryId;
        channel->m3uUrl = arena.fromUtf8(*url);
        channel->liked = marked(marks.favoriteChannels, id);
        channel->watched = marked(marks.watchedChannels, id);
        channel->tvgId = arena.fromUtf8(m3u::tvgId(line).text);
        const m3u::Capture shift = m3u::tvgShift(line);
        // The channel's own shift wins, even when it is 0. A missing or unreadable one falls back
        // to the header's.
        channel->tvgShift = shift.found ? m3u::shiftSeconds(shift.text).value_or(header.tvgShift) : header.tvgShift;
        out.channels.append(std::move(channel));
        break;
      }
      case m3u::Kind::series: {
        const size_t marker = m3u::seasonMarker(name);
        // Without a season marker there is no series to attach the entry to. It is skipped before
        // its category is added, so it leaves no empty category behind.
        if (marker == std::string_view::npos) continue;
        // Two ASCII digits give 0 to 99, which fits the arrays of SeasonTexts. "Show S02E05" has
        // its marker at 5, so the number is 2, the title "Show " and the series id "Show".
        const size_t number = size_t((name[marker + 1] - '0') * 10 + (name[marker + 2] - '0'));
        const QString& seasonNumber = seasons.number[number];
        const std::string_view titleBytes = name.substr(0, marker);
        // Spaces and hyphens are dropped so that "My Show - S01E01" and "My-Show S01E02" get the
        // same series id, "MyShow". The title keeps them.
        const QString seriesId = arena.fromUtf8(without(titleBytes, " -", scratch));

        auto episode = std::make_shared<EpisodModel>();
        episode->id = id;
        episode->seriesId = seriesId;
        episode->title = arena.fromUtf8(name);
        episode->icon = arena.fromUtf8(logo);
        episode->season = seasonNumber;
        episode->extension = QStringLiteral("mp4");
        episode->duration = QStringLiteral("0");
        episode->m3uUrl = arena.fromUtf8(*url);
        // The key is built only when there are episode marks to compare it with, which spares a
        // string for each episode otherwise.
        if (!marks.favoriteEpisods.isEmpty() || !marks.watchedEpisods.isEmpty()) {
          const QString key = seriesId + QLatin1Char('-') + id;
          episode->liked = marked(marks.favoriteEpisods, key);
          episode->watched = marked(marks.watchedEpisods, key);
        }

        // Added for each episode, but a series record keeps the category of the entry that opened
        // its run.
        const QString categoryId = seriesCategories.add(category);
        // Consecutive entries of one series share its record; an interrupted run starts a new one.
        if (out.series.isEmpty() || out.series.last()->id != seriesId) {
          auto series = std::make_shared<ContentModel>();
          series->id = seriesId;
          series->categoryId = categoryId;
          series->title = records::title(arena.fromUtf8(titleBytes));
          series->rating = QStringLiteral("0.0");
          series->added = QStringLiteral("0");
          series->liked = marked(marks.favoriteSeries, seriesId);
          series->watched = marked(marks.watchedSeries, seriesId);
          // Both lists must exist before the code below reaches through them, as an empty optional
          // may not be dereferenced.
          series->seasons.emplace();
          series->episods.emplace();
          out.series.append(std::move(series));
        }
        ContentModel& current = *out.series.last();
        // Only the last season is compared, so within one run the order S01, S02, S01 gives three
        // season records.
        if (current.seasons->isEmpty() || current.seasons->last()->seasonNumber != seasonNumber) {
          auto season = std::make_shared<SeasonModel>();
          season->title = seasons.name[number];
          season->seasonNumber = seasonNumber;
          current.seasons->append(std::move(season));
        }
        current.episods->append(std::move(episode));
        break;
      }
    }
  }

  // Done after the loop, when an empty list means that no item of the kind was found. The
  // pseudo-categories go in front of the playlist's own.
  insertPseudoCategories(out.movieCategories, ContentsType::movie);
  insertPseudoCategories(out.seriesCategories, ContentsType::series);
  insertPseudoCategories(out.channelCategories, ContentsType::channel);
  return out;
}
