#pragma once

#include "platform/GuiThread.h"

#include <QObject>
#include <QString>

// The iOS build form's model. Until the iOS build form exists this holds only what the shell
// reads and calls: the fields the build page watches and the error toast.
class IPAFormController : public QObject {
    Q_OBJECT
public:
    explicit IPAFormController(QObject *parent = nullptr) : QObject(parent) {}

    const QString &toastMessage() const { return m_toastMessage; }
    void setToastMessage(const QString &message) { setField(m_toastMessage, message, &IPAFormController::toastMessageChanged); }

    const QString &selectedScheme() const { return m_selectedScheme; }
    void setSelectedScheme(const QString &scheme) {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (m_selectedScheme == scheme)
            return;
        const QString old = m_selectedScheme;
        m_selectedScheme = scheme;
        emit selectedSchemeChanged(old, scheme);
    }
    const QString &marketingVersion() const { return m_marketingVersion; }
    void setMarketingVersion(const QString &v) { setField(m_marketingVersion, v, &IPAFormController::marketingVersionChanged); }
    const QString &buildVersion() const { return m_buildVersion; }
    void setBuildVersion(const QString &v) { setField(m_buildVersion, v, &IPAFormController::buildVersionChanged); }

    // Reloads the scheme's settings once a project is loaded; there is no project model yet.
    void handleSchemeChange(const QString &oldScheme, const QString &newScheme) {
        Q_UNUSED(oldScheme)
        Q_UNUSED(newScheme)
    }
    // Copies the edited versions into the release metadata; counted so the page wiring is visible.
    void applyProjectVersions() {
        DOVENRIK_ASSERT_GUI_THREAD();
        ++m_appliedVersions;
    }
    int appliedVersionsCount() const { return m_appliedVersions; }

signals:
    void toastMessageChanged();
    void selectedSchemeChanged(const QString &oldScheme, const QString &newScheme);
    void marketingVersionChanged();
    void buildVersionChanged();

private:
    void setField(QString &field, const QString &value, void (IPAFormController::*changed)()) {
        DOVENRIK_ASSERT_GUI_THREAD();
        if (field == value)
            return;
        field = value;
        emit(this->*changed)();
    }

    QString m_toastMessage;
    QString m_selectedScheme;
    QString m_marketingVersion;
    QString m_buildVersion;
    int m_appliedVersions = 0;
};
