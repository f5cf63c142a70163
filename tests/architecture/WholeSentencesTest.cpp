#include "support/ScopedCatalogue.h"

#include "android/AndroidToolsController.h"
#include "android/views/APKFormSections.h"
#include "base/CodeSignIdentity.h"
#include "platform/Defaults.h"
#include "inspection/views/ArtifactCheckView.h"
#include "news/views/NewsView.h"
#include "play/PlayStoreHistory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <functional>

// A count or a file kind put into a text from outside reads right only in the language the text
// was written in: "Drop a %1 file here" takes "IPA" as "a IPA", "변형 %1" counts two as
// "Variant 2", "D-10" is Korean notation. Each of these texts is whole in every language.
namespace {

struct Harness {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    AndroidToolsController tools{defaults};
};

} // namespace

TEST(WholeSentences, CountsReadInEachLanguage) {
    Harness h;
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
    const std::function<QString(int)> badge = [&](int days) { return CodeSignIdentity::expiryText(now.addDays(days), now).value_or(QString()); };
    const std::function<QString(int)> deadline = [](int days) { return NewsView::deadlineText(days); };
    const std::function<QString(int)> variants = [&](int count) {
        APKFormSections::FormFacts facts;
        facts.projectFolderPath = QStringLiteral("/p");
        facts.selectedModule = QStringLiteral("app");
        facts.variantCount = count;
        return APKFormSections::sectionDetail(APKFormSections::Section::project, facts, h.tools);
    };
    const std::function<QString(int)> imported = [](int images) {
        const PlayStoreHistoryEntry entry{QUuid::createUuid(), QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()),
                                          QStringLiteral("com.demo.app"), PlayStoreHistoryEntry::Kind::imported,
                                          QStringLiteral("stored title"), QStringLiteral("stored detail"),
                                          QMap<QString, QString>{{QStringLiteral("languages"), QStringLiteral("2")},
                                                                 {QStringLiteral("shots"), QString::number(images)}}};
        return entry.displayTitle();
    };
    const struct {
        const char *what;
        const std::function<QString(int)> &text;
        CountedText expected;
    } cases[] = {
        {"expiry badge", badge, {"", 10, "D-10"}},
        {"expiry badge", badge, {"dovenrik_en", 1, "1 day left"}},
        {"expiry badge", badge, {"dovenrik_en", 10, "10 days left"}},
        {"expiry badge", badge, {"dovenrik_es", 10, "Quedan 10 días"}},
        {"expiry badge", badge, {"dovenrik_ja", 10, "残り10日"}},
        {"expiry badge", badge, {"dovenrik_zh_Hant", 10, "剩 10 天"}},
        {"news deadline", deadline, {"", 10, "D-10"}},
        {"news deadline", deadline, {"dovenrik_en", 1, "1 day left"}},
        {"news deadline", deadline, {"dovenrik_es", 10, "Quedan 10 días"}},
        {"news deadline", deadline, {"dovenrik_zh_Hans", 10, "还剩 10 天"}},
        {"variant count", variants, {"", 2, ":app · 변형 2개"}},
        {"variant count", variants, {"dovenrik_en", 1, ":app · 1 variant"}},
        {"variant count", variants, {"dovenrik_en", 2, ":app · 2 variants"}},
        {"variant count", variants, {"dovenrik_es", 2, ":app · 2 variantes"}},
        {"Google Play import", imported, {"", 8, "Google Play 에서 가져옴 · 언어 2개 · 이미지 8장"}},
        {"Google Play import", imported, {"dovenrik_en", 8, "Imported from Google Play · 2 languages · 8 images"}},
        {"Google Play import", imported, {"dovenrik_en", 1, "Imported from Google Play · 2 languages · 1 image"}},
        {"Google Play import", imported, {"dovenrik_es", 8, "Importado de Google Play · 2 idiomas · 8 imágenes"}},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.expected.catalogue);
        ASSERT_TRUE(language.holds(c.expected.catalogue)) << c.expected.catalogue;
        EXPECT_EQ(c.text(c.expected.count).toStdString(), c.expected.text)
            << c.what << " in " << c.expected.catalogue << " for " << c.expected.count;
    }
}

TEST(WholeSentences, TheFileKindIsPartOfTheSentence) {
    const struct {
        const char *catalogue;
        AppPlatform platform;
        const char *drop, *pickTitle;
    } cases[] = {
        {"", AppPlatform::ios, "IPA 파일을 여기에 끌어다 놓으세요", "검사할 IPA 파일을 선택하세요"},
        {"", AppPlatform::android, "APK · AAB 파일을 여기에 끌어다 놓으세요", "검사할 APK · AAB 파일을 선택하세요"},
        {"dovenrik_en", AppPlatform::ios, "Drop an IPA file here", "Choose an IPA file to check"},
        {"dovenrik_en", AppPlatform::android, "Drop an APK or AAB file here", "Choose an APK or AAB file to check"},
        {"dovenrik_es", AppPlatform::android, "Arrastra aquí un archivo APK o AAB", "Elige un archivo APK o AAB para comprobar"},
    };
    for (const auto &c : cases) {
        const ScopedCatalogue language(c.catalogue);
        ASSERT_TRUE(language.holds(c.catalogue)) << c.catalogue;
        const ArtifactCheckView::AskingTexts texts = ArtifactCheckView::askingTexts(c.platform);
        EXPECT_EQ(texts.drop.toStdString(), c.drop) << c.catalogue;
        EXPECT_EQ(texts.pickTitle.toStdString(), c.pickTitle) << c.catalogue;
        EXPECT_TRUE(texts.pickerTip.contains(QLatin1String("%1"))) << c.catalogue << ": the shortcut's place";
    }
}
