#pragma once

#include "base/IPAProvisioningProfile.h"
#include "platform/ResultGuard.h"
#include "provisioning/ProvisioningActivityLog.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class Defaults;

// One team of the installed profiles: the entry with an empty id stands for all of them.
struct TeamSummary {
    QString id; // trimmed
    QString name;
    int count = 0;
    bool isEnterprise = false;
    friend bool operator==(const TeamSummary &, const TeamSummary &) = default;
};

// The model of the installed-profile library. It owns the activity log it was given. The
// profiles come from a loader that reads the folders where profiles are installed; it runs on
// a worker thread.
class ProfileLibraryController : public QObject {
    Q_OBJECT
public:
    using ProfileLoader = std::function<QList<IPAProvisioningProfile>()>;

    ProfileLibraryController(Defaults &defaults, std::unique_ptr<ProvisioningActivityLog> activityLog,
                             ProfileLoader loadInstalledProfiles = {}, QObject *parent = nullptr);
    ~ProfileLibraryController() override;

    const ProvisioningActivityLog &activityLog() const { return *m_activityLog; }

    const QList<IPAProvisioningProfile> &profiles() const { return m_profiles; }
    bool isLoading() const { return m_loading; }
    // Reads the installed profiles again; the list changes when the read is done. A read that
    // is still running is overtaken: only the newest one's profiles are kept.
    void reloadProfiles();
    void applyProfiles(const QList<IPAProvisioningProfile> &profiles);

    // The entry for all teams ("전체", every profile counted), then one per team ID in ascending
    // order, named by the first profile of it that has a name.
    QList<TeamSummary> teamSummaries() const { return teamSummaries(m_profiles); }
    static QList<TeamSummary> teamSummaries(const QList<IPAProvisioningProfile> &profiles);

signals:
    void profilesChanged();
    void isLoadingChanged(bool loading);

private:
    Defaults &m_defaults;
    std::unique_ptr<ProvisioningActivityLog> m_activityLog;
    ProfileLoader m_loadInstalledProfiles;
    QList<IPAProvisioningProfile> m_profiles;
    bool m_loading = false;
    Generation m_generation;
};
