/*
 * Supplies the non-template helpers: test paths, and a time-bounded wait for tasks without a
 * result.
 */
#include "TestUtil.h"

namespace testutil {

QString tempRoot() {
  QString root = qEnvironmentVariable("NORVANE_TEST_TMP");
  if (root.isEmpty()) root = QDir::tempPath() + QStringLiteral("/norvane-tests");
  QDir().mkpath(root);
  return root;
}

QCoro::Task<> detail::noteEnd(QCoro::Task<> task, std::shared_ptr<bool> ended) {
  co_await std::move(task);
  *ended = true;
}

bool awaitWithin(QCoro::Task<>&& task, std::chrono::milliseconds bound) {
  // The flag is shared because a task that outlasts `bound` runs on and sets it after this
  // function has returned.
  auto ended = std::make_shared<bool>(false);
  auto waiter = detail::noteEnd(std::move(task), ended);
  return QTest::qWaitFor([&] { return *ended; }, static_cast<int>(bound.count()));
}

QString testData(const QString& relative) {
  return QStringLiteral(NORVANE_TESTDATA_DIR "/") + relative;
}

}  // namespace testutil
