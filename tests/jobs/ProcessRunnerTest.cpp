#include "platform/ProcessRunner.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

using namespace ProcessRunner;

namespace {

// Collects what a run logs, in delivery order, on the GUI thread.
struct LogSink {
    std::shared_ptr<IPALogBatcher> batcher = IPALogBatcher::create();
    QStringList lines;
    LogSink() {
        batcher->onFlush = [this](const QString &batch) { lines += batch.split(QLatin1Char('\n')); };
    }
    QStringList drain() {
        TestSupport::deliverLog(batcher);
        return lines;
    }
};

Result run(const QString &script, LogSink &sink, Options options = {}, std::shared_ptr<CancellationToken> token = {},
           ProcessHolder holder = {}) {
    return SyncWait::run(runProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, std::move(options),
                                    sink.batcher, std::move(holder), std::move(token)));
}

QStringList linesOf(const QByteArray &bytes, const QList<qsizetype> &chunks = {}) {
    LineBuffer buffer;
    QStringList lines;
    qsizetype at = 0;
    for (qsizetype size : chunks) {
        lines += buffer.append(bytes.constData() + at, size);
        at += size;
    }
    lines += buffer.append(bytes.constData() + at, bytes.size() - at);
    if (auto last = buffer.flush())
        lines += *last;
    return lines;
}

} // namespace

TEST(LineBuffer, SplitsOnLfOrCrAndKeepsCharactersWhole) {
    EXPECT_EQ(linesOf("a\r\nb\n"), QStringList({"a", "b"}));
    EXPECT_EQ(linesOf("\n\n\n"), QStringList());
    EXPECT_EQ(linesOf("x"), QStringList({"x"}));
    EXPECT_EQ(linesOf("progress 10%\rprogress 20%\rdone\n"), QStringList({"progress 10%", "progress 20%", "done"}));
    EXPECT_EQ(linesOf("abcdef\n", {3}), QStringList({"abcdef"}));
    EXPECT_EQ(linesOf("\xFF" "A\n"), QStringList({QStringLiteral("\uFFFDA")}));
    // "한" is three bytes; every split inside it still gives the character.
    const QByteArray korean = QStringLiteral("빌드 한글\n").toUtf8();
    for (qsizetype cut = 1; cut < korean.size(); ++cut)
        EXPECT_EQ(linesOf(korean, {cut}), QStringList({QStringLiteral("빌드 한글")})) << cut;

    LineBuffer buffer;
    const QByteArray longLine(70000, 'x');
    const QStringList forced = buffer.append(longLine.constData(), longLine.size());
    ASSERT_EQ(forced.size(), 1);
    EXPECT_EQ(forced.first().size(), 70000);
    EXPECT_EQ(buffer.append("yz\n", 3), QStringList({"yz"}));

    // A forced cut never splits a multi-byte character.
    const QByteArray han = QStringLiteral("한").toUtf8();
    const QByteArray wide = QByteArray(65535, 'a') + han.left(2);
    LineBuffer cutter;
    const QStringList cutLines = cutter.append(wide.constData(), wide.size());
    ASSERT_EQ(cutLines.size(), 1);
    EXPECT_EQ(cutLines.first().size(), 65535);
    EXPECT_EQ(cutter.append(han.constData() + 2, 1), QStringList());
    EXPECT_EQ(cutter.flush(), QStringLiteral("한"));
}

// Lines arrive in blocks decoded many at a time; whatever the bytes and wherever the reads
// split them, the lines must be exactly those of decoding each line on its own.
TEST(LineBuffer, BlocksEqualLineByLineDecodingForAnyBytesAndSplits) {
    const QList<QByteArray> pieces = {"a", "build ", "\n", "\r", "\r\n", "\n\n", QStringLiteral("한").toUtf8(),
                                      QStringLiteral("é").toUtf8(), "\xFF", "\xE2\x82", "\x82", "\xF0\x9F\x98\x80",
                                      QByteArray(40, 'x'), "\xEF\xBB\xBF"};
    auto reference = [](const QByteArray &bytes) {
        QStringList lines;
        qsizetype start = 0;
        for (qsizetype i = 0; i <= bytes.size(); ++i) {
            if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
                continue;
            const QString line = QString::fromUtf8(bytes.mid(start, i - start));
            if (!line.isEmpty())
                lines.append(line);
            start = i + 1;
        }
        return lines;
    };
    quint32 seed = 12345;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        const int count = 1 + static_cast<int>(next(60));
        for (int i = 0; i < count; ++i)
            bytes += pieces[static_cast<int>(next(static_cast<quint32>(pieces.size())))];
        QList<qsizetype> chunks;
        for (qsizetype left = bytes.size(); left > 0;) {
            const qsizetype size = std::min<qsizetype>(left, 1 + next(40));
            chunks.append(size);
            left -= size;
        }
        LineBuffer buffer;
        QStringList got;
        qsizetype at = 0;
        for (qsizetype size : chunks) {
            const LineBlock block = buffer.appendBlock(bytes.constData() + at, size);
            EXPECT_EQ(block.count, block.lines().size());
            got += block.lines();
            at += size;
        }
        if (auto last = buffer.flush())
            got += *last;
        ASSERT_EQ(got, reference(bytes)) << "round " << round << ": " << bytes.toHex().toStdString();
    }
}

TEST(ProcessRunner, EchoLineLabelAndSecretMasking) {
    EXPECT_EQ(echoCommandLine("/usr/bin/xcodebuild", {"-scheme", "My App"}).text(),
              QStringLiteral("$ /usr/bin/xcodebuild -scheme My App"));
    EXPECT_EQ(echoCommandLine("/usr/bin/xcrun", {"-scheme", "My App"}).text(),
              QStringLiteral("· 실행: /usr/bin/xcrun -scheme My App"));
    EXPECT_EQ(safeLabel("xcodebuild archive"), QStringLiteral("xcodebuild-archive"));
    EXPECT_EQ(safeLabel(""), QStringLiteral("run"));
    EXPECT_EQ(safeLabel("ä/b.c_d"), QStringLiteral("ä-b.c_d"));

    const QString echoed = echoCommandLine("/usr/bin/jarsigner",
                                           {"-storepass", "hunter2", "-keypass", "k3y", "--ks-pass=pass:abc",
                                            "pass:xyz", "-----BEGIN PRIVATE KEY-----\nMIIE", "app.aab", "token=s3cr3t"},
                                           {"s3cr3t"})
                               .text();
    for (const char *secret : {"hunter2", "k3y", "abc", "xyz", "MIIE", "s3cr3t"})
        EXPECT_FALSE(echoed.contains(QLatin1String(secret))) << secret << " in " << echoed.toStdString();
    EXPECT_TRUE(echoed.contains("app.aab"));
    EXPECT_TRUE(echoed.contains("--ks-pass=pass:"));
}

TEST(ProcessRunner, StreamsMixedOutputAndCapturesRawBytes) {
    LogSink sink;
    Options options;
    options.captureStdout = true;
    // CR/LF mixes, an invalid byte, a blank line and a 70 000-byte line without a final newline.
    const Result result = run(QStringLiteral("printf 'one\\r\\ntwo\\rthree\\n\\n\\377bad\\n'; printf 'err line\\n' >&2; "
                                             "head -c 70000 /dev/zero | tr '\\0' 'z'"),
                              sink, options);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.standardOutput.startsWith(QStringLiteral("one\r\ntwo\rthree\n\n\uFFFDbad\n")));
    EXPECT_EQ(result.standardOutput.size(), QStringLiteral("one\r\ntwo\rthree\n\n\uFFFDbad\n").size() + 70000);
    EXPECT_TRUE(result.standardError.isEmpty());

    const QStringList lines = sink.drain();
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("· 실행: /bin/sh -c ")));
    const QStringList out = lines.mid(1);
    EXPECT_TRUE(out.contains("one") && out.contains("two") && out.contains("three") && out.contains("err line"));
    EXPECT_TRUE(out.contains(QStringLiteral("\uFFFDbad")));
    EXPECT_EQ(out.indexOf("one") + 1, out.indexOf("two"));
    // The long line comes out in pieces of at least 64 KiB as the pipe delivers it, nothing lost.
    const QStringList tail = out.mid(out.indexOf(QStringLiteral("\uFFFDbad")) + 1).filter(QRegularExpression("^z+$"));
    EXPECT_EQ(tail.join(QString()), QString(70000, QLatin1Char('z')));
    EXPECT_GE(tail.first().size(), 65536);
    EXPECT_FALSE(out.contains(QString()));
}

TEST(ProcessRunner, SignalDeathReportsStatus128PlusSignal) {
    LogSink sink;
    const Result result = run(QStringLiteral("kill -9 $$"), sink);
    EXPECT_EQ(result.status, 137);
    EXPECT_TRUE(sink.drain().contains(QStringLiteral("⚠️ sh 가 시그널 9 로 끝났습니다 (종료 코드 137)")));

    // A job takes the line as the program's own and shows it again later in the language chosen.
    LogSink job;
    QList<StoredText> own;
    job.batcher->onOwnLine = [&](const StoredText &line) { own << line; };
    run(QStringLiteral("kill -9 $$"), job);
    job.drain();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_EQ(own.last().text(), QStringLiteral("⚠️ sh 가 시그널 9 로 끝났습니다 (종료 코드 137)"));
    {
        const TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_FALSE(ShownTexts::hasHangul(own.last().text())) << own.last().text().toStdString();
        EXPECT_TRUE(own.last().text().contains(QStringLiteral("137"))) << own.last().text().toStdString();
    }

    LogSink plain;
    EXPECT_EQ(run(QStringLiteral("exit 3"), plain).status, 3);
}

TEST(ProcessRunner, MissingExecutableIsALaunchError) {
    LogSink sink;
    try {
        SyncWait::run(runProcess(QStringLiteral("/nonexistent/xcodebuild"), {}, {}, sink.batcher, {}, {}));
        FAIL() << "no error";
    } catch (const ProcessRunner::ProcessLaunchError &e) {
        EXPECT_TRUE(e.detail().startsWith(QStringLiteral("/nonexistent/xcodebuild"))) << e.what();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("프로세스 실행 실패: /nonexistent/xcodebuild"))) << e.what();
    }
    EXPECT_EQ(sink.drain(), QStringList({"$ /nonexistent/xcodebuild"}));
}

TEST(ProcessRunner, StartsInTheGivenFolderAndAMissingFolderIsALaunchError) {
    QTemporaryDir dir;
    Options options;
    options.captureStdout = true;
    options.workingDirectory = dir.path();
    const Result result = runBlocking(QStringLiteral("/bin/pwd"), {}, options, {}, nullptr);
    EXPECT_EQ(result.standardOutput.trimmed(), QFileInfo(dir.path()).canonicalFilePath());

    options.workingDirectory = dir.filePath(QStringLiteral("gone"));
    try {
        runBlocking(QStringLiteral("/bin/pwd"), {}, options, {}, nullptr);
        ADD_FAILURE() << "no launch error";
    } catch (const ProcessLaunchError &e) {
        EXPECT_TRUE(e.detail().startsWith(dir.filePath(QStringLiteral("gone")))) << e.what();
    }
}

TEST(ProcessRunner, CancelBeforeLaunchNeverStartsTheTool) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("started");
    auto token = CancellationToken::create();
    token->cancel();
    LogSink sink;
    EXPECT_THROW(run(QStringLiteral("touch '%1'").arg(marker), sink, {}, token), CancellationError);
    EXPECT_FALSE(QFile::exists(marker));

    // Cancelled between the echo and the launch: the control refuses to spawn.
    auto control = std::make_shared<RunControl>();
    control->cancel();
    QStringList logged;
    EXPECT_THROW(runBlocking("/bin/sh", {"-c", QStringLiteral("touch '%1'").arg(marker)}, {},
                             [&](const QString &l) { logged << l; }, control),
                 CancellationError);
    EXPECT_FALSE(QFile::exists(marker));
}

namespace {

// Calls action once the file exists and is not empty: the moment a tool under test reached a
// point of its script, however long a busy machine took to get it there.
void onceWritten(QTimer &poll, const QString &file, std::function<void()> action) {
    QObject::connect(&poll, &QTimer::timeout, [&poll, file, action = std::move(action)] {
        if (QFileInfo(file).size() > 0) {
            poll.stop();
            action();
        }
    });
    poll.start(10);
}

} // namespace

TEST(ProcessRunner, CancelWhileRunningTerminatesTheWholeGroup) {
    QTemporaryDir dir;
    const QString childPid = dir.filePath("child.pid");
    auto token = CancellationToken::create();
    LogSink sink;
    QTimer poll;
    onceWritten(poll, childPid, [token] { token->cancel(); });
    // The tool starts a child of its own; the cancel must reach it too. Had the cancel missed
    // them, the child would end its sleep and the tool would print its last line.
    EXPECT_THROW(run(QStringLiteral("echo started; sleep 30 & echo $! > '%1'; wait; echo finished").arg(childPid), sink, {},
                     token),
                 CancellationError);
    const QStringList lines = sink.drain();
    EXPECT_TRUE(lines.contains("started"));
    EXPECT_FALSE(lines.contains("finished"));
    const pid_t child = QString::fromLatin1(TestSupport::readFile(childPid)).trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ::kill(child, 0) != 0; }, 3000));
}

TEST(ProcessRunner, ToolIgnoringSigtermIsKilledAfterTheGrace) {
    QTemporaryDir dir;
    const QString ready = dir.filePath("ready");
    auto token = CancellationToken::create();
    LogSink sink;
    Options options;
    options.killGrace = std::chrono::milliseconds(500);
    QElapsedTimer sinceCancel;
    QTimer poll;
    onceWritten(poll, ready, [&] {
        sinceCancel.start();
        token->cancel();
    });
    // The tool never ends by itself: only the kill after the grace ends the run.
    EXPECT_THROW(run(QStringLiteral("trap '' TERM; echo ready > '%1'; while :; do sleep 0.1; done").arg(ready), sink,
                     options, token),
                 CancellationError);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_GE(sinceCancel.elapsed(), 500) << "SIGKILL only once the grace has passed";
}

TEST(ProcessRunner, GrandchildHoldingThePipeEndsTheWaitWithANote) {
    EXPECT_EQ(Options{}.pipeWait, std::chrono::milliseconds(5000));
    LogSink sink;
    Options options;
    options.pipeWait = std::chrono::milliseconds(1200);
    pid_t group = 0;
    QElapsedTimer clock;
    clock.start();
    const Result result = run(QStringLiteral("sleep 20 & echo parent done"), sink, options, {},
                              [&](std::shared_ptr<RunControl> c) {
                                  if (c)
                                      group = c->pid();
                              });
    EXPECT_EQ(result.status, 0);
    EXPECT_GE(clock.elapsed(), 1100);
    // The note says the run stopped waiting while the grandchild still held the pipe.
    const QStringList lines = sink.drain();
    EXPECT_TRUE(lines.contains("parent done"));
    EXPECT_EQ(lines.last(), QStringLiteral("※ 프로세스가 끝났지만 출력 파이프가 닫히지 않아 남은 출력은 기다리지 않습니다"));
    ASSERT_GT(group, 0);
    ::kill(-group, SIGKILL);
}

TEST(ProcessRunner, CancelAfterExitStillEndsAsCancelled) {
    auto token = CancellationToken::create();
    LogSink sink;
    Options options;
    options.pipeWait = std::chrono::milliseconds(1500);
    pid_t group = 0;
    // The tool exits at once; its background child keeps the pipes open while the cancel arrives.
    QTimer::singleShot(400, [token] { token->cancel(); });
    EXPECT_THROW(run(QStringLiteral("sleep 20 & exit 0"), sink, options, token,
                     [&](std::shared_ptr<RunControl> c) {
                         if (c)
                             group = c->pid();
                     }),
                 CancellationError);
    ASSERT_GT(group, 0);
    ::kill(-group, SIGKILL);
}

TEST(ProcessRunner, EnvironmentStdinAndDescriptors) {
    LogSink sink;
    Options options;
    options.captureStdout = true;
    EXPECT_EQ(run(QStringLiteral("printf '%s|%s' \"$LANG\" \"$NSUnbufferedIO\""), sink, options).standardOutput,
              QStringLiteral("en_US.UTF-8|YES"));
    options.environment = QMap<QString, QString>{{"ONLY", "this"}};
    EXPECT_EQ(run(QStringLiteral("printf '%s|%s' \"$ONLY\" \"$LANG\""), sink, options).standardOutput,
              QStringLiteral("this|"));
    options.environment.reset();
    // stdin is /dev/null: cat ends at once.
    EXPECT_EQ(run(QStringLiteral("cat; echo end"), sink, options).standardOutput, QStringLiteral("end\n"));

    // A descriptor opened without close-on-exec does not reach the tool.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 3);
    const QString fds = run(QStringLiteral("ls /proc/$$/fd"), sink, options).standardOutput;
    ::close(leaked);
    EXPECT_FALSE(fds.split('\n').contains(QString::number(leaked))) << fds.toStdString();
}

TEST(ProcessRunner, TimeoutStopsAHungTool) {
    LogSink sink;
    Options options;
    options.timeout = std::chrono::milliseconds(300);
    options.killGrace = std::chrono::milliseconds(300);
    options.captureStdout = true;
    // Stopped at its limit, the tool never gets past its sleep to its last line.
    try {
        run(QStringLiteral("echo started; sleep 30; echo finished"), sink, options);
        ADD_FAILURE() << "the hung tool was not stopped";
    } catch (const ProcessTimeoutError &e) {
        EXPECT_EQ(e.capturedOutput(), QStringLiteral("started\n"));
    }
}

// An opener handed to the user that stays in front with what it opened (a file manager started
// in the foreground) is the user's: its limit ends only the wait, and neither the limit nor the
// end of the thread that started it ends the tool; what it writes later still has a reader.
TEST(ProcessRunner, AToolHandedToTheUserOutlivesItsLimitAndTheThreadThatStartedIt) {
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("still-open"));
    Options options;
    options.handedToUser = true;
    options.timeout = std::chrono::milliseconds(200);
    options.captureStdout = true;
    const QString script =
        QStringLiteral("echo opened; sleep 1; echo later; echo later >&2; echo x > '%1'").arg(marker);
    Result result;
    std::thread starter([&] {
        result = runBlocking(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, options, {},
                             std::make_shared<RunControl>());
    });
    starter.join();
    EXPECT_TRUE(result.leftRunning);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QFileInfo::exists(marker); }))
        << "the tool handed to the user was ended";
}

// What a run keeps for parsing stops at its limit, and the result says it was cut; the tool is
// still read to its end, so it never blocks on a full pipe.
TEST(ProcessRunner, KeepsAtMostTheCaptureLimitOfEachStream) {
    const struct {
        const char *name;
        const char *script;
        qint64 limit;
        qsizetype kept;
        bool cut;
    } cases[] = {
        {"within", "printf 'abc'", 8, 3, false},
        {"exactly", "printf 'abcdefgh'", 8, 8, false},
        // Past the pipe's buffer too: a run that stopped reading at its limit would never end.
        {"far past, in one line", "head -c 3000000 /dev/zero | tr '\\0' 'z'", 1000, 1000, true},
        {"past, in lines", "yes line | head -c 100000", 1000, 1000, true},
    };
    for (const auto &c : cases) {
        LogSink sink;
        Options options;
        options.captureStdout = true;
        options.captureStderr = true;
        options.captureLimit = c.limit;
        const Result result = run(QStringLiteral("%1; %1 >&2").arg(QLatin1String(c.script)), sink, options);
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(result.standardOutput.size(), c.kept) << c.name;
        EXPECT_EQ(result.standardError.size(), c.kept) << c.name;
        EXPECT_EQ(result.standardOutputCut, c.cut) << c.name;
        EXPECT_EQ(result.standardErrorCut, c.cut) << c.name;
        sink.drain(); // the sink must outlive the batches on their way to it
    }
}

// A tool that prints faster than the GUI thread takes its lines in: the log holds no more than
// its bound (and the one read past it), the tool waits on its own writes meanwhile, and every
// line arrives once, in order. The GUI thread here takes a hundred lines a pass, far slower than
// seq prints, so a reader that never waited would pile up the whole output.
TEST(ProcessRunner, AToolPrintingFasterThanTheLogTakesItInWaitsAndLosesNoLine) {
    auto batcher = IPALogBatcher::create();
    batcher->flushLineThreshold = 100;
    batcher->heldCharacterLimit = 1 << 20;
    constexpr qint64 total = 3'000'000; // about 23 MB of text
    qint64 next = 1;
    qint64 outOfOrder = 0;
    batcher->onFlush = [&](const QString &batch) {
        for (const QStringView line : QStringView(batch).split(u'\n')) {
            if (line.startsWith(u'·'))
                continue; // the echoed command line
            if (line.toLongLong() != next)
                ++outOfOrder;
            next = line.toLongLong() + 1;
        }
    };
    auto token = CancellationToken::create();
    auto running = runProcess(QStringLiteral("/usr/bin/seq"), {QStringLiteral("1"), QString::number(total)}, {},
                              batcher, {}, token);
    qsizetype mostHeld = 0;
    QDeadlineTimer limit(120000);
    while (next <= total && !limit.hasExpired()) {
        mostHeld = std::max(mostHeld, batcher->heldCharacters());
        if (mostHeld > 8 * batcher->heldCharacterLimit)
            break; // unbounded: no need to find out how far
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_LT(mostHeld, 2 * batcher->heldCharacterLimit) << "characters held at most";
    EXPECT_EQ(next, total + 1) << "the last line delivered";
    EXPECT_EQ(outOfOrder, 0);
    token->cancel();
    try {
        SyncWait::run(std::move(running));
    } catch (const CancellationError &) {
    }
    TestSupport::deliverLog(batcher);
}
