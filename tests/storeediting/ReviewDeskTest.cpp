#include "platform/Defaults.h"
#include "storeediting/ReviewDesk.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Note {
    QString id;
    QString group;
    friend bool operator==(const Note &, const Note &) = default;
};

// Shows every note of the chosen group (of any without one), in the order given.
struct AllNotes {
    std::optional<QString> group;
    QList<Note> apply(const QList<Note> &notes) const {
        QList<Note> shown;
        for (const Note &note : notes)
            if (!group || note.group == *group) shown << note;
        return shown;
    }
    friend bool operator==(const AllNotes &, const AllNotes &) = default;
};

struct NoteKind {
    using Review = Note;
    using Filter = AllNotes;
    static QString id(const Note &note) { return note.id; }
    static QString group(const Note &note) { return note.group; }
    static QString groupName(const QString &code) { return code; }
    static std::optional<QString> &groupOf(AllNotes &filter) { return filter.group; }
};

using Desk = StoreEditing::ReviewDesk<NoteKind>;

QList<Note> notes(const QStringList &ids) {
    QList<Note> list;
    for (const QString &id : ids)
        list << Note{id, QStringLiteral("kr")};
    return list;
}

struct Fixture {
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("d.json"))};
    std::optional<QString> owner = QStringLiteral("app");
    QString account = QStringLiteral("key");
    int changes = 0;
    std::unique_ptr<Desk> make(StoreEditing::ReviewKeys keys) {
        return std::make_unique<Desk>(
            defaults, std::move(keys), [this] { return owner; }, [this] { return account; }, [this] { ++changes; },
            [] {});
    }
};

} // namespace

// One app's damaged marks leave every other app's marks readable, and their raw form is kept
// before the marks are written again.
TEST(ReviewDesk, damagedMarksOfOneAppKeepTheOthersAndTheirRawForm) {
    Fixture f;
    const QJsonObject stored{{QStringLiteral("app"), QJsonArray{QStringLiteral("a")}},
                             {QStringLiteral("other"), QJsonArray{QStringLiteral("x"), 7}}};
    f.defaults.setValue(QStringLiteral("seen"), stored);
    f.defaults.setValue(QStringLiteral("drafts"), QJsonObject{{QStringLiteral("a"), QStringLiteral("고맙습니다")},
                                                              {QStringLiteral("b"), 3}});
    auto desk = f.make({QStringLiteral("seen"), {}, QStringLiteral("drafts")});
    EXPECT_EQ(desk->seen().keys(), QStringList{QStringLiteral("app")});
    EXPECT_EQ(desk->replyDrafts().value(QStringLiteral("a")), QStringLiteral("고맙습니다"));

    desk->landed(QStringLiteral("app"), notes({QStringLiteral("a"), QStringLiteral("c")}));
    desk->select(QStringLiteral("c"));
    EXPECT_EQ(f.defaults.value(QStringLiteral("seen.unreadable")).toObject(), stored);
    EXPECT_EQ(f.defaults.value(QStringLiteral("seen")).toObject().value(QStringLiteral("app")).toArray(),
              (QJsonArray{QStringLiteral("a"), QStringLiteral("c")}));
    desk->setReplyDraft(QString(), QStringLiteral("a"));
    EXPECT_TRUE(f.defaults.contains(QStringLiteral("drafts.unreadable")));
    EXPECT_TRUE(f.defaults.value(QStringLiteral("drafts")).toObject().isEmpty());
}

// An app's first read is no news; later reads tell of what was not there before where the store
// keeps the known reviews, and leave the new ones unseen either way.
TEST(ReviewDesk, newReviewsAreToldOnlyAfterTheFirstReadAndOnlyWhereKnownOnesAreKept) {
    for (const bool keepsKnown : {true, false}) {
        SCOPED_TRACE(keepsKnown ? "known kept" : "seen only");
        Fixture f;
        auto desk = f.make({QStringLiteral("seen"), keepsKnown ? QStringLiteral("known") : QString(), {}});
        EXPECT_TRUE(desk->landed(QStringLiteral("app"), notes({QStringLiteral("a"), QStringLiteral("b")})).isEmpty());
        EXPECT_EQ(desk->unseenCount(), 0);
        EXPECT_EQ(desk->selectedID(), QStringLiteral("a"));

        const QList<Note> fresh =
            desk->landed(QStringLiteral("app"), notes({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_EQ(fresh, keepsKnown ? notes({QStringLiteral("c")}) : QList<Note>());
        EXPECT_EQ(desk->unseenCount(), 1);
        EXPECT_EQ(desk->selectedID(), QStringLiteral("a")) << "a chosen review that is still listed stays chosen";
        EXPECT_EQ(f.defaults.contains(QStringLiteral("known")), keepsKnown);

        // Another app open: the list is not its list.
        f.owner = QStringLiteral("elsewhere");
        EXPECT_EQ(desk->unseenCount(), 0);
        f.owner.reset();
        EXPECT_FALSE(desk->isUnseen(notes({QStringLiteral("c")}).first()));
    }
}

// A reply typed or a review seen whose write behind fails on a full disk is said in a sentence,
// told as the drafts are (each store's pane redraws on it), and no more once a later write got
// everything down.
TEST(ReviewDesk, aWriteBehindThatFailsIsSaidUntilALaterWriteSucceeds) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    const struct {
        const char *name;
        std::function<void(Desk &)> act;
        const char *said;
    } cases[] = {
        {"a reply typed", [](Desk &desk) { desk.setReplyDraft(QStringLiteral("고맙습니다"), QStringLiteral("a")); },
         "쓰던 답변을 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 고칠 때 다시 저장합니다."},
        {"a review seen", [](Desk &desk) { desk.select(QStringLiteral("b")); },
         "읽은 리뷰 표시를 디스크에 저장하지 못했습니다. 여유 공간을 확인하세요. 다음에 바뀔 때 다시 저장합니다."},
    };
    for (const auto &c : cases) {
        const QString folder = QDir(*disk).filePath(QString::fromUtf8(c.name));
        QDir().mkpath(folder);
        Defaults defaults(QDir(folder).filePath(QStringLiteral("d.json")));
        int drafts = 0;
        Desk desk(
            defaults, {QStringLiteral("seen"), {}, QStringLiteral("drafts")},
            [] { return std::optional<QString>(QStringLiteral("app")); }, [] { return QStringLiteral("key"); }, [] {},
            [&drafts] { ++drafts; });
        // b came with the second read: not seen yet.
        desk.landed(QStringLiteral("app"), notes({QStringLiteral("a")}));
        desk.landed(QStringLiteral("app"), notes({QStringLiteral("a"), QStringLiteral("b")}));
        // Every later write of the file needs more room than a full disk leaves in a block.
        ASSERT_TRUE(defaults.setString(QStringLiteral("padding"), QString(64 * 1024, u'x')));
        ASSERT_TRUE(defaults.flush());
        FullDisk::fill(*disk);
        drafts = 0;
        c.act(desk);
        EXPECT_FALSE(defaults.flush()) << c.name;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !desk.unsaved().isEmpty(); })) << c.name;
        EXPECT_EQ(desk.unsaved(), QString::fromUtf8(c.said)) << c.name;
        EXPECT_GE(drafts, 1) << c.name << ": the pane is told";

        ASSERT_TRUE(QFile::remove(QDir(*disk).filePath(QStringLiteral("filler"))));
        desk.setReplyDraft(QStringLiteral("다시"), QStringLiteral("b"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return desk.unsaved().isEmpty(); })) << c.name;
        EXPECT_TRUE(defaults.flush());
    }
}

// The desk follows its owner, the app and the key its reviews are read with: another of either
// drops the reads under way with their loading mark and empties the list, the choice and the last
// error, so the new owner's read, or its failure, is what shows. Coming back reads again.
TEST(ReviewDesk, anotherAppOrKeyDropsTheReadsAndEmptiesTheList) {
    const struct {
        const char *name;
        std::function<void(Fixture &)> change;
    } cases[] = {
        {"another app", [](Fixture &f) { f.owner = QStringLiteral("other"); }},
        {"another key", [](Fixture &f) { f.account = QStringLiteral("other key"); }},
        {"no app", [](Fixture &f) { f.owner.reset(); }},
    };
    QObject controller;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto desk = f.make({QStringLiteral("seen"), {}, {}});
        desk->landed(QStringLiteral("app"), notes({QStringLiteral("a"), QStringLiteral("b")}));
        desk->failed(QStringLiteral("지난 읽기의 실패"));
        const ResultGuard read = desk->beginLoad(&controller, true);
        EXPECT_FALSE(desk->follow()) << "the same owner";
        c.change(f);
        EXPECT_FALSE(read.stillCurrent()) << "a read of the owner before";
        EXPECT_TRUE(desk->follow());
        EXPECT_FALSE(desk->follow()) << "once";
        EXPECT_TRUE(desk->reviews().isEmpty());
        EXPECT_FALSE(desk->isLoading());
        EXPECT_FALSE(desk->selectedID());
        EXPECT_TRUE(desk->error().isEmpty());
        EXPECT_FALSE(desk->isLoadedForOwner());

        // The new owner's read begins fresh and its failure is its own.
        const ResultGuard next = desk->beginLoad(&controller, true);
        EXPECT_TRUE(next.stillCurrent());
        desk->failed(QStringLiteral("새 주인의 실패"));
        EXPECT_EQ(desk->error(), QStringLiteral("새 주인의 실패"));
    }
}

// A group the list read has no review in stops filtering at once, for the new owner's first
// list and for a later one alike: the group menu lists only the groups read.
TEST(ReviewDesk, aGroupTheListLacksStopsFiltering) {
    Fixture f;
    auto desk = f.make({QStringLiteral("seen"), {}, {}});
    QList<Note> read{{QStringLiteral("a"), QStringLiteral("us")}, {QStringLiteral("b"), QStringLiteral("kr")}};
    desk->landed(QStringLiteral("app"), read);
    desk->setFilter(AllNotes{QStringLiteral("us")});
    desk->landed(QStringLiteral("app"), read);
    EXPECT_EQ(desk->filter().group, QStringLiteral("us")) << "a group the list has stays";
    f.owner = QStringLiteral("other");
    desk->follow();
    desk->landed(QStringLiteral("other"), notes({QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_FALSE(desk->filter().group);
    EXPECT_EQ(desk->selectedID(), QStringLiteral("c")) << "chosen from the list the filter shows now";
}

// A posted reply's draft goes, unless the user wrote on while the post ran: then what the editor
// holds stays whole, to be sent next as the rewrite of the reply just posted.
TEST(ReviewDesk, aPostedReplyKeepsWhatWasWrittenDuringThePost) {
    const struct {
        const char *name;
        QString draftAfter;
        QString kept;
    } cases[] = {
        {"nothing typed", QStringLiteral("  첫 문장. \n"), QString()},
        {"a blank more", QStringLiteral("  첫 문장.  "), QString()},
        {"typed on", QStringLiteral("  첫 문장. 둘째 문장."), QStringLiteral("  첫 문장. 둘째 문장.")},
        {"rewritten", QStringLiteral("다른 말"), QStringLiteral("다른 말")},
        {"emptied", QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto desk = f.make({QStringLiteral("seen"), {}, QStringLiteral("drafts")});
        desk->setReplyDraft(c.draftAfter, QStringLiteral("a"));
        desk->replyPosted(QStringLiteral("a"), QStringLiteral("첫 문장."));
        EXPECT_EQ(desk->replyDrafts().value(QStringLiteral("a")), c.kept);
        EXPECT_EQ(f.defaults.value(QStringLiteral("drafts")).toObject().contains(QStringLiteral("a")), !c.kept.isEmpty());
    }
}

// A failed post or delete of an app not shown waits for that app, and is taken there once.
TEST(ReviewDesk, aFailureOfAnAppNotShownIsHeldForIt) {
    Fixture f;
    auto desk = f.make({QStringLiteral("seen"), {}, {}});
    desk->holdFailure(QStringLiteral("left"), QStringLiteral("게시하지 못했습니다"));
    EXPECT_EQ(desk->takeHeldFailure(), std::nullopt);
    f.owner = QStringLiteral("left");
    EXPECT_EQ(desk->takeHeldFailure(), QStringLiteral("게시하지 못했습니다"));
    EXPECT_EQ(desk->takeHeldFailure(), std::nullopt);
}
