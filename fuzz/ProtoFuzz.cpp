// libFuzzer target: the protobuf resource table and protobuf XML of app bundles.
#include "inspection/AndroidProtoResourceTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const AndroidProtoResourceTable table(bytes);
    int asked = 0;
    for (auto it = table.entries().begin(); it != table.entries().end() && asked < 256; ++it, ++asked)
        table.resolveString(it.key());
    AndroidProtoResourceTable::parseXmlNode(bytes);
    return 0;
}
