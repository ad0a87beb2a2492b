// The engine against an independent implementation of the file format (kvformat.py): each reads
// what the other wrote, and both print the same JSON for the same store.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvJson.h"

using storetest::Folder;

namespace {

// Checks the store engine against kvformat.py in both directions, and then on one file that both
// have written. The script runs as a separate process on the same path, so the two sides share
// nothing but the file. Their dumps are compared as parsed JSON objects, which makes member order
// and spacing irrelevant. Where the engine writes first, its store is closed before the script
// touches the file.
QString script() {
  return QStringLiteral(NORVANE_SOURCE_DIR "/tests/store/kvformat.py");
}

// Runs kvformat.py; returns its standard output, or nothing when it failed.
std::optional<QByteArray> python(const QStringList& args) {
  // A machine without python3 gets no value and no message here; the caller's ASSERT_TRUE then
  // fails the test, it is not skipped.
  const QString interpreter = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (interpreter.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(interpreter, QStringList{script()} + args);
  // The exit status is tested before the exit code, because the code means nothing after a crash.
  // A script that cannot start or runs longer than 60 seconds also ends here. Its standard error
  // is recorded now, since the caller sees only that there is no value.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << p.readAllStandardError().toStdString();
    return std::nullopt;
  }
  return p.readAllStandardOutput();
}

// EXPECT is used because ASSERT cannot leave a function that returns a value. Unreadable JSON
// therefore gives an empty object, with the failure already recorded.
QJsonObject parse(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json.toStdString();
  return doc.object();
}

}  // namespace

TEST(KvInterop, EngineReadsWhatTheOtherImplementationWrote) {
  Folder folder;
  const QString file = folder.data(QStringLiteral("foreign"));
  ASSERT_TRUE(python({QStringLiteral("write"), file}));
  auto store = storetest::openStore(folder, QStringLiteral("foreign"));
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->repairReason().isEmpty());

  // Types survive, not only their JSON look.
  const struct {
    const char* key;
    KvType type;
  } types[] = {{"null", KvType::null},      {"int", KvType::integer},      {"double", KvType::real},
               {"bool", KvType::boolean},   {"text", KvType::text},        {"bytes", KvType::bytes},
               {"ints", KvType::intList},   {"doubles", KvType::realList}, {"bools", KvType::boolList},
               {"texts", KvType::textList}, {"list", KvType::list},        {"map", KvType::map},
               {"date", KvType::dateTime},  {"big", KvType::bigInt},       {"zoned", KvType::dateTimeZoned}};
  // The JSON comparison further down cannot replace this check: a date is dumped as a plain number
  // of milliseconds, just as an integer would be.
  for (const auto& t : types) EXPECT_EQ(store->value(t.key).type(), t.type) << t.key;
  EXPECT_EQ(store->value("text").toText(), QStringLiteral("grüße, 世界 🎬"));
  EXPECT_FALSE(store->contains("gone"));
  EXPECT_TRUE(store->value("zoned").isUtc());
  EXPECT_EQ(store->value(KvKey::integer(7)).toText(), QStringLiteral("integer key"));

  const auto theirs = python({QStringLiteral("dump"), file});
  ASSERT_TRUE(theirs);
  EXPECT_EQ(parse(kvjson::dump(*store)), parse(*theirs));
}

TEST(KvInterop, OtherImplementationReadsWhatTheEngineWrote) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("ours"));
  for (const auto& c : storetest::everyTypeSample()) store->put(c.name, c.value);
  // 4000000000 is above 2147483647, so a reader that took the key for a signed 32-bit number would
  // show a different member name.
  store->put(KvKey::integer(4000000000u), KvValue::text(QStringLiteral("large integer key")));
  // The sample already holds "null" and "bytes", so the file now has an overwritten key and a
  // deleted one. The reader must let the later frame win; the overwrite adds nothing to the count.
  store->put("null", KvValue::text(QStringLiteral("replaced")));
  store->remove("bytes");
  const QByteArray ours = kvjson::dump(*store);
  storetest::closeStore(store);

  const auto theirs = python({QStringLiteral("dump"), folder.data(QStringLiteral("ours"))});
  ASSERT_TRUE(theirs);
  const QJsonObject parsed = parse(*theirs);
  EXPECT_EQ(parsed.size(), storetest::everyTypeSample().size());  // + integer key - "bytes"
  EXPECT_EQ(parse(ours), parsed);
}

TEST(KvInterop, FramesFromBothWritersMixInOneFile) {
  Folder folder;
  const QString file = folder.data(QStringLiteral("mixed"));
  ASSERT_TRUE(python({QStringLiteral("write"), file}));
  auto store = storetest::openStore(folder, QStringLiteral("mixed"));
  store->put("ours", KvValue::text(QStringLiteral("from the engine")));
  // "int" was written by the script, so the engine's deletion has to take effect on a frame from
  // the other writer.
  store->remove("int");
  storetest::closeStore(store);
  ASSERT_TRUE(python({QStringLiteral("put"), file, QStringLiteral("theirs"), QStringLiteral("from python")}));

  const auto dumped = python({QStringLiteral("dump"), file});
  ASSERT_TRUE(dumped);
  const QJsonObject parsed = parse(*dumped);
  EXPECT_EQ(parsed.value(QStringLiteral("ours")).toString(), QStringLiteral("from the engine"));
  EXPECT_FALSE(parsed.contains(QStringLiteral("int")));
  store = storetest::openStore(folder, QStringLiteral("mixed"));
  EXPECT_EQ(store->value("theirs").toText(), QStringLiteral("from python"));
  EXPECT_EQ(parse(kvjson::dump(*store)), parsed);
}
