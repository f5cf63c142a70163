#pragma once

#include "appstoreconnect/PortalProvisioning.h"

#include <QList>
#include <QString>

#include <optional>

// The device identifiers a user types or pastes when registering test devices.
namespace DeviceUDID {

enum class Format { legacy40, modern25, macHardwareUUID };
QString title(Format format);

// The form of the whole text (blanks and line breaks around it ignored), or none.
std::optional<Format> validate(const QString &text);

struct BulkEntry {
    QString name;
    QString udid; // as it stood in the line
    friend bool operator==(const BulkEntry &, const BulkEntry &) = default;
};
struct InvalidLine {
    int lineNumber; // from 1, empty lines counted
    QString text;
    friend bool operator==(const InvalidLine &, const InvalidLine &) = default;
};
struct BulkResult {
    QList<BulkEntry> entries;
    QList<InvalidLine> invalidLines;
};

// One device a line, the identifier and a name in any order, separated by tabs, ",", ";" or
// "|"; a header line ("Device ID …") and repeated identifiers are passed over.
BulkResult parseBulk(const QString &pasted);

} // namespace DeviceUDID

// Registered devices per class, for showing them against the portal's yearly limits.
namespace DeviceSlots {

struct Usage {
    QString title;
    int count = 0;
    friend bool operator==(const Usage &, const Usage &) = default;
};

// iPhone and iPad always, then the other classes that have devices, in a fixed order.
QList<Usage> usage(const QList<RemoteDevice> &devices);

} // namespace DeviceSlots
