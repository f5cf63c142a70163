#include "portal/NewProfileController.h"

#include "appstoreconnect/AppleConnectClient.h"
#include "base/DovenrikError.h"
#include "base/SearchQuery.h"
#include "base/TextRules.h"
#include "platform/ResultGuard.h"

#include <algorithm>

using PortalProfileRules::upperEquals;

NewProfileController::NewProfileController(QList<RemoteDevice> devices, QSet<QString> freshDeviceIDs,
                                           const QStringList &existingNames, AppleConnectCredentials credentials,
                                           ProvisioningAPI api, ProfileInstaller installer,
                                           std::function<QDateTime()> now, QObject *parent)
    : QObject(parent), m_devices(std::move(devices)), m_freshDeviceIDs(std::move(freshDeviceIDs)),
      m_credentials(std::move(credentials)), m_api(std::move(api)), m_installer(std::move(installer)),
      m_now(std::move(now)) {
    for (const QString &name : existingNames)
        m_existingNames.insert(name.toLower());
}

QString NewProfileController::kindLabel(ProvisioningKind kind) {
    switch (kind) {
    case ProvisioningKind::development:
        return QStringLiteral("Development");
    case ProvisioningKind::adHoc:
        return QStringLiteral("Ad Hoc");
    case ProvisioningKind::appStore:
        return QStringLiteral("App Store");
    case ProvisioningKind::enterprise:
        break;
    }
    return QStringLiteral("Enterprise");
}

QString NewProfileController::kindWord(ProvisioningKind kind) {
    switch (kind) {
    case ProvisioningKind::development:
        return QStringLiteral("Development");
    case ProvisioningKind::adHoc:
        return QStringLiteral("AdHoc");
    case ProvisioningKind::appStore:
        return QStringLiteral("AppStore");
    case ProvisioningKind::enterprise:
        break;
    }
    return QStringLiteral("InHouse");
}

QString NewProfileController::certificateFamily(ProvisioningKind kind) {
    return kind == ProvisioningKind::development ? QStringLiteral("Development") : QStringLiteral("Distribution");
}

bool NewProfileController::acceptsCertificateType(ProvisioningKind kind, const QString &platform,
                                                  const QString &certificateType) {
    const QString type = certificateType.toUpper();
    const bool mac = upperEquals(platform, "MAC_OS");
    if (kind == ProvisioningKind::development)
        return type == QLatin1String("DEVELOPMENT") ||
               type == (mac ? QLatin1String("MAC_APP_DEVELOPMENT") : QLatin1String("IOS_DEVELOPMENT"));
    return type == QLatin1String("DISTRIBUTION") ||
           type == (mac ? QLatin1String("MAC_APP_DISTRIBUTION") : QLatin1String("IOS_DISTRIBUTION"));
}

void NewProfileController::setPhase(Phase phase) {
    m_phase = std::move(phase);
    emit changed();
}

void NewProfileController::setKind(ProvisioningKind kind) {
    m_kind = kind;
    reconcileSelections();
    emit changed();
}

void NewProfileController::setPlatform(const QString &platform) {
    m_platform = platform;
    reconcileSelections();
    emit changed();
}

void NewProfileController::setBundleSearch(const QString &text) {
    m_bundleSearch = text;
    emit changed();
}

void NewProfileController::setSelectedBundleID(const std::optional<QString> &id) {
    m_selectedBundleID = id;
    suggestName();
    emit changed();
}

void NewProfileController::setName(const QString &name) {
    m_name = name;
    if (!m_isSuggesting) m_nameEdited = true;
    emit changed();
}

void NewProfileController::setSelectedCertificateIDs(const QSet<QString> &ids) {
    m_selectedCertificateIDs = ids;
    emit changed();
}

void NewProfileController::setDeviceSearch(const QString &text) {
    m_deviceSearch = text;
    emit changed();
}

void NewProfileController::setSelectedDeviceIDs(const QSet<QString> &ids) {
    m_selectedDeviceIDs = ids;
    emit changed();
}

std::optional<RemoteBundleID> NewProfileController::selectedBundle() const {
    if (!m_selectedBundleID) return std::nullopt;
    for (const RemoteBundleID &bundle : m_bundleIDs)
        if (bundle.id == *m_selectedBundleID) return bundle;
    return std::nullopt;
}

QList<RemoteBundleID> NewProfileController::visibleBundleIDs() const {
    const SearchQuery search(TextRules::trimmed(m_bundleSearch));
    const QString target = upperEquals(m_platform, "MAC_OS") ? QStringLiteral("MAC_OS") : QStringLiteral("IOS");
    QList<RemoteBundleID> visible;
    for (const RemoteBundleID &bundle : m_bundleIDs) {
        const QString own = bundle.platform.toUpper();
        if (!own.isEmpty() && own != QLatin1String("UNIVERSAL") && own != target) continue;
        if (!search.isEmpty() && !search.foundIn(bundle.identifier + QLatin1Char(' ') + bundle.name))
            continue;
        visible << bundle;
    }
    std::stable_sort(visible.begin(), visible.end(), [](const RemoteBundleID &a, const RemoteBundleID &b) {
        const bool wildA = a.identifier.endsWith(QLatin1Char('*'));
        const bool wildB = b.identifier.endsWith(QLatin1Char('*'));
        if (wildA != wildB) return !wildA;
        return PortalProfileRules::nameLess(a.identifier, b.identifier);
    });
    return visible;
}

QList<RemoteProfileCertificate> NewProfileController::eligibleCertificates() const {
    const QDateTime now = m_now();
    QList<RemoteProfileCertificate> eligible;
    for (const RemoteProfileCertificate &certificate : m_certificates)
        if (acceptsCertificateType(m_kind, m_platform, certificate.certificateType)) eligible << certificate;
    std::stable_sort(eligible.begin(), eligible.end(),
                     [&](const RemoteProfileCertificate &a, const RemoteProfileCertificate &b) {
                         const bool expiredA = PortalProfileRules::isExpired(a, now);
                         const bool expiredB = PortalProfileRules::isExpired(b, now);
                         if (expiredA != expiredB) return !expiredA;
                         return PortalProfileRules::expiresLater(a, b);
                     });
    return eligible;
}

bool NewProfileController::isExpired(const RemoteProfileCertificate &certificate) const {
    return PortalProfileRules::isExpired(certificate, m_now());
}

bool NewProfileController::hasUsableCertificate() const {
    const QDateTime now = m_now();
    const auto eligible = eligibleCertificates();
    return std::any_of(eligible.begin(), eligible.end(),
                       [&](const RemoteProfileCertificate &c) { return !PortalProfileRules::isExpired(c, now); });
}

QList<RemoteDevice> NewProfileController::eligibleDevices() const {
    QList<RemoteDevice> eligible;
    for (const RemoteDevice &device : m_devices)
        if (!upperEquals(device.status, "DISABLED") && PortalProfileRules::deviceSuits(device, m_platform))
            eligible << device;
    std::stable_sort(eligible.begin(), eligible.end(), [this](const RemoteDevice &a, const RemoteDevice &b) {
        const bool freshA = m_freshDeviceIDs.contains(a.id);
        const bool freshB = m_freshDeviceIDs.contains(b.id);
        if (freshA != freshB) return freshA;
        return PortalProfileRules::nameLess(a.name, b.name);
    });
    return eligible;
}

QList<RemoteDevice> NewProfileController::visibleDevices() const {
    const SearchQuery search(TextRules::trimmed(m_deviceSearch));
    QList<RemoteDevice> eligible = eligibleDevices();
    if (search.isEmpty()) return eligible;
    eligible.removeIf([&](const RemoteDevice &d) { return !search.foundIn(d.name + QLatin1Char(' ') + d.udid); });
    return eligible;
}

void NewProfileController::toggleDevice(const QString &deviceID) {
    if (!m_selectedDeviceIDs.remove(deviceID)) m_selectedDeviceIDs.insert(deviceID);
    emit changed();
}

void NewProfileController::selectAllDevices() {
    QSet<QString> all;
    for (const RemoteDevice &device : eligibleDevices())
        all.insert(device.id);
    setSelectedDeviceIDs(all);
}

bool NewProfileController::isNameTaken() const {
    return m_existingNames.contains(TextRules::trimmed(m_name).toLower());
}

void NewProfileController::suggestName() {
    if (m_nameEdited) return;
    const std::optional<RemoteBundleID> bundle = selectedBundle();
    if (!bundle) return;
    m_isSuggesting = true;
    QString identifier = bundle->identifier;
    setName(identifier.replace(QLatin1Char('*'), QStringLiteral("wildcard")) + QLatin1Char(' ') + kindWord(m_kind));
    m_isSuggesting = false;
}

void NewProfileController::reconcileSelections() {
    if (!ProvisioningKinds::ascProfileType(m_platform, m_kind)) {
        setKind(ProvisioningKind::development);
        return;
    }
    if (m_phase.kind != PhaseKind::ready) return;
    if (const auto bundle = selectedBundle(); bundle && !bundle->supportsPlatform(m_platform))
        m_selectedBundleID.reset();

    const QList<RemoteProfileCertificate> certificates = eligibleCertificates();
    QSet<QString> certificateIDs;
    for (const RemoteProfileCertificate &c : certificates)
        certificateIDs.insert(c.id);
    m_selectedCertificateIDs.intersect(certificateIDs);
    if (m_selectedCertificateIDs.isEmpty()) {
        const QDateTime now = m_now();
        for (const RemoteProfileCertificate &c : certificates)
            if (!PortalProfileRules::isExpired(c, now)) {
                m_selectedCertificateIDs.insert(c.id);
                break;
            }
    }

    QSet<QString> deviceIDs;
    for (const RemoteDevice &d : eligibleDevices())
        deviceIDs.insert(d.id);
    m_selectedDeviceIDs.intersect(deviceIDs);
    if (m_selectedDeviceIDs.isEmpty()) m_selectedDeviceIDs = QSet<QString>(m_freshDeviceIDs).intersect(deviceIDs);
    suggestName();
    emit changed();
}

QString NewProfileController::platformLabel() const {
    if (upperEquals(m_platform, "MAC_OS")) return QStringLiteral("macOS");
    if (upperEquals(m_platform, "TVOS")) return QStringLiteral("tvOS");
    return QStringLiteral("iOS");
}

QDateTime NewProfileController::projectedExpiry() const {
    QList<RemoteProfileCertificate> chosen;
    for (const RemoteProfileCertificate &c : m_certificates)
        if (m_selectedCertificateIDs.contains(c.id)) chosen << c;
    return PortalProfileRules::projectedProfileExpiry(chosen, m_now());
}

QStringList NewProfileController::validationIssues() const {
    if (m_phase.kind != PhaseKind::ready && m_phase.kind != PhaseKind::failed) return {};
    QStringList issues;
    if (!ProvisioningKinds::ascProfileType(m_platform, m_kind))
        issues << tr("%1 에는 %2 프로파일이 없습니다.").arg(platformLabel(), kindLabel(m_kind));
    if (!selectedBundle()) issues << tr("번들 ID 를 고르세요.");
    if (TextRules::trimmed(m_name).isEmpty())
        issues << tr("이름을 입력하세요.");
    else if (isNameTaken())
        issues << tr("같은 이름의 프로파일이 이미 있습니다.");
    if (!hasUsableCertificate())
        issues << tr("쓸 수 있는 %1 인증서가 없습니다.").arg(certificateFamily(m_kind));
    else if (m_selectedCertificateIDs.isEmpty())
        issues << tr("인증서를 하나 이상 고르세요.");
    if (ProvisioningKinds::needsDevices(m_kind) && m_selectedDeviceIDs.isEmpty())
        issues << tr("기기를 하나 이상 고르세요.");
    return issues;
}

QCoro::Task<void> NewProfileController::load() {
    const ResultGuard owner(this);
    setPhase({PhaseKind::loading, {}});
    // Both requests go out at once; their answers are applied bundle IDs first.
    QCoro::Task<QList<RemoteBundleID>> bundles = m_api.listBundleIDs(m_credentials);
    QCoro::Task<QList<RemoteProfileCertificate>> certificates = m_api.listCertificates(m_credentials);
    std::optional<QList<RemoteBundleID>> bundleList;
    std::optional<QList<RemoteProfileCertificate>> certificateList;
    QString failure;
    try {
        bundleList = co_await std::move(bundles);
    } catch (const std::exception &e) {
        failure = DovenrikError::describe(e);
    }
    try {
        certificateList = co_await std::move(certificates);
    } catch (const std::exception &e) {
        if (failure.isNull()) failure = DovenrikError::describe(e);
    }
    if (!owner.ownerAlive()) co_return;
    if (bundleList) m_bundleIDs = *bundleList;
    if (!bundleList || !certificateList) {
        setPhase({PhaseKind::loadFailed, tr("번들 ID · 인증서 목록을 받지 못했습니다: %1").arg(failure)});
        co_return;
    }
    m_certificates = *certificateList;
    m_phase = {PhaseKind::ready, {}};
    reconcileSelections();
    emit changed();
}

QCoro::Task<void> NewProfileController::createAndInstall() {
    // Only from the form: a second press before the sheet redrew, or a press after the portal
    // made the profile, must not make another one.
    if (m_phase.kind != PhaseKind::ready || m_created) co_return;
    if (!validationIssues().isEmpty()) co_return;
    const std::optional<QString> profileType = ProvisioningKinds::ascProfileType(m_platform, m_kind);
    const std::optional<RemoteBundleID> bundle = selectedBundle();
    if (!profileType || !bundle) co_return;
    setPhase({PhaseKind::creating, {}});
    const ProfileSpec spec{QString(),  TextRules::trimmed(m_name), *profileType, m_platform, QString(),
                           bundle->id, bundle->identifier,         {},           {}};
    QStringList certificateIDs;
    for (const RemoteProfileCertificate &c : eligibleCertificates())
        if (m_selectedCertificateIDs.contains(c.id)) certificateIDs << c.id;
    QStringList deviceIDs;
    if (ProvisioningKinds::needsDevices(m_kind))
        for (const RemoteDevice &d : eligibleDevices())
            if (m_selectedDeviceIDs.contains(d.id)) deviceIDs << d.id;

    const ResultGuard owner(this);
    const auto creating = m_api.createProfile;
    RemoteProvisioningProfile created;
    try {
        created = co_await creating(spec, certificateIDs, deviceIDs, m_credentials);
    } catch (const std::exception &e) {
        if (owner.ownerAlive()) setPhase({PhaseKind::failed, DovenrikError::storedDescription(e)});
        co_return;
    }
    if (!owner.ownerAlive()) co_return;
    m_created = created;
    co_await install(created);
}

bool NewProfileController::canInstallAgain() const {
    return m_phase.kind == PhaseKind::failed && m_created &&
           PortalProfileRules::profileBytes(m_created->profileContent).has_value();
}

QCoro::Task<void> NewProfileController::installAgain() {
    if (!canInstallAgain()) co_return;
    setPhase({PhaseKind::creating, {}});
    co_await install(*m_created);
}

QCoro::Task<void> NewProfileController::install(RemoteProvisioningProfile created) {
    // The profile is on the portal from here on, whatever the form says now: a failure says so.
    // Kept as what it says: the profile history words it when shown.
    const auto madeButNotInstalled = [&created](const StoredText &reason) {
        //: %1 is the profile's name in brackets with its particle: "「App Store」 를".
        return StoredText::translated(
                   "NewProfileController",
                   QT_TRANSLATE_NOOP("NewProfileController", "포털에 프로파일 %1 만들었지만 설치하지 못했습니다: %2"))
            .arg(StoredText::withParticle(StoredText::outside(QStringLiteral("「%1」").arg(created.name)),
                                          TextRules::Particle::object),
                 reason);
    };
    const std::optional<QByteArray> bytes = PortalProfileRules::profileBytes(created.profileContent);
    if (!bytes) {
        setPhase({PhaseKind::failed,
                  StoredText::joined(
                      {madeButNotInstalled(AppleConnectClient::ClientError::emptyProfileData().storedMessage()),
                       StoredText::translated(
                           "NewProfileController",
                           QT_TRANSLATE_NOOP("NewProfileController", " 포털의 프로파일 목록에서 내려받으세요."))})});
        co_return;
    }
    const ResultGuard owner(this);
    const ProfileInstaller installer = m_installer;
    ProfileInstallResult result;
    try {
        result = co_await installer(*bytes, created.name, std::nullopt);
    } catch (const std::exception &e) {
        const StoredText message = madeButNotInstalled(DovenrikError::storedDescription(e));
        if (owner.ownerAlive()) setPhase({PhaseKind::failed, message});
        co_return;
    }
    if (!owner.ownerAlive()) co_return;
    m_outcome = Outcome{created, result.installed};
    setPhase({PhaseKind::done, {}});
}

void NewProfileController::returnToForm() {
    // Once the portal has the profile, the form's choices no longer change what it is.
    if (m_phase.kind == PhaseKind::failed && !m_created) setPhase({PhaseKind::ready, {}});
}
