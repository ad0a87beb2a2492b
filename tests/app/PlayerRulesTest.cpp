// The players' pure decisions: when the resume prompt shows and where it seeks, what leaving an item
// saves, and which item a step reaches (ends of a list, a chosen episode, catch-up programmes
// without a recording).
#include <gtest/gtest.h>

#include "views/player/PlayerRules.h"

using namespace playerrules;

namespace {

ProgramPtr program(bool archive) {
  auto p = std::make_shared<ProgramModel>();
  p->hasArchive = archive;
  return p;
}

}  // namespace

// The position is compared in whole seconds and must be above 1: 1999 ms cuts down to 1 and stays
// silent, 2000 ms gives 2 and asks. A duration of 0, zero progress or an earlier prompt each rule
// it out.
TEST(PlayerRulesTest, ResumePromptAsksOncePastOneSecondOfAnItemWithProgress) {
  struct Row {
    const char* name;
    qint64 positionMs, durationMs;
    double progress;
    bool asked, expected;
  } rows[] = {
      {"2 s into a half-watched movie", 2000, 7200000, 0.5, false, true},
      {"1.999 s is still 1 whole second", 1999, 7200000, 0.5, false, false},
      {"no saved progress", 5000, 7200000, 0.0, false, false},
      {"already asked for this item", 5000, 7200000, 0.5, true, false},
      {"length not known yet", 5000, 0, 0.5, false, false},
      {"a stream that never started", 0, 0, 0.5, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(shouldAskResume(r.positionMs, r.durationMs, r.progress, r.asked), r.expected) << r.name;
  }
}

TEST(PlayerRulesTest, ResumeTargetAndItsText) {
  struct Row {
    qint64 durationMs;
    double progress;
    qint64 seconds;
    const char* text;
  } rows[] = {
      {7200000, 0.5, 3600, "01:00:00"},  // half of two hours
      {7450999, 0.5, 3725, "01:02:05"},  // whole seconds of the duration, then truncated
      {130000, 0.5, 65, "01:05"},        // no hours: minutes and seconds only
      {90000, 0.37, 33, "00:33"},        // 33.3 truncated
      {90000, 0.0, 0, "00:00"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(resumeTargetSeconds(r.durationMs, r.progress), r.seconds) << r.durationMs << " x " << r.progress;
    EXPECT_EQ(resumeTimeText(r.seconds), QString::fromLatin1(r.text));
  }
  // Once there are hours, empty minutes still show: 36059 s is 10 h, 0 min and 59 s.
  EXPECT_EQ(resumeTimeText(36000 + 59), QStringLiteral("10:00:59"));
}

// Both limits work on whole seconds. 10999 ms cuts to 10 and is not past the 10 s limit; at 69 of
// 100 s there are 31 s left, so 0.69 is saved, while 30 s left is finished. An unknown length
// needs its own case, since 60 s into a length of 0 would otherwise look past the end.
TEST(PlayerRulesTest, LeavingSavesTheFractionOrFinishesNearTheEnd) {
  using K = ContinueDecision;
  struct Row {
    const char* name;
    qint64 positionMs, durationMs;
    ContinueDecision expected;
  } rows[] = {
      {"8 s played: nothing", 8000, 6000000, {K::nothing, 0}},
      {"exactly 10 s: nothing", 10999, 6000000, {K::nothing, 0}},
      {"10 minutes of 100", 600000, 6000000, {K::save, 0.1}},
      {"31 s left is saved", 69000, 100000, {K::save, 0.69}},
      {"exactly 30 s left is finished", 70000, 100000, {K::finished, 0}},
      {"20 s before the end", 5980000, 6000000, {K::finished, 0}},
      {"past the reported end", 101000, 100000, {K::finished, 0}},
      {"length unknown: nothing is judged", 60000, 0, {K::nothing, 0}},
  };
  for (const Row& r : rows) {
    const ContinueDecision d = continueDecision(r.positionMs, r.durationMs);
    EXPECT_EQ(d.kind, r.expected.kind) << r.name;
    // The fraction is a floating-point value, so it is compared with a tolerance, apart from the
    // kind.
    EXPECT_NEAR(d.fraction, r.expected.fraction, 1e-9) << r.name;
  }
}

// Without a chosen index the target is current plus or minus 1, and must lie in 0 to count - 1. A
// current of -1 needs its own check, as -1 + 1 would give the valid index 0. A chosen index
// replaces the direction and may equal the current one.
TEST(PlayerRulesTest, StepsStopAtTheEndsAndChosenPositionsMustExist) {
  struct Row {
    const char* name;
    int count, current;
    bool next;
    std::optional<int> chosen, expected;
  } rows[] = {
      {"next in the middle", 3, 1, true, {}, 2},     {"previous in the middle", 3, 1, false, {}, 0},
      {"next on the last", 3, 2, true, {}, {}},      {"previous on the first", 3, 0, false, {}, {}},
      {"item not in the list", 3, -1, true, {}, {}}, {"a single item", 1, 0, true, {}, {}},
      {"chosen episode", 5, 1, true, 4, 4},          {"chosen episode is the one playing", 5, 1, true, 1, 1},
      {"chosen past the end", 5, 1, true, 5, {}},    {"chosen before the start", 5, 1, true, -2, {}},
  };
  for (const Row& r : rows) EXPECT_EQ(stepTarget(r.count, r.current, r.next, r.chosen), r.expected) << r.name;
}

// The flag separates two results without a target: true means the neighbour exists but has no
// recording, false that there is no neighbour to step to. From index 1 the step stops at index 2
// and does not look on to the recorded 3.
TEST(PlayerRulesTest, CatchUpStepsNeedARecording) {
  const QList<ProgramPtr> programs{program(true), program(true), program(false), program(true)};
  struct Row {
    const char* name;
    int selected;
    bool next;
    ProgramStep expected;
  } rows[] = {
      {"next to a recorded programme", 0, true, {1, false}},
      {"next onto one without a recording", 1, true, {{}, true}},
      {"previous onto one without a recording", 3, false, {{}, true}},
      {"next on the last", 3, true, {{}, false}},
      {"previous on the first", 0, false, {{}, false}},
      {"nothing selected", -1, false, {{}, false}},
  };
  for (const Row& r : rows) EXPECT_EQ(programStep(programs, r.selected, r.next), r.expected) << r.name;
  EXPECT_EQ(programStep({}, 0, true), ProgramStep{});
}
