/*
 * Shows the storage-failed text as a toast, and does nothing without an app or a registered
 * UtilRepository.
 */
#include "views/StorageRefusal.h"

#include "repositories/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/MyApp.h"

void tellChangesNotSaved(MyApp* app) {
  auto& registry = ServiceRegistry::instance();
  if (app && registry.isRegistered<UtilRepository>())
    registry.get<UtilRepository>().showToast(*app, MyApp::storageFailedText());
}
