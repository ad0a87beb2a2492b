#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <functional>

#include "views/widgets/DialogHost.h"

// Logic of the PIN prompt: the PIN is read once when the prompt opens; a right entry ends the dialog
// as confirmed (its success action runs), a wrong one empties the field and shows the error line.
// Attempts are not limited.
class PinCodeController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(DialogHost* host READ host WRITE setHost NOTIFY hostChanged)
  Q_PROPERTY(int dialogId READ dialogId WRITE setDialogId NOTIFY hostChanged)
  Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

 public:
  static const QString wrongPinText;

  explicit PinCodeController(QObject* parent = nullptr);

  // Where the prompt reads the PIN; the program points it at the stored lock code.
  static void setLockCodeSource(std::function<QString()> source);

  DialogHost* host() const { return m_host; }
  void setHost(DialogHost* host);
  int dialogId() const { return m_dialogId; }
  void setDialogId(int id);
  QString errorText() const { return m_errorText; }

  // Reads the PIN; done when the prompt is created.
  void load();

  Q_INVOKABLE bool submit(const QString& entry);
  Q_INVOKABLE void cancel();

  void classBegin() override {}
  void componentComplete() override { load(); }

 signals:
  void hostChanged();
  void errorTextChanged();
  void cleared();

 private:
  QPointer<DialogHost> m_host;
  int m_dialogId = -1;
  QString m_pin;
  bool m_loaded = false;
  QString m_errorText;
};
