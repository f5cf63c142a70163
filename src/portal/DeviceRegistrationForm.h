#pragma once

#include "appstoreconnect/DeviceUDID.h"
#include "portal/PortalDeviceList.h"

#include <QList>
#include <QString>

#include <optional>

class AppleDevicesController;

// What the user typed into the device registration pane, and what the pane derives from it
// against the account's devices: why the register button is off, what a press would send, the
// line under the UDID field, the summary under the paste editor and the button's title.
struct DeviceRegistrationForm {
    PortalDeviceList::AddMode mode = PortalDeviceList::AddMode::one;
    QString name;
    QString udid;
    QString platform = QStringLiteral("IOS"); // "IOS" or "MAC_OS", for both modes
    QString bulkText;
    bool pickProfileAfterRegistering = true;

    struct Line {
        QString text;
        bool isError = false;
        friend bool operator==(const Line &, const Line &) = default;
    };

    // Nothing when a press would register.
    std::optional<QString> blockReason(const AppleDevicesController &devices) const;
    QList<DeviceUDID::BulkEntry> pendingEntries() const;
    // Nothing while the UDID field is blank.
    std::optional<Line> udidCheckLine(const AppleDevicesController &devices) const;
    Line pasteSummary(const AppleDevicesController &devices) const;
    QString registerButtonTitle() const;
    // After a run that registered something: the inputs of the mode shown are emptied.
    void clearShownInputs();
};
