#include "dependencymodel/DependencyReport.h"
#include "base/DateText.h"

#include "dependencies/DependencyTestText.h"

#include <gtest/gtest.h>

namespace {

using Kind = ProjectDependency::Kind;

using DependencyTestText::qs;

ProjectDependency make(Kind kind, const char *name, const char *version, const char *location, const char *note = "") {
    ProjectDependency d;
    d.kind = kind;
    d.name = qs(name);
    d.version = qs(version);
    d.detail = qs(location);
    d.source = qs(note);
    return d;
}

TEST(DependencyReportTest, EmptyList) {
    EXPECT_EQ(DependencyReport::markdownTable({}, qs("App 외부 라이브러리"), {}), qs("## App 외부 라이브러리\n\n총 0개"));
    EXPECT_EQ(DependencyReport::plainText({}), QString());
}

TEST(DependencyReportTest, GroupsInKindOrderWithTheRightTable) {
    ProjectDependency framework = make(Kind::framework, "Pay", "", "Frameworks/Pay.framework");
    VendorNote note;
    note.vendor = qs("ACME");
    note.summary = qs("결제");
    note.changelog = {qs("2024.03.01 : 2.1"), qs("2023.01.05 : 2.0")};
    framework.vendorNote = note;
    const QList<ProjectDependency> list{
        make(Kind::transitive, "okio", "3.9.0", "com.squareup.okio:okio"),
        make(Kind::gradle, "retrofit", "2.9.0", "com.squareup.retrofit2:retrofit", "implementation"),
        make(Kind::gradle, "Core-ktx", "1.12.0", "androidx.core:core-ktx", "implementation"),
        framework,
        make(Kind::framework, "a|b", "1.0", "x|y"),
        make(Kind::swiftPackage, "Alamofire", "5.9.1", "https://github.com/Alamofire/Alamofire"),
    };
    QHash<QString, QString> latest{{list[1].id(), qs("2.11.0")}};
    const QString expected = qs("## App\n\n총 6개\n\n"
                                "### Swift Package (1)\n\n| 이름 | 버전 | 위치 | 비고 |\n| --- | --- | --- | --- |\n"
                                "| Alamofire | 5.9.1 | https://github.com/Alamofire/Alamofire |  |\n\n"
                                "### 프레임워크 (2)\n\n| 이름 | 버전 | 업체 | 용도 | 최근 변경 | 위치 |\n"
                                "| --- | --- | --- | --- | --- | --- |\n"
                                "| a\\|b | 1.0 |  |  |  | x\\|y |\n"
                                "| Pay | - | ACME | 결제 | 2024.03.01 : 2.1 | Frameworks/Pay.framework |\n\n"
                                "### Gradle (2)\n\n| 이름 | 버전 | 최신 | 위치 | 비고 |\n| --- | --- | --- | --- | --- |\n"
                                "| Core-ktx | 1.12.0 | - | androidx.core:core-ktx | implementation |\n"
                                "| retrofit | 2.9.0 | 2.11.0 | com.squareup.retrofit2:retrofit | implementation |\n\n"
                                "### 전이 의존성 (1)\n\n| 이름 | 버전 | 위치 | 비고 |\n| --- | --- | --- | --- |\n"
                                "| okio | 3.9.0 | com.squareup.okio:okio |  |");
    EXPECT_EQ(DependencyReport::markdownTable(list, qs("App"), latest), expected);

    EXPECT_EQ(DependencyReport::plainText(list),
              qs("[Swift Package] 1\n  Alamofire 5.9.1  https://github.com/Alamofire/Alamofire\n\n"
                 "[프레임워크] 2\n  a|b 1.0  x|y\n  Pay  (ACME)  Frameworks/Pay.framework\n\n"
                 "[Gradle] 2\n  Core-ktx 1.12.0  androidx.core:core-ktx\n  retrofit 2.9.0  com.squareup.retrofit2:retrofit\n\n"
                 "[전이 의존성] 1\n  okio 3.9.0  com.squareup.okio:okio"));
}

// A repository address copied from a CI set-up carries a token, as its password or as its user
// name alone: neither export shows it.
TEST(DependencyReportTest, AnAddresssPasswordIsMaskedInBothExports) {
    const struct {
        const char *address;
        const char *shown;
    } cases[] = {
        {"https://ci:ghp_s3cret@git.example.com/org/Private.git", "https://ci:••••••@git.example.com/org/Private.git"},
        {"https://ghp_s3cret@git.example.com/org/Private.git", "https://••••••@git.example.com/org/Private.git"},
    };
    for (const auto &c : cases) {
        const QList<ProjectDependency> list{make(Kind::swiftPackage, "Private", "1.0.0", c.address)};
        const QString shown = QString::fromUtf8(c.shown);
        const QString markdown = DependencyReport::markdownTable(list, qs("App"), {{list[0].id(), qs("1.1.0")}});
        EXPECT_FALSE(markdown.contains(qs("s3cret"))) << markdown.toStdString();
        EXPECT_TRUE(markdown.contains(qs("| Private | 1.0.0 | 1.1.0 | ") + shown + qs(" |"))) << c.address;
        EXPECT_EQ(DependencyReport::plainText(list), qs("[Swift Package] 1\n  Private 1.0.0  ") + shown) << c.address;
        EXPECT_EQ(list[0].repositoryURL(), QUrl(qs("https://git.example.com/org/Private"))) << "the browser gets no user";
    }
}

TEST(VendorNoteTest, RenderedTemplateReadsBack) {
    const QString text = VendorNote::renderMarkdown(qs("PaySDK"), {qs("Pay.framework"), qs("PayUI.framework")}, qs("2.1 적용"),
                                                    QDate(2024, 3, 1));
    EXPECT_EQ(text, qs("# PaySDK\n\n## 업체\n- \n\n## Framework 정보\n- \n\n## 사용 Framework\n- Pay.framework\n"
                       "- PayUI.framework\n\n## 변경 내역\n- 2024년 03월 01일 : 2.1 적용\n"));
    const std::optional<VendorNote> read = VendorNote::parseMarkdown(text, qs("README.md"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, qs("PaySDK"));
    EXPECT_EQ(read->vendor, QString());
    EXPECT_EQ(read->changelog, QStringList{qs("2024년 03월 01일 : 2.1 적용")});
    ASSERT_EQ(read->sections.size(), 1);
    EXPECT_EQ(read->sections[0].lines, (QStringList{qs("Pay.framework"), qs("PayUI.framework")}));
    EXPECT_FALSE(VendorNote::renderMarkdown(qs("X"), {}, QString(), QDate(2024, 1, 2)).contains(qs("사용 Framework")));
    EXPECT_TRUE(VendorNote::renderMarkdown(qs("X"), {}, QString(), QDate(2024, 1, 2)).endsWith(qs(" : \n")));
}

// A README written with the program shown in one language is read the same with it shown in any
// other: the headings and the date are a format, not the words of the display language.
TEST(VendorNoteTest, AReadmeReadsTheSameWhateverTheDisplayLanguage) {
    const QLocale before = DateText::displayLocale();
    const QLocale languages[] = {QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Chinese, QLocale::China),
                                 QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
                                 QLocale(QLocale::Spanish, QLocale::Spain)};
    for (const QLocale &written : languages) {
        DateText::setDisplayLocale(written);
        QString text = VendorNote::renderMarkdown(qs("PaySDK"), {qs("Pay.framework")}, qs("2.1"), QDate(2024, 3, 1));
        // Filled in as a user does.
        text.replace(qs("- \n\n"), qs("- ACME\n\n"), Qt::CaseSensitive);
        for (const QLocale &shown : languages) {
            DateText::setDisplayLocale(shown);
            const std::optional<VendorNote> read = VendorNote::parseMarkdown(text, qs("README.md"));
            const std::string label = (written.name() + qs(" read in ") + shown.name()).toStdString();
            ASSERT_TRUE(read) << label;
            EXPECT_EQ(read->vendor, qs("ACME")) << label << "\n" << text.toStdString();
            EXPECT_EQ(read->summary, qs("ACME")) << label;
            ASSERT_EQ(read->changelog.size(), 1) << label;
            EXPECT_EQ(VendorNote::dateKey(read->changelog.first()), 20240301) << label;
            ASSERT_EQ(read->sections.size(), 1) << label;
            EXPECT_EQ(read->sections[0].lines, QStringList{qs("Pay.framework")}) << label;
        }
    }
    DateText::setDisplayLocale(before);
    // Headings people write by hand, in any of those languages.
    for (const char *readme : {"## 업체\n- ACME\n## 용도\n- 결제\n## 히스토리\n- 2024.03.01 : 2.1\n",
                               "## Vendor\n- ACME\n## Description\n- 결제\n## Changelog\n- 2024-03-01 : 2.1\n",
                               "## 供应商\n- ACME\n## 说明\n- 결제\n## 历史\n- 2024年3月1日 : 2.1\n",
                               "## Proveedor\n- ACME\n## Propósito\n- 결제\n## Historial\n- 2024/03/01 : 2.1\n"}) {
        const std::optional<VendorNote> read = VendorNote::parseMarkdown(QString::fromUtf8(readme), qs("README.md"));
        ASSERT_TRUE(read) << readme;
        EXPECT_EQ(read->vendor, qs("ACME")) << readme;
        EXPECT_EQ(read->summary, qs("결제")) << readme;
        EXPECT_EQ(read->changelogVersion(), qs("2.1")) << readme;
        EXPECT_EQ(VendorNote::dateKey(read->changelog.value(0)), 20240301) << readme;
    }
}

TEST(VendorNoteTest, ChangelogVersion) {
    struct Case {
        QStringList lines;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {{qs("2024.03.01 : v2.1.0"), qs("2023.01.01 : 1.0")}, qs("v2.1.0")},
        {{qs("2024.03.01： 3.2")}, qs("3.2")},
        {{qs("2024.03.01 : 7"), qs("version 2.0")}, std::nullopt},
        {{qs("note"), qs("2023.01.01: 1.2.3.4")}, qs("1.2.3.4")},
    };
    for (const Case &c : cases) {
        VendorNote note;
        note.changelog = c.lines;
        EXPECT_EQ(note.changelogVersion(), c.expected) << c.lines.join(qs(" / ")).toStdString();
    }
}

} // namespace
