// The Play window's images section: the type column and language chips, the gallery's steps and
// details, and the rules that keep images unchanged while nothing can take them. What the page
// does alike for both stores is the table in storeimages/StoreImagesPageStoresTest.cpp.

#include "PlayStoreControllerRig.h"
#include "kit/VeskTextScale.h"
#include "storeimages/views/StoreShotGallery.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "storeimages/views/StoreImagesPage.h"
#include "platform/SyncWait.h"
#include "platform/WorkQueue.h"
#include "storeimages/ImageFitRun.h"
#include "storeimages/StorePictureQueue.h"
#include "storeimages/StorePreviewImages.h"
#include "support/HeldPool.h"
#include "support/ScopedCatalogue.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "storeimages/views/StoreShotList.h"
#include "support/ShotListDrag.h"
#include "support/kit/KitSettingsFixture.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString imagesKo = QStringLiteral("ko-KR");
using ImgType = PlayStoreImageType;

QStringList imageRowIDs(PlayStoreReleaseController &c, const QString &language, ImgType type) {
    QStringList ids;
    for (const PlayStoreImageRow &row : c.images().imageRows(language, type))
        ids << row.id();
    return ids;
}

bool dropImageFiles(QWidget &target, const QStringList &paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// The section on the loopback Play API, read, with three phone screenshots in ko-KR.
struct ShownImages {
    ControllerRig rig;
    StorePreviewImages images;
    std::unique_ptr<StoreImagesPage> section;

    explicit ShownImages(bool withListings = true) {
        rig.console.api.images[imagesKo][QStringLiteral("phoneScreenshots")] =
            consoleImagesOf({"a", "b", "c"}).value(QLatin1String("images")).toArray();
        if (!withListings) rig.console.api.listings = QJsonArray{};
        rig.load();
        rig.c().images().setImageType(ImgType::phoneScreenshots);
        section.reset(PlayStoreImagesSource::makePage(rig.c().parts(), images));
        section->resize(1280, 800);
        section->show();
        QCoreApplication::processEvents();
    }
    PlayStoreReleaseController &c() { return rig.c(); }
};

} // namespace

TEST(PlayStoreImagesView, TypesAndLanguagesCountTheImagesOfTheOtherChoice) {
    ShownImages shown;
    StoreImagesPage &section = *shown.section;
    QList<ImgType> order;
    for (PlayImageTypeTile *tile : PlayStoreImagesSource::of(section).typeTiles())
        order << tile->type();
    EXPECT_EQ(order, PlayStoreImagesSource::typeOrder());
    EXPECT_EQ(order.first(), ImgType::icon);
    EXPECT_EQ(order.last(), ImgType::tvBanner);

    // No language chosen: the first listing's is shown and its chip is the filled one.
    EXPECT_EQ(section.target().language, imagesKo);
    const struct {
        ImgType type;
        QString count;
        bool canAdd;
    } cases[] = {
        {ImgType::phoneScreenshots, QStringLiteral("3 / 8"), true},
        {ImgType::icon, QStringLiteral("1 / 1"), false},
        {ImgType::featureGraphic, QStringLiteral("0 / 1"), true},
    };
    for (const auto &c : cases) {
        shown.c().images().setImageType(c.type);
        for (PlayImageTypeTile *tile : PlayStoreImagesSource::of(section).typeTiles())
            if (tile->type() == c.type) {
                EXPECT_EQ(tile->countText(), c.count) << playStoreImageTypeKey(c.type).toStdString();
                EXPECT_TRUE(tile->isCurrent());
            }
        EXPECT_EQ(section.addButton()->isEnabled(), c.canAdd) << playStoreImageTypeKey(c.type).toStdString();
    }
    shown.c().images().setImageType(ImgType::phoneScreenshots);
    ASSERT_EQ(section.localeChips().size(), 2);
    auto *first = static_cast<StoreShotLocaleChip *>(section.localeChips().at(0));
    auto *second = static_cast<StoreShotLocaleChip *>(section.localeChips().at(1));
    EXPECT_EQ(first->code(), imagesKo);
    EXPECT_TRUE(first->isCurrent());
    EXPECT_EQ(first->count(), 3);
    EXPECT_EQ(second->count(), 0);
    second->click();
    EXPECT_EQ(shown.c().drafts().selectedLanguage(), std::optional<QString>(QStringLiteral("en-US")));
    EXPECT_TRUE(section.shownContent()->isAncestorOf(section.emptyState())) << "en-US has no screenshots";
    // Its empty frames are numbered as the store counts screenshots, from 1.
    const QList<StoreImageTemplates *> templates = section.emptyState()->findChildren<StoreImageTemplates *>();
    ASSERT_EQ(templates.size(), 1);
    QStringList titles;
    for (const StoreImageTemplate *frame : templates.first()->frames())
        titles << frame->title();
    EXPECT_EQ(titles, (QStringList{"스크린샷 1", "스크린샷 2", "스크린샷 3", "스크린샷 4"}));

    // Sizing: the portrait types get three more columns, and the grid never counts below 480.
    EXPECT_EQ(section.columnCount(), 7);
    EXPECT_NEAR(section.cellHeight(300), (480.0 - 108) / 7 / 0.5625, 0.01);
    shown.c().images().setImageType(ImgType::featureGraphic);
    EXPECT_EQ(section.columnCount(), 4);
    EXPECT_NEAR(section.cellHeight(1000), (1000.0 - 54) / 4 / 2.048, 0.01);
}

class PlayStoreImagesAtTextSizes : public KitSettingsTest {};

// Every type's title stays whole at every text size, with the section as narrow as it goes: the
// type column widens with the text rather than cut a title.
TEST_F(PlayStoreImagesAtTextSizes, TypeTitlesStayWholeInTheNarrowestSection) {
    for (const double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        ShownImages shown;
        shown.section->resize(shown.section->minimumSizeHint());
        QCoreApplication::processEvents();
        for (const PlayImageTypeTile *tile : PlayStoreImagesSource::of(*shown.section).typeTiles())
            EXPECT_EQ(tile->shownTitle().toStdString(), playStoreImageTypeTitle(tile->type()).toStdString())
                << VeskTextScale::percentText(scale).toStdString();
    }
}

// The controls' line gives way in longer languages and larger text: the import menu moves to a
// line of its own, shown whole with the page as narrow as it goes, and the type's title stays
// whole; with room, the menu stays at the controls' end.
TEST_F(PlayStoreImagesAtTextSizes, HeadingAndControlsGiveWayRatherThanCutTheirTexts) {
    for (const char *catalogue : {"", "dovenrik_en", "dovenrik_es"}) {
        const ScopedCatalogue language(catalogue);
        ASSERT_TRUE(language.holds(catalogue)) << catalogue;
        for (const double scale : {1.0, VeskTextScale::steps.back()}) {
            defaults().setNumber(VeskSettings::textScaleKey, scale);
            ShownImages shown;
            StoreImagesPage &section = *shown.section;
            QCoreApplication::processEvents();
            const auto lineOf = [&](const QWidget *widget) {
                return QRect(widget->mapTo(&section, QPoint()), widget->size());
            };
            const std::string where = std::string(catalogue) + " " + VeskTextScale::percentText(scale).toStdString();
            const QWidget *menu = section.importMenu();
            ASSERT_NE(menu, nullptr) << where;
            if (scale == 1.0) {
                const QRect tabs = lineOf(section.modeTabs());
                const QRect at = lineOf(menu);
                EXPECT_TRUE(at.top() < tabs.bottom() && tabs.top() < at.bottom()) << where << " has room in the row";
            }
            section.resize(section.minimumSizeHint().width(), 860);
            QCoreApplication::processEvents();
            EXPECT_GE(menu->width(), menu->sizeHint().width()) << where;
            EXPECT_LE(lineOf(menu).right(), section.width()) << where;
            const QString title = playStoreImageTypeTitle(ImgType::phoneScreenshots);
            int titles = 0;
            for (const VeskLabel *label : section.findChildren<VeskLabel *>())
                if (label->text() == title && label->isVisible()) {
                    ++titles;
                    // Its height follows its new width once the layouts have settled.
                    EXPECT_TRUE(TestSupport::waitUntil([&] { return !label->isCut(); })) << where;
                }
            EXPECT_GE(titles, 1) << where;
        }
    }
}

// The type's title and the page's buttons share a line only while it has room for the whole
// title beside every button; where not, the buttons go under the title, and come back once the
// page is wide enough again. The choice rests on widths the move does not change, so it holds
// on either side of its edge and does not swing while the layouts settle.
TEST_F(PlayStoreImagesAtTextSizes, ButtonsGoUnderTheTitleOnlyWhileItsLineLacksRoom) {
    const struct {
        const char *catalogue;
        double scale;
        // With the page as narrow as its other rows let it go.
        bool besideAtTheNarrowest;
    } cases[] = {
        {"", 1.0, true},
        {"", VeskTextScale::steps.back(), true},
        {"dovenrik_en", VeskTextScale::steps.back(), false},
        {"dovenrik_es", 1.0, false},
        {"dovenrik_es", VeskTextScale::steps.back(), false},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        defaults().setNumber(VeskSettings::textScaleKey, c.scale);
        ShownImages shown;
        StoreImagesPage &section = *shown.section;
        const std::string where = std::string(c.catalogue) + " " + VeskTextScale::percentText(c.scale).toStdString();
        const QString titleText = playStoreImageTypeTitle(ImgType::phoneScreenshots);
        const VeskLabel *title = nullptr;
        for (const VeskLabel *label : section.findChildren<VeskLabel *>())
            if (label->text() == titleText && label->isVisible()) title = label;
        ASSERT_NE(title, nullptr) << where;
        const QList<QWidget *> buttons{section.removeAllButton(), section.addButton()};
        const auto spanOf = [&](const QWidget *widget) { return QRect(widget->mapTo(&section, QPoint()), widget->size()); };
        const auto beside = [&] {
            const QRect heading = spanOf(title);
            const QRect add = spanOf(section.addButton());
            return add.top() < heading.bottom() && heading.top() < add.bottom();
        };
        const auto showsWhole = [&](int width) {
            section.resize(width, 860);
            QCoreApplication::processEvents();
            EXPECT_EQ(section.width(), width) << where << ": the page grows no wider than its window";
            EXPECT_TRUE(TestSupport::waitUntil([&] { return !title->isCut(); })) << where << " at " << width;
            for (const QWidget *button : buttons) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << where << " at " << width;
                EXPECT_LE(spanOf(button).right(), section.width()) << where << " at " << width;
            }
        };

        showsWhole(section.minimumSizeHint().width());
        EXPECT_EQ(beside(), c.besideAtTheNarrowest) << where;
        if (!c.besideAtTheNarrowest) {
            for (const QWidget *button : buttons)
                EXPECT_GT(spanOf(button).top(), spanOf(title).bottom()) << where << ": under the title";
        }
        showsWhole(2400);
        EXPECT_TRUE(beside()) << where << ": back beside the title with room";

        // At the edge and a pixel short of it: beside exactly while the line has its own width
        // for the title and the buttons, and a second round of events moves nothing.
        const QWidget *line = section.addButton()->parentWidget();
        int narrow = section.minimumSizeHint().width();
        int wide = 2400;
        while (wide - narrow > 1) {
            const int middle = (narrow + wide) / 2;
            showsWhole(middle);
            (beside() ? wide : narrow) = middle;
        }
        for (const int width : {wide, wide - 1}) {
            showsWhole(width);
            const bool settled = beside();
            const QRect add = spanOf(section.addButton());
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_EQ(settled, line->width() >= line->sizeHint().width()) << where << " at " << width;
            EXPECT_EQ(spanOf(section.addButton()), add) << where << " at " << width;
        }
    }
}

TEST(PlayStoreImagesView, ReorderAndDropNeedListingsRoomAndAQuietController) {
    // No listing: nothing can be added and the warning says why.
    {
        ShownImages bare(false);
        EXPECT_EQ(bare.section->target().language, QString());
        EXPECT_TRUE(bare.section->localeChips().isEmpty());
        EXPECT_FALSE(bare.section->addButton()->isEnabled());
        EXPECT_FALSE(bare.section->removeAllButton()->isEnabled());
        ASSERT_FALSE(bare.section->noticeTexts().isEmpty());
        EXPECT_TRUE(bare.section->noticeTexts().first().startsWith(QStringLiteral("이 패키지에는 스토어 설명(언어)이 없습니다.")));
    }
    ShownImages shown;
    const QString png = shown.rig.png(QStringLiteral("drop.png"));
    // A full type refuses the drop before the files are read, and the frame says why.
    shown.c().images().setImageType(ImgType::icon);
    EXPECT_TRUE(shown.section->isFull());
    EXPECT_FALSE(dropImageFiles(*shown.section->dropArea(), {png}));
    EXPECT_EQ(shown.section->dropLabel(false), QStringLiteral("더 담을 수 없습니다 (편집할 수 없거나 최대 장수입니다)"));
    EXPECT_EQ(imageRowIDs(shown.c(), imagesKo, ImgType::icon), QStringList{QStringLiteral("i")});

    // With room, the dropped file lands behind the others.
    shown.c().images().setImageType(ImgType::phoneScreenshots);
    EXPECT_EQ(shown.section->dropLabel(true), QStringLiteral("여기에 놓으면 ko-KR · 휴대전화 스크린샷 에 담습니다"));
    EXPECT_TRUE(dropImageFiles(*shown.section->dropArea(), {png}));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return shown.c().images().imageRows(imagesKo, ImgType::phoneScreenshots).size() == 4; }));
    EXPECT_TRUE(imageRowIDs(shown.c(), imagesKo, ImgType::phoneScreenshots).last().startsWith(QStringLiteral("local:")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown.c().status().busyAction().isEmpty(); }));

    // While another action holds the controller, the images stay as they are.
    std::optional<PlayEditGate::Lease> lease = shown.rig.console.gate.tryAcquire(PlayEditGate::Holder::upload);
    ASSERT_TRUE(lease);
    PlayStoreReleaseDraft draft;
    draft.packageName = shown.rig.console.api.package;
    draft.track = QStringLiteral("qa");
    draft.versionCodes = {QStringLiteral("13")};
    draft.status = PlayStoreTrackStatus::of(PlayStoreTrackStatus::Kind::completed);
    shown.c().publishing().releaseToTrack(draft);
    ASSERT_FALSE(shown.c().status().busyAction().isEmpty());
    EXPECT_FALSE(shown.section->source().canEdit());
    EXPECT_FALSE(shown.section->addButton()->isEnabled());
    EXPECT_FALSE(shown.section->revertButton()->isVisibleTo(shown.section.get()));
    EXPECT_FALSE(shown.section->reorderHint()->isVisibleTo(shown.section.get()));
    EXPECT_FALSE(shown.section->grid()->removeButton(QStringLiteral("a")));
    EXPECT_FALSE(dropImageFiles(*shown.section->dropArea(), {png}));
    const QStringList before = imageRowIDs(shown.c(), imagesKo, ImgType::phoneScreenshots);
    TestSupport::dragShotTile(*shown.section->grid(), QStringLiteral("a"), {QStringLiteral("c")});
    EXPECT_EQ(imageRowIDs(shown.c(), imagesKo, ImgType::phoneScreenshots), before);
    lease.reset();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown.c().status().busyAction().isEmpty(); }));
}

TEST(PlayStoreImagesView, TheGalleryStopsAtBothEndsAndDescribesTheImageShown) {
    ShownImages shown;
    StoreImagesPage &section = *shown.section;
    PlayStoreImagesSource &source = PlayStoreImagesSource::of(section);
    StoreShotList &grid = *section.grid();
    const QPoint centre = grid.tile(QStringLiteral("b"))->mapTo(&grid, grid.tile(QStringLiteral("b"))->rect().center());
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre);
    QTest::mouseMove(&grid, centre + QPoint(3, 0)); // within the 4 points a click may wander
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre + QPoint(3, 0));
    EXPECT_EQ(section.mode(), StoreImagesPage::Mode::gallery);
    StoreShotGallery &gallery = *source.gallery();
    EXPECT_EQ(gallery.counterText(), QStringLiteral("2 / 3"));
    EXPECT_FALSE(section.sizeTabs()->isVisibleTo(&section)) << "the size choice is the grid's";
    EXPECT_EQ(gallery.detailKeys(), QStringList({"언어", "종류", "상태"}));
    EXPECT_EQ(gallery.detailValues().at(2), QStringLiteral("Google Play 에 있음"));
    EXPECT_TRUE(source.reuploadButton());

    const struct {
        int from;
        bool next;
        int shown;
    } steps[] = {{2, true, 2}, {0, false, 0}, {7, false, 1}};
    for (const auto &s : steps) {
        section.setSelectedIndex(s.from);
        s.next ? gallery.showNext() : gallery.showPrevious();
        EXPECT_EQ(section.shownIndex(), s.shown) << s.from << (s.next ? " next" : " previous");
    }
    section.setSelectedIndex(7); // beyond the end after a removal: the last shows
    EXPECT_EQ(gallery.counterText(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(gallery.nextButton()->isEnabled());
    EXPECT_TRUE(gallery.previousButton()->isEnabled());

    // A new file is described as such and offers no re-upload.
    const QString path = shown.rig.addImage(imagesKo, ImgType::phoneScreenshots, "new.png");
    ASSERT_FALSE(path.isEmpty());
    section.setSelectedIndex(3);
    EXPECT_EQ(gallery.detailValues().at(0), QStringLiteral("새 파일"));
    EXPECT_EQ(gallery.detailValues().at(2), QStringLiteral("추가 예정 (적용할 때 올림)"));
    EXPECT_FALSE(source.reuploadButton());

    // A Google Play image replaced by a file keeps its place and says so.
    source.reuploadWith(QStringLiteral("a"), shown.rig.png(QStringLiteral("again.png")));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return shown.c().images().imageRows(imagesKo, ImgType::phoneScreenshots).first().item.kind ==
               PlayStoreImageItem::Kind::restaged;
    }));
    section.setSelectedIndex(0);
    EXPECT_EQ(gallery.detailValues().at(2), QStringLiteral("원본 파일로 다시 올림"));
    const StoreShotEntry entry = section.entries().first();
    EXPECT_EQ(StoreShotCaption::tagTexts(entry), QStringList({"추가 예정", "다시 올림"}));
}

// Pictures being fitted show where they will land, with how many are done; the page takes no
// other drop meanwhile and says why; another language names the list they go to. The count
// moves as each picture is staged, and the line goes once they have their place.
TEST(PlayStoreImagesView, APictureFitUnderWayShowsWhereItWillLandWithItsCount) {
    ShownImages shown;
    StoreImagesPage &section = *shown.section;
    const QStringList pictures{shown.rig.png(QStringLiteral("new-1.png"), 1080, 1920),
                               shown.rig.png(QStringLiteral("new-2.png"), 1080, 1920)};
    QStringList seen;
    QObject::connect(&shown.c().images(), &PlayStoreReleaseImages::imagesChanged, &section, [&] {
        if (!section.noticeTexts().isEmpty()) seen << section.noticeTexts().first();
    });
    std::optional<QCoro::Task<void>> adding;
    {
        HeldPool hold(storePictureQueue().pool());
        adding.emplace(shown.c().images().addImageFiles(pictures, imagesKo, ImgType::phoneScreenshots, false));
        ASSERT_FALSE(section.noticeTexts().isEmpty());
        EXPECT_EQ(section.noticeTexts().first(), QStringLiteral("그림 2장을 규격에 맞추는 중입니다 (0/2). 끝나면 여기에 담깁니다."));
        EXPECT_FALSE(section.canAdd());
        EXPECT_EQ(section.dropLabel(false), ImageFitRun::busyRefusal());
        shown.c().drafts().setSelectedLanguage(QStringLiteral("en-US"));
        ASSERT_FALSE(section.noticeTexts().isEmpty());
        EXPECT_EQ(section.noticeTexts().first(),
                  QStringLiteral("ko-KR · 휴대전화 스크린샷 에 담을 그림 2장을 규격에 맞추는 중입니다 (0/2)."));
        shown.c().drafts().setSelectedLanguage(imagesKo);
    }
    SyncWait::run(std::move(*adding));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return section.entries().size() == 5; }));
    EXPECT_TRUE(seen.contains(QStringLiteral("그림 2장을 규격에 맞추는 중입니다 (1/2). 끝나면 여기에 담깁니다.")))
        << seen.join(u'|').toStdString();
    for (const QString &notice : section.noticeTexts())
        EXPECT_FALSE(notice.contains(QStringLiteral("맞추는 중"))) << notice.toStdString();
    EXPECT_TRUE(section.canAdd());
}
