#include "repositories/PanelLists.h"

#include <charconv>
#include <span>

#include "models/RecordRules.h"
#include "shared/utils/StringArena.h"
#include "platform/json/JsonParser.h"

namespace panel {

namespace {

using Field = json::Parser::Field;
using Slots = json::Parser::Slots;

bool isJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Marks are usually few or none: an empty set is not asked (asking hashes the id).
bool marked(const QSet<QString>& set, const QString& id) {
  return !set.isEmpty() && set.contains(id);
}

bool startsWithQuote(const QByteArray& text) {
  for (char c : text) {
    if (!isJsonSpace(c)) return c == '"';
  }
  return false;
}

// The field rules of the records, read straight from the collected members. Texts are made in the
// arena; the first value of the wrong kind marks the item failed.
class Reader {
 public:
  Reader(const Slots& found, StringArena& arena) : m_found(found), m_arena(arena) {}

  bool failed() const { return m_failed; }
  const json::Value* at(size_t i) const { return m_found[i] ? &*m_found[i] : nullptr; }

  // Text form, `fallback` for a missing or null value.
  QString textForm(size_t i, const QString& fallback) const {
    const json::Value* v = at(i);
    if (!v || v->isNull()) return fallback;
    if (v->isString()) return v->toString();
    if (v->fitsInt64()) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v->toInt64()).ptr;
      return m_arena.fromUtf8(std::string_view(digits, size_t(end - digits)));
    }
    return json::textForm(v, fallback);
  }

  // Text form with "Unknown" for a missing, null or empty value.
  QString title(size_t i) const { return records::title(textForm(i, records::unknown())); }

  // A text value; `fallback` when missing or null; another kind fails.
  QString text(size_t i, const QString& fallback) {
    const json::Value* v = at(i);
    if (!v || v->isNull()) return fallback;
    if (!v->isString()) m_failed = true;
    return v->toString();
  }

  void checkText(size_t i) {
    const json::Value* v = at(i);
    if (v && !v->isNull() && !v->isString()) m_failed = true;
  }

 private:
  const Slots& m_found;
  StringArena& m_arena;
  bool m_failed = false;
};

// Reads a list answer: unwraps JSON text when allowed, builds one record per element with `make`
// (null for an element it rejects), and tells whether the answer is worth caching (a non-empty list
// from the panel), which holds even when building the records fails.
template <class T, class Make>
Built<T> buildList(json::Parser& parser, QByteArray text, bool fromNetwork, bool acceptJsonText,
                   std::span<const Field> fields, Make make) {
  Built<T> built;
  if (fromNetwork && acceptJsonText && startsWithQuote(text)) {
    if (auto inner = parser.stringContent(text)) text = std::move(*inner);
  }
  StringArena arena;
  qsizetype count = 0;
  const auto status = parser.forEachObject(
      text, fields,
      [&](const Slots& found) {
        ++count;
        Reader reader(found, arena);
        T record = make(reader);
        if (!record || reader.failed()) return false;
        built.records.append(std::move(record));
        return true;
      },
      &arena);
  built.ok = status == json::Parser::ListStatus::ok;
  if (!built.ok) built.records.clear();
  if (fromNetwork) {
    bool nonEmptyList = built.ok && count > 0;
    // A list that was read up to a bad element is still worth caching when the whole text is valid
    // JSON; that is checked by reading it through, not by building it (hundreds of megabytes for a
    // large list).
    if (!built.ok && (status == json::Parser::ListStatus::notObject || status == json::Parser::ListStatus::stopped)) {
      nonEmptyList = parser.isNonEmptyArray(text);
    }
    if (nonEmptyList) built.toStore = text;
  }
  return built;
}

}  // namespace

Built<CategoryPtr> buildCategories(json::Parser& parser, QByteArray text, bool fromNetwork) {
  static const Field fields[] = {{QLatin1StringView("category_id")}, {QLatin1StringView("category_name")}};
  const QString null = QStringLiteral("null");
  return buildList<CategoryPtr>(parser, std::move(text), fromNetwork, true, fields, [&](Reader& r) {
    auto category = std::make_shared<CategoryModel>();
    category->id = r.textForm(0, null);
    category->title = r.title(1);
    return category;
  });
}

Built<ContentPtr> buildContents(json::Parser& parser, QByteArray text, bool fromNetwork, bool movies,
                                const Marks& marks) {
  // Slot order: id, category, name, icon, rating, extension, added, trailer, tmdb.
  static const Field movieFields[] = {{QLatin1StringView("stream_id")}, {QLatin1StringView("category_id")},
                                      {QLatin1StringView("name")},      {QLatin1StringView("stream_icon")},
                                      {QLatin1StringView("rating")},    {QLatin1StringView("container_extension")},
                                      {QLatin1StringView("added")},     {QLatin1StringView("trailer")},
                                      {QLatin1StringView("tmdb")}};
  static const Field seriesFields[] = {{QLatin1StringView("series_id")},     {QLatin1StringView("category_id")},
                                       {QLatin1StringView("name")},          {QLatin1StringView("cover")},
                                       {QLatin1StringView("rating")},        {QLatin1StringView("container_extension")},
                                       {QLatin1StringView("last_modified")}, {QLatin1StringView("youtube_trailer")},
                                       {QLatin1StringView("tmdb")}};
  const QString null = QStringLiteral("null");
  const QString zero = QStringLiteral("0");
  const QString mp4 = QStringLiteral("mp4");
  return buildList<ContentPtr>(parser, std::move(text), fromNetwork, true,
                               movies ? std::span<const Field>(movieFields) : seriesFields,
                               [&](Reader& r) -> ContentPtr {
                                 auto content = std::make_shared<ContentModel>();
                                 content->id = r.textForm(0, null);
                                 content->categoryId = r.textForm(1, QString());
                                 content->title = r.title(2);
                                 content->icon = r.text(3, QString());
                                 // The record map holds the rating's text form (missing: "0"), which the record takes
                                 // as is.
                                 content->rating = r.textForm(4, zero);
                                 content->extension = r.text(5, mp4);
                                 content->added = r.textForm(6, zero);
                                 if (content->added.isEmpty()) content->added = zero;
                                 content->trailer = r.text(7, QString());
                                 content->tmdb = r.textForm(8, QString());
                                 content->liked = marks.favorites.contains(content->id);
                                 content->watched = marks.watched.contains(content->id);
                                 if (movies && !marks.continueWatching.isEmpty()) {
                                   auto entry = marks.continueWatching.constFind(content->id);
                                   if (entry != marks.continueWatching.constEnd()) {
                                     bool ok = false;
                                     content->progress = entry->toDouble(&ok);
                                     if (!ok) return nullptr;  // an unreadable fraction fails the list
                                   }
                                 }
                                 return content;
                               });
}

Built<ChannelPtr> buildChannels(json::Parser& parser, QByteArray text, bool fromNetwork, const Marks& marks) {
  // Every key the channel record reads; the panel object's other members do not matter to it.
  static const Field fields[] = {{QLatin1StringView("stream_id")},   {QLatin1StringView("name")},
                                 {QLatin1StringView("stream_icon")}, {QLatin1StringView("container_extension")},
                                 {QLatin1StringView("tv_archive")},  {QLatin1StringView("category_id")},
                                 {QLatin1StringView("m3u_url")},     {QLatin1StringView("stream_type")}};
  const QString null = QStringLiteral("null");
  const QString ts = QStringLiteral("ts");
  return buildList<ChannelPtr>(parser, std::move(text), fromNetwork, false, fields, [&](Reader& r) {
    auto channel = std::make_shared<ChannelModel>();
    channel->id = r.textForm(0, null);
    channel->title = records::channelTitle(r.textForm(1, records::unknown()));
    channel->icon = r.text(2, QString());
    channel->containerExtension = r.text(3, ts);
    channel->tvArchived = records::archiveFlag(r.at(4));
    channel->categoryId = r.textForm(5, QString());
    channel->m3uUrl = r.text(6, QString());
    r.checkText(7);
    // The loader adds "liked" and "watched" to the panel's object, over any it had.
    channel->liked = marked(marks.favorites, channel->id);
    channel->watched = marked(marks.watched, channel->id);
    return channel;
  });
}

}  // namespace panel
