#pragma once

#include "android/APKExportTypes.h"
#include "android/PlayPublishStep.h"
#include "jobspec/IPABuildPhase.h"
#include "platform/CancellationToken.h"
#include "platform/IPALogBatcher.h"
#include "platform/ProcessRunner.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// The Android build engine: runs the project's Gradle for one queued job with the chosen JDK,
// streams its output into the job log, then finds the APK or AAB this run produced, copies it
// and the debug files of this run into the output folder and, when asked, hands the AAB to the
// Google Play step. Keeps nothing between jobs.
namespace APKArchiveExporter {

// A line for the job's log, a tool's or the program's own (IPALogBatcher::appendLine); callable
// from any thread.
using LogLine = std::function<void(const StoredText &)>;
using PhaseReport = std::function<void(IPABuildPhase)>;

// ── Gradle command line and environment ──────────────────────────────────────
// The launcher is gradleExecutable (android/GradleLauncher.h).

// The heap in megabytes the user typed, when it reads as an integer of at least 1.
std::optional<qint64> heapMegabytes(const QString &typed);

// The argument list after the launcher's own; initScript, when given, is put in front.
QStringList gradleArguments(const Request &request, const std::optional<QString> &initScript);

// The log lines before the run: the JVM line, and the task, folder, JDK, options and SDK lines.
StoredText jvmLine(const Request &request, bool initScriptWritten);
QList<StoredText> summaryLines(const Request &request);
StoredText buildOptionsLine(const Request &request);

// The Gradle process's environment: the base with JAVA_HOME, PATH, LANG and the SDK variables set.
QMap<QString, QString> gradleEnvironment(const QString &javaHome, const QString &androidSdkPath,
                                         const QMap<QString, QString> &base);
QMap<QString, QString> processEnvironment();

// ── JVM-forcing init script ──────────────────────────────────────────────────

QString jvmInitScriptText(int jvmMajor);
// Writes a new script into directory (the temporary folder); none when it cannot be written.
std::optional<QString> writeJvmInitScript(int jvmMajor, const QString &directory = {});
void removeInitScript(const std::optional<QString> &path);

// ── Gradle process and task log ──────────────────────────────────────────────

// "> Task :app:compileReleaseKotlin UP-TO-DATE" → (":app:compileReleaseKotlin", "UP-TO-DATE").
std::optional<std::pair<QString, QString>> parseTaskLine(const QString &line);

// Collects the task lines of one run; fed from the pipe-reading thread.
class GradleTaskRecorder {
public:
    void record(const QString &line);
    // A block of lines joined with "\n", as the process runner delivers them.
    void recordBlock(const QString &lines);
    GradleTaskLog log() const;

private:
    mutable std::mutex m_lock;
    GradleTaskLog m_log;
};

// Runs Gradle to its end; every block of output goes to lineObserver, then to the batcher.
// Throws CancellationError, ProcessLaunchError or APKBuildError::gradleFailed.
QCoro::Task<void> gradleProcess(QString executable, QStringList arguments, QString currentDirectory, QString javaHome,
                                QString androidSdkPath, std::shared_ptr<IPALogBatcher> logBatcher,
                                ProcessRunner::ProcessHolder processHolder,
                                std::function<void(const QString &lines)> lineObserver,
                                std::shared_ptr<ProcessRunner::RunControl> control,
                                std::chrono::milliseconds pipeWait = std::chrono::seconds(5));

// ── Output discovery and main copy ───────────────────────────────────────────

QString moduleDirectory(const QString &gradleRoot, const QString &module);
QString variantName(const QString &flavor, const QString &buildType);
QString variantOutputDirectory(const Request &request);

struct OutputMetadataElement {
    QString type;
    QString outputFile;
    bool hasFilters = false;
    friend bool operator==(const OutputMetadataElement &, const OutputMetadataElement &) = default;
};
std::optional<QList<OutputMetadataElement>> readOutputMetadata(const QByteArray &bytes);

struct VariantDirectoryChoice {
    QString artifact;
    QStringList others;
    bool isSplit = false;
    friend bool operator==(const VariantDirectoryChoice &, const VariantDirectoryChoice &) = default;
};
std::optional<VariantDirectoryChoice> chooseVariantArtifact(const QString &variantDirectory, bool isAAB);

int artifactNameScore(const QString &fileName);
bool artifactRankPrecedes(const QString &a, const QString &b);
void sortByArtifactRank(QStringList &paths);

bool matchesVariant(const QString &path, const QString &buildTypeLower, const QString &flavorLower);
int fallbackScore(const QString &path, const QString &buildTypeLower, const QString &flavorLower);
bool fallbackPrecedes(const QString &a, const QString &b, const QString &buildTypeLower, const QString &flavorLower);
// The best match anywhere below the module's build/outputs, among the files written since
// notBefore (every file when none is given).
std::optional<QString> searchOutputsTree(const QString &moduleDir, const QString &flavor, const QString &buildType,
                                         bool isAAB, const std::optional<QDateTime> &notBefore);

struct ArtifactLocation {
    QString artifact;
    bool foundInVariantDirectory = true;
    QString variantDirectory;
    QStringList others;
    bool isSplit = false;
    friend bool operator==(const ArtifactLocation &, const ArtifactLocation &) = default;
};
std::optional<StoredText> artifactChoiceWarning(const ArtifactLocation &location);

// Copies the artifact to outputFolder/artifactBaseName.apk|aab, replacing an older copy only once
// the new one is complete. Throws DovenrikError.
QString copyMainArtifact(const Request &request, const QString &artifact, const LogLine &log);

// ── Debug-file copies ────────────────────────────────────────────────────────

enum class DebugArtifactKind { mapping, nativeSymbols };
QString debugFileName(DebugArtifactKind kind);    // "mapping.txt"
QString debugSidecarSuffix(DebugArtifactKind kind); // ".mapping.txt"

struct DebugArtifactCopy {
    DebugArtifactKind kind = DebugArtifactKind::mapping;
    QString source;
    QString destination;
    friend bool operator==(const DebugArtifactCopy &, const DebugArtifactCopy &) = default;
};
struct CopiedDebugArtifacts {
    std::optional<QString> mappingCopy;
    std::optional<QString> nativeSymbolsCopy;
    QStringList urls() const;
    friend bool operator==(const CopiedDebugArtifacts &, const CopiedDebugArtifacts &) = default;
};

DebugArtifactCopy makeDebugArtifactCopy(DebugArtifactKind kind, const QString &moduleDir, const QString &variant,
                                        const QString &outputFolder, const QString &baseName);
CopiedDebugArtifacts copyDebugArtifacts(const Request &request, const LogLine &log);
void removeDebugArtifactCopies(const Request &request, const LogLine &log);
bool isFromThisBuild(const DebugArtifactCopy &copy, const Request &request, const LogLine &log);
QStringList producerTaskPrefixes(DebugArtifactKind kind, const QString &flavor, const QString &buildType);
bool taskRanThisBuild(const QString &module, const QStringList &prefixes, const GradleTaskLog &log);
void removeStaleCopy(const QString &sidecar, const LogLine &log);
QString canonicalPath(const QString &path);
QString displayPath(const QString &path, const QString &base);
StoredText keepOffNote();

// ── The flow ─────────────────────────────────────────────────────────────────

// Finds and copies the artifact and its debug files, then runs the Play decision with playStep
// (none: no upload, and the result says nothing about Play).
QCoro::Task<ExportResult> collectOutputs(Request request, LogLine log, PhaseReport onPhase,
                                         std::shared_ptr<PlayPublishStep> playStep,
                                         std::shared_ptr<CancellationToken> cancellation);

// One Android job from output folder to result. Throws CancellationError when the job was
// cancelled, DovenrikError otherwise.
QCoro::Task<ExportResult> exportArtifact(Request request, std::shared_ptr<IPALogBatcher> logBatcher,
                                         PhaseReport onPhase, ProcessRunner::ProcessHolder processHolder,
                                         std::shared_ptr<CancellationToken> cancellation,
                                         std::shared_ptr<PlayPublishStep> playStep);

} // namespace APKArchiveExporter
