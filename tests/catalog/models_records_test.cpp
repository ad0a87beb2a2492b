/*
 * Pins how each catalogue model turns a JSON object into a record. In each test a small JSON text
 * goes through map() and then the model's fromJson, which gives either a filled record or an empty
 * result. Three things are checked for the fields: the default when a member is missing, the text
 * made from numbers or strings, and the kinds that make the whole record fail. The rules differ
 * from model to model, even for fields that look alike, so a change to one model should not be
 * copied to another without checking its table here.
 */
#include <gtest/gtest.h>

#include "models/CastModel.h"
#include "models/CastMovieModel.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/EpisodModel.h"
#include "models/PlayListModel.h"
#include "models/ProgramModel.h"
#include "models/SeasonModel.h"
#include "platform/json/JsonParser.h"
#include "shared/config/Globals.h"

namespace {

// Text that does not parse is reported and becomes an empty object, so the model under test then
// sees no members and fills in its defaults. Check for a failure reported here before looking into
// a model's result.
json::Object map(const char* text) {
  json::Parser parser;
  auto value = parser.parse(QByteArray(text));
  EXPECT_TRUE(value && value->isObject()) << text;
  return value ? value->toObject() : json::Object();
}

}  // namespace

TEST(ChannelModel, FieldRules) {
  struct Case {
    const char* json;
    const char* id;
    const char* title;
    bool archived;
    const char* ext;
    const char* category;
  };
  // An id that is missing or null becomes the text "null", and an empty name becomes "Unknown".
  // The equals signs are taken out of the title after that choice, so "===" ends as an empty title
  // and not as "Unknown"; "A=B==C " becomes "ABC " with its last space kept. tv_archive counts as
  // set for the numbers 1 and 1.0, but not for "1" or true.
  const Case cases[] = {
      {R"({})", "null", "Unknown", false, "ts", ""},
      {R"({"stream_id":12,"name":"News","tv_archive":1,"category_id":3})", "12", "News", true, "ts", "3"},
      {R"({"stream_id":"12","name":"","tv_archive":"1"})", "12", "Unknown", false, "ts", ""},
      {R"({"stream_id":1.0,"name":"A=B==C ","tv_archive":0,"container_extension":"m3u8"})", "1.0", "ABC ", false,
       "m3u8", ""},
      {R"({"stream_id":null,"name":null,"tv_archive":null,"category_id":null})", "null", "Unknown", false, "ts", ""},
      {R"({"name":"==="})", "null", "", false, "ts", ""},
      {R"({"name":42,"tv_archive":1.0,"category_id":2.5})", "null", "42", true, "ts", "2.5"},
      {R"({"tv_archive":true})", "null", "Unknown", false, "ts", ""},
  };
  for (const Case& c : cases) {
    auto channel = ChannelModel::fromJson(map(c.json));
    // The result is dereferenced below, so a refused record must end the test here.
    ASSERT_TRUE(channel) << c.json;
    EXPECT_EQ(channel->id, QString::fromUtf8(c.id)) << c.json;
    EXPECT_EQ(channel->title, QString::fromUtf8(c.title)) << c.json;
    EXPECT_EQ(channel->tvArchived, c.archived) << c.json;
    EXPECT_EQ(channel->containerExtension, QString::fromUtf8(c.ext)) << c.json;
    EXPECT_EQ(channel->categoryId, QString::fromUtf8(c.category)) << c.json;
    // None of the rows sets liked or carries a programme list, so a fresh channel starts unliked
    // and without programmes.
    EXPECT_FALSE(channel->liked);
    EXPECT_TRUE(channel->programs.isEmpty());
    EXPECT_FALSE(channel->currentProgram);
  }
  // The line break inside the raw literal is ordinary white space between two JSON members. This
  // record sets the optional members to values other than their defaults, so that a field that is
  // not read would show.
  auto full = ChannelModel::fromJson(map(
      R"({"stream_id":5,"stream_icon":"http://l/x.png","m3u_url":"http://s/5","liked":true,"watched":false,
          "stream_type":"live","added":1700000000})"));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->icon, QStringLiteral("http://l/x.png"));
  EXPECT_EQ(full->m3uUrl, QStringLiteral("http://s/5"));
  EXPECT_TRUE(full->liked);
  EXPECT_FALSE(full->watched);
}

TEST(ChannelModel, WrongKindsFail) {
  // One member of the wrong kind refuses the whole record instead of falling back to a default.
  // The flags must be real booleans: "true" and 1 are both refused. That is stricter than name or
  // category_id, which take numbers and turn them into text.
  for (const char* text : {R"({"stream_icon":5})", R"({"stream_icon":true})", R"({"container_extension":1})",
                           R"({"m3u_url":[]})", R"({"stream_type":1})", R"({"liked":"true"})", R"({"watched":1})"}) {
    EXPECT_FALSE(ChannelModel::fromJson(map(text))) << text;
  }
  // "added" is read but any kind is accepted; nulls count as missing.
  EXPECT_TRUE(ChannelModel::fromJson(map(R"({"added":[1],"stream_icon":null,"stream_type":null})")));
}

TEST(ContentModel, FieldRules) {
  struct Case {
    const char* json;
    const char* id;
    const char* title;
    const char* rating;
    const char* added;
    const char* tmdb;
    const char* category;
  };
  // An id keeps the form it was written in: 7 gives "7", 7.0 gives "7.0" and true gives "true". An
  // empty or null added becomes "0", while a missing tmdb or category stays empty. The category
  // "09" keeps its leading zero because it is handled as text, not as a number.
  const Case cases[] = {
      {R"({})", "null", "Unknown", "0.0", "0", "", ""},
      {R"({"id":7,"title":"","rating":"8.1","added":"","tmdb":550,"category_id":9})", "7", "Unknown", "8.1", "0", "550",
       "9"},
      {R"({"id":"x7","title":"Film","added":1700000000,"tmdb":"","category_id":"09"})", "x7", "Film", "0.0",
       "1700000000", "", "09"},
      {R"({"id":7.0,"title":3.5,"added":null,"tmdb":null})", "7.0", "3.5", "0.0", "0", "", ""},
      {R"({"id":true,"added":0})", "true", "Unknown", "0.0", "0", "", ""},
  };
  for (const Case& c : cases) {
    auto content = ContentModel::fromJson(map(c.json));
    ASSERT_TRUE(content) << c.json;
    EXPECT_EQ(content->id, QString::fromUtf8(c.id)) << c.json;
    EXPECT_EQ(content->title, QString::fromUtf8(c.title)) << c.json;
    EXPECT_EQ(content->rating, QString::fromUtf8(c.rating)) << c.json;
    EXPECT_EQ(content->added, QString::fromUtf8(c.added)) << c.json;
    EXPECT_EQ(content->tmdb, QString::fromUtf8(c.tmdb)) << c.json;
    EXPECT_EQ(content->categoryId, QString::fromUtf8(c.category)) << c.json;
    // An equal comparison with QString() holds for null and for empty strings alike. Unlike a
    // channel, which falls back to "ts", this model has no default extension.
    EXPECT_EQ(content->extension, QString()) << c.json;
    EXPECT_EQ(content->progress, 0.0);
    // Seasons and episodes are left unset, which is a different state from a list that is set but
    // empty.
    EXPECT_FALSE(content->seasons.has_value());
    EXPECT_FALSE(content->episods.has_value());
  }
  auto withProgress = ContentModel::fromJson(map(R"({"progress":0.42,"liked":true,"extension":"mkv"})"));
  ASSERT_TRUE(withProgress);
  EXPECT_DOUBLE_EQ(withProgress->progress, 0.42);
  EXPECT_TRUE(withProgress->liked);
  EXPECT_EQ(withProgress->extension, QStringLiteral("mkv"));
  // A rating has to be a string here: "8.1" is accepted above, yet the number 7.5 refuses the
  // record. Progress is the other way round, as 0.42 is read and "0.5" is refused.
  for (const char* text : {R"({"rating":7.5})", R"({"icon":1})", R"({"extension":false})", R"({"trailer":{}})",
                           R"({"progress":"0.5"})", R"({"liked":0})", R"({"m3u_url":1})"}) {
    EXPECT_FALSE(ContentModel::fromJson(map(text))) << text;
  }
}

TEST(EpisodAndSeasonModel, Defaults) {
  // Members left out get usable values: season "1", extension "mp4" and duration "0". The overview
  // has no such default and stays empty.
  auto episode = EpisodModel::fromJson(map(R"({"id":3,"series_id":77,"added":"x"})"));
  ASSERT_TRUE(episode);
  EXPECT_EQ(episode->id, QStringLiteral("3"));
  EXPECT_EQ(episode->seriesId, QStringLiteral("77"));
  EXPECT_EQ(episode->title, QStringLiteral("Unknown"));
  EXPECT_EQ(episode->season, QStringLiteral("1"));
  EXPECT_EQ(episode->extension, QStringLiteral("mp4"));
  EXPECT_EQ(episode->duration, QStringLiteral("0"));
  EXPECT_EQ(episode->overview, QString());
  // The extension of an episode is read from container_extension, while ContentModel above reads
  // it from extension. The missing id shows that "null" is used here too.
  auto numbered = EpisodModel::fromJson(map(R"({"season":2,"container_extension":"mkv","duration":"00:42:00"})"));
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->id, QStringLiteral("null"));
  EXPECT_EQ(numbered->season, QStringLiteral("2"));
  EXPECT_EQ(numbered->extension, QStringLiteral("mkv"));
  EXPECT_EQ(numbered->duration, QStringLiteral("00:42:00"));
  // A season may be a number and is turned into text, but a duration must already be text, so 2520
  // refuses the record.
  EXPECT_FALSE(EpisodModel::fromJson(map(R"({"duration":2520})")));
  EXPECT_FALSE(EpisodModel::fromJson(map(R"({"movie_image":0})")));

  auto season = SeasonModel::fromJson(map(R"({"name":"","season_number":3})"));
  ASSERT_TRUE(season);
  EXPECT_EQ(season->title, QStringLiteral("Unknown"));
  EXPECT_EQ(season->seasonNumber, QStringLiteral("3"));
  EXPECT_EQ(season->icon, QString());
  // The season number falls back to "null", not to the "1" that an episode uses for its season.
  EXPECT_EQ(SeasonModel::fromJson(map("{}"))->seasonNumber, QStringLiteral("null"));
  EXPECT_FALSE(SeasonModel::fromJson(map(R"({"cover":1})")));
}

TEST(ProgramModel, ArchiveMarkAndDescription) {
  struct Case {
    const char* json;
    bool archive;
  };
  // The mark is set by the integer 1 or the string "1". The real 1.0 does not count, which is the
  // reverse of a channel's tv_archive, where 1.0 counts and "1" does not. Each row carries a
  // description because a record without one is refused, and the mark could then not be checked.
  const Case cases[] = {
      {R"({"description":"","has_archive":1})", true},     {R"({"description":"","has_archive":"1"})", true},
      {R"({"description":"","has_archive":0})", false},    {R"({"description":"","has_archive":"0"})", false},
      {R"({"description":"","has_archive":1.0})", false},  {R"({"description":""})", false},
      {R"({"description":"","has_archive":true})", false},
  };
  for (const Case& c : cases) {
    auto program = ProgramModel::fromJson(map(c.json));
    ASSERT_TRUE(program) << c.json;
    EXPECT_EQ(program->hasArchive, c.archive) << c.json;
  }
  // The title and description come back exactly as they were written; nothing is decoded at this
  // step. A timestamp may be a number or a string, and both end up as text.
  auto program = ProgramModel::fromJson(
      map(R"({"id":"9","title":"TmV3cw==","start_timestamp":1709665200,"stop_timestamp":"1709670600",
              "description":"RGVzYw==","channel_id":"5"})"));
  ASSERT_TRUE(program);
  EXPECT_EQ(program->title, QStringLiteral("TmV3cw=="));
  EXPECT_EQ(program->startTimestamp, QStringLiteral("1709665200"));
  EXPECT_EQ(program->stopTimestamp, QStringLiteral("1709670600"));
  EXPECT_EQ(program->description, QStringLiteral("RGVzYw=="));
  // The description is the required member: left out, null or of another kind, it makes the record
  // fail. An empty string is enough, as the rows above show.
  for (const char* text : {R"({"title":"x"})", R"({"description":null})", R"({"description":5})"}) {
    EXPECT_FALSE(ProgramModel::fromJson(map(text))) << text;
  }
}

TEST(CastModels, ImageAddresses) {
  // Built from the same global that the models use, so the test holds whatever image host is
  // configured.
  const QString base = globals().tmdbImageBase + QStringLiteral("/t/p/w220_and_h330_face");
  auto cast = CastModel::fromJson(map(R"({"id":819,"name":"Edward","profile_path":"/abc.jpg","popularity":9.5})"));
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->id, QStringLiteral("819"));
  EXPECT_EQ(cast->icon, base + QStringLiteral("/abc.jpg"));
  // Without a picture path the icon is the bare base address, not an empty string. Code that tests
  // for a missing picture cannot rely on isEmpty().
  auto noPicture = CastModel::fromJson(map(R"({"id":1,"profile_path":null})"));
  ASSERT_TRUE(noPicture);
  EXPECT_TRUE(noPicture->icon.endsWith(QStringLiteral("w220_and_h330_face")));
  EXPECT_EQ(noPicture->name, QString());
  EXPECT_FALSE(CastModel::fromJson(map(R"({"name":5})")));

  // The vote keeps its written form: 8 stays "8", 7.0 stays "7.0", and a missing vote becomes
  // "0.0". An empty release date is accepted.
  auto movie = CastMovieModel::fromJson(map(R"({"id":550,"title":"T","vote_average":8,"release_date":""})"));
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->voteAverage, QStringLiteral("8"));
  EXPECT_EQ(movie->icon, base);
  EXPECT_EQ(CastMovieModel::fromJson(map(R"({"vote_average":7.0})"))->voteAverage, QStringLiteral("7.0"));
  EXPECT_EQ(CastMovieModel::fromJson(map("{}"))->voteAverage, QStringLiteral("0.0"));
  EXPECT_FALSE(CastMovieModel::fromJson(map(R"({"overview":1})")));
}

TEST(CategoryAndPlayListModel, Rules) {
  auto category = CategoryModel::fromJson(map(R"({"id":4,"title":""})"));
  EXPECT_EQ(category->id, QStringLiteral("4"));
  EXPECT_EQ(category->title, QStringLiteral("Unknown"));

  struct Case {
    const char* json;
    const char* id;
    const char* title;
    bool isProtected;
    bool isDemo;
  };
  // is_protected is set by 1 or "1"; the boolean true leaves it off. A name given as the number 5
  // becomes the title "5", while an empty, null or missing name becomes "Unknown". The first row,
  // with id 0 and the name Demo, is the one marked as a demo.
  const Case cases[] = {
      {R"({"id":0,"url":"http://a","name":"Demo","is_protected":0})", "0", "Demo", false, true},
      {R"({"id":"12","url":"http://a","name":"","is_protected":"1"})", "12", "Unknown", true, false},
      {R"({"id":3,"url":"http://a","is_protected":1})", "3", "Unknown", true, false},
      {R"({"id":3,"url":"http://a","name":null,"is_protected":true})", "3", "Unknown", false, false},
      {R"({"url":"http://a","name":5})", "null", "5", false, false},
  };
  for (const Case& c : cases) {
    auto playlist = PlayListModel::fromJson(map(c.json));
    ASSERT_TRUE(playlist) << c.json;
    EXPECT_EQ(playlist->id, QString::fromUtf8(c.id)) << c.json;
    EXPECT_EQ(playlist->url, QStringLiteral("http://a"));
    EXPECT_EQ(playlist->title, QString::fromUtf8(c.title)) << c.json;
    EXPECT_EQ(playlist->isProtected, c.isProtected) << c.json;
    EXPECT_EQ(playlist->isDemo, c.isDemo) << c.json;
  }
  // The address has no default: a playlist without a url, or with one that is not a string, is
  // refused even when its id is fine.
  EXPECT_FALSE(PlayListModel::fromJson(map(R"({"id":1})")));
  EXPECT_FALSE(PlayListModel::fromJson(map(R"({"id":1,"url":7})")));
}
