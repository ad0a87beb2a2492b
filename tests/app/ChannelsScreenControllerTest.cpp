// The live TV page's controller against the real root and services: a panel catalogue served by
// the test panel, the content state holder, the store; the PIN prompt answered by the test.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <mutex>
#include <thread>

#include "AppTestEnv.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/XmltvGuideService.h"
#include "shared/utils/AppConstants.h"
#include "support/BusyCores.h"
#include "support/TestServers.h"
#include "views/channels/ChannelsScreenController.h"
#include "views/rows/RecordRefs.h"
#include "views/rows/RowRules.h"

namespace {

using testutil::PanelTestServer;

QByteArray liveCategories() {
  return R"([{"category_id":"1","category_name":"News"},{"category_id":"2","category_name":"Sports"},)"
         R"({"category_id":"3","category_name":"Kids"},{"category_id":"9","category_name":"XXX Night"}])";
}

QByteArray liveStream(int id, const char* name, const char* category, bool archive = false) {
  QJsonObject o{{"num", id},
                {"name", QString::fromUtf8(name)},
                {"stream_type", "live"},
                {"stream_id", id},
                {"stream_icon", ""},
                {"category_id", QString::fromUtf8(category)},
                {"tv_archive", archive ? 1 : 0},
                {"container_extension", "m3u8"}};
  return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray streams(const QList<QByteArray>& items) {
  return "[" + items.toList().join(',') + "]";
}

// The default catalogue: two news channels, two sports channels, one kids channel and one plainly
// named channel of the adult category.
QByteArray defaultStreams() {
  return streams({liveStream(101, "News One", "1", true), liveStream(102, "Sport HD", "2"),
                  liveStream(103, "alpha sport", "2"), liveStream(104, "Late Show", "9"),
                  liveStream(105, "News Two", "1"), liveStream(106, "Cartoons", "3")});
}

QString wall(qint64 epoch) {
  return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Six half-hour programmes, the second on air at `now`; titles "<tag> 0".."<tag> 5".
QByteArray guideAnswer(const QString& tag, qint64 now) {
  QJsonArray listings;
  for (int i = 0; i < 6; ++i) {
    const qint64 start = now - 2400 + i * 1800;
    listings.append(
        QJsonObject{{"id", QString::number(i)},
                    {"title", QString::fromLatin1((tag + QLatin1Char(' ') + QString::number(i)).toUtf8().toBase64())},
                    {"description", QString::fromLatin1(QByteArray("about").toBase64())},
                    {"start", wall(start)},
                    {"end", wall(start + 1800)},
                    {"has_archive", 0}});
  }
  return QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson(QJsonDocument::Compact);
}

// The guide line a row shows: its programme as the row control writes it (times, then the title).
QString shownLine(ChannelsScreenController& page, int row) {
  const QVariant ref = page.programs()->data(page.programs()->index(row), ProgramListModel::RefRole);
  return RowRules::programLine(page.app(), ref.value<ProgramRef>());
}

QString decoded(const ProgramPtr& program) {
  return program ? QString::fromUtf8(QByteArray::fromBase64(program->title.toLatin1())) : QString();
}

class ChannelsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.ready());
    ASSERT_TRUE(testutil::await(env.storage().initDataStroage(QStringLiteral("live"))));
    auto& g = globals();
    g.panelUrl = panel.baseUrl();
    g.panelUsername = panel.username();
    g.panelPassword = panel.password();
    g.playerApiUrl = panel.playerApiUrl();
    g.panelTimeOffset = 0;
    g.isM3u = false;
    panel.setList(QString::fromLatin1(PanelTestServer::kLiveCategories), liveCategories());
    panel.setList(QString::fromLatin1(PanelTestServer::kLiveStreams), defaultStreams());
    for (int id = 101; id <= 106; ++id)
      panel.setGuide(QString::number(id), guideAnswer(QStringLiteral("ch%1").arg(id), now));
  }

  void load() {
    app.contentBloc()->loadContents();
    ASSERT_TRUE(
        testutil::waitUntil([&] { return app.contentBloc()->state().status() == ContentProcessStatus::LOADED; }));
  }

  // The page as it opens: headless (no media player) unless a test asks for one.
  void open(bool playback = false) {
    page.setApp(&app);
    page.setPlaybackEnabled(playback);
    page.setClock([this] { return pageNow; });
    page.setPinPrompt([this](std::function<void()> onSuccess) {
      ++pinPrompts;
      pinAnswer = std::move(onSuccess);
    });
    page.start();
  }

  QStringList categoryIds() const {
    QStringList out;
    for (const auto& c : const_cast<ChannelsScreenController&>(page).categories()->rows()) out << c->id;
    return out;
  }
  QStringList channelIds() {
    QStringList out;
    for (const auto& c : page.channels()->rows()) out << c->id;
    return out;
  }
  int rowOf(const QString& id) { return int(channelIds().indexOf(id)); }
  int categoryRow(const QString& id) { return int(categoryIds().indexOf(id)); }
  int guideRequests() {
    int n = 0;
    for (const auto& r : panel.requestsTo(QStringLiteral(".*player_api.php")))
      n += r.queryValue(QStringLiteral("action")) == QLatin1StringView("get_simple_data_table");
    return n;
  }

  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // The page's clock: `now` unless a test moves it.
  qint64 pageNow = now;
  apptest::AppEnv env;
  PanelTestServer panel;
  MyApp app{env.services()};
  ChannelsScreenController page;
  int pinPrompts = 0;
  std::function<void()> pinAnswer;
};

}  // namespace

TEST_F(ChannelsScreenTest, AFirstVisitSelectsAllAndPlaysTheFirstChannelWithItsGuide) {
  load();
  open();
  EXPECT_EQ(categoryIds(), QStringList({"recent", "all", "favorites", "1", "2", "3", "9"}));
  EXPECT_EQ(page.selectedCategoryIndex(), 1);
  EXPECT_EQ(channelIds(), QStringList({"101", "102", "103", "104", "105", "106"}));
  ASSERT_TRUE(page.hasChannel());
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("101"));
  EXPECT_EQ(page.selectedChannelIndex(), 0);
  EXPECT_EQ(app.contentBloc()->state().selectedChannelIndex(), 0);
  // A live address ends in ".ts" whatever the channel's extension.
  EXPECT_EQ(page.playUrl(), panel.baseUrl() + QStringLiteral("/live/user/pass/101.ts"));

  ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
  const ChannelPtr channel = page.currentChannel();
  ASSERT_EQ(channel->programs.size(), 5) << "from the programme on air to the end of the answer";
  EXPECT_EQ(decoded(channel->currentProgram), QStringLiteral("ch101 1"));
  EXPECT_EQ(channel->programs.first(), channel->currentProgram);
  ASSERT_EQ(page.programs()->rowCount(), 4) << "four guide lines under the preview";
  EXPECT_TRUE(shownLine(page, 0).endsWith(QStringLiteral(" ch101 1"))) << shownLine(page, 0).toStdString();
  EXPECT_TRUE(page.programs()->data(page.programs()->index(0), ProgramListModel::OnAirRole).toBool());
}

// The rows call the page with their record's id: the id, not the row the user saw, decides (a filter
// or a new catalogue may move rows while a prompt is open), and an id no longer listed does nothing.
TEST_F(ChannelsScreenTest, RowActionsChooseByIdAndIgnoreIdsNoLongerListed) {
  load();
  open();
  page.chooseCategory(QStringLiteral("2"));
  EXPECT_EQ(page.categories()->at(page.selectedCategoryIndex())->id, QStringLiteral("2"));
  EXPECT_EQ(page.shownCategory().value<CategoryRef>().id(), QStringLiteral("2"));
  const QStringList inTwo = channelIds();
  ASSERT_GE(inTwo.size(), 2);
  page.chooseChannel(inTwo.last());
  EXPECT_EQ(page.currentChannelId(), inTwo.last());
  EXPECT_EQ(page.selectedChannelIndex(), rowOf(inTwo.last()));
  EXPECT_EQ(pinPrompts, 0) << "plain category and channel: no prompt";

  for (const QString& gone : {QStringLiteral("no-such-id"), QString()}) {
    page.chooseCategory(gone);
    page.chooseChannel(gone);
    EXPECT_EQ(page.categories()->at(page.selectedCategoryIndex())->id, QStringLiteral("2")) << gone.toStdString();
    EXPECT_EQ(page.currentChannelId(), inTwo.last()) << gone.toStdString();
  }
}

// A name order over a catalogue too large to sort inline is built on a worker while the page shows
// its spinner; when it is in, the lists appear in that order (they never did: the page's own
// spinner kept the pass from running).
TEST_F(ChannelsScreenTest, ALargeCatalogueSortedByNameShowsOnceItsOrderIsBuilt) {
  const int count = int(ChannelsScreenController::kInlineIndexChannels) + 1;
  QList<QByteArray> many;
  for (int i = 0; i < count; ++i)
    many << liveStream(1000 + i,
                       QStringLiteral("Channel %1").arg(count - i, 5, 10, QLatin1Char('0')).toUtf8().constData(), "1");
  panel.setList(QString::fromLatin1(PanelTestServer::kLiveStreams), streams(many));
  env.storage().saveCoreData(QStringLiteral("sort-channel-type"), QStringLiteral("a-z"));
  load();
  open();
  ASSERT_TRUE(testutil::waitUntil([&] { return page.channels()->rowCount() == count && !page.loading(); },
                                  std::chrono::seconds(20)))
      << "rows " << page.channels()->rowCount() << ", loading " << page.loading();
  EXPECT_EQ(page.channels()->at(0)->title, QStringLiteral("Channel 00001"));
  EXPECT_EQ(page.channels()->at(count - 1)->title, QStringLiteral("Channel %1").arg(count, 5, 10, QLatin1Char('0')));
}

TEST_F(ChannelsScreenTest, ChoosingThePlayingChannelOpensTheFullWindowAndAnotherOneOnlySwitches) {
  load();
  open();
  QSignalSpy toggles(&page, &ChannelsScreenController::menuToggleRequested);
  page.chooseChannel(QStringLiteral("103"));
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
  EXPECT_FALSE(page.fullWindow());
  EXPECT_EQ(toggles.size(), 0);
  EXPECT_EQ(app.contentBloc()->state().selectedChannelIndex(), 2);

  page.chooseChannel(QStringLiteral("103"));
  EXPECT_TRUE(page.fullWindow());
  EXPECT_EQ(toggles.size(), 1);
  page.chooseChannel(QStringLiteral("103"));  // Enter again in full window
  EXPECT_EQ(toggles.size(), 1) << "the menu stays hidden";
  ASSERT_TRUE(testutil::waitUntil([&] {
    return env.storage().getWatchedContents(ContentsType::channel) == QStringList{"103"};
  })) << "opening full window adds the channel to the recent list";

  // Next and previous (Page Down/Up) step through the rows of the list shown.
  EXPECT_TRUE(page.handleKey(Qt::Key_PageDown));  // onto a plain title in an adult category
  EXPECT_EQ(pinPrompts, 1) << "stepping onto it asks for the PIN";
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
  pinAnswer();
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("104"));
  // Stepping on to a plain channel adds it to the recent list; the adult one never joins it.
  EXPECT_TRUE(page.handleKey(Qt::Key_PageDown));
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("105"));
  EXPECT_EQ(pinPrompts, 1);
  ASSERT_TRUE(testutil::waitUntil(
      [&] { return env.storage().getWatchedContents(ContentsType::channel).value(0) == QStringLiteral("105"); }));
  EXPECT_FALSE(env.storage().getWatchedContents(ContentsType::channel).contains(QStringLiteral("104")));
  EXPECT_TRUE(page.handleKey(Qt::Key_PageUp));
  EXPECT_EQ(pinPrompts, 2) << "the channel's PIN is asked each time";
  pinAnswer();
  page.skip(false);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
  EXPECT_EQ(pinPrompts, 2);

  EXPECT_FALSE(page.handleKey(Qt::Key_Left)) << "the arrows are the player bar's";
  EXPECT_TRUE(page.handleKey(Qt::Key_Escape));
  EXPECT_FALSE(page.fullWindow());
  EXPECT_EQ(toggles.size(), 2);
  EXPECT_FALSE(page.handleKey(Qt::Key_PageDown)) << "outside the full window the lists have the keys";
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
  ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
  EXPECT_LE(page.programs()->rowCount(), 4);
}

TEST_F(ChannelsScreenTest, EveryPathToAnAdultChannelAsksForThePin) {
  load();
  open();
  // From "all": the channel's own category is adult.
  page.chooseChannel(QStringLiteral("104"));
  EXPECT_EQ(pinPrompts, 1);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("101")) << "nothing plays before the PIN";
  pinAnswer();
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("104"));
  EXPECT_TRUE(env.storage().getWatchedContents(ContentsType::channel).isEmpty());

  // Opening the adult category asks; inside it the user already passed the prompt.
  page.chooseCategory(QStringLiteral("9"));
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_EQ(page.selectedCategoryIndex(), 1) << "still on all until the PIN";
  pinAnswer();
  EXPECT_EQ(page.selectedCategoryIndex(), categoryRow(QStringLiteral("9")));
  EXPECT_EQ(channelIds(), QStringList{"104"});
  page.chooseChannel(QStringLiteral("104"));  // no prompt inside the adult category
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_EQ(page.selectedChannelIndex(), 0);
  page.chooseChannel(QStringLiteral("104"));  // the row now playing: full window
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_TRUE(page.fullWindow());
  EXPECT_TRUE(env.storage().getWatchedContents(ContentsType::channel).isEmpty())
      << "an adult channel is never added to the recent list";
}

TEST_F(ChannelsScreenTest, TheFirstAutomaticPlayNeverStartsAnAdultChannel) {
  panel.setList(QString::fromLatin1(PanelTestServer::kLiveStreams),
                streams({liveStream(104, "Late Show", "9"), liveStream(101, "News One", "1")}));
  load();
  open();
  EXPECT_EQ(pinPrompts, 0) << "no prompt appears by itself";
  EXPECT_FALSE(page.hasChannel());
  EXPECT_EQ(guideRequests(), 0);
}

TEST_F(ChannelsScreenTest, AutoPlayOffKeepsThePreviewBlackUntilTheUserChooses) {
  env.storage().saveCoreData(QStringLiteral("channel-auto-play"), QStringLiteral("0"));
  load();
  open();
  EXPECT_FALSE(page.playEnabled());
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("101"));
  // Choosing the row that is selected starts playback; it does not go full window.
  page.chooseChannel(QStringLiteral("101"));
  EXPECT_TRUE(page.playEnabled());
  EXPECT_FALSE(page.fullWindow());
}

TEST_F(ChannelsScreenTest, SortsFilterLockedCategoriesAndEmptyLists) {
  struct Case {
    const char* name;
    const char* sort;
    const char* locked;
    const char* filter;
    const char* category;  // row id to open (after the filter)
    QStringList categories;
    QStringList channels;
  };
  const Case cases[] = {
      {"z-a ignores case", "z-a", "", "", "2", {"recent", "all", "favorites", "1", "2", "3", "9"}, {"102", "103"}},
      {"a-z",
       "a-z",
       "",
       "",
       "all",
       {"recent", "all", "favorites", "1", "2", "3", "9"},
       {"103", "106", "104", "101", "105", "102"}},
      {"recent is never sorted", "a-z", "", "", "recent", {"recent", "all", "favorites", "1", "2", "3", "9"}, {}},
      {"locked",
       "",
       "2,9",
       "",
       "all",
       {"recent", "all", "favorites", "1", "3"},
       {"101", "102", "103", "104", "105", "106"}},
      {"filter", "", "", "NEW", "1", {"1"}, {"101", "105"}},
  };
  load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sort and locked categories are read when the page starts: a page of its own per case.
    env.storage().saveCoreData(QStringLiteral("sort-channel-type"), QString::fromUtf8(c.sort));
    env.storage().saveStringData(QStringLiteral("locked-channels"), QString::fromUtf8(c.locked));
    ContentBloc* bloc = app.contentBloc();
    // One after the other: a search text alone does not make a new state while another search step
    // is pending.
    bloc->clearSearch(true);
    ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().selectedChannelCategoryIndex() == -1; }));
    bloc->searchTitle(QString::fromUtf8(c.filter));
    ASSERT_TRUE(testutil::waitUntil([&] {
      return bloc->state().status() == ContentProcessStatus::SEARCHED &&
             bloc->state().categoryFilter() == QString::fromUtf8(c.filter) &&
             bloc->state().selectedChannelCategoryIndex() == -1;
    }));
    ChannelsScreenController casePage;
    casePage.setApp(&app);
    casePage.setPlaybackEnabled(false);
    casePage.start();
    QStringList categories;
    for (const auto& cat : casePage.categories()->rows()) categories << cat->id;
    EXPECT_EQ(categories, c.categories);
    casePage.chooseCategory(QString::fromUtf8(c.category));
    QStringList listed;
    for (const auto& ch : casePage.channels()->rows()) listed << ch->id;
    EXPECT_EQ(listed, c.channels);
  }
}

// The category filter narrows the rows; it never opens a category. Typed down to the adult row, the
// channel column keeps what it listed and nothing adult plays or opens without the prompt; a
// category opened through the prompt stays open while the page lives.
TEST_F(ChannelsScreenTest, TheCategoryFilterNeverOpensTheAdultCategory) {
  load();
  open();
  ASSERT_EQ(page.currentChannelId(), QStringLiteral("101"));
  ContentBloc* bloc = app.contentBloc();
  auto filterBy = [&](const QString& text) {
    bloc->searchTitle(text);
    return testutil::waitUntil([&] { return bloc->state().categoryFilter() == text; });
  };
  ASSERT_TRUE(filterBy(QStringLiteral("xxx")));
  EXPECT_EQ(categoryIds(), QStringList{"9"});
  EXPECT_EQ(page.shownCategory().value<CategoryRef>().id(), QStringLiteral("all"));
  EXPECT_EQ(page.selectedCategoryIndex(), -1) << "the shown row is not selected";
  EXPECT_EQ(channelIds().size(), 6) << "the channel column still lists all";
  EXPECT_EQ(pinPrompts, 0);
  // The row marked as playing is the channel playing.
  EXPECT_EQ(page.selectedChannelIndex(), rowOf(QStringLiteral("101")));

  // An adult channel listed in "all" asks before it plays.
  page.chooseChannel(QStringLiteral("104"));
  EXPECT_EQ(pinPrompts, 1);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("101"));

  // The adult row asks; once opened it stays open for the page's life, filter or not.
  page.chooseCategory(QStringLiteral("9"));
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_EQ(channelIds().size(), 6) << "nothing opens before the PIN";
  pinAnswer();
  EXPECT_EQ(channelIds(), QStringList{"104"});
  ASSERT_TRUE(filterBy(QStringLiteral("new")));
  EXPECT_EQ(channelIds(), QStringList{"104"}) << "the filter hides the row, not the choice";
  page.chooseChannel(QStringLiteral("104"));
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("104"));
  ASSERT_TRUE(filterBy(QString()));
  page.chooseCategory(QStringLiteral("all"));
  page.chooseCategory(QStringLiteral("9"));
  EXPECT_EQ(pinPrompts, 2);
  EXPECT_EQ(channelIds(), QStringList{"104"});

  // A new page starts locked again.
  ChannelsScreenController second;
  second.setApp(&app);
  second.setPlaybackEnabled(false);
  int secondPrompts = 0;
  second.setPinPrompt([&](std::function<void()>) { ++secondPrompts; });
  second.start();
  EXPECT_NE(second.shownCategory().value<CategoryRef>().id(), QStringLiteral("9"));
  second.chooseCategory(QStringLiteral("9"));
  EXPECT_EQ(secondPrompts, 1);
}

// The row marked as playing is found by the playing channel's id in whatever the list shows now: in
// another category, after its favourite mark is taken away, and as the start of next/previous.
TEST_F(ChannelsScreenTest, ThePlayingRowIsTheChannelPlaying) {
  load();
  open();
  page.chooseChannel(QStringLiteral("103"));
  ASSERT_EQ(page.selectedChannelIndex(), rowOf(QStringLiteral("103")));
  page.chooseCategory(QStringLiteral("2"));
  EXPECT_EQ(channelIds(), QStringList({"102", "103"}));
  EXPECT_EQ(page.selectedChannelIndex(), 1);
  page.chooseCategory(QStringLiteral("1"));
  EXPECT_EQ(page.selectedChannelIndex(), -1) << "no row of News plays";

  // Favourites: 102 and 103 liked, 103 playing; taking its mark away marks no other row.
  page.chooseCategory(QStringLiteral("all"));
  page.chooseChannel(QStringLiteral("102"));
  page.toggleFavorite();
  page.chooseChannel(QStringLiteral("103"));
  page.toggleFavorite();
  page.chooseCategory(QStringLiteral("favorites"));
  ASSERT_EQ(channelIds(), QStringList({"102", "103"}));
  EXPECT_EQ(page.selectedChannelIndex(), 1);
  page.toggleFavorite();
  EXPECT_EQ(channelIds(), QStringList{"102"});
  EXPECT_EQ(page.selectedChannelIndex(), -1);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
  // Previous from a channel that is no longer listed: nothing to step from.
  page.skip(false);
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("103"));
}

// While the page stays open the guide lines move on when the programme on air ends, and the line
// marked on air is the programme on air (not simply the first line).
TEST_F(ChannelsScreenTest, GuideLinesMoveOnWhenTheProgrammeOnAirEnds) {
  load();
  pageNow = now + 1199;  // "ch101 1" (on air from now - 600 to now + 1200) ends in a second
  open();
  ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
  auto line = [&](int row, int role) { return page.programs()->data(page.programs()->index(row), role); };
  ASSERT_TRUE(shownLine(page, 0).endsWith(QStringLiteral(" ch101 1"))) << shownLine(page, 0).toStdString();
  EXPECT_TRUE(line(0, ProgramListModel::OnAirRole).toBool());
  EXPECT_FALSE(line(1, ProgramListModel::OnAirRole).toBool());

  pageNow = now + 1201;
  ASSERT_TRUE(testutil::waitUntil([&] { return shownLine(page, 0).endsWith(QStringLiteral(" ch101 2")); },
                                  std::chrono::seconds(5)));
  EXPECT_TRUE(line(0, ProgramListModel::OnAirRole).toBool());
  EXPECT_EQ(page.programs()->rowCount(), 4);
  EXPECT_EQ(decoded(page.currentChannel()->currentProgram), QStringLiteral("ch101 2"))
      << "the control bar reads the channel's programme on air";
}

TEST_F(ChannelsScreenTest, FavouritesFollowTheButtonAndAnEmptyListKeepsTheCategories) {
  load();
  open();
  page.chooseCategory(QStringLiteral("favorites"));
  EXPECT_TRUE(channelIds().isEmpty());
  EXPECT_EQ(page.categories()->rowCount(), 7) << "the category column stays so the user can move on";
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("101")) << "the current channel keeps playing";
  EXPECT_FALSE(page.guideLoaded());

  page.toggleFavorite();
  EXPECT_TRUE(page.currentChannelLiked());
  EXPECT_EQ(channelIds(), QStringList{"101"});
  EXPECT_EQ(env.storage().getFavoriteContents(ContentsType::channel), QStringList{"101"});
  // The row's count, as the row control asks for it.
  RowRules rules;
  EXPECT_EQ(rules.categoryCount(&app, QStringLiteral("favorites"), QStringLiteral("channel"), false), 1);
  page.toggleFavorite();
  EXPECT_FALSE(page.currentChannelLiked());
  EXPECT_TRUE(channelIds().isEmpty());
}

TEST_F(ChannelsScreenTest, AnOrderTheStoreRefusesIsNeitherShownNorSaid) {
  load();
  open();
  const QStringList before = categoryIds();
  QStringList toasts;
  QObject::connect(app.dialogs(), &DialogHost::toastRequested, &app,
                   [&](const QString& text, qreal, qreal) { toasts.append(text); });
  KvEngine::closeAll();  // every write is refused from here on
  page.startDrag(categoryRow(QStringLiteral("2")));
  page.dropOn(categoryRow(QStringLiteral("1")));
  EXPECT_EQ(categoryIds(), before);
  EXPECT_EQ(toasts, QStringList{MyApp::storageFailedText()});
}

TEST_F(ChannelsScreenTest, DraggingReordersByIdAndTheNewOrderIsSaved) {
  // Kids (3) is locked: the shown rows are not the positions of the saved order.
  env.storage().saveStringData(QStringLiteral("locked-channels"), QStringLiteral("3"));
  load();
  open();
  ASSERT_EQ(categoryIds(), QStringList({"recent", "all", "favorites", "1", "2", "9"}));
  EXPECT_FALSE(page.canDrag(categoryRow(QStringLiteral("favorites"))));
  EXPECT_FALSE(page.canDrag(1));

  // Sports onto News.
  page.startDrag(categoryRow(QStringLiteral("2")));
  page.dropOn(categoryRow(QStringLiteral("1")));
  EXPECT_EQ(env.storage().getStringData(QStringLiteral("category-order-channel")),
            QStringLiteral("recent,all,favorites,2,1,3,9"));
  EXPECT_EQ(categoryIds(), QStringList({"recent", "all", "favorites", "2", "1", "9"}));
  EXPECT_EQ(page.selectedCategoryIndex(), categoryRow(QStringLiteral("2"))) << "the dropped category is chosen";

  // Dropping the adult category onto the selected row chooses it through the PIN like a click; until
  // then (and after a cancelled prompt) the list keeps showing Sports, though its row moved.
  page.startDrag(categoryRow(QStringLiteral("9")));
  page.dropOn(categoryRow(QStringLiteral("2")));
  EXPECT_EQ(env.storage().getStringData(QStringLiteral("category-order-channel")),
            QStringLiteral("recent,all,favorites,9,2,1,3"));
  EXPECT_EQ(pinPrompts, 1);
  EXPECT_EQ(page.shownCategory().value<CategoryRef>().id(), QStringLiteral("2"));
  EXPECT_EQ(page.selectedCategoryIndex(), categoryRow(QStringLiteral("2")));
  EXPECT_EQ(channelIds(), QStringList({"102", "103"}));
  pinAnswer();
  EXPECT_EQ(page.shownCategory().value<CategoryRef>().id(), QStringLiteral("9"));
  EXPECT_EQ(channelIds(), QStringList{"104"});

  // A category added later makes the saved order void until the next drag.
  panel.setList(QString::fromLatin1(PanelTestServer::kLiveCategories),
                R"([{"category_id":"1","category_name":"News"},{"category_id":"2","category_name":"Sports"},)"
                R"({"category_id":"3","category_name":"Kids"},{"category_id":"9","category_name":"XXX Night"},)"
                R"({"category_id":"4","category_name":"Music"}])");
  panel.setList(
      QString::fromLatin1(PanelTestServer::kLiveStreams),
      streams({liveStream(101, "News One", "1"), liveStream(102, "Sport HD", "2"), liveStream(104, "Late Show", "9"),
               liveStream(106, "Cartoons", "3"), liveStream(107, "Radio", "4")}));
  env.storage().saveStringData(QStringLiteral("saved-channel-categories"), QString());
  env.storage().saveStringData(QStringLiteral("saved-channels"), QString());
  load();
  ASSERT_TRUE(testutil::waitUntil([&] { return categoryIds().contains(QStringLiteral("4")); }));
  EXPECT_EQ(categoryIds(), QStringList({"recent", "all", "favorites", "1", "2", "9", "4"}));
}

TEST_F(ChannelsScreenTest, AChannelGivenAsInputOpensInAllAndPlays) {
  load();
  app.contentBloc()->selectCategory(4);  // the search left the page on Sports
  page.setChannelId(QStringLiteral("105"));
  open();
  EXPECT_EQ(page.selectedCategoryIndex(), categoryRow(QStringLiteral("all")));
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("105"));
  EXPECT_EQ(page.selectedChannelIndex(), rowOf(QStringLiteral("105")));
  // Another channel later, on the page already shown.
  page.setChannelId(QStringLiteral("104"));
  EXPECT_EQ(pinPrompts, 1);
  pinAnswer();
  EXPECT_EQ(page.currentChannelId(), QStringLiteral("104"));
}

// Zapping asks for one guide after another; answers for channels the user already left arrive
// later than the one for the channel shown (held by the server) and must be dropped.
TEST_F(ChannelsScreenTest, ZappingShowsOnlyTheGuideOfTheChannelShownUnderLoad) {
  load();
  open();
  ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
  std::mutex lock;
  QString fastGuide;
  panel.route(QStringLiteral("GET"), QStringLiteral(".*player_api.php"), [&](const testutil::RecordedRequest& r) {
    const QString id = r.queryValue(QStringLiteral("stream_id"));
    bool late = false;
    {
      std::lock_guard guard(lock);
      late = id != fastGuide;
    }
    if (late) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return testutil::Answer::bytes(guideAnswer(QStringLiteral("ch%1").arg(id), now), "application/json");
  });
  testutil::BusyCores busy;
  const QStringList zap = {"102", "103", "105", "106", "101"};
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    QStringList choices;
    for (qsizetype i = 0; i < zap.size(); ++i) {
      const QString id = zap[(i + round) % zap.size()];
      if (id != page.currentChannelId()) choices << id;
    }
    const int stale = page.staleGuideAnswers();
    // The guides of the channels passed by are answered late; the last one at once.
    {
      std::lock_guard guard(lock);
      fastGuide = choices.last();
    }
    for (const QString& id : choices) {
      page.chooseChannel(id);
      EXPECT_FALSE(page.guideLoaded()) << "a new channel shows no guide until its own arrives";
    }
    const QString last = page.currentChannelId();
    ASSERT_EQ(last, choices.last());
    ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
    ASSERT_TRUE(testutil::waitUntil([&] { return page.staleGuideAnswers() == stale + choices.size() - 1; }));
    EXPECT_EQ(page.currentChannelId(), last);
    EXPECT_EQ(decoded(page.currentProgram()), QStringLiteral("ch%1 1").arg(last));
    EXPECT_TRUE(shownLine(page, 0).endsWith(QStringLiteral(" ch%1 1").arg(last))) << shownLine(page, 0).toStdString();
  }
}

// The page's one player: 64 MiB of buffer, the stream user agent, and an address opened once per
// channel however often the page rebuilds (the guide answer comes before the first frame).
TEST_F(ChannelsScreenTest, ThePlayerOpensEachAddressOnceAndPausesUnderTheCatchUpPage) {
  load();
  open(true);
  MediaPlayer* player = page.player();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->medias().size(), 1);
  EXPECT_EQ(player->medias().first().url, page.playUrl());
  EXPECT_EQ(player->medias().first().headers.value(QStringLiteral("http-user-agent")), AppConstants::USER_AGENT);
  QSignalSpy opened(player, &MediaPlayer::mediasChanged);
  ASSERT_TRUE(testutil::waitUntil([&] { return page.guideLoaded(); }));
  page.toggleFavorite();
  page.chooseCategory(QStringLiteral("favorites"));
  EXPECT_EQ(opened.size(), 0) << "rebuilds open nothing";

  page.chooseCategory(QStringLiteral("all"));
  page.chooseChannel(QStringLiteral("102"));
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(player->medias().first().url, page.playUrl());
  page.retry();
  EXPECT_EQ(opened.size(), 2) << "a retry of the monitor opens again";

  app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  page.openCatchUp();
  EXPECT_FALSE(page.pageActive());
  EXPECT_EQ(app.navigator()->currentPage(), QStringLiteral("reply/ReplyScreen"));
  app.navigator()->pop();
  EXPECT_TRUE(page.pageActive());
  EXPECT_EQ(opened.size(), 2);
}

// An M3U playlist has no panel: the guide lines come from the playlist's XMLTV guide, and no
// request goes to the "panel" address (which would be the playlist itself).
TEST_F(ChannelsScreenTest, AnM3uPlaylistReadsItsXmltvGuideAndAsksNoPanel) {
  testutil::M3uTestServer host;
  auto stamp = [](qint64 epoch) {
    return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral(" +0000");
  };
  QString xml = QStringLiteral(
      "<?xml version=\"1.0\"?><tv><channel id=\"one\"><display-name>One</display-name>"
      "</channel>");
  for (int i = 0; i < 6; ++i) {
    const qint64 start = now - 2400 + i * 1800;
    xml += QStringLiteral("<programme channel=\"one\" start=\"%1\" stop=\"%2\"><title>Show %3</title></programme>")
               .arg(stamp(start), stamp(start + 1800))
               .arg(i);
  }
  xml += QStringLiteral("</tv>");
  const QString guideUrl = host.host(QStringLiteral("/guide.xml"), xml.toUtf8());
  const QString playlist =
      host.host(QStringLiteral("/tv.m3u"),
                QStringLiteral("#EXTM3U url-tvg=\"%1\"\n"
                               "#EXTINF:-1 tvg-id=\"one\" group-title=\"News\",One\nhttp://127.0.0.1:9/one.ts\n"
                               "#EXTINF:-1 group-title=\"News\",Two\nhttp://127.0.0.1:9/two.ts\n")
                    .arg(guideUrl)
                    .toUtf8());
  globals().isM3u = true;
  app.contentBloc()->loadContents(playlist);
  ASSERT_TRUE(testutil::waitUntil([&] { return app.contentBloc()->state().status() == ContentProcessStatus::LOADED; }));
  auto& guides = env.all().guides();
  ASSERT_TRUE(testutil::waitUntil([&] { return guides.guide() != nullptr; }));
  open();
  ASSERT_TRUE(page.hasChannel());
  EXPECT_EQ(page.currentChannelName(), QStringLiteral("One"));
  EXPECT_EQ(page.playUrl(), QStringLiteral("http://127.0.0.1:9/one.ts"));
  ASSERT_TRUE(page.guideLoaded());
  EXPECT_EQ(decoded(page.currentProgram()), QStringLiteral("Show 1"));
  EXPECT_EQ(page.programs()->rowCount(), 4);

  // A channel the guide does not cover shows no guide lines.
  page.chooseChannel(page.channels()->rows().last()->id);
  EXPECT_EQ(page.currentChannelName(), QStringLiteral("Two"));
  EXPECT_EQ(page.programs()->rowCount(), 0);
  EXPECT_EQ(panel.requestsTo(QStringLiteral(".*player_api.php")).size(), 0);
}
