#include "provisioning/ProfileLibraryController.h"

#include "base/TextRules.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QMap>

ProfileLibraryController::ProfileLibraryController(Defaults &defaults, std::unique_ptr<ProvisioningActivityLog> activityLog,
                                                   ProfileLoader loadInstalledProfiles, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_activityLog(std::move(activityLog)),
      m_loadInstalledProfiles(std::move(loadInstalledProfiles)) {}

ProfileLibraryController::~ProfileLibraryController() = default;

void ProfileLibraryController::reloadProfiles() {
    if (!m_loadInstalledProfiles)
        return;
    const ResultGuard guard(this, m_generation);
    if (!m_loading) {
        m_loading = true;
        emit isLoadingChanged(true);
    }
    runOffThread(m_loadInstalledProfiles).then(this, [this, guard](const Outcome<QList<IPAProvisioningProfile>> &read) {
        if (!guard.stillCurrent())
            return;
        m_loading = false;
        // A read that failed leaves the list as it was.
        if (read)
            applyProfiles(*read);
        emit isLoadingChanged(false);
    });
}

void ProfileLibraryController::applyProfiles(const QList<IPAProvisioningProfile> &profiles) {
    m_profiles = profiles;
    emit profilesChanged();
}

QList<TeamSummary> ProfileLibraryController::teamSummaries(const QList<IPAProvisioningProfile> &profiles) {
    QMap<QString, TeamSummary> teams; // sorted by team ID as plain text
    for (const IPAProvisioningProfile &profile : profiles) {
        const QString id = TextRules::trimmed(profile.teamID);
        if (id.isEmpty())
            continue;
        TeamSummary &team = teams[id];
        team.id = id;
        ++team.count;
        if (team.name.isEmpty() && !profile.teamName.isEmpty())
            team.name = profile.teamName;
        if (profile.certKind() == ProfileCertKind::enterprise)
            team.isEnterprise = true;
    }
    QList<TeamSummary> summaries{{QString(), QCoreApplication::translate("ProfileLibraryController", "전체"),
                                  int(profiles.size()), false}};
    for (const TeamSummary &team : std::as_const(teams))
        summaries << team;
    return summaries;
}
