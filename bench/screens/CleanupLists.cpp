// The cleanup tab with 5,000 built files in the output folder (and a tenth of them): opening the
// tab (which scans the folders again) and selecting every file, each until the page is quiet.
#include "ScreenBench.h"

#include "cleanup/CleanupNeighbours.h"
#include "cleanup/IPACleanupController.h"
#include "cleanup/views/IPACleanupView.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "ui/VeskDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

class BenchNeighbours : public CleanupNeighbours {
public:
    explicit BenchNeighbours(Forms forms) : m_forms(std::move(forms)) {}
    Forms forms() const override { return m_forms; }
    int runningJobs() const override { return 0; }

private:
    Forms m_forms;
};

void artifacts(int count) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString out = home + QStringLiteral("/out");
    for (int i = 0; i < count; ++i) {
        const QString folder = out + QStringLiteral("/Garden_2.%1").arg(i / 50);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/Garden-%1.%2")
                                .arg(i)
                                .arg(i % 3 == 0   ? "apk"
                                     : i % 3 == 1 ? "ipa"
                                                  : "aab"));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(64, 'x'));
    }
    Defaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    IPACleanupController::Environment environment;
    environment.home = home;
    environment.archivesDirectory = [home] { return home + QStringLiteral("/Archives"); };
    environment.gradleCaches = [home] { return home + QStringLiteral("/.gradle/caches"); };
    environment.busyFolders = [] { return IPACleanupController::BusyFolders(); };
    environment.xcrun = TestSupport::supportPath(QStringLiteral("cleanup/xcrun"));
    IPACleanupController controller(defaults, environment);
    CleanupNeighbours::Forms forms;
    forms.iosOutputFolderPath = out;
    BenchNeighbours neighbours(forms);
    controller.scan(CleanupNeighbours::scanRequest(forms));
    TestSupport::waitUntil([&] { return !controller.isScanning() && controller.artifacts().size() == count; }, 60000);
    const QString screen = QStringLiteral("Cleanup artifacts");
    std::unique_ptr<IPACleanupView> view;
    // The tab scans its folders again whenever it comes up: until that scan is in and shown.
    ScreenBench::open<IPACleanupView>(
        screen, count, view,
        [&] {
            auto shown = std::make_unique<IPACleanupView>(controller, neighbours);
            shown->resize(1280, 800);
            shown->show();
            shown->rescan();
            return shown;
        },
        FreezeProbe::Until([&] { return !controller.isScanning(); }));
    // Every file chosen, then none again for the next round.
    ScreenBench::measure(screen, QStringLiteral("select all"), count,
                         ScreenBench::Action([&](int) { controller.selectAllArtifacts(); }).after([&](int) {
                             controller.setSelectedArtifactIDs({});
                         }));
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const int size : {500, 5000})
            artifacts(size);
    });
}
