/*
 * Lists the kinds of content and turns each into the text of its enumerator.
 */
#pragma once

#include <QString>

enum class ContentsType { movie, episod, series, channel, program, none, m3u };

inline QString contentsTypeName(ContentsType type) {
  switch (type) {
    case ContentsType::movie: return QStringLiteral("movie");
    case ContentsType::episod: return QStringLiteral("episod");
    case ContentsType::series: return QStringLiteral("series");
    case ContentsType::channel: return QStringLiteral("channel");
    case ContentsType::program: return QStringLiteral("program");
    case ContentsType::none: return QStringLiteral("none");
    case ContentsType::m3u: return QStringLiteral("m3u");
  }
  /* Reached only by a value outside the enumerators, such as one cast from an integer; with no
     default case above, the compiler can warn about an enumerator left out. */
  return QStringLiteral("none");
}
