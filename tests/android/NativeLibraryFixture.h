#pragma once

#include "android/AndroidNativeScan.h"

#include <QString>

#include <optional>

// One scanned native library, as a scan of an archive would list it.
inline AndroidNativeScan::Library nativeLibrary(const char *path, const char *abi, std::optional<uint64_t> alignment,
                                                const char *ndk = nullptr) {
    AndroidNativeScan::Library library;
    library.path = QString::fromUtf8(path);
    library.abi = QString::fromUtf8(abi);
    library.loadAlignment = alignment;
    if (ndk)
        library.ndkVersion = QString::fromUtf8(ndk);
    return library;
}
