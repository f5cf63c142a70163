#include "base/DateText.h"
#include "ios/ExportProfileMemory.h"
#include "ios/ResignSheetModel.h"
#include "ios/views/ResignSheet.h"
#include "support/TestSupport.h"
#include "support/ios/QtPrinters.h"
#include "ui/VeskPrimitives.h"
#include "support/kit/KitSettingsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QDateTime noon(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

class FakeQueue : public ResignQueue {
public:
    std::optional<ResignJob> current;
    std::optional<QString> problem;
    bool refuse = false;
    QList<std::tuple<QString, QString, QMap<QString, QString>>> calls;
    int cancels = 0;

    std::optional<ResignJob> job(const QUuid &id) const override {
        return current && current->id == id ? current : std::nullopt;
    }
    std::optional<QString> archiveForResign(const QUuid &) const override { return problem; }
    void resign(const QUuid &, const QString &bundleID, const QString &teamID,
                const QMap<QString, QString> &names) override {
        calls << std::make_tuple(bundleID, teamID, names);
        if (refuse)
            return;
        current->isResigning = true;
        current->errorMessage.clear();
        current->message = "다시 서명 중…";
        Q_EMIT jobsChanged();
    }
    void cancelResign(const QUuid &) override { ++cancels; }
    void update(const std::function<void(ResignJob &)> &change) {
        change(*current);
        Q_EMIT jobsChanged();
    }
};

IPAProvisioningProfile profile(const QString &name, const QString &appID, std::optional<QDateTime> expiry,
                               int devices = 3, bool getTaskAllow = false, const QString &team = "ABCDE12345") {
    IPAProvisioningProfile p;
    p.uuid = "UUID-" + name;
    p.name = name;
    p.teamID = team;
    p.applicationIdentifier = team + "." + appID;
    p.expirationDate = expiry;
    p.deviceCount = devices;
    p.getTaskAllow = getTaskAllow;
    return p;
}

// The sheet as it is drawn once its events are handled.
QImage settledImage(QWidget &sheet) {
    QTest::qWait(30);
    return sheet.grab().toImage();
}

class ResignSheetTest : public KitSettingsTest {
protected:
    FakeQueue queue;
    QUuid id = QUuid::createUuid();

    void SetUp() override {
        KitSettingsTest::SetUp();
        ResignJob job;
        job.id = id;
        job.isIOS = true;
        job.exportMethod = IPAExportMethod::adHoc;
        job.displayTitle = "App · App";
        job.status = IPAJobStatus::failed;
        job.message = "실패";
        job.errorMessage = "xcodebuild export 실패 (exit 70). 로그를 확인하세요.";
        job.archivePath = "/Users/jane/Library/Developer/Xcode/Archives/2026-03-04/App 2026-03-04 14.06.07.xcarchive";
        job.canResign = true;
        queue.current = job;
    }

    std::unique_ptr<ResignSheetModel> loaded(const QStringList &bundles, const QList<IPAProvisioningProfile> &profiles) {
        auto model = std::make_unique<ResignSheetModel>(id, queue, defaults());
        model->now = [] { return noon; };
        model->loader = [bundles, profiles](const QString &) { return ResignSheetModel::Loaded{bundles, profiles}; };
        model->load();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !model->isLoading(); }));
        return model;
    }
    static QStringList names(const QList<IPAProvisioningProfile> &profiles) {
        QStringList list;
        for (const auto &p : profiles)
            list << p.name;
        return list;
    }
};

} // namespace

TEST_F(ResignSheetTest, CandidatesAreUnexpiredFittingProfilesExactOnesFirst) {
    const auto model = loaded({"com.acme.app"},
                              {profile("Exact soon", "com.acme.app", noon.addDays(10)),
                               profile("Wild later", "com.acme.*", noon.addDays(300)),
                               profile("Exact undated", "com.acme.app", std::nullopt),
                               profile("Expired an hour ago", "com.acme.app", noon.addSecs(-3600)),
                               profile("Development", "com.acme.app", noon.addDays(50), 3, true),
                               profile("Team wide", "*", noon.addDays(20))});
    EXPECT_EQ(names(model->candidates("com.acme.app")),
              QStringList({"Exact undated", "Exact soon", "Wild later", "Team wide"}));
    queue.current->exportMethod = IPAExportMethod::appStore;
    EXPECT_EQ(names(model->candidates("com.acme.app")), QStringList({"Wild later", "Team wide"}))
        << "ad hoc and development profiles are not offered for the App Store";
    queue.current->isIOS = false;
    EXPECT_EQ(model->exportMethod(), IPAExportMethod::adHoc) << "a job without an iOS spec counts as ad hoc";
}

TEST_F(ResignSheetTest, FirstChoicePreviousThenRememberedThenBest) {
    queue.current->exportProvisioningMap = {{"com.acme.app", "Shared name"}, {"org.acme.gone", "Expired"}};
    ExportProfileMemory(defaults()).remember({{"com.acme.app.widget", profile("Old widget", "com.acme.app.widget",
                                                                               noon.addDays(-1))}},
                                             IPAExportMethod::adHoc);
    const auto model = loaded({"com.acme.app", "com.acme.app.widget", "org.acme.gone"},
                              {profile("Shared name", "com.acme.app", noon.addDays(30)),
                               profile("Shared name", "com.acme.*", noon.addDays(90)),
                               profile("Old widget", "com.acme.app.widget", noon.addDays(-1)),
                               profile("Widget later", "com.acme.app.widget", noon.addDays(200)),
                               profile("Widget sooner", "com.acme.app.widget", noon.addDays(20)),
                               profile("Expired", "org.acme.gone", noon.addDays(-2))});
    // The previous name is shared: the first in candidate order (the exact one) is chosen.
    EXPECT_EQ(model->choice("com.acme.app"), "UUID-Shared name");
    EXPECT_EQ(model->selectedProfile("com.acme.app")->applicationIdentifier, "ABCDE12345.com.acme.app");
    // The remembered profile expired, so it is no candidate: the best one is chosen.
    EXPECT_EQ(model->choice("com.acme.app.widget"), "UUID-Widget later");
    EXPECT_FALSE(model->selection().contains("org.acme.gone")) << "its only profile expired";
    EXPECT_EQ(model->validationMessage(), "프로파일을 고르지 않은 앱 · 확장이 있습니다.");
    EXPECT_EQ(model->bundleLabel("com.acme.app", true), "메인 앱");
    EXPECT_EQ(model->bundleLabel("com.acme.app.widget", false), "widget");
    EXPECT_EQ(model->bundleLabel("nodots", false), "nodots");
    EXPECT_EQ(model->bundleLabel("..", false), "확장");
}

TEST_F(ResignSheetTest, StartingHandsNamesAndTheMainTeamToTheQueueAndRemembers) {
    const auto model = loaded({"com.acme.app", "com.acme.app.widget"},
                              {profile("App Ad Hoc", "com.acme.app", noon.addDays(30)),
                               profile("Widget Ad Hoc", "com.acme.app.widget", noon.addDays(30), 3, false, "OTHERTEAM1")});
    EXPECT_FALSE(model->validationMessage());
    model->startResign();
    ASSERT_EQ(queue.calls.size(), 1);
    EXPECT_EQ(std::get<0>(queue.calls[0]), "com.acme.app");
    EXPECT_EQ(std::get<1>(queue.calls[0]), "ABCDE12345") << "the main app's team, not the extension's";
    EXPECT_EQ(std::get<2>(queue.calls[0]),
              (QMap<QString, QString>{{"com.acme.app", "App Ad Hoc"}, {"com.acme.app.widget", "Widget Ad Hoc"}}));
    EXPECT_EQ(ExportProfileMemory(defaults()).storedEntries().value("ad-hoc|com.acme.app.widget").name, "Widget Ad Hoc");
    EXPECT_FALSE(model->failureText());
    queue.update([](ResignJob &j) {
        j.isResigning = false;
        j.status = IPAJobStatus::succeeded;
        j.artifactPath = "/out/App.ipa";
    });
    EXPECT_TRUE(model->isDone());
}

TEST_F(ResignSheetTest, ARefusedReSignSaysWhyNotTheOldBuildError) {
    const auto model = loaded({"com.acme.app"}, {profile("App Ad Hoc", "com.acme.app", noon.addDays(30))});
    queue.refuse = true;
    model->startResign();
    ASSERT_TRUE(model->failureText());
    EXPECT_NE(*model->failureText(), queue.current->errorMessage);
    EXPECT_TRUE(model->failureText()->startsWith("대기열이 다시 서명을 시작하지 못했습니다."));
    EXPECT_EQ(ExportProfileMemory(defaults()).storedEntries().size(), 1) << "remembered even when refused";
    queue.current->canResign = false;
    model->startResign();
    EXPECT_EQ(model->failureText(), "이 작업은 지금 다시 서명할 수 없습니다. 실패하거나 취소된 iOS 작업만 다시 서명합니다.");

    // A re-sign that started and failed shows the queue's text for it.
    queue.refuse = false;
    queue.current->canResign = true;
    model->startResign();
    queue.update([](ResignJob &j) {
        j.isResigning = false;
        j.errorMessage = "xcodebuild export 실패 (exit 70). 로그를 확인하세요.";
    });
    EXPECT_EQ(model->failureText(), "xcodebuild export 실패 (exit 70). 로그를 확인하세요.");
}

TEST_F(ResignSheetTest, ValidationAndAGoneJob) {
    ResignSheetModel waiting(id, queue, defaults());
    EXPECT_EQ(waiting.validationMessage(), "아카이브를 읽는 중입니다.");
    const auto empty = loaded({}, {});
    EXPECT_EQ(empty->validationMessage(), "아카이브에서 앱을 찾지 못했습니다.");
    queue.problem = "아카이브가 없습니다. 지웠거나 옮겼다면 다시 빌드하세요.";
    const auto blocked = loaded({"com.acme.app"}, {profile("A", "com.acme.app", noon.addDays(3))});
    EXPECT_EQ(blocked->validationMessage(), queue.problem);
    queue.current.reset();
    ResignSheetModel gone(id, queue, defaults());
    gone.load();
    EXPECT_TRUE(gone.isLoading()) << "a job that is gone leaves the sheet loading";
    EXPECT_EQ(ResignSheetModel::stripStatusPrefix("  ✅ IPA 생성 "), "IPA 생성");
    EXPECT_EQ(ResignSheetModel::stripStatusPrefix("── 다시 서명 10:00:00 ──"), "다시 서명 10:00:00");
}

// The sheet drawn offscreen in each phase; the pictures are written for a person to look at.
TEST_F(ResignSheetTest, SheetPhasesRenderAndFollowTheJob) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty()) << "a Korean font is needed";
    const QString pictures = QDir::temp().filePath("dovenrik-resign-sheet");
    QDir().mkpath(pictures);
    queue.current->exportProvisioningMap = {{"com.acme.app", "Acme App Ad Hoc"}};
    auto *model = new ResignSheetModel(id, queue, defaults());
    model->now = [] { return noon; };
    model->loader = [](const QString &) {
        return ResignSheetModel::Loaded{
            {"com.acme.app", "com.acme.app.widget", "com.acme.watch"},
            {profile("Acme App Ad Hoc", "com.acme.app", noon.addDays(120)),
             profile("Acme Wildcard", "com.acme.app.*", std::nullopt),
             profile("Acme Widget Ad Hoc", "com.acme.app.widget", noon.addDays(12))}};
    };
    QString revealed;
    model->reveal = [&](const QString &path) { revealed = path; };
    ResignSheet sheet(model);
    EXPECT_EQ(sheet.phase(), "loading");
    EXPECT_FALSE(sheet.signButton()->isEnabled());
    EXPECT_EQ(sheet.signButton()->toolTip(), "아카이브를 읽는 중입니다.");
    sheet.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.phase() == "choosing"; }));
    EXPECT_EQ(sheet.size(), QSize(640, 500));
    settledImage(sheet).save(pictures + "/choosing.png");
    // The watch app has no candidate: the sign button stays off and says why.
    EXPECT_FALSE(sheet.signButton()->isEnabled());
    EXPECT_EQ(sheet.signButton()->toolTip(), "프로파일을 고르지 않은 앱 · 확장이 있습니다.");
    auto *picker = sheet.findChild<QWidget *>("bundle:com.acme.app")->findChild<QComboBox *>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentText(), "Acme App Ad Hoc · Ad Hoc · " + DateText::day(noon.addDays(120)));
    EXPECT_EQ(picker->itemText(1), "Acme Wildcard · 와일드카드 · —");

    // With every bundle chosen the sign starts; the sheet follows the job while it runs.
    queue.update([](ResignJob &) {});
    model->setChoice("com.acme.watch", "UUID-Acme Wildcard");
    ASSERT_TRUE(sheet.signButton()->isEnabled());
    QTest::mouseClick(sheet.signButton(), Qt::LeftButton);
    ASSERT_EQ(sheet.phase(), "running");
    queue.update([](ResignJob &j) { j.progressLines = {"── 다시 서명 14:06:07 ──", "아카이브로 다시 서명 · 프로파일 3개"}; });
    settledImage(sheet).save(pictures + "/running.png");
    queue.update([](ResignJob &j) {
        j.isResigning = false;
        j.status = IPAJobStatus::succeeded;
        j.artifactPath = "/Users/jane/Builds/Acme_1.4.0_42.ipa";
    });
    ASSERT_EQ(sheet.phase(), "done");
    settledImage(sheet).save(pictures + "/done.png");
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(ResignSheetTest, AtTheLargestTextSizeTheSheetScalesItsTextAndButtons) {
    defaults().setNumber("Dovenrik.textScale", 1.5);
    auto *model = new ResignSheetModel(id, queue, defaults());
    model->loader = [](const QString &) { return ResignSheetModel::Loaded{}; };
    ResignSheet sheet(model);
    sheet.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet.phase() == "noBundles"; }));
    EXPECT_EQ(sheet.closeButton()->sizeHint().height(), 51);
    const QDir pictures(QDir::temp().filePath("dovenrik-resign-sheet"));
    settledImage(sheet).save(pictures.filePath("no-bundles-150.png"));
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}
