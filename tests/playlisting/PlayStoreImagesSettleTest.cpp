// The Play window's images section shares the App Store page's grid and scroll area, so it has
// the same edge where one screen of tiles turns into a scroll. Staged language by language at the
// widths around it, and resized across them at every text size, it has to come to rest; each
// sweep runs in a child process so that a layout that never ends fails its own test only.

#include "PlayStoreControllerRig.h"
#include "kit/VeskTextScale.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/StorePreviewImages.h"
#include "support/ShotPageSweep.h"
#include "support/kit/KitSettingsFixture.h"

#include <gtest/gtest.h>

namespace {

const QStringList edgeListingLanguages{QStringLiteral("ko-KR"), QStringLiteral("en-US"), QStringLiteral("ja-JP"),
                                       QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("es-ES"),
                                       QStringLiteral("it-IT"), QStringLiteral("zh-CN")};
// As many phone screenshots as one language takes.
constexpr int edgePhoneShots = 8;

const QByteArray &phonePicture() {
    static const QByteArray png = TestSupport::solidPng(Qt::darkCyan, 1080, 1920);
    return png;
}

// The section over listings in the first count languages, none with phone screenshots yet.
struct EdgeImages {
    ControllerRig rig;
    StorePreviewImages images;
    std::unique_ptr<StoreImagesPage> section;

    EdgeImages(int count, int width) {
        QJsonArray listings;
        for (const QString &language : edgeListingLanguages.mid(0, count))
            listings.append(QJsonObject{{QStringLiteral("language"), language},
                                        {QStringLiteral("title"), QStringLiteral("데모")},
                                        {QStringLiteral("shortDescription"), QStringLiteral("짧게")},
                                        {QStringLiteral("fullDescription"), QStringLiteral("길게")}});
        rig.console.api.listings = listings;
        rig.console.api.images.clear();
        rig.load();
        rig.c().images().setImageType(PlayStoreImageType::phoneScreenshots);
        section.reset(PlayStoreImagesSource::makePage(rig.c().parts(), images));
        section->resize(width, 860);
        section->show();
    }

    ShotPageSweep sweep() const {
        StoreImagesPage *shown = section.get();
        ShotPageSweep sweep;
        sweep.chips = [shown] { return shown->localeChips(); };
        sweep.language = [shown] { return shown->target().language; };
        sweep.addFiles = [shown](const QStringList &paths) { shown->addFiles(paths); };
        sweep.entries = [shown] { return shown->entries(); };
        sweep.grid = shown->grid();
        sweep.images = &shown->images();
        return sweep;
    }
};

class PlayImagesOnTheEdge : public KitSettingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayImagesOnTheEdge, StagingLanguageByLanguageComesToRestAtTheWidthsAroundTheEdge) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    const QStringList languages = edgeListingLanguages.mid(0, GetParam());
    defaults().setNumber(VeskSettings::textScaleKey, 1.1);
    // Steps of 7 points never pass over the edge, which is as wide as the scroll bar.
    for (int width = 1200; width <= 1400; width += 7) {
        EdgeImages shown(GetParam(), width);
        shown.sweep().stageEveryLanguage(languages, shown.rig.folder.path(), phonePicture(), edgePhoneShots,
                                         QStringLiteral("images %1×860").arg(width));
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayImagesOnTheEdge, ::testing::Values(2, 3, 4, 8),
                         [](const ::testing::TestParamInfo<int> &info) { return "languages" + std::to_string(info.param); });

class PlayImagesAtTextSizes : public KitSettingsTest {};

TEST_F(PlayImagesAtTextSizes, TheStagedSectionComesToRestAtTheWidthsAroundTheEdge) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    const QStringList languages = edgeListingLanguages.mid(0, 4);
    for (const double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        const QString text = VeskTextScale::percentText(scale);
        EdgeImages shown(4, 1200);
        const ShotPageSweep sweep = shown.sweep();
        sweep.stageEveryLanguage(languages, shown.rig.folder.path(), phonePicture(), edgePhoneShots,
                                 text + QStringLiteral(" 1200×860"));
        for (int width = 1200; width <= 1400 && !HasFatalFailure(); width += 5) {
            shown.section->resize(width, 860);
            sweep.settle(QStringLiteral("%1 %2×860").arg(text).arg(width), edgePhoneShots);
        }
        if (HasFatalFailure()) return;
    }
}

} // namespace
