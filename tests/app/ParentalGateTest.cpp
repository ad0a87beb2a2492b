// The parental gate: an item asks for the PIN when its category or its own title is adult, so a
// plainly titled item of an adult category is guarded too.
#include <gtest/gtest.h>

#include "views/widgets/ParentalGate.h"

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

}  // namespace
