#pragma once

#include "appstoreconnect/AppStoreUploadKey.h"
#include "appstoreconnect/AppStoreUploadResult.h"
#include "base/StoredText.h"
#include "platform/CancellationToken.h"
#include "platform/ProcessRunner.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The two ways a build reaches App Store Connect, in one place for every caller: altool through
// xcrun uploads the IPA (after a validation run when asked), and a second xcodebuild export
// uploads straight from the archive. Both end in a Result; only a cancel is thrown.
namespace AppStoreUploader {

// A line for the job's log: a tool's line as it printed it, or one of the program's own, kept as
// what it says (IPALogBatcher::appendLine).
using LogLine = std::function<void(const StoredText &)>;

// One tool run an upload asks for. No environment means the runner's default (toolEnvironment).
struct ToolCall {
    QString executable;
    QStringList arguments;
    std::optional<QMap<QString, QString>> environment;
    QString label;
    std::optional<std::chrono::milliseconds> timeout;
};

// Runs one tool with the caller's log and cancel: echoes the command line, streams the output
// lines, captures both streams. Throws CancellationError when cancelled (also when the cancel
// came as the tool ended) and ProcessLaunchError when it cannot start.
using RunTool = std::function<QCoro::Task<ProcessRunner::Result>(ToolCall)>;

// The program's environment with NSUnbufferedIO=YES, so output streams, and LANG=en_US.UTF-8,
// so the tools print what their readers expect.
QMap<QString, QString> toolEnvironment();

// A runner that hands each output line to log as it comes (on the run's thread) and the running
// tool's control to holder (nullptr once it ended).
RunTool lineRunner(LogLine log, ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                   std::chrono::milliseconds killGrace = std::chrono::milliseconds(3000));

struct UploadTools {
    QString xcrunPath = QStringLiteral("/usr/bin/xcrun");
    // The key vault's bodies, asked when the chosen key file gives nothing.
    KeyBodySource keyBodies;
    // An upload of a large IPA over a slow line takes long, but a tool that hangs for hours
    // must not hold the queue forever.
    std::chrono::milliseconds timeout = std::chrono::hours(3);
    // How long a cancelled tool gets before it is killed (lineRunner callers).
    std::chrono::milliseconds killGrace{3000};
};

// Validates (when asked) and uploads an IPA with altool. The key file goes into a private
// folder (0700, file 0600) named by API_PRIVATE_KEYS_DIR and removed when the runs end, however
// they end. environment is the base the tools run with; LANG is set to en_US.UTF-8.
QCoro::Task<Result> uploadWithAltool(QString ipaPath, Credentials credentials, bool validateFirst, bool legacyEngine,
                                     LogLine log, RunTool run, QMap<QString, QString> environment,
                                     std::shared_ptr<CancellationToken> cancellation, UploadTools tools = {});

// What the xcodebuild upload exports from.
struct XcodebuildUpload {
    QString xcodebuildPath;
    QString archivePath;
    QString workDir; // receives "ExportOptions-upload.plist" and the folder "upload"
    QString teamID;
    QString signingStyle;
    QMap<QString, QString> provisioningProfiles;
    std::optional<QString> signingCertificate;
    bool uploadSymbols = true;
    Credentials credentials;
};

// Exports the archive once more with export options whose destination is App Store Connect,
// authenticated with the API key. A key written from the vault is removed afterwards.
QCoro::Task<Result> uploadWithXcodebuild(XcodebuildUpload upload, LogLine log, RunTool run,
                                         std::shared_ptr<CancellationToken> cancellation, UploadTools tools = {});

// The first reason the credentials cannot authenticate a tool: an empty Key ID, an empty
// Issuer ID, or a key file that cannot be read. None when they can be used.
std::optional<StoredText> credentialProblem(const Credentials &credentials);

// Standard output and standard error, without the empty ones, joined with a line feed.
QString joinedToolOutput(const QString &standardOutput, const QString &standardError);

// "업로드: App Store · altool (옛 엔진) · 검증 후 업로드…": the first line of an altool upload.
StoredText altoolHeader(bool legacyEngine, bool validateFirst);

// "⏹ App Store 업로드를 취소했습니다.", the line a cancelled upload ends with.
StoredText uploadCancelledText();

// A result made without a tool's output: one error, nothing else.
Result failedResult(Method method, const StoredText &error, bool validation);

} // namespace AppStoreUploader
