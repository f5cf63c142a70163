// The small pieces of the key store, the Play publisher, the Android export and the toolchain
// that the store upload reads.

#include "android/APKExportTypes.h"
#include "android/APKPlayPublishStep.h"
#include "android/AndroidToolchain.h"
#include "appstoreconnect/AppStoreUploadResult.h"
#include "appstoreconnect/AppleConnectStore.h"
#include "platform/CancellationToken.h"
#include "platform/Defaults.h"
#include "base/TextRules.h"
#include "play/PlayPublisher.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

TEST(AppleConnectStore, CleansPastedIDs) {
    const struct {
        const char *in;
        bool keepHyphen;
        const char *out;
    } cases[] = {
        {" AB\u200B12\n", false, "AB12"}, {"-12ab-34-", false, "12ab-34"}, {"-12ab-34-", true, "12ab-34-"},
        {"ab.cd", false, "ab.cd"},        {"(ab)", false, "ab"},           {"\u200B\uFEFF", false, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppleConnectCredentials::cleanID(QString::fromUtf8(c.in), c.keepHyphen), QString::fromUtf8(c.out))
            << c.in;
}

TEST(AppleConnectStore, PicksTheTeamKeyAndTheSelection) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath("defaults.json"));
    EXPECT_EQ(AppleConnectStore::selectedCredentials(defaults), AppleConnectCredentials{});
    EXPECT_FALSE(AppleConnectStore::keySetForTeam(QStringLiteral("T1"), defaults));

    const QString key = dir.filePath("AuthKey_K2.p8");
    TestSupport::writeFile(key, "k");
    const auto set = [](const char *issuer, const char *keyID, const QString &path, const char *team) {
        AppleConnectCredentials c;
        c.issuerID = issuer;
        c.keyID = keyID;
        c.keyPath = path;
        c.teamID = team;
        c.label = QStringLiteral("라벨");
        return c;
    };
    QList<AppleConnectCredentials> sets = {set("I1", "K1", dir.filePath("gone.p8"), "T1"), set("I2", "K2", key, "T1"),
                                           set("I3", "K3", key, "T3")};
    sets[2].keyBookmark = QByteArray("\x00bookmark", 9);
    AppleConnectStore::saveKeySets(sets, defaults);
    Defaults reopened(defaults.filePath());
    EXPECT_EQ(AppleConnectStore::loadKeySets(reopened), sets);
    EXPECT_EQ(AppleConnectStore::keySetForTeam(QStringLiteral("T1 "), reopened)->keyID, QStringLiteral("K2"));
    EXPECT_FALSE(AppleConnectStore::keySetForTeam(QStringLiteral(" \n"), reopened));
    EXPECT_EQ(AppleConnectStore::selectedCredentials(reopened).keyID, QStringLiteral("K1")); // no selection: the first
    reopened.setString(AppleConnectStore::selectedKeyIDKey, QStringLiteral(" K3\u200B"));
    EXPECT_EQ(AppleConnectStore::selectedCredentials(reopened).keyID, QStringLiteral("K3"));
}

TEST(AppleConnectStore, MovesTheSingleKeyOfOlderVersionsAndKeepsAnUnreadableList) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath("defaults.json"));
    defaults.setString(QStringLiteral("Dovenrik.asc.keySets"), QStringLiteral("[{\"keyID\": 5}]"));
    defaults.setString(QStringLiteral("Dovenrik.asc.issuerID"), QStringLiteral(" AB-12 "));
    defaults.setString(QStringLiteral("Dovenrik.asc.keyID"), QStringLiteral("K1"));
    defaults.setString(QStringLiteral("Dovenrik.asc.keyPath"), QStringLiteral("/keys/AuthKey_K1.p8"));

    const auto sets = AppleConnectStore::loadKeySets(defaults);
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].issuerID, QStringLiteral("AB-12"));
    EXPECT_EQ(sets[0].keyPath, QStringLiteral("/keys/AuthKey_K1.p8"));
    EXPECT_EQ(defaults.string(AppleConnectStore::selectedKeyIDKey), QStringLiteral("K1"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("Dovenrik.asc.keyID")));
    EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.asc.keySets.unreadable")), QStringLiteral("[{\"keyID\": 5}]"));

    Defaults empty(dir.filePath("empty.json"));
    empty.setString(QStringLiteral("Dovenrik.asc.keyID"), QString());
    EXPECT_TRUE(AppleConnectStore::loadKeySets(empty).isEmpty());
    EXPECT_TRUE(empty.keys().isEmpty()); // empty legacy values are removed, no list is written
}

TEST(AppStoreUploadResult, SummaryTitles) {
    AppStoreUploader::Result r;
    r.success = true;
    r.deliveryID = QStringLiteral(" 0f1e2d3c-1111-2222-3333-444444444444 ");
    EXPECT_EQ(r.summaryTitle(), QStringLiteral("App Store 업로드 완료 · Delivery 0f1e2d3c"));
    r.validatedOnly = true;
    EXPECT_EQ(r.summaryTitle(), QStringLiteral("App Store 검증 통과"));
    r = {};
    EXPECT_EQ(r.summaryTitle(), QStringLiteral("업로드 실패 · 원인을 알 수 없습니다"));
    r.validatedOnly = true;
    r.errors = {QStringLiteral(" \n"), QStringLiteral("first\n\nsecond ")};
    EXPECT_EQ(r.summaryTitle(), QStringLiteral("검증 실패 · first second"));
    r.errors = {QString(300, QLatin1Char('e'))};
    EXPECT_EQ(r.summaryTitle(), QStringLiteral("검증 실패 · ") + QString(160, QLatin1Char('e')) + QStringLiteral("…"));
    r.notes = {QStringLiteral("n")};
    EXPECT_EQ(r.logLines().last().text(), QStringLiteral("※ n"));
    EXPECT_TRUE(r.logLines().first().text().startsWith(QStringLiteral("❌ 검증 실패")));
}

TEST(PlayPublishConfig, ValidationRulesInOrder) {
    QTemporaryDir dir;
    const QString key = dir.filePath("service.json");
    TestSupport::writeFile(key, "{}");
    PlayPublishConfig valid;
    valid.serviceAccountPath = QStringLiteral(" ") + key + QStringLiteral("\n");
    EXPECT_EQ(valid.validate(), std::nullopt);

    const struct {
        const char *name;
        std::function<void(PlayPublishConfig &)> change;
        std::optional<QString> problem;
    } cases[] = {
        {"empty key path before an empty track",
         [](PlayPublishConfig &c) { c.serviceAccountPath = " "; c.track = ""; },
         QStringLiteral("Play 서비스 계정 JSON 파일을 선택하세요.")},
        {"key path is a folder", [&](PlayPublishConfig &c) { c.serviceAccountPath = dir.path(); },
         QStringLiteral("Play 서비스 계정 JSON 파일을 찾을 수 없습니다: ") + dir.path()},
        {"blank track", [](PlayPublishConfig &c) { c.track = " \t"; }, QStringLiteral("Play 트랙을 입력하세요.")},
        {"staged fraction 1", [](PlayPublishConfig &c) { c.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(1); },
         QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 1.000000)")},
        {"staged fraction 0", [](PlayPublishConfig &c) { c.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(0); },
         QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 0.000000)")},
        {"staged fraction not a number",
         [](PlayPublishConfig &c) { c.releaseStatus = PlayPublishConfig::ReleaseStatus::inProgress(std::nan("")); },
         QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다. (현재 nan)")},
        {"completed ignores the separate fraction",
         [](PlayPublishConfig &c) { c.releaseStatus = PlayPublishConfig::ReleaseStatus::completed(); c.userFraction = 7; },
         std::nullopt},
        {"bad package name", [](PlayPublishConfig &c) { c.packageName = " com.a-b "; },
         QStringLiteral("Play 패키지 이름 형식을 확인하세요. (예: com.example.app)")},
        {"review behaviour untrimmed", [](PlayPublishConfig &c) { c.inReviewBehavior = " ERROR_IF_IN_REVIEW"; },
         QStringLiteral("changesInReviewBehavior 값을 확인하세요. (ERROR_IF_IN_REVIEW 또는 CANCEL_IN_REVIEW_AND_SUBMIT)")},
        {"the other review behaviour", [](PlayPublishConfig &c) { c.inReviewBehavior = "CANCEL_IN_REVIEW_AND_SUBMIT"; },
         std::nullopt},
    };
    for (const auto &c : cases) {
        PlayPublishConfig config = valid;
        c.change(config);
        EXPECT_EQ(StoredText::textOf(config.validate()), c.problem) << c.name;
    }

    PlayPublishConfig vaultKey = valid;
    vaultKey.serviceAccountPath = QStringLiteral("/nowhere.json");
    EXPECT_EQ(vaultKey.validate([](const QString &) { return true; }), std::nullopt);
    vaultKey.packageName = QStringLiteral("  ");
    EXPECT_EQ(vaultKey.resolvedPackageName(QStringLiteral(" com.a.b ")), QStringLiteral("com.a.b"));
}

TEST(PlayPublisher, WrapsLogLinesAt90Characters) {
    const QString ninety(90, QLatin1Char('a'));
    EXPECT_EQ(PlayPublisher::wrapLogText(ninety, 90), QStringList{ninety});
    EXPECT_EQ(PlayPublisher::wrapLogText(ninety + "b", 90), (QStringList{ninety, QStringLiteral("  b")}));

    const QString dotted = QStringLiteral("· ") + QString(60, QLatin1Char('x')) + QStringLiteral("    ") +
                           QString(40, QLatin1Char('y'));
    const QStringList dottedLines = PlayPublisher::wrapLogText(dotted, 90);
    ASSERT_EQ(dottedLines.size(), 2);
    EXPECT_TRUE(dottedLines[0].startsWith(QStringLiteral("· ") + QString(60, QLatin1Char('x'))));
    EXPECT_EQ(dottedLines[1], QStringLiteral("  ") + QString(40, QLatin1Char('y'))); // no blank carried over

    const QString warning = QStringLiteral("⚠️ ") + QString(100, QLatin1Char('w'));
    const QStringList cut = PlayPublisher::wrapLogText(warning, 90);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_EQ(TextRules::graphemeCount(cut[0]), 90); // "⚠️ " counts two
    EXPECT_EQ(cut[1], QStringLiteral("※ ") + QString(12, QLatin1Char('w')));
    EXPECT_TRUE(PlayPublisher::wrapLogText(QStringLiteral("✅ "), 1).isEmpty());
}

TEST(PlayPublisher, SummaryAndFailureTexts) {
    const PlayPublisher::UploadResult result{"e", 42, "qa", "inProgress", true, false, {}};
    EXPECT_EQ(PlayPublisher::summaryLine(result), QStringLiteral("Play qa · versionCode 42 · inProgress"));
    EXPECT_EQ(PlayPublisher::failureSummary(PlayAPIError::trackNotFound({}), QStringLiteral("beta")).text(),
              QStringLiteral("트랙 ‘beta’ 를 찾지 못했습니다."));
    EXPECT_EQ(PlayPublisher::failureSummary(PlayAPIError::trackNotFound({"qa"}), QString()).text(),
              QStringLiteral("설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: qa"));
    EXPECT_EQ(PlayPublisher::failureSummary(PlayPublisher::InputError::message(QStringLiteral("100% 완료")), "qa").text(),
              QStringLiteral("100% 완료"));
}

TEST(APKPlayPublishStep, ProgressHeaderAndCancellation) {
    QStringList lines;
    APKArchiveExporter::PlayProgressReporter reporter([&](const StoredText &line) { lines << line.text(); });
    for (const auto &[sent, total] : {std::pair<qint64, qint64>{0, 100}, {10, 100}, {25, 100}, {26, 100}, {74, 100},
                                      {80, 100}, {100, 100}, {60, 100}, {5, 0}, {-5, -1}})
        reporter.report(sent, total);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("· 업로드 진행 25% (")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("· 업로드 진행 50% (")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("· 업로드 진행 75% (")));

    EXPECT_EQ(APKArchiveExporter::playUploadHeader(QStringLiteral("  "), QString()).text(),
              QStringLiteral("업로드: Google Play · (트랙 없음) · (패키지 이름 없음)"));

    EXPECT_TRUE(APKArchiveExporter::isCancellationError(CancellationError()));
    EXPECT_TRUE(APKArchiveExporter::isCancellationError(PlayAPIError::cancelled()));
    EXPECT_FALSE(APKArchiveExporter::isCancellationError(PlayAPIError::trackNotFound({})));
    EXPECT_FALSE(APKArchiveExporter::isCancellationError(DovenrikError(QStringLiteral("x"))));
}

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::optional<QString> &value) : m_name(name) {
        if (qEnvironmentVariableIsSet(name))
            m_old = qEnvironmentVariable(name);
        if (value)
            qputenv(name, value->toUtf8());
        else
            qunsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            qputenv(m_name, m_old->toUtf8());
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<QString> m_old;
};

} // namespace

TEST(AndroidToolchain, DiscoversTheSDKInCandidateOrder) {
    QTemporaryDir dir;
    const QString sdk = dir.filePath("s:d=k\\x");
    QDir().mkpath(sdk + "/platforms/android-9");
    QDir().mkpath(sdk + "/platforms/android-35");
    QDir().mkpath(sdk + "/platforms/android-34");
    QDir().mkpath(sdk + "/platforms/sources");
    for (const char *tools : {"30.0.3", "35.0.0-rc1", "docs", "34.0.0", "35.0.0", ".DS_Store"})
        QDir().mkpath(sdk + "/build-tools/" + tools);
    QString escaped = sdk;
    escaped.replace("\\", "\\\\").replace(":", "\\:").replace("=", "\\=");
    TestSupport::writeFile(dir.filePath("project/local.properties"),
                           ("# sdk.dir=/commented\nsdk.directory=/other\nsdk.dir=/first\n  sdk.dir = " + escaped + "  \r\n")
                               .toUtf8());
    // Gradle reads the file with Java's rules: the last sdk.dir is the one it uses.
    const ScopedEnv userHome("HOME", dir.filePath("home")); // no default SDK location
    const ScopedEnv home("ANDROID_HOME", QString());
    const ScopedEnv root("ANDROID_SDK_ROOT", dir.filePath("project/local.properties")); // a file, not a folder

    const auto info = AndroidToolchain::discoverSDK(dir.filePath("project"));
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.path, sdk);
    EXPECT_EQ(info.source, QStringLiteral("local.properties"));
    EXPECT_TRUE(info.localPropertiesExists);
    EXPECT_EQ(info.localPropertiesSDKDir, sdk);
    EXPECT_EQ(info.platforms, (QStringList{"android-35", "android-34", "android-9"}));
    EXPECT_EQ(info.buildTools, (QStringList{"35.0.0", "35.0.0-rc1", "34.0.0", "30.0.3", "docs"}));

    // Without a project folder: the environment, then the default location. A packaged SDK
    // this machine may have (Debian's) is tried after both; it is left out here.
    HostTools host = HostTools::current();
    host.androidSDKPackaged.clear();
    const auto noProject = AndroidToolchain::discoverSDK(std::nullopt, host);
    EXPECT_FALSE(noProject.localPropertiesExists);
    EXPECT_EQ(noProject.localPropertiesSDKDir, QString());
    EXPECT_EQ(noProject.source, QStringLiteral("ANDROID_SDK_ROOT"));
    EXPECT_FALSE(noProject.exists);
    EXPECT_TRUE(noProject.platforms.isEmpty());

    const ScopedEnv rootSdk("ANDROID_SDK_ROOT", sdk);
    EXPECT_EQ(AndroidToolchain::discoverSDK(std::nullopt).path, sdk);
    TestSupport::writeFile(dir.filePath("blank/local.properties"), "sdk.dir=   \nndk.dir=/ndk\n");
    const auto blank = AndroidToolchain::discoverSDK(dir.filePath("blank"));
    EXPECT_TRUE(blank.localPropertiesExists);
    EXPECT_EQ(blank.localPropertiesSDKDir, QString());
    EXPECT_EQ(blank.source, QStringLiteral("ANDROID_SDK_ROOT"));
}

TEST(APKArchiveExporter, TaskPathNamesTheModuleWithOneLeadingColon) {
    const struct {
        const char *module, *flavor, *buildType;
        APKBuildProduct product;
        const char *task;
    } cases[] = {
        {"app", "", "release", APKBuildProduct::apk, ":app:assembleRelease"},
        {":app", "", "release", APKBuildProduct::apk, ":app:assembleRelease"},
        {":app", "free", "debug", APKBuildProduct::aab, ":app:bundleFreeDebug"},
        {"app", "free", "release", APKBuildProduct::aab, ":app:bundleFreeRelease"},
        {":feature:login", "", "release", APKBuildProduct::apk, ":feature:login:assembleRelease"},
        {"feature:login", "", "qa", APKBuildProduct::aab, ":feature:login:bundleQa"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(APKArchiveExporter::taskPath(c.module, c.flavor, c.buildType, c.product), QString::fromUtf8(c.task))
            << c.module << " " << c.flavor << " " << c.buildType;
}
