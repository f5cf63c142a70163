#include "screens/BuildFormScreens.h"

#include "android/APKFormController.h"
#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"
#include "support/TestSupport.h"
#include "support/ios/XcodeProjectBuilder.h"

namespace BuildFormScreens {

Shown iosProject(ScreenWorld &world, std::function<void(ExportFormView &)> then) {
    XcodeProjectBuilder::Project project;
    project.name = QStringLiteral("Mosaic");
    auto app = XcodeProjectBuilder::target(QStringLiteral("Mosaic"));
    app.settings = {{QStringLiteral("Release"),
                     {{QStringLiteral("PRODUCT_BUNDLE_IDENTIFIER"), QStringLiteral("com.acme.mosaic")},
                      {QStringLiteral("MARKETING_VERSION"), QStringLiteral("2.1")},
                      {QStringLiteral("CURRENT_PROJECT_VERSION"), QStringLiteral("7")}}}};
    project.targets << app;
    const QString folder = world.dir.filePath(QStringLiteral("Mosaic"));
    QDir().mkpath(folder);
    XcodeProjectBuilder::writeProject(folder, project);
    const IPAFormController *model = &world.context->ipaForm();
    return chosenOnBuildPage(
        world, AppPlatform::ios, &BuildPage::exportForm, folder,
        [model] {
            return !model->state().isLoadingSchemes && !model->state().isResolvingBundleID &&
                   !model->signing().isLoadingProfiles() && !model->state().selectedConfiguration.isEmpty();
        },
        std::move(then));
}

Shown androidProject(ScreenWorld &world, std::function<void(APKExportFormView &)> then) {
    const QString root = world.dir.filePath(QStringLiteral("Sprout"));
    const auto write = [](const QString &path, const QByteArray &text) { TestSupport::writeFile(path, text); };
    write(root + QStringLiteral("/settings.gradle"), "rootProject.name = 'Sprout'\ninclude ':app'\n");
    write(root + QStringLiteral("/build.gradle"), "");
    write(root + QStringLiteral("/app/build.gradle"),
          "plugins { id 'com.android.application' }\nandroid {\n    namespace 'com.sprout.app'\n"
          "    defaultConfig {\n        applicationId \"com.sprout.app\"\n        versionCode 41051\n"
          "        versionName \"4.11.0\"\n    }\n    buildTypes {\n        release { }\n    }\n}\n");
    write(root + QStringLiteral("/app/src/main/AndroidManifest.xml"),
          "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\">\n  <application />\n</manifest>\n");
    APKFormController *model = &world.context->apkForm();
    return chosenOnBuildPage(
        world, AppPlatform::android, &BuildPage::apkForm, root,
        [model] {
            return !model->isLoadingProject() && !model->isInspectingModule() &&
                   !model->state().selectedModule.isEmpty() && !model->isLoadingJVMs();
        },
        std::move(then));
}

} // namespace BuildFormScreens
