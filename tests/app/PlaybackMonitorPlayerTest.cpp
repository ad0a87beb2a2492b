#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include "media/MediaFixture.h"
#include "support/TestTls.h"
#include "views/player/PlaybackMonitor.h"

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

// A stream server on loopback that answers each connection as scripted, on the test's own event
// loop: `first` for the first connection, `later` for every one after it.
class ScriptedStreamServer {
 public:
  enum class Answer {
    silent,     // accepts and never answers
    thenClose,  // the answer's headers and `body`, then the connection closes (no length given)
    unavailable,
  };

  ScriptedStreamServer(Answer first, Answer later, QByteArray body = {})
      : m_first(first), m_later(later), m_body(std::move(body)) {
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) accept(socket);
    });
    m_server.listen(QHostAddress::LocalHost);
  }

  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }
  int connections() const { return m_connections; }

 private:
  void accept(QTcpSocket* socket) {
    socket->setParent(&m_server);
    const Answer answer = m_connections++ == 0 ? m_first : m_later;
    if (answer == Answer::silent) return;
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, answer] {
      request->append(socket->readAll());
      if (!request->contains("\r\n\r\n")) return;
      if (answer == Answer::thenClose) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n");
        socket->write(m_body);
      } else {
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      }
      socket->disconnectFromHost();  // after what was written has gone out
    });
  }

  QTcpServer m_server;
  Answer m_first;
  Answer m_later;
  QByteArray m_body;
  int m_connections = 0;
};

// The monitor against a real player, with ticks ten times faster than in the program.
class PlaybackMonitorPlayer : public MediaFixture {
 protected:
  static constexpr int kTickMs = 100;

  void SetUp() override {
    MediaFixture::SetUp();
    ASSERT_TRUE(player.isValid());
    monitor.setTickInterval(kTickMs);
    monitor.setPlayer(&player);
    // The host's side: a retry re-opens the stream when the monitor's rules say so.
    QObject::connect(&monitor, &PlaybackMonitor::retry, [this] {
      ++reopens;
      if (monitor.shouldOpen(address, true)) player.open(address);
    });
  }

  void play(const QString& url) {
    address = url;
    ASSERT_TRUE(monitor.shouldOpen(address, true));
    player.open(address);
  }

  MediaPlayer player{headless()};
  PlaybackMonitor monitor;
  QString address;
  int reopens = 0;
};

}  // namespace

TEST_F(PlaybackMonitorPlayer, LiveStreamThatPlaysShowsThePicture) {
  monitor.setLive(true);
  play(url(QStringLiteral("/live.ts")));
  EXPECT_TRUE(monitor.spinnerShown());
  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::playing; }, 15s));
  // Well past the buffering budget of 21 ticks, it still counts as playing.
  ASSERT_TRUE(waitUntil([&] { return player.position() >= 3000; }, 15s));
  EXPECT_TRUE(waitUntil([&] { return monitor.bufferingTicks() == 0; }, 2s));
  EXPECT_EQ(monitor.status(), PlayerStatus::playing);
  EXPECT_FALSE(monitor.spinnerShown());
  EXPECT_FALSE(monitor.noSignalShown());
  EXPECT_EQ(monitor.counters(), playback::MonitorCounters{});
  EXPECT_EQ(reopens, 0);
  EXPECT_FALSE(monitor.shouldOpen(address, true)) << "a rebuild while it plays does not restart it";
}

// A server that accepts the connection and never answers: the spinner, then the no-signal picture,
// while the player itself would go on waiting.
TEST_F(PlaybackMonitorPlayer, StreamThatNeverStartsEndsInNoSignal) {
  ScriptedStreamServer server(ScriptedStreamServer::Answer::silent, ScriptedStreamServer::Answer::silent);
  monitor.setLive(true);
  play(server.url(QStringLiteral("/live/dead.ts")));
  EXPECT_TRUE(monitor.spinnerShown());
  ASSERT_TRUE(waitUntil([&] { return monitor.status() != PlayerStatus::buffering; }, 15s));
  EXPECT_EQ(monitor.status(), PlayerStatus::error);
  EXPECT_TRUE(monitor.noSignalShown());
  EXPECT_EQ(monitor.bufferingTicks(), playback::kBufferingTickLimit);
  EXPECT_EQ(reopens, 0);
  EXPECT_EQ(server.connections(), 1);
  EXPECT_TRUE(player.buffering());
  EXPECT_FALSE(monitor.shouldOpen(address, true));
}

// A channel served over TLS with a certificate the system's authorities did not sign: it never plays
// unchecked. Each open fails at once, so the monitor re-opens it three times and then shows the
// no-signal picture, not the spinner for ever.
TEST_F(PlaybackMonitorPlayer, StreamWithAnUntrustedCertificateEndsInNoSignal) {
  const testtls::Files& tls = testtls::files();
  ASSERT_FALSE(tls.certificate.isEmpty()) << "openssl could not make the test certificates";
  testutil::MediaTestServer server(tls.certificate, tls.key);
  server.addLive(QStringLiteral("/live/untrusted.ts"), testmedia::path(testmedia::Clip::ts));
  monitor.setLive(true);
  play(server.url(QStringLiteral("/live/untrusted.ts")));
  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::error; }, 15s))
      << "re-opens " << reopens << ", spinner " << monitor.spinnerShown();
  EXPECT_TRUE(monitor.noSignalShown());
  EXPECT_FALSE(monitor.spinnerShown());
  EXPECT_EQ(reopens, playback::kRetryLimit);
  EXPECT_FALSE(player.playing());
  EXPECT_FALSE(player.errorMessage().isEmpty());
  EXPECT_TRUE(server.requests().isEmpty()) << "nothing was asked over the unchecked connection";
}

// A live stream whose connection drops after a few seconds, and whose source is then gone: each
// drop or failure is re-opened, three times in all, then the no-signal picture stays.
TEST_F(PlaybackMonitorPlayer, StreamThatStallsIsReopenedThreeTimes) {
  QFile clip(testmedia::path(testmedia::Clip::ts));
  ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
  const QByteArray firstSeconds = clip.read(clip.size() / 10);  // about 3 s of the 30 s clip
  ScriptedStreamServer server(ScriptedStreamServer::Answer::thenClose, ScriptedStreamServer::Answer::unavailable,
                              firstSeconds);
  monitor.setLive(true);
  play(server.url(QStringLiteral("/live/stalling.ts")));
  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::playing; }, 15s));
  QSignalSpy ended(&monitor, &PlaybackMonitor::ended);

  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::error; }, 20s))
      << "re-opens " << reopens << ", position " << player.position();
  EXPECT_EQ(reopens, playback::kRetryLimit);
  EXPECT_EQ(server.connections(), 1 + playback::kRetryLimit);
  EXPECT_TRUE(monitor.noSignalShown());
  EXPECT_EQ(ended.count(), 0) << "a dropped connection is not the end of the stream";
}

// A stream that stops sending after a few seconds but keeps its connection: mpv buffers and would
// wait for ever. The monitor re-opens it (each re-open plays its first seconds again), three times,
// and then lets the buffering run out into the no-signal picture.
TEST_F(PlaybackMonitorPlayer, StreamThatHangsAfterPlayingIsReopenedThenEndsInNoSignal) {
  const auto requestsBefore = server().requestsTo(QStringLiteral("/stall-middle.ts")).size();
  monitor.setLive(true);
  play(url(QStringLiteral("/stall-middle.ts")));
  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::playing; }, 15s));
  ASSERT_TRUE(waitUntil([&] { return monitor.status() != PlayerStatus::playing; }, 15s));
  EXPECT_TRUE(monitor.spinnerShown());
  ASSERT_TRUE(waitUntil([&] { return monitor.status() == PlayerStatus::error; }, 60s)) << "re-opens " << reopens;
  EXPECT_EQ(reopens, playback::kRetryLimit);
  EXPECT_TRUE(monitor.noSignalShown());
  EXPECT_EQ(server().requestsTo(QStringLiteral("/stall-middle.ts")).size() - requestsBefore, 1 + playback::kRetryLimit);
}

// A movie that plays to its end ends there: held, not re-opened, no error.
TEST_F(PlaybackMonitorPlayer, MovieThatPlaysToItsEndEnds) {
  QSignalSpy ended(&monitor, &PlaybackMonitor::ended);
  play(url(QStringLiteral("/short.mp4")));
  ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }, 15s)) << "position " << player.position();
  EXPECT_TRUE(player.completed());
  EXPECT_TRUE(monitor.paused());
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(reopens, 0);
  EXPECT_EQ(monitor.status(), PlayerStatus::playing);
  EXPECT_FALSE(monitor.spinnerShown());
}

// A player destroyed before its monitor leaves nothing to judge or show: no re-open is asked of the
// host and the spinner goes.
TEST_F(PlaybackMonitorPlayer, PlayerDestroyedFirstIsNotReopened) {
  auto gone = std::make_unique<MediaPlayer>(headless());
  monitor.setPlayer(gone.get());
  gone->open(url(QStringLiteral("/missing.ts")));
  ASSERT_TRUE(monitor.spinnerShown());
  gone.reset();
  EXPECT_EQ(monitor.player(), nullptr);
  for (int tick = 0; tick < 5; ++tick) monitor.tick();
  EXPECT_EQ(reopens, 0);
  EXPECT_EQ(monitor.status(), PlayerStatus::none);
}
