#include "dependencies/DependencyUpdates.h"

#include "android/GradleText.h"
#include "base/TextRules.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyScans.h"
#include "ios/IPAToolPaths.h"
#include "platform/GuiThread.h"
#include "platform/OffThreadTask.h"
#include "platform/PlatformWords.h"
#include "platform/ProcessRunner.h"
#include "platform/ResultGuard.h"

DependencyUpdates::DependencyUpdates(DependencyController &owner) : m_owner(owner) {}

std::optional<QString> DependencyUpdates::updateDisabledReason(const ProjectDependency &dependency,
                                                               bool buildRunning) const {
    const DependencyLookups &lookups = m_owner.lookups();
    if (m_updatingKey)
        return *m_updatingKey == dependency.id() ? tr("업데이트 중") : tr("다른 항목을 업데이트하는 중입니다");
    if (m_owner.m_writes.isBusy())
        return m_owner.m_writes.refusal();
    if (buildRunning)
        return tr("빌드 중");
    if (std::optional<QString> unavailable = updateUnavailableReason(dependency))
        return unavailable;
    if (const std::optional<QString> blocked = dependency.updateBlockReason())
        return blocked;
    if (lookups.latestInfo(dependency)) {
        if (dependency.comparableVersion())
            return lookups.hasNewerVersion(dependency) ? std::nullopt : std::optional<QString>(tr("이미 최신 버전입니다"));
        return tr("현재 버전을 비교할 수 없습니다");
    }
    if (lookups.latestError(dependency))
        return tr("최신 버전 조회에 실패했습니다");
    return tr("최신 버전을 먼저 확인하세요");
}

std::optional<QString> DependencyUpdates::updateUnavailableReason(const ProjectDependency &dependency) const {
    if (dependency.kind != ProjectDependency::Kind::swiftPackage) return std::nullopt;
    if (!m_hasXcodebuild) {
        const DependencyController::Services &services = m_owner.m_services;
        m_hasXcodebuild =
            ProcessRunner::isExecutableFile(services.xcodebuild ? services.xcodebuild() : IPAToolPaths::xcodebuildPath());
    }
    if (*m_hasXcodebuild) return std::nullopt;
    return tr("Swift 패키지 업데이트는 xcodebuild 로 패키지를 다시 맞춥니다. %1").arg(PlatformWords::macWithXcodeNeeded());
}

void DependencyUpdates::startUpdate(const ProjectDependency &dependency, const LibraryTarget &target,
                                    AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    BusyGate &writes = m_owner.m_writes;
    const std::optional<LatestVersionInfo> found = m_owner.lookups().latestInfo(dependency);
    const std::optional<QString> key = dependency.lookupKey();
    // Off a Mac the files would be rewritten and the resolution that must follow could only fail.
    const std::optional<QString> unavailable =
        m_updatingKey || writes.isBusy() ? std::nullopt : updateUnavailableReason(dependency);
    if (unavailable) {
        m_updateLogItemID = dependency.id();
        m_updateLog = *unavailable;
        m_updateError = *unavailable;
        m_updateMessage = tr("업데이트하지 않음: %1").arg(dependency.name);
        m_updateFailed = true;
        Q_EMIT m_owner.changed();
        return;
    }
    // Without a scheme xcodebuild cannot settle the pins, and an update would stop half done.
    if (m_updatingKey || writes.isBusy() || !found || !key ||
        (platform == AppPlatform::ios && dependency.kind == ProjectDependency::Kind::swiftPackage &&
         target.scheme.isEmpty()))
        return;
    m_updateLog = tr("%1 %2 → %3 업데이트 중…").arg(dependency.name, dependency.version, found->version);
    BusyGate::Hold hold = writes.begin(m_updateLog);
    m_updatingKey = dependency.id();
    m_updateLogItemID = dependency.id();
    m_updateError.reset();
    m_updateMessage.clear();
    m_updateFailed = false;
    Q_EMIT m_owner.changed();
    runUpdate({platform, dependency, *found, *key, target}, std::move(hold));
}

QCoro::Task<void> DependencyUpdates::runUpdate(UpdateRequest request, BusyGate::Hold hold) {
    const ResultGuard owner(&m_owner);
    auto rewriting = runOffThread([request, swift = m_owner.m_services.updateSwiftPackage,
                                   gradle = m_owner.m_services.updateGradle] {
        if (request.platform == AppPlatform::android)
            return gradle(request.dependency, request.target, request.project);
        return swift(request.dependency, request.target, request.project);
    });
    const Outcome<DependencyUpdateReport> outcome = co_await rewriting;
    if (!owner.ownerAlive()) co_return;
    const QString &name = request.dependency.name;
    const QString &target = request.target.version;
    if (!outcome) {
        const QString description = outcome.errorText();
        m_updateLog = tr("업데이트 실패: %1").arg(description);
        m_updateError = description;
        m_updateMessage = tr("업데이트 실패: %1").arg(name);
        m_updateFailed = true;
    } else {
        const DependencyUpdateReport &report = *outcome;
        m_updateLog = report.logText();
        if (report.changedFiles.isEmpty()) {
            m_updateError = tr("변경된 파일이 없습니다 — 로그를 확인하세요");
            m_updateMessage = tr("업데이트 실패: %1 (변경된 파일 없음)").arg(name);
        } else if (report.resolveSucceeded == false) {
            m_updateError = tr("xcodebuild -resolvePackageDependencies 실패 — 파일은 수정됐습니다. 로그를 확인하세요.");
            m_updateMessage = tr("업데이트 후 resolve 실패: %1").arg(name);
        } else if (report.unexpectedResolvedVersion) {
            //: %1 is the package and %2 the version, each with its particle: "Alamofire 가", "5.8.1 로".
            m_updateError = tr("resolve 후 %1 %2 고정됐습니다 (목표 %3) — 다른 패키지나 프로젝트의 요구 범위를 "
                               "확인하세요. 로그에 파일별 결과가 있습니다.")
                                .arg(TextRules::withParticle(name, TextRules::Particle::subject),
                                     TextRules::withParticle(*report.unexpectedResolvedVersion, TextRules::Particle::toward),
                                     target);
            m_updateMessage = tr("업데이트 반영 안 됨: %1 → resolve 결과 %2").arg(name, *report.unexpectedResolvedVersion);
        } else {
            m_updateMessage = tr("업데이트 완료: %1 %2 → %3").arg(name, request.dependency.version, target);
        }
        m_updateFailed = m_updateError.has_value();
    }
    { const BusyGate::Hold ended = std::move(hold); }
    m_updatingKey.reset();
    Q_EMIT m_owner.changed();

    DependencyScans &scans = m_owner.scans();
    const std::optional<QString> listed = scans.listedProject(request.platform);
    if (request.platform == AppPlatform::ios && listed == request.project.projectFilePath) {
        scans.scanIOS(request.project.projectFilePath, request.project.isWorkspace);
    } else if (request.platform == AppPlatform::android && listed == request.project.gradleRootPath &&
               scans.listedModule() == GradleText::trimColons(request.project.module)) {
        scans.scanAndroid(request.project.gradleRootPath, request.project.module);
    } else {
        m_updateMessage += tr(" · 다른 프로젝트로 바뀌어 목록은 새로고침하지 않았습니다");
    }
    DependencyLookups &lookups = m_owner.lookups();
    QHash<QString, DependencyLookups::LatestAnswer> latest = lookups.latest();
    latest.remove(request.lookupKey);
    lookups.setLatest(std::move(latest));
}
