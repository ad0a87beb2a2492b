#pragma once

// Generates the benchmark XMLTV guide: `channels` channels (default 1,000) over `days` days (default
// 7) from a fixed start, programmes of 15 to 90 minutes (about 220 per channel and week), each with
// a title, a description and a category; names and texts mix ASCII with Cyrillic, Greek, accented
// Latin and CJK words, a few titles carry entities and CDATA. About 64 MB. Deterministic: the same
// arguments give the same bytes.

#include <cstdint>
#include <cstdio>
#include <string>

#include "gen/Lcg.h"

namespace gen {

inline const char* const kGuideWords[] = {
    "Morning", "News",   "Weather",  "Journal", "Evening", "Report",  "Cinema",  "Sport", "Новости",  "Спорт",
    "Кино",    "Ελλάδα", "Ταινία",   "Café",    "Niño",    "Zürich",  "Kraków",  "São",   "東京",     "映画",
    "Nature",  "Ocean",  "Mountain", "Kitchen", "Travel",  "History", "Science", "Music", "Children", "Drama"};
constexpr int kGuideWordCount = int(sizeof(kGuideWords) / sizeof(kGuideWords[0]));

inline void appendGuideWords(std::string& out, Lcg& rng, int count) {
  for (int i = 0; i < count; ++i) {
    if (i) out.push_back(' ');
    out += kGuideWords[rng.below(kGuideWordCount)];
  }
}

// "YYYYMMDDhhmmss +0000" of an epoch second (UTC).
inline std::string xmltvTime(int64_t epoch) {
  int64_t days = epoch / 86400;
  const int64_t rem = epoch % 86400;
  // civil_from_days
  days += 719468;
  const int64_t era = days / 146097;
  const unsigned doe = unsigned(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = int64_t(yoe) + era * 400 + (m <= 2);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d +0000", int(y), m, d, int(rem / 3600), int(rem / 60 % 60),
                int(rem % 60));
  return text;
}

inline std::string generateXmltv(int channels = 1000, int days = 7, int64_t firstDay = 1796083200 /* 2026-12-01 */) {
  std::string out;
  out.reserve(size_t(channels) * size_t(days) * 9600);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n";
  out += "<tv generator-info-name=\"norvane-bench\">\n";
  for (int c = 0; c < channels; ++c) {
    Lcg rng(uint64_t(7000 + c));
    out += "  <channel id=\"ch" + std::to_string(c) + ".bench\">\n    <display-name lang=\"en\">";
    appendGuideWords(out, rng, 2);
    out += " " + std::to_string(c) + "</display-name>\n    <display-name>" + std::to_string(100 + c) +
           "</display-name>\n    <icon src=\"http://img.example.net/logo/" + std::to_string(c) +
           ".png\"/>\n  </channel>\n";
  }
  static const int kMinutes[] = {15, 30, 30, 30, 45, 45, 60, 60, 90};
  for (int c = 0; c < channels; ++c) {
    Lcg rng(uint64_t(91000 + c));
    const std::string channel = "ch" + std::to_string(c) + ".bench";
    int64_t t = firstDay;
    const int64_t end = firstDay + int64_t(days) * 86400;
    while (t < end) {
      const int64_t stop = t + kMinutes[rng.below(9)] * 60;
      out += "  <programme start=\"" + xmltvTime(t) + "\" stop=\"" + xmltvTime(stop) + "\" channel=\"" + channel +
             "\">\n    <title lang=\"en\">";
      const uint32_t kind = rng.below(100);
      if (kind < 3) {
        out += "<![CDATA[";
        appendGuideWords(out, rng, 2);
        out += " & Friends]]>";
      } else {
        appendGuideWords(out, rng, 1 + int(rng.below(3)));
        if (kind < 8) out += " &amp; Co";
      }
      out += "</title>\n    <desc lang=\"en\">";
      appendGuideWords(out, rng, 4 + int(rng.below(7)));
      out += ". Episode " + std::to_string(1 + rng.below(300)) + ".</desc>\n    <category lang=\"en\">";
      out += kGuideWords[rng.below(kGuideWordCount)];
      out += "</category>\n  </programme>\n";
      t = stop;
    }
  }
  out += "</tv>\n";
  return out;
}

}  // namespace gen
