#include "ota/views/OTAGeneratorView.h"

#include "ota/OTADistribution.h"
#include "platform/PlatformWords.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QVBoxLayout>

OTAGeneratorView::OTAGeneratorView(OTAGeneratorController &controller, QWidget *parent)
    : OTAGeneratorPage(controller, look(), parent), m_controller(controller) {}

OTAGeneratorPage::Look OTAGeneratorView::look() {
    Look look;
    look.title = tr("OTA 배포 파일 생성");
    look.description =
        tr("Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 "
           "「<IPA 이름>_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다.");
    look.makeHelp = tr("IPA 옆 「<IPA 이름>_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (%1). 같은 이름의 파일이 있으면 덮어씁니다.")
                        .arg(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return)));
    look.artifact = {tr("IPA 파일을 끌어다 놓으세요"), tr("앱 정보는 IPA에서 자동으로 읽습니다"), tr("IPA 선택…"), tr("다른 IPA…")};
    // The iOS row shows the document symbol only: an IPA's icon belongs to the install page.
    look.artifactIconWidth = 30;
    look.reading = tr("IPA 정보를 읽는 중…");
    look.readNote = tr("IPA에서 읽음 · 고칠 수 있음");
    look.appNamePlaceholder = tr("비우면 IPA 파일 이름");
    look.identifierTitle = tr("번들 ID");
    look.versionTitle = tr("버전");
    look.buildTitle = tr("빌드");
    look.addressKind = QStringLiteral("IPA");
    look.openTitle = tr("OTA 설치 파일을 만들 IPA 를 선택하세요");
    look.openFilter = tr("IPA (*.ipa *.IPA)");
    return look;
}

void OTAGeneratorView::buildAddressFields(QWidget *fields, QVBoxLayout *column) {
    m_ipaURL = new OTATextField(tr("https://files.example.com/app/ 또는 …/<파일>.ipa"), true, fields);
    m_manifestURL = new OTATextField(tr("비우면 IPA와 같은 폴더"), true, fields);
    m_subtitle = new OTATextField(tr("선택"), false, fields);
    m_title = new OTATextField(tr("비우면 앱 이름"), false, fields);
    m_icon57 = new OTATextField(tr("https://… 57×57 PNG (선택)"), true, fields);
    m_icon512 = new OTATextField(tr("https://… 512×512 PNG (선택)"), true, fields);
    m_ipaURLField = new OTALabeledField(QStringLiteral("IPA URL (https)"), m_ipaURL->chrome(), fields);
    m_ipaURLField->keepNoteRoom();
    column->addWidget(m_ipaURLField);
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(QStringLiteral("manifest URL"), m_manifestURL->chrome(), fields),
                                               new OTALabeledField(tr("조직 이름"), m_subtitle->chrome(), fields)}));
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(tr("제목"), m_title->chrome(), fields),
                                               new OTALabeledField(tr("아이콘 57 URL"), m_icon57->chrome(), fields),
                                               new OTALabeledField(tr("아이콘 512 URL"), m_icon512->chrome(), fields)}));
    bindOTAConfig(m_ipaURL, m_controller, &OTAConfig::ipaURL);
    bindOTAConfig(m_manifestURL, m_controller, &OTAConfig::manifestURL);
    bindOTAConfig(m_subtitle, m_controller, &OTAConfig::subtitle);
    bindOTAConfig(m_title, m_controller, &OTAConfig::title);
    bindOTAConfig(m_icon57, m_controller, &OTAConfig::displayImageURL);
    bindOTAConfig(m_icon512, m_controller, &OTAConfig::fullSizeImageURL);
}

QList<QCheckBox *> OTAGeneratorView::leadingOptions(QWidget *options) {
    QCheckBox *manifest = makeOTACheckBox(QStringLiteral("manifest.plist"), options);
    manifest->setChecked(true);
    manifest->setEnabled(false);
    manifest->setToolTip(tr("manifest는 항상 만듭니다"));
    return {manifest};
}

void OTAGeneratorView::bindWriteOptions() {
    bindOTAConfig(m_writeHTML, m_controller, &OTAConfig::writeHTML);
    bindOTAConfig(m_writeQR, m_controller, &OTAConfig::writeQR);
}

void OTAGeneratorView::refreshAddresses() {
    const OTAGeneratorController &c = m_controller;
    const OTAConfig &config = c.config();
    const bool hasIPA = !c.artifactPath().isEmpty();
    resolvedAddress()->setAddress(OTADistribution::resolvedFileURL(
        config.ipaURL, hasIPA ? QFileInfo(c.artifactPath()).fileName() : QString(), tr("<파일>.ipa")));
    m_ipaURL->show(config.ipaURL);
    m_manifestURL->show(config.manifestURL);
    m_subtitle->show(config.subtitle);
    m_title->show(config.title);
    m_icon57->show(config.displayImageURL);
    m_icon512->show(config.fullSizeImageURL);
    m_writeHTML->setChecked(config.writeHTML);
    m_writeQR->setChecked(config.writeQR);
    m_ipaURLField->setNote(OTADistribution::validateURLs(config));
    m_warnings->setNotices(warningNotices(IOSOTAWriter::urlWarnings(config)));
}

std::optional<OTAResultContent> OTAGeneratorView::resultContent() const {
    const OTAGeneratorController &c = m_controller;
    const auto &output = c.output();
    if (!output)
        return std::nullopt;
    OTAResultContent r;
    const bool page = output->installPageURL.has_value();
    r.qrPath = output->qrPath;
    r.qrCaption = page ? tr("카메라로 찍으면 Safari에서 설치 페이지가 열립니다") : tr("카메라로 찍으면 설치 링크가 열립니다");
    r.addressCaption = page ? tr("설치 페이지 주소") : tr("설치 링크");
    r.address = page ? *output->installPageURL : output->installLink;
    r.warnings = output->warnings;
    r.uploadHeading = tr("서버에 올릴 파일 · %1")
                          .arg(output->ipaURL.isEmpty() ? tr("IPA와 같은 폴더") : OTADistribution::normalizedBaseURL(output->ipaURL));
    r.fileNames = fileNames({c.artifactPath(), output->manifestPath, output->htmlPath.value_or(QString()),
                             output->qrPath.value_or(QString())});
    return r;
}
