#include "views/setting/SettingSubtitleController.h"

#include <algorithm>
#include <cmath>

#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"

SettingSubtitleController::SettingSubtitleController(QObject* parent) : SettingPanelController(parent) {
  load();
}

void SettingSubtitleController::load() {
  auto& registry = ServiceRegistry::instance();
  if (!registry.isRegistered<PlayerRepository>()) return;
  const PlayerRepository& player = registry.get<PlayerRepository>();
  m_enabled = player.getSubtitleEnabled();
  const double stored = player.getSubtitleSize();
  // Smaller sizes are raised to the slider's least; a larger one (from the player's own panel) stays.
  m_size = std::isfinite(stored) ? std::max(stored, kMinSize) : 40.0;
  m_textColor = player.getSubtitleColor(false);
  m_backgroundColor = player.getSubtitleColor(true);
  emit valuesChanged();
}

void SettingSubtitleController::setSubtitlesEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  emit valuesChanged();
}

void SettingSubtitleController::setSize(double size) {
  if (!std::isfinite(size)) return;
  const double stepped = std::round(std::clamp(size, kMinSize, kMaxSize) / kSizeStep) * kSizeStep;
  if (m_size == stepped) return;
  m_size = stepped;
  emit valuesChanged();
}

void SettingSubtitleController::setTextColor(const QColor& color) {
  if (!color.isValid() || m_textColor == color) return;
  m_textColor = color;
  emit valuesChanged();
}

void SettingSubtitleController::setBackgroundColor(const QColor& color) {
  if (!color.isValid() || m_backgroundColor == color) return;
  m_backgroundColor = color;
  emit valuesChanged();
}

void SettingSubtitleController::pickColor(bool background, const QColor& picked) {
  if (!picked.isValid()) return;
  QColor color = picked;
  color.setAlpha((background ? m_backgroundColor : m_textColor).alpha());
  if (background)
    setBackgroundColor(color);
  else
    setTextColor(color);
}

QString SettingSubtitleController::colorText(const QColor& color) {
  return QString::number(quint32(color.rgba()));
}

QString SettingSubtitleController::sizeText(double size) {
  return QString::number(size, 'f', 1);
}

void SettingSubtitleController::ok() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<StorageRepository>()) {
    StorageRepository& store = registry.get<StorageRepository>();
    store.saveCoreData(QStringLiteral("subtitle-background-color"), colorText(m_backgroundColor));
    store.saveCoreData(QStringLiteral("subtitle-color"), colorText(m_textColor));
    store.saveCoreData(QStringLiteral("subtitle-enabled"), m_enabled ? QStringLiteral("1") : QStringLiteral("0"));
    store.saveCoreData(QStringLiteral("subtitle-size"), sizeText(m_size));
  }
  closeConfirmed();
}
