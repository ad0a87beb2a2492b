#pragma once

// Generates the benchmark M3U playlist: `entries` entries (default 500,000, about 102 MB),
// 40 % live channels, 40 % movies and 20 % series episodes (in runs of one show), about 300
// groups, names mixing ASCII with Cyrillic, Greek, accented Latin, Thai and CJK words.
// Deterministic: the same count gives the same bytes.

#include <cstdio>
#include <string>

#include "gen/Lcg.h"

namespace gen {

inline const char* const kWords[] = {
    "Night", "Shift",   "Harbour",  "Road",      "Quiet",   "River",   "Golden", "Storm",  "Новости", "Спорт",
    "Кино",  "Ελλάδα",  "Ταινία",   "Ünïversum", "Café",    "Niño",    "Zürich", "Kraków", "São",     "東京",
    "映画",  "ภาพยนตร์", "Mountain", "Blue",      "Express", "Central", "Kids",   "Drama",  "Comedy",  "Classic"};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

inline void appendWords(std::string& out, Lcg& rng, int count) {
  for (int i = 0; i < count; ++i) {
    if (i) out.push_back(' ');
    out += kWords[rng.below(kWordCount)];
  }
}

inline std::string groupName(int kind, int index) {
  // kind 0 live, 1 movies, 2 series; names repeat their words but stay distinct by number.
  static const char* const prefixes[] = {"Live | ", "Movies | ", "Series | "};
  Lcg rng(uint64_t(kind * 1000 + index));
  std::string name = prefixes[kind];
  appendWords(name, rng, 1);
  name += ' ';
  name += std::to_string(index);
  return name;
}

inline std::string generateM3u(int entries = 500000) {
  constexpr int kLiveGroups = 120, kMovieGroups = 120, kSeriesGroups = 60;
  std::string out;
  out.reserve(size_t(entries) * 215);
  out += "#EXTM3U x-tvg-url=\"http://epg.example.net/guide.xml.gz\"\n";
  Lcg rng(20240305);
  int written = 0;
  int show = 0;
  const std::string host = "http://tv.example.net/";
  auto entry = [&](int kind, int group, const std::string& name, int id, const char* ext) {
    out += "#EXTINF:-1 tvg-id=\"";
    out += kind == 0 ? "ch" : kind == 1 ? "mv" : "ep";
    out += std::to_string(id);
    out += "\" tvg-name=\"";
    out += name;
    out += "\" tvg-logo=\"http://img.example.net/";
    out += std::to_string(id);
    out += ".png\" group-title=\"";
    out += groupName(kind, group);
    out += "\",";
    out += name;
    out += '\n';
    out += host;
    out += kind == 0 ? "live" : kind == 1 ? "movie" : "series";
    out += "/user/pass/";
    out += std::to_string(id);
    out += '.';
    out += ext;
    out += '\n';
    ++written;
  };
  while (written < entries) {
    const uint32_t roll = rng.below(100);
    if (roll < 80) {
      // A block of live channels or movies.
      const int kind = roll < 40 ? 0 : 1;
      const int group = int(rng.below(kind == 0 ? kLiveGroups : kMovieGroups));
      const int count = 5 + int(rng.below(11));
      for (int i = 0; i < count && written < entries; ++i) {
        std::string name;
        appendWords(name, rng, 1 + int(rng.below(2)));
        name += ' ';
        name += std::to_string(1000 + rng.below(9000));
        if (kind == 0 && rng.chance(10)) name += " HD";
        entry(kind, group, name, 100000 + written, kind == 0 ? "ts" : "mkv");
      }
    } else {
      // One show: a run of episodes over one to three seasons, ten on average like the other
      // blocks, so that series take 20 % of the entries.
      const int group = int(rng.below(kSeriesGroups));
      std::string title;
      appendWords(title, rng, 2);
      title += ' ';
      title += std::to_string(++show);
      const int seasons = 1 + int(rng.below(3));
      for (int season = 1; season <= seasons && written < entries; ++season) {
        const int episodes = 3 + int(rng.below(5));
        for (int e = 1; e <= episodes && written < entries; ++e) {
          char marker[16];
          std::snprintf(marker, sizeof marker, " S%02dE%02d", season, e);
          entry(2, group, title + marker, 100000 + written, "mp4");
        }
      }
    }
  }
  return out;
}

}  // namespace gen
