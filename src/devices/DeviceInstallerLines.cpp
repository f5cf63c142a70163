#include "devices/DeviceInstallerLines.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

namespace DeviceInstaller::Lines {

QStringList split(const QString &text, bool keepEmpty) {
    return TextLines::split(text, {TextLines::Ends::anyBreak, true, keepEmpty});
}

QStringList trimmedLines(const QString &text) {
    QStringList out;
    for (const QString &line : split(text)) {
        const QString trimmed = TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs);
        if (!trimmed.isEmpty())
            out << trimmed;
    }
    return out;
}

} // namespace DeviceInstaller::Lines
