#include "ota/views/AndroidOTAView.h"

#include "ota/OTADistribution.h"
#include "platform/PlatformWords.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QVBoxLayout>

AndroidOTAView::AndroidOTAView(AndroidOTAController &controller, QWidget *parent)
    : OTAGeneratorPage(controller, look(), parent), m_controller(controller) {}

OTAGeneratorPage::Look AndroidOTAView::look() {
    Look look;
    look.title = tr("OTA 배포 파일 생성");
    look.description =
        tr("APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「<APK 이름>_OTA」 폴더에 APK와 함께 둡니다. "
           "폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다.");
    look.makeHelp = tr("APK 옆 「<APK 이름>_OTA」 폴더에 APK와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.")
                        .arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return)));
    look.artifact = {tr("APK 파일을 끌어다 놓으세요"), tr("앱 정보는 APK에서 자동으로 읽습니다"), tr("APK 선택…"), tr("다른 APK…")};
    look.artifactIconWidth = 34;
    look.wrapsArtifactTexts = true;
    look.showsArtifactIcon = true;
    look.reading = tr("APK 정보를 읽는 중…");
    look.readNote = tr("APK에서 읽음 · 고칠 수 있음");
    look.appNamePlaceholder = tr("비우면 APK 파일 이름");
    look.identifierTitle = tr("패키지");
    look.versionTitle = QStringLiteral("versionName");
    look.buildTitle = QStringLiteral("versionCode");
    look.hasMinSdk = true;
    look.addressKind = QStringLiteral("APK");
    look.openTitle = tr("OTA 설치 파일을 만들 APK 를 선택하세요");
    look.openFilter = tr("APK (*.apk *.APK)");
    return look;
}

void AndroidOTAView::buildAddressFields(QWidget *fields, QVBoxLayout *column) {
    m_apkURL = new OTATextField(tr("https://files.example.com/app/ 또는 …/<파일>.apk"), true, fields);
    m_title = new OTATextField(tr("비우면 앱 이름"), false, fields);
    m_subtitle = new OTATextField(tr("선택"), false, fields);
    m_apkURLField = new OTALabeledField(QStringLiteral("APK URL (https)"), m_apkURL->chrome(), fields);
    m_apkURLField->keepNoteRoom();
    column->addWidget(m_apkURLField);
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(tr("제목"), m_title->chrome(), fields),
                                               new OTALabeledField(tr("조직 이름"), m_subtitle->chrome(), fields)}));
    bindOTAConfig(m_apkURL, m_controller, &AndroidOTAConfig::apkURL);
    bindOTAConfig(m_title, m_controller, &AndroidOTAConfig::title);
    bindOTAConfig(m_subtitle, m_controller, &AndroidOTAConfig::subtitle);
}

void AndroidOTAView::bindWriteOptions() {
    bindOTAConfig(m_writeHTML, m_controller, &AndroidOTAConfig::writeHTML);
    bindOTAConfig(m_writeQR, m_controller, &AndroidOTAConfig::writeQR);
}

void AndroidOTAView::refreshAddresses() {
    const AndroidOTAController &c = m_controller;
    const AndroidOTAConfig &config = c.config();
    const bool hasAPK = !c.artifactPath().isEmpty();
    resolvedAddress()->setAddress(OTADistribution::resolvedFileURL(
        config.apkURL, hasAPK ? QFileInfo(c.artifactPath()).fileName() : QString(), tr("<파일>.apk")));
    m_apkURL->show(config.apkURL);
    m_title->show(config.title);
    m_subtitle->show(config.subtitle);
    m_writeHTML->setChecked(config.writeHTML);
    m_writeQR->setChecked(config.writeQR);
    // No message before the user has given anything to check.
    m_apkURLField->setNote(hasAPK || !config.apkURL.isEmpty() ? AndroidOTADistribution::validate(config) : std::nullopt);
    m_warnings->setNotices(warningNotices(AndroidOTADistribution::consistencyWarnings(config)));
}

std::optional<OTAResultContent> AndroidOTAView::resultContent() const {
    const AndroidOTAController &c = m_controller;
    const auto &output = c.output();
    if (!output)
        return std::nullopt;
    OTAResultContent r;
    const bool page = output->pageURL.has_value();
    r.qrPath = output->qrPath;
    r.qrCaption = page ? tr("카메라로 찍으면 브라우저에서 설치 페이지가 열립니다") : tr("카메라로 찍으면 APK 다운로드가 시작됩니다");
    r.addressCaption = page ? tr("설치 페이지 주소") : tr("APK 주소");
    r.address = page ? *output->pageURL : output->apkURL;
    r.warnings = output->warnings;
    r.uploadHeading = tr("서버에 올릴 파일 · %1").arg(OTADistribution::normalizedBaseURL(output->apkURL));
    r.fileNames = fileNames({c.artifactPath(), output->htmlPath.value_or(QString()), output->qrPath.value_or(QString())});
    r.digestLine = tr("SHA-256 %1").arg(output->sha256);
    return r;
}
