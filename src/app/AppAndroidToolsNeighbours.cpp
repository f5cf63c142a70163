#include "app/AppAndroidToolsNeighbours.h"

#include "app/AppContext.h"
#include "ios/IPAFormController.h"
#include "jobs/IPAJobQueue.h"

AppAndroidToolsNeighbours::AppAndroidToolsNeighbours(AppContext &context, QObject *parent)
    : AndroidToolsNeighbours(parent), m_context(context) {
    connect(&context, &AppContext::jobsChanged, this, &AndroidToolsNeighbours::changed);
    connect(&context.ipaForm(), &IPAFormController::formChanged, this, &AndroidToolsNeighbours::changed);
}

QList<AndroidToolsNeighbours::Job> AppAndroidToolsNeighbours::jobs() const {
    QList<Job> result;
    for (const IPAJob &job : m_context.jobQueue().jobs()) {
        Job entry;
        entry.running = job.status == IPAJobStatus::running;
        if (const APKJobSpec *apk = job.spec.apk()) {
            entry.projectPath = apk->gradleRootPath;
            entry.outputFolderPath = apk->outputFolderPath;
        } else if (const IPAJobSpec *ipa = job.spec.ipa()) {
            // A project file never names a Gradle root, so an iOS build never blocks this project.
            entry.projectPath = ipa->projectFilePath;
            entry.outputFolderPath = ipa->outputFolderPath;
        }
        result << entry;
    }
    return result;
}

QString AppAndroidToolsNeighbours::iosOutputFolderPath() const { return m_context.ipaForm().state().outputFolderPath; }
