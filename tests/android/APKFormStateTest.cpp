#include "ProjectFixture.h"

#include "android/APKFormState.h"
#include "platform/Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

InstalledJVM jdk17{QStringLiteral("/jvm/17"), 17, QStringLiteral("17.0.9"), QStringLiteral("Temurin")};

// Everything a build needs, with one module, release only and no flavours.
APKFormState readyForm() {
    APKFormState s;
    s.projectFolderPath = s.gradleRootPath = QStringLiteral("/src/MyApp");
    s.modules = {QStringLiteral("app")};
    s.selectedModule = QStringLiteral("app");
    s.installedJVMs = {jdk17};
    s.selectedJavaHome = jdk17.home;
    s.outputFolderPath = QStringLiteral("/out");
    s.applicationId = QStringLiteral("com.example.app");
    s.versionName = QStringLiteral("1.0");
    s.versionCode = QStringLiteral("7");
    s.metadata.appName = QStringLiteral("My App");
    return s;
}

QStringList variantNames(const QList<APKFormState::Variant> &variants) {
    QStringList names;
    for (const auto &v : variants)
        names << (v.flavors + QStringList{v.buildType}).join('+');
    return names;
}

} // namespace

TEST(APKFormState, VariantsVaryTheBuildTypeFastest) {
    APKFormState s = readyForm();
    s.buildTypes = {"debug", "release"};
    s.selectedBuildTypes = {"release", "debug"};
    s.flavorDimensions = {"tier", "env", "empty"};
    s.flavorsByDimension = {{"tier", {"free", "paid"}}, {"env", {"dev", "prod"}}, {"empty", {}}};
    s.selectedFlavorsByDimension = {{"tier", {"paid", "free"}}, {"env", {"prod"}}};
    EXPECT_EQ(variantNames(s.selectedVariants()),
              (QStringList{"free+prod+debug", "free+prod+release", "paid+prod+debug", "paid+prod+release"}));
    EXPECT_EQ(s.plannedGradleTasks(), (QStringList{":app:assembleFreeProdDebug", ":app:assembleFreeProdRelease",
                                                   ":app:assemblePaidProdDebug", ":app:assemblePaidProdRelease"}));

    s.selectedFlavorsByDimension["env"] = {};
    EXPECT_TRUE(s.selectedVariants().isEmpty());
    EXPECT_EQ(s.firstUnselectedDimension(), QStringLiteral("env"));

    APKFormState plain = readyForm();
    plain.selectedBuildTypes = {"debug", "release"};
    EXPECT_EQ(variantNames(plain.selectedVariants()), (QStringList{"release", "debug"}));
    plain.selectedBuildTypes.clear();
    EXPECT_TRUE(plain.selectedVariants().isEmpty());
}

TEST(APKFormState, ChipClicksAndThePrimarySelection) {
    APKFormState s = readyForm();
    s.selectedBuildTypes = {"release", "debug"};
    s.toggleBuildType("debug", true);
    EXPECT_EQ(s.selectedBuildTypes, QSet<QString>{"debug"});
    s.toggleBuildType("debug", false);
    EXPECT_TRUE(s.selectedBuildTypes.isEmpty());
    EXPECT_EQ(s.validationMessage(), qs("빌드 타입을 하나 이상 선택하세요."));

    s.flavorDimensions = {"tier", "env"};
    s.flavorsByDimension = {{"tier", {"free", "paid"}}, {"env", {"dev", "prod"}}};
    s.toggleFlavor("paid", "tier", false);
    s.toggleFlavor("prod", "env", true);
    s.toggleFlavor("prod", "env", false);
    EXPECT_EQ(s.selectedFlavorsByDimension.value("env"), QSet<QString>());
    EXPECT_TRUE(s.selectedFlavorsByDimension.contains("env")); // kept as an empty entry
    // The saved single choice names the flavour of a dimension with nothing selected.
    s.selectedFlavor = QStringLiteral("freeProd");
    EXPECT_EQ(s.primaryFlavors(), (QStringList{"paid", "prod"}));
    s.selectedBuildTypes = {"debug"};
    s.syncPrimarySelection();
    EXPECT_EQ(s.selectedFlavor, "paidProd");
    EXPECT_EQ(s.selectedBuildType, "debug");
}

TEST(APKFormState, ChecksReportTheFirstProblemInTheUsersOrder) {
    struct Case {
        const char *name;
        std::function<void(APKFormState &)> change;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"no project", [](APKFormState &s) { s.gradleRootPath.clear(); }, "Android 프로젝트 폴더를 선택하세요."},
        {"branch switch", [](APKFormState &s) { s.isSwitchingGitBranch = true; },
         "브랜치를 바꾸고 프로젝트를 다시 읽는 중입니다. 끝난 뒤 다시 시도하세요."},
        {"no module", [](APKFormState &s) { s.selectedModule.clear(); }, "모듈을 선택하세요."},
        {"dimension without choice",
         [](APKFormState &s) {
             s.flavorDimensions = {"tier", "env"};
             s.flavorsByDimension = {{"tier", {"free"}}, {"env", {"dev"}}};
             s.selectedFlavorsByDimension = {{"tier", {"free"}}};
         },
         "Flavor(env)를 하나 이상 선택하세요."},
        {"saved JDK no longer installed", [](APKFormState &s) { s.selectedJavaHome = "/jvm/11"; },
         "사용할 JDK 를 선택하세요."},
        {"no output folder", [](APKFormState &s) { s.outputFolderPath.clear(); }, "저장 폴더를 지정하세요."},
        {"blank app name", [](APKFormState &s) { s.metadata.appName = "   "; }, "배포 정보의 앱 이름이 비어 있습니다."},
        {"no version anywhere", [](APKFormState &s) { s.versionName.clear(); }, "배포 정보의 앱 버전이 비어 있습니다."},
        {"only the single build type empty", [](APKFormState &s) { s.selectedBuildType.clear(); },
         "프로젝트·모듈·JDK·저장 폴더를 확인하세요."},
    };
    EXPECT_TRUE(readyForm().canEnqueue());
    for (const Case &c : cases) {
        APKFormState s = readyForm();
        c.change(s);
        EXPECT_FALSE(s.canEnqueue()) << c.name;
        EXPECT_EQ(s.validationMessage(), qs(c.message)) << c.name;
    }
}

TEST(APKFormState, PlaySettingsBlockOnlyAnAABUpload) {
    ProjectFixture keys;
    keys.write("key.json", "{}");
    APKFormState s = readyForm();
    s.play.enabled = true;
    s.play.serviceAccountPath = keys.path("key.json");
    EXPECT_FALSE(s.isPlayUploadActive()); // an APK never goes to Play
    EXPECT_TRUE(s.canEnqueue());

    s.product = APKBuildProduct::aab;
    EXPECT_TRUE(s.canEnqueue());
    s.play.track = "  ";
    EXPECT_EQ(s.validationMessage(), qs("Play 트랙을 입력하세요."));
    EXPECT_TRUE(s.isCompleteExceptPlay());
    s.play.track = "internal";
    s.applicationId.clear();
    s.metadata.packageId = "com.example.app";
    EXPECT_EQ(s.playSettingsProblem(), qs("Play 패키지명을 입력하세요. (프로젝트에서 applicationId 를 읽지 못했습니다)"));

    // A key from the vault needs no file, only an entry that is still there.
    APKFormState vault = readyForm();
    vault.product = APKBuildProduct::aab;
    vault.play.enabled = true;
    vault.play.serviceAccountEntryID = "entry-1";
    bool present = true;
    vault.vaultEntryExists = [&present](const QString &id) { return present && id == "entry-1"; };
    EXPECT_TRUE(vault.canEnqueue()) << vault.validationMessage().toStdString();
    present = false;
    EXPECT_EQ(vault.validationMessage(), qs("선택한 키가 보관함에 없습니다. 다시 고르세요."));
}

TEST(APKFormState, JobValuesAreCleanedAndTrimmed) {
    APKFormState s = readyForm();
    EXPECT_EQ(s.jobName(), "MyApp");
    s.gradleRootPath = "/";
    EXPECT_EQ(s.jobName(), "work");
    EXPECT_EQ(APKFormState::outputSubfolderName({"", "2.0", "", ""}), "App_2.0");
    EXPECT_EQ(APKFormState::outputSubfolderName({"My: App/Pro", "", "", ""}), "My-_App-Pro_0.0.0");
    EXPECT_EQ(APKFormState::bundletoolJarForJob("  /jars/bt.jar \n", ""), "/jars/bt.jar");
    EXPECT_EQ(APKFormState::bundletoolJarForJob("/custom.jar", " /resolved.jar"), "/resolved.jar");
    PlayPublishConfig play;
    play.enabled = true;
    play.track = " beta ";
    play.serviceAccountPath = " /k.json\n";
    EXPECT_FALSE(APKFormState::jobPlayConfig(play, APKBuildProduct::apk).enabled);
    const PlayPublishConfig job = APKFormState::jobPlayConfig(play, APKBuildProduct::aab);
    EXPECT_TRUE(job.enabled);
    EXPECT_EQ(job.track, "beta");
    EXPECT_EQ(job.serviceAccountPath, "/k.json");
}

TEST(APKFormState, SavedSettingsRoundTripAndOlderForms) {
    ProjectFixture dir;
    {
        Defaults empty(dir.path("empty.json"));
        APKFormState first;
        first.loadPersisted(empty);
        EXPECT_EQ(first.buildTypes, (QStringList{"release", "debug"}));
        EXPECT_EQ(first.selectedBuildTypes, QSet<QString>{"release"});
        EXPECT_EQ(first.product, APKBuildProduct::apk);
        EXPECT_TRUE(first.keepDebugArtifacts && first.inspectAfterBuild && first.notify && first.revealInFinder);
        EXPECT_FALSE(first.cleanBeforeBuild || first.offlineMode || first.noDaemon);
    }
    {
        Defaults older(dir.path("older.json"));
        older.setString("Dovenrik.android.buildType", "debug");
        older.setString("Dovenrik.android.product", "AAB");
        older.setBoolean("Dovenrik.android.keepDebugArtifacts", false);
        APKFormState s;
        s.loadPersisted(older);
        EXPECT_EQ(s.selectedBuildTypes, QSet<QString>{"debug"});
        EXPECT_EQ(s.product, APKBuildProduct::apk);
        EXPECT_FALSE(s.keepDebugArtifacts);

        older.setData("Dovenrik.android.buildTypeMatrix", "[]");
        older.setString("Dovenrik.android.buildType", "release");
        s.loadPersisted(older);
        EXPECT_EQ(s.selectedBuildTypes, QSet<QString>{"release"});
    }
    {
        Defaults store(dir.path("store.json"));
        APKFormState s = readyForm();
        s.product = APKBuildProduct::aab;
        s.selectedFlavorsByDimension = {{"tier", {"staging", "free"}}};
        s.selectedBuildTypes = {"release", "debug"};
        s.jvmMaxHeapMB = "4096";
        s.noDaemon = true;
        s.play.enabled = true;
        s.play.track = "beta";
        s.persist(store);
        const QJsonDocument matrix = QJsonDocument::fromJson(*store.data("Dovenrik.android.flavorMatrix"));
        EXPECT_EQ(matrix.object().value("tier").toArray(), (QJsonArray{"free", "staging"}));

        Defaults reread(dir.path("store.json"));
        APKFormState back;
        back.loadPersisted(reread);
        EXPECT_EQ(back.selectedFlavorsByDimension, s.selectedFlavorsByDimension);
        EXPECT_EQ(back.selectedBuildTypes, s.selectedBuildTypes);
        EXPECT_EQ(back.product, APKBuildProduct::aab);
        EXPECT_EQ(back.jvmMaxHeapMB, "4096");
        EXPECT_TRUE(back.noDaemon);
        EXPECT_EQ(back.play, s.play);
        EXPECT_EQ(back.metadata.appName, "My App");
        EXPECT_EQ(back.selectedJavaHome, jdk17.home);
    }
}
