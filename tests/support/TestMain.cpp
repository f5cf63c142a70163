#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Every test executable runs with this main: offscreen unless a display is asked for, the
// program's own names (so paths match the application's), and the standard paths redirected
// into a test location so no test touches the user's files.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovenrik"));
    return RUN_ALL_TESTS();
}
