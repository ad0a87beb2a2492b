// Media engine figures:
//   - open to first frame of a local MPEG-TS stream (HTTP on loopback), against the mpv program on
//     the same stream: `mpv --no-config --load-scripts=no --ytdl=no --osc=no --vo=null --ao=null
//     --frames=1 URL` (target: at most 1.2x), read on mpv's own clock;
//   - the same through the OpenGL render API, when a display with OpenGL is there (xvfb-run);
//   - resident memory of an idle player and of a playing one;
//   - zapping: opening another stream in a playing player keeps its core and render context.
//
// The clips are made with ffmpeg into bench-media/ beside the program on first run and served by python3's
// http.server (the same server for both players).
//
//   ./bench_media                      headless figures
//   xvfb-run -a ./bench_media          adds the rendered figures

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <clocale>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvCore.h"
#include "platform/media/MpvRenderContext.h"
#include "platform/media/ThreadRelay.h"
#include "support/LocalStreams.h"

namespace {

using localstreams::headless;
using localstreams::kTimeoutMs;
using localstreams::makeClip;
using localstreams::StreamServer;
using localstreams::waitFor;

StreamServer* g_server = nullptr;
QString g_error;

void waitAWhile(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Milliseconds from open() until the player shows its first picture (mpv's playback restart).
std::optional<double> openToFirstFrame(MediaPlayer& player, const QString& url) {
  QElapsedTimer clock;
  clock.start();
  player.open(url);
  if (!waitFor([&] { return player.playing(); })) return std::nullopt;
  return clock.nsecsElapsed() / 1e6;
}

// Milliseconds the mpv program takes, start to exit, with the given arguments.
struct MpvRun {
  double processMs;     // the program's wall time, start to exit
  double firstFrameMs;  // on mpv's own clock (from its initialisation): the first frame shown
};

// Runs the mpv program with `arguments`, timing it from outside and reading its own clock for the
// moment its first picture is up ("playback restart complete" in its log).
std::optional<MpvRun> mpvProgram(const QStringList& arguments) {
  QProcess mpv;
  mpv.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer clock;
  clock.start();
  mpv.start(QStringLiteral("mpv"), QStringList(arguments) << "--msg-time"
                                                          << "--msg-level=all=no,cplayer=v");
  if (!mpv.waitForFinished(kTimeoutMs) || mpv.exitStatus() != QProcess::NormalExit) return std::nullopt;
  MpvRun run{clock.nsecsElapsed() / 1e6, -1};
  for (const QByteArray& line : mpv.readAll().split('\n')) {
    if (!line.contains("playback restart complete")) continue;
    const int open = line.indexOf('['), close = line.indexOf(']');
    if (open >= 0 && close > open)
      run.firstFrameMs = line.mid(open + 1, close - open - 1).trimmed().toDouble() * 1000.0;
    break;
  }
  return run;
}

// The program with the embedded player's settings: no configuration files, no scripts (the site
// helper hook would otherwise load a Lua interpreter first), no on-screen controller.
const QStringList kMpvCommon = {"--no-config", "--load-scripts=no", "--ytdl=no",     "--osc=no",
                                "--vo=null",   "--ao=null",         "--really-quiet"};

// --- memory ---------------------------------------------------------------------------------------

double residentMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return -1;
}

void BM_PlayerMemory(benchmark::State& state) {
  if (!g_server) return state.SkipWithError(qPrintable(g_error));
  for (auto _ : state) {
    const double before = residentMiB();
    MediaPlayer player(headless());
    waitAWhile(200);
    const double idle = residentMiB();
    player.open(g_server->url(QStringLiteral("a.ts")));
    if (!waitFor([&] { return player.playing(); })) return state.SkipWithError("the stream did not start");
    waitAWhile(3000);
    const double playing = residentMiB();
    // Run first, in a fresh process: later players would reuse memory the allocator kept.
    state.counters["rss_before_mib"] = before;
    state.counters["idle_player_mib"] = idle - before;
    state.counters["playing_player_mib"] = playing - before;
  }
}
BENCHMARK(BM_PlayerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// --- open to first frame, against mpv -------------------------------------------------------------

void BM_OpenToFirstFrameVsMpv(benchmark::State& state) {
  if (!g_server) return state.SkipWithError(qPrintable(g_error));
  const QString url = g_server->url(QStringLiteral("a.ts"));
  double open = 0, createAndOpen = 0, mpvInternal = 0, mpvProcess = 0;
  int rounds = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    MediaPlayer player(headless());
    const double created = clock.nsecsElapsed() / 1e6;
    const auto measured = openToFirstFrame(player, url);
    const auto program = mpvProgram(QStringList(kMpvCommon) << "--frames=1" << url);
    if (!measured || !program || program->firstFrameMs < 0) return state.SkipWithError("a stream did not start");
    state.SetIterationTime(*measured / 1000.0);
    open += *measured;
    createAndOpen += created + *measured;
    mpvInternal += program->firstFrameMs;
    mpvProcess += program->processMs;
    ++rounds;
  }
  state.counters["ours_open_ms"] = open / rounds;
  state.counters["ours_create_open_ms"] = createAndOpen / rounds;
  state.counters["mpv_first_frame_ms"] = mpvInternal / rounds;
  state.counters["mpv_process_ms"] = mpvProcess / rounds;
  // The target (at most 1.2): a new player opening the stream, against the program from its own
  // start to its first frame (its clock leaves out loading the executable, which ours has done).
  state.counters["ratio_vs_mpv"] = createAndOpen / mpvInternal;
  // Looser: open() alone against the program's whole run, start to exit.
  state.counters["ratio_vs_mpv_process"] = open / mpvProcess;
}
BENCHMARK(BM_OpenToFirstFrameVsMpv)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// --- the same with real rendering through the OpenGL render API ----------------------------------

// Draws a player's core into an offscreen framebuffer whenever mpv asks, and counts new frames.
class OffscreenRenderer : public QObject {
  Q_OBJECT

 public:
  bool init() {
    m_surface.setFormat(QSurfaceFormat::defaultFormat());
    m_surface.create();
    if (!m_gl.create() || !m_gl.makeCurrent(&m_surface)) return false;
    m_fbo = std::make_unique<QOpenGLFramebufferObject>(640, 360);
    return true;
  }
  bool attach(MediaPlayer& player) {
    m_gl.makeCurrent(&m_surface);
    auto core = player.core();
    m_context = core->renderContextForCurrentGl(core);
    if (!m_context) return false;
    m_context->addListener(m_relay);
    return true;
  }
  ~OffscreenRenderer() override {
    m_relay->detach();
    m_gl.makeCurrent(&m_surface);
    if (m_context) m_context->removeListener(m_relay);
    m_context.reset();
    m_fbo.reset();
  }
  int frames() const { return m_frames; }

 public slots:
  void update() {
    if (!m_context) return;
    m_gl.makeCurrent(&m_surface);
    if (m_context->render(m_fbo->handle(), m_fbo->width(), m_fbo->height())) ++m_frames;
  }

 private:
  QOffscreenSurface m_surface;
  QOpenGLContext m_gl;
  std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
  std::shared_ptr<MpvRenderContext> m_context;
  std::shared_ptr<ThreadRelay> m_relay = std::make_shared<ThreadRelay>(this);
  int m_frames = 0;
};

MediaPlayer::Configuration drawing() {
  MediaPlayer::Configuration configuration;
  configuration.audioOutput = QStringLiteral("null");
  return configuration;
}

void BM_OpenToFirstRenderedFrame(benchmark::State& state) {
  if (!g_server) return state.SkipWithError(qPrintable(g_error));
  const QString url = g_server->url(QStringLiteral("a.ts"));
  double total = 0;
  int rounds = 0;
  for (auto _ : state) {
    MediaPlayer player(drawing());
    OffscreenRenderer renderer;
    if (!renderer.init() || !renderer.attach(player)) {
      return state.SkipWithError("no OpenGL here: run under xvfb-run for the rendered figures");
    }
    QElapsedTimer clock;
    clock.start();
    player.open(url);
    if (!waitFor([&] { return renderer.frames() > 0; })) return state.SkipWithError("no frame was rendered");
    const double ms = clock.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000.0);
    total += ms;
    ++rounds;
  }
  state.counters["ours_rendered_ms"] = total / rounds;
  // Against the same mpv program (which draws nothing): rendering is extra work on our side.
  double program = 0;
  for (int i = 0; i < rounds; ++i) {
    const auto measured = mpvProgram(QStringList(kMpvCommon) << "--frames=1" << url);
    if (!measured || measured->firstFrameMs < 0) return state.SkipWithError("the mpv program did not play the stream");
    program += measured->firstFrameMs;
  }
  state.counters["mpv_first_frame_ms"] = program / rounds;
  state.counters["ratio_vs_mpv"] = total / program;
}
BENCHMARK(BM_OpenToFirstRenderedFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// --- zapping --------------------------------------------------------------------------------------

void BM_Zapping(benchmark::State& state) {
  if (!g_server) return state.SkipWithError(qPrintable(g_error));
  const bool rendered = state.range(0) == 1;
  MediaPlayer player(rendered ? drawing() : headless());
  OffscreenRenderer renderer;
  if (rendered && (!renderer.init() || !renderer.attach(player))) {
    return state.SkipWithError("no OpenGL here: run under xvfb-run for the rendered figures");
  }
  const QString urls[] = {g_server->url(QStringLiteral("a.ts")), g_server->url(QStringLiteral("b.ts"))};
  player.open(urls[0]);
  if (!waitFor([&] { return player.playing(); })) return state.SkipWithError("the first stream did not start");
  const int cores = MpvCore::createdCount();
  const int contexts = MpvRenderContext::createdCount();
  const auto core = player.core();
  int next = 1;
  double total = 0;
  int rounds = 0;
  for (auto _ : state) {
    const int frames = renderer.frames();
    QElapsedTimer clock;
    clock.start();
    player.open(urls[next]);
    next = 1 - next;
    const bool shown = waitFor([&] { return player.playing() && (!rendered || renderer.frames() > frames); });
    if (!shown) return state.SkipWithError("the next stream did not start");
    const double ms = clock.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000.0);
    total += ms;
    ++rounds;
  }
  // Zapping reuses the player: no new core, no new render context.
  if (MpvCore::createdCount() != cores || player.core() != core) return state.SkipWithError("a new core was made");
  if (MpvRenderContext::createdCount() != contexts) return state.SkipWithError("a new render context was made");
  state.counters["zap_ms"] = total / rounds;
  state.counters["new_cores"] = MpvCore::createdCount() - cores;
  state.counters["new_render_contexts"] = MpvRenderContext::createdCount() - contexts;
}
BENCHMARK(BM_Zapping)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("rendered")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);

  StreamServer server;
  if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty()) {
    g_error = QStringLiteral("the mpv program is not installed");
  } else if (!makeClip(QStringLiteral("a.ts"), QStringLiteral("testsrc2")) ||
             !makeClip(QStringLiteral("b.ts"), QStringLiteral("smptehdbars"))) {
    g_error = QStringLiteral("ffmpeg could not make the clips");
  } else if (!server.start()) {
    g_error = QStringLiteral("python3 -m http.server did not start");
  } else {
    g_server = &server;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "media_bench.moc"
