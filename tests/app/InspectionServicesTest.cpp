// The inspect tab's runner on this machine: Debian's packaged SDK is found after a README
// install, and the SDK the user chose for the Android form's project is the one inspections use.

#include "app/InspectionServices.h"
#include "app/ShellJobServices.h"
#include "platform/Defaults.h"

#include "support/TestSupport.h"
#include "support/inspection/AndroidFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets or removes an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// A fresh user: a home folder with nothing in it and no SDK variables.
struct FreshUser {
    QTemporaryDir home;
    ScopedVariable homeVariable{"HOME", home.path().toUtf8()};
    ScopedVariable androidHome{"ANDROID_HOME", std::nullopt};
    ScopedVariable sdkRoot{"ANDROID_SDK_ROOT", std::nullopt};
};

class RecordingLocator : public AndroidSDKLocator {
public:
    QString discoverSDK(const QString &projectFolder) override {
        asked << projectFolder;
        return QStringLiteral("/chosen/sdk");
    }
    QStringList asked;
};

} // namespace

TEST(InspectionServices, ChosenSDKAsksForTheFormsProject) {
    auto locator = std::make_shared<RecordingLocator>();
    InspectionServices::ChosenSDK chosen(locator);
    EXPECT_EQ(chosen.folder(), QStringLiteral("/chosen/sdk"));
    chosen.setProjectFolder(QStringLiteral("/work/app"));
    chosen.folder();
    EXPECT_EQ(locator->asked, (QStringList{QString(), QStringLiteral("/work/app")}));
}

// A machine laid out like Debian's packages (aapt2 and apksigner in
// /usr/lib/android-sdk/build-tools/debian) inspects an APK with nothing chosen or set.
TEST(InspectionServices, TabInspectsAnAPKWithDebiansSDK) {
    if (!QFileInfo(QStringLiteral("/usr/lib/android-sdk/build-tools/debian/aapt2")).isExecutable())
        GTEST_SKIP() << "Debian's aapt2 package is not installed";
    const AndroidFixtures::Artifacts &artifacts = AndroidFixtures::artifacts();
    ASSERT_TRUE(artifacts.error.isEmpty()) << artifacts.error.toStdString();
    FreshUser user;
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    auto chosen = std::make_shared<InspectionServices::ChosenSDK>(std::make_shared<ShellJobServices::ToolchainSDKLocator>());
    EXPECT_EQ(chosen->folder(), QStringLiteral("/usr/lib/android-sdk"));

    const ArtifactInspection inspection = InspectionServices::tabRunner(defaults, chosen)(artifacts.apk)();
    EXPECT_TRUE(inspection.packageName.has_value()) << StoredText::texts(inspection.errors).join(u'\n').toStdString();
    EXPECT_TRUE(inspection.rawOutputs.contains(QStringLiteral("aapt2"))) << StoredText::texts(inspection.errors).join(u'\n').toStdString();
}

// The SDK folder the user chose for the form's project (its sdk.dir) is the one inspected with:
// an empty choice fails with the text that says where to choose one.
TEST(InspectionServices, TabUsesTheProjectsChosenSDK) {
    const AndroidFixtures::Artifacts &artifacts = AndroidFixtures::artifacts();
    ASSERT_TRUE(artifacts.error.isEmpty()) << artifacts.error.toStdString();
    FreshUser user;
    QTemporaryDir dir;
    const QString emptySDK = dir.filePath(QStringLiteral("empty-sdk"));
    QDir().mkpath(emptySDK);
    const QString project = dir.filePath(QStringLiteral("project"));
    QDir().mkpath(project);
    TestSupport::writeFile(project + QStringLiteral("/local.properties"), "sdk.dir=" + emptySDK.toUtf8() + "\n");
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    auto chosen = std::make_shared<InspectionServices::ChosenSDK>(std::make_shared<ShellJobServices::ToolchainSDKLocator>());
    chosen->setProjectFolder(project);
    EXPECT_EQ(chosen->folder(), emptySDK);
    try {
        InspectionServices::tabRunner(defaults, chosen)(artifacts.apk)();
        FAIL() << "an SDK without build-tools inspected an APK";
    } catch (const InspectError &error) {
        EXPECT_EQ(error.kind(), InspectError::Kind::toolMissing);
        EXPECT_TRUE(error.message().contains(QStringLiteral("「Android SDK · bundletool」"))) << error.message().toStdString();
    }
}
