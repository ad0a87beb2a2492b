#pragma once

#include <QColor>
#include <QCoroTask>
#include <QDateTime>
#include <QFont>
#include <QMarginsF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "repositories/PageContext.h"

class StorageRepository;

// Looks of UtilRepository::showAlertDialog beyond its size.
struct AlertDialogStyle {
  QColor bgColor = QColor::fromRgba(0xFF141414);
  QMarginsF contentPadding = QMarginsF(15, 30, 15, 10);
  std::optional<QFont> titleStyle;  // default: the theme's medium title at 20
};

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

  // --- Dialogs, messages, time formats and small display helpers (UtilRepositoryUi.cpp) ---------

  using AlertStyle = AlertDialogStyle;

  // Modal box of `height` by `width` with `title` and the QML component `content` (given
  // `contentProperties`); a click outside closes it. Returns the dialog's id.
  int showAlertDialog(PageContext& context, const QUrl& content, const QVariantMap& contentProperties,
                      const QString& title, qreal height, qreal width, const AlertStyle& style = {},
                      PageContext::DialogActions actions = {});
  // Yes closes the box, then runs `onConfirm`; No runs `onCancel`; a click outside runs neither.
  int showYesNoAlertDialog(PageContext& context, std::function<void()> onConfirm, const QString& description,
                           const QString& title, qreal height, std::function<void()> onCancel = {});
  // A message shown for one second, `bottomPadding` above the bottom edge (default: about mid-window).
  void showToast(PageContext& context, const QString& text, std::optional<qreal> bottomPadding = std::nullopt,
                 qreal width = 300);
  // The loading animation as a modal dialog; the caller closes it with PageContext::closeDialog.
  int showProgressing(PageContext& context);
  // The parental-lock prompt; `onSuccess` runs after the right PIN.
  int showLockAlert(PageContext& context, std::function<void()> onSuccess);

  // The stored parental PIN, or the default PIN setting while none is stored.
  QString getLockCode() const;
  // Date pattern by the 12/24-hour preference, with the date in front when `visiableDate`.
  QString getTimeFormat(bool visiableDate) const;
  // Formats `time` with getTimeFormat (English month names and AM/PM marker).
  QString formatTime(const QDateTime& time, bool visiableDate) const;
  // Local time of whole seconds since 1970 (as text), by getTimeFormat without date.
  QString getProgramTime(const QString& seconds) const;

  static QString getTimeStrFromSeconds(qint64 seconds);
  static bool isAdult(const QString& text);
  static QString decodeBase64(const QString& text);
  static bool isSvgFile(const QString& path);
  static bool isEqualLists(const QStringList& a, const QStringList& b);
  static QColor stringToColor(const QString& text);
  static bool isValidURL(const QString& text);
  // The larger layouts apply on windows wider than 1400 and taller than 800 (the whole window, title
  // bar included).
  static bool isLargeWindow(const PageContext& context);
  static bool isLargeWindow(QSizeF windowSize);
  static QSize getDisplaySize();

  // The program update: the store page for store builds, otherwise the announced installer,
  // downloaded, checked for the publisher's code signature and run.
  QCoro::Task<> updateApp(PageContext& context);

 private:
  StorageRepository& m_storage;
};
