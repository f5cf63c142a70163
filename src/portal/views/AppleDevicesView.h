#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "kit/KeyedListModel.h"
#include "portal/ConnectedDevices.h"
#include "portal/PortalDeviceList.h"

#include <QWidget>

#include <functional>

class AppleDevicesController;
class DeviceRegistrationPane;
class QLineEdit;
class QStackedLayout;
class QVBoxLayout;
class RowFilterProxy;
class VeskCapsuleTabs;
class VeskLoadingOverlay;
class VeskRowList;

// One device of the account as its row shows it.
struct DeviceListRow {
    RemoteDevice device;
    bool fresh = false; // registered just now
    QString key() const { return device.id; }
    friend bool operator==(const DeviceListRow &, const DeviceListRow &) = default;
};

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
    // The ids of the device rows shown, in list order.
    QStringList shownDeviceIDs() const;
    VeskRowList *rowList() const { return m_rows; }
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
    QStackedLayout *m_stack = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    VeskRowList *m_rows = nullptr;
    KeyedListModel<DeviceListRow> *m_model = nullptr;
    RowFilterProxy *m_shown = nullptr;
    QWidget *m_footer = nullptr;
    QLayout *m_slotLayout = nullptr;
    VeskLoadingOverlay *m_overlay = nullptr;
    DeviceRegistrationPane *m_registration = nullptr;
    bool m_refreshQueued = false;
};
