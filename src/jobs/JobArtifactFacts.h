#pragma once

#include "jobspec/ArtifactFingerprint.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class JobHistoryWriter;
class JobQueueContext;

// What the files of a finished job say, read off the GUI thread: their sizes, whether the
// artifact can be installed, and whether a later build has overwritten it. Each answer reaches
// the job only when no newer question about the same fact was asked since.
class JobArtifactFacts : public QObject {
    Q_OBJECT
public:
    JobArtifactFacts(JobQueueContext &context, JobHistoryWriter &history);

    // The size of each path that exists: a file's own, a folder's files together (known ones
    // are not walked again). A dangling link counts as nothing there.
    static QMap<QString, qint64> measureSizes(const QStringList &paths, const QMap<QString, qint64> &known);

    void measureArtifactSizes(const QUuid &jobID);
    void refreshInstallAvailability(const QUuid &jobID);
    // The other finished jobs whose artifact this job's build may have overwritten are checked.
    void recheckOverwrittenArtifacts(const QUuid &jobID);
    // Jobs brought back from queue.json or the history: replaced artifacts, and inspections
    // from their sidecar files.
    void checkRestoredArtifacts(const QList<QUuid> &ids);
    // Marks the job's artifact as another build's, when it is still the file with that
    // fingerprint; quiet leaves the log alone.
    void markArtifactReplaced(const QUuid &jobID, const std::optional<ArtifactFingerprint> &fingerprint, bool quiet);

private:
    struct CheckTarget {
        QUuid jobID;
        QString path;
        std::optional<ArtifactFingerprint> fingerprint;
    };
    void applyArtifactSizes(const QUuid &jobID, quint64 generation, const QMap<QString, qint64> &sizes);
    void checkReplacedArtifacts(const QList<CheckTarget> &targets);

    JobQueueContext &m_context;
    JobHistoryWriter &m_history;
};
