#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The panel's wall clock. A panel writes its times ("yyyy-MM-dd HH:mm:ss") in its own time zone and
// tells its clock once, at login, as a wall-clock text and as epoch seconds; the difference is the
// panel time offset. Every panel wall-clock text is read here the same way, as if it were UTC: the
// offset then is minus the panel's zone offset, and adding it to any panel time gives true epoch
// seconds whatever the device's zone is. Reading them as device-local times instead would shift a
// programme by an hour whenever the device's zone changes its offset between the login and the
// programme, and would lose programmes that fall into the device's daylight-saving gap.
namespace panelclock {

// "yyyy-MM-dd HH:mm:ss" with two-digit fields (four for the year) read as UTC, in epoch seconds.
// Nothing for any other text or an impossible date or time.
std::optional<qint64> wallClockSeconds(QStringView text);

// Epoch seconds `seconds` read back as the same UTC-based wall clock, written with a QDateTime
// pattern ("yyyy-MM-dd:HH-mm"): the inverse of wallClockSeconds.
QString wallClockText(qint64 seconds, const QString& pattern);

}  // namespace panelclock
