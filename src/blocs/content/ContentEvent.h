#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

#include "models/ProgramModel.h"
#include "shared/utils/ContentsType.h"

// The events of the content state holder, each carrying its arguments.
struct LoadContents {
  QString m3uUrl;  // empty for a panel playlist
};
struct SearchContentTitle {
  QString title;
};
struct ClearContentSearch {
  bool resetSelection = false;  // true: reset the channel selection instead of the search text
};
struct LikedContent {
  ContentsType type;
  QString id;
  bool liked;
};
struct WatchedContent {
  ContentsType type;
  QString id;
};
struct AddToContinueMovies {
  QString id;
  double progress;
};
struct RemoveFromContinueMovies {
  QString id;
};
struct ClearLocalContent {
  ContentsType type;
};
struct SelectChannel {
  bool isCategory;
  int index;
};
struct UpdatePrograms {
  QList<ProgramPtr> programs;
};
struct SelectProgram {
  int index;
};
struct ClearContents {};
// The categories of `type` (movie, series or channel) the user hides, in the order chosen.
struct LockCategories {
  ContentsType type;
  QStringList ids;
};

using ContentEvent = std::variant<LoadContents, SearchContentTitle, ClearContentSearch, LikedContent, WatchedContent,
                                  AddToContinueMovies, RemoveFromContinueMovies, ClearLocalContent, SelectChannel,
                                  UpdatePrograms, SelectProgram, ClearContents, LockCategories>;
