#include "ios/IPAArchiveExporter.h"

#include "ios/IPABuildError.h"
#include "ota/OTADistribution.h"
#include "platform/ForcedRemoval.h"
#include "platform/OffThreadTask.h"
#include "platform/OutputFolderCleanup.h"
#include "platform/SafePath.h"
#include "platform/StagedFile.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstring>

namespace IPAArchiveExporter {
namespace {

// An error or a log line kept as what it says, so a failed build's record and a job's last lines
// read in the display language shown later.
StoredText archiveRunText(const char *text) {
    return StoredText::translated("IPAArchiveExporter", text);
}

LogLine logOf(const JobContext &job) {
    return IPALogBatcher::lineSink(job.log);
}

QMap<QString, QString> systemEnvironment() {
    QMap<QString, QString> environment;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &key : system.keys())
        environment.insert(key, system.value(key));
    return environment;
}

void makeFolder(const QString &path) {
    if (!QDir().mkpath(path))
        throw DovenrikError(archiveRunText("폴더를 만들지 못했습니다: %1").arg(StoredText::outside(path)));
}

// Copies the exported IPA next to the others under its final name. The copy is written under a
// name of its own and renamed over an IPA of the same name, so a failed copy keeps the old one.
QString copyIPA(const QString &exported, const QString &outputFolder, const QString &fileName) {
    const QString destination = QDir(outputFolder).filePath(fileName);
    StoredText reason;
    if (!StagedFile::copyReplacing(exported, destination, &reason))
        throw DovenrikError(
            archiveRunText("IPA 를 복사하지 못했습니다: %1 (%2)").arg(StoredText::outside(destination), reason));
    return destination;
}

HandOver handOverOf(const JobContext &job) { return {logOf(job), job.setPhase, toolRunner(job), job.cancellation}; }

// The job's work folder and the output folder with the folders above it that had to be made.
QStringList makeFolders(const Request &request) {
    makeFolder(request.workDir);
    return OutputFolderCleanup::folderChain(request.outputFolder);
}

// A fresh export folder and the export prepared against the profiles installed now; blocking.
PreparedExport prepareFreshExport(const Request &request, const QString &exportFolder, const Environment &environment,
                                  const LogLine &log) {
    ForcedRemoval::forceRemoveItem(exportFolder);
    makeFolder(exportFolder);
    const QList<IPAProvisioningProfile> installed =
        IPASigningStore::loadProfiles(environment.profileDirectories, environment.tools.security);
    return prepareExport(request, request.workDir, log, installed, environment.ota);
}

} // namespace

OTAWriter OTAWriter::standard() {
    OTAWriter writer;
    writer.validateURLs = OTADistribution::storedURLProblem;
    writer.consistencyWarnings = OTADistribution::storedConsistencyWarnings;
    writer.normalizedURLMap = [](const OTAConfig &config) -> std::optional<QVariantMap> {
        const auto urls = OTADistribution::normalizedURLMap(config);
        if (!urls)
            return std::nullopt;
        QVariantMap map;
        for (auto it = urls->cbegin(); it != urls->cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };
    writer.write = [](const OTAWriteRequest &request) {
        OTADistribution::SetRequest set;
        set.ipaPath = request.ipaPath;
        set.baseName = request.baseName;
        set.bundleID = request.bundleID;
        set.version = request.version;
        set.build = request.build;
        set.appName = request.title;
        set.changelog = request.releaseNotes;
        set.config = request.config;
        return OTADistribution::write(set);
    };
    return writer;
}

Environment Environment::standard() {
    Environment environment;
    environment.profileDirectories = IPASigningStore::profileDirectories();
    environment.ota = OTAWriter::standard();
    environment.now = [] { return QDateTime::currentDateTime(); };
    environment.processEnvironment = systemEnvironment;
    return environment;
}

QString ipaFileName(const QString &ipaBaseName) {
    return ipaBaseName.endsWith(QLatin1String(".ipa")) ? ipaBaseName : ipaBaseName + QStringLiteral(".ipa");
}

QStringList archiveArguments(const Request &request, const QString &archivePath, const QString &derivedDataPath) {
    QStringList arguments{QStringLiteral("archive"),
                          request.isWorkspace ? QStringLiteral("-workspace") : QStringLiteral("-project"),
                          request.projectFilePath,
                          QStringLiteral("-scheme"),
                          request.scheme,
                          QStringLiteral("-configuration"),
                          request.configuration,
                          QStringLiteral("-archivePath"),
                          archivePath,
                          QStringLiteral("-derivedDataPath"),
                          derivedDataPath,
                          QStringLiteral("-destination"),
                          QStringLiteral("generic/platform=iOS")};
    if (!request.marketingVersion.isEmpty())
        arguments << QStringLiteral("MARKETING_VERSION=") + request.marketingVersion;
    if (!request.buildVersion.isEmpty())
        arguments << QStringLiteral("CURRENT_PROJECT_VERSION=") + request.buildVersion;
    if (request.signingStyle == IPASigningStyle::automatic)
        arguments << QStringLiteral("-allowProvisioningUpdates") << QStringLiteral("-allowProvisioningDeviceRegistration")
                  << QStringLiteral("CODE_SIGN_STYLE=Automatic");
    else if (request.signingStyle == IPASigningStyle::manual)
        arguments << QStringLiteral("CODE_SIGN_STYLE=Manual");
    if (request.signingStyle != IPASigningStyle::project && !request.teamID.isEmpty())
        arguments << QStringLiteral("DEVELOPMENT_TEAM=") + request.teamID;
    return arguments;
}

QStringList exportArguments(const Request &request, const QString &archivePath, const QString &exportFolder,
                            const PreparedExport &prepared) {
    QStringList arguments{QStringLiteral("-exportArchive"), QStringLiteral("-archivePath"),       archivePath,
                          QStringLiteral("-exportPath"),    exportFolder,
                          QStringLiteral("-exportOptionsPlist"), prepared.exportOptionsPath};
    if (prepared.signing.signingStyle != QLatin1String("automatic"))
        return arguments;
    const auto &credentials = request.appStoreUpload.credentials;
    if (credentials && !credentialProblem(*credentials))
        arguments << QStringLiteral("-allowProvisioningUpdates") << QStringLiteral("-authenticationKeyPath")
                  << credentials->keyPath << QStringLiteral("-authenticationKeyID") << credentials->keyID
                  << QStringLiteral("-authenticationKeyIssuerID") << credentials->issuerID;
    else if (request.signingStyle == IPASigningStyle::automatic)
        arguments << QStringLiteral("-allowProvisioningUpdates");
    return arguments;
}

std::optional<StoredText> exportAuthenticationNote(const QStringList &arguments) {
    if (!arguments.contains(QStringLiteral("-allowProvisioningUpdates")))
        return std::nullopt;
    if (arguments.contains(QStringLiteral("-authenticationKeyPath")))
        return archiveRunText(
            "※ 자동 서명 Export: App Store Connect API 키로 프로필을 받아옵니다 (-allowProvisioningUpdates)");
    return archiveRunText("※ 자동 서명 Export: Xcode 계정으로 프로필을 받아옵니다 (-allowProvisioningUpdates)");
}

QCoro::Task<QString> exportIPA(Request request, QString archivePath, QString exportFolder, PreparedExport prepared,
                               JobContext job, Environment environment) {
    if (job.setPhase)
        job.setPhase(IPABuildPhase::exportIPA);
    const QStringList arguments = exportArguments(request, archivePath, exportFolder, prepared);
    if (const auto note = exportAuthenticationNote(arguments))
        job.append(*note);
    auto exporting = runXcodebuildStep(arguments, QStringLiteral("export"), job, environment.tools.xcodebuild);
    co_await std::move(exporting);

    const QString fileName = ipaFileName(request.ipaBaseName);
    // The name comes from the job's settings: it may not lead out of the output folder.
    if (!SafePath::isSingleComponent(fileName))
        throw IPABuildError::message(archiveRunText("산출물 파일 이름에 폴더 구분자나 '..' 를 쓸 수 없습니다: %1")
                                         .arg(StoredText::outside(fileName)));
    QString destination;
    auto copying = runOffThread([&] {
        QString exported;
        for (const QFileInfo &entry : QDir(exportFolder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                                       QDir::Unsorted))
            if (entry.suffix().toLower() == QLatin1String("ipa")) {
                exported = entry.filePath();
                break;
            }
        if (exported.isEmpty())
            throw IPABuildError::exportedIPANotFound(exportFolder);
        destination = copyIPA(exported, request.outputFolder, fileName);
    });
    (co_await copying).value();
    job.append(archiveRunText("IPA 파일명: %1").arg(StoredText::outside(fileName)));
    job.append(archiveRunText("복사: %1").arg(StoredText::outside(destination)));
    co_return destination;
}

// Exports the archive, runs the steps after the export with it and makes the run's result.
static QCoro::Task<ExportResult> exportAndFinish(Request request, QString archivePath, QString exportFolder,
                                          PreparedExport prepared, JobContext job, Environment environment,
                                          std::optional<QString> keptArchive) {
    auto exporting = exportIPA(request, archivePath, exportFolder, prepared, job, environment);
    const QString ipa = co_await std::move(exporting);
    PostExportInput input{request, archivePath, ipa, prepared.teamID, prepared.signing,
                          environment.processEnvironment ? environment.processEnvironment() : systemEnvironment()};
    auto finishing = postExport(input, handOverOf(job), environment);
    const PostExportOutput after = co_await std::move(finishing);
    co_return ExportResult{ipa, after.extraArtifactPaths, after.ota, after.upload, keptArchive, prepared.teamID};
}

QCoro::Task<ExportResult> run(Request request, JobContext job, std::function<void(QString)> archiveKept,
                              Environment environment) {
    const LogLine log = logOf(job);
    QStringList createdOutputFolders;
    auto makingFolders = runOffThread([&] { createdOutputFolders = makeFolders(request); });
    (co_await makingFolders).value();

    const QDir work(request.workDir);
    // The scheme names a file in the work folder, which is removed with everything in it: a
    // scheme that is not one path component is made into one.
    const QString archiveName = request.scheme + QStringLiteral(".xcarchive");
    QString archivePath = work.filePath(SafePath::isSingleComponent(archiveName)
                                            ? archiveName
                                            : archiveNameBase(request.scheme) + QStringLiteral(".xcarchive"));
    const QString exportFolder = work.filePath(QStringLiteral("export"));
    const QString derivedData = work.filePath(QStringLiteral("DerivedData"));

    ExportResult result;
    std::exception_ptr failure;
    try {
        PreparedExport prepared;
        auto preparing = runOffThread([&] {
            ForcedRemoval::forceRemoveItem(archivePath);
            prepared = prepareFreshExport(request, exportFolder, environment, log);
        });
        (co_await preparing).value();

        if (job.setPhase)
            job.setPhase(IPABuildPhase::archive);
        auto archiving = runXcodebuildStep(archiveArguments(request, archivePath, derivedData), QStringLiteral("archive"),
                                           job, environment.tools.xcodebuild);
        co_await std::move(archiving);

        std::optional<QString> kept;
        if (request.keepArchive) {
            const QString folder = request.archivesFolder ? *request.archivesFolder
                                   : environment.archivesDirectory.isEmpty() ? archivesDirectory()
                                                                             : environment.archivesDirectory;
            const QDateTime now = environment.now ? environment.now() : QDateTime::currentDateTime();
            auto storing = runOffThread([&] {
                const auto info = archiveAppInfo(archivePath);
                const QDateTime date = info && info->creationDate ? *info->creationDate : now;
                kept = storeArchive(archivePath, request.scheme, folder, date, log);
            });
            (co_await storing).value();
            if (kept) {
                archivePath = *kept;
                if (archiveKept)
                    archiveKept(*kept);
            }
        }
        job.throwIfCancelled();

        // The archive has been dealt with: the steps after the export do not keep it again.
        Request handed = request;
        handed.keepArchive = false;
        auto finishing = exportAndFinish(handed, archivePath, exportFolder, prepared, job, environment, kept);
        result = co_await std::move(finishing);
    } catch (...) {
        failure = std::current_exception();
    }
    auto cleaning = runOffThread([&] {
        cleanBuildFiles(request.workDir, log);
        OutputFolderCleanup::removeEmptyFolders(createdOutputFolders, log);
    });
    (co_await cleaning).value();
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

QCoro::Task<ExportResult> reexportArchive(Request request, QString archivePath, JobContext job,
                                          Environment environment) {
    const LogLine log = logOf(job);
    if (!QFileInfo::exists(QDir(archivePath).filePath(QStringLiteral("Info.plist"))))
        throw IPABuildError::message(
            archiveRunText("아카이브를 찾지 못했습니다. 지웠거나 옮겼다면 다시 빌드하세요. (%1)")
                .arg(StoredText::outside(archivePath)));
    QStringList createdOutputFolders;
    auto makingFolders = runOffThread([&] { createdOutputFolders = makeFolders(request); });
    (co_await makingFolders).value();

    const QString exportFolder = QDir(request.workDir).filePath(QStringLiteral("export"));
    ExportResult result;
    std::exception_ptr failure;
    try {
        PreparedExport prepared;
        auto preparing = runOffThread([&] {
            log(archiveRunText("아카이브: %1").arg(StoredText::outside(archivePath)));
            prepared = prepareFreshExport(request, exportFolder, environment, log);
        });
        (co_await preparing).value();
        auto finishing = exportAndFinish(request, archivePath, exportFolder, prepared, job, environment, archivePath);
        result = co_await std::move(finishing);
    } catch (...) {
        failure = std::current_exception();
    }
    auto cleaning = runOffThread([&] {
        ForcedRemoval::forceRemoveItem(request.workDir);
        OutputFolderCleanup::removeEmptyFolders(createdOutputFolders, log);
    });
    (co_await cleaning).value();
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

} // namespace IPAArchiveExporter
