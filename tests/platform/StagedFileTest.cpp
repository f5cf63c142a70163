#include "base/StoredText.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/StagedFile.h"

#include "support/TestSupport.h"
#include "support/SeededKills.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *copyFolderVariable = "DOVENRIK_KILLED_COPY_FOLDER";
constexpr const char *stagedRestartVariable = "DOVENRIK_STAGED_RESTART";

// The program's records of what it stages, below the home folder the child runs with.
QStringList recordsBelow(const QString &home) {
    QStringList records;
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).absolutePath().endsWith(QLatin1String("/staged")))
            records << path;
    }
    return records;
}

QByteArray homeEntry(const QString &home) { return "HOME=" + QFile::encodeName(home); }

} // namespace

// The copy the test below kills: an artifact of several megabytes copied over the one an earlier
// build left, between the markers of the kills.
TEST(KilledCopy, CopiesIntoPlace) {
    const QString folder = qEnvironmentVariable(copyFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "started by StagedFile.AKilledCopyIntoPlaceLeavesNothingAfterTheNextStart";
    TestSupport::writeFile(folder + QStringLiteral("/started"), {});
    StoredText error;
    ASSERT_TRUE(StagedFile::copyReplacing(folder + QStringLiteral("/build/App.apk"), folder + QStringLiteral("/out/App.apk"), &error))
        << error.text().toStdString();
    TestSupport::writeFile(folder + QStringLiteral("/done"), {});
}

// The program started again, as far as its sweep of what copies into place left.
TEST(KilledCopy, StartsAgain) {
    if (qEnvironmentVariable(stagedRestartVariable).isEmpty())
        GTEST_SKIP() << "started by the kill tests of StagedFile";
    StagedFile::sweepLeftovers();
}

// Killed at any moment of a copy into place, its record included, the copy leaves the old file or
// the whole new one, and after the next start nothing else: no temporary, no record.
TEST(StagedFile, AKilledCopyIntoPlaceLeavesNothingAfterTheNextStart) {
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString target = out + QStringLiteral("/App.apk");
    QByteArray artifact(10 << 20, '\0');
    for (qsizetype i = 0; i < artifact.size(); i += 4096)
        artifact[i] = char(i / 4096);
    TestSupport::writeFile(dir.filePath(QStringLiteral("build/App.apk")), artifact);

    SeededKills::Run run;
    run.test = "KilledCopy.CopiesIntoPlace";
    run.environment = {QByteArray(copyFolderVariable) + '=' + QFile::encodeName(dir.path()), homeEntry(home)};
    run.prepare = [&] { TestSupport::writeFile(target, "older build"); };
    SeededKills::run(run, [&](const SeededKills::Moment &moment) {
        ASSERT_TRUE(SeededKills::runChild("KilledCopy.StartsAgain", {homeEntry(home), QByteArray(stagedRestartVariable) + "=1"}));
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("App.apk")})
            << "killed at call " << moment.call << " of " << moment.calls;
        const QByteArray left = TestSupport::readFile(target);
        EXPECT_TRUE(left == "older build" || left == artifact) << "half a copy, killed at call " << moment.call;
        EXPECT_TRUE(recordsBelow(home).isEmpty()) << "killed at call " << moment.call;
    });
}

// What the sweep removes is what a record of an ended run names, and only while it is a
// temporary of the name the record gives: not a run's that goes on, not a file merely named like
// one, not a file a record names under another name (as a forged or damaged record would).
TEST(StagedFile, TheSweepTakesOnlyWhatRecordsOfEndedRunsName) {
    QTemporaryDir dir;
    const QString records = dir.filePath(QStringLiteral("staged"));
    ASSERT_EQ(::mkdir(QFile::encodeName(records).constData(), 0700), 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    // A run of a process that cannot exist (its id is past any the system gives out), and this one.
    const QString ended = QStringLiteral("2147483646.1.");
    const QString running = AppPaths::processTag(::getpid()) + u'.';
    const auto record = [&](const QString &run, char unique, const QString &temporary, const QString &name) {
        TestSupport::writeFile(QDir(records).filePath(run + QString(32, QLatin1Char(unique))),
                               QFile::encodeName(temporary) + '\0' + QFile::encodeName(name));
    };
    const auto temporaryOf = [&](const QString &name) { return QDir(out).filePath(AtomicFile::temporaryName(name)); };
    const QString left = temporaryOf(QStringLiteral("App.ipa"));
    const QString folderLeft = temporaryOf(QStringLiteral("App 1.xcarchive"));
    const QString lookalike = temporaryOf(QStringLiteral("App.ipa"));
    const QString stillMade = temporaryOf(QStringLiteral("App.apk"));
    const QString usersFile = QDir(out).filePath(QStringLiteral("notes.txt"));
    for (const QString &file : {left, lookalike, stillMade, usersFile})
        TestSupport::writeFile(file, "bytes");
    TestSupport::writeFile(folderLeft + QStringLiteral("/Products/App.app/App"), "binary");
    record(ended, 'a', left, QStringLiteral("App.ipa"));
    record(ended, 'b', folderLeft, QStringLiteral("App 1.xcarchive"));
    record(ended, 'c', usersFile, QStringLiteral("notes.txt"));
    record(ended, 'd', temporaryOf(QStringLiteral("gone")), QStringLiteral("gone"));
    record(running, 'e', stillMade, QStringLiteral("App.apk"));

    QStringList removed = StagedFile::sweepLeftovers(records);
    removed.sort();
    QStringList expected{left, folderLeft};
    expected.sort();
    EXPECT_EQ(removed, expected);
    for (const QString &kept : {lookalike, stillMade, usersFile})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folderLeft));
    EXPECT_EQ(QDir(records).entryList(QDir::Files | QDir::Hidden), QStringList{running + QString(32, u'e')});
}

// A copy that cannot be made (nothing there, a FIFO, which is never waited on, a folder) keeps
// the old file and leaves neither a temporary nor a record.
TEST(StagedFile, ACopyThatCannotBeMadeKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out/App.apk"));
    TestSupport::writeFile(target, "older build");
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString ownRun = AppPaths::processTag(::getpid()) + u'.';
    const QString sources[] = {dir.filePath(QStringLiteral("missing.apk")), fifo, dir.path()};
    for (const QString &source : sources) {
        StoredText error;
        auto copying = std::async(std::launch::async, [&] { return StagedFile::copyReplacing(source, target, &error); });
        const bool ended = copying.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!ended) {
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        ASSERT_TRUE(ended) << "the copy waited on " << source.toStdString();
        EXPECT_FALSE(copying.get()) << source.toStdString();
        EXPECT_FALSE(error.isEmpty()) << source.toStdString();
        EXPECT_EQ(TestSupport::readFile(target), "older build");
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("App.apk")});
        EXPECT_TRUE(QDir(StagedFile::defaultRecordFolder()).entryList({ownRun + u'*'}, QDir::Files).isEmpty());
    }
}
