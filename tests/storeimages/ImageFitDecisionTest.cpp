#include "play/PlayStoreModel.h"
#include "playlisting/PlayImageFitRule.h"
#include "storeimages/ImageFit.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Kind = ImageFit::SizeStep::Kind;

ImageFitRule exactRule(QList<PixelSize> sizes, bool rotates, QString name = QStringLiteral("iPhone 6.9")) {
    ImageFitRule rule;
    rule.name = std::move(name);
    rule.sizes = ImageFitRule::Sizes::exact(std::move(sizes), rotates);
    return rule;
}

ImageFitRule ratioRule(qint64 minSide, qint64 maxSide, double maxAspect, QString name = QStringLiteral("스크린샷")) {
    ImageFitRule rule;
    rule.name = std::move(name);
    rule.sizes = ImageFitRule::Sizes::ratio(minSide, maxSide, maxAspect);
    return rule;
}

std::string text(const QList<PixelSize> &sizes) {
    QStringList texts;
    for (const PixelSize &size : sizes)
        texts.append(size.text());
    return texts.join(QLatin1Char(',')).toStdString();
}

} // namespace

TEST(ImageFitRules, DisplayTypesGiveExactSizesOrAnyAndIPadByCaseSensitivePrefix) {
    const QList<PixelSize> sizes{{1290, 2796}, {1320, 2868}};
    const ImageFitRule phone = ImageFitRule::forDisplayType({"APP_IPHONE_67", "iPhone 6.7", sizes, true});
    EXPECT_EQ(phone.name, "iPhone 6.7");
    EXPECT_EQ(phone.sizes, ImageFitRule::Sizes::exact(sizes, true));
    EXPECT_FALSE(phone.isIPad);
    EXPECT_FALSE(phone.allowsAlpha);
    EXPECT_FALSE(phone.requiresPNG);
    EXPECT_FALSE(phone.maxBytes);

    EXPECT_TRUE(ImageFitRule::forDisplayType({"APP_IPAD_PRO_3GEN_129", "iPad", sizes, true}).isIPad);
    EXPECT_FALSE(ImageFitRule::forDisplayType({"app_ipad_pro_3gen_129", "iPad", sizes, true}).isIPad);

    const ImageFitRule unknown = ImageFitRule::forDisplayType({"APP_SOMETHING_NEW", "APP_SOMETHING_NEW", {}, false});
    EXPECT_EQ(unknown.sizes.kind, ImageFitRule::Sizes::Kind::any);
}

TEST(ImageFitRules, PlayImageTypesFollowTheStoreTable) {
    using T = PlayStoreImageType;
    const struct {
        T type;
        ImageFitRule::Sizes sizes;
        bool alpha, png;
        std::optional<qint64> maxBytes;
    } cases[] = {
        {T::phoneScreenshots, ImageFitRule::Sizes::ratio(320, 3840, 2.0), false, false, {}},
        {T::sevenInchScreenshots, ImageFitRule::Sizes::ratio(320, 3840, 2.0), false, false, {}},
        {T::tenInchScreenshots, ImageFitRule::Sizes::ratio(320, 3840, 2.0), false, false, {}},
        {T::tvScreenshots, ImageFitRule::Sizes::ratio(320, 3840, 2.0), false, false, {}},
        {T::wearScreenshots, ImageFitRule::Sizes::ratio(384, 3840, 1.0), false, false, {}},
        {T::icon, ImageFitRule::Sizes::exact({{512, 512}}, false), true, true, 1048576},
        {T::featureGraphic, ImageFitRule::Sizes::exact({{1024, 500}}, false), false, false, {}},
        {T::tvBanner, ImageFitRule::Sizes::exact({{1280, 720}}, false), false, false, {}},
    };
    for (const auto &c : cases) {
        const ImageFitRule rule = playImageFitRule(c.type);
        const std::string name = playStoreImageTypeKey(c.type).toStdString();
        EXPECT_EQ(rule.name, playStoreImageTypeTitle(c.type)) << name;
        EXPECT_EQ(rule.sizes, c.sizes) << name;
        EXPECT_EQ(rule.allowsAlpha, c.alpha) << name;
        EXPECT_EQ(rule.requiresPNG, c.png) << name;
        EXPECT_EQ(rule.maxBytes, c.maxBytes) << name;
        EXPECT_FALSE(rule.isIPad) << name;
    }
    ImageFitRule capped = playImageFitRule(T::icon);
    capped.maxBytes = 2048;
    EXPECT_NE(capped, playImageFitRule(T::icon));
}

TEST(ImageFitRules, PixelSizeEncodesAndPrints) {
    const PixelSize size{1024, 500};
    EXPECT_EQ(size.text(), QString::fromUtf8("1024×500"));
    EXPECT_EQ(QJsonDocument(size.toJson()).toJson(QJsonDocument::Compact), R"({"height":500,"width":1024})");
    EXPECT_EQ(PixelSize::fromJson(size.toJson()), size);
    EXPECT_FALSE(PixelSize::fromJson(QJsonObject{{"width", 3}}));
    EXPECT_FALSE(PixelSize::fromJson(QJsonObject{{"width", "3"}, {"height", 4}}));
}

TEST(ImageFitSizeStep, DecidesEachSizeAndAspectAsTheRulesSay) {
    const ImageFitRule phone = exactRule({{1290, 2796}}, false);
    const ImageFitRule phones = exactRule({{1290, 2796}, {1320, 2868}}, true);
    const ImageFitRule feature = exactRule({{1024, 500}}, false, QStringLiteral("특징 그래픽"));
    const ImageFitRule play = ratioRule(320, 3840, 2.0, QStringLiteral("휴대전화 스크린샷"));
    const ImageFitRule wear = ratioRule(384, 3840, 1.0, QStringLiteral("Wear OS 스크린샷"));
    ImageFitRule anything;
    anything.name = QStringLiteral("아무 크기");

    const struct {
        const char *what;
        const ImageFitRule &rule;
        qint64 width, height;
        Kind kind;
        QList<PixelSize> sizes; // the target of a fit, the candidates of a review
        PixelSize suggested;
        const char *message;
    } cases[] = {
        {"exact size", phone, 1290, 2796, Kind::unchanged, {}, {}, ""},
        {"turned list", phones, 2796, 1290, Kind::unchanged, {}, {}, ""},
        {"within 1%, small factor", phone, 1242, 2688, Kind::fit, {{1290, 2796}}, {}, ""},
        {"reduction", phone, 2580, 5592, Kind::fit, {{1290, 2796}}, {}, ""},
        {"half size",
         phone,
         645,
         1398,
         Kind::review,
         {{1290, 2796}},
         {1290, 2796},
         "이미지가 작아 ×2 키워야 합니다. 흐려질 수 있어 보고 나서 맞춥니다."},
        {"ratio differs",
         feature,
         1000,
         1000,
         Kind::review,
         {{1024, 500}},
         {1024, 500},
         "1000×1000 은 특징 그래픽 규격(1024×500)과 비율이 다릅니다."},
        {"landscape against turned list",
         phones,
         3000,
         1000,
         Kind::review,
         {{2796, 1290}, {2868, 1320}},
         {2868, 1320}, // the slightly wider of the two lies nearer 3:1
         "3000×1000 은 iPhone 6.9 규격(2796×1290 · 2868×1320)과 비율이 다릅니다."},
        {"landscape without turning", phone, 2796, 1290, Kind::review, {{1290, 2796}}, {1290, 2796}, nullptr},
        {"play in range", play, 1080, 1920, Kind::unchanged, {}, {}, ""},
        {"play too long",
         play,
         1080,
         2400,
         Kind::review,
         {{1080, 2160}, {1080, 1920}},
         {1080, 2160},
         "휴대전화 스크린샷은 긴 변이 짧은 변의 2배까지입니다 (지금 1080×2400)."},
        {"play too large", play, 4000, 2000, Kind::fit, {{3840, 1920}}, {}, ""},
        {"play slightly small", play, 300, 500, Kind::fit, {{320, 533}}, {}, ""},
        {"play too small",
         play,
         200,
         300,
         Kind::review,
         {{320, 480}},
         {320, 480},
         "휴대전화 스크린샷은 짧은 변이 320px 이상이어야 합니다. ×1.6 키우면 흐려질 수 있어 보고 나서 맞춥니다."},
        {"play landscape too long",
         play,
         3000,
         1000,
         Kind::review,
         {{2000, 1000}, {1778, 1000}},
         {2000, 1000},
         nullptr},
        {"play long side capped", play, 2500, 5100, Kind::review, {{1920, 3840}, {2160, 3840}}, {1920, 3840}, nullptr},
        {"wear not square",
         wear,
         400,
         500,
         Kind::review,
         {{400, 400}},
         {400, 400},
         "Wear OS 스크린샷은 정사각형이어야 합니다 (지금 400×500)."},
        {"wear small",
         wear,
         300,
         300,
         Kind::review,
         {{384, 384}},
         {384, 384},
         "Wear OS 스크린샷은 짧은 변이 384px 이상이어야 합니다. ×1.28 키우면 흐려질 수 있어 보고 나서 맞춥니다."},
        {"any", anything, 7, 9000, Kind::unchanged, {}, {}, ""},
    };
    QLocale::setDefault(QLocale::c());
    for (const auto &c : cases) {
        const ImageFit::SizeStep step = ImageFit::sizeStep(c.width, c.height, c.rule);
        EXPECT_EQ(step.kind, c.kind) << c.what;
        if (c.kind == Kind::fit) {
            EXPECT_EQ(text({step.target}), text(c.sizes)) << c.what;
        }
        if (c.kind == Kind::review) {
            EXPECT_EQ(text(step.candidates), text(c.sizes)) << c.what;
            EXPECT_EQ(step.suggested, c.suggested) << c.what;
            if (c.message) {
                EXPECT_EQ(step.message.toStdString(), c.message) << c.what;
            }
        }
    }
}

TEST(ImageFitSizeStep, NearestAspectWinsAndTiesGoToTheCheaperSize) {
    // 1000×1400 lies nearer 2:3 than 9:16; of the two 2:3 sizes, equally near, the one that needs
    // no enlargement wins the tie.
    const ImageFitRule rule = exactRule({{900, 1600}, {2000, 3000}, {800, 1200}}, false);
    const ImageFit::SizeStep unmatched = ImageFit::sizeStep(1000, 1400, rule);
    ASSERT_EQ(unmatched.kind, Kind::review);
    EXPECT_EQ(unmatched.suggested, (PixelSize{800, 1200}));

    const ImageFit::SizeStep matched = ImageFit::sizeStep(1000, 1500, rule);
    ASSERT_EQ(matched.kind, Kind::fit);
    EXPECT_EQ(matched.target, (PixelSize{800, 1200})); // reducing by 0.8 costs less than enlarging by 2
}

TEST(ImageFitSizeStep, ScalingHelpersKeepOrientation) {
    EXPECT_EQ(ImageFit::scaledToLongSide(4000, 2000, 3840), (PixelSize{3840, 1920}));
    EXPECT_EQ(ImageFit::scaledToLongSide(1000, 3001, 3000), (PixelSize{1000, 3000}));
    EXPECT_EQ(ImageFit::scaledToLongSide(500, 500, 400), (PixelSize{400, 400}));
    EXPECT_EQ(ImageFit::scaledToShortSide(500, 300, 320), (PixelSize{533, 320}));
    EXPECT_EQ(ImageFit::scaledToShortSide(3, 2, 3), (PixelSize{5, 3})); // 4.5 rounds away from zero
    EXPECT_EQ(ImageFit::ratioCandidates(1920, 1080, 320, 3840, 1.7777777777777777), (QList<PixelSize>{{1920, 1080}}));
}

TEST(ImageFitDecide, AlphaFormatAndByteLimitShapeTheOutcome) {
    const ImageFitRule icon = playImageFitRule(PlayStoreImageType::icon);
    const ImageFitRule phone = exactRule({{1290, 2796}}, false);
    using D = ImageFitDecision::Kind;
    const struct {
        const char *what;
        const ImageFitRule &rule;
        ImageFitInfo info;
        D kind;
        const char *note;
        ImageFitFormat format;
        bool keepsAlpha;
    } cases[] = {
        {"icon jpeg",
         icon,
         {{512, 512}, false, false, false, 30000},
         D::job,
         "PNG 로 바꿈",
         ImageFitFormat::png,
         false},
        {"icon heavy png",
         icon,
         {{512, 512}, true, true, true, 1500000},
         D::job,
         "다시 저장해 용량을 줄임",
         ImageFitFormat::png,
         true},
        {"icon fits", icon, {{512, 512}, true, true, true, 300000}, D::keep, "", ImageFitFormat::png, false},
        {"icon heavy jpeg",
         icon,
         {{512, 512}, false, false, false, 2000000},
         D::job,
         "PNG 로 바꿈",
         ImageFitFormat::png,
         false},
        {"opaque alpha",
         phone,
         {{1290, 2796}, true, false, true, 1000},
         D::job,
         "투명 채널을 뗌",
         ImageFitFormat::png,
         false},
        {"resized opaque alpha",
         phone,
         {{1242, 2688}, true, false, true, 1000},
         D::job,
         "1242×2688 → 1290×2796 · 투명 채널을 뗌",
         ImageFitFormat::png,
         false},
        {"jpeg resized",
         phone,
         {{1242, 2688}, false, false, false, 1000},
         D::job,
         "1242×2688 → 1290×2796",
         ImageFitFormat::jpeg,
         false},
        {"right size jpeg", phone, {{1290, 2796}, false, false, false, 1000}, D::keep, "", ImageFitFormat::png, false},
    };
    for (const auto &c : cases) {
        const ImageFitDecision decision = ImageFit::decide(c.info, c.rule);
        ASSERT_EQ(decision.kind, c.kind) << c.what;
        if (c.kind != D::job) continue;
        EXPECT_EQ(decision.note.toStdString(), c.note) << c.what;
        EXPECT_EQ(decision.job.format, c.format) << c.what;
        EXPECT_EQ(decision.job.keepsAlpha, c.keepsAlpha) << c.what;
        EXPECT_EQ(decision.job.mode, ImageFitMode::fill()) << c.what;
        EXPECT_EQ(decision.job.background.kind,
                  c.keepsAlpha ? ImageFitBackground::Kind::transparent : ImageFitBackground::Kind::white)
            << c.what;
    }
}

TEST(ImageFitDecide, TranslucentPicturesUnderAnOpaqueRuleAlwaysGoToReview) {
    const ImageFitRule phone = exactRule({{1290, 2796}}, false);
    const ImageFitDecision rightSize = ImageFit::decide({{1290, 2796}, true, true, true, 1000}, phone);
    ASSERT_EQ(rightSize.kind, ImageFitDecision::Kind::review);
    EXPECT_EQ(rightSize.edit.candidates, (QList<PixelSize>{{1290, 2796}}));
    EXPECT_EQ(rightSize.edit.suggested, (PixelSize{1290, 2796}));
    EXPECT_EQ(
        rightSize.edit.notes,
        QStringList{QStringLiteral("투명한 부분이 있습니다. iPhone 6.9 는 투명을 받지 않아 배경색으로 채웁니다.")});
    EXPECT_TRUE(rightSize.edit.fillsTransparency);
    EXPECT_FALSE(rightSize.edit.keepsAlpha);
    EXPECT_EQ(rightSize.edit.format, ImageFitFormat::png);

    // The size step alone would fit it; the transparency makes it a review of that one target.
    const ImageFitDecision fitted = ImageFit::decide({{1242, 2688}, true, true, true, 1000}, phone);
    ASSERT_EQ(fitted.kind, ImageFitDecision::Kind::review);
    EXPECT_EQ(fitted.edit.candidates, (QList<PixelSize>{{1290, 2796}}));
    EXPECT_EQ(fitted.edit.notes.size(), 1);

    // Both a size message and the transparency note, the size message first.
    const ImageFitDecision small = ImageFit::decide({{645, 1398}, true, true, true, 1000}, phone);
    ASSERT_EQ(small.kind, ImageFitDecision::Kind::review);
    ASSERT_EQ(small.edit.notes.size(), 2);
    EXPECT_TRUE(small.edit.notes.at(0).startsWith(QStringLiteral("이미지가 작아")));
}

TEST(ImageFitPlacement, FitCentresAndFillCoversTheCanvas) {
    const struct {
        const char *what;
        ImageFitMode mode;
        QSizeF picture, canvas;
        QRectF expected;
    } cases[] = {
        {"fit", ImageFitMode::fit(), {100, 50}, {200, 200}, {0, 50, 200, 100}},
        {"fill clamped", ImageFitMode::fill(1, 0, 0.5), {100, 50}, {200, 200}, {0, 0, 400, 200}},
        {"fill centred", ImageFitMode::fill(), {100, 50}, {200, 200}, {-100, 0, 400, 200}},
        {"fill right edge", ImageFitMode::fill(1, 1, 0.5), {100, 50}, {200, 200}, {-200, 0, 400, 200}},
        {"zoom below one acts as one", ImageFitMode::fill(0.2), {100, 100}, {50, 50}, {0, 0, 50, 50}},
        {"zoom two", ImageFitMode::fill(2, 0.25, 0.25), {100, 100}, {100, 100}, {0, 0, 200, 200}},
    };
    for (const auto &c : cases) {
        const QRectF rect = ImageFit::placementRect(c.mode, c.picture, c.canvas);
        EXPECT_NEAR(rect.x(), c.expected.x(), 1e-9) << c.what;
        EXPECT_NEAR(rect.y(), c.expected.y(), 1e-9) << c.what;
        EXPECT_NEAR(rect.width(), c.expected.width(), 1e-9) << c.what;
        EXPECT_NEAR(rect.height(), c.expected.height(), 1e-9) << c.what;
    }
}

TEST(ImageFitText, RatiosHaveAtMostTwoFractionDigits) {
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ImageFit::formatRatio(1.3), QString::fromUtf8("×1.3"));
    EXPECT_EQ(ImageFit::formatRatio(2.0), QString::fromUtf8("×2"));
    EXPECT_EQ(ImageFit::formatRatio(1.28), QString::fromUtf8("×1.28"));
    EXPECT_EQ(ImageFit::formatRatio(1.0371), QString::fromUtf8("×1.04"));
    EXPECT_EQ(ImageFit::formatRatio(1.999), QString::fromUtf8("×2"));
}

TEST(ImageFitText, ErrorsNameTheFiles) {
    EXPECT_EQ(ImageFitError::unreadable({"a.png", "b.txt"}).message(),
              QStringLiteral("이미지를 읽지 못했습니다: a.png, b.txt"));
    EXPECT_EQ(ImageFitError::failed("a.png").message(),
              QStringLiteral("a.png: 이미지를 맞추지 못했습니다. 다른 파일로 다시 시도하세요."));
    const ImageFitError tooLarge = ImageFitError::tooLarge("icon.png", 1048576);
    EXPECT_TRUE(tooLarge.message().startsWith(QStringLiteral("icon.png: 맞춘 뒤에도 ")));
    EXPECT_TRUE(tooLarge.message().endsWith(QStringLiteral(" 를 넘습니다. 더 단순한 이미지를 고르세요.")));
}
