#pragma once

#include <QList>
#include <QString>

#include <functional>

// A device plugged into this computer, as the registration pane offers it: its name and UDID
// (empty when the listing tool reported none).
struct ConnectedDevice {
    QString name;
    QString udid;
    friend bool operator==(const ConnectedDevice &, const ConnectedDevice &) = default;
};

// Lists the connected iOS devices; runs a tool and blocks, so it is called off the GUI thread.
// Throws with the user's text when the listing fails.
using ConnectedDeviceReader = std::function<QList<ConnectedDevice>()>;
