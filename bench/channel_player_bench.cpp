// Zapping in the live channel player: from the channel change (a new channel given to the
// ChannelPlayer's controller, as the channels screen does on a key) to the first frame of the new
// channel, against the media engine alone opening the same local stream in the same run (the
// target: at most 1.2x). Both use one long-lived player, as the channels screen does, and the
// stream addresses the panel gives (<base>/live/<user>/<password>/<id>.ts), served by python3's
// http.server on loopback; the first frame is mpv's playback restart (headless: no display needed).
//
//   ./bench_channel_player

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <clocale>

#include "app/AppServices.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/media/MediaPlayer.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "support/LocalStreams.h"
#include "views/player/ChannelPlayerController.h"
#include "views/shell/MyApp.h"

namespace {

using localstreams::headless;
using localstreams::StreamServer;
using localstreams::waitFor;

StreamServer* g_server = nullptr;
AppServices* g_services = nullptr;
QString g_error;

// A channel under the panel's live path (<base>/live/<user>/<password>/<id>.ts).
bool makeChannel(const QString& id, const QString& pattern) {
  return localstreams::makeClip(QStringLiteral("live/u/p/") + id + QStringLiteral(".ts"), pattern);
}

ChannelPtr channel(const QString& id) {
  auto c = std::make_shared<ChannelModel>();
  c->id = id;
  c->title = QStringLiteral("Channel ") + id;
  c->containerExtension = QStringLiteral("ts");
  return c;
}

// A new frame after a switch: the player reports playing again, on the new item.
bool switched(const MediaPlayer& player, const QString& url) {
  return player.playing() && !player.medias().isEmpty() && player.medias().first().url == url;
}

// Alternates the two channels: in the channel player (its controller given the next channel) and on
// the engine alone (open() of the same address), interleaved round by round so that both see the
// same machine load.
void BM_ZapChannelPlayerVsEngine(benchmark::State& state) {
  if (!g_server) return state.SkipWithError(qPrintable(g_error));
  const ChannelPtr channels[] = {channel(QStringLiteral("1")), channel(QStringLiteral("2"))};
  const QString urls[] = {g_server->base() + QStringLiteral("/live/u/p/1.ts"),
                          g_server->base() + QStringLiteral("/live/u/p/2.ts")};

  MediaPlayer hostPlayer(headless());
  MyApp root(g_services->services());
  ChannelPlayerController controller;
  controller.setApp(&root);
  controller.setPlayer(&hostPlayer);
  controller.setChannel(channels[0]);
  controller.start();
  MediaPlayer engine(headless());
  engine.open(urls[0]);
  if (!waitFor([&] { return switched(hostPlayer, urls[0]) && switched(engine, urls[0]); }))
    return state.SkipWithError("the first channel did not start");

  int next = 1;
  double ours = 0, alone = 0;
  int rounds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    controller.setChannel(channels[next]);
    if (!waitFor([&] { return switched(hostPlayer, urls[next]); }))
      return state.SkipWithError("the channel player did not switch");
    const double zap = clock.nsecsElapsed() / 1e6;
    hostPlayer.pause();

    clock.restart();
    engine.open(urls[next]);
    if (!waitFor([&] { return switched(engine, urls[next]); })) return state.SkipWithError("the engine did not switch");
    const double open = clock.nsecsElapsed() / 1e6;
    engine.pause();

    state.SetIterationTime(zap / 1000.0);
    ours += zap;
    alone += open;
    ++rounds;
    next = 1 - next;
  }
  state.counters["channel_player_zap_ms"] = ours / rounds;
  state.counters["engine_open_ms"] = alone / rounds;
  state.counters["ratio_vs_engine"] = ours / alone;
  state.counters["opens"] = controller.opens();
}
BENCHMARK(BM_ZapChannelPlayerVsEngine)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);

  // The program's services (the channel player reads its addresses and subtitle style through
  // them), on a store folder of its own.
  QTemporaryDir data;
  AppServices services;
  g_services = &services;
  globals().dataFolder = data.path();
  KvEngine::init(data.path());
  QCoro::waitFor(services.storage().initCoreStorage());

  StreamServer server;
  if (!makeChannel(QStringLiteral("1"), QStringLiteral("testsrc2")) ||
      !makeChannel(QStringLiteral("2"), QStringLiteral("smptehdbars"))) {
    g_error = QStringLiteral("ffmpeg could not make the clips");
  } else if (!server.start()) {
    g_error = QStringLiteral("python3 -m http.server did not start");
  } else {
    g_server = &server;
    globals().isM3u = false;
    globals().panelUrl = server.base();
    globals().panelUsername = QStringLiteral("u");
    globals().panelPassword = QStringLiteral("p");
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  KvEngine::closeAll();
  return 0;
}
