// The journal a store write keeps in its draft, as the drafts stored it before and as they store
// it now: a start after a quit or a kill reads each form, and a journal it cannot read costs only
// its history line.

#include "storeediting/ApplyJournal.h"

#include <QJsonArray>
#include <QJsonDocument>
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
    EXPECT_EQ(written.landed, QStringList{"그룹 설정"});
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
