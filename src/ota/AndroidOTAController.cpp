#include "ota/AndroidOTAController.h"

#include "ota/OTADistribution.h"

#include <QDateTime>
#include <QFileInfo>

std::optional<QString> AndroidOTAWriter::refusal(const QFileInfo &file) {
    const QString extension = file.suffix().toLower();
    if (extension == QLatin1String("aab"))
        return tr("AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.");
    if (extension != QLatin1String("apk"))
        return tr("APK 파일만 받습니다: %1").arg(file.fileName());
    return std::nullopt;
}

OTAArtifactFacts AndroidOTAWriter::facts(const ArtifactInspection &inspection) {
    OTAArtifactFacts facts;
    facts.identifier = inspection.packageName.value_or(QString());
    facts.version = inspection.version.value_or(QString());
    facts.build = inspection.versionCode.value_or(QString());
    facts.appName = inspection.appName.value_or(QString());
    facts.minSdk = inspection.minSdk.value_or(QString());
    facts.warnings = deriveSigningWarnings(inspection);
    if (!inspection.packageName)
        facts.problem = tr("APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.");
    return facts;
}

OTAArtifactTexts AndroidOTAWriter::texts() {
    return {tr("APK 파일을 선택하세요."), tr("APK 정보를 읽는 중입니다."),
            tr("APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요."), tr("패키지 이름을 입력하세요."),
            tr("APK 주소 복사됨")};
}

std::optional<QString> AndroidOTAWriter::settingsProblem(const AndroidOTAConfig &config) {
    return AndroidOTADistribution::validate(config);
}

QStringList AndroidOTAWriter::deriveSigningWarnings(const ArtifactInspection &inspection) {
    // The inspection's row labels are localised texts; compare in the same language.
    const QString signatureCheck = QCoreApplication::translate("ArtifactInspector", "서명 검증");
    const QString signingKey = QCoreApplication::translate("ArtifactInspector", "서명 키");
    const QString debug = QCoreApplication::translate("ArtifactInspector", "디버그");
    QStringList warnings;
    for (const ArtifactInspection::Row &row : inspection.rows) {
        if (row.tone != ArtifactInspection::Tone::bad)
            continue;
        if (row.labelText() == signatureCheck)
            warnings << tr("서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.");
        else if (row.labelText() == QLatin1String("testOnly"))
            warnings << tr("testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).");
    }
    for (const ArtifactInspection::Row &row : inspection.rows) {
        if (row.labelText() == signingKey && row.valueText().contains(debug)) {
            warnings << tr("디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.");
            break;
        }
    }
    return warnings;
}

AndroidOTADistribution::Output AndroidOTAWriter::write(const Request &request) {
    AndroidOTADistribution::AppInfo info;
    info.packageName = request.identifier;
    info.versionName = request.version;
    info.versionCode = request.build;
    info.appName = request.appName.isEmpty() ? QFileInfo(request.artifactPath).completeBaseName() : request.appName;
    info.minSdk = request.minSdk;
    info.notes = request.changelog;
    info.iconPNG = request.iconPNG;
    const QString folder =
        OTADistribution::prepareOutputFolder(request.artifactPath, QFileInfo(request.artifactPath).absolutePath());
    return AndroidOTADistribution::write(request.artifactPath, info, request.config, request.brandIconPNG, folder,
                                         QDateTime::currentDateTime());
}

QString AndroidOTAWriter::revealedPath(const Output &output, const QString &apkPath) {
    return output.htmlPath.value_or(output.qrPath.value_or(apkPath));
}
