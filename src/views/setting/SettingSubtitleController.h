#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>

#include "views/setting/SettingPanelController.h"

// The subtitle panel: subtitles on or off, their size, text colour and background colour, with a
// preview. Values start from the player's preferences and are stored only on OK; the players take
// them at their next start.
class SettingSubtitleController : public SettingPanelController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool subtitlesEnabled READ subtitlesEnabled WRITE setSubtitlesEnabled NOTIFY valuesChanged)
  Q_PROPERTY(double size READ size WRITE setSize NOTIFY valuesChanged)
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY valuesChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY valuesChanged)

 public:
  static constexpr double kMinSize = 20;
  static constexpr double kMaxSize = 100;
  static constexpr double kSizeStep = 10;

  explicit SettingSubtitleController(QObject* parent = nullptr);

  bool subtitlesEnabled() const { return m_enabled; }
  void setSubtitlesEnabled(bool enabled);
  double size() const { return m_size; }
  // Taken to the slider's steps of 10 between 20 and 100.
  void setSize(double size);
  QColor textColor() const { return m_textColor; }
  void setTextColor(const QColor& color);
  QColor backgroundColor() const { return m_backgroundColor; }
  void setBackgroundColor(const QColor& color);

  // A colour picked on the wheel for the text (`background` false) or the background. The wheel has
  // no opacity control, so the colour keeps the opacity it had: a translucent background stays so.
  Q_INVOKABLE void pickColor(bool background, const QColor& picked);

  // The stored forms: 32-bit ARGB as unsigned decimal text; the size with one decimal ("40.0").
  static QString colorText(const QColor& color);
  static QString sizeText(double size);

  // The rows the keys select, top to bottom; OK and CANCEL follow them.
  enum Row { EnabledRow = 0, SizeRow, TextColorRow, BackgroundColorRow };
  Q_ENUM(Row)

  // Colours the keys step through on the colour rows (the wheel is for the pointer), in order.
  static const QList<QColor>& keyColors();
  // The next (or previous) of keyColors() from `current`, compared without opacity; from a colour
  // that is not in the list, the first (or last).
  static QColor steppedColor(const QColor& current, bool forward);

  // Up and Down move between the rows and on to OK and CANCEL; on a row, Enter or Space switches
  // subtitles on or off, Left and Right (mirrored right to left) move the size by a step or step
  // through the colours. True when the key was used.
  Q_INVOKABLE bool handleKey(int key);

  Q_INVOKABLE void load();
  Q_INVOKABLE void ok() override;

 signals:
  void valuesChanged();

 protected:
  void appSet() override { load(); }

 private:
  bool m_enabled = true;
  double m_size = 40;
  QColor m_textColor = QColor::fromRgba(0xFFFFFFFFu);
  QColor m_backgroundColor = QColor::fromRgba(0xDD000000u);
};
