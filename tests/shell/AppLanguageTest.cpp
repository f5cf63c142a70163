#include "app/AppLanguage.h"
#include "platform/Defaults.h"
#include "platform/WorkQueue.h"
#include "storeimages/StorePictureQueue.h"
#include "support/DisplayLanguage.h"
#include "support/TestSupport.h"
#include "support/TranslationCatalogue.h"

#include <QDate>
#include <QProcess>
#include <QJsonArray>
#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <utility>

TEST(AppLanguage, RawValuesNamesAndCodes) {
    const QStringList raw{QStringLiteral("system"), QStringLiteral("ko"), QStringLiteral("en"), QStringLiteral("ja"),
                          QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("es")};
    QStringList actual;
    for (AppLanguage language : AppLanguages::allCases()) {
        actual << AppLanguages::rawValue(language);
        EXPECT_EQ(AppLanguages::fromRawValue(AppLanguages::rawValue(language)), language);
    }
    EXPECT_EQ(actual, raw);
    EXPECT_FALSE(AppLanguages::fromRawValue(QStringLiteral("EN")));
    EXPECT_FALSE(AppLanguages::languageCode(AppLanguage::system));
    EXPECT_EQ(AppLanguages::languageCode(AppLanguage::zhHant), QStringLiteral("zh-Hant"));
    EXPECT_EQ(AppLanguages::displayName(AppLanguage::ja), QStringLiteral("日本語"));
}

TEST(AppLanguage, ConfirmingStoresTheChoiceAndRelaunchesOnlyWhenItDiffers) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    int launches = 0;
    LanguageSwitch languageSwitch(defaults, [&] { ++launches; return true; });

    // Fresh install: "system" is the choice, so choosing it changes nothing.
    EXPECT_FALSE(languageSwitch.needsConfirmation(AppLanguage::system));
    EXPECT_EQ(languageSwitch.confirm(AppLanguage::system), LanguageSwitch::Outcome::unchanged);
    EXPECT_EQ(launches, 0);

    EXPECT_EQ(languageSwitch.confirm(AppLanguage::zhHant), LanguageSwitch::Outcome::relaunched);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.appLanguage")), QStringLiteral("zh-Hant"));
    EXPECT_TRUE(defaults.value(QStringLiteral("AppleLanguages")).isArray());
    EXPECT_EQ(defaults.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("zh-Hant")});

    // Back to the system language removes the preference instead of writing an empty list.
    EXPECT_EQ(languageSwitch.confirm(AppLanguage::system), LanguageSwitch::Outcome::relaunched);
    EXPECT_FALSE(defaults.contains(QStringLiteral("AppleLanguages")));
}

TEST(AppLanguage, ALaunchThatFailsIsReportedSoThisInstanceKeepsRunning) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    LanguageSwitch languageSwitch(defaults, [] { return false; });
    EXPECT_EQ(languageSwitch.confirm(AppLanguage::en), LanguageSwitch::Outcome::launchFailed);
    // The choice is kept for the next start.
    EXPECT_EQ(defaults.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("en")});
}

TEST(AppLanguage, PicksTheCatalogueForThePreferredLanguages) {
    const struct {
        QStringList preferred;
        const char *expected;  // empty: no catalogue
    } cases[] = {
        {{QStringLiteral("en")}, "dovenrik_en"},
        {{QStringLiteral("en-US"), QStringLiteral("ko")}, "dovenrik_en"},
        {{QStringLiteral("ko-KR"), QStringLiteral("en")}, ""},
        {{QStringLiteral("zh-Hant")}, "dovenrik_zh_Hant"},
        {{QStringLiteral("zh-TW")}, "dovenrik_zh_Hant"},
        {{QStringLiteral("zh-Hans-CN")}, "dovenrik_zh_Hans"},
        {{QStringLiteral("fr-FR"), QStringLiteral("es-ES")}, "dovenrik_es"},
        {{QStringLiteral("fr")}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppLanguages::catalogueFor(c.preferred).value_or(QString()), QString::fromLatin1(c.expected))
            << c.preferred.join(QLatin1Char(',')).toStdString();
}

TEST(AppLanguage, EveryOfferedLanguageHasACatalogueInTheProgram) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    for (AppLanguage language : AppLanguages::allCases()) {
        const auto code = AppLanguages::languageCode(language);
        if (!code || *code == QLatin1String("ko"))
            continue;
        AppLanguages::apply(defaults, code);
        QTranslator translator;
        const auto installed = AppLanguages::installTranslator(defaults, translator);
        EXPECT_TRUE(installed) << code->toStdString();
        // The menus are translated in every catalogue.
        EXPECT_NE(QCoreApplication::translate("MainWindow", "도움말"), QStringLiteral("도움말")) << code->toStdString();
        if (*code == QLatin1String("en")) {
            EXPECT_EQ(QCoreApplication::translate("RootView", "히스토리 %1"), QStringLiteral("History %1"));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// The program asks with the same context and text the catalogue files a translation under, so
// every translation a catalogue holds comes out of the catalogue the program embeds.
TEST(AppLanguage, EveryTranslationInTheCataloguesShowsInTheProgram) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    for (AppLanguage language : AppLanguages::allCases()) {
        const auto code = AppLanguages::languageCode(language);
        if (!code || *code == QLatin1String("ko")) continue;
        const auto catalogue = AppLanguages::catalogueFor({*code});
        ASSERT_TRUE(catalogue) << code->toStdString();
        AppLanguages::apply(defaults, code);
        QTranslator translator;
        ASSERT_TRUE(AppLanguages::installTranslator(defaults, translator)) << code->toStdString();
        int translated = 0;
        for (const CatalogueMessage &m : catalogueMessages(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations/") +
                                                           *catalogue + QStringLiteral(".ts"))) {
            if (!m.finished) continue;
            ++translated;
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
            const char *disambiguation = comment.isEmpty() ? nullptr : comment.constData();
            if (!m.numerus) {
                EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData(), disambiguation).toStdString(),
                          m.translation.toStdString())
                    << code->toStdString() << " " << m.context.toStdString() << ": " << m.source.toStdString();
                continue;
            }
            // One form for languages without plurals; else the first for one, the second for more.
            for (int n : {1, 3}) {
                const QString form = m.forms.value(m.forms.size() == 1 || n == 1 ? 0 : 1);
                const QString expected = QString(form)
                                             .replace(QLatin1String("%Ln"), QLocale().toString(n))
                                             .replace(QLatin1String("%n"), QString::number(n));
                EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData(), disambiguation, n).toStdString(),
                          expected.toStdString())
                    << code->toStdString() << " " << m.context.toStdString() << ": " << m.source.toStdString() << " n=" << n;
            }
        }
        EXPECT_GT(translated, 0) << code->toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}

// Qt's own dialogs follow the display language: Korean unless a catalogue of ours matches,
// nothing for English.
TEST(AppLanguage, QtsOwnCatalogueFollowsTheDisplayLanguage) {
    const struct {
        QStringList preferred;
        std::optional<QString> catalogue;
    } cases[] = {
        {{QStringLiteral("ko-KR")}, QStringLiteral("qtbase_ko")},
        {{QStringLiteral("de-DE")}, QStringLiteral("qtbase_ko")},
        {{}, QStringLiteral("qtbase_ko")},
        {{QStringLiteral("en-US")}, std::nullopt},
        {{QStringLiteral("ja")}, QStringLiteral("qtbase_ja")},
        {{QStringLiteral("zh-Hans")}, QStringLiteral("qtbase_zh_CN")},
        {{QStringLiteral("zh-TW")}, QStringLiteral("qtbase_zh_TW")},
        {{QStringLiteral("es-MX")}, QStringLiteral("qtbase_es")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AppLanguages::qtCatalogueFor(c.preferred), c.catalogue) << c.preferred.join(u',').toStdString();
}

// With Debian's Qt translations installed, the file dialog's own words come out in Korean.
TEST(AppLanguage, InstallsQtsKoreanCatalogue) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    AppLanguages::apply(defaults, QStringLiteral("ko"));
    QTranslator translator;
    const auto installed = AppLanguages::installQtTranslator(defaults, translator);
    if (!installed)
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    EXPECT_EQ(installed, QStringLiteral("qtbase_ko"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCoreApplication::removeTranslator(&translator);

    QTranslator missing;
    EXPECT_FALSE(AppLanguages::installQtTranslator(defaults, missing, dir.path()));
}

// Dates and numbers follow the display language, not the process locale: Korean texts under
// LANG=C still write Korean dates.
TEST(AppLanguage, TheDisplayLocaleFollowsTheCatalogue) {
    EXPECT_EQ(AppLanguages::displayLocale({}).language(), QLocale::Korean);
    EXPECT_EQ(AppLanguages::displayLocale({QStringLiteral("C")}).language(), QLocale::Korean);
    EXPECT_EQ(AppLanguages::displayLocale({QStringLiteral("de-DE")}).language(), QLocale::Korean);
    EXPECT_EQ(AppLanguages::displayLocale({QStringLiteral("en-GB")}).language(), QLocale::English);
    EXPECT_EQ(AppLanguages::displayLocale({QStringLiteral("zh-TW")}).territory(), QLocale::Taiwan);
    const QString korean = AppLanguages::displayLocale({}).toString(QDate(2026, 12, 17), QLocale::LongFormat);
    EXPECT_TRUE(korean.contains(QStringLiteral("12월"))) << korean.toStdString();
    EXPECT_FALSE(korean.contains(QStringLiteral("Dec")));
}

// The program sets its locales once at start-up, before any worker runs, and workers read them
// without a lock. A test shown in another language changes them while it runs, so it does so only
// once the workers have ended what they were given: one copying a locale as it is replaced would
// hold freed memory. Each piece of work here ends only once the event loop has turned, as a read
// that reports back to the screen does.
TEST(AppLanguage, ATestsDisplayLanguageWaitsForTheWorkersToRest) {
    const std::pair<const char *, QThreadPool *> pools[] = {
        {"the shared workers", WorkQueue::shared().pool()},
        {"the workers for waits", WorkQueue::waiting().pool()},
        {"the store pictures' workers", storePictureQueue().pool()}};
    for (const auto &[name, pool] : pools) {
        const auto workUntilTheLoopTurns = [pool] {
            auto release = std::make_shared<QSemaphore>();
            auto ended = std::make_shared<std::atomic_bool>(false);
            pool->start([release, ended] {
                release->acquire();
                *ended = true;
            });
            QTimer::singleShot(0, QCoreApplication::instance(), [release] { release->release(); });
            return ended;
        };
        const auto before = workUntilTheLoopTurns();
        std::shared_ptr<std::atomic_bool> meanwhile;
        {
            const TestSupport::DisplayLanguage english(QStringLiteral("en"));
            EXPECT_TRUE(*before) << "set while one of " << name << " ran";
            meanwhile = workUntilTheLoopTurns();
        }
        EXPECT_TRUE(*meanwhile) << "put back while one of " << name << " ran";
        // Whatever was seen, nothing is left waiting for the loop.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return *before && *meanwhile; }));
    }
}

// A program shown in Japanese or Chinese on a machine whose locale is another (a Korean desktop,
// a C locale) draws Han in its display language's face, as a machine set up for that language
// does: fontconfig picks faces by a language, and the program tells it its own.
TEST(AppLanguage, HanTakesTheDisplayLanguagesFace) {
    const struct {
        const char *code;
        const char *face;
    } cases[] = {{"ko", "Noto Sans CJK KR"}, {"ja", "Noto Sans CJK JP"}, {"zh-Hans", "Noto Sans CJK SC"},
                 {"zh-Hant", "Noto Sans CJK TC"}};
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("d.json"));
        {
            Defaults defaults(settings);
            AppLanguages::apply(defaults, QString::fromLatin1(c.code));
        }
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The Noto set, which holds a face for each language and prefers the Korean one.
        environment.insert(QStringLiteral("DOVENRIK_TEST_FONTS"), QStringLiteral("noto"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("ko_KR.UTF-8"));
        environment.remove(QStringLiteral("FC_LANG"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(DOVENRIK_FONT_LANGUAGE_PROBE), {settings});
        ASSERT_TRUE(probe.waitForFinished(60000)) << c.code;
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        EXPECT_EQ(probe.exitCode(), 0) << c.code << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("han-face=") + QString::fromLatin1(c.face) + QLatin1Char('\n')))
            << c.code << ": " << out.toStdString();
    }
}
