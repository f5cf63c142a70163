#include "app/UpdaterConfiguration.h"

#include "app/AppBundleInfo.h"

#include <QByteArray>

namespace UpdaterConfiguration {
namespace {

std::optional<QString> stringValue(const QVariantMap &info, const QString &key) {
    const QVariant value = info.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// White space and line breaks at both ends, as the platform's trimming set does.
QString trimmedBlanksAndNewlines(const QString &text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    auto isTrim = [](QChar c) { return c.isSpace(); };
    while (start < end && isTrim(text.at(start)))
        ++start;
    while (end > start && isTrim(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<QUrl> validatedFeedURL(const std::optional<QString> &text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = trimmedBlanksAndNewlines(*text);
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
    const QString trimmed = trimmedBlanksAndNewlines(*text);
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
