#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>

class AppleDevicesView;
class NewProfileSheet;
class ProfileRegenerateSheet;
class PortalProfileBrowser;
class PortalProfileDetail;
class PortalProfileList;
class QAbstractButton;
class QStackedLayout;
class VeskCapsuleTabs;
class VeskLabel;
class VeskLoadingOverlay;

// The download section of the Profiles tab: the pane tabs and the load, new-profile and
// install-all buttons over the pane, or the notice asking for an API key while none is complete.
// Redraws once per turn of the event loop however many changes the page state reports.
class PortalProfilePage : public QWidget {
    Q_OBJECT
public:
    // onManageKeys may be empty: the notice then shows no button.
    PortalProfilePage(PortalProfileBrowser &browser, std::function<void()> onManageKeys, QWidget *parent = nullptr);
    ~PortalProfilePage() override;

    PortalProfileList *list() const { return m_list; }
    PortalProfileDetail *detail() const { return m_detail; }
    // The devices pane while it is shown; a new one each time the pane is entered.
    AppleDevicesView *devicesView() const { return m_devicesView; }
    VeskLoadingOverlay *profilesOverlay() const { return m_profilesOverlay; }
    // The sheets while the page state holds their flows.
    NewProfileSheet *newProfileSheet() const;
    ProfileRegenerateSheet *regenerateSheet() const;
    VeskCapsuleTabs *paneTabs() const { return m_tabs; }
    QAbstractButton *reloadButton() const { return m_reload; }
    QAbstractButton *newProfileButton() const { return m_newProfile; }
    QAbstractButton *installAllButton() const { return m_installAll; }
    bool showsKeyNotice() const;
    // Something the page reads from outside its state changed (the build form's team): redraw,
    // following a new team's key.
    void scheduleRefresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showDevicesPane();
    void syncSheets();

    PortalProfileBrowser &m_browser;
    VeskCapsuleTabs *m_tabs = nullptr;
    QAbstractButton *m_newProfile = nullptr;
    QAbstractButton *m_reload = nullptr;
    QAbstractButton *m_installAll = nullptr;
    QStackedLayout *m_panes = nullptr;
    QWidget *m_notice = nullptr;
    VeskLabel *m_noticeStatus = nullptr;
    QWidget *m_profilesPane = nullptr;
    QWidget *m_devicesPane = nullptr;
    AppleDevicesView *m_devicesView = nullptr;
    QPointer<QDialog> m_newSheet;
    const QObject *m_newSheetFlow = nullptr;
    QPointer<QDialog> m_regenerateSheet;
    const QObject *m_regenerateSheetFlow = nullptr;
    QWidget *m_historyPane = nullptr;
    VeskLoadingOverlay *m_profilesOverlay = nullptr;
    PortalProfileList *m_list = nullptr;
    PortalProfileDetail *m_detail = nullptr;
    QString m_lastTeam;
    bool m_refreshQueued = false;
};
