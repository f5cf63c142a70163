// The iOS job as the export reads it: the profile the form chose, even when another profile
// shares its name.
#include "ios/IPAArchiveExporter.h"
#include "ios/IPABuildError.h"
#include "jobs/JobBuildRunner.h"
#include "platform/PropertyList.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString bundle = QStringLiteral("com.acme.app");

IPAProvisioningProfile acme(const QString &uuid, const QString &team, bool development) {
    IPAProvisioningProfile p;
    p.uuid = uuid;
    p.name = QStringLiteral("Acme");
    p.teamID = team;
    p.applicationIdentifier = team + QLatin1Char('.') + bundle;
    p.expirationDate = QDateTime::currentDateTimeUtc().addDays(200);
    p.getTaskAllow = development;
    p.deviceCount = development ? 2 : 0;
    return p;
}

// What the form queues for an App Store export of the "Acme" profile that fits it; stored
// before the UUIDs were kept, the job has only the names.
IPAJobSpec storeJob(bool withUUIDs) {
    IPAJobSpec spec;
    spec.projectFilePath = QStringLiteral("/p/App.xcodeproj");
    spec.scheme = QStringLiteral("App");
    spec.exportMethod = IPAExportMethod::appStore;
    spec.bundleID = bundle;
    spec.profileName = QStringLiteral("Acme");
    spec.exportProvisioningMap = {{bundle, QStringLiteral("Acme")}};
    if (withUUIDs)
        spec.exportProvisioningUUIDs = {{bundle, QStringLiteral("UUID-STORE")}};
    spec.outputFolderPath = QStringLiteral("/out");
    return spec;
}

} // namespace

TEST(ExportRequest, AProfileSharingItsNameWithAnotherIsTheOneExported) {
    const IPAProvisioningProfile development = acme(QStringLiteral("UUID-DEV"), QStringLiteral("TEAMDEV001"), true);
    const IPAProvisioningProfile store = acme(QStringLiteral("UUID-STORE"), QStringLiteral("TEAMSTORE1"), false);
    const struct {
        const char *name;
        bool withUUIDs;
        QString exported; // the value the export options carry for the bundle
    } cases[] = {
        {"a job with the chosen UUID", true, QStringLiteral("UUID-STORE")},
        {"a job stored with names only", false, QStringLiteral("Acme")},
    };
    // Whichever profile the folders list first.
    const QList<QList<IPAProvisioningProfile>> orders = {{development, store}, {store, development}};
    for (const auto &c : cases) {
        for (const QList<IPAProvisioningProfile> &installed : orders) {
            SCOPED_TRACE(std::string(c.name) + ", first listed " + installed.first().uuid.toStdString());
            QTemporaryDir work;
            const IPAArchiveExporter::Request request = JobBuildRunner::makeExportRequest(storeJob(c.withUUIDs), work.path());
            EXPECT_EQ(request.profileUUID, c.withUUIDs ? QStringLiteral("UUID-STORE") : QStringLiteral("Acme"));
            EXPECT_EQ(request.exportProvisioningMap, (QMap<QString, QString>{{bundle, c.exported}}));
            IPAArchiveExporter::PreparedExport prepared;
            try {
                prepared = IPAArchiveExporter::prepareExport(
                    request, work.path(), [](const StoredText &) {}, installed);
            } catch (const IPABuildError &error) {
                FAIL() << error.message().toStdString();
            }
            EXPECT_EQ(prepared.teamID, "TEAMSTORE1");
            const QVariantMap options =
                PropertyList::parseDictionary(TestSupport::readFile(prepared.exportOptionsPath)).value_or(QVariantMap());
            EXPECT_EQ(options.value("provisioningProfiles").toMap().value(bundle).toString(), c.exported);
            EXPECT_EQ(options.value("teamID").toString(), "TEAMSTORE1");
        }
    }
}

TEST(ExportRequest, TheDevelopmentProfileChosenByUUIDIsStillRefusedForTheStore) {
    QTemporaryDir work;
    IPAJobSpec spec = storeJob(true);
    spec.exportProvisioningUUIDs = {{bundle, QStringLiteral("UUID-DEV")}};
    const QList<IPAProvisioningProfile> installed = {acme(QStringLiteral("UUID-STORE"), QStringLiteral("TEAMSTORE1"), false),
                                                     acme(QStringLiteral("UUID-DEV"), QStringLiteral("TEAMDEV001"), true)};
    const IPAArchiveExporter::Request request = JobBuildRunner::makeExportRequest(spec, work.path());
    EXPECT_THROW(IPAArchiveExporter::prepareExport(
                     request, work.path(), [](const StoredText &) {}, installed),
                 IPABuildError);
}
