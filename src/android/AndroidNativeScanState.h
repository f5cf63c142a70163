#pragma once

#include "android/AndroidNativeScan.h"
#include "dependencymodel/ProjectDependency.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// The native-library scan results a screen shows: the results by scan key, the project's
// NDK and plugin facts, and whether a scan runs. The controller that runs the scans writes
// them here on the main thread; the overview page reads them and redraws on changed().
class AndroidNativeScanState : public QObject {
    Q_OBJECT
public:
    explicit AndroidNativeScanState(QObject *parent = nullptr) : QObject(parent) {}

    const QHash<QString, AndroidNativeScan::Result> &nativeScans() const { return m_scans; }
    const std::optional<AndroidNativeScan::ProjectInfo> &androidProjectInfo() const { return m_projectInfo; }
    bool isScanningNative() const { return m_scanning; }

    // A dependency's scan key, remembered per dependency (kind, name, detail and version), the
    // dependencies that have none included.
    std::optional<QString> nativeScanKey(const ProjectDependency &dependency) const;

    void setNativeScans(QHash<QString, AndroidNativeScan::Result> scans);
    void mergeNativeScans(const QHash<QString, AndroidNativeScan::Result> &scans);
    void setAndroidProjectInfo(std::optional<AndroidNativeScan::ProjectInfo> info);
    void setScanningNative(bool scanning);
    // A scan that ended: its project facts, its results over the stored ones and the end of the
    // scanning mark land as one change, since each change redraws every row of a long list.
    void finishScan(std::optional<AndroidNativeScan::ProjectInfo> info,
                    const QHash<QString, AndroidNativeScan::Result> &scans);

Q_SIGNALS:
    void changed();

private:
    QHash<QString, AndroidNativeScan::Result> m_scans;
    std::optional<AndroidNativeScan::ProjectInfo> m_projectInfo;
    bool m_scanning = false;
    mutable QHash<QString, std::optional<QString>> m_keys;
};
