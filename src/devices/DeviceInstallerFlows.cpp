#include "devices/DeviceInstaller.h"

#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"
#include "platform/SafePath.h"
#include "base/TextRules.h"
#include "platform/OffThreadTask.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>

// The three install flows: an IPA through ditto and devicectl, an APK through adb, an AAB through
// bundletool, unzip and adb. Each work folder is private, fresh per install and always removed.
namespace DeviceInstaller {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("DeviceInstaller", text); }
// A line the flows write into the job's log, kept as what it says: the job shows its last lines
// again after a restart, in the display language chosen since.
StoredText installFlowText(const char *text) {
    return StoredText::translated("DeviceInstaller", text);
}

using TextRules::TrimSet;

void throwIfCancelled(const std::shared_ptr<CancellationToken> &cancellation) {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
}

QString makeWorkFolder(const ToolPaths &tools, const QString &purpose) {
    QDir().mkpath(tools.temporary());
    // Private to the user, and known to the start-up sweep should this run be killed: the
    // folder may hold keystore password files.
    const QString path = AppPaths::makePrivateTemporaryFolder(purpose, tools.temporary());
    if (path.isEmpty())
        throw InstallError::failed(
            installFlowText("작업 폴더를 만들지 못했습니다: %1").arg(StoredText::outside(tools.temporary())));
    return path;
}

// Removing an unpacked app can take a while; it happens off the calling thread.
QCoro::Task<void> removeWorkFolder(QString folder, QString parent) {
    auto removing = runOffThread([folder, parent] { SafePath::removeInside(folder, parent); });
    (co_await removing).value();
}

// A tool a signal ended fails the flow with a sentence that names it.
void throwIfSignalled(const StreamingResult &run, const QString &executable, const QStringList &arguments) {
    if (run.signal)
        throw InstallError::failed(terminationText(executable, arguments, *run.signal));
}

QCoro::Task<StreamingResult> runLogged(QString executable, QStringList arguments,
                                       std::optional<QMap<QString, QString>> environment, LogSink log,
                                       ProcessRunner::ProcessHolder holder,
                                       std::shared_ptr<CancellationToken> cancellation, const ToolPaths &tools) {
    if (log)
        log(commandLineText(executable, arguments));
    auto running = runStreaming(executable, arguments, std::move(environment), log, std::move(holder),
                                std::move(cancellation), tools.installToolLimit, tools.grace);
    const StreamingResult result = co_await std::move(running);
    throwIfSignalled(result, executable, arguments);
    co_return result;
}

bool writePrivateFile(const QString &path, const QString &text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

QCoro::Task<void> ipaSteps(QString ipaPath, QString device, QString work, LogSink log,
                           ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                           ToolPaths tools) {
    const QString ipaName = QFileInfo(ipaPath).fileName();
    log(installFlowText("· IPA 압축 해제: %1").arg(StoredText::outside(ipaName)));
    const QString unpacked = QDir(work).filePath(QStringLiteral("ipa"));
    const QStringList dittoArguments{QStringLiteral("-x"), QStringLiteral("-k"), ipaPath, unpacked};
    auto unpacking = runLogged(tools.ditto, dittoArguments, std::nullopt, log, holder, cancellation, tools);
    const StreamingResult unpack = co_await std::move(unpacking);
    if (unpack.result.status != 0)
        throw InstallError::failed(
            installFlowText("IPA 압축 해제 실패 (exit %1). 파일이 손상되었는지 확인하세요").arg(unpack.result.status));

    QFileInfoList bundles;
    for (const QFileInfo &entry : QDir(QDir(unpacked).filePath(QStringLiteral("Payload")))
                                      .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (entry.suffix() == QLatin1String("app"))
            bundles << entry;
    std::sort(bundles.begin(), bundles.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    if (bundles.isEmpty())
        throw InstallError::appBundleNotFound(ipaName);
    const QFileInfo app = bundles.first();
    throwIfCancelled(cancellation);

    const QString resultPath = QDir(work).filePath(QStringLiteral("install.json"));
    log(installFlowText("· 설치: %1 → %2").arg(StoredText::outside(app.fileName()), StoredText::outside(device)));
    auto installing = runLogged(tools.xcrun, devicectlInstallArguments(device, app.filePath(), resultPath),
                                std::nullopt, log, holder, cancellation, tools);
    const StreamingResult install = co_await std::move(installing);
    QFile resultFile(resultPath);
    QByteArray data;
    if (resultFile.open(QIODevice::ReadOnly))
        data = resultFile.readAll();
    const DevicectlInstallResult verdict = parseDevicectlInstallResult(data, install.result.status);
    if (!verdict.succeeded)
        throw InstallError::devicectlFailed(installFailureText(verdict));
    log(installFlowText("✅ 설치 완료: %1 → %2").arg(StoredText::outside(app.fileName()), StoredText::outside(device)));
}

QCoro::Task<void> aabSteps(QString aabPath, QString serial, QString adb, QString java, QString javaHome,
                           QString jarPath, std::optional<Bundletool::KeystoreConfig> keystore, QString work,
                           LogSink log, ProcessRunner::ProcessHolder holder,
                           std::shared_ptr<CancellationToken> cancellation, ToolPaths tools) {
    const QString aabName = QFileInfo(aabPath).fileName();
    const QString apkSet = QDir(work).filePath(QStringLiteral("app.apks"));
    const bool usesKeystore =
        keystore && !TextRules::trimmed(keystore->keystorePath, TrimSet::whitespaceAndNewlines).isEmpty();
    bool unsignedAPK = false;
    KeystorePasswordFiles passwordFiles;
    if (usesKeystore) {
        passwordFiles.keystorePassword = QDir(work).filePath(QStringLiteral("ks-pass"));
        bool written = writePrivateFile(passwordFiles.keystorePassword, keystore->keystorePassword);
        if (!keystore->keyPassword.isEmpty()) {
            passwordFiles.keyPassword = QDir(work).filePath(QStringLiteral("key-pass"));
            written = written && writePrivateFile(passwordFiles.keyPassword, keystore->keyPassword);
        }
        if (!written)
            throw InstallError::failed(
                installFlowText("작업 폴더에 쓰지 못했습니다: %1").arg(StoredText::outside(work)));
        log(installFlowText("· 서명: %1 (alias %2)")
                .arg(StoredText::outside(TextRules::trimmed(keystore->keystorePath, TrimSet::whitespaceAndNewlines)),
                     StoredText::outside(TextRules::trimmed(keystore->keyAlias, TrimSet::whitespaceAndNewlines))));
    } else if (QFileInfo::exists(QDir(tools.home()).filePath(QStringLiteral(".android/debug.keystore")))) {
        log(installFlowText("※ 키스토어 미지정 · 디버그 키스토어(~/.android/debug.keystore)로 서명합니다"));
    } else {
        log(installFlowText("⚠️ 키스토어가 없고 ~/.android/debug.keystore 도 없어 서명되지 않은 APK 가 "
                            "만들어집니다. 설치에 실패하면 키스토어를 지정하세요"));
        unsignedAPK = true;
    }

    QMap<QString, QString> environment;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &key : system.keys())
        environment.insert(key, system.value(key));
    if (!javaHome.isEmpty()) {
        environment.insert(QStringLiteral("JAVA_HOME"), javaHome);
        const QString oldPath = environment.value(QStringLiteral("PATH"));
        environment.insert(QStringLiteral("PATH"), QDir(javaHome).filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                                       (oldPath.isEmpty() ? QStringLiteral("/usr/bin:/bin") : oldPath));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));

    log(installFlowText("· bundletool build-apks (universal): %1").arg(StoredText::outside(aabName)));
    const QStringList bundletool =
        bundletoolArguments(jarPath, aabPath, apkSet, usesKeystore ? keystore : std::nullopt, passwordFiles);
    auto building = runLogged(java, bundletool, environment, log, holder, cancellation, tools);
    const StreamingResult build = co_await std::move(building);
    if (build.result.status != 0 || !QFileInfo::exists(apkSet))
        throw InstallError::bundletoolFailed(StoredText::outside(
            bundletoolErrorText(build.result.output).value_or(QStringLiteral("exit %1").arg(build.result.status))));
    throwIfCancelled(cancellation);

    const QString universal = QDir(work).filePath(QStringLiteral("universal.apk"));
    const QStringList unzipArguments{QStringLiteral("-o"), QStringLiteral("-j"), apkSet, QStringLiteral("universal.apk"),
                                     QStringLiteral("-d"), work};
    auto extracting = runLogged(tools.unzip, unzipArguments, std::nullopt, log, holder, cancellation, tools);
    const StreamingResult extract = co_await std::move(extracting);
    if (extract.result.status != 0 || !QFileInfo::exists(universal))
        throw InstallError::bundletoolFailed(
            installFlowText("universal.apk 를 .apks 에서 꺼내지 못했습니다 (exit %1)").arg(extract.result.status));
    throwIfCancelled(cancellation);

    log(installFlowText("· 설치: universal.apk → %1").arg(StoredText::outside(serial)));
    auto installing = runLogged(adb, adbInstallArguments(serial, universal, false), std::nullopt, log, holder,
                                cancellation, tools);
    const StreamingResult install = co_await std::move(installing);
    if (auto failure = adbInstallOutcome(install.result.output, install.result.status)) {
        if (unsignedAPK)
            *failure = StoredText::joined({*failure, installFlowText(" (서명되지 않은 APK · 키스토어를 지정하세요)")});
        throw InstallError::adbFailed(*failure);
    }
    log(installFlowText("✅ 설치 완료: %1 (universal APK) → %2")
            .arg(StoredText::outside(aabName), StoredText::outside(serial)));
}

} // namespace

std::optional<QString> validateArtifact(const QString &path, bool bundletoolAvailable) {
    const QString trimmed = TextRules::trimmed(path, TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty())
        return tr("설치할 산출물이 없습니다");
    const QString extension = QFileInfo(trimmed).suffix().toLower();
    if (extension == QLatin1String("ipa") || extension == QLatin1String("apk"))
        return std::nullopt;
    if (extension == QLatin1String("aab"))
        return bundletoolAvailable ? std::nullopt
                                   : std::optional(tr("AAB 설치에는 bundletool.jar가 필요합니다 (앱 빌드 › 도구 › Android "
                                                      "SDK · bundletool 에서 내려받기)"));
    return tr("설치할 수 있는 파일이 아닙니다 (.ipa · .apk · .aab)");
}

QString artifactMissingText() {
    static const QString text = tr("산출물 파일을 찾을 수 없습니다");
    return text;
}

std::optional<StoredText> validateKeystore(const Bundletool::KeystoreConfig &keystore) {
    const QString path = TextRules::trimmed(keystore.keystorePath, TrimSet::whitespaceAndNewlines);
    if (path.isEmpty())
        return std::nullopt;
    if (!QFileInfo::exists(path))
        return installFlowText("키스토어 파일이 없습니다: %1").arg(StoredText::outside(path));
    if (TextRules::trimmed(keystore.keyAlias, TrimSet::whitespaceAndNewlines).isEmpty())
        return installFlowText("키스토어 키 별칭(alias)을 입력하세요");
    if (keystore.keystorePassword.isEmpty())
        return installFlowText("키스토어 비밀번호를 입력하세요");
    return std::nullopt;
}

QString javaPath(const QString &javaHome) {
    return javaHome.isEmpty() ? QStringLiteral("/usr/bin/java") : QDir(javaHome).filePath(QStringLiteral("bin/java"));
}

QStringList devicectlInstallArguments(const QString &device, const QString &appPath, const QString &resultPath) {
    return {QStringLiteral("devicectl"), QStringLiteral("device"), QStringLiteral("install"), QStringLiteral("app"),
            QStringLiteral("--device"),  device,                   appPath,                   QStringLiteral("--json-output"),
            resultPath};
}

QStringList adbInstallArguments(const QString &serial, const QString &apkPath, bool allowTestPackages) {
    QStringList arguments{QStringLiteral("-s"), serial, QStringLiteral("install"), QStringLiteral("-r")};
    if (allowTestPackages)
        arguments << QStringLiteral("-t");
    arguments << apkPath;
    return arguments;
}

QStringList bundletoolArguments(const QString &jar, const QString &bundle, const QString &apkSet,
                                const std::optional<Bundletool::KeystoreConfig> &keystore,
                                const KeystorePasswordFiles &passwordFiles) {
    QStringList arguments{QStringLiteral("-jar"),
                          jar,
                          QStringLiteral("build-apks"),
                          QStringLiteral("--bundle=") + bundle,
                          QStringLiteral("--output=") + apkSet,
                          QStringLiteral("--mode=universal"),
                          QStringLiteral("--overwrite")};
    if (keystore && !TextRules::trimmed(keystore->keystorePath, TrimSet::whitespaceAndNewlines).isEmpty()) {
        arguments << QStringLiteral("--ks=") +
                         TextRules::trimmed(keystore->keystorePath, TrimSet::whitespaceAndNewlines)
                  << QStringLiteral("--ks-key-alias=") +
                         TextRules::trimmed(keystore->keyAlias, TrimSet::whitespaceAndNewlines)
                  << QStringLiteral("--ks-pass=file:") + passwordFiles.keystorePassword;
        if (!keystore->keyPassword.isEmpty())
            arguments << QStringLiteral("--key-pass=file:") + passwordFiles.keyPassword;
    }
    return arguments;
}

QCoro::Task<void> installIPA(QString ipaPath, QString device, LogSink log, ProcessRunner::ProcessHolder holder,
                             std::shared_ptr<CancellationToken> cancellation, ToolPaths tools) {
    if (!log)
        log = [](const StoredText &) {};
    if (!QFileInfo::exists(ipaPath))
        throw InstallError::fileNotFound(ipaPath);
    const QString work = makeWorkFolder(tools, QStringLiteral("install"));
    std::exception_ptr error;
    try {
        co_await ipaSteps(ipaPath, device, work, log, holder, cancellation, tools);
    } catch (...) {
        error = std::current_exception();
    }
    co_await removeWorkFolder(work, tools.temporary());
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<void> installAPK(QString apkPath, QString serial, QString sdkPath, LogSink log,
                             ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                             ToolPaths tools) {
    if (!log)
        log = [](const StoredText &) {};
    if (!QFileInfo::exists(apkPath))
        throw InstallError::fileNotFound(apkPath);
    const QString adb = adbPath(sdkPath);
    if (!ProcessRunner::isExecutableFile(adb))
        throw InstallError::toolNotFound(QStringLiteral("adb (%1)").arg(adb));
    const QString apkName = QFileInfo(apkPath).fileName();
    log(installFlowText("· 설치: %1 → %2").arg(StoredText::outside(apkName), StoredText::outside(serial)));
    auto installing =
        runLogged(adb, adbInstallArguments(serial, apkPath, true), std::nullopt, log, holder, cancellation, tools);
    const StreamingResult install = co_await std::move(installing);
    if (const auto failure = adbInstallOutcome(install.result.output, install.result.status))
        throw InstallError::adbFailed(*failure);
    log(installFlowText("✅ 설치 완료: %1 → %2").arg(StoredText::outside(apkName), StoredText::outside(serial)));
}

QCoro::Task<void> installAAB(QString aabPath, QString serial, QString sdkPath, QString javaHome, QString jarPath,
                             std::optional<Bundletool::KeystoreConfig> keystore, LogSink log,
                             ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                             ToolPaths tools) {
    if (!log)
        log = [](const StoredText &) {};
    if (!QFileInfo::exists(aabPath))
        throw InstallError::fileNotFound(aabPath);
    if (!QFileInfo::exists(jarPath))
        throw InstallError::toolNotFound(QStringLiteral("bundletool.jar (%1)").arg(jarPath));
    const QString adb = adbPath(sdkPath);
    if (!ProcessRunner::isExecutableFile(adb))
        throw InstallError::toolNotFound(QStringLiteral("adb (%1)").arg(adb));
    const QString java = javaPath(javaHome);
    if (!ProcessRunner::isExecutableFile(java))
        throw InstallError::toolNotFound(QStringLiteral("java (%1)").arg(java));
    if (keystore)
        if (const auto problem = validateKeystore(*keystore))
            throw InstallError::failed(*problem);
    const QString work = makeWorkFolder(tools, QStringLiteral("aab-install"));
    std::exception_ptr error;
    try {
        co_await aabSteps(aabPath, serial, adb, java, javaHome, jarPath, keystore, work, log, holder, cancellation,
                          tools);
    } catch (...) {
        error = std::current_exception();
    }
    co_await removeWorkFolder(work, tools.temporary());
    if (error)
        std::rethrow_exception(error);
}

} // namespace DeviceInstaller
