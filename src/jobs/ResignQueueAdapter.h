#pragma once

#include "ios/ResignQueue.h"

#include <QPointer>

class IPAJobQueue;

// The re-sign sheet's view of the build queue, made from the queue's public operations.
class ResignQueueAdapter : public ResignQueue {
    Q_OBJECT
public:
    explicit ResignQueueAdapter(IPAJobQueue &queue, QObject *parent = nullptr);

    std::optional<ResignJob> job(const QUuid &id) const override;
    std::optional<QString> archiveForResign(const QUuid &id) const override;
    void resign(const QUuid &id, const QString &bundleID, const QString &teamID,
                const QMap<QString, QString> &profileNames) override;
    void cancelResign(const QUuid &id) override;

private:
    QPointer<IPAJobQueue> m_queue;
};
