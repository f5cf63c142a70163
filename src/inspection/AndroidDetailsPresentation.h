#pragma once

#include "inspection/AndroidArtifactDetails.h"
#include "inspection/ArtifactInspection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What the Android details view shows, computed without widgets so the rules can be checked
// on their own: texts, groupings, orders and tones of every section.
namespace AndroidDetailsPresentation {

using Tone = ArtifactInspection::Tone;
using Kind = AndroidArtifactDetails::PermissionKind;

// The state of a download-size estimate as the inspect tab hands it in.
struct DownloadSizeState {
    enum class Phase { idle, estimating, failed };
    Phase phase = Phase::idle;
    QString message; // failed only
};

struct Conditions {
    bool certificates = false;
    bool permissions = false;
    bool features = false;
    bool manifest = false;
    bool pageSize = false;
    bool composition = false;
};
Conditions sectionConditions(const ArtifactInspection &inspection, const AndroidArtifactDetails &details);

// Certificates
bool isDebugCertificate(const AndroidArtifactDetails::Certificate &certificate);
QString certificateMetaLine(const AndroidArtifactDetails::Certificate &certificate);
struct DigestRow {
    QString label;
    QString value;
    QString hint;
};
QList<DigestRow> digestRows(const AndroidArtifactDetails::Certificate &certificate);
bool isBundlePath(const QString &artifactPath);
QString uploadKeyNote();
// Digest label width: 58 × scale, rounded half away from zero.
int scaledWidth(double points, double scale);

// Permissions and features
struct PermissionKindRow {
    Kind kind;
    QString title;
    Tone colour; // neutral maps to primary/secondary/tertiary text through the level below
    int textLevel; // 0 primary, 1 secondary, 2 tertiary; ignored when colour is warn
    QString description;
};
const QList<PermissionKindRow> &permissionKindTable();
QMap<Kind, QStringList> groupPermissions(const QStringList &names);
QString permissionChipLabel(const QString &name); // the three display prefixes removed
QString featureChipLabel(const AndroidArtifactDetails::Feature &feature, bool requiredBlock);
QString featureChipHelp(const AndroidArtifactDetails::Feature &feature, bool requiredBlock);
QString resourceLine(const AndroidArtifactDetails &details);

// Manifest security
struct FlagRow {
    QString label;
    QString value;
    std::optional<Tone> tone;
    std::optional<QString> hint;
};
std::optional<qint64> targetLevel(const std::optional<QString> &targetSdk);
QString cleartextValueText(const AndroidArtifactDetails::ManifestSecurity &manifest, std::optional<qint64> target,
                           std::optional<Tone> *tone = nullptr);
QList<FlagRow> manifestFlagRows(const AndroidArtifactDetails::ManifestSecurity &manifest, std::optional<qint64> target);
QString exportedHeading(const AndroidArtifactDetails::ManifestSecurity &manifest);
QString guardText(const std::optional<QString> &permission);
QString guardTooltip(const std::optional<QString> &permission);

// Page size
struct PageSizeLibraryGroup {
    QString fileName;
    QStringList abis;
    QStringList paths;
    QString alignmentText;
    bool isAligned = false;
    bool operator==(const PageSizeLibraryGroup &) const = default;
};
bool allLibrariesAligned(const QList<AndroidArtifactDetails::PageSizeCheck::Library> &libraries,
                         const QSet<QString> &zipMisaligned);
PageSizeLibraryGroup makeLibraryGroup(const QString &fileName,
                                      QList<AndroidArtifactDetails::PageSizeCheck::Library> libraries,
                                      const QSet<QString> &zipMisaligned);
QList<PageSizeLibraryGroup> libraryGroups(const AndroidArtifactDetails::PageSizeCheck &check);

// Composition
qint64 compositionTotal(const QList<AndroidArtifactDetails::SizeGroup> &groups);
// Bar width for a share of the total, never below 2 points.
double barWidth(double cellWidth, qint64 bytes, qint64 total);
bool showsDownloadSizePart(const QString &artifactPath, bool hasAction, bool hasDownloadSize);

} // namespace AndroidDetailsPresentation
