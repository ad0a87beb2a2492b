#include "platform/kvstore/KvShell.h"

#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvJson.h"
#include "platform/kvstore/KvStore.h"

namespace kvshell {

namespace {

void say(QIODevice& device, const QString& text) {
  device.write(text.toUtf8());
}

}  // namespace

QString usageLine() {
  return QStringLiteral("kv dump DIR NAME | get DIR NAME KEY | put DIR NAME KEY VALUE | delete DIR NAME KEY");
}

int run(const QStringList& args, QIODevice& out, QIODevice& err) {
  const QString action = args.value(0);
  const qsizetype expected = action == QLatin1String("dump")     ? 3
                             : action == QLatin1String("get")    ? 4
                             : action == QLatin1String("delete") ? 4
                             : action == QLatin1String("put")    ? 5
                                                                 : -1;
  if (expected < 0 || args.size() != expected) {
    say(err, QStringLiteral("usage: norvane-cli %1\n").arg(usageLine()));
    return usage;
  }
  const QString folder = args[1];
  const QString name = args[2];
  const QString key = args.value(3);
  if (!key.isNull() && !KvKey(key).isStorable()) {
    say(err, QStringLiteral("kv: a key holds at most 255 bytes\n"));
    return usage;
  }

  const KvOpenResult opened = KvEngine::openSync(name, folder);
  if (!opened) {
    say(err, QStringLiteral("kv: %1\n").arg(opened.message));
    return opened.error == KvOpenError::locked ? locked : failure;
  }
  const std::shared_ptr<KvStore> store = opened.store;
  int code = ok;
  if (action == QLatin1String("dump")) {
    out.write(kvjson::dump(*store));
  } else if (action == QLatin1String("get")) {
    const auto value = store->get(key);
    if (!value) {
      say(err, QStringLiteral("kv: no key \"%1\" in %2\n").arg(key, store->name()));
      code = noSuchKey;
    } else {
      out.write(value->isText() ? value->rawBytes() : kvjson::toJson(*value));
      out.write("\n");
    }
  } else if (action == QLatin1String("put") || action == QLatin1String("delete")) {
    const bool put = action == QLatin1String("put");
    if (!put && !store->contains(key)) {
      say(err, QStringLiteral("kv: no key \"%1\" in %2\n").arg(key, store->name()));
      code = noSuchKey;
    } else {
      const KvStatus status = put ? store->put(key, KvValue::text(args[4])) : store->remove(key);
      if (!status) {
        say(err, QStringLiteral("kv: %1\n").arg(status.error));
        code = failure;
      } else if (!store->waitForWrites()) {
        say(err, QStringLiteral("kv: the change could not be written to %1\n").arg(store->filePath()));
        code = failure;
      }
    }
  }
  store->close();
  return code;
}

}  // namespace kvshell
