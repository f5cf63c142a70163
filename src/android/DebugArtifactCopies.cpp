#include "android/APKArchiveExporter.h"

#include "base/TextRules.h"
#include "platform/StagedFile.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace APKArchiveExporter {
namespace {

// A line of the job's log, kept as what it says.
StoredText debugCopyText(const char *text) {
    return StoredText::translated("APKArchiveExporter", text);
}

QString capitalized(const QString &s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }

constexpr DebugArtifactKind allKinds[] = {DebugArtifactKind::mapping, DebugArtifactKind::nativeSymbols};

QString buildTreeFolder(DebugArtifactKind kind) {
    return kind == DebugArtifactKind::mapping ? QStringLiteral("mapping") : QStringLiteral("native-debug-symbols");
}

QList<DebugArtifactCopy> plannedCopies(const Request &request) {
    const QString moduleDir = moduleDirectory(request.gradleRoot, request.module);
    const QString variant = variantName(request.flavor, request.buildType);
    QList<DebugArtifactCopy> copies;
    for (DebugArtifactKind kind : allKinds)
        copies << makeDebugArtifactCopy(kind, moduleDir, variant, request.outputFolder, request.artifactBaseName);
    return copies;
}

} // namespace

QString debugFileName(DebugArtifactKind kind) {
    return kind == DebugArtifactKind::mapping ? QStringLiteral("mapping.txt") : QStringLiteral("native-debug-symbols.zip");
}

QString debugSidecarSuffix(DebugArtifactKind kind) { return QLatin1Char('.') + debugFileName(kind); }

QStringList CopiedDebugArtifacts::urls() const {
    QStringList list;
    if (mappingCopy)
        list << *mappingCopy;
    if (nativeSymbolsCopy)
        list << *nativeSymbolsCopy;
    return list;
}

DebugArtifactCopy makeDebugArtifactCopy(DebugArtifactKind kind, const QString &moduleDir, const QString &variant,
                                        const QString &outputFolder, const QString &baseName) {
    DebugArtifactCopy copy;
    copy.kind = kind;
    copy.source = QStringLiteral("%1/build/outputs/%2/%3/%4")
                      .arg(moduleDir, buildTreeFolder(kind), variant, debugFileName(kind));
    copy.destination = QDir(outputFolder).filePath(baseName + debugSidecarSuffix(kind));
    return copy;
}

QStringList producerTaskPrefixes(DebugArtifactKind kind, const QString &flavor, const QString &buildType) {
    const QString v = capitalized(flavor) + capitalized(buildType);
    if (kind == DebugArtifactKind::mapping)
        return {QStringLiteral("minify") + v + QStringLiteral("With"),
                QStringLiteral("transformClassesAndResourcesWithR8For") + v,
                QStringLiteral("transformClassesAndResourcesWithProguardFor") + v};
    return {QStringLiteral("merge") + v + QStringLiteral("NativeDebugMetadata")};
}

bool taskRanThisBuild(const QString &module, const QStringList &prefixes, const GradleTaskLog &log) {
    QString project = module.trimmed();
    if (!project.startsWith(QLatin1Char(':')))
        project.prepend(QLatin1Char(':'));
    for (auto it = log.tasks.constBegin(); it != log.tasks.constEnd(); ++it) {
        const qsizetype colon = it.key().lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        if (it.key().left(colon) != project)
            continue;
        const QString outcome = it.value().toUpper();
        if (outcome == QLatin1String("NO-SOURCE") || outcome == QLatin1String("SKIPPED"))
            continue;
        const QString task = it.key().mid(colon + 1);
        for (const QString &prefix : prefixes)
            if (task.startsWith(prefix))
                return true;
    }
    return false;
}

bool isFromThisBuild(const DebugArtifactCopy &copy, const Request &request, const LogLine &log) {
    const StoredText shown = StoredText::outside(displayPath(copy.source, request.gradleRoot));
    const QString name = debugFileName(copy.kind);
    const QFileInfo info(copy.source);
    if (!info.exists() || info.isDir()) {
        log(debugCopyText("※ %1 없음: %2").arg(name, shown));
        return false;
    }
    const QDateTime modified = info.lastModified();
    if (!request.gradleStartedAt)
        return true;
    if (modified.isValid() && modified >= request.gradleStartedAt->addSecs(-2))
        return true;
    if (!request.taskLog || request.taskLog->isEmpty())
        return true;
    if (taskRanThisBuild(request.module, producerTaskPrefixes(copy.kind, request.flavor, request.buildType),
                         *request.taskLog))
        return true;
    //: %1 is the file with its particle: "native-debug-symbols.zip 은".
    log(debugCopyText("※ %1 이번 빌드에서 만들어지지 않아(예전 빌드 파일) 쓰지 않습니다: %2")
            .arg(StoredText::withParticle(name, TextRules::Particle::topic), shown));
    return false;
}

void removeStaleCopy(const QString &sidecar, const LogLine &log) {
    const QFileInfo info(sidecar);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(sidecar);
    if (file.remove())
        //: %1 is the file with its particle: "native-debug-symbols.zip 을".
        log(debugCopyText("※ 예전 빌드의 %1 지웠습니다")
                .arg(StoredText::withParticle(StoredText::outside(info.fileName()), TextRules::Particle::object)));
    else
        log(debugCopyText("⚠️ 예전 %1 삭제 실패: %2")
                .arg(StoredText::outside(info.fileName()), SystemErrorText::storedDescribe(file)));
}

CopiedDebugArtifacts copyDebugArtifacts(const Request &request, const LogLine &log) {
    CopiedDebugArtifacts copied;
    for (const DebugArtifactCopy &copy : plannedCopies(request)) {
        if (!isFromThisBuild(copy, request, log)) {
            removeStaleCopy(copy.destination, log);
            continue;
        }
        const QString name = debugFileName(copy.kind);
        StoredText error;
        // Under a temporary name renamed over the old sidecar: a failed copy never leaves half a
        // file where the Play upload and the history look for it.
        if (!StagedFile::copyReplacing(copy.source, copy.destination, &error)) {
            log(debugCopyText("⚠️ %1 복사 실패: %2").arg(name, error));
            continue;
        }
        log(debugCopyText("복사: %1").arg(StoredText::outside(copy.destination)));
        (copy.kind == DebugArtifactKind::mapping ? copied.mappingCopy : copied.nativeSymbolsCopy) = copy.destination;
    }
    return copied;
}

void removeDebugArtifactCopies(const Request &request, const LogLine &log) {
    for (const DebugArtifactCopy &copy : plannedCopies(request))
        removeStaleCopy(copy.destination, log);
}

QString canonicalPath(const QString &path) {
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList dropped;
    while (!QFileInfo::exists(current)) {
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        dropped.prepend(QFileInfo(current).fileName());
        current = parent;
    }
    const QString resolved = QFileInfo(current).canonicalFilePath();
    QString result = resolved.isEmpty() ? current : resolved;
    for (const QString &component : dropped)
        result = QDir::cleanPath(result + QLatin1Char('/') + component);
    return result;
}

QString displayPath(const QString &path, const QString &base) {
    const QString file = canonicalPath(path);
    QString root = canonicalPath(base);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (file.startsWith(root) && file.size() > root.size())
        return file.mid(root.size());
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

StoredText keepOffNote() {
    return debugCopyText("※ 「mapping.txt·심볼 보관」이 꺼져 있어 mapping.txt · 네이티브 심볼은 올리지 않습니다");
}

} // namespace APKArchiveExporter
