#include "portal/views/PortalProfileColumns.h"
#include "portal/views/PortalViewParts.h"

#include "appstoreconnect/PortalProvisioning.h"
#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "portal/PortalProfileBrowser.h"
#include "provisioning/views/LibraryParts.h"
#include "kit/KitText.h"
#include "ui/ExpiryBadge.h"
#include "ui/ShellPage.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One profile of the list; the whole rounded rectangle takes the click.
class ProfileRow : public LibraryFill {
public:
    ProfileRow(PortalProfileBrowser &browser, const RemoteProvisioningProfile &profile, QWidget *parent)
        : LibraryFill(QColor(Qt::transparent), parent), m_browser(browser), m_id(profile.id) {
        setObjectName(QStringLiteral("portalProfileRow"));
        setProperty("profileID", profile.id);
        setCursor(Qt::PointingHandCursor);
        const bool selected = browser.selectedID() == profile.id;
        if (selected) {
            setFill(VeskColor::accentSoft);
            setShape(8, VeskTint(VeskTint(VeskColor::accent).resolve(0.35)), 1);
        }
        const bool installed = browser.library().isInstalled(profile.uuid);
        auto *layout = LibraryParts::column(this, 4);
        layout->setContentsMargins(10, 8, 10, 8);

        auto *top = LibraryParts::row(6);
        auto *name = new VeskLabel(TextRules::shownName(profile.name), 12.5, QFont::DemiBold, VeskColor::ink, this);
        name->setWrap(true);
        top->addWidget(name, 1);
        top->addWidget(new ProfileKindBadge(profile.kind(), 1, this));
        if (installed)
            top->addWidget(
                new VeskLabel(PortalProfileList::tr("설치됨"), 10, QFont::Medium, VeskColor::inkSecondary, this));
        layout->addLayout(top);

        auto *second = new VeskLabel(profile.bundleIdentifier.isEmpty() ? profile.uuid : profile.bundleIdentifier, 11,
                                     QFont::Normal, VeskColor::inkTertiary, this);
        second->setFontSpec(11, QFont::Normal, true);
        second->setElide(Qt::ElideMiddle);
        layout->addWidget(second);

        auto *bottom = LibraryParts::row(6);
        const bool active = profile.profileState.toUpper() == QLatin1String("ACTIVE");
        bottom->addWidget(new VeskLabel(PortalProfileList::tr("만료 %1").arg(profile.expiryText()), 11, QFont::Normal,
                                        active ? VeskColor::inkSecondary : VeskColor::bad, this));
        bottom->addWidget(new ExpiryBadge(profile.expirationDate, browser.now(), this));
        if (profile.isUnusable(browser.now())) {
            auto *renew = new VeskOutlineButton(PortalProfileList::tr("갱신"), false, 22, this);
            renew->setObjectName(QStringLiteral("renewProfile"));
            renew->setToolTip(PortalProfileList::tr("같은 설정으로 새로 만들어 만료일을 늘립니다"));
            renew->setEnabled(!browser.isLoading() && !browser.isInstalling());
            QObject::connect(renew, &QAbstractButton::clicked, this,
                             [&browser, profile] { browser.startRegenerate(profile); });
            bottom->addWidget(renew);
        }
        bottom->addStretch(1);
        layout->addLayout(bottom);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_browser.setSelectedID(m_id);
    }

private:
    PortalProfileBrowser &m_browser;
    QString m_id;
};

using PortalViewParts::clear;

VeskLabel *centredNote(const QString &text, double points, QWidget *parent) {
    auto *label = new VeskLabel(text, points, QFont::Normal, VeskColor::inkTertiary, parent);
    label->setWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void showStatus(VeskLabel *label, const PortalProfileBrowser &browser) {
    label->setVisible(!browser.statusText().isEmpty());
    label->setText(browser.statusText());
    label->setColor(browser.statusIsError() ? VeskColor::bad : VeskColor::ink);
}

} // namespace

PortalProfileList::PortalProfileList(PortalProfileBrowser &browser, QWidget *parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("portalProfileList"));
    auto *layout = LibraryParts::column(this, 0);
    auto *header = new LibraryFill(VeskColor::surface, this);
    auto *headerLayout = LibraryParts::column(header, 10, 16);
    m_counts = new VeskLabel(QString(), 12, QFont::DemiBold, VeskColor::ink, header);
    headerLayout->addWidget(m_counts);
    auto *keyRow = LibraryParts::row(6);
    m_key = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkSecondary, header);
    m_key->setElide(Qt::ElideMiddle);
    keyRow->addWidget(m_key, 1);
    m_keyInUse = new VeskLabel(QString(), 11, QFont::DemiBold, VeskColor::accent, header);
    keyRow->addWidget(m_keyInUse);
    headerLayout->addLayout(keyRow);
    m_hideInstalled = new QCheckBox(tr("이미 설치된 항목 숨기기"), header);
    // Plain Qt controls keep the application font: they follow the text size and appearance
    // only when told to, as the labels beside them do by themselves.
    VeskStyle::follow(m_hideInstalled, [box = m_hideInstalled] {
        box->setFont(VeskFont::scaled(12));
        VeskStyle::setTextColor(box, VeskPalette::ink());
    });
    connect(m_hideInstalled, &QCheckBox::toggled, this, [this](bool on) { m_browser.setHideInstalled(on); });
    headerLayout->addWidget(m_hideInstalled);
    m_search = new QLineEdit(header);
    m_search->setObjectName(QStringLiteral("portalProfileSearch"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("이름, 번들 ID, UUID 검색"));
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { m_browser.setSearchText(text); });
    headerLayout->addWidget(new VeskFieldChrome(m_search, false, header));
    m_status = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::ink, header);
    m_status->setWrap(true);
    headerLayout->addWidget(m_status);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(this));

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_body = new LibraryFill(VeskColor::canvas, scroll);
    m_bodyLayout = LibraryParts::column(m_body, 4, 8);
    scroll->setWidget(m_body);
    // Both columns reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(scroll);
    layout->addWidget(scroll, 1);
    refresh();
}

QList<QWidget *> PortalProfileList::rows() const {
    QList<QWidget *> rows;
    for (int i = 0; i < m_bodyLayout->count(); ++i)
        if (QWidget *w = m_bodyLayout->itemAt(i)->widget(); w && w->objectName() == QLatin1String("portalProfileRow"))
            rows << w;
    return rows;
}

void PortalProfileList::refresh() {
    const QList<RemoteProvisioningProfile> visible = m_browser.visibleProfiles();
    m_counts->setText(tr("원격 %1 · 없음 %2").arg(visible.size()).arg(m_browser.installableProfiles().size()));
    const AppleConnectCredentials &key = m_browser.credentials();
    m_key->setText(key.displayName());
    m_key->setToolTip(KitText::toolTipText(key.displayName() + QLatin1Char('\n') + key.keyPath));
    const std::optional<QString> inUse = m_browser.keyInUseText();
    m_keyInUse->setVisible(inUse.has_value());
    m_keyInUse->setText(inUse ? QStringLiteral("· ") + *inUse : QString());
    m_hideInstalled->setChecked(m_browser.hideInstalled());
    if (m_search->text() != m_browser.searchText()) m_search->setText(m_browser.searchText());
    showStatus(m_status, m_browser);

    clear(m_bodyLayout);
    if (m_browser.isLoading() && m_browser.remoteProfiles().isEmpty()) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(new VeskLoadingIndicator(tr("불러오는 중…"), std::nullopt,
                                                         VeskLoadingIndicator::ControlSize::regular, m_body),
                                0, Qt::AlignHCenter);
        m_bodyLayout->addStretch(1);
        return;
    }
    if (visible.isEmpty()) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(
            centredNote(m_browser.remoteProfiles().isEmpty()
                            ? tr("불러온 프로파일이 없습니다.\n불러오기를 눌러 Apple에서 목록을 가져오세요.")
                            : tr("검색 결과가 없습니다."),
                        12.5, m_body));
        m_bodyLayout->addStretch(1);
        return;
    }
    for (const RemoteProvisioningProfile &profile : visible)
        m_bodyLayout->addWidget(new ProfileRow(m_browser, profile, m_body));
    m_bodyLayout->addStretch(1);
}

PortalProfileDetail::PortalProfileDetail(PortalProfileBrowser &browser, QWidget *parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("portalProfileDetail"));
    auto *layout = LibraryParts::column(this, 0);
    auto *header = new LibraryFill(VeskColor::surface, this);
    auto *headerLayout = LibraryParts::row(8);
    header->setLayout(headerLayout);
    headerLayout->setContentsMargins(16, 12, 16, 12);
    headerLayout->addWidget(new VeskOverline(tr("상세"), header));
    headerLayout->addStretch(1);
    m_keyInUse = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::accent, header);
    headerLayout->addWidget(m_keyInUse);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(this));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_body = new LibraryFill(VeskColor::canvas, scroll);
    m_bodyLayout = LibraryParts::column(m_body, 16, 20);
    scroll->setWidget(m_body);
    // Both columns reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(scroll);
    layout->addWidget(scroll, 1);
    refresh();
}

void PortalProfileDetail::refresh() {
    const std::optional<QString> inUse = m_browser.keyInUseText();
    m_keyInUse->setVisible(inUse.has_value());
    m_keyInUse->setText(inUse.value_or(QString()));
    clear(m_bodyLayout);
    const std::optional<RemoteProvisioningProfile> shown = m_browser.selectedProfile();
    if (!shown) {
        m_bodyLayout->addStretch(1);
        m_bodyLayout->addWidget(centredNote(tr("왼쪽에서 프로파일을 선택하세요"), 13, m_body));
        m_bodyLayout->addStretch(1);
        return;
    }
    const RemoteProvisioningProfile profile = *shown;
    const bool installed = m_browser.library().isInstalled(profile.uuid);
    const bool active = profile.profileState.toUpper() == QLatin1String("ACTIVE");
    const auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("—") : text; };
    auto *card = new VeskCard(profile.name, m_body);
    card->setObjectName(QStringLiteral("portalProfileCard"));
    const struct {
        QString label;
        QString value;
        bool fixed;
        VeskColor color;
    } fields[] = {
        {tr("종류"), ProfileCertKinds::displayName(profile.kind()), false, VeskColor::ink},
        {tr("상태"), active ? QStringLiteral("ACTIVE") : profile.profileState, false,
         active ? VeskColor::ink : VeskColor::bad},
        {tr("패키지"), orDash(profile.bundleIdentifier), true, VeskColor::ink},
        {QStringLiteral("UUID"), orDash(profile.uuid), true, VeskColor::ink},
        {tr("플랫폼"), orDash(profile.platform), false, VeskColor::ink},
        {tr("만료일"), profile.expiryText(), false, VeskColor::ink},
        {tr("로컬"), installed ? tr("설치됨") : tr("없음"), false, VeskColor::ink},
    };
    for (const auto &field : fields)
        card->contentLayout()->addWidget(
            LibraryParts::infoRow(field.label, field.value, field.fixed, field.color, card));
    m_bodyLayout->addWidget(card);

    auto *buttons = LibraryParts::row(8);
    const bool busy = m_browser.isInstalling() || m_browser.isLoading();
    if (m_browser.installingID() == profile.id) {
        buttons->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_body));
    } else {
        auto *install = new VeskFilledButton(installed ? tr("다시 설치") : tr("이 프로파일 설치"), 36, m_body);
        install->setSymbol(QStringLiteral("arrow.down.app"));
        install->setObjectName(QStringLiteral("installProfile"));
        install->setEnabled(!busy);
        connect(install, &QAbstractButton::clicked, this, [this, profile] { m_browser.install({profile}); });
        buttons->addWidget(install);
    }
    const bool carriesDevices = ProvisioningKinds::profileTypeNeedsDevices(profile.profileType);
    if (carriesDevices || profile.isUnusable(m_browser.now())) {
        auto *regenerate = new VeskOutlineButton(carriesDevices ? tr("다시 만들기 (기기 넣기 · 빼기)") : tr("갱신"),
                                                 false, 36, m_body);
        regenerate->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
        regenerate->setObjectName(QStringLiteral("regenerateProfile"));
        regenerate->setToolTip(tr("Apple 에서 지우고 같은 이름 · 번들 ID · 인증서로 새로 만듭니다 (UUID 가 바뀝니다)"));
        regenerate->setEnabled(!busy);
        connect(regenerate, &QAbstractButton::clicked, this, [this, profile] { m_browser.startRegenerate(profile); });
        buttons->addWidget(regenerate);
    }
    buttons->addStretch(1);
    m_bodyLayout->addLayout(buttons);
    m_bodyLayout->addStretch(1);
}
