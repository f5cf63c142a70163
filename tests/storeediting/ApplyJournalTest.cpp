// The journal a store write keeps, as the drafts stored it before and as it is stored now: a
// start after a quit or a kill reads each form, and a journal it cannot read costs only its
// history line.

#include "storeediting/ApplyJournal.h"
#include "storeediting/ApplyJournalFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

using StoreEditing::ApplyJournal;

namespace {

QJsonValue json(const char *text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

TEST(ApplyJournal, ReadsEveryFormItWasStoredIn) {
    const QDateTime started(QDate(2026, 12, 30), QTime(9, 30), QTimeZone::utc());
    ApplyJournal written = ApplyJournal{started, {}, {}, {}};
    written.sending(QStringLiteral("groupSettings|G-ext"));
    written.sending(QStringLiteral("whatsNew|B2|ko"));
    written.answered(QStringLiteral("groupSettings|G-ext"), QStringLiteral("그룹 설정"));
    written.sending(QStringLiteral("whatsNew|B2|ko"));
    EXPECT_EQ(written.underWay, QStringList{"whatsNew|B2|ko"});
    EXPECT_EQ(StoredText::texts(written.landed), QStringList{"그룹 설정"});
    // Read back from the journal's own file, whose draft may not hold the answers read: every
    // request sent is settled again.
    EXPECT_EQ(written.resumed().underWay, (QStringList{"whatsNew|B2|ko", "groupSettings|G-ext"}));
    EXPECT_EQ(written.resumed().landed, written.landed);

    const struct {
        const char *name;
        QJsonValue stored;
        std::optional<ApplyJournal> read;
    } rows[] = {
        {"as stored now", written.toJson(), written},
        {"TestFlight's earlier form", json(R"({"started":"2026-12-30T09:30:00.000Z","landed":["그룹 설정"]})"),
         ApplyJournal{started, {QStringLiteral("그룹 설정")}, {}, {}}},
        // Seconds since 2001-01-01 UTC.
        {"the App Store's earlier form", json(R"({"started":820315800,"landed":["텍스트 1개"]})"),
         ApplyJournal{started, {QStringLiteral("텍스트 1개")}, {}, {}}},
        {"no journal", QJsonValue(), std::nullopt},
        {"a start that is no date", json(R"({"started":"soon","landed":[]})"), std::nullopt},
        // Seconds no date the program writes is that far from: none, not a date that overflows.
        {"a start in seconds beyond any date", json(R"({"started":1e18,"landed":[]})"), std::nullopt},
        {"no landed list", json(R"({"started":"2026-12-30T09:30:00.000Z"})"), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ApplyJournal::fromJson(row.stored), row.read);
    }
}

// The journal's own file, written at once beside a draft written behind: what a start makes of
// each state a kill can leave the two in.
TEST(ApplyJournalFiles, TheFileSaysWhatTheDraftsOwnCopyCannot) {
    const QDateTime started(QDate(2026, 12, 30), QTime(9, 30), QTimeZone::utc());
    ApplyJournal running{started, {}, {}, {}};
    running.sending(QStringLiteral("text|ko|keywords"));
    running.answered(QStringLiteral("text|ko|keywords"), QStringLiteral("텍스트 1개"));
    running.sending(QStringLiteral("notes|"));
    running.meanwhile = {QStringLiteral("ko|APP_IPHONE_67")};
    ApplyJournal resumed = running;
    resumed.underWay = QStringList{"notes|", "text|ko|keywords"};
    // What the draft still carries: the journal as it was a moment before.
    const ApplyJournal inDraft{started, {}, {QStringLiteral("text|ko|keywords")}, {QStringLiteral("text|ko|keywords")}};
    ApplyJournal unreadFromDraft = inDraft;
    unreadFromDraft.unread = true;

    const auto keepRunning = [&](StoreEditing::ApplyJournalFiles &files, const QString &) {
        files.takeIn(QStringLiteral("V1"));
        ASSERT_TRUE(files.keep(QStringLiteral("V1"), running));
    };
    const struct {
        const char *name;
        std::function<void(StoreEditing::ApplyJournalFiles &, const QString &path)> leave;
        std::optional<ApplyJournal> fromDraft;
        std::optional<ApplyJournal> read;
        bool damaged;
    } rows[] = {
        {"no file: the draft's copy, as an earlier program kept it", [](auto &, const QString &) {}, inDraft, inDraft,
         false},
        {"an apply under way: every request it sent is settled", keepRunning, inDraft, resumed, false},
        {"its draft never written: the file alone", keepRunning, std::nullopt, resumed, false},
        {"the apply ended before its draft was written: nothing was cut short",
         [&](StoreEditing::ApplyJournalFiles &files, const QString &path) {
             keepRunning(files, path);
             ASSERT_TRUE(files.keep(QStringLiteral("V1"), std::nullopt));
         },
         inDraft, std::nullopt, false},
        {"a file cut off: the draft's copy, all of whose requests may have gone",
         [](auto &, const QString &path) { TestSupport::writeFile(path, "{\"started\":"); }, inDraft, unreadFromDraft,
         true},
        {"an empty file", [](auto &, const QString &path) { TestSupport::writeFile(path, ""); }, inDraft,
         unreadFromDraft, true},
        {"not JSON", [](auto &, const QString &path) { TestSupport::writeFile(path, "journal"); }, inDraft,
         unreadFromDraft, true},
        // A journal naming more requests than any apply does is not one the program wrote.
        {"too many requests",
         [](auto &, const QString &path) {
             QJsonArray steps;
             for (qsizetype i = 0; i <= ApplyJournal::largestList; ++i)
                 steps.append(QStringLiteral("text|%1").arg(i));
             QJsonObject json = ApplyJournal{QDateTime::currentDateTimeUtc(), {}, {}, {}}.toJson();
             json.insert(QStringLiteral("sent"), steps);
             TestSupport::writeFile(path, QJsonDocument(json).toJson(QJsonDocument::Compact));
         },
         inDraft, unreadFromDraft, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        QString path;
        {
            StoreEditing::ApplyJournalFiles files(folder.path());
            path = files.pathOf(QStringLiteral("V1"));
            row.leave(files, path);
        }
        const QByteArray left = TestSupport::readFile(path);
        StoreEditing::ApplyJournalFiles next(folder.path());
        const StoreEditing::ApplyJournalFiles::AtStart atStart = next.atStart(QStringLiteral("V1"), row.fromDraft);
        EXPECT_EQ(atStart.journal, row.read);
        if (!row.damaged) {
            EXPECT_EQ(atStart.damaged, std::nullopt);
            continue;
        }
        // Kept aside as it was, before the next journal of the key replaces it.
        ASSERT_EQ(atStart.damaged, path + QStringLiteral(".unreadable"));
        EXPECT_EQ(TestSupport::readFile(*atStart.damaged), left);
        ASSERT_TRUE(next.keep(QStringLiteral("V1"), std::nullopt));
        EXPECT_EQ(TestSupport::readFile(*atStart.damaged), left);
        EXPECT_EQ(StoreEditing::ApplyJournalFiles::read(path).kind,
                  StoreEditing::ApplyJournalFiles::OnDisk::Kind::ended);
    }

    // A draft that never had a journal in this run gets no file with its saves, and one whose
    // file was not taken in yet keeps that file as it is for the start to settle.
    QTemporaryDir folder;
    StoreEditing::ApplyJournalFiles files(folder.path());
    files.takeIn(QStringLiteral("V2"));
    EXPECT_TRUE(files.keep(QStringLiteral("V2"), std::nullopt));
    EXPECT_FALSE(QFileInfo::exists(files.pathOf(QStringLiteral("V2"))));
    {
        StoreEditing::ApplyJournalFiles earlier(folder.path());
        earlier.takeIn(QStringLiteral("V3"));
        ASSERT_TRUE(earlier.keep(QStringLiteral("V3"), running));
    }
    EXPECT_TRUE(files.keep(QStringLiteral("V3"), std::nullopt));
    EXPECT_EQ(files.atStart(QStringLiteral("V3"), std::nullopt).journal, resumed);
}

// The journal is the program's own record: whatever stands at its name, a write replaces a link
// there and never writes through it, and renames over nothing that is not a regular file.
TEST(ApplyJournalFiles, AJournalReplacesALinkAtItsNameAndNothingElseThatIsNoFile) {
    const ApplyJournal running{
        QDateTime::currentDateTimeUtc(), {}, {QStringLiteral("notes|")}, {QStringLiteral("notes|")}};
    const struct {
        const char *name;
        // What stands at the journal's name; the user's file is outside the folder.
        std::function<void(const QString &path, const QString &usersFile)> stand;
        bool written;
    } rows[] = {
        {"a link to the user's file", [](const QString &path, const QString &file) { QFile::link(file, path); }, true},
        {"a dangling link",
         [](const QString &path, const QString &file) { QFile::link(file + QStringLiteral(".gone"), path); }, true},
        {"a folder", [](const QString &path, const QString &) { QDir().mkpath(path); }, false},
        {"a FIFO",
         [](const QString &path, const QString &) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        QTemporaryDir outside;
        const QString usersFile = QDir(outside.path()).filePath(QStringLiteral("notes.txt"));
        TestSupport::writeFile(usersFile, "the user's own words");
        StoreEditing::ApplyJournalFiles files(folder.path());
        const QString path = files.pathOf(QStringLiteral("V1"));
        row.stand(path, usersFile);
        files.takeIn(QStringLiteral("V1"));
        QString error;
        EXPECT_EQ(files.keep(QStringLiteral("V1"), running, &error), row.written) << error.toStdString();
        EXPECT_EQ(files.onDisk(QStringLiteral("V1")), row.written);
        EXPECT_EQ(TestSupport::readFile(usersFile), QByteArray("the user's own words"));
        EXPECT_FALSE(QFileInfo::exists(usersFile + QStringLiteral(".gone")));
        const QFileInfo standing(path);
        if (row.written) {
            EXPECT_FALSE(standing.isSymLink());
            EXPECT_EQ(StoreEditing::ApplyJournalFiles::read(path).journal, running);
        } else {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(standing.isFile());
        }
    }
}
