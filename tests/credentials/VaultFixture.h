#pragma once

#include "credentials/KeyVault.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A private settings store and an in-memory backend in a temporary folder, with helpers that
// write key files into it.
class VaultFixture : public ::testing::Test {
public:
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("defaults.json"))};
    InMemoryKeyVaultBackend backend;

    QString path(const QString &name) const { return dir.filePath(name); }

    QString writeKey(const QString &name, const QByteArray &bytes) {
        const QString p = path(name);
        TestSupport::writeFile(p, bytes);
        return p;
    }

    static QByteArray serviceAccountJson(const QString &email, const QString &project = QStringLiteral("demo-project"),
                                         const QJsonValue &type = QStringLiteral("service_account")) {
        QJsonObject o{{QStringLiteral("client_email"), email},
                      {QStringLiteral("private_key"), QStringLiteral("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n")},
                      {QStringLiteral("project_id"), project},
                      {QStringLiteral("private_key_id"), QStringLiteral("abc123")}};
        if (!type.isUndefined())
            o.insert(QStringLiteral("type"), type);
        return QJsonDocument(o).toJson();
    }

    QString writeServiceAccount(const QString &name, const QString &email) {
        return writeKey(name, serviceAccountJson(email));
    }

    static KeyVaultEntry appleEntry(const QString &keyID) {
        KeyVaultEntry e;
        e.id = QStringLiteral("apple.") + keyID;
        e.kind = KeyVaultEntry::Kind::appleP8;
        e.appleKeyID = keyID;
        e.addedAt = QDateTime::currentDateTimeUtc();
        return e;
    }
    static KeyVaultEntry googleEntry(const QString &email) {
        KeyVaultEntry e;
        e.id = QStringLiteral("google.") + email;
        e.kind = KeyVaultEntry::Kind::googleServiceAccount;
        e.googleClientEmail = email;
        e.addedAt = QDateTime::currentDateTimeUtc();
        return e;
    }
};
