// The "kv" command of the command-line tool, run in-process on real store files.
#include <gtest/gtest.h>

#include <QBuffer>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvShell.h"

using storetest::Folder;

namespace {

struct ShellRun {
  int code;
  QByteArray out;
  QByteArray err;
};

ShellRun kv(const QStringList& args) {
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  const int code = kvshell::run(args, out, err);
  return {code, out.data(), err.data()};
}

}  // namespace

TEST(KvShell, DumpPrintsEveryValueTypeAsJson) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("dump"));
  for (const auto& c : storetest::everyTypeSample()) store->put(c.name, c.value);
  store->put(KvKey::integer(3), KvValue::text(QStringLiteral("three")));
  storetest::closeStore(store);

  const ShellRun r = kv({QStringLiteral("dump"), folder.path(), QStringLiteral("DUMP")});
  ASSERT_EQ(r.code, kvshell::ok) << r.err.toStdString();
  EXPECT_EQ(r.out.toStdString(), std::string(R"({
  "3": "three",
  "bigInt": "-123456789012345678901234567890",
  "boolList": [true,false,true],
  "bytes": [0,1,254,255],
  "dateTimeLocal": -86400000,
  "dateTimeNoZone": 946684800000,
  "dateTimeUtc": 1700000000123,
  "double": 3.25,
  "doubleList": [0.5,-1e+300],
  "emptyText": "",
  "emptyTextList": [],
  "false": false,
  "generalList": [null,7,"x",[true]],
  "infinity": null,
  "intList": [1,-2,1099511627776],
  "integer": -1234567890123,
  "map": {"k":[1.5],"3":{}},
  "negativeZero": -0.0,
  "null": null,
  "text": "grüße, 世界 🎬",
  "textList": ["a","","ç"],
  "true": true
}
)"));
}

TEST(KvShell, GetPutDeleteAndTheirExitCodes) {
  Folder folder;
  const QString dir = folder.path();
  const QString name = QStringLiteral("shell");
  struct Step {
    QStringList args;
    int code;
    const char* out;  // expected standard output
  };
  const QList<Step> steps = {
      {{"put", dir, name, "greeting", "hello \"world\"\n"}, kvshell::ok, ""},
      {{"get", dir, name, "greeting"}, kvshell::ok, "hello \"world\"\n\n"},
      {{"get", dir, name, "missing"}, kvshell::noSuchKey, ""},
      {{"put", dir, name, "greeting", ""}, kvshell::ok, ""},
      {{"get", dir, name, "greeting"}, kvshell::ok, "\n"},
      {{"delete", dir, name, "greeting"}, kvshell::ok, ""},
      {{"delete", dir, name, "greeting"}, kvshell::noSuchKey, ""},
      {{"get", dir, name, "greeting"}, kvshell::noSuchKey, ""},
      {{"put", dir, name, QString(256, 'k'), "x"}, kvshell::usage, ""},
      {{"get", dir, name}, kvshell::usage, ""},
      {{"list", dir, name}, kvshell::usage, ""},
      {{"dump", dir, "../outside"}, kvshell::failure, ""},
  };
  for (const Step& s : steps) {
    const ShellRun r = kv(s.args);
    EXPECT_EQ(r.code, s.code) << s.args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray(s.out)) << s.args.join(' ').toStdString();
  }
  // Values that are not text are printed in their JSON form.
  auto store = storetest::openStore(folder, name);
  store->put("list", KvValue::textList({QStringLiteral("a"), QStringLiteral("b")}));
  storetest::closeStore(store);
  EXPECT_EQ(kv({"get", dir, name, "list"}).out, QByteArray("[\"a\",\"b\"]\n"));
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/../outside.nvbox")));
}

TEST(KvShell, OpeningThroughTheToolRepairsTheFile) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("torn"));
  store->put("a", KvValue::text(QStringLiteral("kept")));
  store->put("b", KvValue::text(QStringLiteral("torn")));
  storetest::closeStore(store);
  const QByteArray file = storetest::readFile(folder.data(QStringLiteral("torn")));
  ASSERT_TRUE(storetest::writeFile(folder.data(QStringLiteral("torn")), file.left(file.size() - 3)));

  const ShellRun r = kv({QStringLiteral("dump"), folder.path(), QStringLiteral("torn")});
  EXPECT_EQ(r.code, kvshell::ok);
  EXPECT_EQ(r.out, QByteArray("{\n  \"a\": \"kept\"\n}\n"));
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("torn"))), file.left(storetest::frameSpans(file)[1].offset));
}
