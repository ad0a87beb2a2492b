// The panel list builders apply the loader's record map and the records' rules in one step. These
// tests hold them against the literal two steps (translate each object into the record map, then
// fromJson) on objects with every kind of value in every field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/json/JsonParser.h"
#include "repositories/PanelLists.h"

// Counts the allocations of the calling thread through operator new while counting is on: a JSON
// tree allocates for every array and object in it, so a decision that builds one shows here.
namespace {
// Both counters are thread_local, so work on other threads does not disturb a count. They are
// plain values with constant initialisers, so operator new can read them at any time, even before
// main, without allocating.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

// Construction resets the count to zero and destruction stops counting. The count adds up
// allocations and never falls when memory is freed. Two of these must not overlap on one thread:
// the inner one would zero the outer count and then switch counting off for it.
struct CountAllocations {
  CountAllocations() {
    t_allocations = 0;
    t_counting = true;
  }
  ~CountAllocations() { t_counting = false; }
  long count() const { return t_allocations; }
};
}  // namespace

// Replaces the global operator new for the whole test program; the standard array form forwards
// here too. A request for zero bytes asks malloc for one, since malloc(0) may return null, which
// would be taken for a failure. Memory taken straight from malloc is not counted.
void* operator new(std::size_t size) {
  if (t_counting) ++t_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Must stay paired with the operator new above: that memory comes from malloc, so it has to go
// back through free.
void operator delete(void* p) noexcept {
  std::free(p);
}
// The sized form, which compilers may call when they know the object's size, has to release memory
// the same way.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// A missing field and a JSON null both give the fallback. Any other value passes through with its
// kind unchanged, so that fromJson still gets to refuse it.
json::Value rawOr(const json::Value* v, const QString& fallback) {
  return !v || v->isNull() ? json::Value(fallback) : *v;
}

// Flattens a record into one line, so that a single EXPECT_EQ compares these fields and a failure
// prints both records. A field not listed here is not compared, so a new model field has to be
// added.
QString describe(const ContentModel& c) {
  return QStringList{c.id,
                     c.categoryId,
                     c.title,
                     c.icon,
                     c.rating,
                     c.extension,
                     c.added,
                     c.m3uUrl,
                     c.trailer,
                     c.tmdb,
                     QString::number(c.liked),
                     QString::number(c.watched),
                     QString::number(c.progress)}
      .join(QLatin1Char('|'));
}

QString describe(const ChannelModel& c) {
  return QStringList{c.id,
                     c.title,
                     c.icon,
                     c.containerExtension,
                     QString::number(c.tvArchived),
                     c.categoryId,
                     c.m3uUrl,
                     QString::number(c.liked),
                     QString::number(c.watched)}
      .join(QLatin1Char('|'));
}

QString describe(const CategoryModel& c) {
  return c.id + QLatin1Char('|') + c.title;
}

// What the loader's table says, literally: the record map from the panel object, then fromJson.
ContentPtr literalContent(const json::Object& o, bool movies, const panel::Marks& marks) {
  const auto get = [&](const char* key) { return json::find(o, QLatin1StringView(key)); };
  const QString id = json::textForm(get(movies ? "stream_id" : "series_id"));
  double progress = 0;
  if (movies && marks.continueWatching.contains(id)) progress = marks.continueWatching.value(id).toDouble();
  // Fields that go through textForm become text whatever their kind, so a category_id of 3 is
  // acceptable. Fields that go through rawOr keep their kind, so a stream_icon of 5 is still a
  // number when fromJson sees it.
  const json::Object map{{"id", id},
                         {"category_id", json::textForm(get("category_id"), QString())},
                         {"title", rawOr(get("name"), QStringLiteral("Unknown"))},
                         {"icon", rawOr(get(movies ? "stream_icon" : "cover"), QString())},
                         {"rating", json::textForm(get("rating"), QStringLiteral("0"))},
                         {"extension", rawOr(get("container_extension"), QStringLiteral("mp4"))},
                         {"added", json::textForm(get(movies ? "added" : "last_modified"), QStringLiteral("0"))},
                         {"trailer", rawOr(get(movies ? "trailer" : "youtube_trailer"), QString())},
                         {"tmdb", json::textForm(get("tmdb"), QString())},
                         {"liked", marks.favorites.contains(id)},
                         {"watched", marks.watched.contains(id)},
                         {"progress", progress}};
  // A refused record comes back as a null pointer, which the tests compare with the builder's ok
  // flag.
  return ContentModel::fromJson(map);
}

// Channels have no translation table: the panel object itself goes to fromJson with the two marks
// added. It is taken by value because it is appended to.
ChannelPtr literalChannel(json::Object o, const panel::Marks& marks) {
  const QString id = json::textForm(json::find(o, QLatin1StringView("stream_id")));
  o.push_back({"liked", marks.favorites.contains(id)});
  o.push_back({"watched", marks.watched.contains(id)});
  return ChannelModel::fromJson(o);
}

// Objects with numbers, reals, texts, nulls, booleans and nesting in the fields the records read.
const char* const kObjects[] = {
    R"({"stream_id":1,"series_id":2,"name":"A","stream_icon":"i","cover":"c","rating":"7.5","container_extension":"mkv",
        "added":"1700000000","last_modified":1700000001,"trailer":"t","youtube_trailer":"y","tmdb":550,"category_id":3})",
    R"({"stream_id":"7","series_id":"8","name":"","rating":7.0,"added":"","category_id":"x","tmdb":"","num":1})",
    R"({"stream_id":7.5,"name":12,"rating":null,"added":null,"tmdb":null,"category_id":null,"stream_icon":null})",
    R"({"stream_id":true,"name":null,"rating":8,"added":0,"tmdb":1.25e21,"category_id":[1,2],"cover":null})",
    R"({"name":"B=C","tv_archive":1,"stream_type":"live","m3u_url":"http://m","liked":true})",
    R"({"name":"D","tv_archive":"1","container_extension":"ts","category_id":12345678901234567890123})",
    R"({"name":"E","tv_archive":1.0,"stream_type":null,"added":{"a":1}})",
    R"({"stream_id":9,"name":{"x":1},"category_id":{"y":[true]}})",
};

// Objects some of the records must refuse.
const char* const kBadObjects[] = {
    R"({"stream_icon":5})", R"({"cover":true})",         R"({"container_extension":1})",
    R"({"trailer":[]})",    R"({"youtube_trailer":{}})", R"({"stream_type":3})",
    R"({"m3u_url":1})",
};

// The text starts as "[", so a size above 1 means an object is already in it and a comma is due.
// No objects at all give "[]".
QByteArray listOf(std::initializer_list<const char*> objects) {
  QByteArray text = "[";
  for (const char* o : objects) {
    if (text.size() > 1) text += ',';
    text += o;
  }
  return text + "]";
}

}  // namespace

TEST(PanelLists, BuildersGiveWhatTheRecordMapGives) {
  panel::Marks marks;
  // The marks are chosen to hit ids in kObjects: 1 and 7 are movie ids, 2 and 8 series ids. "null"
  // and "true" probe ids that are missing or a boolean, where the builder must look up the same
  // text that textForm gives.
  marks.favorites = {QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("null")};
  marks.watched = {QStringLiteral("7"), QStringLiteral("2")};
  marks.continueWatching = {{QStringLiteral("1"), QStringLiteral("0.42")},
                            {QStringLiteral("true"), QStringLiteral("1")}};
  json::Parser parser;
  for (const char* object : kObjects) {
    const json::Object o = parser.parse(QByteArray(object))->toObject();
    for (bool movies : {true, false}) {
      const auto built = panel::buildContents(parser, QByteArray("[") + object + "]", false, movies, marks);
      ASSERT_TRUE(built.ok) << object;
      ASSERT_EQ(built.records.size(), 1);
      // Each object must be accepted both as a movie and as a series; the assertion after this
      // keeps a null record from being dereferenced.
      const ContentPtr expected = literalContent(o, movies, marks);
      ASSERT_TRUE(expected) << object;
      EXPECT_EQ(describe(*built.records[0]), describe(*expected)) << object << (movies ? " movie" : " series");
    }
    const auto channels = panel::buildChannels(parser, QByteArray("[") + object + "]", false, marks);
    const ChannelPtr expected = literalChannel(o, marks);
    // For channels a refusal is a valid outcome, provided both ways agree on it. The records are
    // compared just when there is one.
    ASSERT_EQ(channels.ok, expected != nullptr) << object;
    if (expected) {
      EXPECT_EQ(describe(*channels.records[0]), describe(*expected)) << object;
    }
    const auto categories = panel::buildCategories(parser, QByteArray("[") + object + "]", false);
    ASSERT_TRUE(categories.ok);
    // No object in kObjects has a category_name, so the expected title is "Unknown" throughout and
    // the differences lie in the ids.
    const auto expectedCategory = CategoryModel::fromJson(
        {{"id", json::textForm(json::find(o, QLatin1StringView("category_id")))},
         {"title", rawOr(json::find(o, QLatin1StringView("category_name")), QStringLiteral("Unknown"))}});
    EXPECT_EQ(describe(*categories.records[0]), describe(*expectedCategory)) << object;
  }
}

TEST(PanelLists, WrongKindsFailTheWholeList) {
  json::Parser parser;
  const panel::Marks marks;
  for (const char* bad : kBadObjects) {
    const json::Object o = parser.parse(QByteArray(bad))->toObject();
    // The good object comes first, so the builder meets the bad one after an acceptable item and
    // must still hand back no records.
    const QByteArray text = listOf({kObjects[0], bad});
    for (bool movies : {true, false}) {
      const auto built = panel::buildContents(parser, text, false, movies, marks);
      // The expected outcome depends on which fields the list reads: a cover of true matters for
      // series but not for movies, and a wrong m3u_url is not part of the content map at all,
      // though the channel object carries it.
      EXPECT_EQ(built.ok, literalContent(o, movies, marks) != nullptr) << bad << movies;
      if (!built.ok) {
        EXPECT_TRUE(built.records.isEmpty());
      }
    }
    const auto channels = panel::buildChannels(parser, text, false, marks);
    EXPECT_EQ(channels.ok, literalChannel(o, marks) != nullptr) << bad;
  }
  // An unreadable continue-watching fraction of a listed movie fails the movie list only.
  panel::Marks fractions;
  fractions.continueWatching = {{QStringLiteral("1"), QStringLiteral("half")}};
  EXPECT_FALSE(panel::buildContents(parser, listOf({kObjects[0]}), false, true, fractions).ok);
  EXPECT_TRUE(panel::buildContents(parser, listOf({kObjects[0]}), false, false, fractions).ok);
}

TEST(PanelLists, WhatIsWorthCaching) {
  json::Parser parser;
  // Caching is decided apart from ok: a complete, non-empty array from the network is stored even
  // if a record in it is refused, while a cut-off list or a plain object is not.
  struct Case {
    QByteArray text;
    bool fromNetwork;
    bool ok;
    const char* stored;  // nullptr: nothing to cache
  };
  const QByteArray list = R"([{"stream_id":1}])";
  const Case cases[] = {
      {list, true, true, R"([{"stream_id":1}])"},
      {list, false, true, nullptr},  // from the cache already
      {"[]", true, true, nullptr},
      {R"("[{\"stream_id\":1}]")", true, true, R"([{"stream_id":1}])"},  // JSON text, cached unwrapped
      {R"([{"stream_id":1},{"stream_icon":2}])", true, false, R"([{"stream_id":1},{"stream_icon":2}])"},
      {R"([{"stream_id":1},3])", true, false, R"([{"stream_id":1},3])"},
      {R"([{"stream_id":1},)", true, false, nullptr},
      {R"({"user_info":{}})", true, false, nullptr},
  };
  for (const Case& c : cases) {
    const auto built = panel::buildContents(parser, c.text, c.fromNetwork, true, {});
    EXPECT_EQ(built.ok, c.ok) << c.text.constData();
    EXPECT_EQ(built.toStore.has_value(), c.stored != nullptr) << c.text.constData();
    // Checking both sides lets a wrong row be reported above without dereferencing an empty
    // optional, and the remaining rows still run.
    if (c.stored && built.toStore) {
      EXPECT_EQ(*built.toStore, QByteArray(c.stored));
    }
  }
  // The channel list takes no JSON text.
  EXPECT_FALSE(panel::buildChannels(parser, R"("[{\"stream_id\":1}]")", true, {}).ok);
}

TEST(PanelLists, ABadItemInALargeListIsCachedWithoutBuildingTheList) {
  // The bad item first: no record is built, so what remains is the decision whether to cache.
  QByteArray text = R"([{"stream_id":1,"stream_icon":5})";
  // Each item holds five containers (the item, info, cast, crew and x), so a full tree would need
  // about 100,000 allocations for 20,000 items, far above the limit of 1000 checked below.
  for (int i = 0; i < 20000; ++i) {
    text += R"(,{"stream_id":)" + QByteArray::number(i) +
            R"(,"name":"Movie","category_id":"3","info":{"cast":["a","b"],"crew":{"x":[1,2.5,null]}}})";
  }
  text += ']';
  json::Parser parser;
  long allocations = 0;
  // Declared outside the counting scope so that the result outlives the counter. The scope closes
  // before the assertions, whose own allocations would otherwise be counted.
  panel::Built<ContentPtr> built;
  {
    CountAllocations counter;
    // The list must be built as movies, because the wrong kind sits in stream_icon, which series
    // do not read.
    built = panel::buildContents(parser, text, true, true, {});
    allocations = counter.count();
  }
  EXPECT_FALSE(built.ok);
  ASSERT_TRUE(built.toStore.has_value()) << "a whole list from the panel is still cached";
  EXPECT_EQ(built.toStore->size(), text.size());
  EXPECT_LT(allocations, 1000) << "the list was built to decide whether it is empty";
}

TEST(PanelLists, NonEmptyArrayCheckAgreesWithAFullParse) {
  // Several texts go wrong only after a good first item, such as the misspelt nul, so a check that
  // stopped at the first item would disagree with the parser.
  const char* const texts[] = {
      "[1]",
      "[]",
      " [ ] ",
      "[[]]",
      "[{}]",
      "[1,]",
      "[1] x",
      "[1][2]",
      "{}",
      "\"[1]\"",
      "1",
      "",
      "[",
      R"([{"a":1},{"b":nul}])",
      R"([{"a":1},{"b":tru}])",
      R"(["\u00zz"])",
      R"(["ok\n"])",
      R"([{"\u0041":1}])",
      R"([{"\uzzzz":1}])",
      "[123456789012345678901234567890]",
      "[-]",
      "[1e5,-0.5,1E-3]",
      "[01]",
      "[1.]",
      R"([{"a":[1,{"b":[true,false,null,"x"]}]}])",
      R"([{"a":[1,{"b":[true,false,null,"x"]}]])",
      "[\"\xff\"]",
  };
  json::Parser parser;
  for (const char* t : texts) {
    const QByteArray text(t);
    const auto whole = parser.parse(text);
    // The expectation comes from the parser itself, not from a written table. If parse starts to
    // accept or refuse something new, isNonEmptyArray has to follow. An inner empty array counts
    // as an item, so "[[]]" is not empty.
    const bool expected = whole && whole->isArray() && !whole->toArray().empty();
    EXPECT_EQ(parser.isNonEmptyArray(text), expected) << t;
  }
}
