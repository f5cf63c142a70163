// The Profiles tab with an account's real sizes: the developer portal's list of 2,000 profiles
// served by the App Store Connect fake on this machine, and a library of 2,000 installed
// profiles (and a tenth of each). Each action until the page is quiet; "portal" or "library" on
// the command line runs one alone.
#include "HostileText.h"
#include "ScreenBench.h"

#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "portal/PortalProfileBrowser.h"
#include "portal/views/PortalProfileColumns.h"
#include "portal/views/PortalProfilePage.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/ProfileLibraryView.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeConnectAPI.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QList<IPAProvisioningProfile> installed(int count) {
    QList<IPAProvisioningProfile> profiles;
    // As a profile's file gives its dates: instants in UTC.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        IPAProvisioningProfile p;
        p.uuid = QStringLiteral("6f1c2b4a-0d3e-4f5a-9b8c-%1").arg(i, 12, 10, QLatin1Char('0'));
        p.name =
            QStringLiteral("Sprout Garden %1 %2").arg(i % 3 ? QStringLiteral("AdHoc") : QStringLiteral("Store")).arg(i);
        p.teamID = i % 4 ? QStringLiteral("ABCDE12345") : QStringLiteral("FGHIJ67890");
        p.teamName = i % 4 ? QStringLiteral("Sprout Labs") : QStringLiteral("Harbor");
        p.appIDName = QStringLiteral("Garden %1").arg(i / 5);
        p.applicationIdentifier = p.teamID + QStringLiteral(".com.sproutlabs.garden%1").arg(i / 5);
        p.filePath = QStringLiteral("/nonexistent/%1.mobileprovision").arg(p.uuid);
        p.expirationDate = now.addDays(i % 400 - 30);
        p.creationDate = now.addDays(-i % 300);
        p.deviceCount = i % 3 ? 12 : 0;
        p.platforms = {QStringLiteral("iOS")};
        p.getTaskAllow = i % 7 == 0;
        // One profile's name, as a file from outside may carry it, ends in 60,000 combining marks.
        if (i == 1) p.name += HostileText::marks();
        profiles << p;
    }
    return profiles;
}

ProfileLibraryController::Backend backend(const QList<IPAProvisioningProfile> &profiles) {
    ProfileLibraryController::Backend b;
    b.loadProfiles = [profiles] { return profiles; };
    b.loadIdentities = [] { return QList<CodeSignIdentity>(); };
    b.readDetails = [](const QString &) { return std::optional<ProvisioningProfileDetails>(); };
    b.profileFiles = [](const QStringList &) { return QStringList(); };
    b.addFiles = [](const QStringList &) { return QList<IPAProvisioningProfile>(); };
    b.install = [](const QByteArray &, const QString &) { return IPAProvisioningProfile(); };
    b.deleteProfile = [](const QString &) { return 0; };
    return b;
}

void portal(int count) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    ProfileLibraryController library(backend(installed(count / 10)), defaults);
    ConnectKeySet keys;
    FakeConnectAPI fake(TestKeys::p256().publicPem, ConnectKeySet::issuer(), ConnectKeySet::keyID());
    QJsonArray profiles;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        const bool adHoc = i % 3 != 0;
        profiles.append(QJsonObject{
            {"type", "profiles"},
            {"id", QStringLiteral("P%1").arg(i)},
            {"attributes",
             QJsonObject{{"name", QStringLiteral("Sprout Garden %1 %2").arg(adHoc ? "AdHoc" : "Store").arg(i)},
                         {"profileType", adHoc ? "IOS_APP_ADHOC" : "IOS_APP_STORE"},
                         {"profileState", i % 5 == 4 ? "INVALID" : "ACTIVE"},
                         {"uuid", QStringLiteral("6f1c2b4a-0d3e-4f5a-9b8c-%1").arg(i, 12, 10, QLatin1Char('0'))},
                         {"platform", "IOS"},
                         {"expirationDate", now.addDays(i % 400 - 30).toString(Qt::ISODate)}}}});
    }
    fake.lists.insert(QStringLiteral("/v1/profiles"), profiles);
    PortalProfileBrowser::Environment env;
    env.connection = keys.connectionTo(fake.baseURL());
    env.api = ProvisioningAPI::live(env.connection);
    PortalProfileBrowser browser(library, env);
    browser.setCredentials(keys.credentials);
    const QString screen = QStringLiteral("Portal profiles");
    std::unique_ptr<PortalProfilePage> page;
    // The page fetches the list when it comes up without one: each round starts from none (another
    // key and back forgets it), until every page of the list is in and shown.
    ScreenBench::measure(screen, QStringLiteral("open"), count,
                         ScreenBench::Action(
                             [&](int) {
                                 page = std::make_unique<PortalProfilePage>(browser, [] {});
                                 page->resize(1280, 800);
                                 page->show();
                             },
                             [&] { return !browser.isLoading() && !browser.remoteProfiles().isEmpty(); })
                             .before([&](int) {
                                 page.reset();
                                 browser.setCredentials({});
                                 browser.setCredentials(keys.credentials);
                             }));
    ScreenBench::keystroke(screen, count, page->list() ? page->list()->searchField() : nullptr,
                           QStringLiteral("keystroke in search"), Qt::Key_1);
    ScreenBench::measure(screen, QStringLiteral("select"), count, [&](int round) {
        browser.setSelectedID(browser.remoteProfiles().value(browser.remoteProfiles().size() / 2 + round).id);
    });
    // A change elsewhere in the page's state, as a status line or a toast makes.
    ScreenBench::measure(screen, QStringLiteral("a toast"), count, [&](int) { Q_EMIT browser.changed(); });
}

void library(int count) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    ProfileLibraryController library(backend(installed(count)), defaults);
    library.setProfiles(installed(count));
    const QString screen = QStringLiteral("Profile library");
    std::unique_ptr<ProfileLibraryView> view;
    ScreenBench::open<ProfileLibraryView>(screen, count, view, [&] {
        auto shown = std::make_unique<ProfileLibraryView>(library, ProfileLibraryView::Services{});
        shown->resize(1280, 800);
        shown->show();
        shown->activate();
        return shown;
    });
    ScreenBench::keystroke(screen, count, view->findChild<QLineEdit *>(), QStringLiteral("keystroke in search"),
                           Qt::Key_1);
    // A package of five profiles, each shown whole in the pane.
    const QList<ProfilePackageGroup> groups = library.listState().groups;
    ScreenBench::measure(screen, QStringLiteral("select a package"), count,
                         [&](int round) { library.setSelectedIDs({groups.value(groups.size() / 2 + round).id}); });
    ScreenBench::measure(screen, QStringLiteral("a change elsewhere"), count, [&](int) { Q_EMIT library.changed(); });
    // Copying a value shows "복사됨" for a moment: until it has come and gone.
    ScreenBench::measure(screen, QStringLiteral("a copied toast"), count,
                         ScreenBench::Action([&](int) { library.copyToPasteboard(QStringLiteral("ABCDE12345")); },
                                             [&] { return !library.copiedToast(); }));
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        if (FreezeProbe::runs("portal"))
            for (const int size : {200, 2000})
                portal(size);
        if (FreezeProbe::runs("library"))
            for (const int size : {200, 2000})
                library(size);
    });
}
