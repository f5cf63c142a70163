#pragma once

#include <QHashFunctions>
#include <QString>

// One JDK found on this machine. Its home path is its identity: the Android form stores the
// chosen home and looks the JDK up by it.
struct InstalledJVM {
    QString home;    // absolute, standardised, links resolved
    int major = 0;   // e.g. 17
    QString version; // what the java launcher reports, e.g. 17.0.9
    QString vendor;  // short label, e.g. "Eclipse Temurin"

    const QString &id() const { return home; }
    // "JDK 17 · Eclipse Temurin (17.0.9)"
    QString displayName() const {
        return QStringLiteral("JDK %1 \u00B7 %2 (%3)").arg(QString::number(major), vendor, version);
    }

    friend bool operator==(const InstalledJVM &, const InstalledJVM &) = default;
};

inline size_t qHash(const InstalledJVM &jvm, size_t seed = 0) {
    return qHashMulti(seed, jvm.home, jvm.major, jvm.version, jvm.vendor);
}
