#pragma once

// What the playback benchmarks share: short MPEG-TS clips made once with ffmpeg into bench-media/
// beside the program, a loopback HTTP server for them (python3's http.server), a headless player
// configuration and an event-loop wait.

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "platform/media/MediaPlayer.h"

namespace localstreams {

constexpr int kTimeoutMs = 20000;

inline QString mediaFolder() {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-media");
  QDir().mkpath(folder);
  return folder;
}

// A 20-second clip (H.264 + AAC, 640x360, a key frame every two seconds, as live channels commonly
// send) at `relativePath` under the media folder, from the lavfi video source `pattern`. Made once:
// a clip already there is kept.
inline bool makeClip(const QString& relativePath, const QString& pattern) {
  const QString target = mediaFolder() + QLatin1Char('/') + relativePath;
  if (QFileInfo(target).size() > 0) return true;
  QDir().mkpath(QFileInfo(target).absolutePath());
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

// Serves the media folder on a free loopback port for as long as it lives.
class StreamServer {
 public:
  bool start() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return false;
    m_port = probe.serverPort();
    probe.close();
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());  // its request log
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
  QString url(const QString& relativePath) const { return base() + QLatin1Char('/') + relativePath; }

 private:
  QProcess m_process;
  quint16 m_port = 0;
};

inline MediaPlayer::Configuration headless() {
  MediaPlayer::Configuration configuration;
  configuration.videoOutput = QStringLiteral("null");
  configuration.audioOutput = QStringLiteral("null");
  return configuration;
}

// Runs the event loop until `predicate` holds (checked every millisecond) or the time-out passes.
inline bool waitFor(const std::function<bool()>& predicate, int timeoutMs = kTimeoutMs) {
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

}  // namespace localstreams
