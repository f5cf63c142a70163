#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "storeimages/views/StoreImagesPage.h"
#include "releaseeditor/views/StoreShotCompareWindow.h"
#include "storeimages/StorePreviewImages.h"
#include "platform/OffThreadTask.h"
#include "storeimages/views/StoreShotDropArea.h"
#include "storeimages/views/StoreShotGallery.h"
#include "storeimages/views/StoreShotList.h"
#include "support/ShotListDrag.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotReorder.h"
#include "storeimages/views/StoreImageTemplates.h"
#include "support/ScopedCatalogue.h"
#include "support/AtSpiSession.h"
#include "support/TestSupport.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"
#include "support/store/StoreShotsWorld.h"
#include "support/store/StoreListingWorld.h"
#include "releaseeditor/views/StoreTextSection.h"

#include <QJsonObject>
#include <QMenu>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString iphone = QStringLiteral("APP_IPHONE_67");

// Files from the file manager, dropped where the shots are.
bool dropFiles(QWidget &target, const QStringList &paths) {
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

// Windows closed with deleteLater go once the loop gets to their deletion.
bool deletedLater(const QPointer<StoreShotCompareWindow> &window) {
    return TestSupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    });
}

struct ShownSection {
    StoreShotsWorld world;
    std::unique_ptr<StoreImagesPage> section;
    explicit ShownSection(const QString &state = QStringLiteral("PREPARE_FOR_SUBMISSION")) : world(state) {
        world.load();
        section.reset(StoreScreenshotsSource::makePage(world.controller->parts(), world.images));
        section->resize(1280, 800);
        section->show();
        QCoreApplication::processEvents();
    }
    StoreScreenshotsSource &source() const { return StoreScreenshotsSource::of(*section); }
};

} // namespace

TEST(StoreShotReorder, movesTheDraggedShotIntoTheTargetsPlace) {
    const struct {
        int from, onto;
        const char *expected;
    } cases[] = {
        {2, 0, "3 1 2 4 5"},
        {0, 2, "2 3 1 4 5"},
        {4, 3, "1 2 3 5 4"},
        {1, 1, "1 2 3 4 5"},
    };
    const QStringList order{"1", "2", "3", "4", "5"};
    for (const auto &c : cases) {
        StoreShotReorder reorder;
        ASSERT_TRUE(reorder.begin(order.at(c.from), order, c.from));
        reorder.moveOnto(order.at(c.onto));
        const std::optional<StoreShotReorder::Result> result = reorder.finish();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->order.join(u' ').toStdString(), c.expected) << c.from << " onto " << c.onto;
        // The shot shown large is followed to its new place.
        EXPECT_EQ(result->order.at(*result->selected), order.at(c.from)) << c.from << " onto " << c.onto;
        EXPECT_FALSE(reorder.isDragging());
    }
}

TEST(StoreShotReorder, aWorkingOrderThatNoLongerListsTheShotsIsNotUsed) {
    const QStringList keys{"a", "b", "c"};
    EXPECT_EQ(StoreShotReorder::ordered(keys, QStringList{"c", "a", "b"}), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(StoreShotReorder::ordered(keys, QStringList{"c", "a"}), keys);      // one was added
    EXPECT_EQ(StoreShotReorder::ordered(keys, QStringList{"c", "x", "a", "b"}), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(StoreShotReorder::ordered(keys, std::nullopt), keys);
    StoreShotReorder reorder;
    EXPECT_FALSE(reorder.begin("z", keys, 0)) << "a key outside the list starts nothing";
    EXPECT_FALSE(reorder.finish().has_value());
}

// Both store pages write a finished drag through the same rule: only an order that names every
// row once and changes something is written.
TEST(StoreShotReorder, aFinishedOrderIsWrittenOnlyWhenItNamesEveryRowOnceAndMoves) {
    struct Row {
        QString key;
        QString item;
        QString id() const { return key; }
    };
    const QList<Row> rows{{"a", "A"}, {"b", "B"}, {"c", "C"}};
    const struct {
        QStringList order;
        std::optional<QList<QString>> written;
    } cases[] = {
        {{"c", "a", "b"}, QList<QString>{"C", "A", "B"}},
        {{"c", "x", "a", "b"}, QList<QString>{"C", "A", "B"}}, // a key no row has is passed over
        {{"a", "b", "c"}, std::nullopt},                       // nothing moved
        {{"c", "a"}, std::nullopt},                            // a row came meanwhile
        {{"a", "a", "b"}, std::nullopt},                       // a key twice never writes a row twice
        {{"c", "c", "a", "b"}, QList<QString>{"C", "A", "B"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreShotReorder::reordered(rows, c.order), c.written) << c.order.join(u' ').toStdString();
}

TEST(StoreScreenshotsView, reorderingNeedsAnEditableVersionAndAForeignDragNeverReorders) {
    ShownSection locked(QStringLiteral("IN_REVIEW"));
    EXPECT_FALSE(locked.section->canReorder());
    TestSupport::dragShotTile(*locked.section->grid(), QStringLiteral("K3"), {QStringLiteral("K1")});
    EXPECT_EQ(locked.world.rowKeys(QStringLiteral("ko")), StoreShotsWorld::seededShots(QStringLiteral("ko")));
    EXPECT_TRUE(locked.section->noticeTexts().contains(QStringLiteral("심사 중 상태에서는 스크린샷을 바꿀 수 없습니다.")));
    EXPECT_FALSE(locked.section->addButton()->isEnabled());
    EXPECT_FALSE(locked.section->removeAllButton()->isEnabled());

    // A shot dragged out of another list carries that list's mark, not this one's.
    ShownSection shown;
    StorePreviewImages images;
    StoreShotList other(StoreShotList::Style::grid, images);
    std::unique_ptr<QMimeData> foreign(other.dragData(QStringLiteral("K3")));
    StoreShotList &grid = *shown.section->grid();
    QDragEnterEvent enter(TestSupport::shotCellCentre(grid, QStringLiteral("K3")), Qt::MoveAction, foreign.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&grid, &enter);
    EXPECT_FALSE(grid.reorder().isDragging());
    EXPECT_FALSE(shown.world.controller->shots().hasShotEdit(QStringLiteral("ko"), iphone));
}

TEST(StoreScreenshotsView, aClickOnATileOpensTheGalleryAtThatShot) {
    ShownSection shown;
    StoreShotList &grid = *shown.section->grid();
    const QPoint centre = grid.tile(QStringLiteral("K4"))->mapTo(&grid, grid.tile(QStringLiteral("K4"))->rect().center());
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre);
    QTest::mouseMove(&grid, centre + QPoint(3, 0)); // within the 4 points a click may wander
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre + QPoint(3, 0));
    EXPECT_EQ(shown.section->mode(), StoreImagesPage::Mode::gallery);
    EXPECT_EQ(shown.section->selectedIndex(), 3);
    EXPECT_EQ(shown.source().gallery()->counterText(), QStringLiteral("4 / 5"));
    EXPECT_FALSE(shown.world.controller->shots().hasShotEdit(QStringLiteral("ko"), iphone));
    // Previous and next wrap around the list.
    const struct {
        int from;
        bool next;
        int expected;
    } steps[] = {{4, true, 0}, {0, false, 4}, {2, true, 3}};
    for (const auto &s : steps) {
        shown.section->setSelectedIndex(s.from);
        s.next ? shown.source().gallery()->showNext() : shown.source().gallery()->showPrevious();
        EXPECT_EQ(shown.section->selectedIndex(), s.expected) << s.from << (s.next ? " next" : " previous");
    }
}

TEST(StoreScreenshotsView, droppedFilesAreStagedOnlyWhileTheListTakesMore) {
    ShownSection shown;
    StoreReleaseController &controller = *shown.world.controller;
    const QDir dir(shown.world.dir.path());
    const QString png = dir.filePath(QStringLiteral("new-shot.png"));
    TestSupport::writeFile(png, TestSupport::solidPng(Qt::darkCyan, 1290, 2796));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    TestSupport::writeFile(text, "not a picture");

    // Dropped on a tile, the files reach the area around the grid.
    QWidget *onGrid = shown.section->grid()->tile(QStringLiteral("K2"));
    EXPECT_TRUE(dropFiles(*onGrid, {png}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown.world.rowKeys(QStringLiteral("ko")).size() == 6; }));
    EXPECT_TRUE(shown.world.rowKeys(QStringLiteral("ko")).last().startsWith(QStringLiteral("local:")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown.section->grid()->tiles().size() == 6; }));

    EXPECT_TRUE(dropFiles(*shown.section->dropArea(), {text}));
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return controller.status().errorText().startsWith(QStringLiteral("PNG 또는 JPEG 만")); }));
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")).size(), 6);

    // Ten shots: the drop is refused and the frame says why.
    QList<StoreShotItem> ten;
    for (const StoreShotRow &row : controller.shots().shotRows(QStringLiteral("ko"), iphone))
        ten << row.item;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("more-%1.png").arg(i);
        ten << StoreShotItem::local(dir.filePath(name), name);
    }
    controller.shots().setShotRows(ten, QStringLiteral("ko"), iphone);
    EXPECT_FALSE(shown.section->canAdd());
    EXPECT_FALSE(dropFiles(*shown.section->dropArea(), {png}));
    EXPECT_EQ(shown.section->dropLabel(false), QStringLiteral("더 담을 수 없습니다 (편집할 수 없는 상태이거나 10장입니다)"));
    EXPECT_FALSE(shown.section->addButton()->isEnabled());
}

TEST(StoreScreenshotsView, theCompareWindowIsOneAtATimeAndGoesWhenClosed) {
    ShownSection shown;
    shown.section->setSelectedIndex(4);
    shown.source().openCompare();
    QPointer<StoreShotCompareWindow> first = shown.source().compareWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(StoreShotCompareWindow::current(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->positionCount(), 5);
    EXPECT_EQ(first->currentIndex(), 4);
    EXPECT_EQ(first->gridShots().size(), 3);

    // A second opening replaces the first, which is hidden now and deleted later.
    shown.source().openCompare();
    QPointer<StoreShotCompareWindow> second = shown.source().compareWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(deletedLater(first));

    // Escape closes; the section shows the position the window was at.
    second->showNext(); // from 5 back round to 1
    QTest::keyClick(second.data(), Qt::Key_Escape);
    EXPECT_EQ(shown.section->selectedIndex(), 0);
    EXPECT_EQ(StoreShotCompareWindow::current(), nullptr);
    EXPECT_TRUE(deletedLater(second));
}

TEST(StoreScreenshotsView, comparingLanguagesStepsEveryLanguageAndEditsTheOneEnlarged) {
    ShownSection shown;
    shown.section->setSelectedIndex(2);
    shown.source().openCompare();
    QPointer<StoreShotCompareWindow> window = shown.source().compareWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleText(), QStringLiteral("3 / 5 · 모든 언어의 같은 순서"));
    // ja has two shots: nothing of it shows at position 3, and its tile does not enlarge.
    window->focusLocale(QStringLiteral("ja"));
    EXPECT_FALSE(window->focusedLocale().has_value());
    const struct {
        int presses;
        Qt::Key key;
        int expected;
    } steps[] = {{1, Qt::Key_Left, 1}, {2, Qt::Key_Left, 4}, {1, Qt::Key_Right, 0}};
    for (const auto &s : steps) {
        for (int i = 0; i < s.presses; ++i)
            QTest::keyClick(window.data(), s.key);
        EXPECT_EQ(window->currentIndex(), s.expected);
    }
    window->showNext(); // position 2: every language has one
    window->focusLocale(QStringLiteral("ja"));
    ASSERT_EQ(window->focusedLocale(), QStringLiteral("ja"));
    EXPECT_EQ(window->titleText(), QStringLiteral("ja · 2 / 5"));
    QTest::keyClick(window.data(), Qt::Key_Escape); // back to the grid only
    EXPECT_FALSE(window->focusedLocale().has_value());
    EXPECT_EQ(StoreShotCompareWindow::current(), window.data());
    window->focusLocale(QStringLiteral("ja"));
    window->editButton()->click();
    EXPECT_EQ(shown.world.controller->drafts().selectedLocale(), QStringLiteral("ja"));
    EXPECT_EQ(shown.section->selectedIndex(), 1);
    EXPECT_EQ(shown.source().locale(), QStringLiteral("ja"));
    EXPECT_EQ(StoreShotCompareWindow::current(), nullptr);
    EXPECT_TRUE(deletedLater(window));
}

TEST(StoreScreenshotsView, closingThePageTakesItsComparisonWithIt) {
    auto shown = std::make_unique<ShownSection>();
    shown->source().openCompare();
    QPointer<StoreShotCompareWindow> window = shown->source().compareWindow();
    ASSERT_TRUE(window);
    shown->section.reset();
    EXPECT_EQ(StoreShotCompareWindow::current(), nullptr);
    EXPECT_TRUE(deletedLater(window));
}

// Forty languages of full-size shots: each picture is asked for once, at the size of its tile,
// and its arrival repaints that tile only; no tile is made again and nothing is asked again.
// Shots on the store and files on this machine alike: a file's header says its shape before its
// picture comes, in a ratio a little apart from that of the picture decoded smaller.
TEST(StoreShotCompareWindow, manyLanguagesLoadEachPictureOnceAtTileSize) {
    struct Asked {
        QUrl url;
        int side;
    };
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    {
        QImage phone(1290, 2796, QImage::Format_RGB32);
        phone.fill(Qt::darkGray);
        ASSERT_TRUE(phone.save(files.filePath(QStringLiteral("phone.png"))));
    }
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "files" : "store");
        auto asked = std::make_shared<QList<Asked>>();
        StorePreviewImages images([asked](QUrl url, int side) -> QCoro::Task<std::optional<QImage>> {
            asked->append({url, side});
            // A phone shot, as a decoder fitting it to the side would give it.
            // The second position's shots in a colour of their own, so a tile showing the first's is seen.
            const QColor colour = url.path().endsWith(QStringLiteral("/1.png")) ? Qt::darkMagenta : Qt::darkCyan;
            auto decoding = runOffThread([side, colour] {
                QImage picture =
                    QImage(QSize(1290, 2796).scaled(side, side, Qt::KeepAspectRatio), QImage::Format_RGB32);
                picture.fill(colour);
                return picture;
            });
            co_return (co_await decoding).valueOr(QImage());
        });
        QList<StoreShotCompareColumn> columns;
        for (int i = 0; i < 40; ++i) {
            const QString locale = QStringLiteral("l%1").arg(i);
            QList<StoreShotEntry> shots;
            for (int n = 0; n < 2; ++n) {
                StoreShotEntry shot;
                shot.key = locale + QString::number(n);
                if (local) {
                    const QString path = files.filePath(QStringLiteral("%1/%2.png").arg(locale).arg(n));
                    QDir().mkpath(QFileInfo(path).path());
                    QFile::copy(files.filePath(QStringLiteral("phone.png")), path);
                    shot.largeURL = QUrl::fromLocalFile(path);
                } else {
                    shot.largeURL = QUrl(QStringLiteral("https://shots.example/%1/%2.png").arg(locale).arg(n));
                }
                shot.fileName = QStringLiteral("%1.png").arg(n);
                shots << shot;
            }
            columns << StoreShotCompareColumn{locale, QString(), shots};
        }
        QPointer<StoreShotCompareWindow> window =
            StoreShotCompareWindow::open(nullptr, 0, QStringLiteral("l0"), {}, images);
        // Watched before the first ask: work that has ended by the time it is awaited hands its
        // picture back at once, inside the ask.
        QSignalSpy arrived(&images, &StorePreviewImages::loaded);
        window->setColumns(columns, 1.6); // the shape the type gives until a picture says otherwise
        ASSERT_TRUE(TestSupport::waitUntil([&] { return arrived.count() >= 40; }));
        const QList<QAbstractButton *> tiles = window->gridShots();
        ASSERT_EQ(tiles.size(), 40);
        QCoreApplication::processEvents();
        EXPECT_EQ(asked->size(), 40);
        EXPECT_EQ(window->pictureRequests(), 40);
        for (const Asked &a : *asked)
            EXPECT_LE(a.side, 512) << a.url.toString().toStdString();
        // The shape the pictures brought placed the tiles again; they are the same tiles.
        EXPECT_EQ(window->gridShots(), tiles);
        EXPECT_NEAR(window->shotAspect(), 1290.0 / 2796.0, 0.01);

        // The next position asks for its own pictures; coming back asks for nothing.
        const QSize tileSize = tiles.first()->size();
        window->showNext();
        EXPECT_EQ(tiles.first()->size(), tileSize) << "a step keeps the grid's shape before the next shots come";
        tiles.first()->grab(); // painted while its next picture is on its way
        ASSERT_TRUE(TestSupport::waitUntil([&] { return arrived.count() >= 80; }));
        EXPECT_EQ(window->gridShots(), tiles) << "stepping gives the same tiles their next shots";
        EXPECT_EQ(tiles.first()->size(), tileSize) << "a step keeps the grid's shape while the next shots come";
        // The tile's picture is put together off the GUI thread once its shot is here.
        const auto centre = [&] {
            const QImage shown = tiles.first()->grab().toImage();
            return shown.pixelColor(shown.rect().center());
        };
        EXPECT_TRUE(TestSupport::waitUntil([&] { return centre() == QColor(Qt::darkMagenta); }))
            << "the tile shows the picture that came";
        window->showPrevious();
        QCoreApplication::processEvents();
        EXPECT_EQ(asked->size(), 80);
        StoreShotCompareWindow::dismiss();
        EXPECT_TRUE(deletedLater(window));
    }
}

TEST(StoreShotCompareWindow, theWidestTilesWinAndTheSmallerColumnCountWinsATie) {
    const struct {
        int languages;
        QSizeF area;
        double aspect;
        StoreShotCompareWindow::GridLayout expected;
    } cases[] = {
        {4, {1000, 600}, 0.5, {4, 235}},
        {1, {1000, 600}, 0.5, {1, 285}},
        {3, {600, 1000}, 2.0, {1, 580}},
        {0, {800, 600}, 1.6, {1, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreShotCompareWindow::gridLayout(c.languages, c.area, c.aspect), c.expected)
            << c.languages << " languages";
}

TEST(StoreScreenshotsView, switchingLanguageOrDisplayTypeShowsThatListFromAPlaceInsideIt) {
    ShownSection shown;
    shown.section->setSelectedIndex(4);
    // The chip of ja: its two shots, the position clamped to the last of them.
    QAbstractButton *ja = nullptr;
    for (QAbstractButton *chip : shown.section->localeChips())
        if (static_cast<StoreShotLocaleChip *>(chip)->code() == QLatin1String("ja")) ja = chip;
    ASSERT_NE(ja, nullptr);
    ja->click();
    EXPECT_EQ(shown.source().locale(), QStringLiteral("ja"));
    EXPECT_EQ(shown.section->selectedIndex(), 1);
    EXPECT_EQ(shown.section->grid()->shownKeys(), (QStringList{"J1", "J2"}));

    // A display type without shots: the empty frames, as many as its shape asks for.
    const struct {
        const char *type;
        int frames;
    } cases[] = {{"APP_IPAD_PRO_3GEN_129", 3}, {"APP_DESKTOP", 2}, {"APP_NOT_A_TYPE", 2}};
    for (const auto &c : cases) {
        QComboBox *picker = shown.source().displayTypePicker();
        const QString name = QString::fromLatin1(c.type);
        if (picker->findData(name) >= 0) {
            picker->setCurrentIndex(picker->findData(name));
            emit picker->activated(picker->findData(name));
        } else {
            shown.world.controller->shots().setShotDisplayType(name);
        }
        EXPECT_EQ(shown.source().displayType(), name);
        EXPECT_EQ(shown.section->selectedIndex(), 0) << c.type;
        ASSERT_NE(shown.section->emptyState(), nullptr);
        const QList<StoreImageTemplates *> templates = shown.section->emptyState()->findChildren<StoreImageTemplates *>();
        ASSERT_EQ(templates.size(), 1) << c.type;
        EXPECT_EQ(templates.first()->frames().size(), c.frames) << c.type;
        EXPECT_TRUE(templates.first()->frames().first()->isEnabled()) << c.type;
        // Numbered as the store counts screenshots, from 1.
        EXPECT_EQ(templates.first()->frames().first()->title(), QStringLiteral("스크린샷 1")) << c.type;
        EXPECT_EQ(templates.first()->frames().last()->title(), QStringLiteral("스크린샷 %1").arg(c.frames)) << c.type;
    }
    EXPECT_EQ(shown.source().aspect(), 1.6);
    EXPECT_FALSE(shown.source().isPortrait());
}

TEST(StoreScreenshotsView, choosingAPlatformOpensItsNewestVersion) {
    const auto version = [](const char *id, const char *platform, std::optional<const char *> created) {
        StoreVersion v;
        v.id = QString::fromLatin1(id);
        v.platform = QString::fromLatin1(platform);
        if (created) v.createdDate = QDateTime::fromString(QString::fromLatin1(*created), Qt::ISODate);
        return v;
    };
    const QList<StoreVersion> versions{
        version("old-mac", "MAC_OS", "2025-01-01T00:00:00Z"),
        version("undated-mac", "MAC_OS", std::nullopt),
        version("new-mac", "MAC_OS", "2026-05-01T00:00:00Z"),
        version("ios", "IOS", "2026-01-01T00:00:00Z"),
        version("tv-a", "TV_OS", std::nullopt),
        version("tv-b", "TV_OS", std::nullopt),
    };
    const struct {
        const char *platform;
        std::optional<QString> expected;
    } cases[] = {{"MAC_OS", QStringLiteral("new-mac")}, {"IOS", QStringLiteral("ios")},
                 {"TV_OS", QStringLiteral("tv-a")}, {"VISION_OS", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(StoreScreenshotsSource::latestVersionID(versions, QString::fromLatin1(c.platform)), c.expected)
            << c.platform;
}

TEST(StoreScreenshotsView, reorderingTheGalleryStripKeepsTheShownShotShown) {
    ShownSection shown;
    shown.section->setMode(StoreImagesPage::Mode::gallery);
    shown.section->setSelectedIndex(1); // K2
    QCoreApplication::processEvents();
    StoreShotList &strip = *shown.source().gallery()->strip();
    ASSERT_EQ(strip.tiles().size(), 5);
    TestSupport::dragShotTile(strip, QStringLiteral("K2"), {QStringLiteral("K4")});
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K1", "K3", "K4", "K2", "K5"}));
    EXPECT_EQ(shown.section->selectedIndex(), 3);
    EXPECT_EQ(shown.source().gallery()->counterText(), QStringLiteral("4 / 5"));
    // A click on a thumbnail shows that shot, and the page stays in the gallery.
    StoreShotTile *first = strip.tile(QStringLiteral("K1"));
    const QPoint centre = first->mapTo(&strip, first->rect().center());
    QTest::mouseClick(&strip, Qt::LeftButton, {}, centre);
    EXPECT_EQ(shown.section->selectedIndex(), 0);
    EXPECT_EQ(shown.section->mode(), StoreImagesPage::Mode::gallery);
}

// The grid's surroundings ask its layout (as any layout asks a widget that has one) for the height
// its tiles take at a width, and the grid lays its tiles out for the width it gets. Inside a
// resizable scroll area both run inside each other's resize: when the height asked for came from
// the tiles of the last width rather than of the width asked about, the area and the grid passed
// two sizes back and forth until the stack ran out.
TEST(StoreShotList, TheHeightAskedForAWidthIsTheHeightTheGridTakesThere) {
    StorePreviewImages images;
    QList<StoreShotEntry> entries;
    for (int i = 0; i < 10; ++i)
        entries << StoreShotEntry{
            QStringLiteral("S%1").arg(i),  std::nullopt, std::nullopt, QStringLiteral("shot-%1.png").arg(i),
            StoreShotEntry::State::staged, false,        std::nullopt};
    // The grid on a page of its own, as its scroll area holds it.
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *grid = new StoreShotList(StoreShotList::Style::grid, images);
    column->addWidget(grid);
    column->addStretch(1);
    grid->setEntries(entries, 0.46);
    grid->setColumnCount(7);
    page.show();
    const auto laidOutHeight = [grid] {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::sendPostedEvents();
        int bottom = 0;
        for (StoreShotTile *tile : grid->tiles())
            bottom = std::max(bottom, tile->parentWidget()->geometry().bottom() + 1);
        return bottom;
    };
    // From each width the grid stands at, asked about a slightly narrower and a wider one, as
    // a scroll area asks with and without its scroll bar.
    for (int width = 900; width <= 1400; width += 7) {
        for (const int other : {width - 14, width + 14}) {
            page.resize(width, page.heightForWidth(width));
            laidOutHeight();
            const int asked = page.heightForWidth(other);
            EXPECT_EQ(grid->heightForWidth(other), asked) << "at " << width << ", asked about " << other;
            page.resize(other, asked);
            EXPECT_EQ(laidOutHeight(), asked) << "at " << width << ", asked about " << other;
            EXPECT_EQ(page.heightForWidth(other), asked) << "at " << width << ", asked about " << other;
            if (HasFailure()) return;
        }
    }
}

TEST(StoreScreenshotsView, aToastOrAShotTakenOutLeavesTheChipsAndTheOtherTilesInPlace) {
    ShownSection shown;
    StoreReleaseController &c = *shown.world.controller;
    const QList<QAbstractButton *> chips = shown.section->localeChips();
    const QList<StoreShotTile *> tiles = shown.section->grid()->tiles();
    ASSERT_GE(tiles.size(), 2);
    c.status().clearToast();
    EXPECT_EQ(shown.section->localeChips(), chips);
    EXPECT_EQ(shown.section->grid()->tiles(), tiles);

    // One shot out: its language's chip counts one fewer in place, the other tiles stay as they are.
    StoreShotLocaleChip *current = nullptr;
    for (QAbstractButton *chip : chips)
        if (static_cast<StoreShotLocaleChip *>(chip)->code() == shown.source().locale()) current = static_cast<StoreShotLocaleChip *>(chip);
    ASSERT_NE(current, nullptr);
    const int count = current->count();
    shown.section->removeShot(tiles.first()->entry().key);
    EXPECT_EQ(shown.section->localeChips(), chips);
    EXPECT_EQ(current->count(), count - 1);
    EXPECT_TRUE(current->isEdited());
    EXPECT_EQ(shown.section->grid()->tiles(), tiles.mid(1));
    EXPECT_EQ(shown.section->grid()->tiles().first()->number(), 1);
}

// In the menu of forty languages, typed letters move the highlight to the language they begin,
// the same letter again to the next one, and Enter chooses it; the typed letters are forgotten
// when the menu opens again. The input interval is made long, so a slow machine's pauses between
// keys never end a word.
TEST(StoreScreenshotsView, typingInTheLanguageMenuMovesToTheLanguage) {
    StoreListingWorld world([](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        // Made before the loop: a range over "list.mid() << item" would run over a destroyed list.
        QStringList codes = StoreTextSection::appStoreLocales().mid(0, 39);
        codes << QStringLiteral("x-40");
        for (const QString &code : std::as_const(codes)) {
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                               QJsonObject{{QStringLiteral("locale"), code}}};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code, QString()};
        }
    });
    world.load();
    StorePreviewImages images;
    std::unique_ptr<StoreImagesPage> page(StoreScreenshotsSource::makePage(world.controller->parts(), images));
    page->resize(1280, 860);
    page->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->languageMenuButton()->isVisible(); }));
    const struct Interval {
        int kept = QApplication::keyboardInputInterval();
        ~Interval() { QApplication::setKeyboardInputInterval(kept); }
    } interval;
    QApplication::setKeyboardInputInterval(600000);
    const struct {
        const char *typed;
        const char *highlighted; // the code the highlighted item leads with
    } cases[] = {
        {"ja", "ja"}, {"J", "ja"}, {"en-g", "en-GB"}, {"f", "fi"}, {"ff", "fr-CA"}, {"fff", "fr-FR"},
        {"ffff", "fi"}, {"zh-hant", "zh-Hant"}, {"x", "x-40"}, {"q", ""},
    };
    for (const auto &c : cases) {
        page->languageMenuButton()->click();
        QMenu *menu = page->languageMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return menu->isVisible(); }));
        QTest::keyClicks(menu, QString::fromLatin1(c.typed));
        const QString shown = menu->activeAction() ? menu->activeAction()->text().section(QLatin1Char(' '), 0, 0) : QString();
        EXPECT_EQ(shown, QString::fromLatin1(c.highlighted)) << c.typed;
        menu->close();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !page->languageMenu(); }));
    }
    page->languageMenuButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->languageMenu() && page->languageMenu()->isVisible(); }));
    QTest::keyClicks(page->languageMenu(), QStringLiteral("sv"));
    QTest::keyClick(page->languageMenu(), Qt::Key_Return);
    EXPECT_EQ(page->target().language, QStringLiteral("sv"));
}

// A shot reordered and taken out with the keys, as a screen reader's user does it: a tile takes
// the focus and says its keys; Ctrl+Right and Ctrl+Left move its shot one place in the page's
// draft exactly as a drag there does, in the grid and in the gallery's strip, with the keys
// staying on it; Delete takes it out. Tiles took no focus and reordering was by drag only.
TEST(StoreScreenshotsView, theKeysReorderAndTakeOutAShotAsTheMouseDoes) {
    ShownSection shown;
    StoreShotList &grid = *shown.section->grid();
    StoreShotTile *k2 = grid.tile(QStringLiteral("K2"));
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(k2);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::ListItem);
    const QString keys = reader->text(QAccessible::Description);
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText))) << keys.toStdString();
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText))) << keys.toStdString();

    k2->setFocus();
    QTest::keyClick(k2, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K1", "K3", "K2", "K4", "K5"}));
    EXPECT_EQ(grid.shownKeys(), (QStringList{"K1", "K3", "K2", "K4", "K5"}));
    ASSERT_NE(grid.tile(QStringLiteral("K2")), nullptr);
    EXPECT_TRUE(grid.tile(QStringLiteral("K2"))->hasFocus());
    QTest::keyClick(grid.tile(QStringLiteral("K2")), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(grid.tile(QStringLiteral("K2")), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K2", "K1", "K3", "K4", "K5"}));
    // At the start there is no place further left.
    QTest::keyClick(grid.tile(QStringLiteral("K2")), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K2", "K1", "K3", "K4", "K5"}));

    // The same in the gallery's strip, the shot shown staying shown.
    shown.section->setMode(StoreImagesPage::Mode::gallery);
    shown.section->setSelectedIndex(0); // K2
    QCoreApplication::processEvents();
    StoreShotList &strip = *shown.source().gallery()->strip();
    strip.tile(QStringLiteral("K2"))->setFocus();
    QTest::keyClick(strip.tile(QStringLiteral("K2")), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K1", "K2", "K3", "K4", "K5"}));
    EXPECT_EQ(shown.section->selectedIndex(), 1);

    shown.section->setMode(StoreImagesPage::Mode::grid);
    QCoreApplication::processEvents();
    StoreShotList &again = *shown.section->grid();
    again.tile(QStringLiteral("K3"))->setFocus();
    QTest::keyClick(again.tile(QStringLiteral("K3")), Qt::Key_Delete);
    EXPECT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K1", "K2", "K4", "K5"}));
}

// The notice that a change is not yet sent is said as it comes, wherever the keys are: the user
// who moves a shot with the keys stays on the tile and still hears it. It appeared unsaid.
TEST(StoreScreenshotsView, theNoticeOfAChangeNotYetSentIsSaidAsItComes) {
    ShownSection shown;
    const QString unsent = QStringLiteral("이 언어의 스크린샷 변경은 아직 보내지 않았습니다");
    for (const QString &text : shown.section->noticeTexts())
        ASSERT_FALSE(text.startsWith(unsent));
    StoreShotTile *k2 = shown.section->grid()->tile(QStringLiteral("K2"));
    ASSERT_NE(k2, nullptr);
    k2->setFocus();
    QTest::keyClick(k2, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const QStringList texts = shown.section->noticeTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const QString &text) { return text.startsWith(unsent); });
    }));
    EXPECT_TRUE(VeskAccessible::lastAnnouncement(shown.section.get()).startsWith(unsent))
        << VeskAccessible::lastAnnouncement(shown.section.get()).toStdString();

    // The same notice for the next move is not news: nothing is said after the mark.
    const QString mark = QStringLiteral("-");
    VeskAccessible::announce(shown.section.get(), mark);
    QTest::keyClick(shown.section->grid()->tile(QStringLiteral("K2")), Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(shown.world.rowKeys(QStringLiteral("ko")), (QStringList{"K1", "K3", "K4", "K2", "K5"}));
    EXPECT_TRUE(VeskAccessible::lastAnnouncement(shown.section.get()).endsWith(QLatin1Char('\n') + mark))
        << VeskAccessible::lastAnnouncement(shown.section.get()).toStdString();
}

// A language chip says what it shows, its code and its count of shots, and the language shown is
// the chip that is checked; the chips come before the list's own controls and its tiles in the
// Tab order, as they stand above them. A chip was heard as its code alone, after the tiles.
TEST(StoreScreenshotsView, theLanguageChipsSayTheirCountAndChoiceAndComeBeforeTheTiles) {
    ShownSection shown;
    const QList<QAbstractButton *> chips = shown.section->localeChips();
    ASSERT_GE(chips.size(), 3);
    QStringList heard;
    for (QAbstractButton *chip : chips) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(chip);
        ASSERT_NE(reader, nullptr);
        const QAccessible::State state = reader->state();
        heard << reader->text(QAccessible::Name) + (state.checkable ? (state.checked ? " [x]" : " [ ]") : " (no state)");
    }
    EXPECT_EQ(heard.join(QStringLiteral(" | ")),
              QStringLiteral("ko, 5장 [x] | en-US, 3장 [ ] | ja, 2장 [ ]"));

    // Another language chosen moves the check.
    chips.at(2)->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return shown.section->target().language == QStringLiteral("ja"); }));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(chips.at(2))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(chips.at(0))->state().checked);

    // In the Tab order: every chip, then the list's view tabs, then the tiles.
    QList<QWidget *> order;
    QWidget *top = shown.section->window();
    for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain())
        if (w->isVisibleTo(top) && (w->focusPolicy() & Qt::TabFocus)) order << w;
    const auto place = [&](QWidget *w) { return order.indexOf(w); };
    StoreShotTile *first = shown.section->grid()->tiles().first();
    for (QAbstractButton *chip : chips) {
        ASSERT_GE(place(chip), 0) << chip->accessibleName().toStdString();
        EXPECT_LT(place(chip), place(shown.section->modeTabs())) << chip->accessibleName().toStdString();
        EXPECT_LT(place(chip), place(first)) << chip->accessibleName().toStdString();
    }
    for (int i = 1; i < chips.size(); ++i)
        EXPECT_LT(place(chips.at(i - 1)), place(chips.at(i)));
}

// A tile moved with the keys tells a screen reader its description only when the description
// changes, as Qt's own bridge passes it on: the list set the same keys' text on every tile at
// each restyle, and a reader heard about four description changes a tile at every move.
TEST(StoreScreenshotsView, aMoveByTheKeysTellsNoTileItsUnchangedDescriptionAgain) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    ShownSection shown;
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.section.get()));
    StoreShotTile *k2 = shown.section->grid()->tile(QStringLiteral("K2"));
    ASSERT_NE(k2, nullptr);
    k2->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return k2->hasFocus(); }));

    const QString described = QStringLiteral("object:property-change:accessible-description");
    AtSpiSession::Listener listener({described, QStringLiteral("object:state-changed:showing")});
    ASSERT_TRUE(listener.ready());
    // Each move lands, in the store's draft and in the tiles shown, before the next key: a key
    // pressed on a list still showing the order before steps from there.
    for (const auto &[key, order] : {std::pair{Qt::Key_Right, QStringList{"K1", "K3", "K2", "K4", "K5"}},
                                     std::pair{Qt::Key_Left, QStringList{"K1", "K2", "K3", "K4", "K5"}}}) {
        QTest::keyClick(shown.section->grid()->tile(QStringLiteral("K2")), key, Qt::ControlModifier);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            QList<StoreShotTile *> inOrder;
            for (const QString &k : order) inOrder << shown.section->grid()->tile(k);
            return shown.world.rowKeys(QStringLiteral("ko")) == order && shown.section->grid()->tiles() == inOrder;
        })) << shown.world.rowKeys(QStringLiteral("ko")).join(u' ').toStdString();
    }
    // The events come in the order sent: once this one is heard, every one of the moves' is in.
    const QString mark = QStringLiteral("끝");
    VeskAccessible::announce(shown.section.get(), mark);
    ASSERT_TRUE(listener.waitFor([&](const AtSpiSession::Listener::Event &e) {
        return e.type == QStringLiteral("object:state-changed:showing") && e.role == QStringLiteral("notification") &&
               e.name.split(QLatin1Char('\n')).contains(mark);
    })) << listener.heard().toStdString();
    QMap<QString, int> told;
    for (const AtSpiSession::Listener::Event &e : listener.events())
        if (e.type == described && e.role == QStringLiteral("list item")) ++told[e.name];
    for (auto tile = told.cbegin(); tile != told.cend(); ++tile)
        EXPECT_LE(tile.value(), 1) << tile.key().toStdString() << "\n" << listener.heard().toStdString();
}
