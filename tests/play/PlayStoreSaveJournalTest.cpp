#include "play/PlayStoreHistory.h"
#include "play/PlayStoreSaveJournal.h"
#include "play/PlayStoreSync.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Outcome = PlayStoreSaveJournal::Outcome;

// A save of one title and one new phone screenshot in place of image "a", its commit sent.
PlayStoreSaveJournal commitSent() {
    PlayStoreSync::Plan plan;
    plan.textChanges << PlayStoreSync::TextChange{QStringLiteral("ko-KR"), PlayStoreField::title, QStringLiteral("데모"),
                                                  QStringLiteral("새 이름")};
    PlayStoreSync::ImageChange change;
    change.language = QStringLiteral("ko-KR");
    change.removedIDs = change.removedImageIDs = QStringList{QStringLiteral("a")};
    plan.imageChanges << change;
    PlayStoreSaveJournal saving = PlayStoreSaveJournal::begin(QStringLiteral("com.demo.app"), plan,
                                                              QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));
    using Phase = PlayStoreSaveStep::Phase;
    saving.take({Phase::sending, QStringLiteral("insert"), {}, {}});
    saving.take({Phase::answered, QStringLiteral("insert"), QStringLiteral("edit-7"), {}});
    saving.take({Phase::sending, QStringLiteral("upload|ko-KR.phoneScreenshots|0"), {}, {}});
    saving.take({Phase::answered, QStringLiteral("upload|ko-KR.phoneScreenshots|0"), {}, QStringLiteral("img-9")});
    saving.take({Phase::sending, PlayStoreSaveJournal::commitStep, {}, {}});
    return saving;
}

PlayStoreSnapshot listingWith(const QString &title, const QStringList &shots) {
    PlayStoreSnapshot snapshot;
    snapshot.packageName = QStringLiteral("com.demo.app");
    snapshot.listings = {PlayStoreListing{QStringLiteral("ko-KR"), {{PlayStoreField::title, title}}}};
    for (const QString &id : shots)
        snapshot.images[QStringLiteral("ko-KR")][PlayStoreImageType::phoneScreenshots] << PlayStoreImage{id, {}, {}, {}};
    return snapshot;
}

} // namespace

// A commit in flight lands whole or not at all: one change the listing shows, or one it lacks,
// tells which, unless the listing shows some and lacks others, or holds what neither sent nor
// had (another writer's), when nothing can be told.
TEST(PlayStoreSaveJournal, ACommitInFlightIsSettledByWhatTheListingShows) {
    const struct {
        const char *name;
        PlayStoreSnapshot after;
        Outcome outcome;
        QString detail;
    } cases[] = {
        {"all of it there", listingWith(QStringLiteral("새 이름"), {QStringLiteral("b"), QStringLiteral("img-9")}),
         Outcome::landed, QStringLiteral("커밋이 반영됨 · 문구 1개 · 이미지 1개")},
        {"none of it there", listingWith(QStringLiteral("데모"), {QStringLiteral("a"), QStringLiteral("b")}),
         Outcome::notLanded, QStringLiteral("커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음")},
        {"some there, some not", listingWith(QStringLiteral("새 이름"), {QStringLiteral("a"), QStringLiteral("b")}),
         Outcome::unknown, QStringLiteral("커밋이 반영되었는지 알 수 없음 · Play Console 에서 확인하세요")},
        {"another writer's title, the images as they were",
         listingWith(QStringLiteral("다른 이름"), {QStringLiteral("a"), QStringLiteral("b")}), Outcome::notLanded,
         QStringLiteral("커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음")},
    };
    const PlayStoreSaveJournal saving = commitSent();
    EXPECT_EQ(saving.editID, QStringLiteral("edit-7"));
    EXPECT_EQ(saving.journal.underWay, QStringList{PlayStoreSaveJournal::commitStep});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = saving.settle(c.after);
        EXPECT_EQ(outcome, c.outcome);
        PlayStoreHistoryEntry line;
        line.kind = PlayStoreHistoryEntry::Kind::applied;
        line.info = PlayStoreSaveJournal::historyFacts(outcome, saving.texts, saving.images);
        EXPECT_EQ(line.displayTitle(), QStringLiteral("끝나기 전에 멈춘 Google Play 저장"));
        EXPECT_EQ(line.displayDetail(), c.detail);
    }
}

// Kept in the settings between two runs: what one run wrote, the next reads the same; the
// commit's answer, once read, settles it without the listing, and a save stopped before its
// commit reached nothing.
TEST(PlayStoreSaveJournal, ReadsBackWhatItWroteAndTellsTheCommitsAnswer) {
    PlayStoreSaveJournal saving = commitSent();
    EXPECT_EQ(PlayStoreSaveJournal::fromJson(saving.toJson()), saving);
    EXPECT_FALSE(PlayStoreSaveJournal::fromJson(QJsonObject{{QStringLiteral("package"), QStringLiteral("x")}}));
    const PlayStoreSnapshot asBefore = listingWith(QStringLiteral("데모"), {QStringLiteral("a")});
    saving.take({PlayStoreSaveStep::Phase::answered, PlayStoreSaveJournal::commitStep, {}, {}});
    EXPECT_EQ(saving.settle(asBefore), Outcome::landed);
    PlayStoreSaveJournal stopped = commitSent();
    stopped.journal.underWay.clear();
    EXPECT_EQ(stopped.settle(asBefore), Outcome::notSent);
}
