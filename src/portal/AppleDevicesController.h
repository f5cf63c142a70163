#pragma once

#include "appstoreconnect/DeviceUDID.h"
#include "platform/ResultGuard.h"
#include "portal/ProvisioningAPI.h"
#include "provisioning/ProvisioningActivityLog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// The devices registered on the developer account of the chosen key: loaded from the portal,
// and added to by registering lines of a name and a UDID. Every registration request goes to
// the activity log, and every run ends in one notice line. Lives on the GUI thread; its
// coroutines check after each answer that it still exists and that no reset came in between.
class AppleDevicesController : public QObject {
    Q_OBJECT
public:
    explicit AppleDevicesController(ProvisioningAPI api, QObject *parent = nullptr);

    const QList<RemoteDevice> &devices() const { return m_devices; }
    void setDevices(const QList<RemoteDevice> &devices);
    bool isLoading() const { return m_isLoading; }
    bool isRegistering() const { return m_isRegistering; }
    bool hasLoaded() const { return m_hasLoaded; }
    const QString &notice() const { return m_notice; }
    bool noticeIsError() const { return m_noticeIsError; }
    void setNotice(const QString &notice, bool isError);
    const QSet<QString> &justRegisteredIDs() const { return m_justRegisteredIDs; }
    void setJustRegisteredIDs(const QSet<QString> &ids);
    const ProvisioningAPI &api() const { return m_api; }
    ProvisioningActivityLog *activityLog() const { return m_activityLog; }
    void setActivityLog(ProvisioningActivityLog *log) { m_activityLog = log; }

    // Does nothing for an incomplete key. A newer load or a reset makes an answer stale.
    QCoro::Task<void> load(AppleConnectCredentials credentials);
    // One request at a time, in line order; a line whose UDID is already registered is passed
    // over. Refused (empty result) while a run is under way. A reset during the run stops it
    // before its next request and keeps its devices out of the emptied list: they belong to the
    // key the run started with.
    QCoro::Task<QList<RemoteDevice>> registerDevices(QList<DeviceUDID::BulkEntry> entries, QString platform,
                                                     AppleConnectCredentials credentials);
    // Forgets the devices and state of the current key (the key changed).
    void reset();
    // The device whose UDID is the given one, blanks around it and letter case aside.
    std::optional<RemoteDevice> registeredDevice(const QString &udid) const;
    // Fresh ones first, enabled before disabled, then by name; stable.
    static void sortDevices(QList<RemoteDevice> &devices, const QSet<QString> &freshIDs);

signals:
    void changed();

private:
    void addOrReplace(const RemoteDevice &device);

    QList<RemoteDevice> m_devices;
    bool m_isLoading = false;
    bool m_isRegistering = false;
    bool m_hasLoaded = false;
    QString m_notice;
    bool m_noticeIsError = false;
    QSet<QString> m_justRegisteredIDs;
    ProvisioningAPI m_api;
    Generation m_loads;
    Generation m_resets;
    QPointer<ProvisioningActivityLog> m_activityLog;
};
