#include "ota/views/OTAGeneratorView.h"

#include "base/TextRules.h"
#include "ota/OTADistribution.h"
#include "ota/OTAGeneratorController.h"
#include "ota/views/OTAPageWidgets.h"
#include "ui/VeskDisplay.h"
#include "ui/DeferredContent.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>


OTAGeneratorView::OTAGeneratorView(OTAGeneratorController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new OTAPageFrame(
        tr("OTA 배포 파일 생성"),
        tr("Ad Hoc · Enterprise · Development로 서명한 IPA로 manifest.plist · install.html · QR 코드를 만들어 IPA 옆 "
           "「<IPA 이름>_OTA」 폴더에 IPA와 함께 둡니다. 폴더째 https 서버에 올리면 기기의 Safari에서 설치할 수 있습니다."),
        [this](QWidget *parent) { return buildColumns(parent); }, this);
    layout->addWidget(m_frame);
    connect(&m_controller, &OTAGeneratorController::changed, this, &OTAGeneratorView::refresh);
    refresh();
}

QWidget *OTAGeneratorView::columns() const { return m_frame->columns(); }

QWidget *OTAGeneratorView::buildColumns(QWidget *parent) {
    m_makeRow = new OTAMakeRow(tr("IPA 옆 「<IPA 이름>_OTA」 폴더에 IPA와 설치 파일을 만듭니다 (⌘↩). 같은 이름의 파일이 있으면 덮어씁니다."), [this] { m_controller.generate(); }, parent);
    m_result = new OTAResultPanel([this] { m_controller.copyInstallAddress(); }, [this] { m_controller.revealInFinder(); },
                                  parent);
    QWidget *columns = makeOTAColumns(
        parent, {buildDropZone(parent), buildAppSection(parent), buildAddressSection(parent), m_makeRow}, m_result);
    // Built after the first refresh: show the controller's state at once.
    QMetaObject::invokeMethod(this, &OTAGeneratorView::refresh, Qt::QueuedConnection);
    return columns;
}

QWidget *OTAGeneratorView::buildDropZone(QWidget *parent) {
    m_dropZone = new OTADropZone(parent);
    connect(m_dropZone, &OTADropZone::fileDropped, this, [this](const QString &path) { m_controller.acceptIPA(path); });
    m_artifact = new OTAArtifactRow({tr("IPA 파일을 끌어다 놓으세요"), tr("앱 정보는 IPA에서 자동으로 읽습니다"), tr("IPA 선택…"),
                                     tr("다른 IPA…")},
                                    30, false, [this] { chooseIPA(); }, m_dropZone);
    m_readingRow = makeOTAReadingRow(tr("IPA 정보를 읽는 중…"), m_dropZone);
    m_dropNotices = new OTANoticeColumn(10, m_dropZone);
    for (QWidget *row : {static_cast<QWidget *>(m_artifact), m_readingRow, static_cast<QWidget *>(m_dropNotices)})
        m_dropZone->contentLayout()->addWidget(row);
    return m_dropZone;
}

QWidget *OTAGeneratorView::buildAppSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_readNote = new VeskLabel(tr("IPA에서 읽음 · 고칠 수 있음"), 11.5, QFont::Normal, VeskColor::inkTertiary, surface);
    surface->addContent(new VeskSectionTitle(tr("앱 정보"), std::nullopt, m_readNote, surface));

    m_bundle = new OTATextField(QStringLiteral("com.example.app"), true, surface);
    m_appName = new OTATextField(tr("비우면 IPA 파일 이름"), false, surface);
    m_version = new OTATextField(QStringLiteral("1.0.0"), true, surface);
    m_build = new OTATextField(QStringLiteral("1"), true, surface);
    m_notes = new OTANotesEditor(surface);
    m_bundleField = new OTALabeledField(tr("번들 ID"), m_bundle->chrome(), surface);
    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeOTAFieldRow(fields, {m_bundleField, new OTALabeledField(tr("앱 이름"), m_appName->chrome(), fields)}));
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(tr("버전"), m_version->chrome(), fields),
                                        new OTALabeledField(tr("빌드"), m_build->chrome(), fields)}));
    column->addWidget(new OTALabeledField(tr("변경 사항 (선택 · 한 줄에 하나, install.html에 표시)"), m_notes->chrome(), fields));
    surface->addContent(fields);

    connect(m_bundle, &QLineEdit::textEdited, &m_controller, &OTAGeneratorController::setBundleID);
    connect(m_appName, &QLineEdit::textEdited, &m_controller, &OTAGeneratorController::setAppName);
    connect(m_version, &QLineEdit::textEdited, &m_controller, &OTAGeneratorController::setVersion);
    connect(m_build, &QLineEdit::textEdited, &m_controller, &OTAGeneratorController::setBuild);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_controller.setNotes(m_notes->toPlainText()); });
    return surface;
}

QWidget *OTAGeneratorView::buildAddressSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_resolved = new OTAResolvedURLLabel(QStringLiteral("IPA"), surface);
    surface->addContent(new VeskSectionTitle(tr("설치 주소"), std::nullopt, m_resolved, surface));

    m_ipaURL = new OTATextField(tr("https://files.example.com/app/ 또는 …/<파일>.ipa"), true, surface);
    m_manifestURL = new OTATextField(tr("비우면 IPA와 같은 폴더"), true, surface);
    m_subtitle = new OTATextField(tr("선택"), false, surface);
    m_title = new OTATextField(tr("비우면 앱 이름"), false, surface);
    m_icon57 = new OTATextField(tr("https://… 57×57 PNG (선택)"), true, surface);
    m_icon512 = new OTATextField(tr("https://… 512×512 PNG (선택)"), true, surface);
    m_ipaURLField = new OTALabeledField(QStringLiteral("IPA URL (https)"), m_ipaURL->chrome(), surface);

    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_ipaURLField);
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(QStringLiteral("manifest URL"), m_manifestURL->chrome(), fields),
                                        new OTALabeledField(tr("조직 이름"), m_subtitle->chrome(), fields)}));
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(tr("제목"), m_title->chrome(), fields),
                                        new OTALabeledField(tr("아이콘 57 URL"), m_icon57->chrome(), fields),
                                        new OTALabeledField(tr("아이콘 512 URL"), m_icon512->chrome(), fields)}));

    auto *options = new QWidget(fields);
    auto *optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    optionRow->setSpacing(18);
    QCheckBox *manifest = makeOTACheckBox(QStringLiteral("manifest.plist"), options);
    manifest->setChecked(true);
    manifest->setEnabled(false);
    manifest->setToolTip(tr("manifest는 항상 만듭니다"));
    m_writeHTML = makeOTACheckBox(tr("install.html"), options);
    m_writeQR = makeOTACheckBox(tr("QR 코드"), options);
    optionRow->addWidget(manifest);
    optionRow->addWidget(m_writeHTML);
    optionRow->addWidget(m_writeQR);
    optionRow->addStretch(1);
    column->addWidget(options);
    m_warnings = new OTANoticeColumn(12, fields);
    column->addWidget(m_warnings);
    surface->addContent(fields);

    bindOTAConfig(m_ipaURL, m_controller, &OTAConfig::ipaURL);
    bindOTAConfig(m_manifestURL, m_controller, &OTAConfig::manifestURL);
    bindOTAConfig(m_subtitle, m_controller, &OTAConfig::subtitle);
    bindOTAConfig(m_title, m_controller, &OTAConfig::title);
    bindOTAConfig(m_icon57, m_controller, &OTAConfig::displayImageURL);
    bindOTAConfig(m_icon512, m_controller, &OTAConfig::fullSizeImageURL);
    bindOTAConfig(m_writeHTML, m_controller, &OTAConfig::writeHTML);
    bindOTAConfig(m_writeQR, m_controller, &OTAConfig::writeQR);
    return surface;
}

void OTAGeneratorView::chooseIPA() {
    const QString path = QFileDialog::getOpenFileName(this, tr("OTA 설치 파일을 만들 IPA 를 선택하세요"), QString(),
                                                      tr("IPA (*.ipa *.IPA)"));
    if (!path.isEmpty())
        m_controller.acceptIPA(path);
}

QStringList OTAGeneratorView::shownNotices() const { return m_warnings ? m_warnings->texts() : QStringList(); }

void OTAGeneratorView::refresh() {
    m_frame->setToast(m_controller.toastMessage());
    if (!m_dropZone)
        return; // the columns are not built yet
    const OTAGeneratorController &c = m_controller;
    const bool hasIPA = !c.ipaPath().isEmpty();

    m_dropZone->setHasFile(hasIPA);
    QString subtitle = otaDisplayFolder(c.ipaPath());
    if (c.profileKind())
        subtitle += QStringLiteral(" · ") + tr("%1 프로파일").arg(*c.profileKind());
    // The iOS row shows the document symbol only: an IPA's icon belongs to the install page.
    m_artifact->refresh(c.ipaPath(), subtitle, std::nullopt);
    m_readingRow->setVisible(c.isReading());
    QList<QPair<QString, FindingTone>> dropNotices;
    if (!c.readError().isEmpty())
        dropNotices.append({c.readError(), FindingTone::warn});
    if (const auto warning = OTAGeneratorController::appStoreProfileWarning(c.profileKind()))
        dropNotices.append({*warning, FindingTone::warn});
    m_dropNotices->setNotices(dropNotices);

    m_readNote->setVisible(hasIPA && !c.isReading() && c.readError().isEmpty());
    m_bundle->show(c.bundleID());
    m_appName->show(c.appName());
    m_version->show(c.version());
    m_build->show(c.build());
    m_notes->show(c.notes());
    m_bundleField->setFlagged(hasIPA && !c.isReading() &&
                              TextRules::trimmed(c.bundleID(), TextRules::TrimSet::spacesAndTabs).isEmpty());

    const OTAConfig &config = c.config();
    m_resolved->setAddress(OTADistribution::resolvedFileURL(
        config.ipaURL, hasIPA ? QFileInfo(c.ipaPath()).fileName() : QString(), tr("<파일>.ipa")));
    m_ipaURL->show(config.ipaURL);
    m_manifestURL->show(config.manifestURL);
    m_subtitle->show(config.subtitle);
    m_title->show(config.title);
    m_icon57->show(config.displayImageURL);
    m_icon512->show(config.fullSizeImageURL);
    m_writeHTML->setChecked(config.writeHTML);
    m_writeQR->setChecked(config.writeQR);
    m_ipaURLField->setNote(OTADistribution::validateURLs(config));
    QList<QPair<QString, FindingTone>> warnings;
    for (const QString &warning : OTAGeneratorController::urlWarnings(config))
        warnings.append({warning, FindingTone::warn});
    m_warnings->setNotices(warnings);

    m_makeRow->refresh(c.blockingReason(), c.isGenerating(), c.generateError());

    std::optional<OTAResultContent> content;
    if (const auto &output = c.output()) {
        OTAResultContent r;
        const bool page = output->installPageURL.has_value();
        r.qrPath = output->qrPath;
        r.qrCaption = page ? tr("카메라로 찍으면 Safari에서 설치 페이지가 열립니다") : tr("카메라로 찍으면 설치 링크가 열립니다");
        r.addressCaption = page ? tr("설치 페이지 주소") : tr("설치 링크");
        r.address = page ? *output->installPageURL : output->installLink;
        r.warnings = output->warnings;
        r.uploadHeading = tr("서버에 올릴 파일 · %1")
                              .arg(output->ipaURL.isEmpty() ? tr("IPA와 같은 폴더")
                                                            : OTADistribution::normalizedBaseURL(output->ipaURL));
        for (const QString &path : {c.ipaPath(), output->manifestPath, output->htmlPath.value_or(QString()),
                                    output->qrPath.value_or(QString())})
            if (!path.isEmpty())
                r.fileNames << QFileInfo(path).fileName();
        content = r;
    }
    m_result->setContent(content);
}
