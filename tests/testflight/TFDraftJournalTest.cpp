#include "testflight/TFDraft.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

// The apply journal's start is stored as the program stores its other dates, and a draft written
// before (milliseconds, or an offset) still reads.
TEST(TFDraftJournal, TheStartIsStoredWithTheProgramsDateCodec) {
    TFDraft draft;
    const QDateTime started(QDate(2025, 6, 1), QTime(9, 0, 1, 250), QTimeZone::utc());
    draft.applying = StoreEditing::ApplyJournal{started, {QStringLiteral("whatsNew")}, {}, {}};
    const QJsonObject json = draft.toJson();
    EXPECT_EQ(json.value(QLatin1String("applying")).toObject().value(QLatin1String("started")).toString(),
              QStringLiteral("2025-06-01T09:00:01.250000Z"));
    EXPECT_EQ(TFDraft::fromJson(json)->applying, draft.applying);

    const struct {
        const char *stored;
        bool reads;
    } cases[] = {
        {"2025-06-01T09:00:01.250Z", true},
        {"2025-06-01T11:00:01.250+02:00", true},
        {"2025-06-01 09:00", false},
    };
    for (const auto &c : cases) {
        QJsonObject stored = json;
        stored.insert(QStringLiteral("applying"),
                      QJsonObject{{QStringLiteral("started"), QString::fromLatin1(c.stored)},
                                  {QStringLiteral("landed"), QJsonArray{QStringLiteral("whatsNew")}}});
        const std::optional<TFDraft> read = TFDraft::fromJson(stored);
        ASSERT_TRUE(read) << c.stored;
        EXPECT_EQ(read->applying.has_value(), c.reads) << c.stored;
        if (c.reads) {
            EXPECT_EQ(read->applying->started, started) << c.stored;
        }
    }
}
