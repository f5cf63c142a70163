#include "jobspec/IPAJobSpec.h"

#include "jobspec/IPAFileNameContext.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>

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
        {QStringLiteral("exportProvisioningMap"), JsonWrite::object(exportProvisioningMap)},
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
            *error = QCoreApplication::translate("ArchiveJobSpec", "iOS 스펙이 JSON 객체가 아닙니다");
        return std::nullopt;
    }
    // Required keys are strict and the first that fails is reported; the rest take their
    // defaults when damaged, so one odd option does not lose the job.
    JsonReader r(json.toObject());
    IPAJobSpec s;
    s.projectFilePath = r.requiredString(u"projectFilePath");
    s.isWorkspace = r.flag(u"isWorkspace", false);
    s.projectFolderPath = r.text(u"projectFolderPath");
    s.scheme = r.requiredString(u"scheme");
    s.configuration = r.text(u"configuration");
    s.marketingVersion = r.text(u"marketingVersion");
    s.buildVersion = r.text(u"buildVersion");
    s.signingStyle = r.lenientEnum(u"signingStyle", IPASigningStyles::fromRawValue, IPASigningStyle::project);
    s.exportMethod =
        r.requiredParsed<IPAExportMethod>(u"exportMethod", IPAExportMethods::fromRawValue).value_or(s.exportMethod);
    s.teamID = r.text(u"teamID");
    s.identity = r.text(u"identity");
    s.profileName = r.text(u"profileName");
    s.bundleID = r.text(u"bundleID");
    s.exportProvisioningMap = r.textMap(u"exportProvisioningMap");
    s.outputFolderPath = r.requiredString(u"outputFolderPath");
    s.jobName = r.text(u"jobName");
    s.ipaBaseName = r.text(u"ipaBaseName");
    s.metadata = IPAReleaseMetadata::fromJson(r.value(u"metadata")).value_or(IPAReleaseMetadata{});
    s.keepDSYMs = r.flag(u"keepDSYMs", true);
    s.ota = OTAConfig::fromJson(r.value(u"ota")).value_or(OTAConfig{});
    s.appStoreUpload = AppStoreUploadOptions::fromJson(r.value(u"appStoreUpload"));
    s.inspectAfterBuild = r.flag(u"inspectAfterBuild", true);
    s.notify = r.flag(u"notify", true);
    s.revealInFinder = r.flag(u"revealInFinder", true);
    return r.finish(std::move(s), error);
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
