#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <QVariantList>

#include "views/setting/SettingPanelController.h"

// The choice panels of the settings page: language, time format, catalogue refresh period, live
// channel sort and live stream format. Each shows its entries as check rows, keeps the current choice
// (the value it stores) and a keyboard selection over its positions, and stores the choice on OK.
class SettingChoiceController : public SettingPanelController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
  Q_PROPERTY(QVariantList entries READ entries NOTIFY kindChanged)
  Q_PROPERTY(int positionCount READ positionCount NOTIFY kindChanged)
  Q_PROPERTY(QString currentChoice READ currentChoice NOTIFY currentChoiceChanged)
  Q_PROPERTY(int initialTopPosition READ initialTopPosition NOTIFY kindChanged)

 public:
  enum Kind { Language, TimeFormat, Automatic, LiveSort, StreamFormat };
  Q_ENUM(Kind)

  struct Choice {
    QString labelKey;    // localized label, or empty
    QString fixedLabel;  // the same text in every language (language names, "HLS(.m3u8)")
    QString value;
    int position;  // keyboard position of the row
  };

  // The panel's entries, its core key, the value used while nothing is stored and the number of
  // keyboard positions (some panels have positions without an entry).
  static QList<Choice> choicesOf(Kind kind);
  static QString keyOf(Kind kind);
  static QString defaultOf(Kind kind);
  static int positionCountOf(Kind kind);

  explicit SettingChoiceController(QObject* parent = nullptr);

  Kind kind() const { return m_kind; }
  void setKind(Kind kind);
  QVariantList entries() const;
  int positionCount() const { return positionCountOf(m_kind); }
  QString currentChoice() const { return m_choice; }
  // The language list scrolls so that this row is at the top when the panel opens.
  int initialTopPosition() const;

  // Reads the stored value: the current choice and where the selection starts.
  Q_INVOKABLE void load();
  Q_INVOKABLE bool handleKey(int key);
  // A click on the row at `position`.
  Q_INVOKABLE void choose(int position);
  // OK: stores the choice (the language: switches to it) and closes the dialog.
  Q_INVOKABLE void ok() override;

 signals:
  void kindChanged();
  void currentChoiceChanged();

 protected:
  void appSet() override { load(); }

 private:
  void setChoice(const QString& value);

  Kind m_kind = TimeFormat;
  QString m_choice;
};
