// Soak host for channel switching: one media player drawn by a video view in a window, switched
// from channel to channel of a panel as the live TV page does (the same player, a new live address
// each time, the stream user agent). It reports the resident memory every 50 switches and how many
// switches showed a new picture; built with AddressSanitizer and LeakSanitizer by
// scripts/soak-channels.sh, it also proves that switching neither touches freed memory nor leaks.
//
//   norvane-soak --panel http://127.0.0.1:PORT --user demo --password SECRET
//                --channels 1-30 --switches 500 --interval 600
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <memory>

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"

namespace {

// Resident memory of this process in KiB (0 where /proc is missing).
qint64 residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return 0;
}

QList<int> channelRange(const QString& text) {
  QList<int> out;
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList bounds = part.split(QLatin1Char('-'));
    const int first = bounds.value(0).toInt();
    const int last = bounds.size() > 1 ? bounds.value(1).toInt() : first;
    for (int id = first; id > 0 && id <= last; ++id) out.append(id);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({QStringLiteral("panel"), QStringLiteral("Panel base address."), QStringLiteral("url")});
  parser.addOption({QStringLiteral("user"), QStringLiteral("Panel user name."), QStringLiteral("name")});
  parser.addOption({QStringLiteral("password"), QStringLiteral("Panel password."), QStringLiteral("secret")});
  parser.addOption({QStringLiteral("channels"), QStringLiteral("Stream ids, e.g. 1-30."), QStringLiteral("ids"),
                    QStringLiteral("1-20")});
  parser.addOption(
      {QStringLiteral("switches"), QStringLiteral("Number of switches."), QStringLiteral("n"), QStringLiteral("500")});
  parser.addOption({QStringLiteral("interval"), QStringLiteral("Milliseconds between switches."), QStringLiteral("ms"),
                    QStringLiteral("600")});
  parser.process(app);
  const QString panel = parser.value(QStringLiteral("panel"));
  const QList<int> channels = channelRange(parser.value(QStringLiteral("channels")));
  const int switches = parser.value(QStringLiteral("switches")).toInt();
  if (panel.isEmpty() || channels.isEmpty() || switches <= 0) {
    std::fprintf(stderr, "soak: --panel, --channels and --switches are needed\n");
    return 2;
  }
  const QString user = parser.value(QStringLiteral("user"));
  const QString password = parser.value(QStringLiteral("password"));

  auto window = std::make_unique<QQuickWindow>();
  window->resize(640, 360);
  auto* view = new VideoView(window->contentItem());
  view->setSize(QSizeF(640, 360));
  // The live TV page's player: one for every switch, with the page's 64 MiB buffer.
  MediaPlayer::Configuration configuration;
  configuration.bufferSize = 64LL * 1024 * 1024;
  configuration.audioOutput = QStringLiteral("null");
  auto* player = new MediaPlayer(configuration);
  view->setPlayer(player);
  window->show();

  int done = 0;
  int withPicture = 0;
  int framesAtSwitch = 0;
  qint64 firstSample = 0;
  QTimer timer;
  timer.setInterval(parser.value(QStringLiteral("interval")).toInt());
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (done > 0 && view->framesRendered() > framesAtSwitch) ++withPicture;
    if (done == switches) {
      timer.stop();
      QTimer::singleShot(0, &app, [&] { app.quit(); });
      return;
    }
    const int id = channels[done % channels.size()];
    const QString url = QStringLiteral("%1/live/%2/%3/%4.ts").arg(panel, user, password).arg(id);
    framesAtSwitch = view->framesRendered();
    player->open(url, {{QStringLiteral("http-user-agent"), QStringLiteral("Norvane Player")}});
    ++done;
    if (done % 50 == 0) {
      const qint64 rss = residentKiB();
      if (firstSample == 0) firstSample = rss;
      std::printf("soak: switch %d rss_kib %lld\n", done, static_cast<long long>(rss));
      std::fflush(stdout);
    }
  });
  timer.start();
  app.exec();

  const qint64 lastSample = residentKiB();
  std::printf("soak: switches %d with_new_picture %d rss_first_kib %lld rss_last_kib %lld\n", done, withPicture,
              static_cast<long long>(firstSample), static_cast<long long>(lastSample));
  // The teardown order of the channels page: the view and its window first, then the player.
  window.reset();
  player->dispose();
  delete player;
  return 0;
}
