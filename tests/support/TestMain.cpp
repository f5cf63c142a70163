#include "support/TestFonts.h"
#include "ui/VeskAccessible.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

// Every test executable runs with this main: offscreen unless a display is asked for, one locale
// whatever the machine's, the program's own names (so paths match the application's), and the
// standard paths redirected into a test location so no test touches the user's files. Each
// process also gets a temporary folder of its own: ctest runs tests side by side, and a test
// that checks nothing was left behind (or sweeps leftovers) must not see another test's folders.
// And every process measures text with one known font set (TestFonts.h), whatever the machine has.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sizes and numbers in the texts the tests compare come out as the system locale writes
    // them ("524.3 kB" here, "524,3 kB" under de_DE): the tests pin it, as CI runs them.
    qputenv("LC_ALL", "C.UTF-8");
    QTemporaryDir temporaryFolder;
    if (temporaryFolder.isValid())
        qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
    TestFonts::choose();
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    // What a screen reader is told of the kit's controls, installed at the start as the program
    // installs it: a control read before any kit control was made is read as in the program.
    VeskAccessible::install();
    // A test that lays out text is only as good as the fonts it measures with: without its font
    // set the program fails at once, saying what to install, rather than some tests later on
    // cut-off text (or passing on fonts nobody chose).
    if (!GTEST_FLAG_GET(list_tests)) {
        if (const QStringList problems = TestFonts::problems(); !problems.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problems.join(u'\n')));
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
