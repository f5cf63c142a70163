// Start-up and idle memory of the real program beside a bare Qt window, in one run, on a private
// X server (Xvfb) with a private D-Bus session and a fresh home folder:
//   - time from launch to the first mapped top-level window (the X server's MapNotify), and
//   - the resident memory once the window has been up for a while.
// The programs are launched in turn, so all see the same machine load.
//
//   build/test/bench/bench_StartUp --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// DOVENRIK_BENCH_PROGRAM names another build of the program to launch instead (to compare two
// builds under the same load); LD_LIBRARY_PATH reaches it.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A private X server and session bus for the whole run.
class Session {
public:
    Session() {
        m_xvfb.setProgram(QStringLiteral("Xvfb"));
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        m_xvfb.start();
        if (!m_xvfb.waitForStarted() || !waitForLine(m_xvfb))
            return;
        m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        m_bus.start();
        if (!m_bus.waitForStarted() || !waitForLine(m_bus))
            return;
        m_busAddress = QString::fromLatin1(m_bus.readLine().trimmed());
        m_connection = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        // Every window mapped on the screen is reported to us.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ready = true;
    }
    ~Session() {
        if (m_connection)
            xcb_disconnect(m_connection);
        for (QProcess *process : {&m_bus, &m_xvfb}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }

    bool ready() const { return m_ready; }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.remove(QString::fromLatin1(name));
        return env;
    }

    // Drops what earlier launches left in the event queue.
    void drainEvents() {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits for the first top-level window to be mapped; that window, or nothing on a time-out.
    std::optional<xcb_window_t> waitForMap(std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY && !map->override_redirect;
                const xcb_window_t window = map->window;
                std::free(event);
                if (mapped)
                    return window;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            ::poll(&fd, 1, int(std::max<long long>(1, left)));
        }
        return std::nullopt;
    }

    // Waits until a band across the middle of window shows more than one colour: the window
    // holds more than its bare canvas. False on a time-out.
    bool waitForContent(xcb_window_t window, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            xcb_get_geometry_reply_t *geometry =
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
            if (!geometry)
                return false;
            const uint16_t width = geometry->width;
            const int16_t middle = int16_t(geometry->height / 2);
            std::free(geometry);
            xcb_get_image_reply_t *image = xcb_get_image_reply(
                m_connection,
                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, middle, width, 8, ~0u), nullptr);
            if (image) {
                const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image));
                const int count = xcb_get_image_data_length(image) / 4;
                const bool varied = std::any_of(pixels, pixels + count, [&](uint32_t p) { return p != pixels[0]; });
                std::free(image);
                if (varied)
                    return true;
            }
            QThread::usleep(500);
        }
        return false;
    }

private:
    static bool waitForLine(QProcess &process) {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(10000))
                return false;
        return true;
    }

    QProcess m_xvfb;
    QProcess m_bus;
    QString m_display;
    QString m_busAddress;
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_ready = false;
};

// Made on first use, ended before the application object.
std::unique_ptr<Session> sharedSession;

Session &session() {
    if (!sharedSession)
        sharedSession = std::make_unique<Session>();
    return *sharedSession;
}

// One "<field>: <n> kB" line of a /proc file of pid, in KiB.
qint64 procKiB(qint64 pid, const char *file, const QByteArray &field) {
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Launches program, times it to its first mapped window (and, when asked, to content drawn in
// it), lets it idle, reads its memory and ends it.
enum class Content { ignored, timed };

void launch(benchmark::State &state, const char *program, Content content = Content::ignored) {
    Session &s = session();
    if (!s.ready()) {
        state.SkipWithError("no Xvfb or dbus-daemon");
        return;
    }
    // The resident pages, and of those the process's own written ones; the rest are pages of
    // files (code, fonts) that every process using them shares and the system can drop.
    double residentMiB = 0;
    double privateDirtyMiB = 0;
    std::vector<double> contentMs;
    for (auto _ : state) {
        s.drainEvents();
        QProcess child;
        child.setProgram(QString::fromLocal8Bit(program));
        child.setProcessEnvironment(s.environment());
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        const auto start = Clock::now();
        child.start();
        const std::optional<xcb_window_t> mapped =
            child.waitForStarted() ? s.waitForMap(std::chrono::seconds(30)) : std::nullopt;
        const auto elapsed = Clock::now() - start;
        if (!mapped) {
            state.SkipWithError("no window was mapped");
            child.kill();
            child.waitForFinished();
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        if (content == Content::timed && s.waitForContent(*mapped, std::chrono::seconds(30)))
            contentMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Idle: whatever start-up deferred has run by now.
        QThread::msleep(2000);
        residentMiB = double(procKiB(child.processId(), "status", "VmRSS")) / 1024.0;
        privateDirtyMiB = double(procKiB(child.processId(), "smaps_rollup", "Private_Dirty")) / 1024.0;
        child.terminate();
        if (!child.waitForFinished(5000)) {
            child.kill();
            child.waitForFinished();
        }
    }
    state.counters["idle_RSS_MiB"] = residentMiB;
    state.counters["idle_private_dirty_MiB"] = privateDirtyMiB;
    if (!contentMs.empty()) {
        std::sort(contentMs.begin(), contentMs.end());
        state.counters["content_ms_median"] = contentMs[contentMs.size() / 2];
    }
}

// The program's window comes up with its bare canvas; content_ms_median is when its content shows.
void BM_Dovenrik(benchmark::State &state) {
    const QByteArray other = qgetenv("DOVENRIK_BENCH_PROGRAM");
    launch(state, other.isEmpty() ? DOVENRIK_PROGRAM : other.constData(), Content::timed);
}
// The bare window's one label is its content.
void BM_BareQtWindow(benchmark::State &state) { launch(state, DOVENRIK_BARE_WINDOW, Content::timed); }
// The bare window with its label in Korean: the program's first window shows Korean text too, and
// finding and loading a Korean face (fontconfig's fallback search, a large CJK font file) is a
// cost of the language, not of the program.
void BM_BareQtWindowInKorean(benchmark::State &state) { launch(state, DOVENRIK_BARE_WINDOW_KOREAN, Content::timed); }
// The bare window loading the program's shared libraries as well: the part of the start-up that
// loading them takes, before any of the program's own code runs.
void BM_BareQtWindowWithTheProgramsLibraries(benchmark::State &state) {
    launch(state, DOVENRIK_BARE_WINDOW_LINKED, Content::timed);
}

} // namespace

BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareQtWindowInKorean)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareQtWindowWithTheProgramsLibraries)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Dovenrik)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedSession.reset();
    return 0;
}
