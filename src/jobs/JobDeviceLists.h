#pragma once

#include "base/AppPlatform.h"
#include "jobs/JobEngineServices.h"
#include "platform/OffThreadTask.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class JobQueueContext;

// The devices the install popover offers, per platform: the last listing and why it failed.
// A listing runs the device tools on the pool; every caller while it runs shares it, and a
// hung tool is stopped after the engine's device-list time-out.
class JobDeviceLists : public QObject {
    Q_OBJECT
public:
    explicit JobDeviceLists(JobQueueContext &context);

    QCoro::Task<QList<DeviceInfo>> load(AppPlatform platform);
    QList<DeviceInfo> devices(AppPlatform platform) const { return m_lists.value(platform); }
    bool isListing(AppPlatform platform) const { return m_listing.contains(platform); }
    std::optional<QString> error(AppPlatform platform) const;

signals:
    void changed();

private:
    struct Listing {
        QList<DeviceInfo> devices;
        std::optional<QString> error;
    };
    void apply(AppPlatform platform, const QList<DeviceInfo> &devices, const std::optional<QString> &error);

    JobQueueContext &m_context;
    QHash<AppPlatform, QList<DeviceInfo>> m_lists;
    QSet<AppPlatform> m_listing;
    QHash<AppPlatform, QString> m_errors;
    QHash<AppPlatform, OffThreadTask<Listing>> m_running;
};
