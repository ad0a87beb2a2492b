/*
 * Builds six JSON array texts by plain string appends, with no JSON library, so each piece
 * appended must already be valid JSON. generatePanel first makes the three category lists, each
 * from a generator of its own, then movies, series and channels in that order. These last three
 * share one generator, so a changed count or an added draw in one list alters the bytes of the
 * lists after it. Items refer to categories by number: categories() numbers them from 1 and
 * categoryOf() picks among those numbers.
 */
#pragma once

// Generates the benchmark panel answers as a PHP panel writes them (slashes escaped as "\/",
// non-ASCII as \u escapes, numbers and numeric texts mixed as real panels mix them):
//   categories of each kind (300 each, a few of them empty),
//   100,000 movies (about 41 MB), 20,000 series, 30,000 channels.
// Deterministic: the same counts give the same bytes.

#include <cstdio>
#include <string>

#include "gen/Lcg.h"

namespace gen {

// Category ids start at 1 in each of the three lists, so an id means something only together with
// its kind: category 7 of the movies and category 7 of the series are different entries.
struct PanelAnswers {
  std::string movieCategories, seriesCategories, channelCategories;
  std::string movies, series, channels;
};

namespace detail {

// Words written the way json_encode writes them: ASCII as is, the rest as \u escapes.
inline const char* const kJsonWords[] = {"Night",
                                         "Shift",
                                         "Harbour",
                                         "Road",
                                         "Quiet",
                                         "River",
                                         "Golden",
                                         "Storm",
                                         "Express",
                                         "Central",
                                         "Mountain",
                                         "Blue",
                                         "Classic",
                                         "Kids",
                                         "\\u041d\\u043e\\u0432\\u043e\\u0441\\u0442\\u0438",
                                         "\\u0421\\u043f\\u043e\\u0440\\u0442",
                                         "\\u039a\\u03b9\\u03bd\\u03b7\\u03bc\\u03b1",
                                         "Caf\\u00e9",
                                         "Ni\\u00f1o",
                                         "Z\\u00fcrich",
                                         "\\u6771\\u4eac",
                                         "\\u6620\\u753b"};
// Taken from the array, so a word can be added without touching a count; doing so still changes
// the generated texts, because it widens the range of the draw in words().
constexpr int kJsonWordCount = int(sizeof(kJsonWords) / sizeof(kJsonWords[0]));

// Appends in place and escapes nothing, so the table must hold text that can stand inside a JSON
// string. A count of zero appends nothing.
inline void words(std::string& out, Lcg& rng, int count) {
  for (int i = 0; i < count; ++i) {
    if (i) out.push_back(' ');
    out += kJsonWords[rng.below(kJsonWordCount)];
  }
}

// The id is repeated at the end of the name, which keeps names distinct when the same two words
// are drawn twice. A count of zero gives "[]".
inline std::string categories(int count, uint64_t seed) {
  Lcg rng(seed);
  std::string out = "[";
  for (int i = 1; i <= count; ++i) {
    if (i > 1) out.push_back(',');
    out += "{\"category_id\":\"" + std::to_string(i) + "\",\"category_name\":\"";
    words(out, rng, 2);
    out += " " + std::to_string(i) + "\",\"parent_id\":0}";
  }
  out += "]";
  return out;
}

// Items go to categories 1..count-5: the last five categories stay empty.
inline int categoryOf(Lcg& rng, int count) {
  // With 300 categories the draw is 0 to 294 and the result 1 to 295, so 296 to 300 get no items.
  // The count must be above 5: a smaller one wraps to a huge bound in the unsigned cast.
  return 1 + int(rng.below(uint32_t(count - 5)));
}

// Gives 1.0 to 9.9 as bare text, which the caller may put in quotes or use as a JSON number.
inline std::string rating(Lcg& rng) {
  char text[16];
  // Two integers around a literal point, so the locale's decimal separator cannot get into the
  // JSON.
  std::snprintf(text, sizeof text, "%d.%d", 1 + int(rng.below(9)), int(rng.below(10)));
  return text;
}

}  // namespace detail

// The parameter `categories` hides the function of the same name, which is why the calls below
// spell out detail::.
inline PanelAnswers generatePanel(int movies = 100000, int series = 20000, int channels = 30000, int categories = 300) {
  using namespace detail;
  PanelAnswers a;
  // Different seeds give the three kinds different names for the same ids.
  a.movieCategories = detail::categories(categories, 1);
  a.seriesCategories = detail::categories(categories, 2);
  a.channelCategories = detail::categories(categories, 3);

  Lcg rng(99);
  // 100,000 movies at 420 bytes reserve 42 MB, just above the expected size, so the text rarely or
  // never has to be moved while it grows. It is an estimate, not a limit.
  a.movies.reserve(size_t(movies) * 420);
  a.movies = "[";
  for (int i = 0; i < movies; ++i) {
    const int id = 100000 + i;
    const int category = categoryOf(rng, categories);
    if (i) a.movies.push_back(',');
    a.movies += "{\"num\":" + std::to_string(i + 1) + ",\"name\":\"";
    words(a.movies, rng, 2 + int(rng.below(3)));
    a.movies += " (" + std::to_string(1970 + rng.below(55)) + ")\",\"stream_type\":\"movie\",\"stream_id\":";
    // Panels disagree on numbers: some send ids and ratings as numbers, some as texts.
    a.movies += rng.chance(70) ? std::to_string(id) : "\"" + std::to_string(id) + "\"";
    a.movies += ",\"stream_icon\":\"http:\\/\\/images.example-panel.net:8080\\/images\\/posters\\/" +
                std::to_string(id) + "_poster.jpg\",\"rating\":";
    // Held in a variable because either branch below needs the same value: once in quotes, once
    // bare.
    const std::string r = rating(rng);
    a.movies += rng.chance(60) ? "\"" + r + "\"" : r;
    // rating_5based is drawn by itself and does not follow from rating. The added time is computed
    // in int: the last default movie gets 1600000000 + 99999 * 37 = 1603699963, still below the
    // int limit of 2147483647.
    a.movies += ",\"rating_5based\":" + std::to_string(rng.below(5)) + "." + std::to_string(rng.below(10)) +
                ",\"added\":\"" + std::to_string(1600000000 + i * 37) + "\",\"is_adult\":\"0\",\"category_id\":\"" +
                std::to_string(category) + "\",\"category_ids\":[" + std::to_string(category) +
                "],\"container_extension\":\"" + (rng.chance(70) ? "mkv" : "mp4") +
                "\",\"custom_sid\":\"\",\"direct_source\":\"\",\"tmdb\":\"" + std::to_string(10000 + i) +
                "\",\"trailer\":\"" + (rng.chance(30) ? "dQw4w9WgXcQ" : "") + "\"}";
  }
  a.movies += "]";

  a.series.reserve(size_t(series) * 760);
  a.series = "[";
  for (int i = 0; i < series; ++i) {
    // Movie ids start at 100000, so more than 400,000 movies would run into the series ids.
    const int id = 500000 + i;
    const int category = categoryOf(rng, categories);
    if (i) a.series.push_back(',');
    a.series += "{\"num\":" + std::to_string(i + 1) + ",\"name\":\"";
    // No number or year follows the words, so two series can share a name; series_id tells them
    // apart.
    words(a.series, rng, 2 + int(rng.below(2)));
    a.series += "\",\"series_id\":" + std::to_string(id) +
                ",\"cover\":\"http:\\/\\/images.example-panel.net:8080\\/images\\/covers\\/" + std::to_string(id) +
                "_cover.jpg\",\"plot\":\"";
    words(a.series, rng, 18);
    a.series += ".\",\"cast\":\"";
    words(a.series, rng, 6);
    a.series += "\",\"director\":\"";
    words(a.series, rng, 2);
    // The draw gives 10 to 24, always two digits, so the year is 2010 to 2024. Unlike for movies,
    // rating is always a quoted text here.
    a.series += "\",\"genre\":\"Drama \\/ Crime\",\"releaseDate\":\"20" + std::to_string(10 + rng.below(15)) +
                "-03-04\",\"last_modified\":\"" + std::to_string(1600000000 + i * 91) + "\",\"rating\":\"" +
                rating(rng) + "\",\"rating_5based\":" + std::to_string(rng.below(5)) +
                ".5,\"backdrop_path\":[\"http:\\/\\/images.example-panel.net:8080\\/images\\/backdrops\\/" +
                std::to_string(id) + ".jpg\"],\"youtube_trailer\":\"" + (rng.chance(50) ? "abc123XYZ" : "") +
                "\",\"episode_run_time\":\"45\",\"category_id\":\"" + std::to_string(category) +
                "\",\"category_ids\":[" + std::to_string(category) + "],\"tmdb\":\"" + std::to_string(20000 + i) +
                "\"}";
  }
  a.series += "]";

  a.channels.reserve(size_t(channels) * 360);
  a.channels = "[";
  for (int i = 0; i < channels; ++i) {
    const int id = 900000 + i;
    const int category = categoryOf(rng, categories);
    if (i) a.channels.push_back(',');
    a.channels += "{\"num\":" + std::to_string(i + 1) + ",\"name\":\"";
    words(a.channels, rng, 2);
    a.channels += rng.chance(20) ? " HD" : "";
    // The guide id is made from the stream id, so the first channel has "ch900000.xx". tv_archive
    // and tv_archive_duration are drawn separately: a channel without an archive can still carry a
    // duration above zero.
    a.channels += "\",\"stream_type\":\"live\",\"stream_id\":" + std::to_string(id) +
                  ",\"stream_icon\":\"http:\\/\\/logos.example-panel.net\\/logos\\/" + std::to_string(id) +
                  ".png\",\"epg_channel_id\":\"ch" + std::to_string(id) + ".xx\",\"added\":\"" +
                  std::to_string(1500000000 + i * 13) + "\",\"is_adult\":\"0\",\"category_id\":\"" +
                  std::to_string(category) + "\",\"category_ids\":[" + std::to_string(category) +
                  "],\"custom_sid\":\"\",\"tv_archive\":" + (rng.chance(30) ? "1" : "0") +
                  ",\"direct_source\":\"\",\"tv_archive_duration\":" + std::to_string(rng.below(8)) + "}";
  }
  a.channels += "]";
  return a;
}

}  // namespace gen
