#include "inspection/AndroidVersionName.h"

std::optional<QString> androidVersionName(int apiLevel) {
    static const char *const versions[] = {
        "1.0", "1.1", "1.5",   "1.6", "2.0", "2.0.1", "2.1", "2.2", "2.3", "2.3.3", "3.0", "3.1",
        "3.2", "4.0", "4.0.3", "4.1", "4.2", "4.3",   "4.4", "4.4W", "5.0", "5.1",  "6.0", "7.0",
        "7.1", "8.0", "8.1",   "9",   "10",  "11",    "12",  "12L", "13",  "14",    "15",  "16",
    };
    constexpr int count = sizeof(versions) / sizeof(versions[0]);
    if (apiLevel < 1 || apiLevel > count)
        return std::nullopt;
    return QLatin1String("Android ") + QLatin1String(versions[apiLevel - 1]);
}
