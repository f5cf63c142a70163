#include "kit/KitText.h"
#include "kit/PlatformWords.h"

#include <gtest/gtest.h>

using PlatformWords::Desktop;

TEST(PlatformWords, TheMacKeepsItsWordsAndSignsAndLinuxUsesItsMenusWords) {
    EXPECT_EQ(PlatformWords::revealInFileManager(Desktop::mac), QStringLiteral("Finder에서 보기"));
    EXPECT_EQ(PlatformWords::revealInFileManager(Desktop::other), QStringLiteral("파일 관리자에서 보기"));
    const struct {
        QKeySequence keys;
        const char *mac;
        const char *other;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_1), "⌘1", "Ctrl+1"},
        {QKeySequence(Qt::ALT | Qt::Key_3), "⌥3", "Alt+3"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "⌘+", "Ctrl++"},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), "⌘-", "Ctrl+-"},
        {QKeySequence(Qt::CTRL | Qt::Key_O), "⌘O", "Ctrl+O"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlatformWords::shortcut(c.keys, Desktop::mac), QString::fromUtf8(c.mac)) << c.other;
        EXPECT_EQ(PlatformWords::shortcut(c.keys, Desktop::other), QString::fromUtf8(c.other)) << c.other;
    }
#ifndef Q_OS_MACOS
    EXPECT_EQ(PlatformWords::current(), Desktop::other);
    EXPECT_EQ(PlatformWords::revealInFileManager(), QStringLiteral("파일 관리자에서 보기"));
#endif
}

TEST(KitText, MenuTextKeepsEveryAmpersand) {
    EXPECT_EQ(KitText::menuText(QStringLiteral("Black & White")), QStringLiteral("Black && White"));
    EXPECT_EQ(KitText::menuText(QStringLiteral("R&&D")), QStringLiteral("R&&&&D"));
    EXPECT_EQ(KitText::menuText(QStringLiteral("한국어")), QStringLiteral("한국어"));
}
