#include "platform/ByteCountText.h"

#include <QCoreApplication>

namespace ByteCountText {

QString file(qint64 bytes, const QLocale &locale) {
    // Qt words a count below the first unit itself, and in several languages wrongly ("1 bytes",
    // a Mainland word in Taiwan): the catalogue's numerus forms give each language its own word
    // and its singular. From a kilobyte up the unit is a symbol and Qt's text reads right.
    if (bytes > -1000 && bytes < 1000)
        return QCoreApplication::translate("ByteCountText", "%n 바이트", nullptr, int(bytes));
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString alignment(uint64_t bytes) {
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QString::number(bytes / 1024) + QStringLiteral("KB");
    return QString::number(bytes) + QStringLiteral("B");
}

} // namespace ByteCountText
