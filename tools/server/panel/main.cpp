// norvane-panel: serves the demo Xtream-style panel on loopback.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

#include "server/common/ServerOptions.h"
#include "server/panel/PanelServer.h"

namespace {

// The defaults are written out by hand and repeat those main passes when it reads the options, so
// change both together. The text is also appended to the unknown-option error.
const char* kUsage = R"(usage: norvane-panel [options]
  --config FILE          read "name = value" lines (the option names below, without "--")
  --host ADDR            listen address (default 127.0.0.1)
  --port N               listen port (default 8471)
  --public-url URL       address players use to reach this panel (default http://HOST:PORT)
  --data DIR             folder for the generated clips (default: the user's data folder, Norvane/demo/media)
  --seed N               catalogue seed (default 7)
  --movies N --series N --channels N   catalogue size (default 60, 12, 24)
  --utc-offset OFFSET    the panel's time zone: minutes or [+-]HH:MM east of UTC (default 0)
  --username NAME --password SECRET    the panel account (required)
  --m3u-username NAME --m3u-password SECRET   an M3U-only line (optional)
  --tmdb-key KEY         key the TMDB-style endpoints require (optional: any key when empty)
)";

// Tries the clock form first, where the sign is required, then plain minutes. "-03:30" gives 210
// and is then negated to -210, so the sign covers the minutes too; "330" is taken as it stands.
// "5:30" without a sign matches neither form and gives nothing, and "+14:30" is 870 minutes, over
// the limit of 840.
std::optional<int> parseOffset(const QString& text) {
  static const QRegularExpression hhmm(QStringLiteral(R"(^([+-])(\d{1,2}):([0-5]\d)$)"));
  bool ok = false;
  int minutes = 0;
  if (const auto m = hhmm.match(text); m.hasMatch()) {
    minutes = m.captured(2).toInt() * 60 + m.captured(3).toInt();
    if (m.captured(1) == QLatin1String("-")) minutes = -minutes;
  } else {
    minutes = text.toInt(&ok);
    if (!ok) return std::nullopt;
  }
  // Real zones lie between UTC-12:00 and UTC+14:00.
  if (minutes < -12 * 60 || minutes > 14 * 60) return std::nullopt;
  return minutes;
}

// Returns the exit code so that main can report and leave in one statement; each failure exits
// with 2, a normal end with 0.
int fail(const QString& message) {
  std::fprintf(stderr, "norvane-panel: %s\n", qPrintable(message));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures are drawn with Qt's painter; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen while this object is built, so the variable has to be set before it. A
  // value the user has already set is kept.
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Norvane"));

  QString error;
  const auto options = ServerOptions::parse(app.arguments().mid(1), &error);
  if (!options) return fail(error);
  // Handled before the other checks, so help works without an account and goes to stdout with exit
  // code 0.
  if (options->has(QStringLiteral("help"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // An option read further down must also be listed here, or giving it ends the program as
  // unknown. A mistyped name is thus reported instead of leaving a default quietly in force.
  const QStringList known{"help",     "host",     "port",         "public-url",   "data",
                          "seed",     "movies",   "series",       "channels",     "utc-offset",
                          "username", "password", "m3u-username", "m3u-password", "tmdb-key"};
  if (const QStringList unknown = options->unknown(known); !unknown.isEmpty()) {
    return fail(QStringLiteral("unknown option(s): %1\n%2").arg(unknown.join(QStringLiteral(", ")), kUsage));
  }

  const std::string host = options->value(QStringLiteral("host"), QStringLiteral("127.0.0.1")).toStdString();
  // The numbers arrive as optionals and stay unread until the checks below have passed.
  const auto port = options->integer(QStringLiteral("port"), 8471);
  const auto seed = options->integer(QStringLiteral("seed"), 7);
  const auto movies = options->integer(QStringLiteral("movies"), 60);
  const auto series = options->integer(QStringLiteral("series"), 12);
  const auto channels = options->integer(QStringLiteral("channels"), 24);
  const auto offset = parseOffset(options->value(QStringLiteral("utc-offset"), QStringLiteral("0")));
  if (!port || *port < 0 || *port > 65535) return fail(QStringLiteral("--port must be 0 to 65535"));
  // The empty tests stand first because || stops at the first true one, so no empty optional is
  // dereferenced. The upper limits also keep the three sizes within int for the casts below.
  if (!seed || !movies || !series || !channels || *movies < 0 || *series < 0 || *channels < 0 || *movies > 2000000 ||
      *series > 200000 || *channels > 10000) {
    return fail(
        QStringLiteral("--seed, --movies (<= 2000000), --series (<= 200000), --channels (<= 10000) "
                       "must be whole numbers"));
  }
  if (!offset) return fail(QStringLiteral("--utc-offset must be minutes or [+-]HH:MM between -12:00 and +14:00"));

  PanelSettings settings;
  // The seed has no range check: a negative one would wrap, -1 becoming 18446744073709551615.
  settings.catalog.seed = static_cast<std::uint64_t>(*seed);
  settings.catalog.movies = static_cast<int>(*movies);
  settings.catalog.series = static_cast<int>(*series);
  settings.catalog.channels = static_cast<int>(*channels);
  settings.catalog.utcOffsetMinutes = *offset;
  settings.catalog.publicUrl = options
                                   ->value(QStringLiteral("public-url"),
                                           QStringLiteral("http://%1:%2").arg(QString::fromStdString(host)).arg(*port))
                                   .toStdString();
  // Drops all trailing slashes, so "host//" becomes "host". The empty test guards back(), which is
  // undefined on an empty string, for a value made only of slashes.
  while (!settings.catalog.publicUrl.empty() && settings.catalog.publicUrl.back() == '/') {
    settings.catalog.publicUrl.pop_back();
  }
  // GenericDataLocation is shared between applications and does not contain the application name,
  // so the path adds its own folder.
  settings.mediaFolder =
      options->value(QStringLiteral("data"), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                 QStringLiteral("/Norvane/demo/media"));
  settings.username = options->value(QStringLiteral("username")).toStdString();
  settings.password = options->value(QStringLiteral("password")).toStdString();
  settings.m3uUsername = options->value(QStringLiteral("m3u-username")).toStdString();
  settings.m3uPassword = options->value(QStringLiteral("m3u-password")).toStdString();
  settings.tmdbKey = options->value(QStringLiteral("tmdb-key")).toStdString();
  // The account is checked before the server is built, so a missing name or password ends the
  // program before any media is made.
  if (settings.username.empty() || settings.password.empty()) {
    return fail(QStringLiteral("--username and --password are required"));
  }
  // The two sides differ only when exactly one value is given; with both empty there is simply no
  // M3U-only line.
  if (settings.m3uUsername.empty() != settings.m3uPassword.empty()) {
    return fail(QStringLiteral("--m3u-username and --m3u-password go together"));
  }

  // The constructor takes the settings by value, so this copy can still be read for the line
  // printed below.
  PanelServer server(settings);
  if (!server.prepare(&error)) return fail(error);
  std::printf("norvane-panel: %s:%lld, %d movies, %d series, %d channels, media in %s\n", host.c_str(),
              static_cast<long long>(*port), settings.catalog.movies, settings.catalog.series,
              settings.catalog.channels, qPrintable(QDir::toNativeSeparators(settings.mediaFolder)));
  // run keeps this thread busy, and stdout is usually buffered when it goes to a pipe or file, so
  // without the flush the line could stay unseen while the server works.
  std::fflush(stdout);
  if (!server.run(host, static_cast<int>(*port))) {
    return fail(QStringLiteral("cannot listen on %1:%2").arg(QString::fromStdString(host)).arg(*port));
  }
  return 0;
}
