#include "platform/ByteCountText.h"

#include "base/StoredText.h"

#include <QCoreApplication>

namespace ByteCountText {

namespace {
const char *const bytesSource = QT_TRANSLATE_N_NOOP("ByteCountText", "%n 바이트");
bool belowAKilobyte(qint64 bytes) {
    return bytes > -1000 && bytes < 1000;
}
} // namespace

QString file(qint64 bytes, const QLocale &locale) {
    // Qt words a count below the first unit itself, and in several languages wrongly ("1 bytes",
    // a Mainland word in Taiwan): the catalogue's numerus forms give each language its own word
    // and its singular. From a kilobyte up the unit is a symbol and Qt's text reads right.
    if (belowAKilobyte(bytes)) return QCoreApplication::translate("ByteCountText", bytesSource, nullptr, int(bytes));
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

StoredText stored(qint64 bytes) {
    if (belowAKilobyte(bytes)) return StoredText::translated("ByteCountText", bytesSource, nullptr, int(bytes));
    return file(bytes);
}

QString alignment(uint64_t bytes) {
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QString::number(bytes / 1024) + QStringLiteral("KB");
    return QString::number(bytes) + QStringLiteral("B");
}

} // namespace ByteCountText
