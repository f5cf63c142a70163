#pragma once

#include "appstoreconnect/DeviceUDID.h"

#include <QList>
#include <QString>

#include <optional>

// What the portal device list shows of the account's devices: the filter chips, the search over
// name, UDID and class, and the registration slots of each class against the yearly limit.
namespace PortalDeviceList {

enum class Filter { all, iPhone, iPad, mac, disabled };
QList<Filter> allFilters();
// "전체", "iPhone", "iPad", "Mac", "비활성": also the stored names.
QString rawValue(Filter filter);
std::optional<Filter> filterFromRawValue(const QString &raw);
QString title(Filter filter);

enum class AddMode { one, paste };
QString rawValue(AddMode mode);
std::optional<AddMode> addModeFromRawValue(const QString &raw);
QString title(AddMode mode);

// The device passes the filter and its name, UDID and class hold the trimmed search (any case).
bool matches(const RemoteDevice &device, Filter filter, const QString &search);
QList<RemoteDevice> filtered(const QList<RemoteDevice> &devices, Filter filter, const QString &search);

// Registrations each device class allows per membership year.
inline constexpr int slotLimit = 100;
inline bool slotsExhausted(const DeviceSlots::Usage &usage) {
    return usage.count >= slotLimit;
}

} // namespace PortalDeviceList
