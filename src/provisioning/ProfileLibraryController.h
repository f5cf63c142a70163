#pragma once

#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"
#include "platform/Outcome.h"
#include "platform/ResultGuard.h"
#include "platform/Timers.h"
#include "provisioning/ProfileLibraryModel.h"
#include "provisioning/ProvisioningActivityLog.h"
#include "provisioning/ProvisioningProfileDetails.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Defaults;

// The installed-profile library: every profile of this Mac by team and package, the keychain's
// signing identities, profile details read on demand, the comparison picks, and the disk jobs
// that add, delete and install profiles. All state lives on the GUI thread; the backend's calls
// block and run in background work, and a result is published only while its request is still
// the current one.
class ProfileLibraryController : public QObject {
    Q_OBJECT
public:
    // What the library does to the disk and the keychain. Every member blocks and is called off
    // the GUI thread only; a member may throw (DovenrikError) where its result says so.
    struct Backend {
        std::function<QList<IPAProvisioningProfile>()> loadProfiles;
        std::function<QList<CodeSignIdentity>()> loadIdentities;
        // Whether this machine has the tool the identities are read with (macOS's security); none:
        // it has. Asked on the GUI thread; it only looks at a file.
        std::function<bool()> canReadIdentities;
        std::function<std::optional<ProvisioningProfileDetails>(const QString &path)> readDetails;
        // The profile files of picked files and folders, each once.
        std::function<QStringList(const QStringList &picked)> profileFiles;
        // Installs the files; throws on the first that fails.
        std::function<QList<IPAProvisioningProfile>(const QStringList &files)> addFiles;
        // Installs downloaded bytes; name only appears in messages. Throws.
        std::function<IPAProvisioningProfile(const QByteArray &bytes, const QString &name)> install;
        // Removes every file of the UUID and returns how many. Throws.
        std::function<int(const QString &uuid)> deleteProfile;
    };

    // What the controller takes from its surroundings, replaceable in tests.
    struct Environment {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // A monotonic clock in milliseconds, read by the bulk details read to cut its batches.
        std::function<qint64()> elapsedMs;
        std::shared_ptr<Timers> timers = Timers::system();
        // Puts a text on the clipboard; none where there is no clipboard.
        std::function<void(const QString &)> copyText;
    };

    struct DetailsProgress {
        int done = 0;
        int total = 0;
        friend bool operator==(const DetailsProgress &, const DetailsProgress &) = default;
    };

    // The end of an install that replaces a profile.
    struct Replacement {
        IPAProvisioningProfile profile;
        int removedCount = 0;
        QList<IPAProvisioningProfile> profiles;
        // Why the replaced profile's files are still there; none when they went or there were none.
        std::optional<QString> removalFailure;
    };

    static constexpr const char *teamIDKey = "Dovenrik.profile.teamID";
    static constexpr const char *certKindKey = "Dovenrik.profile.certKind";
    static constexpr int detailsBatchSize = 16;
    static constexpr qint64 detailsBatchMs = 250;

    // Without a log the history lives in memory only.
    ProfileLibraryController(Backend backend, Defaults &defaults, std::unique_ptr<ProvisioningActivityLog> activity,
                             Environment environment, QObject *parent = nullptr);
    ProfileLibraryController(Backend backend, Defaults &defaults,
                             std::unique_ptr<ProvisioningActivityLog> activity = nullptr);
    ~ProfileLibraryController() override;

    ProvisioningActivityLog &activity() const { return *m_activity; }
    // In UTC, as the profiles' dates are: a local time reads the system's time zone at every
    // comparison with one.
    QDateTime now() const { return m_env.now().toUTC(); }

    // ---- published state -----------------------------------------------------------------------
    const QList<IPAProvisioningProfile> &profiles() const { return m_profiles; }
    // Every call moves the profile revision on, even for the same list.
    void setProfiles(const QList<IPAProvisioningProfile> &profiles);
    bool isLoading() const { return m_pendingDiskJobs > 0; }
    const QList<CodeSignIdentity> &identities() const { return m_identities; }
    bool identitiesLoaded() const { return m_identitiesLoaded; }
    // False off a Mac: no read can list an identity there, so none is tried.
    bool canReadIdentities() const { return !m_backend.canReadIdentities || m_backend.canReadIdentities(); }
    bool isLoadingIdentities() const { return m_isLoadingIdentities; }
    const QHash<QString, ProvisioningProfileDetails> &details() const { return m_details; }
    void setDetails(const QHash<QString, ProvisioningProfileDetails> &details);
    bool isLoadingDetails() const { return !m_detailRequests.isEmpty(); }
    // Whether a details read of this UUID is on its way.
    bool isReadingDetails(const QString &uuid) const { return m_detailRequests.contains(uuid); }
    const std::optional<DetailsProgress> &detailsProgress() const { return m_detailsProgress; }
    bool copiedToast() const { return m_copiedToast; }
    const QString &detailsToast() const { return m_detailsToast; }
    const QStringList &compareUUIDs() const { return m_compareUUIDs; }
    bool isComparePresented() const { return m_isComparePresented; }
    void setComparePresented(bool presented);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    ProfileFilter filter() const { return m_filter; }
    void setFilter(ProfileFilter filter);
    const QString &selectedTeamID() const { return m_selectedTeamID; }
    void setSelectedTeamID(const QString &teamID); // stored at once
    const QString &selectedCertKindRaw() const { return m_selectedCertKindRaw; }
    void setSelectedCertKindRaw(const QString &raw); // stored at once
    const QSet<QString> &selectedIDs() const { return m_selectedIDs; }
    void setSelectedIDs(const QSet<QString> &ids); // a changed set may start a details read
    const QString &notice() const { return m_notice; }
    const QStringList &pendingDeleteIDs() const { return m_pendingDeleteIDs; }
    void cancelDelete();
    const QHash<QString, QString> &unreadableDetails() const { return m_unreadableDetails; }
    void clearUnreadableDetails() { m_unreadableDetails.clear(); }
    const QHash<QString, QString> &deviceHaystacks() const { return m_deviceHaystacks; }
    // Asks for the automatic details read after the next non-empty list.
    void armAutoRead() { m_autoReadPending = true; }
    bool autoReadPending() const { return m_autoReadPending; }
    qint64 profilesRevision() const { return m_profilesRevision; }
    qint64 detailsRevision() const { return m_detailsRevision; }

    // ---- teams, packages and filters ---------------------------------------------------------
    QList<TeamSummary> teamSummaries() const { return ProfileLibraryModel::teamSummaries(m_profiles); }
    int profileCount(const QString &certKindRaw) const;
    // Cached until a revision, a choice, the search or the minute changes.
    const ListCache &listState();
    int validCount() const { return ProfileLibraryModel::validCount(m_profiles, now()); }
    int expiredCount() const { return ProfileLibraryModel::expiredCount(m_profiles, now()); }
    int expiringSoonCount() const { return ProfileLibraryModel::expiringSoonCount(m_profiles, now()); }
    int newCount() const { return ProfileLibraryModel::newCount(m_profiles, now()); }
    // Whether a profile of this UUID (any letter case) is installed; false for an empty UUID.
    bool isInstalled(const QString &uuid);
    std::optional<ProfilePackageGroup> selectedPackage();
    QList<IPAProvisioningProfile> selectedPackageProfiles();
    bool allPackagesSelected();
    void requestDelete(const QList<IPAProvisioningProfile> &profiles);
    QList<IPAProvisioningProfile> pendingDeleteProfiles() const;

    // ---- loading ------------------------------------------------------------------------------
    // Publishes a list read from disk and brings everything that refers to profiles in line.
    void applyProfiles(const QList<IPAProvisioningProfile> &profiles);
    void reloadIdentities();
    // Reads the identities unless they were read or are being read.
    void reloadIdentitiesIfNeeded();
    // Queues a read of the list; done runs after it was applied.
    void reloadProfiles(std::function<void()> done = {});
    // The screen's refresh: forget unreadable files, arm the automatic read, read identities and list.
    void refresh();

    // ---- details ----------------------------------------------------------------------------------
    void startDetailsLoad(const QStringList &uuids);
    void readAllDetails();
    void selectionDidChange();
    void copyToPasteboard(const QString &text);
    void copyDeviceUDIDs(const QString &uuid);
    void toggleCompare(const QString &uuid);
    std::optional<QString> compareLabel(const QString &uuid) const;
    void presentCompare();
    // The compare tray's cancel: both picks go, and the comparison closes.
    void clearCompare();
    std::optional<IPAProvisioningProfile> compareProfile(int index) const;

    // ---- disk jobs ------------------------------------------------------------------------------
    void addProfiles(const QStringList &picked);
    void toggleSelectAllPackages();
    void requestDeleteSelection();
    void confirmDelete();
    // Installs downloaded bytes; done gets the job's error, if any. Applies nothing.
    void installProfileData(const QByteArray &bytes, const QString &name, std::function<void(const Outcome<bool> &)> done);
    // Installs bytes, removes the profile they replace (another UUID) and applies the fresh list.
    void installReplacing(const QByteArray &bytes, const QString &name, const std::optional<QString> &removingUUID,
                          std::function<void(const Outcome<Replacement> &)> done);
    // The history entry of an installed profile added or deleted here.
    ProvisioningActivity activityEntry(const IPAProvisioningProfile &profile, ProvisioningActivity::Kind kind) const;

signals:
    // Any published state changed.
    void changed();
    void profilesChanged();
    void isLoadingChanged(bool loading);

private:
    struct Target {
        QString uuid;
        QString path;
    };
    using DetailResults = QHash<QString, ProvisioningProfileDetails>;

    template <typename T>
    void runDiskJob(std::function<T(const Backend &)> work, std::function<void(const Outcome<T> &)> completion);
    void startNextDiskJob();
    void finishDiskJob();
    void setNotice(const QString &notice);
    void correctChoices();
    QList<Target> detailTargets(const QStringList &uuids, bool force) const;
    quint64 registerDetailRequests(const QList<Target> &targets);
    void applyDetailResults(const DetailResults &results, const QList<Target> &requested, quint64 serial,
                            std::optional<DetailsProgress> progress);
    void showDetailsToast(const QString &text);
    const QHash<QString, QString> &pathsByUUID() const;

    Backend m_backend;
    Defaults &m_defaults;
    Environment m_env;
    std::unique_ptr<ProvisioningActivityLog> m_activity;

    QList<IPAProvisioningProfile> m_profiles;
    QList<CodeSignIdentity> m_identities;
    bool m_identitiesLoaded = false;
    bool m_isLoadingIdentities = false;
    QHash<QString, ProvisioningProfileDetails> m_details;
    std::optional<DetailsProgress> m_detailsProgress;
    bool m_copiedToast = false;
    QString m_detailsToast;
    QStringList m_compareUUIDs;
    bool m_isComparePresented = false;

    std::deque<std::function<void()>> m_diskJobs; // queued, not started
    bool m_diskJobRunning = false;
    qint64 m_pendingDiskJobs = 0;
    Generation m_identityGeneration;
    // Per profile, the detail read under way: a newer read of the same profile makes an older
    // one's answer for it stale.
    QHash<QString, quint64> m_detailRequests;
    Generation m_detailReads;
    QHash<QString, QString> m_unreadableDetails; // UUID → the file that failed
    QHash<QString, QString> m_deviceHaystacks;
    std::optional<quint64> m_progressRequest;
    int m_progressFailures = 0;
    bool m_progressIsAutomatic = false;
    bool m_autoReadPending = false;
    Generation m_detailsToastGeneration;
    Generation m_copiedToastGeneration;
    qint64 m_profilesRevision = 0;
    qint64 m_detailsRevision = 0;
    std::optional<ListCache> m_listCache;

    QString m_searchText;
    ProfileFilter m_filter = ProfileFilter::all;
    QString m_selectedTeamID;
    QString m_selectedCertKindRaw;
    QSet<QString> m_selectedIDs;
    QString m_notice;
    QStringList m_pendingDeleteIDs;
    std::optional<QSet<QString>> m_installedUUIDs;
    qint64 m_installedUUIDsSource = -1;
    mutable std::optional<QHash<QString, QString>> m_pathsByUUID;
    mutable qint64 m_pathsByUUIDSource = -1;
};
