#pragma once

#include "provisioning/ProvisioningActivityLog.h"

#include <QObject>

#include <memory>

class Defaults;

// The model of the installed-profile library. It owns the activity log it was given.
class ProfileLibraryController : public QObject {
    Q_OBJECT
public:
    ProfileLibraryController(Defaults &defaults, std::unique_ptr<ProvisioningActivityLog> activityLog,
                             QObject *parent = nullptr)
        : QObject(parent), m_defaults(defaults), m_activityLog(std::move(activityLog)) {}

    const ProvisioningActivityLog &activityLog() const { return *m_activityLog; }

private:
    Defaults &m_defaults;
    std::unique_ptr<ProvisioningActivityLog> m_activityLog;
};
