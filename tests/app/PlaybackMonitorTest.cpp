#include <gtest/gtest.h>

#include <QSignalSpy>
#include <ostream>

#include "support/TestUtil.h"
#include "views/player/PlaybackMonitor.h"

using namespace std::chrono_literals;
using playback::MonitorCounters;
using playback::MonitorInput;
using playback::MonitorVerdict;
using playback::PlayerSample;

namespace {

const char* statusName(PlayerStatus status);

}  // namespace

namespace playback {

void PrintTo(const MonitorVerdict& v, std::ostream* out) {
  *out << "{" << statusName(v.status) << ", retries " << v.counters.retryCount << ", ticks "
       << v.counters.bufferingTicks << (v.retry ? ", retry" : "") << (v.ended ? ", ended" : "")
       << (v.finishing ? ", finishing" : "") << "}";
}

}  // namespace playback

namespace {

const char* statusName(PlayerStatus status) {
  switch (status) {
    case PlayerStatus::none:
      return "none";
    case PlayerStatus::playing:
      return "playing";
    case PlayerStatus::buffering:
      return "buffering";
    case PlayerStatus::error:
      return "error";
  }
  return "?";
}

// Player states as the monitor sees them (positions and durations in milliseconds).
PlayerSample playingMedia(qint64 positionMs = 5000, qint64 durationMs = 60000) {
  return {true, false, false, positionMs, durationMs};
}
PlayerSample playingWithoutMedia(qint64 durationMs) {
  return {true, false, false, 0, durationMs};
}
PlayerSample loading() {
  return {false, true, false, 0, 0};
}
PlayerSample stopped() {
  return {false, false, false, 0, 0};
}
PlayerSample fileEnded(qint64 positionMs, qint64 durationMs) {
  return {false, false, true, positionMs, durationMs};
}

struct TickCase {
  const char* name;
  MonitorInput input;
  MonitorVerdict expected;
};

void PrintTo(const TickCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr auto none = PlayerStatus::none;
constexpr auto playing = PlayerStatus::playing;
constexpr auto buffering = PlayerStatus::buffering;
constexpr auto error = PlayerStatus::error;

MonitorInput in(PlayerStatus status, MonitorCounters counters, PlayerSample player, bool held = false,
                bool live = false) {
  return {status, counters, held, live, player};
}
MonitorVerdict out(PlayerStatus status, MonitorCounters counters, bool retry = false, bool ended = false,
                   bool finishing = false) {
  return {status, counters, retry, ended, finishing};
}

class MonitorTickTable : public ::testing::TestWithParam<TickCase> {};

}  // namespace

TEST_P(MonitorTickTable, Verdict) {
  const TickCase& c = GetParam();
  EXPECT_EQ(playback::tick(c.input), c.expected);
}

// (player state, counters) -> (status, counters, retry): every branch of a tick and its bounds.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorTickTable,
    ::testing::Values(
        // Real playing clears both counters, whatever came before.
        TickCase{"playingAfterRetries", in(buffering, {2, 15}, playingMedia()), out(playing, {0, 0})},
        TickCase{"playingAfterError", in(error, {3, 21}, playingMedia()), out(playing, {0, 0})},
        // "Playing" with no media behind it yet is still buffering; 101 ms is real media.
        TickCase{"playingWithoutMedia", in(none, {0, 0}, playingWithoutMedia(100)), out(buffering, {0, 1})},
        TickCase{"playingFirstRealMedia", in(buffering, {0, 4}, playingWithoutMedia(101)), out(playing, {0, 0})},
        // Buffering counts up to 21 ticks, then the stream is dead; the error stays while it buffers.
        TickCase{"bufferingFirstTick", in(none, {0, 0}, loading()), out(buffering, {0, 1})},
        TickCase{"buffering21stTick", in(buffering, {0, 20}, loading()), out(buffering, {0, 21})},
        TickCase{"bufferingBudgetSpent", in(buffering, {0, 21}, loading()), out(error, {0, 21})},
        TickCase{"bufferingAfterError", in(error, {0, 21}, loading()), out(error, {0, 21})},
        TickCase{"bufferingKeepsRetries", in(buffering, {2, 3}, loading()), out(buffering, {2, 4})},
        // A stopped stream is re-opened three times, each with a fresh buffering budget, then given up.
        TickCase{"stoppedFirstRetry", in(playing, {0, 0}, stopped()), out(playing, {1, 0}, true)},
        TickCase{"stoppedThirdRetry", in(buffering, {2, 9}, stopped()), out(buffering, {3, 0}, true)},
        TickCase{"stoppedRetriesSpent", in(buffering, {3, 0}, stopped()), out(error, {3, 0})},
        TickCase{"stoppedInError", in(error, {3, 0}, stopped()), out(error, {3, 0})},
        TickCase{"stoppedAfterBufferingError", in(error, {0, 21}, stopped()), out(error, {0, 21})},
        // A deliberate pause is not judged: no count, no retry, no spinner; the picture and the error stay.
        TickCase{"heldStopped", in(playing, {0, 0}, stopped(), true), out(playing, {0, 0})},
        TickCase{"heldBuffering", in(buffering, {1, 5}, loading(), true), out(none, {1, 5})},
        TickCase{"heldInError", in(error, {3, 0}, stopped(), true), out(error, {3, 0})},
        TickCase{"heldEndOfFile", in(playing, {0, 0}, fileEnded(29000, 30000), true), out(playing, {0, 0})},
        // The end of file near the duration is the item's end; elsewhere it is a dropped connection.
        TickCase{"endOfFileAtEnd", in(playing, {0, 0}, fileEnded(29960, 30000)), out(playing, {0, 0}, false, true)},
        TickCase{"endOfFileFiveSecondsShort", in(playing, {0, 0}, fileEnded(25000, 30000)),
                 out(playing, {0, 0}, false, true)},
        TickCase{"endOfFileJustOverFiveSecondsShort", in(playing, {0, 0}, fileEnded(24999, 30000)),
                 out(playing, {1, 0}, true, false, true)},
        TickCase{"endOfFileMidway", in(playing, {0, 0}, fileEnded(12000, 60000)), out(playing, {1, 0}, true)},
        TickCase{"endOfFileUnknownDuration", in(playing, {0, 0}, fileEnded(3000, 0)), out(playing, {1, 0}, true)},
        TickCase{"endOfFileLive", in(playing, {1, 0}, fileEnded(3000, 3000), false, true), out(playing, {2, 0}, true)},
        TickCase{"endOfFileRetriesSpent", in(buffering, {3, 0}, fileEnded(3000, 0)), out(error, {3, 0})},
        // A few seconds from the end (remaining whole seconds 6 to 29), paused or not.
        TickCase{"finishing20sLeft", in(playing, {0, 0}, playingMedia(80000, 100000)),
                 out(playing, {0, 0}, false, false, true)},
        TickCase{"finishing6sLeft", in(playing, {0, 0}, playingMedia(94000, 100000)),
                 out(playing, {0, 0}, false, false, true)},
        TickCase{"finishing29sLeftHeld", in(playing, {0, 0}, {false, false, false, 71000, 100000}, true),
                 out(playing, {0, 0}, false, false, true)},
        TickCase{"notFinishing30sLeft", in(playing, {0, 0}, playingMedia(70000, 100000)), out(playing, {0, 0})},
        TickCase{"notFinishing5sLeft", in(playing, {0, 0}, playingMedia(95000, 100000)), out(playing, {0, 0})},
        TickCase{"notFinishingAtStart", in(playing, {0, 0}, playingMedia(999, 20000)), out(playing, {0, 0})}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// A stream that played and then buffers (its source stopped sending, the connection stays) is
// re-opened after kStallReopenTicks, within a budget of its own; before the first picture, and once
// that budget is spent, buffering runs its full course to the error.
TEST(PlaybackMonitorRules, StallAfterPlayingIsReopenedWithinItsOwnBudget) {
  struct Case {
    const char* name;
    bool hasPlayed;
    int stallReopens;
    MonitorCounters counters;
    PlayerSample player;
    MonitorVerdict expected;
  };
  MonitorVerdict reopen = out(buffering, {0, 0}, true);
  reopen.stallReopen = true;
  MonitorVerdict reopenKeepsRetries = out(buffering, {2, 0}, true);
  reopenKeepsRetries.stallReopen = true;
  const Case cases[] = {
      {"playedNinthTick", true, 0, {0, 9}, loading(), out(buffering, {0, 10})},
      {"playedTenthTickReopens", true, 0, {0, 10}, loading(), reopen},
      {"playedLastReopen", true, playback::kRetryLimit - 1, {0, 10}, loading(), reopen},
      {"reopenLeavesStopRetriesAlone", true, 0, {2, 10}, loading(), reopenKeepsRetries},
      {"budgetSpentKeepsCounting", true, playback::kRetryLimit, {0, 10}, loading(), out(buffering, {0, 11})},
      {"budgetSpentEndsInError", true, playback::kRetryLimit, {0, 21}, loading(), out(error, {0, 21})},
      {"slowStartIsNoStall", false, 0, {0, 10}, loading(), out(buffering, {0, 11})},
      {"playingWithoutMediaAfterPlaying", true, 0, {0, 10}, playingWithoutMedia(0), reopen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonitorInput input = in(buffering, c.counters, c.player, false, true);
    input.hasPlayed = c.hasPlayed;
    input.stallReopens = c.stallReopens;
    EXPECT_EQ(playback::tick(input), c.expected);
  }
}

TEST(PlaybackMonitorRules, BufferingNotificationShowsTheSpinnerUnlessHeld) {
  EXPECT_EQ(playback::onBufferingStarted(in(none, {}, loading())), buffering);
  EXPECT_EQ(playback::onBufferingStarted(in(error, {0, 21}, loading())), buffering);
  EXPECT_EQ(playback::onBufferingStarted(in(playing, {}, loading(), true)), playing);
  EXPECT_EQ(playback::onBufferingStarted(in(buffering, {}, loading(), true)), none);
}

TEST(PlaybackMonitorRules, NoSignalOnlyForALiveStreamOrNothingLoaded) {
  EXPECT_TRUE(playback::showsNoSignal(error, 0, false));
  EXPECT_TRUE(playback::showsNoSignal(error, 999, false));
  EXPECT_FALSE(playback::showsNoSignal(error, 1000, false)) << "a movie in error keeps only its controls";
  EXPECT_TRUE(playback::showsNoSignal(error, 8000, true)) << "a live duration is only what was received";
  EXPECT_FALSE(playback::showsNoSignal(buffering, 0, true));
  EXPECT_FALSE(playback::showsNoSignal(none, 0, true));
}

TEST(PlaybackMonitorRules, OpensOnANewAddressOrARetryOnly) {
  struct Case {
    const char* opened;
    const char* url;
    bool retry;
    bool enabled;
    bool open;
  };
  const Case cases[] = {
      {"", "http://a/1.ts", false, true, true},                // nothing opened yet
      {"http://a/1.ts", "http://a/1.ts", false, true, false},  // a rebuild while it loads or plays
      {"http://a/1.ts", "http://a/2.ts", false, true, true},   // another channel
      {"http://a/1.ts", "http://a/1.ts", true, true, true},    // the monitor asked for a re-open
      {"", "http://a/1.ts", false, false, false},              // playing disabled: a black preview
      {"http://a/1.ts", "http://a/2.ts", true, false, false},
      {"http://a/1.ts", "", true, true, false},  // nothing to open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opened) + " -> " + c.url);
    EXPECT_EQ(playback::shouldOpen(QString::fromLatin1(c.opened), QString::fromLatin1(c.url), c.retry, c.enabled),
              c.open);
  }
}

namespace {

// A player whose state the test sets; it notifies like MediaPlayer does.
class ScriptedSource : public PlaybackSource {
 public:
  PlayerSample state;
  QString url;

  PlayerSample sample() const override { return state; }
  QString openedUrl() const override { return url; }

  void open(const QString& address) {
    url = address;
    state = loading();
    emit opened();
    emit bufferingStarted();
  }
  void reachEndOfFile(qint64 positionMs, qint64 durationMs) {
    state = fileEnded(positionMs, durationMs);
    emit endOfFile();
  }
};

// The monitor with its timer left alone: the tests call tick() themselves.
class PlaybackMonitorDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    monitor.setTickInterval(24 * 3600 * 1000);
    monitor.setSource(&source);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) monitor.tick();
  }

  ScriptedSource source;
  PlaybackMonitor monitor;
};

}  // namespace

// About 21 seconds of spinner, then the error with the no-signal picture; never a re-open.
TEST_F(PlaybackMonitorDriver, StreamThatNeverStartsEndsInNoSignal) {
  QSignalSpy retries(&monitor, &PlaybackMonitor::retry);
  source.open(QStringLiteral("http://panel/live/1.ts"));
  EXPECT_TRUE(monitor.spinnerShown()) << "shown at once, before the first tick";
  for (int tick = 1; tick <= playback::kBufferingTickLimit; ++tick) {
    monitor.tick();
    ASSERT_TRUE(monitor.spinnerShown()) << "tick " << tick;
    ASSERT_FALSE(monitor.noSignalShown());
  }
  monitor.tick();
  EXPECT_EQ(monitor.status(), error);
  EXPECT_FALSE(monitor.spinnerShown());
  EXPECT_TRUE(monitor.noSignalShown());
  ticks(30);
  EXPECT_EQ(monitor.status(), error);
  EXPECT_EQ(retries.count(), 0);
}

// Three re-opens, each made by the host before the next tick, then the error stays.
TEST_F(PlaybackMonitorDriver, StoppedStreamIsReopenedThreeTimesThenGivenUp) {
  monitor.setLive(true);
  const QString address = QStringLiteral("http://panel/live/1.ts");
  source.open(address);
  source.state = playingMedia();
  monitor.tick();
  ASSERT_EQ(monitor.status(), playing);

  int reopens = 0;
  QObject::connect(&monitor, &PlaybackMonitor::retry, [&] {
    EXPECT_TRUE(monitor.retryRequested());
    EXPECT_TRUE(monitor.shouldOpen(address, true)) << "the host's rebuild opens the same address again";
    ++reopens;
    source.open(address);
    source.state = stopped();  // the re-open fails at once
  });
  source.state = stopped();
  for (int tick = 0; tick < 10; ++tick) monitor.tick();
  EXPECT_EQ(reopens, playback::kRetryLimit);
  EXPECT_EQ(monitor.status(), error);
  EXPECT_TRUE(monitor.noSignalShown());
  EXPECT_FALSE(monitor.retryRequested());
  EXPECT_FALSE(monitor.shouldOpen(address, true)) << "a rebuild in the error state opens nothing";

  // The stream comes back: a moment of real playing clears everything.
  source.state = playingMedia();
  monitor.tick();
  EXPECT_EQ(monitor.status(), playing);
  EXPECT_EQ(monitor.counters(), MonitorCounters{});
  EXPECT_FALSE(monitor.noSignalShown());
}

// A preview held under another page (or with playing disabled) is not judged, and its counters are
// its own: the player the user watches keeps its full budget.
TEST_F(PlaybackMonitorDriver, HeldPlayersAreNotJudgedAndCountersArePerPlayer) {
  ScriptedSource watched;
  PlaybackMonitor other;
  other.setTickInterval(24 * 3600 * 1000);
  other.setSource(&watched);
  QSignalSpy previewRetries(&monitor, &PlaybackMonitor::retry);
  QSignalSpy otherRetries(&other, &PlaybackMonitor::retry);

  // The preview's stream stops and is re-opened twice; then the catch-up page covers the preview
  // and its player is paused.
  source.open(QStringLiteral("http://panel/live/1.ts"));
  source.state = stopped();
  ticks(2);
  ASSERT_EQ(previewRetries.count(), 2);
  source.state = loading();
  monitor.tick();
  ASSERT_TRUE(monitor.spinnerShown());
  monitor.setActive(false);
  EXPECT_FALSE(monitor.spinnerShown()) << "no spinner over a player paused on purpose";
  source.state = stopped();

  // The catch-up player's stream stops too: it gets its own three re-opens, whatever the preview
  // went through, while the held preview is left alone.
  watched.open(QStringLiteral("http://panel/timeshift/1.ts"));
  watched.state = stopped();
  for (int tick = 0; tick < 40; ++tick) {
    monitor.tick();
    other.tick();
  }
  EXPECT_EQ(otherRetries.count(), playback::kRetryLimit);
  EXPECT_EQ(other.status(), error);
  EXPECT_EQ(previewRetries.count(), 2);
  EXPECT_EQ(monitor.status(), none);
  EXPECT_EQ(monitor.counters(), (MonitorCounters{2, 1}));

  // The user's pause and the host's hold are separate; either one holds.
  monitor.setActive(true);
  monitor.setPaused(true);
  ticks(5);
  EXPECT_EQ(previewRetries.count(), 2);
  monitor.setPaused(false);
  monitor.tick();
  EXPECT_EQ(previewRetries.count(), 3) << "judged again once nothing holds it";
}

// mpv reports the end of a file both at the end of a movie and when the connection drops.
TEST_F(PlaybackMonitorDriver, EndOfFileEndsTheItemOnlyNearItsDuration) {
  QSignalSpy ended(&monitor, &PlaybackMonitor::ended);
  QSignalSpy retries(&monitor, &PlaybackMonitor::retry);
  source.open(QStringLiteral("http://panel/movie/7.mp4"));
  source.state = playingMedia(28000, 30000);
  monitor.tick();

  source.reachEndOfFile(29950, 30000);
  EXPECT_EQ(ended.count(), 1) << "at once, not at the next tick";
  EXPECT_TRUE(monitor.paused());
  ticks(5);
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(retries.count(), 0);
  EXPECT_EQ(monitor.status(), playing) << "the last picture stays; no spinner, no error";

  // Another movie whose connection drops at 12 s of 30 s: a stall, re-opened.
  source.open(QStringLiteral("http://panel/movie/8.mp4"));
  EXPECT_FALSE(monitor.paused()) << "pausing belongs to the item that ended";
  source.state = playingMedia(12000, 30000);
  monitor.tick();
  source.reachEndOfFile(12000, 30000);
  EXPECT_EQ(ended.count(), 1);
  monitor.tick();
  EXPECT_EQ(retries.count(), 1);
  EXPECT_EQ(ended.count(), 1);
}

// A re-open of the same address keeps the count; another address starts over.
TEST_F(PlaybackMonitorDriver, CountersStartOverOnAnotherAddressOnly) {
  source.open(QStringLiteral("http://panel/live/1.ts"));
  source.state = stopped();
  ticks(2);
  ASSERT_EQ(monitor.retryCount(), 2);
  source.open(QStringLiteral("http://panel/live/1.ts"));
  ticks(3);
  EXPECT_EQ(monitor.counters(), (MonitorCounters{2, 3}));
  source.open(QStringLiteral("http://panel/live/2.ts"));
  EXPECT_EQ(monitor.counters(), MonitorCounters{});
  EXPECT_TRUE(monitor.spinnerShown());
  ticks(3);
  monitor.resetCounters();
  EXPECT_EQ(monitor.counters(), MonitorCounters{});
}

// The timer runs the ticks at the interval it is given.
TEST_F(PlaybackMonitorDriver, TimerDrivesTheTicks) {
  QSignalSpy status(&monitor, &PlaybackMonitor::statusChanged);
  monitor.setTickInterval(5);
  source.open(QStringLiteral("http://panel/live/1.ts"));
  ASSERT_TRUE(testutil::waitUntil([&] { return monitor.status() == error; }, 10s));
  EXPECT_EQ(monitor.bufferingTicks(), playback::kBufferingTickLimit);
  monitor.setSource(nullptr);
  EXPECT_EQ(monitor.status(), none);
  const int changes = status.count();
  QTest::qWait(50);
  EXPECT_EQ(status.count(), changes) << "no ticks without a player";
}
