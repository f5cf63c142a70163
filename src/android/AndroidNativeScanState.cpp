#include "android/AndroidNativeScanState.h"

#include "platform/GuiThread.h"

std::optional<QString> AndroidNativeScanState::nativeScanKey(const ProjectDependency &dependency) const {
    const QString memo = ProjectDependency::title(dependency.kind) + QLatin1Char('|') + dependency.name +
                         QLatin1Char('|') + dependency.detail + QLatin1Char('|') + dependency.version;
    if (auto it = m_keys.constFind(memo); it != m_keys.cend())
        return it.value();
    const std::optional<QString> key = AndroidNativeScan::dependencyFiles(dependency);
    m_keys.insert(memo, key);
    return key;
}

void AndroidNativeScanState::setNativeScans(QHash<QString, AndroidNativeScan::Result> scans) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_scans = std::move(scans);
    Q_EMIT changed();
}

void AndroidNativeScanState::mergeNativeScans(const QHash<QString, AndroidNativeScan::Result> &scans) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_scans.insert(scans);
    Q_EMIT changed();
}

void AndroidNativeScanState::setAndroidProjectInfo(std::optional<AndroidNativeScan::ProjectInfo> info) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_projectInfo = std::move(info);
    Q_EMIT changed();
}

void AndroidNativeScanState::setScanningNative(bool scanning) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (m_scanning == scanning)
        return;
    m_scanning = scanning;
    Q_EMIT changed();
}

void AndroidNativeScanState::finishScan(std::optional<AndroidNativeScan::ProjectInfo> info,
                                        const QHash<QString, AndroidNativeScan::Result> &scans) {
    DOVENRIK_ASSERT_GUI_THREAD();
    m_projectInfo = std::move(info);
    m_scans.insert(scans);
    m_scanning = false;
    Q_EMIT changed();
}
