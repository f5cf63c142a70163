#include "provisioning/ProfileLibraryController.h"

#include "base/SearchQuery.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>

namespace {

struct ProfileLibraryDetailsTexts {
    Q_DECLARE_TR_FUNCTIONS(ProfileLibraryController)
};

constexpr std::chrono::milliseconds detailsToastTime{2500};
constexpr std::chrono::milliseconds copiedToastTime{1500};

} // namespace

const QHash<QString, QString> &ProfileLibraryController::pathsByUUID() const {
    // Kept for the list it was made of: a large library's details come back in many small
    // batches, and each asks for the paths.
    if (!m_pathsByUUID || m_pathsByUUIDSource != m_profilesRevision) {
        QHash<QString, QString> paths;
        for (const IPAProvisioningProfile &p : m_profiles)
            if (!paths.contains(p.uuid)) // the first of a shared UUID wins
                paths.insert(p.uuid, p.filePath);
        m_pathsByUUID = std::move(paths);
        m_pathsByUUIDSource = m_profilesRevision;
    }
    return *m_pathsByUUID;
}

QList<ProfileLibraryController::Target> ProfileLibraryController::detailTargets(const QStringList &uuids, bool force) const {
    const QHash<QString, QString> paths = pathsByUUID();
    QSet<QString> seen;
    QList<Target> targets;
    for (const QString &uuid : uuids) {
        if (m_details.contains(uuid) || m_detailRequests.contains(uuid) || seen.contains(uuid))
            continue;
        seen.insert(uuid);
        const auto path = paths.constFind(uuid);
        if (path == paths.cend())
            continue;
        // A file that failed is tried again only when asked for or when the profile moved.
        if (const auto failed = m_unreadableDetails.constFind(uuid);
            !force && failed != m_unreadableDetails.cend() && *failed == *path)
            continue;
        targets << Target{uuid, *path};
    }
    return targets;
}

quint64 ProfileLibraryController::registerDetailRequests(const QList<Target> &targets) {
    const quint64 serial = m_detailReads.advance();
    for (const Target &target : targets)
        m_detailRequests.insert(target.uuid, serial);
    emit changed();
    return serial;
}

void ProfileLibraryController::startDetailsLoad(const QStringList &uuids) {
    const QList<Target> targets = detailTargets(uuids, true);
    if (targets.isEmpty())
        return;
    const quint64 serial = registerDetailRequests(targets);
    runOffThread([targets, read = m_backend.readDetails] {
        DetailResults results;
        for (const Target &target : targets)
            if (auto details = read ? read(target.path) : std::nullopt)
                results.insert(target.uuid, *details);
        return results;
    }).then(this, [this, targets, serial](const Outcome<DetailResults> &read) {
        applyDetailResults(read.valueOr({}), targets, serial, std::nullopt);
    });
}

void ProfileLibraryController::readAllDetails() {
    if (m_detailsProgress)
        return;
    QStringList uuids;
    for (const IPAProvisioningProfile &p : std::as_const(m_profiles))
        uuids << p.uuid;
    const QList<Target> targets = detailTargets(uuids, false);
    if (targets.isEmpty())
        return;
    const quint64 serial = registerDetailRequests(targets);
    m_progressRequest = serial;
    m_progressFailures = 0;
    m_progressIsAutomatic = true;
    m_detailsProgress = DetailsProgress{0, int(targets.size())};
    emit changed();

    // Results come back in batches, so the list, the search and the progress move while a large
    // library is read, without one update of the screen per file.
    const ResultGuard guard(this);
    // self is only reached from posted calls, which run on this thread while this object lives.
    runOffThread([self = this, targets, guard, serial, read = m_backend.readDetails, elapsed = m_env.elapsedMs] {
        const int total = int(targets.size());
        int done = 0;
        DetailResults batch;
        QList<Target> batchTargets;
        qint64 batchStart = elapsed();
        for (const Target &target : targets) {
            if (auto details = read ? read(target.path) : std::nullopt)
                batch.insert(target.uuid, *details);
            batchTargets << target;
            ++done;
            if (batchTargets.size() >= detailsBatchSize || done == total || elapsed() - batchStart > detailsBatchMs) {
                batchStart = elapsed();
                if (!guard.ownerAlive())
                    return;
                guard.post([self, batch, batchTargets, serial, done, total] {
                    self->applyDetailResults(batch, batchTargets, serial, DetailsProgress{done, total});
                });
                batch.clear();
                batchTargets.clear();
            }
        }
    });
}

void ProfileLibraryController::applyDetailResults(const DetailResults &results, const QList<Target> &requested,
                                                  quint64 serial, std::optional<DetailsProgress> progress) {
    const QHash<QString, QString> paths = pathsByUUID();
    DetailResults accepted;
    QStringList reread;
    int failures = 0;
    for (const Target &target : requested) {
        const auto owner = m_detailRequests.constFind(target.uuid);
        if (owner == m_detailRequests.cend() || *owner != serial)
            continue; // another request owns it, or none does
        m_detailRequests.remove(target.uuid);
        const auto path = paths.constFind(target.uuid);
        if (path == paths.cend())
            continue; // the profile went while it was read
        if (*path != target.path) {
            reread << target.uuid;
            continue;
        }
        if (const auto details = results.constFind(target.uuid); details != results.cend()) {
            accepted.insert(target.uuid, *details);
            m_unreadableDetails.remove(target.uuid);
        } else {
            m_unreadableDetails.insert(target.uuid, target.path);
            ++failures;
        }
    }
    if (!accepted.isEmpty()) {
        QHash<QString, ProvisioningProfileDetails> merged = m_details;
        for (auto it = accepted.cbegin(); it != accepted.cend(); ++it) {
            m_deviceHaystacks.insert(it.key(), SearchQuery::folded(it->devices.join(QLatin1Char('\n'))));
            merged.insert(it.key(), it.value());
        }
        setDetails(merged);
    }
    if (!reread.isEmpty())
        startDetailsLoad(reread);
    if (progress && m_progressRequest == serial) {
        m_progressFailures += failures;
        if (progress->done < progress->total) {
            m_detailsProgress = progress;
        } else {
            m_detailsProgress.reset();
            m_progressRequest.reset();
            const int total = progress->total;
            showDetailsToast(m_progressFailures > 0
                                 ? ProfileLibraryDetailsTexts::tr("상세 %1개를 읽었습니다 · 읽지 못한 파일 %n개", nullptr, int(m_progressFailures)).arg(total - m_progressFailures)
                                 : ProfileLibraryDetailsTexts::tr("상세 %n개를 읽었습니다. 기기 UDID 로도 검색할 수 있습니다.",
                                                                  nullptr, total));
            m_progressIsAutomatic = false;
        }
    }
    emit changed();
}

void ProfileLibraryController::showDetailsToast(const QString &text) {
    m_detailsToast = text;
    const ResultGuard guard(this, m_detailsToastGeneration);
    emit changed();
    // A newer toast keeps its own full time: only the latest one's timer clears it.
    m_env.timers->after(detailsToastTime, this, [this, guard] {
        if (!guard.stillCurrent())
            return;
        m_detailsToast.clear();
        emit changed();
    });
}

void ProfileLibraryController::copyToPasteboard(const QString &text) {
    if (m_env.copyText)
        m_env.copyText(text);
    m_copiedToast = true;
    const ResultGuard guard(this, m_copiedToastGeneration);
    emit changed();
    m_env.timers->after(copiedToastTime, this, [this, guard] {
        if (!guard.stillCurrent())
            return;
        m_copiedToast = false;
        emit changed();
    });
}

void ProfileLibraryController::copyDeviceUDIDs(const QString &uuid) {
    const auto details = m_details.constFind(uuid);
    if (details == m_details.cend() || details->devices.isEmpty())
        return;
    copyToPasteboard(details->devices.join(QLatin1Char('\n')));
}

void ProfileLibraryController::selectionDidChange() {
    if (const auto group = selectedPackage()) {
        QStringList uuids;
        for (const IPAProvisioningProfile &p : group->profiles)
            uuids << p.uuid;
        startDetailsLoad(uuids);
    }
}

void ProfileLibraryController::toggleCompare(const QString &uuid) {
    if (m_compareUUIDs.contains(uuid)) {
        m_compareUUIDs.removeAll(uuid);
    } else {
        m_compareUUIDs << uuid;
        while (m_compareUUIDs.size() >= 3)
            m_compareUUIDs.removeFirst();
    }
    emit changed();
}

std::optional<QString> ProfileLibraryController::compareLabel(const QString &uuid) const {
    const qsizetype index = m_compareUUIDs.indexOf(uuid);
    if (index < 0)
        return std::nullopt;
    return index == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

void ProfileLibraryController::presentCompare() {
    if (m_compareUUIDs.size() != 2)
        return;
    startDetailsLoad(m_compareUUIDs);
    setComparePresented(true);
}

void ProfileLibraryController::clearCompare() {
    m_compareUUIDs.clear();
    m_isComparePresented = false;
    emit changed();
}

std::optional<IPAProvisioningProfile> ProfileLibraryController::compareProfile(int index) const {
    if (index < 0 || index >= m_compareUUIDs.size())
        return std::nullopt;
    for (const IPAProvisioningProfile &p : m_profiles)
        if (p.uuid == m_compareUUIDs[index])
            return p;
    return std::nullopt;
}
