#include "ota/OTAGeneratorController.h"

#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "ota/OTADistribution.h"
#include "ota/OTAInstallPage.h"
#include "ota/OTAPageActions.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace {


QString trim(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::whitespaceAndNewlines); }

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

OTAGeneratorController::OTAGeneratorController(Defaults &defaults, Reader reader, Writer writer, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_reader(std::move(reader)), m_writer(std::move(writer)),
      m_config(loadConfig(defaults)) {
    connect(&m_toast, &OTAToast::changed, this, &OTAGeneratorController::changed);
}

OTAGeneratorController::~OTAGeneratorController() = default;

void OTAGeneratorController::waitForBackgroundWork() {
    WorkQueue::shared().waitForDone();
    m_writes.waitForDone();
    // The finished work has posted its results to this thread; deliver them now.
    QCoreApplication::sendPostedEvents();
}

OTAConfig OTAGeneratorController::loadConfig(Defaults &defaults) {
    std::optional<OTAConfig> stored;
    if (defaults.contains(configKey)) {
        if (const auto json = defaults.jsonText(configKey))
            stored = OTAConfig::fromJson(*json);
        if (!stored)
            defaults.preserveUnreadable(configKey);
    }
    OTAConfig config = stored.value_or(OTAConfig{});
    config.enabled = true;
    return config;
}

void OTAGeneratorController::setBundleID(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_bundleID, value))
        emit changed();
}
void OTAGeneratorController::setVersion(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_version, value))
        emit changed();
}
void OTAGeneratorController::setBuild(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_build, value))
        emit changed();
}
void OTAGeneratorController::setAppName(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_appName, value))
        emit changed();
}
void OTAGeneratorController::setNotes(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_notes, value))
        emit changed();
}

void OTAGeneratorController::setConfig(const OTAConfig &config) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_config = config;
    configDidChange();
    emit changed();
}

void OTAGeneratorController::configDidChange() {
    m_config.enabled = true;
    m_defaults.setJsonText(configKey, m_config.toJson());
}

void OTAGeneratorController::acceptIPA(const QString &path) {
    DOVENRIK_ASSERT_GUI_THREAD();
    const QFileInfo file(path);
    if (file.suffix().toLower() != QLatin1String("ipa")) {
        m_readError = tr("IPA 파일만 받습니다: %1").arg(file.fileName());
        emit changed();
        return;
    }
    const ResultGuard guard(this, m_readGeneration);
    m_writeGeneration.invalidate();
    m_ipaPath = path;
    m_output.reset();
    m_generateError.clear();
    m_readError.clear();
    m_profileKind.reset();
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

void OTAGeneratorController::applyReadResult(const Outcome<ArtifactInspection> &outcome) {
    m_isReading = false;
    if (!outcome) {
        m_readError = tr("IPA 정보를 읽지 못했습니다: %1 — 아래 값을 직접 입력하세요.").arg(outcome.errorText());
        emit changed();
        return;
    }
    const ArtifactInspection &inspection = *outcome;
    m_bundleID = inspection.bundleID.value_or(QString());
    m_version = inspection.version.value_or(QString());
    m_build = inspection.build.value_or(QString());
    m_appName = inspection.appName.value_or(QString());
    m_profileKind = inspection.profileKind;
    m_iconPNG = OTAPageActions::storeIcon(inspection);
    emit changed();
}

std::optional<QString> OTAGeneratorController::blockingReason() const {
    if (m_ipaPath.isEmpty())
        return tr("IPA 파일을 선택하세요.");
    if (m_isReading)
        return tr("IPA 정보를 읽는 중입니다.");
    if (m_isGenerating)
        return tr("설치 파일을 만드는 중입니다.");
    if (trim(m_bundleID).isEmpty())
        return tr("번들 ID 를 입력하세요.");
    return OTADistribution::validateURLs(m_config);
}

void OTAGeneratorController::generate() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (blockingReason())
        return;
    const ResultGuard guard(this, m_writeGeneration);
    WriteRequest request;
    request.ipaPath = m_ipaPath;
    request.bundleID = trim(m_bundleID);
    request.version = trim(m_version);
    request.build = trim(m_build);
    request.appName = trim(m_appName);
    request.changelog = OTADistribution::changelogLines(m_notes);
    request.config = m_config;
    request.iconPNG = m_iconPNG;
    request.brandIconPNG = OTADistribution::appIconPNG();
    m_isGenerating = true;
    m_generateError.clear();
    m_output.reset();
    emit changed();
    runOffThread(m_writes, [writer = m_writer, request] { return writer(request); })
        .then(this, [this, guard](const Outcome<OTADistribution::OTAOutput> &outcome) {
            if (OTAPageActions::applyWriteOutcome(guard, outcome, m_isGenerating, m_output, m_generateError,
                                                  tr("설치 파일을 만들지 못했습니다: %1")))
                emit changed();
        });
}

void OTAGeneratorController::copyInstallAddress() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (!m_output)
        return;
    const bool page = m_output->installPageURL.has_value();
    OTAPageActions::copyToPasteboard(page ? *m_output->installPageURL : m_output->installLink);
    showToast(page ? tr("설치 페이지 주소 복사됨") : tr("설치 링크 복사됨"));
}

void OTAGeneratorController::revealInFinder() {
    OTAPageActions::revealIfExists(m_output ? m_output->manifestPath : m_ipaPath);
}

void OTAGeneratorController::showToast(const QString &text) { m_toast.show(text); }

OTADistribution::OTAOutput OTAGeneratorController::defaultWriter(const WriteRequest &request) {
    const QFileInfo ipa(request.ipaPath);
    const QString folder = OTADistribution::prepareOutputFolder(request.ipaPath, ipa.absolutePath());
    OTADistribution::SetRequest set;
    set.ipaPath = request.ipaPath;
    set.baseName = ipa.completeBaseName();
    set.bundleID = request.bundleID;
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

std::optional<QString> OTAGeneratorController::appStoreProfileWarning(const std::optional<QString> &profileKind) {
    if (!profileKind || profileKindFromText(*profileKind) != ProfileCertKind::distribution)
        return std::nullopt;
    return tr("이 IPA 는 App Store 배포 프로파일로 서명돼 기기에 OTA 로 설치되지 않습니다. "
              "Ad Hoc · Enterprise · Development 로 서명한 IPA 를 쓰세요.");
}

QStringList OTAGeneratorController::urlWarnings(const OTAConfig &config) {
    const QString iconAdvice = QCoreApplication::translate("OTADistribution", "아이콘 57·512 URL");
    const QString everyBuild = QCoreApplication::translate("OTADistribution", "빌드마다");
    const QString onMaking = tr("만들 때");
    QStringList warnings;
    for (QString warning : OTADistribution::consistencyWarnings(config)) {
        if (warning.startsWith(iconAdvice))
            continue;
        warnings << warning.replace(everyBuild, onMaking);
    }
    return warnings;
}
