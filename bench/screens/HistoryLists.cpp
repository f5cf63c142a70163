// The build history full (a file of 10,000 records, of which the store keeps the newest 2,000) and
// a tenth of what it keeps: opening it, a keystroke in its search, choosing a build, a change
// elsewhere (as a toast makes), a build that finishes (at full, the oldest record goes) and a name
// of 60,000 combining marks pasted into the search, each until the page is quiet. The sizes shown
// are the records kept. One of the newest records starts each of its texts with 60,000 combining
// marks, as a project a clone brought in can name itself.
#include "HostileText.h"
#include "ScreenBench.h"

#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryView.h"
#include "platform/SyncWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

BuildRecord record(int i) {
    BuildRecord r;
    r.id = QUuid::createUuid();
    r.platform = AppPlatform::ios;
    r.title = QStringLiteral("Sprout Garden %1 · App").arg(i % 40);
    r.projectIdentity = QStringLiteral("/p/garden%1").arg(i % 40);
    r.target = QStringLiteral("App");
    r.version = QStringLiteral("2.%1").arg(i / 100);
    const qint64 start = QDateTime(QDate(2024, 1, 1), QTime(9, 0), Qt::UTC).toSecsSinceEpoch() + qint64(i) * 3600;
    r.startedAt = IsoDate::Micros(std::chrono::microseconds(start * 1'000'000));
    r.finishedAt = IsoDate::Micros(std::chrono::microseconds((start + 300) * 1'000'000));
    r.artifactSize = 40'000'000 + (i % 97) * 100'000;
    r.result = i % 9 == 0 ? BuildRecord::Result::failed : BuildRecord::Result::succeeded;
    return r;
}

BuildRecord hostileRecord(int i) {
    BuildRecord r = record(i);
    const QString marks = HostileText::marks();
    r.title = marks + r.title;
    r.target = marks + r.target;
    r.version = marks + r.version;
    r.variant = marks + QStringLiteral("release");
    r.artifactPath = QStringLiteral("/p/out/") + marks + QStringLiteral("Garden.ipa");
    r.result = BuildRecord::Result::failed;
    r.error = StoredText(marks + QStringLiteral("서명에 실패했습니다"));
    return r;
}

void history(int written) {
    QTemporaryDir dir;
    BuildHistoryStore store(dir.path());
    QByteArray lines;
    for (int i = 0; i < written; ++i)
        lines += BuildHistoryStore::encodeLine(i == written - 3 ? hostileRecord(i) : record(i)) + '\n';
    QFile file(store.historyFilePath());
    QDir().mkpath(QFileInfo(file).path());
    if (file.open(QIODevice::WriteOnly)) file.write(lines);
    file.close();
    SyncWait::run(store.load());
    const int count = int(store.records().size());
    const QString screen = QStringLiteral("Build history");
    std::unique_ptr<BuildHistoryView> view;
    ScreenBench::open<BuildHistoryView>(screen, count, view, [&] {
        auto shown = std::make_unique<BuildHistoryView>(AppPlatform::ios, store, [](AppPlatform) {});
        shown->resize(1280, 800);
        shown->show();
        return shown;
    });
    ScreenBench::keystroke(screen, count, view->findChild<QLineEdit *>(), QStringLiteral("keystroke in search"),
                           Qt::Key_1);
    ScreenBench::paste(screen, count, view->findChild<QLineEdit *>(), QStringLiteral("a hostile name pasted"));
    ScreenBench::measure(screen, QStringLiteral("select"), count, [&](int round) {
        view->selectRecord(store.records().value(store.records().size() / 2 + round).id);
    });
    // A change that leaves the records as they are, as the unread marks and toasts make.
    ScreenBench::measure(screen, QStringLiteral("a toast"), count, [&](int) { Q_EMIT store.recordsChanged(); });
    ScreenBench::measure(screen, QStringLiteral("a build finishes"), count,
                         [&](int round) { store.add(record(written + round)); });
    SyncWait::run(store.waitForPendingWrites());
}

} // namespace

int main(int argc, char **argv) {
    return ScreenBench::run(argc, argv, [] {
        for (const int size : {200, 10000})
            history(size);
    });
}
