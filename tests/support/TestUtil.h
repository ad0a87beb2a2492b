#pragma once

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>

namespace testutil {

// Runs the event loop until the task completes and returns its result.
template <typename T>
T await(QCoro::Task<T>&& task) {
  return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<>&& task) {
  QCoro::waitFor(std::move(task));
}

namespace detail {
template <typename T>
QCoro::Task<> keepResult(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out) {
  *out = co_await std::move(task);
}
QCoro::Task<> noteEnd(QCoro::Task<> task, std::shared_ptr<bool> ended);
}  // namespace detail

// Runs the event loop until the task completes or `bound` passes: its result, or nothing when it
// did not end in time. For a case whose fault would make a task wait far longer than the case
// should: it fails instead of hanging. A task that did not end runs on to its own end.
template <typename T>
std::optional<T> awaitWithin(QCoro::Task<T>&& task, std::chrono::milliseconds bound) {
  auto out = std::make_shared<std::optional<T>>();
  auto waiter = detail::keepResult(std::move(task), out);
  (void)QTest::qWaitFor([&] { return out->has_value(); }, static_cast<int>(bound.count()));
  return *out;
}
// The same for a task without a result: whether it ended in time.
bool awaitWithin(QCoro::Task<>&& task, std::chrono::milliseconds bound);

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
