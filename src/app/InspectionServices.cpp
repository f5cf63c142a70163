#include "app/InspectionServices.h"

#include "inspection/Bundletool.h"
#include "inspection/DownloadSizeEstimate.h"
#include "inspection/InspectionSettings.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace InspectionServices {

ArtifactInspector::Expectation expectation(const InspectionExpectation &job) {
    ArtifactInspector::Expectation e;
    e.bundleID = job.bundleID;
    e.version = job.version;
    e.build = job.build;
    e.distribution = job.methodOrBuildType;
    e.teamID = job.teamID;
    e.playMinTargetSdk = job.minTargetSdk;
    return e.normalized();
}

ArtifactInspection Inspector::inspectIPA(const QString &path, const InspectionExpectation &expect,
                                         std::shared_ptr<ProcessRunner::RunControl> control) {
    return ArtifactInspector::inspectIPA(path, expectation(expect), std::move(control));
}

ArtifactInspection Inspector::inspectAPK(const QString &path, const QString &sdk, const QString &javaHome,
                                         const InspectionExpectation &expect,
                                         std::shared_ptr<ProcessRunner::RunControl> control) {
    return ArtifactInspector::inspectAPK(path, sdk, javaHome, expectation(expect), std::move(control));
}

ArtifactInspection Inspector::inspectAAB(const QString &path, const QString &sdk, const QString &javaHome,
                                         const std::optional<QString> &bundletoolJar, const InspectionExpectation &expect,
                                         std::shared_ptr<ProcessRunner::RunControl> control) {
    return ArtifactInspector::inspectAAB(path, sdk, javaHome, bundletoolJar, expectation(expect), std::move(control));
}

std::optional<QString> Inspector::resolveBundletoolJar(const QString &customPath) {
    return Bundletool::resolveJar(customPath, Bundletool::managedJarPath());
}

void ChosenSDK::setProjectFolder(const QString &folder) {
    std::lock_guard guard(m_lock);
    m_projectFolder = folder;
}

QString ChosenSDK::folder() const {
    QString project;
    {
        std::lock_guard guard(m_lock);
        project = m_projectFolder;
    }
    return m_locator ? m_locator->discoverSDK(project) : QString();
}

ArtifactCheckController::Runner tabRunner(Defaults &defaults, std::shared_ptr<ChosenSDK> chosenSDK) {
    return [&defaults, chosenSDK](const QString &path) -> std::function<ArtifactInspection()> {
        // Settings are read now, on the GUI thread; the work owns copies of all it uses.
        ArtifactInspector::Expectation expectation;
        expectation.playMinTargetSdk = int(InspectionSettings::playMinTargetSdk.read(defaults));
        const QString customJar = InspectionSettings::bundletoolJar.read(defaults);
        return [path, expectation, customJar, chosenSDK]() -> ArtifactInspection {
            const QString extension = QFileInfo(path).suffix().toLower();
            if (extension == QLatin1String("ipa"))
                return ArtifactInspector::inspectIPA(path, expectation);
            const QString sdk = chosenSDK ? chosenSDK->folder() : QString();
            if (extension == QLatin1String("apk"))
                return ArtifactInspector::inspectAPK(path, sdk, QString(), expectation);
            if (extension == QLatin1String("aab"))
                return ArtifactInspector::inspectAAB(path, sdk, QString(), Bundletool::resolveJar(customJar, Bundletool::managedJarPath()),
                                                     expectation);
            throw InspectError::artifactMissing(path);
        };
    };
}

ArtifactCheckController::SizeEstimator sizeEstimator(Defaults &defaults) {
    return [&defaults](const QString &path) -> std::function<AndroidArtifactDetails::DownloadSize()> {
        const QString customJar = InspectionSettings::bundletoolJar.read(defaults);
        return [path, customJar] {
            std::optional<QString> jar = Bundletool::resolveJar(customJar, Bundletool::managedJarPath());
            if (!jar)
                // The download checks the pinned digest before the jar is kept or run.
                jar = SyncWait::run(Bundletool::download(Bundletool::downloadURL(), Bundletool::toolsDirectory(),
                                                         Bundletool::javaHome(QString()), {},
                                                         std::make_shared<CancellationToken>()));
            return AndroidArtifactAnalyzer::estimateDownloadSize(path, *jar,
                                                                 Bundletool::javaExecutable(Bundletool::javaHome(QString())));
        };
    };
}

QList<BuildRecord> recentBuilds(const QList<BuildRecord> &records, AppPlatform platform) {
    const QStringList accepted = ArtifactCheckController::extensions(platform);
    QList<BuildRecord> result;
    QSet<QString> seen;
    for (const BuildRecord &record : records) {
        if (record.platform != platform || record.result != BuildRecord::Result::succeeded || record.artifactPath.isEmpty())
            continue;
        if (!accepted.contains(QFileInfo(record.artifactPath).suffix().toLower()))
            continue;
        if (seen.contains(record.artifactPath))
            continue;
        seen.insert(record.artifactPath);
        if (!QFileInfo::exists(record.artifactPath))
            continue;
        result << record;
        if (result.size() == 15)
            break;
    }
    return result;
}

} // namespace InspectionServices
