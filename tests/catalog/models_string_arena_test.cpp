/*
 * Checks that strings made by StringArena behave like ordinary QStrings. The arena places many
 * texts in shared blocks, so the risks tested are wrong content, one text changing its neighbour,
 * and blocks that go away too early. Texts must stay valid after the arena is gone and may be
 * released on another thread.
 */
#include <gtest/gtest.h>

#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <vector>

#include "shared/utils/StringArena.h"

namespace {

// The reference result: whatever Qt makes of the bytes, replacement characters for invalid UTF-8
// included, the arena must make too.
QString viaQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

TEST(StringArena, MakesTheSameTextsAsQString) {
  const std::string_view samples[] = {"",
                                      "a",
                                      "http://tv.example.net/live/user/pass/100000.ts",
                                      "Z\xc3\xbcrich \xe6\x9d\xb1\xe4\xba\xac \xe0\xb8\xa0",
                                      "bad \xff\xfe bytes \xc3",
                                      "\xf0\x9f\x8e\xac emoji"};
  StringArena arena(16);  // tiny blocks: most texts start a new one
  std::vector<QString> made;
  // The texts are made first and compared afterwards, so a later text that overwrote an earlier
  // one would be noticed.
  for (auto s : samples) made.push_back(arena.fromUtf8(s));
  for (size_t i = 0; i < std::size(samples); ++i) {
    EXPECT_EQ(made[i], viaQt(samples[i])) << i;
    EXPECT_EQ(made[i].size(), viaQt(samples[i]).size()) << i;
    // QString's own functions that need the terminating zero see it.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(made[i].utf16())), viaQt(samples[i])) << i;
  }
}

TEST(StringArena, TextsOutliveTheArenaAndChangeIndependently) {
  std::vector<QString> texts;
  {
    StringArena arena(1024);
    for (int i = 0; i < 200; ++i) texts.push_back(arena.fromUtf8(std::to_string(i * 7919)));
  }
  // Changing one text copies it first: its neighbours in the block stay as they were.
  texts[10].append(QStringLiteral("-changed"));
  texts[11].replace(0, 1, QLatin1Char('#'));
  texts[12].remove(0, 1);
  texts[13].resize(2);
  // The expected text is a separate QString given the same edit, so untouched texts, such as
  // number 14, must still read as their plain number.
  for (int i = 0; i < 200; ++i) {
    QString expected = QString::number(i * 7919);
    if (i == 10) expected += QStringLiteral("-changed");
    if (i == 11) expected.replace(0, 1, QLatin1Char('#'));
    if (i == 12) expected.remove(0, 1);
    if (i == 13) expected.resize(2);
    EXPECT_EQ(texts[size_t(i)], expected) << i;
  }
  // The last holder of a block may grow its text in place without harm.
  QString last;
  {
    StringArena arena(64);
    last = arena.fromUtf8("only");
  }
  last += QStringLiteral(" one");
  EXPECT_EQ(last, QStringLiteral("only one"));
}

TEST(StringArena, TextsMayBeDroppedOnAnotherThread) {
  auto texts = std::make_shared<std::vector<QString>>();
  StringArena arena(256);
  for (int i = 0; i < 5000; ++i) texts->push_back(arena.fromUtf8("text number " + std::to_string(i)));
  // These copies refer to the same texts, so they must keep their blocks alive when the other 4900
  // texts are dropped.
  std::vector<QString> kept(texts->begin(), texts->begin() + 100);
  // The task holds its own share of the vector. Waiting for it here means that the clearing is
  // over before the kept texts are read.
  QtConcurrent::run([texts]() mutable { texts->clear(); }).waitForFinished();
  texts.reset();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(kept[size_t(i)], QStringLiteral("text number %1").arg(i));
}
