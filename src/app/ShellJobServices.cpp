#include "app/ShellJobServices.h"

#include "android/AndroidToolchain.h"
#include "android/PlayPublisherStep.h"
#include "app/InspectionServices.h"
#include "appstoreconnect/VaultKeyBodies.h"
#include "credentials/KeyVaultBackend.h"
#include "jobs/APKExporterEngine.h"
#include "jobs/DeviceInstallerService.h"
#include "jobs/IPAExporterPipeline.h"
#include "ios/AltoolAppStoreUploader.h"
#include "jobs/StoreUpload.h"
#include "platform/DesktopNotifications.h"
#include "platform/FileReveal.h"

#include <QGuiApplication>

namespace ShellJobServices {

void DesktopBuildNotifier::postBuildFinished(const QString &title, const QString &body, const QVariantMap &info,
                                             bool sound) {
    const QString category = QStringLiteral("build.finished");
    if (DesktopNotifications *notifications = DesktopNotifications::instance())
        notifications->post(title, body, category, info, DesktopNotifications::request(category, title, info, sound));
}

void FileManagerReveal::reveal(const QStringList &paths) { FileReveal::instance().reveal(paths); }

void FileManagerReveal::revealUnasked(const QStringList &paths, std::function<void(const QString &path)> failed) {
    FileReveal::instance().revealUnasked(paths, std::move(failed));
}

QString ToolchainSDKLocator::discoverSDK(const QString &projectFolder) {
    const AndroidToolchain::SDKInfo info = AndroidToolchain::discoverSDK(
        projectFolder.isEmpty() ? std::nullopt : std::optional<QString>(projectFolder), m_host);
    return info.exists ? info.path : QString();
}

JobEngineServices make(Defaults &defaults, const HostTools &host, const DeviceInstaller::ToolPaths &devices) {
    JobEngineServices services;
    // An upload whose chosen key file is gone finds the key's body in the vault, both after a
    // build and when started from a finished job.
    const AppStoreUploader::KeyBodySource vaultBodies = AppStoreUploader::vaultKeyBodies(KeyVault::sharedBackendPointer());
    IPAArchiveExporter::Environment environment = IPAArchiveExporter::Environment::standard();
    environment.keyBodies = vaultBodies;
    services.iosPipeline = std::make_shared<IPAExporterPipeline>(std::move(environment));
    services.sdkLocator = std::make_shared<ToolchainSDKLocator>(host);
    services.inspector = std::make_shared<InspectionServices::Inspector>();
    services.installer = std::make_shared<DeviceInstallerService>(devices);
    AppStoreUploader::UploadTools altool;
    altool.keyBodies = vaultBodies;
    // One Play step for both roads: the Play upload a build does itself and the one started
    // for a finished job.
    auto play = std::make_shared<PlayPublisherStep>(PlayPublisher::KeySource{&defaults, &KeyVault::sharedBackend()});
    services.androidEngine = std::make_shared<APKExporterEngine>(play);
    services.uploader = std::make_shared<StoreUpload>(defaults, std::make_shared<AltoolAppStoreUploader>(altool), play);
    services.notifier = std::make_shared<DesktopBuildNotifier>();
    services.revealer = std::make_shared<FileManagerReveal>();
    services.isApplicationActive = [] {
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               && QGuiApplication::applicationState() == Qt::ApplicationActive;
    };
    return services;
}

} // namespace ShellJobServices
