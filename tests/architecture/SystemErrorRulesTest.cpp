#include "SourceFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

// A failed system call is told in the program's own Korean words, through SystemErrorText. The
// C library's strerror() and what Qt keeps of it in a file's errorString() are English whatever
// the display language ("프로파일 설치 실패: Permission denied"). Two of Qt's errorString()s
// are worded by Qt's own catalogue for the display language and may be shown: a network reply's
// and a JSON parse error's. Lines that only log are not shown.
namespace {

QStringList systemReasonsOutsideTheHelper(const QString &srcRoot) {
    static const QRegularExpression reason(QStringLiteral("\\bstrerror\\b|(?:\\.|->)\\s*errorString\\s*\\("));
    static const QRegularExpression wordedByQt(QStringLiteral("\\b(?:reply|parseError)\\s*(?:\\.|->)\\s*errorString\\s*\\("));
    static const QRegularExpression logOnly(QStringLiteral("\\bq(?:C)?(?:Debug|Info|Warning|Critical)\\s*\\("));
    QStringList found;
    for (const SourceFile &file : sourceFiles(srcRoot)) {
        if (file.relative.startsWith(QLatin1String("platform/SystemErrorText."))) continue;
        if (!file.readable) {
            found << file.relative + QStringLiteral(": unreadable");
            continue;
        }
        for (qsizetype i = 0; i < file.lines.size(); ++i) {
            const QString text = QString::fromUtf8(file.lines.at(i)).trimmed();
            QString rest = text;
            rest.remove(wordedByQt);
            if (reason.match(rest).hasMatch() && !logOnly.match(text).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(file.relative).arg(i + 1).arg(text);
        }
    }
    found.sort();
    return found;
}

} // namespace

TEST(SystemErrorRules, EveryShownSystemReasonIsWordedBySystemErrorText) {
    const QStringList found = systemReasonsOutsideTheHelper(QStringLiteral(DOVENRIK_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << "word the reason with SystemErrorText::describe (platform/SystemErrorText.h):\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

TEST(SystemErrorRules, FindsTheCLibrarysAndQtsEnglishReasonsAndOnlyThose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath(QStringLiteral("src"));
    TestSupport::writeFile(src + "/store/Writes.cpp",
                           "throw failure(tr(\"읽지 못했습니다: %1\").arg(file.errorString()));\n"
                           "const QString reason = QString::fromLocal8Bit(std::strerror(errno));\n"
                           "*error = out->errorString();\n"
                           "const char *why = strerror(code);\n"
                           "throw DovenrikError(removing.errorString ());\n"
                           // Not a reason the C library words:
                           "throw WebError(kind, error, reply->errorString());\n"
                           "*error = parseError.errorString();\n"
                           "qCWarning(lcStore) << \"cannot read\" << file.errorString();\n"
                           "qWarning(\"cannot listen: %s\", qPrintable(m_server->errorString()));\n"
                           "throw failure(tr(\"읽지 못했습니다: %1\").arg(SystemErrorText::describe(file)));\n");
    TestSupport::writeFile(src + "/platform/SystemErrorText.cpp", "const QString said = device.errorString();\n");

    QStringList expected{
        "store/Writes.cpp:1: throw failure(tr(\"읽지 못했습니다: %1\").arg(file.errorString()));",
        "store/Writes.cpp:2: const QString reason = QString::fromLocal8Bit(std::strerror(errno));",
        "store/Writes.cpp:3: *error = out->errorString();",
        "store/Writes.cpp:4: const char *why = strerror(code);",
        "store/Writes.cpp:5: throw DovenrikError(removing.errorString ());",
    };
    EXPECT_EQ(systemReasonsOutsideTheHelper(src).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}
