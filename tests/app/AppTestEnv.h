#pragma once

// A fresh program environment for one test: a data folder of its own with the real core store open,
// the service registry filled as at start-up, and the process-wide values reset afterwards.

#include <QTemporaryDir>
#include <memory>

#include "platform/kvstore/KvEngine.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "shared/config/ServiceRegistry.h"
#include "app/ServiceSetup.h"
#include "support/TestUtil.h"

namespace apptest {

class AppEnv {
 public:
  AppEnv() : m_dir(testutil::tempRoot() + QStringLiteral("/app-XXXXXX")), m_saved(globals()) {
    auto& registry = ServiceRegistry::instance();
    registry.reset();
    testutil::await(setupServiceRegistry());
    globals().platformName = QStringLiteral("Windows");
    globals().dataFolder = m_dir.path();
    KvEngine::init(m_dir.path());
    m_opened = testutil::await(storage().initCoreStorage());
  }
  ~AppEnv() {
    KvEngine::closeAll();
    ServiceRegistry::instance().reset();
    globals() = m_saved;
  }
  AppEnv(const AppEnv&) = delete;
  AppEnv& operator=(const AppEnv&) = delete;

  bool ready() const { return m_opened; }
  QString folder() const { return m_dir.path(); }
  StorageRepository& storage() { return ServiceRegistry::instance().get<StorageRepository>(); }

 private:
  QTemporaryDir m_dir;
  AppGlobals m_saved;
  bool m_opened = false;
};

}  // namespace apptest
