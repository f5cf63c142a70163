#include "inspection/DownloadSizeEstimate.h"

#include "base/APKBuildError.h"
#include "inspection/ArchiveComposition.h"
#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"
#include "platform/SafePath.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AndroidArtifactAnalyzer {

namespace {

// bundletool runs for tens of seconds on large bundles; a run that hangs is stopped.
constexpr std::chrono::milliseconds timeLimit = std::chrono::minutes(15);

struct DownloadSizeEstimateTexts {
    Q_DECLARE_TR_FUNCTIONS(DownloadSizeEstimate)
};

struct Output {
    QString standardOutput;
    QString standardError;
};

Output runJava(const QString &java, const QStringList &arguments, const QString &folder,
               const std::shared_ptr<CancellationToken> &cancellation) {
    ProcessRunner::Options options;
    options.label = QStringLiteral("bundletool");
    options.captureStdout = true;
    options.captureStderr = true;
    options.timeout = timeLimit;
    options.workingDirectory = folder;
    ProcessRunner::Result result;
    try {
        result = ProcessRunner::runBlocking(java, arguments, options, {},
                                            std::make_shared<ProcessRunner::RunControl>(cancellation));
    } catch (const ProcessRunner::ProcessTimeoutError &) {
        throw APKBuildError::failed(DownloadSizeEstimateTexts::tr("bundletool 이 제한 시간 안에 끝나지 않았습니다"));
    } catch (const ProcessRunner::ProcessLaunchError &e) {
        throw APKBuildError::failed(e.detail());
    }
    Output output{result.standardOutput, result.standardError};
    if (result.status != 0) {
        QStringList parts;
        for (const QString &part : {output.standardOutput.trimmed(), output.standardError.trimmed()})
            if (!part.isEmpty())
                parts.append(part);
        throw APKBuildError::failed(ToolFailureText::exitReport(result.status, parts.join(QLatin1Char('\n'))));
    }
    return output;
}

} // namespace

AndroidArtifactDetails::DownloadSize estimateDownloadSize(const QString &aabPath, const QString &bundletoolJar,
                                                          const QString &javaExecutable,
                                                          std::shared_ptr<CancellationToken> cancellation) {
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("size"));
    if (folder.isEmpty())
        throw APKBuildError::failed(
            QCoreApplication::translate("DownloadSizeEstimate", "임시 폴더를 만들지 못했습니다: %1").arg(QDir::tempPath()));
    struct Cleanup {
        QString folder;
        ~Cleanup() { SafePath::removeTree(folder); }
    } cleanup{folder};

    if (!QFileInfo::exists(bundletoolJar))
        throw APKBuildError::failed(
            QCoreApplication::translate("DownloadSizeEstimate", "bundletool jar 를 찾지 못했습니다: %1").arg(bundletoolJar));
    const QString apks = QDir(folder).filePath(QStringLiteral("app.apks"));
    const QStringList base = {QStringLiteral("-Duser.language=en"), QStringLiteral("-jar"), bundletoolJar};
    runJava(javaExecutable,
            base + QStringList{QStringLiteral("build-apks"), QStringLiteral("--bundle=") + aabPath,
                               QStringLiteral("--output=") + apks, QStringLiteral("--overwrite")},
            folder, cancellation);
    const Output size = runJava(javaExecutable,
                                base + QStringList{QStringLiteral("get-size"), QStringLiteral("total"),
                                                   QStringLiteral("--apks=") + apks},
                                folder, cancellation);
    const auto pair = parseGetSizeOutput(size.standardOutput);
    if (!pair)
        throw APKBuildError::failed(
            QCoreApplication::translate("DownloadSizeEstimate", "bundletool get-size 결과를 읽지 못했습니다: %1")
                .arg(size.standardOutput.left(200)));
    return {pair->first, pair->second};
}

} // namespace AndroidArtifactAnalyzer
