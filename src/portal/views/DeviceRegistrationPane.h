#pragma once

#include "appstoreconnect/AppleConnectClient.h"
#include "portal/ConnectedDevices.h"
#include "portal/DeviceRegistrationForm.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

class AppleDevicesController;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class VeskCapsuleTabs;
class VeskLabel;
class VeskNotice;

// The card beside the device list where devices are registered: one typed name and UDID, or
// pasted lines; the UDID checked while it is typed, the lines summarised, the UDID of a
// connected device read, and the devices a run registered handed to the host.
class DeviceRegistrationPane : public QWidget {
    Q_OBJECT
public:
    DeviceRegistrationPane(AppleDevicesController &controller, std::function<AppleConnectCredentials()> credentials,
                           std::function<void(const QList<RemoteDevice> &)> onRegistered,
                           ConnectedDeviceReader readConnected, QWidget *parent = nullptr);

    const DeviceRegistrationForm &form() const { return m_form; }
    VeskCapsuleTabs *modeTabs() const { return m_modes; }
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *udidField() const { return m_udid; }
    QPlainTextEdit *bulkEditor() const { return m_bulk; }
    QComboBox *platformPicker() const { return m_platform; }
    QCheckBox *pickProfileBox() const { return m_pickProfile; }
    QAbstractButton *registerButton() const { return m_register; }
    QAbstractButton *readButton() const { return m_read; }
    QToolButton *connectedMenuButton() const { return m_connectedMenu; }
    VeskLabel *udidCheckLabel() const { return m_udidCheck; }
    VeskLabel *pasteSummaryLabel() const { return m_summary; }
    VeskLabel *readErrorLabel() const { return m_readErrorLabel; }
    // The controller's notice as shown; nothing while it has none.
    VeskNotice *notice() const { return m_notice; }

    void setMode(PortalDeviceList::AddMode mode);
    void startRegistration();
    void readConnectedDevices();
    void applyConnectedDevice(const ConnectedDevice &device);
    // Redraws from the form and the controller.
    void refresh();

private:
    QCoro::Task<void> registerPending(QList<DeviceUDID::BulkEntry> entries, QString platform);

    AppleDevicesController &m_controller;
    std::function<AppleConnectCredentials()> m_credentials;
    std::function<void(const QList<RemoteDevice> &)> m_onRegistered;
    ConnectedDeviceReader m_readConnected;
    DeviceRegistrationForm m_form;
    QList<ConnectedDevice> m_connectedDevices;
    bool m_isReadingDevices = false;
    QString m_readError;

    VeskCapsuleTabs *m_modes = nullptr;
    QWidget *m_oneInputs = nullptr;
    QWidget *m_pasteInputs = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_udid = nullptr;
    VeskLabel *m_udidCheck = nullptr;
    QPlainTextEdit *m_bulk = nullptr;
    VeskLabel *m_summary = nullptr;
    QComboBox *m_platform = nullptr;
    QAbstractButton *m_read = nullptr;
    QToolButton *m_connectedMenu = nullptr;
    VeskLabel *m_readErrorLabel = nullptr;
    QWidget *m_noticeHost = nullptr;
    VeskNotice *m_notice = nullptr;
    QString m_shownNotice;
    bool m_shownNoticeIsError = false;
    QCheckBox *m_pickProfile = nullptr;
    QAbstractButton *m_register = nullptr;
};
