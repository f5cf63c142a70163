#include "ota/views/OTAGeneratorPage.h"

#include "base/TextRules.h"
#include "ota/OTAGeneratorCore.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

OTAGeneratorPage::OTAGeneratorPage(OTAGeneratorCore &generator, Look look, QWidget *parent)
    : QWidget(parent), m_generator(generator), m_look(std::move(look)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new OTAPageFrame(m_look.title, m_look.description, [this](QWidget *parent) { return buildColumns(parent); },
                               this);
    layout->addWidget(m_frame);
    connect(&m_generator, &OTAGeneratorCore::changed, this, &OTAGeneratorPage::refresh);
    refresh();
}

QWidget *OTAGeneratorPage::columns() const { return m_frame->columns(); }

QWidget *OTAGeneratorPage::buildColumns(QWidget *parent) {
    m_makeRow = new OTAMakeRow(m_look.makeHelp, [this] { m_generator.generate(); }, parent);
    m_result = new OTAResultPanel([this] { m_generator.copyInstallAddress(); }, [this] { m_generator.revealInFinder(); },
                                  parent);
    // The notes on the address come once it is right, just as the button can be pressed: under
    // the button, they never move it from under the pointer.
    m_warnings = new OTANoticeColumn(12, parent);
    QWidget *columns =
        makeOTAColumns(parent, {buildDropZone(parent), buildAppSection(parent), buildAddressSection(parent), m_makeRow, m_warnings},
                       m_result);
    // Built after the first refresh: show the generator's state at once.
    QMetaObject::invokeMethod(this, &OTAGeneratorPage::refresh, Qt::QueuedConnection);
    return columns;
}

QWidget *OTAGeneratorPage::buildDropZone(QWidget *parent) {
    // Dashed while no file is chosen, solid once one is.
    m_dropZone = new FileDropZone(12, FileDropZone::Outline::dashedUntilFilled, parent);
    m_dropZone->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *content = new QVBoxLayout(m_dropZone);
    content->setContentsMargins(16, 16, 16, 16);
    content->setSpacing(10);
    connect(m_dropZone, &FileDropZone::fileDropped, this, [this](const QString &path) { m_generator.accept(path); });
    m_artifact = new OTAArtifactRow(m_look.artifact, m_look.artifactIconWidth, m_look.wrapsArtifactTexts,
                                    [this] { chooseFile(); }, m_dropZone);
    m_readingRow = makeOTAReadingRow(m_look.reading, m_dropZone);
    m_dropNotices = new OTANoticeColumn(10, m_dropZone);
    for (QWidget *row : {static_cast<QWidget *>(m_artifact), m_readingRow, static_cast<QWidget *>(m_dropNotices)})
        content->addWidget(row);
    return m_dropZone;
}

QWidget *OTAGeneratorPage::buildAppSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_readNote = new VeskLabel(m_look.readNote, 11.5, QFont::Normal, VeskColor::inkTertiary, surface);
    surface->addContent(new VeskSectionTitle(tr("앱 정보"), std::nullopt, m_readNote, surface));

    m_identifier = new OTATextField(QStringLiteral("com.example.app"), true, surface);
    m_appName = new OTATextField(m_look.appNamePlaceholder, false, surface);
    m_version = new OTATextField(QStringLiteral("1.0.0"), true, surface);
    m_build = new OTATextField(QStringLiteral("1"), true, surface);
    m_notes = new OTANotesEditor(surface);
    m_identifierField = new OTALabeledField(m_look.identifierTitle, m_identifier->chrome(), surface);
    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(makeOTAFieldRow(fields, {m_identifierField, new OTALabeledField(tr("앱 이름"), m_appName->chrome(), fields)}));
    auto *version = new OTALabeledField(m_look.versionTitle, m_version->chrome(), fields);
    auto *build = new OTALabeledField(m_look.buildTitle, m_build->chrome(), fields);
    if (m_look.hasMinSdk) {
        m_minSdk = new OTATextField(QStringLiteral("24"), true, surface);
        column->addWidget(makeOTAFieldRow(
            fields, {version, build, new OTALabeledField(QStringLiteral("minSdk"), m_minSdk->chrome(), fields)}));
        connect(m_minSdk, &QLineEdit::textEdited, &m_generator, &OTAGeneratorCore::setMinSdk);
    } else {
        column->addWidget(makeOTAFieldRow(fields, {version, build}));
    }
    column->addWidget(new OTALabeledField(tr("변경 사항 (선택 · 한 줄에 하나, install.html에 표시)"), m_notes->chrome(), fields));
    surface->addContent(fields);

    connect(m_identifier, &QLineEdit::textEdited, &m_generator, &OTAGeneratorCore::setIdentifier);
    connect(m_appName, &QLineEdit::textEdited, &m_generator, &OTAGeneratorCore::setAppName);
    connect(m_version, &QLineEdit::textEdited, &m_generator, &OTAGeneratorCore::setVersion);
    connect(m_build, &QLineEdit::textEdited, &m_generator, &OTAGeneratorCore::setBuild);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_generator.setNotes(m_notes->toPlainText()); });
    return surface;
}

QWidget *OTAGeneratorPage::buildAddressSection(QWidget *parent) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12, parent);
    m_resolved = new OTAResolvedURLLabel(m_look.addressKind, surface);
    surface->addContent(new VeskSectionTitle(tr("설치 주소"), std::nullopt, m_resolved, surface));

    auto *fields = new QWidget(surface);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    buildAddressFields(fields, column);

    auto *options = new QWidget(fields);
    auto *optionRow = new QHBoxLayout(options);
    optionRow->setContentsMargins(0, 0, 0, 0);
    optionRow->setSpacing(18);
    m_writeHTML = makeOTACheckBox(tr("install.html"), options);
    m_writeQR = makeOTACheckBox(tr("QR 코드"), options);
    for (QCheckBox *box : leadingOptions(options) + QList<QCheckBox *>{m_writeHTML, m_writeQR})
        optionRow->addWidget(box);
    optionRow->addStretch(1);
    bindWriteOptions();
    column->addWidget(options);
    surface->addContent(fields);
    return surface;
}

void OTAGeneratorPage::chooseFile() {
    const QString path = QFileDialog::getOpenFileName(this, m_look.openTitle, QString(), m_look.openFilter);
    if (!path.isEmpty())
        m_generator.accept(path);
}

QStringList OTAGeneratorPage::shownNotices() const { return m_warnings ? m_warnings->texts() : QStringList(); }

QList<QPair<QString, FindingTone>> OTAGeneratorPage::warningNotices(const QStringList &warnings) {
    QList<QPair<QString, FindingTone>> notices;
    for (const QString &warning : warnings)
        notices.append({warning, FindingTone::warn});
    return notices;
}

QStringList OTAGeneratorPage::fileNames(const QStringList &paths) {
    QStringList names;
    for (const QString &path : paths)
        if (!path.isEmpty())
            names << QFileInfo(path).fileName();
    return names;
}

void OTAGeneratorPage::refresh() {
    const OTAGeneratorCore &g = m_generator;
    m_frame->setToast(g.toastMessage());
    if (!m_dropZone)
        return; // the columns are not built yet
    const bool hasFile = !g.artifactPath().isEmpty();

    m_dropZone->setHasFile(hasFile);
    QString subtitle = otaDisplayFolder(g.artifactPath());
    if (g.profileKind())
        subtitle += QStringLiteral(" · ") + tr("%1 프로파일").arg(*g.profileKind());
    m_artifact->refresh(g.artifactPath(), subtitle, m_look.showsArtifactIcon ? g.iconPNG() : std::nullopt);
    m_readingRow->setVisible(g.isReading());
    QList<QPair<QString, FindingTone>> dropNotices;
    if (!g.readError().isEmpty())
        dropNotices.append({g.readError(), FindingTone::warn});
    m_dropNotices->setNotices(dropNotices + warningNotices(g.readWarnings()));

    m_readNote->setVisible(hasFile && !g.isReading() && g.readError().isEmpty());
    m_identifier->show(g.identifier());
    m_appName->show(g.appName());
    m_version->show(g.version());
    m_build->show(g.build());
    if (m_minSdk)
        m_minSdk->show(g.minSdk());
    m_notes->show(g.notes());
    m_identifierField->setFlagged(hasFile && !g.isReading() &&
                                  TextRules::trimmed(g.identifier(), TextRules::TrimSet::spacesAndTabs).isEmpty());

    refreshAddresses();
    m_makeRow->refresh(g.blockingReason(), g.isGenerating(), g.generateError());
    m_result->setContent(resultContent());
}
