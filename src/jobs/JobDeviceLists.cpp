#include "jobs/JobDeviceLists.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"
#include "platform/ResultGuard.h"

JobDeviceLists::JobDeviceLists(JobQueueContext &context) : m_context(context) {}

std::optional<QString> JobDeviceLists::error(AppPlatform platform) const {
    const auto it = m_errors.find(platform);
    return it == m_errors.end() ? std::nullopt : std::optional(*it);
}

QCoro::Task<QList<DeviceInfo>> JobDeviceLists::load(AppPlatform platform) {
    if (const auto running = m_running.constFind(platform); running != m_running.cend()) {
        // Every caller shares the listing that already runs; the one that started it applies it.
        const OffThreadTask<Listing> shared = *running;
        const Outcome<Listing> listed = co_await shared;
        co_return listed.valueOr(Listing{}).devices;
    }
    m_listing.insert(platform);
    Q_EMIT changed();
    const QString hint = JobPostProcessing::androidSdkHint(m_context.queue.jobs());
    auto installer = m_context.services.installer;
    auto locator = m_context.services.sdkLocator;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    const auto timeout = m_context.services.deviceListTimeout;
    auto listing = runOffThread(m_context.workers, [platform, hint, installer, locator, control, timeout]() -> Listing {
        try {
            if (!installer) return {{}, tr("기기 설치 도구를 쓸 수 없습니다")};
            if (platform == AppPlatform::ios) return {installer->listIOSDevices(control), std::nullopt};
            QString sdk = hint;
            if (sdk.isEmpty() && locator) sdk = locator->discoverSDK(QString());
            if (sdk.isEmpty()) return {{}, JobPostProcessing::sdkMissingText().text()};
            return {installer->listAndroidDevices(sdk, control), std::nullopt};
        } catch (const DovenrikError &e) {
            const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(timeout).count());
            if (control->isCancelled())
                return {{}, tr("기기 목록을 %n초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.", nullptr, seconds)};
            return {{}, e.message()};
        }
    });
    // A hung device tool must not leave the popover listing forever.
    auto limit = m_context.watchWorkerTool(control, timeout);
    const ResultGuard guard(this);
    m_running.insert(platform, listing);
    // The listing's own task is awaited, never a continuation tied to this object: that one
    // would be left cancelled and pending once this object goes, and waiting on it would block
    // the GUI thread for good. When this object is gone by the end, the guard drops the result.
    const Outcome<Listing> listed = co_await listing;
    limit->cancel();
    const Listing result = listed ? *listed : Listing{{}, listed.errorText()};
    if (guard.stillCurrent()) apply(platform, result.devices, result.error);
    co_return result.devices;
}

void JobDeviceLists::apply(AppPlatform platform, const QList<DeviceInfo> &devices,
                           const std::optional<QString> &error) {
    m_lists.insert(platform, devices);
    if (error)
        m_errors.insert(platform, *error);
    else
        m_errors.remove(platform);
    m_listing.remove(platform);
    m_running.remove(platform);
    Q_EMIT changed();
}
