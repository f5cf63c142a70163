#include "base/SemanticVersion.h"

#include <QSet>

#include <gtest/gtest.h>

// Readable failure messages.
void PrintTo(const SemanticVersion &version, std::ostream *os) { *os << version.raw().toStdString(); }

namespace {
SemanticVersion v(const char *text) {
    const auto parsed = SemanticVersion::parse(QString::fromUtf8(text));
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(SemanticVersion({0}));
}
std::string str(const QString &s) { return s.toStdString(); }
} // namespace

TEST(SemanticVersion, ParsesLenientForms) {
    const struct {
        const char *text;
        QList<qint64> components;
        QStringList preRelease;
        std::optional<QString> build;
        const char *description;
    } cases[] = {
        {"v1.2.3", {1, 2, 3}, {}, std::nullopt, "1.2.3"},
        {"V2", {2}, {}, std::nullopt, "2"},
        {"1.0.0-rc.1+build.7", {1, 0, 0}, {"rc", "1"}, QStringLiteral("build.7"), "1.0.0-rc.1+build.7"},
        {"2.3.Final", {2, 3}, {"Final"}, std::nullopt, "2.3-Final"},
        {"1.4rc1", {1, 4}, {"rc1"}, std::nullopt, "1.4-rc1"},
        {"1.4_beta", {1, 4}, {"beta"}, std::nullopt, "1.4-beta"},
        {"1.2.x", {1, 2}, {"x"}, std::nullopt, "1.2-x"},
        {"1.02.003", {1, 2, 3}, {}, std::nullopt, "1.2.3"},
        {" 31.1-jre\n", {31, 1}, {"jre"}, std::nullopt, "31.1-jre"},
        {"1.0+", {1, 0}, {}, QString(), "1.0"},
    };
    for (const auto &c : cases) {
        const auto parsed = SemanticVersion::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->components(), c.components) << c.text;
        EXPECT_EQ(parsed->preRelease(), c.preRelease) << c.text;
        EXPECT_EQ(parsed->build(), c.build) << c.text;
        EXPECT_EQ(str(parsed->description()), c.description) << c.text;
    }
    EXPECT_EQ(v("v1.2.3").raw(), QStringLiteral("v1.2.3"));
    EXPECT_EQ(v("1.02.003").raw(), QStringLiteral("1.02.003"));
}

TEST(SemanticVersion, RejectsWhatIsNotAVersion) {
    for (const char *text : {"", "  ", "abc", "v", "+1", "1.2.", "1.2-", "1.2-a..b", "1.2-a/b", "1.2 3",
                             "99999999999999999999", "1.99999999999999999999", "١٢"})
        EXPECT_FALSE(SemanticVersion::parse(QString::fromUtf8(text))) << text;
}

TEST(SemanticVersion, OrdersLikeSemverWithLenientParts) {
    const char *ascending[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                               "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0"};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i)
        EXPECT_LT(v(ascending[i]), v(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];

    const struct {
        const char *lower, *higher;
    } lessThan[] = {{"1.9", "1.10"}, {"1.0.0-1", "1.0.0"}, {"1.0.0", "1.0.0-2.1"}, {"1.0.0-2.0", "1.0.0-2.1"}};
    for (const auto &c : lessThan)
        EXPECT_LT(v(c.lower), v(c.higher)) << c.lower << " < " << c.higher;

    const struct {
        const char *a, *b;
    } equal[] = {{"1.2", "1.2.0"}, {"2.3.Final", "2.3"}, {"2.3.Final", "2.3.0"}, {"1.02.003", "1.2.3"},
                 {"1.0.0-RC1", "1.0.0-rc1"}, {"31.1-jre", "31.1-android"}, {"31.1-jre", "31.1"},
                 {"1.0-GA", "1.0"}, {"1.0.0+a", "1.0.0+b"}, {"1.0.0-RC.1", "1.0.0-rc.1"},
                 {"1.0.0-007.1", "1.0.0-7.1"}};
    for (const auto &c : equal) {
        EXPECT_EQ(v(c.a), v(c.b)) << c.a << " == " << c.b;
        EXPECT_EQ(qHash(v(c.a)), qHash(v(c.b))) << c.a << " hashes like " << c.b;
    }
}

TEST(SemanticVersion, StrictComparisonTreatsNumericSuffixAsPreRelease) {
    EXPECT_EQ(SemanticVersion::compare(v("1.0.0-2.1"), v("1.0.0"), false), 1);
    EXPECT_EQ(SemanticVersion::compare(v("1.0.0-2.1"), v("1.0.0"), true), -1);
    EXPECT_FALSE(v("1.0.0-2.1").isPreRelease());
    EXPECT_TRUE(v("1.0.0-2.1").isUnstableQualifier());
    EXPECT_TRUE(v("1.0.0-1").isPreRelease());
    EXPECT_FALSE(v("1.0-Final").isUnstableQualifier());
}

TEST(SemanticVersion, SameMinorUpgradeAndNextMajor) {
    EXPECT_TRUE(SemanticVersion::isSameMinorUpgrade(v("1.4.2"), v("1.4.9")));
    EXPECT_FALSE(SemanticVersion::isSameMinorUpgrade(v("1.4.2"), v("1.5.0")));
    EXPECT_FALSE(SemanticVersion::isSameMinorUpgrade(v("1.4.2"), v("1.4.1")));
    EXPECT_TRUE(SemanticVersion::isSameMinorUpgrade(v("2"), v("2.0.5")));
    EXPECT_EQ(v("1.4.2").nextMajor()->raw(), QStringLiteral("2.0.0"));
    EXPECT_EQ(v("0.9").nextMajor()->description(), QStringLiteral("1.0.0"));
    EXPECT_FALSE(SemanticVersion({std::numeric_limits<qint64>::max()}).nextMajor());
}

TEST(SemanticVersion, ConstructionDefaults) {
    const SemanticVersion empty({});
    EXPECT_EQ(empty.components(), QList<qint64>{0});
    EXPECT_EQ(empty.raw(), QString());
    EXPECT_EQ(SemanticVersion({3, 1}).raw(), QStringLiteral("3.1"));
    EXPECT_EQ(QSet<SemanticVersion>({v("1.2"), v("1.2.0"), v("1.3")}).size(), 2);
    EXPECT_TRUE(isAllDigits(QStringLiteral("007")));
    EXPECT_FALSE(isAllDigits(QString()));
    EXPECT_FALSE(isAllDigits(QStringLiteral("٣")));
}
