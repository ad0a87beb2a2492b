/*
 * Tells the registry how to make each service, then waits for the entries that are made at once.
 * The repository factories ask the registry for what they need only when they run, so a repository
 * may be registered before one it depends on, as UtilRepository is before StorageRepository.
 */
#include "app/ServiceSetup.h"

#include "repositories/ContentRepository.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "repositories/XmltvGuideService.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"

QCoro::Task<> setupServiceRegistry() {
  auto& registry = ServiceRegistry::instance();
  // The configuration is the process's shared instance, handed over only after its init() has
  // finished.
  registry.registerSingletonAsync<AppConfig>([]() -> QCoro::Task<std::shared_ptr<AppConfig>> {
    auto config = AppConfig::instance();
    co_await config->init();
    co_return config;
  });
  registry.registerLazySingleton<UtilRepository>(
      [] { return std::make_shared<UtilRepository>(ServiceRegistry::instance().get<StorageRepository>()); });
  // Asking for this one first brings in storage, util and encode, and util's own factory asks for
  // storage too.
  registry.registerLazySingleton<PlaylistRepository>([] {
    auto& r = ServiceRegistry::instance();
    return std::make_shared<PlaylistRepository>(r.get<StorageRepository>(), r.get<UtilRepository>(),
                                                r.get<DataEncodeRepository>());
  });
  registry.registerLazySingleton<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
  registry.registerLazySingleton<PlayerRepository>([] {
    auto& r = ServiceRegistry::instance();
    return std::make_shared<PlayerRepository>(r.get<UtilRepository>(), r.get<StorageRepository>());
  });
  registry.registerLazySingleton<ContentRepository>(
      [] { return std::make_shared<ContentRepository>(ServiceRegistry::instance().get<StorageRepository>()); });
  // The XMLTV guide of the selected M3U playlist, loaded with its catalogue and read by the screens.
  registry.registerLazySingleton<XmltvGuideService>(
      [] { return std::make_shared<XmltvGuideService>(ServiceRegistry::instance().get<StorageRepository>()); });
  // Like StorageRepository, this one needs no other service, so every chain of factories ends at
  // one of the two.
  registry.registerLazySingleton<DataEncodeRepository>([] { return std::make_shared<DataEncodeRepository>(); });
  co_await registry.allReady();
}
