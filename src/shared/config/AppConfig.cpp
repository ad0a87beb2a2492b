#include "shared/config/AppConfig.h"

std::shared_ptr<AppConfig> AppConfig::instance() {
  static std::shared_ptr<AppConfig> config(new AppConfig());
  return config;
}

QCoro::Task<> AppConfig::init() { co_return; }
