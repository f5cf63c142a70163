#include "TestSupport.h"

#include "platform/IPALogBatcher.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

QString supportPath(const QString &relative) {
    return QStringLiteral(DOVENRIK_TEST_SUPPORT_DIR) + u'/' + relative;
}

QString fixturePath(const QString &relative) {
    return QStringLiteral(DOVENRIK_TEST_FIXTURES_DIR) + u'/' + relative;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray solidPng(const QColor &colour, int width, int height) {
    QImage image(width, height, colour.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svgShowing(const QString &path, int width, int height) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"%2\" height=\"%3\"><image xlink:href=\"%1\" x=\"0\" y=\"0\" width=\"%2\" "
                          "height=\"%3\"/></svg>")
        .arg(path)
        .arg(width)
        .arg(height)
        .toUtf8();
}

PictureBait::PictureBait()
    : secret(dir.filePath(QStringLiteral("secret.png"))), fifo(dir.filePath(QStringLiteral("fifo.png"))) {
    writeFile(secret, solidPng(QColor(255, 0, 0), 8, 8));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
}

QByteArray orientedJpeg(int width, int height, int orientation) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // An APP1 segment right after the start marker: "Exif", a big-endian TIFF header and one
    // directory entry, Orientation (0x0112), a SHORT holding the value.
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(0)).append(char(orientation)).append(QByteArray(2, '\0')).append(QByteArray(4, '\0'));
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

quint16 closedLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length), 0);
    ::close(socket); // bound but never listening: refused until another test takes the port
    return ntohs(address.sin_port);
}

QString git(const QString &folder, const QStringList &arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("git"), QStringList{QStringLiteral("-c"), QStringLiteral("user.name=Test"),
                                                     QStringLiteral("-c"), QStringLiteral("user.email=test@example.com"),
                                                     QStringLiteral("-c"), QStringLiteral("init.defaultBranch=main")} +
                                             arguments);
    process.waitForFinished(30'000);
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << arguments.join(QLatin1Char(' ')).toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        // Another thread's loop, if it has one, is served as before: between short sleeps.
        while (!condition()) {
            if (deadline.hasExpired())
                return condition();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return true;
    }
    // The loop sleeps until its next event: a reply from a fake server on this thread, a result
    // posted by a worker or a child's output is taken the moment it arrives, not after a sleep.
    // The tick wakes it for what changes without an event (a counter set on another thread).
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void deliverLog(const std::shared_ptr<IPALogBatcher> &batcher) {
    batcher->flush();
    EXPECT_TRUE(waitUntil([&] { return batcher->undeliveredBatches() == 0; }, 30000)) << "log batches never delivered";
}

std::exception_ptr cancelOnceStarted(const std::function<void()> &work, const std::function<bool()> &started,
                                     const std::function<void()> &cancel, int timeoutMs) {
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    });
    EXPECT_TRUE(waitUntil(started, timeoutMs)) << "the work did not start";
    cancel();
    worker.join();
    return thrown;
}

QString shownToolTip(const QString &tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

bool endsWithoutWaitingOn(const QString &fifoPath, const std::function<void()> &work, int timeoutMs) {
    std::atomic<bool> done = false;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
        }
        done = true;
    });
    const bool ended = waitUntil([&] { return done.load(); }, timeoutMs);
    while (!done) {
        // Opening without blocking succeeds only while a reader waits in its own open().
        const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        QThread::msleep(10);
    }
    worker.join();
    return ended;
}

FifoWatch::FifoWatch(const QString &fifoPath) {
    m_thread = std::thread([this, name = QFile::encodeName(fifoPath)] {
        while (!m_stop) {
            // Opening without blocking succeeds only while a reader waits in its own open().
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++m_readers;
                ::close(fd);
            }
            QThread::msleep(5);
        }
    });
}

FifoWatch::~FifoWatch() {
    m_stop = true;
    m_thread.join();
}

bool processEnded(const QString &pidFile, int timeoutMs) {
    const pid_t pid = QString::fromLatin1(readFile(pidFile)).trimmed().toInt();
    EXPECT_GT(pid, 0) << pidFile.toStdString();
    return pid > 0 && waitUntil([pid] { return ::kill(pid, 0) != 0; }, timeoutMs);
}

namespace {
constexpr char selfChildVariable[] = "DOVENRIK_TEST_SELF_CHILD";
}

QString currentTestFilter() {
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("--gtest_filter=") + QString::fromUtf8(test->test_suite_name()) + u'.' +
           QString::fromUtf8(test->name());
}

void expectChildPassed(QProcess &child, const char *what) {
    child.waitForFinished(240000);
    const QString output = QString::fromUtf8(child.readAll());
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the child did not end:\n" << output.toStdString();
        return;
    }
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << "the test " << what << " failed:\n" << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

bool inSelfChild() {
    return qEnvironmentVariableIsSet(selfChildVariable);
}

void runSelfInChild(int timeoutMs) {
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_NE(test, nullptr);
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(selfChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QStringList lines = QString::fromUtf8(child.readAll()).split(u'\n');
    const QString last = lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join(u'\n');
    if (!ended)
        ADD_FAILURE() << "still running after " << timeoutMs << " ms; its last lines:\n" << last.toStdString();
    else if (child.exitStatus() == QProcess::CrashExit)
        ADD_FAILURE() << "crashed: ended by signal " << child.exitCode() << " (exit " << 128 + child.exitCode()
                      << " in a shell); its last lines:\n"
                      << last.toStdString();
    else if (child.exitCode() != 0)
        ADD_FAILURE() << "failed (exit " << child.exitCode() << "); its last lines:\n" << last.toStdString();
}

} // namespace TestSupport
