#include "app/AppContext.h"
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
    AppContext context(defaults, dir.filePath(QStringLiteral("history")));
    context.runAppearSteps();
    // The start runs on a later turn of the event loop, after the handler has returned.
    EXPECT_EQ(context.storeRelease().startCount(), 0);
    context.runAppearSteps();
    TestSupport::waitUntil([&] { return context.storeRelease().startCount() > 0; }, 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(context.storeRelease().startCount(), 1);
    // The stand-in migration must not mark the vault migrated: the real one has to run later.
    EXPECT_FALSE(defaults.contains(QStringLiteral("Dovenrik.keyVault.migrated")));
}
