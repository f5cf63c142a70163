#include "ota/OTAGeneratorController.h"

#include "base/ProfileCertKind.h"
#include "ota/OTADistribution.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The profile kind an inspection reports, as text in any of the spellings the tools and the
// inspector use ("App Store", "app-store", "distribution", "Ad Hoc", "adHoc"…).
std::optional<ProfileCertKind> profileKindFromText(const QString &text) {
    QString key = text.toLower();
    key.remove(QRegularExpression(QStringLiteral("[\\s_-]")));
    if (key == QLatin1String("distribution") || key == QLatin1String("appstore"))
        return ProfileCertKind::distribution;
    if (key == QLatin1String("enterprise") || key == QLatin1String("inhouse"))
        return ProfileCertKind::enterprise;
    if (key == QLatin1String("development") || key == QLatin1String("developer"))
        return ProfileCertKind::development;
    if (key == QLatin1String("adhoc"))
        return ProfileCertKind::adHoc;
    if (key == QLatin1String("wildcard"))
        return ProfileCertKind::wildcard;
    return std::nullopt;
}

} // namespace

OTAConfig IOSOTAWriter::normalized(OTAConfig config) {
    config.enabled = true;
    return config;
}

std::optional<QString> IOSOTAWriter::refusal(const QFileInfo &file) {
    if (file.suffix().toLower() == QLatin1String("ipa"))
        return std::nullopt;
    return tr("IPA 파일만 받습니다: %1").arg(file.fileName());
}

OTAArtifactFacts IOSOTAWriter::facts(const ArtifactInspection &inspection) {
    OTAArtifactFacts facts;
    facts.identifier = inspection.bundleID.value_or(QString());
    facts.version = inspection.version.value_or(QString());
    facts.build = inspection.build.value_or(QString());
    facts.appName = inspection.appName.value_or(QString());
    facts.profileKind = inspection.profileKind;
    if (const auto warning = appStoreProfileWarning(inspection.profileKind))
        facts.warnings << *warning;
    return facts;
}

OTAArtifactTexts IOSOTAWriter::texts() {
    return {tr("IPA 파일을 선택하세요."), tr("IPA 정보를 읽는 중입니다."),
            tr("IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요."), tr("번들 ID 를 입력하세요."),
            tr("설치 링크 복사됨")};
}

std::optional<QString> IOSOTAWriter::settingsProblem(const OTAConfig &config) {
    return OTADistribution::validateURLs(config);
}

OTADistribution::OTAOutput IOSOTAWriter::write(const Request &request) {
    const QFileInfo ipa(request.artifactPath);
    const QString folder = OTADistribution::prepareOutputFolder(request.artifactPath, ipa.absolutePath());
    OTADistribution::SetRequest set;
    set.ipaPath = request.artifactPath;
    set.baseName = ipa.completeBaseName();
    set.bundleID = request.identifier;
    set.version = request.version;
    set.build = request.build;
    set.appName = request.appName.isEmpty() ? ipa.completeBaseName() : request.appName;
    set.changelog = request.changelog;
    set.config = request.config;
    set.iconPNG = request.iconPNG;
    set.brandIconPNG = request.brandIconPNG;
    set.outputFolder = folder;
    return OTADistribution::write(set);
}

std::optional<QString> IOSOTAWriter::appStoreProfileWarning(const std::optional<QString> &profileKind) {
    if (!profileKind || profileKindFromText(*profileKind) != ProfileCertKind::distribution)
        return std::nullopt;
    return tr("이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. "
              "Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.");
}

QStringList IOSOTAWriter::urlWarnings(const OTAConfig &config) {
    QStringList warnings;
    for (const OTADistribution::URLWarning &warning :
         OTADistribution::urlWarnings(config, OTADistribution::FileNaming::onMaking))
        if (!warning.iconAdvice) warnings << warning.text.text();
    return warnings;
}
