#include "dependencies/LibraryProjectController.h"

#include "android/APKFormController.h"
#include "ios/IPAFormController.h"

#include "dependencies/DependencyTestText.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using DependencyTestText::qs;

LibraryProjectController::Services services(QList<InstalledJVM> jvms = {}) {
    LibraryProjectController::Services services = LibraryProjectController::Services::standard();
    services.listSchemes = [](const QString &, bool) { return QStringList{qs("App"), qs("Widget")}; };
    services.installedJVMs = [jvms] { return jvms; };
    return services;
}

TEST(LibraryProjectController, VariantFlavorsCombineDimensionsInOrder) {
    EXPECT_EQ(LibraryProjectController::variantFlavors(
                  {qs("tier"), qs("env")}, {{qs("tier"), {qs("free"), qs("paid")}}, {qs("env"), {qs("dev"), qs("prod")}}}, {}),
              (QStringList{qs("freeDev"), qs("freeProd"), qs("paidDev"), qs("paidProd")}));
    EXPECT_EQ(LibraryProjectController::variantFlavors({}, {}, {}), QStringList{QString()});
    EXPECT_EQ(LibraryProjectController::variantFlavors({qs("x")}, {}, {qs("a"), qs("b")}), (QStringList{qs("a"), qs("b")}));
}

TEST(LibraryProjectController, PicksAreInspectedStoredRestoredAndDropped) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(qs("d.json")));
    const QString gradleRoot = dir.filePath(qs("android"));
    TestSupport::writeFile(gradleRoot + qs("/settings.gradle"), "include ':app', ':lib'\n");
    TestSupport::writeFile(gradleRoot + qs("/app/build.gradle"),
                           "plugins { id 'com.android.application' }\n"
                           "android {\n  flavorDimensions 'tier'\n  productFlavors { free { dimension 'tier' }\n"
                           "  paid { dimension 'tier' } }\n  buildTypes { release {}\n  debug {}\n  staging {} }\n}\n");
    TestSupport::writeFile(gradleRoot + qs("/lib/build.gradle"), "plugins { id 'com.android.application' }\n");
    QDir(dir.path()).mkpath(qs("ios/App.xcodeproj"));
    QDir(dir.path()).mkpath(qs("ios/App.xcworkspace"));
    TestSupport::writeFile(dir.filePath(qs("ios/App.xcodeproj/project.pbxproj")), "// !$*UTF8*$!\n{}\n");

    {
        LibraryProjectController library(defaults, services());
        library.open(AppPlatform::android, gradleRoot,
                     {{qs("module"), qs("app")}, {qs("flavor"), qs("paid")}, {qs("buildType"), qs("staging")}});
        EXPECT_TRUE(library.isLoading(AppPlatform::android));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !library.isLoading(AppPlatform::android); }));
        ASSERT_TRUE(library.android()) << library.error(AppPlatform::android).toStdString();
        EXPECT_EQ(library.android()->modules, (QStringList{qs("app"), qs("lib")}));
        EXPECT_EQ(library.android()->flavors, (QStringList{qs("free"), qs("paid")}));
        EXPECT_EQ(library.android()->flavor, qs("paid"));
        EXPECT_EQ(library.android()->buildType, qs("staging"));
        EXPECT_TRUE(library.android()->javaHome.isEmpty());

        library.open(AppPlatform::ios, dir.filePath(qs("ios")));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !library.isLoading(AppPlatform::ios); }));
        ASSERT_TRUE(library.ios());
        EXPECT_TRUE(library.ios()->isWorkspace);
        EXPECT_EQ(library.ios()->scheme, qs("App"));
        library.setScheme(qs("Widget"));
        library.setScheme(qs("Missing"));
        EXPECT_EQ(library.ios()->scheme, qs("Widget"));

        // Deep enough that the eight folders the search examines are all the test's own.
        const QString nothing = dir.filePath(qs("empty/a/b/c/d/e/f/g"));
        QDir().mkpath(nothing);
        library.open(AppPlatform::android, nothing);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !library.isLoading(AppPlatform::android); }));
        EXPECT_EQ(library.error(AppPlatform::android), qs("고른 폴더에서 settings.gradle · gradlew 를 찾지 못했습니다."));
        EXPECT_EQ(library.android()->module, qs("app"));
    }
    EXPECT_EQ(defaults.value(LibraryProjectController::iosKey).toObject().value(qs("scheme")).toString(), qs("Widget"));

    LibraryProjectController restored(defaults, services());
    restored.restoreIfNeeded(AppPlatform::android);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return restored.android().has_value(); }));
    EXPECT_EQ(restored.android()->flavor, qs("paid"));
    EXPECT_EQ(restored.android()->buildType, qs("staging"));
    const APKFormController androidForm(defaults);
    const IPAFormController iosForm(defaults);
    const LibraryTarget target = restored.resolveTarget(AppPlatform::android, iosForm.state(), androidForm.state());
    EXPECT_TRUE(target.isLibraryChoice);
    EXPECT_EQ(target.module, qs("app"));
    EXPECT_FALSE(target.hasJDK);
    EXPECT_FALSE(restored.resolveTarget(AppPlatform::ios, iosForm.state(), androidForm.state()).isLibraryChoice);

    restored.useAppBuild(AppPlatform::android);
    EXPECT_FALSE(restored.android());
    EXPECT_FALSE(defaults.contains(LibraryProjectController::androidKey));

    // A stored pick whose folder is missing at start (an unmounted volume) is kept for the next
    // start, and the library says the folder is missing while it follows the form.
    const QString iosFolder = dir.filePath(qs("ios"));
    const QJsonValue stored = defaults.value(LibraryProjectController::iosKey);
    QDir().rename(iosFolder, dir.filePath(qs("unmounted")));
    LibraryProjectController gone(defaults, services());
    gone.restoreIfNeeded(AppPlatform::ios);
    EXPECT_EQ(defaults.value(LibraryProjectController::iosKey), stored);
    EXPECT_FALSE(gone.ios());
    EXPECT_TRUE(gone.error(AppPlatform::ios).startsWith(qs("고른 프로젝트 폴더가 없습니다")))
        << gone.error(AppPlatform::ios).toStdString();
    EXPECT_FALSE(gone.isLoading(AppPlatform::ios));
    EXPECT_FALSE(gone.resolveTarget(AppPlatform::ios, iosForm.state(), androidForm.state()).isLibraryChoice);

    // Once the volume is back, the next start opens it again.
    QDir().rename(dir.filePath(qs("unmounted")), iosFolder);
    LibraryProjectController back(defaults, services());
    back.restoreIfNeeded(AppPlatform::ios);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !back.isLoading(AppPlatform::ios); }));
    EXPECT_TRUE(back.ios());
}

} // namespace
