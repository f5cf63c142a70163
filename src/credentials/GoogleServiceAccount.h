#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The five fields of a Google service-account JSON key that the program uses.
struct GoogleServiceAccount {
    class LoadError : public DovenrikError {
    public:
        enum class Kind { unreadable, notServiceAccount, missingField, notJSON };
        static LoadError unreadable(const QString &detail);
        static LoadError notServiceAccount(const QString &type);
        static LoadError missingField(const QString &name);
        static LoadError notJSON();
        Kind kind() const { return m_kind; }
        const QString &detail() const { return m_detail; }

    private:
        LoadError(Kind kind, QString detail, StoredText message)
            : DovenrikError(std::move(message)), m_kind(kind), m_detail(std::move(detail)) {}
        Kind m_kind;
        QString m_detail;
    };

    // Google's published OAuth 2.0 token endpoint, for keys without a usable "token_uri".
    static QString defaultTokenURI() { return QStringLiteral("https://oauth2.googleapis.com/token"); }

    QString clientEmail;
    QString privateKey;
    QString privateKeyID;
    QString projectID;
    QString tokenURI = defaultTokenURI();

    // Checks in order: JSON object, "type", field types, client_email, private_key. The stored
    // texts stay exactly as read. Throws LoadError.
    static GoogleServiceAccount load(const QByteArray &bytes);
    QJsonObject toJson() const;

    friend bool operator==(const GoogleServiceAccount &, const GoogleServiceAccount &) = default;
};
