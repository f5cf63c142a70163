// libFuzzer target: the binary resource table and string resolution.
#include "inspection/AndroidResourceTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    try {
        const AndroidResourceTable table(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
        int asked = 0;
        for (auto it = table.valuesByID().begin(); it != table.valuesByID().end() && asked < 256; ++it, ++asked)
            table.resolveString(it.key());
    } catch (const AndroidResourceTable::ParseException &) {
    }
    return 0;
}
