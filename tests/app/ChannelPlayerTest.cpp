// The live channel player through the real root and real libmpv players: which build opens a
// stream (a new address or a retry; never a rebuild, never while playing is disabled), the stream
// user agent, the preview and the full-window view on one player, and the catch-up page stepping
// through the recorded programmes.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "PlayerPagesFixture.h"
#include "views/player/ChannelPlayerController.h"

using playertest::PlayerPagesTest;

namespace {

ChannelPtr channelOf(MyApp& app, const QString& id) {
  for (const ChannelPtr& c : app.contentBloc()->state().channels())
    if (c->id == id) return c;
  return nullptr;
}

ProgramPtr programAt(qint64 start, qint64 minutes, bool archive) {
  auto p = std::make_shared<ProgramModel>();
  p->startTimestamp = QString::number(start);
  p->stopTimestamp = QString::number(start + minutes * 60);
  p->hasArchive = archive;
  return p;
}

QString openedUrl(const MediaPlayer& player) {
  return player.medias().isEmpty() ? QString() : player.medias().first().url;
}

}  // namespace

class ChannelPlayerTest : public PlayerPagesTest {};

TEST_F(ChannelPlayerTest, OpensOnANewAddressOrARetryNeverOnARebuild) {
  MyApp& app = loadApp();
  MediaPlayer player(headless());
  QSignalSpy opens(&player, &MediaPlayer::mediasChanged);
  ChannelPlayerController controller;
  controller.setApp(&app);
  controller.setPlayer(&player);
  // Channel 103 sends its headers and then nothing: the stream stays loading, as when the guide
  // answer arrives before the first frame.
  controller.setChannelId(QStringLiteral("103"));
  controller.start();

  struct Step {
    const char* name;
    std::function<void()> act;
    int opens;
    const char* address;  // path of the address the player has
    bool playing;         // what the player was last told
  } steps[] = {
      {"the first build opens", [] {}, 1, "/live/u/p/103.ts", true},
      {"a rebuild (the guide answer)", [&] { controller.refresh(); }, 1, "/live/u/p/103.ts", true},
      {"the same record given again", [&] { controller.setChannel(channelOf(app, QStringLiteral("103"))); }, 1,
       "/live/u/p/103.ts", true},
      {"another state of the catalogue", [&] { app.contentBloc()->selectChannel(2); }, 1, "/live/u/p/103.ts", true},
      {"the page covered", [&] { controller.setIsActive(false); }, 1, "/live/u/p/103.ts", false},
      {"the page shown again", [&] { controller.setIsActive(true); }, 1, "/live/u/p/103.ts", true},
      {"the monitor asks for a re-open", [&] { controller.requestRetry(); }, 2, "/live/u/p/103.ts", true},
      {"a rebuild after the re-open", [&] { controller.refresh(); }, 2, "/live/u/p/103.ts", true},
      {"another channel", [&] { controller.setChannel(channelOf(app, QStringLiteral("101"))); }, 3, "/live/u/p/101.ts",
       true},
      {"playing disabled", [&] { controller.setPlayEnabled(false); }, 3, "/live/u/p/101.ts", false},
      {"a channel chosen while disabled", [&] { controller.setChannel(channelOf(app, QStringLiteral("102"))); }, 3,
       "/live/u/p/101.ts", false},
      {"a retry while disabled", [&] { controller.requestRetry(); }, 3, "/live/u/p/101.ts", false},
      {"playing enabled again", [&] { controller.setPlayEnabled(true); }, 4, "/live/u/p/102.ts", true},
  };
  for (const Step& step : steps) {
    step.act();
    QCoreApplication::processEvents();
    SCOPED_TRACE(step.name);
    EXPECT_EQ(opens.size(), step.opens);
    EXPECT_EQ(controller.opens(), step.opens);
    EXPECT_EQ(openedUrl(player), url(QString::fromLatin1(step.address)));
    EXPECT_EQ(controller.holding(), !step.playing);
  }
  // The last channel really plays, and its requests carry the stream user agent.
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_FALSE(player.buffering());
  const auto requests = media().requestsTo(QStringLiteral("/live/u/p/102.ts"));
  ASSERT_FALSE(requests.isEmpty());
  EXPECT_EQ(requests.first().header("User-Agent"), QByteArray("NorvaneTestAgent/1.0"));
}

TEST_F(ChannelPlayerTest, NothingIsOpenedWhilePlayingIsDisabled) {
  MyApp& app = loadApp();
  MediaPlayer player(headless());
  QSignalSpy opens(&player, &MediaPlayer::mediasChanged);
  ChannelPlayerController controller;
  controller.setApp(&app);
  controller.setPlayer(&player);
  controller.setPlayEnabled(false);
  controller.setChannelId(QStringLiteral("101"));
  controller.start();
  QTest::qWait(700);
  EXPECT_EQ(opens.size(), 0);
  EXPECT_TRUE(media().requestsTo(QStringLiteral("/live/u/p/101.ts")).isEmpty()) << "no connection is held";
  EXPECT_TRUE(controller.holding());
  EXPECT_FALSE(player.playing());
  // The user chooses a channel: playing is enabled and it starts.
  controller.setPlayEnabled(true);
  ASSERT_TRUE(waitPlaying(player));
  EXPECT_EQ(opens.size(), 1);
}

// The channels screen's two forms on its own player: the full-window view takes over the stream the
// preview opened, and leaving it keeps the stream playing in the preview.
TEST_F(ChannelPlayerTest, PreviewAndFullWindowShareTheHostsPlayer) {
  MyApp& app = loadApp();
  MediaPlayer player(headless());
  QSignalSpy opens(&player, &MediaPlayer::mediasChanged);
  ChannelPlayerController preview;
  preview.setApp(&app);
  preview.setPlayer(&player);
  preview.setIsPreview(true);
  preview.setChannelId(QStringLiteral("101"));
  preview.start();
  ASSERT_TRUE(waitPlaying(player));

  auto full = std::make_unique<ChannelPlayerController>();
  full->setApp(&app);
  full->setPlayer(&player);
  full->setChannelId(QStringLiteral("101"));
  full->start();
  QSignalSpy back(full.get(), &ChannelPlayerController::backRequested);
  QSignalSpy skips(full.get(), &ChannelPlayerController::skipRequested);
  full->skip(true);
  ASSERT_EQ(skips.size(), 1) << "live: the host switches channel";
  EXPECT_TRUE(skips.first().first().toBool());
  full->goBack();
  full->goBack();
  EXPECT_EQ(back.size(), 1) << "back reaches the host once";
  full.reset();
  preview.refresh();
  QTest::qWait(300);
  EXPECT_EQ(opens.size(), 1) << "one open for both views";
  EXPECT_TRUE(player.isValid()) << "the host's player is not disposed";
  EXPECT_TRUE(player.playing());
}

// The live page keeps one view and turns it from preview into full window and back as often as the
// user likes: each full-window turn answers its back once, however often the bar sends it.
TEST_F(ChannelPlayerTest, OneViewTurnedFullWindowAgainAnswersBackEachTime) {
  MyApp& app = loadApp();
  MediaPlayer player(headless());
  ChannelPlayerController view;
  view.setApp(&app);
  view.setPlayer(&player);
  view.setIsPreview(true);
  view.setChannelId(QStringLiteral("101"));
  view.start();
  QSignalSpy back(&view, &ChannelPlayerController::backRequested);
  for (int round = 1; round <= 3; ++round) {
    view.setIsPreview(false);
    view.goBack();
    view.goBack();
    EXPECT_EQ(back.size(), round) << "round " << round;
    view.setIsPreview(true);
  }
}

TEST_F(ChannelPlayerTest, CatchUpPageStepsThroughRecordedProgrammesOnItsOwnPlayer) {
  MyApp& app = loadApp();
  globals().panelTimeOffset = 0;
  const qint64 base = 1709668800;  // 5 March 2024 20:00 UTC
  app.contentBloc()->updatePrograms({programAt(base, 90, true), programAt(base + 5400, 30, true),
                                     programAt(base + 7200, 59, false), programAt(base + 10740, 60, true)});
  app.contentBloc()->selectProgram(0);
  ASSERT_TRUE(testutil::waitUntil([&] { return app.contentBloc()->state().selectedProgramIndex() == 0; }));

  ChannelPlayerController controller;
  controller.setOwnPlayerConfiguration(headless());
  controller.setApp(&app);
  controller.setContentType(QStringLiteral("program"));
  controller.setDisposePlayer(true);
  controller.setIsPage(true);
  controller.setChannelId(QStringLiteral("101"));
  controller.start();
  MediaPlayer* player = controller.player();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(controller.url().startsWith(url(QStringLiteral("/streaming/timeshift.php?username=u&password=p")) +
                                          QStringLiteral("&stream=101&start=")));
  EXPECT_TRUE(controller.url().endsWith(QStringLiteral("&duration=90")));
  ASSERT_TRUE(waitPlaying(*player));
  const auto seen = media().requestsTo(QStringLiteral("/streaming/timeshift.php"));
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen.last().queryValue(QStringLiteral("stream")), QStringLiteral("101"));

  QSignalSpy opens(player, &MediaPlayer::mediasChanged);
  controller.skip(true);
  EXPECT_EQ(controller.programIndex(), 1);
  EXPECT_EQ(app.contentBloc()->state().selectedProgramIndex(), 1) << "the catch-up screen follows";
  EXPECT_TRUE(controller.url().endsWith(QStringLiteral("&duration=30")));
  EXPECT_EQ(openedUrl(*player), controller.url());
  EXPECT_EQ(opens.size(), 1);

  // The next one has no recording: the user is told and the programme stays.
  controller.skip(true);
  EXPECT_EQ(app.dialogs()->lastToast(), QStringLiteral("Unavailable to play the program"));
  EXPECT_EQ(controller.programIndex(), 1);
  EXPECT_EQ(opens.size(), 1);

  controller.skip(false);
  controller.skip(false);  // refused at the first
  EXPECT_EQ(controller.programIndex(), 0);
  EXPECT_EQ(opens.size(), 2);
  // The catch-up page gives no retry: its stream is not opened again.
  controller.requestRetry();
  EXPECT_EQ(opens.size(), 2);

  QSignalSpy back(&controller, &ChannelPlayerController::backRequested);
  QSignalSpy pops(app.navigator(), &Navigator::popRequested);
  controller.goBack();
  controller.goBack();
  EXPECT_EQ(back.size(), 1);
  EXPECT_EQ(pops.size(), 1) << "the page closes once";
  EXPECT_FALSE(player->isValid()) << "its own player is disposed";
}

TEST_F(ChannelPlayerTest, AddressesByPlaylistKindAndForm) {
  MyApp& app = loadApp();
  app.contentBloc()->updatePrograms({programAt(1709668800, 90, true)});
  app.contentBloc()->selectProgram(0);
  auto channel = std::make_shared<ChannelModel>(*channelOf(app, QStringLiteral("103")));
  channel->containerExtension = QStringLiteral("m3u8");
  channel->m3uUrl = QStringLiteral("http://127.0.0.1:1/own/103");
  struct Row {
    const char* name;
    bool m3u;
    const char* type;
    QString expected;
  } rows[] = {
      {"live ignores the extension", false, "channel", url(QStringLiteral("/live/u/p/103.ts"))},
      {"live on an M3U playlist", true, "channel", QStringLiteral("http://127.0.0.1:1/own/103")},
      {"catch-up on an M3U playlist plays the live stream", true, "program",
       QStringLiteral("http://127.0.0.1:1/own/103")},
  };
  for (const Row& r : rows) {
    globals().isM3u = r.m3u;
    ChannelPlayerController controller;
    controller.setOwnPlayerConfiguration(headless());
    controller.setApp(&app);
    controller.setContentType(QString::fromLatin1(r.type));
    controller.setChannel(channel);
    controller.setPlayEnabled(false);  // only the address is of interest
    controller.start();
    EXPECT_EQ(controller.url(), r.expected) << r.name;
  }
}
