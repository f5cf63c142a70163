#include "store/StoreBuildIcon.h"

#include "platform/WebRequest.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreParse.h"

#include <QHashFunctions>

QList<StoreBuildIcon> StoreBuildIcon::parseList(const QByteArray &body) {
    QList<StoreBuildIcon> icons;
    for (const StoreResource &resource : JsonApi::parse(body).data) {
        const QJsonValue asset = resource.attributes.value(QLatin1String("iconAsset"));
        if (!asset.isObject()) continue;
        const QJsonValue templateURL = asset.toObject().value(QLatin1String("templateUrl"));
        if (!templateURL.isString() || templateURL.toString().isEmpty()) continue;
        icons.append({resource.text(QStringLiteral("iconType")), templateURL.toString()});
    }
    return icons;
}

std::optional<StoreBuildIcon> StoreBuildIcon::preferred(const QList<StoreBuildIcon> &icons) {
    for (const StoreBuildIcon &icon : icons)
        if (icon.iconType.toUpper() == QLatin1String("APP_STORE")) return icon;
    if (icons.isEmpty()) return std::nullopt;
    return icons.first();
}

std::optional<QUrl> StoreBuildIcon::downloadURL() const {
    QString filled = templateURL;
    filled.replace(QLatin1String("{w}"), QLatin1String("128"))
        .replace(QLatin1String("{h}"), QLatin1String("128"))
        .replace(QLatin1String("{f}"), QLatin1String("png"));
    const QUrl url(filled, QUrl::StrictMode);
    // Only a web address: the download must never reach a local file or an embedded resource.
    if (!WebRequest::isPermittedURL(url)) return std::nullopt;
    return url;
}

size_t qHash(const StoreBuildIcon &icon, size_t seed) noexcept {
    return qHashMulti(seed, icon.iconType, icon.templateURL);
}

namespace StoreConnect {

QCoro::Task<QList<StoreBuildIcon>> buildIcons(QString buildID, AppleConnectCredentials credentials,
                                              AppleConnectClient::Connection connection) {
    const std::shared_ptr<AppleConnectClient::Session> session =
        AppleConnectClient::openSession(credentials, connection);
    const QUrl url = makeURL(connection,
                             QStringLiteral("/v1/builds/") + AppleConnectClient::pathSegment(buildID) +
                                 QStringLiteral("/icons"),
                             {{QStringLiteral("limit"), QStringLiteral("20")}});
    const AppleConnectClient::Page page = co_await AppleConnectClient::get(url, session);
    co_return StoreBuildIcon::parseList(page.body);
}

} // namespace StoreConnect
