// The plan of a Play listing draft: text changes, new listings, image changes and the problems
// that keep it from being applied.

#include "play/PlayStoreSync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Item = PlayStoreImageItem;
const QString syncKo = QStringLiteral("ko-KR");

PlayStoreSnapshot syncSnapshot(const QStringList &phoneIDs = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
    PlayStoreSnapshot s;
    s.packageName = QStringLiteral("com.demo.app");
    s.listings = {PlayStoreListing{syncKo, {{PlayStoreField::title, QStringLiteral("A")}}},
                  PlayStoreListing{QStringLiteral("en-US"), {}}};
    for (const QString &id : phoneIDs)
        s.images[syncKo][PlayStoreImageType::phoneScreenshots] << PlayStoreImage{id, {}, {}, {}};
    return s;
}

PlayStoreDraft syncDraft(const PlayStoreSnapshot &snapshot) {
    return PlayStoreDraft::fromSnapshot(snapshot, QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));
}

} // namespace

TEST(PlayStoreSync, TextChangesLimitsAndConflicts) {
    const PlayStoreSnapshot snapshot = syncSnapshot();
    PlayStoreDraft draft = syncDraft(snapshot);
    EXPECT_EQ(PlayStoreSync::makePlan(draft, snapshot), PlayStoreSync::Plan::empty());

    draft.setText(QStringLiteral("B"), syncKo, PlayStoreField::title);
    draft.setText(QStringLiteral("long"), syncKo, PlayStoreField::fullDescription);
    draft.setText(QString(80, QLatin1Char('x')), QStringLiteral("en-US"), PlayStoreField::shortDescription);
    draft.setText(QStringLiteral("x"), QStringLiteral("xx-XX"), PlayStoreField::title);
    PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, snapshot);
    ASSERT_EQ(plan.textChanges.size(), 3);
    EXPECT_EQ(plan.textChanges[0].id(), QStringLiteral("ko-KR.fullDescription")) << "ordered by field key";
    EXPECT_EQ(plan.textChanges[0].oldValue, QString()) << "a field the listing lacks";
    EXPECT_EQ(plan.textChanges[1], (PlayStoreSync::TextChange{syncKo, PlayStoreField::title, QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(plan.textChanges[2].language, QStringLiteral("en-US"));
    EXPECT_TRUE(plan.problems.isEmpty());
    EXPECT_EQ(plan.changeCount(), 3);

    // A title of 31 characters (an emoji of several code points counts once) is over; the
    // conflict test is not reached.
    PlayStoreSnapshot remoteChanged = snapshot;
    remoteChanged.listings[0].texts[PlayStoreField::title] = QStringLiteral("C");
    draft.setText(QString(30, QLatin1Char('t')) + QStringLiteral("👩‍👩‍👧"), syncKo, PlayStoreField::title);
    plan = PlayStoreSync::makePlan(draft, remoteChanged);
    EXPECT_EQ(plan.problems.value(0), QStringLiteral("ko-KR · 앱 이름: 31 / 30 자로 한도를 넘었습니다."));
    EXPECT_EQ(plan.problems.size(), 1);

    // Base A, Google Play C: a draft of B is a conflict, a draft of C is nothing.
    draft.setText(QStringLiteral("B"), syncKo, PlayStoreField::title);
    plan = PlayStoreSync::makePlan(draft, remoteChanged);
    EXPECT_EQ(plan.problems, QStringList{QStringLiteral("ko-KR · 앱 이름: Google Play 에서도 바뀌었습니다. 어느 쪽을 쓸지 고르세요.")});
    EXPECT_EQ(plan.textChanges.size(), 2);
    draft.setText(QStringLiteral("C"), syncKo, PlayStoreField::title);
    plan = PlayStoreSync::makePlan(draft, remoteChanged);
    EXPECT_TRUE(plan.problems.isEmpty());
    EXPECT_EQ(plan.textChanges.size(), 2) << "an edit equal to Google Play's text is no change";
}

TEST(PlayStoreSync, NewListingsNameTheirMissingFields) {
    const PlayStoreSnapshot snapshot = syncSnapshot();
    PlayStoreDraft draft = syncDraft(snapshot);
    draft.addLanguage(QStringLiteral("ja-JP"), std::nullopt);
    draft.addLanguage(QStringLiteral("fr-FR"), std::nullopt);
    draft.setText(QStringLiteral("  "), QStringLiteral("fr-FR"), PlayStoreField::title);
    draft.setText(QString(90, QLatin1Char('s')), QStringLiteral("fr-FR"), PlayStoreField::shortDescription);
    draft.setText(QStringLiteral("long"), QStringLiteral("fr-FR"), PlayStoreField::fullDescription);
    // An added language Google Play already has is left to the first pass.
    draft.addedLanguages->append(syncKo);

    const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, snapshot);
    ASSERT_EQ(plan.newListings.size(), 2);
    EXPECT_EQ(plan.newListings[0], (PlayStoreSync::NewListing{QStringLiteral("ja-JP"), {}}));
    EXPECT_EQ(plan.newListings[1].texts.value(PlayStoreField::title), QStringLiteral("  "));
    EXPECT_EQ(plan.newListings[1].texts.value(PlayStoreField::shortDescription).size(), 90);
    EXPECT_EQ(plan.problems,
              (QStringList{QStringLiteral("새 언어 ja-JP: 앱 이름 · 짧은 설명 · 긴 설명을 채워야 추가할 수 있습니다."),
                           QStringLiteral("fr-FR · 짧은 설명: 90 / 80 자로 한도를 넘었습니다."),
                           QStringLiteral("새 언어 fr-FR: 앱 이름을 채워야 추가할 수 있습니다.")}));
}

TEST(PlayStoreSync, ImageChangesFollowWhatGooglePlayCanDo) {
    QTemporaryDir dir;
    const auto staged = [&](const char *name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return Item::local(path, QString::fromLatin1(name));
    };
    const auto restaged = [&](const char *id) {
        const Item file = staged(id);
        return Item::restaged(QString::fromLatin1(id), file.path, file.fileName);
    };
    const Item a = Item::remote(QStringLiteral("a")), b = Item::remote(QStringLiteral("b")), c = Item::remote(QStringLiteral("c"));
    const QString p3 = QStringLiteral("ko-KR · 휴대전화 스크린샷: 순서를 바꾸려면 그 자리를 지우고 파일로 다시 올려야 합니다. "
                                      "순서를 그대로 두거나 지우고 다시 추가하세요.");
    const struct Case {
        const char *name;
        QStringList remote;
        QStringList base;
        QList<Item> items;
        QStringList removed;
        int staged;
        bool reordered;
        QStringList problems;
    } cases[] = {
        {"a file appended", {"a", "b", "c"}, {"a", "b", "c"}, {a, b, c, staged("n.png")}, {}, 1, false, {}},
        {"b dropped", {"a", "b", "c"}, {"a", "b", "c"}, {a, c}, {"b"}, 0, false, {}},
        {"remote swap", {"a", "b"}, {"a", "b"}, {b, a}, {}, 0, true, {p3}},
        {"restaged swap", {"a", "b"}, {"a", "b"}, {restaged("b"), restaged("a")}, {}, 2, true, {}},
        {"restaged before remote", {"a", "b"}, {"a", "b"}, {restaged("a"), b}, {}, 1, true, {p3}},
        {"gained on Google Play", {"a", "b", "d"}, {"a", "b"}, {a, b}, {}, 0, true, {p3}},
    };
    for (const Case &c : cases) {
        const PlayStoreSnapshot snapshot = syncSnapshot(c.remote);
        PlayStoreDraft draft = syncDraft(snapshot);
        draft.imageEdits = QMap<QString, PlayStoreImageEdit>{
            {QStringLiteral("ko-KR|phoneScreenshots"), PlayStoreImageEdit{c.base, c.items}}};
        const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, snapshot);
        ASSERT_EQ(plan.imageChanges.size(), 1) << c.name;
        const PlayStoreSync::ImageChange &change = plan.imageChanges[0];
        EXPECT_EQ(change.removedIDs, c.removed) << c.name;
        EXPECT_EQ(change.staged.size(), c.staged) << c.name;
        EXPECT_EQ(change.reordered, c.reordered) << c.name;
        EXPECT_EQ(plan.problems, c.problems) << c.name;
        EXPECT_EQ(change.uploadItems(), PlayStoreImageItem::stagedPaths(c.items)) << c.name;
    }
}

TEST(PlayStoreSync, ImageProblemsCountsMissingFilesAndSkippedKeys) {
    QTemporaryDir dir;
    const PlayStoreSnapshot snapshot = syncSnapshot({});
    PlayStoreDraft draft = syncDraft(snapshot);
    QList<Item> nine;
    for (int i = 0; i < 9; ++i) {
        const QString path = dir.filePath(QString::number(i) + QStringLiteral(".png"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        nine << Item::local(path, QFileInfo(path).fileName());
    }
    QFile::remove(nine[3].path);
    const Item icon = Item::local(nine[0].path, QStringLiteral("i.png"));
    draft.imageEdits = QMap<QString, PlayStoreImageEdit>{
        {QStringLiteral("ko-KR|phoneScreenshots"), PlayStoreImageEdit{{}, nine}},
        {QStringLiteral("ko-KR|icon"), PlayStoreImageEdit{{}, {icon, icon}}},
        {QStringLiteral("ja-JP|icon"), PlayStoreImageEdit{{}, {icon}}},
        {QStringLiteral("ko-KR|sticker"), PlayStoreImageEdit{{}, {icon}}},
        {QStringLiteral("en-US|icon"), PlayStoreImageEdit{{}, {}}},
    };
    const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(draft, snapshot);
    QStringList keys;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
        keys << change.key();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("ko-KR|icon"), QStringLiteral("ko-KR|phoneScreenshots")}))
        << "plain string order; a language without a listing, an unknown type and no change are skipped";
    EXPECT_EQ(plan.problems, (QStringList{QStringLiteral("ko-KR · 아이콘: 최대 1장까지입니다 (지금 2장)."),
                                          QStringLiteral("ko-KR · 휴대전화 스크린샷: 최대 8장까지입니다 (지금 9장)."),
                                          QStringLiteral("ko-KR · 3.png: 담아 둔 파일이 없습니다. 지우고 다시 추가하세요.")}));
    EXPECT_EQ(PlayStoreSync::allUploadItems(plan.imageChanges).size(), 11);
    EXPECT_EQ(plan.changeCount(), 11);
}
