#include "FullDisk.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FullDisk {
namespace {

const char *const folderVariable = "DOVENRIK_FULL_DISK_FOLDER";

// Mounts the small file system over the folder given first, then runs the rest of the command.
QStringList inNamespace(const QString &folder, const QStringList &command) {
    return QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("mount -t tmpfs -o size=512k dovenrik-full-disk \"$0\" && exec \"$@\""), folder}
           + command;
}

struct Run {
    int status = -1;
    QString output;
};

Run run(const QStringList &arguments, const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("unshare"), arguments);
    if (!process.waitForStarted())
        return {-1, process.errorString()};
    process.waitForFinished(240000);
    const QString output = QString::fromUtf8(process.readAll());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {-1, output + QStringLiteral("\n(the child did not end)")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

} // namespace

std::optional<QString> folder() {
    if (const QString inside = qEnvironmentVariable(folderVariable); !inside.isEmpty())
        return inside;

    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    QTemporaryDir mountPoint;
    if (!mountPoint.isValid()) {
        ADD_FAILURE() << "no folder to mount the small file system on";
        return std::nullopt;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Run probe = run(inNamespace(mountPoint.path(), {QStringLiteral("true")}), environment);
    if (probe.status != 0) {
        // GTEST_SKIP returns from the function it is in, which here returns a value.
        [&] { GTEST_SKIP() << "this system makes no private mount namespace (unshare -rm): " << probe.output.toStdString(); }();
        return std::nullopt;
    }
    environment.insert(QString::fromLatin1(folderVariable), mountPoint.path());
    const Run child = run(inNamespace(mountPoint.path(), {QCoreApplication::applicationFilePath(),
                                                          QStringLiteral("--gtest_filter=") + name}),
                          environment);
    EXPECT_EQ(child.status, 0) << "the test on the full disk failed:\n" << child.output.toStdString();
    EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << child.output.toStdString();
    return std::nullopt;
}

void fill(const QString &folder) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    const QByteArray block(4096, 'f');
    // Whole blocks first, then single bytes for what a partial block leaves.
    for (qsizetype size : {block.size(), qsizetype(1)}) {
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(size));
            if (n > 0)
                continue;
            if (n < 0 && errno == EINTR)
                continue;
            ASSERT_EQ(errno, ENOSPC) << "filling stopped for another reason";
            break;
        }
    }
    ::close(fd);
}

} // namespace FullDisk
