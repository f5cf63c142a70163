#include "platform/ToolFailureText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// The reason of a failed run is found wherever it stands in what the tool printed: Gradle's
// report below a JVM banner, a compiler's "error:" among warnings, git's "fatal:".
TEST(ToolFailureText, FindsTheLineThatSaysWhy) {
    const QString debianGradle =
        QString::fromUtf8(TestSupport::readFile(TestSupport::supportPath(QStringLiteral("android/gradle-4.4.1-version-catalog.txt"))));
    EXPECT_EQ(ToolFailureText::whatWentWrong(debianGradle),
              QStringList({QStringLiteral("Could not compile build file '/home/user/Ledger/app/build.gradle'."),
                           QStringLiteral("> startup failed:"),
                           QStringLiteral("build file '/home/user/Ledger/app/build.gradle': 2: only id(String) method "
                                          "calls allowed in plugins {} script block"),
                           QStringLiteral("See https://docs.gradle.org/4.4.1/userguide/plugins.html#sec:plugins_block "
                                          "for information on the plugins {} block"),
                           QStringLiteral("@ line 2, column 5."), QStringLiteral("alias(libs.plugins.android.application)"),
                           QStringLiteral("^"), QStringLiteral("1 error")}));

    const struct {
        const char *name;
        QString printed;
        std::optional<QString> line;
    } cases[] = {
        {"Gradle's section first", debianGradle,
         QStringLiteral("Could not compile build file '/home/user/Ledger/app/build.gradle'.")},
        {"an error among warnings", QStringLiteral("warning: a\r\n  error: b failed\nerror: c"), QStringLiteral("error: b failed")},
        {"git", QStringLiteral("Cloning…\nfatal: repository 'x' not found"), QStringLiteral("fatal: repository 'x' not found")},
        {"Gradle without a section", QStringLiteral("openjdk version \"17\"\n\nFAILURE: Build failed with an exception."),
         QStringLiteral("FAILURE: Build failed with an exception.")},
        {"a long line is cut", QStringLiteral("error: ") + QString(300, u'x'), QStringLiteral("error: ") + QString(153, u'x') + QChar(0x2026)},
        {"nothing that says why", QStringLiteral("openjdk version \"17\"\nexit"), std::nullopt},
        {"an empty section", QStringLiteral("* What went wrong:\n\n* Try:\nerror: later"), QStringLiteral("error: later")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToolFailureText::firstErrorLine(c.printed), c.line) << c.name;

    EXPECT_EQ(ToolFailureText::exitReport(1, QStringLiteral("openjdk\nerror: gone")),
              QStringLiteral("exit 1 \u00b7 error: gone\nopenjdk\nerror: gone"));
    EXPECT_EQ(ToolFailureText::exitReport(2, QStringLiteral("quiet")), QStringLiteral("exit 2\nquiet"));
}
