#include "jobspec/APKJobSpec.h"

#include "base/TextRules.h"
#include "jobspec/IPAFileNameContext.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>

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
            *error = QCoreApplication::translate("ArchiveJobSpec", "Android 스펙이 JSON 객체가 아닙니다");
        return std::nullopt;
    }
    // As for the iOS spec: strict required keys, lenient options.
    JsonReader r(json.toObject());
    APKJobSpec s;
    s.gradleRootPath = r.requiredString(u"gradleRootPath");
    s.module = r.requiredString(u"module");
    s.flavor = r.text(u"flavor");
    s.buildType = r.text(u"buildType");
    s.product = r.requiredParsed<APKBuildProduct>(u"product", APKBuildProducts::fromRawValue).value_or(s.product);
    s.versionName = r.text(u"versionName");
    s.versionCode = r.text(u"versionCode");
    s.applicationId = r.text(u"applicationId");
    s.javaHome = r.text(u"javaHome");
    s.jvmMajor = r.integer(u"jvmMajor", 0);
    s.forceJvmToolchain = r.flag(u"forceJvmToolchain", false);
    s.cleanBeforeBuild = r.flag(u"cleanBeforeBuild", false);
    s.offlineMode = r.flag(u"offlineMode", false);
    s.noDaemon = r.flag(u"noDaemon", false);
    s.jvmMaxHeapMB = r.text(u"jvmMaxHeapMB");
    s.androidSdkPath = r.text(u"androidSdkPath");
    s.outputFolderPath = r.requiredString(u"outputFolderPath");
    s.jobName = r.text(u"jobName");
    s.artifactBaseName = r.text(u"artifactBaseName");
    s.metadata = IPAReleaseMetadata::fromJson(r.value(u"metadata")).value_or(IPAReleaseMetadata{});
    s.keepDebugArtifacts = r.flag(u"keepDebugArtifacts", true);
    s.inspectAfterBuild = r.flag(u"inspectAfterBuild", true);
    s.play = PlayPublishConfig::fromJson(r.value(u"play")).value_or(PlayPublishConfig{});
    s.playReleaseNotes = r.text(u"playReleaseNotes");
    s.notify = r.flag(u"notify", true);
    s.revealInFinder = r.flag(u"revealInFinder", true);
    s.bundletoolJarPath = r.text(u"bundletoolJarPath");
    return r.finish(std::move(s), error);
}

size_t qHash(const APKJobSpec &s, size_t seed) {
    seed = qHashMulti(seed, s.gradleRootPath, s.module, s.flavor, s.buildType, s.product, s.versionName,
                      s.versionCode, s.applicationId, s.javaHome, s.jvmMajor, s.forceJvmToolchain,
                      s.cleanBeforeBuild, s.offlineMode, s.noDaemon);
    return qHashMulti(seed, s.jvmMaxHeapMB, s.androidSdkPath, s.outputFolderPath, s.jobName, s.artifactBaseName,
                      s.metadata, s.keepDebugArtifacts, s.inspectAfterBuild, s.play, s.playReleaseNotes, s.notify,
                      s.revealInFinder, s.bundletoolJarPath);
}
