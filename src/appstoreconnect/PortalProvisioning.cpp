#include "appstoreconnect/PortalProvisioning.h"

#include "appstoreconnect/StoreResource.h"
#include "base/TextRules.h"
#include "platform/CertificateValues.h"

#include <QCoreApplication>
#include <QSet>

StoredText RemoteDevice::storedDeviceClassName() const {
    static const QList<std::pair<QLatin1String, QLatin1String>> names{
        {QLatin1String("IPHONE"), QLatin1String("iPhone")},
        {QLatin1String("IPAD"), QLatin1String("iPad")},
        {QLatin1String("IPOD"), QLatin1String("iPod")},
        {QLatin1String("APPLE_WATCH"), QLatin1String("Apple Watch")},
        {QLatin1String("APPLE_TV"), QLatin1String("Apple TV")},
        {QLatin1String("APPLE_VISION_PRO"), QLatin1String("Vision Pro")},
        {QLatin1String("MAC"), QLatin1String("Mac")}};
    const QString upper = deviceClass.toUpper();
    for (const auto &[raw, shown] : names)
        if (upper == raw)
            return QString(shown);
    if (platform.toUpper() == QLatin1String("MAC_OS"))
        return QStringLiteral("Mac");
    if (!deviceClass.isEmpty())
        return deviceClass;
    return StoredText::translated("RemoteDevice", QT_TRANSLATE_NOOP("RemoteDevice", "기타"));
}

bool RemoteBundleID::supportsPlatform(const QString &wanted) const {
    const QString own = platform.toUpper();
    if (own.isEmpty() || own == QLatin1String("UNIVERSAL"))
        return true;
    if (wanted.toUpper() == QLatin1String("MAC_OS"))
        return own == QLatin1String("MAC_OS");
    return own == QLatin1String("IOS");
}

namespace ProvisioningKinds {

QList<ProvisioningKind> allCases() {
    return {ProvisioningKind::development, ProvisioningKind::adHoc, ProvisioningKind::appStore, ProvisioningKind::enterprise};
}

QString rawValue(ProvisioningKind kind) {
    switch (kind) {
    case ProvisioningKind::development: return QStringLiteral("development");
    case ProvisioningKind::adHoc: return QStringLiteral("adHoc");
    case ProvisioningKind::appStore: return QStringLiteral("appStore");
    case ProvisioningKind::enterprise: break;
    }
    return QStringLiteral("enterprise");
}

std::optional<ProvisioningKind> fromRawValue(const QString &raw) {
    for (ProvisioningKind kind : allCases())
        if (rawValue(kind) == raw)
            return kind;
    return std::nullopt;
}

std::optional<QString> ascProfileType(const QString &platform, ProvisioningKind kind) {
    const QString p = platform.toUpper();
    QString prefix = QStringLiteral("IOS_APP_");
    if (p == QLatin1String("MAC_OS")) {
        if (kind == ProvisioningKind::adHoc || kind == ProvisioningKind::enterprise)
            return std::nullopt;
        prefix = QStringLiteral("MAC_APP_");
    } else if (p == QLatin1String("TVOS")) {
        prefix = QStringLiteral("TVOS_APP_");
    }
    switch (kind) {
    case ProvisioningKind::development: return prefix + QStringLiteral("DEVELOPMENT");
    case ProvisioningKind::adHoc: return prefix + QStringLiteral("ADHOC");
    case ProvisioningKind::appStore: return prefix + QStringLiteral("STORE");
    case ProvisioningKind::enterprise: break;
    }
    return prefix + QStringLiteral("INHOUSE");
}

std::optional<std::pair<ProvisioningKind, QString>> fromAscProfileType(const QString &profileType) {
    const QString type = profileType.toUpper();
    const QString platform = type.startsWith(QLatin1String("MAC_"))    ? QStringLiteral("MAC_OS")
                             : type.startsWith(QLatin1String("TVOS_")) ? QStringLiteral("TVOS")
                                                                       : QStringLiteral("IOS");
    if (type.contains(QLatin1String("DEVELOPMENT")))
        return std::pair{ProvisioningKind::development, platform};
    if (type.contains(QLatin1String("ADHOC")))
        return std::pair{ProvisioningKind::adHoc, platform};
    if (type.contains(QLatin1String("INHOUSE")))
        return std::pair{ProvisioningKind::enterprise, platform};
    if (type.contains(QLatin1String("STORE")))
        return std::pair{ProvisioningKind::appStore, platform};
    return std::nullopt;
}

bool needsDevices(ProvisioningKind kind) { return kind == ProvisioningKind::development || kind == ProvisioningKind::adHoc; }

bool profileTypeNeedsDevices(const QString &profileType) {
    const QString type = profileType.toUpper();
    return type.contains(QLatin1String("DEVELOPMENT")) || type.contains(QLatin1String("ADHOC"));
}

} // namespace ProvisioningKinds

namespace AppleConnectClient {
namespace {

// The items with an id text and, when asked, an attributes object (else empty attributes).
template <typename Make>
auto parseResources(const QByteArray &body, bool needsAttributes, Make make) {
    QList<decltype(make(StoreResource()))> items;
    for (const StoreResource &resource : JsonApi::parse(body).data)
        if (resource.hasAttributes || !needsAttributes) items << make(resource);
    return items;
}

QString certificateFields() { return QStringLiteral("name,certificateType,expirationDate,certificateContent"); }

QString profilePath(const QString &profileID, const QString &rest = QString()) {
    if (profileID.isEmpty())
        throw InvalidResourceID();
    return QStringLiteral("/v1/profiles/") + pathSegment(profileID) + rest;
}

} // namespace

InvalidResourceID::InvalidResourceID()
    : DovenrikError(QCoreApplication::translate("AppleConnectClient", "프로파일 ID 가 비어 있어 요청을 보내지 않았습니다.")) {}

QList<RemoteDevice> parseDevices(const QByteArray &body) {
    return parseResources(body, true, [](const StoreResource &r) {
        return RemoteDevice{r.id,
                            r.text(QStringLiteral("name")),
                            r.text(QStringLiteral("udid")),
                            r.text(QStringLiteral("platform")),
                            r.text(QStringLiteral("deviceClass")),
                            r.text(QStringLiteral("status")),
                            r.date(QStringLiteral("addedDate"))};
    });
}

QList<RemoteProfileCertificate> parseCertificates(const QByteArray &body) {
    return parseResources(body, false, [](const StoreResource &r) {
        const auto der = strictBase64(r.text(QStringLiteral("certificateContent")));
        return RemoteProfileCertificate{r.id, r.text(QStringLiteral("name")), r.text(QStringLiteral("certificateType")),
                                        r.date(QStringLiteral("expirationDate")),
                                        der && !der->isEmpty() ? CertificateValues::sha1Hex(*der) : QString()};
    });
}

QList<RemoteBundleID> parseBundleIDs(const QByteArray &body) {
    return parseResources(body, true, [](const StoreResource &r) {
        return RemoteBundleID{r.id, r.text(QStringLiteral("identifier")), r.text(QStringLiteral("name")),
                              r.text(QStringLiteral("platform"))};
    });
}

QStringList parseResourceIDs(const QByteArray &body) {
    return parseResources(body, false, [](const StoreResource &r) { return r.id; });
}

QCoro::Task<QList<RemoteProfileCertificate>> listCertificates(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QUrl url = apiURL(connection, QStringLiteral("/v1/certificates"),
                            {{QStringLiteral("limit"), QStringLiteral("200")}, {QStringLiteral("fields[certificates]"), certificateFields()}});
    QList<RemoteProfileCertificate> result;
    for (const QByteArray &page : co_await getAllPages(url, session))
        result << parseCertificates(page);
    co_return result;
}

QCoro::Task<QList<RemoteBundleID>> listBundleIDs(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QUrl url = apiURL(connection, QStringLiteral("/v1/bundleIds"),
                            {{QStringLiteral("limit"), QStringLiteral("200")},
                             {QStringLiteral("fields[bundleIds]"), QStringLiteral("identifier,name,platform")},
                             {QStringLiteral("sort"), QStringLiteral("identifier")}});
    QList<RemoteBundleID> result;
    for (const QByteArray &page : co_await getAllPages(url, session))
        result << parseBundleIDs(page);
    co_return result;
}

QCoro::Task<QList<RemoteDevice>> listDevices(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QUrl url = apiURL(connection, QStringLiteral("/v1/devices"),
                            {{QStringLiteral("limit"), QStringLiteral("200")},
                             {QStringLiteral("fields[devices]"), QStringLiteral("name,udid,platform,deviceClass,status,addedDate")},
                             {QStringLiteral("sort"), QStringLiteral("name")}});
    QList<RemoteDevice> result;
    QSet<QString> seen;
    for (const QByteArray &page : co_await getAllPages(url, session))
        for (const RemoteDevice &device : parseDevices(page))
            if (!seen.contains(device.id)) {
                seen.insert(device.id);
                result << device;
            }
    co_return result;
}

QCoro::Task<ProfileSpec> fetchProfileSpec(RemoteProvisioningProfile profile, AppleConnectCredentials credentials,
                                          Connection connection) {
    const QString bundlePath = profilePath(profile.id, QStringLiteral("/relationships/bundleId"));
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    ProfileSpec spec{profile.id, profile.name, profile.profileType, profile.platform, profile.uuid, {}, profile.bundleIdentifier, {}, {}};
    const Page bundle = co_await get(apiURL(connection, bundlePath), session);
    if (const QStringList ids = parseResourceIDs(bundle.body); !ids.isEmpty())
        spec.bundleIDResourceID = ids.first();
    const QUrl certificates = apiURL(connection, profilePath(profile.id, QStringLiteral("/certificates")),
                                     {{QStringLiteral("limit"), QStringLiteral("50")}, {QStringLiteral("fields[certificates]"), certificateFields()}});
    for (const QByteArray &page : co_await getAllPages(certificates, session))
        spec.certificates << parseCertificates(page);
    if (ProvisioningKinds::profileTypeNeedsDevices(profile.profileType)) {
        const QUrl devices = apiURL(connection, profilePath(profile.id, QStringLiteral("/relationships/devices")),
                                    {{QStringLiteral("limit"), QStringLiteral("200")}});
        for (const QByteArray &page : co_await getAllPages(devices, session))
            spec.deviceIDs << parseResourceIDs(page);
    }
    co_return spec;
}

QCoro::Task<void> deleteProfile(QString profileID, AppleConnectCredentials credentials, Connection connection) {
    const QString path = profilePath(profileID);
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    co_await deleteResource(apiURL(connection, path), session);
}

QByteArray makeRegisterDeviceBody(const QString &name, const QString &udid, const QString &platform) {
    const QJsonObject attributes{{QStringLiteral("name"), TextRules::trimmed(name)},
                                 {QStringLiteral("udid"), TextRules::trimmed(udid)},
                                 {QStringLiteral("platform"), platform}};
    return JsonApi::body(JsonApi::newResource(QStringLiteral("devices"), attributes));
}

QByteArray makeCreateProfileBody(const ProfileSpec &spec, const QStringList &certificateIDs, const QStringList &deviceIDs) {
    QJsonObject relationships{
        {QStringLiteral("bundleId"), JsonApi::relationTo(QStringLiteral("bundleIds"), spec.bundleIDResourceID)},
        {QStringLiteral("certificates"), JsonApi::relationToMany(QStringLiteral("certificates"), certificateIDs)}};
    if (ProvisioningKinds::profileTypeNeedsDevices(spec.profileType))
        relationships.insert(QStringLiteral("devices"), JsonApi::relationToMany(QStringLiteral("devices"), deviceIDs));
    const QJsonObject attributes{{QStringLiteral("name"), spec.name}, {QStringLiteral("profileType"), spec.profileType}};
    return JsonApi::body(JsonApi::newResource(QStringLiteral("profiles"), attributes, relationships));
}

} // namespace AppleConnectClient
