#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One App Store Connect team API key as the user entered it. The key ID is its identity;
// lookups by key ID compare cleaned IDs, never the raw texts.
struct AppleConnectCredentials {
    QString issuerID;
    QString keyID;
    QString keyPath;
    QString label;
    QString teamID;
    QString teamName;
    std::optional<QByteArray> keyBookmark;

    // "label · team · key ID" for lists and pickers; "키 없음" stands in for a missing key ID.
    QString displayName() const;
    // The key file's name ("AuthKey_<ID>.p8") names another Key ID than the one entered.
    bool keyFileNameMismatch() const;
    // The Key ID a key file's name carries: "AuthKey_ABC.p8" gives "ABC"; none for other names.
    static std::optional<QString> keyIDFromFileName(const QString &name);

    // A token can be attempted: both IDs present (blanks ignored) and the key file exists.
    bool isComplete() const;

    // A pasted Issuer ID or Key ID without blanks, line breaks, zero-width characters and
    // leading or trailing punctuation; keepTrailingHyphen leaves a final "-" while typing.
    static QString cleanID(const QString &text, bool keepTrailingHyphen = false);

    // The six text keys always; "keyBookmark" as Base64 only when present.
    QJsonObject toJson() const;
    // A missing or null key reads as empty; nullopt when a key holds the wrong type.
    static std::optional<AppleConnectCredentials> fromJson(const QJsonValue &json);

    friend bool operator==(const AppleConnectCredentials &, const AppleConnectCredentials &) = default;
};
