#include "ota/views/AndroidOTAView.h"

#include "base/TextRules.h"
#include "ota/AndroidOTAController.h"
#include "ota/OTADistribution.h"
#include "ota/views/OTAPageWidgets.h"
#include "ui/DeferredContent.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

AndroidOTAView::AndroidOTAView(AndroidOTAController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new OTAPageFrame(
        tr("OTA 배포 파일 생성"),
        tr("APK로 설치 페이지(install.html)와 QR 코드를 만들어 APK 옆 「<APK 이름>_OTA」 폴더에 APK와 함께 둡니다. "
           "폴더째 https 서버에 올리면 Android 기기 브라우저에서 내려받아 설치할 수 있습니다. AAB는 기기에 바로 설치할 수 없습니다."),
        [this](QWidget *parent) { return buildColumns(parent); }, this);
    layout->addWidget(m_frame);
    connect(&m_controller, &AndroidOTAController::changed, this, &AndroidOTAView::refresh);
    refresh();
}

QWidget *AndroidOTAView::columns() const { return m_frame->columns(); }

QWidget *AndroidOTAView::buildColumns(QWidget *parent) {
    m_makeRow = new OTAMakeRow(tr("APK 옆 「<APK 이름>_OTA」 폴더에 APK와 설치 파일을 만듭니다 (⌘↩). 같은 이름의 파일이 있으면 덮어씁니다."), [this] { m_controller.generate(); }, parent);
    m_result = new OTAResultPanel([this] { m_controller.copyInstallAddress(); }, [this] { m_controller.revealInFinder(); },
                                  parent);
    QWidget *columns = makeOTAColumns(
        parent, {buildDropZone(parent), buildAppSection(parent), buildAddressSection(parent), m_makeRow}, m_result);
    // Built after the first refresh: show the controller's state at once.
    QMetaObject::invokeMethod(this, &AndroidOTAView::refresh, Qt::QueuedConnection);
    return columns;
}

QWidget *AndroidOTAView::buildDropZone(QWidget *parent) {
    m_dropZone = new OTADropZone(parent);
    connect(m_dropZone, &OTADropZone::fileDropped, this, [this](const QString &path) { m_controller.acceptAPK(path); });
    m_artifact = new OTAArtifactRow({tr("APK 파일을 끌어다 놓으세요"), tr("앱 정보는 APK에서 자동으로 읽습니다"), tr("APK 선택…"),
                                     tr("다른 APK…")},
                                    34, true, [this] { chooseAPK(); }, m_dropZone);
    m_readingRow = makeOTAReadingRow(tr("APK 정보를 읽는 중…"), m_dropZone);
    m_dropNotices = new OTANoticeColumn(10, m_dropZone);
    for (QWidget *row : {static_cast<QWidget *>(m_artifact), m_readingRow, static_cast<QWidget *>(m_dropNotices)})
        m_dropZone->contentLayout()->addWidget(row);
    return m_dropZone;
}

QWidget *AndroidOTAView::buildAppSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_readNote = new VeskLabel(tr("APK에서 읽음 · 고칠 수 있음"), 11.5, QFont::Normal, VeskColor::inkTertiary, surface);
    surface->addContent(new VeskSectionTitle(tr("앱 정보"), std::nullopt, m_readNote, surface));

    m_package = new OTATextField(QStringLiteral("com.example.app"), true, surface);
    m_appName = new OTATextField(tr("비우면 APK 파일 이름"), false, surface);
    m_versionName = new OTATextField(QStringLiteral("1.0.0"), true, surface);
    m_versionCode = new OTATextField(QStringLiteral("1"), true, surface);
    m_minSdk = new OTATextField(QStringLiteral("24"), true, surface);
    m_notes = new OTANotesEditor(surface);
    m_packageField = new OTALabeledField(tr("패키지"), m_package->chrome(), surface);
    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeOTAFieldRow(fields, {m_packageField, new OTALabeledField(tr("앱 이름"), m_appName->chrome(), fields)}));
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(QStringLiteral("versionName"), m_versionName->chrome(), fields),
                                               new OTALabeledField(QStringLiteral("versionCode"), m_versionCode->chrome(), fields),
                                               new OTALabeledField(QStringLiteral("minSdk"), m_minSdk->chrome(), fields)}));
    column->addWidget(new OTALabeledField(tr("변경 사항 (선택 · 한 줄에 하나, install.html에 표시)"), m_notes->chrome(), fields));
    surface->addContent(fields);

    connect(m_package, &QLineEdit::textEdited, &m_controller, &AndroidOTAController::setPackageName);
    connect(m_appName, &QLineEdit::textEdited, &m_controller, &AndroidOTAController::setAppName);
    connect(m_versionName, &QLineEdit::textEdited, &m_controller, &AndroidOTAController::setVersionName);
    connect(m_versionCode, &QLineEdit::textEdited, &m_controller, &AndroidOTAController::setVersionCode);
    connect(m_minSdk, &QLineEdit::textEdited, &m_controller, &AndroidOTAController::setMinSdk);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_controller.setNotes(m_notes->toPlainText()); });
    return surface;
}

QWidget *AndroidOTAView::buildAddressSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_resolved = new OTAResolvedURLLabel(QStringLiteral("APK"), surface);
    surface->addContent(new VeskSectionTitle(tr("설치 주소"), std::nullopt, m_resolved, surface));

    m_apkURL = new OTATextField(tr("https://files.example.com/app/ 또는 …/<파일>.apk"), true, surface);
    m_title = new OTATextField(tr("비우면 앱 이름"), false, surface);
    m_subtitle = new OTATextField(tr("선택"), false, surface);
    m_apkURLField = new OTALabeledField(QStringLiteral("APK URL (https)"), m_apkURL->chrome(), surface);
    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(m_apkURLField);
    column->addWidget(makeOTAFieldRow(fields, {new OTALabeledField(tr("제목"), m_title->chrome(), fields),
                                               new OTALabeledField(tr("조직 이름"), m_subtitle->chrome(), fields)}));
    auto *options = new QWidget(fields);
    auto *optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    optionRow->setSpacing(18);
    m_writeHTML = makeOTACheckBox(tr("install.html"), options);
    m_writeQR = makeOTACheckBox(tr("QR 코드"), options);
    optionRow->addWidget(m_writeHTML);
    optionRow->addWidget(m_writeQR);
    optionRow->addStretch(1);
    column->addWidget(options);
    m_warnings = new OTANoticeColumn(12, fields);
    column->addWidget(m_warnings);
    surface->addContent(fields);

    bindOTAConfig(m_apkURL, m_controller, &AndroidOTAConfig::apkURL);
    bindOTAConfig(m_title, m_controller, &AndroidOTAConfig::title);
    bindOTAConfig(m_subtitle, m_controller, &AndroidOTAConfig::subtitle);
    bindOTAConfig(m_writeHTML, m_controller, &AndroidOTAConfig::writeHTML);
    bindOTAConfig(m_writeQR, m_controller, &AndroidOTAConfig::writeQR);
    return surface;
}

void AndroidOTAView::chooseAPK() {
    const QString path = QFileDialog::getOpenFileName(this, tr("OTA 설치 파일을 만들 APK 를 선택하세요"), QString(),
                                                      tr("APK (*.apk *.APK)"));
    if (!path.isEmpty())
        m_controller.acceptAPK(path);
}

QStringList AndroidOTAView::shownNotices() const { return m_warnings ? m_warnings->texts() : QStringList(); }

void AndroidOTAView::refresh() {
    m_frame->setToast(m_controller.toastMessage());
    if (!m_dropZone)
        return; // the columns are not built yet
    const AndroidOTAController &c = m_controller;
    const bool hasAPK = !c.apkPath().isEmpty();

    m_dropZone->setHasFile(hasAPK);
    m_artifact->refresh(c.apkPath(), otaDisplayFolder(c.apkPath()), c.iconPNG());
    m_readingRow->setVisible(c.isReading());
    QList<QPair<QString, FindingTone>> dropNotices;
    if (!c.readError().isEmpty())
        dropNotices.append({c.readError(), FindingTone::warn});
    for (const QString &warning : c.signingWarnings())
        dropNotices.append({warning, FindingTone::warn});
    m_dropNotices->setNotices(dropNotices);

    m_readNote->setVisible(hasAPK && !c.isReading() && c.readError().isEmpty());
    m_package->show(c.packageName());
    m_appName->show(c.appName());
    m_versionName->show(c.versionName());
    m_versionCode->show(c.versionCode());
    m_minSdk->show(c.minSdk());
    m_notes->show(c.notes());
    m_packageField->setFlagged(hasAPK && !c.isReading() &&
                               TextRules::trimmed(c.packageName(), TextRules::TrimSet::spacesAndTabs).isEmpty());

    const AndroidOTAConfig &config = c.config();
    m_resolved->setAddress(OTADistribution::resolvedFileURL(
        config.apkURL, hasAPK ? QFileInfo(c.apkPath()).fileName() : QString(), tr("<파일>.apk")));
    m_apkURL->show(config.apkURL);
    m_title->show(config.title);
    m_subtitle->show(config.subtitle);
    m_writeHTML->setChecked(config.writeHTML);
    m_writeQR->setChecked(config.writeQR);
    // No message before the user has given anything to check.
    m_apkURLField->setNote(hasAPK || !config.apkURL.isEmpty() ? AndroidOTADistribution::validate(config) : std::nullopt);
    QList<QPair<QString, FindingTone>> warnings;
    for (const QString &warning : AndroidOTADistribution::consistencyWarnings(config))
        warnings.append({warning, FindingTone::warn});
    m_warnings->setNotices(warnings);

    m_makeRow->refresh(c.blockingReason(), c.isGenerating(), c.generateError());

    std::optional<OTAResultContent> content;
    if (const auto &output = c.output()) {
        OTAResultContent r;
        const bool page = output->pageURL.has_value();
        r.qrPath = output->qrPath;
        r.qrCaption = page ? tr("카메라로 찍으면 브라우저에서 설치 페이지가 열립니다") : tr("카메라로 찍으면 APK 다운로드가 시작됩니다");
        r.addressCaption = page ? tr("설치 페이지 주소") : tr("APK 주소");
        r.address = page ? *output->pageURL : output->apkURL;
        r.warnings = output->warnings;
        r.uploadHeading = tr("서버에 올릴 파일 · %1").arg(OTADistribution::normalizedBaseURL(output->apkURL));
        for (const QString &path : {c.apkPath(), output->htmlPath.value_or(QString()), output->qrPath.value_or(QString())})
            if (!path.isEmpty())
                r.fileNames << QFileInfo(path).fileName();
        r.digestLine = tr("SHA-256 %1").arg(output->sha256);
        content = r;
    }
    m_result->setContent(content);
}
