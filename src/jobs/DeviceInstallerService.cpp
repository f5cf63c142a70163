#include "jobs/DeviceInstallerService.h"

#include "inspection/Bundletool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The same read as the device registration's: devicectl's on a Mac, libimobiledevice's on USB
// elsewhere, where there is no xcrun to ask.
QList<DeviceInfo> DeviceInstallerService::listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control) {
    return DeviceInstaller::listConnectedIOSDevices(std::move(control), m_tools);
}

QList<DeviceInfo> DeviceInstallerService::listAndroidDevices(const QString &sdk,
                                                             std::shared_ptr<ProcessRunner::RunControl> control) {
    return DeviceInstaller::listAndroidDevices(sdk, std::move(control), m_tools);
}

// The same JDK choice as every other bundletool run: the preferred home, JAVA_HOME, the system's
// default JDK, then the discovered one.
QString DeviceInstallerService::javaHome(const QString &preferred) { return Bundletool::javaHome(preferred); }

QCoro::Task<void> DeviceInstallerService::install(QString artifactPath, DeviceInfo device, QString sdk,
                                                  QString javaHome, std::optional<QString> bundletoolJar,
                                                  std::function<void(const StoredText &)> log,
                                                  ProcessRunner::ProcessHolder holder,
                                                  std::shared_ptr<CancellationToken> cancellation) {
    const QString address = device.id.isEmpty() ? device.udid : device.id;
    const QString extension = QFileInfo(artifactPath).suffix().toLower();
    DeviceInstaller::LogSink sink = [log](const StoredText &line) {
        if (log)
            log(line);
    };
    if (extension == QLatin1String("ipa") && device.platform == AppPlatform::ios) {
        co_await DeviceInstaller::installIPA(artifactPath, address, sink, holder, cancellation, m_tools);
    } else if (extension == QLatin1String("apk") && device.platform == AppPlatform::android) {
        co_await DeviceInstaller::installAPK(artifactPath, address, sdk, sink, holder, cancellation, m_tools);
    } else if (extension == QLatin1String("aab") && device.platform == AppPlatform::android) {
        if (!bundletoolJar)
            throw DeviceInstaller::InstallError::toolNotFound(StoredText::translated(
                "DeviceInstaller",
                QT_TRANSLATE_NOOP("DeviceInstaller",
                                  "bundletool.jar (앱 빌드 › 도구 › Android SDK · bundletool 에서 내려받기)")));
        co_await DeviceInstaller::installAAB(artifactPath, address, sdk, DeviceInstallerService::javaHome(javaHome),
                                             *bundletoolJar, std::nullopt, sink, holder, cancellation, m_tools);
    } else {
        throw DeviceInstaller::InstallError::failed(StoredText::translated(
            "DeviceInstaller",
            QT_TRANSLATE_NOOP("DeviceInstaller", "설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)")));
    }
}

std::optional<QString> DeviceInstallerService::validateArtifact(const QString &path, bool bundletoolReady) {
    return DeviceInstaller::validateArtifact(path, bundletoolReady);
}
