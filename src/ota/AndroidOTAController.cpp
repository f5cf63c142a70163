#include "ota/AndroidOTAController.h"

#include "base/TextRules.h"
#include "ota/OTADistribution.h"
#include "ota/OTAInstallPage.h"
#include "ota/OTAPageActions.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <utility>

namespace {


QString trim(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::whitespaceAndNewlines); }

} // namespace

AndroidOTAController::AndroidOTAController(Defaults &defaults, Reader reader, Writer writer, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_reader(std::move(reader)), m_writer(std::move(writer)),
      m_config(loadConfig(defaults)) {
    connect(&m_toast, &OTAToast::changed, this, &AndroidOTAController::changed);
}

AndroidOTAController::~AndroidOTAController() = default;

void AndroidOTAController::waitForBackgroundWork() {
    WorkQueue::shared().waitForDone();
    m_writes.waitForDone();
    // The finished work has posted its results to this thread; deliver them now.
    QCoreApplication::sendPostedEvents();
}

AndroidOTAConfig AndroidOTAController::loadConfig(Defaults &defaults) {
    std::optional<AndroidOTAConfig> stored;
    if (defaults.contains(configKey)) {
        if (const auto json = defaults.jsonText(configKey))
            stored = AndroidOTAConfig::fromJson(*json);
        if (!stored)
            defaults.preserveUnreadable(configKey);
    }
    return stored.value_or(AndroidOTAConfig{});
}

void AndroidOTAController::setPackageName(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_packageName, value))
        emit changed();
}
void AndroidOTAController::setVersionName(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_versionName, value))
        emit changed();
}
void AndroidOTAController::setVersionCode(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_versionCode, value))
        emit changed();
}
void AndroidOTAController::setAppName(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_appName, value))
        emit changed();
}
void AndroidOTAController::setMinSdk(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_minSdk, value))
        emit changed();
}
void AndroidOTAController::setNotes(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_notes, value))
        emit changed();
}

void AndroidOTAController::setConfig(const AndroidOTAConfig &config) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_config = config;
    configDidChange();
    emit changed();
}

void AndroidOTAController::configDidChange() { m_defaults.setJsonText(configKey, m_config.toJson()); }

void AndroidOTAController::acceptAPK(const QString &path) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const QFileInfo file(path);
    const QString extension = file.suffix().toLower();
    if (extension == QLatin1String("aab")) {
        m_readError = tr("AAB 는 기기에 바로 설치할 수 없습니다. 같은 빌드의 APK(예: universal APK)를 선택하세요.");
        emit changed();
        return;
    }
    if (extension != QLatin1String("apk")) {
        m_readError = tr("APK 파일만 받습니다: %1").arg(file.fileName());
        emit changed();
        return;
    }
    const ResultGuard guard(this, m_readGeneration);
    m_writeGeneration.invalidate();
    m_apkPath = path;
    m_output.reset();
    m_generateError.clear();
    m_readError.clear();
    m_signingWarnings.clear();
    m_iconPNG.reset();
    m_isReading = true;
    m_isGenerating = false;
    emit changed();
    runOffThread([reader = m_reader, path] { return reader(path); })
        .then(this, [this, guard](const Outcome<ArtifactInspection> &outcome) {
            if (guard.stillCurrent())
                applyReadResult(outcome);
        });
}

void AndroidOTAController::applyReadResult(const Outcome<ArtifactInspection> &outcome) {
    m_isReading = false;
    if (!outcome) {
        m_readError = tr("APK 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.").arg(outcome.errorText());
        emit changed();
        return;
    }
    const ArtifactInspection &inspection = *outcome;
    m_packageName = inspection.packageName.value_or(QString());
    m_versionName = inspection.version.value_or(QString());
    m_versionCode = inspection.versionCode.value_or(QString());
    m_appName = inspection.appName.value_or(QString());
    m_minSdk = inspection.minSdk.value_or(QString());
    m_iconPNG = OTAPageActions::storeIcon(inspection);
    m_signingWarnings = deriveSigningWarnings(inspection);
    if (!inspection.packageName)
        m_readError = tr("APK 정보를 읽지 못했습니다 (Android SDK build-tools 가 필요합니다) — 아래 값을 직접 입력하세요.");
    emit changed();
}

QStringList AndroidOTAController::deriveSigningWarnings(const ArtifactInspection &inspection) {
    // The inspection's row labels are localised texts; compare in the same language.
    const QString signatureCheck = QCoreApplication::translate("ArtifactInspector", "서명 검증");
    const QString signingKey = QCoreApplication::translate("ArtifactInspector", "서명 키");
    const QString debug = QCoreApplication::translate("ArtifactInspector", "디버그");
    QStringList warnings;
    for (const ArtifactInspection::Row &row : inspection.rows) {
        if (row.tone != ArtifactInspection::Tone::bad)
            continue;
        if (row.label == signatureCheck)
            warnings << tr("서명 검증에 실패한 APK 는 기기에 설치되지 않습니다.");
        else if (row.label == QLatin1String("testOnly"))
            warnings << tr("testOnly APK 는 브라우저로 내려받아 설치할 수 없습니다 (adb install -t 만 가능).");
    }
    for (const ArtifactInspection::Row &row : inspection.rows) {
        if (row.label == signingKey && row.value.contains(debug)) {
            warnings << tr("디버그 키로 서명돼 있습니다. 릴리스 키로 서명한 앱이 설치된 기기에는 업데이트로 설치되지 않습니다.");
            break;
        }
    }
    return warnings;
}

std::optional<QString> AndroidOTAController::blockingReason() const {
    if (m_apkPath.isEmpty())
        return tr("APK 파일을 선택하세요.");
    if (m_isReading)
        return tr("APK 정보를 읽는 중입니다.");
    if (m_isGenerating)
        return tr("설치 파일을 만드는 중입니다.");
    if (trim(m_packageName).isEmpty())
        return tr("패키지 이름을 입력하세요.");
    return AndroidOTADistribution::validate(m_config);
}

void AndroidOTAController::generate() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (blockingReason())
        return;
    const QString apk = m_apkPath;
    const ResultGuard guard(this, m_writeGeneration);
    AndroidOTADistribution::AppInfo info;
    info.packageName = trim(m_packageName);
    info.versionName = trim(m_versionName);
    info.versionCode = trim(m_versionCode);
    info.appName = trim(m_appName);
    if (info.appName.isEmpty())
        info.appName = QFileInfo(apk).completeBaseName();
    info.minSdk = trim(m_minSdk);
    info.notes = OTADistribution::changelogLines(m_notes);
    info.iconPNG = m_iconPNG;
    const AndroidOTAConfig config = m_config;
    const std::optional<QByteArray> brandIcon = OTADistribution::appIconPNG();
    m_isGenerating = true;
    m_generateError.clear();
    m_output.reset();
    emit changed();
    runOffThread(m_writes, [writer = m_writer, apk, info, config, brandIcon] { return writer(apk, info, config, brandIcon); })
        .then(this, [this, guard](const Outcome<AndroidOTADistribution::Output> &outcome) {
            if (OTAPageActions::applyWriteOutcome(guard, outcome, m_isGenerating, m_output, m_generateError,
                                                  tr("설치 파일을 만들지 못했습니다: %1")))
                emit changed();
        });
}

void AndroidOTAController::copyInstallAddress() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_output)
        return;
    const bool page = m_output->pageURL.has_value();
    OTAPageActions::copyToPasteboard(page ? *m_output->pageURL : m_output->apkURL);
    showToast(page ? tr("설치 페이지 주소 복사됨") : tr("APK 주소 복사됨"));
}

void AndroidOTAController::revealInFinder() {
    QString path = m_apkPath;
    if (m_output)
        path = m_output->htmlPath.value_or(m_output->qrPath.value_or(m_apkPath));
    OTAPageActions::revealIfExists(path);
}

void AndroidOTAController::showToast(const QString &text) { m_toast.show(text); }

AndroidOTADistribution::Output AndroidOTAController::defaultWriter(const QString &apkPath,
                                                                   const AndroidOTADistribution::AppInfo &info,
                                                                   const AndroidOTAConfig &config,
                                                                   const std::optional<QByteArray> &brandIcon) {
    const QString folder = OTADistribution::prepareOutputFolder(apkPath, QFileInfo(apkPath).absolutePath());
    return AndroidOTADistribution::write(apkPath, info, config, brandIcon, folder, QDateTime::currentDateTime());
}
