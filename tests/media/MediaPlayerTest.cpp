/*
 * Plays real clips through MediaPlayer from the suite's HTTP test server and compares what the
 * player reports with what mpv holds and what the server was asked for. A test gives a command,
 * then polls with waitUntil, because mpv answers later through the event loop; a value checked
 * right after a command, with no wait, is one the player must already have set when the call
 * returns. Spies count only what is told after they are attached, so where they are created
 * decides which notifications a test judges. The counters of MpvCore outlive a single player, so
 * tests compare them with a count taken beforehand.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "BusyCores.h"
#include "MediaFixture.h"
#include "platform/media/MpvNames.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

// One container to play. `path` chooses what is streamed and `clip` chooses the expected duration
// and size, so both must mean the same file; `name` becomes the suffix of the test's name.
struct ClipCase {
  const char* name;
  const char* path;
  testmedia::Clip clip;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClipCase; without it a failure would print the struct as raw bytes.
void PrintTo(const ClipCase& c, std::ostream* out) {
  *out << c.name;
}

// GoogleTest runs the inherited SetUpTestSuite for this suite and again for MediaFixture's own
// tests, so each of the two gets a server of its own with an empty request log.
class MediaPlaybackTest : public MediaFixture, public ::testing::WithParamInterface<ClipCase> {};

}  // namespace

// Each container plays: the position advances, duration and picture size are those of the clip,
// and position reports are coalesced well below mpv's per-frame rate.
TEST_P(MediaPlaybackTest, PlaysWithPositionDurationAndSize) {
  const ClipCase& c = GetParam();
  MediaPlayer player(headless());
  ASSERT_TRUE(player.isValid());
  QSignalSpy positions(&player, &MediaPlayer::positionChanged);
  player.open(url(QString::fromLatin1(c.path)));
  EXPECT_TRUE(player.buffering());
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_FALSE(player.buffering());
  EXPECT_FALSE(player.completed());

  const testmedia::ClipInfo info = testmedia::info(c.clip);
  // Playing does not imply that the duration or the picture size has been told yet, so each gets a
  // wait of its own before its exact check.
  EXPECT_TRUE(waitUntil([&] { return player.duration() > 0; }, 5s));
  EXPECT_NEAR(player.duration(), info.durationMs, 150);
  EXPECT_TRUE(waitUntil([&] { return player.width() > 0; }, 5s));
  EXPECT_EQ(player.width(), info.width);
  EXPECT_EQ(player.height(), info.height);
  ASSERT_EQ(player.medias().size(), 1);
  EXPECT_EQ(player.medias().first().url, url(QString::fromLatin1(c.path)));

  // Counting starts here, in steady playback; the reports sent while the item was starting would
  // otherwise use up part of the allowance.
  const qint64 start = player.position();
  positions.clear();
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(waitUntil([&] { return player.position() >= start + 1500; }, 10s));
  // The limit follows the time that really passed, not the 1500 ms of media, so a slow machine
  // does not fail. With 1.62 s measured, ceil(16.2) + 2 = 19 reports are allowed, where one per
  // picture would make about 40.
  const double seconds = clock.elapsed() / 1000.0;
  // 25 pictures a second come from mpv; at most ten reports a second (plus the first) go out.
  EXPECT_LE(positions.count(), static_cast<int>(std::ceil(seconds * 10)) + 2);
  // The lower bound catches the opposite mistake, coalescing so strong that the position hardly
  // moves on screen.
  EXPECT_GE(positions.count(), 3);
  // mpv counts in seconds and the player in milliseconds. The wide margin covers a report still
  // held back by the coalescing and the time between the two reads.
  EXPECT_NEAR(static_cast<double>(player.position()), mpvNumber(player, mpvname::timePos) * 1000.0, 400.0);
}

// The last argument turns `name` into the test's suffix, which GoogleTest requires to be unique
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Containers, MediaPlaybackTest,
                         ::testing::Values(ClipCase{"ts", "/clip.ts", testmedia::Clip::ts},
                                           ClipCase{"mp4", "/clip.mp4", testmedia::Clip::mp4},
                                           ClipCase{"mkv", "/tracks.mkv", testmedia::Clip::mkvTracks}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user agent travels as the request's own User-Agent, other fields as sent (commas included),
// and nothing in a value can add a header line of its own.
TEST_F(MediaFixture, HeaderFieldsReachTheServer) {
  MediaPlayer player(headless());
  // The commas and the semicolon are deliberate: mpv splits list options at commas, so a value
  // passed on without care would arrive cut into pieces.
  const QString agent = QStringLiteral("NorvaneTest/2.0 (X11, Linux; rv:1.0)");
  player.open(url(QStringLiteral("/clip.ts")), {
                                                   {QStringLiteral("http-user-agent"), agent},
                                                   {QStringLiteral("X-Token"), QStringLiteral("a,b, c")},
                                                   {QStringLiteral("Referer"), QStringLiteral("http://panel.invalid/")},
                                                   {QStringLiteral("X-Folded"), QStringLiteral("v\r\nX-Evil: 1")},
                                                   {QStringLiteral("Bad Name"), QStringLiteral("dropped")},
                                               });
  ASSERT_TRUE(waitPlaying(player));
  const auto seen = server().requestsTo(QStringLiteral("/clip.ts"));
  ASSERT_FALSE(seen.isEmpty());
  // mpv may ask for the same item more than once, and each of those requests has to carry the
  // fields, not just the first.
  for (const auto& request : seen) {
    EXPECT_EQ(request.header("User-Agent"), agent.toUtf8());
    EXPECT_EQ(request.header("X-Token"), "a,b, c");
    EXPECT_EQ(request.header("Referer"), "http://panel.invalid/");
    // CR and LF are each replaced by one space, which is why there are two spaces after the "v".
    // The text of the would-be header stays inside the value, and the next check makes sure no
    // X-Evil field came of it.
    EXPECT_EQ(request.header("X-Folded"), "v  X-Evil: 1");
    EXPECT_TRUE(request.header("X-Evil").isEmpty());
    // This key only sets the agent; it must not travel as a field of that name as well.
    EXPECT_TRUE(request.header("http-user-agent").isEmpty());
    for (const auto& [name, value] : request.headers) EXPECT_FALSE(name.contains(' ')) << name.constData();
  }

  // The next item without fields goes out with mpv's own agent, not the previous item's.
  player.open(url(QStringLiteral("/clip.mp4")));
  ASSERT_TRUE(waitPlaying(player));
  const auto next = server().requestsTo(QStringLiteral("/clip.mp4"));
  ASSERT_FALSE(next.isEmpty());
  // Both checks are needed: a different agent alone would also pass if the field had been blanked
  // instead of set back to mpv's default.
  EXPECT_NE(next.first().header("User-Agent"), agent.toUtf8());
  EXPECT_FALSE(next.first().header("User-Agent").isEmpty());
  EXPECT_TRUE(next.first().header("X-Token").isEmpty());
}

TEST_F(MediaFixture, PausesResumesAndTogglesPlayback) {
  MediaPlayer player(headless());
  // Opened without playing: it loads, shows its first picture and waits.
  player.open(url(QStringLiteral("/clip.ts")), {}, false);
  // waitPlaying would time out here, as the item is held. The end of buffering together with a
  // known duration is the sign that it has loaded.
  ASSERT_TRUE(waitUntil([&] { return !player.buffering() && player.duration() > 0; }, 10s));
  EXPECT_FALSE(player.playing());
  // Had playback started by mistake, 600 ms would carry the position well past the limit of 200,
  // which leaves room for the first picture.
  QTest::qWait(600);
  EXPECT_LT(player.position(), 200);

  player.play();
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_TRUE(waitUntil([&] { return player.position() > 1000; }, 10s));

  player.pause();
  // The player answers for itself at once; mpv's own pause property follows later, hence the wait
  // on the next line.
  EXPECT_FALSE(player.playing());
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::pause) == QStringLiteral("yes"); }, 3s));
  // Position reports already under way may still arrive after the pause, so the reference is read
  // only once they have settled.
  QTest::qWait(300);
  const qint64 held = player.position();
  QTest::qWait(700);
  EXPECT_NEAR(player.position(), held, 50);

  player.playOrPause();
  ASSERT_TRUE(waitPlaying(player, 5s));
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::pause) == QStringLiteral("no"); }, 3s));
  ASSERT_TRUE(waitUntil([&] { return player.position() > held + 500; }, 10s));
  player.playOrPause();
  EXPECT_FALSE(player.playing());
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::pause) == QStringLiteral("yes"); }, 3s));
}

TEST_F(MediaFixture, SeeksForwardAndBack) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/clip.mp4")));
  ASSERT_TRUE(waitPlaying(player));

  player.seek(20000);
  EXPECT_EQ(player.position(), 20000);  // reflected at once, so a second step builds on it
  // The player already shows the target, so only mpv's own time can prove that the seek took
  // place.
  ASSERT_TRUE(waitUntil([&] { return std::abs(mpvNumber(player, mpvname::timePos) - 20.0) < 0.6; }, 10s));
  ASSERT_TRUE(waitPlaying(player));
  // More than the 20000 set by seek() itself, so this passes only once fresh reports from mpv move
  // the position on.
  ASSERT_TRUE(waitUntil([&] { return player.position() > 20100; }, 10s));

  player.seek(5000);
  ASSERT_TRUE(waitUntil([&] { return std::abs(mpvNumber(player, mpvname::timePos) - 5.0) < 0.6; }, 10s));
  // The upper bound shuts out reports from around 20000 that were sent before the seek back.
  ASSERT_TRUE(waitUntil([&] { return player.position() >= 5000 && player.position() < 7000; }, 10s));
  EXPECT_TRUE(waitPlaying(player));

  // A target before the start is the start.
  player.seek(-3000);
  EXPECT_EQ(player.position(), 0);
  EXPECT_TRUE(waitUntil([&] { return mpvNumber(player, mpvname::timePos) < 1.0; }, 10s));
}

TEST_F(MediaFixture, VolumeStaysWithinZeroToTwoHundred) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_EQ(player.volume(), 100.0);

  // The order matters for the last row: NaN must leave the volume as it was, so it expects the
  // 137.5 of the row before. NaN compares false with everything, so limiting to a range alone need
  // not stop it. The values are exact in binary, which permits comparing with ==.
  const struct {
    double asked;
    double expected;
  } cases[] = {{50, 50},
               {-10, 0},
               {0, 0},
               {200, 200},
               {250, 200},
               {137.5, 137.5},
               {std::numeric_limits<double>::quiet_NaN(), 137.5}};
  for (const auto& c : cases) {
    player.setVolume(c.asked);
    EXPECT_EQ(player.volume(), c.expected) << "asked " << c.asked;
    EXPECT_TRUE(waitUntil([&] { return mpvNumber(player, mpvname::volume) == c.expected; }, 3s))
        << "asked " << c.asked << ", mpv has " << mpvNumber(player, mpvname::volume);
  }
}

TEST_F(MediaFixture, RateChangesPlaybackSpeed) {
  MediaPlayer player(headless());
  QSignalSpy rates(&player, &MediaPlayer::rateChanged);
  player.open(url(QStringLiteral("/clip.mp4")));
  ASSERT_TRUE(waitPlaying(player));
  player.setRate(2.0);
  EXPECT_EQ(player.rate(), 2.0);
  ASSERT_TRUE(waitUntil([&] { return mpvNumber(player, mpvname::speed) == 2.0; }, 3s));
  // Gives the new speed time to show in the position before measuring starts.
  QTest::qWait(300);

  QElapsedTimer clock;
  const qint64 from = player.position();
  clock.start();
  QTest::qWait(2000);
  const double media = static_cast<double>(player.position() - from);
  const double wall = static_cast<double>(clock.elapsed());
  // At double speed 2000 ms of wall time bring about 4000 ms of media, and at normal speed about
  // 2000. The threshold of 3000 lies between the two and absorbs late position reports.
  EXPECT_GT(media, 1.5 * wall) << "media advanced " << media << " ms in " << wall << " ms";

  player.setRate(1.0);
  EXPECT_TRUE(waitUntil([&] { return mpvNumber(player, mpvname::speed) == 1.0; }, 3s));
  ASSERT_GE(rates.count(), 2);
  EXPECT_EQ(rates.last().first().toDouble(), 1.0);
}

TEST_F(MediaFixture, LoopRepeatsTheItemUntilTurnedOff) {
  MediaPlayer player(headless());
  QSignalSpy completed(&player, &MediaPlayer::completedChanged);
  // Set before open(), so the mode has to be kept and applied to an item that comes later.
  player.setLoop(MediaPlayer::LoopMode::single);
  EXPECT_EQ(player.loop(), MediaPlayer::LoopMode::single);
  player.open(url(QStringLiteral("/short.mp4")));
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_EQ(mpvText(player, mpvname::loopFile), QStringLiteral("inf"));

  // Past the end of the 3-second clip the position starts again from the beginning.
  qint64 furthest = 0;
  // A low position alone would be true at the very start, so it counts only after the position has
  // been at 2000 or more: 2900 followed by 40 is a wrap. The result of waitUntil is not checked,
  // so that the message below can say how far playback came.
  bool wrapped = false;
  waitUntil(
      [&] {
        furthest = std::max(furthest, player.position());
        wrapped = furthest >= 2000 && player.position() < 1000;
        return wrapped;
      },
      15s);
  EXPECT_TRUE(wrapped) << "furthest position " << furthest;
  // Going round is not an end: a listener that moves to the next episode on completion must not be
  // called.
  EXPECT_EQ(completed.count(), 0);
  EXPECT_TRUE(player.playing());

  // Turned off in the middle of a pass, so the item plays on to its end and only then completes.
  player.setLoop(MediaPlayer::LoopMode::none);
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::loopFile) == QStringLiteral("no"); }, 3s));
  EXPECT_EQ(player.loop(), MediaPlayer::LoopMode::none);
  EXPECT_TRUE(waitUntil([&] { return player.completed(); }, 10s));
}

TEST_F(MediaFixture, CompletesAtTheEndAndPlayStartsOver) {
  MediaPlayer player(headless());
  QSignalSpy completed(&player, &MediaPlayer::completedChanged);
  QSignalSpy playing(&player, &MediaPlayer::playingChanged);
  player.open(url(QStringLiteral("/short.mp4")));
  ASSERT_TRUE(waitUntil([&] { return completed.count() > 0; }, 15s));
  EXPECT_TRUE(completed.first().first().toBool());
  EXPECT_TRUE(player.completed());
  EXPECT_FALSE(player.playing());
  EXPECT_FALSE(player.buffering());
  // The last picture stays, with the position at the end and the duration still known.
  EXPECT_NEAR(player.duration(), 3000, 150);
  EXPECT_GE(player.position(), 2800);
  // At least two changes: to playing at the start and to not playing at the end.
  ASSERT_GE(playing.count(), 2);
  EXPECT_FALSE(playing.last().first().toBool());

  player.play();
  ASSERT_TRUE(waitPlaying(player, 10s));
  EXPECT_FALSE(player.completed());
  // The position was held at 2800 or later, so a value below 2000 shows a fresh start and not a
  // resume at the end. Reaching completion again below shows that the state was properly reset.
  EXPECT_LT(player.position(), 2000);
  ASSERT_TRUE(waitUntil([&] { return player.completed(); }, 15s));
}

// The next item opened after one that played to its end (held paused on its last picture) plays:
// the next episode after an episode. mpv pauses an item at its end again when told to play on, so
// the order in which the pause and the new item reach it decides; tried on busy cores, many rounds.
TEST_F(MediaFixture, AnItemOpenedAfterOneThatEndedPlays) {
  MediaPlayer player(headless());
  testutil::BusyCores busy;
  // As the player pages do: the next item is opened as soon as the end is told, and a moment later.
  bool atOnce = true;
  // Lets only the first completion of a round act. It is set before open() is called from the
  // handler, so nothing told during that call can open the item a second time.
  bool ended = false;
  QObject::connect(&player, &MediaPlayer::completedChanged, &player, [&](bool completed) {
    if (!completed || ended) return;
    ended = true;
    if (atOnce) player.open(url(QStringLiteral("/clip.mp4")));
  });
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Even rounds open the next item from inside the notification. Rounds 1, 5 and 9 open it after
    // a wait of 0 ms, and rounds 3, 7 and 11 after 300 ms, when the pause at the end has had time
    // to settle.
    atOnce = round % 2 == 0;
    ended = false;
    player.open(url(QStringLiteral("/short.mp4")));
    ASSERT_TRUE(waitPlaying(player, 20s));
    // Leaves about 0.3 s of the 3-second clip, so that twelve rounds stay short.
    player.seek(2700);
    ASSERT_TRUE(waitUntil([&] { return ended; }, 20s)) << "the short item ends";
    if (!atOnce) {
      QTest::qWait(round % 4 == 1 ? 0 : 300);
      player.open(url(QStringLiteral("/clip.mp4")));
    }
    // open() sets the position back to 0, so 300 has to come from the new item and not from the
    // end of the short one. Playing alone could be a brief moment before a late pause lands.
    ASSERT_TRUE(waitUntil([&] { return player.playing() && player.position() >= 300; }, 20s))
        << "the item opened after the end plays";
  }
}

TEST_F(MediaFixture, ListsTracksAndSwitchesThem) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/tracks.mkv")));
  ASSERT_TRUE(waitPlaying(player));
  // The list begins with the two choices "auto" and "no", so the clip's two audio tracks make 4;
  // one subtitle or video track makes 3.
  ASSERT_TRUE(waitUntil([&] { return player.audioTracks().size() == 4; }, 5s));

  const auto audio = player.audioTracks();
  EXPECT_EQ(audio[0].id, QStringLiteral("auto"));
  EXPECT_EQ(audio[1].id, QStringLiteral("no"));
  EXPECT_EQ(audio[2], (MediaTrack{QStringLiteral("1"), TrackType::audio, QStringLiteral("eng"),
                                  QStringLiteral("English Stereo")}));
  EXPECT_EQ(audio[3],
            (MediaTrack{QStringLiteral("2"), TrackType::audio, QStringLiteral("fra"), QStringLiteral("Francais")}));
  const auto subtitles = player.subtitleTracks();
  ASSERT_EQ(subtitles.size(), 3);
  EXPECT_EQ(subtitles[2],
            (MediaTrack{QStringLiteral("1"), TrackType::subtitle, QStringLiteral("eng"), QStringLiteral("English")}));
  ASSERT_EQ(player.videoTracks().size(), 3);
  EXPECT_EQ(player.videoTracks()[2].type, TrackType::video);
  // The choice was left to mpv, and the player names the track that was picked, not "auto".
  EXPECT_EQ(player.currentAudioTrack().id, QStringLiteral("1"));

  EXPECT_TRUE(player.setAudioTrack(QStringLiteral("2")));
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::audioId) == QStringLiteral("2"); }, 5s));
  EXPECT_EQ(player.currentAudioTrack().language, QStringLiteral("fra"));

  EXPECT_TRUE(player.setSubtitleTrack(QStringLiteral("1")));
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::subtitleId) == QStringLiteral("1"); }, 5s));
  EXPECT_EQ(player.currentSubtitleTrack().title, QStringLiteral("English"));
  EXPECT_TRUE(player.setSubtitleTrack(QStringLiteral("no")));
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::subtitleId) == QStringLiteral("no"); }, 5s));
  EXPECT_EQ(player.currentSubtitleTrack().id, QStringLiteral("no"));
  EXPECT_TRUE(player.setAudioTrack(QStringLiteral("auto")));
  // Back on "auto", mpv picks track 1 again although 2 was chosen by hand before.
  EXPECT_TRUE(waitUntil([&] { return mpvText(player, mpvname::audioId) == QStringLiteral("1"); }, 5s));

  // Anything but a listed number, "auto" or "no" is refused and changes nothing.
  for (const char* bad : {"", "0", "-1", "01", "abc", "1,2", "2; quit"}) {
    EXPECT_FALSE(player.setSubtitleTrack(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(player.setAudioTrack(QString::fromLatin1(bad))) << bad;
  }
  // A refused value that reached mpv all the same would need a moment to show; "01" or "1,2"
  // could, for example, be read as track 1.
  QTest::qWait(200);
  EXPECT_EQ(mpvText(player, mpvname::subtitleId), QStringLiteral("no"));
  EXPECT_TRUE(player.playing());
}

// A server that sends its headers and then nothing keeps the player buffering, never playing.
TEST_F(MediaFixture, StalledServerReportsBufferingFromTheStart) {
  MediaPlayer player(headless());
  QSignalSpy buffering(&player, &MediaPlayer::bufferingChanged);
  QSignalSpy playing(&player, &MediaPlayer::playingChanged);
  player.open(url(QStringLiteral("/stall-start.ts")));
  ASSERT_GE(buffering.count(), 1);
  EXPECT_TRUE(buffering.first().first().toBool());
  // The request has arrived, so the wait that follows tests a silent server and not a connection
  // still being made.
  ASSERT_TRUE(waitUntil([&] { return !server().requestsTo(QStringLiteral("/stall-start.ts")).isEmpty(); }, 5s));
  QTest::qWait(2500);
  EXPECT_TRUE(player.buffering());
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(playing.count(), 0);
}

// A stream that stops in the middle turns from playing to buffering.
TEST_F(MediaFixture, StalledServerReportsBufferingAfterPlaying) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/stall-middle.ts")));
  ASSERT_TRUE(waitPlaying(player));
  // Attached only now, so that the buffering from opening the item is not counted as the stall.
  QSignalSpy buffering(&player, &MediaPlayer::bufferingChanged);
  ASSERT_TRUE(waitUntil([&] { return player.buffering(); }, 15s)) << "position " << player.position();
  EXPECT_FALSE(player.playing());
  EXPECT_FALSE(player.completed());
  ASSERT_GE(buffering.count(), 1);
  EXPECT_TRUE(buffering.last().first().toBool());
  // Ties the report to its cause: mpv has stopped itself for lack of data, and nobody has paused
  // it.
  EXPECT_EQ(mpvText(player, mpvname::pausedForCache), QStringLiteral("yes"));
}

TEST_F(MediaFixture, UnreachableItemsEndWithoutPlaying) {
  const QString cases[] = {url(QStringLiteral("/missing.ts")),
                           testutil::MediaTestServer::closedUrl(QStringLiteral("/clip.ts"))};
  for (const QString& address : cases) {
    SCOPED_TRACE(address.toStdString());
    MediaPlayer player(headless());
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy playing(&player, &MediaPlayer::playingChanged);
    player.open(address);
    EXPECT_TRUE(player.buffering());
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, 15s));
    EXPECT_FALSE(errors.first().first().toString().isEmpty());
    EXPECT_FALSE(player.buffering());
    EXPECT_FALSE(player.playing());
    // A failed item must not look like a finished one, or a listener would take the error for the
    // end of an episode.
    EXPECT_FALSE(player.completed());
    EXPECT_EQ(player.duration(), 0);
    EXPECT_EQ(playing.count(), 0);
    ASSERT_EQ(player.medias().size(), 1);
    EXPECT_EQ(player.medias().first().url, address);
  }
  // Shows that the first case failed on the server's answer and not for want of a connection.
  EXPECT_FALSE(server().requestsTo(QStringLiteral("/missing.ts")).isEmpty());
}

TEST_F(MediaFixture, DisposeDuringPlaybackStopsEverything) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/live.ts")));
  ASSERT_TRUE(waitPlaying(player));
  ASSERT_EQ(server().activeStreams(QStringLiteral("/live.ts")), 1);
  // Held weakly, since a shared pointer here would keep the core alive and the check for its end
  // could not pass.
  std::weak_ptr<MpvCore> core = player.core();
  QSignalSpy disposed(&player, &MediaPlayer::disposed);
  QSignalSpy playing(&player, &MediaPlayer::playingChanged);

  player.dispose();
  EXPECT_EQ(disposed.count(), 1);
  EXPECT_FALSE(player.isValid());
  EXPECT_TRUE(core.expired()) << "no video view holds the core: it is gone";
  EXPECT_FALSE(player.playing());
  ASSERT_EQ(playing.count(), 1);

  // Commands after disposal do nothing, and nothing else is reported.
  const int requestsBefore = server().requests().size();
  player.open(url(QStringLiteral("/clip.mp4")));
  player.play();
  player.seek(1000);
  player.setVolume(10);
  EXPECT_FALSE(player.setAudioTrack(QStringLiteral("1")));
  player.dispose();
  QTest::qWait(500);
  EXPECT_EQ(server().requests().size(), requestsBefore);
  EXPECT_EQ(disposed.count(), 1);
  EXPECT_EQ(playing.count(), 1);
  // The connection closes a little later than dispose() returns, because mpv shuts down on another
  // thread.
  EXPECT_TRUE(waitUntil([&] { return server().activeStreams(QStringLiteral("/live.ts")) == 0; }, 5s));
}

TEST_F(MediaFixture, DisposeWhileStalledAndDeleteFromASignal) {
  {
    MediaPlayer stalled(headless());
    stalled.open(url(QStringLiteral("/stall-start.ts")));
    ASSERT_TRUE(waitUntil([&] { return !server().requestsTo(QStringLiteral("/stall-start.ts")).isEmpty(); }, 5s));
    stalled.dispose();
    EXPECT_FALSE(stalled.buffering());
  }
  // A listener may delete the player from inside one of its notifications.
  auto* player = new MediaPlayer(headless());
  // Becomes null when the player is destroyed, so the test can watch for the deletion without
  // touching freed memory.
  QPointer<MediaPlayer> watch(player);
  QObject::connect(player, &MediaPlayer::positionChanged, [player](qint64 position) {
    if (position > 500) delete player;
  });
  player->open(url(QStringLiteral("/clip.ts")));
  EXPECT_TRUE(waitUntil([&] { return watch.isNull(); }, 15s));
  // Gives events that were already queued the chance to arrive after the deletion, while the test
  // is still running to notice a crash.
  QTest::qWait(300);
}

// Opening another item in a playing player (a channel change) keeps its core.
TEST_F(MediaFixture, ZappingReusesTheCore) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  const int cores = MpvCore::createdCount();
  // Holding the core also keeps its address in use, so the comparison below cannot be fooled by a
  // new core placed at the same address.
  const auto core = player.core();
  QSignalSpy buffering(&player, &MediaPlayer::bufferingChanged);

  player.open(url(QStringLiteral("/clip.mp4")));
  // The new item's state is in place as soon as open() returns; otherwise the wait for playing
  // could be met by the channel being left.
  EXPECT_TRUE(player.buffering());
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(player.position(), 0);
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_EQ(player.medias().first().url, url(QStringLiteral("/clip.mp4")));
  EXPECT_FALSE(server().requestsTo(QStringLiteral("/clip.mp4")).isEmpty());
  EXPECT_LT(player.position(), 5000);
  EXPECT_EQ(player.core(), core);
  EXPECT_EQ(MpvCore::createdCount(), cores);

  // Changing channel several times in a row ends on the last one, playing, not stuck buffering.
  player.open(url(QStringLiteral("/stall-start.ts")));
  player.open(url(QStringLiteral("/missing.ts")));
  player.open(url(QStringLiteral("/tracks.mkv")));
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_FALSE(player.buffering());
  // The width tells which item won: 640 belongs to the last one opened.
  EXPECT_TRUE(waitUntil([&] { return player.width() == 640; }, 5s));
  // Late events of the two abandoned items, such as the error of the missing one, must not stop
  // the item now playing.
  QTest::qWait(500);
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(MpvCore::createdCount(), cores);
}

TEST_F(MediaFixture, BufferSizeReachesMpv) {
  auto demuxerBytes = [](const MediaPlayer& player) {
    // Stays at -1 if mpv refuses the read, which matches neither expected size.
    int64_t bytes = -1;
    mpv_get_property(player.core()->handle(), mpvname::demuxerMaxBytes, MPV_FORMAT_INT64, &bytes);
    return bytes;
  };
  // Nothing is opened in this test: the size has to be set when the player is created.
  MediaPlayer wrapperDefault(headless());
  EXPECT_EQ(demuxerBytes(wrapperDefault), MediaPlayer::defaultBufferSize);
  auto configuration = headless();
  // 64 MiB, that is 64 * 1024 * 1024 bytes.
  configuration.bufferSize = 67108864;
  MediaPlayer live(configuration);
  EXPECT_EQ(demuxerBytes(live), 67108864);
  // Embedded: no user configuration files and no site helper programs.
  EXPECT_EQ(mpvText(live, mpvname::ytdl), QStringLiteral("no"));
  EXPECT_EQ(mpvText(live, mpvname::config), QStringLiteral("no"));
}
