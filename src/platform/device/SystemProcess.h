#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>

// Runs a program directly (no shell: arguments are passed as they are, never interpreted) and
// captures its output and exit code, awaited on the event loop.
class SystemProcess {
 public:
  struct Result {
    bool started = false;   // false: not found, not executable, ...
    bool finished = false;  // false: it did not start, crashed, or was killed after the time limit
    int exitCode = -1;      // meaningful only when finished
    QByteArray standardOutput;

    bool succeeded() const { return started && finished && exitCode == 0; }
  };

  // A program that runs longer than `limit` is killed (and counts as not finished).
  static QCoro::Task<Result> run(QString program, QStringList arguments,
                                 std::chrono::milliseconds limit = std::chrono::seconds(30));
};
