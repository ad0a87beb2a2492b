/*
 * Turns playback times and list positions into decisions and keeps no state between calls. Times
 * arrive in milliseconds and are cut to whole seconds before they are compared, so the limits
 * below are in whole seconds. Steps through a list rest on stepTarget, and programStep adds the
 * recording check on top of it. Acting on the result is left to the caller.
 */
#include "views/player/PlayerRules.h"

namespace playerrules {

namespace {

constexpr qint64 kResumeAfterS = 1;
constexpr qint64 kNothingUntilS = 10;
constexpr qint64 kFinishedWithinS = 30;

QString twoDigits(qint64 value) {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool shouldAskResume(qint64 positionMs, qint64 durationMs, double progress, bool alreadyAsked) {
  // The comparison is strict on whole seconds: 1999 ms counts as 1 and does not ask yet, 2000 ms
  // does.
  return !alreadyAsked && hasProgress(progress) && positionMs / 1000 > kResumeAfterS && durationMs / 1000 > 0;
}

qint64 resumeTargetSeconds(qint64 durationMs, double progress) {
  // Written as a negation so that NaN gives 0 as well.
  if (!(progress > 0)) return 0;
  return static_cast<qint64>(static_cast<double>(durationMs / 1000) * progress);
}

QString resumeTimeText(qint64 seconds) {
  if (seconds < 0) seconds = 0;
  const qint64 hours = seconds / 3600;
  const qint64 minutes = seconds % 3600 / 60;
  const qint64 rest = seconds % 60;
  QString text;
  if (hours > 0) text = twoDigits(hours) + QLatin1Char(':');
  return text + twoDigits(minutes) + QLatin1Char(':') + twoDigits(rest);
}

ContinueDecision continueDecision(qint64 positionMs, qint64 durationMs) {
  const qint64 s = positionMs / 1000;
  const qint64 d = durationMs / 1000;
  // Without a known length nothing can be judged: a missing duration must not read as "finished".
  if (s <= kNothingUntilS || d <= 0) return {};
  // Of 100 s, 69 s played leaves 31 and saves 0.69; 70 s leaves exactly 30 and counts as finished.
  if (d - s > kFinishedWithinS) return {ContinueDecision::save, static_cast<double>(s) / static_cast<double>(d)};
  return {ContinueDecision::finished, 0};
}

std::optional<int> stepTarget(int count, int current, bool next, std::optional<int> chosen) {
  // A chosen position overrides `next` and works even when `current` is -1.
  if (chosen) {
    if (*chosen < 0 || *chosen >= count) return std::nullopt;
    return chosen;
  }
  if (current < 0 || current >= count) return std::nullopt;
  const int target = next ? current + 1 : current - 1;
  if (target < 0 || target >= count) return std::nullopt;
  return target;
}

ProgramStep programStep(const QList<ProgramPtr>& programs, int selected, bool next) {
  const auto target = stepTarget(int(programs.size()), selected, next);
  if (!target) return {};
  const ProgramPtr& program = programs.at(*target);
  // Just the direct neighbour is considered: one without a recording is reported as unavailable,
  // not stepped over.
  if (!program || !program->hasArchive) return {std::nullopt, true};
  return {target, false};
}

}  // namespace playerrules
