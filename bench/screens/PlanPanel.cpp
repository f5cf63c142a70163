// The App Store editor's plan panel with every language's description rewritten (about 4,000
// characters each side, the new text unrelated to the old), at 2 and at 10 languages: opening the
// panel, a change to one other text and a toast going away, each with the longest GUI-thread
// freeze it caused; and the word comparison of one such pair alone. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench/bench_screen_PlanPanel

#include "ScreenBench.h"

#include "releaseeditor/views/StorePlanPanel.h"
#include "releaseeditor/views/StoreWordDiff.h"
#include "storeimages/StorePreviewImages.h"
#include "support/store/StoreListingWorld.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

// Just under 4,000 characters (the description's limit) of sentences; seed picks which words, so two seeds share few.
QString description(int seed) {
    static const QStringList words =
        QStringLiteral("사진 앨범 정리 편집 공유 동기화 백업 필터 색감 보정 날짜 장소 얼굴 검색 위젯 알림 photo album "
                       "edit share sync "
                       "backup filter colour tone date place face search widget quick fast clean simple private secure")
            .split(QLatin1Char(' '));
    QString text;
    quint32 state = quint32(seed) * 2654435761u + 1;
    int line = 0;
    while (text.size() < 3900) {
        state = state * 1664525u + 1013904223u;
        text += words[int(state >> 8) % words.size()];
        text += ++line % 14 == 0 ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    return text;
}

const QStringList planLocales =
    QStringLiteral("en-US ko ja de-DE fr-FR es-ES it nl-NL pt-BR zh-Hans").split(QLatin1Char(' '));

void panel(int languages) {
    StoreListingWorld world([languages](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        for (int i = 0; i < languages; ++i) {
            const QString code = planLocales[i];
            QJsonObject texts{{QStringLiteral("locale"), code}, {QStringLiteral("description"), description(i)}};
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code, texts};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code,
                                                                       code + QStringLiteral(" 부제")};
        }
        fake.sets.clear();
    });
    world.load();
    for (int i = 0; i < languages; ++i)
        world.controller->setText(description(100 + i), planLocales[i], StoreField::description);
    StorePreviewImages images;
    std::unique_ptr<StorePlanPanel> shown;
    FreezeProbe::print("App Store plan panel", "open", languages, ScreenBench::medianFreeze([&](int) {
                           shown = std::make_unique<StorePlanPanel>(*world.controller, *world.testFlight, images);
                           shown->resize(640, 900);
                           shown->show();
                       }));
    FreezeProbe::print(
        "App Store plan panel", "another text changes", languages, ScreenBench::medianFreeze([&](int round) {
            world.controller->setText(QStringLiteral("새 키워드 %1").arg(round), planLocales[0], StoreField::keywords);
        }));
    FreezeProbe::print("App Store plan panel", "a toast clears", languages,
                       ScreenBench::medianFreeze([&](int) { world.controller->clearToast(); }));
}

// The comparison alone, outside any screen: its time on this thread.
void comparison() {
    const QString before = description(1);
    const QString after = description(2);
    QElapsedTimer clock;
    clock.start();
    const StoreWordDiff::Comparison result = StoreWordDiff::compare(before, after);
    std::printf("%-28s %-28s %8d %10.1f ms (%d places)\n", "word comparison", "two unrelated texts", int(before.size()),
                double(clock.nsecsElapsed()) / 1e6, StoreWordDiff::changedPlaces(result));
}

} // namespace

int main(int argc, char **argv) {
    ScreenBench::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    comparison();
    for (int languages : {2, 10})
        panel(languages);
    return 0;
}
