#include "ios/views/ExportFormView.h"

#include "ios/IPAArchiveExporter.h"
#include "ios/IPAFormController.h"
#include "ios/views/ExportFormParts.h"
#include "ota/OTADistribution.h"
#include "ota/views/OTAPageWidgets.h"
#include "ui/DeskPanel.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

// The options step of the iOS build form: what is kept, what follows the build, the OTA install
// files and the App Store Connect upload.

namespace {

using namespace ExportFormParts;
using WidgetBox::column;
using WidgetBox::flow;
using WidgetBox::row;
using OTAField = IPAFormOTA::OTAField;
using Section = IPAFormSections::Section;

// The App Store key row's sunken capsule.
class Capsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, VeskPalette::resolve(VeskColor::sunken, 0.7));
    }
};

QString otaLabel(OTAField field) {
    switch (field) {
    case OTAField::ipaURL: return QCoreApplication::translate("ExportFormView", "IPA URL");
    case OTAField::manifestURL: return QCoreApplication::translate("ExportFormView", "manifest URL (선택)");
    case OTAField::displayImageURL: return QCoreApplication::translate("ExportFormView", "아이콘 57px URL (선택)");
    case OTAField::fullSizeImageURL: return QCoreApplication::translate("ExportFormView", "아이콘 512px URL (선택)");
    }
    return {};
}

QString otaPlaceholder(OTAField field) {
    switch (field) {
    case OTAField::ipaURL:
        return QCoreApplication::translate("ExportFormView", "https://cdn.example.com/app/ 또는 …/<파일>.ipa");
    case OTAField::manifestURL:
        return QCoreApplication::translate("ExportFormView", "비우면 IPA 와 같은 폴더의 <파일>.manifest.plist");
    case OTAField::displayImageURL: return QCoreApplication::translate("ExportFormView", "https://…/icon57.png  57×57 PNG");
    case OTAField::fullSizeImageURL:
        return QCoreApplication::translate("ExportFormView", "https://…/icon512.png  512×512 PNG");
    }
    return {};
}

QString *otaText(OTAConfig &ota, OTAField field) {
    switch (field) {
    case OTAField::ipaURL: return &ota.ipaURL;
    case OTAField::manifestURL: return &ota.manifestURL;
    case OTAField::displayImageURL: return &ota.displayImageURL;
    case OTAField::fullSizeImageURL: return &ota.fullSizeImageURL;
    }
    return &ota.ipaURL;
}

} // namespace

QString ExportFormView::artifactNamePreview() const {
    if (!m_form.hasProject())
        return tr("<파일>");
    return IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                       m_form.makeFileNameContext());
}

QWidget *ExportFormView::optionsPanel() {
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QString name = artifactNamePreview();
    const IPAExportMethod method = m_form.state().exportMethod;

    auto *dsym = checkbox(tr("dSYM 보관 (%1.dSYMs.zip)").arg(name), m_form.state().keepDSYMs, content,
                          [this](bool on) { m_form.setOption(&IPAFormState::keepDSYMs, on); });
    dsym->setToolTip(tr("아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.").arg(name));
    auto *archive = row(content, 4, {new VeskSymbolView(QStringLiteral("archivebox"), 12, QFont::Normal, VeskColor::inkSecondary),
                                     text(tr("아카이브는 항상 보관"), 12, VeskColor::inkSecondary, nullptr)},
                        false);
    archive->setToolTip(m_form.canArchiveHere()
                            ? tr(".xcarchive 는 서명 결과와 상관없이 %1/<yyyy-MM-dd>/ 에 남아 Xcode Organizer 에서도 보입니다. "
                                 "서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.")
                                  .arg(m_form.xcodeArchivesDisplayPath())
                            : tr(".xcarchive 는 Xcode 가 설치된 Mac 에서 빌드할 때 서명 결과와 상관없이 그 Mac 의 Xcode Archives "
                                 "폴더에 남습니다. 이 컴퓨터에는 Xcode 가 없어 아카이브를 만들지 않습니다."));
    rows->addWidget(new FormRow(tr("보관"), flow(content, 18, {dsym, archive}), true, false));

    auto *inspect = checkbox(tr("빌드 후 산출물 검사"), m_form.state().inspectAfterBuild, content,
                             [this](bool on) { m_form.setOption(&IPAFormState::inspectAfterBuild, on); });
    inspect->setToolTip(tr("IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다").arg(name));
    auto *notify = checkbox(tr("완료 알림"), m_form.state().notifyWhenFinished, content,
                            [this](bool on) { m_form.setOption(&IPAFormState::notifyWhenFinished, on); });
    notify->setToolTip(tr("작업이 끝나면 데스크톱 알림을 보냅니다"));
    auto *reveal = checkbox(tr("완료 시 파일 관리자에서 보기"), m_form.state().revealInFinder, content,
                            [this](bool on) { m_form.setOption(&IPAFormState::revealInFinder, on); });
    reveal->setToolTip(tr("성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)"));
    rows->addWidget(new FormRow(tr("빌드 후"), flow(content, 18, {inspect, notify, reveal}),
                                method != IPAExportMethod::development, false));

    if (IPAFormOTA::allowsOTA(method)) {
        const OTAConfig ota = m_form.state().ota;
        auto *enable = checkbox(tr("OTA 설치 파일 생성"), ota.enabled, content, [this](bool on) {
            OTAConfig changed = m_form.state().ota;
            changed.enabled = on;
            m_form.setOption(&IPAFormState::ota, changed);
        });
        const QString about = tr("manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.");
        auto *aboutLabel = text(about, 11, VeskColor::inkTertiary, content);
        aboutLabel->setElide(Qt::ElideRight);
        aboutLabel->setToolTip(about);
        aboutLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *switchRow = row(content, 12, {enable, aboutLabel}, false);
        rows->addWidget(new FormRow(tr("OTA 배포"), switchRow, ota.enabled, false));
        if (ota.enabled) {
            const auto invalid = m_form.otaActive() ? IPAFormOTA::firstInvalidOTAField(ota) : std::nullopt;
            auto *addresses = new QWidget(content);
            auto *addressStack = new QVBoxLayout(addresses);
            addressStack->setContentsMargins(0, 0, 0, 0);
            addressStack->setSpacing(8);
            auto *resolved = new OTAResolvedURLLabel(QStringLiteral("IPA"), addresses);
            const QString ipaName = IPAArchiveExporter::FileNameContext::render(
                                        IPAArchiveExporter::FileNameContext::defaultTemplate(), m_form.makeFileNameContext()) +
                                    QStringLiteral(".ipa");
            resolved->setAddress(OTADistribution::resolvedFileURL(ota.ipaURL, ipaName, tr("<파일>.ipa")));
            resolved->setVisible(!resolved->address().isEmpty());
            auto *resolvedRow = new QHBoxLayout;
            resolvedRow->addStretch();
            resolvedRow->addWidget(resolved);
            addressStack->addLayout(resolvedRow);
            auto *grid = new QGridLayout;
            grid->setHorizontalSpacing(16);
            grid->setVerticalSpacing(10);
            grid->addWidget(otaCell(OTAField::ipaURL, invalid), 0, 0, 1, 2);
            grid->addWidget(otaCell(OTAField::manifestURL, invalid), 1, 0);
            auto *title = lineEdit(ota.title, tr("비우면 앱 이름"), QStringLiteral("otaTitle"), content);
            connect(title, &QLineEdit::textEdited, this, [this](const QString &value) {
                OTAConfig changed = m_form.state().ota;
                changed.title = value;
                m_form.setOption(&IPAFormState::ota, changed);
            });
            grid->addWidget(column(content, 4, {text(tr("제목 (선택)"), 11, VeskColor::inkSecondary, nullptr, false, QFont::Medium),
                                                new VeskFieldChrome(title)}),
                            1, 1);
            grid->addWidget(otaCell(OTAField::displayImageURL, invalid), 2, 0);
            grid->addWidget(otaCell(OTAField::fullSizeImageURL, invalid), 2, 1);
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
            addressStack->addLayout(grid);
            rows->addWidget(new FormRow(tr("설치 주소"), addresses, true, false, Qt::AlignTop, 0));

            auto *html = checkbox(QStringLiteral("install.html"), ota.writeHTML, content, [this](bool on) {
                OTAConfig changed = m_form.state().ota;
                changed.writeHTML = on;
                m_form.setOption(&IPAFormState::ota, changed);
            });
            html->setToolTip(tr("설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다").arg(name));
            auto *qr = checkbox(QStringLiteral("QR"), ota.writeQR, content, [this](bool on) {
                OTAConfig changed = m_form.state().ota;
                changed.writeQR = on;
                m_form.setOption(&IPAFormState::ota, changed);
            });
            qr->setToolTip(tr("설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다").arg(name));
            QList<QWidget *> files{flow(content, 18, {html, qr}),
                                   text(tr("빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · "
                                           "install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 "
                                           "이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다."),
                                        11, VeskColor::inkTertiary, content, true)};
            if (m_form.otaActive())
                for (const OTADistribution::URLWarning &warning :
                     OTADistribution::urlWarnings(ota, OTADistribution::FileNaming::eachBuild)) {
                    const bool plain = warning.iconAdvice;
                    const QString words = warning.text.text();
                    files << text(plain ? words : QStringLiteral("⚠ ") + words, 11,
                                  plain ? VeskColor::inkTertiary : VeskColor::warn, content, true);
                }
            rows->addWidget(new FormRow(tr("설치 파일"), column(content, 6, files), false, false, Qt::AlignTop, 1));
        }
    }

    if (method == IPAExportMethod::appStore) {
        const bool upload = m_form.state().appStoreUploadEnabled;
        auto *enable = checkbox(tr("Export 후 App Store Connect 업로드"), upload, content,
                                [this](bool on) { m_form.setOption(&IPAFormState::appStoreUploadEnabled, on); });
        const QString about = tr("IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.");
        auto *aboutLabel = text(about, 11, VeskColor::inkTertiary, content);
        aboutLabel->setElide(Qt::ElideRight);
        aboutLabel->setToolTip(about);
        aboutLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        rows->addWidget(new FormRow(tr("App Store 업로드"), row(content, 12, {enable, aboutLabel}, false), upload, false));
        if (upload) {
            auto *methods = picker(content);
            methods->setObjectName(QStringLiteral("uploadMethodPicker"));
            methods->addItem(tr("xcodebuild (권장)"), AppStoreUploader::rawValue(AppStoreUploader::Method::xcodebuild));
            methods->addItem(QStringLiteral("altool"), AppStoreUploader::rawValue(AppStoreUploader::Method::altool));
            methods->setCurrentIndex(
                methods->findData(AppStoreUploader::rawValue(m_form.state().appStoreUploadMethod)));
            connect(methods, &QComboBox::activated, this, [this, methods](int index) {
                if (const auto chosen = AppStoreUploader::methodFromRawValue(methods->itemData(index).toString()))
                    m_form.setOption(&IPAFormState::appStoreUploadMethod, *chosen);
            });
            auto *methodChrome = new PickerChrome(methods);
            methodChrome->setToolTip(tr("xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다"));
            const bool altool = m_form.state().appStoreUploadMethod == AppStoreUploader::Method::altool;
            auto *validate =
                checkbox(tr("업로드 전 검증 (--validate-app, altool만)"), m_form.state().appStoreValidateFirst, content,
                         [this](bool on) { m_form.setOption(&IPAFormState::appStoreValidateFirst, on); });
            validate->setEnabled(altool);
            validate->setToolTip(altool ? tr("업로드 전에 altool --validate-app 으로 먼저 검사합니다")
                                        : tr("altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다"));
            rows->addWidget(new FormRow(tr("방식"), flow(content, 16, {methodChrome, validate}), true, false));
            rows->addWidget(new FormRow(tr("API 키"), keyStatusRow(), false, false));
        }
    }
    return DeskPanel::wrapping(IPAFormSections::title(Section::options), nullptr, content);
}

QWidget *ExportFormView::otaCell(OTAField field, std::optional<OTAField> invalid) {
    const bool isInvalid = invalid == field;
    const OTAConfig ota = m_form.state().ota;
    auto *cell = new QWidget;
    auto *stack = new QVBoxLayout(cell);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(text(otaLabel(field), 11, isInvalid ? VeskColor::bad : VeskColor::inkSecondary, cell, false,
                          isInvalid ? QFont::DemiBold : QFont::Medium));
    auto *edit = lineEdit(IPAFormOTA::otaFieldText(ota, field), otaPlaceholder(field),
                          QStringLiteral("ota:%1").arg(static_cast<int>(field)), cell, true);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &value) {
        OTAConfig changed = m_form.state().ota;
        *otaText(changed, field) = value;
        m_form.setOption(&IPAFormState::ota, changed);
    });
    m_otaEdits.insert(field, edit);
    auto *chrome = new VeskFieldChrome(edit, false, cell);
    if (isInvalid)
        ring(chrome, true);
    stack->addWidget(chrome);
    if (isInvalid && m_form.otaActive())
        if (const auto message = OTADistribution::validateURLs(ota))
            stack->addWidget(text(*message, 11, VeskColor::bad, cell, true));
    const bool pointed = m_highlighted == FormFocusTarget::ota && (isInvalid || (field == OTAField::ipaURL && !invalid));
    if (pointed)
        ring(cell, true);
    if (field == OTAField::ipaURL)
        m_anchors.insert(FormFocusTarget::ota, cell);
    return cell;
}

QWidget *ExportFormView::keyStatusRow() {
    const IPAFormController::ConnectKeyStatus status = m_form.connectKeyStatus();
    auto *capsule = new Capsule;
    capsule->setObjectName(QStringLiteral("ExportOutputOptionsPanel.appStoreKey"));
    auto *layout = new QHBoxLayout(capsule);
    layout->setContentsMargins(10, 7, 10, 7);
    layout->setSpacing(10);
    if (status.isChecking)
        layout->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, capsule));
    else
        layout->addWidget(new VeskSymbolView(status.isReady ? QStringLiteral("key") : QStringLiteral("exclamationmark.triangle.fill"),
                                             11, QFont::DemiBold, status.isReady ? VeskColor::inkSecondary : VeskColor::bad,
                                             true, 1.15, capsule));
    auto *statusText = text(status.text, 12,
                            status.isReady ? VeskColor::ink : status.isChecking ? VeskColor::inkTertiary : VeskColor::bad, capsule);
    statusText->setElide(Qt::ElideMiddle);
    statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusText->setToolTip(
        status.isReady ? tr("Team ID %1 에 맞춰 자동으로 고른 키입니다\n%2")
                             .arg(m_form.state().teamID.isEmpty() ? tr("미상") : m_form.state().teamID, status.text)
                       : status.text);
    layout->addWidget(statusText, 1);
    layout->addSpacing(8);
    layout->addWidget(text(status.isReady || status.isChecking ? tr("프로파일 탭 › 프로파일 다운로드에서 관리")
                                                               : tr("프로파일 탭 › 프로파일 다운로드에서 등록 · 관리"),
                           11, VeskColor::inkTertiary, capsule));
    const auto problem = m_form.validationMessage(true);
    ring(capsule, m_highlighted == FormFocusTarget::exportProfiles && problem && !problem->message.isEmpty() &&
                           problem->kind == IPAFormIssueKind::appStoreKeyProblem);
    m_appStoreKeyRow = capsule;
    return capsule;
}
