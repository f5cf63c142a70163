#include "portal/ProfileRegenerateController.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/DovenrikError.h"
#include "platform/PlatformWords.h"
#include "platform/ResultGuard.h"
#include "portal/NewProfileController.h"

#include <algorithm>

using PortalProfileRules::upperEquals;

ProfileRegenerateController::ProfileRegenerateController(RemoteProvisioningProfile profile,
                                                         QList<RemoteDevice> allDevices, QSet<QString> freshDeviceIDs,
                                                         AppleConnectCredentials credentials, ProvisioningAPI api,
                                                         ProfileInstaller installer, FormUpdater formUpdater,
                                                         std::function<QDateTime()> now, QObject *parent)
    : QObject(parent), m_profile(std::move(profile)), m_allDevices(std::move(allDevices)),
      m_freshDeviceIDs(std::move(freshDeviceIDs)), m_credentials(std::move(credentials)), m_api(std::move(api)),
      m_installer(std::move(installer)), m_formUpdater(std::move(formUpdater)), m_now(std::move(now)) {}

QList<ProfileRegenerateController::Step> ProfileRegenerateController::allSteps() {
    return {Step::deleteOld, Step::create, Step::install, Step::cleanup, Step::updateForm};
}

std::optional<ProfileRegenerateController::Step> ProfileRegenerateController::stepFromRawValue(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<Step>(raw);
}

QString ProfileRegenerateController::stepTitle(Step step) {
    switch (step) {
    case Step::deleteOld:
        return tr("예전 프로파일 지우기 (Apple)");
    case Step::create:
        return tr("새 프로파일 만들기");
    case Step::install:
        return tr("내려받아 설치");
    case Step::cleanup:
        return tr("예전 파일 정리");
    case Step::updateForm:
        break;
    }
    return tr("앱 빌드 폼 반영");
}

void ProfileRegenerateController::setPhase(Phase phase) {
    m_phase = std::move(phase);
    emit changed();
}

void ProfileRegenerateController::setStep(Step step, StepKind kind, const QString &text) {
    m_stepStates.insert(step, StepState{kind, text});
    emit changed();
}

void ProfileRegenerateController::setCleanupOld(bool cleanup) {
    m_cleanupOld = cleanup;
    emit changed();
}

QCoro::Task<void> ProfileRegenerateController::prepare() {
    const ResultGuard owner(this);
    setPhase({PhaseKind::loading, {}});
    const auto fetching = m_api.fetchSpec;
    const auto listing = m_api.listCertificates;
    const RemoteProvisioningProfile profile = m_profile;
    const AppleConnectCredentials credentials = m_credentials;
    ProfileSpec spec;
    try {
        spec = co_await fetching(profile, credentials);
    } catch (const std::exception &e) {
        const QString message = DovenrikError::describe(e);
        if (owner.ownerAlive())
            setPhase({PhaseKind::loadFailed, tr("프로파일 정보를 읽지 못했습니다: %1").arg(message)});
        co_return;
    }
    if (!owner.ownerAlive()) co_return;
    QList<RemoteProfileCertificate> account;
    std::optional<QString> listingFailure;
    try {
        account = co_await listing(credentials);
    } catch (const std::exception &e) {
        // The old profile's own certificates may still do; the failure matters only if they don't.
        listingFailure = AppleConnectClient::userMessage(e);
    }
    if (!owner.ownerAlive()) co_return;
    m_spec = spec;
    emit changed();
    if (spec.bundleIDResourceID.isEmpty()) {
        setPhase({PhaseKind::loadFailed, tr("이 프로파일의 번들 ID 를 찾지 못해 다시 만들 수 없습니다.")});
        co_return;
    }
    buildCertificateCandidates(account);
    const bool usable = std::any_of(m_certificateCandidates.begin(), m_certificateCandidates.end(),
                                    [](const CertificateCandidate &c) { return !c.isExpired; });
    if (!usable) {
        // A list that never arrived says nothing about the team's certificates.
        setPhase({PhaseKind::loadFailed, listingFailure
                                             ? tr("팀의 인증서 목록을 받지 못했습니다: %1").arg(*listingFailure)
                                             : noUsableCertificateMessage()});
        co_return;
    }
    buildDeviceCandidates();
    setPhase({PhaseKind::ready, {}});
}

void ProfileRegenerateController::buildCertificateCandidates(const QList<RemoteProfileCertificate> &account) {
    const auto parsed = ProvisioningKinds::fromAscProfileType(m_spec->profileType);
    QList<RemoteProfileCertificate> certificates = m_spec->certificates;
    QSet<QString> oldIDs;
    for (const RemoteProfileCertificate &c : certificates)
        oldIDs.insert(c.id);
    if (parsed)
        for (const RemoteProfileCertificate &c : account)
            if (!oldIDs.contains(c.id) &&
                NewProfileController::acceptsCertificateType(parsed->first, parsed->second, c.certificateType))
                certificates << c;
    const QDateTime now = m_now();
    QList<CertificateCandidate> candidates;
    for (const RemoteProfileCertificate &c : certificates)
        candidates << CertificateCandidate{c, oldIDs.contains(c.id), PortalProfileRules::isExpired(c, now)};
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CertificateCandidate &a, const CertificateCandidate &b) {
                         if (a.isExpired != b.isExpired) return !a.isExpired;
                         if (a.wasInProfile != b.wasInProfile) return a.wasInProfile;
                         return PortalProfileRules::expiresLater(a.certificate, b.certificate);
                     });
    m_certificateCandidates = candidates;
    m_selectedCertificateIDs.clear();
    for (const CertificateCandidate &c : candidates)
        if (c.wasInProfile && !c.isExpired) m_selectedCertificateIDs.insert(c.certificate.id);
    emit changed();
}

void ProfileRegenerateController::buildDeviceCandidates() {
    m_candidates.clear();
    m_selectedDeviceIDs.clear();
    if (!ProvisioningKinds::profileTypeNeedsDevices(m_spec->profileType)) {
        emit changed();
        return;
    }
    const QSet<QString> oldIDs(m_spec->deviceIDs.begin(), m_spec->deviceIDs.end());
    for (const RemoteDevice &device : m_allDevices) {
        const bool suits = PortalProfileRules::deviceSuits(device, m_spec->platform);
        const bool disabled = upperEquals(device.status, "DISABLED");
        if (!suits || (disabled && !oldIDs.contains(device.id))) continue;
        m_candidates << Candidate{device, oldIDs.contains(device.id), m_freshDeviceIDs.contains(device.id), disabled};
    }
    const auto group = [](const Candidate &c) {
        if (c.isDisabled) return 3;
        if (c.isFresh && !c.wasInProfile) return 0;
        return c.wasInProfile ? 1 : 2;
    };
    std::stable_sort(m_candidates.begin(), m_candidates.end(), [&](const Candidate &a, const Candidate &b) {
        if (group(a) != group(b)) return group(a) < group(b);
        return PortalProfileRules::nameLess(a.device.name, b.device.name);
    });
    for (const Candidate &c : m_candidates)
        if (!c.isDisabled && (c.wasInProfile || c.isFresh)) m_selectedDeviceIDs.insert(c.device.id);
    emit changed();
}

QString ProfileRegenerateController::noUsableCertificateMessage() const {
    const auto parsed = ProvisioningKinds::fromAscProfileType(m_profile.profileType);
    const QString word = !parsed                                          ? QString()
                         : parsed->first == ProvisioningKind::development ? QStringLiteral("Development")
                                                                          : QStringLiteral("Distribution");
    return tr("쓸 수 있는 %1 인증서가 없습니다. 이 프로파일의 인증서가 모두 만료됐고 팀에도 유효한 것이 없습니다. ")
               .arg(word) +
           //: %1 is where certificates are made, with its particle: "Xcode › 설정 › 계정 › 인증서 관리에서".
           tr("%1 새 인증서를 만든 뒤 다시 시도하세요.").arg(PlatformWords::certificateMakingPlace());
}

void ProfileRegenerateController::toggleDevice(const Candidate &candidate) {
    if (candidate.isDisabled || m_phase.kind != PhaseKind::ready) return;
    if (!m_selectedDeviceIDs.remove(candidate.device.id)) m_selectedDeviceIDs.insert(candidate.device.id);
    emit changed();
}

void ProfileRegenerateController::toggleCertificate(const CertificateCandidate &candidate) {
    if (candidate.isExpired || m_phase.kind != PhaseKind::ready) return;
    if (!m_selectedCertificateIDs.remove(candidate.certificate.id))
        m_selectedCertificateIDs.insert(candidate.certificate.id);
    emit changed();
}

void ProfileRegenerateController::selectAllDevices() {
    if (m_phase.kind != PhaseKind::ready) return;
    m_selectedDeviceIDs.clear();
    for (const Candidate &c : m_candidates)
        if (!c.isDisabled) m_selectedDeviceIDs.insert(c.device.id);
    emit changed();
}

namespace {
ProfileRegenerateController::Change changeOf(bool selected, bool wasInProfile) {
    if (selected && !wasInProfile) return ProfileRegenerateController::Change::added;
    if (!selected && wasInProfile) return ProfileRegenerateController::Change::removed;
    return ProfileRegenerateController::Change::same;
}
} // namespace

ProfileRegenerateController::Change ProfileRegenerateController::deviceChange(const Candidate &candidate) const {
    return changeOf(m_selectedDeviceIDs.contains(candidate.device.id), candidate.wasInProfile);
}

ProfileRegenerateController::Change
ProfileRegenerateController::certificateChange(const CertificateCandidate &candidate) const {
    return changeOf(m_selectedCertificateIDs.contains(candidate.certificate.id), candidate.wasInProfile);
}

int ProfileRegenerateController::addedDeviceCount() const {
    return int(std::count_if(m_candidates.begin(), m_candidates.end(),
                             [this](const Candidate &c) { return deviceChange(c) == Change::added; }));
}

int ProfileRegenerateController::removedDeviceCount() const {
    return int(std::count_if(m_candidates.begin(), m_candidates.end(),
                             [this](const Candidate &c) { return deviceChange(c) == Change::removed; }));
}

int ProfileRegenerateController::addedCertificateCount() const {
    return int(std::count_if(m_certificateCandidates.begin(), m_certificateCandidates.end(),
                             [this](const CertificateCandidate &c) { return certificateChange(c) == Change::added; }));
}

int ProfileRegenerateController::removedCertificateCount() const {
    return int(
        std::count_if(m_certificateCandidates.begin(), m_certificateCandidates.end(),
                      [this](const CertificateCandidate &c) { return certificateChange(c) == Change::removed; }));
}

std::optional<QDateTime> ProfileRegenerateController::projectedExpiry() const {
    if (!m_spec) return std::nullopt;
    QList<RemoteProfileCertificate> chosen;
    for (const CertificateCandidate &c : m_certificateCandidates)
        if (m_selectedCertificateIDs.contains(c.certificate.id)) chosen << c.certificate;
    return PortalProfileRules::projectedProfileExpiry(chosen, m_now());
}

std::optional<QString> ProfileRegenerateController::validationMessage() const {
    if (m_phase.kind != PhaseKind::ready && m_phase.kind != PhaseKind::failed) return std::nullopt;
    if (m_created) return std::nullopt;
    if (m_selectedCertificateIDs.isEmpty()) return tr("인증서를 하나 이상 고르세요.");
    if (!m_spec || !ProvisioningKinds::profileTypeNeedsDevices(m_spec->profileType) || !m_selectedDeviceIDs.isEmpty())
        return std::nullopt;
    return tr("기기를 하나 이상 고르세요.");
}

QCoro::Task<void> ProfileRegenerateController::run() {
    if (!m_spec || (m_phase.kind != PhaseKind::ready && m_phase.kind != PhaseKind::failed) || validationMessage())
        co_return;
    const ResultGuard owner(this);
    setPhase({PhaseKind::running, {}});
    const ProfileSpec spec = *m_spec;
    const AppleConnectCredentials credentials = m_credentials;
    const ProvisioningAPI api = m_api;
    QStringList deviceIDs;
    for (const Candidate &c : m_candidates)
        if (m_selectedDeviceIDs.contains(c.device.id)) deviceIDs << c.device.id;
    QStringList certificateIDs;
    for (const CertificateCandidate &c : m_certificateCandidates)
        if (m_selectedCertificateIDs.contains(c.certificate.id)) certificateIDs << c.certificate.id;

    if (!m_deletedOld) {
        setStep(Step::deleteOld, StepKind::running);
        try {
            co_await api.deleteProfile(spec.profileID, credentials);
        } catch (const std::exception &e) {
            const StoredText message = DovenrikError::storedDescription(e);
            if (!owner.ownerAlive()) co_return;
            setStep(Step::deleteOld, StepKind::failed, message.text());
            // Kept as what it says: the profile history words it when shown.
            setPhase({PhaseKind::failed,
                      StoredText::translated(
                          "ProfileRegenerateController",
                          QT_TRANSLATE_NOOP("ProfileRegenerateController",
                                            "예전 프로파일을 지우지 못했습니다. 아무것도 바뀌지 않았습니다. %1"))
                          .arg(message)});
            co_return;
        }
        if (!owner.ownerAlive()) co_return;
        m_deletedOld = true;
        setStep(Step::deleteOld, StepKind::done, PortalProfileRules::shortUUIDLabel(spec.uuid));
    }
    if (!m_created) {
        setStep(Step::create, StepKind::running);
        try {
            const RemoteProvisioningProfile created =
                co_await api.createProfile(spec, certificateIDs, deviceIDs, credentials);
            if (!owner.ownerAlive()) co_return;
            m_created = created;
        } catch (const std::exception &e) {
            const StoredText message = DovenrikError::storedDescription(e);
            if (!owner.ownerAlive()) co_return;
            setStep(Step::create, StepKind::failed, message.text());
            setPhase(
                {PhaseKind::failed, StoredText::translated("ProfileRegenerateController",
                                                           QT_TRANSLATE_NOOP("ProfileRegenerateController",
                                                                             "예전 프로파일은 지웠지만 새로 만들지 "
                                                                             "못했습니다. 「다시 시도」로 만들기부터 "
                                                                             "이어 갈 수 있습니다. %1"))
                                        .arg(message)});
            co_return;
        }
        setStep(Step::create, StepKind::done, PortalProfileRules::shortUUIDLabel(m_created->uuid));
    }
    co_await install();
}

QCoro::Task<void> ProfileRegenerateController::install() {
    const std::optional<QByteArray> bytes = PortalProfileRules::profileBytes(m_created->profileContent);
    if (!bytes) {
        const StoredText message = AppleConnectClient::ClientError::emptyProfileData().storedMessage();
        setStep(Step::install, StepKind::failed, message.text());
        setPhase({PhaseKind::failed, message});
        co_return;
    }
    const std::optional<QString> removing =
        m_cleanupOld && !m_spec->uuid.isEmpty() ? std::optional<QString>(m_spec->uuid) : std::nullopt;
    const ResultGuard owner(this);
    const ProfileInstaller installer = m_installer;
    setStep(Step::install, StepKind::running);
    ProfileInstallResult result;
    try {
        result = co_await installer(*bytes, m_created->name, removing);
    } catch (const std::exception &e) {
        const QString message = DovenrikError::describe(e);
        if (!owner.ownerAlive()) co_return;
        setStep(Step::install, StepKind::failed, message);
        setPhase({PhaseKind::failed, message});
        co_return;
    }
    if (!owner.ownerAlive()) co_return;
    m_installResult = result;
    setStep(Step::install, StepKind::done, tr("Provisioning Profiles 폴더"));
    finish();
}

void ProfileRegenerateController::finish() {
    if (!m_cleanupOld)
        setStep(Step::cleanup, StepKind::skipped, tr("건너뜀"));
    else if (m_installResult->removalFailure)
        // The new profile stands; the user reads that the old files were not removed.
        setStep(Step::cleanup, StepKind::failed,
                tr("예전 파일이 남아 있습니다: %1").arg(*m_installResult->removalFailure));
    else if (m_installResult->removedFiles > 0)
        setStep(Step::cleanup, StepKind::done, tr("%n개 삭제", nullptr, m_installResult->removedFiles));
    else
        //: %1 is this computer with its particle: "이 컴퓨터에".
        setStep(Step::cleanup, StepKind::skipped, tr("%1 없음").arg(PlatformWords::thisComputer(PlatformWords::Particle::at)));
    const bool formUpdated = m_formUpdater ? m_formUpdater(m_spec->uuid, m_created->uuid) : false;
    setStep(Step::updateForm, formUpdated ? StepKind::done : StepKind::skipped,
            formUpdated ? tr("새 프로파일로 바꿈") : tr("쓰고 있지 않음"));
    m_outcome = Outcome{*m_created, m_installResult->installed, m_installResult->removedFiles, formUpdated};
    setPhase({PhaseKind::done, {}});
}
