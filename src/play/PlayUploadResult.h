#pragma once

#include <QCoreApplication>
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

// "Play " + track + " · versionCode " + code + " · " + status. The job panel splits it at " · "
// into exactly these three parts, so the separators and openings are fixed.
inline QString summaryLine(const UploadResult &result) {
    return QStringLiteral("Play %1 · versionCode %2 · %3")
        .arg(result.track, QString::number(result.versionCode), result.status);
}

} // namespace PlayPublisher
