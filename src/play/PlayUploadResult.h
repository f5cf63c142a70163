#pragma once

#include <QCoreApplication>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

namespace PlayPublisher {

// The result of one finished Google Play publication, kept whole in the job.
struct UploadResult {
    QString editID;
    qint64 versionCode = 0;
    QString track;
    QString status; // "inProgress", "draft", "halted" or "completed"
    bool committed = true;
    bool changesNotSentForReview = false;
    QStringList notes; // in the order they arose

    friend bool operator==(const UploadResult &, const UploadResult &) = default;
};

// The fields in order; the notes as their count, then each one.
inline size_t qHash(const UploadResult &r, size_t seed = 0) {
    seed = qHashMulti(seed, r.editID, r.versionCode, r.track, r.status, r.committed, r.changesNotSentForReview,
                      r.notes.size());
    for (const QString &note : r.notes)
        seed = qHashMulti(seed, note);
    return seed;
}

// "Play " + track + " · versionCode " + code + " · " + status. The job panel splits it at " · "
// into exactly these three parts, so the separators and openings are fixed.
inline QString summaryLine(const UploadResult &result) {
    return QStringLiteral("Play %1 · versionCode %2 · %3")
        .arg(result.track, QString::number(result.versionCode), result.status);
}

} // namespace PlayPublisher
