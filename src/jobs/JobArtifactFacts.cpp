#include "jobs/JobArtifactFacts.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobHistoryWriter.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/FolderSize.h"
#include "platform/OffThreadTask.h"

#include <QDir>
#include <QFileInfo>

JobArtifactFacts::JobArtifactFacts(JobQueueContext &context, JobHistoryWriter &history)
    : m_context(context), m_history(history) {}

QMap<QString, qint64> JobArtifactFacts::measureSizes(const QStringList &paths, const QMap<QString, qint64> &known) {
    QMap<QString, qint64> sizes;
    for (const QString &path : paths) {
        // exists() and isDir() follow a link, so a dangling link counts as nothing there.
        const QFileInfo info(path);
        if (!info.exists()) continue;
        if (info.isDir())
            sizes.insert(path, known.contains(path) ? known.value(path) : FolderSize::regularFileBytes(path));
        else
            sizes.insert(path, info.size());
    }
    return sizes;
}

void JobArtifactFacts::measureArtifactSizes(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found) return;
    const QStringList paths = JobPostProcessing::revealPaths(*found);
    const QMap<QString, qint64> known = found->artifactSizes;
    JobRun &run = m_context.runs[jobID];
    const quint64 generation = run.sizeGeneration.advance();
    run.sizeMeasurementsInFlight += 1;
    runOffThread(m_context.workers, [paths, known] {
        return measureSizes(paths, known);
    }).then(this, [this, jobID, generation](const Outcome<QMap<QString, qint64>> &sizes) {
        applyArtifactSizes(jobID, generation, sizes.valueOr({}));
    });
}

void JobArtifactFacts::applyArtifactSizes(const QUuid &jobID, quint64 generation, const QMap<QString, qint64> &sizes) {
    JobRun &run = m_context.runs[jobID];
    run.sizeMeasurementsInFlight = std::max(run.sizeMeasurementsInFlight - 1, 0);
    if (m_context.queue.hasJob(jobID)) {
        if (!run.sizeGeneration.isCurrent(generation)) return; // a newer measurement was started
        m_context.queue.updateJob(jobID, [&](IPAJob &job) { job.artifactSizes = sizes; });
        m_history.syncRecord(jobID);
    } else {
        m_history.recordArtifactSize(jobID, sizes);
        m_history.releaseRecord(jobID);
    }
}

void JobArtifactFacts::refreshInstallAvailability(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found) return;
    const quint64 generation = m_context.runs[jobID].installabilityGeneration.advance();
    const IPAJob copy = *found;
    auto installer = m_context.services.installer;
    auto inspector = m_context.services.inspector;
    struct Check {
        InstallAvailability availability;
        bool replaced = false;
    };
    runOffThread(m_context.workers, [copy, installer, inspector] {
        bool exists = false;
        bool bundletoolReady = false;
        bool replaced = false;
        if (copy.status == IPAJobStatus::succeeded && !copy.artifactPath.isEmpty()) {
            exists = QFileInfo::exists(copy.artifactPath);
            bundletoolReady =
                JobPostProcessing::artifactKind(copy.artifactPath) == JobPostProcessing::ArtifactKind::aab &&
                copy.isAndroid() && inspector && inspector->resolveBundletoolJar(copy.spec.apk()->bundletoolJarPath);
            replaced = !copy.artifactReplaced && copy.artifactFingerprint &&
                       ArtifactFingerprint::hasChanged(copy.artifactFingerprint,
                                                       ArtifactFingerprint::ofFile(copy.artifactPath)) == true;
        }
        const InstallAvailability availability = JobPostProcessing::installAvailability(
            copy, exists, bundletoolReady, [installer](const QString &path, bool ready) -> std::optional<QString> {
                return installer ? installer->validateArtifact(path, ready) : std::nullopt;
            });
        return Check{availability, replaced};
    }).then(this, [this, jobID, generation, fingerprint = copy.artifactFingerprint](const Outcome<Check> &checked) {
        if (!checked) return;
        const Check &check = *checked;
        const JobRun *run = m_context.runs.find(jobID);
        if (run && run->installabilityGeneration.isCurrent(generation))
            m_context.queue.updateJob(jobID, [&](IPAJob &job) { job.installAvailability = check.availability; });
        // A replacement found by a stale check is still real.
        if (check.replaced) markArtifactReplaced(jobID, fingerprint, false);
    });
}

void JobArtifactFacts::recheckOverwrittenArtifacts(const QUuid &jobID) {
    const auto found = m_context.queue.job(jobID);
    if (!found) return;
    QList<CheckTarget> targets;
    for (const IPAJob &other : JobPostProcessing::overwrittenJobs(*found, m_context.queue.jobs()))
        targets << CheckTarget{other.id, other.artifactPath, other.artifactFingerprint};
    if (!targets.isEmpty()) checkReplacedArtifacts(targets);
}

void JobArtifactFacts::checkReplacedArtifacts(const QList<CheckTarget> &targets) {
    runOffThread(m_context.workers, [targets] {
        QList<CheckTarget> replaced;
        for (const CheckTarget &t : targets)
            if (ArtifactFingerprint::hasChanged(t.fingerprint, ArtifactFingerprint::ofFile(t.path)) == true)
                replaced << t;
        return replaced;
    }).then(this, [this](const Outcome<QList<CheckTarget>> &replaced) {
        for (const CheckTarget &t : replaced.valueOr({}))
            markArtifactReplaced(t.jobID, t.fingerprint, false);
    });
}

void JobArtifactFacts::markArtifactReplaced(const QUuid &jobID, const std::optional<ArtifactFingerprint> &fingerprint,
                                            bool quiet) {
    const auto found = m_context.queue.job(jobID);
    // Only the file this job recorded: a re-sign may have given the job a new one meanwhile.
    if (!found || found->artifactReplaced || found->artifactFingerprint != fingerprint) return;
    m_context.queue.updateJob(jobID, [](IPAJob &job) { job.artifactReplaced = true; });
    if (!quiet)
        m_context.queue.appendOwnLine(
            jobID, StoredText::joined({QStringLiteral("⚠️ "), IPAJob::storedArtifactReplacedText()}), false, true);
}

void JobArtifactFacts::checkRestoredArtifacts(const QList<QUuid> &ids) {
    QList<CheckTarget> targets;
    for (const IPAJob &j : m_context.queue.jobs())
        if (ids.contains(j.id) && j.status == IPAJobStatus::succeeded && !j.artifactPath.isEmpty())
            targets << CheckTarget{j.id, j.artifactPath, j.artifactFingerprint};
    if (targets.isEmpty()) return;
    struct Detail {
        QUuid jobID;
        std::optional<ArtifactInspection> inspection;
        bool replaced = false;
    };
    runOffThread(m_context.workers, [targets] {
        QList<Detail> details;
        for (const CheckTarget &t : targets) {
            if (t.fingerprint) {
                const auto current = ArtifactFingerprint::ofFile(t.path);
                if (current && *current != *t.fingerprint) {
                    details << Detail{t.jobID, std::nullopt, true};
                    continue;
                }
            }
            details << Detail{t.jobID, ArtifactInspection::readSidecar(t.path), false};
        }
        return details;
    }).then(this, [this](const Outcome<QList<Detail>> &details) {
        for (const Detail &d : details.valueOr({})) {
            const auto found = m_context.queue.job(d.jobID);
            if (!found) continue;
            if (d.replaced) markArtifactReplaced(d.jobID, found->artifactFingerprint, true);
            if (d.inspection && !found->inspection && !found->isInspecting)
                m_context.queue.updateJob(d.jobID, [&](IPAJob &job) { job.inspection = d.inspection; });
            // The record kept only the artifact's own size: the files beside it are measured
            // again, so the finished job lists each with its size as it did before the restart.
            if (!d.replaced) measureArtifactSizes(d.jobID);
            refreshInstallAvailability(d.jobID);
        }
    });
}
