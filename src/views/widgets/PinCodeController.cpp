/*
 * Compares an entry with a PIN fetched through a replaceable function and reports the outcome to
 * the DialogHost under the dialog's id. A wrong entry leaves the dialog open; only a match or
 * cancel finishes it.
 */
#include "views/widgets/PinCodeController.h"

namespace {
// One source shared by all prompts, created on first use so that it exists whenever
// setLockCodeSource is called.
std::function<QString()>& lockCodeSource() {
  static std::function<QString()> source;
  return source;
}
}  // namespace

const QString PinCodeController::wrongPinText = QStringLiteral("Please Introduce Correct PIN");

PinCodeController::PinCodeController(QObject* parent) : QObject(parent) {}

void PinCodeController::setLockCodeSource(std::function<QString()> source) {
  lockCodeSource() = std::move(source);
}

void PinCodeController::setHost(DialogHost* host) {
  if (m_host == host) return;
  m_host = host;
  emit hostChanged();
}

void PinCodeController::setDialogId(int id) {
  if (m_dialogId == id) return;
  m_dialogId = id;
  emit hostChanged();
}

void PinCodeController::load() {
  // The PIN is kept after the first read, so a source or code changed later affects only prompts
  // created afterwards. submit calls load too, in case it runs before componentComplete.
  if (m_loaded) return;
  m_loaded = true;
  // Without a source nothing can match: the prompt then refuses every entry rather than opening.
  m_pin = lockCodeSource() ? lockCodeSource()() : QString();
}

bool PinCodeController::submit(const QString& entry) {
  load();
  // Without the empty test, an empty entry would match a missing PIN.
  if (!m_pin.isEmpty() && entry == m_pin) {
    if (m_host) m_host->finish(m_dialogId, DialogHost::Confirmed);
    return true;
  }
  m_errorText = wrongPinText;
  emit errorTextChanged();
  emit cleared();
  return false;
}

void PinCodeController::cancel() {
  if (m_host) m_host->finish(m_dialogId, DialogHost::Declined);
}
