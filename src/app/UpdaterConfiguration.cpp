#include "app/UpdaterConfiguration.h"

#include "app/AppBundleInfo.h"
#include "base/TextRules.h"

#include <QByteArray>

namespace UpdaterConfiguration {
namespace {

std::optional<QString> stringValue(const QVariantMap &info, const QString &key) {
    const QVariant value = info.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<QUrl> validatedFeedURL(const std::optional<QString> &text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = TextRules::trimmed(*text, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty() || trimmed == QLatin1String(AppBundleInfo::placeholderFeedURL))
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    if (url.scheme().toLower() != QLatin1String("https"))
        return std::nullopt;
    return url;
}

std::optional<QString> validatedPublicKey(const std::optional<QString> &text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = TextRules::trimmed(*text, TextRules::TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty() || trimmed == QLatin1String(AppBundleInfo::placeholderPublicKey))
        return std::nullopt;
    // Strict decoding: any character outside the alphabet (a line break too) fails.
    const auto decoded = QByteArray::fromBase64Encoding(trimmed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    if (decoded.decoded.size() != 32)
        return std::nullopt;
    return trimmed;
}

QString readVersionText(const QVariantMap &info) {
    const QString shortVersion = stringValue(info, QStringLiteral("CFBundleShortVersionString")).value_or(QString());
    const QString build = stringValue(info, QStringLiteral("CFBundleVersion")).value_or(QString());
    if (!shortVersion.isEmpty()) {
        if (!build.isEmpty() && build != shortVersion)
            return shortVersion + QStringLiteral(" (") + build + QLatin1Char(')');
        return shortVersion;
    }
    return build;
}

Resolved resolve(const QVariantMap &info) {
    Resolved resolved;
    resolved.feedURL = validatedFeedURL(stringValue(info, QStringLiteral("SUFeedURL")));
    resolved.publicKey = validatedPublicKey(stringValue(info, QStringLiteral("SUPublicEDKey")));
    resolved.versionText = readVersionText(info);
    return resolved;
}

} // namespace UpdaterConfiguration
