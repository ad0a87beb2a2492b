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
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <clocale>
#include <functional>

#include "platform/kvstore/KvEngine.h"
#include "platform/media/MediaPlayer.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/config/ServiceSetup.h"
#include "views/player/ChannelPlayerController.h"

namespace {

constexpr int kTimeoutMs = 20000;

QString mediaFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/bench-media");
}

// Two 20-second MPEG-TS channels (H.264 + AAC, 640x360, a key frame every two seconds, as live
// channels commonly send), under the panel's live path.
bool makeChannel(const QString& id, const QString& pattern) {
  const QString folder = mediaFolder() + QStringLiteral("/live/u/p");
  QDir().mkpath(folder);
  const QString target = folder + QLatin1Char('/') + id + QStringLiteral(".ts");
  if (QFileInfo(target).size() > 0) return true;
  QProcess ffmpeg;
  ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
  ffmpeg.start(QStringLiteral("ffmpeg"),
               {"-y",   "-hide_banner", "-loglevel",    "error",
                "-f",   "lavfi",        "-i",           pattern + QStringLiteral("=size=640x360:rate=25:duration=20"),
                "-f",   "lavfi",        "-i",           "sine=frequency=440:sample_rate=48000:duration=20",
                "-c:v", "libx264",      "-preset",      "veryfast",
                "-g",   "50",           "-pix_fmt",     "yuv420p",
                "-c:a", "aac",          "-b:a",         "96k",
                "-f",   "mpegts",       target + ".tmp"});
  if (!ffmpeg.waitForFinished(180000) || ffmpeg.exitCode() != 0) {
    fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAll().constData());
    return false;
  }
  return QFile::rename(target + ".tmp", target);
}

class StreamServer {
 public:
  bool start() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return false;
    m_port = probe.serverPort();
    probe.close();
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("python3"), {"-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                                mediaFolder(), QString::number(m_port)});
    if (!m_process.waitForStarted(5000)) return false;
    for (int i = 0; i < 100; ++i) {
      QTcpSocket socket;
      socket.connectToHost(QHostAddress::LocalHost, m_port);
      if (socket.waitForConnected(100)) return true;
      QThread::msleep(50);
    }
    return false;
  }
  ~StreamServer() {
    m_process.kill();
    m_process.waitForFinished(3000);
  }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

 private:
  QProcess m_process;
  quint16 m_port = 0;
};

StreamServer* g_server = nullptr;
QString g_error;

MediaPlayer::Configuration headless() {
  MediaPlayer::Configuration configuration;
  configuration.videoOutput = QStringLiteral("null");
  configuration.audioOutput = QStringLiteral("null");
  return configuration;
}

bool waitFor(const std::function<bool()>& predicate, int timeoutMs = kTimeoutMs) {
  if (predicate()) return true;
  QEventLoop loop;
  QTimer check;
  check.setInterval(1);
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (predicate()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  check.start();
  loop.exec();
  return predicate();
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
  ChannelPlayerController controller;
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
  QCoro::waitFor(setupServiceRegistry());
  globals().dataFolder = data.path();
  KvEngine::init(data.path());
  QCoro::waitFor(ServiceRegistry::instance().get<StorageRepository>().initCoreStorage());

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
