// The parental gate: an item asks for the PIN when its category or its own title is adult, so a
// plainly titled item of an adult category is guarded too.
#include <gtest/gtest.h>

#include "views/parental/ParentalGate.h"

namespace {

struct GateCase {
  const char* category;
  const char* title;
  bool asks;
};

TEST(ParentalGate, AsksWhenTheCategoryOrTheTitleIsAdult) {
  const GateCase cases[] = {
      {"News", "Evening News", false},
      {"Adult Movies", "Evening News", true},  // plain title, adult category
      {"Movies", "XXX Night", true},           // adult title, plain category
      {"ADULTS", "", true},                    // case does not matter
      {"", "", false},
      {"Sports", "Porn Stars Documentary", true},
  };
  for (const GateCase& c : cases) {
    EXPECT_EQ(parental::needsPin(QString::fromUtf8(c.category), QString::fromUtf8(c.title)), c.asks)
        << c.category << " / " << c.title;
  }
}

TEST(ParentalGate, FindsTheCategoryOfARecordById) {
  const QList<CategoryPtr> categories{CategoryModel::make(QStringLiteral("1"), QStringLiteral("Drama")),
                                      CategoryModel::make(QStringLiteral("7"), QStringLiteral("For Adults"))};
  ContentModel movie;
  movie.title = QStringLiteral("Quiet Evening");
  movie.categoryId = QStringLiteral("7");
  EXPECT_TRUE(parental::needsPin(categories, movie));
  movie.categoryId = QStringLiteral("1");
  EXPECT_FALSE(parental::needsPin(categories, movie));
  movie.categoryId = QStringLiteral("missing");
  EXPECT_FALSE(parental::needsPin(categories, movie));

  ChannelModel channel;
  channel.title = QStringLiteral("Channel 5");
  channel.categoryId = QStringLiteral("7");
  EXPECT_TRUE(parental::needsPin(categories, channel));
  EXPECT_EQ(parental::categoryTitle(categories, QStringLiteral("1")), QStringLiteral("Drama"));
  EXPECT_TRUE(parental::categoryTitle(categories, QStringLiteral("2")).isEmpty());
}

// A page's gate: a category opened through the prompt lets its items open without asking again;
// nothing else unlocks, and an adult title in a plain category always asks.
TEST(ParentalGate, APageGateUnlocksOnlyTheCategoriesOpenedThroughThePrompt) {
  const QList<CategoryPtr> categories{CategoryModel::make("all", "ALL"), CategoryModel::make("1", "News"),
                                      CategoryModel::make("2", "XXX Night")};
  auto channel = [](const char* title, const char* category) {
    ChannelModel c;
    c.title = QString::fromUtf8(title);
    c.categoryId = QString::fromUtf8(category);
    return c;
  };
  struct Case {
    const char* what;
    ChannelModel channel;
    bool locked;    // asks before the adult category was opened
    bool unlocked;  // asks after it was
  };
  const Case cases[] = {
      {"plain channel", channel("World News", "1"), false, false},
      {"adult category's channel", channel("Late Movie", "2"), true, false},
      {"adult name in a plain category", channel("adult swim", "1"), true, true},
      {"adult name without a category", channel("PORN 24", "missing"), true, true},
      {"plain name without a category", channel("Weather", "missing"), false, false},
  };
  parental::Gate gate;
  for (const Case& c : cases) EXPECT_EQ(gate.needsPin(categories, c.channel), c.locked) << c.what;
  EXPECT_TRUE(gate.categoryNeedsPin(*categories[2]));
  EXPECT_FALSE(gate.categoryNeedsPin(*categories[1]));

  // Opening a plain category unlocks nothing; the adult one, through the prompt, unlocks itself.
  gate.unlock(*categories[1]);
  EXPECT_FALSE(gate.unlocked("1"));
  gate.unlock(*categories[2]);
  EXPECT_TRUE(gate.unlocked("2"));
  EXPECT_FALSE(gate.categoryNeedsPin(*categories[2]));
  for (const Case& c : cases) EXPECT_EQ(gate.needsPin(categories, c.channel), c.unlocked) << c.what;

  ContentModel movie;
  movie.title = QStringLiteral("Quiet Evening");
  movie.categoryId = QStringLiteral("2");
  EXPECT_FALSE(gate.needsPin(categories, movie));
  EXPECT_TRUE(parental::Gate().needsPin(categories, movie)) << "another page's gate is locked";
}

}  // namespace
