#include "portal/PortalDeviceList.h"

#include "base/SearchQuery.h"
#include "base/TextRules.h"

#include <QCoreApplication>

namespace {

struct DeviceListTexts {
    Q_DECLARE_TR_FUNCTIONS(PortalDeviceList)
};

bool isDisabledDevice(const RemoteDevice &device) {
    return device.status.toUpper() == QLatin1String("DISABLED");
}

} // namespace

namespace PortalDeviceList {

QList<Filter> allFilters() {
    return {Filter::all, Filter::iPhone, Filter::iPad, Filter::mac, Filter::disabled};
}

QString rawValue(Filter filter) {
    switch (filter) {
    case Filter::all:
        return QStringLiteral("전체");
    case Filter::iPhone:
        return QStringLiteral("iPhone");
    case Filter::iPad:
        return QStringLiteral("iPad");
    case Filter::mac:
        return QStringLiteral("Mac");
    case Filter::disabled:
        break;
    }
    return QStringLiteral("비활성");
}

std::optional<Filter> filterFromRawValue(const QString &raw) {
    for (Filter filter : allFilters())
        if (rawValue(filter) == raw) return filter;
    return std::nullopt;
}

QString title(Filter filter) {
    if (filter == Filter::all) return DeviceListTexts::tr("전체");
    if (filter == Filter::disabled) return DeviceListTexts::tr("비활성");
    return rawValue(filter);
}

QString rawValue(AddMode mode) {
    return mode == AddMode::one ? QStringLiteral("한 대") : QStringLiteral("여러 대 붙여넣기");
}

std::optional<AddMode> addModeFromRawValue(const QString &raw) {
    for (AddMode mode : {AddMode::one, AddMode::paste})
        if (rawValue(mode) == raw) return mode;
    return std::nullopt;
}

QString title(AddMode mode) {
    return mode == AddMode::one ? DeviceListTexts::tr("한 대") : DeviceListTexts::tr("여러 대 붙여넣기");
}

bool matches(const RemoteDevice &device, Filter filter, const QString &search) {
    const QString shownClass = device.deviceClassName();
    switch (filter) {
    case Filter::all:
        break;
    case Filter::iPhone:
    case Filter::iPad:
    case Filter::mac:
        if (shownClass != rawValue(filter)) return false;
        break;
    case Filter::disabled:
        if (!isDisabledDevice(device)) return false;
        break;
    }
    const SearchQuery query(TextRules::trimmed(search));
    return query.foundIn(device.name + QLatin1Char(' ') + device.udid + QLatin1Char(' ') + shownClass);
}

QList<RemoteDevice> filtered(const QList<RemoteDevice> &devices, Filter filter, const QString &search) {
    QList<RemoteDevice> kept;
    for (const RemoteDevice &device : devices)
        if (matches(device, filter, search)) kept << device;
    return kept;
}

} // namespace PortalDeviceList
