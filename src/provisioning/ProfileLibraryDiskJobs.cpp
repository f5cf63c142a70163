#include "provisioning/ProfileLibraryController.h"

#include "base/DovenrikError.h"
#include "base/ProfileCertKind.h"
#include "base/TextRules.h"
#include "platform/OffThreadTask.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct ProfileLibraryJobTexts {
    Q_DECLARE_TR_FUNCTIONS(ProfileLibraryController)
};

struct AddResult {
    // Every file in the order it was taken: the profile it installed, or why it was not.
    struct File {
        QString name;
        std::optional<IPAProvisioningProfile> added;
        StoredText failure;
    };
    QList<File> files;
    QList<IPAProvisioningProfile> profiles;

    QList<IPAProvisioningProfile> added() const {
        QList<IPAProvisioningProfile> profiles;
        for (const File &file : files)
            if (file.added) profiles << *file.added;
        return profiles;
    }
    QList<const File *> failed() const {
        QList<const File *> list;
        for (const File &file : files)
            if (!file.added) list << &file;
        return list;
    }
};

struct DeleteResult {
    int filesRemoved = 0;
    int profilesDeleted = 0;
    std::optional<QString> lastError;
    QList<IPAProvisioningProfile> profiles;
    QList<std::pair<QString, std::optional<StoredText>>> perUUID; // in the order deleted
};

QString joinedNonEmpty(const QStringList &texts) {
    QStringList kept;
    for (const QString &text : texts)
        if (!text.isEmpty())
            kept << text;
    return kept.join(QStringLiteral(" · "));
}

StoredText joinedNonEmptyTexts(const QList<StoredText> &texts) {
    QList<StoredText> kept;
    for (const StoredText &text : texts)
        if (!text.isEmpty())
            kept << text;
    return StoredText::joined(kept, QStringLiteral(" · "));
}

} // namespace

// Jobs start one at a time, in the order they were queued, and each starts only after the one
// before it has been completed here, so a job always sees the list the previous one applied.
template <typename T>
void ProfileLibraryController::runDiskJob(std::function<T(const Backend &)> work,
                                          std::function<void(const Outcome<T> &)> completion) {
    if (m_pendingDiskJobs++ == 0)
        emit isLoadingChanged(true);
    emit changed();
    m_diskJobs.push_back([this, work = std::move(work), completion = std::move(completion), backend = m_backend] {
        runOffThread([work, backend] { return work(backend); }).then(this, [this, completion](const Outcome<T> &outcome) {
            --m_pendingDiskJobs;
            if (m_pendingDiskJobs == 0)
                emit isLoadingChanged(false);
            emit changed();
            completion(outcome);
            finishDiskJob();
        });
    });
    startNextDiskJob();
}

void ProfileLibraryController::startNextDiskJob() {
    if (m_diskJobRunning || m_diskJobs.empty())
        return;
    m_diskJobRunning = true;
    const std::function<void()> start = std::move(m_diskJobs.front());
    m_diskJobs.pop_front();
    start();
}

void ProfileLibraryController::finishDiskJob() {
    m_diskJobRunning = false;
    startNextDiskJob();
}

void ProfileLibraryController::reloadProfiles(std::function<void()> done) {
    runDiskJob<QList<IPAProvisioningProfile>>(
        [](const Backend &backend) { return backend.loadProfiles ? backend.loadProfiles() : QList<IPAProvisioningProfile>(); },
        [this, done = std::move(done)](const Outcome<QList<IPAProvisioningProfile>> &read) {
            if (read)
                applyProfiles(read.value());
            if (done)
                done();
        });
}

ProvisioningActivity ProfileLibraryController::activityEntry(const IPAProvisioningProfile &profile,
                                                             ProvisioningActivity::Kind kind) const {
    ProvisioningActivity entry;
    entry.date = now();
    entry.kind = kind;
    entry.title = profile.name;
    const QString bundleText = profile.isWildcard() ? profile.applicationIdentifier : profile.bundleIDPattern();
    entry.subtitle = joinedNonEmptyTexts({bundleText, ProfileCertKinds::storedDisplayName(profile.certKind())});
    entry.detail = QStringLiteral("UUID ") + profile.uuid;
    entry.account = joinedNonEmpty({profile.teamName, profile.teamID});
    return entry;
}

void ProfileLibraryController::addProfiles(const QStringList &picked) {
    runDiskJob<AddResult>(
        [picked](const Backend &backend) {
            const QStringList files = backend.profileFiles ? backend.profileFiles(picked) : picked;
            AddResult result;
            // One file at a time: a file that holds no profile is named and passed over, and the
            // files before and after it are installed and recorded as usual.
            for (const QString &file : files) {
                AddResult::File taken{QFileInfo(file).fileName(), std::nullopt, {}};
                try {
                    const QList<IPAProvisioningProfile> installed = backend.addFiles({file});
                    if (!installed.isEmpty()) taken.added = installed.first();
                    else
                        taken.failure = StoredText::translated("ProfileLibraryController",
                                                               QT_TRANSLATE_NOOP("ProfileLibraryController",
                                                                                 "프로파일 파일을 읽지 못했습니다: %1"))
                                            .arg(StoredText::outside(taken.name));
                } catch (...) {
                    taken.failure = OutcomeText::storedDescribe(std::current_exception());
                }
                result.files << taken;
            }
            result.profiles = backend.loadProfiles();
            return result;
        },
        [this](const Outcome<AddResult> &outcome) {
            if (!outcome) { // only a failing list read ends up here
                setNotice(outcome.errorText());
                reloadIdentities();
                reloadProfiles();
                return;
            }
            const AddResult &result = outcome.value();
            applyProfiles(result.profiles);
            if (result.files.isEmpty()) {
                setNotice(ProfileLibraryJobTexts::tr("고른 폴더에 프로파일(.mobileprovision)이 없습니다."));
                return;
            }
            const QList<IPAProvisioningProfile> added = result.added();
            const QList<const AddResult::File *> failed = result.failed();
            QStringList notice;
            if (!added.isEmpty()) {
                setSelectedIDs({ProfileLibraryModel::groupKey(added.last())});
                notice << (added.size() == 1 ? ProfileLibraryJobTexts::tr("「%1」 프로파일을 추가했습니다.").arg(added.first().name)
                                             : ProfileLibraryJobTexts::tr("프로파일 %n개를 추가했습니다.", nullptr, int(added.size())));
            }
            if (failed.size() == 1) {
                notice << failed.first()->failure.text();
            } else if (!failed.isEmpty()) {
                QStringList names;
                for (const AddResult::File *file : failed.mid(0, 3)) names << file->name;
                QString named = names.join(QStringLiteral(", "));
                if (failed.size() > 3) named += ProfileLibraryJobTexts::tr(" 외 %n개", nullptr, int(failed.size() - 3));
                notice << ProfileLibraryJobTexts::tr("파일 %1개를 추가하지 못했습니다: %2").arg(failed.size()).arg(named);
            }
            // What was added and what failed are sentences of their own, each on its line.
            setNotice(notice.join(u'\n'));
            // Each file gets its line, in the order the files were taken.
            QList<ProvisioningActivity> entries;
            for (const AddResult::File &file : result.files) {
                if (file.added) {
                    entries << activityEntry(*file.added, ProvisioningActivity::Kind::addFile);
                    continue;
                }
                ProvisioningActivity entry;
                entry.date = now();
                entry.kind = ProvisioningActivity::Kind::addFile;
                entry.title = StoredText::translated("ProfileLibraryController",
                                                     QT_TRANSLATE_NOOP("ProfileLibraryController", "파일에서 추가"));
                entry.succeeded = false;
                entry.failure = file.failure;
                entries << entry;
            }
            m_activity->append(entries);
        });
}

void ProfileLibraryController::toggleSelectAllPackages() {
    QSet<QString> keys;
    for (const ProfilePackageGroup &group : listState().groups)
        keys.insert(group.id);
    setSelectedIDs(allPackagesSelected() ? m_selectedIDs - keys : m_selectedIDs | keys);
}

void ProfileLibraryController::requestDeleteSelection() {
    const QList<IPAProvisioningProfile> selected = selectedPackageProfiles();
    if (!selected.isEmpty())
        requestDelete(selected);
}

void ProfileLibraryController::confirmDelete() {
    const QStringList ids = m_pendingDeleteIDs;
    if (ids.isEmpty())
        return;
    m_pendingDeleteIDs.clear();
    emit changed();
    QHash<QString, IPAProvisioningProfile> byUUID;
    for (const IPAProvisioningProfile &p : std::as_const(m_profiles))
        if (!byUUID.contains(p.uuid))
            byUUID.insert(p.uuid, p);

    runDiskJob<DeleteResult>(
        [ids](const Backend &backend) {
            DeleteResult result;
            for (const QString &uuid : ids) {
                try {
                    result.filesRemoved += backend.deleteProfile(uuid);
                    ++result.profilesDeleted;
                    result.perUUID.append({uuid, std::nullopt});
                } catch (...) {
                    const StoredText error = OutcomeText::storedDescribe(std::current_exception());
                    result.lastError = error.text();
                    result.perUUID.append({uuid, error});
                }
            }
            result.profiles = backend.loadProfiles();
            return result;
        },
        [this, byUUID](const Outcome<DeleteResult> &outcome) {
            if (!outcome) // the work reports per UUID; only a failing list read ends up here
                return setNotice(outcome.errorText());
            const DeleteResult &result = outcome.value();
            applyProfiles(result.profiles);
            QString text;
            if (result.profilesDeleted == 1)
                text = ProfileLibraryJobTexts::tr("삭제됨 · 1개 프로파일 (%n개 파일)", nullptr, int(result.filesRemoved));
            else if (result.profilesDeleted > 1)
                text = ProfileLibraryJobTexts::tr("삭제됨 · %n개 프로파일 (%1개 파일)", nullptr, int(result.profilesDeleted)).arg(result.filesRemoved);
            if (result.lastError)
                text = text.isEmpty() ? *result.lastError : text + QStringLiteral(" · ") + *result.lastError;
            if (!text.isEmpty())
                setNotice(text);
            QList<ProvisioningActivity> entries;
            for (const auto &[uuid, error] : result.perUUID) {
                ProvisioningActivity entry;
                if (const auto profile = byUUID.constFind(uuid); profile != byUUID.cend()) {
                    entry = activityEntry(*profile, ProvisioningActivity::Kind::deleteLocal);
                } else {
                    entry.date = now();
                    entry.kind = ProvisioningActivity::Kind::deleteLocal;
                    entry.title = uuid;
                }
                if (error) {
                    entry.succeeded = false;
                    entry.failure = error;
                }
                entries << entry;
            }
            m_activity->append(entries);
        });
}

void ProfileLibraryController::installProfileData(const QByteArray &bytes, const QString &name,
                                                  std::function<void(const Outcome<bool> &)> done) {
    runDiskJob<bool>(
        [bytes, name](const Backend &backend) {
            backend.install(bytes, name);
            return true;
        },
        [done = std::move(done)](const Outcome<bool> &outcome) {
            if (done)
                done(outcome);
        });
}

void ProfileLibraryController::installReplacing(const QByteArray &bytes, const QString &name,
                                                const std::optional<QString> &removingUUID,
                                                std::function<void(const Outcome<Replacement> &)> done) {
    runDiskJob<Replacement>(
        [bytes, name, removingUUID](const Backend &backend) {
            Replacement result;
            result.profile = backend.install(bytes, name);
            if (removingUUID && removingUUID->toLower() != result.profile.uuid.toLower()) {
                try {
                    result.removedCount = backend.deleteProfile(*removingUUID);
                } catch (const IPASigningStore::ProfileStoreError &error) {
                    // The new profile is installed; an old copy left behind is no failure, but
                    // it is said: only a profile that was not here at all has nothing left.
                    result.removedCount = 0;
                    if (error.kind() != IPASigningStore::ProfileStoreError::Kind::notFound) result.removalFailure = error.message();
                } catch (...) {
                    result.removedCount = 0;
                    result.removalFailure = OutcomeText::describe(std::current_exception());
                }
            }
            result.profiles = backend.loadProfiles();
            return result;
        },
        [this, done = std::move(done)](const Outcome<Replacement> &outcome) {
            if (outcome)
                applyProfiles(outcome.value().profiles);
            if (done)
                done(outcome);
        });
}
