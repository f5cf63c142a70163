#include "app/AppCleanupNeighbours.h"

#include "android/APKFormController.h"
#include "app/AppContext.h"
#include "ios/IPAFormController.h"

AppCleanupNeighbours::AppCleanupNeighbours(AppContext &context, QObject *parent)
    : CleanupNeighbours(parent), m_context(context) {
    connect(&context, &AppContext::jobsChanged, this, &CleanupNeighbours::changed);
    connect(&context.ipaForm(), &IPAFormController::formChanged, this, &CleanupNeighbours::changed);
    connect(&context.apkForm(), &APKFormController::formChanged, this, &CleanupNeighbours::changed);
}

CleanupNeighbours::Forms AppCleanupNeighbours::forms() const {
    const IPAFormController &ios = m_context.ipaForm();
    Forms forms;
    forms.iosOutputFolderPath = ios.state().outputFolderPath;
    forms.androidOutputFolderPath = m_context.apkForm().state().outputFolderPath;
    forms.projectFolderPath = ios.state().projectFolderPath;
    forms.projectFilePath = ios.state().projectFilePath;
    forms.bundleIdentifier = ios.state().bundleIdentifier;
    forms.scheme = ios.state().selectedScheme;
    return forms;
}

int AppCleanupNeighbours::runningJobs() const {
    return m_context.runningJobs();
}
