// libFuzzer target for the M3U parser: any bytes must parse without a crash, and what comes out must
// keep the parser's own promises.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "models/RecordRules.h"
#include "repositories/M3uParser.h"

namespace {

// Names the broken promise by its line before stopping, so a crash file explains itself.
void check(bool condition, int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "m3u_fuzz: check on line %d failed\n", line);
  std::abort();
}

bool hasAddress(const QString& url) {
  return url.contains(QLatin1StringView("http:")) || url.contains(QLatin1StringView("https:"));
}

template <class Item>
void checkCategories(const QList<CategoryPtr>& categories, const QList<Item>& items) {
  if (categories.isEmpty()) {
    check(items.isEmpty());
    return;
  }
  check(categories.size() >= 4);  // three pseudo-categories and at least one real one
  QSet<QString> ids;
  for (qsizetype i = 3; i < categories.size(); ++i) {
    // The id is the group's text as written; the title is that text, or "Unknown" when it is empty.
    check(categories[i]->title == records::title(categories[i]->id));
    check(!ids.contains(categories[i]->id));
    ids.insert(categories[i]->id);
  }
  for (const auto& item : items) check(ids.contains(item->categoryId));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  M3uMarks marks;
  marks.favoriteMovies = {QStringLiteral("1")};
  marks.watchedEpisods = {QStringLiteral("Show-2")};
  const CatalogLists lists = parseM3U(text, marks);

  checkCategories(lists.movieCategories, lists.movies);
  checkCategories(lists.seriesCategories, lists.series);
  checkCategories(lists.channelCategories, lists.channels);
  for (const auto& movie : lists.movies) {
    check(hasAddress(movie->m3uUrl));
    check(!movie->title.isEmpty());
  }
  for (const auto& channel : lists.channels) {
    check(hasAddress(channel->m3uUrl));
    check(!channel->title.contains(QLatin1Char('=')));
  }
  for (qsizetype i = 0; i < lists.series.size(); ++i) {
    const ContentModel& show = *lists.series[i];
    check(show.seasons && show.episods && !show.seasons->isEmpty() && !show.episods->isEmpty());
    check(!show.id.contains(QLatin1Char(' ')) && !show.id.contains(QLatin1Char('-')));
    if (i > 0) check(lists.series[i - 1]->id != show.id);  // consecutive runs are joined
    for (const auto& episode : *show.episods) {
      check(episode->seriesId == show.id);
      check(hasAddress(episode->m3uUrl));
    }
  }
  return 0;
}
