#include "storeimages/ImageFitSheetState.h"

#include <gtest/gtest.h>

namespace {
ImageFitRequest sheetRequest(PixelSize original, QList<PixelSize> candidates, bool keepsAlpha = false,
                             bool fillsTransparency = false, bool iPad = false) {
    ImageFitRequest request;
    request.id = QUuid::createUuid();
    request.name = QStringLiteral("shot.png");
    request.originalSize = original;
    request.edit.candidates = candidates;
    request.edit.suggested = candidates.first();
    request.edit.keepsAlpha = keepsAlpha;
    request.edit.fillsTransparency = fillsTransparency;
    request.edit.format = keepsAlpha ? ImageFitFormat::png : ImageFitFormat::jpeg;
    request.rule.name = QStringLiteral("iPad 13″");
    request.rule.isIPad = iPad;
    request.total = 1;
    return request;
}
using Choice = ImageFitSheetState::BackgroundChoice;
} // namespace

TEST(ImageFitSheetState, theOutputScaleWarnsAboveOneAndAHalf) {
    ImageFitSheetState state(sheetRequest({1000, 2000}, {{1000, 1000}}));
    EXPECT_DOUBLE_EQ(state.outputScale(), 1.0);
    EXPECT_TRUE(state.warnings().isEmpty());
    state.setZoom(1.5);
    EXPECT_DOUBLE_EQ(state.outputScale(), 1.5);
    EXPECT_TRUE(state.warnings().isEmpty());
    state.setZoom(1.6);
    EXPECT_NEAR(state.outputScale(), 1.6, 1e-9);
    ASSERT_EQ(state.warnings().size(), 1);
    EXPECT_TRUE(state.warnings().first().endsWith(QStringLiteral(" 키워서 흐려질 수 있습니다. 더 큰 원본이 있으면 그것을 쓰세요.")));
}

TEST(ImageFitSheetState, iPhoneShapedPicturesForIPadAreWarnedAbout) {
    const struct {
        PixelSize original;
        bool warned;
    } cases[] = {{{1290, 2796}, true}, {{2048, 2732}, false}, {{1000, 1900}, true}};
    for (const auto &c : cases) {
        ImageFitSheetState state(sheetRequest(c.original, {{2048, 2732}}, false, false, true));
        state.setMode(ImageFitSheetState::Mode::fit);
        const bool warned = state.warnings().contains(QStringLiteral(
            "iPhone 화면을 iPad 크기로 맞춘 스크린샷은 심사에서 거절된 사례가 많습니다(가이드라인 2.3.3). iPad 에서 찍은 화면을 쓰는 것이 안전합니다."));
        EXPECT_EQ(warned, c.warned) << c.original.text().toStdString();
    }
}

TEST(ImageFitSheetState, theCanvasHasTheTargetsShape) {
    ImageFitSheetState state(sheetRequest({1000, 1000}, {{1290, 2796}, {2796, 1290}}));
    EXPECT_NEAR(state.canvasSize().height(), 430, 1e-9);
    EXPECT_NEAR(state.canvasSize().width(), 1290.0 * 430 / 2796, 1e-9);
    state.setTargetSize({2796, 1290});
    EXPECT_NEAR(state.canvasSize().width(), 540, 1e-9);
}

TEST(ImageFitSheetState, backgroundsFollowAlpha) {
    ImageFitSheetState clear(sheetRequest({100, 100}, {{200, 200}}, true));
    EXPECT_EQ(clear.offeredBackgrounds(), (QList<Choice>{Choice::transparent, Choice::edge, Choice::white, Choice::black, Choice::custom}));
    EXPECT_EQ(clear.background(), Choice::transparent);
    EXPECT_FALSE(clear.previewFill()); // the checkerboard
    ImageFitSheetState opaque(sheetRequest({100, 100}, {{200, 200}}));
    EXPECT_EQ(opaque.offeredBackgrounds(), (QList<Choice>{Choice::edge, Choice::white, Choice::black, Choice::custom}));
    EXPECT_EQ(opaque.background(), Choice::edge);
}

TEST(ImageFitSheetState, fillWithoutTransparencyIgnoresTheChosenBackground) {
    ImageFitSheetState state(sheetRequest({100, 200}, {{100, 100}}));
    state.setMode(ImageFitSheetState::Mode::fit);
    state.setBackground(Choice::black);
    EXPECT_EQ(state.job().background, ImageFitBackground::of(ImageFitBackground::Kind::black));
    EXPECT_EQ(state.job().mode, ImageFitMode::fit());
    state.setMode(ImageFitSheetState::Mode::fill);
    EXPECT_FALSE(state.showsBackground());
    EXPECT_EQ(state.job().background, ImageFitBackground::of(ImageFitBackground::Kind::white));
    EXPECT_EQ(*state.previewFill(), QColor(Qt::white));
    ImageFitSheetState clear(sheetRequest({100, 200}, {{100, 100}}, true));
    clear.setBackground(Choice::black);
    EXPECT_EQ(clear.job().background, ImageFitBackground::of(ImageFitBackground::Kind::transparent));
    EXPECT_TRUE(clear.job().keepsAlpha);
    EXPECT_EQ(clear.job().format, ImageFitFormat::png);
}

TEST(ImageFitSheetState, aCustomColourGoesIntoTheJobInSRGB) {
    ImageFitSheetState state(sheetRequest({100, 100}, {{200, 100}}, false, true));
    state.setBackground(Choice::custom);
    state.setCustomColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f));
    const ImageFitBackground background = state.job().background;
    EXPECT_EQ(background.kind, ImageFitBackground::Kind::custom);
    EXPECT_NEAR(background.red, 0.2, 1e-3);
    EXPECT_NEAR(background.blue, 0.6, 1e-3);
    state.setCustomColor(QColor());
    EXPECT_EQ(state.job().background, ImageFitBackground::custom(1, 1, 1));
}

TEST(ImageFitSheetState, draggingMovesThePictureAndNeverUncoversTheCanvas) {
    ImageFitSheetState state(sheetRequest({2000, 1000}, {{1000, 1000}}));
    // The canvas is 430 square, the picture 860 × 430: it can move 215 either way.
    state.drag({100, 0});
    EXPECT_NEAR(state.placement().left(), -215 + 100, 1e-9); // dragged right, the picture follows
    state.drag({1000, 0});
    EXPECT_NEAR(state.placement().left(), 0, 1e-9); // held at the edge
    state.endDrag();
    state.drag({-10, 0}); // the next drag starts from the edge, not from the overshoot
    EXPECT_NEAR(state.placement().left(), -10, 1e-9);
    state.endDrag();
    const QPointF before(state.centerX(), state.centerY());
    state.setMode(ImageFitSheetState::Mode::fit);
    state.drag({50, 50});
    EXPECT_EQ(QPointF(state.centerX(), state.centerY()), before);
}

TEST(ImageFitSheetState, lessZoomFramesThePictureAgain) {
    ImageFitSheetState state(sheetRequest({1000, 1000}, {{1000, 1000}}));
    state.setZoom(2);
    state.drag({-1000, -1000});
    state.endDrag();
    EXPECT_NEAR(state.placement().right(), 430, 1e-9);
    state.setZoom(1.2);
    const QRectF rect = state.placement();
    EXPECT_LE(rect.left(), 1e-9);
    EXPECT_GE(rect.right(), 430 - 1e-9);
    EXPECT_NEAR(state.centerX(), (215 - rect.left()) / rect.width(), 1e-9);
}

TEST(ImageFitSheetState, theRemainingCheckboxNeedsRemainingPictures) {
    ImageFitSheetState state(sheetRequest({100, 100}, {{100, 100}}));
    state.setApplyToRemaining(true);
    EXPECT_FALSE(state.applyToRemaining());
}
