/*
 * Gathers machine facts from two sources, the text printed by `getmac` and Qt's machine
 * identifier, with the parsing kept apart from running the command.
 */
#include "platform/device/DeviceInfo.h"

#include <QSysInfo>

#include "platform/device/SystemProcess.h"

std::optional<QString> DeviceInfo::parseGetmacOutput(const QString& output) {
  const QStringList lines = output.split(QLatin1Char('\n'));
  for (const QString& raw : lines) {
    const QStringList pieces = raw.trimmed().split(QStringLiteral("  "));
    // Splitting gives at least one piece even for a blank line, so `first()` is valid here.
    if (!pieces.first().contains(QLatin1Char('-'))) continue;
    if (pieces.size() < 2) return std::nullopt;
    // Three spaces between the columns leave " Media disconnected" as the second piece, leading
    // space included, hence `contains` rather than equality.
    if (pieces.at(1).toLower().contains(QStringLiteral("media disconnected"))) continue;
    QString address = pieces.first();
    address.replace(QLatin1Char('-'), QLatin1Char(':'));
    return address;
  }
  return std::nullopt;
}

QCoro::Task<std::optional<QString>> DeviceInfo::getmacAddress() {
  const SystemProcess::Result run = co_await SystemProcess::run(QStringLiteral("getmac"), {});
  if (!run.succeeded()) co_return std::nullopt;
  co_return parseGetmacOutput(QString::fromLocal8Bit(run.standardOutput));
}

QString DeviceInfo::machineIdentifier() {
  QString id = QString::fromLatin1(QSysInfo::machineUniqueId());
  id.remove(QLatin1Char('{'));
  id.remove(QLatin1Char('}'));
  return id;
}
