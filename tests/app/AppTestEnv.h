#pragma once

// A fresh program environment for one test: a data folder of its own with the real core store open,
// the services made and wired by the program's own composition root, and the process-wide values reset
// afterwards.

#include <QTemporaryDir>
#include <memory>

#include "app/AppServices.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "support/TestUtil.h"

namespace apptest {

class AppEnv {
 public:
  AppEnv() : m_dir(testutil::tempRoot() + QStringLiteral("/app-XXXXXX")), m_saved(globals()) {
    m_services = std::make_unique<AppServices>();
    globals().platformName = QStringLiteral("Windows");
    globals().dataFolder = m_dir.path();
    KvEngine::init(m_dir.path());
    m_opened = testutil::await(storage().initCoreStorage());
  }
  ~AppEnv() {
    KvEngine::closeAll();
    m_services.reset();
    globals() = m_saved;
  }
  AppEnv(const AppEnv&) = delete;
  AppEnv& operator=(const AppEnv&) = delete;

  bool ready() const { return m_opened; }
  QString folder() const { return m_dir.path(); }
  // What an application root made for this environment is given.
  const Services& services() const { return m_services->services(); }
  AppServices& all() { return *m_services; }
  StorageRepository& storage() { return m_services->storage(); }

 private:
  QTemporaryDir m_dir;
  AppGlobals m_saved;
  std::unique_ptr<AppServices> m_services;
  bool m_opened = false;
};

}  // namespace apptest
