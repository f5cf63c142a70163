// Both stores' screenshot pages with 40 languages of ten phone screenshots each (and a tenth of
// the languages), served by the stores' fakes on this machine: opening the page, choosing another
// language's chip, a toast, a step of the grid's scroll and a move of the window's edge, each
// until the page is quiet. Every picture arrives at a phone's full size, made off the GUI thread
// as a download would be decoded: what is measured is the page with its pictures, not the
// network. Run by hand ("appstore" or "play" runs one store alone):
//   build/test/bench/bench_screen_ScreenshotSections

#include "ScreenBench.h"

#include "platform/OffThreadTask.h"
#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseStatus.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "support/store/StoreListingWorld.h"


#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int shotsPerLanguage = 10;

// The App Store's own languages, then made-up ones past its 39.
QString appStoreLocale(int i) {
    const QStringList codes = StoreTextSection::appStoreLocales();
    return i < codes.size() ? codes[i] : QStringLiteral("x-%1").arg(i);
}

// Every picture a phone screenshot at its full size, whatever its address; a loader of its own for
// each opening, so every one waits for its pictures as the first does.
std::unique_ptr<StorePreviewImages> phonePictures() {
    return std::make_unique<StorePreviewImages>([](QUrl, int) -> QCoro::Task<std::optional<QImage>> {
            auto making = runOffThread([] {
                QImage picture(1290, 2796, QImage::Format_RGB32);
                picture.fill(QColor(70, 120, 200));
                return std::optional<QImage>(picture);
            });
            co_return (co_await making).valueOr(std::nullopt);
        });
}

// The grid's scroll area, the one of the page that is shown.
QScrollBar *gridBar(QWidget *page) {
    for (QScrollArea *area : page->findChildren<QScrollArea *>())
        if (area->isVisible()) return area->verticalScrollBar();
    return nullptr;
}

// A wheel's step down the grid, and back to the top once at the end.
void scrollStep(QWidget *page) {
    if (QScrollBar *bar = gridBar(page)) bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 40);
}

// The window's edge dragged a few points narrower and wider in turn.
void dragEdge(QWidget *page, int round) { page->resize(page->width() + (round % 2 ? 12 : -12), page->height()); }

// The rows every page gets once it is open, with its largest tiles, which reach below the window.
void pageRows(const QString &screen, int size, StoreImagesPage *page) {
    page->setThumbnailColumns(3);
    FreezeProbe::settle();
    ScreenBench::measure(screen, QStringLiteral("a scroll step"), size, [page](int) { scrollStep(page); });
    ScreenBench::measure(screen, QStringLiteral("the window's edge moves"), size,
                         [page](int round) { dragEdge(page, round); });
}

// Chooses the chip of the language after the one shown (the first again after the last).
void nextChip(const QList<QAbstractButton *> &chips, int round) {
    if (!chips.isEmpty()) chips[(round + 1) % chips.size()]->click();
}

void appStore(int languages) {
    StoreListingWorld world([languages](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        fake.sets.clear();
        fake.screenshots.clear();
        for (int l = 0; l < languages; ++l) {
            const QString code = appStoreLocale(l);
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code,
                                                               QJsonObject{{QStringLiteral("locale"), code}}};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code, QString()};
            QStringList ids;
            for (int s = 0; s < shotsPerLanguage; ++s) {
                const QString id = QStringLiteral("S%1-%2").arg(l).arg(s);
                fake.screenshots.insert(
                    id, FakeListingAPI::Screenshot{id, id.toLower() + QStringLiteral(".png"), 3, "abc", true, {}});
                ids << id;
            }
            fake.sets << FakeListingAPI::ScreenshotSet{QStringLiteral("SET-") + code, QStringLiteral("L-") + code,
                                                       QStringLiteral("APP_IPHONE_67"), ids};
        }
    });
    world.load();
    std::unique_ptr<StorePreviewImages> images;
    const QString screen = QStringLiteral("App Store screenshots");
    const int size = languages * shotsPerLanguage;
    std::unique_ptr<StoreImagesPage> section;
    ScreenBench::open<StoreImagesPage>(screen, size, section, [&] {
        images = phonePictures();
        std::unique_ptr<StoreImagesPage> shown(StoreScreenshotsSource::makePage(world.controller->parts(), *images));
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::measure(screen, QStringLiteral("a language chip"), size,
                         [&](int round) { nextChip(section->localeChips(), round); });
    ScreenBench::measure(screen, QStringLiteral("a toast clears"), size,
                         [&](int) { world.controller->status().clearToast(); });
    pageRows(screen, size, section.get());
}

void googlePlay(int languages) {
    ControllerRig rig;
    QJsonArray listings;
    const QStringList codes = PlayStoreTextSection::listingLanguageCatalogue();
    rig.console.api.images.clear();
    for (int l = 0; l < languages && l < codes.size(); ++l) {
        listings.append(QJsonObject{{QStringLiteral("language"), codes[l]},
                                    {QStringLiteral("title"), codes[l] + QStringLiteral(" 데모")},
                                    {QStringLiteral("shortDescription"), QStringLiteral("짧은 설명")},
                                    {QStringLiteral("fullDescription"), QStringLiteral("설명")}});
        QJsonArray shots;
        for (int s = 0; s < shotsPerLanguage; ++s)
            shots.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("g%1-%2").arg(l).arg(s)},
                                     {QStringLiteral("sha256"), QStringLiteral("s")}});
        rig.console.api.images[codes[l]][QStringLiteral("phoneScreenshots")] = shots;
    }
    rig.console.api.listings = listings;
    rig.load();
    rig.c().images().setImageType(PlayStoreImageType::phoneScreenshots);
    std::unique_ptr<StorePreviewImages> images;
    const QString screen = QStringLiteral("Google Play images");
    const int size = languages * shotsPerLanguage;
    std::unique_ptr<StoreImagesPage> section;
    ScreenBench::open<StoreImagesPage>(screen, size, section, [&] {
        images = phonePictures();
        std::unique_ptr<StoreImagesPage> shown(PlayStoreImagesSource::makePage(rig.c().parts(), *images));
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::measure(screen, QStringLiteral("a language chip"), size,
                         [&](int round) { nextChip(section->localeChips(), round); });
    ScreenBench::measure(screen, QStringLiteral("a toast clears"), size, [&](int) { rig.c().status().clearToast(); });
    pageRows(screen, size, section.get());
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    ScreenBench::started();
    for (const int languages : {4, 40}) {
        if (FreezeProbe::runs("appstore")) appStore(languages);
        if (FreezeProbe::runs("play")) googlePlay(languages);
    }
    return ScreenBench::finish();
}
