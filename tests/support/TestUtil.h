#pragma once

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

namespace testutil {

// Runs the event loop until the task completes and returns its result.
template <typename T>
T await(QCoro::Task<T>&& task) {
  return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<>&& task) { QCoro::waitFor(std::move(task)); }

// Runs the event loop until `predicate` holds or `timeout` passes; returns the predicate's value.
template <typename Pred>
bool waitUntil(Pred predicate, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  return QTest::qWaitFor(predicate, static_cast<int>(timeout.count()));
}

// A temporary folder under the build tree (NORVANE_TEST_TMP) or the system's temporary folder.
QString tempRoot();

// Path of a file in tests/data (real-world samples; tests/data/README.md says where each came from).
QString testData(const QString& relative);

}  // namespace testutil
