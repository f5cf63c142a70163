#include "ios/IPAArchiveExporter.h"

#include "platform/ForcedRemoval.h"
#include "platform/StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace IPAArchiveExporter {
namespace {

// A log line kept as what it says: a job shows its last lines again after a restart, in the
// display language chosen since.
StoredText buildFilesText(const char *text) {
    return StoredText::translated("IPAArchiveExporter", text);
}

bool existsOrIsLink(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

} // namespace

QString debugSymbolsZipName(const QString &ipaFileName) {
    QString base = ipaFileName;
    if (base.endsWith(QLatin1String(".ipa")))
        base.chop(4);
    return base + QStringLiteral(".dSYMs.zip");
}

QString buildFilesFolder(const QString &workDir) {
    const QFileInfo work(QDir::cleanPath(workDir));
    if (work.fileName() == QLatin1String("Dovenrik"))
        return work.filePath();
    const QFileInfo parent(work.absolutePath());
    if (parent.fileName() == QLatin1String("Dovenrik"))
        return parent.filePath();
    return work.filePath();
}

void removeFolderIfEmpty(const QString &folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink())
        return;
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (name != QLatin1String(".DS_Store") && name != QLatin1String(".localized"))
            return;
    for (const QString &name : names)
        if (QFileInfo(dir.filePath(name)).isDir() && !QFileInfo(dir.filePath(name)).isSymLink())
            return; // a folder of that name is content, not the Finder's bookkeeping
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
    QDir().rmdir(folder);
}

void cleanBuildFiles(const QString &workDir, const LogLine &log) {
    const QString folder = buildFilesFolder(workDir);
    if (existsOrIsLink(folder)) {
        StoredText error;
        // Removes links as links: nothing outside the folder is touched.
        if (!ForcedRemoval::forceRemoveItem(folder, &error)) {
            log(buildFilesText("⚠️ 빌드 파일 정리 실패: %1").arg(error));
            return;
        }
        log(buildFilesText("빌드 파일 정리: %1").arg(StoredText::outside(folder)));
    }
    const QFileInfo parent(QFileInfo(folder).absolutePath());
    if (parent.fileName() == QLatin1String("build"))
        removeFolderIfEmpty(parent.filePath());
}

QCoro::Task<std::optional<QString>> zipDebugSymbols(QString archivePath, QString ipaPath, HandOver handOver,
                                                    QString dittoPath) {
    const QString symbols = QDir(archivePath).filePath(QStringLiteral("dSYMs"));
    if (QDir(symbols).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
        handOver.log(buildFilesText("※ dSYMs 폴더가 비어 있어 압축하지 않습니다"));
        co_return std::nullopt;
    }
    const QFileInfo ipa(ipaPath);
    const QString zip = ipa.absoluteDir().filePath(debugSymbolsZipName(ipa.fileName()));
    if (!IPAToolPaths::isAvailable(dittoPath)) {
        handOver.log(buildFilesText("⚠️ dSYM 압축 실패: %1").arg(IPAToolPaths::missingToolText(dittoPath)));
        co_return std::nullopt;
    }
    // Written under a name of its own and renamed over the old zip: a failed run keeps it.
    StoredText reason;
    std::optional<StagedFile> staged = StagedFile::beside(zip, &reason);
    if (!staged) {
        handOver.log(buildFilesText("⚠️ dSYM 압축 실패: %1").arg(reason));
        co_return std::nullopt;
    }
    const QString partial = staged->path();
    AppStoreUploader::ToolCall call;
    call.executable = dittoPath;
    call.arguments = {QStringLiteral("-c"), QStringLiteral("-k"), QStringLiteral("--keepParent"), symbols, partial};
    call.label = QStringLiteral("ditto");
    ProcessRunner::Result ran;
    std::optional<StoredText> failure;
    bool cancelled = false;
    try {
        auto running = handOver.run(call);
        ran = co_await std::move(running);
    } catch (const CancellationError &) {
        cancelled = true;
    } catch (const std::exception &error) {
        failure = DovenrikError::storedDescription(error);
    }
    if (!cancelled && !failure && ran.status == 0 && QFileInfo::exists(partial)) {
        if (staged->commit(&reason)) {
            handOver.log(buildFilesText("복사: %1").arg(StoredText::outside(zip)));
            co_return zip;
        }
        failure = reason;
    }
    staged->discard();
    if (cancelled)
        throw CancellationError();
    handOver.log(
        buildFilesText("⚠️ dSYM 압축 실패: %1")
            .arg(failure ? *failure : toolFailureText(QStringLiteral("ditto"), ran.status, ran.standardError)));
    co_return std::nullopt;
}

} // namespace IPAArchiveExporter
