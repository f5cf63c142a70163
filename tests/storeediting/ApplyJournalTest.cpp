// The journal a store write keeps, as the drafts stored it before and as it is stored now: a
// start after a quit or a kill reads each form, and a journal it cannot read costs only its
// history line.

#include "storeediting/ApplyJournal.h"
#include "storeediting/ApplyJournalFiles.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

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
    ApplyJournal resumed = running;
    resumed.underWay = QStringList{"notes|", "text|ko|keywords"};
    // What the draft still carries: the journal as it was a moment before.
    const ApplyJournal inDraft{started, {}, {QStringLiteral("text|ko|keywords")}, {QStringLiteral("text|ko|keywords")}};

    const struct {
        const char *name;
        std::function<void(StoreEditing::ApplyJournalFiles &, const QString &path)> leave;
        std::optional<ApplyJournal> fromDraft;
        std::optional<ApplyJournal> read;
    } rows[] = {
        {"no file: the draft's copy, as an earlier program kept it", [](auto &, const QString &) {}, inDraft, inDraft},
        {"an apply under way: every request it sent is settled",
         [&](StoreEditing::ApplyJournalFiles &files, const QString &) { ASSERT_TRUE(files.keep(QStringLiteral("V1"), running)); },
         inDraft, resumed},
        {"its draft never written: the file alone",
         [&](StoreEditing::ApplyJournalFiles &files, const QString &) { ASSERT_TRUE(files.keep(QStringLiteral("V1"), running)); },
         std::nullopt, resumed},
        {"the apply ended before its draft was written: nothing was cut short",
         [&](StoreEditing::ApplyJournalFiles &files, const QString &) {
             ASSERT_TRUE(files.keep(QStringLiteral("V1"), running));
             ASSERT_TRUE(files.keep(QStringLiteral("V1"), std::nullopt));
         },
         inDraft, std::nullopt},
        {"a file that does not read: the draft's copy",
         [](auto &, const QString &path) { TestSupport::writeFile(path, "{\"started\":"); }, inDraft, inDraft},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        {
            StoreEditing::ApplyJournalFiles files(folder.path());
            row.leave(files, files.pathOf(QStringLiteral("V1")));
        }
        StoreEditing::ApplyJournalFiles next(folder.path());
        EXPECT_EQ(next.atStart(QStringLiteral("V1"), row.fromDraft), row.read);
    }

    // A draft that never had a journal in this run gets no file with its saves.
    QTemporaryDir folder;
    StoreEditing::ApplyJournalFiles files(folder.path());
    EXPECT_TRUE(files.keep(QStringLiteral("V2"), std::nullopt));
    EXPECT_FALSE(QFileInfo::exists(files.pathOf(QStringLiteral("V2"))));
}
