#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"

// The whole catalogue in six lists, as the content state holder publishes it.
struct CatalogLists {
  QList<CategoryPtr> movieCategories;
  QList<CategoryPtr> seriesCategories;
  QList<CategoryPtr> channelCategories;
  QList<ContentPtr> movies;
  QList<ContentPtr> series;
  QList<ChannelPtr> channels;
  // M3U only: the programme guide addresses the header names ("url-tvg", "x-tvg-url"; each may
  // hold several separated by commas), in order, without repeats.
  QStringList guideUrls;
};

// The favourite and watched lists of the playlist, read once per parse.
struct M3uMarks {
  QSet<QString> favoriteMovies, watchedMovies;
  QSet<QString> favoriteSeries, watchedSeries;
  QSet<QString> favoriteEpisods, watchedEpisods;  // keys: series id, "-", entry index
  QSet<QString> favoriteChannels, watchedChannels;
};

// Splits an M3U playlist text into the catalogue in one pass. Pure: touches no shared state, so it
// may run on a worker thread. The text is read as UTF-8 bytes; nothing in it can make it fail, a
// malformed entry is skipped.
CatalogLists parseM3U(std::string_view text, const M3uMarks& marks);

// The steps of reading one entry, exposed for tests. They scan raw UTF-8 bytes and give exactly what
// these regular expressions (first match, first group) give on the attribute line, where a dot
// stops at a line terminator (LF, CR, U+2028, U+2029) as in line-oriented engines:
//   name     tvg-name="([^"]*)"
//   name #2  group-title="[^"]*",(.+)
//   logo     tvg-logo="([^"]*)"
//   group    group-title="([^"]*)"
namespace m3u {

enum class Kind { movie, series, channel };

// A match: `found` tells whether the expression matched at all.
struct Capture {
  bool found = false;
  std::string_view text;
};

Capture tvgName(std::string_view line);
Capture nameAfterGroup(std::string_view line);
Capture tvgLogo(std::string_view line);
Capture groupTitle(std::string_view line);
Capture tvgId(std::string_view line);
Capture tvgShift(std::string_view line);

// A "tvg-shift" value (hours, optionally signed and fractional: "2", "-1.5", "+0.5") in seconds;
// nothing when it is not such a number or lies beyond a day.
std::optional<qint32> shiftSeconds(std::string_view hours);

// The guide addresses and the shift named on the playlist's "#EXTM3U" line in `header` (the text
// before the first entry).
struct Header {
  QStringList guideUrls;
  qint32 tvgShift = 0;
};
Header readHeader(std::string_view header);

// The stream address of an entry (its text after "#EXTINF:"): line 1 when it holds "http:" or
// "https:", otherwise the last line that does (line 0 included). Nothing when no line does.
std::optional<std::string_view> streamUrl(std::string_view entry);

Kind classify(std::string_view url);

// First "S" followed by two ASCII digits: its offset, or npos.
size_t seasonMarker(std::string_view name);

}  // namespace m3u
