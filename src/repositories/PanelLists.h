#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"

namespace json {
class Parser;
}

// Builds the records of the panel's list answers. Pure functions for a worker thread: they touch
// nothing but their arguments (and the parser lent to them).
//
// The records come out exactly as the loader's record map passed to the records' fromJson would
// give them (the rules of both are applied in one step here, without building a map per item: a
// catalogue has a hundred thousand items).
namespace panel {

template <class T>
struct Built {
  QList<T> records;
  bool ok = false;                    // every element made a record
  std::optional<QByteArray> toStore;  // the list text to cache, when it came from the panel
};

// The favourite, watched and continue-watching marks of one list.
struct Marks {
  QSet<QString> favorites;
  QSet<QString> watched;
  // Movie id -> the fraction text of its first continue-watching entry.
  QHash<QString, QString> continueWatching;
};

// `fromNetwork`: the text is a panel answer just received (a list in it is worth caching; for
// categories and contents it may be "JSON text", a string holding the list's JSON, which is
// unwrapped). Otherwise it is the cached list text.
Built<CategoryPtr> buildCategories(json::Parser& parser, QByteArray text, bool fromNetwork);
Built<ContentPtr> buildContents(json::Parser& parser, QByteArray text, bool fromNetwork, bool movies,
                                const Marks& marks);
Built<ChannelPtr> buildChannels(json::Parser& parser, QByteArray text, bool fromNetwork, const Marks& marks);

}  // namespace panel
