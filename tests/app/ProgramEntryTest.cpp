#include "app/ProgramEntry.h"
#include "app/views/MainWindow.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

TEST(ProgramEntry, AnyTestRunnerVariableSelectsTheTestHost) {
    const struct {
        const char *key;
        const char *value;
        bool testHost;
    } cases[] = {
        {"XCTestSessionIdentifier", "", true},
        {"XCTestBundlePath", "/x", true},
        {"XCTestConfigurationFilePath", "/y", true},
        {"XCTestSomethingElse", "1", false},
        {"HOME", "/root", false},
    };
    for (const auto &c : cases) {
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        EXPECT_EQ(ProgramEntry::isTestHostProcess(env), c.testHost) << c.key;
    }
}

TEST(MainWindow, OpensAsMainAtItsDefaultSize) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("main"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dovenrik"));
    EXPECT_EQ(window.size(), QSize(1280, 860));
}

TEST(MainWindow, AKoreanFontIsInstalled) {
    // Without one, Qt draws boxes for every Korean text and no pixel test would notice.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
}
