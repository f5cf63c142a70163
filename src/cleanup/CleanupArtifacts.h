#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Built apps in the output folders and the companion files written beside them.
namespace CleanupArtifacts {

// The suffix a companion file adds to the artifact's name without its extension; the order of
// the enumerators is the order every list of kinds follows.
enum class SidecarKind { metadataText, dSYMArchive, mapping, nativeDebugSymbols, otaManifest, installPage, qrCode, inspection };

QList<SidecarKind> allSidecarKinds();
QString rawValue(SidecarKind kind);
std::optional<SidecarKind> sidecarKindFromRawValue(const QString &raw);
// The kind whose suffix ends the file name, longest suffix first (".mapping.txt" before ".txt").
std::optional<SidecarKind> matchingSidecarKind(const QString &path);
// "txt", "dSYM", "map", "OTA", "QR" or "검사".
QString shortLabel(SidecarKind kind);

struct Artifact {
    QString path;                     // the identity of the row
    QStringList sidecars;             // in kind order, at most one per kind
    QHash<QString, qint64> sidecarSizes;
    qint64 size = 0;
    QDateTime modified;               // invalid: unknown, older than anything
    QString folderLabel;              // "." or the folders below the output folder

    QString id() const { return path; }
    qint64 companionBytes() const;
    bool operator==(const Artifact &) const = default;
};

// Every regular, non-hidden .ipa/.apk/.aab (any case) directly in folder or up to two levels
// below it, newest first. Links in folder's own path are resolved first; a missing folder gives
// nothing.
QList<Artifact> scanArtifacts(const QString &folder);
// The lists of several folders in order, each path once (first kept), newest first.
QList<Artifact> joinArtifacts(const QList<QList<Artifact>> &lists);

// The short labels of the artifact's companions, each once.
QStringList companionLabels(const Artifact &artifact);
// What deleting every listed artifact would free, each shared companion counted once.
qint64 totalBytes(const QList<Artifact> &artifacts);
// The ids of the artifacts modified strictly before cutoff (unknown dates included).
QSet<QString> idsOlderThan(const QList<Artifact> &artifacts, const QDateTime &cutoff);
// All ids except the keep newest of each folder and extension.
QSet<QString> idsBeyondNewest(const QList<Artifact> &artifacts, int keep);

struct TrashPlan {
    QStringList paths;                // the chosen artifacts, then their companions; each once
    int artifactCount = 0;
    int companionCount = 0;
    qint64 totalBytes = 0;
    QList<SidecarKind> companionKinds;
};

// What deleting chosen among all would move: a companion that an unchosen artifact still uses
// stays.
TrashPlan trashPlan(const QList<Artifact> &chosen, const QList<Artifact> &all);

} // namespace CleanupArtifacts
