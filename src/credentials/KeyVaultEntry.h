#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One key of the key vault: the metadata of an App Store Connect API key or a Google service
// account. The key's body (the file's bytes) is not in here; it lives in the keyring under id,
// or is read from the file the key was imported from until it is moved there.
struct KeyVaultEntry {
    enum class Kind { appleP8, googleServiceAccount };

    QString id; // "apple." + Key ID or "google." + client e-mail; also the keyring account
    Kind kind = Kind::appleP8;
    QString label;
    QString originPath;
    std::optional<QByteArray> originBookmark;
    bool storedInVault = false;
    QDateTime addedAt;
    QString appleIssuerID;
    QString appleKeyID;
    QString teamID;
    QString teamName;
    QString googleClientEmail;
    QString googleProjectID;
    QString googlePrivateKeyID;

    // The label when it has more than blanks, else the client e-mail or Key ID, else the id.
    QString displayName() const;

    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRawValue(const QString &raw);
    static QList<Kind> allKinds() { return {Kind::appleP8, Kind::googleServiceAccount}; }
    static QString displayName(Kind kind);

    QJsonObject toJson() const;
    // Every member but "originBookmark" is required; nullopt when one is missing or mistyped.
    static std::optional<KeyVaultEntry> fromJson(const QJsonObject &json);

    // The stored form of a list: compact UTF-8 JSON, members sorted, "/" written as "\/",
    // "addedAt" in seconds since 2001-01-01 UTC.
    static QByteArray encodeList(const QList<KeyVaultEntry> &entries);
    // nullopt unless the bytes decode as a whole.
    static std::optional<QList<KeyVaultEntry>> decodeList(const QByteArray &bytes);

    friend bool operator==(const KeyVaultEntry &, const KeyVaultEntry &) = default;
};
