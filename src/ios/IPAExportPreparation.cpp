#include "ios/IPAArchiveExporter.h"

#include "base/TextRules.h"
#include "ios/ExportProfileMemory.h"
#include "ios/IPABuildError.h"
#include "platform/AtomicFile.h"
#include "platform/PropertyList.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>
#include <QDir>

namespace IPAArchiveExporter {
namespace {

// An error or a log line kept as what it says, so a failed build's record and a job's last lines
// read in the display language shown later.
StoredText exportPreparationText(const char *text) {
    return StoredText::translated("IPAArchiveExporter", text);
}

// The team of the first entry, in bundle-ID order, whose profile is installed with a team.
QString firstTeam(const QMap<QString, QString> &map, const std::function<bool(const QString &)> &skip,
                  const QList<IPAProvisioningProfile> &installed, std::optional<IPAExportMethod> method) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (skip(it.key()) || it.value().isEmpty())
            continue;
        if (const auto team = profileTeamID(it.value(), installed, method))
            return *team;
    }
    return {};
}

} // namespace

QString methodLabel(IPAExportMethod method) { return IPAExportMethods::displayName(method); }

QString exportMethodLogLine(IPAExportMethod method) {
    const QString raw = IPAExportMethods::rawValue(method);
    return QStringLiteral("ExportOptions method: ") + ExportProfileMemory::modernMethodName(raw) + QStringLiteral(" (") +
           raw + QLatin1Char(')');
}

QString effectiveTeamID(const QString &requestTeam, const QString &mainBundleID,
                        const QMap<QString, QString> &requestMap, const QMap<QString, QString> &mergedMap,
                        const QList<IPAProvisioningProfile> &installed, std::optional<IPAExportMethod> method) {
    if (mergedMap.contains(mainBundleID))
        if (const auto team = profileTeamID(mergedMap.value(mainBundleID), installed, method))
            return *team;
    const QString trimmed = TextRules::trimmed(requestTeam, TextRules::TrimSet::whitespace);
    if (!trimmed.isEmpty())
        return trimmed;
    const QString fromRequest =
        firstTeam(requestMap, [&](const QString &bundle) { return bundle == mainBundleID; }, installed, method);
    if (!fromRequest.isEmpty())
        return fromRequest;
    return firstTeam(mergedMap, [&](const QString &bundle) { return requestMap.contains(bundle); }, installed, method);
}

std::optional<QVariantMap> exportOptionsManifest(IPAExportMethod method, const OTAConfig &ota, const OTAWriter &writer) {
    if (!ota.enabled || method == IPAExportMethod::appStore)
        return std::nullopt;
    if (!ExportProfileMemory::isOTAMethod(ExportProfileMemory::modernMethodName(IPAExportMethods::rawValue(method))))
        return std::nullopt;
    return writer.normalizedURLMap ? writer.normalizedURLMap(ota) : std::nullopt;
}

QVariantMap exportOptions(IPAExportMethod method, const QString &teamID, const SigningSettings &signing,
                          const OTAConfig &ota, const OTAWriter &writer) {
    QVariantMap options;
    options.insert(QStringLiteral("method"), ExportProfileMemory::modernMethodName(IPAExportMethods::rawValue(method)));
    options.insert(QStringLiteral("compileBitcode"), false);
    options.insert(QStringLiteral("stripSwiftSymbols"), true);
    options.insert(QStringLiteral("thinning"), QStringLiteral("<none>"));
    options.insert(QStringLiteral("signingStyle"), signing.signingStyle);
    if (!signing.provisioningProfiles.isEmpty()) {
        QVariantMap profiles;
        for (auto it = signing.provisioningProfiles.begin(); it != signing.provisioningProfiles.end(); ++it)
            profiles.insert(it.key(), it.value());
        options.insert(QStringLiteral("provisioningProfiles"), profiles);
    }
    if (signing.signingCertificate && !signing.signingCertificate->isEmpty())
        options.insert(QStringLiteral("signingCertificate"), *signing.signingCertificate);
    if (const auto manifest = exportOptionsManifest(method, ota, writer))
        options.insert(QStringLiteral("manifest"), *manifest);
    const QString team = TextRules::trimmed(teamID);
    if (!team.isEmpty())
        options.insert(QStringLiteral("teamID"), team);
    return options;
}

PreparedExport prepareExport(const Request &request, const QString &workDir, const LogLine &log,
                             const QList<IPAProvisioningProfile> &installed, const OTAWriter &ota) {
    const QMap<QString, QString> derived = IPASigningStore::exportProfileMap(request.bundleID, request.profileUUID,
                                                                             request.exportMethod, installed);
    QMap<QString, QString> merged = request.exportProvisioningMap;
    for (auto it = derived.begin(); it != derived.end(); ++it)
        if (!merged.contains(it.key()))
            merged.insert(it.key(), it.value());

    const QString team =
        effectiveTeamID(request.teamID, request.bundleID, request.exportProvisioningMap, merged, installed,
                        request.exportMethod);
    const QString formTeam = TextRules::trimmed(request.teamID, TextRules::TrimSet::whitespace);
    if (!formTeam.isEmpty() && formTeam != team)
        log(exportPreparationText("팀 ID 를 프로파일 기준으로 맞춤: %1 → %2")
                .arg(StoredText::outside(formTeam), StoredText::outside(team)));

    QStringList misfits;
    for (auto it = merged.begin(); it != merged.end(); ++it) {
        const StoredText line = exportPreparationText("Export 프로필 매핑: %1 → %2")
                                    .arg(StoredText::outside(it.key()), StoredText::outside(it.value()));
        const auto profile = IPASigningStore::profileNamed(it.value(), installed, request.exportMethod);
        if (!profile) {
            log(line);
            continue;
        }
        const QString kind = ProfileCertKinds::displayName(profile->certKind());
        log(StoredText::joined({line, QStringLiteral(" ["), ProfileCertKinds::storedDisplayName(profile->certKind()),
                                QStringLiteral("]")}));
        if (!profile->isWildcard() && !IPASigningStore::fits(*profile, request.exportMethod))
            misfits << it.value() + QStringLiteral(" (") + kind + QStringLiteral(") ← ") + it.key();
    }
    if (merged.isEmpty())
        log(exportPreparationText(
            "⚠️ Export 프로필 매핑이 비어 있습니다. 프로필을 선택하세요."));
    if (!misfits.isEmpty())
        throw IPABuildError::message(
            exportPreparationText("%1 Export 에 맞지 않는 프로파일이 선택돼 있습니다: %2. 서명 패널에서 "
                                  "프로파일을 다시 고르세요.")
                .arg(IPAExportMethods::storedDisplayName(request.exportMethod),
                     StoredText::outside(misfits.join(QStringLiteral(", ")))));

    SigningSettings signing;
    QMap<QString, QString> profiles = merged;
    if (profiles.isEmpty() && !request.bundleID.isEmpty() && !request.profileUUID.isEmpty())
        profiles.insert(request.bundleID, request.profileUUID);
    const bool development = request.exportMethod == IPAExportMethod::development;
    const QString certificateKind = development ? QStringLiteral("Apple Development") : QStringLiteral("iPhone Distribution");
    if (!profiles.isEmpty()) {
        signing = {QStringLiteral("manual"), profiles, certificateKind};
    } else if (request.signingStyle == IPASigningStyle::manual) {
        signing.signingStyle = QStringLiteral("manual");
        const QString identity = TextRules::trimmed(request.identity);
        if (identity.contains(QLatin1String("Distribution")))
            signing.signingCertificate = certificateKind;
        else if (!identity.isEmpty())
            signing.signingCertificate = identity;
    } else {
        signing.signingStyle = QStringLiteral("automatic");
    }

    const auto xml = PropertyList::toXml(exportOptions(request.exportMethod, team, signing, request.ota, ota));
    const QString path = QDir(workDir).filePath(QStringLiteral("ExportOptions.plist"));
    if (!xml)
        throw DovenrikError(exportPreparationText("ExportOptions.plist 를 만들지 못했습니다"));
    StoredText reason;
    if (!AtomicFile::write(path, *xml, reason))
        throw DovenrikError(exportPreparationText("ExportOptions.plist 를 쓰지 못했습니다: %1").arg(reason));
    log(QStringLiteral("ExportOptions: ") + path);
    log(exportMethodLogLine(request.exportMethod));
    if (exportOptionsManifest(request.exportMethod, request.ota, ota))
        log(exportPreparationText("ExportOptions manifest: OTA 주소 포함"));
    return {merged, team, signing, path};
}

} // namespace IPAArchiveExporter
