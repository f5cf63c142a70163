#pragma once

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Upload of a built app to App Store Connect: the values an iOS job specification carries. The
// uploads themselves run in the App Store Connect area.
namespace AppStoreUploader {

// "xcodebuild" uploads from the archive with its symbols; "altool" uploads the built IPA.
enum class Method { xcodebuild, altool };

inline QString rawValue(Method m) {
    return m == Method::xcodebuild ? QStringLiteral("xcodebuild") : QStringLiteral("altool");
}
inline std::optional<Method> methodFromRawValue(const QString &raw) {
    if (raw == QLatin1String("xcodebuild"))
        return Method::xcodebuild;
    if (raw == QLatin1String("altool"))
        return Method::altool;
    return std::nullopt;
}

// An App Store Connect API key to upload with. Built only through make(), so every value is
// trimmed and its key path has "~" expanded.
struct Credentials {
    QString issuerID;
    QString keyID;
    QString keyPath;

    static Credentials make(const QString &issuerID, const QString &keyID, const QString &keyPath);

    // Always all three keys.
    QJsonObject toJson() const;
    // Each key optional ("" when missing or not text); nullopt only for a non-object.
    static std::optional<Credentials> fromJson(const QJsonValue &json);

    friend bool operator==(const Credentials &, const Credentials &) = default;
};

// "~" or "~/…" becomes the home folder; anything else is returned unchanged.
QString expandPath(const QString &path);

inline size_t qHash(Method m, size_t seed = 0) { return ::qHash(static_cast<int>(m), seed); }
inline size_t qHash(const Credentials &c, size_t seed = 0) { return qHashMulti(seed, c.issuerID, c.keyID, c.keyPath); }

} // namespace AppStoreUploader
