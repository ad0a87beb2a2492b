/*
 * Builds the surroundings of a player page test: a media server streaming local clips, a test
 * panel serving the catalogue, and an application root that reaches both through the global login
 * fields. The media server is shared by the whole suite, while storage, panel and root belong to
 * one test. A test first stores what the app should find, then calls loadApp(), then opens players
 * with headless() and waits with waitPlaying(). The registered stream paths contain the user name
 * and password set in SetUp, so both must change together.
 */
#pragma once

// The players as the program makes them: the real application root with its state holders and the
// services the program wires, a catalogue loaded from a test panel, and real (headless) libmpv players
// opening local clips from a media server whose paths are the panel's stream addresses
// (<media>/live/u/p/101.ts, <media>/movie/u/p/301.mp4, <media>/series/u/p/e11.mp4, catch-up at
// <media>/streaming/timeshift.php).

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <memory>

#include "AppTestEnv.h"
#include "blocs/content/ContentBloc.h"
#include "platform/media/MediaPlayer.h"
#include "shared/utils/AppConstants.h"
#include "support/MediaTestServer.h"
#include "support/TestMedia.h"
#include "support/TestServers.h"
#include "views/shell/MyApp.h"

namespace playertest {

inline const char* kVodCategories = R"([{"category_id":"10","category_name":"Action","parent_id":0},)"
                                    R"({"category_id":"11","category_name":"Drama","parent_id":0},)"
                                    R"({"category_id":"66","category_name":"Adult Night","parent_id":0}])";
// Category 10 holds 301, 302 (an adult title), 303 and 309 (a stream that never starts), in that
// order; 304 is alone in 11; 305 and 306 are plainly titled movies of an adult category.
inline const char* kVodStreams =
    R"([{"name":"First","stream_id":301,"category_id":"10","container_extension":"mp4","added":"1"},)"
    R"({"name":"Second XXX","stream_id":302,"category_id":"10","container_extension":"mp4","added":"2"},)"
    R"({"name":"Drama One","stream_id":304,"category_id":"11","container_extension":"mp4","added":"3"},)"
    R"({"name":"Third","stream_id":303,"category_id":"10","container_extension":"mp4","added":"4"},)"
    R"({"name":"Night One","stream_id":305,"category_id":"66","container_extension":"mp4","added":"5"},)"
    R"({"name":"Night Two","stream_id":306,"category_id":"66","container_extension":"mp4","added":"6"},)"
    R"({"name":"Never Starts","stream_id":309,"category_id":"10","container_extension":"mp4","added":"7"}])";
inline const char* kSeriesCategories = R"([{"category_id":"20","category_name":"Crime","parent_id":0}])";
// Id 77 becomes part of stored keys, such as 77-e11 for a watched episode and 77:e12 for a saved
// position, so a new id changes what the tests expect.
inline const char* kSeries = R"([{"name":"Night Shift","series_id":77,"category_id":"20","cover":""}])";

class PlayerPagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_media = std::make_unique<testutil::MediaTestServer>();
    const QString ts = testmedia::path(testmedia::Clip::ts);
    const QString mp4 = testmedia::path(testmedia::Clip::mp4);
    const QString longMp4 = testmedia::path(testmedia::Clip::longMp4);
    const QString shortMp4 = testmedia::path(testmedia::Clip::shortMp4);
    s_media->addLive(QStringLiteral("/live/u/p/101.ts"), ts);
    s_media->addLive(QStringLiteral("/live/u/p/102.ts"), ts);
    s_media->addStall(QStringLiteral("/live/u/p/103.ts"), ts, 0);
    s_media->addFile(QStringLiteral("/streaming/timeshift.php"), ts);
    // The long clip runs 90 s, which leaves room to stop at 20 s and still save a fraction: 20 /
    // 90 gives 0.22. A 30 s clip has at most 30 s left at any point, which counts as finished, so
    // it could never yield one.
    s_media->addFile(QStringLiteral("/movie/u/p/301.mp4"), longMp4, "video/mp4");
    for (const char* id : {"302", "303", "304", "305", "306"})
      s_media->addFile(QStringLiteral("/movie/u/p/%1.mp4").arg(QLatin1String(id)), mp4, "video/mp4");
    s_media->addStall(QStringLiteral("/movie/u/p/309.mp4"), mp4, 0, "video/mp4");
    s_media->addFile(QStringLiteral("/series/u/p/e11.mp4"), shortMp4, "video/mp4");
    s_media->addFile(QStringLiteral("/series/u/p/e12.mp4"), longMp4, "video/mp4");
    s_media->addFile(QStringLiteral("/series/u/p/e13.mp4"), mp4, "video/mp4");
    s_media->addFile(QStringLiteral("/series/u/p/e21.mp4"), mp4, "video/mp4");
  }
  static void TearDownTestSuite() { s_media.reset(); }

  void SetUp() override {
    // An empty path means the clip could not be made. Stopping here skips the test body, so the
    // failure names its cause instead of showing up as a playback timeout.
    for (auto clip : {testmedia::Clip::ts, testmedia::Clip::mp4, testmedia::Clip::longMp4, testmedia::Clip::shortMp4})
      ASSERT_FALSE(testmedia::path(clip).isEmpty()) << "ffmpeg could not make the test clips";
    ASSERT_TRUE(m_env.ready());
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("p1"))));
    // The agent outlives a single test, so it is kept here and put back in TearDown; otherwise
    // later tests would start with the test agent.
    m_savedAgent = AppConstants::USER_AGENT;
    AppConstants::USER_AGENT = QStringLiteral("NorvaneTestAgent/1.0");
    m_panel.setList(QString::fromLatin1(testutil::PanelTestServer::kVodCategories), kVodCategories);
    m_panel.setList(QString::fromLatin1(testutil::PanelTestServer::kVodStreams), kVodStreams);
    m_panel.setList(QString::fromLatin1(testutil::PanelTestServer::kSeriesCategories), kSeriesCategories);
    m_panel.setList(QString::fromLatin1(testutil::PanelTestServer::kSeries), kSeries);
    auto& g = globals();
    g.isM3u = false;
    g.playerApiUrl = m_panel.playerApiUrl();
    // Catalogue requests go to the test panel, but stream addresses are built on this one, so
    // players fetch their clips from the media server.
    g.panelUrl = s_media->url(QString());
    g.panelUsername = QStringLiteral("u");
    g.panelPassword = QStringLiteral("p");
  }
  void TearDown() override {
    // The root goes first, while the storage and the agent it ran with are still in place.
    m_app.reset();
    AppConstants::USER_AGENT = m_savedAgent;
  }

  // The root and its catalogue (after the test has stored what the catalogue should find).
  MyApp& loadApp() {
    // A second call in one test builds the new root before the old one is destroyed, and
    // references from the earlier call are dead afterwards.
    m_app = std::make_unique<MyApp>(m_env.services());
    m_app->setExitFunction([](int) {});
    // The player stands on top of another page, as when it is pushed.
    m_app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
    m_app->navigator()->push(QStringLiteral("player/PlayerScreen"));
    m_app->contentBloc()->loadContents();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return a reference. A timeout is recorded and the test goes on.
    EXPECT_TRUE(
        testutil::waitUntil([&] { return m_app->contentBloc()->state().status() == ContentProcessStatus::LOADED; },
                            std::chrono::seconds(20)));
    return *m_app;
  }

  static MediaPlayer::Configuration headless() {
    MediaPlayer::Configuration configuration;
    configuration.videoOutput = QStringLiteral("null");
    configuration.audioOutput = QStringLiteral("null");
    return configuration;
  }
  static QString url(const QString& path) { return s_media->url(path); }
  static testutil::MediaTestServer& media() { return *s_media; }
  static bool waitPlaying(const MediaPlayer& player, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    // A known length is required too, because the resume prompt and the saving of positions do
    // nothing while the duration is 0.
    return testutil::waitUntil([&] { return player.playing() && player.duration() > 0; }, timeout);
  }

  apptest::AppEnv m_env;
  testutil::PanelTestServer m_panel;
  std::unique_ptr<MyApp> m_app;
  QString m_savedAgent;
  static inline std::unique_ptr<testutil::MediaTestServer> s_media;
};

}  // namespace playertest
