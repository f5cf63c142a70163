#include "dependencies/views/DependencyDetailPane.h"

#include "dependencies/DependencyTestText.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QSignalSpy>

#include "support/ios/QtPrinters.h"

#include <gtest/gtest.h>

// Named rather than anonymous: the area's tests are compiled as one unit.
namespace DetailPaneTests {

using namespace DependencyTestText;
using Status = DependencyLookups::LatestStatus;
using Kind = ProjectDependency::Kind;

const QString root = qs("/work/Mosaic");

ProjectDependency swiftPackage() {
    ProjectDependency dependency;
    dependency.name = qs("Alamofire");
    dependency.kind = Kind::swiftPackage;
    dependency.version = qs("5.8.0");
    dependency.detail = qs("https://github.com/Alamofire/Alamofire.git");
    SPMPackageInfo info;
    info.repositoryLocation = dependency.detail;
    info.resolvedVersion = qs("5.8.0");
    info.resolvedRevision = qs("e16d3481f5ed35f0472cb93350085853d754913f");
    info.requirementKind = qs("upToNextMajorVersion");
    info.minimumVersion = qs("5.0.0");
    info.pbxprojPath = root + qs("/Mosaic.xcodeproj/project.pbxproj");
    info.resolvedFiles = {root + qs("/Mosaic.xcworkspace/xcshareddata/swiftpm/Package.resolved"),
                          qs("/elsewhere/Package.resolved")};
    dependency.packageInfo = info;
    return dependency;
}

ProjectDependency gradle(const char *version) {
    ProjectDependency dependency;
    dependency.name = qs("okhttp");
    dependency.kind = Kind::gradle;
    dependency.version = qs(version);
    dependency.group = qs("com.squareup.okhttp3");
    dependency.artifact = qs("okhttp");
    dependency.detail = qs("com.squareup.okhttp3:okhttp");
    dependency.source = qs("implementation");
    return dependency;
}

DependencyDetailPane::Model model(const ProjectDependency &dependency) {
    DependencyDetailPane::Model model;
    model.platform = dependency.kind == Kind::swiftPackage ? AppPlatform::ios : AppPlatform::android;
    model.dependency = dependency;
    model.repository = dependency.repositoryURL();
    model.projectRoot = root;
    model.module = qs("app");
    model.status.kind = Status::Kind::notLookedUp;
    return model;
}

TEST(DependencyDetailPane, WritesTheRowsOfEachKind) {
    const QString notLookedUp = qs("— (「최신 버전 확인」으로 조회)");
    ProjectDependency branchPinned = swiftPackage();
    branchPinned.packageInfo->resolvedVersion.reset();
    branchPinned.packageInfo->resolvedBranch = qs("develop");
    branchPinned.packageInfo->requirementKind.reset();
    branchPinned.packageInfo->resolvedFiles.clear();
    ProjectDependency localPackage = swiftPackage();
    localPackage.detail = qs("Packages/Core");
    localPackage.packageInfo = SPMPackageInfo{};
    localPackage.version.clear();
    localPackage.source = ProjectDependency::localPackageText();
    ProjectDependency catalogued = gradle("4.11.0");
    catalogued.declarationSite = GradleDeclarationSite{
        GradleDeclarationSite::CatalogVersion{root + qs("/gradle/libs.versions.toml"), qs("okhttp"), qs("4.11.0")}};
    ProjectDependency framework;
    framework.name = qs("Vendor.framework");
    framework.kind = Kind::framework;
    framework.source = qs("Embed & Sign");
    DependencyDetailPane::Model resolvedRun = model(gradle("4.11.0"));
    resolvedRun.hasResolved = true;

    struct Case {
        const char *name;
        DependencyDetailPane::Model model;
        QList<DetailLine> rows;
    };
    const QList<Case> cases{
        {"remote swift package",
         model(swiftPackage()),
         {{qs("저장소"), qs("https://github.com/Alamofire/Alamofire.git"), true,
           QUrl(qs("https://github.com/Alamofire/Alamofire"))},
          {qs("현재 버전"), qs("5.8.0  ·  rev e16d3481"), true},
          {qs("요구 버전"), qs("upToNextMajorVersion ≥ 5.0.0  ·  Mosaic.xcodeproj/project.pbxproj"), true},
          {qs("Package.resolved"),
           qs("Mosaic.xcworkspace/xcshareddata/swiftpm/Package.resolved\n/elsewhere/Package.resolved"), true},
          {qs("최신 버전"), notLookedUp, true}}},
        {"branch pin without requirement",
         model(branchPinned),
         {{qs("저장소"), qs("https://github.com/Alamofire/Alamofire.git"), true,
           QUrl(qs("https://github.com/Alamofire/Alamofire"))},
          {qs("현재 버전"), qs("branch: develop  ·  rev e16d3481  ·  (비교 불가)"), true},
          {qs("요구 버전"), qs("pbxproj 에서 패키지 참조를 찾지 못했습니다")},
          {qs("최신 버전"), notLookedUp, true}}},
        {"local package",
         model(localPackage),
         {{qs("저장소"), qs("Packages/Core"), true},
          {qs("현재 버전"), qs("—"), true},
          {qs("요구 버전"), qs("로컬 패키지 (pbxproj 요구 버전 없음)")},
          {qs("최신 버전"), notLookedUp, true}}},
        {"gradle with a catalog site",
         model(catalogued),
         {{qs("좌표"), qs("com.squareup.okhttp3:okhttp"), true},
          {qs("현재 버전"), qs("4.11.0"), true},
          {qs("선언 위치"), qs("libs.versions.toml · [versions] okhttp  ·  gradle/libs.versions.toml"), true},
          {qs("구성"), qs("implementation")},
          {qs("최신 버전"), notLookedUp, true}}},
        {"dynamic gradle version without a site",
         model(gradle("4.+")),
         {{qs("좌표"), qs("com.squareup.okhttp3:okhttp"), true},
          {qs("현재 버전"), qs("4.+  ·  (비교 불가)"), true},
          {qs("선언 위치"), qs("찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)")},
          {qs("구성"), qs("implementation")},
          {qs("최신 버전"), notLookedUp, true}}},
        {"gradle run entry",
         resolvedRun,
         {{qs("좌표"), qs("com.squareup.okhttp3:okhttp"), true},
          {qs("현재 버전"), qs("4.11.0"), true},
          {qs("선언 위치"), qs("Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다")},
          {qs("구성"), qs("implementation")},
          {qs("최신 버전"), notLookedUp, true}}},
        {"other kind",
         model(framework),
         {{qs("좌표"), qs("—"), true},
          {qs("현재 버전"), qs("—"), true},
          {qs("비고"), qs("Embed & Sign")},
          {qs("최신 버전"), notLookedUp, true}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DependencyDetailPane::rows(c.model), c.rows) << c.name;
}

TEST(DependencyDetailPane, NamesTheDeclaredVersionGradleMovedAndAddsNativeRows) {
    DependencyDetailPane::Model shown = model(gradle("4.11.0"));
    DependencyGraph graph;
    graph.addEdge(QString(), qs("com.squareup.okhttp3:okhttp"));
    graph.requestedVersions.insert(qs("com.squareup.okhttp3:okhttp"), qs("4.9.0"));
    shown.graph = graph;
    shown.nativeRows = {{qs("네이티브"), qs("확인 중…")}};
    const QList<DetailLine> rows = DependencyDetailPane::rows(shown);
    EXPECT_EQ(rows.at(1).value, qs("4.11.0  ·  선언 4.9.0 → Gradle 이 맞춤"));
    EXPECT_EQ(rows.last(), (DetailLine{qs("네이티브"), qs("확인 중…")}));
}

TEST(DependencyDetailPane, WritesEveryLookupStatus) {
    const LatestVersionInfo info{qs("5.9.1"), qs("0123456789abcdef"), qs("git tag"), false};
    const LatestVersionInfo plain{qs("2.0.0"), std::nullopt, qs("Maven Central"), false};
    const QList<std::pair<Status, QString>> cases{
        {{Status::Kind::failed, qs("HTTP 404"), std::nullopt}, qs("조회 실패 · HTTP 404")},
        {{Status::Kind::newer, {}, info}, qs("5.9.1  ·  git tag  ·  rev 01234567")},
        {{Status::Kind::newer, {}, plain}, qs("2.0.0  ·  Maven Central")},
        {{Status::Kind::upToDate, {}, plain}, qs("2.0.0  ·  Maven Central  ·  현재 버전이 최신")},
        {{Status::Kind::notComparable, {}, plain}, qs("2.0.0  ·  Maven Central  ·  비교 불가")},
        {{Status::Kind::notApplicable, {}, std::nullopt}, qs("조회 대상 아님")},
        {{Status::Kind::notLookedUp, {}, std::nullopt}, qs("— (「최신 버전 확인」으로 조회)")},
        {{Status::Kind::lookingUp, {}, std::nullopt}, qs("조회 중…")},
        {{Status::Kind::noVersions, {}, std::nullopt}, qs("SemVer 태그/릴리스 없음")},
    };
    for (const auto &[status, text] : cases)
        EXPECT_EQ(DependencyDetailPane::lookupStatusText(status), text);
}

TEST(DependencyDetailPane, TakesTheProjectFolderOffPathsInsideIt) {
    EXPECT_EQ(DependencyDetailPane::relativePath(qs("/work/Mosaic/app/build.gradle"), root), qs("app/build.gradle"));
    EXPECT_EQ(DependencyDetailPane::relativePath(qs("/work/Mosaic2/app/build.gradle"), root),
              qs("/work/Mosaic2/app/build.gradle"));
    EXPECT_EQ(DependencyDetailPane::relativePath(qs("/work/Mosaic/app/build.gradle"), QString()),
              qs("/work/Mosaic/app/build.gradle"));
}

TEST(DependencyDetailPane, ChoosesRelationsOrTheUpdateLog) {
    DependencyGraph graph;
    graph.addEdge(QString(), qs("com.squareup.okhttp3:okhttp"));
    DependencyDetailPane::Model inGraph = model(gradle("4.11.0"));
    inGraph.graph = graph;
    EXPECT_TRUE(DependencyDetailPane::showsRelations(inGraph));
    DependencyDetailPane::Model other = inGraph;
    other.anotherUpdating = true;
    EXPECT_TRUE(DependencyDetailPane::showsRelations(other));
    DependencyDetailPane::Model updating = inGraph;
    updating.isUpdating = true;
    EXPECT_FALSE(DependencyDetailPane::showsRelations(updating));
    DependencyDetailPane::Model logged = inGraph;
    logged.showsLog = true;
    EXPECT_FALSE(DependencyDetailPane::showsRelations(logged));
    DependencyDetailPane::Model absent = inGraph;
    absent.dependency.detail = qs("com.example:absent");
    EXPECT_FALSE(DependencyDetailPane::showsRelations(absent));
    EXPECT_FALSE(DependencyDetailPane::showsRelations(model(gradle("4.11.0"))));

    // Updating with an empty log so far: the log panel says it is in progress.
    DependencyDetailPane running(updating);
    auto *empty = running.findChild<VeskLabel *>(qs("updateLogEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), qs("진행 중…"));
    EXPECT_EQ(running.findChild<QWidget *>(qs("dependencyRelations")), nullptr);
}

// While an update runs its button holds only the loading mark and is held wider than that mark:
// the narrowest the header asks for still has room for its buttons at their narrowest.
TEST(DependencyDetailPane, AnUpdatingHeaderKeepsRoomForItsLoadingButton) {
    DependencyDetailPane::Model updating = model(gradle("4.11.0"));
    updating.isUpdating = true;
    DependencyDetailPane pane(updating);
    auto *header = pane.findChild<QWidget *>(qs("detailHeader"));
    auto *buttons = pane.findChild<QWidget *>(qs("detailButtons"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_GT(pane.updateButton()->minimumWidth(), pane.updateButton()->sizeHint().width());
    pane.show();
    pane.resize(pane.minimumSizeHint().width(), 260);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return header->layout()->geometry().width() == header->width() && pane.repositoryButton()->text().isEmpty();
    }));
    EXPECT_GE(header->minimumSizeHint().width(), buttons->minimumSizeHint().width());
}

TEST(DependencyDetailPane, HeaderButtonsFollowTheLibrary) {
    // A remote package: the repository opens, the update waits for a reason to clear.
    DependencyDetailPane::Model remote = model(gradle("4.11.0"));
    remote.repository = QUrl(qs("https://github.com/square/okhttp"));
    remote.status = {Status::Kind::newer, {}, LatestVersionInfo{qs("4.12.0"), std::nullopt, qs("Maven Central"), false}};
    remote.updateBlocked = qs("빌드 중");
    DependencyDetailPane pane(remote);
    ASSERT_NE(pane.updateButton(), nullptr);
    EXPECT_FALSE(pane.updateButton()->isEnabled());
    EXPECT_EQ(pane.updateButton()->toolTip(), qs("빌드 중"));
    EXPECT_TRUE(pane.repositoryButton()->isEnabled());
    EXPECT_EQ(pane.repositoryButton()->toolTip(), qs("https://github.com/square/okhttp"));
    EXPECT_NE(pane.findChild<QWidget *>(qs("newVersionBadge")), nullptr);
    EXPECT_NE(pane.findChild<QWidget *>(qs("locationLink")), nullptr);
    QSignalSpy closed(&pane, &DependencyDetailPane::closeRequested);
    pane.findChild<VeskOutlineButton *>(qs("closeDetail"))->click();
    EXPECT_EQ(closed.size(), 1);

    // No lookup key, no address: no update button, and the repository button says why.
    ProjectDependency framework;
    framework.name = qs("Vendor.framework");
    framework.kind = Kind::framework;
    DependencyDetailPane plain(model(framework));
    EXPECT_EQ(plain.updateButton(), nullptr);
    EXPECT_FALSE(plain.repositoryButton()->isEnabled());
    EXPECT_EQ(plain.repositoryButton()->toolTip(), qs("원격 저장소 URL 이 아닙니다"));
    EXPECT_EQ(plain.findChild<QWidget *>(qs("newVersionBadge")), nullptr);

    // A finished update with an error keeps its log on the right.
    DependencyDetailPane::Model logged = remote;
    logged.updateBlocked.reset();
    logged.showsLog = true;
    logged.updateLog = qs("$ rewrite app/build.gradle\n");
    logged.updateError = qs("버전을 찾지 못했습니다");
    DependencyDetailPane failed(logged);
    EXPECT_TRUE(failed.updateButton()->isEnabled());
    EXPECT_NE(failed.findChild<QWidget *>(qs("updateError")), nullptr);
    EXPECT_NE(failed.findChild<QWidget *>(qs("updateLog")), nullptr);
    failed.resize(1100, 260);
    failed.show();
    TestSupport::keepScreenshot(failed, qs("dependency-detail-pane-log"));
}

// A crowded header first drops the buttons' labels and keeps its one line and its height; where
// even the symbols do not fit beside the name, the buttons go under it; only at the pane's
// narrowest is the name cut, and nothing of the header ever reaches past its edge.
TEST(DependencyDetailPane, CrowdedHeaderKeepsTheNameWholeAndItsHeight) {
    DependencyDetailPane::Model remote = model(gradle("4.11.0"));
    remote.repository = QUrl(qs("https://github.com/square/okhttp"));
    remote.status = {Status::Kind::newer, {}, LatestVersionInfo{qs("4.12.0"), std::nullopt, qs("Maven Central"), false}};
    DependencyDetailPane pane(remote);
    auto *header = pane.findChild<QWidget *>(qs("detailHeader"));
    auto *title = pane.findChild<VeskLabel *>(qs("detailTitle"));
    auto *kind = pane.findChild<QWidget *>(qs("kindCapsule"));
    auto *badge = pane.findChild<QWidget *>(qs("newVersionBadge"));
    auto *close = pane.findChild<QWidget *>(qs("closeDetail"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(close, nullptr);
    pane.show();
    enum class Width { wide, symbolsBeside, narrowerThanThat, narrowest };
    struct Case {
        Width width;
        bool oneLine;
        bool labelled;
    };
    int wideHeight = 0;
    int labelledButtons = 0;
    int besideTitle = 0; // the pane's width less its header's
    for (const Case &c : {Case{Width::wide, true, true}, Case{Width::symbolsBeside, true, false},
                          Case{Width::narrowerThanThat, false, true}, Case{Width::narrowest, false, false},
                          Case{Width::wide, true, true}}) {
        // One line of the name, its two tags and three symbol-only buttons, 8 points apart.
        const int symbolsLine = title->sizeHint().width() + kind->sizeHint().width() + badge->sizeHint().width()
                                + 3 * close->sizeHint().width() + 5 * 8;
        const int width = c.width == Width::wide               ? 1400
                          : c.width == Width::symbolsBeside    ? besideTitle + symbolsLine
                          : c.width == Width::narrowerThanThat ? besideTitle + symbolsLine - 1
                                                               : pane.minimumSizeHint().width();
        pane.resize(width, 260);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return header->width() > 0 && header->layout()->geometry().width() == header->width()
                   && pane.repositoryButton()->text().isEmpty() != c.labelled
                   && (close->mapTo(header, QPoint()).y() >= title->mapTo(header, QPoint(0, title->height())).y()) != c.oneLine;
        })) << width;
        EXPECT_EQ(pane.updateButton()->text().isEmpty(), !c.labelled) << width;
        EXPECT_EQ(pane.repositoryButton()->accessibleName(), qs("저장소 열기"));
        if (c.width != Width::narrowest) {
            EXPECT_TRUE(TestSupport::waitUntil([&] { return title->width() >= title->sizeHint().width(); }))
                << width << " " << title->width() << " " << title->sizeHint().width();
        }
        for (const QWidget *part : header->findChildren<QWidget *>())
            EXPECT_LE(part->mapTo(header, QPoint(part->width(), 0)).x(), header->width())
                << width << " " << part->objectName().toStdString();
        if (c.width == Width::wide) {
            wideHeight = header->height();
            labelledButtons = close->mapTo(header, QPoint(close->width(), 0)).x()
                              - pane.repositoryButton()->mapTo(header, QPoint()).x();
            besideTitle = pane.width() - header->width();
        }
        if (c.oneLine)
            EXPECT_EQ(header->height(), wideHeight) << width;
        else
            EXPECT_EQ(c.labelled, labelledButtons <= header->width()) << width;
    }
}

TEST(DependencyDetailPane, RelationsNarrowBeforeThePaneOutgrowsTheScreen) {
    DependencyGraph graph;
    graph.addEdge(QString(), qs("com.squareup.okhttp3:okhttp"));
    DependencyDetailPane::Model related = model(gradle("4.11.0"));
    related.graph = graph;
    related.repository = QUrl(qs("https://github.com/square/okhttp"));
    related.status = {Status::Kind::newer, {}, LatestVersionInfo{qs("4.12.0"), std::nullopt, qs("Maven Central"), false}};
    DependencyDetailPane pane(related);
    auto *relations = pane.findChild<QWidget *>(qs("relationsHost"));
    ASSERT_NE(relations, nullptr);
    // Beside both sidebars of a 1280-point window the page has a little over 900 points.
    EXPECT_LE(pane.minimumSizeHint().width(), 900);
    pane.show();
    auto *title = pane.findChild<QWidget *>(qs("detailTitle"));
    auto *close = pane.findChild<QWidget *>(qs("closeDetail"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(close, nullptr);
    // 0: the narrowest the pane asks for, where the paths are down to their narrowest.
    for (const int asked : {1400, 900, 0}) {
        const int width = asked ? asked : pane.minimumSizeHint().width();
        pane.resize(width, 260);
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return pane.layout()->geometry().width() == width && relations->geometry().right() < width;
        })) << width;
        EXPECT_GE(relations->width(), relations->minimumWidth()) << width;
        EXPECT_LE(relations->width(), relations->sizeHint().width()) << width;
        if (asked == 900) {
            EXPECT_LT(relations->width(), relations->sizeHint().width());
            // The paths gave up their width before the header gave up its line.
            EXPECT_TRUE(TestSupport::waitUntil([&] { return title->width() >= title->sizeHint().width(); }))
                << title->width() << " " << title->sizeHint().width();
            EXPECT_EQ(close->y(), 0);
        }
        if (!asked) {
            EXPECT_EQ(relations->width(), relations->minimumWidth());
        }
    }
}

// The names of the rows stay whole at every text size, "Package.resolved" the longest of them.
class DependencyDetailPaneNames : public KitSettingsTest {};

TEST_F(DependencyDetailPaneNames, StayWholeAtEveryTextSize) {
    for (const double scale : {1.0, 1.5}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        DependencyDetailPane pane(model(swiftPackage()));
        pane.resize(1100, 400);
        pane.show();
        QStringList names;
        for (const VeskLabel *label : pane.findChildren<VeskLabel *>(qs("detailLabel"))) {
            names << label->text();
            EXPECT_FALSE(label->isCut()) << label->text().toStdString() << " at " << scale;
        }
        EXPECT_TRUE(names.contains(qs("Package.resolved"))) << names.join(u'|').toStdString();
    }
}

// The paths' width range follows a text size changed while the pane is open, as one opened at
// that size has it.
TEST_F(DependencyDetailPaneNames, RelationsWidthFollowsALiveTextSize) {
    DependencyGraph graph;
    graph.addEdge(QString(), qs("com.squareup.okhttp3:okhttp"));
    DependencyDetailPane::Model related = model(gradle("4.11.0"));
    related.graph = graph;
    DependencyDetailPane live(related);
    live.show();
    auto *relations = live.findChild<QWidget *>(qs("relationsHost"));
    ASSERT_NE(relations, nullptr);
    for (const double scale : {1.5, 0.85}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        DependencyDetailPane opened(related);
        const QWidget *fresh = opened.findChild<QWidget *>(qs("relationsHost"));
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return relations->sizeHint().width() == fresh->sizeHint().width()
                   && relations->minimumWidth() == fresh->minimumWidth();
        })) << scale << ": " << relations->sizeHint().width() << " of " << fresh->sizeHint().width() << ", at least "
            << relations->minimumWidth() << " of " << fresh->minimumWidth();
    }
}

// The update log's column asks for more room with larger text, as its wrapped lines do, and
// never for less than at 100 %; the room above that it gives up first, so its least stays put.
// Opened at a size or changed to it while open.
TEST_F(DependencyDetailPaneNames, UpdateLogWidthFollowsTheTextSize) {
    DependencyDetailPane::Model updating = model(gradle("4.11.0"));
    updating.isUpdating = true;
    DependencyDetailPane live(updating);
    live.show();
    auto *log = live.findChild<QWidget *>(qs("updateLogHost"));
    ASSERT_NE(log, nullptr);
    const int atDefault = log->sizeHint().width();
    EXPECT_EQ(log->minimumWidth(), atDefault);
    for (const double scale : {1.5, 0.85}) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        DependencyDetailPane opened(updating);
        const QWidget *fresh = opened.findChild<QWidget *>(qs("updateLogHost"));
        ASSERT_NE(fresh, nullptr);
        if (scale > 1) {
            EXPECT_GT(fresh->sizeHint().width(), atDefault) << scale;
        } else {
            EXPECT_EQ(fresh->sizeHint().width(), atDefault) << scale;
        }
        EXPECT_EQ(fresh->minimumWidth(), atDefault) << scale;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return log->sizeHint().width() == fresh->sizeHint().width(); }))
            << scale << ": " << log->sizeHint().width() << " of " << fresh->sizeHint().width();
    }
}

} // namespace DetailPaneTests

