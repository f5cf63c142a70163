#include "ios/AltoolAppStoreUploader.h"

#include "appstoreconnect/AppStoreUploadEvaluation.h"
#include "platform/AppPaths.h"
#include "platform/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace IPAArchiveExporter {
namespace {

using AppStoreUploader::Result;

QString tr(const char *text) { return QCoreApplication::translate("IPAArchiveExporter", text); }

Result failedResult(const QString &error, bool validation) {
    Result result;
    result.method = AppStoreUploader::Method::altool;
    result.success = false;
    result.errors = {error};
    result.validatedOnly = validation;
    return result;
}

// The key folder lives only as long as one upload: a private key copy is never left behind.
void removeKeyFolder(const QString &folder) {
    if (!folder.isEmpty())
        SafePath::removeInside(folder, QFileInfo(folder).absolutePath());
}

struct KeyOutcome {
    QString folder;
    QString error;
};

KeyOutcome prepareKeyFolder(const AppStoreUploader::Credentials &credentials,
                            const AppStoreUploader::KeyBodySource &vault) {
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("altool-key"));
    if (folder.isEmpty())
        return {{}, AppStoreUploader::UploaderError::keyCopyFailed(QDir::tempPath()).message()};
    try {
        return {AppStoreUploader::prepareKey(credentials, folder, vault), {}};
    } catch (const std::exception &e) {
        removeKeyFolder(folder);
        return {{}, DovenrikError::describe(e)};
    }
}

// One tool run with its output lines sent straight to log from the run's thread, so they reach
// the job log before the result lines that follow them.
QCoro::Task<ProcessRunner::Result> runTool(QString executable, QStringList arguments, ProcessRunner::Options options,
                                           std::function<void(const QString &)> log,
                                           ProcessRunner::ProcessHolder holder,
                                           std::shared_ptr<CancellationToken> cancellation) {
    if (log)
        log(ProcessRunner::echoCommandLine(executable, arguments, options.secrets));
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    auto control = std::make_shared<ProcessRunner::RunControl>(cancellation);
    if (holder)
        holder(control);
    ProcessRunner::Result result;
    std::exception_ptr error;
    try {
        auto running = ProcessRunner::runInBackground(executable, arguments, options, log, control);
        result = co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    if (holder)
        holder(nullptr);
    if (error)
        std::rethrow_exception(error);
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    co_return result;
}

// One altool run, validation or upload: its output read into a result, or a failed result that
// says why the tool could not run. A cancel is thrown.
QCoro::Task<Result> altoolStep(bool validating, QStringList common, ProcessRunner::Options options, QString xcrun,
                               std::function<void(const QString &)> log, ProcessRunner::ProcessHolder holder,
                               std::shared_ptr<CancellationToken> cancellation) {
    options.label = validating ? QStringLiteral("altool-validate") : QStringLiteral("altool-upload");
    const QStringList arguments =
        QStringList{QStringLiteral("altool"), validating ? QStringLiteral("--validate-app") : QStringLiteral("--upload-app")} +
        common;
    ProcessRunner::Result ran;
    std::optional<QString> failure;
    try {
        auto running = runTool(xcrun, arguments, options, log, holder, cancellation);
        ran = co_await std::move(running);
    } catch (const CancellationError &) {
        throw;
    } catch (const std::exception &e) {
        failure = DovenrikError::describe(e);
    }
    if (failure)
        co_return failedResult(*failure, validating);
    co_return AppStoreUploader::evaluateAltoolOutput(ran.standardOutput, ran.standardError, ran.status, validating);
}

// The runs once the key folder exists; the caller removes the folder afterwards.
QCoro::Task<Result> runAltool(QString ipaPath, AppStoreUploader::Credentials credentials, bool validateFirst,
                              bool legacyEngine, std::function<void(const QString &)> log,
                              ProcessRunner::ProcessHolder holder, QMap<QString, QString> environment,
                              std::shared_ptr<CancellationToken> cancellation, AltoolTools tools) {
    QStringList common{QStringLiteral("-f"),        ipaPath,
                       QStringLiteral("-t"),        QStringLiteral("ios"),
                       QStringLiteral("--apiKey"),  credentials.keyID,
                       QStringLiteral("--apiIssuer"), credentials.issuerID,
                       QStringLiteral("--output-format"), QStringLiteral("json")};
    if (legacyEngine)
        common << QStringLiteral("--use-old-altool");
    ProcessRunner::Options options;
    options.environment = environment;
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = tools.timeout;
    options.killGrace = tools.killGrace;

    if (validateFirst) {
        log(tr("업로드: 검증 중…"));
        auto validating = altoolStep(true, common, options, tools.xcrunPath, log, holder, cancellation);
        Result validation = co_await std::move(validating);
        if (!validation.success)
            co_return validation;
        log(tr("· App Store 검증 통과 · 업로드를 시작합니다"));
        if (cancellation && cancellation->isCancelled())
            throw CancellationError();
    }
    auto uploading = altoolStep(false, common, options, tools.xcrunPath, log, holder, cancellation);
    co_return co_await std::move(uploading);
}

} // namespace

QCoro::Task<Result> uploadWithAltool(QString ipaPath, AppStoreUploader::Credentials credentials, bool validateFirst,
                                     bool legacyEngine, std::function<void(const QString &)> log,
                                     ProcessRunner::ProcessHolder holder, QMap<QString, QString> environment,
                                     std::shared_ptr<CancellationToken> cancellation, AltoolTools tools) {
    if (!log)
        log = [](const QString &) {};
    if (!QFileInfo::exists(ipaPath))
        co_return failedResult(tr("업로드할 IPA 파일이 없습니다: %1").arg(ipaPath), false);
    // Without Xcode's tools (any machine but a Mac with Xcode) say so before a key is written.
    if (!QFileInfo(tools.xcrunPath).isExecutable())
        co_return failedResult(tr("xcrun 을 찾지 못했습니다 (%1). App Store 업로드에는 Xcode 가 설치된 Mac 이 "
                                  "필요합니다.")
                                   .arg(tools.xcrunPath),
                               false);

    // The key file is written off the GUI thread.
    const AppStoreUploader::KeyBodySource vault = tools.keyBodies;
    QFuture<KeyOutcome> preparing =
        QtConcurrent::run(QThreadPool::globalInstance(), [credentials, vault] { return prepareKeyFolder(credentials, vault); });
    const KeyOutcome key = co_await preparing;
    if (!key.error.isEmpty())
        co_return failedResult(key.error, false);

    environment.insert(QStringLiteral("API_PRIVATE_KEYS_DIR"), key.folder);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));

    Result result;
    std::exception_ptr error;
    try {
        if (cancellation && cancellation->isCancelled())
            throw CancellationError();
        auto running = runAltool(ipaPath, credentials, validateFirst, legacyEngine, log, holder, environment,
                                 cancellation, tools);
        result = co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    removeKeyFolder(key.folder);
    if (error)
        std::rethrow_exception(error);
    co_return result;
}

} // namespace IPAArchiveExporter

QCoro::Task<AppStoreUploader::Result>
AltoolAppStoreUploader::uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials,
                                         std::function<void(const QString &)> log, ProcessRunner::ProcessHolder holder,
                                         QMap<QString, QString> environment, bool legacyEngine, bool validateFirst,
                                         std::shared_ptr<CancellationToken> cancellation) {
    return IPAArchiveExporter::uploadWithAltool(std::move(ipaPath), std::move(credentials), validateFirst,
                                                legacyEngine, std::move(log), std::move(holder),
                                                std::move(environment), std::move(cancellation), m_tools);
}
