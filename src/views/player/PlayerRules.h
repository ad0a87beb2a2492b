#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "models/ProgramModel.h"

// The players' decisions as pure functions of what they read, so that each is checked without a
// player or a window: where the resume prompt seeks, what leaving saves, which item a step reaches.
namespace playerrules {

// --- resume prompt ---------------------------------------------------------------------------------

// The prompt shows once per item, once playback has passed 1 s (whole seconds above 1) of an item
// with a saved position. A stream whose length is still unknown is not asked about yet: the prompt
// would offer the start ("00:00").
bool shouldAskResume(qint64 positionMs, qint64 durationMs, double progress, bool alreadyAsked);
// Whole seconds of the duration times the saved fraction, truncated.
qint64 resumeTargetSeconds(qint64 durationMs, double progress);
// "hh:mm:ss" when there are whole hours, otherwise "mm:ss" (3725 s gives 01:02:05, 65 s 01:05).
QString resumeTimeText(qint64 seconds);

// --- continue watching -----------------------------------------------------------------------------

struct ContinueDecision {
  enum Kind {
    nothing,  // 10 s or less played: neither saved nor removed
    save,     // more than 30 s left: the watched fraction is saved
    finished  // the last 30 s: a movie leaves continue watching, an episode keeps its entry
  };
  Kind kind = nothing;
  double fraction = 0;
  bool operator==(const ContinueDecision&) const = default;
};
// What leaving (or stepping away from) an item at `positionMs` of `durationMs` does; whole seconds.
// An item whose duration is unknown is left as it is.
ContinueDecision continueDecision(qint64 positionMs, qint64 durationMs);

// --- stepping --------------------------------------------------------------------------------------

// The position `next` or previous reaches from `current` in a list of `count` items, or, with
// `chosen` (the episode list), that position; nothing past either end, for an item not in the list
// (`current` -1), or for a chosen position outside the list.
std::optional<int> stepTarget(int count, int current, bool next, std::optional<int> chosen = std::nullopt);

// A catch-up step within the channel's programmes.
struct ProgramStep {
  std::optional<int> target;  // the programme to play
  bool unavailable = false;   // the neighbour has no recording: tell the user and stay
  bool operator==(const ProgramStep&) const = default;
};
// Next is refused at the last programme, previous at the first or when none is selected.
ProgramStep programStep(const QList<ProgramPtr>& programs, int selected, bool next);

// Whether an item whose fraction is `progress` has something to resume (what the prompt checks).
inline bool hasProgress(double progress) {
  return progress > 0;
}

}  // namespace playerrules
