// The toolchain page's two heavy file-system operations on a tree of 100 000 files: measuring a
// folder (beside `du -sb --apparent-size`, the tool it must keep up with: within 1.5 times its
// time, with the same regular-file bytes) and moving the tree to the Trash (about one rename,
// whatever the tree holds).
#include "BenchSupport.h"

#include "platform/FolderSize.h"
#include "platform/Trash.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

#include <sys/stat.h>

namespace {

constexpr int folderCount = 100;
constexpr int filesPerFolder = 1000;

// Writes folderCount × filesPerFolder files of 0 to 999 bytes below root; returns their bytes.
qint64 writeTree(const QString &root) {
    qint64 bytes = 0;
    for (int f = 0; f < folderCount; ++f) {
        const QString folder = root + QStringLiteral("/module-%1/build/intermediates").arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < filesPerFolder; ++i) {
            const int size = (f * 7919 + i * 104729) % 1000;
            BenchSupport::write(folder + QStringLiteral("/f%1.class").arg(i), QByteArray(size, 'c'));
            bytes += size;
        }
    }
    return bytes;
}

struct Tree {
    QTemporaryDir temp;
    QString root;
    qint64 fileBytes = 0;
    qint64 folderBytes = 0; // du counts each folder's own apparent size too

    Tree() {
        root = temp.filePath(QStringLiteral("tree"));
        fileBytes = writeTree(root);
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        struct stat info {};
        if (::stat(QFile::encodeName(root).constData(), &info) == 0)
            folderBytes += info.st_size;
        while (it.hasNext())
            if (::stat(QFile::encodeName(it.next()).constData(), &info) == 0)
                folderBytes += info.st_size;
    }
};

Tree &tree() {
    static Tree t;
    return t;
}

qint64 duApparentBytes(const QString &root) {
    QProcess du;
    du.start(QStringLiteral("du"), {QStringLiteral("-sb"), QStringLiteral("--apparent-size"), root});
    du.waitForFinished(-1);
    return du.readAllStandardOutput().split('\t').value(0).trimmed().toLongLong();
}

void BM_FolderSize100kFiles(benchmark::State &state) {
    Tree &t = tree();
    qint64 measured = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(measured = FolderSize::regularFileBytes(t.root));
    const qint64 du = duApparentBytes(t.root);
    state.counters["bytes"] = double(measured);
    state.counters["du_bytes_minus_folders"] = double(du - t.folderBytes);
    state.counters["equal"] = measured == du - t.folderBytes && measured == t.fileBytes ? 1 : 0;
    BenchSupport::reportMemory(state);
}
BENCHMARK(BM_FolderSize100kFiles)->Unit(benchmark::kMillisecond);

void BM_DuApparentSize100kFiles(benchmark::State &state) {
    Tree &t = tree();
    for (auto _ : state)
        BenchSupport::run({QStringLiteral("du"), QStringLiteral("-sb"), QStringLiteral("--apparent-size"), t.root});
}
BENCHMARK(BM_DuApparentSize100kFiles)->Unit(benchmark::kMillisecond);

// Only the move is timed; each round trashes a fresh tree.
void BM_TrashTree100kFiles(benchmark::State &state) {
    QTemporaryDir temp;
    Trash::Places places;
    places.homeTrash = temp.filePath(QStringLiteral("data/Trash"));
    QDir().mkpath(places.homeTrash);
    int round = 0;
    for (auto _ : state) {
        const QString item = temp.filePath(QStringLiteral("project-%1").arg(++round));
        writeTree(item);
        const auto start = std::chrono::steady_clock::now();
        Trash::moveToTrash(item, places);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_TrashTree100kFiles)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The floor the Trash is held to: one rename of a file on the same volume.
void BM_OneRename(benchmark::State &state) {
    QTemporaryDir temp;
    const QString a = temp.filePath(QStringLiteral("a")), b = temp.filePath(QStringLiteral("b"));
    BenchSupport::write(a, "x");
    bool there = true;
    for (auto _ : state) {
        std::rename(QFile::encodeName(there ? a : b).constData(), QFile::encodeName(there ? b : a).constData());
        there = !there;
    }
}
BENCHMARK(BM_OneRename)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
