#include "ios/views/ExportFormView.h"

#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"

#include "ui/ExpiryBadge.h"
#include "ios/views/ExportFormParts.h"
#include "kit/VeskTextScale.h"
#include "platform/Keychain.h"
#include "platform/PlatformWords.h"
#include "ui/DeskPanel.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QComboBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// The signing step of the iOS build form: the export method, a provisioning profile per bundle
// and, behind a disclosure, the signing style, team and certificate.

namespace {

using namespace ExportFormParts;
using WidgetBox::column;
using WidgetBox::flow;
using WidgetBox::row;
using Section = IPAFormSections::Section;

int scaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

// A wide picker (profiles, teams, identities): as wide as its longest item where the step has
// the room (Xcode's automatic profile names pass 420 points), narrower when the room is short;
// its text is cut then rather than pushing the panel past the window.
void fitPicker(PickerChrome *chrome) {
    QComboBox *picker = chrome->picker();
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(14);
    chrome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(chrome, [chrome, picker] {
        // What the style needs for the longest item, padding and chevrons included, asked of the
        // picker as it would size itself to its contents.
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int whole = picker->sizeHint().width();
        picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const QMargins margins = chrome->layout()->contentsMargins();
        chrome->setMaximumWidth(std::max(scaled(420), whole + margins.left() + margins.right()));
    });
}

// A fitted picker and what follows it: the picker takes the row's spare room first, up to its
// longest item, before the space after the row's items does.
QWidget *pickerRow(QWidget *parent, int spacing, const QList<QWidget *> &widgets) {
    QWidget *line = row(parent, spacing, widgets);
    static_cast<QBoxLayout *>(line->layout())->setStretchFactor(widgets.first(), 1);
    return line;
}

std::optional<VeskTint> expiryBorder(ExpiryStatus status) {
    switch (status) {
    case ExpiryStatus::valid: return std::nullopt;
    case ExpiryStatus::expiringSoon: return VeskTint(VeskColor::warn);
    case ExpiryStatus::expired: return VeskTint(VeskColor::bad);
    }
    return std::nullopt;
}

} // namespace

QWidget *ExportFormView::signingPanel() {
    auto *refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("profileRefresh"));
    refresh->setAutoRaise(true);
    refresh->setToolTip(tr("프로필 새로고침"));
    refresh->setAccessibleName(refresh->toolTip());
    refresh->setEnabled(!m_form.signing().isLoadingProfiles());
    refresh->setIcon(VeskSymbol::icon(QStringLiteral("arrow.clockwise"), VeskPalette::inkSecondary(), scaled(14)));
    refresh->setIconSize(QSize(scaled(14), scaled(14)));
    connect(refresh, &QToolButton::clicked, this, [this] { m_form.signing().reloadSigningAssets(); });
    QWidget *accessory = refresh;
    if (m_form.signing().isLoadingProfiles()) {
        accessory = row(nullptr, 0, {new VeskLoadingIndicator(std::nullopt, std::nullopt,
                                                               VeskLoadingIndicator::ControlSize::small),
                                     refresh},
                        false);
        refresh->hide();
    }

    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto *methods = picker(content);
    methods->setObjectName(QStringLiteral("exportMethodPicker"));
    for (IPAExportMethod method : IPAExportMethods::allCases())
        methods->addItem(IPAExportMethods::displayName(method), IPAExportMethods::rawValue(method));
    methods->setCurrentIndex(methods->findData(IPAExportMethods::rawValue(m_form.state().exportMethod)));
    connect(methods, &QComboBox::activated, this, [this, methods](int index) {
        if (const auto method = IPAExportMethods::fromRawValue(methods->itemData(index).toString()))
            m_form.setExportMethod(*method);
    });
    rows->addWidget(new FormRow(tr("Export 방식"), row(content, 0, {new PickerChrome(methods)}), true, false));

    // The anchor of the profile rows, also when there is no row yet.
    auto *profileAnchor = new QWidget(content);
    profileAnchor->setFixedHeight(0);
    rows->addWidget(profileAnchor);
    m_anchors.insert(FormFocusTarget::exportProfiles, profileAnchor);
    if (m_form.signing().exportBundleIDs().isEmpty()) {
        const QString empty = m_form.state().bundleIdentifier.isEmpty() ? tr("스킴을 선택하면 후보가 표시됩니다.")
                                                                        : tr("매칭 프로필이 없습니다.");
        rows->addWidget(new FormRow(tr("프로비저닝"), text(empty, 12, VeskColor::inkTertiary, content), true, false));
    } else {
        for (qsizetype i = 0; i < m_form.signing().exportBundleIDs().size(); ++i)
            rows->addWidget(profileRow(m_form.signing().exportBundleIDs()[i], static_cast<int>(i)));
    }

    auto *disclosure = new QToolButton(content);
    disclosure->setObjectName(QStringLiteral("advancedSigning"));
    disclosure->setAutoRaise(true);
    disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure->setText(tr("고급 서명 설정"));
    disclosure->setFont(VeskFont::scaled(12, QFont::Medium));
    disclosure->setIcon(VeskSymbol::icon(m_form.state().showAdvancedSigning ? QStringLiteral("chevron.down")
                                                                            : QStringLiteral("chevron.right"),
                                         VeskPalette::inkSecondary(), scaled(12)));
    connect(disclosure, &QToolButton::clicked, this,
            [this] { m_form.setShowAdvancedSigning(!m_form.state().showAdvancedSigning); });
    rows->addSpacing(10);
    rows->addWidget(disclosure, 0, Qt::AlignLeft);
    if (m_form.state().showAdvancedSigning) rows->addWidget(signingSection());
    return DeskPanel::wrapping(IPAFormSections::title(Section::signing), accessory, content);
}

QWidget *ExportFormView::profileRow(const QString &bundleID, int index) {
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    const QList<IPAProvisioningProfile> candidates = m_form.signing().candidateProfiles(bundleID);
    const auto chosen = m_form.signing().selectedProfile(bundleID);
    const QDateTime now = m_form.now();
    const ExpiryStatus status =
        SigningRules::expiryStatus(chosen ? chosen->expirationDate : std::nullopt, now);
    const bool isMain = index == 0;

    auto *bundle = text(bundleID, 10.5, VeskColor::inkTertiary, content);
    bundle->setFontSpec(10.5, QFont::Normal, true);
    bundle->setElide(Qt::ElideMiddle);
    stack->addWidget(bundle);

    auto *profiles = picker(content);
    profiles->setObjectName(QStringLiteral("profilePicker:") + bundleID);
    if (candidates.isEmpty())
        profiles->addItem(tr("프로필 없음"), QString());
    else if (!(isMain && chosen))
        profiles->addItem(tr("선택 안 됨"), QString());
    for (const IPAProvisioningProfile &profile : candidates)
        profiles->addItem(profile.summaryText(now), profile.uuid);
    profiles->setCurrentIndex(std::max(0, profiles->findData(chosen ? chosen->uuid : QString())));
    profiles->setEnabled(!candidates.isEmpty());
    connect(profiles, &QComboBox::activated, this, [this, profiles, bundleID](int i) {
        m_form.signing().setExportProfile(bundleID, profiles->itemData(i).toString());
    });
    auto *chrome = new PickerChrome(profiles, 420, expiryBorder(status), content);
    fitPicker(chrome);
    const QString hint = m_form.signing().profileHint(bundleID).value_or(QString());
    QString help;
    if (chosen)
        help = chosen->summaryText(now);
    else if (!candidates.isEmpty())
        help = hint;
    else
        help = hint.isEmpty() ? tr("설치된 프로파일이 없습니다") : tr("설치된 프로파일이 없습니다") + QLatin1Char('\n') + hint;
    chrome->setToolTip(help);
    QWidget *line = pickerRow(content, 8, {chrome, new ExpiryBadge(chosen ? chosen->expirationDate : std::nullopt, now)});
    ring(line, isProfileRowFlagged(bundleID));
    stack->addWidget(line);

    if (!hint.isEmpty())
        stack->addWidget(text(hint, 11, VeskColor::inkTertiary, content, true));
    if (chosen && chosen->certKind() != ProfileCertKind::wildcard &&
        !SigningRules::kindSuits(chosen->certKind(), m_form.state().exportMethod))
        stack->addWidget(text(tr("%1 프로파일은 %2 Export 에 쓸 수 없습니다.")
                                  .arg(ProfileCertKinds::displayName(chosen->certKind()),
                                       IPAExportMethods::displayName(m_form.state().exportMethod)),
                              11, VeskColor::bad, content, true));
    if (chosen && chosen->expirationDate && status != ExpiryStatus::valid) {
        if (status == ExpiryStatus::expired)
            stack->addWidget(text(tr("만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.")
                                      .arg(CodeSignIdentity::expiryDateText(*chosen->expirationDate)),
                                  11, VeskColor::bad, content, true));
        else
            stack->addWidget(
                text(IPAFormSigning::expiryNotice(tr("%1 프로파일").arg(chosen->name), *chosen->expirationDate, now), 11,
                     VeskColor::warn, content, true));
    }
    return new FormRow(m_form.signing().exportBundleLabel(bundleID), content, true, false, Qt::AlignTop);
}

bool ExportFormView::isProfileRowFlagged(const QString &bundleID) const {
    if (m_highlighted != FormFocusTarget::exportProfiles)
        return false;
    const auto problem = m_form.validationMessage(true);
    if (!problem || problem->message.isEmpty())
        return false;
    const auto chosen = m_form.signing().selectedProfile(bundleID);
    if (!chosen)
        return false;
    if (problem->kind == IPAFormIssueKind::profileKindMismatch)
        return chosen->certKind() != ProfileCertKind::wildcard &&
               !SigningRules::kindSuits(chosen->certKind(), m_form.state().exportMethod);
    if (problem->kind == IPAFormIssueKind::profileExpired)
        return SigningRules::expiryStatus(chosen->expirationDate, m_form.now()) == ExpiryStatus::expired;
    return false;
}

QWidget *ExportFormView::signingSection() {
    auto *section = new QWidget;
    auto *rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 8, 0, 0);
    rows->setSpacing(0);
    const IPASigningStyle style = m_form.state().signingStyle;

    auto *styles = picker(section);
    styles->setObjectName(QStringLiteral("signingStylePicker"));
    for (IPASigningStyle each : IPASigningStyles::allCases())
        styles->addItem(IPASigningStyles::displayName(each), IPASigningStyles::rawValue(each));
    styles->setCurrentIndex(styles->findData(IPASigningStyles::rawValue(style)));
    connect(styles, &QComboBox::activated, this, [this, styles](int index) {
        const auto chosen = IPASigningStyles::fromRawValue(styles->itemData(index).toString());
        if (!chosen || *chosen == m_form.state().signingStyle) return;
        m_form.setSigningStyle(*chosen);
        if (*chosen != IPASigningStyle::project)
            m_form.setShowAdvancedSigning(true);
    });
    rows->addWidget(new FormRow(tr("서명 방식"), row(section, 0, {new PickerChrome(styles)}), true, false));

    if (style == IPASigningStyle::automatic || style == IPASigningStyle::manual) {
        const QList<SigningTeam> teams = m_form.signing().signingTeams();
        QWidget *teamContent = nullptr;
        if (teams.isEmpty()) {
            teamContent = text(m_form.signing().isLoadingProfiles() ? tr("팀 목록을 읽는 중…")
                                                                    : tr("설치된 프로필에서 팀을 찾지 못했습니다."),
                               12, VeskColor::inkTertiary, section);
        } else {
            auto *teamPicker = picker(section);
            teamPicker->setObjectName(QStringLiteral("teamPicker"));
            teamPicker->addItem(tr("선택하세요"), QString());
            bool listed = false;
            for (const SigningTeam &team : teams) {
                teamPicker->addItem(team.displayName(), team.teamID);
                listed = listed || team.teamID == m_form.state().teamID;
            }
            if (!m_form.state().teamID.isEmpty() && !listed)
                teamPicker->addItem(tr("%1 · (목록에 없음)").arg(m_form.state().teamID), m_form.state().teamID);
            teamPicker->setCurrentIndex(std::max(0, teamPicker->findData(m_form.state().teamID)));
            teamPicker->setEnabled(!m_form.signing().isLoadingProfiles());
            connect(teamPicker, &QComboBox::activated, this, [this, teamPicker](int index) {
                m_form.setTeamID(teamPicker->itemData(index).toString());
                m_form.saveProjectSelection();
            });
            auto *chrome = new PickerChrome(teamPicker, 420, std::nullopt, section);
            fitPicker(chrome);
            teamContent = pickerRow(section, 0, {chrome});
        }
        ring(teamContent, m_highlighted == FormFocusTarget::team);
        m_anchors.insert(FormFocusTarget::team, teamContent);
        rows->addWidget(new FormRow(QStringLiteral("Team ID"), teamContent, style == IPASigningStyle::manual, false));
    }

    if (style == IPASigningStyle::manual) {
        const QDateTime now = m_form.now();
        auto *identities = picker(section);
        identities->setObjectName(QStringLiteral("identityPicker"));
        if (m_form.signing().signingIdentities().isEmpty()) identities->addItem(tr("인증서 없음"), QString());
        for (const QString &name : m_form.signing().signingIdentities())
            identities->addItem(m_form.signing().identityLabel(name), name);
        identities->setCurrentIndex(std::max(0, identities->findData(m_form.signing().selectedIdentity())));
        identities->setEnabled(!m_form.signing().signingIdentities().isEmpty());
        connect(identities, &QComboBox::activated, this, [this, identities](int index) {
            m_form.signing().setSelectedIdentity(identities->itemData(index).toString());
        });
        const ExpiryStatus status = m_form.signing().selectedIdentityExpiry();
        auto *chrome = new PickerChrome(identities, 420, expiryBorder(status), section);
        fitPicker(chrome);
        chrome->setToolTip(m_form.signing().signingIdentities().isEmpty()
                               ? tr("%1에 유효한 코드 서명 인증서가 없습니다").arg(Keychain::shortName())
                               : m_form.signing().identityLabel(m_form.signing().selectedIdentity()));
        const auto detail = m_form.signing().identityDetails().constFind(m_form.signing().selectedIdentity());
        const std::optional<QDateTime> expiry =
            detail == m_form.signing().identityDetails().constEnd() ? std::nullopt : detail->expiry;
        QWidget *identityRow = pickerRow(section, 8, {chrome, new ExpiryBadge(expiry, now)});
        ring(identityRow, m_highlighted == FormFocusTarget::identity);
        m_anchors.insert(FormFocusTarget::identity, identityRow);
        QList<QWidget *> parts{identityRow};
        if (m_form.signing().signingIdentities().isEmpty())
            parts << text(PlatformWords::current() == PlatformWords::Desktop::mac
                              ? tr("이 컴퓨터의 %1에서 코드 서명 인증서를 찾지 못했습니다.").arg(Keychain::shortName())
                              : tr("코드 서명 인증서는 macOS 에서만 읽을 수 있습니다. iOS 앱의 빌드와 서명은 Mac 에서 하세요."),
                          11, VeskColor::inkTertiary, section, true);
        if (expiry && status == ExpiryStatus::expired)
            parts << text(tr("만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.").arg(CodeSignIdentity::expiryDateText(*expiry)),
                          11, VeskColor::bad, section, true);
        else if (expiry && status == ExpiryStatus::expiringSoon)
            parts << text(IPAFormSigning::expiryNotice(tr("서명 인증서"), *expiry, now), 11, VeskColor::warn, section,
                          true);
        rows->addWidget(new FormRow(tr("인증서"), column(section, 4, parts), false, false, Qt::AlignTop, 7));
    }
    return section;
}
