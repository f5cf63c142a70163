#include "ios/IPAJobSpec.h"

#include "ios/IPAFileNameContext.h"
#include "platform/JobJson.h"

QString IPAJobSpec::resolvedIPABaseName() const {
    if (!ipaBaseName.isEmpty())
        return ipaBaseName;
    IPAArchiveExporter::FileNameContext context;
    context.scheme = scheme;
    context.version = marketingVersion;
    context.build = buildVersion;
    context.job = jobName;
    return IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                       context);
}

QJsonObject IPAJobSpec::toJson() const {
    return QJsonObject{
        {QStringLiteral("projectFilePath"), projectFilePath},
        {QStringLiteral("isWorkspace"), isWorkspace},
        {QStringLiteral("projectFolderPath"), projectFolderPath},
        {QStringLiteral("scheme"), scheme},
        {QStringLiteral("configuration"), configuration},
        {QStringLiteral("marketingVersion"), marketingVersion},
        {QStringLiteral("buildVersion"), buildVersion},
        {QStringLiteral("signingStyle"), IPASigningStyles::rawValue(signingStyle)},
        {QStringLiteral("exportMethod"), IPAExportMethods::rawValue(exportMethod)},
        {QStringLiteral("teamID"), teamID},
        {QStringLiteral("identity"), identity},
        {QStringLiteral("profileName"), profileName},
        {QStringLiteral("bundleID"), bundleID},
        {QStringLiteral("exportProvisioningMap"), JobJson::fromTextMap(exportProvisioningMap)},
        {QStringLiteral("outputFolderPath"), outputFolderPath},
        {QStringLiteral("jobName"), jobName},
        {QStringLiteral("ipaBaseName"), ipaBaseName},
        {QStringLiteral("metadata"), metadata.toJson()},
        {QStringLiteral("keepDSYMs"), keepDSYMs},
        {QStringLiteral("ota"), ota.toJson()},
        {QStringLiteral("appStoreUpload"), appStoreUpload.toJson()},
        {QStringLiteral("inspectAfterBuild"), inspectAfterBuild},
        {QStringLiteral("notify"), notify},
        {QStringLiteral("revealInFinder"), revealInFinder},
    };
}

std::optional<IPAJobSpec> IPAJobSpec::fromJson(const QJsonValue &json, QString *error) {
    if (!json.isObject()) {
        if (error)
            *error = QCoreApplication::translate("JobJson", "iOS 스펙이 JSON 객체가 아닙니다");
        return std::nullopt;
    }
    const QJsonObject o = json.toObject();
    using namespace JobJson;
    // Required keys in declaration order: the first that fails is the one reported.
    const auto projectFilePath = requiredText(o, "projectFilePath", error);
    if (!projectFilePath)
        return std::nullopt;
    const auto scheme = requiredText(o, "scheme", error);
    if (!scheme)
        return std::nullopt;
    const auto exportMethod = requiredEnum<IPAExportMethod>(o, "exportMethod", IPAExportMethods::fromRawValue, error);
    if (!exportMethod)
        return std::nullopt;
    const auto outputFolderPath = requiredText(o, "outputFolderPath", error);
    if (!outputFolderPath)
        return std::nullopt;

    IPAJobSpec s;
    s.projectFilePath = *projectFilePath;
    s.isWorkspace = flag(o, "isWorkspace", false);
    s.projectFolderPath = text(o, "projectFolderPath");
    s.scheme = *scheme;
    s.configuration = text(o, "configuration");
    s.marketingVersion = text(o, "marketingVersion");
    s.buildVersion = text(o, "buildVersion");
    s.signingStyle = lenientEnum(o, "signingStyle", IPASigningStyles::fromRawValue, IPASigningStyle::project);
    s.exportMethod = *exportMethod;
    s.teamID = text(o, "teamID");
    s.identity = text(o, "identity");
    s.profileName = text(o, "profileName");
    s.bundleID = text(o, "bundleID");
    s.exportProvisioningMap = textMap(o, "exportProvisioningMap");
    s.outputFolderPath = *outputFolderPath;
    s.jobName = text(o, "jobName");
    s.ipaBaseName = text(o, "ipaBaseName");
    s.metadata = IPAReleaseMetadata::fromJson(o.value(QStringLiteral("metadata"))).value_or(IPAReleaseMetadata{});
    s.keepDSYMs = flag(o, "keepDSYMs", true);
    s.ota = OTAConfig::fromJson(o.value(QStringLiteral("ota"))).value_or(OTAConfig{});
    s.appStoreUpload = AppStoreUploadOptions::fromJson(o.value(QStringLiteral("appStoreUpload")));
    s.inspectAfterBuild = flag(o, "inspectAfterBuild", true);
    s.notify = flag(o, "notify", true);
    s.revealInFinder = flag(o, "revealInFinder", true);
    return s;
}

size_t qHash(const IPAJobSpec &s, size_t seed) {
    seed = qHashMulti(seed, s.projectFilePath, s.isWorkspace, s.projectFolderPath, s.scheme, s.configuration,
                      s.marketingVersion, s.buildVersion, s.signingStyle, s.exportMethod, s.teamID, s.identity,
                      s.profileName, s.bundleID);
    // Maps hash as unordered collections; QMap iterates in key order, which is the same thing.
    for (auto it = s.exportProvisioningMap.begin(); it != s.exportProvisioningMap.end(); ++it)
        seed = qHashMulti(seed, it.key(), it.value());
    return qHashMulti(seed, s.outputFolderPath, s.jobName, s.ipaBaseName, s.metadata, s.keepDSYMs, s.ota,
                      s.appStoreUpload, s.inspectAfterBuild, s.notify, s.revealInFinder);
}
