#pragma once

#include "portal/ProvisioningAPI.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

// The developer portal of one account on the verifying fake, with the key set it accepts.
struct PortalRig {
    ConnectKeySet keys;
    FakeConnectAPI fake{TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID()};

    ProvisioningAPI api() { return ProvisioningAPI::live(keys.connectionTo(fake.baseURL())); }
    const AppleConnectCredentials &credentials() const { return keys.credentials; }

    void addDevice(const QString &id, const QString &name, const QString &udid,
                   const QString &deviceClass = QStringLiteral("IPHONE"),
                   const QString &platform = QStringLiteral("IOS"), const QString &status = QStringLiteral("ENABLED")) {
        add(QStringLiteral("/v1/devices"), QJsonObject{{"type", "devices"},
                                                       {"id", id},
                                                       {"attributes", QJsonObject{{"name", name},
                                                                                  {"udid", udid},
                                                                                  {"platform", platform},
                                                                                  {"deviceClass", deviceClass},
                                                                                  {"status", status}}}});
    }
    void addBundleID(const QString &id, const QString &identifier, const QString &platform = QStringLiteral("IOS")) {
        add(QStringLiteral("/v1/bundleIds"),
            QJsonObject{
                {"type", "bundleIds"},
                {"id", id},
                {"attributes", QJsonObject{{"identifier", identifier}, {"name", identifier}, {"platform", platform}}}});
    }
    void addCertificate(const QString &id, const QString &name, const QString &type,
                        const QString &expiration = QStringLiteral("2030-01-01T00:00:00.000+00:00")) {
        add(QStringLiteral("/v1/certificates"),
            QJsonObject{{"type", "certificates"},
                        {"id", id},
                        {"attributes",
                         QJsonObject{{"name", name}, {"certificateType", type}, {"expirationDate", expiration}}}});
    }
    void add(const QString &list, const QJsonObject &resource) {
        QJsonArray items = fake.lists.value(list);
        items.append(resource);
        fake.lists.insert(list, items);
    }
};

// Holds every awaiting closure until opened, so a test decides when an answer arrives.
class PortalGate : public QObject {
    Q_OBJECT
public:
    int waiting = 0;
    QCoro::Task<void> wait() {
        ++waiting;
        co_await qCoro(this, &PortalGate::opened);
        --waiting;
    }
    void open() { emit opened(); }

signals:
    void opened();
};
