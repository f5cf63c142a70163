// The screenshots page where one screen of tiles turns into a scroll: the grid's height at a width
// decides whether its scroll area shows a bar, and the bar takes width from the tiles, which then
// stand lower. Staged language by language at the sizes where that edge falls, the page has to
// come to rest. Each sweep runs in a child process: a layout that never ends fails its test with
// the step it was on instead of taking the rest of the executable with it.

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/StorePreviewImages.h"
#include "support/ShotPageSweep.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/store/StoreListingWorld.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QStringList edgeLanguages{QStringLiteral("ko"),    QStringLiteral("en-US"), QStringLiteral("ja"),
                                QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("es-ES"),
                                QStringLiteral("it"),    QStringLiteral("zh-Hans")};

// A picture of the iPhone 6.9″ size: it goes in as it is.
const QByteArray &iphonePicture() {
    static const QByteArray png = TestSupport::solidPng(QColor(0x44, 0x88, 0xcc), 1290, 2796);
    return png;
}

// A version in the first count languages, none with screenshots yet.
void seedEmptyLanguages(FakeListingAPI &fake, int count) {
    fake.sets.clear();
    fake.screenshots.clear();
    fake.localizations.clear();
    for (const QString &code : edgeLanguages.mid(0, count))
        fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                           QJsonObject{{QStringLiteral("locale"), code}}};
}

ShotPageSweep sweepOf(StoreImagesPage &section) {
    ShotPageSweep sweep;
    sweep.chips = [&section] { return section.localeChips(); };
    sweep.language = [&section] { return section.target().language; };
    sweep.addFiles = [&section](const QStringList &paths) { section.addFiles(paths); };
    sweep.entries = [&section] { return section.entries(); };
    sweep.grid = section.grid();
    sweep.images = &section.images();
    return sweep;
}

struct EdgeCase {
    int languages;
    int files;
};

void PrintTo(const EdgeCase &c, std::ostream *out) { *out << c.languages << " languages × " << c.files << " files"; }

class StoreShotsOnTheEdge : public KitSettingsTest, public ::testing::WithParamInterface<EdgeCase> {};

// The section alone and the whole App Store page around it, at 110 % text: the section's widths
// on the edge, and the page's sizes that give the section 1280 or 1290 × 860.
TEST_P(StoreShotsOnTheEdge, StagingLanguageByLanguageComesToRestAtEverySize) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    const EdgeCase c = GetParam();
    const QStringList languages = edgeLanguages.mid(0, c.languages);
    defaults().setNumber(VeskSettings::textScaleKey, 1.1);
    QList<QSize> sectionSizes;
    for (const int first : {1280, 1315})
        for (int width = first; width <= first + 10; ++width)
            sectionSizes << QSize(width, 860);
    for (const QSize size : sectionSizes) {
        StoreListingWorld world([&](FakeListingAPI &fake) { seedEmptyLanguages(fake, c.languages); });
        StorePreviewImages images;
        world.load();
        std::unique_ptr<StoreImagesPage> page(StoreScreenshotsSource::makePage(world.controller->parts(), images));
        StoreImagesPage &section = *page;
        section.resize(size);
        section.show();
        sweepOf(section).stageEveryLanguage(languages, world.dir.path(), iphonePicture(), c.files,
                                            QStringLiteral("section %1×%2").arg(size.width()).arg(size.height()));
        if (HasFatalFailure()) return;
    }
    for (const QSize size : {QSize(1280, 916), QSize(1290, 916)}) {
        StoreListingWorld world([&](FakeListingAPI &fake) { seedEmptyLanguages(fake, c.languages); });
        world.load();
        PageContext context;
        context.title = QStringLiteral("스토어 배포");
        context.switchPlatform = [](AppPlatform) {};
        StoreReleaseView page(context, *world.controller, world.defaults, {});
        page.toolbarContent();
        world.controller->navigation().setSection(StoreReleaseNavigation::Section::screenshots);
        page.resize(size);
        page.show();
        const QString label = QStringLiteral("page %1×%2").arg(size.width()).arg(size.height());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return qobject_cast<StoreImagesPage *>(page.currentSection()); }))
            << label.toStdString();
        sweepOf(*qobject_cast<StoreImagesPage *>(page.currentSection()))
            .stageEveryLanguage(languages, world.dir.path(), iphonePicture(), c.files, label);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFiles, StoreShotsOnTheEdge,
                         ::testing::Values(EdgeCase{2, 8}, EdgeCase{2, 10}, EdgeCase{3, 8}, EdgeCase{3, 10},
                                           EdgeCase{4, 8}, EdgeCase{4, 10}, EdgeCase{8, 8}, EdgeCase{8, 10}),
                         [](const ::testing::TestParamInfo<EdgeCase> &info) {
                             return "languages" + std::to_string(info.param.languages) + "_files" +
                                    std::to_string(info.param.files);
                         });

class StoreShotsAtTextSizes : public KitSettingsTest {};

// The edge moves with the text size (the rows above the grid grow, and the grid's room shrinks):
// at every size, staged at one width, then resized across the widths around it. Steps of 5 points
// never pass over the edge, which is as wide as the scroll bar.
TEST_F(StoreShotsAtTextSizes, TheStagedPageComesToRestAtTheWidthsAroundTheEdge) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    constexpr int files = 10;
    const QStringList languages = edgeLanguages.mid(0, 4);
    for (const double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        const QString text = VeskTextScale::percentText(scale);
        StoreListingWorld world([](FakeListingAPI &fake) { seedEmptyLanguages(fake, 4); });
        StorePreviewImages images;
        world.load();
        std::unique_ptr<StoreImagesPage> page(StoreScreenshotsSource::makePage(world.controller->parts(), images));
        StoreImagesPage &section = *page;
        section.resize(1200, 860);
        section.show();
        const ShotPageSweep sweep = sweepOf(section);
        sweep.stageEveryLanguage(languages, world.dir.path(), iphonePicture(), files, text + QStringLiteral(" 1200×860"));
        for (int width = 1200; width <= 1400 && !HasFatalFailure(); width += 5) {
            section.resize(width, 860);
            sweep.settle(QStringLiteral("%1 %2×860").arg(text).arg(width), files);
        }
        if (HasFatalFailure()) return;
    }
}

} // namespace
