#include "store/StoreDraft.h"
#include "store/StoreSync.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {
const QString ko = QStringLiteral("ko");
const QString en = QStringLiteral("en-US");
const QString phone = QStringLiteral("APP_IPHONE_67");

StoreSnapshot listing() {
    StoreSnapshot snap;
    snap.app = {QStringLiteral("A1"), QStringLiteral("앱"), QStringLiteral("com.example"), ko};
    snap.version.id = QStringLiteral("V1");
    snap.version.platform = QStringLiteral("IOS");
    for (const QString &code : {ko, en}) {
        StoreLocale l{code, QStringLiteral("L-") + code, QStringLiteral("I-") + code, {}};
        for (StoreField f : allStoreFields())
            l.fields.insert(f, code + QLatin1Char(':') + storeFieldKey(f));
        snap.localizations << l;
    }
    const auto shot = [](const QString &id) {
        return StoreScreenshot{id, QStringLiteral("SET"), phone, id + QStringLiteral(".png"), {}, {}, {}, {}};
    };
    snap.screenshots.insert(ko, {shot(QStringLiteral("S1")), shot(QStringLiteral("S2")), shot(QStringLiteral("S3"))});
    snap.screenshots.insert(en, {});
    snap.reviewDetail = StoreReviewDetail{QStringLiteral("R1"), QStringLiteral("notes"), {}, {}, {}, {}, false};
    return snap;
}

QDateTime importTime() {
    return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
}

struct PlanCase {
    const char *name;
    std::function<void(StoreDraft &, StoreSnapshot &)> setUp;
    std::function<void(const StoreSync::Plan &)> check;
};
} // namespace

// Each row is a draft and the snapshot it meets; the plan must say exactly what applying does.
TEST(StorePlan, tableOfDraftsAgainstSnapshots) {
    QTemporaryDir staged;
    const QString stagedFile = staged.filePath(QStringLiteral("new.png"));
    QFile(stagedFile).open(QIODevice::WriteOnly);
    const QList<PlanCase> cases = {
        {"fresh import plans nothing", [](StoreDraft &, StoreSnapshot &) {},
         [](const StoreSync::Plan &p) {
             EXPECT_EQ(p, StoreSync::Plan());
             EXPECT_EQ(p.count(), 0);
         }},
        {"edits are grouped by language in snapshot order and by key",
         [](StoreDraft &d, StoreSnapshot &) {
             d.setText(QStringLiteral("kw"), en, StoreField::keywords);
             d.setText(QStringLiteral("설명"), ko, StoreField::description);
             d.setText(QStringLiteral("부제"), ko, StoreField::subtitle);
         },
         [](const StoreSync::Plan &p) {
             ASSERT_EQ(p.changes.size(), 3);
             EXPECT_EQ(p.changes[0].key(), QStringLiteral("ko.description"));
             EXPECT_EQ(p.changes[1].key(), QStringLiteral("ko.subtitle"));
             EXPECT_EQ(p.changes[1].oldValue, QStringLiteral("ko:subtitle"));
             EXPECT_EQ(p.changes[2].key(), QStringLiteral("en-US.keywords"));
             EXPECT_EQ(p.count(), 3);
         }},
        {"a subtitle of 30 emoji with modifiers fits; 31 letters do not",
         [](StoreDraft &d, StoreSnapshot &) {
             QString emoji;
             for (int i = 0; i < 30; ++i)
                 emoji += QStringLiteral("👍🏽");
             d.setText(emoji, ko, StoreField::subtitle);
             d.setText(QString(31, QLatin1Char('a')), en, StoreField::subtitle);
         },
         [](const StoreSync::Plan &p) {
             ASSERT_EQ(p.changes.size(), 1);
             EXPECT_EQ(p.changes[0].locale, ko);
             EXPECT_EQ(p.problems, QStringList{QStringLiteral("en-US · 부제: 31 / 30 자로 한도를 넘었습니다.")});
         }},
        {"URLs have no limit",
         [](StoreDraft &d, StoreSnapshot &) { d.setText(QString(5000, QLatin1Char('u')), ko, StoreField::supportUrl); },
         [](const StoreSync::Plan &p) {
             EXPECT_TRUE(p.problems.isEmpty());
             EXPECT_EQ(p.changes.size(), 1);
         }},
        {"a remote change since import is a conflict, unless it reached the same text",
         [](StoreDraft &d, StoreSnapshot &s) {
             d.setText(QStringLiteral("mine"), ko, StoreField::keywords);
             d.setText(QStringLiteral("same"), ko, StoreField::promotionalText);
             s.localizations[0].fields[StoreField::keywords] = QStringLiteral("theirs");
             s.localizations[0].fields[StoreField::promotionalText] = QStringLiteral("same");
         },
         [](const StoreSync::Plan &p) {
             EXPECT_TRUE(p.changes.isEmpty());
             EXPECT_EQ(p.problems,
                       QStringList{QStringLiteral(
                           "ko · 키워드: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")});
         }},
        {"over the limit and changed remotely reports only the limit",
         [](StoreDraft &d, StoreSnapshot &s) {
             d.setText(QString(101, QLatin1Char('k')), ko, StoreField::keywords);
             s.localizations[0].fields[StoreField::keywords] = QStringLiteral("theirs");
         },
         [](const StoreSync::Plan &p) {
             EXPECT_EQ(p.problems, QStringList{QStringLiteral("ko · 키워드: 101 / 100 자로 한도를 넘었습니다.")});
         }},
        {"canonically equal texts are no change",
         [](StoreDraft &d, StoreSnapshot &s) {
             s.localizations[0].fields[StoreField::keywords] = QString::fromUtf8("caf\u00e9");
             d.base[ko][StoreField::keywords] = QString::fromUtf8("caf\u00e9");
             d.edits[ko][StoreField::keywords] = QString::fromUtf8("cafe\u0301");
         },
         [](const StoreSync::Plan &p) { EXPECT_TRUE(p.changes.isEmpty()); }},
        {"notes over 4000 are a problem; equal notes no change",
         [](StoreDraft &d, StoreSnapshot &) { d.setNotes(QString(4001, QLatin1Char('n'))); },
         [](const StoreSync::Plan &p) {
             EXPECT_FALSE(p.notes);
             EXPECT_EQ(p.problems, QStringList{QStringLiteral("심사 노트: 4001 / 4000 자로 한도를 넘었습니다.")});
         }},
        {"notes without a review detail compare with the empty text",
         [](StoreDraft &d, StoreSnapshot &s) {
             s.reviewDetail.reset();
             d.editedNotes = QStringLiteral("hello");
         },
         [](const StoreSync::Plan &p) {
             EXPECT_EQ(p.notes, QStringLiteral("hello"));
             EXPECT_EQ(p.count(), 1);
         }},
        {"an added language carries its non-empty texts, an over-long one included",
         [](StoreDraft &d, StoreSnapshot &) {
             d.addLocale(QStringLiteral("ja"), ko);
             d.setText(QString(31, QLatin1Char('s')), QStringLiteral("ja"), StoreField::subtitle);
         },
         [](const StoreSync::Plan &p) {
             ASSERT_EQ(p.newLocales.size(), 1);
             EXPECT_EQ(p.newLocales[0].fields.size(), 6);
             EXPECT_FALSE(p.newLocales[0].fields.contains(StoreField::whatsNew));
             EXPECT_EQ(p.newLocales[0].fields.value(StoreField::subtitle).size(), 31);
             EXPECT_EQ(p.problems, QStringList{QStringLiteral("ja · 부제: 31 / 30 자로 한도를 넘었습니다.")});
             EXPECT_TRUE(p.changes.isEmpty());
         }},
        {"screenshots deleted, added and reordered",
         [stagedFile](StoreDraft &d, StoreSnapshot &s) {
             const QStringList remote = s.screenshotIDs(ko, phone);
             d.setShotItems({StoreShotItem::remote(QStringLiteral("S3")),
                             StoreShotItem::local(stagedFile, QStringLiteral("new.png")),
                             StoreShotItem::remote(QStringLiteral("S1"))},
                            ko, phone, remote);
         },
         [stagedFile](const StoreSync::Plan &p) {
             ASSERT_EQ(p.shotChanges.size(), 1);
             const StoreSync::ShotChange &c = p.shotChanges[0];
             EXPECT_EQ(c.key(), QStringLiteral("ko|APP_IPHONE_67"));
             EXPECT_EQ(c.deleteIDs, QStringList{QStringLiteral("S2")});
             EXPECT_EQ(c.deleteNames, QStringList{QStringLiteral("S2.png")});
             EXPECT_EQ(c.uploads, QList<StoreShotItem>{StoreShotItem::local(stagedFile, QStringLiteral("new.png"))});
             EXPECT_TRUE(c.reorder);
             EXPECT_EQ(p.count(), 3);
             EXPECT_TRUE(p.problems.isEmpty());
         }},
        {"moving remote screenshots only is one reorder",
         [](StoreDraft &d, StoreSnapshot &s) {
             d.setShotItems(storeRemoteItems({QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("S3")}), ko,
                            phone, s.screenshotIDs(ko, phone));
         },
         [](const StoreSync::Plan &p) {
             ASSERT_EQ(p.shotChanges.size(), 1);
             EXPECT_TRUE(p.shotChanges[0].deleteIDs.isEmpty());
             EXPECT_EQ(p.count(), 1);
         }},
        {"eleven screenshots and a vanished staged file are problems, the change stays",
         [](StoreDraft &d, StoreSnapshot &s) {
             QList<StoreShotItem> items = storeRemoteItems(s.screenshotIDs(ko, phone));
             for (int i = 0; i < 8; ++i)
                 items << StoreShotItem::local(QStringLiteral("/nonexistent/%1.png").arg(i),
                                               QStringLiteral("%1.png").arg(i));
             d.setShotItems(items, ko, phone, s.screenshotIDs(ko, phone));
         },
         [](const StoreSync::Plan &p) {
             ASSERT_EQ(p.shotChanges.size(), 1);
             ASSERT_EQ(p.problems.size(), 9);
             EXPECT_EQ(p.problems[0], QStringLiteral("ko · iPhone 6.9″: 스크린샷은 10장까지입니다 (지금 11장)."));
             EXPECT_EQ(p.problems[1], QStringLiteral("ko · 0.png: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요."));
         }},
        {"edits of a language only being added, or with a broken key, are ignored",
         [](StoreDraft &d, StoreSnapshot &) {
             d.addLocale(QStringLiteral("ja"), std::nullopt);
             d.shotEdits = QMap<QString, StoreShotEdit>{
                 {QStringLiteral("ja|") + phone, StoreShotEdit{{}, {StoreShotItem::remote(QStringLiteral("X"))}}},
                 {QStringLiteral("ko"), StoreShotEdit{{}, {StoreShotItem::remote(QStringLiteral("X"))}}}};
         },
         [](const StoreSync::Plan &p) {
             EXPECT_TRUE(p.shotChanges.isEmpty());
             EXPECT_EQ(p.count(), 1); // the new language
         }},
    };
    for (const PlanCase &c : cases) {
        SCOPED_TRACE(c.name);
        StoreSnapshot snap = listing();
        StoreDraft draft = StoreDraft::imported(snap, importTime());
        c.setUp(draft, snap);
        c.check(StoreSync::makePlan(draft, snap));
    }
}

TEST(StorePlan, fieldIssueTellsLimitFromConflict) {
    StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime());
    draft.setText(QString(31, QLatin1Char('x')), ko, StoreField::subtitle);
    EXPECT_EQ(StoreSync::fieldIssue(draft, ko, StoreField::subtitle, nullptr),
              StoreSync::FieldIssue(StoreSync::OverLimit{31, 30}));
    draft.setText(QStringLiteral("mine"), en, StoreField::keywords);
    snap.localizations[1].fields[StoreField::keywords] = QStringLiteral("theirs");
    EXPECT_EQ(StoreSync::fieldIssue(draft, en, StoreField::keywords, &snap),
              StoreSync::FieldIssue(StoreSync::Conflict{QStringLiteral("theirs")}));
    EXPECT_FALSE(StoreSync::fieldIssue(draft, en, StoreField::keywords, nullptr));
}

TEST(StoreDraft, editingTextsAndLanguages) {
    const StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime());
    EXPECT_EQ(draft.changeCount(), 0);
    draft.setText(QStringLiteral("x"), ko, StoreField::keywords);
    draft.setText(QStringLiteral("ko:keywords"), ko, StoreField::keywords);
    EXPECT_FALSE(draft.edits.contains(ko));
    EXPECT_EQ(draft.text(ko, StoreField::keywords), QStringLiteral("ko:keywords"));

    draft.addLocale(ko, std::nullopt);
    EXPECT_FALSE(draft.addedLocales);
    draft.addLocale(QStringLiteral("ja"), std::nullopt);
    EXPECT_FALSE(draft.edits.contains(QStringLiteral("ja")));
    EXPECT_EQ(draft.changeCount(), 1);
    draft.setText(QStringLiteral("j"), QStringLiteral("ja"), StoreField::keywords);
    EXPECT_EQ(draft.changeCount(), 1);
    draft.setText(QString(), QStringLiteral("ja"), StoreField::keywords);
    EXPECT_FALSE(draft.edits.contains(QStringLiteral("ja")));

    draft.addLocale(QStringLiteral("k"), std::nullopt);
    draft.shotEdits =
        QMap<QString, StoreShotEdit>{{QStringLiteral("k|") + phone, {}}, {QStringLiteral("ko|") + phone, {}}};
    draft.cancelAddedLocale(QStringLiteral("k"));
    EXPECT_EQ(draft.shotEdits->keys(), QStringList{QStringLiteral("ko|") + phone});
    EXPECT_EQ(draft.addedLocales, QStringList{QStringLiteral("ja")});
}

TEST(StoreDraft, screenshotListsKeepTheirFirstBase) {
    const StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime());
    const QStringList remote = snap.screenshotIDs(ko, phone);
    draft.setShotItems(storeRemoteItems({QStringLiteral("S2"), QStringLiteral("S1"), QStringLiteral("S3")}), ko, phone,
                       remote);
    draft.setShotItems(storeRemoteItems({QStringLiteral("S2"), QStringLiteral("S1")}), ko, phone,
                       {QStringLiteral("S9")});
    EXPECT_EQ(draft.shotEdits->value(QStringLiteral("ko|") + phone).base, remote);
    draft.setShotItems(storeRemoteItems(remote), ko, phone, remote);
    EXPECT_FALSE(draft.shotEdits);
    EXPECT_EQ(draft.shotItems(ko, phone, remote), storeRemoteItems(remote));
}

TEST(StoreDraft, rebasingCarriesEditsOntoANewSnapshot) {
    StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime());
    draft.setText(QStringLiteral("mine"), ko, StoreField::keywords);
    draft.addLocale(QStringLiteral("ja"), ko);
    draft.addLocale(QStringLiteral("fr"), std::nullopt);
    draft.setText(QStringLiteral("gone"), en, StoreField::keywords);
    draft.setShotItems({StoreShotItem::local(QStringLiteral("/s/x.png"), QStringLiteral("x.png")),
                        StoreShotItem::remote(QStringLiteral("S3")), StoreShotItem::remote(QStringLiteral("S2"))},
                       ko, phone, snap.screenshotIDs(ko, phone));

    StoreSnapshot next = listing();
    next.localizations.removeAt(1); // en-US removed on the store
    next.localizations << StoreLocale{QStringLiteral("ja"), QStringLiteral("L-ja"), std::nullopt, {}}; // ja created
    next.localizations[0].fields[StoreField::keywords] = QStringLiteral("theirs");
    next.screenshots[ko].removeAt(1); // S2 deleted
    next.screenshots[ko] << StoreScreenshot{QStringLiteral("S4"), QStringLiteral("SET"), phone, {}, {}, {}, {}, {}};
    next.reviewDetail->notes = QStringLiteral("new notes");

    const StoreDraft rebased = draft.rebased(next);
    EXPECT_EQ(rebased.base.value(ko).value(StoreField::keywords),
              QStringLiteral("ko:keywords")); // what the edit was made against
    EXPECT_EQ(rebased.base.value(ko).value(StoreField::description), QStringLiteral("ko:description"));
    EXPECT_FALSE(rebased.base.contains(en));
    EXPECT_FALSE(rebased.edits.contains(en));
    EXPECT_EQ(rebased.addedLocales, QStringList{QStringLiteral("fr")});
    EXPECT_TRUE(rebased.edits.contains(QStringLiteral("ja")));
    EXPECT_EQ(rebased.baseNotes, QStringLiteral("new notes"));
    const StoreShotEdit edit = rebased.shotEdits->value(QStringLiteral("ko|") + phone);
    EXPECT_EQ(edit.base, (QStringList{QStringLiteral("S1"), QStringLiteral("S3"), QStringLiteral("S4")}));
    EXPECT_EQ(edit.items,
              (QList<StoreShotItem>{StoreShotItem::local(QStringLiteral("/s/x.png"), QStringLiteral("x.png")),
                                    StoreShotItem::remote(QStringLiteral("S3")),
                                    StoreShotItem::remote(QStringLiteral("S4"))}));
    // The plan now shows the clash on keywords rather than overwriting their text.
    EXPECT_TRUE(StoreSync::makePlan(rebased, next)
                    .problems.contains(QStringLiteral("ko · 키워드: App Store Connect 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")));
}

TEST(StoreDraft, rebasingDropsEditsThatMatchTheStore) {
    StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime());
    draft.shotEdits = QMap<QString, StoreShotEdit>{
        {QStringLiteral("ko|") + phone,
         StoreShotEdit{{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")},
                       storeRemoteItems({QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")})}},
        {QStringLiteral("ko|"), StoreShotEdit{}}};
    EXPECT_FALSE(draft.rebased(snap).shotEdits);
}

TEST(StoreDraft, storedFormRoundTripsAndRefusesDamage) {
    StoreSnapshot snap = listing();
    StoreDraft draft = StoreDraft::imported(snap, importTime().addMSecs(250));
    draft.setText(QStringLiteral("mine"), ko, StoreField::keywords);
    draft.setNotes(QStringLiteral("n"));
    draft.addLocale(QStringLiteral("ja"), ko);
    draft.setShotItems(storeRemoteItems({QStringLiteral("S3")}), ko, phone, snap.screenshotIDs(ko, phone));
    draft.applying = StoreEditing::ApplyJournal{importTime(), {QStringLiteral("텍스트 1개")}, {}, {}};
    draft.applying->sending(StoreApplyStep::reservation(QStringLiteral("S-9")));
    draft.strayReservations = QStringList{QStringLiteral("S-8")};
    const QJsonObject json = draft.toJson();
    EXPECT_EQ(json.value(QStringLiteral("importedAt")).toDouble(), 789015845.25);
    EXPECT_TRUE(json.value(QStringLiteral("edits"))[ko].isArray());
    EXPECT_EQ(StoreDraft::fromJson(json), draft);

    QJsonObject minimal = StoreDraft::imported(snap, importTime()).toJson();
    EXPECT_FALSE(minimal.contains(QStringLiteral("shotEdits")));
    EXPECT_TRUE(StoreDraft::fromJson(minimal));
    QJsonObject missing = minimal;
    missing.remove(QStringLiteral("baseNotes"));
    EXPECT_FALSE(StoreDraft::fromJson(missing));
    QJsonObject badField = minimal;
    badField.insert(QStringLiteral("edits"),
                    QJsonObject{{ko, QJsonArray{QStringLiteral("title"), QStringLiteral("x")}}});
    EXPECT_FALSE(StoreDraft::fromJson(badField));
}
