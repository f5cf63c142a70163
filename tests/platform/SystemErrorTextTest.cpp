#include "platform/SystemErrorText.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

// Qt words a failed file call with the C library's English (or, with its own catalogue loaded
// for the display language, with that catalogue's words for a few codes), alone or after a
// sentence of its own. Whichever it said, the program shows its own Korean reason.
TEST(SystemErrorText, AFailedFileCallIsWordedInKoreanWhateverQtSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("file.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    TestSupport::writeFile(file, "x");
    TestSupport::writeFile(other, "y");
    const struct {
        const char *name;
        std::function<QString()> fail;
        const char *reason;
    } cases[] = {
        {"opening a missing file",
         [&] {
             QFile f(dir.filePath(QStringLiteral("missing")));
             EXPECT_FALSE(f.open(QIODevice::ReadOnly));
             return SystemErrorText::describe(f);
         },
         "파일이나 폴더가 없습니다"},
        {"opening a folder",
         [&] {
             QFile f(dir.path());
             EXPECT_FALSE(f.open(QIODevice::ReadOnly));
             return SystemErrorText::describe(f);
         },
         "폴더입니다"},
        {"writing below a file",
         [&] {
             QFile f(file + QStringLiteral("/child"));
             EXPECT_FALSE(f.open(QIODevice::WriteOnly));
             return SystemErrorText::describe(f);
         },
         "폴더가 아닙니다"},
        {"copying into a missing folder",
         [&] {
             QFile f(file);
             EXPECT_FALSE(f.copy(dir.filePath(QStringLiteral("none/copy.txt"))));
             return SystemErrorText::describe(f);
         },
         "파일이나 폴더가 없습니다"},
        {"copying onto a file",
         [&] {
             QFile f(file);
             EXPECT_FALSE(f.copy(other));
             return SystemErrorText::describe(f);
         },
         "이미 있습니다"},
        {"removing a missing file",
         [&] {
             QFile f(dir.filePath(QStringLiteral("missing")));
             EXPECT_FALSE(f.remove());
             return SystemErrorText::describe(f);
         },
         "파일이나 폴더가 없습니다"},
        {"copying a missing file",
         [&] {
             QFile f(dir.filePath(QStringLiteral("missing")));
             EXPECT_FALSE(f.copy(dir.filePath(QStringLiteral("copy.txt"))));
             return SystemErrorText::describe(f);
         },
         "원본 파일을 열 수 없습니다"},
    };
    QTranslator qtKorean;
    const bool haveCatalogue =
        qtKorean.load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const bool translated : {false, true}) {
        if (translated && !haveCatalogue) continue;
        if (translated) QCoreApplication::installTranslator(&qtKorean);
        for (const auto &c : cases)
            EXPECT_EQ(c.fail(), QString::fromUtf8(c.reason)) << c.name << (translated ? " (Qt's Korean catalogue)" : "");
        if (translated) QCoreApplication::removeTranslator(&qtKorean);
    }
}

// The reasons are looked up in the display language's catalogue like every other text: a reason
// lupdate never saw would stay Korean in every language.
TEST(SystemErrorText, EveryReasonIsWordedInTheDisplayLanguage) {
    for (const char *language : {"en", "ja", "zh_Hans", "zh_Hant", "es"}) {
        QTranslator ours;
        ASSERT_TRUE(ours.load(QStringLiteral("dovenrik_") + QLatin1String(language), QStringLiteral(":/i18n")))
            << language;
        QCoreApplication::installTranslator(&ours);
        QStringList korean;
        for (int code = 0; code < 256; ++code)
            if (const QString reason = SystemErrorText::describe(code); ShownTexts::hasHangul(reason))
                korean << QString::number(code) + QStringLiteral(": ") + reason;
        QFile missing(QStringLiteral("/nonexistent/dovenrik/missing"));
        EXPECT_FALSE(missing.copy(QStringLiteral("/nonexistent/dovenrik/copy")));
        if (const QString reason = SystemErrorText::describe(missing); ShownTexts::hasHangul(reason))
            korean << QStringLiteral("copying a missing file: ") + reason;
        QCoreApplication::removeTranslator(&ours);
        EXPECT_TRUE(korean.isEmpty()) << language << ":\n" << korean.join(QLatin1Char('\n')).toStdString();
    }
}
