#include "cleanup/CleanupConfirmations.h"

#include "cleanup/CleanupNeighbours.h"

#include <gtest/gtest.h>

namespace {

using BuildLeftover = IPACleanupController::BuildLeftover;

QList<BuildLeftover> folders(int count, const QString &stem, bool holdsOutput = false) {
    QList<BuildLeftover> list;
    for (int i = 1; i <= count; ++i)
        list << BuildLeftover{QStringLiteral("/p/%1%2").arg(stem).arg(i), 1000, QStringLiteral("%1%2").arg(stem).arg(i),
                              std::nullopt, holdsOutput};
    return list;
}

IPACleanupController::XcodeFolder xcodeFolder(const QString &title, qint64 size) {
    IPACleanupController::XcodeFolder folder;
    folder.path = QStringLiteral("/x/") + title;
    folder.title = title;
    folder.size = size;
    folder.exists = true;
    return folder;
}

} // namespace

TEST(CleanupConfirmations, CacheMessageCapsTheNamesAndTheExcludedFolders) {
    const QList<BuildLeftover> selected = folders(11, QStringLiteral("build"));
    const QList<BuildLeftover> all = selected + folders(4, QStringLiteral("dist"), true);
    const QString message = CleanupConfirmations::projectCaches(selected, all).message;
    const QStringList lines = message.split(u'\n');
    ASSERT_EQ(lines.size(), 13) << message.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("11개 · "))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("저장 폴더를 품은 폴더는 제외합니다: dist1, dist2, dist3, 외 1개"));
    EXPECT_EQ(lines[2], QStringLiteral("build1"));
    EXPECT_EQ(lines[11], QStringLiteral("build10"));
    EXPECT_EQ(lines[12], QStringLiteral("외 1개"));
    EXPECT_EQ(CleanupConfirmations::projectCaches(selected, all).title,
              QStringLiteral("선택한 프로젝트 캐시를 휴지통으로 옮길까요?"));
}

// The names listed come from the disk: an override in one cannot disguise what goes to the
// Trash, and a line break in one cannot pass for the next entry.
TEST(CleanupConfirmations, ListedNamesShowTheirControls) {
    QList<BuildLeftover> selected = folders(2, QStringLiteral("build"));
    selected[0].label = QStringLiteral("invoice\u202Egpj.exe");
    selected[1].label = QStringLiteral("two\nlines");
    const QStringList lines = CleanupConfirmations::leftovers(selected).message.split(u'\n');
    EXPECT_EQ(lines, (QStringList{QStringLiteral("invoicegpj.exe"), QStringLiteral("two\\nlines")}));
}

TEST(CleanupConfirmations, OnlyTheArchivesFolderAddsTheOrganizerWarning) {
    // Only a Mac has an Organizer to lose them from.
#ifdef Q_OS_MACOS
    const QString warning = QStringLiteral("⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.");
#else
    const QString warning = QStringLiteral("⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.");
#endif
    const QString without =
        CleanupConfirmations::xcodeFolders({xcodeFolder(QStringLiteral("DerivedData (전체)"), 5)}).message;
    EXPECT_FALSE(without.contains(warning));
    const QString with = CleanupConfirmations::xcodeFolders({xcodeFolder(QStringLiteral("DerivedData (전체)"), 5),
                                                             xcodeFolder(QStringLiteral("Archives"), 7)})
                             .message;
    EXPECT_TRUE(with.endsWith(QStringLiteral("\n\n") + warning)) << with.toStdString();
    EXPECT_TRUE(with.contains(QStringLiteral("DerivedData (전체), Archives"))) << with.toStdString();
}

TEST(CleanupConfirmations, SimulatorMessageNamesTheCountOnlyWhenKnown) {
    EXPECT_EQ(CleanupConfirmations::unavailableSimulators(std::nullopt).message,
              QStringLiteral("xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) "
                             "시뮬레이터 기기 데이터를 지웁니다. "
                             "휴지통을 거치지 않고 바로 삭제됩니다."));
    EXPECT_TRUE(
        CleanupConfirmations::unavailableSimulators(3).message.contains(QStringLiteral("기기 데이터 3개를 지웁니다.")));
    EXPECT_EQ(CleanupConfirmations::unavailableSimulators(3).action, QStringLiteral("삭제"));
}

TEST(CleanupConfirmations, ArtifactsWithoutCompanionsHaveNoKindsLine) {
    IPACleanupController::Artifact artifact;
    artifact.path = QStringLiteral("/out/a/a.ipa");
    artifact.size = 10;
    const QString message = CleanupConfirmations::artifacts({artifact}, {artifact}).message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("IPA/APK 1개와 동반 파일 0개 ("))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("동반 파일 종류")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("\n비게 되는 앱_버전 폴더도 함께 정리합니다.")));
}

TEST(CleanupConfirmations, DerivedDataAndHeldItemsAreNamed) {
    const QString derived = CleanupConfirmations::derivedData(folders(2, QStringLiteral("DerivedData/MyApp-"))).message;
    EXPECT_EQ(derived, QStringLiteral("Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 "
                                      "걸립니다.\nDerivedData/MyApp-1\nDerivedData/MyApp-2"));
    const auto held = CleanupConfirmations::heldWithoutTrash(
        {QStringLiteral("/home/u/proj/build"), QStringLiteral("/mnt/x/y")}, QStringLiteral("/home/u"));
    EXPECT_TRUE(held.message.endsWith(QStringLiteral("\n~/proj/build\n/mnt/x/y"))) << held.message.toStdString();
    EXPECT_EQ(held.action, QStringLiteral("완전히 삭제"));
}

TEST(CleanupNeighbours, ScanRequestLeavesOutAnAndroidFolderEqualToTheIOSOne) {
    CleanupNeighbours::Forms forms{QStringLiteral("/out"),           QStringLiteral("/out"),  QStringLiteral("/p"),
                                   QStringLiteral("/p/A.xcodeproj"), QStringLiteral("com.a"), QStringLiteral("A")};
    EXPECT_EQ(CleanupNeighbours::scanRequest(forms).androidOutputFolderPath, QString());
    forms.androidOutputFolderPath = QStringLiteral("/apk");
    const auto request = CleanupNeighbours::scanRequest(forms);
    EXPECT_EQ(request, (IPACleanupController::ScanRequest{QStringLiteral("/out"), QStringLiteral("/apk"),
                                                          QStringLiteral("/p"), QStringLiteral("/p/A.xcodeproj"),
                                                          QStringLiteral("com.a"), QStringLiteral("A")}));
}
