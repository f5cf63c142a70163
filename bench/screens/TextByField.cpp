// Both stores' text pages laid out by field, with 40 listing languages (on the App Store page all
// 39 it offers) and with 4, each description some 3,300 characters: opening the page, a key typed
// into the first editor, 60,000 combining marks and some 2 MB of prose pasted into it, and choosing
// another field, each until the page is quiet. Run by hand
// ("appstore" or "play" runs one store alone):
//   build/test/bench/bench_screen_TextByField

#include "ScreenBench.h"

#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreFieldEditor.h"
#include "playlisting/views/PlayStoreTextSection.h"
#include "releaseeditor/views/StoreFieldEditor.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "support/store/StoreListingWorld.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

namespace {

QString longText(const QString &code, int lines) {
    QString text;
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("%1: 설명의 %2번째 줄입니다. The description goes on with line %2.\n").arg(code).arg(i);
    return text;
}

// The text box of the first editor the page shows.
template <typename Editor> QWidget *firstEditor(QWidget &section) {
    for (Editor *editor : section.findChildren<Editor *>())
        if (editor->isVisibleTo(&section) && editor->textEdit()) return editor->textEdit();
    return nullptr;
}

void appStore(int languages) {
    StoreListingWorld world([languages](FakeListingAPI &fake) {
        const QStringList codes = StoreTextSection::appStoreLocales();
        for (int i = 0; fake.localizations.size() < languages && i < codes.size(); ++i) {
            const QString code = codes[i];
            if (code == QLatin1String("ko") || code == QLatin1String("en-US")) continue;
            QJsonObject texts{{QStringLiteral("locale"), code},
                              {QStringLiteral("description"), longText(code, 55)},
                              {QStringLiteral("keywords"), QStringLiteral("사진,편집,앨범")},
                              {QStringLiteral("promotionalText"), code + QStringLiteral(" 프로모션")},
                              {QStringLiteral("whatsNew"), longText(code, 3)},
                              {QStringLiteral("supportUrl"), QStringLiteral("https://example.com/support")},
                              {QStringLiteral("marketingUrl"), QStringLiteral("https://example.com")}};
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code, texts};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code,
                                                                       code + QStringLiteral(" 부제")};
        }
    });
    world.load();
    // App Store Connect offers 39 languages: the full size is all of them.
    languages = int(world.controller->listing().snapshot()->localizations.size());
    world.controller->navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    world.controller->navigation().setSelectedField(StoreField::description);
    const QString screen = QStringLiteral("App Store text by field");
    std::unique_ptr<StoreTextSection> section;
    ScreenBench::open<StoreTextSection>(screen, languages, section, [&] {
        auto shown = std::make_unique<StoreTextSection>(world.controller->parts());
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::keystroke(screen, languages, firstEditor<StoreFieldEditor>(*section));
    ScreenBench::hostilePastes(screen, languages, firstEditor<StoreFieldEditor>(*section),
                               QStringLiteral("a description"));
    const QList<StoreField> fields{StoreField::whatsNew, StoreField::keywords, StoreField::description};
    ScreenBench::measure(screen, QStringLiteral("select a field"), languages, [&](int round) {
        world.controller->navigation().setSelectedField(fields[round % fields.size()]);
    });
}

void googlePlay(int languages) {
    ControllerRig rig;
    QJsonArray listings;
    const QStringList codes = PlayStoreTextSection::listingLanguageCatalogue();
    for (int i = 0; i < languages && i < codes.size(); ++i)
        listings.append(QJsonObject{{QStringLiteral("language"), codes[i]},
                                    {QStringLiteral("title"), codes[i] + QStringLiteral(" 데모")},
                                    {QStringLiteral("shortDescription"), QStringLiteral("짧은 설명")},
                                    {QStringLiteral("fullDescription"), longText(codes[i], 55)}});
    rig.console.api.listings = listings;
    rig.load();
    rig.c().navigation().setTextMode(PlayStoreReleaseNavigation::TextMode::byField);
    rig.c().navigation().setSelectedField(PlayStoreField::fullDescription);
    const QString screen = QStringLiteral("Google Play text by field");
    std::unique_ptr<PlayStoreTextSection> section;
    ScreenBench::open<PlayStoreTextSection>(screen, languages, section, [&] {
        auto shown = std::make_unique<PlayStoreTextSection>(rig.c().parts(), *rig.c().listing().snapshot());
        shown->resize(1280, 860);
        shown->show();
        return shown;
    });
    ScreenBench::keystroke(screen, languages, firstEditor<PlayStoreFieldEditor>(*section));
    ScreenBench::hostilePastes(screen, languages, firstEditor<PlayStoreFieldEditor>(*section),
                               QStringLiteral("a description"));
    const QList<PlayStoreField> fields{PlayStoreField::title, PlayStoreField::shortDescription,
                                       PlayStoreField::fullDescription};
    ScreenBench::measure(screen, QStringLiteral("select a field"), languages,
                         [&](int round) { rig.c().navigation().setSelectedField(fields[round % fields.size()]); });
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    ScreenBench::started();
    for (int languages : {4, 40}) {
        if (FreezeProbe::runs("appstore")) appStore(languages);
        if (FreezeProbe::runs("play")) googlePlay(languages);
    }
    return ScreenBench::finish();
}
