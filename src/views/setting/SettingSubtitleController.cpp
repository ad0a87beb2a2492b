/*
 * Edits a working copy of four subtitle preferences and writes them to the store only in ok().
 * load() fills the copy from the player service, at construction and again once the app is set.
 * Keys, slider and colour wheel then end in the same setters, which reject unusable values and
 * emit valuesChanged() only for a real change. Key presses pass through the base class's button
 * handling before they reach the rows.
 */
#include "views/setting/SettingSubtitleController.h"

#include <algorithm>
#include <cmath>

#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "views/shell/MyApp.h"

SettingSubtitleController::SettingSubtitleController(QObject* parent) : SettingPanelController(parent) {
  load();
}

void SettingSubtitleController::load() {
  // Without a player service the present values, at first the header's defaults, stay as they are.
  if (!servicesOf(app()).player) return;
  const PlayerRepository& player = *servicesOf(app()).player;
  m_enabled = player.getSubtitleEnabled();
  // A stored 12 becomes 20 and 120 stays 120; NaN or an infinite value becomes 40.
  const double stored = player.getSubtitleSize();
  // Smaller sizes are raised to the slider's least; a larger one (from the player's own panel) stays.
  m_size = std::isfinite(stored) ? std::max(stored, kMinSize) : 40.0;
  m_textColor = player.getSubtitleColor(false);
  m_backgroundColor = player.getSubtitleColor(true);
  emit valuesChanged();
}

const QList<QColor>& SettingSubtitleController::keyColors() {
  static const QList<QColor> colors = {
      QColor::fromRgb(255, 255, 255), QColor::fromRgb(255, 255, 0),   QColor::fromRgb(0, 255, 255),
      QColor::fromRgb(0, 255, 0),     QColor::fromRgb(255, 0, 255),   QColor::fromRgb(255, 0, 0),
      QColor::fromRgb(0, 0, 255),     QColor::fromRgb(128, 128, 128), QColor::fromRgb(0, 0, 0),
  };
  return colors;
}

QColor SettingSubtitleController::steppedColor(const QColor& current, bool forward) {
  const QList<QColor>& colors = keyColors();
  // rgb() reports full opacity, so a translucent black still matches the black in the list.
  const QRgb opaque = current.rgb();
  qsizetype at = -1;
  for (qsizetype i = 0; i < colors.size(); ++i)
    if (colors[i].rgb() == opaque) at = i;
  if (at < 0) return forward ? colors.first() : colors.last();
  // Going back adds 8 instead of subtracting 1, which keeps the index from turning negative: with
  // nine colours, back from 0 gives 8 % 9 = 8, and forward from 8 gives 9 % 9 = 0.
  return colors[(at + (forward ? 1 : colors.size() - 1)) % colors.size()];
}

bool SettingSubtitleController::handleKey(int key) {
  // Has to come first: while a button is selected the row is -1, and Enter would otherwise switch
  // the subtitles below instead of pressing the button.
  if (handleButtonKey(key, BackgroundColorRow)) return true;
  const int row = selection();
  switch (key) {
    case Qt::Key_Down:
      if (row >= BackgroundColorRow)
        selectButton(OkButton);
      else
        select(row < 0 ? EnabledRow : row + 1);
      return true;
    case Qt::Key_Up:
      // Stops at the top row; from no row, max(-2, 0) selects the top row as well.
      select(std::max(row - 1, int(EnabledRow)));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // With no row selected the key selects the first row and switches it at once. On the other
      // rows it is used up without effect.
      if (row == EnabledRow || row < 0) {
        if (row < 0) select(EnabledRow);
        setSubtitlesEnabled(!m_enabled);
      }
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // The slider and the rows are drawn mirrored right to left: Right then goes back.
      const bool forward = (key == Qt::Key_Right) != (app() && app()->rightToLeft());
      if (row == SizeRow)
        setSize(m_size + (forward ? kSizeStep : -kSizeStep));
      else if (row == TextColorRow || row == BackgroundColorRow)
        pickColor(row == BackgroundColorRow,
                  steppedColor(row == BackgroundColorRow ? m_backgroundColor : m_textColor, forward));
      // On the on/off row the arrows are used up without effect; with no row they are passed on.
      return row >= 0;
    }
    default:
      return false;
  }
}

void SettingSubtitleController::setSubtitlesEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  emit valuesChanged();
}

void SettingSubtitleController::setSize(double size) {
  if (!std::isfinite(size)) return;
  // Clamped first, then rounded to a multiple of 10, which cannot leave 20..100 because both ends
  // are multiples themselves. A loaded size of 45 stepped up gives 55, then 60; a loaded 120 falls
  // to 100 with either arrow.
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
  // The colours from the list are opaque. With the default background, alpha 0xDD is carried over,
  // so black steps to an equally translucent white.
  color.setAlpha((background ? m_backgroundColor : m_textColor).alpha());
  if (background)
    setBackgroundColor(color);
  else
    setTextColor(color);
}

QString SettingSubtitleController::colorText(const QColor& color) {
  // Opaque white gives "4294967295", which would not fit a signed 32-bit number when read back.
  return QString::number(quint32(color.rgba()));
}

QString SettingSubtitleController::sizeText(double size) {
  return QString::number(size, 'f', 1);
}

void SettingSubtitleController::ok() {
  bool saved = servicesOf(app()).storage;
  if (saved) {
    StorageRepository& store = *servicesOf(app()).storage;
    // The first refused write ends the chain and counts as not saved. The choices stay in the
    // members, so another OK writes all four again.
    saved =
        store.saveCoreData(QStringLiteral("subtitle-background-color"), colorText(m_backgroundColor)) &&
        store.saveCoreData(QStringLiteral("subtitle-color"), colorText(m_textColor)) &&
        store.saveCoreData(QStringLiteral("subtitle-enabled"), m_enabled ? QStringLiteral("1") : QStringLiteral("0")) &&
        store.saveCoreData(QStringLiteral("subtitle-size"), sizeText(m_size));
  }
  closeIfSaved(saved);
}
