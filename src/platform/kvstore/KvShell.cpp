/*
 * Carries out one "kv" command against a store on disk and turns the result into an exit code.
 * Arguments are checked first, from the count through the key to the store name, so a malformed
 * request ends before the store is opened. A reading or deleting command then looks for existing
 * files, and only after that is the store opened through the engine. Results go to one device and
 * messages to the other, so output can be piped without error text mixed in. Once the store is
 * open, every path runs through the same close at the end.
 */
#include "platform/kvstore/KvShell.h"

#include <QFileInfo>

#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvJson.h"
#include "platform/kvstore/KvStore.h"

namespace kvshell {

namespace {

void say(QIODevice& device, const QString& text) {
  device.write(text.toUtf8());
}

// Whether the store has files to open: its data file, or a finished compaction file that an open
// would restore. Looks only, so that a reading command creates nothing (not even the folder).
bool storeExists(const QString& folder, const QString& name) {
  const KvPaths paths = kvPaths(folder, name);
  return QFileInfo(paths.data).isFile() || QFileInfo(paths.compaction).isFile();
}

}  // namespace

QString usageLine() {
  // Shown by the tool's own --help under the other commands, hence the indented lines.
  return QStringLiteral(
      "kv dump DIR NAME | get DIR NAME KEY | put DIR NAME KEY VALUE | delete DIR NAME KEY\n"
      "      KEY: a text key as it is, #N for integer key N, ##TEXT for text key #TEXT (as dump names them)\n"
      "      only put creates a store; exit codes: 0 done, 1 failure, 2 usage, 3 the store is open in\n"
      "      another process, 4 no such key, 5 no such store (norvane-cli kv --help for more)");
}

QString helpText() {
  return QStringLiteral(
      "usage: norvane-cli kv dump DIR NAME            every entry of store NAME in folder DIR as one JSON object\n"
      "       norvane-cli kv get DIR NAME KEY         the value of KEY (text as it is, other values as JSON)\n"
      "       norvane-cli kv put DIR NAME KEY VALUE   store VALUE as text under KEY (creates the store)\n"
      "       norvane-cli kv delete DIR NAME KEY      remove KEY\n"
      "Keys are written as dump names them: a text key as it is; an integer key as # and its value\n"
      "(#3 is integer key 3, 3 is text key \"3\"); a text key starting with # with one more # (##x is\n"
      "text key \"#x\"). Only put creates a store; the other actions leave a missing store missing.\n"
      "Exit codes: 0 done, 1 failure, 2 usage, 3 the store is open in another process, 4 no such key,\n"
      "5 no such store.\n");
}

int run(const QStringList& args, QIODevice& out, QIODevice& err) {
  const QString action = args.value(0);
  // Help is recognised only as the sole argument; "help dump" falls through to the count check and
  // ends as a usage error.
  if (args.size() == 1 && (action == QLatin1String("--help") || action == QLatin1String("help"))) {
    say(out, helpText());
    return ok;
  }
  // The counts include the action itself: "get DIR NAME KEY" is 4. An unknown or absent action
  // gives -1, which no argument count can match.
  const qsizetype expected = action == QLatin1String("dump")     ? 3
                             : action == QLatin1String("get")    ? 4
                             : action == QLatin1String("delete") ? 4
                             : action == QLatin1String("put")    ? 5
                                                                 : -1;
  if (expected < 0 || args.size() != expected) {
    say(err, helpText());
    return usage;
  }
  const QString folder = args[1];
  const QString name = args[2];
  std::optional<KvKey> key;
  // After the count check, more than three arguments means get, put or delete, so key is set
  // wherever it is dereferenced below.
  if (args.size() > 3) {
    key = kvjson::parseKeyName(args[3]);
    if (!key) {
      say(err, QStringLiteral("kv: \"%1\" is not a key: an integer key is # and its value (at most 4294967295), "
                              "a text key starting with # takes one more #\n")
                   .arg(args[3]));
      return usage;
    }
    if (!key->isStorable()) {
      say(err, QStringLiteral("kv: a key holds at most 255 bytes\n"));
      return usage;
    }
  }
  if (!KvEngine::isValidName(name)) {
    say(err, QStringLiteral("kv: \"%1\" is not a valid box name.\n").arg(name));
    return failure;
  }
  const bool put = action == QLatin1String("put");
  // This has to come before the open, which would create the missing store. The message shows the
  // name in lower case, as the file names use it.
  if (!put && !storeExists(folder, name)) {
    say(err, QStringLiteral("kv: there is no store \"%1\" in %2\n").arg(name.toLower(), folder));
    return noSuchStore;
  }

  const KvOpenResult opened = KvEngine::openSync(name, folder);
  if (!opened) {
    say(err, QStringLiteral("kv: %1\n").arg(opened.message));
    // A held lock gets its own code, so a script can tell "try again later" (3) from other open
    // errors (1).
    return opened.error == KvOpenError::locked ? locked : failure;
  }
  const std::shared_ptr<KvStore> store = opened.store;
  int code = ok;
  if (action == QLatin1String("dump")) {
    out.write(kvjson::dump(*store));
  } else if (action == QLatin1String("get")) {
    const auto value = store->get(*key);
    if (!value) {
      say(err, QStringLiteral("kv: no key \"%1\" in %2\n").arg(args[3], store->name()));
      code = noSuchKey;
    } else {
      // Text is written as its stored bytes, without quotes or escapes; other types go through
      // JSON.
      out.write(value->isText() ? value->rawBytes() : kvjson::toJson(*value));
      out.write("\n");
    }
  } else {
    // Removing an absent key succeeds in the store without queuing anything, so absence has to be
    // tested here to give code 4.
    if (!put && !store->contains(*key)) {
      say(err, QStringLiteral("kv: no key \"%1\" in %2\n").arg(args[3], store->name()));
      code = noSuchKey;
    } else {
      // The value is stored as text whatever it looks like: "put DIR NAME n 5" stores the text
      // "5", not an integer.
      const KvStatus status = put ? store->put(*key, KvValue::text(args[4])) : store->remove(*key);
      if (!status) {
        say(err, QStringLiteral("kv: %1\n").arg(status.error));
        // A false status means the request was refused and nothing was queued. A true one only
        // means that memory changed; the append happens on the writer thread, so waitForWrites()
        // must confirm it before success is reported.
        code = failure;
      } else if (!store->waitForWrites()) {
        say(err, QStringLiteral("kv: the change could not be written to %1\n").arg(store->filePath()));
        code = failure;
      }
    }
  }
  // Failures above set code instead of returning, so that the writer is stopped and the lock
  // released here in every case.
  store->close();
  return code;
}

}  // namespace kvshell
