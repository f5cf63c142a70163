#include "portal/PortalDeviceList.h"

#include <gtest/gtest.h>

namespace {

RemoteDevice classed(const char *name, const char *deviceClass, const char *platform = "IOS",
                     const char *status = "ENABLED") {
    return RemoteDevice{QString::fromUtf8(name),
                        QString::fromUtf8(name),
                        QStringLiteral("00008101-000A1B2C3D4E5F6") + QLatin1String(name).left(1),
                        QLatin1String(platform),
                        QLatin1String(deviceClass),
                        QLatin1String(status),
                        std::nullopt};
}

QStringList namesOf(const QList<RemoteDevice> &devices) {
    QStringList names;
    for (const auto &d : devices)
        names << d.name;
    return names;
}

} // namespace

TEST(PortalDeviceList, FiltersBySlotClassOrStateAndSearchesNameUDIDAndClass) {
    using F = PortalDeviceList::Filter;
    const QList<RemoteDevice> devices{classed("Phone", "IPHONE"),
                                      classed("Pod", "IPOD"),
                                      classed("Tablet", "IPAD"),
                                      classed("Studio", "MAC", "MAC_OS"),
                                      classed("Book", "", "MAC_OS"),
                                      classed("Watch", "APPLE_WATCH", "IOS", "disabled"),
                                      classed("Old phone", "IPHONE", "IOS", "DISABLED"),
                                      classed("Car", "CARPLAY")};
    const struct {
        F filter;
        const char *search;
        QStringList shown;
    } cases[] = {
        {F::all, " \n", {"Phone", "Pod", "Tablet", "Studio", "Book", "Watch", "Old phone", "Car"}},
        {F::iPhone, "", {"Phone", "Old phone"}},
        {F::mac, "", {"Studio", "Book"}},
        {F::disabled, "", {"Watch", "Old phone"}},
        {F::all, "ipad", {"Tablet"}},
        {F::all, "disabled", {}},
        {F::all, "5f6w", {"Watch"}},
        {F::iPad, "phone", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(PortalDeviceList::filtered(devices, c.filter, QString::fromUtf8(c.search))), c.shown)
            << PortalDeviceList::rawValue(c.filter).toStdString() << " / " << c.search;
}

TEST(PortalDeviceList, SlotUsagePerClassCountsDisabledDevicesAndShowsTheLimit) {
    QList<RemoteDevice> devices;
    EXPECT_EQ(DeviceSlots::usage(devices), (QList<DeviceSlots::Usage>{{"iPhone", 0}, {"iPad", 0}}));
    for (int i = 0; i < 99; ++i)
        devices << classed("p", "IPHONE");
    devices << classed("w", "APPLE_WATCH", "IOS", "DISABLED") << classed("c", "CARPLAY") << classed("m", "", "MAC_OS");
    const auto usage = DeviceSlots::usage(devices);
    EXPECT_EQ(usage, (QList<DeviceSlots::Usage>{{"iPhone", 99}, {"iPad", 0}, {"Mac", 1}, {"Apple Watch", 1}}));
    EXPECT_FALSE(PortalDeviceList::slotsExhausted(usage.first()));
    devices << classed("p", "IPHONE");
    EXPECT_TRUE(PortalDeviceList::slotsExhausted(DeviceSlots::usage(devices).first()));
}

TEST(PortalDeviceList, RawValuesReadBackExactly) {
    for (auto filter : PortalDeviceList::allFilters())
        EXPECT_EQ(PortalDeviceList::filterFromRawValue(PortalDeviceList::rawValue(filter)), filter);
    EXPECT_FALSE(PortalDeviceList::filterFromRawValue("mac"));
    EXPECT_EQ(PortalDeviceList::addModeFromRawValue("여러 대 붙여넣기"), PortalDeviceList::AddMode::paste);
    EXPECT_FALSE(PortalDeviceList::addModeFromRawValue("한대"));
}
