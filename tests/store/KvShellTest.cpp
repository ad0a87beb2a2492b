// The "kv" command of the command-line tool, run in-process on real store files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvShell.h"

using storetest::Folder;

namespace {

// Runs the command through kvshell::run with memory buffers in place of the standard streams, and
// checks exit code, output and error text. Tests prepare or inspect stores through the engine and
// close their handle before the next command, so that state passes from one to the other through
// the files. Commands within a test build on each other in the same way, which makes their order
// part of the test.
struct ShellRun {
  int code;
  QByteArray out;
  QByteArray err;
};

// Both buffers have to be opened first, since a QBuffer that is not open accepts no writes.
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

  // The store was created as "dump"; the upper-case name must lead to the same one.
  const ShellRun r = kv({QStringLiteral("dump"), folder.path(), QStringLiteral("DUMP")});
  ASSERT_EQ(r.code, kvshell::ok) << r.err.toStdString();
  // Compared as text, not parsed, because parsing would hide what is fixed here: the member order,
  // the layout and the number forms. Infinity has no JSON number and becomes null, negative zero
  // keeps its sign, the big integer is a string so that no digit is lost, and dates are
  // milliseconds, so -86400000 is one day before the start of 1970.
  EXPECT_EQ(r.out.toStdString(), std::string(R"({
  "#3": "three",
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
  // The steps share one store and depend on their order; the first put also creates it. get adds
  // one newline to the value, so a value that ends in a newline prints two, and an empty value
  // prints "\n" while a missing key prints nothing. A second delete of the same key reports
  // noSuchKey. A malformed command is a usage error, whereas a refused store name is a failure.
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
    // Non-fatal, so one wrong step does not hide the results of the rest.
    EXPECT_EQ(r.out, QByteArray(s.out)) << s.args.join(' ').toStdString();
  }
  // Values that are not text are printed in their JSON form.
  auto store = storetest::openStore(folder, name);
  store->put("list", KvValue::textList({QStringLiteral("a"), QStringLiteral("b")}));
  storetest::closeStore(store);
  // A text value would be printed bare; the list keeps its JSON quotes and brackets and still gets
  // the final newline.
  EXPECT_EQ(kv({"get", dir, name, "list"}).out, QByteArray("[\"a\",\"b\"]\n"));
  // The refused "../outside" must not have left a data file next to the test's folder.
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/../outside.nvbox")));
}

TEST(KvShell, OpeningThroughTheToolRepairsTheFile) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("torn"));
  store->put("a", KvValue::text(QStringLiteral("kept")));
  store->put("b", KvValue::text(QStringLiteral("torn")));
  storetest::closeStore(store);
  const QByteArray file = storetest::readFile(folder.data(QStringLiteral("torn")));
  // Three bytes fewer leave the last frame with only one of its four checksum bytes. The intact
  // copy in `file` is kept to measure the frames below.
  ASSERT_TRUE(storetest::writeFile(folder.data(QStringLiteral("torn")), file.left(file.size() - 3)));

  const ShellRun r = kv({QStringLiteral("dump"), folder.path(), QStringLiteral("torn")});
  // A repair is not an error for the caller: the dump succeeds with what was left.
  EXPECT_EQ(r.code, kvshell::ok);
  EXPECT_EQ(r.out, QByteArray("{\n  \"a\": \"kept\"\n}\n"));
  // The cut belongs at the start of the second frame, not at the torn end, so the remains of "b"
  // are gone from the disk too.
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("torn"))), file.left(storetest::frameSpans(file)[1].offset));
}

TEST(KvShell, ReadingAMissingStoreCreatesNothing) {
  Folder folder;
  // Two levels are missing, so an action that created the folder on its way would be noticed.
  const QString missingFolder = folder.path() + QStringLiteral("/not/there");
  struct Case {
    QString dir;
    QStringList action;
  };
  const QList<Case> cases = {
      {folder.path(), {"dump"}}, {folder.path(), {"get", "key"}}, {folder.path(), {"delete", "key"}},
      {missingFolder, {"dump"}}, {missingFolder, {"get", "key"}},
  };
  for (const Case& c : cases) {
    // The command line is the action, the folder, the store and then the rest: {"get", "key"}
    // becomes get, dir, absent, key.
    QStringList args{c.action.first(), c.dir, QStringLiteral("absent")};
    args += c.action.mid(1);
    const ShellRun r = kv(args);
    EXPECT_EQ(r.code, kvshell::noSuchStore) << args.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("absent")) << r.err.toStdString();
  }
  // Checked after all cases, so a file left by any one of them fails here. A lock file counts as
  // well, so the commands must notice that the store is missing before they take a lock.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
      << "no data, lock or folder was made";
  EXPECT_FALSE(QFileInfo::exists(missingFolder));

  // put is the one action that makes a store; reading it afterwards works.
  EXPECT_EQ(kv({"put", missingFolder, "absent", "k", "v"}).code, kvshell::ok);
  // This put had to create the missing folders along with the store.
  EXPECT_EQ(kv({"get", missingFolder, "absent", "k"}).out, QByteArray("v\n"));
  // A store left only as a finished compaction file is there: opening restores it.
  ASSERT_TRUE(
      QFile::rename(missingFolder + QStringLiteral("/absent.nvbox"), missingFolder + QStringLiteral("/absent.nvboxc")));
  // The test for a missing store has to accept the .nvboxc name as well; looking for the data file
  // alone would answer noSuchStore here.
  EXPECT_EQ(kv({"get", missingFolder, "absent", "k"}).code, kvshell::ok);
}

TEST(KvShell, KeysThatLookAlikeStayApartAndRoundTrip) {
  Folder folder;
  const QString dir = folder.path();
  auto store = storetest::openStore(folder, QStringLiteral("keys"));
  // In a dump an integer key gets a "#" in front, and a text key that itself starts with "#" gets
  // one more. Integer 3 becomes "#3", text "3" stays "3", text "#3" becomes "##3" and "##x"
  // becomes "###x", so no two keys share a member name.
  store->put(KvKey::integer(3), KvValue::text(QStringLiteral("integer three")));
  store->put("3", KvValue::text(QStringLiteral("text three")));
  store->put("#3", KvValue::text(QStringLiteral("hash three")));
  store->put("##x", KvValue::text(QStringLiteral("two hashes")));
  // 4294967295 is the largest unsigned 32-bit value, the upper end for integer keys.
  store->put(KvKey::integer(4294967295u), KvValue::text(QStringLiteral("largest")));
  store->put("plain-key", KvValue::text(QStringLiteral("plain")));
  storetest::closeStore(store);

  const ShellRun dumped = kv({"dump", dir, "keys"});
  ASSERT_EQ(dumped.code, kvshell::ok);
  QJsonParseError error;
  const QJsonObject object = QJsonDocument::fromJson(dumped.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << dumped.out.toStdString();
  // Two keys dumped under one name would collapse into a single member when parsed and lower this
  // count.
  EXPECT_EQ(object.size(), 6) << "one member per key:\n" << dumped.out.toStdString();
  const QList<std::pair<const char*, const char*>> expected = {
      {"#3", "integer three"}, {"3", "text three"},        {"##3", "hash three"},
      {"###x", "two hashes"},  {"#4294967295", "largest"}, {"plain-key", "plain"},
  };
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(object.value(QLatin1String(name)).toString(), QLatin1String(text)) << name;
    // Every member name is a key the other actions take, and it names the same entry.
    EXPECT_EQ(kv({"get", dir, "keys", name}).out, QByteArray(text) + "\n") << name;
    // Writing inside the loop also tests the later names: if put "#3" had hit text "3", the next
    // get of "3" would print "new integer three".
    EXPECT_EQ(kv({"put", dir, "keys", name, QStringLiteral("new ") + text}).code, kvshell::ok) << name;
  }
  store = storetest::openStore(folder, QStringLiteral("keys"));
  EXPECT_EQ(store->size(), 6) << "put of a dumped name wrote the same key, not a new one";
  EXPECT_EQ(store->value(KvKey::integer(3)).toText(), QStringLiteral("new integer three"));
  // The engine takes keys as they are, without the extra "#": this is the entry the tool calls
  // "##3".
  EXPECT_EQ(store->value("#3").toText(), QStringLiteral("new hash three"));
  storetest::closeStore(store);
  EXPECT_EQ(kv({"delete", dir, "keys", "#3"}).code, kvshell::ok);
  EXPECT_EQ(kv({"get", dir, "keys", "3"}).code, kvshell::ok) << "deleting integer 3 leaves text \"3\"";

  // "#" is followed by an integer key's value or by another "#"; anything else is refused.
  for (const char* malformed : {"#", "#x", "#-1", "#+1", "# 1", "#4294967296", "#99999999999", "#1.0"}) {
    // "#4294967296" is one above the largest integer key and must be refused, not wrapped round to
    // 0. Signs, spaces and fractions are refused too, as usage errors and not as missing keys.
    const ShellRun r = kv({"get", dir, "keys", malformed});
    EXPECT_EQ(r.code, kvshell::usage) << malformed;
  }
}

TEST(KvShell, HelpExplainsKeysAndExitCodes) {
  const ShellRun r = kv({"--help"});
  EXPECT_EQ(r.code, kvshell::ok);
  // Only fragments are compared, so the help may be reworded around them; a change to the key
  // notation or the numbered exit codes has to be made here too.
  for (const char* part : {"#3", "##x", "5 no such store", "4 no such key", "3 the store is open"})
    EXPECT_TRUE(r.out.contains(part)) << part << "\n" << r.out.toStdString();
  for (const char* part : {"#N", "5 no such store"}) EXPECT_TRUE(kvshell::usageLine().contains(QLatin1String(part)));
}
