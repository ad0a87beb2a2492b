// norvane-cli catalog m3u FILE-OR-URL [--json] [--data DIR]
// norvane-cli catalog xtream PANEL-URL [--json] [--data DIR]
//
// Loads a playlist's catalogue the way the player does (panel login, cache decision, panel lists or
// M3U parsing, then the content state holder) and prints what the state holder publishes with
// LOADED: a short summary, or with --json the six lists with every record's fields. Without --data
// the stores live in a temporary folder that is removed afterwards.
#include <QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

#include "CliCommand.h"
#include "app/AppServices.h"
#include "blocs/common/BlocWait.h"
#include "blocs/content/ContentBloc.h"
#include "platform/json/JsonValue.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/PanelLogin.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace {

// Printed to stderr with exit code 2 for a wrong command line; fail() gives 1 for what goes wrong
// afterwards. That leaves stdout to the results.
const char* const kUsage =
    "usage: norvane-cli catalog m3u FILE-OR-URL [--json] [--data DIR]\n"
    "       norvane-cli catalog xtream PANEL-URL [--json] [--data DIR]\n";

// Returns the exit code, so that a caller can report and leave in one statement.
int fail(const QString& message) {
  std::fprintf(stderr, "norvane-cli catalog: %s\n", qPrintable(message));
  return 1;
}

// Writes JSON straight to stdout: a catalogue of half a million records is too large to build as a
// document first.
class JsonOut {
 public:
  // Output gathers in a buffer of 1 MiB, and append() writes it out once it has grown past that.
  // Memory use therefore does not grow with the size of the catalogue.
  JsonOut() { m_buffer.reserve(1 << 20); }
  // The last part of the output reaches stdout here, so the object has to go out of scope before
  // the final fflush() in runCatalog().
  ~JsonOut() { flush(); }

  // Clears the comma flag after the colon so that the value gets no comma in front; the value then
  // sets it again for what follows.
  void key(const char* name) {
    separate();
    appendString(QString::fromUtf8(name));
    m_buffer.push_back(':');
    m_needComma = false;
  }
  void string(const QString& value) {
    separate();
    appendString(value);
    m_needComma = true;
  }
  void boolean(bool value) {
    separate();
    append(value ? "true" : "false");
    m_needComma = true;
  }
  void real(double value) {
    separate();
    append(json::realText(value).toLatin1());
    m_needComma = true;
  }
  void begin(char bracket) {
    separate();
    m_buffer.push_back(bracket);
    m_needComma = false;
  }
  // Does not call separate(), as no comma belongs before a closing bracket; an empty list comes
  // out as []. The closed container is itself a value, so the next one needs a comma. Passing the
  // bracket that matches begin() is up to the caller.
  void end(char bracket) {
    m_buffer.push_back(bracket);
    m_needComma = true;
  }
  void field(const char* name, const QString& value) {
    key(name);
    string(value);
  }
  // Mind the argument types when adding fields: an int fits bool and double equally well and does
  // not compile, while a string literal would pick this overload, because pointer to bool is a
  // built-in conversion and beats the one to QString.
  void field(const char* name, bool value) {
    key(name);
    boolean(value);
  }
  void field(const char* name, double value) {
    key(name);
    real(value);
  }
  void newline() { m_buffer.push_back('\n'); }

  void flush() {
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout);
    // clear() keeps the capacity, so the memory reserved in the constructor is used again.
    m_buffer.clear();
  }

 private:
  // Puts the comma before an item instead of after it, so no writer needs to know whether it is
  // the last. In {"a":true,"b":false} begin() clears the flag, key a gets no comma, its value sets
  // the flag, and key b then writes the comma.
  void separate() {
    if (m_needComma) m_buffer.push_back(',');
  }
  void appendString(const QString& value) { append(json::toJsonText(json::Value(value))); }
  void append(const QByteArray& text) {
    m_buffer.insert(m_buffer.end(), text.constData(), text.constData() + text.size());
    if (m_buffer.size() > (1 << 20)) flush();
  }

  std::vector<char> m_buffer;
  bool m_needComma = false;
};

// There is one write() overload for each record type, and writeList() gets the right one from the
// type of its elements. Fields appear in the order of the calls.
void write(JsonOut& out, const CategoryModel& c) {
  out.begin('{');
  out.field("id", c.id);
  out.field("title", c.title);
  out.end('}');
}

void write(JsonOut& out, const ProgramModel& p) {
  out.begin('{');
  out.field("id", p.id);
  out.field("title", p.title);
  out.field("startTimestamp", p.startTimestamp);
  out.field("stopTimestamp", p.stopTimestamp);
  out.field("description", p.description);
  out.field("hasArchive", p.hasArchive);
  out.end('}');
}

void write(JsonOut& out, const ChannelModel& c) {
  out.begin('{');
  out.field("id", c.id);
  out.field("title", c.title);
  out.field("icon", c.icon);
  out.field("containerExtension", c.containerExtension);
  out.field("tvArchived", c.tvArchived);
  out.field("categoryId", c.categoryId);
  out.field("m3uUrl", c.m3uUrl);
  // Unlike the fields above, `programs` and `currentProgram` are left out when there is nothing to
  // write, so a reader must take a missing key as none.
  if (!c.programs.isEmpty()) {
    out.key("programs");
    out.begin('[');
    for (const auto& p : c.programs) write(out, *p);
    out.end(']');
  }
  if (c.currentProgram) {
    out.key("currentProgram");
    write(out, *c.currentProgram);
  }
  out.field("liked", c.liked);
  out.field("watched", c.watched);
  out.end('}');
}

void write(JsonOut& out, const SeasonModel& s) {
  out.begin('{');
  out.field("title", s.title);
  out.field("icon", s.icon);
  out.field("seasonNumber", s.seasonNumber);
  out.end('}');
}

void write(JsonOut& out, const EpisodModel& e) {
  out.begin('{');
  out.field("id", e.id);
  out.field("seriesId", e.seriesId);
  out.field("title", e.title);
  out.field("icon", e.icon);
  out.field("season", e.season);
  out.field("extension", e.extension);
  out.field("duration", e.duration);
  out.field("overview", e.overview);
  out.field("m3uUrl", e.m3uUrl);
  out.field("liked", e.liked);
  out.field("watched", e.watched);
  out.field("progress", e.progress);
  out.end('}');
}

void write(JsonOut& out, const ContentModel& c) {
  out.begin('{');
  out.field("id", c.id);
  out.field("categoryId", c.categoryId);
  out.field("title", c.title);
  out.field("icon", c.icon);
  out.field("rating", c.rating);
  out.field("extension", c.extension);
  out.field("added", c.added);
  out.field("m3uUrl", c.m3uUrl);
  out.field("trailer", c.trailer);
  out.field("tmdb", c.tmdb);
  out.field("liked", c.liked);
  out.field("watched", c.watched);
  out.field("progress", c.progress);
  // A null pointer leaves the key out, while a list that exists but is empty is written as []. The
  // same goes for `episods` below, whose key keeps the spelling of the member.
  if (c.seasons) {
    out.key("seasons");
    out.begin('[');
    for (const auto& s : *c.seasons) write(out, *s);
    out.end(']');
  }
  if (c.episods) {
    out.key("episods");
    out.begin('[');
    for (const auto& e : *c.episods) write(out, *e);
    out.end(']');
  }
  out.end('}');
}

// Writes the name even for an empty list, so the six lists are present in any output. The records
// are dereferenced, so the list must not contain null pointers.
template <class T>
void writeList(JsonOut& out, const char* name, const QList<std::shared_ptr<T>>& list) {
  out.key(name);
  out.begin('[');
  for (const auto& record : list) write(out, *record);
  out.end(']');
}

void printJson(const ContentState& state) {
  JsonOut out;
  out.begin('{');
  writeList(out, "movie_categories", state.movieCategories());
  writeList(out, "series_categories", state.seriesCategories());
  writeList(out, "channel_categories", state.channelCategories());
  writeList(out, "movies", state.movies());
  writeList(out, "series", state.series());
  writeList(out, "channels", state.channels());
  out.end('}');
  out.newline();
}

// A series without an episode list counts as 0, and the bracketed total appears only when it is
// above 0. The time is given to two decimals: 1234 ms prints as 1.23 s. The text stream empties
// itself into stdout when the function returns.
void printSummary(const ContentState& state, qint64 elapsedMs) {
  qsizetype episodes = 0;
  for (const auto& series : state.series()) episodes += series->episods ? series->episods->size() : 0;
  QTextStream out(stdout);
  out << "movie categories:   " << state.movieCategories().size() << "\n"
      << "series categories:  " << state.seriesCategories().size() << "\n"
      << "channel categories: " << state.channelCategories().size() << "\n"
      << "movies:             " << state.movies().size() << "\n"
      << "series:             " << state.series().size();
  if (episodes > 0) out << " (" << episodes << " episodes)";
  out << "\n"
      << "channels:           " << state.channels().size() << "\n"
      << "loaded in " << QString::number(double(elapsedMs) / 1000.0, 'f', 2) << " s\n";
}

// A playlist store per address, so that one --data folder can hold the caches of several playlists.
QString playlistIdFor(const QString& address) {
  // Uses the first 16 hex digits of the SHA-1 hash, so an id has 20 characters with its prefix.
  // Hashing keeps slashes and a password in the address out of the id. The caller puts the kind
  // before the address, which separates an m3u and an xtream store of the same address.
  return QStringLiteral("cli-") +
         QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

bool looksLikeUrl(const QString& text) {
  const QUrl url(text);
  // A scheme of one letter is a Windows drive: "C:/lists/a.m3u" parses with the scheme "c" and
  // must count as a file. A plain path such as "lists/a.m3u" has neither scheme nor host.
  return url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1 && !url.host().isEmpty();
}

// Starts the load and runs the event loop until the state holder publishes LOADED or FAILED (which
// may happen before loadContents returns: a load from the cache can finish without waiting).
ContentState load(ContentBloc& bloc, const QString& m3uUrl) {
  // FAILED has to end the wait as well, or a load that fails would keep the command waiting. The
  // caller tells the two apart by the returned state.
  runUntilState(
      bloc, [&] { bloc.loadContents(m3uUrl); },
      [&] {
        const auto status = bloc.state().status();
        return status == ContentProcessStatus::LOADED || status == ContentProcessStatus::FAILED;
      });
  return bloc.state();
}

// Closes every open store when it goes out of scope: their writers finish what is queued while the
// data folder still exists.
struct CloseStoresAtEnd {
  // A copy would close the stores when it is destroyed, while the original still stands for them
  // being open.
  CloseStoresAtEnd() = default;
  CloseStoresAtEnd(const CloseStoresAtEnd&) = delete;
  CloseStoresAtEnd& operator=(const CloseStoresAtEnd&) = delete;
  ~CloseStoresAtEnd() { KvEngine::closeAll(); }
};

// Reads the arguments, opens the stores, sets up the source, loads and prints; returns 0, 1 for a
// failure or 2 for wrong usage. The order of the local objects matters, since they are destroyed
// in reverse: first the state holder, then the services it refers to, then the stores are closed,
// and the temporary folder goes last.
int runCatalog(const QStringList& args) {
  QString kind;
  QString address;
  QString dataDir;
  bool asJson = false;
  // Options may stand anywhere among the words. The first other word is the kind, the second the
  // address, and a third is an error. An unknown option counts as such a word, so "m3u --jsn
  // a.m3u" ends with the usage text.
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1StringView("--json")) {
      asJson = true;
    } else if (arg == QLatin1StringView("--data")) {
      // Steps on to the option's value, which is missing when --data is the last word.
      if (++i >= args.size()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      dataDir = args[i];
    } else if (kind.isEmpty()) {
      kind = arg;
    } else if (address.isEmpty()) {
      address = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if ((kind != QLatin1StringView("m3u") && kind != QLatin1StringView("xtream")) || address.isEmpty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  QTemporaryDir temporary;
  if (dataDir.isEmpty()) {
    if (!temporary.isValid()) return fail(QStringLiteral("cannot create a temporary data folder"));
    dataDir = temporary.path();
  } else if (!QDir().mkpath(dataDir)) {
    return fail(QStringLiteral("cannot create the data folder %1").arg(dataDir));
  }
  // Declared after the temporary folder, so that it runs before the folder is removed.
  const CloseStoresAtEnd closeStores;
  auto& g = globals();
  // Filled in before the services are built and the stores opened. The platform name is fixed,
  // whatever system the tool runs on.
  g.platformName = QStringLiteral("Windows");
  g.dataFolder = QDir(dataDir).absolutePath();
  const AppServices services;
  KvEngine::init(g.dataFolder);
  auto& storage = services.storage();
  // waitFor() runs an event loop until the coroutine has finished, which lets this ordinary
  // function use the asynchronous storage calls.
  if (!QCoro::waitFor(storage.initCoreStorage()))
    return fail(QStringLiteral("cannot open the core store in ") + dataDir);
  if (!QCoro::waitFor(storage.initDataStroage(playlistIdFor(kind + QLatin1Char(' ') + address)))) {
    return fail(QStringLiteral("cannot open the playlist store in ") + dataDir);
  }

  // Stays empty for a panel, which is how the check after the load knows that no playlist text is
  // to be expected.
  QString m3uUrl;
  if (kind == QLatin1StringView("xtream")) {
    if (!parsePanelAddress(address)) return fail(QStringLiteral("cannot read the panel address: ") + address);
    const XtreamCheck check = QCoro::waitFor(checkIsXtreme(services.playlists(), address));
    if (!check.isPanel) {
      // The address holds the password: name only the panel and the account.
      return fail(QStringLiteral("the panel at %1 did not accept the login of \"%2\" (no answer, or no "
                                 "user_info/server_info in it)")
                      .arg(g.panelUrl, g.panelUsername));
    }
    g.isM3u = false;
  } else if (looksLikeUrl(address)) {
    m3uUrl = address;
    g.isM3u = true;
  } else {
    // A local file stands for a playlist already downloaded: it becomes the cached text.
    QFile file(address);
    if (!file.open(QIODevice::ReadOnly))
      return fail(QStringLiteral("cannot read %1: %2").arg(address, file.errorString()));
    const QByteArray text = file.readAll();
    if (text.isEmpty()) return fail(QStringLiteral("the playlist file %1 is empty").arg(address));
    // Must happen before load() starts, so that the text is in the store by then. The check after
    // the load reads the same key.
    storage.saveRawData(QStringLiteral("saved-m3u-data"), text);
    m3uUrl = QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath()).toString();
    g.isM3u = true;
  }

  ContentBloc bloc(services.contents(), services.player(), services.storage());
  bloc.setGuideService(&services.guides());
  QElapsedTimer timer;
  // Measures the load alone; opening the stores and the panel login are already done.
  timer.start();
  const ContentState state = load(bloc, m3uUrl);
  const qint64 elapsed = timer.elapsed();
  if (state.status() == ContentProcessStatus::FAILED) return fail(QStringLiteral("loading the catalogue failed"));
  // LOADED is not enough for a playlist: if no text is stored afterwards, the command fails
  // instead of printing an empty catalogue with exit code 0.
  if (!m3uUrl.isEmpty() && storage.getRawData(QStringLiteral("saved-m3u-data")).isEmpty()) {
    // Without the query, which may hold the account's password.
    const QString shown = QUrl(m3uUrl).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    return fail(QStringLiteral("the playlist could not be downloaded from %1 (or it is empty)").arg(shown));
  }
  if (asJson) {
    printJson(state);
  } else {
    printSummary(state, elapsed);
  }
  // Both printers have handed over their own buffers by now; this pushes out what the C library
  // still holds.
  std::fflush(stdout);
  return 0;
}

// Nothing here uses `reg` by name: constructing it at program start passes on the command's name,
// its usage line and its function. The usage line repeats kUsage, so change the two together.
CliCommand reg("catalog",
               "catalog m3u FILE-OR-URL [--json] [--data DIR] | catalog xtream PANEL-URL [--json] [--data DIR]",
               &runCatalog);

}  // namespace
