#include "portal/AppleDevicesController.h"

#include "base/DovenrikError.h"
#include "base/TextRules.h"
#include "portal/PortalProfileRules.h"

#include <QDateTime>

#include <algorithm>

AppleDevicesController::AppleDevicesController(ProvisioningAPI api, QObject *parent)
    : QObject(parent), m_api(std::move(api)) {}

void AppleDevicesController::setDevices(const QList<RemoteDevice> &devices) {
    m_devices = devices;
    emit changed();
}

void AppleDevicesController::setNotice(const QString &notice, bool isError) {
    m_notice = notice;
    m_noticeIsError = isError;
    emit changed();
}

void AppleDevicesController::setJustRegisteredIDs(const QSet<QString> &ids) {
    m_justRegisteredIDs = ids;
    emit changed();
}

QCoro::Task<void> AppleDevicesController::load(AppleConnectCredentials credentials) {
    if (!credentials.isComplete()) co_return;
    const ResultGuard guard(this, m_loads);
    m_isLoading = true;
    emit changed();
    const auto listing = m_api.listDevices;
    QList<RemoteDevice> devices;
    QString failure;
    try {
        devices = co_await listing(credentials);
    } catch (const std::exception &e) {
        failure = AppleConnectClient::userMessage(e);
    }
    if (!guard.stillCurrent()) co_return;
    if (failure.isNull()) {
        sortDevices(devices, m_justRegisteredIDs);
        m_devices = devices;
        m_hasLoaded = true;
    } else {
        m_notice = failure;
        m_noticeIsError = true;
    }
    m_isLoading = false;
    emit changed();
}

QCoro::Task<QList<RemoteDevice>> AppleDevicesController::registerDevices(QList<DeviceUDID::BulkEntry> entries,
                                                                         QString platform,
                                                                         AppleConnectCredentials credentials) {
    if (entries.isEmpty() || m_isRegistering) co_return QList<RemoteDevice>{};
    // The key the run belongs to: a reset means its devices are no longer the ones shown.
    const ResultGuard sameKey = ResultGuard::current(this, m_resets);
    const auto registering = m_api.registerDevice;
    const QPointer<ProvisioningActivityLog> log = m_activityLog;
    const QString account = credentials.displayName();
    m_isRegistering = true;
    m_notice.clear();
    emit changed();

    QList<RemoteDevice> registered;
    QStringList skippedNames;
    QStringList failures;
    QList<ProvisioningActivity> activities;
    for (const DeviceUDID::BulkEntry &entry : entries) {
        if (!sameKey.stillCurrent()) break;
        if (const auto known = registeredDevice(entry.udid)) {
            skippedNames << known->name;
            continue;
        }
        ProvisioningActivity activity;
        activity.kind = ProvisioningActivity::Kind::registerDevice;
        activity.account = account;
        try {
            const RemoteDevice device = co_await registering(entry.name, entry.udid, platform, credentials);
            activity.title = device.name;
            activity.subtitle = device.udid;
            activity.detail = device.storedDeviceClassName();
            registered << device;
            if (sameKey.stillCurrent()) {
                m_justRegisteredIDs.insert(device.id);
                addOrReplace(device);
                emit changed();
            }
        } catch (const std::exception &e) {
            const QString message = DovenrikError::describe(e);
            activity.title = entry.name;
            activity.subtitle = entry.udid;
            activity.succeeded = false;
            activity.failure = DovenrikError::storedDescription(e);
            failures << entry.name + QStringLiteral(": ") + message;
        }
        activity.date = QDateTime::currentDateTimeUtc();
        activities << activity;
        if (!sameKey.ownerAlive()) break;
    }
    // The portal changed either way: what was sent is recorded, for whichever key is shown now.
    if (log) log->append(activities);
    if (!sameKey.ownerAlive()) co_return registered;
    if (sameKey.stillCurrent()) {
        sortDevices(m_devices, m_justRegisteredIDs);
        QStringList parts;
        if (!registered.isEmpty()) parts << tr("%n대를 등록했습니다", nullptr, int(registered.size()));
        if (!skippedNames.isEmpty())
            parts << tr("이미 등록된 %n대는 건너뜀 (%1)", nullptr, int(skippedNames.size()))
                         .arg(skippedNames.join(QStringLiteral(", ")));
        parts << failures;
        m_notice = parts.join(QStringLiteral(" · "));
        m_noticeIsError = !failures.isEmpty();
    }
    m_isRegistering = false;
    emit changed();
    co_return registered;
}

void AppleDevicesController::reset() {
    m_loads.invalidate();
    m_resets.invalidate();
    m_devices.clear();
    m_hasLoaded = false;
    m_isLoading = false;
    m_justRegisteredIDs.clear();
    m_notice.clear();
    m_noticeIsError = false;
    emit changed();
}

std::optional<RemoteDevice> AppleDevicesController::registeredDevice(const QString &udid) const {
    const QString wanted = TextRules::trimmed(udid).toLower();
    for (const RemoteDevice &device : m_devices)
        if (device.udid.toLower() == wanted) return device;
    return std::nullopt;
}

void AppleDevicesController::sortDevices(QList<RemoteDevice> &devices, const QSet<QString> &freshIDs) {
    const auto disabled = [](const RemoteDevice &d) { return d.status.toUpper() == QLatin1String("DISABLED"); };
    std::stable_sort(devices.begin(), devices.end(), [&](const RemoteDevice &a, const RemoteDevice &b) {
        const bool freshA = freshIDs.contains(a.id);
        const bool freshB = freshIDs.contains(b.id);
        if (freshA != freshB) return freshA;
        if (disabled(a) != disabled(b)) return !disabled(a);
        return PortalProfileRules::nameLess(a.name, b.name);
    });
}

void AppleDevicesController::addOrReplace(const RemoteDevice &device) {
    for (RemoteDevice &existing : m_devices)
        if (existing.id == device.id) {
            existing = device;
            return;
        }
    m_devices << device;
}
