#pragma once

#include <gtest/gtest.h>
#include <mpv/client.h>

#include <QFileInfo>
#include <QString>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvCore.h"
#include "support/MediaTestServer.h"
#include "support/TestMedia.h"
#include "support/TestUtil.h"

// Serves every test clip from one media server for the whole suite:
//   /clip.ts /clip.mp4 /tracks.mkv /short.mp4  the clips of testmedia
//   /stall-start.ts                            headers, then nothing
//   /live.ts                                   clip.ts the way live channels come (no length, no ranges)
//   /stall-middle.ts                           live.ts that stops after its first tenth
class MediaFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_server = std::make_unique<testutil::MediaTestServer>();
    const QString ts = testmedia::path(testmedia::Clip::ts);
    s_server->addFile(QStringLiteral("/clip.ts"), ts);
    s_server->addFile(QStringLiteral("/clip.mp4"), testmedia::path(testmedia::Clip::mp4), "video/mp4");
    s_server->addFile(QStringLiteral("/tracks.mkv"), testmedia::path(testmedia::Clip::mkvTracks), "video/x-matroska");
    s_server->addFile(QStringLiteral("/short.mp4"), testmedia::path(testmedia::Clip::shortMp4), "video/mp4");
    s_server->addStall(QStringLiteral("/stall-start.ts"), ts, 0);
    s_server->addLive(QStringLiteral("/live.ts"), ts);
    s_server->addLive(QStringLiteral("/stall-middle.ts"), ts, QFileInfo(ts).size() / 10);
  }
  static void TearDownTestSuite() { s_server.reset(); }

  void SetUp() override {
    for (auto clip :
         {testmedia::Clip::ts, testmedia::Clip::mp4, testmedia::Clip::mkvTracks, testmedia::Clip::shortMp4}) {
      ASSERT_FALSE(testmedia::path(clip).isEmpty()) << "ffmpeg could not make the test clips";
    }
  }

  static QString url(const QString& path) { return s_server->url(path); }
  static testutil::MediaTestServer& server() { return *s_server; }

  // A player that decodes without drawing or sounding: there is neither a display nor a sound card.
  static MediaPlayer::Configuration headless() {
    MediaPlayer::Configuration configuration;
    configuration.videoOutput = QStringLiteral("null");
    configuration.audioOutput = QStringLiteral("null");
    return configuration;
  }

  // Reads a property straight from mpv, past the player's own bookkeeping.
  static QString mpvText(const MediaPlayer& player, const char* name) {
    if (!player.core()) return {};
    char* value = mpv_get_property_string(player.core()->handle(), name);
    const QString text = value ? QString::fromUtf8(value) : QString();
    mpv_free(value);
    return text;
  }
  static double mpvNumber(const MediaPlayer& player, const char* name) {
    double value = -1;
    if (player.core()) mpv_get_property(player.core()->handle(), name, MPV_FORMAT_DOUBLE, &value);
    return value;
  }

  static bool waitPlaying(const MediaPlayer& player, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    return testutil::waitUntil([&] { return player.playing(); }, timeout);
  }

  static inline std::unique_ptr<testutil::MediaTestServer> s_server;
};
