#include "provisioning/ProfileLibraryController.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMap>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

ProfileLibraryController::ProfileLibraryController(Defaults &defaults, std::unique_ptr<ProvisioningActivityLog> activityLog,
                                                   ProfileLoader loadInstalledProfiles, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_activityLog(std::move(activityLog)),
      m_loadInstalledProfiles(std::move(loadInstalledProfiles)) {}

ProfileLibraryController::~ProfileLibraryController() = default;

void ProfileLibraryController::reloadProfiles() {
    if (!m_loadInstalledProfiles)
        return;
    const quint64 generation = ++m_generation;
    if (!m_loading) {
        m_loading = true;
        emit isLoadingChanged(true);
    }
    // The watcher belongs to this controller: a read that ends after it is gone goes nowhere.
    auto *watcher = new QFutureWatcher<QList<IPAProvisioningProfile>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_loading = false;
        applyProfiles(watcher->result());
        emit isLoadingChanged(false);
    });
    watcher->setFuture(QtConcurrent::run(m_loadInstalledProfiles));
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
