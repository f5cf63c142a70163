#pragma once

#include "cleanup/IPACleanupController.h"

#include <QObject>
#include <QString>

// What the cleanup screen reads of its neighbours: the iOS and Android build forms' folders and
// the app they build, and how many builds run. The composition root provides it; the screen
// looks again when it says changed().
class CleanupNeighbours : public QObject {
    Q_OBJECT
public:
    struct Forms {
        QString iosOutputFolderPath;
        QString androidOutputFolderPath;
        QString projectFolderPath;
        QString projectFilePath;
        QString bundleIdentifier;
        QString scheme;
        bool operator==(const Forms &) const = default;
    };

    using QObject::QObject;
    virtual Forms forms() const = 0;
    virtual int runningJobs() const = 0;

    // The scan the forms ask for: the Android output folder is left out when it is the iOS one.
    static IPACleanupController::ScanRequest scanRequest(const Forms &forms);

signals:
    void changed();
};
