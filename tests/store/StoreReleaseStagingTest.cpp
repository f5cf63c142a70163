#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "storeimages/StoreImageStaging.h"
#include "support/web/FakeWebServer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
const QString koShots = QStringLiteral("ko");
const QString enShots = QStringLiteral("en-US");
const QString phoneShots = QStringLiteral("APP_IPHONE_67");

// The fit sheet's choice for a 6.9" shot: the picture fitted on white, as PNG.
ImageFitJob fitOnWhite() {
    return {{1290, 2796}, ImageFitMode::fit(), ImageFitBackground::of(ImageFitBackground::Kind::white), false,
            ImageFitFormat::png};
}

QImage shotPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// The controller with its snapshot in, and the user's own picture files beside it.
struct StagingRig : ReleaseRig {
    StoreReleaseController &c = started();

    QString file(const QString &name, int width = 1290, int height = 2796) {
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        if (name.endsWith(QLatin1String(".png")))
            EXPECT_TRUE(shotPicture(width, height).save(path, "PNG"));
        else
            TestSupport::writeFile(path, "text");
        return path;
    }
    QStringList rowNames(const QString &locale) {
        QStringList names;
        for (const StoreShotRow &row : c.shots().shotRows(locale, phoneShots))
            names << (row.item.localFile() ? row.item.localFile()->fileName : row.item.remoteID());
        return names;
    }
    QStringList stagedPaths(const QString &locale) {
        QStringList paths;
        for (const StoreShotRow &row : c.shots().shotRows(locale, phoneShots))
            if (row.item.localFile()) paths << row.item.localFile()->path;
        return paths;
    }
    QStringList stagingFolders() { return QDir(staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    // One picture close enough to fit on its own, then two that wait for the fit sheet.
    void addThreeThatNeedFitting() {
        SyncWait::run(c.shots().addShotFiles({file(QStringLiteral("near.png"), 1242, 2688),
                                              file(QStringLiteral("small.png"), 645, 1398),
                                              file(QStringLiteral("tiny.png"), 600, 1300)},
                                             enShots, phoneShots, false));
    }
};
} // namespace

TEST(StoreFitNotice, namesOneFittedFileOrCountsThem) {
    EXPECT_EQ(StoreFitNotice::message({}), QString());
    EXPECT_EQ(StoreFitNotice::message({{QStringLiteral("a.png"), QStringLiteral("1×2 → 3×4")}}),
              QStringLiteral("규격에 맞춰 담았습니다 — a.png: 1×2 → 3×4"));
    EXPECT_EQ(StoreFitNotice::message(
                  {{QStringLiteral("a.png"), QStringLiteral("x")}, {QStringLiteral("b.png"), QStringLiteral("y")}}),
              QStringLiteral("2장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다."));
}

TEST(StoreReleaseStaging, droppedPicturesAreStagedInNameOrderAndAnythingElseIsRefused) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    SyncWait::run(c.shots().addDroppedFiles(
        {rig.file(QStringLiteral("one.png")), rig.file(QStringLiteral("notes.txt"))}, koShots, phoneShots));
    EXPECT_EQ(c.status().errorText(), QStringLiteral("PNG 또는 JPEG 만 담을 수 있습니다: notes.txt"));
    EXPECT_EQ(rig.rowNames(koShots), (QStringList{"S1", "S2"}));

    const QString textOnly = rig.dir.filePath(QStringLiteral("text-only"));
    QDir().mkpath(textOnly);
    TestSupport::writeFile(QDir(textOnly).filePath(QStringLiteral("read.me")), "x");
    SyncWait::run(c.shots().addDroppedFiles({textOnly}, koShots, phoneShots));
    EXPECT_EQ(c.status().errorText(), QStringLiteral("놓은 항목에 PNG · JPEG 스크린샷이 없습니다."));

    // A folder gives its pictures; hidden files and other entries stay behind.
    const QString folder = rig.dir.filePath(QStringLiteral("shots"));
    QDir().mkpath(folder);
    for (const char *name : {"b.png", "a10.png", ".hidden.png", "notes.txt"})
        ASSERT_TRUE(shotPicture(1290, 2796).save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG"));
    SyncWait::run(c.shots().addDroppedFiles({folder, rig.file(QStringLiteral("a2.png"))}, koShots, phoneShots));
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(rig.rowNames(koShots), (QStringList{"S1", "S2", "a2.png", "a10.png", "b.png"}));
    EXPECT_FALSE(c.shots().staging().fitBatch());
    EXPECT_EQ(c.status().toastMessage(), QString()); // nothing needed fitting
    for (const QString &path : rig.stagedPaths(koShots))
        EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), QDir(rig.staging()).absolutePath())
            << path.toStdString();
    EXPECT_TRUE(c.shots().hasShotEdit(koShots, phoneShots));
}

TEST(StoreReleaseStaging, tenShotsPerSetAndReplacingStartsAfresh) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    const QString shot = rig.file(QStringLiteral("shot.png"));
    SyncWait::run(c.shots().addShotFiles(QStringList(7, shot), enShots, phoneShots, false));
    ASSERT_EQ(rig.rowNames(enShots).size(), 7);

    SyncWait::run(c.shots().addShotFiles(QStringList(4, shot), enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("규격마다 스크린샷은 10장까지입니다. 지금 7장이라 3장만 더 담을 수 있습니다."));
    EXPECT_EQ(rig.rowNames(enShots).size(), 7);
    SyncWait::run(c.shots().addShotFiles(QStringList(3, shot), enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(rig.rowNames(enShots).size(), 10);

    SyncWait::run(c.shots().addShotFiles(QStringList(11, shot), enShots, phoneShots, true));
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("규격마다 스크린샷은 10장까지입니다. 지금 10장이라 0장만 더 담을 수 있습니다."));
    const QStringList before = rig.stagedPaths(enShots);
    SyncWait::run(c.shots().addShotFiles({rig.file(QStringLiteral("new.png"))}, enShots, phoneShots, true));
    EXPECT_EQ(rig.rowNames(enShots), QStringList{"new.png"});
    for (const QString &path : before)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(rig.stagingFolders().size(), 1);

    SyncWait::run(c.shots().addShotFiles({rig.file(QStringLiteral("notes.txt"))}, enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(), QStringLiteral("notes.txt: PNG 또는 JPEG 만 올릴 수 있습니다."));
}

TEST(StoreReleaseStaging, replacingASetDropsItsStagedFilesAndItsRemoteShots) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    SyncWait::run(c.shots().addShotFiles({rig.file(QStringLiteral("x.png")), rig.file(QStringLiteral("y.png"))},
                                         koShots, phoneShots, false));
    ASSERT_EQ(rig.rowNames(koShots), (QStringList{"S1", "S2", "x.png", "y.png"}));
    const QStringList staged = rig.stagedPaths(koShots);
    SyncWait::run(c.shots().addShotFiles({rig.file(QStringLiteral("z.png"))}, koShots, phoneShots, true));
    EXPECT_EQ(rig.rowNames(koShots), QStringList{"z.png"});
    for (const QString &path : staged)
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath())) << path.toStdString();
}

TEST(StoreReleaseStaging, picturesThatNeedAChoiceWaitForTheFitSheet) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    const QStringList files{rig.file(QStringLiteral("fits.png")), rig.file(QStringLiteral("near.png"), 1242, 2688),
                            rig.file(QStringLiteral("small.png"), 645, 1398),
                            rig.file(QStringLiteral("tiny.png"), 600, 1300)};
    SyncWait::run(c.shots().addShotFiles(files, enShots, phoneShots, false));
    ASSERT_TRUE(c.shots().staging().fitBatch());
    ASSERT_TRUE(c.shots().staging().fitRequest());
    EXPECT_EQ(c.shots().staging().fitRequest()->name, QStringLiteral("small.png"));
    ASSERT_TRUE(c.shots().staging().destination());
    EXPECT_EQ(c.shots().staging().destination()->locale, enShots);
    EXPECT_EQ(c.shots().staging().destination()->displayType, phoneShots);
    EXPECT_FALSE(c.shots().staging().destination()->replacing);
    EXPECT_EQ(c.shots().staging().destination()->versionID,
              c.listing().snapshot()->version.id); // the version they were added to
    EXPECT_TRUE(rig.rowNames(enShots).isEmpty()); // nothing lands while the sheet is open
    // A second batch waits for this one.
    SyncWait::run(c.shots().addShotFiles({files[0]}, enShots, phoneShots, false));
    EXPECT_EQ(c.shots().staging().fitRequest()->name, QStringLiteral("small.png"));

    const ImageFitJob job = fitOnWhite();
    SyncWait::run(c.shots().staging().applyFitEdit(job, false));
    ASSERT_TRUE(c.shots().staging().fitRequest());
    EXPECT_EQ(c.shots().staging().fitRequest()->name, QStringLiteral("tiny.png"));
    c.shots().staging().skipFit();
    EXPECT_FALSE(c.shots().staging().fitBatch());
    EXPECT_FALSE(c.shots().staging().destination());
    EXPECT_EQ(rig.rowNames(enShots), (QStringList{"fits.png", "near.png", "small.png"}));
    EXPECT_EQ(c.shots().staging().fitNotes().size(), 2);
    EXPECT_EQ(c.status().toastMessage(),
              QStringLiteral("2장을 규격에 맞춰 담았습니다. 썸네일의 「맞춤」 표시에 내용이 있습니다."));
    EXPECT_EQ(rig.stagingFolders().size(), 3); // the skipped picture's folder is gone
}

TEST(StoreReleaseStaging, skippingTheRestKeepsWhatFitOnItsOwn) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    rig.addThreeThatNeedFitting();
    ASSERT_TRUE(c.shots().staging().fitBatch());
    c.shots().staging().skipRemainingFits();
    EXPECT_EQ(rig.rowNames(enShots), QStringList{"near.png"});
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("규격에 맞춰 담았습니다 — near.png: 1242×2688 → 1260×2736"))
        << c.status().toastMessage().toStdString();
    EXPECT_EQ(rig.stagingFolders().size(), 1);
}

// The sheet's cancel while a picture is being fitted ends the batch once that picture is done,
// instead of being lost and showing the next picture's sheet.
TEST(StoreReleaseStaging, aCancelPressedWhileAPictureIsFittedEndsTheBatchWhenItIsDone) {
    StagingRig rig;
    StoreReleaseController &c = rig.c;
    rig.addThreeThatNeedFitting();
    ASSERT_EQ(c.shots().staging().fitRequest()->name, QStringLiteral("small.png"));
    const ImageFitJob job = fitOnWhite();
    QCoro::Task<void> fitting = c.shots().staging().applyFitEdit(job, false);
    c.shots().staging().skipRemainingFits(); // the fitting is off the GUI thread and has not come back yet
    EXPECT_TRUE(c.shots().staging().fitBatch());
    SyncWait::run(std::move(fitting));
    EXPECT_FALSE(c.shots().staging().fitBatch());
    EXPECT_FALSE(c.shots().staging().fitRequest());
    EXPECT_EQ(rig.rowNames(enShots), (QStringList{"near.png", "small.png"}));
    EXPECT_EQ(rig.stagingFolders().size(), 2); // tiny.png's folder went with the cancel
}

TEST(StoreReleaseStaging, anotherLanguagesScreenshotsAreDownloadedAndStaged) {
    FakeWebServer images([](const FakeWebServer::Request &) {
        return FakeWebServer::Reply{200, TestSupport::solidPng(Qt::darkCyan, 1290, 2796), "image/png", {}, false};
    });
    StagingRig rig;
    rig.fake.imageHost = images.url(QStringLiteral("/"));
    rig.fake.failedShots.insert(QStringLiteral("S2"));
    StoreReleaseController &c = rig.c;
    SyncWait::run(c.listing().reload(true));
    QStringList busyTexts;
    const QMetaObject::Connection watching = QObject::connect(&c.status(), &StoreReleaseStatus::statusChanged, [&] {
        if (!c.status().busyAction().isEmpty() && busyTexts.value(busyTexts.size() - 1) != c.status().busyAction())
            busyTexts << c.status().busyAction();
    });
    SyncWait::run(c.shots().importImages(koShots, enShots, phoneShots, false));
    QObject::disconnect(watching);
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(rig.rowNames(enShots).size(), 1);
    EXPECT_EQ(images.requests().size(), 1);
    ASSERT_TRUE(c.shots().staging().importNotice());
    EXPECT_EQ(
        *c.shots().staging().importNotice(),
        (StoreImportNotice{enShots, phoneShots,
                           QStringLiteral("ko 에서 1장을 가져왔습니다. 1장은 App Store Connect 에서 아직 처리 중이라 "
                                          "뺐습니다 — 처리가 끝나면 다시 가져오세요.")}));
    EXPECT_EQ(c.status().toastMessage(), QStringLiteral("ko 에서 1장을 가져왔습니다. 「적용」을 누를 때 올립니다."));
    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_EQ(busyTexts.value(0), QStringLiteral("ko 스크린샷을 받는 중…"));
    EXPECT_TRUE(busyTexts.contains(QStringLiteral("ko 스크린샷을 받는 중… 1 / 1")))
        << busyTexts.join(QLatin1Char('|')).toStdString();

    // The staged copy is the set's own; the same language is never its own source.
    SyncWait::run(c.shots().importImages(enShots, enShots, phoneShots, false));
    EXPECT_EQ(rig.rowNames(enShots).size(), 1);
}

TEST(StoreReleaseStaging, importsThatCannotRunSayWhy) {
    FakeWebServer images([](const FakeWebServer::Request &) {
        return FakeWebServer::Reply{500, {}, "text/plain", {}, false};
    });
    StagingRig rig;
    rig.fake.imageHost = images.url(QStringLiteral("/"));
    rig.fake.failedShots = {QStringLiteral("S1"), QStringLiteral("S2")};
    StoreReleaseController &c = rig.c;
    SyncWait::run(c.listing().reload(true));
    SyncWait::run(c.shots().importImages(koShots, enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("ko 의 스크린샷은 App Store Connect 에서 아직 처리 중이라 가져올 수 없습니다. "
                             "처리가 끝난 뒤 다시 해 보세요."));
    EXPECT_TRUE(images.requests().isEmpty());

    rig.fake.failedShots.clear();
    SyncWait::run(c.listing().reload(true));
    SyncWait::run(c.shots().importImages(koShots, enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("스크린샷을 받지 못했습니다. 인터넷 연결을 확인한 뒤 다시 해 보세요."));
    EXPECT_EQ(c.status().busyAction(), QString());
    EXPECT_TRUE(rig.rowNames(enShots).isEmpty());

    SyncWait::run(
        c.shots().addShotFiles(QStringList(9, rig.file(QStringLiteral("shot.png"))), enShots, phoneShots, false));
    SyncWait::run(c.shots().importImages(koShots, enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(),
              QStringLiteral("규격마다 스크린샷은 10장까지입니다. 지금 9장이라 1장만 더 담을 수 있습니다 — "
                             "「바꾸기」로 가져오거나 몇 장을 빼세요."));
}

TEST(StoreReleaseStaging, aVersionOnSaleTakesNoPictures) {
    StagingRig rig;
    QJsonObject attributes = rig.fake.version.value(QLatin1String("attributes")).toObject();
    attributes.insert(QStringLiteral("appStoreState"), QStringLiteral("READY_FOR_DISTRIBUTION"));
    rig.fake.version.insert(QStringLiteral("attributes"), attributes);
    StoreReleaseController &c = rig.c;
    SyncWait::run(c.listing().reload(true));
    SyncWait::run(c.shots().addDroppedFiles({rig.file(QStringLiteral("one.png"))}, koShots, phoneShots));
    SyncWait::run(c.shots().importImages(koShots, enShots, phoneShots, false));
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(rig.rowNames(koShots), (QStringList{"S1", "S2"}));
    EXPECT_TRUE(rig.rowNames(enShots).isEmpty());
}

// What a fit that never finished, or a program that ended in one, left in the staging folder goes
// at the next start; the pictures a stored draft holds stay.
TEST(StoreReleaseStaging, whatNoDraftHoldsIsSweptAtStart) {
    StagingRig rig;
    SyncWait::run(rig.c.shots().addDroppedFiles({rig.file(QStringLiteral("one.png"))}, koShots, phoneShots));
    const QStringList held = rig.stagingFolders();
    ASSERT_EQ(held.size(), 1);
    const QString left = QDir(rig.staging()).filePath(QStringLiteral("6A1C3F0E-2B7D-4E9A-8C5B-1D2E3F4A5B6C"));
    QDir().mkpath(left);
    TestSupport::writeFile(QDir(left).filePath(QStringLiteral("big0.png")), "a full-size copy");
    const QString stranger = QDir(rig.staging()).filePath(QStringLiteral("not-a-staged-item"));
    QDir().mkpath(stranger);
    ASSERT_TRUE(rig.c.drafts().flushDrafts());

    rig.controller.reset();
    rig.make();
    EXPECT_EQ(rig.stagingFolders(), (QStringList{held.first(), QStringLiteral("not-a-staged-item")}));
}

// A draft that cannot be read is kept aside, and so are the pictures it staged: at the start that
// finds it damaged, and at every start after its version was written anew.
TEST(StoreReleaseStaging, aDraftKeptAsideAsUnreadableKeepsItsStagedPictures) {
    StagingRig rig;
    SyncWait::run(rig.c.shots().addDroppedFiles({rig.file(QStringLiteral("one.png"))}, koShots, phoneShots));
    const QStringList held = rig.stagingFolders();
    ASSERT_EQ(held.size(), 1);
    ASSERT_TRUE(rig.c.drafts().flushDrafts());
    const QDir drafts(rig.defaults.dataFolder(QStringLiteral("StoreDrafts")));
    const QStringList files = drafts.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString draft = drafts.filePath(files.first());
    const QByteArray bytes = TestSupport::readFile(draft);
    ASSERT_TRUE(bytes.contains(held.first().toLatin1()));
    // Cut short, as a newer program's or a damaged file may be: no draft reads from it.
    TestSupport::writeFile(draft, bytes.left(bytes.size() - 2));

    rig.controller.reset();
    StoreReleaseController &damaged = rig.started();
    EXPECT_EQ(rig.stagingFolders(), held) << "the same start";

    damaged.drafts().setText(QStringLiteral("새 키워드"), koShots, StoreField::keywords);
    ASSERT_TRUE(damaged.drafts().flushDrafts());
    ASSERT_TRUE(QFileInfo::exists(draft + QStringLiteral(".unreadable")));
    rig.controller.reset();
    rig.make();
    EXPECT_EQ(rig.stagingFolders(), held) << "a start after the version's draft was written anew";
}
