// The Play window's controller against the loopback Play API: reading the listing, the plan,
// save and send for review, and what a failure at each write leaves in the draft.

#include "PlayStoreControllerRig.h"
#include "credentials/PlaySettings.h"

#include <QCoro/QCoroSignal>

#include <gtest/gtest.h>

namespace {

const QString ctlKo = QStringLiteral("ko-KR");

} // namespace

// Every start reads the listing anew; the activity says "imported" once, and again only when
// what Google Play holds differs from what it said last.
TEST(PlayStoreController, StartsOverAnUnchangedListingTellOneImport) {
    ControllerRig rig;
    for (int start = 0; start < 3; ++start) {
        rig.make();
        rig.load();
        ASSERT_TRUE(rig.c().listing().snapshot());
    }
    EXPECT_EQ(rig.c().history().history().size(), 1);
    rig.console.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")] =
        consoleImagesOf({"a", "b", "c"}).value(QLatin1String("images")).toArray();
    rig.make();
    rig.load();
    ASSERT_EQ(rig.c().history().history().size(), 2);
    EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("shots")), QStringLiteral("4"));
}

TEST(PlayStoreController, FirstLoadMakesTheDraftAndOneHistoryEntryLaterLoadsRebase) {
    ControllerRig rig;
    rig.credentials = false;
    rig.load();
    EXPECT_FALSE(rig.c().listing().hasSnapshot());
    EXPECT_TRUE(rig.console.api.server().requests().isEmpty());
    rig.credentials = true;

    rig.load();
    ASSERT_TRUE(rig.c().listing().snapshot());
    ASSERT_TRUE(rig.c().drafts().draft());
    EXPECT_EQ(rig.c().drafts().draft()->base.keys(), (QStringList{QStringLiteral("en-US"), ctlKo}));
    EXPECT_EQ(rig.c().drafts().selectedLanguage(), ctlKo);
    ASSERT_EQ(rig.c().history().history().size(), 1);
    EXPECT_EQ(rig.c().history().history()[0].info,
              (QMap<QString, QString>{{QStringLiteral("languages"), QStringLiteral("2")},
                                      {QStringLiteral("tracks"), QStringLiteral("3")},
                                      {QStringLiteral("shots"), QStringLiteral("3")}}));
    EXPECT_EQ(rig.c().publishing().nextAction().kind, PlayStoreNextAction::Kind::icon) << "en-US has no icon";

    // Google Play changes the short and the long description; the user had edited the short one.
    rig.c().drafts().replaceText(QStringLiteral("내 설명"), ctlKo, PlayStoreField::shortDescription);
    QJsonObject ko = rig.console.api.listings[0].toObject();
    ko.insert(QStringLiteral("shortDescription"), QStringLiteral("남이 쓴 설명"));
    ko.insert(QStringLiteral("fullDescription"), QStringLiteral("새 긴 설명"));
    rig.console.api.listings.replace(0, ko);
    rig.load();
    EXPECT_EQ(rig.c().history().history().size(), 1);
    EXPECT_EQ(rig.c().drafts().draft()->value(ctlKo, PlayStoreField::fullDescription), QStringLiteral("새 긴 설명"));
    EXPECT_EQ(rig.c().drafts().fieldState(ctlKo, PlayStoreField::shortDescription),
              (PlayStoreFieldState{PlayStoreFieldState::Conflict{QStringLiteral("남이 쓴 설명")}}));
    rig.c().drafts().keepMyText(ctlKo, PlayStoreField::shortDescription);
    EXPECT_EQ(rig.c().drafts().fieldState(ctlKo, PlayStoreField::shortDescription),
              (PlayStoreFieldState{PlayStoreFieldState::Edited{}}));

    // A failed read keeps what was read; a silent one says nothing.
    rig.console.api.insertReply = FakeWebServer::Reply::json(500, "{}");
    rig.load(true);
    EXPECT_TRUE(rig.c().status().errorText().isEmpty());
    rig.load();
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요."));
    EXPECT_TRUE(rig.c().listing().snapshot());
    EXPECT_FALSE(rig.c().listing().isLoading());

    // Another app: everything of the first goes, the settings remember the name as typed.
    rig.c().listing().setPackageName(QStringLiteral(" com.other.app"));
    EXPECT_FALSE(rig.c().listing().snapshot());
    EXPECT_FALSE(rig.c().drafts().draft());
    EXPECT_EQ(PlaySettings::selectedPackage.read(*rig.defaults), QStringLiteral(" com.other.app"));
}

TEST(PlayStoreController, SaveWritesThePlanInOneEditAndEmptiesTheDraft) {
    ControllerRig rig;
    rig.load();
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), ctlKo, PlayStoreField::title);
    rig.c().drafts().addLanguage(QStringLiteral("ja-JP"), ctlKo);
    const QString staged = rig.addImage(ctlKo, PlayStoreImageType::phoneScreenshots, "shot.png");
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 3);

    const std::optional<PlayStoreSync::Plan> plan = rig.c().drafts().plan();
    ASSERT_TRUE(plan);
    QStringList table;
    for (const auto &change : plan->textChanges)
        table << change.id() + QStringLiteral(": ") + change.oldValue + QStringLiteral(" → ") + change.newValue;
    for (const auto &listing : plan->newListings)
        table << QStringLiteral("new ") + listing.language + QStringLiteral(" ") + QString::number(listing.texts.size());
    for (const auto &change : plan->imageChanges)
        table << change.key() + QStringLiteral(" +") + QString::number(change.staged.size());
    EXPECT_EQ(table, (QStringList{QStringLiteral("ko-KR.title: 데모 → 새 이름"), QStringLiteral("new ja-JP 3"),
                                  QStringLiteral("ko-KR|phoneScreenshots +1")}));
    EXPECT_TRUE(plan->problems.isEmpty());

    rig.console.api.storeLog.clear();
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(rig.console.api.storeLog.mid(0, 3),
              (QStringList{QStringLiteral("PUT listings/ja-JP"), QStringLiteral("PATCH listings/ko-KR"),
                           QStringLiteral("POST listings/ko-KR/phoneScreenshots")}));
    EXPECT_EQ(rig.console.api.committedEdits.size(), 1);
    EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("Google Play 에 저장하고 검토에 보냈습니다."));
    EXPECT_TRUE(rig.c().status().errorText().isEmpty()) << rig.c().status().errorText().toStdString();
    EXPECT_TRUE(rig.c().status().busyAction().isEmpty());
    EXPECT_FALSE(rig.c().publishing().uploadProgress());
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(staged));
    EXPECT_EQ(rig.c().drafts().selectedLanguage(), QStringLiteral("ja-JP"));
    EXPECT_EQ(rig.c().listing().snapshot()->listing(ctlKo)->texts.value(PlayStoreField::title),
              QStringLiteral("새 이름"));
    EXPECT_EQ(rig.c().listing().snapshot()->imagesOf(ctlKo, PlayStoreImageType::phoneScreenshots).size(), 3);
    EXPECT_EQ(rig.c().history().history().first().displayTitle(), QStringLiteral("Google Play 에 저장 및 검토"));
    EXPECT_EQ(rig.c().history().history().first().displayDetail(), QStringLiteral("문구 1개 · 이미지 1개"));
    EXPECT_TRUE(rig.console.api.problems.isEmpty()) << rig.console.api.problems.join(QLatin1Char('\n')).toStdString();
}

TEST(PlayStoreController, AFailureAtAnyWriteLeavesTheWholeDraft) {
    const FakeWebServer::Reply refused =
        FakeWebServer::Reply::json(400, R"({"error":{"code":400,"status":"INVALID_ARGUMENT","message":"Bad value."}})");
    const struct {
        const char *step;
        std::function<void(FakePlayPublisherAPI &)> fault;
    } steps[] = {
        {"new listing", [&](FakePlayPublisherAPI &api) { api.listingReplies = {refused}; }},
        {"text change", [&](FakePlayPublisherAPI &api) { api.listingReplies = {FakeWebServer::Reply::json(200, "{}"), refused}; }},
        {"image upload", [&](FakePlayPublisherAPI &api) { api.imageUploadReplies = {refused}; }},
        {"commit", [&](FakePlayPublisherAPI &api) { api.commitReplies = {refused}; }},
    };
    for (const auto &step : steps) {
        ControllerRig rig;
        rig.load();
        rig.c().drafts().replaceText(QStringLiteral("새 이름"), ctlKo, PlayStoreField::title);
        rig.c().drafts().addLanguage(QStringLiteral("ja-JP"), ctlKo);
        rig.addImage(ctlKo, PlayStoreImageType::phoneScreenshots, "shot.png");
        const PlayStoreDraft before = *rig.c().drafts().draft();
        const QStringList staged = rig.stagedFiles();
        const QJsonArray listings = rig.console.api.listings;
        step.fault(rig.console.api);
        SyncWait::run(rig.c().publishing().saveAndSendForReview());
        EXPECT_EQ(*rig.c().drafts().draft(), before) << step.step;
        EXPECT_EQ(rig.stagedFiles(), staged) << step.step;
        EXPECT_EQ(rig.console.api.listings, listings) << step.step << ": nothing of an uncommitted edit is live";
        EXPECT_EQ(rig.c().history().history().size(), 1) << step.step;
        EXPECT_FALSE(rig.c().status().errorText().isEmpty()) << step.step;
        EXPECT_TRUE(rig.c().status().busyAction().isEmpty()) << step.step;
        EXPECT_FALSE(rig.c().publishing().uploadProgress()) << step.step;
    }
}

TEST(PlayStoreController, ProblemsBlockTheSaveAndAHeldReviewIsSavedWithANotice) {
    ControllerRig rig;
    rig.load();
    rig.c().drafts().replaceText(QString(31, QLatin1Char('t')), ctlKo, PlayStoreField::title);
    rig.c().drafts().replaceText(QString(81, QLatin1Char('s')), ctlKo, PlayStoreField::shortDescription);
    rig.c().drafts().replaceText(QStringLiteral("새 긴 설명"), ctlKo, PlayStoreField::fullDescription);
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(rig.c().status().errorText().split(QLatin1Char('\n')).size(), 2);
    EXPECT_TRUE(rig.console.api.committedEdits.isEmpty());

    rig.c().drafts().undoTextChange(ctlKo, PlayStoreField::title);
    rig.c().drafts().undoTextChange(ctlKo, PlayStoreField::shortDescription);
    rig.console.api.commitReplies.push_back(FakeWebServer::Reply::json(
        400, R"({"error":{"code":400,"status":"FAILED_PRECONDITION","message":"Please set ChangesNotSentForReview to true."}})"));
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("Google Play 에 저장했습니다."));
    EXPECT_FALSE(rig.c().publishing().reviewNotice().isEmpty());
    EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("playHeldReview")), QStringLiteral("1"));
    EXPECT_EQ(rig.c().history().history().first().info->value(QStringLiteral("notSentForReview")), QStringLiteral("1"));
}

TEST(PlayStoreController, ImageEditsStageFilesAndRemoveOnlyTheirOwn) {
    ControllerRig rig;
    const QString icon = rig.png(QStringLiteral("x.png"), 512, 512);
    SyncWait::run(rig.c().images().addImageFiles({icon}, ctlKo, PlayStoreImageType::icon, false));
    EXPECT_TRUE(rig.stagedFiles().isEmpty()) << "no draft before the first read";
    rig.load();
    SyncWait::run(rig.c().images().addImageFiles({rig.console.file(QStringLiteral("a.gif"), "g")}, ctlKo,
                                                 PlayStoreImageType::phoneScreenshots, false));
    EXPECT_EQ(rig.c().status().errorText(), QStringLiteral("a.gif: PNG 또는 JPEG 만 올릴 수 있습니다."));
    SyncWait::run(rig.c().images().addImageFiles({icon}, ctlKo, PlayStoreImageType::icon, false));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("아이콘은 최대 1장까지입니다. 지금 1장이라 0장만 더 담을 수 있습니다."));
    SyncWait::run(rig.c().images().addImageFiles({icon}, QStringLiteral("ja-JP"), PlayStoreImageType::icon, false));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("이 언어에는 스토어 설명이 없어 이미지를 붙일 수 없습니다. 먼저 문구를 만드세요."));

    SyncWait::run(rig.c().images().addImageFiles({icon}, ctlKo, PlayStoreImageType::icon, true));
    ASSERT_EQ(rig.c().images().imageRows(ctlKo, PlayStoreImageType::icon).size(), 1);
    EXPECT_TRUE(rig.c().images().hasImageEdits(ctlKo, PlayStoreImageType::icon));
    EXPECT_EQ(rig.stagedFiles().size(), 1);
    rig.c().images().revertImages(ctlKo, PlayStoreImageType::icon);
    EXPECT_FALSE(rig.c().images().hasImageEdits(ctlKo, PlayStoreImageType::icon));
    EXPECT_TRUE(rig.stagedFiles().isEmpty());

    // A path outside the staging folder is never deleted.
    const QString outside = rig.console.file(QStringLiteral("keep.png"), "k");
    rig.c().images().staging().discard(
        {outside, QDir(rig.c().images().staging().folder()).filePath(QStringLiteral("../settings.json"))});
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(rig.folder.filePath(QStringLiteral("settings.json"))));

    const QString staged = rig.addImage(ctlKo, PlayStoreImageType::phoneScreenshots, "s.png");
    rig.c().drafts().discardChanges();
    EXPECT_FALSE(QFileInfo::exists(staged));
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
}

TEST(PlayStoreController, DropsTakeFolderFilesAndRefuseOtherKinds) {
    ControllerRig rig;
    rig.load();
    QDir(rig.console.dir.path()).mkpath(QStringLiteral("drop/sub"));
    const QString drop = rig.console.dir.filePath(QStringLiteral("drop"));
    rig.png(QStringLiteral("drop/img10.png"));
    rig.console.file(QStringLiteral("drop/notes.txt"), "t");
    rig.png(QStringLiteral("drop/sub/deep.png"));
    const QString img2 = rig.png(QStringLiteral("img2.png"));
    const QString gif = rig.console.file(QStringLiteral("anim.gif"), "g");

    SyncWait::run(rig.c().images().addDroppedItems({img2, gif}, ctlKo, PlayStoreImageType::phoneScreenshots));
    EXPECT_EQ(rig.c().status().errorText(), QStringLiteral("PNG 또는 JPEG 만 담을 수 있습니다: anim.gif"));
    EXPECT_EQ(rig.c().images().imageRows(ctlKo, PlayStoreImageType::phoneScreenshots).size(), 2);

    SyncWait::run(rig.c().images().addDroppedItems({drop, img2}, ctlKo, PlayStoreImageType::phoneScreenshots));
    QStringList names;
    for (const PlayStoreImageRow &row : rig.c().images().imageRows(ctlKo, PlayStoreImageType::phoneScreenshots))
        names << row.item.displayName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("img2.png"), QStringLiteral("img10.png")}));
    const QList<PlayStoreImageRow> rows = rig.c().images().imageRows(ctlKo, PlayStoreImageType::phoneScreenshots);
    EXPECT_FALSE(rows[0].previewURL()) << "the fake's images carry no address";
    EXPECT_EQ(rows[2].previewURL(), QUrl::fromLocalFile(rows[2].item.path));
    EXPECT_EQ(rig.c().images().imageLanguageRows(QStringLiteral("en-US"), PlayStoreImageType::phoneScreenshots),
              (QList<std::pair<QString, int>>{{ctlKo, 4}}));
}

TEST(PlayStoreController, AReadThatEndsAfterTheControllerWentTouchesNothing) {
    // A read the page started is still on its way when the controller goes; its answer then
    // comes to a coroutine whose controller is gone.
    ControllerRig rig;
    QObject answer;
    bool asked = false;
    PlayStoreAPI api = PlayStoreAPI::live(rig.console.services());
    api.snapshot = [&answer, &asked](QString, PlayPublishConfig) -> QCoro::Task<PlayStoreSnapshot> {
        asked = true;
        co_await qCoro(&answer, &QObject::objectNameChanged);
        co_return PlayStoreSnapshot();
    };
    PlayStoreReleaseController::Options options;
    options.now = [&rig] { return rig.console.clock; };
    options.stagingDirectory = rig.folder.filePath(QStringLiteral("staging-gone"));
    options.credentialsUsable = [](const PlayPublishConfig &) { return true; };
    auto controller = std::make_unique<PlayStoreReleaseController>(*rig.defaults, *rig.settings, api, options);
    controller->listing().load(false);
    ASSERT_TRUE(asked);
    controller.reset();
    answer.setObjectName(QStringLiteral("answered"));
    QCoreApplication::processEvents();
    SUCCEED() << "the late answer reached no controller";
}
