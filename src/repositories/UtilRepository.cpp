/*
 * Settles the device identifier: a value in the core store wins, otherwise one is built from
 * hardware and saved for later runs.
 */
#include "repositories/UtilRepository.h"

#include "platform/device/DeviceInfo.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace {
const QString kDeviceIdKey = QStringLiteral("device-id");
const QString kDeviceIdPrefix = QStringLiteral("norvane_");
}  // namespace

UtilRepository::UtilRepository(StorageRepository& storage) : m_storage(storage) {}

QCoro::Task<bool> UtilRepository::getDeviceId() {
  // Needs the core store open: before that the read gives empty text and the identifier is derived
  // again.
  const QString stored = m_storage.getCoreData(kDeviceIdKey);
  if (!stored.isEmpty()) {
    globals().deviceId = stored;
    co_return true;
  }
  QString hardware = (co_await DeviceInfo::getmacAddress()).value_or(QString());
  if (hardware.isEmpty()) hardware = DeviceInfo::machineIdentifier();
  if (hardware.isEmpty()) co_return false;
  globals().deviceId = kDeviceIdPrefix + hardware;
  m_storage.saveCoreData(kDeviceIdKey, globals().deviceId);
  co_return true;
}
