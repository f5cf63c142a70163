#pragma once

#include "jobspec/IPAExportMethod.h"
#include "jobspec/IPAJobStatus.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// The job whose kept archive the re-sign sheet exports again.
struct ResignTarget {
    QUuid id;
    friend bool operator==(const ResignTarget &, const ResignTarget &) = default;
};

// What the re-sign sheet sees of one job of the build queue.
struct ResignJob {
    QUuid id;
    bool isIOS = false; // the job's spec is an iOS one; otherwise the fields below are its defaults
    IPAExportMethod exportMethod = IPAExportMethod::adHoc;
    QMap<QString, QString> exportProvisioningMap;
    QString displayTitle;
    IPAJobStatus status = IPAJobStatus::queued;
    QString message;
    QStringList progressLines;
    QString artifactPath;
    QString errorMessage;
    QString archivePath;
    bool isResigning = false;
    bool canResign = false;
};

// The re-sign sheet's view of the build queue. The queue lives with the job engine; the sheet
// reaches it only through this, so the pipeline needs nothing of the engine.
class ResignQueue : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ResignQueue() override = default;

    virtual std::optional<ResignJob> job(const QUuid &id) const = 0;
    // Why the archive cannot be re-signed now, or none.
    virtual std::optional<QString> archiveForResign(const QUuid &id) const = 0;
    // Starts the re-sign as the job's post-processing task; refuses silently when it cannot.
    virtual void resign(const QUuid &id, const QString &bundleID, const QString &teamID,
                        const QMap<QString, QString> &profileNames) = 0;
    virtual void cancelResign(const QUuid &id) = 0;

Q_SIGNALS:
    void jobsChanged();
};
