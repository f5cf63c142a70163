#include "jobs/JobDeviceLists.h"

#include "jobs/IPAJobQueue.h"
#include "jobs/JobPostProcessing.h"
#include "jobs/JobQueueContext.h"

#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

JobDeviceLists::JobDeviceLists(JobQueueContext &context) : m_context(context) {}

std::optional<QString> JobDeviceLists::error(AppPlatform platform) const {
    const auto it = m_errors.find(platform);
    return it == m_errors.end() ? std::nullopt : std::optional(*it);
}

QCoro::Task<QList<DeviceInfo>> JobDeviceLists::load(AppPlatform platform) {
    if (m_running.contains(platform)) {
        // Every caller shares the listing that already runs. A listing whose coroutine was torn
        // down (the program ending) leaves its future cancelled without a result.
        const QFuture<QList<DeviceInfo>> running = m_running.value(platform);
        co_await QFuture<void>(running);
        co_return running.resultCount() > 0 ? running.result() : QList<DeviceInfo>();
    }
    m_listing.insert(platform);
    Q_EMIT changed();
    const QString hint = JobPostProcessing::androidSdkHint(m_context.queue.jobs());
    auto installer = m_context.services.installer;
    auto locator = m_context.services.sdkLocator;
    auto control = std::make_shared<ProcessRunner::RunControl>();
    const auto timeout = m_context.services.deviceListTimeout;
    struct Listing {
        QList<DeviceInfo> devices;
        std::optional<QString> error;
    };
    auto listing =
        QtConcurrent::run(&m_context.pool, [platform, hint, installer, locator, control, timeout]() -> Listing {
            try {
                if (!installer) return {{}, tr("기기 설치 도구를 쓸 수 없습니다")};
                if (platform == AppPlatform::ios) return {installer->listIOSDevices(control), std::nullopt};
                QString sdk = hint;
                if (sdk.isEmpty() && locator) sdk = locator->discoverSDK(QString());
                if (sdk.isEmpty()) return {{}, JobPostProcessing::sdkMissingText()};
                return {installer->listAndroidDevices(sdk, control), std::nullopt};
            } catch (const DovenrikError &e) {
                if (control->isCancelled())
                    return {{},
                            tr("기기 목록을 %1초 안에 받지 못했습니다. 연결을 확인하고 다시 시도하세요.")
                                .arg(std::chrono::duration_cast<std::chrono::seconds>(timeout).count())};
                return {{}, e.message()};
            } catch (const std::exception &e) {
                return {{}, QString::fromUtf8(e.what())};
            }
        });
    // A hung device tool must not leave the popover listing forever.
    auto limit = m_context.watchWorkerTool(control, timeout);
    // The other callers wait on a promise this coroutine keeps, not on a continuation bound to
    // this object: Qt 6.4 leaves such a continuation's future "finished" yet still pending when
    // its object goes before it runs, and a waiter on it would block for ever.
    auto promise = std::make_shared<QPromise<QList<DeviceInfo>>>();
    promise->start();
    m_running.insert(platform, promise->future());
    QPointer<JobDeviceLists> self(this);
    const Listing result = co_await listing;
    if (self) {
        limit->cancel();
        self->apply(platform, result.devices, result.error);
    }
    promise->addResult(result.devices);
    promise->finish();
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
