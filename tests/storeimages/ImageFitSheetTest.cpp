#include "storeimages/views/ImageFitSheet.h"
#include "support/TestSupport.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
struct SheetRig {
    QTemporaryDir dir;
    ImageFitRequest request;
    QList<std::pair<ImageFitJob, bool>> fits;
    int skips = 0;
    int cancels = 0;

    SheetRig(PixelSize original, QList<PixelSize> candidates, int total = 1, int remaining = 0, bool keepsAlpha = false) {
        QImage picture(int(original.width), int(original.height), QImage::Format_RGB32);
        picture.fill(QColor(200, 60, 40));
        request.path = dir.filePath(QStringLiteral("original-shot.png"));
        picture.save(request.path);
        request.id = QUuid::createUuid();
        request.name = QStringLiteral("shot.png");
        request.originalSize = original;
        request.edit.candidates = candidates;
        request.edit.suggested = candidates.first();
        request.edit.keepsAlpha = keepsAlpha;
        request.edit.notes = {QStringLiteral("크기가 맞지 않습니다.")};
        request.rule.name = QStringLiteral("휴대전화 스크린샷");
        request.total = total;
        request.position = 1;
        request.remaining = remaining;
    }
    std::unique_ptr<ImageFitSheet> sheet() {
        return std::make_unique<ImageFitSheet>(
            request, [this](const ImageFitJob &job, bool all) { fits.append({job, all}); }, [this] { ++skips; },
            [this] { ++cancels; });
    }
};
} // namespace

TEST(ImageFitSheet, aSinglePictureHasNoCounterSkipOrCheckbox) {
    SheetRig rig({1000, 2000}, {{1000, 1000}});
    auto sheet = rig.sheet();
    EXPECT_FALSE(sheet->findChild<QWidget *>(QStringLiteral("fitCounter")));
    EXPECT_FALSE(sheet->skipButton());
    EXPECT_FALSE(sheet->remainingBox());
    EXPECT_FALSE(sheet->sizePicker());
    sheet->fitButton()->click();
    ASSERT_EQ(rig.fits.size(), 1);
    EXPECT_FALSE(rig.fits[0].second);
    EXPECT_EQ(rig.fits[0].first.size, (PixelSize{1000, 1000}));
}

TEST(ImageFitSheet, theRemainingCountReadsRightForOneAndManyInEachLanguage) {
    const struct {
        const char *catalogue;
        int remaining;
        const char *shown;
    } cases[] = {
        {"dovenrik_es", 1, "Mismos ajustes para 1 imagen más"},
        {"dovenrik_es", 3, "Mismos ajustes para 3 imágenes más"},
        {"dovenrik_en", 1, "Same settings for the other 1 image"},
        {"dovenrik_en", 4, "Same settings for the other 4 images"},
    };
    for (const auto &c : cases) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QString::fromLatin1(c.catalogue), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&catalogue);
        SheetRig rig({1000, 2000}, {{1000, 1000}}, c.remaining + 1, c.remaining);
        auto sheet = rig.sheet();
        ASSERT_TRUE(sheet->remainingBox());
        EXPECT_EQ(sheet->remainingBox()->text(), QString::fromUtf8(c.shown)) << c.catalogue << " " << c.remaining;
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(ImageFitSheet, aBatchShowsItsCounterSkipAndTheRemainingCheckbox) {
    SheetRig rig({1000, 2000}, {{1000, 1000}, {2000, 1000}}, 3, 2);
    auto sheet = rig.sheet();
    EXPECT_TRUE(sheet->findChild<QWidget *>(QStringLiteral("fitCounter")));
    ASSERT_TRUE(sheet->skipButton());
    sheet->skipButton()->click();
    EXPECT_EQ(rig.skips, 1);
    ASSERT_TRUE(sheet->remainingBox());
    EXPECT_EQ(sheet->remainingBox()->text(), QStringLiteral("남은 2장도 같은 설정으로"));
    sheet->remainingBox()->setChecked(true);
    ASSERT_TRUE(sheet->sizePicker());
    const QSize before = sheet->canvas()->size();
    sheet->sizePicker()->setCurrentIndex(1);
    emit sheet->sizePicker()->activated(1);
    EXPECT_NE(sheet->canvas()->size(), before);
    sheet->fitButton()->click();
    ASSERT_EQ(rig.fits.size(), 1);
    EXPECT_TRUE(rig.fits[0].second);
    EXPECT_EQ(rig.fits[0].first.size, (PixelSize{2000, 1000}));
}

TEST(ImageFitSheet, zoomingPastOneAndAHalfWarns) {
    SheetRig rig({1000, 2000}, {{1000, 1000}});
    auto sheet = rig.sheet();
    EXPECT_TRUE(sheet->shownWarnings().isEmpty());
    sheet->zoomSlider()->setValue(160);
    ASSERT_EQ(sheet->shownWarnings().size(), 1);
    sheet->zoomSlider()->setValue(150);
    EXPECT_TRUE(sheet->shownWarnings().isEmpty());
}

TEST(ImageFitSheet, theBackgroundGroupShowsWhereItIsUsed) {
    SheetRig rig({1000, 2000}, {{1000, 1000}}, 1, 0, true);
    auto sheet = rig.sheet();
    sheet->show();
    EXPECT_FALSE(sheet->backgroundGroup()->isVisible());
    EXPECT_TRUE(sheet->zoomGroup()->isVisible());
    sheet->modeTabs()->setSelection(1);
    emit sheet->modeTabs()->selectionChanged(1);
    EXPECT_TRUE(sheet->backgroundGroup()->isVisible());
    EXPECT_FALSE(sheet->zoomGroup()->isVisible());
    EXPECT_EQ(sheet->backgroundTabs()->titles().first(), QStringLiteral("투명"));
    EXPECT_EQ(sheet->backgroundTabs()->selection(), 0);
}

TEST(ImageFitSheet, escapeCancelsReturnFitsAndThePreviewLoads) {
    SheetRig rig({300, 600}, {{300, 300}});
    auto sheet = rig.sheet();
    sheet->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet->previewLoaded(); }));
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(rig.cancels, 1);
    EXPECT_TRUE(sheet->isVisible()); // the host closes it
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    EXPECT_EQ(rig.fits.size(), 1);
    sheet->finish();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(rig.cancels, 1);
}

TEST(ImageFitSheet, draggingTheCanvasMovesTheFraming) {
    SheetRig rig({2000, 1000}, {{1000, 1000}});
    auto sheet = rig.sheet();
    sheet->show();
    const double before = sheet->state().centerX();
    QWidget *canvas = sheet->canvas();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QMouseEvent move(QEvent::MouseMove, QPointF(260, 200), canvas->mapToGlobal(QPointF(260, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(260, 200));
    EXPECT_LT(sheet->state().centerX(), before);
}
