#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// The machine facts the device identifier is derived from.
class DeviceInfo {
 public:
  // The first connected adapter's physical address in the output of the system command `getmac`,
  // with ":" instead of "-". Lines are trimmed and split at every double space; a line whose first
  // column has no "-" is a heading or an adapter without address and is skipped, as is one whose
  // second column reads "Media disconnected". A line with an address but no second column ends the
  // scan without a result.
  static std::optional<QString> parseGetmacOutput(const QString& output);

  // Runs `getmac` (no arguments, found on the search path) and parses its output. Nothing when it
  // cannot run, ends with a non-zero exit code, or lists no usable adapter. There is no such
  // command outside Windows, so elsewhere this is always nothing.
  static QCoro::Task<std::optional<QString>> getmacAddress();

  // The platform's machine identifier (on Windows the machine GUID) without "{" and "}"; empty when
  // the platform has none.
  static QString machineIdentifier();
};
