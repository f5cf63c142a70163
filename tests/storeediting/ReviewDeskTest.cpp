#include "platform/Defaults.h"
#include "storeediting/ReviewDesk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Note {
    QString id;
    QString group;
    friend bool operator==(const Note &, const Note &) = default;
};

// Shows every note, in the order given.
struct AllNotes {
    QList<Note> apply(const QList<Note> &notes) const { return notes; }
    friend bool operator==(const AllNotes &, const AllNotes &) = default;
};

struct NoteKind {
    using Review = Note;
    using Filter = AllNotes;
    static QString id(const Note &note) { return note.id; }
    static QString group(const Note &note) { return note.group; }
    static QString groupName(const QString &code) { return code; }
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
    int changes = 0;
    std::unique_ptr<Desk> make(StoreEditing::ReviewKeys keys) {
        return std::make_unique<Desk>(
            defaults, std::move(keys), [this] { return owner; }, [this] { ++changes; }, [] {});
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
