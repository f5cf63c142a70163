#pragma once

#include "base/AppPlatform.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

class StoredText;

namespace DeviceInstaller {

// One connected iOS or Android device as the device tools report it. The job engine keeps the
// last listing per platform and installs on a device through its id (its udid when the id is
// empty).
struct Device {
    QString id{};          // devicectl identifier, or the adb serial
    QString name{};
    AppPlatform platform = AppPlatform::ios;
    QString osVersion{};   // may be empty
    QString connection{};  // "USB", "Wi-Fi", "에뮬레이터" or empty
    bool isAvailable = false;
    QString udid{};        // hardware UDID, or the adb serial
    QString developerModeStatus{};
    QString state{};       // devicectl tunnel state, or the adb state word(s)
    QString pairingState{};
    QString transportID{}; // adb's transport_id, empty for iOS

    // Why the device cannot take an install right now; none when it is available.
    std::optional<QString> stateText() const;
    // Name, OS version, connection and (when unavailable) the state, joined by " · ".
    QString label() const;
    // The same label kept as what it says, for a job's log: the emulator's connection is the
    // program's word, the rest the tools' (the state's words are kept as they read now).
    StoredText storedLabel() const;
    // The connection word of an emulator, as the listing sets it.
    static StoredText emulatorConnection();
    // An iOS device with developer mode off needs it on before a development build installs.
    std::optional<QString> unavailableReason() const;

    friend bool operator==(const Device &, const Device &) = default;
};

size_t qHash(const Device &device, size_t seed = 0);

} // namespace DeviceInstaller
