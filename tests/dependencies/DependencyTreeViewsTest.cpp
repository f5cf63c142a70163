#include "dependencies/views/DependencyRelationsPanel.h"
#include "dependencies/views/DependencyTreeRows.h"

#include "dependencies/DependencySidebar.h"
#include "dependencies/DependencyTestText.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"

#include <QSignalSpy>
#include <QTest>

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

// Named rather than anonymous: the area's tests are compiled as one unit.
namespace TreeViewsTests {

using namespace DependencyTestText;
using Line = DependencyTreeRows::Line;

const QString okhttp = qs("com.squareup.okhttp3:okhttp");
const QString okio = qs("com.squareup.okio:okio");
const QString okioJvm = qs("com.squareup.okio:okio-jvm");
const QString stdlib = qs("org.jetbrains.kotlin:kotlin-stdlib");
const QString retrofit = qs("com.squareup.retrofit2:retrofit");
const QString native = qs("com.example:native-sdk");
const QString core = qs(":core");

// The module declares okhttp, retrofit and the project :core; okhttp brings okio (with okio-jvm),
// the Kotlin library and native-sdk; retrofit brings okhttp and the Kotlin library too.
DependencyGraph graph() {
    DependencyGraph graph;
    for (const auto &[parent, child] : QList<std::pair<QString, QString>>{{QString(), okhttp},
                                                                          {QString(), retrofit},
                                                                          {QString(), core},
                                                                          {okhttp, okio},
                                                                          {okio, okioJvm},
                                                                          {okhttp, stdlib},
                                                                          {okhttp, native},
                                                                          {retrofit, okhttp},
                                                                          {retrofit, stdlib}})
        graph.addEdge(parent, child);
    graph.versions = {{okhttp, qs("4.11.0")}, {okio, qs("3.2.0")}, {stdlib, qs("1.9.0")}, {retrofit, qs("2.9.0")}};
    graph.computeDescendants();
    return graph;
}

DependencyBadges badges() {
    return {{native, {qs("4KB"), FindingTone::warn}},
            {okioJvm, {qs("16KB"), FindingTone::ok}},
            {stdlib, {qs("4KB"), FindingTone::warn}},
            {okhttp, {qs("32비트만"), FindingTone::neutral}}};
}

TEST(DependencyTreeRows, DrawsEachRowFromTheGraphAndTheBadges) {
    const DependencyGraph g = graph();
    const auto shared = [](const QString &key) { return key == stdlib ? qs("함께 사용: retrofit") : QString(); };
    struct Case {
        DependencyGraph::TreeRow row;
        Line line;
    };
    const QList<Case> cases{
        {{okhttp, 0, QString(), false}, {QString(), qs("okhttp"), true, qs("4.11.0"), false, QString(), qs("✓ 32비트만"), false}},
        {{okio, 0, qs("├── "), false}, {qs("├── "), qs("okio"), false, qs("3.2.0"), false, QString(), QString(), false}},
        {{okioJvm, 1, qs("│   └── "), false}, {qs("│   └── "), qs("okio-jvm"), false, QString(), false, QString(), qs("✓ 16KB"), false}},
        {{stdlib, 0, qs("└── "), true}, {qs("└── "), qs("kotlin-stdlib"), false, qs("1.9.0"), true, qs("함께 사용: retrofit"), qs("✕ 4KB"), true}},
        {{core, 0, qs("└── "), false}, {qs("└── "), qs(":core"), false, QString(), false, QString(), QString(), false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DependencyTreeRows::line(g, c.row, badges(), shared), c.line) << c.row.id.toStdString();
    // Without a sharing column there is no sharing text at all.
    EXPECT_FALSE(DependencyTreeRows::line(g, cases[3].row, badges(), {}).shared);
}

TEST(DependencyTreeRows, ATapSelectsExactlyThatRowsKey) {
    const DependencyGraph g = graph();
    DependencyTreeRows rows(g, g.subtree(retrofit, 500), badges(), {});
    rows.resize(rows.sizeHint().expandedTo(QSize(600, 0)));
    rows.show();
    ASSERT_EQ(rows.rowCount(), 6);
    EXPECT_EQ(rows.height(), 6 * DependencyTreeRows::rowHeight());
    // okhttp, okio, okio-jvm, kotlin-stdlib, native-sdk, then kotlin-stdlib again as a repeat.
    EXPECT_TRUE(rows.lineAt(5).isRepeat);
    QSignalSpy picked(&rows, &DependencyTreeRows::selected);
    for (const qsizetype index : {qsizetype(2), qsizetype(5)})
        QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(index).center());
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked.at(0).at(0).toString(), okioJvm);
    EXPECT_EQ(picked.at(1).at(0).toString(), stdlib);
    EXPECT_TRUE(DependencyTreeRows(g, {}, {}, {}).sizeHint().height() == 0);
}

TEST(DirectDependencyTreeView, SaysWhatOnlyThisLibraryBrings) {
    const DependencyGraph g = graph();
    // okhttp brings okio, okio-jvm, kotlin-stdlib and native-sdk; retrofit brings the Kotlin library too.
    const QHash<QString, QStringList> shared{{stdlib, {retrofit}}};
    EXPECT_EQ(DirectDependencyTreeView::sharedLabel(okhttp, shared, okhttp), QString());
    EXPECT_EQ(DirectDependencyTreeView::sharedLabel(okhttp, shared, stdlib), qs("함께 사용: retrofit"));
    EXPECT_EQ(DirectDependencyTreeView::sharedLabel(okhttp, shared, okio), qs("이 라이브러리에서만"));
    // The shared Kotlin library warns too but is no reason to touch okhttp alone.
    EXPECT_EQ(DirectDependencyTreeView::uniqueUnsupportedNames(g, okhttp, shared, badges()), QStringList{qs("native-sdk")});
    DependencyBadges more = badges();
    more.insert(okio, {qs("4KB"), FindingTone::warn});
    EXPECT_EQ(DirectDependencyTreeView::uniqueUnsupportedNames(g, okhttp, shared, more),
              (QStringList{qs("native-sdk"), qs("okio")}));
    EXPECT_EQ(DirectDependencyTreeView::footerText({qs("native-sdk")}, okhttp),
              qs("16KB 미지원인 native-sdk 는 okhttp 에서만 들어옵니다 — 이 라이브러리를 올리거나 exclude 해야 해결됩니다."));
    EXPECT_TRUE(DirectDependencyTreeView::uniqueUnsupportedNames(g, qs("absent:thing"), {}, badges()).isEmpty());

    DirectDependencyTreeView view(g, okhttp, g.subtree(okhttp, 500), shared, badges());
    EXPECT_EQ(view.findChild<VeskLabel *>(qs("directTreeTitle"))->text(), qs("okhttp 4.11.0"));
    EXPECT_EQ(view.findChild<VeskLabel *>(qs("directTreeCounts"))->text(),
              qs("함께 들어오는 라이브러리 4개 · 다른 직접 의존성과 겹치는 것 1개"));
    auto *footer = view.findChild<VeskLabel *>(qs("directTreeFooter"));
    EXPECT_EQ(footer->color(), VeskTint(VeskColor::bad));
    // The top row is the library itself, without a sharing text.
    ASSERT_EQ(view.rows()->rowCount(), 5);
    EXPECT_TRUE(view.rows()->lineAt(0).isTop);
    EXPECT_EQ(view.rows()->lineAt(0).shared, QString());
    QSignalSpy picked(&view, &DirectDependencyTreeView::selected);
    view.findChild<VeskOutlineButton *>(qs("directTreeDetails"))->click();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), okhttp);
    view.resize(900, 320);
    view.show();
    TestSupport::keepScreenshot(view, qs("dependency-direct-tree"));

    // Nothing below: zero counts and the explanation.
    DirectDependencyTreeView lone(g, core, {}, {}, badges());
    EXPECT_EQ(lone.findChild<VeskLabel *>(qs("directTreeCounts"))->text(),
              qs("함께 들어오는 라이브러리 0개 · 다른 직접 의존성과 겹치는 것 0개"));
    EXPECT_EQ(lone.findChild<VeskLabel *>(qs("directTreeFooter"))->color(), VeskTint(VeskColor::inkSecondary));
    EXPECT_EQ(lone.rows()->rowCount(), 1);
}

TEST(DependencyRelationsPanel, SummarisesThePaths) {
    const QStringList direct{QString(), okhttp};
    const QStringList through{QString(), retrofit, okhttp};
    EXPECT_EQ(DependencyRelationsPanel::pathSummary({direct}), qs("build.gradle 에 직접 선언했습니다."));
    EXPECT_EQ(DependencyRelationsPanel::pathSummary({through}), qs("이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다."));
    EXPECT_EQ(DependencyRelationsPanel::pathSummary({}), qs("이 경로의 부모 라이브러리를 올리거나 exclude 하면 바뀝니다."));
    EXPECT_EQ(DependencyRelationsPanel::pathSummary({direct, through, through}),
              qs("3곳에서 끌어옵니다. 빼거나 버전을 바꾸려면 모든 경로의 부모를 함께 봐야 합니다."));
    EXPECT_EQ(DependencyRelationsPanel::tabTitles(3, 0), (QStringList{qs("끌어온 경로 3"), qs("딸려오는 라이브러리 0")}));
    EXPECT_EQ(DependencyRelationsPanel::pulledInLine(okhttp, 0), qs("딸려오는 라이브러리가 없습니다."));
    EXPECT_EQ(DependencyRelationsPanel::pulledInLine(okhttp, 4), qs("okhttp 를 넣으면 함께 들어오는 라이브러리입니다."));
}

// A library Gradle marked FAILED (Debian's Gradle 4.4.1, tests/fixtures/android/capture-gradle-
// failures.sh): what it pulls in is not known, so no screen that shows it counts none.
TEST(DependencyTreeViews, ALibraryGradleCouldNotResolveCountsNothingItPullsIn) {
    const DependencyGraph g = DependencyGraph::parse(QString::fromUtf8(TestSupport::readFile(TestSupport::fixturePath(
                                                         qs("android/gradle-4.4.1-unresolved-dependencies.txt")))),
                                                     qs("releaseRuntimeClasspath"));
    ASSERT_TRUE(g.unresolved.contains(retrofit));
    const QString unknown = qs("Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다.");

    QHash<QString, std::optional<qint64>> counts;
    for (const DependencySidebarEntry &entry : DependencySidebar::directEntries(g, {}))
        counts.insert(entry.title, DependencySidebarRow::shownCount(entry));
    EXPECT_EQ(counts.value(qs("gson")), std::optional<qint64>(0));
    EXPECT_EQ(counts.value(qs("retrofit")), std::nullopt);

    DirectDependencyTreeView view(g, retrofit, g.subtree(retrofit, 500), {}, {});
    EXPECT_EQ(view.findChild<VeskLabel *>(qs("directTreeCounts"))->text(), unknown);

    DependencyRelationsPanel panel(g, retrofit, qs(":app"), DependencyRelationsPanel::fromModule(g.paths(retrofit, 30)),
                                   g.subtree(retrofit, 500), {});
    EXPECT_EQ(panel.tabs()->titles(), (QStringList{qs("끌어온 경로 1"), qs("딸려오는 라이브러리")}));
    EXPECT_EQ(panel.findChild<VeskLabel *>(qs("pulledInLine"))->text(), unknown);

    // What Gradle did resolve is counted as before, down to its own none.
    DependencyRelationsPanel gson(g, qs("com.google.code.gson:gson"), qs(":app"), {}, {}, {});
    EXPECT_EQ(gson.tabs()->titles(), (QStringList{qs("끌어온 경로 0"), qs("딸려오는 라이브러리 0")}));
    EXPECT_EQ(gson.findChild<VeskLabel *>(qs("pulledInLine"))->text(), qs("딸려오는 라이브러리가 없습니다."));
}

TEST(DependencyRelationsPanel, DrawsTheModuleTheLibraryAndWarningsBetween) {
    const DependencyGraph g = graph();
    using Chip = DependencyRelationsPanel::Chip;
    struct Case {
        QString key;
        qsizetype index;
        Chip chip;
    };
    const QList<Case> cases{
        {QString(), 0, {qs(":app"), QString(), false, true, false}},
        {stdlib, 1, {qs("kotlin-stdlib"), qs("1.9.0"), false, false, true}},
        {core, 1, {qs(":core"), QString(), false, false, false}},
        {native, 2, {qs("native-sdk"), QString(), true, false, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DependencyRelationsPanel::pathChip(g, c.key, c.index, 3, qs(":app"), badges()), c.chip)
            << c.key.toStdString();
    EXPECT_FALSE(cases[0].chip.tappable());
    EXPECT_TRUE(cases[1].chip.tappable());
    EXPECT_FALSE(cases[3].chip.tappable());

    // okio-jvm is reached through okhttp twice: directly under the module and through retrofit.
    DependencyRelationsPanel panel(g, okioJvm, qs(":app"), DependencyRelationsPanel::fromModule(g.paths(okioJvm, 30)), g.subtree(okioJvm, 500), badges());
    EXPECT_EQ(panel.tabs()->titles(), (QStringList{qs("끌어온 경로 2"), qs("딸려오는 라이브러리 0")}));
    QSignalSpy picked(&panel, &DependencyRelationsPanel::selected);
    QList<DependencyPathChip *> tappable;
    for (DependencyPathChip *chip : panel.findChildren<DependencyPathChip *>())
        if (chip->chip().tappable())
            tappable << chip;
    ASSERT_FALSE(tappable.isEmpty());
    tappable.first()->click();
    ASSERT_EQ(picked.size(), 1);
    EXPECT_TRUE(QStringList({okhttp, okio, retrofit}).contains(picked.at(0).at(0).toString()))
        << picked.at(0).at(0).toString().toStdString();
    for (DependencyPathChip *chip : panel.findChildren<DependencyPathChip *>())
        if (!chip->chip().tappable())
            chip->click();
    EXPECT_EQ(picked.size(), 1);

    panel.tabs()->setSelection(1);
    emit panel.tabs()->selectionChanged(1);
    EXPECT_EQ(panel.tab(), DependencyRelationsPanel::Tab::pulledIn);
    EXPECT_EQ(panel.treeRows(), nullptr);
    panel.resize(520, 260);
    panel.show();
    panel.setTab(DependencyRelationsPanel::Tab::paths);
    TestSupport::keepScreenshot(panel, qs("dependency-relations-paths"));
}

} // namespace TreeViewsTests
