#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "portal/ConnectedDevices.h"
#include "portal/PortalDeviceList.h"

#include <QWidget>

#include <functional>

class AppleDevicesController;
class DeviceRegistrationPane;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class VeskCapsuleTabs;
class VeskLoadingOverlay;

// The devices of the developer account: the list with its search, class filter and slot usage
// beside the registration pane. Draws the controller's state and never loads by itself; the
// search and the filter live as long as the view.
class AppleDevicesView : public QWidget {
    Q_OBJECT
public:
    using Registered = std::function<void(const QList<RemoteDevice> &)>;

    AppleDevicesView(AppleDevicesController &controller, std::function<AppleConnectCredentials()> credentials,
                     Registered onRegistered, ConnectedDeviceReader readConnected, QWidget *parent = nullptr);
    ~AppleDevicesView() override;

    QList<RemoteDevice> filteredDevices() const;
    PortalDeviceList::Filter filter() const { return m_filter; }
    void setFilter(PortalDeviceList::Filter filter);
    QLineEdit *searchField() const { return m_search; }
    VeskCapsuleTabs *filterChips() const { return m_chips; }
    DeviceRegistrationPane *registration() const { return m_registration; }
    VeskLoadingOverlay *loadingOverlay() const { return m_overlay; }
    // The device rows in list order, each with the property "deviceID".
    QList<QWidget *> rows() const;
    // The footer's capsules, each "iPhone 3 / 100" with the property "exhausted".
    QList<QWidget *> slotCapsules() const;

private:
    void scheduleRefresh();
    void refresh();
    void refreshList();

    AppleDevicesController &m_controller;
    PortalDeviceList::Filter m_filter = PortalDeviceList::Filter::all;
    QLineEdit *m_search = nullptr;
    VeskCapsuleTabs *m_chips = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_footer = nullptr;
    QLayout *m_slotLayout = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    DeviceRegistrationPane *m_registration = nullptr;
    bool m_refreshQueued = false;
};
