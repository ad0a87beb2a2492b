#pragma once

#include <QCoroTask>

class StorageRepository;

// Shared utility services: the device identifier here; dialogs, toasts, the PIN prompt and the
// time formats beside it.
class UtilRepository {
 public:
  explicit UtilRepository(StorageRepository& storage);

  // Sets `deviceId` ("norvane_" and a hardware part) and keeps it under the core key "device-id".
  // A stored identifier is used as it stands, so the identifier is derived once per installation:
  // from the first connected adapter listed by `getmac`, else from the platform's machine
  // identifier. False only when neither gives anything (nothing is set or stored then: an empty
  // hardware part would give every such machine the same identity).
  QCoro::Task<bool> getDeviceId();

 private:
  StorageRepository& m_storage;
};
