#include "cleanup/CleanupArtifacts.h"

#include "CleanupTree.h"

#include <gtest/gtest.h>

using namespace CleanupArtifacts;

namespace {

QDateTime daysAgo(double days) { return QDateTime::currentDateTimeUtc().addSecs(-static_cast<qint64>(days * 86400)); }

QStringList paths(const QList<Artifact> &artifacts) {
    QStringList list;
    for (const Artifact &artifact : artifacts)
        list << artifact.path;
    return list;
}

Artifact artifact(const QString &path, const QDateTime &modified, qint64 size = 10, QStringList sidecars = {}) {
    Artifact a;
    a.path = path;
    a.modified = modified;
    a.size = size;
    for (const QString &sidecar : sidecars)
        a.sidecarSizes.insert(sidecar, 5);
    a.sidecars = sidecars;
    return a;
}

} // namespace

TEST(CleanupArtifacts, CompanionKindsPreferTheLongestSuffix) {
    const struct { const char *name; std::optional<SidecarKind> kind; } cases[] = {
        {"app.mapping.txt", SidecarKind::mapping},
        {"app.txt", SidecarKind::metadataText},
        {"app.native-debug-symbols.zip", SidecarKind::nativeDebugSymbols},
        {"app.dSYMs.zip", SidecarKind::dSYMArchive},
        {"app.qr.png", SidecarKind::qrCode},
        {"app.zip", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(matchingSidecarKind(QString::fromUtf8(c.name)), c.kind) << c.name;
    EXPECT_EQ(sidecarKindFromRawValue(QStringLiteral(".inspection.json")), SidecarKind::inspection);
    EXPECT_EQ(sidecarKindFromRawValue(QStringLiteral(".TXT")), std::nullopt);
}

TEST(CleanupArtifacts, WalksTwoFolderLevelsAndLabelsTheFolders) {
    CleanupTree tree;
    tree.file("out/App.IPA");
    tree.file("out/Shop_1.4/app.apk");
    tree.file("out/a/b/app.aab");
    tree.file("out/a/b/c/deep.apk");
    tree.file("out/notes.txt");
    tree.folder("out/x.apk");
    tree.file("out/.hidden/h.apk");
    tree.file("elsewhere/linked.apk");
    tree.link("out/link.apk", tree.path("elsewhere/linked.apk"));
    tree.link("out/linkdir", tree.path("elsewhere"));

    QHash<QString, QString> labels;
    for (const Artifact &a : scanArtifacts(tree.path("out")))
        labels.insert(QFileInfo(a.path).fileName(), a.folderLabel);
    const QHash<QString, QString> expected{{QStringLiteral("App.IPA"), QStringLiteral(".")},
                                           {QStringLiteral("app.apk"), QStringLiteral("Shop_1.4")},
                                           {QStringLiteral("app.aab"), QStringLiteral("a/b")}};
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(scanArtifacts(tree.path("missing")).isEmpty());
}

TEST(CleanupArtifacts, FindsCompanionsAndCountsASharedOneOnce) {
    CleanupTree tree;
    tree.file("out/app.apk", 100);
    tree.file("out/app.aab", 200);
    tree.file("out/app.qr.png", 7);
    tree.file("out/app.mapping.txt", 3);
    tree.file("out/app.txt", 2);
    tree.folder("out/app.inspection.json");
    const QList<Artifact> all = scanArtifacts(tree.path("out"));
    ASSERT_EQ(all.size(), 2);
    for (const Artifact &a : all) {
        EXPECT_EQ(a.sidecars, (QStringList{tree.path("out/app.txt"), tree.path("out/app.mapping.txt"), tree.path("out/app.qr.png")}));
        EXPECT_EQ(companionLabels(a), (QStringList{"txt", "map", "QR"}));
        EXPECT_EQ(a.companionBytes(), 12);
    }
    EXPECT_EQ(totalBytes(all), 312);
}

TEST(CleanupArtifacts, ListsAreJoinedOnceAndNewestFirst) {
    const QList<Artifact> first{artifact("/o/a.ipa", daysAgo(3)), artifact("/o/b.ipa", daysAgo(1))};
    const QList<Artifact> second{artifact("/o/a.ipa", daysAgo(0)), artifact("/p/c.apk", daysAgo(2)), artifact("/p/d.apk", {})};
    EXPECT_EQ(paths(joinArtifacts({first, second})), (QStringList{"/o/b.ipa", "/p/c.apk", "/o/a.ipa", "/p/d.apk"}));
}

TEST(CleanupArtifacts, KeepsTheNewestOfEachFolderAndKind) {
    const QDateTime same = daysAgo(5);
    const QList<Artifact> list{artifact("/o/f/1.ipa", daysAgo(1)), artifact("/o/f/2.ipa", daysAgo(2)),
                               artifact("/o/f/./3.ipa", daysAgo(3)), artifact("/o/f/1.apk", daysAgo(1)),
                               artifact("/o/f/2.apk", daysAgo(2)), artifact("/o/g/1.ipa", daysAgo(9)),
                               artifact("/o/h/x.aab", same), artifact("/o/h/y.aab", same)};
    EXPECT_EQ(idsBeyondNewest(list, 1), (QSet<QString>{"/o/f/2.ipa", "/o/f/./3.ipa", "/o/f/2.apk", "/o/h/y.aab"}));
    EXPECT_TRUE(idsBeyondNewest(list.mid(0, 5), 3).isEmpty());
    EXPECT_EQ(idsBeyondNewest(list, -2).size(), list.size());
}

TEST(CleanupArtifacts, OlderThanIsStrictAndTakesUnknownDates) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime cutoff = now.addSecs(-30 * 86400);
    const QList<Artifact> list{artifact("/o/exact.ipa", cutoff), artifact("/o/older.ipa", cutoff.addSecs(-1)),
                               artifact("/o/unknown.ipa", {})};
    EXPECT_EQ(idsOlderThan(list, cutoff), (QSet<QString>{"/o/older.ipa", "/o/unknown.ipa"}));
}

TEST(CleanupArtifacts, TrashPlanLeavesCompanionsAnUnchosenArtifactUses) {
    const QStringList shared{"/o/app.txt", "/o/app.qr.png"};
    const Artifact apk = artifact("/o/app.apk", daysAgo(1), 100, shared);
    const Artifact aab = artifact("/o/app.aab", daysAgo(1), 200, shared);
    const QList<Artifact> all{apk, aab};

    const TrashPlan one = trashPlan({apk}, all);
    EXPECT_EQ(one.paths, QStringList{"/o/app.apk"});
    EXPECT_EQ(one.companionCount, 0);
    EXPECT_EQ(one.totalBytes, 100);

    const TrashPlan both = trashPlan({apk, aab, apk}, all);
    EXPECT_EQ(both.paths, (QStringList{"/o/app.apk", "/o/app.aab", "/o/app.txt", "/o/app.qr.png"}));
    EXPECT_EQ(both.artifactCount, 2);
    EXPECT_EQ(both.companionCount, 2);
    EXPECT_EQ(both.totalBytes, 310);
    EXPECT_EQ(both.companionKinds, (QList<SidecarKind>{SidecarKind::metadataText, SidecarKind::qrCode}));
}
