#include "storeimages/ImageFitBatch.h"
#include "storeimages/ImageFit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ImageFitRule phoneRule() {
    ImageFitRule rule;
    rule.name = QStringLiteral("iPhone 6.9");
    rule.sizes = ImageFitRule::Sizes::exact({{1290, 2796}}, true);
    return rule;
}

class ImageFitBatchTest : public ::testing::Test {
protected:
    QString picture(const QString &folder, const QString &name, int width, int height, const char *format = "png") {
        QDir().mkpath(m_dir.filePath(folder));
        const QString path = QDir(m_dir.filePath(folder)).filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QString staging() const { return m_dir.filePath("staging"); }
    QStringList stagedFolders() const { return QDir(staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ImageFitBatchTest, EmptyListMakesAnEmptyBatchAndTheStagingFolder) {
    const ImageFitBatch batch = ImageFitBatch::make({}, phoneRule(), staging());
    EXPECT_TRUE(batch.entries().isEmpty());
    EXPECT_EQ(batch.reviewTotal(), 0);
    EXPECT_FALSE(batch.currentRequest());
    EXPECT_TRUE(batch.finishedFiles().isEmpty());
    EXPECT_TRUE(QFileInfo(staging()).isDir());
}

TEST_F(ImageFitBatchTest, AnUnreadableFileStopsTheBatchBeforeAnythingIsWritten) {
    const QString good = picture("in", "good.png", 1290, 2796);
    QFile bad(m_dir.filePath("in/bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("text");
    bad.close();
    try {
        ImageFitBatch::make({good, bad.fileName()}, phoneRule(), staging());
        FAIL() << "made a batch with an unreadable file";
    } catch (const ImageFitError &error) {
        EXPECT_EQ(error.kind(), ImageFitError::Kind::unreadable);
        EXPECT_EQ(error.message(), QStringLiteral("이미지를 읽지 못했습니다: bad.png"));
    }
    EXPECT_TRUE(stagedFolders().isEmpty());
}

TEST_F(ImageFitBatchTest, KeepsFitsAndQueuesEachFileInAFolderOfItsOwn) {
    const QStringList sources{picture("a", "1.png", 1290, 2796), picture("b", "1.png", 1242, 2688),
                              picture("c", "small.png", 645, 1398)};
    const ImageFitBatch batch = ImageFitBatch::make(sources, phoneRule(), staging());
    ASSERT_EQ(batch.entries().size(), 3);
    EXPECT_EQ(stagedFolders().size(), 3);
    EXPECT_EQ(batch.reviewTotal(), 1);

    const QList<ImageFitBatch::FinishedFile> done = batch.finishedFiles();
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0].fileName, "1.png");
    EXPECT_FALSE(done[0].note);
    EXPECT_EQ(done[1].fileName, "1.png");
    EXPECT_EQ(done[1].note, QString::fromUtf8("1242×2688 → 1290×2796"));
    EXPECT_NE(QFileInfo(done[0].path).absolutePath(), QFileInfo(done[1].path).absolutePath());
    EXPECT_EQ(ImageFitInfo::read(done[1].path)->size, (PixelSize{1290, 2796}));

    const std::optional<ImageFitRequest> request = batch.currentRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "small.png");
    EXPECT_EQ(QFileInfo(request->path).fileName(), "original-small.png");
    EXPECT_EQ(request->originalSize, (PixelSize{645, 1398}));
    EXPECT_EQ(request->position, 1);
    EXPECT_EQ(request->total, 1);
    EXPECT_EQ(request->remaining, 0);
}

TEST_F(ImageFitBatchTest, RequestsCountThroughTheReviewsAndSkipsRemoveFolders) {
    const QStringList sources{picture("in", "a.png", 645, 1398), picture("in", "b.png", 600, 1300),
                              picture("in", "c.png", 500, 1083), picture("in", "ok.png", 1290, 2796)};
    ImageFitBatch batch = ImageFitBatch::make(sources, phoneRule(), staging());
    EXPECT_EQ(batch.reviewTotal(), 3);
    std::optional<ImageFitRequest> request = batch.currentRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->position, 1);
    EXPECT_EQ(request->total, 3);
    EXPECT_EQ(request->remaining, 2);

    const QString skippedFolder = QFileInfo(request->path).absolutePath();
    batch.skipCurrent();
    EXPECT_FALSE(QFileInfo::exists(skippedFolder));
    request = batch.currentRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name, "b.png");
    EXPECT_EQ(request->position, 2);
    EXPECT_EQ(request->remaining, 1);

    batch.skipRemaining();
    EXPECT_FALSE(batch.currentRequest());
    EXPECT_EQ(stagedFolders().size(), 1);
    ASSERT_EQ(batch.finishedFiles().size(), 1);
    EXPECT_EQ(batch.finishedFiles().first().fileName, "ok.png");
    batch.skipRemaining(); // nothing waits: nothing happens
    batch.skipCurrent();
    EXPECT_EQ(batch.finishedFiles().size(), 1);
}

TEST_F(ImageFitBatchTest, ApplyingToTheRestTurnsSizesAndKeepsAlphaOnlyWhereAllowed) {
    ImageFitRule rule = phoneRule();
    const QStringList sources{picture("in", "portrait.png", 645, 1398), picture("in", "landscape.png", 1398, 645),
                              picture("in", "odd.jpeg", 1000, 1000, "jpeg")};
    ImageFitBatch batch = ImageFitBatch::make(sources, rule, staging());
    ASSERT_EQ(batch.reviewTotal(), 3);
    const ImageFitJob job{{1290, 2796},
                          ImageFitMode::fit(),
                          ImageFitBackground::of(ImageFitBackground::Kind::transparent),
                          true,
                          ImageFitFormat::png};
    batch.apply(job, true);
    EXPECT_FALSE(batch.currentRequest());

    const QList<ImageFitBatch::FinishedFile> done = batch.finishedFiles();
    ASSERT_EQ(done.size(), 3);
    EXPECT_EQ(ImageFitInfo::read(done[0].path)->size, (PixelSize{1290, 2796}));
    EXPECT_EQ(ImageFitInfo::read(done[1].path)->size, (PixelSize{2796, 1290})); // the job's size turned
    EXPECT_EQ(done[0].note, QString::fromUtf8("645×1398 → 1290×2796 (여백 채움)"));
    // A square JPEG matches no ratio of the rule; it stays JPEG under its own name.
    EXPECT_EQ(done[2].fileName, "odd.jpeg");
    EXPECT_FALSE(ImageFitInfo::read(done[2].path)->isPNG);
    for (const auto &file : done) {
        EXPECT_FALSE(ImageFitInfo::read(file.path)->hasAlpha) << file.fileName.toStdString(); // the rule allows none
        EXPECT_EQ(QDir(QFileInfo(file.path).absolutePath()).entryList(QDir::Files).size(), 1)
            << "the original- copy is gone for " << file.fileName.toStdString();
    }
}

TEST_F(ImageFitBatchTest, AJpegSourceFittedAsPngGetsAPngName) {
    ImageFitRule icon;
    icon.name = QStringLiteral("아이콘");
    icon.sizes = ImageFitRule::Sizes::exact({{512, 512}}, false);
    icon.allowsAlpha = true;
    icon.requiresPNG = true;
    ImageFitBatch batch = ImageFitBatch::make({picture("in", "a.jpeg", 256, 256, "jpeg")}, icon, staging());
    ASSERT_TRUE(batch.currentRequest());
    EXPECT_EQ(batch.currentRequest()->edit.format, ImageFitFormat::png);
    batch.apply({{512, 512},
                 ImageFitMode::fill(),
                 ImageFitBackground::of(ImageFitBackground::Kind::white),
                 false,
                 ImageFitFormat::jpeg},
                false);
    ASSERT_EQ(batch.finishedFiles().size(), 1);
    const ImageFitBatch::FinishedFile file = batch.finishedFiles().first();
    EXPECT_EQ(file.fileName, "a.png");
    EXPECT_TRUE(ImageFitInfo::read(file.path)->isPNG);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file.path).absolutePath() + "/original-a.jpeg"));
}

TEST_F(ImageFitBatchTest, AnAutomaticOutputOverTheByteLimitLeavesNoFolderBehind) {
    ImageFitRule rule = phoneRule();
    rule.maxBytes = 10;
    try {
        ImageFitBatch::make({picture("in", "ok.jpg", 1290, 2796, "jpeg")}, rule, staging());
        FAIL() << "a file over the limit was staged";
    } catch (const ImageFitError &error) {
        EXPECT_EQ(error.kind(), ImageFitError::Kind::tooLarge);
    }
    EXPECT_TRUE(stagedFolders().isEmpty());
}

TEST_F(ImageFitBatchTest, OutputNamesFollowTheFormat) {
    const struct {
        const char *name;
        ImageFitFormat format;
        const char *expected;
    } cases[] = {
        {"shot.JPG", ImageFitFormat::jpeg, "shot.JPG"}, {"shot.png", ImageFitFormat::jpeg, "shot.jpg"},
        {"shot.jpeg", ImageFitFormat::png, "shot.png"}, {"shot.PNG", ImageFitFormat::png, "shot.PNG"},
        {"shot", ImageFitFormat::png, "shot.png"},      {"a.b.webp", ImageFitFormat::jpeg, "a.b.jpg"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageFitBatch::outputName(c.name, c.format), c.expected) << c.name;
}
