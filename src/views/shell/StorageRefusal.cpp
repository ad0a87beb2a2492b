/*
 * Shows the storage-failure toast; servicesOf() accepts a null root, so the lookup may come first.
 */
#include "views/shell/StorageRefusal.h"

#include "repositories/UtilRepository.h"
#include "views/shell/MyApp.h"

void tellChangesNotSaved(MyApp* app) {
  if (UtilRepository* util = servicesOf(app).util; app && util) util->showToast(*app, MyApp::storageFailedText());
}
