#pragma once

#include <QHashFunctions>
#include <QString>

// One bundle exported together with the app (an extension, a watch app, an App Clip), as the
// project reader finds it: the native target's name and its bundle identifier.
struct ExportTarget {
    QString name;
    QString bundleID;

    friend bool operator==(const ExportTarget &, const ExportTarget &) = default;
};

inline size_t qHash(const ExportTarget &t, size_t seed = 0) { return qHashMulti(seed, t.name, t.bundleID); }
