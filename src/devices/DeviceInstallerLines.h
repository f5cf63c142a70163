#pragma once

#include <QString>
#include <QStringList>

// Line handling shared by the readers of device-tool output.
namespace DeviceInstaller::Lines {

// Splits at every newline character (LF, CR, CR LF, VT, FF, NEL, LS, PS); empty lines dropped
// unless keepEmpty.
QStringList split(const QString &text, bool keepEmpty = false);
// Lines split, blanks and tabs trimmed off both ends (not other controls), the empty ones dropped.
QStringList trimmedLines(const QString &text);

} // namespace DeviceInstaller::Lines
