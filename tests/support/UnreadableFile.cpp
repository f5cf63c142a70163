#include "UnreadableFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>
#include <unistd.h>

namespace UnreadableFile {
namespace {

const char *const childVariable = "DOVENRIK_UNREADABLE_FILE_CHILD";

} // namespace

bool inChild() {
    if (qEnvironmentVariableIsSet(childVariable))
        return true;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    QStringList command{QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + name};
    if (::geteuid() == 0)
        // Without them root is held to the modes like anyone else.
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                              QStringLiteral("--")} +
                  command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(environment);
    child.start(command.takeFirst(), command);
    if (!child.waitForStarted()) {
        [&] { GTEST_SKIP() << "no child without file-mode privileges: " << child.errorString().toStdString(); }();
        return false;
    }
    TestSupport::expectChildPassed(child, "with an unreadable file");
    return false;
}

void make(const QString &path) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0) << path.toStdString();
    QFile file(path);
    ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << "still readable: " << path.toStdString();
}

QString identity(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("(none)");
    return QStringLiteral("inode %1 size %2 mode %3 modified %4.%5")
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mode, 0, 8)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec);
}

} // namespace UnreadableFile
