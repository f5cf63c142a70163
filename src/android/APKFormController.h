#pragma once

#include "base/InstalledJVM.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The Android build form's model. Until the Android build form exists this holds only what the
// tools tab reads of it and hands to it: the Gradle root, module, chosen JDK and output folder,
// the installed JDKs, and the bundletool jar the tab settled on.
class APKFormController : public QObject {
    Q_OBJECT
public:
    explicit APKFormController(QObject *parent = nullptr) : QObject(parent) {}

    const QString &gradleRootPath() const { return m_gradleRootPath; }
    void setGradleRootPath(const QString &path) { setField(m_gradleRootPath, path, &APKFormController::gradleRootPathChanged); }
    const QString &selectedModule() const { return m_selectedModule; }
    void setSelectedModule(const QString &module) { setField(m_selectedModule, module, &APKFormController::selectedModuleChanged); }
    const QString &selectedJavaHome() const { return m_selectedJavaHome; }
    void setSelectedJavaHome(const QString &home) { setField(m_selectedJavaHome, home, &APKFormController::selectedJavaHomeChanged); }
    const QString &outputFolderPath() const { return m_outputFolderPath; }
    void setOutputFolderPath(const QString &path) { setField(m_outputFolderPath, path, &APKFormController::outputFolderPathChanged); }

    const QList<InstalledJVM> &installedJVMs() const { return m_installedJVMs; }
    void setInstalledJVMs(const QList<InstalledJVM> &jvms) {
        if (m_installedJVMs == jvms)
            return;
        m_installedJVMs = jvms;
        emit installedJVMsChanged();
    }
    // The installed JDK whose home is the chosen Java home.
    std::optional<InstalledJVM> selectedJVM() const {
        for (const InstalledJVM &jvm : m_installedJVMs)
            if (jvm.home == m_selectedJavaHome)
                return jvm;
        return std::nullopt;
    }

    const QString &customBundletoolJarPath() const { return m_customBundletoolJarPath; }
    const QString &resolvedBundletoolJarPath() const { return m_resolvedBundletoolJarPath; }
    qint64 bundletoolGeneration() const { return m_bundletoolGeneration; }
    // The jar the tools tab settled on; a jar resolution the form still runs is dropped.
    void refreshBundletoolJar(const QString &customPath, const QString &resolvedPath) {
        ++m_bundletoolGeneration;
        if (m_customBundletoolJarPath == customPath && m_resolvedBundletoolJarPath == resolvedPath)
            return;
        m_customBundletoolJarPath = customPath;
        m_resolvedBundletoolJarPath = resolvedPath;
        emit bundletoolJarChanged();
    }

signals:
    void gradleRootPathChanged();
    void selectedModuleChanged();
    void selectedJavaHomeChanged();
    void outputFolderPathChanged();
    void installedJVMsChanged();
    void bundletoolJarChanged();

private:
    void setField(QString &field, const QString &value, void (APKFormController::*changed)()) {
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    QString m_gradleRootPath;
    QString m_selectedModule;
    QString m_selectedJavaHome;
    QString m_outputFolderPath;
    QList<InstalledJVM> m_installedJVMs;
    QString m_customBundletoolJarPath;
    QString m_resolvedBundletoolJarPath;
    qint64 m_bundletoolGeneration = 0;
};
