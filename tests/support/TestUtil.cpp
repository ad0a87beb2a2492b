#include "TestUtil.h"

namespace testutil {

QString tempRoot() {
  QString root = qEnvironmentVariable("NORVANE_TEST_TMP");
  if (root.isEmpty()) root = QDir::tempPath() + QStringLiteral("/norvane-tests");
  QDir().mkpath(root);
  return root;
}

QString testData(const QString& relative) { return QStringLiteral(NORVANE_TESTDATA_DIR "/") + relative; }

}  // namespace testutil
