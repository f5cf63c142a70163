#include "portal/views/PortalProfilePage.h"

#include "portal/PortalProfileBrowser.h"
#include "portal/views/AppleDevicesView.h"
#include "portal/views/NewProfileSheet.h"
#include "portal/views/PortalProfileColumns.h"
#include "portal/views/ProfileRegenerateSheet.h"
#include "portal/views/ProvisioningHistoryView.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr PortalProfileBrowser::Pane panes[] = {
    PortalProfileBrowser::Pane::profiles, PortalProfileBrowser::Pane::devices, PortalProfileBrowser::Pane::history};

QWidget *keyNotice(const std::function<void()> &onManageKeys, VeskLabel **status, QWidget *parent) {
    auto *notice = new LibraryFill(VeskColor::canvas, parent);
    notice->setObjectName(QStringLiteral("portalKeyNotice"));
    auto *outer = WidgetBox::columnLayout(0, notice);
    auto *stack = new QWidget(notice);
    stack->setMaximumWidth(440);
    auto *layout = WidgetBox::columnLayout(14, stack);
    layout->addWidget(new VeskSymbolView(QStringLiteral("key"), 28, QFont::Normal, VeskColor::inkTertiary), 0,
                      Qt::AlignHCenter);
    auto *title = new VeskLabel(PortalProfilePage::tr("App Store Connect API 키를 추가하세요"), 15, QFont::DemiBold,
                                VeskColor::ink, stack);
    title->setWrap(true);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto *text = new VeskLabel(PortalProfilePage::tr("프로파일을 받거나 만들려면 API 키가 필요합니다. 아래 메뉴의 "
                                                     "「API 키」에서 키를 추가하세요."),
                               12.5, QFont::Normal, VeskColor::inkSecondary, stack);
    text->setWrap(true);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    *status = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::ink, stack);
    (*status)->setWrap(true);
    (*status)->setAlignment(Qt::AlignCenter);
    layout->addWidget(*status);
    if (onManageKeys) {
        auto *button = new VeskFilledButton(PortalProfilePage::tr("API 키 관리"), 32, stack);
        QObject::connect(button, &QAbstractButton::clicked, stack, onManageKeys);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    // Centred through stretches rather than an alignment, so the wrapped texts get their height.
    stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *centre = WidgetBox::rowLayout(0);
    centre->addStretch(1);
    centre->addWidget(stack, 100);
    centre->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);
    return notice;
}

} // namespace

PortalProfilePage::PortalProfilePage(PortalProfileBrowser &browser, std::function<void()> onManageKeys, QWidget *parent)
    : QWidget(parent), m_browser(browser) {
    setObjectName(QStringLiteral("portalProfilePage"));
    auto *layout = WidgetBox::columnLayout(0, this);

    auto *bar = new LibraryFill(VeskColor::surface, this);
    auto *barLayout = WidgetBox::rowLayout(8);
    bar->setLayout(barLayout);
    barLayout->setContentsMargins(16, 8, 16, 8);
    m_tabs = new VeskCapsuleTabs({}, 0, bar);
    m_tabs->setAccessibleName(tr("항목"));
    connect(m_tabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        if (index >= 0 && index < int(std::size(panes))) m_browser.setPane(panes[index]);
    });
    barLayout->addWidget(m_tabs);
    barLayout->addStretch(1);
    auto *newProfile = new VeskOutlineButton(tr("새 프로파일"), false, 28, bar);
    newProfile->setToolTip(tr("이름 · 종류 · 번들 ID · 인증서 · 기기를 골라 새 프로파일을 만듭니다"));
    connect(newProfile, &QAbstractButton::clicked, this, [this] { m_browser.startNewProfile(); });
    newProfile->setSymbol(QStringLiteral("plus"));
    m_newProfile = newProfile;
    auto *reload = new VeskOutlineButton(tr("불러오기"), false, 28, bar);
    connect(reload, &QAbstractButton::clicked, this, [this] { m_browser.reload(); });
    reload->setSymbol(QStringLiteral("arrow.clockwise"));
    m_reload = reload;
    auto *installAll = new VeskFilledButton(QString(), 28, bar);
    connect(installAll, &QAbstractButton::clicked, this, [this] { m_browser.installAll(); });
    installAll->setSymbol(QStringLiteral("arrow.down.app"));
    m_installAll = installAll;
    for (QAbstractButton *button : {m_newProfile, m_reload, m_installAll})
        barLayout->addWidget(button);
    layout->addWidget(bar);
    layout->addWidget(LibraryParts::divider(this));

    auto *host = new QWidget(this);
    m_panes = new QStackedLayout(host);
    m_notice = keyNotice(onManageKeys, &m_noticeStatus, host);
    m_panes->addWidget(m_notice);

    auto *split = new QSplitter(Qt::Horizontal, host);
    split->setObjectName(QStringLiteral("portalProfileSplit"));
    split->setChildrenCollapsible(false);
    m_list = new PortalProfileList(browser, split);
    m_list->setMinimumWidth(340);
    m_list->setMaximumWidth(520);
    m_detail = new PortalProfileDetail(browser, split);
    m_detail->setMinimumWidth(380);
    split->addWidget(m_list);
    split->addWidget(m_detail);
    split->setStretchFactor(1, 1);
    split->setSizes({420, 600});
    m_profilesPane = split;
    m_profilesOverlay = new VeskLoadingOverlay(split);
    m_panes->addWidget(m_profilesPane);
    m_devicesPane = new QWidget(host);
    WidgetBox::columnLayout(0, m_devicesPane);
    m_panes->addWidget(m_devicesPane);
    m_historyPane = new ProvisioningHistoryView(
        browser.library().activity(), [this] { return m_browser.now(); }, host);
    m_panes->addWidget(m_historyPane);
    layout->addWidget(host, 1);

    connect(&m_browser, &PortalProfileBrowser::changed, this, &PortalProfilePage::scheduleRefresh);
    m_lastTeam = m_browser.formTeamID();
    refresh();
}

// The page state may be a child of this page and report changes while it is taken down.
PortalProfilePage::~PortalProfilePage() {
    disconnect(&m_browser, nullptr, this, nullptr);
    delete m_newSheet;
    delete m_regenerateSheet;
}

NewProfileSheet *PortalProfilePage::newProfileSheet() const {
    return static_cast<NewProfileSheet *>(m_newSheet.data());
}

ProfileRegenerateSheet *PortalProfilePage::regenerateSheet() const {
    return static_cast<ProfileRegenerateSheet *>(m_regenerateSheet.data());
}

bool PortalProfilePage::showsKeyNotice() const {
    return m_panes->currentWidget() == m_notice;
}

void PortalProfilePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_browser.appeared();
    m_browser.paneTask();
}

void PortalProfilePage::scheduleRefresh() {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void PortalProfilePage::refresh() {
    m_refreshQueued = false;
    syncSheets();
    // The build form's team is read with every change of the page; a new one is followed.
    if (const QString team = m_browser.formTeamID(); team != m_lastTeam) {
        m_lastTeam = team;
        m_browser.followFormTeam();
    }
    QStringList titles;
    int current = 0;
    for (int i = 0; i < int(std::size(panes)); ++i) {
        titles << m_browser.paneTitle(panes[i]);
        if (panes[i] == m_browser.pane()) current = i;
    }
    if (m_tabs->titles() != titles) m_tabs->setTitles(titles);
    m_tabs->setSelection(current);
    m_tabs->setDisabled(!m_browser.canSwitchPanes());
    m_newProfile->setEnabled(m_browser.canCreateProfile());
    m_reload->setEnabled(m_browser.canReload());
    m_installAll->setEnabled(m_browser.canInstallAll());
    m_installAll->setText(m_browser.installAllText());

    if (m_devicesView &&
        (m_browser.pane() != PortalProfileBrowser::Pane::devices || !m_browser.credentials().isComplete())) {
        m_devicesView->deleteLater();
        m_devicesView = nullptr;
    }
    if (!m_browser.credentials().isComplete()) {
        m_noticeStatus->setVisible(!m_browser.statusText().isEmpty());
        m_noticeStatus->setText(m_browser.statusText());
        m_noticeStatus->setColor(m_browser.statusIsError() ? VeskColor::bad : VeskColor::ink);
        m_panes->setCurrentWidget(m_notice);
        return;
    }
    switch (m_browser.pane()) {
    case PortalProfileBrowser::Pane::devices:
        showDevicesPane();
        return;
    case PortalProfileBrowser::Pane::history:
        m_panes->setCurrentWidget(m_historyPane);
        return;
    case PortalProfileBrowser::Pane::profiles:
        break;
    }
    m_panes->setCurrentWidget(m_profilesPane);
    // A reload keeps the rows under the overlay; the first load has the list's own indicator.
    m_profilesOverlay->setActive(m_browser.isLoading() && !m_browser.remoteProfiles().isEmpty(), tr("불러오는 중…"));
    m_list->refresh();
    m_detail->refresh();
}

void PortalProfilePage::showDevicesPane() {
    if (!m_devicesView) {
        m_devicesView = new AppleDevicesView(
            m_browser.devices(), [this] { return m_browser.credentials(); },
            [this](const QList<RemoteDevice> &registered) { m_browser.devicesRegistered(registered); },
            m_browser.connectedDeviceReader(), m_devicesPane);
        m_devicesPane->layout()->addWidget(m_devicesView);
    }
    m_panes->setCurrentWidget(m_devicesPane);
}

// A sheet shows while the page state holds its flow; closing it ends the flow there. A flow that
// ends elsewhere (the page state let it go) takes its sheet along.
void PortalProfilePage::syncSheets() {
    NewProfileController *creating = m_browser.newProfile();
    if (m_newSheet && m_newSheetFlow != creating) delete m_newSheet;
    if (creating && !m_newSheet) {
        auto *sheet = new NewProfileSheet(*creating, m_browser.credentials().displayName(),
                                          m_browser.localIdentityFingerprints(), window());
        connect(sheet, &PortalSheet::dismissed, this, [this, sheet] {
            sheet->deleteLater();
            m_newSheet = nullptr;
            m_browser.closeNewProfile();
        });
        m_newSheet = sheet;
        m_newSheetFlow = creating;
        sheet->open();
    }
    ProfileRegenerateController *regenerating = m_browser.regeneration();
    if (m_regenerateSheet && m_regenerateSheetFlow != regenerating) delete m_regenerateSheet;
    if (regenerating && !m_regenerateSheet) {
        auto *sheet = new ProfileRegenerateSheet(*regenerating, m_browser.localIdentityFingerprints(), window());
        connect(sheet, &PortalSheet::dismissed, this, [this, sheet] {
            sheet->deleteLater();
            m_regenerateSheet = nullptr;
            m_browser.closeRegeneration();
        });
        m_regenerateSheet = sheet;
        m_regenerateSheetFlow = regenerating;
        sheet->open();
    }
}
