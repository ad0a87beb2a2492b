// norvane-backend: the reference backend (device API and playlist management page) on loopback.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "server/backend/BackendServer.h"
#include "server/common/ServerOptions.h"

namespace {

const char* kUsage = R"(usage: norvane-backend [options]
  --config FILE            read "name = value" lines (the option names below, without "--")
  --host ADDR              listen address (default 127.0.0.1)
  --port N                 listen port (default 8470)
  --data DIR               folder of the database (default: the user's data folder, Norvane/backend)
  --latest-version X.Y.Z   newest player version announced to players
  --installer-link URL     where that version's installer is downloaded
  --tmdb-key KEY           TMDB key handed to players (omitted from answers when not set)
  --demo-playlist-url URL  the demo playlist (id 0) every new device gets
  --demo-playlist-name N   its name (default "Demo")
  --starter-playlist "NAME|URL"   an ordinary playlist every new device starts with (repeatable)
  --max-body-bytes N       largest request body accepted (default 65536)
)";

// The status is returned, not passed to exit(), so main can write `return fail(...)` and still
// destroy its locals on the way out.
int fail(const QString& message) {
  std::fprintf(stderr, "norvane-backend: %s\n", qPrintable(message));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Norvane"));

  QString error;
  // arguments() starts with the program's own name, which mid(1) drops; parse() would refuse it as
  // an unexpected argument.
  const auto options = ServerOptions::parse(app.arguments().mid(1), &error);
  if (!options) return fail(error);
  // Answered before the check for unknown names, so "--help" beside a misspelt option still prints
  // the usage and succeeds.
  if (options->has(QStringLiteral("help"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const QStringList known{"help",
                          "host",
                          "port",
                          "data",
                          "latest-version",
                          "installer-link",
                          "tmdb-key",
                          "demo-playlist-url",
                          "demo-playlist-name",
                          "starter-playlist",
                          "max-body-bytes"};
  // Names from a config file end up in the same table as flags, so a misspelt line there is
  // reported here too.
  if (const QStringList unknown = options->unknown(known); !unknown.isEmpty()) {
    return fail(QStringLiteral("unknown option(s): %1\n%2").arg(unknown.join(QStringLiteral(", ")), kUsage));
  }
  const std::string host = options->value(QStringLiteral("host"), QStringLiteral("127.0.0.1")).toStdString();
  const auto port = options->integer(QStringLiteral("port"), 8470);
  const auto maxBody = options->integer(QStringLiteral("max-body-bytes"), 64 * 1024);
  // An absent option has already become 8470, so an empty result means text that is not a whole
  // number: "--port abc" and "--port 70000" both end here. The bounds also keep the later cast to
  // int exact.
  if (!port || *port < 0 || *port > 65535) return fail(QStringLiteral("--port must be 0 to 65535"));
  if (!maxBody || *maxBody < 1024 || *maxBody > 16 * 1024 * 1024) {
    return fail(QStringLiteral("--max-body-bytes must be 1024 to 16777216"));
  }

  BackendSettings settings;
  // GenericDataLocation is shared by all of the user's programs and does not contain the
  // application name, so the fallback adds its own subfolder.
  settings.dataFolder =
      options->value(QStringLiteral("data"), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                 QStringLiteral("/Norvane/backend"));
  settings.latestVersion = options->value(QStringLiteral("latest-version"));
  settings.installerLink = options->value(QStringLiteral("installer-link"));
  settings.tmdbKey = options->value(QStringLiteral("tmdb-key"));
  settings.demoPlaylistUrl = options->value(QStringLiteral("demo-playlist-url"));
  settings.demoPlaylistName = options->value(QStringLiteral("demo-playlist-name"), QStringLiteral("Demo"));
  settings.maxBodyBytes = static_cast<std::size_t>(*maxBody);
  for (const QString& entry : options->values(QStringLiteral("starter-playlist"))) {
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar <= 0) return fail(QStringLiteral("--starter-playlist takes \"NAME|URL\": %1").arg(entry));
    settings.starterPlaylists.emplace_back(entry.left(bar).trimmed(), entry.mid(bar + 1).trimmed());
  }

  auto server = BackendServer::create(settings, &error);
  if (!server) return fail(error);
  std::printf("norvane-backend: %s:%lld, database %s\n", host.c_str(), static_cast<long long>(*port),
              qPrintable(QDir::toNativeSeparators(BackendServer::databasePath(settings.dataFolder))));
  // stdout is usually block-buffered when it goes to a pipe or a file; without the flush the line
  // could stay unseen while the server runs.
  std::fflush(stdout);
  if (!server->run(host, static_cast<int>(*port))) {
    return fail(QStringLiteral("cannot listen on %1:%2").arg(QString::fromStdString(host)).arg(*port));
  }
  return 0;
}
