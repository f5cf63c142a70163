// The one images page as each store gives it: the App Store's screenshots over the editor's listing
// and Google Play's images over the loopback Play API. What the page does the same for both (a drag
// that writes once, the remove-all question and its revert, the file manager's order, forty
// languages, coming to rest where the grid turns into a scroll) is one table with a row per store.

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "releaseeditor/views/StoreReleaseView.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
// StoreTextSection.h holds a QPointer to the sheet, which needs the whole class.
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "storeimages/views/StoreShotControls.h"
#include "storeimages/views/StoreShotList.h"
#include "support/ShotListDrag.h"
#include "support/ScopedCatalogue.h"
#include "support/ShotPageSweep.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/store/StoreShotsWorld.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// The question the page asks, wherever its window stands.
VeskDialog *shownDialog(StoreImagesPage &page) {
    if (auto *dialog = page.findChild<VeskDialog *>(); dialog && dialog->isVisible()) return dialog;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<VeskDialog *>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// ---- The stores ------------------------------------------------------------------------------

// One store's images page over its seeded listing, shown at 1280 × 800.
struct ShownStore {
    virtual ~ShownStore() = default;
    StoreImagesPage &page() const { return *m_page; }
    // The keys of a language's list of the kind shown, in the store's order.
    virtual QStringList keys(const QString &language) = 0;
    // Whether that list has an edit not yet sent.
    virtual bool hasEdit(const QString &language) = 0;

protected:
    void show(StoreImagesPage *page) {
        m_page.reset(page);
        m_page->resize(1280, 800);
        m_page->show();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<StoreImagesPage> m_page;
};

// The App Store: ko holds five iPhone 6.9″ shots (K1…K5), en-US three, ja two.
struct ShownAppStore final : ShownStore {
    StoreShotsWorld world;
    ShownAppStore() {
        world.load();
        show(StoreScreenshotsSource::makePage(world.controller->parts(), world.images));
    }
    // The page goes before the world it shows.
    ~ShownAppStore() override { m_page.reset(); }
    QStringList keys(const QString &language) override { return world.rowKeys(language); }
    bool hasEdit(const QString &language) override {
        return world.controller->shots().hasShotEdit(language, QStringLiteral("APP_IPHONE_67"));
    }
};

// Google Play: ko-KR holds three phone screenshots (a, b, c) and an icon.
struct ShownPlay final : ShownStore {
    ControllerRig rig;
    StorePreviewImages images;
    ShownPlay() {
        rig.console.api.images[QStringLiteral("ko-KR")][QStringLiteral("phoneScreenshots")] =
            consoleImagesOf({"a", "b", "c"}).value(QLatin1String("images")).toArray();
        rig.load();
        rig.c().images().setImageType(PlayStoreImageType::phoneScreenshots);
        show(PlayStoreImagesSource::makePage(rig.c().parts(), images));
    }
    ~ShownPlay() override { m_page.reset(); }
    QStringList keys(const QString &language) override {
        QStringList ids;
        for (const PlayStoreImageRow &row : rig.c().images().imageRows(language, PlayStoreImageType::phoneScreenshots))
            ids << row.id();
        return ids;
    }
    bool hasEdit(const QString &language) override {
        return rig.c().images().hasImageEdits(language, PlayStoreImageType::phoneScreenshots);
    }
};

// A page over a listing in forty languages, at 1280 × 860, with the codes of its languages.
struct FortyLanguages {
    std::unique_ptr<StoreListingWorld> world;
    std::unique_ptr<ControllerRig> rig;
    StorePreviewImages images;
    std::unique_ptr<StoreImagesPage> page;
    QStringList codes;
};

void fortyAppStoreLanguages(FortyLanguages &forty) {
    forty.codes = StoreTextSection::appStoreLocales().mid(0, 39);
    forty.codes << QStringLiteral("x-40");
    const QStringList codes = forty.codes;
    forty.world = std::make_unique<StoreListingWorld>([codes](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        for (const QString &code : codes) {
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                               QJsonObject{{QStringLiteral("locale"), code}}};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code, QString()};
        }
    });
    forty.world->load();
    forty.page.reset(StoreScreenshotsSource::makePage(forty.world->controller->parts(), forty.images));
}

void fortyPlayLanguages(FortyLanguages &forty) {
    forty.rig = std::make_unique<ControllerRig>();
    QJsonArray listings;
    forty.codes = PlayStoreTextSection::listingLanguageCatalogue().mid(0, 40);
    for (const QString &code : std::as_const(forty.codes))
        listings.append(QJsonObject{{QStringLiteral("language"), code}, {QStringLiteral("title"), code}});
    forty.rig->console.api.listings = listings;
    forty.rig->load();
    forty.page.reset(PlayStoreImagesSource::makePage(forty.rig->c().parts(), forty.images));
}

// A page over a listing in the first count of eight languages, none with pictures of the kind
// shown yet, to be staged language by language.
struct EdgePage {
    std::unique_ptr<StoreListingWorld> world;
    std::unique_ptr<ControllerRig> rig;
    StorePreviewImages images;
    std::unique_ptr<StoreImagesPage> page;
    QString folder;
};

const QStringList appStoreEdgeLanguages{QStringLiteral("ko"),    QStringLiteral("en-US"), QStringLiteral("ja"),
                                        QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("es-ES"),
                                        QStringLiteral("it"),    QStringLiteral("zh-Hans")};
const QStringList playEdgeLanguages{QStringLiteral("ko-KR"), QStringLiteral("en-US"), QStringLiteral("ja-JP"),
                                    QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("es-ES"),
                                    QStringLiteral("it-IT"), QStringLiteral("zh-CN")};

void seedEmptyAppStoreLanguages(FakeListingAPI &fake, int count) {
    fake.sets.clear();
    fake.screenshots.clear();
    fake.localizations.clear();
    for (const QString &code : appStoreEdgeLanguages.mid(0, count))
        fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                           QJsonObject{{QStringLiteral("locale"), code}}};
}

void emptyAppStoreLanguages(EdgePage &edge, int count) {
    edge.world = std::make_unique<StoreListingWorld>([count](FakeListingAPI &fake) { seedEmptyAppStoreLanguages(fake, count); });
    edge.world->load();
    edge.page.reset(StoreScreenshotsSource::makePage(edge.world->controller->parts(), edge.images));
    edge.folder = edge.world->dir.path();
}

void emptyPlayLanguages(EdgePage &edge, int count) {
    edge.rig = std::make_unique<ControllerRig>();
    QJsonArray listings;
    for (const QString &language : playEdgeLanguages.mid(0, count))
        listings.append(QJsonObject{{QStringLiteral("language"), language},
                                    {QStringLiteral("title"), QStringLiteral("데모")},
                                    {QStringLiteral("shortDescription"), QStringLiteral("짧게")},
                                    {QStringLiteral("fullDescription"), QStringLiteral("길게")}});
    edge.rig->console.api.listings = listings;
    edge.rig->console.api.images.clear();
    edge.rig->load();
    edge.rig->c().images().setImageType(PlayStoreImageType::phoneScreenshots);
    edge.page.reset(PlayStoreImagesSource::makePage(edge.rig->c().parts(), edge.images));
    edge.folder = edge.rig->folder.path();
}

ShotPageSweep sweepOf(StoreImagesPage &page) {
    ShotPageSweep sweep;
    sweep.chips = [&page] { return page.localeChips(); };
    sweep.language = [&page] { return page.target().language; };
    sweep.addFiles = [&page](const QStringList &paths) { page.addFiles(paths); };
    sweep.entries = [&page] { return page.entries(); };
    sweep.grid = page.grid();
    sweep.images = &page.images();
    return sweep;
}

const QByteArray &iphonePicture() {
    // The iPhone 6.9″ size: it goes in as it is.
    static const QByteArray png = TestSupport::solidPng(QColor(0x44, 0x88, 0xcc), 1290, 2796);
    return png;
}

const QByteArray &phonePicture() {
    static const QByteArray png = TestSupport::solidPng(Qt::darkCyan, 1080, 1920);
    return png;
}

// ---- The table -------------------------------------------------------------------------------

struct DragCase {
    const char *dragged;
    QStringList over;
    QStringList expected; // empty: the draft is left alone
};

struct RemoveAllCase {
    const char *catalogue;
    int count;
    const char *text, *message;
};

struct StoreRow {
    const char *name;
    std::function<std::unique_ptr<ShownStore>()> show;
    QString language;  // the language the page opens on
    int seededCount;   // how many pictures it shows there
    QList<DragCase> drags;
    // The remove-all question: asked in removeAllLanguage (chosen by its chip when it is not the
    // one the page opens on), with the pictures past the count taken out first.
    QString removeAllLanguage;
    QList<RemoveAllCase> removeAllQuestions;
    // Removing all of the list shown, with the third picture chosen: the question, and the notice
    // that the change is not sent yet.
    QString removeAllTitle;
    QString unsentNotice;
    // What else of the store's own shows the emptied list; none when empty.
    std::function<void(StoreImagesPage &)> emptiedOwnParts;
    std::function<void(FortyLanguages &)> forty;
    int fortyPicked; // the place in the menu of the language picked
    // Coming to rest: the languages' pictures, how many a language takes.
    std::function<void(EdgePage &, int languages)> edge;
    const QStringList *edgeLanguages;
    const QByteArray &(*picture)();
    int textSizeFiles;
};

const StoreRow &appStoreRow() {
    static const StoreRow row{
        "AppStore",
        [] { return std::make_unique<ShownAppStore>(); },
        QStringLiteral("ko"),
        5,
        {
            {"K3", {"K1"}, {"K3", "K1", "K2", "K4", "K5"}},
            {"K1", {"K3"}, {"K2", "K3", "K1", "K4", "K5"}},
            {"K5", {"K4", "K2"}, {"K1", "K5", "K2", "K3", "K4"}},
            {"K2", {}, {}},
            {"K2", {"K4", "K3"}, {}}, // away, then onto the shot that took its place
            {"K1", {"K3", "K2"}, {}},
        },
        QStringLiteral("ja"),
        {
            {"", 1, "ja · iPhone 6.9″ 스크린샷 1장을 모두 뺄까요?",
             "「적용」을 누르기 전까지는 App Store Connect 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다."},
            {"dovenrik_en", 1, "Remove the 1 screenshot of ja · iPhone 6.9″?",
             "It stays in App Store Connect until you click “Apply”, and “Revert this language” brings it back."},
            {"dovenrik_en", 2, "Remove all 2 screenshots of ja · iPhone 6.9″?",
             "They stay in App Store Connect until you click “Apply”, and “Revert this language” brings them back."},
            {"dovenrik_es", 1, "¿Quitar la 1 captura de ja · iPhone 6.9″?",
             "Sigue en App Store Connect hasta que hagas clic en «Aplicar», y «Restablecer este idioma» la recupera."},
            {"dovenrik_es", 2, "¿Quitar las 2 capturas de ja · iPhone 6.9″?",
             "Siguen en App Store Connect hasta que hagas clic en «Aplicar», y «Restablecer este idioma» las recupera."},
        },
        QStringLiteral("ko · iPhone 6.9″ 스크린샷 5장을 모두 뺄까요?"),
        QStringLiteral("이 언어의 스크린샷 변경은 아직"),
        {},
        fortyAppStoreLanguages,
        5,
        emptyAppStoreLanguages,
        &appStoreEdgeLanguages,
        iphonePicture,
        10,
    };
    return row;
}

const StoreRow &playRow() {
    static const StoreRow row{
        "GooglePlay",
        [] { return std::make_unique<ShownPlay>(); },
        QStringLiteral("ko-KR"),
        3,
        {
            {"a", {"c"}, {"b", "c", "a"}},
            {"c", {"a"}, {"c", "a", "b"}},
            {"b", {}, {}},
            {"a", {"c", "b"}, {}}, // away and back onto the image that took its place
        },
        QStringLiteral("ko-KR"),
        {
            {"", 1, "ko-KR · 휴대전화 스크린샷 이미지 1장을 모두 뺄까요?",
             "「적용」을 누르기 전까지는 Google Play 에 남아 있고, 「이 언어 되돌리기」로 되살릴 수 있습니다."},
            {"dovenrik_en", 1, "Remove the 1 image of ko-KR · Phone screenshots?",
             "It stays on Google Play until you click “Apply”, and “Revert this language” brings it back."},
            {"dovenrik_en", 2, "Remove all 2 images of ko-KR · Phone screenshots?",
             "They stay on Google Play until you click “Apply”, and “Revert this language” brings them back."},
            {"dovenrik_es", 1, "¿Quitar la 1 imagen de ko-KR · Capturas de pantalla de teléfono?",
             "Sigue en Google Play hasta que hagas clic en «Aplicar», y «Restablecer este idioma» la recupera."},
            {"dovenrik_es", 2, "¿Quitar las 2 imágenes de ko-KR · Capturas de pantalla de teléfono?",
             "Siguen en Google Play hasta que hagas clic en «Aplicar», y «Restablecer este idioma» las recupera."},
        },
        QStringLiteral("ko-KR · 휴대전화 스크린샷 이미지 3장을 모두 뺄까요?"),
        QStringLiteral("이 언어의 이미지 변경은 아직 보내지 않았습니다."),
        // The type column counts the emptied list and marks it edited.
        [](StoreImagesPage &page) {
            int seen = 0;
            for (PlayImageTypeTile *tile : PlayStoreImagesSource::of(page).typeTiles())
                if (tile->type() == PlayStoreImageType::phoneScreenshots) {
                    ++seen;
                    EXPECT_EQ(tile->countText(), QStringLiteral("0 / 8"));
                    EXPECT_TRUE(tile->isEdited());
                }
            EXPECT_EQ(seen, 1);
        },
        fortyPlayLanguages,
        7,
        emptyPlayLanguages,
        &playEdgeLanguages,
        phonePicture,
        8,
    };
    return row;
}

std::string rowName(const ::testing::TestParamInfo<const StoreRow *> &info) { return info.param->name; }
void PrintTo(const StoreRow *row, std::ostream *out) { *out << row->name; }

class StoreImagesPageOfEachStore : public ::testing::TestWithParam<const StoreRow *> {};

// A drag writes the draft once, at its end, and only where the order changed; the grid then shows
// the stored order, numbered from its new places.
TEST_P(StoreImagesPageOfEachStore, DraggingATileWritesTheNewOrderOnceAndOnlyWhenItChanged) {
    const StoreRow &row = *GetParam();
    for (const DragCase &c : row.drags) {
        const std::unique_ptr<ShownStore> shown = row.show();
        StoreImagesPage &page = shown->page();
        const QStringList seeded = shown->keys(row.language);
        StoreShotList &grid = *page.grid();
        ASSERT_EQ(grid.tiles().size(), row.seededCount);
        ASSERT_FALSE(shown->hasEdit(row.language));
        EXPECT_TRUE(page.reorderHint()->isVisibleTo(&page));
        TestSupport::dragShotTile(grid, QString::fromLatin1(c.dragged), c.over, [&] {
            EXPECT_FALSE(shown->hasEdit(row.language)) << c.dragged << ": nothing before the end";
        });
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(shown->hasEdit(row.language)) << c.dragged;
            EXPECT_EQ(shown->keys(row.language), seeded) << c.dragged;
            continue;
        }
        EXPECT_EQ(shown->keys(row.language), c.expected) << c.dragged;
        EXPECT_TRUE(shown->hasEdit(row.language)) << c.dragged;
        EXPECT_EQ(grid.shownKeys(), c.expected) << c.dragged;
        EXPECT_EQ(grid.tile(c.expected.first())->number(), 1) << c.dragged;
    }
}

// The question before removing all, and what it says stays, read their count in each language's
// singular and plural: the last pictures are taken out down to the count.
TEST_P(StoreImagesPageOfEachStore, TheRemoveAllQuestionReadsItsCountInEachLanguage) {
    const StoreRow &row = *GetParam();
    for (const RemoveAllCase &c : row.removeAllQuestions) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        const std::unique_ptr<ShownStore> shown = row.show();
        StoreImagesPage &page = shown->page();
        if (page.target().language != row.removeAllLanguage)
            for (QAbstractButton *chip : page.localeChips())
                if (static_cast<StoreShotLocaleChip *>(chip)->code() == row.removeAllLanguage) chip->click();
        ASSERT_EQ(page.target().language, row.removeAllLanguage);
        for (const QString &key : shown->keys(row.removeAllLanguage).mid(c.count)) {
            ASSERT_TRUE(page.grid()->removeButton(key)) << key.toStdString();
            page.grid()->removeButton(key)->click();
        }
        ASSERT_EQ(page.entries().size(), c.count);
        const QString title = QString::fromUtf8(c.text);
        EXPECT_EQ(page.removeAllTitle().toStdString(), c.text) << c.catalogue << " " << c.count;
        page.removeAllButton()->click();
        VeskDialog *dialog = shownDialog(page);
        ASSERT_NE(dialog, nullptr);
        QStringList texts;
        for (const ShownTexts::Text &text : ShownTexts::of(dialog)) texts << text.text;
        EXPECT_TRUE(texts.contains(title)) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.message))) << texts.join(u'\n').toStdString();
        dialog->cancelButton()->click();
    }
}

TEST_P(StoreImagesPageOfEachStore, RemovingAllAsksFirstAndRevertingBringsThePicturesBack) {
    const StoreRow &row = *GetParam();
    const std::unique_ptr<ShownStore> shown = row.show();
    StoreImagesPage &page = shown->page();
    const QStringList seeded = shown->keys(row.language);
    page.setSelectedIndex(2);
    EXPECT_EQ(page.removeAllTitle(), row.removeAllTitle);
    page.removeAllButton()->click();
    VeskDialog *dialog = shownDialog(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->defaultButton(), nullptr) << "emptying a list is never the Return default";
    ASSERT_EQ(dialog->otherButtons().size(), 1);
    dialog->otherButtons().first()->click();
    EXPECT_TRUE(shown->keys(row.language).isEmpty());
    EXPECT_TRUE(shown->hasEdit(row.language));
    EXPECT_EQ(page.selectedIndex(), 0);
    EXPECT_TRUE(page.revertButton()->isVisibleTo(&page));
    ASSERT_FALSE(page.noticeTexts().isEmpty());
    EXPECT_TRUE(page.noticeTexts().first().startsWith(row.unsentNotice)) << page.noticeTexts().first().toStdString();
    if (row.emptiedOwnParts) row.emptiedOwnParts(page);

    page.revertButton()->click();
    EXPECT_EQ(shown->keys(row.language), seeded);
    EXPECT_FALSE(page.revertButton()->isVisibleTo(&page));
}

// Forty languages' chips cannot share a 1280-point row: the chip of the language shown takes
// their place and opens a menu of them all, so the page asks for no more width than a few chips,
// and the chips come back where the row has room for them.
TEST_P(StoreImagesPageOfEachStore, FortyLanguagesGiveWayToAMenuOfThemAll) {
    const StoreRow &row = *GetParam();
    FortyLanguages forty;
    row.forty(forty);
    StoreImagesPage &page = *forty.page;
    page.resize(1280, 860);
    page.show();
    ASSERT_EQ(page.localeChips().size(), 40);
    EXPECT_LT(page.minimumSizeHint().width(), 1280);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.languageMenuButton()->isVisible(); }));
    for (QAbstractButton *chip : page.localeChips())
        EXPECT_FALSE(chip->isVisible()) << chip->accessibleName().toStdString();

    page.languageMenuButton()->click();
    ASSERT_NE(page.languageMenu(), nullptr);
    const QList<QAction *> items = page.languageMenu()->actions();
    ASSERT_EQ(items.size(), 40);
    const auto chosen = std::find_if(items.begin(), items.end(), [](QAction *item) { return item->isChecked(); });
    ASSERT_NE(chosen, items.end());
    EXPECT_TRUE((*chosen)->text().startsWith(page.target().language + QLatin1Char(' ')));
    // Each item leads with its code.
    const QString picked = items.at(row.fortyPicked)->text().section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(forty.codes.contains(picked)) << picked.toStdString();
    items.at(row.fortyPicked)->trigger();
    EXPECT_EQ(page.target().language, picked);
    EXPECT_EQ(page.languageMenuButton()->code(), picked);

    page.resize(4000, 860);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page.localeChips().first()->isVisible(); }));
    EXPECT_FALSE(page.languageMenuButton()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreImagesPageOfEachStore, ::testing::Values(&appStoreRow(), &playRow()), rowName);

// Chosen files go in the order the file manager shows them: numbers by their value, letters
// without regard to case, whatever folder each comes from.
TEST(StoreImagesPage, ChosenFilesGoInTheOrderTheFileManagerShowsThem) {
    const struct {
        QStringList chosen;
        QStringList sorted;
    } cases[] = {
        {{"/x/shot10.png", "/x/shot2.png", "/x/Shot1.png"}, {"/x/Shot1.png", "/x/shot2.png", "/x/shot10.png"}},
        {{"/b/shot10.png", "/a/Shot2.png", "/c/shot1.png"}, {"/c/shot1.png", "/a/Shot2.png", "/b/shot10.png"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoreImagesPage::sortedByName(c.chosen), c.sorted) << c.chosen.join(u' ').toStdString();
}

// ---- Coming to rest where one screen of tiles turns into a scroll -------------------------------
// The grid's height at a width decides whether its scroll area shows a bar, and the bar takes
// width from the tiles, which then stand lower. Staged language by language at the sizes where that
// edge falls, the page has to come to rest. Each sweep runs in a child process: a layout that never
// ends fails its test with the step it was on instead of taking the rest of the executable with it.

struct EdgeCase {
    const StoreRow *store;
    int languages;
    int files;
    // The page's sizes, each staged afresh.
    QList<QSize> sizes;
    // The App Store's whole editor page around the images page, staged as well.
    bool wholePage = false;
};

void PrintTo(const EdgeCase &c, std::ostream *out) {
    *out << c.store->name << ": " << c.languages << " languages × " << c.files << " files";
}

QList<QSize> widths(int first, int last, int step) {
    QList<QSize> sizes;
    for (int width = first; width <= last; width += step) sizes << QSize(width, 860);
    return sizes;
}

// The App Store page alone on its edge (1280…1290 and 1315…1325 points wide) and inside the
// whole editor page; Google Play's from 1200 to 1400 points in steps of 7, which never pass over
// the edge, as wide as the scroll bar.
QList<EdgeCase> edgeCases() {
    const QList<QSize> appStoreSizes = widths(1280, 1290, 1) + widths(1315, 1325, 1);
    QList<EdgeCase> cases;
    for (int languages : {2, 3, 4, 8})
        for (int files : {8, 10}) cases.append({&appStoreRow(), languages, files, appStoreSizes, true});
    for (int languages : {2, 3, 4, 8}) cases.append({&playRow(), languages, 8, widths(1200, 1400, 7), false});
    return cases;
}

// The App Store's whole editor page around the images page, at the sizes that give the images
// page 1280 or 1290 × 860.
void stageInTheWholeAppStorePage(int languages, int files, const QByteArray &picture) {
    const QStringList codes = appStoreEdgeLanguages.mid(0, languages);
    for (const QSize size : {QSize(1280, 916), QSize(1290, 916)}) {
        StoreListingWorld world([&](FakeListingAPI &fake) { seedEmptyAppStoreLanguages(fake, languages); });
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
            .stageEveryLanguage(codes, world.dir.path(), picture, files, label);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

class StoreImagesPageOnTheEdge : public KitSettingsTest, public ::testing::WithParamInterface<EdgeCase> {};

// At 110 % text, each of the page's sizes on the edge.
TEST_P(StoreImagesPageOnTheEdge, StagingLanguageByLanguageComesToRestAtEverySize) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    const EdgeCase c = GetParam();
    const QStringList languages = c.store->edgeLanguages->mid(0, c.languages);
    defaults().setNumber(VeskSettings::textScaleKey, 1.1);
    for (const QSize size : c.sizes) {
        EdgePage edge;
        c.store->edge(edge, c.languages);
        edge.page->resize(size);
        edge.page->show();
        sweepOf(*edge.page).stageEveryLanguage(languages, edge.folder, c.store->picture(), c.files,
                                               QStringLiteral("section %1×%2").arg(size.width()).arg(size.height()));
        if (HasFatalFailure()) return;
    }
    if (c.wholePage) stageInTheWholeAppStorePage(c.languages, c.files, c.store->picture());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFiles, StoreImagesPageOnTheEdge, ::testing::ValuesIn(edgeCases()),
                         [](const ::testing::TestParamInfo<EdgeCase> &info) {
                             return std::string(info.param.store->name) + "_languages" +
                                    std::to_string(info.param.languages) + "_files" + std::to_string(info.param.files);
                         });

class StoreImagesPageAtTextSizes : public KitSettingsTest, public ::testing::WithParamInterface<const StoreRow *> {};

// The edge moves with the text size (the rows above the grid grow, and the grid's room shrinks):
// at every size, staged at one width, then resized across the widths around it. Steps of 5 points
// never pass over the edge, which is as wide as the scroll bar.
TEST_P(StoreImagesPageAtTextSizes, TheStagedPageComesToRestAtTheWidthsAroundTheEdge) {
    if (!TestSupport::inSelfChild()) return TestSupport::runSelfInChild(280000);
    const StoreRow &row = *GetParam();
    const QStringList languages = row.edgeLanguages->mid(0, 4);
    for (const double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        const QString text = VeskTextScale::percentText(scale);
        EdgePage edge;
        row.edge(edge, 4);
        StoreImagesPage &page = *edge.page;
        page.resize(1200, 860);
        page.show();
        const ShotPageSweep sweep = sweepOf(page);
        sweep.stageEveryLanguage(languages, edge.folder, row.picture(), row.textSizeFiles, text + QStringLiteral(" 1200×860"));
        for (int width = 1200; width <= 1400 && !HasFatalFailure(); width += 5) {
            page.resize(width, 860);
            sweep.settle(QStringLiteral("%1 %2×860").arg(text).arg(width), row.textSizeFiles);
        }
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreImagesPageAtTextSizes, ::testing::Values(&appStoreRow(), &playRow()), rowName);

} // namespace
