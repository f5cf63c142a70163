#pragma once

// What every screen benchmark shares beside the probe: the program's own names and test paths,
// rounds of one action with the median of their figures, and the table they end in.
//
// Each row is the median of a few rounds (three unless --runs=N says otherwise), so one slow turn
// of the machine does not make the row; the peak beside it is the worst round. The machine's load
// is printed with every row: while other work runs, the freeze by the clock grows (the thread
// waits for a core) where the thread's own work does not. At the end the rows of each action
// stand side by side at both sizes, marked where the full size misses the goal: work over 50 ms,
// a keystroke over one 16 ms frame, or work over a frame that is more than twice the tenth's.
#include "FreezeProbe.h"
#include "HostileText.h"
#include "support/TestFonts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace ScreenBench {

using namespace std::chrono_literals;

// Offscreen unless a display is asked for, one locale and the program's names, as the tests run.
// A window that fills its screen is measured on a screen of a desktop's size, not on the
// offscreen one's 800 × 600. Text is measured in the fonts the set-up installs, where Noto Sans
// is the system's font (its text shapes dearer than DejaVu's), unless DOVENRIK_TEST_FONTS names
// another of the tests' sets.
inline void prepare(QSize screen = {}) {
    if (qEnvironmentVariableIsEmpty("DOVENRIK_TEST_FONTS")) qputenv("DOVENRIK_TEST_FONTS", "noto");
    TestFonts::choose();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QByteArray platform = "offscreen";
        if (screen.isValid()) {
            const QString path = QDir::temp().filePath(
                QStringLiteral("dovenrik-bench-screen-%1x%2.json").arg(screen.width()).arg(screen.height()));
            QFile config(path);
            if (config.open(QIODevice::WriteOnly))
                config.write(QStringLiteral("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                            "\"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}]}")
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toUtf8());
            platform += ":configfile=" + path.toUtf8();
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }
    qputenv("LC_ALL", "C.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
}

inline double load() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return file.readAll().split(' ').value(0).toDouble();
}

inline int runCount() {
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (argument.startsWith(QLatin1String("--runs="))) return std::max(1, argument.mid(7).toInt());
    return 3;
}

inline double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

struct Row {
    QString screen;
    QString action;
    int size = 0;
    FreezeProbe::Figures median; // of each figure on its own
    double peakMs = 0;           // the longest work of any round
    int unquiet = 0;             // rounds that never came to rest
    double load = 0;
    bool keystroke = false;
};

inline QList<Row> &rows() {
    static QList<Row> all;
    return all;
}

inline void header() {
    static bool printed = false;
    if (printed) return;
    printed = true;
    std::printf("%d cores, load %.1f at the start; %d rounds a row, the median of each figure (peak: the worst "
                "round's work); fonts: %s\n",
                int(std::thread::hardware_concurrency()), load(), runCount(),
                qgetenv("DOVENRIK_TEST_FONTS").constData());
    std::printf("work: the longest stretch of the GUI thread's own CPU time; freeze: the longest by the clock, the "
                "machine's waits included, with its cpu; quiet: until the last work the action caused (ms)\n");
    std::printf("%-26s %-28s %6s %7s %7s %7s %7s %8s %8s %5s\n", "screen", "action", "size", "work", "peak", "freeze",
                "its cpu", "quiet", "gui cpu", "load");
    std::fflush(stdout);
}

inline void print(const Row &row) {
    header();
    std::printf("%-26s %-28s %6d %7.1f %7.1f %7.1f %7.1f %8.1f %8.1f %5.1f%s\n", qPrintable(row.screen),
                qPrintable(row.action), row.size, row.median.workMs, row.peakMs, row.median.stallMs,
                row.median.stallCpuMs, row.median.quietMs, row.median.busyMs, row.load,
                row.unquiet ? qPrintable(QStringLiteral("  (%1 never quiet)").arg(row.unquiet)) : "");
    std::fflush(stdout);
}

// One round of an action, measured until it is over. What runs before and after it (taking a
// page down, taking a key back) is not measured, and is followed by a settle.
struct Action {
    using Step = std::function<void(int round)>;
    explicit Action(Step action, FreezeProbe::Until until = {}) : action(std::move(action)), until(std::move(until)) {}
    // Until done() holds and the page is quiet after it.
    Action(Step action, std::function<bool()> done) : Action(std::move(action), FreezeProbe::Until(std::move(done))) {}
    Action &before(Step step) {
        setup = std::move(step);
        return *this;
    }
    Action &after(Step step) {
        cleanup = std::move(step);
        return *this;
    }
    Step action;
    FreezeProbe::Until until;
    Step setup;
    Step cleanup;
};

inline Row measure(const QString &screen, const QString &name, int size, const Action &what) {
    QList<double> work, stall, stallCpu, quiet, busy;
    Row row;
    row.screen = screen;
    row.action = name;
    row.size = size;
    row.keystroke = name.contains(QLatin1String("keystroke"));
    const double loadBefore = load();
    for (int round = 0; round < runCount(); ++round) {
        if (what.setup) {
            what.setup(round);
            FreezeProbe::settle();
        }
        const FreezeProbe::Figures f = FreezeProbe::measure([&] { what.action(round); }, what.until);
        work << f.workMs;
        stall << f.stallMs;
        stallCpu << f.stallCpuMs;
        quiet << f.quietMs;
        busy << f.busyMs;
        row.peakMs = std::max(row.peakMs, f.workMs);
        row.unquiet += f.quiet ? 0 : 1;
        if (what.cleanup) what.cleanup(round);
        FreezeProbe::settle();
    }
    row.median = {median(work), median(stall), median(stallCpu), median(quiet), median(busy), row.unquiet == 0};
    row.load = (loadBefore + load()) / 2;
    rows() << row;
    print(row);
    return row;
}

// The rounds of an action on a screen that stays.
inline Row measure(const QString &screen, const QString &name, int size, std::function<void(int round)> action,
                   FreezeProbe::Until until = {}) {
    return measure(screen, name, size, Action(std::move(action), std::move(until)));
}

// Opening a page: each round makes it anew with make (into page), from a screen without it.
template <typename Page>
Row open(const QString &screen, int size, std::unique_ptr<Page> &page, std::function<std::unique_ptr<Page>()> make,
         FreezeProbe::Until until = {}, const QString &name = QStringLiteral("open")) {
    return measure(
        screen, name, size,
        Action([&page, make](int) { page = make(); }, std::move(until)).before([&page](int) { page.reset(); }));
}

// A key typed into field, taken back unmeasured after each round.
inline Row keystroke(const QString &screen, int size, QWidget *field, const QString &name = QStringLiteral("keystroke"),
                     Qt::Key key = Qt::Key_E) {
    if (!field) return {};
    field->setFocus();
    return measure(screen, name, size, Action([field, key](int) { QTest::keyClick(field, key); }).after([field](int) {
        QTest::keyClick(field, Qt::Key_Backspace);
    }));
}

// A text pasted into field, a name of 60,000 combining marks unless given, as one copied from a
// hostile page would be; the field is emptied unmeasured after each round.
inline Row paste(const QString &screen, int size, QWidget *field, const QString &name = QStringLiteral("paste"),
                 const QString &text = QStringLiteral("lib") + HostileText::marks()) {
    if (!field) return {};
    field->setFocus();
    return measure(screen, name, size,
                   Action([field](int) { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); })
                       .before([text](int) { QApplication::clipboard()->setText(text); })
                       .after([field](int) {
                           QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                           QTest::keyClick(field, Qt::Key_Delete);
                       }));
}

// The two hostile pastes a text box meets: 60,000 combining marks and some 2 MB of prose.
inline void hostilePastes(const QString &screen, int size, QWidget *box, const QString &where) {
    paste(screen, size, box, QStringLiteral("marks pasted into ") + where);
    paste(screen, size, box, QStringLiteral("2 MB pasted into ") + where, HostileText::bulk());
}

// The rows of each action at both sizes, the smaller one first, marked where the full size misses
// the goal. The goal is judged on the thread's own work: what the clock adds on a busy machine is
// the machine's, and shows in the freeze beside it.
inline int finish() {
    std::printf("\n%-26s %-28s %13s %13s %13s %13s %5s  %s\n", "screen", "action", "sizes", "work", "freeze", "quiet",
                "x", "over the goal");
    QList<Row> done;
    for (const Row &row : rows()) {
        if (std::any_of(done.cbegin(), done.cend(),
                        [&](const Row &d) { return d.screen == row.screen && d.action == row.action; }))
            continue;
        done << row;
        QList<Row> sizes;
        for (const Row &other : rows())
            if (other.screen == row.screen && other.action == row.action) sizes << other;
        std::sort(sizes.begin(), sizes.end(), [](const Row &a, const Row &b) { return a.size < b.size; });
        const Row &small = sizes.first();
        const Row &full = sizes.last();
        const double ratio = small.median.workMs > 0 ? full.median.workMs / small.median.workMs : 0;
        QStringList over;
        if (full.median.workMs > 50) over << QStringLiteral("over 50 ms");
        if (full.keystroke && full.median.workMs > 16) over << QStringLiteral("keystroke over a frame");
        if (sizes.size() > 1 && full.median.workMs > 16 && ratio > 2) over << QStringLiteral("over twice the tenth");
        if (full.unquiet) over << QStringLiteral("never quiet");
        std::printf("%-26s %-28s %6d/%6d %6.1f/%6.1f %6.1f/%6.1f %6.0f/%6.0f %5.1f  %s\n", qPrintable(row.screen),
                    qPrintable(row.action), small.size, full.size, small.median.workMs, full.median.workMs,
                    small.median.stallMs, full.median.stallMs, small.median.quietMs, full.median.quietMs, ratio,
                    qPrintable(over.join(QStringLiteral(", "))));
    }
    std::printf("load %.1f at the end\n", load());
    std::fflush(stdout);
    return 0;
}

// The program's names; a blinking caret in a focused field would keep a page from ever being
// quiet, so carets do not blink. What the first text drawn in a process costs once (the font
// database, the shaper) is paid here, not by the first row.
inline void started() {
    // Figures measured in fonts nobody chose say nothing: without the set the run stops here.
    if (const QStringList problems = TestFonts::problems(); !problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(u'\n')));
        std::exit(1);
    }
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    {
        QLabel text(QStringLiteral("사진 정리 Sprout Garden 1.2.3 — 불러오는 중…"));
        text.setWordWrap(true);
        text.resize(400, 200);
        text.show();
        text.grab();
        FreezeProbe::settle();
    }
    header();
}

// A benchmark's whole run: the program set up as the tests run it (on a screen of that size, if
// given), the rows measured, then the table of both sizes.
inline int run(int argc, char **argv, const std::function<void()> &measureRows, QSize screen = {}) {
    prepare(screen);
    QApplication app(argc, argv);
    started();
    measureRows();
    return finish();
}

} // namespace ScreenBench
