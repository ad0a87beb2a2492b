#pragma once

#include <QCoroTask>
#include <memory>

// Configuration holder with no fields of its own. It is the one registry entry created eagerly
// and asynchronously, so the registry's readiness waits for its (empty) initialisation.
class AppConfig {
 public:
  static std::shared_ptr<AppConfig> instance();
  QCoro::Task<> init();

 private:
  AppConfig() = default;
};
