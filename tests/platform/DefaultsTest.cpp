#include "platform/Defaults.h"

#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Defaults, ValuesKeepTheirTypesAcrossARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    {
        Defaults defaults(path);
        defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.1);
        defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("dark"));
        defaults.setBoolean(QStringLiteral("Dovenrik.notify"), false);
        defaults.setStringList(QStringLiteral("Dovenrik.list"), {QStringLiteral("only")});
        defaults.setString(QStringLiteral("Dovenrik.numberText"), QStringLiteral("42"));
        defaults.setJsonText(QStringLiteral("Dovenrik.structured"), QJsonObject{{QStringLiteral("a"), 1}});
    }
    Defaults reopened(path);
    EXPECT_TRUE(reopened.value(QStringLiteral("Dovenrik.textScale")).isDouble());
    EXPECT_DOUBLE_EQ(reopened.number(QStringLiteral("Dovenrik.textScale")), 1.1);
    EXPECT_EQ(reopened.string(QStringLiteral("appearanceMode")), QStringLiteral("dark"));
    EXPECT_TRUE(reopened.value(QStringLiteral("Dovenrik.notify")).isBool());
    EXPECT_FALSE(reopened.boolean(QStringLiteral("Dovenrik.notify"), true));
    // A one-element list stays a list (QSettings' INI backend would make it a plain string).
    EXPECT_TRUE(reopened.value(QStringLiteral("Dovenrik.list")).isArray());
    EXPECT_EQ(reopened.stringList(QStringLiteral("Dovenrik.list")), QStringList{QStringLiteral("only")});
    // A string that looks like a number stays a string.
    EXPECT_TRUE(reopened.value(QStringLiteral("Dovenrik.numberText")).isString());
    EXPECT_EQ(reopened.jsonText(QStringLiteral("Dovenrik.structured"))->toObject().value(QStringLiteral("a")).toInt(), 1);
}

TEST(Defaults, WrongTypeOrMissingKeyGivesTheFallback) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    defaults.setString(QStringLiteral("k"), QStringLiteral("text"));
    EXPECT_DOUBLE_EQ(defaults.number(QStringLiteral("k"), 7), 7);
    EXPECT_TRUE(defaults.boolean(QStringLiteral("missing"), true));
    EXPECT_FALSE(defaults.optionalNumber(QStringLiteral("k")).has_value());
    EXPECT_FALSE(defaults.jsonText(QStringLiteral("k")).has_value()); // "text" is not JSON
}

TEST(Defaults, SignalsOnlyRealChangesWithTheKey) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    QSignalSpy spy(&defaults, &Defaults::changed);
    defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.0);
    defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.0);
    defaults.remove(QStringLiteral("Dovenrik.textScale"));
    defaults.remove(QStringLiteral("Dovenrik.textScale"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Dovenrik.textScale"));
}

TEST(Defaults, AnUnreadableFileIsKeptAside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    TestSupport::writeFile(path, "{not json");
    Defaults defaults(path);
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), QByteArray("{not json"));
    defaults.setBoolean(QStringLiteral("x"), true);
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), QByteArray("{not json"));
}

// Each damaged value gets a slot of its own, as files do: a second damage never replaces the
// first copy, and the same value kept again takes no new slot.
TEST(Defaults, PreserveUnreadableKeepsEachRawValueInItsOwnSlot) {
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("d.json")));
    const QString key = QStringLiteral("Dovenrik.draft");
    for (const char *raw : {"{\"newer\":", "{\"newer\":", "[2]"}) {
        defaults.setString(key, QString::fromUtf8(raw));
        EXPECT_TRUE(defaults.preserveUnreadable(key));
    }
    defaults.remove(key);
    EXPECT_EQ(defaults.string(key + QStringLiteral(".unreadable")), QStringLiteral("{\"newer\":"));
    EXPECT_EQ(defaults.string(key + QStringLiteral(".unreadable-2")), QStringLiteral("[2]"));
    EXPECT_FALSE(defaults.contains(key + QStringLiteral(".unreadable-3")));
    for (const QString &slot : {key + QStringLiteral(".unreadable"), key + QStringLiteral(".unreadable-2")})
        EXPECT_TRUE(Defaults::isUnreadableSlot(slot)) << slot.toStdString();
    for (const QString &other : {key, key + QStringLiteral(".unreadable-"), key + QStringLiteral(".unreadable-x")})
        EXPECT_FALSE(Defaults::isUnreadableSlot(other)) << other.toStdString();
}

TEST(Defaults, AFullDiskKeepsTheSettingsFileAndTakesTheChangeBack) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString path = QDir(*disk).filePath(QStringLiteral("defaults.json"));
    Defaults defaults(path);
    ASSERT_TRUE(defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("dark")));
    ASSERT_TRUE(defaults.setNumber(QStringLiteral("Dovenrik.textScale"), 1.2));
    const QByteArray before = TestSupport::readFile(path);
    FullDisk::fill(*disk);

    QSignalSpy changes(&defaults, &Defaults::changed);
    EXPECT_FALSE(defaults.setString(QStringLiteral("Dovenrik.note"), QString(8192, u'x')));
    EXPECT_FALSE(defaults.remove(QStringLiteral("appearanceMode")));
    EXPECT_FALSE(defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("light")));
    EXPECT_EQ(TestSupport::readFile(path), before);
    EXPECT_FALSE(defaults.contains(QStringLiteral("Dovenrik.note")));
    EXPECT_EQ(defaults.string(QStringLiteral("appearanceMode")), QStringLiteral("dark"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(QDir(*disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"defaults.json", "filler"}))
        << "a temporary file stayed behind";

    // The next start reads the settings as they were, and nothing is put aside as unreadable.
    Defaults restarted(path);
    EXPECT_EQ(restarted.string(QStringLiteral("appearanceMode")), QStringLiteral("dark"));
    EXPECT_DOUBLE_EQ(restarted.number(QStringLiteral("Dovenrik.textScale")), 1.2);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".unreadable")));

    // With room again, the next write carries what the settings hold, not a change taken back.
    ASSERT_TRUE(QFile::remove(QDir(*disk).filePath(QStringLiteral("filler"))));
    ASSERT_TRUE(defaults.setString(QStringLiteral("Dovenrik.note"), QStringLiteral("short")));
    Defaults written(path);
    EXPECT_EQ(written.string(QStringLiteral("appearanceMode")), QStringLiteral("dark"));
    EXPECT_EQ(written.string(QStringLiteral("Dovenrik.note")), QStringLiteral("short"));
    EXPECT_DOUBLE_EQ(written.number(QStringLiteral("Dovenrik.textScale")), 1.2);
}

TEST(Defaults, WritesBehindKeepTheNewestOfEveryKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    {
        Defaults defaults(path);
        QSignalSpy changes(&defaults, &Defaults::changed);
        for (int i = 1; i <= 200; ++i) {
            EXPECT_TRUE(defaults.setString(QStringLiteral("Dovenrik.reply"), QString::number(i), Defaults::Write::Behind));
            // A write at once between them: a version the worker had waiting never replaces it.
            if (i % 50 == 0) defaults.setNumber(QStringLiteral("Dovenrik.now"), i);
        }
        EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.reply")), QStringLiteral("200"));
        EXPECT_EQ(changes.count(), 204);
        EXPECT_TRUE(defaults.remove(QStringLiteral("Dovenrik.gone"), Defaults::Write::Behind));
        defaults.setString(QStringLiteral("Dovenrik.gone"), QStringLiteral("x"));
        defaults.remove(QStringLiteral("Dovenrik.gone"), Defaults::Write::Behind);
        EXPECT_TRUE(defaults.flush());
        Defaults flushed(path);
        EXPECT_EQ(flushed.string(QStringLiteral("Dovenrik.reply")), QStringLiteral("200"));
        EXPECT_FALSE(flushed.contains(QStringLiteral("Dovenrik.gone")));
        defaults.setString(QStringLiteral("Dovenrik.reply"), QStringLiteral("last"), Defaults::Write::Behind);
    }
    // Destroyed without a flush: the settings wait for what they had on its way.
    Defaults restarted(path);
    EXPECT_EQ(restarted.string(QStringLiteral("Dovenrik.reply")), QStringLiteral("last"));
    EXPECT_DOUBLE_EQ(restarted.number(QStringLiteral("Dovenrik.now")), 200);
}

TEST(Defaults, AWriteBehindOnAFullDiskKeepsTheValueForTheNextWrite) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk)
        return;
    const QString path = QDir(*disk).filePath(QStringLiteral("defaults.json"));
    const QString filler = QDir(*disk).filePath(QStringLiteral("filler"));
    {
        Defaults defaults(path);
        ASSERT_TRUE(defaults.setString(QStringLiteral("appearanceMode"), QStringLiteral("dark")));
        const QByteArray before = TestSupport::readFile(path);
        FullDisk::fill(*disk);

        // Nothing is taken back: the draft is the user's, whatever the disk says.
        EXPECT_TRUE(defaults.setString(QStringLiteral("Dovenrik.draft"), QString(8192, u'x'), Defaults::Write::Behind));
        EXPECT_FALSE(defaults.flush());
        EXPECT_EQ(defaults.string(QStringLiteral("Dovenrik.draft")), QString(8192, u'x'));
        EXPECT_EQ(TestSupport::readFile(path), before);
        EXPECT_EQ(QDir(*disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"defaults.json", "filler"}))
            << "a temporary file stayed behind";

        // With room again, quitting puts it down.
        ASSERT_TRUE(QFile::remove(filler));
    }
    Defaults restarted(path);
    EXPECT_EQ(restarted.string(QStringLiteral("Dovenrik.draft")), QString(8192, u'x'));
    EXPECT_EQ(restarted.string(QStringLiteral("appearanceMode")), QStringLiteral("dark"));

    // A write at once that succeeds carries a value whose write behind failed.
    FullDisk::fill(*disk);
    restarted.setString(QStringLiteral("Dovenrik.draft"), QStringLiteral("short"), Defaults::Write::Behind);
    EXPECT_FALSE(restarted.flush());
    ASSERT_TRUE(QFile::remove(filler));
    ASSERT_TRUE(restarted.setBoolean(QStringLiteral("Dovenrik.notify"), true));
    EXPECT_TRUE(restarted.flush());
    EXPECT_EQ(Defaults(path).string(QStringLiteral("Dovenrik.draft")), QStringLiteral("short"));
}

// A settings file that cannot be read again after the program wrote a new one goes beside the
// first copy, never over it; the same unreadable file read at every start is kept once.
TEST(Defaults, ASecondUnreadableFileIsKeptBesideTheFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.json"));
    TestSupport::writeFile(path, "{first");
    Defaults(path).setBoolean(QStringLiteral("x"), true);
    TestSupport::writeFile(path, "{second");
    for (int start = 0; start < 2; ++start)
        EXPECT_TRUE(Defaults(path).keys().isEmpty());
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable")), QByteArray("{first"));
    EXPECT_EQ(TestSupport::readFile(path + QStringLiteral(".unreadable-2")), QByteArray("{second"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".unreadable-3")));
}
