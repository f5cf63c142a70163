#pragma once

#include "portal/PortalProfileBrowser.h"

#include "PortalRig.h"

// The library's own test rig; this file needs only part of its helpers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include "provisioning/ProfileLibraryFakeBackend.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

// The portal page's state over the fake portal and a library on a fake disk.
namespace {

QJsonObject portalProfile(const char *id, const char *name, const char *type, const char *uuid,
                          const std::optional<QByteArray> &content, const char *state = "ACTIVE") {
    QJsonObject attributes{
        {"name", name}, {"profileType", type}, {"profileState", state}, {"uuid", uuid}, {"platform", "IOS"}};
    if (content) attributes.insert("profileContent", QString::fromLatin1(content->toBase64()));
    return QJsonObject{
        {"type", "profiles"},
        {"id", id},
        {"attributes", attributes},
        {"relationships",
         QJsonObject{{"bundleId", QJsonObject{{"data", QJsonObject{{"type", "bundleIds"}, {"id", "B1"}}}}}}}};
}

struct BrowserRig : PortalRig {
    Library lib;
    QString formUUID;
    QString formTeam;
    int signingReloads = 0;
    std::unique_ptr<PortalProfileBrowser> browser;

    BrowserRig() {
        addBundleID(QStringLiteral("B1"), QStringLiteral("com.acme.app"));
        fake.included.insert(QStringLiteral("/v1/profiles"), fake.lists.value(QStringLiteral("/v1/bundleIds")));
        lib.make();
        PortalProfileBrowser::Environment env;
        env.api = api();
        env.connection = keys.connectionTo(fake.baseURL());
        env.now = [] { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC); };
        env.formProfileUUID = [this] { return formUUID; };
        env.setFormProfileUUID = [this](const QString &uuid) { formUUID = uuid; };
        env.formTeamID = [this] { return formTeam; };
        env.reloadSigningAssets = [this] { ++signingReloads; };
        browser = std::make_unique<PortalProfileBrowser>(*lib, env);
        browser->setCredentials(credentials());
    }
};

} // namespace
