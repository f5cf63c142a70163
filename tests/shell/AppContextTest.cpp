#include "app/AppContext.h"
#include "credentials/KeyVault.h"
#include "platform/Defaults.h"
#include "store/StoreReleaseController.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppContext, CreatesTheControllersInTheirFixedOrder) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    const QStringList expected{
        QStringLiteral("IPAFormController"), QStringLiteral("APKFormController"),
        QStringLiteral("AndroidToolsController"), QStringLiteral("DependencyController"),
        QStringLiteral("LibraryProjectController"), QStringLiteral("IPACleanupController"),
        QStringLiteral("IPAJobQueue"), QStringLiteral("BuildHistoryStore"), QStringLiteral("ProfileLibraryController"), QStringLiteral("ArtifactCheckController"),
        QStringLiteral("StoreReleaseController"), QStringLiteral("PlayStoreReleaseController"),
        QStringLiteral("OTAGeneratorController"), QStringLiteral("AndroidOTAController"), QStringLiteral("NewsStore")};
    EXPECT_EQ(context.creationOrder(), expected);
}

TEST(AppContext, AppearStepsToleratesRepetitionAndStartsTheReleaseControllerOnce) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    // A key whose body is still only in the file it was imported from.
    const QString keyFile = dir.filePath(QStringLiteral("AuthKey_MIGRATE1.p8"));
    TestSupport::writeFile(keyFile, "-----BEGIN PRIVATE KEY-----\nbody\n-----END PRIVATE KEY-----\n");
    KeyVaultEntry fileBacked;
    fileBacked.id = QStringLiteral("apple.MIGRATE1");
    fileBacked.appleKeyID = QStringLiteral("MIGRATE1");
    fileBacked.originPath = keyFile;
    fileBacked.addedAt = QDateTime::currentDateTimeUtc();
    KeyVault::saveEntries({fileBacked}, defaults);
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    context.runAppearSteps();
    // The start runs on a later turn of the event loop, after the handler has returned.
    EXPECT_EQ(context.storeRelease().startCount(), 0);
    context.runAppearSteps();
    TestSupport::waitUntil([&] { return context.storeRelease().startCount() > 0; }, 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(context.storeRelease().startCount(), 1);
    // The migration ran once, when the content first showed: the body is in the keyring.
    EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.keyVault.migrated")), QStringLiteral("1"));
    EXPECT_TRUE(KeyVault::entry(fileBacked.id, defaults)->storedInVault);
    EXPECT_TRUE(KeyVault::sharedBackend().read(fileBacked.id).has_value());
    KeyVault::remove(fileBacked.id, KeyVault::sharedBackend(), defaults);
}

// The cleanup screen finds every folder under one home and shows each as "~/…": Xcode's archives
// folder too, where the user database names another home than HOME (a private test home).
TEST(AppContext, TheCleanupLooksForArchivesUnderItsOwnHome) {
    QTemporaryDir dir;
    const TestSupport::ScopedEnv home("HOME", QFile::encodeName(dir.path()));
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    EXPECT_EQ(context.cleanup().archivesDirectory(), dir.filePath(QStringLiteral("Library/Developer/Xcode/Archives")));
}
