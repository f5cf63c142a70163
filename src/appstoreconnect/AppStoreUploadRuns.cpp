#include "appstoreconnect/AppStoreUploadRuns.h"

#include "base/TextRules.h"
#include "appstoreconnect/AppStoreUploadEvaluation.h"
#include "appstoreconnect/AppStoreUploadExportOptions.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/OffThreadTask.h"
#include "platform/ProcessRunner.h"
#include "platform/SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace AppStoreUploader {
namespace {

// A reason the upload could not be made, kept by the history as what it says, and the upload's own
// lines in the job's log, which the job shows again after a restart.
StoredText uploadRunText(const char *text) {
    return StoredText::translated("AppStoreUploader", text);
}

// A private folder lives only as long as one upload: a key copy is never left behind.
void removeFolder(const QString &folder) {
    if (!folder.isEmpty())
        SafePath::removeInside(folder, QFileInfo(folder).absolutePath());
}

StoredText missingToolText(const QString &path, const QString &tool) {
    //: %1 is the tool with its particle: "xcrun 을".
    return uploadRunText("%1 찾지 못했습니다 (%2). App Store 업로드에는 Xcode 가 설치된 Mac 이 필요합니다.")
        .arg(StoredText::withParticle(tool, TextRules::Particle::object), StoredText::outside(path));
}

void throwIfCancelled(const std::shared_ptr<CancellationToken> &cancellation) {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
}

// The private folder the key file was written into; throws why it could not be, leaving nothing.
QString prepareKeyFolder(const Credentials &credentials, const KeyBodySource &vault) {
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("altool-key"));
    if (folder.isEmpty())
        throw UploaderError::keyCopyFailed(StoredText::outside(QDir::tempPath()));
    try {
        return prepareKey(credentials, folder, vault);
    } catch (...) {
        removeFolder(folder);
        throw;
    }
}

QCoro::Task<ProcessRunner::Result> runWithLines(ToolCall call, LogLine log, ProcessRunner::ProcessHolder holder,
                                                std::shared_ptr<CancellationToken> cancellation,
                                                std::chrono::milliseconds killGrace) {
    if (log)
        log(ProcessRunner::echoCommandLine(call.executable, call.arguments));
    throwIfCancelled(cancellation);
    ProcessRunner::Options options;
    options.environment = call.environment ? *call.environment : toolEnvironment();
    options.label = call.label;
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = call.timeout;
    options.killGrace = killGrace;
    // The run follows the upload's cancel through its linked token.
    auto control = std::make_shared<ProcessRunner::RunControl>(cancellation);
    control->killGrace = killGrace;
    if (holder)
        holder(control);
    ProcessRunner::Result result;
    std::exception_ptr error;
    try {
        auto running = ProcessRunner::runInBackground(call.executable, call.arguments, options, log, control);
        result = co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    if (holder)
        holder(nullptr);
    if (error)
        std::rethrow_exception(error);
    throwIfCancelled(cancellation);
    co_return result;
}

// One altool run, validation or upload: its output read into a result, or a failed result that
// says why the tool could not run. A cancel is thrown.
QCoro::Task<Result> altoolStep(bool validating, QStringList common, QMap<QString, QString> environment, RunTool run,
                               UploadTools tools) {
    ToolCall call;
    call.executable = tools.xcrunPath;
    call.arguments = QStringList{QStringLiteral("altool"),
                                 validating ? QStringLiteral("--validate-app") : QStringLiteral("--upload-app")} +
                     common;
    call.environment = environment;
    call.label = validating ? QStringLiteral("altool-validate") : QStringLiteral("altool-upload");
    call.timeout = tools.timeout;
    ProcessRunner::Result ran;
    std::optional<StoredText> failure;
    try {
        auto running = run(call);
        ran = co_await std::move(running);
    } catch (const CancellationError &) {
        throw;
    } catch (const std::exception &e) {
        failure = DovenrikError::storedDescription(e);
    }
    if (failure)
        co_return failedResult(Method::altool, *failure, validating);
    co_return evaluateAltoolOutput(ran.standardOutput, ran.standardError, ran.status, validating);
}

// The runs once the key folder exists; the caller removes the folder afterwards.
QCoro::Task<Result> runAltool(QString ipaPath, Credentials credentials, bool validateFirst, bool legacyEngine,
                              LogLine log, RunTool run, QMap<QString, QString> environment,
                              std::shared_ptr<CancellationToken> cancellation, UploadTools tools) {
    QStringList common{QStringLiteral("-f"),          ipaPath,
                       QStringLiteral("-t"),          QStringLiteral("ios"),
                       QStringLiteral("--apiKey"),    credentials.keyID,
                       QStringLiteral("--apiIssuer"), credentials.issuerID,
                       QStringLiteral("--output-format"), QStringLiteral("json")};
    if (legacyEngine)
        common << QStringLiteral("--use-old-altool");

    if (validateFirst) {
        log(uploadRunText("업로드: 검증 중…"));
        auto validating = altoolStep(true, common, environment, run, tools);
        Result validation = co_await std::move(validating);
        if (!validation.success)
            co_return validation;
        log(uploadRunText("· App Store 검증 통과 · 업로드를 시작합니다"));
        throwIfCancelled(cancellation);
    }
    auto uploading = altoolStep(false, common, environment, run, tools);
    co_return co_await std::move(uploading);
}

// Writes the upload's export options and the empty export folder; throws what fails.
QString writeUploadFiles(const XcodebuildUpload &upload, const LogLine &log) {
    const QByteArray options = makeUploadExportOptions(upload.teamID, upload.signingStyle, upload.provisioningProfiles,
                                                       upload.signingCertificate, upload.uploadSymbols);
    const QDir work(upload.workDir);
    if (!QDir().mkpath(upload.workDir))
        throw DovenrikError(
            uploadRunText("작업 폴더를 만들지 못했습니다: %1").arg(StoredText::outside(upload.workDir)));
    const QString plist = work.filePath(QStringLiteral("ExportOptions-upload.plist"));
    StoredText error;
    if (!AtomicFile::write(plist, options, error))
        throw DovenrikError(uploadRunText("ExportOptions-upload 를 쓰지 못했습니다: %1").arg(error));
    const QString exportFolder = work.filePath(QStringLiteral("upload"));
    if (!QDir().mkpath(exportFolder))
        throw DovenrikError(
            uploadRunText("업로드 폴더를 만들지 못했습니다: %1").arg(StoredText::outside(exportFolder)));
    log(QStringLiteral("ExportOptions-upload: ") + plist);
    return plist;
}

} // namespace

QMap<QString, QString> toolEnvironment() {
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QMap<QString, QString> environment;
    for (const QString &key : system.keys())
        environment.insert(key, system.value(key));
    environment.insert(QStringLiteral("NSUnbufferedIO"), QStringLiteral("YES"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    return environment;
}

RunTool lineRunner(LogLine log, ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                   std::chrono::milliseconds killGrace) {
    return [log, holder, cancellation, killGrace](ToolCall call) {
        return runWithLines(std::move(call), log, holder, cancellation, killGrace);
    };
}

Result failedResult(Method method, const StoredText &error, bool validation) {
    Result result;
    result.method = method;
    result.success = false;
    result.errors = {error};
    result.validatedOnly = validation;
    return result;
}

std::optional<StoredText> credentialProblem(const Credentials &credentials) {
    if (credentials.keyID.isEmpty())
        return UploaderError::missingKeyID().storedMessage();
    if (credentials.issuerID.isEmpty())
        return uploadRunText(
            "App Store Connect Issuer ID 가 비어 있습니다. 프로파일 탭 › 프로파일 다운로드에서 API 키를 "
            "확인하세요.");
    const QFileInfo key(credentials.keyPath);
    if (!credentials.keyPath.isEmpty() && key.isFile() && key.isReadable())
        return std::nullopt;
    return UploaderError::unreadableKeyFile(credentials.keyPath).storedMessage();
}

QString joinedToolOutput(const QString &standardOutput, const QString &standardError) {
    QStringList parts;
    if (!standardOutput.isEmpty())
        parts << standardOutput;
    if (!standardError.isEmpty())
        parts << standardError;
    return parts.join(QLatin1Char('\n'));
}

StoredText altoolHeader(bool legacyEngine, bool validateFirst) {
    const StoredText engine = legacyEngine ? uploadRunText("altool (옛 엔진)") : StoredText(QStringLiteral("altool"));
    const StoredText validation = validateFirst ? uploadRunText(" · 검증 후 업로드") : StoredText();
    return uploadRunText("업로드: App Store · %1%2…").arg(engine, validation);
}

StoredText uploadCancelledText() {
    return uploadRunText("⏹ App Store 업로드를 취소했습니다.");
}

QCoro::Task<Result> uploadWithAltool(QString ipaPath, Credentials credentials, bool validateFirst, bool legacyEngine,
                                     LogLine log, RunTool run, QMap<QString, QString> environment,
                                     std::shared_ptr<CancellationToken> cancellation, UploadTools tools) {
    if (!log) log = [](const StoredText &) {};
    if (!QFileInfo::exists(ipaPath))
        co_return failedResult(
            Method::altool, uploadRunText("업로드할 IPA 파일이 없습니다: %1").arg(StoredText::outside(ipaPath)), false);
    // Without Xcode's tools (any machine but a Mac with Xcode) say so before a key is written.
    if (!ProcessRunner::isExecutableFile(tools.xcrunPath))
        co_return failedResult(Method::altool, missingToolText(tools.xcrunPath, QStringLiteral("xcrun")), false);

    // The key file is written off the GUI thread, from a keyring read that can wait for an
    // unlock prompt.
    const KeyBodySource vault = tools.keyBodies;
    auto preparing = runOffThread(WorkQueue::waiting(), [credentials, vault] { return prepareKeyFolder(credentials, vault); });
    const Outcome<QString> keyFolder = co_await preparing;
    if (!keyFolder)
        co_return failedResult(Method::altool, keyFolder.storedErrorText(), false);

    environment.insert(QStringLiteral("API_PRIVATE_KEYS_DIR"), *keyFolder);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));

    Result result;
    std::exception_ptr error;
    try {
        throwIfCancelled(cancellation);
        auto running = runAltool(ipaPath, credentials, validateFirst, legacyEngine, log, run, environment,
                                 cancellation, tools);
        result = co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    removeFolder(*keyFolder);
    if (error)
        std::rethrow_exception(error);
    co_return result;
}

QCoro::Task<Result> uploadWithXcodebuild(XcodebuildUpload upload, LogLine log, RunTool run,
                                         std::shared_ptr<CancellationToken> cancellation, UploadTools tools) {
    if (!log) log = [](const StoredText &) {};
    log(uploadRunText("업로드: App Store · xcodebuild…"));
    if (const auto problem = credentialProblem(upload.credentials))
        co_return failedResult(Method::xcodebuild, *problem, false);
    if (!ProcessRunner::isExecutableFile(upload.xcodebuildPath))
        co_return failedResult(Method::xcodebuild, missingToolText(upload.xcodebuildPath, QStringLiteral("xcodebuild")),
                               false);

    std::optional<QString> temporaryFolder;
    Result result;
    std::exception_ptr cancelled;
    try {
        const QString plist = writeUploadFiles(upload, log);
        const PreparedKey key = vaultKey(upload.credentials, tools.keyBodies);
        temporaryFolder = key.temporaryFolder;
        ToolCall call;
        call.executable = upload.xcodebuildPath;
        call.arguments = {QStringLiteral("-exportArchive"),
                          QStringLiteral("-archivePath"),
                          upload.archivePath,
                          QStringLiteral("-exportOptionsPlist"),
                          plist,
                          QStringLiteral("-exportPath"),
                          QDir(upload.workDir).filePath(QStringLiteral("upload")),
                          QStringLiteral("-allowProvisioningUpdates"),
                          QStringLiteral("-authenticationKeyPath"),
                          key.credentials.keyPath,
                          QStringLiteral("-authenticationKeyID"),
                          key.credentials.keyID,
                          QStringLiteral("-authenticationKeyIssuerID"),
                          key.credentials.issuerID};
        call.label = QStringLiteral("upload");
        call.timeout = tools.timeout;
        throwIfCancelled(cancellation);
        auto running = run(call);
        const ProcessRunner::Result ran = co_await std::move(running);
        result = evaluateXcodebuildUpload(joinedToolOutput(ran.standardOutput, ran.standardError), ran.status);
    } catch (const CancellationError &) {
        cancelled = std::current_exception();
    } catch (const std::exception &e) {
        result = failedResult(Method::xcodebuild, DovenrikError::storedDescription(e), false);
    }
    if (temporaryFolder)
        removeFolder(*temporaryFolder);
    if (cancelled)
        std::rethrow_exception(cancelled);
    co_return result;
}

} // namespace AppStoreUploader
