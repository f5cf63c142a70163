#include "portal/views/ProfileRegenerateSheet.h"

#include "base/DateText.h"
#include "base/ProfileCertKind.h"
#include "kit/VeskTextScale.h"
#include "platform/PlatformWords.h"
#include "portal/views/PortalViewParts.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace ProfileSheetParts;

namespace {

using RegenPhase = ProfileRegenerateController::PhaseKind;
using RegenChange = ProfileRegenerateController::Change;
using StepKind = ProfileRegenerateController::StepKind;

// The red button that starts a deletion on the portal.
class DangerFilledButton : public QAbstractButton {
public:
    DangerFilledButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        VeskStyle::follow(this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    QSize sizeHint() const override {
        const QFontMetrics metrics(labelFont());
        return {metrics.horizontalAdvance(text()) + 32, std::max(VeskTextScale::scaledHeight(34), metrics.height() + 12)};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        if (isEnabled())
            p.fillPath(shape, VeskPalette::resolve(VeskColor::bad, isDown() ? 0.85 : 1.0));
        else
            p.fillPath(shape, VeskPalette::resolve(VeskColor::sunken));
        p.setFont(labelFont());
        p.setPen(isEnabled() ? QColor(Qt::white) : VeskPalette::resolve(VeskColor::inkTertiary));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QFont labelFont() const { return VeskFont::scaled(13.5, QFont::DemiBold); }
};

QString countText(int selected, int selectable) {
    return ProfileRegenerateSheet::tr("%1 / %2 선택").arg(selected).arg(selectable);
}

QStringList changeValues(int old, int now, int added, int removed) {
    QStringList values{QStringLiteral("%1 \u2192").arg(old), QString::number(now)};
    if (added > 0) values << QStringLiteral("+%1").arg(added);
    if (removed > 0) values << QStringLiteral("\u2212%1").arg(removed);
    return values;
}

QWidget *stepIcon(StepKind kind, QWidget *parent) {
    switch (kind) {
    case StepKind::running:
        return new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, parent);
    case StepKind::done:
        return new VeskSymbolView(QStringLiteral("checkmark.circle.fill"), 14, QFont::Normal, VeskColor::ok, true, 1.15,
                                  parent);
    case StepKind::skipped:
        return new VeskSymbolView(QStringLiteral("minus"), 14, QFont::Normal, VeskColor::inkTertiary, true, 1.15,
                                  parent);
    case StepKind::failed:
        return new VeskSymbolView(QStringLiteral("xmark.circle.fill"), 14, QFont::Normal, VeskColor::bad, true, 1.15,
                                  parent);
    case StepKind::pending:
        break;
    }
    return new VeskSymbolView(QStringLiteral("circle"), 14, QFont::Normal, VeskColor::inkTertiary, true, 1.15, parent);
}

} // namespace

ProfileRegenerateSheet::ProfileRegenerateSheet(ProfileRegenerateController &controller,
                                               QSet<QString> identityFingerprints, QWidget *parent)
    : PortalSheet(QSize(900, 660), parent), m_controller(controller), m_fingerprints(std::move(identityFingerprints)) {
    setObjectName(QStringLiteral("regenerateSheet"));
    const RemoteProvisioningProfile &profile = m_controller.profile();
    auto *titleRow = LibraryParts::row(8);
    titleRow->addWidget(m_title);
    titleRow->addWidget(new ProfileKindBadge(profile.kind(), 1, this));
    titleRow->addStretch(1);
    m_header->setSpacing(6);
    m_header->addLayout(titleRow);
    auto *subtitle = new VeskLabel(
        tr("%1 · %2 · 만료 %3")
            .arg(profile.name, profile.bundleIdentifier.isEmpty() ? QStringLiteral("\u2014") : profile.bundleIdentifier,
                 profile.expiryText()),
        12.5, QFont::Normal, VeskColor::inkSecondary, this);
    subtitle->setElide(Qt::ElideMiddle);
    m_header->addWidget(subtitle);

    addReadPages(tr("프로파일의 인증서 · 기기를 읽는 중…"), [this] {
        if (m_controller.phase().kind == RegenPhase::loading) m_controller.prepare();
    });
    m_choices = new QWidget(m_content);
    m_choices->setObjectName(QStringLiteral("regenerateChoices"));
    m_choices->setLayout(LibraryParts::row(0));
    m_pages->addWidget(m_choices);
    m_progress = new QWidget(m_content);
    m_progress->setObjectName(QStringLiteral("regenerateProgress"));
    LibraryParts::column(m_progress, 16, 24);
    m_pages->addWidget(m_progress);

    connect(&m_controller, &ProfileRegenerateController::changed, this, &ProfileRegenerateSheet::scheduleRefresh);
    refresh();
}

bool ProfileRegenerateSheet::kindCarriesDevices() const {
    const auto &spec = m_controller.spec();
    return ProvisioningKinds::profileTypeNeedsDevices(spec ? spec->profileType : m_controller.profile().profileType);
}

QString ProfileRegenerateSheet::title() const {
    switch (m_controller.phase().kind) {
    case RegenPhase::running:
        return tr("다시 만드는 중…");
    case RegenPhase::done:
        return tr("다시 만들었습니다");
    default:
        break;
    }
    return kindCarriesDevices() ? tr("프로파일 다시 만들기") : tr("프로파일 갱신");
}

QStringList ProfileRegenerateSheet::deviceChangeValues() const {
    return changeValues(m_controller.oldDeviceCount(), int(m_controller.selectedDeviceIDs().size()),
                        m_controller.addedDeviceCount(), m_controller.removedDeviceCount());
}

QStringList ProfileRegenerateSheet::expiryChangeValues() const {
    const auto expiry = m_controller.projectedExpiry();
    return {QStringLiteral("%1 \u2192").arg(m_controller.profile().expiryText()),
            expiry ? DateText::day(*expiry) : QStringLiteral("\u2014")};
}

QStringList ProfileRegenerateSheet::certificateChangeValues() const {
    const auto &spec = m_controller.spec();
    return changeValues(spec ? int(spec->certificates.size()) : 0, int(m_controller.selectedCertificateIDs().size()),
                        m_controller.addedCertificateCount(), m_controller.removedCertificateCount());
}

QString ProfileRegenerateSheet::contentPage() const {
    if (const QString read = readPage(); !read.isEmpty()) return read;
    QWidget *current = m_pages->currentWidget();
    if (current == m_choices) return QStringLiteral("choices");
    if (current == m_progress) return QStringLiteral("progress");
    return QStringLiteral("loading");
}

PortalSheet::Stage ProfileRegenerateSheet::stage() const {
    const ProfileRegenerateController::Phase &phase = m_controller.phase();
    // The portal deletes and creates while it runs: the sheet stays until the user saw the end.
    return Stage::of(phase.kind == RegenPhase::loading, phase.kind == RegenPhase::loadFailed, phase.message.text(),
                     phase.kind == RegenPhase::running);
}

void ProfileRegenerateSheet::refreshPages() {
    switch (m_controller.phase().kind) {
    case RegenPhase::loading:
    case RegenPhase::loadFailed:
        break;
    case RegenPhase::ready:
        refreshChoices();
        m_pages->setCurrentWidget(m_choices);
        break;
    case RegenPhase::running:
    case RegenPhase::done:
    case RegenPhase::failed:
        refreshProgress();
        m_pages->setCurrentWidget(m_progress);
        break;
    }
}

QWidget *ProfileRegenerateSheet::summaryRow(const QString &label, const QStringList &values, QWidget *parent) const {
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("summaryRow"));
    row->setProperty("values", values);
    auto *layout = LibraryParts::row(4);
    row->setLayout(layout);
    layout->addWidget(new VeskLabel(label, 12, QFont::Normal, VeskColor::inkSecondary, row));
    layout->addStretch(1);
    for (int i = 0; i < values.size(); ++i) {
        QString value = values.at(i);
        // The arrow after the old value is drawn as a symbol, as the kit draws every arrow.
        const bool arrow = value.endsWith(QStringLiteral(" \u2192"));
        if (arrow) value.chop(2);
        VeskTint color = i == 0 ? VeskTint(VeskColor::inkTertiary) : VeskTint(VeskColor::ink);
        if (i > 1) color = value.startsWith(QLatin1Char('+')) ? VeskColor::ok : VeskColor::bad;
        layout->addWidget(new VeskLabel(value, 12, i == 1 ? QFont::DemiBold : QFont::Normal, color, row));
        if (arrow)
            layout->addWidget(new VeskSymbolView(QStringLiteral("arrow.right"), 11, QFont::Normal,
                                                 VeskColor::inkTertiary, true, 1.15, row));
    }
    return row;
}

void ProfileRegenerateSheet::refreshChoices() {
    auto *form = static_cast<QHBoxLayout *>(m_choices->layout());
    PortalViewParts::clear(form);

    // Certificates.
    auto *certificates = new QWidget(m_choices);
    auto *certificateLayout = LibraryParts::column(certificates, 8);
    certificateLayout->setContentsMargins(20, 16, 20, 16);
    int selectableCertificates = 0;
    bool oldStillValid = false;
    for (const auto &candidate : m_controller.certificateCandidates()) {
        if (!candidate.isExpired) ++selectableCertificates;
        if (candidate.wasInProfile && !candidate.isExpired) oldStillValid = true;
    }
    // The count goes under the title when large text leaves no room beside it, as in the devices'
    // header, rather than widen the sheet past its window.
    auto *certificateHeaderBox = new QWidget(certificates);
    certificateHeaderBox->setObjectName(QStringLiteral("certificateHeader"));
    auto *certificateHeader = new FlowLayout(8, certificateHeaderBox);
    certificateHeader->setContentsMargins(0, 0, 0, 0);
    certificateHeader->addWidget(
        new VeskLabel(tr("인증서"), 12.5, QFont::DemiBold, VeskColor::ink, certificateHeaderBox));
    certificateHeader->addWidget(
        new VeskLabel(countText(int(m_controller.selectedCertificateIDs().size()), selectableCertificates), 11.5,
                      QFont::Normal, VeskColor::inkSecondary, certificateHeaderBox));
    certificateLayout->addWidget(certificateHeaderBox);
    if (const auto parsed = ProvisioningKinds::fromAscProfileType(m_controller.profile().profileType)) {
        const QString word = parsed->first == ProvisioningKind::development ? QStringLiteral("Development")
                                                                            : QStringLiteral("Distribution");
        auto *shown = new VeskLabel(tr("%1 인증서만 보입니다").arg(word), 11, QFont::Normal, VeskColor::inkTertiary,
                                    certificates);
        shown->setWrap(true);
        certificateLayout->addWidget(shown);
    }
    QWidget *certificateList = nullptr;
    certificateLayout->addWidget(scrollList(certificates, &certificateList, 2), 1);
    for (const auto &candidate : m_controller.certificateCandidates()) {
        CertificateLook look;
        look.certificate = candidate.certificate;
        look.isSelected = m_controller.selectedCertificateIDs().contains(candidate.certificate.id);
        look.isExpired = candidate.isExpired;
        look.isOnThisComputer = m_fingerprints.contains(candidate.certificate.sha1.toUpper());
        look.change = m_controller.certificateChange(candidate);
        certificateList->layout()->addWidget(certificateLine(
            look, [this, candidate] { m_controller.toggleCertificate(candidate); }, certificateList));
    }
    static_cast<QVBoxLayout *>(certificateList->layout())->addStretch(1);
    if (!oldStillValid) {
        auto *notice = new LibraryFill(VeskColor::canvas, certificates);
        notice->setObjectName(QStringLiteral("allExpiredNotice"));
        notice->setShape(8);
        auto *noticeLayout = LibraryParts::column(notice, 0, 10);
        auto *text =
            new VeskLabel(tr("예전 프로파일의 인증서가 모두 만료됐습니다. 유효한 인증서를 골라 이어서 만드세요."), 11.5,
                          QFont::Normal, VeskColor::inkSecondary, notice);
        text->setWrap(true);
        noticeLayout->addWidget(text);
        certificateLayout->addWidget(notice);
    }
    form->addWidget(certificates, 1);
    form->addWidget(LibraryParts::divider(m_choices));

    // Devices.
    auto *devices = new QWidget(m_choices);
    auto *deviceLayout = LibraryParts::column(devices, 10);
    deviceLayout->setContentsMargins(20, 16, 20, 16);
    const auto &spec = m_controller.spec();
    const bool devicesApply = spec && ProvisioningKinds::profileTypeNeedsDevices(spec->profileType);
    if (devicesApply) {
        int selectable = 0;
        for (const auto &candidate : m_controller.candidates())
            if (!candidate.isDisabled) ++selectable;
        // The button goes to a line of its own when large text leaves no room beside the count.
        auto *headerBox = new QWidget(devices);
        auto *header = new FlowLayout(8, headerBox);
        header->setContentsMargins(0, 0, 0, 0);
        header->addWidget(new VeskLabel(tr("넣을 기기"), 12.5, QFont::DemiBold, VeskColor::ink, headerBox));
        header->addWidget(new VeskLabel(countText(int(m_controller.selectedDeviceIDs().size()), selectable), 11.5,
                                        QFont::Normal, VeskColor::inkSecondary, headerBox));
        auto *all = new VeskOutlineButton(tr("모두 선택"), false, 24, headerBox);
        all->setObjectName(QStringLiteral("selectAllDevices"));
        connect(all, &QAbstractButton::clicked, this, [this] { m_controller.selectAllDevices(); });
        header->addWidget(all);
        deviceLayout->addWidget(headerBox);
        if (m_controller.candidates().isEmpty()) {
            auto *empty = new VeskLabel(tr("이 플랫폼에 등록된 기기가 없습니다. 기기 탭에서 먼저 등록하세요."), 12,
                                        QFont::Normal, VeskColor::inkTertiary, devices);
            empty->setWrap(true);
            deviceLayout->addWidget(empty);
            deviceLayout->addStretch(1);
        } else {
            QWidget *list = nullptr;
            deviceLayout->addWidget(scrollList(devices, &list, 2), 1);
            for (const auto &candidate : m_controller.candidates()) {
                const bool selected = m_controller.selectedDeviceIDs().contains(candidate.device.id);
                const RegenChange change = m_controller.deviceChange(candidate);
                auto *row = clickRow(candidate.device.name, [this, candidate] { m_controller.toggleDevice(candidate); }, list);
                row->setObjectName(QStringLiteral("deviceRow"));
                row->setProperty("deviceID", candidate.device.id);
                row->setProperty("selected", selected);
                row->setFill(changeTint(change), 7);
                row->setEnabled(!candidate.isDisabled);
                auto *rowLayout = LibraryParts::row(10);
                rowLayout->setContentsMargins(10, 7, 10, 7);
                row->setLayout(rowLayout);
                rowLayout->addWidget(checkSymbol(selected, candidate.isDisabled, row));
                auto *name = new VeskLabel(candidate.device.name, 12.5,
                                           change == RegenChange::added ? QFont::DemiBold : QFont::Normal,
                                           selected ? VeskColor::ink : VeskColor::inkTertiary, row);
                name->setWrap(true);
                name->setWholeWords(true);
                rowLayout->addWidget(name, 1);
                if (change == RegenChange::added) {
                    rowLayout->addWidget(new VeskLabel(tr("+ 추가"), 10.5, QFont::DemiBold, VeskColor::ok, row));
                } else if (change == RegenChange::removed) {
                    rowLayout->addWidget(new VeskLabel(tr("\u2212 빼기"), 10.5, QFont::DemiBold, VeskColor::bad, row));
                } else {
                    auto *tail = new VeskLabel(candidate.device.deviceClassName() + QStringLiteral(" \u2026") +
                                                   candidate.device.udid.right(6),
                                               11, QFont::Normal, VeskColor::inkTertiary, row);
                    tail->setFontSpec(11, QFont::Normal, true);
                    rowLayout->addWidget(tail);
                }
                list->layout()->addWidget(row);
            }
            static_cast<QVBoxLayout *>(list->layout())->addStretch(1);
        }
    } else {
        deviceLayout->addWidget(
            new VeskLabel(tr("기기 목록이 없는 종류입니다"), 13, QFont::DemiBold, VeskColor::ink, devices));
        auto *text = new VeskLabel(
            tr("%1 프로파일은 기기를 넣지 않습니다. 같은 이름 · 번들 ID 로 새로 만들어 만료일을 늘립니다.")
                .arg(ProfileCertKinds::displayName(m_controller.profile().kind())),
            12, QFont::Normal, VeskColor::inkSecondary, devices);
        text->setWrap(true);
        deviceLayout->addWidget(text);
        deviceLayout->addStretch(1);
    }
    form->addWidget(devices, 1);
    form->addWidget(LibraryParts::divider(m_choices));

    // What changes.
    // 282 wide at least, as wide as its rows need with larger text, sharing the rest of the
    // sheet with the other two columns; it scrolls when taller than the sheet.
    auto *confirmScroll = new VeskColumnScroll(282, m_choices);
    confirmScroll->setFrameShape(QFrame::NoFrame);
    auto *confirm = new LibraryFill(VeskColor::canvas, confirmScroll);
    confirm->setObjectName(QStringLiteral("regenerateSummary"));
    confirmScroll->setWidget(confirm);
    auto *confirmLayout = LibraryParts::column(confirm, 14, 18);
    confirmLayout->addWidget(new VeskLabel(tr("바뀌는 점"), 12.5, QFont::DemiBold, VeskColor::ink, confirm));
    auto *summary = LibraryParts::column(nullptr, 8);
    if (devicesApply) summary->addWidget(summaryRow(tr("기기"), deviceChangeValues(), confirm));
    summary->addWidget(summaryRow(tr("만료"), expiryChangeValues(), confirm));
    summary->addWidget(summaryRow(tr("인증서"), certificateChangeValues(), confirm));
    summary->addWidget(summaryRow(tr("이름"), {QString(), tr("그대로")}, confirm));
    auto *expiryNote =
        new VeskLabel(tr("만료일은 1년 뒤와, 고른 인증서 중 가장 먼저 만료되는 날 가운데 이른 쪽입니다."), 10.5,
                      QFont::Normal, VeskColor::inkTertiary, confirm);
    expiryNote->setWrap(true);
    summary->addWidget(expiryNote);
    auto *uuidRow = new QWidget(confirm);
    auto *uuidLayout = LibraryParts::row(4);
    uuidRow->setLayout(uuidLayout);
    uuidLayout->addWidget(new VeskLabel(QStringLiteral("UUID"), 12, QFont::Normal, VeskColor::inkSecondary, uuidRow));
    uuidLayout->addStretch(1);
    uuidLayout->addWidget(new VeskLabel(tr("새로 바뀜"), 12, QFont::DemiBold, VeskColor::orange, uuidRow));
    summary->addWidget(uuidRow);
    confirmLayout->addLayout(summary);
    auto *warning = new LibraryFill(VeskTint(VeskTint(VeskColor::bad).resolve(0.08)), confirm);
    warning->setShape(8);
    auto *warningLayout = LibraryParts::column(warning, 0, 10);
    auto *warningText =
        new VeskLabel(tr("Apple 에서 지금 프로파일을 지우고 같은 이름으로 새로 만듭니다. 되돌릴 수 없습니다. "
                         "UUID 로 지정해 둔 빌드 설정은 새 프로파일로 다시 골라야 합니다."),
                      11.5, QFont::Normal, VeskColor::bad, warning);
    warningText->setWrap(true);
    warningLayout->addWidget(warningText);
    confirmLayout->addWidget(warning);
    auto *cleanup = new QCheckBox(confirm);
    cleanup->setObjectName(QStringLiteral("cleanupOld"));
    cleanup->setChecked(m_controller.cleanupOld());
    connect(cleanup, &QCheckBox::toggled, this, [this](bool on) { m_controller.setCleanupOld(on); });
    confirmLayout->addWidget(wrappedCheck(cleanup, tr("받은 뒤 예전 프로파일 파일 정리"), 12, confirm));
    confirmLayout->addStretch(1);
    form->addWidget(confirmScroll, 1);
}

void ProfileRegenerateSheet::refreshProgress() {
    auto *layout = static_cast<QVBoxLayout *>(m_progress->layout());
    PortalViewParts::clear(layout);
    auto *steps = new LibraryFill(QColor(Qt::transparent), m_progress);
    steps->setObjectName(QStringLiteral("regenerateSteps"));
    steps->setShape(10, VeskColor::hairline, 1);
    auto *stepsLayout = LibraryParts::column(steps, 0);
    const QList<ProfileRegenerateController::Step> all = ProfileRegenerateController::allSteps();
    for (int i = 0; i < all.size(); ++i) {
        const ProfileRegenerateController::StepState state = m_controller.stepState(all.at(i));
        auto *row = new QWidget(steps);
        row->setObjectName(QStringLiteral("stepRow"));
        row->setProperty("state", int(state.kind));
        row->setProperty("detail", state.text);
        auto *rowLayout = LibraryParts::row(12);
        rowLayout->setContentsMargins(14, 12, 14, 12);
        row->setLayout(rowLayout);
        QWidget *icon = stepIcon(state.kind, row);
        icon->setFixedWidth(18);
        rowLayout->addWidget(icon);
        rowLayout->addWidget(new VeskLabel(ProfileRegenerateController::stepTitle(all.at(i)), 13, QFont::Normal,
                                           state.kind == StepKind::pending ? VeskColor::inkTertiary : VeskColor::ink,
                                           row));
        rowLayout->addStretch(1);
        if (state.kind == StepKind::done || state.kind == StepKind::skipped || state.kind == StepKind::failed) {
            const bool failed = state.kind == StepKind::failed;
            auto *detail =
                new VeskLabel(state.text, 11.5, QFont::Normal, failed ? VeskColor::bad : VeskColor::inkSecondary, row);
            detail->setWrap(failed);
            detail->setMaxLines(failed ? 2 : 1);
            detail->setElide(Qt::ElideRight);
            detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rowLayout->addWidget(detail, 2);
        }
        stepsLayout->addWidget(row);
        if (i + 1 < all.size()) stepsLayout->addWidget(LibraryParts::divider(steps));
    }
    layout->addWidget(steps);
    const ProfileRegenerateController::Phase &phase = m_controller.phase();
    if (phase.kind == RegenPhase::failed)
        layout->addWidget(new VeskNotice(phase.message.text(), VeskTone::bad, m_progress));
    if (phase.kind == RegenPhase::done && m_controller.outcome()) {
        const auto &outcome = *m_controller.outcome();
        layout->addWidget(new VeskNotice(
            outcome.formUpdated
                ? tr("UUID 가 바뀌었습니다. 앱 빌드 폼이 예전 프로파일을 쓰고 있어 새 것으로 바꿔 두었습니다. "
                     "Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.")
                : tr("UUID 가 바뀌었습니다 (%1). Xcode 프로젝트에 UUID 로 적어 둔 곳은 직접 바꿔야 합니다.")
                      .arg(outcome.profile.uuid),
            VeskTone::warn, m_progress));
    }
    layout->addStretch(1);
}

void ProfileRegenerateSheet::refreshFooter() {
    PortalViewParts::clear(m_footer);
    setDefaultAction({});
    m_footer->setSpacing(8);
    QWidget *bar = m_footer->parentWidget();
    auto note = [&](const QString &text) {
        auto *label = new VeskLabel(text, 11.5, QFont::Normal, VeskColor::inkTertiary, bar);
        label->setObjectName(QStringLiteral("sheetStatus"));
        m_footer->addWidget(label);
    };
    switch (m_controller.phase().kind) {
    case RegenPhase::loading:
    case RegenPhase::loadFailed:
        m_footer->addStretch(1);
        addFooterButton(new VeskOutlineButton(tr("닫기"), false, 34, bar), "sheetClose", [this] { dismiss(); });
        return;
    case RegenPhase::ready: {
        note(tr("API 키 역할: Admin 필요"));
        m_footer->addStretch(1);
        addFooterButton(new VeskOutlineButton(tr("취소"), false, 34, bar), "sheetCancel", [this] { dismiss(); });
        const auto blocked = m_controller.validationMessage();
        auto *start = addFooterButton(
            new DangerFilledButton(kindCarriesDevices() ? tr("지우고 다시 만들기") : tr("지우고 새로 만들기"), bar),
            "sheetStart", [this] { m_controller.run(); });
        start->setEnabled(!blocked);
        start->setToolTip(blocked ? blocked->toHtmlEscaped() : QString());
        return;
    }
    case RegenPhase::running:
        m_footer->addStretch(1);
        note(tr("창을 닫지 마세요"));
        return;
    case RegenPhase::done: {
        const auto &outcome = m_controller.outcome();
        addFinishedFooter(outcome && outcome->installed ? std::optional(outcome->installed->filePath) : std::nullopt);
        return;
    }
    case RegenPhase::failed:
        m_footer->addStretch(1);
        addFooterButton(new VeskOutlineButton(tr("닫기"), false, 34, bar), "sheetClose", [this] { dismiss(); });
        addFooterButton(new VeskFilledButton(tr("다시 시도"), 34, bar), "sheetRetry", [this] { m_controller.run(); });
        return;
    }
}
