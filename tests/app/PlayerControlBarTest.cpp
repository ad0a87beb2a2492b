// The control bar's logic: keys, automatic hiding, leaving, the side panel, picture-in-picture, the
// end of items, the watched marks, the programme lines; and the track choosers, the episode strip
// and the clock it shows.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "media/MediaFixture.h"
#include "models/ProgramTimes.h"
#include "repositories/PlayerRepository.h"
#include "shared/config/Globals.h"
#include "views/player/PlayerControlBarController.h"
#include "views/player/PlayerEpisodListController.h"
#include "views/player/TimeCounterClock.h"
#include "views/shell/MyApp.h"
#include "views/shell/WindowShell.h"

using namespace std::chrono_literals;
using controlbar::KeyAction;
using testutil::waitUntil;

namespace {

// Timestamps are kept as decimal text and the title as Base64, so a record has the encoded form
// that the code under test must parse. Tests can therefore pass plain numbers, or overwrite one
// field with text that does not parse.
ProgramPtr programme(qint64 start, qint64 stop, const QByteArray& title = "Show") {
  auto record = std::make_shared<ProgramModel>();
  record->startTimestamp = QString::number(start);
  record->stopTimestamp = QString::number(stop);
  record->title = QString::fromLatin1(title.toBase64());
  return record;
}

ContentPtr movieRecord(const QString& id) {
  auto record = std::make_shared<ContentModel>();
  record->id = id;
  record->title = QStringLiteral("The Movie");
  return record;
}

// Series and episode id are both needed because an episode's watched mark joins them with a dash:
// series s9 and episode e3 give s9-e3. The season text is what the episode strip filters on.
EpisodPtr episodRecord(const QString& series, const QString& id, const QString& season) {
  auto record = std::make_shared<EpisodModel>();
  record->seriesId = series;
  record->id = id;
  record->season = season;
  record->title = QStringLiteral("Episode ") + id;
  return record;
}

// What the monitor reads, scripted.
class ScriptedSource : public PlaybackSource {
 public:
  playback::PlayerSample sample() const override { return state; }
  QString openedUrl() const override { return url; }
  // The state is written before the signal goes out, so a listener that calls sample() from its
  // slot already reads the ended item and not the one still playing.
  void end(qint64 durationMs) {
    state = {false, false, true, durationMs, durationMs};
    emit endOfFile();
  }
  playback::PlayerSample state;
  QString url = QStringLiteral("http://127.0.0.1:9/item");
};

// The control bar against the program's root and services, with a playlist store open.
class ControlBarTest : public MediaFixture {
 protected:
  // Each step needs the one before it: the storage must be open before MyApp is built on the
  // services, and the bar gets its app last. A failed assertion here makes GoogleTest skip the
  // test body but still run TearDown.
  void SetUp() override {
    MediaFixture::SetUp();
    ASSERT_TRUE(env.ready());
    ASSERT_TRUE(testutil::await(env.storage().initDataStroage(QStringLiteral("bar"))));
    app = std::make_unique<MyApp>(env.services());
    ASSERT_NE(app->contentBloc(), nullptr);
    bar.setApp(app.get());
  }
  // The bar is detached from the player first, then the app is destroyed while env, whose services
  // it was built on, is still alive. After a failed SetUp app may be null, which reset() accepts.
  void TearDown() override {
    bar.setPlayer(nullptr);
    app.reset();
  }
  // The wrapper inside the QVariant has to match the type text set just before it: ContentRef for
  // a movie, ChannelRef for a channel, EpisodRef for an episode.
  void showMovie(const QString& id = QStringLiteral("m7")) {
    bar.setContentType(QStringLiteral("movie"));
    bar.setContent(QVariant::fromValue(ContentRef{movieRecord(id)}));
  }
  void showChannel() {
    auto channel = std::make_shared<ChannelModel>();
    channel->id = QStringLiteral("c1");
    channel->title = QStringLiteral("One");
    bar.setContentType(QStringLiteral("channel"));
    bar.setContent(QVariant::fromValue(ChannelRef{channel}));
  }
  QStringList storedList(const QString& key) { return env.storage().getListData(key); }

  // Members are destroyed in reverse order, so env has to stay first: it must outlive the app and
  // the bar that use its services.
  apptest::AppEnv env;
  std::unique_ptr<MyApp> app;
  PlayerControlBarController bar;
};

}  // namespace

// The rules are checked as a pure function, with no window, player or app, so each row depends
// only on the key, the mode and the volume.
TEST(ControlBarRules, KeyTable) {
  struct Case {
    int key;
    bool pictureMode;
    double volume;
    KeyAction action;
  };
  // The volume rows sit on both sides of each bound: 199 may still go up and 200 may not, 1 may
  // still go down and 0 may not. A key the bar owns but cannot use now gives ignored, while a key
  // without any action gives none.
  const Case cases[] = {
      {Qt::Key_Escape, false, 100, KeyAction::back},       {Qt::Key_Escape, true, 100, KeyAction::ignored},
      {Qt::Key_Space, false, 100, KeyAction::playPause},   {Qt::Key_Space, true, 100, KeyAction::playPause},
      {Qt::Key_Right, false, 100, KeyAction::seekForward}, {Qt::Key_Left, false, 100, KeyAction::seekBack},
      {Qt::Key_Up, false, 199, KeyAction::volumeUp},       {Qt::Key_Up, false, 200, KeyAction::ignored},
      {Qt::Key_Down, false, 1, KeyAction::volumeDown},     {Qt::Key_Down, false, 0, KeyAction::ignored},
      {Qt::Key_Return, false, 100, KeyAction::none},       {Qt::Key_A, false, 100, KeyAction::none},
  };
  for (const Case& c : cases) {
    // A failing row is reported with its key, mode and volume; without this the shared expectation
    // below would not say which row broke.
    SCOPED_TRACE(testing::Message() << "key " << c.key << (c.pictureMode ? " in picture mode" : "") << " volume "
                                    << c.volume);
    EXPECT_EQ(controlbar::keyAction(c.key, c.pictureMode, c.volume), c.action);
  }
}

TEST(ControlBarRules, CornersSizesAndStoredTexts) {
  const QRect screen(0, 0, 1920, 1040);
  const QSize size(350, 220);
  // The position is the window's top left corner, so the right edge gives 1920 - 350 = 1570 and
  // the bottom edge 1040 - 220 = 820. Codes 0 to 3 run bottom right, top right, top left, bottom
  // left.
  EXPECT_EQ(windowshape::cornerPosition(0, size, screen), QPoint(1570, 820));
  EXPECT_EQ(windowshape::cornerPosition(1, size, screen), QPoint(1570, 0));
  EXPECT_EQ(windowshape::cornerPosition(2, size, screen), QPoint(0, 0));
  EXPECT_EQ(windowshape::cornerPosition(3, size, screen), QPoint(0, 820));
  EXPECT_EQ(windowshape::cornerPosition(7, size, screen), QPoint(1570, 820)) << "unknown codes: bottom right";

  // Sizes are held between 20 and 100. NaN needs its own case because every ordered comparison
  // with it is false, so a plain clamp would let it through; it ends at the lower bound.
  EXPECT_EQ(controlbar::boundedSubtitleSize(12), 20);
  EXPECT_EQ(controlbar::boundedSubtitleSize(std::nan("")), 20);
  EXPECT_EQ(controlbar::boundedSubtitleSize(36), 36);
  EXPECT_EQ(controlbar::boundedSubtitleSize(140), 100);
  // Whole numbers keep one decimal in the text, and the same form is what the subtitle size is
  // stored as.
  EXPECT_EQ(controlbar::realText(36), QStringLiteral("36.0"));
  EXPECT_EQ(controlbar::realText(36.5), QStringLiteral("36.5"));
}

TEST(ControlBarRules, ProgrammeLinesLiveAndCatchUp) {
  const qint64 now = 10'000;
  // With now at 10000 the three entries lie before, around and after it, and each one starts
  // exactly where the previous one stops.
  const ProgramPtr past = programme(8000, 9000), onAir = programme(9000, 11000), next = programme(11000, 12000);
  auto live = controlbar::liveProgrammes({past, onAir, next}, now);
  EXPECT_EQ(live.current, onAir);
  EXPECT_EQ(live.next, next);
  live = controlbar::liveProgrammes({past, onAir}, now);
  EXPECT_EQ(live.next, nullptr) << "nothing after the last entry";
  // With nothing on the air there is no current entry to count from, so next is taken by position,
  // index 1 of the list, and not by comparing times.
  live = controlbar::liveProgrammes({past, next}, now);
  EXPECT_EQ(live.current, nullptr);
  EXPECT_EQ(live.next, next) << "nothing on the air: the window's second entry";
  EXPECT_FALSE(programs::onAirAt(*programme(10'000, 11'000), now)) << "start < now, strictly";
  EXPECT_FALSE(programs::onAirAt(*programme(0, 0), now));
  // An entry whose start is not a number must be passed over without ending the search, so the
  // valid entry behind it is still found.
  auto broken = programme(0, 0);
  broken->startTimestamp = QStringLiteral("soon");
  EXPECT_EQ(controlbar::liveProgrammes({broken, onAir}, now).current, onAir);
  // The share is the time since the start over the whole length: (10000 - 9000) / (11000 - 9000) =
  // 0.5. An entry that is not on the air gives -1, which cannot be confused with a real share of
  // 0.
  EXPECT_DOUBLE_EQ(controlbar::elapsedShare(*onAir, now), 0.5);
  EXPECT_EQ(controlbar::elapsedShare(*next, now), -1);

  // Catch-up ignores the clock: the caller names the playing entry by its index, and next is
  // simply the one after it. An index outside the list, such as -1 or 3 for a single entry, gives
  // null.
  auto catchUp = controlbar::catchUpProgrammes({past, onAir, next}, 1);
  EXPECT_EQ(catchUp.current, onAir);
  EXPECT_EQ(catchUp.next, next);
  EXPECT_EQ(controlbar::catchUpProgrammes({past, onAir}, 1).next, nullptr);
  EXPECT_EQ(controlbar::catchUpProgrammes({past}, -1).current, nullptr);
  EXPECT_EQ(controlbar::catchUpProgrammes({past}, 3).current, nullptr);
}

TEST_F(ControlBarTest, EscapeLeavesAChannelAtOnceAsksForAMovieAndDoesNothingInPictureMode) {
  QSignalSpy back(&bar, &PlayerControlBarController::backRequested);
  showChannel();
  EXPECT_TRUE(bar.handleKey(Qt::Key_Escape));
  EXPECT_EQ(back.size(), 1);
  EXPECT_EQ(app->dialogs()->openCount(), 0);

  showMovie();
  // The spy is created only after the channel has been left, so its count covers the movie's
  // dialog alone.
  QSignalSpy opened(app->dialogs(), &DialogHost::opened);
  EXPECT_TRUE(bar.handleKey(Qt::Key_Escape));
  EXPECT_EQ(back.size(), 1) << "a movie asks first";
  ASSERT_EQ(app->dialogs()->topKind(), QStringLiteral("YesNoAlertDialog"));
  ASSERT_EQ(opened.size(), 1);
  // The opened signal carries the dialog's id as its first argument and its properties as the
  // third; the id is what finish() needs below to answer this very dialog.
  EXPECT_EQ(opened.first().at(2).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Stop Playback?"));
  app->dialogs()->finish(opened.first().first().toInt(), DialogHost::Confirmed);
  EXPECT_EQ(back.size(), 2);

  // Picture mode is entered with the movie still set, so a back request or a new question here
  // could only come from Escape being handled as in the full window.
  bar.setPictureMode(true);
  EXPECT_TRUE(bar.handleKey(Qt::Key_Escape)) << "the key is the bar's, and does nothing";
  EXPECT_EQ(back.size(), 2);
  EXPECT_EQ(app->dialogs()->openCount(), 0);
}

TEST_F(ControlBarTest, ControlsHideSevenSecondsAfterTheyAppearedWhateverThePointerDoes) {
  EXPECT_EQ(bar.hideDelay(), 7000);
  // The default has been checked, so the delay is shortened to keep the test quick; the behaviour
  // after it is the same at any length.
  bar.setHideDelay(400);
  QSignalSpy visible(&bar, &PlayerControlBarController::controlsVisibleChanged);
  EXPECT_FALSE(bar.controlsVisible());
  bar.pointerMoved();
  EXPECT_TRUE(bar.controlsVisible());
  EXPECT_TRUE(bar.barsShown());
  const int first = bar.hideRemainingMs();
  QTest::qWait(60);
  bar.pointerMoved();  // movement while shown does not restart the delay
  // About 60 ms have passed, and 50 leaves room for timer rounding. Had the second movement
  // restarted the delay, the remaining time would be back near 400 and this would fail.
  EXPECT_LE(bar.hideRemainingMs(), first - 50);
  ASSERT_TRUE(waitUntil([&] { return !bar.controlsVisible(); }, 5s));
  bar.pointerMoved();
  EXPECT_TRUE(bar.controlsVisible()) << "the next movement shows them again";
  bar.pointerLeft();
  EXPECT_FALSE(bar.controlsVisible()) << "leaving hides at once";
  // No hide is pending once the controls are gone, and -1 says so; 0 would look like a delay that
  // is just running out.
  EXPECT_EQ(bar.hideRemainingMs(), -1);

  // The preview shows only the status overlay.
  bar.setHideControls(true);
  bar.pointerMoved();
  EXPECT_FALSE(bar.controlsVisible());
  EXPECT_FALSE(bar.barsShown());
}

TEST_F(ControlBarTest, OpeningAnItemLeavesNoWatchedMark) {
  // The players mark an item once it really plays; the bar marks nothing when it opens.
  showMovie(QStringLiteral("m42"));
  bar.start();
  PlayerControlBarController episodBar;
  episodBar.setApp(app.get());
  episodBar.setContentType(QStringLiteral("episod"));
  episodBar.setContent(QVariant::fromValue(EpisodRef{episodRecord(QStringLiteral("s9"), QStringLiteral("e3"), "1")}));
  episodBar.start();
  // A later item, and a later app for the first bar, must not bring a mark either.
  showMovie(QStringLiteral("m43"));
  // Taking the app away and giving it back sets it again while content is already present, the
  // order in which a mark made on setup would slip in.
  bar.setApp(nullptr);
  bar.setApp(app.get());

  // Marks written after the bars' start land behind anything they would have written.
  app->contentBloc()->watched(ContentsType::movie, QStringLiteral("later"));
  app->episodsBloc()->watched(QStringLiteral("s9-later"));
  // Writes reach the storage later, so absence proves nothing until the two later marks have
  // arrived. Only then do the checks below mean that no earlier mark was written.
  ASSERT_TRUE(waitUntil([&] {
    return env.storage().getWatchedContents(ContentsType::movie).contains(QStringLiteral("later")) &&
           env.storage().getWatchedContents(ContentsType::episod).contains(QStringLiteral("s9-later"));
  }));
  const QStringList movies = env.storage().getWatchedContents(ContentsType::movie);
  EXPECT_FALSE(movies.contains(QStringLiteral("m42")));
  EXPECT_FALSE(movies.contains(QStringLiteral("m43")));
  EXPECT_FALSE(env.storage().getWatchedContents(ContentsType::episod).contains(QStringLiteral("s9-e3")));
}

TEST_F(ControlBarTest, AnEndedMovieLeavesContinueWatchingAnEndedEpisodeIsHeldForItsPlayer) {
  app->contentBloc()->addToContinueMovies(QStringLiteral("m7"), 0.97);
  // The entry must be seen in the store before the movie ends; otherwise the later check for its
  // absence could pass simply because it had never been written. The dash after the id keeps m7
  // from matching an id such as m70.
  ASSERT_TRUE(waitUntil([&] {
    return env.storage().getStringData(QStringLiteral("continue-watch-movies")).contains(QStringLiteral("m7-"));
  }));
  ScriptedSource source;
  bar.monitor()->setSource(&source);
  showMovie(QStringLiteral("m7"));
  QSignalSpy skip(&bar, &PlayerControlBarController::skipRequested);
  // The bar learns of the end only through its monitor, which listens to this source. It must
  // pause, drop the movie from the continue list and ask for no skip.
  source.end(60'000);
  EXPECT_TRUE(bar.paused());
  EXPECT_TRUE(waitUntil([&] {
    return !env.storage().getStringData(QStringLiteral("continue-watch-movies")).contains(QStringLiteral("m7-"));
  }));
  EXPECT_EQ(skip.size(), 0);

  // An episode's end is held, and left to its player: the player steps once on its own completion
  // listener, so a step from the bar would skip an episode. Opening the next item clears the hold.
  PlayerControlBarController episodBar;
  ScriptedSource episodSource;
  episodBar.monitor()->setSource(&episodSource);
  episodBar.setContentType(QStringLiteral("episod"));
  episodBar.setContent(QVariant::fromValue(EpisodRef{episodRecord(QStringLiteral("s1"), QStringLiteral("e1"), "1")}));
  QSignalSpy episodSkip(&episodBar, &PlayerControlBarController::skipRequested);
  QSignalSpy ended(episodBar.monitor(), &PlaybackMonitor::ended);
  episodSource.end(30'000);
  EXPECT_EQ(ended.size(), 1);
  EXPECT_TRUE(episodBar.paused());
  // The event loop runs for a moment so that a skip sent by a queued call or a short timer would
  // be counted too.
  QTest::qWait(50);
  EXPECT_EQ(episodSkip.size(), 0);
  // The ended state is cleared and the URL changed before opened() is emitted, so whatever the
  // monitor reads in answer belongs to the new item and cannot set the hold again.
  episodSource.state = {};
  episodSource.url = QStringLiteral("http://127.0.0.1:9/next");
  emit episodSource.opened();
  EXPECT_FALSE(episodBar.paused()) << "the next item plays unheld";
  EXPECT_EQ(episodSkip.size(), 0);
  // Both sources are locals that are destroyed before their bars: episodSource is declared after
  // episodBar, and bar belongs to the fixture. Each monitor is therefore detached while its source
  // still exists.
  episodBar.monitor()->setSource(nullptr);
  bar.monitor()->setSource(nullptr);
}

TEST_F(ControlBarTest, SidePanelChoicesAndLeavingResetTheRate) {
  MediaPlayer player(headless());
  bar.setPlayer(&player);
  showMovie();
  bar.start();
  QSignalSpy sizes(&bar, &PlayerControlBarController::subtitleSizeSelected);
  QSignalSpy aspects(&bar, &PlayerControlBarController::aspectSelected);

  bar.setSidePanelOpen(true);
  bar.choosePlaySpeed(2.0);
  EXPECT_DOUBLE_EQ(player.rate(), 2.0);
  EXPECT_FALSE(bar.sidePanelOpen()) << "a choice closes the panel";

  // The corner is stored as its code in text form, the same form from which picture mode takes it
  // in a later session.
  bar.chooseCorner(1);
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("pip-position")), QStringLiteral("1"));
  EXPECT_EQ(bar.corner(), 1);

  bar.setSidePanelOpen(true);
  bar.changeSubtitleSize(36);
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("subtitle-size")), QStringLiteral("36.0"));
  EXPECT_TRUE(bar.sidePanelOpen()) << "the slider keeps the panel open";
  // The bounded size is stored and not the requested one, so 4 becomes 20.0. The change is still
  // announced, which makes two signals for two calls.
  bar.changeSubtitleSize(4);
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("subtitle-size")), QStringLiteral("20.0")) << "never below 20";
  EXPECT_EQ(sizes.size(), 2);

  bar.chooseAspect(0);  // the current value: nothing else happens
  EXPECT_EQ(aspects.size(), 0);
  bar.chooseAspect(1);
  ASSERT_EQ(aspects.size(), 1);
  // The signal carries a flag, not the index: true asks for the 4:3 shape and false for the
  // picture's own.
  EXPECT_EQ(aspects.first().first().toBool(), true);

  QSignalSpy back(&bar, &PlayerControlBarController::backRequested);
  QSignalSpy opened(app->dialogs(), &DialogHost::opened);
  bar.goBack();  // a movie asks first
  ASSERT_EQ(opened.size(), 1);
  app->dialogs()->finish(opened.first().first().toInt(), DialogHost::Confirmed);
  // The speed of 2.0 chosen above lives in the player, which outlasts the page's session, so
  // confirming the leave has to put it back to normal.
  EXPECT_DOUBLE_EQ(player.rate(), 1.0);
  EXPECT_EQ(back.size(), 1);
}

// The live page shows one bar over one player, in the preview and in the full window. A full-window
// session left another way than by the bar's back (Escape on the page) must not hand its 4:3 shape
// and double speed to the next one, and the bar's speed and play/pause are the player's.
TEST_F(ControlBarTest, EachFullWindowSessionStartsAnewAndTheBarReadsThePlayer) {
  MediaPlayer player(headless());
  bar.setPlayer(&player);
  showChannel();
  bar.setHideControls(true);  // the preview
  bar.start();
  QSignalSpy aspects(&bar, &PlayerControlBarController::aspectSelected);
  // The second pass is the real check. If the first session's aspect survived, choosing 1 again
  // would count as the current value and send no signal.
  for (int session = 0; session < 2; ++session) {
    SCOPED_TRACE(session);
    bar.setHideControls(false);  // full window
    EXPECT_EQ(bar.aspect(), 0);
    EXPECT_DOUBLE_EQ(bar.playSpeed(), 1.0);
    EXPECT_DOUBLE_EQ(player.rate(), 1.0);
    // Signals sent while entering the full window are dropped, so the count below covers only the
    // choice made in this session.
    aspects.clear();
    bar.chooseAspect(1);
    bar.choosePlaySpeed(2.0);
    ASSERT_EQ(aspects.size(), 1) << "the choice is taken again in a new session";
    EXPECT_TRUE(aspects.takeFirst().first().toBool());
    EXPECT_DOUBLE_EQ(player.rate(), 2.0);
    EXPECT_DOUBLE_EQ(bar.playSpeed(), 2.0);
    bar.setHideControls(true);  // left by the page, not by the bar
    ASSERT_EQ(aspects.size(), 1) << "the picture goes back to its own shape";
    EXPECT_FALSE(aspects.takeFirst().first().toBool());
    EXPECT_DOUBLE_EQ(player.rate(), 1.0);
  }

  // Someone else pauses the player (a minimised window, the page covered): the bar shows it, and
  // Space plays again rather than pausing once more.
  player.setRate(1.5);
  EXPECT_DOUBLE_EQ(bar.playSpeed(), 1.5);
  player.play();
  EXPECT_FALSE(bar.paused());
  player.pause();
  EXPECT_TRUE(bar.paused());
  bar.playOrPause();
  EXPECT_FALSE(bar.paused());
  EXPECT_FALSE(player.paused());
}

TEST_F(ControlBarTest, VolumeKeysStopAtTheirBounds) {
  MediaPlayer player(headless());
  bar.setPlayer(&player);
  player.setVolume(200);
  // At a bound the key is still reported as handled although the volume stays put, so it does not
  // travel on to another handler.
  EXPECT_TRUE(bar.handleKey(Qt::Key_Up));
  EXPECT_DOUBLE_EQ(player.volume(), 200);
  EXPECT_TRUE(bar.handleKey(Qt::Key_Down));
  EXPECT_LT(player.volume(), 200);
  player.setVolume(0);
  EXPECT_TRUE(bar.handleKey(Qt::Key_Down));
  EXPECT_DOUBLE_EQ(player.volume(), 0);
  EXPECT_TRUE(bar.handleKey(Qt::Key_Up));
  EXPECT_GT(player.volume(), 0);
  // The fraction covers the whole range from 0 to 200, so one half gives 100.
  bar.setVolumeFraction(0.5);
  EXPECT_DOUBLE_EQ(player.volume(), 100);
}

TEST_F(ControlBarTest, PictureModeResizesTheWindowAndLeavingWithFourThreeRestoresIt) {
  QQuickWindow window;
  window.resize(1300, 800);
  window.show();
  bar.setWindow(&window);
  showMovie();
  // The corner is saved before the bar starts and chooseCorner() is not called here, so only the
  // stored value can bring the window to the top left.
  env.storage().saveCoreData(QStringLiteral("pip-position"), QStringLiteral("2"));
  bar.start();
  QSignalSpy picture(&bar, &PlayerControlBarController::pictureModeRequested);

  bar.setPictureMode(true);
  EXPECT_EQ(window.size(), QSize(350, 220));
  // The two sets of limits do not overlap: a picture window is at most 1200 wide, while the normal
  // window is at least 1300. Both switches therefore have to change the limits along with the
  // size.
  EXPECT_EQ(window.minimumSize(), QSize(200, 150));
  EXPECT_EQ(window.maximumSize(), QSize(1200, 800));
  EXPECT_TRUE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
  // Corner 2 is the top left (give or take the frame the platform draws).
  const QPoint topLeft = window.screen()->availableGeometry().topLeft();
  // The Manhattan length adds the horizontal and vertical distance, so the two together may be off
  // by at most 10 pixels.
  EXPECT_LE((window.position() - topLeft).manhattanLength(), 10)
      << window.position().x() << "," << window.position().y();
  EXPECT_FALSE(bar.barsShown());

  bar.setPictureMode(false);
  EXPECT_EQ(window.minimumSize(), QSize(1300, 800));
  EXPECT_FALSE(window.flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(picture.size(), 2);
  EXPECT_EQ(picture.at(0).first().toBool(), true);
  EXPECT_EQ(picture.at(1).first().toBool(), false);

  // Leaving a 4:3 picture gives the window back its normal size.
  QQuickWindow other;
  other.resize(1000, 750);
  other.show();
  PlayerControlBarController otherBar;
  otherBar.setWindow(&other);
  // This bar has neither app nor content, so leaving asks no question and the size can be checked
  // straight after the call. The window goes from 1000 x 750 to 1300 x 800 because the 4:3 shape
  // was chosen.
  otherBar.chooseAspect(1);
  otherBar.goBack();
  EXPECT_EQ(other.size(), QSize(1300, 800));
}

TEST(TrackChooserRules, ChoicesRowTextsAndDialogHeight) {
  const MediaTrack no = MediaTrack::none(TrackType::subtitle), automatic = MediaTrack::automatic(TrackType::subtitle);
  const MediaTrack english{QStringLiteral("1"), TrackType::subtitle, QStringLiteral("eng"), QString()};
  const MediaTrack titled{QStringLiteral("2"), TrackType::subtitle, QStringLiteral("fre"), QStringLiteral("Forced")};
  const MediaTrack bare{QStringLiteral("3"), TrackType::subtitle, QString(), QString()};

  EXPECT_FALSE(PlayerRepository::hasRealTrack({}));
  EXPECT_FALSE(PlayerRepository::hasRealTrack({automatic, no})) << "only the two choices: nothing to choose";
  EXPECT_TRUE(PlayerRepository::hasRealTrack({automatic, no, bare}));

  const QList<MediaTrack> choices = PlayerRepository::trackChoices({automatic, no, english, bare, titled});
  EXPECT_EQ(choices, (QList<MediaTrack>{automatic, no, english, titled})) << "a track with neither name is dropped";
  // The index counts in the filtered list: with the nameless track dropped, the titled one moves
  // from place 4 to 3. A track that is no longer in the list gives -1, meaning no row is checked.
  EXPECT_EQ(PlayerRepository::preselectedTrack(choices, titled), 3);
  EXPECT_EQ(PlayerRepository::preselectedTrack(choices, bare), -1);

  // The title wins over the language when both are there, as with FORCED instead of FRE, and the
  // text is put in capitals. The two fixed choices have words of their own.
  EXPECT_EQ(PlayerRepository::trackRowText(no), QStringLiteral("OFF"));
  EXPECT_EQ(PlayerRepository::trackRowText(automatic), QStringLiteral("AUTO"));
  EXPECT_EQ(PlayerRepository::trackRowText(english), QStringLiteral("ENG"));
  EXPECT_EQ(PlayerRepository::trackRowText(titled), QStringLiteral("FORCED"));
  EXPECT_EQ(PlayerRepository::trackRowText(bare), QStringLiteral("UNKNOWN"));

  // The height is 250 plus 50 for each row, up to 600: 2 rows give 350, 7 give exactly 600, and 8
  // would give 650.
  EXPECT_EQ(PlayerRepository::trackDialogHeight(2), 350);
  EXPECT_EQ(PlayerRepository::trackDialogHeight(7), 600);
  EXPECT_EQ(PlayerRepository::trackDialogHeight(8), 600) << "250 + 400 is capped";
}

TEST_F(ControlBarTest, TrackDialogAppliesTheConfirmedRowOnly) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/tracks.mkv")));
  // Tracks appear some time after open(). More than three means at least two real ones besides
  // "auto" and "no", so the last row can differ from the track in use.
  ASSERT_TRUE(waitUntil([&] { return player.audioTracks().size() > 3; }, 15s));
  bar.setPlayer(&player);
  auto& repository = env.all().player();
  const QList<MediaTrack> choices = PlayerRepository::trackChoices(player.audioTracks());
  const MediaTrack before = player.currentAudioTrack();

  QSignalSpy opened(app->dialogs(), &DialogHost::opened);
  // The row the dialog's body checks, as the body sets it.
  auto checkRow = [&](int row) {
    const QVariantMap properties = opened.last().at(2).toMap();
    QObject* choice =
        properties.value(QStringLiteral("contentProperties")).toMap().value(QStringLiteral("choice")).value<QObject*>();
    ASSERT_NE(choice, nullptr);
    choice->setProperty("checked", row);
  };
  auto lastId = [&] { return opened.last().first().toInt(); };

  // OK with no row checked applies nothing.
  QList<MediaTrack> applied;
  // The repository is called directly here because its callback can be recorded, which shows that
  // nothing was applied; the calls through the bar below are judged by the player's current track.
  repository.chooseAudioTrack(*app, player, [&](const MediaTrack& track) { applied.append(track); });
  ASSERT_EQ(opened.size(), 1);
  const QVariantMap first = opened.first().at(2).toMap().value(QStringLiteral("contentProperties")).toMap();
  EXPECT_EQ(first.value(QStringLiteral("tracks")).toStringList().size(), choices.size());
  checkRow(-1);
  app->dialogs()->finish(lastId(), DialogHost::Confirmed);
  EXPECT_TRUE(applied.isEmpty());

  // A checked row is applied once the dialog has closed.
  bar.chooseAudioTrack();
  ASSERT_EQ(opened.size(), 2);
  const int last = int(choices.size()) - 1;
  checkRow(last);
  app->dialogs()->finish(lastId(), DialogHost::Confirmed);
  // The player switches tracks asynchronously, so the new id is waited for. The check after it
  // makes sure that the switch was a real change and not the track already in use.
  EXPECT_TRUE(waitUntil([&] { return player.currentAudioTrack().id == choices[last].id; }));
  EXPECT_NE(choices[last].id, before.id);

  // Cancel applies nothing.
  bar.chooseAudioTrack();
  ASSERT_EQ(opened.size(), 3);
  // Row 0 differs from the track now in use, so a declined dialog that applied its row anyway
  // would show in the id.
  checkRow(0);
  app->dialogs()->finish(lastId(), DialogHost::Declined);
  EXPECT_EQ(player.currentAudioTrack().id, choices[last].id);
  EXPECT_EQ(app->dialogs()->openCount(), 0);

  // A clip without subtitles offers only "no" and "auto": a message instead of the dialog.
  MediaPlayer plain(headless());
  plain.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(plain));
  ASSERT_FALSE(PlayerRepository::hasRealTrack(plain.subtitleTracks()));
  repository.chooseSubtitle(*app, plain, [&](const MediaTrack& track) { applied.append(track); });
  EXPECT_EQ(app->dialogs()->lastToast(), QStringLiteral("No subtitle or not loading yet"));
  // The count is still 3, so the message replaced the dialog and did not merely come with it.
  EXPECT_EQ(opened.size(), 3);
}

TEST(EpisodStripTest, HighlightScrollAndKeys) {
  QList<EpisodPtr> episods;
  for (int i = 1; i <= 12; ++i) episods.append(episodRecord("s", QString::number(i), "1"));
  // The list now holds 13 entries, and the selected index 7 tells the two ways of counting apart:
  // within season 1 it is episode 8, over the whole list it would be episode 7.
  episods.insert(3, episodRecord("s", "x", "2"));  // another season's episode in between
  auto season = [](const QString& number) {
    auto record = std::make_shared<SeasonModel>();
    record->seasonNumber = number;
    return record;
  };
  const EpisodsState state = EpisodsState()
                                 .withSeasons({season("1"), season("2")})
                                 .withEpisods(episods)
                                 .withSelectedSeasonIndex(0)
                                 .withSelectedEpisodIndex(7);
  ASSERT_EQ(PlayerEpisodListController::seasonEpisods(state).size(), 12);

  PlayerEpisodListController strip;
  QSignalSpy answers(&strip, &PlayerEpisodListController::answered);
  strip.show(state);
  // The strip's scroll position is asked for after show() and the first layout. It leaves two
  // earlier episodes in view, so 7 - 2 = 5 comes first.
  strip.afterFirstLayout();
  EXPECT_EQ(strip.highlighted(), 7) << "episode 8 plays";
  EXPECT_EQ(strip.firstVisible(), 5) << "episode 6 comes first";

  EXPECT_TRUE(strip.handleKey(Qt::Key_Right));
  EXPECT_EQ(strip.highlighted(), 8);
  EXPECT_TRUE(strip.handleKey(Qt::Key_Left, true)) << "right to left: the left arrow goes on";
  EXPECT_EQ(strip.highlighted(), 9);
  // From 9, five steps would lead to 14; the highlight stops at 11, the last of the twelve.
  for (int i = 0; i < 5; ++i) strip.handleKey(Qt::Key_Right);
  EXPECT_EQ(strip.highlighted(), 11) << "nothing after the last";
  EXPECT_TRUE(strip.handleKey(Qt::Key_Return));
  // The answer is the index within the season, and -1 stands for leaving without a choice.
  // takeFirst() empties the spy, so the next answer is again the first.
  EXPECT_EQ(answers.takeFirst().first().toInt(), 11);
  EXPECT_TRUE(strip.handleKey(Qt::Key_Escape));
  EXPECT_EQ(answers.takeFirst().first().toInt(), -1);
  EXPECT_FALSE(strip.handleKey(Qt::Key_Space));

  PlayerEpisodListController first;
  first.show(state.withSelectedEpisodIndex(0));
  first.afterFirstLayout();
  EXPECT_TRUE(first.handleKey(Qt::Key_Left));
  EXPECT_EQ(first.highlighted(), 0) << "nothing before the first";
  // The value -1 means that no scroll was asked for, which differs from scrolling to episode 0.
  EXPECT_EQ(first.firstVisible(), -1) << "near the start the strip stays put";
  first.clicked(4);
  EXPECT_EQ(first.highlighted(), 4);
}

TEST(TimeCounterTest, ShowsTheUsersFormatAndRefreshesWithinTenSeconds) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  MyApp app(env.services());
  TimeCounterClock clock;
  clock.setApp(&app);
  EXPECT_TRUE(clock.refreshing());
  EXPECT_LE(clock.refreshInterval(), 10'000);
  QDateTime now(QDate(2026, 1, 2), QTime(13, 59, 58));
  // The lambda holds now by reference, so moving the variable forward below moves the clock's time
  // without waiting.
  clock.setNow([&] { return now; });
  EXPECT_EQ(clock.text(), QStringLiteral("13:59"));
  env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("12-hour"));
  // Five seconds after 13:59:58 is 14:00:03, so the new text shows both the changed minute and the
  // changed format. Calling refresh() directly spares the wait for the timer.
  now = now.addSecs(5);
  clock.refresh();
  EXPECT_EQ(clock.text(), QStringLiteral("02:00 PM"));
}
