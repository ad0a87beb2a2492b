#pragma once

// A fresh data folder with the core store and one playlist store open, for catalogue tests.
// Header-only: suites that use it link the catalogue and store libraries themselves.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

#include "TestUtil.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace testutil {

class CatalogStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::make_unique<QTemporaryDir>(tempRoot() + QStringLiteral("/catalog-XXXXXX"));
    ASSERT_TRUE(m_dir->isValid());
    m_savedGlobals = globals();
    globals().dataFolder = m_dir->path();
    storage = std::make_unique<StorageRepository>();
    ASSERT_TRUE(await(storage->initCoreStorage()));
    ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("42"))));
  }

  void TearDown() override {
    storage.reset();
    globals() = m_savedGlobals;
  }

  std::unique_ptr<StorageRepository> storage;

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
  AppGlobals m_savedGlobals;
};

}  // namespace testutil
