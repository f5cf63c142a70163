#pragma once

#include "jobspec/APKJobSpec.h"
#include "jobspec/IPAJobStatus.h"

#include <QString>
#include <QUuid>

#include <optional>

// What the Android form needs to know of one job of the queue: for the branch-switch guard and
// for the holder of the Play edit session. The app fills it from its job queue.
struct APKQueueJob {
    QUuid id;
    bool isAndroid = false;
    IPAJobStatus status = IPAJobStatus::queued;
    // The Gradle root of an Android job, the project file of an iOS job.
    QString projectPath;
    // The Gradle root of an Android job, the project folder of an iOS job.
    QString folder;
    QString displayTitle;
    bool isPlayUploadPhase = false; // running in its "Play 업로드" phase
    bool isUploadRunning = false;   // a store upload after its build is running
    std::optional<APKJobSpec> apk;  // what an Android job was asked to build
};
