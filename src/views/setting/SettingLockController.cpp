#include "views/setting/SettingLockController.h"

#include <algorithm>

#include "blocs/localization/AppLocalizations.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "views/shell/MyApp.h"

namespace {
const QString kLockCodeKey = QStringLiteral("lock-code");

bool isPin(const QString& text) {
  return text.size() == 4 && std::all_of(text.cbegin(), text.cend(),
                                         [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
}  // namespace

SettingLockController::SettingLockController(QObject* parent) : SettingPanelController(parent) {}

SettingLockController::Verdict SettingLockController::validate(const QString& lockCode, const QString& current,
                                                               const QString& newPin, const QString& confirm) {
  Verdict verdict;
  if (current.isEmpty()) {
    verdict.messageKey = QStringLiteral("current_password_is_required");
    verdict.currentValid = false;
  } else if (current != lockCode) {
    verdict.messageKey = QStringLiteral("current_password_does_not_match");
    verdict.currentValid = false;
  } else if (newPin.isEmpty() || !isPin(newPin)) {
    // The backend keeps only four-digit PINs and refuses anything else; a shorter entry is a PIN
    // not yet entered, said at once rather than after a round trip that can only fail.
    verdict.messageKey = QStringLiteral("new_password_is_required");
    verdict.newValid = false;
  } else if (!confirm.isEmpty() && confirm != newPin) {
    verdict.messageKey = QStringLiteral("password_not_match");
    verdict.newValid = false;
    verdict.confirmValid = false;
  } else if (confirm.isEmpty()) {
    verdict.messageKey = QStringLiteral("password_confirm_is_required");
    verdict.confirmValid = false;
  }
  return verdict;
}

QCoro::Task<bool> SettingLockController::changePin(PlaylistRepository& playlists, StorageRepository& storage,
                                                   QString oldPin, QString newPin) {
  // Awaited apart from the condition: g++ 12 mishandles a co_await inside an if condition.
  const bool accepted = co_await playlists.updatePin(newPin);
  if (!accepted) co_return false;
  if (storage.saveCoreData(kLockCodeKey, newPin)) co_return true;
  // The backend holds the new PIN but this device could not keep it: give the backend the old one
  // back, so that both go on with the PIN the user still has.
  co_await playlists.updatePin(oldPin);
  co_return false;
}

void SettingLockController::submit(const QString& current, const QString& newPin, const QString& confirm) {
  if (m_busy || !app()) return;
  if (!servicesOf(app()).util || !servicesOf(app()).playlists || !servicesOf(app()).storage) return;
  UtilRepository& util = *servicesOf(app()).util;
  const QString lockCode = util.getLockCode();
  m_verdict = validate(lockCode, current, newPin, confirm);
  emit validityChanged();
  if (!m_verdict.messageKey.isEmpty()) {
    util.showToast(*app(), AppLocalizations::text(m_verdict.messageKey), 30, 400);
    return;
  }
  send(lockCode, newPin);
}

QCoro::Task<> SettingLockController::send(QString oldPin, QString newPin) {
  UtilRepository& util = *servicesOf(app()).util;
  // What the end of the change needs, held apart from this panel: the user may close the dialog
  // while the backend answers, and the outcome must still be kept and told.
  QPointer<MyApp> app(this->app());
  QPointer<DialogHost> host(this->host());
  const int dialog = dialogId();
  QPointer<SettingLockController> self(this);
  m_busy = true;
  emit busyChanged();
  const int progress = util.showProgressing(*app);
  const bool changed =
      co_await changePin(*servicesOf(app).playlists, *servicesOf(app).storage, std::move(oldPin), std::move(newPin));
  if (self) {
    self->m_busy = false;
    emit self->busyChanged();
    emit self->cleared();
  }
  if (!app) co_return;
  app->closeDialog(progress);
  if (host) host->finish(dialog, DialogHost::Confirmed);
  util.showToast(*app,
                 AppLocalizations::text(changed ? QStringLiteral("parent_pass_changed")
                                                : QStringLiteral("parent_account_password_changed")),
                 std::nullopt, 500);
}
