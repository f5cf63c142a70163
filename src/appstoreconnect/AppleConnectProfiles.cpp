#include "appstoreconnect/AppleConnectProfiles.h"

#include "appstoreconnect/AppleConnectStore.h"
#include "base/DateText.h"
#include "base/TextRules.h"
#include "platform/CertificateValues.h"
#include "platform/CmsEnvelope.h"
#include "platform/Defaults.h"
#include "platform/OffThreadTask.h"
#include "platform/PropertyList.h"

#include <QCollator>
#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QSet>

#include <algorithm>

ProfileCertKind RemoteProvisioningProfile::kind() const {
    const QString type = profileType.toUpper();
    if (type.contains(QLatin1String("INHOUSE")))
        return ProfileCertKind::enterprise;
    if (type.contains(QLatin1String("DEVELOPMENT")))
        return ProfileCertKind::development;
    if (type.contains(QLatin1String("ADHOC")))
        return ProfileCertKind::adHoc;
    return ProfileCertKind::distribution;
}

QString RemoteProvisioningProfile::expiryText() const {
    if (!expirationDate)
        return QStringLiteral("\u2014");
    return DateText::day(*expirationDate);
}

QString RemoteProvisioningProfile::platformTitle() const {
    static constexpr struct {
        const char *raw, *title;
    } titles[] = {{"IOS", "iOS"}, {"MAC_OS", "macOS"}, {"UNIVERSAL", "iOS · macOS"}};
    for (const auto &known : titles)
        if (platform.compare(QLatin1String(known.raw), Qt::CaseInsensitive) == 0) return QString::fromUtf8(known.title);
    return platform.isEmpty() ? QStringLiteral("\u2014") : platform;
}

// Asked of every profile of the account whenever the portal page counts or lays out its rows:
// compared in place, with no upper-cased copy.
bool RemoteProvisioningProfile::isActive() const {
    return profileState.compare(QLatin1String("ACTIVE"), Qt::CaseInsensitive) == 0;
}

bool RemoteProvisioningProfile::isUnusable(const QDateTime &now) const {
    if (!isActive())
        return true;
    return expirationDate && !(now < *expirationDate);
}

namespace AppleConnectClient {
namespace {

std::optional<QByteArray> contentBytes(const std::optional<QString> &content) {
    if (!content)
        return std::nullopt;
    auto bytes = strictBase64(*content);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    return bytes;
}

// The property list inside a profile file by its markers, for data that is no CMS envelope.
std::optional<QByteArray> plistByMarkers(const QByteArray &data) {
    if (const qsizetype xml = data.indexOf("<?xml"); xml >= 0) {
        if (const qsizetype end = data.indexOf("</plist>", xml); end >= 0)
            return data.mid(xml, end + 8 - xml);
    }
    if (const qsizetype binary = data.indexOf("bplist00"); binary >= 0)
        return data.mid(binary);
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> strictBase64(const QString &text) {
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 turns characters outside Latin-1 into "?", which the strict decoder refuses.
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<RemoteProvisioningProfile> parseProfile(const StoreResource &resource,
                                                      const QHash<QString, QString> &bundleIDs) {
    if (!resource.hasAttributes) return std::nullopt;
    RemoteProvisioningProfile p;
    p.id = resource.id;
    p.name = resource.text(QStringLiteral("name"));
    p.uuid = resource.text(QStringLiteral("uuid"));
    p.profileType = resource.text(QStringLiteral("profileType"));
    p.profileState = resource.text(QStringLiteral("profileState"));
    p.platform = resource.text(QStringLiteral("platform"));
    if (const std::optional<QString> bundleID =
            JsonApi::relationshipID(QStringLiteral("bundleId"), resource.relationships))
        p.bundleIdentifier = bundleIDs.value(*bundleID);
    p.expirationDate = resource.date(QStringLiteral("expirationDate"));
    if (const QJsonValue content = resource.attributes.value(QLatin1String("profileContent")); content.isString())
        p.profileContent = content.toString();
    return p;
}

QList<RemoteProvisioningProfile> parseProfilesPage(const QByteArray &body) {
    const JsonApi::Document document = JsonApi::parse(body);
    QHash<QString, QString> bundleIDs;
    for (const StoreResource &included : document.included)
        if (included.type == QLatin1String("bundleIds") && included.hasAttributes)
            bundleIDs.insert(included.id, included.text(QStringLiteral("identifier")));
    QList<RemoteProvisioningProfile> profiles;
    for (const StoreResource &resource : document.data)
        if (auto profile = parseProfile(resource, bundleIDs))
            profiles << *profile;
    return profiles;
}

QList<RemoteProvisioningProfile> mergedProfilePages(const QList<QByteArray> &pages) {
    QList<RemoteProvisioningProfile> result;
    QSet<QString> seen;
    for (const QByteArray &page : pages)
        for (const RemoteProvisioningProfile &profile : parseProfilesPage(page))
            if (!seen.contains(profile.id)) {
                seen.insert(profile.id);
                result << profile;
            }
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(),
                     [&](const RemoteProvisioningProfile &a, const RemoteProvisioningProfile &b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return result;
}

QCoro::Task<QList<RemoteProvisioningProfile>> listProfiles(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QUrl first = apiURL(connection, QStringLiteral("/v1/profiles"),
                              {{QStringLiteral("limit"), QStringLiteral("200")},
                               {QStringLiteral("fields[profiles]"),
                                QStringLiteral("name,platform,profileType,profileState,profileContent,uuid,createdDate,"
                                               "expirationDate,bundleId")},
                               {QStringLiteral("include"), QStringLiteral("bundleId")},
                               {QStringLiteral("fields[bundleIds]"), QStringLiteral("identifier,name")},
                               {QStringLiteral("sort"), QStringLiteral("name")}});
    const QList<QByteArray> pages = co_await getAllPages(first, session);
    // Thousands of profiles, each with its file in the listing: read and sorted off the GUI thread.
    auto reading = runOffThread([pages] { return mergedProfilePages(pages); });
    const Outcome<QList<RemoteProvisioningProfile>> read = co_await reading;
    co_return read.value();
}

QCoro::Task<QByteArray> fetchProfileDetail(AppleConnectCredentials credentials, RemoteProvisioningProfile profile,
                                           Connection connection) {
    if (auto bytes = contentBytes(profile.profileContent))
        co_return *bytes;
    if (profile.id.isEmpty())
        throw ClientError::emptyProfileData();
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    const QUrl url = apiURL(connection, QStringLiteral("/v1/profiles/") + pathSegment(profile.id),
                            {{QStringLiteral("fields[profiles]"), QStringLiteral("profileContent,name,uuid")}});
    const Page page = co_await get(url, session);
    const QList<RemoteProvisioningProfile> fetched = parseProfilesPage(page.body);
    if (!fetched.isEmpty())
        if (auto bytes = contentBytes(fetched.first().profileContent))
            co_return *bytes;
    throw ClientError::emptyProfileData();
}

std::optional<DetectedTeam> teamFromProfileData(const QByteArray &profile) {
    // The envelope's own structure first, so a signed binary property list reads whole; the
    // markers serve data that is no envelope.
    std::optional<QByteArray> plist = CmsEnvelope::signedContent(profile);
    if (!plist || !PropertyList::parseDictionary(*plist))
        plist = plistByMarkers(profile);
    if (!plist)
        return std::nullopt;
    const auto dict = PropertyList::parseDictionary(*plist);
    if (!dict)
        return std::nullopt;
    QString teamID;
    if (const auto ids = PropertyList::array(*dict, QStringLiteral("TeamIdentifier")); ids && !ids->isEmpty() &&
                                                                                      ids->first().typeId() == QMetaType::QString)
        teamID = TextRules::trimmed(ids->first().toString(), TextRules::TrimSet::whitespace);
    if (teamID.isEmpty())
        return std::nullopt;
    return DetectedTeam{teamID, PropertyList::string(*dict, QStringLiteral("TeamName")).value_or(QString())};
}

std::optional<DetectedTeam> teamFromCertificate(const QByteArray &der) {
    if (der.isEmpty())
        return std::nullopt;
    const auto values = CertificateValues::fromDer(der);
    if (!values)
        return std::nullopt;
    const QString teamID = TextRules::trimmed(values->organizationalUnit.value_or(QString()), TextRules::TrimSet::whitespace);
    if (teamID.isEmpty())
        return std::nullopt;
    return DetectedTeam{teamID, TextRules::trimmed(values->organization.value_or(QString()), TextRules::TrimSet::whitespace)};
}

QCoro::Task<std::optional<DetectedTeam>> detectTeam(AppleConnectCredentials credentials, Connection connection) {
    const std::shared_ptr<Session> session = openSession(credentials, connection);
    // The URLs are built outside the awaiting expressions: g++ 12 cannot keep a string
    // literal's array alive across a suspension.
    const QUrl profilesURL = apiURL(connection, QStringLiteral("/v1/profiles"),
                                    {{QStringLiteral("limit"), QStringLiteral("1")},
                                     {QStringLiteral("fields[profiles]"), QStringLiteral("profileContent")}});
    const QUrl certificatesURL = apiURL(connection, QStringLiteral("/v1/certificates"),
                                        {{QStringLiteral("limit"), QStringLiteral("5")},
                                         {QStringLiteral("fields[certificates]"), QStringLiteral("certificateContent")}});
    const Page profiles = co_await get(profilesURL, session);
    if (const QList<QJsonObject> data = JsonApi::dataObjects(profiles.body); !data.isEmpty()) {
        const QJsonValue content = data.first().value(QLatin1String("attributes")).toObject().value(QLatin1String("profileContent"));
        if (content.isString())
            if (const auto bytes = strictBase64(content.toString()))
                if (auto team = teamFromProfileData(*bytes))
                    co_return team;
    }
    const Page certificates = co_await get(certificatesURL, session);
    for (const QJsonObject &certificate : JsonApi::dataObjects(certificates.body)) {
        const QJsonValue content =
            certificate.value(QLatin1String("attributes")).toObject().value(QLatin1String("certificateContent"));
        if (!content.isString())
            continue;
        if (const auto bytes = strictBase64(content.toString()))
            if (auto team = teamFromCertificate(*bytes))
                co_return team;
    }
    co_return std::nullopt;
}

} // namespace AppleConnectClient

namespace AppleConnectStore {

namespace {

// Why the team did not reach the key set, when it had to and did not.
std::optional<QString> storeDetectedTeam(const AppleConnectCredentials &credentials, const DetectedTeam &team,
                                         Defaults &defaults) {
    const QString wanted = AppleConnectCredentials::cleanID(credentials.keyID);
    const QList<AppleConnectCredentials> sets = loadKeySets(defaults);
    for (const AppleConnectCredentials &set : sets) {
        if (AppleConnectCredentials::cleanID(set.keyID) != wanted)
            continue;
        // A team the user set (or an earlier detection stored) is never overwritten.
        if (!TextRules::trimmed(set.teamID, TextRules::TrimSet::whitespace).isEmpty())
            return std::nullopt;
        AppleConnectCredentials updated = set;
        updated.teamID = team.teamID;
        if (TextRules::trimmed(set.teamName, TextRules::TrimSet::whitespace).isEmpty())
            updated.teamName = team.teamName;
        if (!upsert(updated, defaults))
            return defaults.writeError();
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<StoredTeam> detectAndStoreTeam(AppleConnectCredentials credentials,
                                           AppleConnectClient::Connection connection) {
    StoredTeam read;
    read.team = co_await AppleConnectClient::detectTeam(credentials, connection);
    if (read.team)
        read.unsaved = storeDetectedTeam(credentials, *read.team, connection.settings());
    co_return read;
}

} // namespace AppleConnectStore
