// libFuzzer target: Android binary XML and its string pools.
#include "inspection/AndroidBinaryXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const AndroidBinaryXML::Element root = AndroidBinaryXML::parse(bytes);
        root.attribute(QStringLiteral("name"));
        root.children(QStringLiteral("application"));
    } catch (const AndroidBinaryXML::ParseException &) {
    }
    AndroidBinaryXML::readStringPool(bytes, 0, static_cast<qint64>(size));
    return 0;
}
