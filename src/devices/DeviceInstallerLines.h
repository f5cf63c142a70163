#pragma once

#include <QString>
#include <QStringList>

// Line handling shared by the readers of device-tool output.
namespace DeviceInstaller::Lines {

// Splits at every newline character (LF, CR, CR LF, VT, FF, NEL, LS, PS); empty lines dropped
// unless keepEmpty.
QStringList split(const QString &text, bool keepEmpty = false);
// Blanks and tabs off both ends (not line breaks or other controls).
QString trimBlanks(const QString &text);
// Lines split, trimmed, the empty ones dropped.
QStringList trimmedLines(const QString &text);

} // namespace DeviceInstaller::Lines
