#pragma once

#include "platform/Timers.h"
#include "store/StoreConnectAPI.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

// What the App Store editor reaches outside itself; anything left empty is the program's own.
// Apart from the controller, so the pages that only read the editor are spared the App Store
// Connect client.
struct StoreReleaseEnvironment {
    StoreConnectAPI api;                                                   // StoreConnectAPI::live()
    std::function<QDateTime()> now;                                        // the system clock
    QString stagingFolder;                                                 // "StoreStaging" of the app folder
    std::shared_ptr<Timers> timers;                                        // Qt's
    std::function<void(const QString &title, const QString &body)> notify; // desktop notifications
    QString iconFolder;                                                    // "Dovenrik/StoreIcons" in the caches
    // "StoreDrafts" of the app folder for the program's settings, beside a private settings
    // file otherwise, so tests and tools never share the program's drafts.
    QString draftFolder;
};
