#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Answer {
    bool finished = false;
    int status = -1;
    QString out;
    QByteArray err;
    // What the run left in its home, data, runtime and temporary folders.
    QStringList left;
};

// Starts the program as a user does from a terminal, offscreen, in a home of its own and with
// language as the system's display language (none: the C locale the tests run in).
Answer run(const QStringList &arguments, const char *language) {
    QTemporaryDir session;
    const QStringList folders{QStringLiteral("home"), QStringLiteral("config"), QStringLiteral("data"),
                              QStringLiteral("cache"), QStringLiteral("runtime"), QStringLiteral("tmp")};
    for (const QString &folder : folders)
        QDir(session.path()).mkpath(folder);
    QFile::setPermissions(session.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), session.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), session.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), session.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), session.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("TMPDIR"), session.filePath(QStringLiteral("tmp")));
    env.remove(QStringLiteral("LANGUAGE"));
    if (language)
        env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DOVENRIK_PROGRAM), arguments);
    Answer answer;
    // A program that went on to its window would wait in its event loop until killed.
    answer.finished = program.waitForStarted() && program.waitForFinished(60000);
    if (!answer.finished) {
        program.kill();
        program.waitForFinished();
    }
    answer.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    answer.out = QString::fromUtf8(program.readAllStandardOutput());
    answer.err = program.readAllStandardError();
    QDirIterator left(session.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (left.hasNext()) {
        const QString path = QDir(session.path()).relativeFilePath(left.next());
        if (!folders.contains(path))
            answer.left << path;
    }
    return answer;
}

} // namespace

// The answer comes before the instance lock and its socket, which come before any window: a run
// that leaves neither made no window, and ended by itself.
TEST(CommandLine, HelpAndVersionArePrintedWithoutAWindow) {
    const QString version = QStringLiteral("Dovenrik " DOVENRIK_VERSION "\n");
    const struct {
        QStringList arguments;
        const char *language;
        QStringList shown;
    } cases[] = {
        {{QStringLiteral("--version")}, nullptr, {version}},
        {{QStringLiteral("-v")}, "ja", {version}},
        {{QStringLiteral("--help")}, nullptr,
         {QStringLiteral("iOS와 Android 앱을 빌드하고 검사해 스토어에 올립니다"), QStringLiteral("-h, --help"),
          QStringLiteral("이 도움말을 보여 주고 끝냅니다."), QStringLiteral("-v, --version"),
          QStringLiteral("버전을 보여 주고 끝냅니다."), QStringLiteral("옵션:")}},
        {{QStringLiteral("-h")}, "en",
         {QStringLiteral("Usage: "), QStringLiteral("Build, inspect and ship iOS and Android apps to the stores"),
          QStringLiteral("-h, --help"), QStringLiteral("Show this help and exit."), QStringLiteral("-v, --version"),
          QStringLiteral("Show the version and exit.")}},
        // Qt's own options and their values on the same line are no error.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}, "es",
         {QStringLiteral("Opciones:"), QStringLiteral("Compila, inspecciona y publica apps de iOS y Android en las tiendas")}},
    };
    for (const auto &c : cases) {
        const QString name = c.arguments.join(u' ') + QStringLiteral(" in ") + QString::fromLatin1(c.language ? c.language : "C");
        const Answer answer = run(c.arguments, c.language);
        ASSERT_TRUE(answer.finished) << name.toStdString() << ": the program did not end by itself";
        EXPECT_EQ(answer.status, 0) << name.toStdString();
        for (const QString &text : c.shown)
            EXPECT_TRUE(answer.out.contains(text)) << name.toStdString() << ": no \"" << text.toStdString() << "\" in\n"
                                                   << answer.out.toStdString();
        if (c.language) {
            EXPECT_FALSE(answer.out.contains(QRegularExpression(QStringLiteral("\\p{Hangul}")))) << name.toStdString();
        }
        EXPECT_TRUE(answer.err.isEmpty()) << name.toStdString() << ": " << answer.err.toStdString();
        EXPECT_TRUE(answer.left.isEmpty()) << name.toStdString() << " left " << answer.left.join(u' ').toStdString();
    }
}
