#include "portal/LibraryInstalls.h"

#include "base/DovenrikError.h"
#include "portal/LibraryJobEnd.h"
#include "portal/PortalActivityEntries.h"

#include <QCoreApplication>
#include <QPointer>

#include <QCoro/QCoroSignal>

namespace {

struct LibraryInstallsTexts {
    Q_DECLARE_TR_FUNCTIONS(LibraryInstalls)
};

template <typename T>
QCoro::Task<T>
awaitJob(QPointer<ProfileLibraryController> library,
         std::function<void(ProfileLibraryController &, std::function<void(const Outcome<T> &)>)> start) {
    if (!library) throw DovenrikError(LibraryInstallsTexts::tr("프로파일 목록이 닫혀 설치하지 못했습니다."));
    LibraryJobEnd end;
    std::optional<Outcome<T>> result;
    QPointer<LibraryJobEnd> waiting(&end);
    start(*library, [waiting, &result](const Outcome<T> &outcome) {
        if (!waiting) return;
        result = outcome;
        emit waiting->ended();
    });
    // A library destroyed with the job still queued never calls back.
    QObject::connect(library.data(), &QObject::destroyed, &end, &LibraryJobEnd::ended);
    if (!result) co_await qCoro(&end, &LibraryJobEnd::ended);
    if (!result) throw DovenrikError(LibraryInstallsTexts::tr("프로파일 목록이 닫혀 설치하지 못했습니다."));
    co_return result->value();
}

} // namespace

namespace LibraryInstalls {

ProfileInstaller replacingInstaller(ProfileLibraryController &library) {
    QPointer<ProfileLibraryController> target(&library);
    return
        [target](QByteArray bytes, QString name, std::optional<QString> removing) -> QCoro::Task<ProfileInstallResult> {
            using Replacement = ProfileLibraryController::Replacement;
            std::function<void(ProfileLibraryController &, std::function<void(const Outcome<Replacement> &)>)> start =
                [bytes, name, removing](ProfileLibraryController &lib,
                                        std::function<void(const Outcome<Replacement> &)> done) {
                    lib.installReplacing(bytes, name, removing, std::move(done));
                };
            const Replacement replaced = co_await awaitJob<Replacement>(target, std::move(start));
            co_return ProfileInstallResult{replaced.profile, replaced.removedCount, replaced.removalFailure};
        };
}

QCoro::Task<int> installRemoteProfiles(ProfileLibraryController &library, QList<RemoteProvisioningProfile> profiles,
                                       AppleConnectCredentials credentials, AppleConnectClient::Connection connection) {
    QPointer<ProfileLibraryController> target(&library);
    QList<ProvisioningActivity> entries;
    std::exception_ptr failure;
    int installed = 0;
    for (const RemoteProvisioningProfile &profile : profiles) {
        try {
            const QByteArray bytes = co_await AppleConnectClient::fetchProfileDetail(credentials, profile, connection);
            std::function<void(ProfileLibraryController &, std::function<void(const Outcome<bool> &)>)> start =
                [bytes, name = profile.name](ProfileLibraryController &lib,
                                             std::function<void(const Outcome<bool> &)> done) {
                    lib.installProfileData(bytes, name, std::move(done));
                };
            co_await awaitJob<bool>(target, std::move(start));
            ++installed;
            entries.prepend(PortalActivityEntries::installEntry(profile, credentials, std::nullopt));
        } catch (const std::exception &e) {
            failure = std::current_exception();
            entries.prepend(PortalActivityEntries::installEntry(profile, credentials, DovenrikError::storedDescription(e)));
            break;
        }
    }
    if (target) {
        if (installed > 0) target->reloadProfiles();
        target->activity().append(entries);
    }
    if (failure) std::rethrow_exception(failure);
    co_return installed;
}

} // namespace LibraryInstalls
