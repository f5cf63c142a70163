#include "jobspec/APKJobSpec.h"

#include "ios/IPAFileNameContext.h"
#include "platform/JobJson.h"
#include "base/TextRules.h"

QString APKJobSpec::resolvedArtifactBaseName() const {
    if (!artifactBaseName.isEmpty())
        return artifactBaseName;
    IPAArchiveExporter::FileNameContext context;
    context.scheme = module;
    context.version = versionName;
    context.build = versionCode;
    context.job = jobName;
    return IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                       context);
}

QString APKJobSpec::variantLabel() const {
    return flavor.isEmpty() ? buildType : flavor + QStringLiteral("\u00B7") + buildType;
}

QString APKJobSpec::effectiveReleaseNotes() const {
    return TextRules::trimmed(playReleaseNotes).isEmpty() ? QString() : playReleaseNotes;
}

QJsonObject APKJobSpec::toJson() const {
    return QJsonObject{
        {QStringLiteral("gradleRootPath"), gradleRootPath},
        {QStringLiteral("module"), module},
        {QStringLiteral("flavor"), flavor},
        {QStringLiteral("buildType"), buildType},
        {QStringLiteral("product"), APKBuildProducts::rawValue(product)},
        {QStringLiteral("versionName"), versionName},
        {QStringLiteral("versionCode"), versionCode},
        {QStringLiteral("applicationId"), applicationId},
        {QStringLiteral("javaHome"), javaHome},
        {QStringLiteral("jvmMajor"), jvmMajor},
        {QStringLiteral("forceJvmToolchain"), forceJvmToolchain},
        {QStringLiteral("cleanBeforeBuild"), cleanBeforeBuild},
        {QStringLiteral("offlineMode"), offlineMode},
        {QStringLiteral("noDaemon"), noDaemon},
        {QStringLiteral("jvmMaxHeapMB"), jvmMaxHeapMB},
        {QStringLiteral("androidSdkPath"), androidSdkPath},
        {QStringLiteral("outputFolderPath"), outputFolderPath},
        {QStringLiteral("jobName"), jobName},
        {QStringLiteral("artifactBaseName"), artifactBaseName},
        {QStringLiteral("metadata"), metadata.toJson()},
        {QStringLiteral("keepDebugArtifacts"), keepDebugArtifacts},
        {QStringLiteral("inspectAfterBuild"), inspectAfterBuild},
        {QStringLiteral("play"), play.toJson()},
        {QStringLiteral("playReleaseNotes"), playReleaseNotes},
        {QStringLiteral("notify"), notify},
        {QStringLiteral("revealInFinder"), revealInFinder},
        {QStringLiteral("bundletoolJarPath"), bundletoolJarPath},
    };
}

std::optional<APKJobSpec> APKJobSpec::fromJson(const QJsonValue &json, QString *error) {
    if (!json.isObject()) {
        if (error)
            *error = QCoreApplication::translate("JobJson", "Android 스펙이 JSON 객체가 아닙니다");
        return std::nullopt;
    }
    const QJsonObject o = json.toObject();
    using namespace JobJson;
    const auto gradleRootPath = requiredText(o, "gradleRootPath", error);
    if (!gradleRootPath)
        return std::nullopt;
    const auto module = requiredText(o, "module", error);
    if (!module)
        return std::nullopt;
    const auto product = requiredEnum<APKBuildProduct>(o, "product", APKBuildProducts::fromRawValue, error);
    if (!product)
        return std::nullopt;
    const auto outputFolderPath = requiredText(o, "outputFolderPath", error);
    if (!outputFolderPath)
        return std::nullopt;

    APKJobSpec s;
    s.gradleRootPath = *gradleRootPath;
    s.module = *module;
    s.flavor = text(o, "flavor");
    s.buildType = text(o, "buildType");
    s.product = *product;
    s.versionName = text(o, "versionName");
    s.versionCode = text(o, "versionCode");
    s.applicationId = text(o, "applicationId");
    s.javaHome = text(o, "javaHome");
    s.jvmMajor = integer(o, "jvmMajor", 0);
    s.forceJvmToolchain = flag(o, "forceJvmToolchain", false);
    s.cleanBeforeBuild = flag(o, "cleanBeforeBuild", false);
    s.offlineMode = flag(o, "offlineMode", false);
    s.noDaemon = flag(o, "noDaemon", false);
    s.jvmMaxHeapMB = text(o, "jvmMaxHeapMB");
    s.androidSdkPath = text(o, "androidSdkPath");
    s.outputFolderPath = *outputFolderPath;
    s.jobName = text(o, "jobName");
    s.artifactBaseName = text(o, "artifactBaseName");
    s.metadata = IPAReleaseMetadata::fromJson(o.value(QStringLiteral("metadata"))).value_or(IPAReleaseMetadata{});
    s.keepDebugArtifacts = flag(o, "keepDebugArtifacts", true);
    s.inspectAfterBuild = flag(o, "inspectAfterBuild", true);
    s.play = PlayPublishConfig::fromJson(o.value(QStringLiteral("play"))).value_or(PlayPublishConfig{});
    s.playReleaseNotes = text(o, "playReleaseNotes");
    s.notify = flag(o, "notify", true);
    s.revealInFinder = flag(o, "revealInFinder", true);
    s.bundletoolJarPath = text(o, "bundletoolJarPath");
    return s;
}

size_t qHash(const APKJobSpec &s, size_t seed) {
    seed = qHashMulti(seed, s.gradleRootPath, s.module, s.flavor, s.buildType, s.product, s.versionName,
                      s.versionCode, s.applicationId, s.javaHome, s.jvmMajor, s.forceJvmToolchain,
                      s.cleanBeforeBuild, s.offlineMode, s.noDaemon);
    return qHashMulti(seed, s.jvmMaxHeapMB, s.androidSdkPath, s.outputFolderPath, s.jobName, s.artifactBaseName,
                      s.metadata, s.keepDebugArtifacts, s.inspectAfterBuild, s.play, s.playReleaseNotes, s.notify,
                      s.revealInFinder, s.bundletoolJarPath);
}
