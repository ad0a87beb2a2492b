/*
 * Registers the program's services and completes once the asynchronous ones are ready.
 */
#include "shared/config/ServiceSetup.h"

#include "repositories/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"

QCoro::Task<> setupServiceRegistry() {
  auto& registry = ServiceRegistry::instance();
  registry.registerSingletonAsync<AppConfig>([]() -> QCoro::Task<std::shared_ptr<AppConfig>> {
    auto config = AppConfig::instance();
    co_await config->init();
    co_return config;
  });
  registry.registerLazySingleton<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
  // Until its task has stored the instance, get<AppConfig>() throws, as the entry has no factory.
  co_await registry.allReady();
}
