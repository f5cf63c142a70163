#include "android/AndroidToolsPresentation.h"

#include "inspection/Bundletool.h"

#include <QDir>

#include <gtest/gtest.h>

namespace P = AndroidToolsPresentation;
using Tone = P::Styled::Tone;
using Job = P::Job;

TEST(AndroidToolsPresentation, HomeRelativeNeedsTheHomeFolderFollowedByASlash) {
    const QString home = QStringLiteral("/Users/a");
    const struct {
        QString path, expected;
    } cases[] = {
        {QStringLiteral("/Users/a"), QStringLiteral("~")},
        {QStringLiteral("/Users/a/.gradle/caches"), QStringLiteral("~/.gradle/caches")},
        {QStringLiteral("/Users/ab/x"), QStringLiteral("/Users/ab/x")},
        {QStringLiteral("/Volumes/g/caches"), QStringLiteral("/Volumes/g/caches")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(P::homeRelative(c.path, home), c.expected) << c.path.toStdString();
}

TEST(AndroidToolsPresentation, OnlyARunningBuildOfThisGradleRootCountsAsBuildingIt) {
    const QString root = QStringLiteral("/p/app");
    const Job runningIOS{true, QStringLiteral("/p/app/App.xcodeproj"), QStringLiteral("/out/ios")};
    const Job queuedAndroid{false, root, QStringLiteral("/out/a")};
    const Job runningOther{true, QStringLiteral("/p/other"), QStringLiteral("/out/b")};
    const Job runningThis{true, root, QStringLiteral("/out/c")};

    EXPECT_FALSE(P::isBuildingThisProject({runningIOS, queuedAndroid, runningOther}, root));
    EXPECT_TRUE(P::isBuildingThisProject({queuedAndroid, runningThis}, root));
    EXPECT_FALSE(P::isBuildingThisProject({runningThis}, QString())) << "no project chosen";
    // Any running job, iOS included, holds back the Gradle cache clean-up.
    EXPECT_TRUE(P::anyJobRunning({runningIOS}));
    EXPECT_FALSE(P::anyJobRunning({queuedAndroid}));

    // Finished and queued jobs protect their output folders too, after the two forms' folders.
    const Job finished{false, root, QStringLiteral("/p/app/app/build/out")};
    EXPECT_EQ(P::protectedOutputFolders(QStringLiteral("/a"), QStringLiteral("/i"), {finished, runningIOS}),
              (QStringList{QStringLiteral("/a"), QStringLiteral("/i"), QStringLiteral("/p/app/app/build/out"),
                           QStringLiteral("/out/ios")}));
}

TEST(AndroidToolsPresentation, CacheConfirmationNamesBothFoldersHomeRelative) {
    const QString message = P::cacheConfirmationMessage(QStringLiteral("/Users/a/.gradle"), QStringLiteral("/Users/a"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("~/.gradle/caches 와 daemon 로그 폴더(~/.gradle/daemon)를 휴지통으로 옮깁니다. ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("다음 빌드에서 의존성을 다시 내려받아 시간이 오래 걸립니다.")));
    EXPECT_TRUE(P::cacheConfirmationMessage(QStringLiteral("/Volumes/g"), QStringLiteral("/Users/a"))
                    .startsWith(QStringLiteral("/Volumes/g/caches 와 daemon 로그 폴더(/Volumes/g/daemon)")));
}

TEST(AndroidToolsPresentation, BuildFolderMessageListsKeptThenSkippedFolders) {
    const QString root = QStringLiteral("/p/app");
    const QString note = QStringLiteral("휴지통 비우기 전까지 복구할 수 있습니다 (휴지통을 쓸 수 없는 볼륨이면 바로 삭제).");

    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << root + QStringLiteral("/m%1/build").arg(i);
    QStringList lines = P::buildFolderCleanMessage(eleven, {}, root).split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), note);
    EXPECT_EQ(lines.at(1), QStringLiteral("m1/build"));
    EXPECT_EQ(lines.last(), QStringLiteral("외 1개"));

    // The iOS form's output folder inside a build folder makes that folder skipped; a folder
    // outside the project keeps its full path.
    const QStringList targets{root + QStringLiteral("/build"), root + QStringLiteral("/app/build"), QStringLiteral("/elsewhere/build")};
    EXPECT_EQ(P::buildFolderCleanMessage(targets, {QString(), root + QStringLiteral("/app/build/ipa")}, root).toStdString(),
              (note + QStringLiteral("\nbuild\n/elsewhere/build\n\n저장 폴더(산출물)가 들어 있어 건너뜁니다: app/build")).toStdString());

    // Everything skipped: the kept line is empty.
    EXPECT_EQ(P::buildFolderCleanMessage(
                  targets, {root + QStringLiteral("/build/x"), root + QStringLiteral("/app/build/y"), QStringLiteral("/elsewhere/build")}, root).toStdString(),
              (note + QStringLiteral("\n\n\n저장 폴더(산출물)가 들어 있어 건너뜁니다: build, app/build, /elsewhere/build")).toStdString());
}

TEST(AndroidToolsPresentation, CleanupSectionStatesAndTheSizeItWouldFree) {
    const QString root = QStringLiteral("/p/app");
    const QStringList targets{root + QStringLiteral("/build"), root + QStringLiteral("/app/build")};
    EXPECT_EQ(P::cleanupMessage(QString(), QString(), {}), QStringLiteral("프로젝트를 선택하면 build · .gradle 폴더 용량을 표시합니다."));
    EXPECT_EQ(P::cleanupMessage(root, QStringLiteral("/p/old"), targets), QStringLiteral("build · .gradle 폴더를 찾는 중…"));
    EXPECT_EQ(P::cleanupMessage(root, root, {}), QStringLiteral("정리할 build · .gradle 폴더가 없습니다."));
    EXPECT_EQ(P::cleanupMessage(root, root, targets), std::nullopt);

    const QHash<QString, qint64> sizes{{targets[0], 100}, {targets[1], 40}};
    EXPECT_EQ(P::cleanupByteTotal(targets, {}, false, 140, sizes), std::nullopt) << "still measuring";
    EXPECT_EQ(P::cleanupByteTotal(targets, {}, true, 140, sizes), 140);
    EXPECT_EQ(P::cleanupByteTotal(targets, {targets[1]}, true, 140, sizes), 100);
    EXPECT_EQ(P::cleanupByteTotal(targets, {targets[0], targets[1]}, true, 140, sizes), 0);
    // A folder the sizes have no entry for counts nothing.
    EXPECT_EQ(P::cleanupByteTotal(targets, {targets[0]}, true, 140, {}), 0);
}

TEST(AndroidToolsPresentation, CleanButtonSaysWhyItIsDisabledInOrder) {
    const struct {
        bool canClean, building, refreshing, allSkipped;
        bool enabled;
        QString help;
    } cases[] = {
        {false, true, true, true, false, QStringLiteral("이 프로젝트 빌드 중에는 정리할 수 없습니다")},
        {false, false, true, true, false, QStringLiteral("새로고침이 끝난 뒤 정리할 수 있습니다")},
        {true, false, false, true, false, QStringLiteral("모든 폴더에 저장 폴더(산출물)가 들어 있어 정리할 폴더가 없습니다")},
        {true, false, false, false, true,
         QStringLiteral("루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)")},
        // A maintenance action under way: disabled, with the ordinary help.
        {false, false, false, false, false,
         QStringLiteral("루트·모듈(중첩 모듈 포함)의 build 폴더와 .gradle 을 휴지통으로 옮깁니다 (저장 폴더가 든 폴더는 건너뜀)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(P::cleanButton(c.canClean, c.building, c.refreshing, c.allSkipped), (P::CleanButton{c.enabled, c.help}))
            << c.help.toStdString();
}

TEST(AndroidToolsPresentation, LogShowsTheNewestTwelveLines) {
    EXPECT_EQ(P::logText({}), (P::Styled{QStringLiteral("아직 실행한 작업이 없습니다."), Tone::muted}));
    QStringList log;
    for (int i = 1; i <= 13; ++i)
        log << QStringLiteral("[10:00:00] line %1").arg(i);
    const P::Styled shown = P::logText(log);
    EXPECT_EQ(shown.tone, Tone::primary);
    EXPECT_EQ(shown.text, log.mid(1).join(u'\n'));
}

TEST(AndroidToolsPresentation, BundletoolTextsFollowTheJarInUseAndTheDownload) {
    P::BundletoolView view;
    view.managedJar = QStringLiteral("/Users/a/tools/bundletool-all-1.18.3.jar");
    view.toolsDirectory = QStringLiteral("/Users/a/tools");
    view.checked = true;

    // No jar, no download: red explanation and the plain download title.
    EXPECT_EQ(P::bundletoolExplanation(view).tone, Tone::danger);
    EXPECT_EQ(P::downloadButtonTitle(view), QStringLiteral("내려받기 (≈32 MB)"));
    EXPECT_EQ(P::downloadNote(view, QStringLiteral("/Users/a")).text,
              QStringLiteral("~/tools/bundletool-all-1.18.3.jar · 받은 뒤 java -jar … version 으로 확인하고 교체합니다."));
    EXPECT_EQ(P::downloadButtonHelp(view, QStringLiteral("/Users/a")),
              QStringLiteral("GitHub google/bundletool 1.18.3 릴리스의 bundletool-all-1.18.3.jar 를 ~/tools 에 받습니다"));

    // A custom jar in use still offers a first download, not a new one.
    view.jarPath = view.customPath = QStringLiteral("/opt/bt.jar");
    EXPECT_EQ(P::downloadButtonTitle(view), QStringLiteral("내려받기 (≈32 MB)"));
    EXPECT_EQ(P::customJarText(view), QStringLiteral("/opt/bt.jar"));

    view.jarPath = view.managedJar;
    view.customIssue = QStringLiteral("jar 가 없습니다");
    EXPECT_EQ(P::downloadButtonTitle(view), QStringLiteral("다시 내려받기 (≈32 MB)"));
    EXPECT_EQ(P::customIssueText(view), QStringLiteral("jar 가 없습니다 · 기본 위치의 jar 를 대신 씁니다."));
    view.jarPath.clear();
    EXPECT_EQ(P::customIssueText(view), QStringLiteral("jar 가 없습니다"));

    // Download progress: indeterminate without a size, a fraction (never above 1) with one.
    view.downloading = true;
    view.received = 2 * 1024 * 1024;
    EXPECT_EQ(P::downloadFraction(view), std::nullopt);
    EXPECT_TRUE(P::downloadProgressLine(view).endsWith(QStringLiteral(" 받음")));
    view.total = 0;
    EXPECT_EQ(P::downloadFraction(view), std::nullopt);
    view.total = 4 * 1024 * 1024;
    EXPECT_DOUBLE_EQ(*P::downloadFraction(view), 0.5);
    EXPECT_TRUE(P::downloadProgressLine(view).endsWith(QStringLiteral("(50%)"))) << P::downloadProgressLine(view).toStdString();
    view.received = 5 * 1024 * 1024;
    EXPECT_DOUBLE_EQ(*P::downloadFraction(view), 1.0);
    view.jarPath.clear();
    EXPECT_EQ(P::bundletoolExplanation(view).text, QStringLiteral("내려받는 중입니다… 끝나면 다시 확인합니다."));
}

TEST(AndroidToolsPresentation, SDKAndLocalPropertiesStates) {
    AndroidToolchain::SDKInfo sdk;
    EXPECT_EQ(P::sdkLocationText(sdk), QStringLiteral("찾지 못함"));
    EXPECT_EQ(P::sdkSourceText(sdk, QStringLiteral("~/Android/Sdk")).tone, Tone::danger);
    EXPECT_TRUE(P::sdkSourceText(sdk, QStringLiteral("~/Android/Sdk")).text.contains(QStringLiteral("~/Android/Sdk")));
    EXPECT_EQ(P::localPropertiesStatus(QString(), sdk).tone, Tone::muted);
    EXPECT_FALSE(P::canWriteDiscoveredSDKDir(QStringLiteral("/p"), sdk)) << "nothing found to write";

    sdk.path = QDir::tempPath();
    sdk.exists = true;
    EXPECT_EQ(P::localPropertiesStatus(QStringLiteral("/p"), sdk).tone, Tone::danger) << "no local.properties";
    EXPECT_TRUE(P::canWriteDiscoveredSDKDir(QStringLiteral("/p"), sdk));
    sdk.localPropertiesExists = true;
    sdk.localPropertiesSDKDir = QStringLiteral("/no/such/sdk");
    EXPECT_TRUE(P::localPropertiesStatus(QStringLiteral("/p"), sdk).text.endsWith(QStringLiteral("/no/such/sdk")));
    EXPECT_TRUE(P::canWriteDiscoveredSDKDir(QStringLiteral("/p"), sdk));
    sdk.localPropertiesSDKDir = QDir::tempPath();
    EXPECT_EQ(P::localPropertiesStatus(QStringLiteral("/p"), sdk), (P::Styled{QStringLiteral("sdk.dir=") + QDir::tempPath(), Tone::muted}));
    EXPECT_FALSE(P::canWriteDiscoveredSDKDir(QStringLiteral("/p"), sdk));

    QStringList seven;
    for (int i = 28; i <= 34; ++i)
        seven << QStringLiteral("android-%1").arg(i);
    EXPECT_EQ(P::listText({}), QStringLiteral("—"));
    EXPECT_EQ(P::listText(seven), seven.mid(0, 6).join(QStringLiteral(", ")) + QStringLiteral(" 외 1"));
}

TEST(AndroidToolsPresentation, TheWrapperLinePromisesAnInstalledGradleOnlyWhenThereIsOne) {
    const QString root = QStringLiteral("/work/app");
    EXPECT_EQ(P::wrapperText(QStringLiteral("8.7"), root, false), (P::Styled{QStringLiteral("Gradle 8.7"), Tone::primary}));
    EXPECT_EQ(P::wrapperText(QString(), QString(), true), (P::Styled{QStringLiteral("프로젝트 없음"), Tone::danger}));
    EXPECT_EQ(P::wrapperText(QString(), root, true),
              (P::Styled{QStringLiteral("gradlew 없음 (시스템 gradle 사용)"), Tone::danger}));
    EXPECT_EQ(P::wrapperText(QString(), root, false), (P::Styled{QStringLiteral("gradlew 없음"), Tone::danger}));
}
