// The App Store editor's plan panel with every language's description revised (one paragraph of
// about 4,000 characters, a sentence in its middle and its last word said anew), at 40 languages
// and at 4: opening the panel (until every comparison shows its marks), a change to one other
// text, a toast of the store going away and one of TestFlight coming; the word comparison of two
// unrelated such texts alone, and one folded row of them sized at a layout's widths. Run by hand:
//   QT_QPA_PLATFORM=offscreen bench/bench_screen_PlanPanel

#include "ScreenBench.h"

#include "releaseeditor/views/StoreReleasePlan.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseStatus.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeediting/views/StorePlanPanel.h"
#include "storeediting/views/StoreWordDiff.h"
#include "storeimages/StorePreviewImages.h"
#include "support/store/StoreListingWorld.h"
#include "testflight/TestFlightController.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

// Just under 4,000 characters (the description's limit) of sentences in one paragraph, as store
// descriptions are written: the words of one script, Korean for an even seed and Latin for an odd
// one, as a language's description mostly is; seed picks which words, so two seeds share few.
QString description(int seed) {
    static const QStringList korean = QStringLiteral("사진 앨범 정리 편집 공유 동기화 백업 필터 색감 보정 날짜 장소 얼굴 "
                                                     "검색 위젯 알림 빠른 깔끔한 간단한 안전한")
                                          .split(QLatin1Char(' '));
    static const QStringList latin = QStringLiteral("photo album edit share sync backup filter colour tone date place "
                                                    "face search widget quick fast clean simple private secure")
                                         .split(QLatin1Char(' '));
    const QStringList &words = seed % 2 == 0 ? korean : latin;
    QString text;
    quint32 state = quint32(seed) * 2654435761u + 1;
    int line = 0;
    while (text.size() < 3900) {
        state = state * 1664525u + 1013904223u;
        text += words[int(state >> 8) % words.size()];
        text += ++line % 14 == 0 ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return text.trimmed();
}

// The same description as a user revises one: a sentence near the middle said anew and the last
// word changed, the rest as it was.
QString revised(int seed) {
    QStringList words = description(seed).split(QLatin1Char(' '));
    const QStringList other = description(seed + 100).split(QLatin1Char(' '));
    for (qsizetype i = words.size() / 2; i < words.size() / 2 + 14 && i < other.size(); ++i)
        words[i] = other[i];
    words.last() = seed % 2 == 0 ? QStringLiteral("새로워요.") : QStringLiteral("renewed.");
    return words.join(QLatin1Char(' '));
}

// The App Store's own languages, then made-up ones past its 39.
QString planLocale(int i) {
    const QStringList codes = StoreTextSection::appStoreLocales();
    return i < codes.size() ? codes[i] : QStringLiteral("x-%1").arg(i);
}

void panel(int languages) {
    StoreListingWorld world([languages](FakeListingAPI &fake) {
        fake.localizations.clear();
        fake.infoLocalizations.clear();
        for (int i = 0; i < languages; ++i) {
            const QString code = planLocale(i);
            QJsonObject texts{{QStringLiteral("locale"), code}, {QStringLiteral("description"), description(i)}};
            fake.localizations << FakeListingAPI::Localization{QStringLiteral("L-") + code, code, texts};
            fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-") + code, code,
                                                                       code + QStringLiteral(" 부제")};
        }
        fake.sets.clear();
    });
    world.load();
    for (int i = 0; i < languages; ++i)
        world.controller->drafts().setText(revised(i), planLocale(i), StoreField::description);
    StorePreviewImages images;
    std::unique_ptr<StorePlanPanel> shown;
    const QString screen = QStringLiteral("App Store plan panel");
    // Until every card is made and every rewritten text, compared off the GUI thread, shows its marks.
    const auto marked = [&] {
        if (!shown) return false;
        int rows = 0;
        for (const QString &id : shown->rowIDs())
            if (shown->row(id)->places > 0) ++rows;
        return rows >= languages;
    };
    ScreenBench::open<StorePlanPanel>(
        screen, languages, shown,
        [&] {
            std::unique_ptr<StorePlanPanel> panel(
                StoreReleasePlan::makePanel(world.controller->parts(), *world.testFlight, images));
            panel->resize(640, 900);
            panel->show();
            return panel;
        },
        FreezeProbe::Until(marked));
    ScreenBench::measure(screen, QStringLiteral("another text changes"), languages, [&](int round) {
        world.controller->drafts().setText(QStringLiteral("새 키워드 %1").arg(round), planLocale(0), StoreField::keywords);
    });
    ScreenBench::measure(screen, QStringLiteral("a toast clears"), languages,
                         [&](int) { world.controller->status().clearToast(); });
    ScreenBench::measure(screen, QStringLiteral("a TestFlight toast"), languages, [&](int round) {
        world.testFlight->setToastMessage(QStringLiteral("저장했습니다 %1").arg(round));
    });
}

// The comparison alone, outside any screen: its time on this thread.
void comparison() {
    const QString before = description(2);
    const QString after = description(4);
    QElapsedTimer clock;
    clock.start();
    const StoreWordDiff::Comparison result = StoreWordDiff::compare(before, after);
    std::printf("%-28s %-28s %8d %10.1f ms (%d places)\n", "word comparison", "two unrelated texts", int(before.size()),
                double(clock.nsecsElapsed()) / 1e6, StoreWordDiff::changedPlaces(result));
}

// The two folded sides of one row of such a pair, measured at the widths a layout asks for while
// a panel opens: only the four lines of each side that show are laid out, however long the texts
// are.
void foldedRow() {
    const QString before = description(2);
    const QString after = description(4);
    const StoreWordDiff::Comparison compared = StoreWordDiff::compare(before, after);
    const StoreWordDiff::Start start = StoreWordDiff::collapsedStart(compared);
    const auto side = [](const QStringList &tokens, const QSet<int> &changed, int from, bool oldSide) {
        QList<StorePlanSide::Run> runs;
        for (const StoreWordDiff::Run &run : StoreWordDiff::runs(tokens, changed, from, 5, 800))
            runs << StorePlanSide::Run{run.text, run.changed};
        return StorePlanSide(runs, from > 0, oldSide, oldSide ? VeskColor::bad : VeskColor::ok, 4);
    };
    QElapsedTimer clock;
    clock.start();
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        const StorePlanSide oldSide = side(compared.oldTokens, compared.oldChanged, start.oldStart, true);
        const StorePlanSide newSide = side(compared.newTokens, compared.newChanged, start.newStart, false);
        for (int width = 360; width <= 600; width += 12) {
            oldSide.height(width);
            newSide.height(width);
        }
    }
    std::printf("%-28s %-28s %8d %10.2f ms a row\n", "folded comparison row", "sized at 21 widths", int(before.size()),
                double(clock.nsecsElapsed()) / 1e6 / rounds);
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        comparison();
        foldedRow();
        for (int languages : {4, 40})
            panel(languages);
    });
}
