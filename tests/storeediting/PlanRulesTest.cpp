// The planning rules both store editors share, run as one table over the App Store and the Google
// Play editor: what an edited text does, what the field shows, and what an edited image list
// deletes, uploads, reorders and refuses.

#include "storeediting/PlanRules.h"
#include "play/PlayStoreDraft.h"
#include "play/PlayStoreSync.h"
#include "store/StoreDraft.h"
#include "store/StoreSync.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Outcome { none, send, conflict, overLimit };
enum class Shown { unchanged, edited, conflict, overLimit };

// One edited field of a language the store has: the text the edit was made against, the edit
// (none: the field was typed back to its text in the other normal form, which is no edit), and
// what the store holds now.
struct TextCase {
    const char *name;
    QString base;
    std::optional<QString> edit;
    QString remote;
    Outcome planned;
    Shown shown;
};

// One image list of a language the store has, as ids: the store's images "a" and "b", "new" a
// staged file on disk and "gone" a staged file that is not.
struct ImageCase {
    const char *name;
    QStringList items;
    QStringList removed;
    int uploads;
    bool reordered;
    QString problem; // a text the plan's problems hold; empty for none
};

// What each store editor answers to the same case.
struct Store {
    const char *name;
    int limit;      // of the field the text cases edit
    int imageLimit; // of the image kind the image cases edit
    std::function<std::pair<Outcome, Shown>(const TextCase &)> text;
    std::function<std::pair<QStringList, std::pair<int, bool>>(const QStringList &, const QString &folder,
                                                               QStringList &problems)>
        images;
};

Outcome outcomeOf(int changes, const QStringList &problems) {
    for (const QString &problem : problems) {
        if (problem.contains(QStringLiteral("에서도 바뀌었습니다"))) return Outcome::conflict;
        if (problem.contains(QStringLiteral("한도를 넘었습니다"))) return Outcome::overLimit;
    }
    return changes > 0 ? Outcome::send : Outcome::none;
}

QString stagedPath(const QString &folder, const QString &id) {
    return QDir(folder).filePath(QStringLiteral("0F6B2C1E-8D44-4F43-9E0B-2B1D4C5A6E7F/") + id + QStringLiteral(".png"));
}

StoreSnapshot appStoreSnapshot(const QString &keywords) {
    StoreSnapshot snapshot;
    snapshot.app = {QStringLiteral("A1"), QStringLiteral("앱"), QStringLiteral("com.example"), QStringLiteral("ko")};
    snapshot.version.id = QStringLiteral("V1");
    StoreLocale ko{QStringLiteral("ko"), QStringLiteral("L-ko"), std::nullopt, {}};
    for (StoreField field : allStoreFields())
        ko.fields.insert(field, QString());
    ko.fields.insert(StoreField::keywords, keywords);
    snapshot.localizations << ko;
    for (const QString &id : {QStringLiteral("a"), QStringLiteral("b")})
        snapshot.screenshots[QStringLiteral("ko")] << StoreScreenshot{
            id, QStringLiteral("SET"), QStringLiteral("APP_IPHONE_67"), id + QStringLiteral(".png"), QString(), {}, {},
            {}};
    return snapshot;
}

PlayStoreSnapshot playSnapshot(const QString &title) {
    PlayStoreSnapshot snapshot;
    snapshot.packageName = QStringLiteral("com.example");
    snapshot.listings << PlayStoreListing{QStringLiteral("ko-KR"), {{PlayStoreField::title, title}}};
    for (const QString &id : {QStringLiteral("a"), QStringLiteral("b")})
        snapshot.images[QStringLiteral("ko-KR")][PlayStoreImageType::phoneScreenshots]
            << PlayStoreImage{id, {}, {}, {}};
    return snapshot;
}

const Store stores[] = {
    {"App Store", 100, storeScreenshotsPerSet,
     [](const TextCase &c) {
         StoreDraft draft = StoreDraft::imported(appStoreSnapshot(c.base), QDateTime());
         draft.setText(c.edit.value_or(c.base), QStringLiteral("ko"), StoreField::keywords);
         if (!c.edit)
             draft.setText(c.base.normalized(QString::NormalizationForm_D), QStringLiteral("ko"), StoreField::keywords);
         const StoreSnapshot now = appStoreSnapshot(c.remote);
         const StoreSync::Plan plan = StoreSync::makePlan(draft, now);
         Shown shown = draft.edits.isEmpty() ? Shown::unchanged : Shown::edited;
         if (const auto issue = StoreSync::fieldIssue(draft, QStringLiteral("ko"), StoreField::keywords, &now))
             shown = std::holds_alternative<StoreSync::OverLimit>(*issue) ? Shown::overLimit : Shown::conflict;
         return std::make_pair(outcomeOf(int(plan.changes.size()), plan.problems), shown);
     },
     [](const QStringList &ids, const QString &folder, QStringList &problems) {
         const StoreSnapshot snapshot = appStoreSnapshot(QString());
         StoreDraft draft = StoreDraft::imported(snapshot, QDateTime());
         QList<StoreShotItem> items;
         for (const QString &id : ids)
             items << (id.size() == 1 ? StoreShotItem::remote(id) : StoreShotItem::local(stagedPath(folder, id), id));
         draft.setShotItems(items, QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"),
                            {QStringLiteral("a"), QStringLiteral("b")});
         const StoreSync::Plan plan = StoreSync::makePlan(draft, snapshot);
         problems = plan.problems;
         if (plan.shotChanges.isEmpty()) return std::make_pair(QStringList(), std::make_pair(0, false));
         const StoreSync::ShotChange &change = plan.shotChanges.first();
         return std::make_pair(change.deleteIDs, std::make_pair(int(change.uploads.size()), change.reorder));
     }},
    {"Google Play", 30, 8,
     [](const TextCase &c) {
         PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(playSnapshot(c.base), QDateTime());
         draft.setText(c.edit.value_or(c.base), QStringLiteral("ko-KR"), PlayStoreField::title);
         if (!c.edit)
             draft.setText(c.base.normalized(QString::NormalizationForm_D), QStringLiteral("ko-KR"),
                           PlayStoreField::title);
         const PlayStoreSnapshot now = playSnapshot(c.remote);
         const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, now);
         const PlayStoreFieldState state = draft.fieldState(QStringLiteral("ko-KR"), PlayStoreField::title, &now);
         Shown shown = Shown::unchanged;
         if (std::holds_alternative<PlayStoreFieldState::Edited>(state.value)) shown = Shown::edited;
         if (std::holds_alternative<PlayStoreFieldState::Conflict>(state.value)) shown = Shown::conflict;
         if (std::holds_alternative<PlayStoreFieldState::OverLimit>(state.value)) shown = Shown::overLimit;
         return std::make_pair(outcomeOf(int(plan.textChanges.size()), plan.problems), shown);
     },
     [](const QStringList &ids, const QString &folder, QStringList &problems) {
         const PlayStoreSnapshot snapshot = playSnapshot(QString());
         PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(snapshot, QDateTime());
         QList<PlayStoreImageItem> items;
         for (const QString &id : ids)
             items << (id.size() == 1 ? PlayStoreImageItem::remote(id)
                                      : PlayStoreImageItem::local(stagedPath(folder, id), id));
         draft.setImageItems(items, QStringLiteral("ko-KR"), PlayStoreImageType::phoneScreenshots,
                             {QStringLiteral("a"), QStringLiteral("b")});
         const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, snapshot);
         problems = plan.problems;
         if (plan.imageChanges.isEmpty()) return std::make_pair(QStringList(), std::make_pair(0, false));
         const PlayStoreSync::ImageChange &change = plan.imageChanges.first();
         return std::make_pair(change.removedIDs, std::make_pair(int(change.staged.size()), change.reordered));
     }},
};

// The same words in the two normal forms of Unicode: "한글" composed and as its jamo.
const QString composed = QStringLiteral("한글 앱");
const QString decomposed = composed.normalized(QString::NormalizationForm_D);

} // namespace

TEST(PlanRules, anEditedTextIsPlannedAndShownAlikeInBothStores) {
    ASSERT_NE(composed, decomposed);
    for (const Store &store : stores) {
        const QString tooLong(store.limit + 1, QLatin1Char('x'));
        const TextCase cases[] = {
            {"edited, the store unchanged", QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("old"),
             Outcome::send, Shown::edited},
            {"the store changed it to something else", QStringLiteral("old"), QStringLiteral("new"),
             QStringLiteral("theirs"), Outcome::conflict, Shown::conflict},
            {"the store changed it to the same text", QStringLiteral("old"), QStringLiteral("new"),
             QStringLiteral("new"), Outcome::none, Shown::edited},
            {"the store holds the edit in the other normal form", QStringLiteral("old"), composed, decomposed,
             Outcome::none, Shown::edited},
            {"the store changed it in the other normal form only", composed, QStringLiteral("new"), decomposed,
             Outcome::send, Shown::edited},
            {"typed back to the store's text in the other normal form", composed, std::nullopt, composed, Outcome::none,
             Shown::unchanged},
            {"too long, whatever the store holds", QStringLiteral("old"), tooLong, QStringLiteral("theirs"),
             Outcome::overLimit, Shown::overLimit},
            {"exactly the limit", QStringLiteral("old"), QString(store.limit, QLatin1Char('x')), QStringLiteral("old"),
             Outcome::send, Shown::edited},
        };
        for (const TextCase &c : cases) {
            const auto [planned, shown] = store.text(c);
            EXPECT_EQ(planned, c.planned) << store.name << ": " << c.name;
            EXPECT_EQ(shown, c.shown) << store.name << ": " << c.name;
        }
    }
}

TEST(PlanRules, anEditedImageListIsPlannedAlikeInBothStores) {
    QTemporaryDir folder;
    QDir().mkpath(QFileInfo(stagedPath(folder.path(), QStringLiteral("new"))).path());
    QFile file(stagedPath(folder.path(), QStringLiteral("new")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    for (const Store &store : stores) {
        QStringList many{QStringLiteral("a"), QStringLiteral("b")};
        while (many.size() <= store.imageLimit)
            many << QStringLiteral("new");
        const ImageCase cases[] = {
            {"one of the store's images removed", {QStringLiteral("b")}, {QStringLiteral("a")}, 0, false, {}},
            {"a file added at the end",
             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("new")},
             {},
             1,
             false,
             {}},
            {"a staged file that went",
             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("gone")},
             {},
             1,
             false,
             QStringLiteral("담아 둔 파일이 없습니다")},
            {"more than the kind takes", many, {}, int(many.size()) - 2, false, QStringLiteral("까지입니다")},
        };
        for (const ImageCase &c : cases) {
            QStringList problems;
            const auto [removed, rest] = store.images(c.items, folder.path(), problems);
            EXPECT_EQ(removed, c.removed) << store.name << ": " << c.name;
            EXPECT_EQ(rest.first, c.uploads) << store.name << ": " << c.name;
            EXPECT_EQ(rest.second, c.reordered) << store.name << ": " << c.name;
            const bool named =
                std::any_of(problems.begin(), problems.end(), [&](const QString &p) { return p.contains(c.problem); });
            EXPECT_TRUE(c.problem.isEmpty() ? problems.isEmpty() : named)
                << store.name << ": " << c.name << " — " << problems.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Only Google Play has no way to reorder the images it holds: such an order is refused there,
// while App Store Connect takes it as a reorder.
TEST(PlanRules, aNewOrderOfTheStoresOwnImages) {
    QTemporaryDir folder;
    QStringList appStoreProblems;
    const auto appStore = stores[0].images({QStringLiteral("b"), QStringLiteral("a")}, folder.path(), appStoreProblems);
    EXPECT_TRUE(appStore.second.second);
    EXPECT_TRUE(appStoreProblems.isEmpty());
    QStringList playProblems;
    const auto play = stores[1].images({QStringLiteral("b"), QStringLiteral("a")}, folder.path(), playProblems);
    EXPECT_TRUE(play.second.second);
    ASSERT_EQ(playProblems.size(), 1);
    EXPECT_TRUE(playProblems.first().contains(QStringLiteral("순서를 바꾸려면")));
}
