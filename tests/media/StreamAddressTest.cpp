// The media engine opens network streams only: playlist entries are outside input, and mpv would
// otherwise read local files or build streams of its own from them.

#include <QSignalSpy>

#include "MediaFixture.h"
#include "platform/media/MpvNames.h"
#include "platform/media/StreamAddress.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

TEST(StreamAddress, OnlyNetworkStreamsPass) {
  const struct {
    const char* address;
    bool network;
  } cases[] = {
      {"http://panel.example:8080/live/u/p/1.ts", true},
      {"https://cdn.example/hls/index.m3u8", true},
      {"HTTP://PANEL.EXAMPLE/1.ts", true},
      {"Https://panel.example/1.mp4", true},
      {"rtmp://live.example/app/stream", true},
      {"rtmps://live.example/app/stream", true},
      {"rtsp://camera.example:554/stream", true},
      {"rtp://239.0.0.1:5004", true},
      {"udp://@239.0.0.1:1234", true},
      {"mms://media.example/stream", true},
      {"srt://relay.example:9000", true},
      // Local files and paths, however they are written.
      {"file:///etc/hostname", false},
      {"FILE:///etc/hostname", false},
      {"file:///x?http:", false},
      {"file://localhost/etc/hostname", false},
      {"/etc/hostname", false},
      {"./clip.ts?http://x", false},
      {"C:\\Videos\\clip.ts", false},
      {"clip.ts", false},
      // mpv's own schemes.
      {"edl://%10%file:///etc/hostname", false},
      {"EDL://x", false},
      {"memory://#EXTM3U", false},
      {"av://lavfi:testsrc", false},
      {"lavf://http://panel.example/1.ts", false},
      {"lavfi://testsrc", false},
      {"ffmpeg://http://panel.example/1.ts", false},
      {"fd://0", false},
      {"slice://0-100@http://panel.example/1.ts", false},
      {"ytdl://http://panel.example/1.ts", false},
      // Malformed: a scheme alone, no scheme, no "//", what only looks like one.
      {"http://", false},
      {"http:", false},
      {"http:panel.example/1.ts", false},
      {"://panel.example/1.ts", false},
      {" http://panel.example/1.ts", false},
      {"xhttp://panel.example/1.ts", false},
      {"http+file://x", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isNetworkStreamAddress(QString::fromLatin1(c.address)), c.network) << c.address;
  }
}

// A refused address never reaches mpv: what played stops, and the open fails with a message a page
// can show; the next network stream plays again and clears the message.
TEST_F(MediaFixture, RefusedAddressesFailWithAMessageAndStopWhatPlayed) {
  MediaPlayer player(headless());
  player.open(url(QStringLiteral("/live.ts")));
  ASSERT_TRUE(waitPlaying(player));

  const QString refused[] = {QStringLiteral("file:///etc/hostname"),
                             QStringLiteral("file:///x?http:"),
                             QStringLiteral("edl://%14%file:///etc/hostname"),
                             QStringLiteral("av://lavfi:testsrc"),
                             QStringLiteral("memory://#EXTM3U"),
                             QStringLiteral("/etc/hostname")};
  for (const QString& address : refused) {
    SCOPED_TRACE(address.toStdString());
    QSignalSpy errors(&player, &MediaPlayer::error);
    QSignalSpy messages(&player, &MediaPlayer::errorMessageChanged);
    player.open(address);
    // Told from the event loop, never from inside open().
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(player.buffering());
    EXPECT_FALSE(player.playing());
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, 5s));
    EXPECT_EQ(errors.first().first().toString(), MediaPlayer::refusedAddressMessage());
    EXPECT_EQ(player.errorMessage(), MediaPlayer::refusedAddressMessage());
    EXPECT_GE(messages.count(), 1);
    EXPECT_EQ(player.medias().first().url, address);
    QTest::qWait(300);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.buffering());
    EXPECT_TRUE(waitUntil([&] { return server().activeStreams(QStringLiteral("/live.ts")) == 0; }, 5s));
    // mpv holds no item at all: neither the stream it played nor the refused address.
    EXPECT_TRUE(mpvText(player, "path").isEmpty()) << mpvText(player, "path").toStdString();
  }

  player.open(url(QStringLiteral("/clip.ts")));
  EXPECT_TRUE(player.errorMessage().isEmpty());
  EXPECT_TRUE(waitPlaying(player));
}

// A refusal belongs to its open: an accepted open right after it is not failed by it.
TEST_F(MediaFixture, RefusalIsNotToldAfterTheNextOpen) {
  MediaPlayer player(headless());
  QSignalSpy errors(&player, &MediaPlayer::error);
  player.open(QStringLiteral("file:///etc/hostname"));
  player.open(url(QStringLiteral("/clip.ts")));
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_EQ(errors.count(), 0);
  EXPECT_TRUE(player.errorMessage().isEmpty());
}
