#pragma once

#include <QCoreApplication>
#include <QString>

namespace PlayPublisher {

// The result of one Google Play publication, kept whole in the job.
struct UploadResult {
    QString packageName;
    QString track;
    qint64 versionCode = 0;
    QString editID;
    QString releaseStatus;
    bool mappingUploaded = false;
    bool symbolsUploaded = false;

    friend bool operator==(const UploadResult &, const UploadResult &) = default;
};

// "Play " + track + " · versionCode " + code
inline QString summaryLine(const UploadResult &result) {
    return QStringLiteral("Play %1 · versionCode %2").arg(result.track, QString::number(result.versionCode));
}

} // namespace PlayPublisher
