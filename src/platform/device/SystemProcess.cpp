/*
 * Starts a QProcess, suspends until it stops or its time is up, and turns its final state into a
 * Result. The same wait serves twice: for the caller's limit and for a short grace after a kill.
 */
#include "platform/device/SystemProcess.h"

#include <QCoroSignal>
#include <QProcess>
#include <memory>

namespace {

// Waits until the process is no longer starting or running, or the deadline passes. Follows the
// state itself rather than `started`/`finished`, which a start failure never emits.
QCoro::Task<bool> waitUntilStopped(QProcess* process, std::chrono::steady_clock::time_point deadline) {
  while (process->state() != QProcess::NotRunning) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) co_return false;
    // Starting to Running also wakes this; the loop then waits on with only the time left.
    co_await qCoro(process, &QProcess::stateChanged, left);
  }
  co_return true;
}

}  // namespace

QCoro::Task<SystemProcess::Result> SystemProcess::run(QString program, QStringList arguments,
                                                      std::chrono::milliseconds limit) {
  Result result;
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::SeparateChannels);
  // A program that reads its input gets end of file at once instead of hanging until the limit.
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(program, arguments, QIODevice::ReadOnly);

  const bool stopped = co_await waitUntilStopped(process.get(), std::chrono::steady_clock::now() + limit);
  if (!stopped) {
    result.started = true;
    process->kill();
    // Destroying a QProcess that still runs blocks the thread, so the kill is given time to take
    // effect first.
    co_await waitUntilStopped(process.get(), std::chrono::steady_clock::now() + std::chrono::seconds(5));
    co_return result;
  }
  result.started = process->error() != QProcess::FailedToStart;
  if (!result.started) co_return result;
  result.finished = process->exitStatus() == QProcess::NormalExit;
  result.exitCode = process->exitCode();
  result.standardOutput = process->readAllStandardOutput();
  co_return result;
}
