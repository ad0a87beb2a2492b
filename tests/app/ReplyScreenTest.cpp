// The catch-up screen's logic without a window: which categories and channels keep an archive, how
// recorded programmes fall into days on the user's clock (across midnight and daylight-saving
// changes), the duration texts, and the controller against a test panel: the first data, latest-wins
// guide answers, days, playing a recording through the PIN gate, both forms, and M3U playlists.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimeZone>

#include "AppTestEnv.h"
#include "models/ProgramTimes.h"
#include "support/TestServers.h"
#include "views/reply/ReplyRules.h"
#include "views/reply/ReplyScreenController.h"

using testutil::PanelTestServer;

namespace {

qint64 utc(int y, int mo, int d, int h, int mi, int s = 0) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toSecsSinceEpoch();
}

ProgramPtr program(const QString& id, qint64 start, qint64 stop, bool archive = true) {
  auto p = std::make_shared<ProgramModel>();
  p->id = id;
  p->title = QString::fromLatin1(id.toUtf8().toBase64());
  p->startTimestamp = QString::number(start);
  p->stopTimestamp = QString::number(stop);
  p->hasArchive = archive;
  return p;
}

QStringList ids(const QList<ProgramPtr>& list) {
  QStringList out;
  for (const auto& p : list) out << p->id;
  return out;
}

template <class Ptr>
QStringList idsOf(const QList<Ptr>& list) {
  QStringList out;
  for (const auto& p : list) out << p->id;
  return out;
}

const QTimeZone kBerlin("Europe/Berlin");

}  // namespace

TEST(CatchUpRules, ArchiveCategoriesLeaveOutPseudoLockedAndArchivelessOnes) {
  QList<CategoryPtr> categories = CategoryModel::pseudoCategories(ContentsType::channel);
  for (const char* id : {"1", "2", "3", "4"}) categories << CategoryModel::make(QString::fromLatin1(id), QString());
  const auto channel = [](const char* id, const char* category, bool archive) {
    auto c = std::make_shared<ChannelModel>();
    c->id = QString::fromLatin1(id);
    c->categoryId = QString::fromLatin1(category);
    c->tvArchived = archive;
    return c;
  };
  // 1: two archive channels; 2: none with an archive; 3: archive but locked; 4: one of two.
  const QList<ChannelPtr> channels{channel("a", "1", true),  channel("b", "1", true),  channel("c", "2", false),
                                   channel("d", "3", true),  channel("e", "4", false), channel("f", "4", true),
                                   channel("g", "all", true)};
  EXPECT_EQ(idsOf(catchup::archiveCategories(categories, channels, {QStringLiteral("3")})), (QStringList{"1", "4"}));
  EXPECT_EQ(idsOf(catchup::archiveCategories(categories, channels, {})), (QStringList{"1", "3", "4"}))
      << "not \"all\" either, although channel g names it as its category";
  EXPECT_EQ(idsOf(catchup::archiveChannels(channels, QStringLiteral("4"))), QStringList{"f"});
  EXPECT_EQ(catchup::archiveCounts(channels).value(QStringLiteral("1")), 2);
  EXPECT_EQ(catchup::archiveCounts(channels).value(QStringLiteral("2")), 0);
}

// A programme belongs to the calendar day its start shows on the user's clock; the hour a
// daylight-saving change skips or repeats moves no programme to another day.
TEST(CatchUpRules, StartDaysFollowTheUsersClockAcrossMidnightAndDaylightSaving) {
  struct Case {
    const char* name;
    qint64 start;
    const char* day;
  };
  const Case cases[] = {
      {"last second before midnight in winter time", utc(2026, 3, 28, 22, 59, 59), "2026-03-28"},
      {"midnight in winter time", utc(2026, 3, 28, 23, 0), "2026-03-29"},
      {"the hour before the spring change", utc(2026, 3, 29, 0, 30), "2026-03-29"},
      {"right after the skipped hour", utc(2026, 3, 29, 1, 0), "2026-03-29"},
      {"last second before midnight in summer time", utc(2026, 3, 29, 21, 59, 59), "2026-03-29"},
      {"midnight in summer time", utc(2026, 3, 29, 22, 0), "2026-03-30"},
      {"the repeated hour, first time", utc(2026, 10, 25, 0, 30), "2026-10-25"},
      {"the repeated hour, second time", utc(2026, 10, 25, 1, 30), "2026-10-25"},
      {"midnight after the autumn change", utc(2026, 10, 25, 23, 0), "2026-10-26"},
  };
  for (const Case& c : cases) EXPECT_EQ(catchup::dayOf(c.start, kBerlin), QString::fromLatin1(c.day)) << c.name;

  // Days in order of first appearance, once each; an unreadable start belongs to no day.
  const QList<ProgramPtr> list{program("late", utc(2026, 3, 28, 22, 30), utc(2026, 3, 28, 23, 30)),
                               program("skip", utc(2026, 3, 29, 0, 30), utc(2026, 3, 29, 1, 30)), program("bad", 0, 0),
                               program("again", utc(2026, 3, 28, 20, 0), utc(2026, 3, 28, 21, 0))};
  list[2]->startTimestamp = QStringLiteral("soon");
  EXPECT_EQ(catchup::days(list, kBerlin), (QStringList{"2026-03-28", "2026-03-29"}));
}

// The day shown first is today's when it has recordings, else the first; today's programmes after
// a load include one still on the air that started yesterday, a tap on the day tab does not.
TEST(CatchUpRules, TodayAndTheProgrammeStillOnTheAirSinceYesterday) {
  const QList<ProgramPtr> list{
      program("y1", utc(2026, 3, 28, 20, 0), utc(2026, 3, 28, 21, 0)),      // 21:00-22:00 the 28th
      program("y2", utc(2026, 3, 28, 22, 30), utc(2026, 3, 29, 0, 0)),      // 23:30 the 28th, still on
      program("t1", utc(2026, 3, 29, 0, 30), utc(2026, 3, 29, 1, 30)),      // 01:30 today (CET)
      program("t2", utc(2026, 3, 29, 1, 30), utc(2026, 3, 29, 2, 30)),      // 03:30 today (CEST)
      program("x", utc(2026, 3, 30, 8, 0), utc(2026, 3, 30, 9, 0), false),  // another day
  };
  const qint64 now = utc(2026, 3, 28, 23, 10);  // 00:10 on the 29th in Berlin
  const QStringList days = catchup::days(list, kBerlin);
  ASSERT_EQ(days, (QStringList{"2026-03-28", "2026-03-29", "2026-03-30"}));
  EXPECT_EQ(catchup::initialDay(days, now, kBerlin), 1);
  EXPECT_EQ(catchup::initialDay(days, now, QTimeZone::utc()), 0) << "in UTC it is still the 28th";
  EXPECT_EQ(catchup::initialDay({QStringLiteral("2026-03-01")}, now, kBerlin), 0) << "no recording today";
  EXPECT_EQ(catchup::initialDay({}, now, kBerlin), -1);

  EXPECT_EQ(ids(catchup::dayPrograms(list, days[1], kBerlin, now)), (QStringList{"y2", "t1", "t2"}));
  EXPECT_EQ(ids(catchup::dayPrograms(list, days[1], kBerlin)), (QStringList{"t1", "t2"}));
  // On the air means strictly between start and stop.
  EXPECT_FALSE(programs::onAirAt(*list[1], utc(2026, 3, 28, 22, 30)));
  EXPECT_FALSE(programs::onAirAt(*list[1], utc(2026, 3, 29, 0, 0)));
  EXPECT_TRUE(programs::onAirAt(*list[1], utc(2026, 3, 28, 22, 31)));
}

TEST(CatchUpRules, DurationTexts) {
  struct Case {
    qint64 start;
    qint64 stop;
    const char* text;
  };
  const qint64 t = 1'700'000'000;
  const Case cases[] = {
      {t, t + 90 * 60, "1h 30min"},
      {t, t + 45 * 60, "45min"},
      {t, t + 2 * 3600, "2h "},
      {t, t + 65 * 60, "1h 5min"},
      {t, t + 59, ""},
      {t, t + 3600 + 59, "1h "},
      {t, t - 60, ""},
      {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(catchup::durationText(c.start, c.stop), QString::fromLatin1(c.text)) << c.start << " " << c.stop;
}

namespace {

// A panel with archive and plain channels, an adult category, a locked one, and a guide of three
// days for channel 101 (panel clock = UTC, so programme times are what the listing says).
class ReplyScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("42"))));
    auto& g = globals();
    g.isM3u = false;
    g.playerApiUrl = m_panel.playerApiUrl();
    g.panelUrl = m_panel.baseUrl();
    g.panelUsername = m_panel.username();
    g.panelPassword = m_panel.password();
    g.panelTimeOffset = 0;
    m_panel.setList(
        PanelTestServer::kLiveCategories,
        R"([{"category_id":"1","category_name":"News"},{"category_id":"2","category_name":"Sport"},)"
        R"({"category_id":"3","category_name":"Adult Night"},{"category_id":"4","category_name":"Hidden"}])");
    m_panel.setList(PanelTestServer::kLiveStreams,
                    R"([{"name":"News One","stream_id":101,"category_id":"1","tv_archive":1},)"
                    R"({"name":"News Two","stream_id":102,"category_id":"1","tv_archive":1},)"
                    R"({"name":"Sport Live","stream_id":103,"category_id":"2","tv_archive":0},)"
                    R"({"name":"Late","stream_id":104,"category_id":"3","tv_archive":1},)"
                    R"({"name":"Kept Away","stream_id":105,"category_id":"4","tv_archive":1}])");
    // 2026-03-28 and 29 in Berlin; "now" is 00:10 on the 29th there.
    m_panel.setGuide(QStringLiteral("101"), guide({listing("a", "2026-03-28 19:00:00", "2026-03-28 20:00:00", 1),
                                                   listing("b", "2026-03-28 20:00:00", "2026-03-28 21:00:00", 0),
                                                   listing("c", "2026-03-28 22:30:00", "2026-03-29 00:00:00", 1),
                                                   listing("d", "2026-03-29 00:30:00", "2026-03-29 01:30:00", 1),
                                                   listing("e", "2026-03-30 06:00:00", "2026-03-30 07:05:00", 1)}));
    m_panel.setGuide(QStringLiteral("102"), guide({listing("n", "2026-03-28 19:00:00", "2026-03-28 20:00:00", 1)}));
    m_panel.setGuide(QStringLiteral("104"), guide({listing("z", "2026-03-28 19:00:00", "2026-03-28 20:00:00", 1)}));
    ASSERT_TRUE(m_env.storage().saveListData(StorageRepository::lockedKey(ContentsType::channel), {"4"}));
    content()->loadContents();
    ASSERT_TRUE(testutil::waitUntil([&] { return content()->state().status() == ContentProcessStatus::LOADED; }));
  }

  static QString listing(const char* id, const char* start, const char* end, int archive) {
    return QStringLiteral(R"({"id":"%1","title":"%2","start":"%3","end":"%4","description":"%5","has_archive":%6})")
        .arg(QString::fromLatin1(id), QString::fromLatin1(QByteArray("Show ").append(id).toBase64()),
             QString::fromLatin1(start), QString::fromLatin1(end),
             QString::fromLatin1(QByteArray("About ").append(id).toBase64()), QString::number(archive));
  }
  static QByteArray guide(const QStringList& listings) {
    return (QStringLiteral(R"({"epg_listings":[)") + listings.join(QLatin1Char(',')) + QStringLiteral("]}")).toUtf8();
  }

  ContentBloc* content() { return m_app.contentBloc(); }

  // A controller on the fixed clock, started (browser form unless a channel is given).
  std::unique_ptr<ReplyScreenController> open(const QString& channelId = {}) {
    auto controller = std::make_unique<ReplyScreenController>();
    controller->setClock([] { return utc(2026, 3, 28, 23, 10); });
    controller->setTimeZone(kBerlin);
    controller->setApp(&m_app);
    controller->setChannelId(channelId);
    controller->start();
    return controller;
  }
  bool waitLoaded(ReplyScreenController& c) {
    return testutil::waitUntil([&] { return !c.loading(); });
  }
  int guideRequests(const char* streamId) {
    int n = 0;
    for (const auto& r : m_panel.requestsTo(QStringLiteral(".*player_api.php")))
      if (r.queryValue(QStringLiteral("action")) == QStringLiteral("get_simple_data_table") &&
          r.queryValue(QStringLiteral("stream_id")) == QString::fromLatin1(streamId))
        ++n;
    return n;
  }
  // Answers the open PIN prompt the way the user would (Confirmed: the right PIN).
  void answerPrompt(QSignalSpy& opened, DialogHost::Result result) {
    ASSERT_FALSE(opened.isEmpty());
    m_app.dialogs()->finish(opened.takeLast().at(0).toInt(), result);
  }

  apptest::AppEnv m_env;
  PanelTestServer m_panel;
  MyApp m_app{m_env.services()};
};

}  // namespace

TEST_F(ReplyScreenTest, BrowserFormShowsArchiveCategoriesAndTheFirstChannelsRecordingsOfToday) {
  auto c = open();
  EXPECT_EQ(idsOf(c->categories()->items()), (QStringList{"1", "3"})) << "no pseudo, archiveless or locked ones";
  EXPECT_EQ(idsOf(c->channels()->items()), (QStringList{"101", "102"}));
  EXPECT_EQ(c->selectedCategoryIndex(), 0);
  EXPECT_EQ(c->selectedChannelIndex(), 0);
  ASSERT_TRUE(waitLoaded(*c));
  EXPECT_EQ(c->channelName(), QStringLiteral("News One"));
  EXPECT_EQ(ids(c->allPrograms()), (QStringList{"a", "c", "d", "e"})) << "recordings only, panel order";
  EXPECT_EQ(c->days(), (QStringList{"2026-03-28", "2026-03-29", "2026-03-30"}));
  EXPECT_EQ(c->selectedDay(), 1) << "today in Berlin";
  EXPECT_EQ(ids(c->programs()->items()), (QStringList{"c", "d"})) << "the show on since 23:30 yesterday is listed";
  // The catch-up player reads the list it plays from in the content state.
  ASSERT_TRUE(testutil::waitUntil([&] { return content()->state().programs().has_value(); }));
  EXPECT_EQ(ids(*content()->state().programs()), (QStringList{"c", "d"}));
  EXPECT_EQ(c->detail().value(QStringLiteral("title")).toString(), QStringLiteral("Show c"));
  EXPECT_EQ(c->detail().value(QStringLiteral("durationText")).toString(), QStringLiteral("1h 30min"));
  EXPECT_EQ(guideRequests("101"), 1);

  // Tapping today again lists only what started today; another day's duration of 1h 5min.
  c->selectDay(1);
  EXPECT_EQ(ids(c->programs()->items()), QStringList{"d"});
  EXPECT_EQ(c->selectedProgram(), 0);
  c->selectDay(2);
  EXPECT_EQ(ids(c->programs()->items()), QStringList{"e"});
  EXPECT_EQ(c->detail().value(QStringLiteral("durationText")).toString(), QStringLiteral("1h 5min"));
  EXPECT_EQ(ids(*content()->state().programs()), QStringList{"e"});
  c->selectDay(7);
  EXPECT_EQ(c->selectedDay(), 2) << "a day outside the list changes nothing";
}

// Zapping through channels asks for each guide, but only the last channel's answer is shown, also
// when an earlier answer arrives after it.
TEST_F(ReplyScreenTest, OnlyTheLastChosenChannelsGuideIsShown) {
  auto c = open();
  ASSERT_TRUE(waitLoaded(*c));
  m_panel.holdUntilReleased(QStringLiteral(".*player_api.php"), 1);
  c->chooseChannel(1);  // News Two: its answer is held
  ASSERT_TRUE(testutil::waitUntil([&] { return guideRequests("102") == 1; }));
  c->chooseChannel(0);  // back to News One, answered at once
  ASSERT_TRUE(testutil::waitUntil([&] { return guideRequests("101") == 2 && !c->loading(); }));
  EXPECT_EQ(ids(c->allPrograms()), (QStringList{"a", "c", "d", "e"}));
  QSignalSpy loaded(c.get(), &ReplyScreenController::programsLoaded);
  m_panel.releaseHeld();
  EXPECT_FALSE(loaded.wait(1500)) << "the late answer for News Two is dropped";
  EXPECT_EQ(c->channelName(), QStringLiteral("News One"));
  EXPECT_EQ(ids(c->allPrograms()), (QStringList{"a", "c", "d", "e"}));
  EXPECT_EQ(c->selectedChannelIndex(), 0);
}

TEST_F(ReplyScreenTest, ChoosingAProgrammePlaysItsRecordingOnceAndNotAnUnrecordedOne) {
  auto c = open();
  ASSERT_TRUE(waitLoaded(*c));
  c->selectDay(0);  // a (recorded), c (recorded)
  Navigator* navigator = m_app.navigator();
  navigator->replaceAll(QStringLiteral("home/HomeScreen"));
  const qsizetype depth = navigator->pages().size();
  QSignalSpy pushed(navigator, &Navigator::pushRequested);
  c->chooseProgram(1);
  c->chooseProgram(1);  // a second click while the player opens
  ASSERT_TRUE(testutil::waitUntil([&] { return pushed.size() >= 1; }));
  QTest::qWait(200);
  ASSERT_EQ(pushed.size(), 1);
  EXPECT_EQ(pushed[0][0].toUrl(), Navigator::pageUrl(ReplyScreenController::kPlayerPage));
  const QVariantMap inputs = pushed[0][1].toMap();
  EXPECT_EQ(inputs.value(QStringLiteral("contentType")).toString(), QStringLiteral("program"));
  EXPECT_EQ(inputs.value(QStringLiteral("channelId")).toString(), QStringLiteral("101"));
  EXPECT_EQ(content()->state().selectedProgramIndex(), 1);
  EXPECT_EQ((*content()->state().programs())[1]->id, QStringLiteral("c")) << "the player finds the chosen one";
  EXPECT_FALSE(c->playerAllowed());

  // The player closes: the same day and programme are still shown, and the next choice plays.
  navigator->pop();
  EXPECT_EQ(navigator->pages().size(), depth);
  EXPECT_TRUE(c->playerAllowed());
  EXPECT_EQ(c->selectedDay(), 0);
  EXPECT_EQ(ids(c->programs()->items()), (QStringList{"a", "c"}));

  // News Two's only programme is recorded; a day programme without a recording only tells so.
  auto unrecorded = program("u", utc(2026, 3, 28, 10, 0), utc(2026, 3, 28, 11, 0), false);
  content()->updatePrograms({unrecorded});
  c->programs()->reset({unrecorded});
  QSignalSpy toasts(m_app.dialogs(), &DialogHost::toastRequested);
  c->chooseProgram(0);
  ASSERT_TRUE(toasts.wait(2000));
  EXPECT_EQ(toasts[0][0].toString(), QStringLiteral("Unavailable to play the program"));
  QTest::qWait(100);
  EXPECT_EQ(pushed.size(), 1);
}

// A channel of an adult category plays only after the PIN, however it was reached: the first
// category is shown without a click, so the prompt comes when a recording is chosen.
TEST_F(ReplyScreenTest, AdultChannelsAskForThePinOnEveryPathToPlaying) {
  ASSERT_TRUE(m_env.storage().saveListData(StorageRepository::lockedKey(ContentsType::channel), {"1", "4"}));
  auto c = open();
  ASSERT_EQ(idsOf(c->categories()->items()), QStringList{"3"});
  ASSERT_TRUE(waitLoaded(*c));
  ASSERT_EQ(c->channelName(), QStringLiteral("Late"));
  QSignalSpy opened(m_app.dialogs(), &DialogHost::opened);
  QSignalSpy pushed(m_app.navigator(), &Navigator::pushRequested);

  c->chooseProgram(0);
  ASSERT_TRUE(testutil::waitUntil([&] { return opened.size() == 1; }));
  EXPECT_TRUE(pushed.isEmpty());
  answerPrompt(opened, DialogHost::Dismissed);
  QTest::qWait(100);
  EXPECT_TRUE(pushed.isEmpty()) << "no PIN, no playing";

  c->chooseProgram(0);
  ASSERT_TRUE(testutil::waitUntil([&] { return opened.size() == 1; }));
  answerPrompt(opened, DialogHost::Confirmed);
  ASSERT_TRUE(testutil::waitUntil([&] { return pushed.size() == 1; }));

  // Choosing the adult category by click asks first; inside it, its channels then need no PIN.
  auto again = open();
  again->chooseCategory(0);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(m_app.dialogs()->topKind(), QStringLiteral("AlertDialog"));
  answerPrompt(opened, DialogHost::Confirmed);
  EXPECT_TRUE(again->categoryHighlighted());
  again->chooseChannel(0);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_TRUE(waitLoaded(*again));
  again->chooseProgram(0);
  ASSERT_TRUE(testutil::waitUntil([&] { return pushed.size() == 2; }));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(again->categoryHighlighted());
}

// The PIN a choice took counts for playing: an adult channel chosen in the adult category the page
// showed first (without a click) asks once, on the choice; a category opened through the prompt
// lets its channels and recordings open without asking again.
TEST_F(ReplyScreenTest, ThePinTakenByAChoiceCountsForPlaying) {
  ASSERT_TRUE(m_env.storage().saveListData(StorageRepository::lockedKey(ContentsType::channel), {"1", "4"}));
  QSignalSpy opened(m_app.dialogs(), &DialogHost::opened);
  QSignalSpy pushed(m_app.navigator(), &Navigator::pushRequested);
  {
    auto c = open();
    ASSERT_EQ(idsOf(c->categories()->items()), QStringList{"3"});
    ASSERT_TRUE(waitLoaded(*c));
    c->chooseChannel(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return opened.size() == 1; })) << "the adult channel asks first";
    answerPrompt(opened, DialogHost::Confirmed);
    ASSERT_TRUE(waitLoaded(*c));
    EXPECT_EQ(c->channelName(), QStringLiteral("Late"));
    EXPECT_FALSE(c->categoryHighlighted());
    c->chooseProgram(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return pushed.size() == 1; }));
    EXPECT_TRUE(opened.isEmpty()) << "the channel's PIN counts for its recordings";
  }
  {
    auto c = open();
    ASSERT_TRUE(waitLoaded(*c));
    c->chooseCategory(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return opened.size() == 1; })) << "the adult category asks first";
    answerPrompt(opened, DialogHost::Confirmed);
    EXPECT_TRUE(c->categoryHighlighted());
    ASSERT_TRUE(waitLoaded(*c));
    c->chooseChannel(0);
    ASSERT_TRUE(waitLoaded(*c));
    c->chooseProgram(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return pushed.size() == 2; }));
    EXPECT_TRUE(opened.isEmpty()) << "the category's PIN counts for its channels and recordings";
  }
}

// The "EPG" form: one channel by id, its guide asked once, and leaving it keeps the live TV page's
// selection beneath (an index into that page's lists that this page must not disturb).
TEST_F(ReplyScreenTest, SingleChannelFormShowsOneChannelAndLeavesTheLiveSelectionAlone) {
  content()->selectCategory(1);
  content()->selectChannel(2);
  m_app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  m_app.navigator()->push(QStringLiteral("reply/ReplyScreen"), {{QStringLiteral("channelId"), QStringLiteral("102")}});
  auto c = open(QStringLiteral("102"));
  EXPECT_TRUE(c->singleChannel());
  EXPECT_EQ(c->categories()->rowCount(), 0);
  ASSERT_TRUE(waitLoaded(*c));
  EXPECT_EQ(c->channelName(), QStringLiteral("News Two"));
  EXPECT_EQ(ids(c->programs()->items()), QStringList{"n"}) << "no recording today: the first day";
  EXPECT_EQ(c->selectedDay(), 0);
  EXPECT_EQ(guideRequests("102"), 1);
  EXPECT_EQ(guideRequests("101"), 0);

  c->goBack();
  EXPECT_EQ(m_app.navigator()->pages(), QStringList{"home/HomeScreen"});
  QTest::qWait(300);
  EXPECT_EQ(content()->state().selectedChannelCategoryIndex(), 1);
  EXPECT_EQ(content()->state().selectedChannelIndex(), 2);
}

// The pointer chooses the card it moves onto. A card that comes under a still pointer (the page
// shows again after the catch-up player, the grid is refilled or scrolled) leaves the selection, and
// so the detail of the programme just played, alone; the keys choose as before.
TEST_F(ReplyScreenTest, OnlyAPointerThatMovedChoosesACard) {
  auto c = open();
  ASSERT_TRUE(waitLoaded(*c));
  c->selectDay(0);  // a, c
  const auto title = [&] { return c->detail().value(QStringLiteral("title")).toString(); };
  c->pointAtProgram(1, QPointF(300, 400));
  EXPECT_EQ(c->selectedProgram(), 1);
  c->pointAtProgram(0, QPointF(300, 400));
  EXPECT_EQ(c->selectedProgram(), 1) << "card 0 came under the still pointer";
  EXPECT_EQ(title(), QStringLiteral("Show c"));
  c->pointAtProgram(0, QPointF(301, 400));
  EXPECT_EQ(c->selectedProgram(), 0);
  EXPECT_EQ(title(), QStringLiteral("Show a"));
  c->hoverProgram(1);
  EXPECT_EQ(c->selectedProgram(), 1);
}

// Escape and Back leave the "EPG" form like every pushed page; the browser form (in the home body)
// leaves them to the home screen, and while the catch-up player is on top the form takes none.
TEST_F(ReplyScreenTest, EscapeAndBackLeaveOnlyTheSingleChannelForm) {
  Navigator* navigator = m_app.navigator();
  navigator->replaceAll(QStringLiteral("home/HomeScreen"));
  auto browser = open();
  ASSERT_TRUE(waitLoaded(*browser));
  EXPECT_FALSE(browser->handleKey(Qt::Key_Escape));
  EXPECT_EQ(navigator->pages(), QStringList{"home/HomeScreen"});

  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Back)}) {
    navigator->push(QStringLiteral("reply/ReplyScreen"), {{QStringLiteral("channelId"), QStringLiteral("101")}});
    auto form = open(QStringLiteral("101"));
    ASSERT_TRUE(waitLoaded(*form));
    EXPECT_FALSE(form->handleKey(Qt::Key_Down)) << "arrows stay with the rows";
    form->selectDay(0);
    form->chooseProgram(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return !form->playerAllowed(); }));
    ASSERT_EQ(navigator->pages().size(), 3);
    EXPECT_FALSE(form->handleKey(key)) << "the player on top answers its own keys";
    EXPECT_EQ(navigator->pages().size(), 3);
    navigator->pop();
    ASSERT_TRUE(form->playerAllowed());
    EXPECT_TRUE(form->handleKey(key)) << key;
    EXPECT_EQ(navigator->pages(), QStringList{"home/HomeScreen"}) << key;
  }
}

// An M3U playlist has no panel: the single-channel form asks nothing and shows no days.
TEST_F(ReplyScreenTest, M3uPlaylistsAskThePanelNothing) {
  globals().isM3u = true;
  m_panel.clearRequests();
  auto c = open(QStringLiteral("101"));
  ASSERT_TRUE(waitLoaded(*c));
  EXPECT_EQ(c->channelName(), QStringLiteral("News One"));
  EXPECT_TRUE(c->days().isEmpty());
  EXPECT_EQ(c->programs()->rowCount(), 0);
  QTest::qWait(200);
  EXPECT_EQ(m_panel.requestCount(), 0);
}

// A guide answer that fails or cannot be read leaves the panel without days and without the spinner.
TEST_F(ReplyScreenTest, AFailedOrMalformedGuideLeavesAnEmptyPanel) {
  const std::function<void()> faults[] = {
      [&] { m_panel.failWith(500, QStringLiteral(".*player_api.php"), 1); },
      [&] { m_panel.answerGarbage(QStringLiteral(".*player_api.php"), 1); },
      [&] { m_panel.setGuide(QStringLiteral("102"), R"({"epg_listings":[{"start":"yesterday"},7,null]})"); },
  };
  for (const auto& fault : faults) {
    fault();
    auto c = open(QStringLiteral("102"));
    ASSERT_TRUE(waitLoaded(*c));
    EXPECT_EQ(c->channelName(), QStringLiteral("News Two"));
    EXPECT_TRUE(c->days().isEmpty());
    EXPECT_EQ(c->programs()->rowCount(), 0);
    EXPECT_TRUE(c->detail().isEmpty());
  }
}
