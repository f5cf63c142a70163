// The Play window's images through the fit batch: pictures that need a choice, a Google Play image
// replaced in its own slot, and another language's images brought over from Google Play.

#include "PlayStoreControllerRig.h"
#include "support/web/FakeWebServer.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

const QString koKR = QStringLiteral("ko-KR");
const QString enUS = QStringLiteral("en-US");

QStringList rowIDs(PlayStoreReleaseController &c, const QString &language, PlayStoreImageType type) {
    QStringList ids;
    for (const PlayStoreImageRow &row : c.images().imageRows(language, type))
        ids << row.item.id();
    return ids;
}

} // namespace

TEST(PlayStoreImageStaging, PicturesThatDoNotFitWaitForTheSheetAndLandWithTheirNotes) {
    ControllerRig rig;
    rig.load();
    const QString small = rig.png(QStringLiteral("small.png"), 300, 300);
    SyncWait::run(rig.c().images().addImageFiles({small}, koKR, PlayStoreImageType::icon, true));
    ASSERT_TRUE(rig.c().images().staging().fitBatch());
    const std::optional<ImageFitRequest> request = rig.c().images().staging().fitRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, QStringLiteral("small.png"));
    EXPECT_EQ(rowIDs(rig.c(), koKR, PlayStoreImageType::icon), QStringList{QStringLiteral("i")}) << "nothing placed yet";

    // While the sheet asks, nothing else is added, and the user reads why.
    SyncWait::run(rig.c().images().addImageFiles({rig.png(QStringLiteral("shot.png"))}, koKR,
                                                 PlayStoreImageType::phoneScreenshots, false));
    EXPECT_EQ(rig.c().images().imageRows(koKR, PlayStoreImageType::phoneScreenshots).size(), 2);
    EXPECT_EQ(rig.c().status().errorText(), ImageFitRun::busyRefusal());

    const ImageFitJob job{request->edit.suggested, ImageFitMode::fit(), ImageFitBackground{}, true, ImageFitFormat::png};
    SyncWait::run(rig.c().images().staging().applyFitEdit(job, false));
    EXPECT_FALSE(rig.c().images().staging().fitBatch());
    const QList<PlayStoreImageRow> rows = rig.c().images().imageRows(koKR, PlayStoreImageType::icon);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].item.kind, PlayStoreImageItem::Kind::local);
    EXPECT_EQ(QImage(rows[0].item.path).size(), QSize(512, 512));
    const std::optional<QString> note = rig.c().images().fitNote(rows[0].item);
    ASSERT_TRUE(note);
    EXPECT_EQ(rig.c().status().toastMessage(), StoreFitNotice::message({{rows[0].item.fileName, *note}}));
    EXPECT_FALSE(rig.c().images().fitNote(PlayStoreImageItem::remote(QStringLiteral("i"))));

    // Removing the staged picture takes its note with it.
    rig.c().images().removeImage(rows[0].item, koKR, PlayStoreImageType::icon);
    EXPECT_TRUE(rig.c().images().staging().fitNotes().isEmpty());
    EXPECT_TRUE(rig.stagedFiles().isEmpty());
}

TEST(PlayStoreImageStaging, SkippingLeavesTheListAsItWasAndRemovesTheCopies) {
    ControllerRig rig;
    rig.load();
    const QStringList smalls{rig.png(QStringLiteral("one.png"), 300, 300), rig.png(QStringLiteral("two.png"), 200, 200)};
    for (const bool all : {false, true}) {
        SyncWait::run(rig.c().images().addImageFiles({smalls[0]}, enUS, PlayStoreImageType::icon, false));
        ASSERT_TRUE(rig.c().images().staging().fitRequest()) << all;
        if (all)
            rig.c().images().staging().skipRemainingFits();
        else
            rig.c().images().staging().skipFit();
        EXPECT_FALSE(rig.c().images().staging().fitBatch()) << all;
        EXPECT_TRUE(rig.c().images().imageRows(enUS, PlayStoreImageType::icon).isEmpty()) << all;
        EXPECT_TRUE(rig.stagedFiles().isEmpty()) << all;
    }
    // A batch that cannot be made says why and leaves no batch.
    SyncWait::run(rig.c().images().addImageFiles({rig.console.file(QStringLiteral("broken.png"), "not a picture")},
                                                 enUS, PlayStoreImageType::icon, false));
    EXPECT_FALSE(rig.c().images().staging().fitBatch());
    EXPECT_FALSE(rig.c().status().errorText().isEmpty());
}

TEST(PlayStoreImageStaging, ReuploadKeepsTheSlotOfTheGooglePlayImage) {
    ControllerRig rig;
    rig.console.api.images[koKR][QStringLiteral("phoneScreenshots")] =
        consoleImagesOf({"a", "b", "c"}).value(QLatin1String("images")).toArray();
    rig.load();
    const PlayStoreImageType shots = PlayStoreImageType::phoneScreenshots;

    SyncWait::run(rig.c().images().reupload(PlayStoreImageItem::remote(QStringLiteral("c")),
                                            rig.console.file(QStringLiteral("c.gif"), "g"), koKR, shots));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("고른 파일을 이 종류에 쓸 수 없습니다. PNG 또는 JPEG 이미지를 고르세요."));

    const QString file = rig.png(QStringLiteral("new-c.png"));
    SyncWait::run(rig.c().images().reupload(PlayStoreImageItem::remote(QStringLiteral("c")), file, koKR, shots));
    const QList<PlayStoreImageRow> rows = rig.c().images().imageRows(koKR, shots);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].item.kind, PlayStoreImageItem::Kind::restaged);
    EXPECT_EQ(rows[2].item.remoteID, QStringLiteral("c"));
    EXPECT_EQ(rows[2].item.fileName, QStringLiteral("new-c.png"));
    EXPECT_FALSE(rowIDs(rig.c(), koKR, shots).contains(QStringLiteral("c")));

    // A local item has no Google Play slot to take; an image gone from the list gets nothing.
    SyncWait::run(
        rig.c().images().reupload(PlayStoreImageItem::local(file, QStringLiteral("new-c.png")), file, koKR, shots));
    SyncWait::run(rig.c().images().reupload(PlayStoreImageItem::remote(QStringLiteral("gone")), file, koKR, shots));
    EXPECT_EQ(rig.c().images().imageRows(koKR, shots), rows);
    EXPECT_EQ(rig.stagedFiles().size(), 1);
    EXPECT_EQ(PlayStoreReleaseImages::reuploadPrompt(PlayStoreImageType::icon),
              QStringLiteral(
                  "아이콘 의 이 자리를 대신할 이미지를 고르세요 (Play 는 순서 변경 API 가 없어 지우고 다시 올립니다)"));
}

TEST(PlayStoreImageStaging, ImportBringsAnotherLanguagesImagesAndSaysWhatItCouldNotCheck) {
    ControllerRig rig;
    const QByteArray picture = TestSupport::solidPng(Qt::darkRed, 400, 700);
    FakeWebServer host([&](const FakeWebServer::Request &request) {
        if (request.url.path() == QLatin1String("/shot.png"))
            return FakeWebServer::Reply{200, picture, "image/png", {}, false};
        return FakeWebServer::Reply{404, "<html>Not Found</html>", "text/html", {}, false};
    });
    // One image Google Play serves (with a digest that does not match what arrives), one without
    // any address.
    rig.console.api.images[koKR][QStringLiteral("phoneScreenshots")] = QJsonArray{
        QJsonObject{{QStringLiteral("id"), QStringLiteral("a")},
                    {QStringLiteral("url"), host.url(QStringLiteral("/shot.png"))},
                    {QStringLiteral("sha256"), QStringLiteral("00")}},
        QJsonObject{{QStringLiteral("id"), QStringLiteral("b")}, {QStringLiteral("sha256"), QStringLiteral("s")}}};
    rig.load();
    const PlayStoreImageType shots = PlayStoreImageType::phoneScreenshots;
    rig.addImage(koKR, shots, "local.png");

    SyncWait::run(rig.c().images().importImages(koKR, koKR, shots, false));
    EXPECT_TRUE(rig.c().images().imageRows(koKR, shots).size() == 3 && rig.c().status().errorText().isEmpty())
        << "not from itself";

    SyncWait::run(rig.c().images().importImages(koKR, enUS, shots, false));
    EXPECT_EQ(rig.c().status().errorText(), QString());
    EXPECT_TRUE(rig.c().status().busyAction().isEmpty());
    const QList<PlayStoreImageRow> rows = rig.c().images().imageRows(enUS, shots);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(QFile(rows[0].item.path).size(), picture.size());
    ASSERT_TRUE(rig.c().images().staging().importNotice());
    EXPECT_EQ(rig.c().images().staging().importNotice()->locale, enUS);
    EXPECT_EQ(rig.c().images().staging().importNotice()->kind, QStringLiteral("phoneScreenshots"));
    EXPECT_EQ(
        rig.c().images().staging().importNotice()->message,
        QStringLiteral("ko-KR 에서 2장을 가져왔습니다. 1장은 Google Play 의 원본과 같은 파일인지 확인하지 못했습니다. "
                       "원본보다 작게 받았을 수 있으니, 원본 파일이 있으면 그것으로 바꿔 담으세요. 1장은 받을 주소가 "
                       "없어 뺐습니다."));
    EXPECT_EQ(rig.c().status().toastMessage(),
              QStringLiteral("ko-KR 에서 2장을 가져왔습니다. 「저장 및 검토」를 누를 때 올립니다."));
    EXPECT_EQ(rig.stagedFiles().size(), 3) << "the source's staged file stays where it is; the copies are new";

    // Too many for the target; a source with nothing to fetch.
    for (int i = 0; i < 6; ++i)
        rig.addImage(enUS, shots, "more.png");
    SyncWait::run(rig.c().images().importImages(koKR, enUS, shots, false));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("휴대전화 스크린샷은 최대 8장까지입니다. 지금 8장이라 0장만 더 담을 수 "
                             "있습니다 — 「바꾸기」로 가져오거나 몇 장을 빼세요."));
    EXPECT_FALSE(rig.c().images().staging().importNotice()) << "a new import clears the last notice";
    rig.console.api.images[koKR][QStringLiteral("phoneScreenshots")] = QJsonArray{
        QJsonObject{{QStringLiteral("id"), QStringLiteral("b")}, {QStringLiteral("sha256"), QStringLiteral("s")}}};
    rig.load();
    rig.c().images().revertImages(koKR, shots);
    SyncWait::run(rig.c().images().importImages(koKR, enUS, shots, true));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("ko-KR 의 이미지는 받을 주소가 없어 가져올 수 없습니다. 다시 읽은 뒤 해 보세요."));
}

// Whatever takes a staged picture out of a list discards its file, a new picture and one restaged
// in a Google Play image's place alike: nothing waits in the staging folder for the next start.
TEST(PlayStoreImageStaging, APictureTakenOutLeavesTheStagingFolderWhateverItsKind) {
    const PlayStoreImageType shots = PlayStoreImageType::phoneScreenshots;
    using Take = std::function<void(PlayStoreReleaseController &, const PlayStoreImageItem &)>;
    const struct {
        const char *name;
        Take take;
    } ways[] = {
        {"removed", [&](PlayStoreReleaseController &c,
                        const PlayStoreImageItem &item) { c.images().removeImage(item, koKR, shots); }},
        {"all removed",
         [&](PlayStoreReleaseController &c, const PlayStoreImageItem &) { c.images().removeAllImages(koKR, shots); }},
        {"the list undone",
         [&](PlayStoreReleaseController &c, const PlayStoreImageItem &) { c.images().revertImages(koKR, shots); }},
    };
    for (const bool restaged : {false, true})
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(restaged ? "restaged, " : "new, ") + way.name);
            ControllerRig rig;
            rig.load();
            if (restaged)
                SyncWait::run(rig.c().images().reupload(PlayStoreImageItem::remote(QStringLiteral("a")),
                                                        rig.png(QStringLiteral("new-a.png")), koKR, shots));
            else
                rig.addImage(koKR, shots, "new.png");
            ASSERT_EQ(rig.stagedFiles().size(), 1);
            PlayStoreImageItem staged;
            for (const PlayStoreImageRow &row : rig.c().images().imageRows(koKR, shots))
                if (row.item.isStaged()) staged = row.item;
            way.take(rig.c(), staged);
            EXPECT_EQ(rig.stagedFiles(), QStringList());
        }
}
