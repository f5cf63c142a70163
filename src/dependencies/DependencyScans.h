#pragma once

#include "android/AndroidNativeScan.h"
#include "android/AndroidNativeScanState.h"
#include "base/AppPlatform.h"
#include "dependencymodel/ProjectDependency.h"
#include "platform/ResultGuard.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <map>
#include <optional>

class DependencyController;

// The reads of the projects' files: each platform's declared libraries, read off the GUI thread
// for the project the list was last asked to show, and the 16 KB check of the Android module's
// native libraries, run again for each list read or resolved. The dependency controller owns
// one; the lists themselves stay in the controller.
class DependencyScans {
public:
    explicit DependencyScans(DependencyController &owner);

    void scanIOS(const QString &projectPath, bool isWorkspace);
    void scanAndroid(const QString &projectPath, const QString &module);
    // The project each platform's list was last asked to show (none before its first scan), and
    // the bare module of the Android one: work begun for another lands nowhere.
    std::optional<QString> listedProject(AppPlatform platform) const;
    const QString &listedModule() const { return m_androidModuleKey; }

    // --- 16 KB native-library scan ------------------------------------------------------------
    // The native scan results, shared with the native-library overview.
    AndroidNativeScanState &nativeState() { return m_native; }
    const AndroidNativeScanState &nativeState() const { return m_native; }
    const QHash<QString, AndroidNativeScan::Result> &nativeScans() const { return m_native.nativeScans(); }
    void setNativeScans(QHash<QString, AndroidNativeScan::Result> scans);
    bool isScanningNative() const { return m_native.isScanningNative(); }
    const std::optional<AndroidNativeScan::ProjectInfo> &androidProjectInfo() const {
        return m_native.androidProjectInfo();
    }
    std::optional<QString> nativeScanKey(const ProjectDependency &dependency) const;
    std::optional<NativePageSizeBadge> nativePageSizeSummary(const ProjectDependency &dependency) const;
    // The same for a library whose nativeScanKey is known already.
    std::optional<NativePageSizeBadge> nativePageSizeSummary(const std::optional<QString> &key) const;
    // The caller says the change: the scan's start is part of the change it announces.
    void startNativeScan(const QString &projectPath, const QString &module);

private:
    // A new project drops the look-ups still running for the old one.
    void noteListedProject(AppPlatform platform, const QString &projectPath);

    DependencyController &m_owner;
    Generation m_iosGeneration;
    Generation m_androidGeneration;
    std::map<AppPlatform, QString> m_listedProjects;
    QString m_androidModuleKey;

    AndroidNativeScanState m_native;
    mutable QHash<QString, std::optional<NativePageSizeBadge>> m_nativeSummaryCache;
    Generation m_nativeGeneration;
    QHash<QString, QPair<qint64, qint64>> m_nativeStamps; // archive size and time per scanned key
    // While set, a change of the native scans' state is part of one the controller says itself.
    bool m_nativeChangeSaidByCaller = false;
};
