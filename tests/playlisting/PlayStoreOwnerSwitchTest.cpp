// The Play window's work when the user goes to another app while it runs: every outcome lands on
// the app the work began for, and nothing of it shows on the app now on screen. Also what happens
// to staged files no draft holds any more.

#include "PlayStoreControllerRig.h"
#include "credentials/PlaySettings.h"
#include "support/HeldAnswers.h"
#include "support/web/FakeWebServer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString switchKo = QStringLiteral("ko-KR");
const QString switchEn = QStringLiteral("en-US");
const QString switchApp = QStringLiteral("com.other.app");

QCoro::Task<void> switchDone(QCoro::Task<bool> task) {
    co_await std::move(task);
}

} // namespace

TEST(PlayStoreOwnerSwitch, AWriteLandsOnTheAppItStartedFor) {
    struct Case {
        const char *name;
        std::function<void(PlayStoreAPI &, HeldAnswers &)> hold;
        std::function<void(ControllerRig &)> prepare;
        std::function<QCoro::Task<void>(ControllerRig &)> act;
        PlayStoreHistoryEntry::Kind recorded;
        std::function<void(ControllerRig &)> check;
    };
    const Case cases[] = {
        {"save and review with a new language",
         [](PlayStoreAPI &api, HeldAnswers &held) { api.apply = held.hold(api.apply); },
         [](ControllerRig &rig) {
             rig.c().drafts().replaceText(QStringLiteral("새 이름"), switchKo, PlayStoreField::title);
             rig.c().drafts().addLanguage(QStringLiteral("ja-JP"), switchKo);
         },
         [](ControllerRig &rig) { return rig.c().publishing().saveAndSendForReview(); },
         PlayStoreHistoryEntry::Kind::applied,
         [](ControllerRig &rig) {
             // The language was added on Google Play; the app shown has no listing to find it in.
             EXPECT_EQ(rig.console.api.committedEdits.size(), 1);
             EXPECT_EQ(rig.console.api.listings.size(), 3);
         }},
        {"release",
         [](PlayStoreAPI &api, HeldAnswers &held) { api.release = held.hold(api.release); },
         {},
         [](ControllerRig &rig) {
             return rig.c().publishing().releaseToTrack(
                 PlayStoreReleaseDraft{rig.console.api.package,
                                       QStringLiteral("qa"),
                                       {QStringLiteral("13")},
                                       PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::completed),
                                       std::nullopt,
                                       QString(),
                                       QString(),
                                       switchKo});
         },
         PlayStoreHistoryEntry::Kind::trackStatus,
         {}},
        {"closed track",
         [](PlayStoreAPI &api, HeldAnswers &held) { api.createTrack = held.hold(api.createTrack); },
         {},
         [](ControllerRig &rig) {
             return switchDone(rig.c().publishing().createClosedTrack(QStringLiteral("closed-a")));
         },
         PlayStoreHistoryEntry::Kind::trackCreated,
         [](ControllerRig &rig) {
             EXPECT_EQ(PlayPublishSettings::load(*rig.defaults).track, rig.console.config.track)
                 << "the upload track stays the shown app's";
         }},
        {"reply", [](PlayStoreAPI &api, HeldAnswers &held) { api.reply = held.hold(api.reply); },
         [](ControllerRig &rig) {
             rig.console.api.reviewPages = {consoleReviewPage(QStringLiteral("r1"), std::nullopt)};
             SyncWait::run(rig.c().reviews().loadReviews());
             rig.c().reviews().reviewDesk().setReplyDraft(QStringLiteral("고맙습니다"), QStringLiteral("r1"));
         },
         [](ControllerRig &rig) { return rig.c().reviews().sendReply(QStringLiteral("r1")); },
         PlayStoreHistoryEntry::Kind::replied,
         [](ControllerRig &rig) {
             EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("rating")), QStringLiteral("5"))
                 << "the rating of the review answered, not of the one selected at the end";
         }},
        {"contact details",
         [](PlayStoreAPI &api, HeldAnswers &held) { api.updateDetails = held.hold(api.updateDetails); },
         {},
         [](ControllerRig &rig) {
             return rig.c().setup().saveContactDetails(
                 PlayStoreAppDetails{QString(), QStringLiteral("dev@demo.app"), QString(), QString()});
         },
         PlayStoreHistoryEntry::Kind::setup,
         [](ControllerRig &rig) {
             EXPECT_FALSE(rig.c().setup().contactDetails()) << "the other app's details are not this one's";
             EXPECT_EQ(rig.c().setup().setupNotice(), QString());
         }},
        {"data safety",
         [](PlayStoreAPI &api, HeldAnswers &held) { api.uploadDataSafety = held.hold(api.uploadDataSafety); },
         {},
         [](ControllerRig &rig) {
             return rig.c().setup().uploadDataSafetyCSV(QStringLiteral("Question,Answer\n"),
                                                        QStringLiteral("safety.csv"));
         },
         PlayStoreHistoryEntry::Kind::setup,
         [](ControllerRig &rig) {
             EXPECT_TRUE(rig.c().setup().setupDone().isEmpty()) << "the shown app's marks are its own";
             const QJsonObject stored = rig.defaults->value(PlayStoreReleaseSetup::setupDoneKey).toObject();
             EXPECT_EQ(stored.value(rig.console.api.package).toArray(), QJsonArray{QStringLiteral("dataSafety")});
             EXPECT_FALSE(stored.contains(switchApp));
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        ControllerRig rig;
        HeldAnswers held;
        rig.adjustAPI = [&](PlayStoreAPI &api) { test.hold(api, held); };
        rig.make();
        rig.load();
        if (test.prepare) test.prepare(rig);
        const QString first = rig.console.api.package;
        QCoro::Task<void> acting = test.act(rig);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        rig.c().listing().setPackageName(switchApp);
        held.release();
        SyncWait::run(std::move(acting));

        EXPECT_EQ(rig.c().status().busyAction(), QString());
        ASSERT_FALSE(rig.c().history().history().isEmpty());
        EXPECT_EQ(rig.c().history().history().first().kind, test.recorded);
        EXPECT_EQ(rig.c().history().history().first().owner, first);
        EXPECT_TRUE(rig.c().history().packageHistory().isEmpty()) << "nothing recorded for the app shown now";
        EXPECT_FALSE(rig.c().listing().hasSnapshot()) << "the app left is not read again onto the one shown";
        EXPECT_FALSE(rig.c().drafts().draft());
        EXPECT_EQ(rig.c().status().errorText(), QString());
        EXPECT_EQ(rig.c().status().toastMessage(), QString());
        EXPECT_EQ(rig.console.api.problems, QStringList());
        if (test.check) test.check(rig);
    }
}

// Another language's images are on their way when the user goes to another app and its listing
// comes in: they are never staged for it, and their downloads go.
TEST(PlayStoreOwnerSwitch, AnImportForAnAppLeftStagesNothing) {
    ControllerRig rig;
    const QByteArray picture = TestSupport::solidPng(Qt::darkRed, 400, 700);
    FakeWebServer host([&](const FakeWebServer::Request &) {
        return FakeWebServer::Reply{200, picture, "image/png", {}, true};
    });
    rig.console.api.images[switchKo][QStringLiteral("phoneScreenshots")] =
        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("a")},
                               {QStringLiteral("url"), host.url(QStringLiteral("/shot.png"))},
                               {QStringLiteral("sha256"), QStringLiteral("00")}}};
    rig.load();
    const QString first = rig.console.api.package;
    QCoro::Task<void> importing =
        rig.c().images().importImages(switchKo, switchEn, PlayStoreImageType::phoneScreenshots, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return host.heldCount() == 1; }));
    rig.c().listing().setPackageName(switchApp);
    // The other app has the same languages, so its draft could take the pictures.
    rig.console.api.package = switchApp;
    rig.load();
    ASSERT_TRUE(rig.c().drafts().draft());
    host.releaseHeld();
    SyncWait::run(std::move(importing));

    EXPECT_EQ(rig.c().listing().trimmedPackageName(), switchApp);
    EXPECT_EQ(rig.c().status().busyAction(), QString());
    EXPECT_FALSE(rig.c().images().staging().fitBatch());
    EXPECT_EQ(rig.c().status().errorText(), QString());
    EXPECT_EQ(rig.c().status().toastMessage(), QString());
    EXPECT_FALSE(rig.c().drafts().draft()->imageEdits) << "the app shown now has nothing to upload";
    EXPECT_TRUE(rig.stagedFiles().isEmpty()) << rig.stagedFiles().join(QLatin1Char(' ')).toStdString();
    rig.console.api.package = first;
    rig.c().listing().setPackageName(first);
    rig.load();
    EXPECT_TRUE(rig.c().images().imageRows(switchEn, PlayStoreImageType::phoneScreenshots).isEmpty());
}

// A picture waits in the fit sheet while the user goes to another app and its listing comes in: it
// joins no draft, and its staged copy goes.
TEST(PlayStoreOwnerSwitch, APictureFittedForAnAppLeftJoinsNoDraft) {
    ControllerRig rig;
    rig.load();
    SyncWait::run(rig.c().images().addImageFiles({rig.png(QStringLiteral("small.png"), 300, 300)}, switchKo,
                                                 PlayStoreImageType::icon, true));
    const std::optional<ImageFitRequest> request = rig.c().images().staging().fitRequest();
    ASSERT_TRUE(request);
    rig.c().listing().setPackageName(switchApp);
    rig.console.api.package = switchApp;
    rig.load();
    ASSERT_TRUE(rig.c().drafts().draft());
    const ImageFitJob job{request->edit.suggested, ImageFitMode::fit(), ImageFitBackground{}, true,
                          ImageFitFormat::png};
    SyncWait::run(rig.c().images().staging().applyFitEdit(job, false));

    EXPECT_FALSE(rig.c().images().staging().fitBatch());
    EXPECT_FALSE(rig.c().drafts().draft()->imageEdits) << "the app shown now has nothing to upload";
    EXPECT_EQ(rig.c().status().toastMessage(), QString());
    EXPECT_TRUE(rig.stagedFiles().isEmpty()) << rig.stagedFiles().join(QLatin1Char(' ')).toStdString();
}

// The package name is compared as its operations use it, trimmed: a stray blank names the app
// shown, whose listing, changes and staged files stay; another name is another app.
TEST(PlayStoreOwnerSwitch, AStrayBlankInThePackageNameIsTheSameApp) {
    ControllerRig rig;
    rig.load();
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), switchKo, PlayStoreField::title);
    const QString staged = rig.addImage(switchKo, PlayStoreImageType::phoneScreenshots, "new.png");
    const QString package = rig.console.api.package;
    for (const QString &typed : {package + QStringLiteral(" "), QStringLiteral("\t") + package + QStringLiteral("\n")}) {
        rig.c().listing().setPackageName(typed);
        EXPECT_EQ(rig.c().listing().packageName(), typed);
        EXPECT_TRUE(rig.c().listing().hasSnapshot());
        EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 2);
        EXPECT_TRUE(QFile::exists(staged));
        EXPECT_EQ(PlaySettings::selectedPackage.read(*rig.defaults), package);
    }
    // A read begun before the blank was typed is still this app's.
    rig.load();
    EXPECT_TRUE(rig.c().listing().hasSnapshot());
    EXPECT_EQ(rig.c().status().errorText(), QString());
    rig.c().listing().setPackageName(switchApp);
    EXPECT_FALSE(rig.c().listing().hasSnapshot());
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
    EXPECT_FALSE(QFile::exists(staged));
    EXPECT_EQ(PlaySettings::selectedPackage.read(*rig.defaults), switchApp);
}

// Staged files live with the draft that holds them: changing the package takes them with the
// draft, and a new window finds none left from an earlier one. Only UUID folders of the staging
// folder go, never a link out of it.
TEST(PlayStoreOwnerSwitch, StagedFilesGoWithTheirDraft) {
    ControllerRig rig;
    rig.load();
    const QString staged = rig.addImage(switchKo, PlayStoreImageType::phoneScreenshots, "new.png");
    ASSERT_TRUE(QFile::exists(staged));
    rig.c().listing().setPackageName(switchApp);
    EXPECT_FALSE(QFile::exists(staged));
    EXPECT_FALSE(QDir(QFileInfo(staged).path()).exists());

    // Left behind by a window that ended: an item folder, beside things that are no item folder.
    const QDir staging(rig.folder.filePath(QStringLiteral("staging")));
    const QString orphan = staging.filePath(QStringLiteral("0F6B2C1E-8D44-4F43-9E0B-2B1D4C5A6E7F"));
    QDir().mkpath(orphan);
    TestSupport::writeFile(QDir(orphan).filePath(QStringLiteral("left.png")), "x");
    QDir().mkpath(staging.filePath(QStringLiteral("notes")));
    const QString outside = rig.folder.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    TestSupport::writeFile(QDir(outside).filePath(QStringLiteral("keep.png")), "x");
    ASSERT_TRUE(QFile::link(outside, staging.filePath(QStringLiteral("1A2B3C4D-0000-4000-8000-000000000001"))));
    rig.make();
    EXPECT_FALSE(QDir(orphan).exists());
    EXPECT_TRUE(QDir(staging.filePath(QStringLiteral("notes"))).exists());
    EXPECT_TRUE(QFile::exists(QDir(outside).filePath(QStringLiteral("keep.png"))));
}

// Each part lets go of the previous app on its own; the window hears of the switch only once all
// of them have, so no page redraws the new app with the old one's draft, details or marks.
TEST(PlayStoreOwnerSwitch, TheWindowHearsOfAnotherAppOnceEveryPartLetGoOfThePrevious) {
    ControllerRig rig;
    rig.load();
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), switchKo, PlayStoreField::title);
    SyncWait::run(rig.c().setup().loadContactDetails());
    rig.c().setup().markSetupStep(PlayStoreSetup::Step::storeListing, true);
    SyncWait::run(rig.c().reviews().loadReviews());
    ASSERT_TRUE(rig.c().drafts().draft() && rig.c().setup().contactDetails() && !rig.c().setup().setupDone().isEmpty() &&
                rig.c().reviews().reviewDesk().loadedOwner());
    QStringList seen;
    const auto look = [&](const char *signal) {
        const PlayStoreReleaseController &c = rig.c();
        QStringList left;
        if (c.listing().snapshot()) left << QStringLiteral("snapshot");
        if (c.drafts().draft()) left << QStringLiteral("draft");
        if (c.setup().contactDetails()) left << QStringLiteral("contact details");
        if (!c.setup().setupDone().isEmpty()) left << QStringLiteral("setup marks");
        if (c.reviews().reviewDesk().loadedOwner()) left << QStringLiteral("reviews");
        seen << QLatin1String(signal) + QStringLiteral(": ") + left.join(QStringLiteral(", "));
    };
    QObject::connect(&rig.c().listing(), &PlayStoreReleaseListing::snapshotChanged, [&] { look("snapshot"); });
    QObject::connect(&rig.c().listing(), &PlayStoreReleaseListing::appChanged, [&] { look("changed"); });
    rig.c().listing().setPackageName(switchApp);
    ASSERT_TRUE(seen.contains(QStringLiteral("snapshot: ")) && seen.contains(QStringLiteral("changed: ")))
        << seen.join(u'\n').toStdString();
    for (const QString &heard : std::as_const(seen))
        EXPECT_TRUE(heard.endsWith(QStringLiteral(": "))) << "still the previous app's when told: " << heard.toStdString();
}
