#pragma once

#include <QHashFunctions>
#include <QString>

// Whether a job's artifact can go onto a device: not known yet, yes, or no with the reason shown.
struct InstallAvailability {
    enum class Kind { checking, available, unavailable };
    Kind kind = Kind::checking;
    QString reason; // unavailable only

    static InstallAvailability checking() { return {}; }
    static InstallAvailability available() { return {Kind::available, {}}; }
    static InstallAvailability unavailable(QString reason) { return {Kind::unavailable, std::move(reason)}; }

    friend bool operator==(const InstallAvailability &, const InstallAvailability &) = default;
};

inline size_t qHash(const InstallAvailability &a, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(a.kind), a.reason);
}
