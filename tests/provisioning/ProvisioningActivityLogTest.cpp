#include "provisioning/ProvisioningActivityLog.h"

#include "support/ScopedTimeZone.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ProvisioningActivity logEntry(const QString &title,
                              ProvisioningActivity::Kind kind = ProvisioningActivity::Kind::install) {
    ProvisioningActivity a;
    a.title = title;
    a.kind = kind;
    a.date = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);
    return a;
}

QStringList logTitles(const QList<ProvisioningActivity> &entries) {
    QStringList titles;
    for (const auto &e : entries)
        titles << e.title.text();
    return titles;
}

QJsonArray logFileArray(const QString &path) {
    return QJsonDocument::fromJson(TestSupport::readFile(path)).array();
}

QJsonObject storedEntry(const QString &title, const QString &kind = QStringLiteral("install"),
                        const QString &date = QStringLiteral("2025-03-14T09:26:53Z")) {
    return QJsonObject{{"id", "0D2A3F4B-5C6D-4E7F-8091-A2B3C4D5E6F7"},
                       {"date", date},
                       {"kind", kind},
                       {"title", title},
                       {"subtitle", ""},
                       {"detail", ""},
                       {"succeeded", true},
                       {"account", ""}};
}

} // namespace

TEST(ProvisioningActivityLog, AppendPutsNewEntriesInFrontInTheirOrderAndSavesThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    ProvisioningActivityLog log(path);
    log.append({logEntry("x"), logEntry("y")});
    log.append({logEntry("a"), logEntry("b")});
    EXPECT_EQ(logTitles(log.entries()), (QStringList{"a", "b", "x", "y"}));
    const QJsonArray stored = logFileArray(path);
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.at(0).toObject().value("title").toString(), "a");
    EXPECT_EQ(stored.at(3).toObject().value("title").toString(), "y");
    // Reopened, the file gives the same entries.
    ProvisioningActivityLog again(path);
    EXPECT_EQ(again.entries(), log.entries());
}

TEST(ProvisioningActivityLog, AnEmptyAppendChangesNothingAndLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    ProvisioningActivityLog log(path);
    QSignalSpy changed(&log, &ProvisioningActivityLog::entriesChanged);
    log.append({});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ProvisioningActivityLog, KeepsFiveHundredAfterEachAdditionButLoadsAFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    QJsonArray six;
    for (int i = 0; i < 600; ++i)
        six.append(storedEntry(QString::number(i)));
    TestSupport::writeFile(path, QJsonDocument(six).toJson());
    ProvisioningActivityLog big(path);
    EXPECT_EQ(big.entries().size(), 600);
    big.append({logEntry("new")});
    EXPECT_EQ(big.entries().size(), 500);
    EXPECT_EQ(big.entries().first().title.text(), "new");
    EXPECT_EQ(big.entries().last().title.text(), "498");

    ProvisioningActivityLog log;
    QList<ProvisioningActivity> many;
    for (int i = 0; i < 499; ++i)
        many << logEntry(QString::number(i));
    log.append(many);
    log.append({logEntry("n1"), logEntry("n2"), logEntry("n3")});
    ASSERT_EQ(log.entries().size(), 500);
    EXPECT_EQ(logTitles(log.entries().mid(0, 3)), (QStringList{"n1", "n2", "n3"}));
    EXPECT_EQ(log.entries().last().title.text(), "496");
}

TEST(ProvisioningActivityLog, StoresWholeSecondsInUTCAndTheFailureOnlyWhenThereIsOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    ProvisioningActivityLog log(path);
    ProvisioningActivity withFraction = logEntry("f");
    withFraction.date = QDateTime(QDate(2025, 3, 14), QTime(18, 26, 53, 750), Qt::OffsetFromUTC, 9 * 3600);
    ProvisioningActivity emptyFailure = logEntry("e");
    emptyFailure.failure = QString();
    emptyFailure.succeeded = false;
    log.append({withFraction, emptyFailure});

    const QJsonArray stored = logFileArray(path);
    const QJsonObject first = stored.at(0).toObject();
    EXPECT_EQ(first.value("date").toString(), "2025-03-14T09:26:53Z");
    EXPECT_FALSE(first.contains("failure"));
    EXPECT_EQ(first.value("id").toString(), withFraction.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(stored.at(1).toObject().value("failure").toString("absent"), "");
    EXPECT_EQ(TestSupport::readFile(path).left(2), "[{"); // compact, no wrapper

    ProvisioningActivityLog again(path);
    ASSERT_EQ(again.entries().size(), 2);
    EXPECT_EQ(again.entries()[0].date, QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC));
    EXPECT_EQ(again.entries()[1].failure, std::optional<StoredText>(QString()));
}

TEST(ProvisioningActivityLog, EntriesThatDoNotReadAreLeftOutAndTheFileIsKeptAsideBeforeTheNextSave) {
    const struct {
        const char *why;
        QByteArray content;
        QStringList kept;
    } cases[] = {
        {"not JSON", "{{{", {}},
        {"an object", "{}", {}},
        {"an unknown kind", QJsonDocument(QJsonArray{storedEntry("a"), storedEntry("b", "sync")}).toJson(), {"a"}},
        {"a fraction of a second",
         QJsonDocument(QJsonArray{storedEntry("a", "install", "2025-03-14T09:26:53.5Z"), storedEntry("b")}).toJson(),
         {"b"}},
        {"a missing key",
         [] {
             QJsonObject o = storedEntry("a");
             o.remove("account");
             return QJsonDocument(QJsonArray{o, storedEntry("b"), storedEntry("c")}).toJson();
         }(),
         {"b", "c"}},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("profile-activity.json");
        TestSupport::writeFile(path, c.content);
        ProvisioningActivityLog log(path);
        EXPECT_EQ(logTitles(log.entries()), c.kept) << c.why;
        // Nothing is written until something is recorded.
        EXPECT_EQ(TestSupport::readFile(path), c.content) << c.why;
        log.append({logEntry("new")});
        EXPECT_EQ(TestSupport::readFile(path + ".unreadable"), c.content) << c.why;
        EXPECT_EQ(logFileArray(path).size(), c.kept.size() + 1) << c.why;
    }
}

// An entry written in the hour the clocks spring forward is a time like any other: it is read in
// UTC, never first as local time, which has no such hour.
TEST(ProvisioningActivityLog, AnEntryFromTheHourTheClocksSkipReadsInEveryZone) {
    const struct {
        const char *zone;
        const char *skipped; // that hour in UTC digits, as the file holds a date
    } cases[] = {
        {"Europe/Berlin", "2025-03-30T02:30:00Z"},
        {"Australia/Sydney", "2025-10-05T02:30:00Z"},
        {"America/Los_Angeles", "2025-03-09T02:30:00Z"},
    };
    for (const auto &c : cases) {
        const ScopedTimeZone scoped(c.zone);
        QTemporaryDir dir;
        const QString path = dir.filePath("profile-activity.json");
        TestSupport::writeFile(path, QJsonDocument(QJsonArray{storedEntry("spring", "install", c.skipped),
                                                              storedEntry("before")})
                                         .toJson());
        ProvisioningActivityLog log(path);
        ASSERT_EQ(logTitles(log.entries()), (QStringList{"spring", "before"})) << c.zone;
        EXPECT_EQ(ProvisioningActivities::dateText(log.entries().first().date), QString::fromLatin1(c.skipped)) << c.zone;
        log.append({logEntry("new")});
        EXPECT_FALSE(QFile::exists(path + ".unreadable")) << c.zone;
    }
}

TEST(ProvisioningActivityLog, ACopyKeptAsideEarlierIsNeverReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    TestSupport::writeFile(path + ".unreadable", "the first damaged history");
    TestSupport::writeFile(path, "{{{ the second");
    {
        ProvisioningActivityLog log(path);
        log.append({logEntry("a")});
    }
    EXPECT_EQ(TestSupport::readFile(path + ".unreadable"), "the first damaged history");
    EXPECT_EQ(TestSupport::readFile(path + ".unreadable-2"), "{{{ the second");
    TestSupport::writeFile(path, "{{{ the third");
    ProvisioningActivityLog log(path);
    log.append({logEntry("b")});
    EXPECT_EQ(TestSupport::readFile(path + ".unreadable-2"), "{{{ the second");
    EXPECT_EQ(TestSupport::readFile(path + ".unreadable-3"), "{{{ the third");
    EXPECT_EQ(logTitles(ProvisioningActivityLog(path).entries()), QStringList{"b"});
}

TEST(ProvisioningActivityLog, KeepsTheStoredOrderAndReadsKeysInAnyOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    QJsonObject older = storedEntry("older", "create", "2020-01-01T00:00:00Z");
    older.insert("extra", 1);
    older.insert("id", "0d2a3f4b-5c6d-4e7f-8091-a2b3c4d5e6f8");
    TestSupport::writeFile(path, QJsonDocument(QJsonArray{older, storedEntry("newer")}).toJson());
    ProvisioningActivityLog log(path);
    EXPECT_EQ(logTitles(log.entries()), (QStringList{"older", "newer"}));
    log.append({logEntry("top")});
    EXPECT_EQ(logTitles(log.entries()), (QStringList{"top", "older", "newer"}));
    EXPECT_FALSE(QFile::exists(path + ".unreadable"));
}

TEST(ProvisioningActivityLog, ALogWithoutAFileNeverTouchesTheDisk) {
    QTemporaryDir dir;
    ProvisioningActivityLog log;
    log.append({logEntry("a")});
    log.clear();
    EXPECT_TRUE(log.entries().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ProvisioningActivityLog, ClearEmptiesAndSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath("profile-activity.json");
    ProvisioningActivityLog log(path);
    log.append({logEntry("a")});
    QSignalSpy changed(&log, &ProvisioningActivityLog::entriesChanged);
    log.clear();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(TestSupport::readFile(path), "[]");
}

TEST(ProvisioningActivityLog, FiltersByGroupAndSearchesTitleSubtitleDetailAndAccount) {
    using K = ProvisioningActivity::Kind;
    using G = ProvisioningActivity::Group;
    ProvisioningActivityLog log;
    ProvisioningActivity regen = logEntry("Regen", K::regenerate);
    regen.account = "Acme Key";
    ProvisioningActivity failed = logEntry("Device", K::registerDevice);
    failed.failure = QStringLiteral("secret words");
    ProvisioningActivity added = logEntry("Added", K::addFile);
    added.detail = QStringLiteral("UUID 1234");
    log.append({regen, failed, added, logEntry("Gone", K::deleteLocal), logEntry("Made", K::create)});

    EXPECT_EQ(logTitles(log.filtered(G::all, "   ")), (QStringList{"Regen", "Device", "Added", "Gone", "Made"}));
    EXPECT_EQ(logTitles(log.filtered(G::creations, "")), (QStringList{"Regen", "Made"}));
    EXPECT_EQ(logTitles(log.filtered(G::deletions, "")), (QStringList{"Regen", "Gone"}));
    EXPECT_EQ(logTitles(log.filtered(G::downloads, "")), (QStringList{"Added"}));
    EXPECT_EQ(logTitles(log.filtered(G::devices, "")), (QStringList{"Device"}));
    EXPECT_EQ(logTitles(log.filtered(G::all, " acme key\n")), (QStringList{"Regen"}));
    EXPECT_EQ(logTitles(log.filtered(G::all, "uuid 12")), (QStringList{"Added"}));
    EXPECT_TRUE(log.filtered(G::all, "secret").isEmpty());
    EXPECT_TRUE(log.filtered(G::all, "기기 등록").isEmpty()); // the kind's title is not searched
}

TEST(ProvisioningActivityLog, KindsAndGroupsHaveTheirRawValuesAndTitles) {
    QStringList raws;
    for (auto kind : ProvisioningActivities::allKinds()) {
        raws << ProvisioningActivities::rawValue(kind);
        EXPECT_EQ(ProvisioningActivities::kindFromRawValue(raws.last()), kind);
    }
    EXPECT_EQ(raws, (QStringList{"install", "addFile", "create", "regenerate", "registerDevice", "deleteLocal"}));
    EXPECT_EQ(ProvisioningActivities::title(ProvisioningActivity::Kind::regenerate), "다시 만들기");
    QStringList groups;
    for (auto group : ProvisioningActivities::allGroups())
        groups << ProvisioningActivities::title(group);
    EXPECT_EQ(groups, (QStringList{"전체", "다운로드", "생성", "기기", "삭제"}));
}
