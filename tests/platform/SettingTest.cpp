#include "platform/Setting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {
constexpr IntSetting minimum{"Dovenrik.test.minimum", 36, 1, std::numeric_limits<int>::max()};
constexpr BoolSetting flag{"Dovenrik.test.flag", true};
constexpr StringSetting path{"Dovenrik.test.path"};
constexpr DateSetting when{"Dovenrik.test.when"};
} // namespace

TEST(Setting, WholeNumbersOutsideTheirRangeReadAsTheFallback) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    EXPECT_EQ(minimum.read(defaults), 36) << "nothing stored";
    EXPECT_FALSE(minimum.isStored(defaults));
    const struct {
        QJsonValue stored;
        qint64 read;
    } cases[] = {
        {34, 34},
        {1, 1},
        {0, 36},
        {-5, 36},
        {34.9, 34},
        {double(std::numeric_limits<int>::max()), std::numeric_limits<int>::max()},
        {double(std::numeric_limits<int>::max()) + 1, 36},
        {1e300, 36},
        {QStringLiteral("thirty"), 36},
        {true, 36},
        {QJsonArray{34}, 36},
    };
    for (const auto &c : cases) {
        defaults.setValue(minimum.name(), c.stored);
        EXPECT_EQ(minimum.read(defaults), c.read) << QJsonDocument(QJsonArray{c.stored}).toJson().toStdString();
    }
    minimum.write(defaults, 60);
    EXPECT_TRUE(defaults.value(QStringLiteral("Dovenrik.test.minimum")).isDouble()) << "stored under its key as a number";
    EXPECT_EQ(minimum.read(defaults), 60);
}

TEST(Setting, FlagsAndTextsKeepTheirKeys) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    EXPECT_TRUE(flag.read(defaults));
    defaults.setString(flag.name(), QStringLiteral("no"));
    EXPECT_TRUE(flag.read(defaults)) << "a text is not a flag";
    flag.write(defaults, false);
    EXPECT_FALSE(defaults.boolean(QStringLiteral("Dovenrik.test.flag"), true));

    EXPECT_EQ(path.read(defaults), QString());
    path.write(defaults, QStringLiteral("/opt/bundletool.jar"));
    EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.test.path")), QStringLiteral("/opt/bundletool.jar"));
    path.remove(defaults);
    EXPECT_FALSE(defaults.contains(QStringLiteral("Dovenrik.test.path")));
}

// A date reads back from any writer that used the program's date form, whatever its fraction
// digits: the cleanup tab and the Android tools tab once wrote the same key differently.
TEST(Setting, DatesReadTheProgramsDateFormAndNothingElse) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("settings.json")));
    EXPECT_FALSE(when.read(defaults));
    const QDateTime moment(QDate(2026, 12, 17), QTime(10, 0, 0, 123), QTimeZone::utc());
    when.write(defaults, moment);
    EXPECT_EQ(defaults.string(when.name()), QStringLiteral("2026-12-17T10:00:00.123000Z"));
    EXPECT_EQ(when.read(defaults), moment);
    const struct {
        QJsonValue stored;
        std::optional<QDateTime> read;
    } cases[] = {
        {QStringLiteral("2026-12-17T10:00:00.123Z"), moment},
        {QStringLiteral("2026-12-17T19:00:00.123+09:00"), moment},
        {QStringLiteral("yesterday"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {42, std::nullopt},
    };
    for (const auto &c : cases) {
        defaults.setValue(when.name(), c.stored);
        EXPECT_EQ(when.read(defaults), c.read) << QJsonDocument(QJsonArray{c.stored}).toJson().toStdString();
    }
}
