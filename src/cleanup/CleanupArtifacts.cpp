#include "cleanup/CleanupArtifacts.h"

#include "cleanup/CleanupPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace CleanupArtifacts {
namespace {

struct KindRow {
    SidecarKind kind;
    const char *raw;
    const char *label;
};

constexpr KindRow kindRows[] = {
    {SidecarKind::metadataText, ".txt", "txt"},
    {SidecarKind::dSYMArchive, ".dSYMs.zip", "dSYM"},
    {SidecarKind::mapping, ".mapping.txt", "map"},
    {SidecarKind::nativeDebugSymbols, ".native-debug-symbols.zip", "dSYM"},
    {SidecarKind::otaManifest, ".manifest.plist", "OTA"},
    {SidecarKind::installPage, ".install.html", "OTA"},
    {SidecarKind::qrCode, ".qr.png", "QR"},
    {SidecarKind::inspection, ".inspection.json", "검사"},
};

const KindRow &rowOf(SidecarKind kind) { return kindRows[static_cast<int>(kind)]; }

bool isArtifactName(const QString &name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    return extension == QLatin1String("ipa") || extension == QLatin1String("apk") || extension == QLatin1String("aab");
}

// Newest first; equal dates keep their order. An unknown date is the distant past.
void sortNewestFirst(QList<Artifact> &artifacts) {
    std::stable_sort(artifacts.begin(), artifacts.end(), [](const Artifact &a, const Artifact &b) {
        if (!b.modified.isValid())
            return a.modified.isValid();
        return a.modified.isValid() && a.modified > b.modified;
    });
}

Artifact makeArtifact(const QFileInfo &info, int depth) {
    Artifact artifact;
    artifact.path = info.filePath();
    artifact.size = info.size();
    artifact.modified = info.lastModified();
    const QString folder = info.path();
    const QString base = info.completeBaseName();
    for (const KindRow &row : kindRows) {
        const QFileInfo companion(folder + QLatin1Char('/') + base + QLatin1String(row.raw));
        if (companion.exists() && !companion.isDir()) {
            artifact.sidecars << companion.filePath();
            artifact.sidecarSizes.insert(companion.filePath(), companion.isFile() ? companion.size() : 0);
        }
    }
    QStringList folders = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    folders = folders.mid(std::max<qsizetype>(0, folders.size() - (depth - 1)));
    artifact.folderLabel = depth <= 1 || folders.isEmpty() ? QStringLiteral(".") : folders.join(QLatin1Char('/'));
    return artifact;
}

void walk(const QString &folder, int depth, QList<Artifact> &found) {
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        if (entry.isDir()) {
            // A link to a folder is not entered: it may lead anywhere, the output folder's own
            // parent included.
            if (!entry.isSymLink() && depth < 3)
                walk(entry.filePath(), depth + 1, found);
            continue;
        }
        if (isArtifactName(entry.fileName()) && entry.isFile() && !entry.isSymLink())
            found << makeArtifact(entry, depth);
    }
}

} // namespace

QList<SidecarKind> allSidecarKinds() {
    QList<SidecarKind> kinds;
    for (const KindRow &row : kindRows)
        kinds << row.kind;
    return kinds;
}

QString rawValue(SidecarKind kind) { return QString::fromLatin1(rowOf(kind).raw); }

std::optional<SidecarKind> sidecarKindFromRawValue(const QString &raw) {
    for (const KindRow &row : kindRows)
        if (raw == QLatin1String(row.raw))
            return row.kind;
    return std::nullopt;
}

std::optional<SidecarKind> matchingSidecarKind(const QString &path) {
    const QString name = QFileInfo(path).fileName();
    std::optional<SidecarKind> best;
    qsizetype bestLength = 0;
    for (const KindRow &row : kindRows) {
        const QLatin1String raw(row.raw);
        if (raw.size() > bestLength && name.endsWith(raw)) {
            best = row.kind;
            bestLength = raw.size();
        }
    }
    return best;
}

QString shortLabel(SidecarKind kind) {
    if (kind == SidecarKind::inspection)
        return QCoreApplication::translate("IPACleanupController", "검사");
    return QString::fromLatin1(rowOf(kind).label);
}

qint64 Artifact::companionBytes() const {
    qint64 sum = 0;
    for (const QString &sidecar : sidecars)
        sum += sidecarSizes.value(sidecar, 0);
    return sum;
}

QList<Artifact> scanArtifacts(const QString &folder) {
    const QString start = CleanupPaths::canonical(folder);
    QList<Artifact> found;
    if (start.isEmpty() || !QFileInfo(start).isDir())
        return found;
    walk(start, 1, found);
    sortNewestFirst(found);
    return found;
}

QList<Artifact> joinArtifacts(const QList<QList<Artifact>> &lists) {
    QList<Artifact> joined;
    QSet<QString> seen;
    for (const QList<Artifact> &list : lists)
        for (const Artifact &artifact : list)
            if (!seen.contains(artifact.path)) {
                seen.insert(artifact.path);
                joined << artifact;
            }
    sortNewestFirst(joined);
    return joined;
}

QStringList companionLabels(const Artifact &artifact) {
    QStringList labels;
    for (const QString &sidecar : artifact.sidecars)
        if (const auto kind = matchingSidecarKind(sidecar)) {
            const QString label = shortLabel(*kind);
            if (!labels.contains(label))
                labels << label;
        }
    return labels;
}

qint64 totalBytes(const QList<Artifact> &artifacts) { return trashPlan(artifacts, artifacts).totalBytes; }

QSet<QString> idsOlderThan(const QList<Artifact> &artifacts, const QDateTime &cutoff) {
    QSet<QString> ids;
    for (const Artifact &artifact : artifacts)
        if (!artifact.modified.isValid() || artifact.modified < cutoff)
            ids.insert(artifact.id());
    return ids;
}

QSet<QString> idsBeyondNewest(const QList<Artifact> &artifacts, int keep) {
    QHash<QString, QList<Artifact>> groups;
    QStringList order;
    for (const Artifact &artifact : artifacts) {
        const QFileInfo info(artifact.path);
        const QString key = CleanupPaths::standardized(info.path()) + QChar(0) + info.suffix().toUpper();
        if (!groups.contains(key))
            order << key;
        groups[key] << artifact;
    }
    QSet<QString> ids;
    const int kept = std::max(keep, 0);
    for (const QString &key : order) {
        QList<Artifact> group = groups.value(key);
        sortNewestFirst(group);
        for (qsizetype i = kept; i < group.size(); ++i)
            ids.insert(group.at(i).id());
    }
    return ids;
}

TrashPlan trashPlan(const QList<Artifact> &chosen, const QList<Artifact> &all) {
    QSet<QString> chosenIds;
    for (const Artifact &artifact : chosen)
        chosenIds.insert(artifact.id());
    QSet<QString> inUse;
    for (const Artifact &artifact : all)
        if (!chosenIds.contains(artifact.id()))
            for (const QString &sidecar : artifact.sidecars)
                inUse.insert(sidecar);

    TrashPlan plan;
    QSet<QString> seen;
    for (const Artifact &artifact : chosen)
        if (!seen.contains(artifact.path)) {
            seen.insert(artifact.path);
            plan.paths << artifact.path;
            ++plan.artifactCount;
            plan.totalBytes += artifact.size;
        }
    QSet<SidecarKind> kinds;
    for (const Artifact &artifact : chosen)
        for (const QString &sidecar : artifact.sidecars) {
            if (inUse.contains(sidecar) || seen.contains(sidecar))
                continue;
            seen.insert(sidecar);
            plan.paths << sidecar;
            ++plan.companionCount;
            plan.totalBytes += artifact.sidecarSizes.value(sidecar, 0);
            if (const auto kind = matchingSidecarKind(sidecar))
                kinds.insert(*kind);
        }
    for (const SidecarKind kind : allSidecarKinds())
        if (kinds.contains(kind))
            plan.companionKinds << kind;
    return plan;
}

} // namespace CleanupArtifacts
