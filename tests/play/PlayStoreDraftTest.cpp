// The Play listing draft: text edits, added languages, image lists and the rebase onto a newer
// read of Google Play.

#include "play/PlayStoreDraft.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Item = PlayStoreImageItem;
const QString draftKo = QStringLiteral("ko-KR");
const QString draftEn = QStringLiteral("en-US");
const QDateTime draftImported = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());

QList<PlayStoreImage> draftImages(const QStringList &ids) {
    QList<PlayStoreImage> images;
    for (const QString &id : ids)
        images << PlayStoreImage{id, {}, {}, {}};
    return images;
}

PlayStoreSnapshot draftSnapshot() {
    PlayStoreSnapshot s;
    s.packageName = QStringLiteral("com.demo.app");
    s.listings = {PlayStoreListing{draftKo, {{PlayStoreField::title, QStringLiteral("데모")},
                                             {PlayStoreField::shortDescription, QStringLiteral("짧게")},
                                             {PlayStoreField::fullDescription, QStringLiteral("길게")}}},
                  PlayStoreListing{draftEn, {{PlayStoreField::title, QStringLiteral("Demo")}}}};
    s.images[draftKo][PlayStoreImageType::phoneScreenshots] = draftImages({"a", "b", "c"});
    return s;
}

} // namespace

TEST(PlayStoreDraft, TextEditsAreKeptOnlyWhileTheyDifferFromGooglePlay) {
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    EXPECT_EQ(draft.base.size(), 2);
    EXPECT_TRUE(draft.edits.isEmpty());
    EXPECT_FALSE(draft.imageEdits);
    EXPECT_FALSE(draft.addedLanguages);
    EXPECT_EQ(draft.textChangeCount(), 0);

    draft.setText(QStringLiteral("새 이름"), draftKo, PlayStoreField::title);
    EXPECT_EQ(draft.textChangeCount(), 1);
    draft.setText(QStringLiteral("데모"), draftKo, PlayStoreField::title);
    EXPECT_FALSE(draft.edits.contains(draftKo));
    EXPECT_EQ(draft.value(draftKo, PlayStoreField::title), QStringLiteral("데모"));

    draft.setText(QString(), draftKo, PlayStoreField::shortDescription);
    EXPECT_EQ(draft.value(draftKo, PlayStoreField::shortDescription), QString()) << "an edited empty text is an edit";
    EXPECT_TRUE(draft.edits.value(draftKo).contains(PlayStoreField::shortDescription));
    draft.revertText(draftKo, PlayStoreField::shortDescription);
    EXPECT_TRUE(draft.edits.isEmpty());
    EXPECT_FALSE(draft.value(draftEn, PlayStoreField::video)) << "neither edited nor read: no value";
}

TEST(PlayStoreDraft, AddedLanguagesCopyTheirSourceAndCountOnce) {
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    draft.setText(QStringLiteral("Edited"), draftKo, PlayStoreField::title);
    draft.setText(QString(), draftKo, PlayStoreField::fullDescription);
    const PlayStoreDraft before = draft;
    for (const QString &ignored : {draftEn, QString()})
        draft.addLanguage(ignored, draftKo);
    EXPECT_EQ(draft, before);

    draft.addLanguage(QStringLiteral("ja-JP"), draftKo);
    draft.addLanguage(QStringLiteral("ja-JP"), std::nullopt);
    EXPECT_EQ(draft.addedLanguages, QStringList{QStringLiteral("ja-JP")});
    EXPECT_EQ(draft.edits.value(QStringLiteral("ja-JP")),
              (PlayStoreTexts{{PlayStoreField::title, QStringLiteral("Edited")},
                              {PlayStoreField::shortDescription, QStringLiteral("짧게")}}))
        << "the edited empty long description is not replaced by the base text";
    EXPECT_EQ(draft.textChangeCount(), 3) << "two edited fields, one added language";

    draft.revertText(QStringLiteral("ja-JP"), PlayStoreField::title);
    EXPECT_FALSE(draft.edits.value(QStringLiteral("ja-JP")).contains(PlayStoreField::title));

    draft.addLanguage(QStringLiteral("ko"), std::nullopt);
    draft.setImageItems({Item::local(QStringLiteral("/s/1/x.png"), QStringLiteral("x.png"))}, QStringLiteral("ko"),
                        PlayStoreImageType::icon, {});
    draft.setImageItems({Item::local(QStringLiteral("/s/2/y.png"), QStringLiteral("y.png"))}, draftKo,
                        PlayStoreImageType::icon, {});
    draft.removeAddedLanguage(QStringLiteral("ko"));
    ASSERT_TRUE(draft.imageEdits);
    EXPECT_EQ(draft.imageEdits->keys(), QStringList{QStringLiteral("ko-KR|icon")}) << "ko-KR merely begins with ko";
    draft.removeAddedLanguage(draftKo);
    EXPECT_TRUE(draft.edits.contains(draftKo)) << "a language Google Play has is not removed this way";
}

TEST(PlayStoreDraft, ImageListsAndTheRemovedIDs) {
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(draft.imageItems(draftKo, PlayStoreImageType::phoneScreenshots, ids).size(), 3);
    draft.setImageItems({Item::remote(QStringLiteral("b")), Item::remote(QStringLiteral("a")), Item::remote(QStringLiteral("c"))},
                        draftKo, PlayStoreImageType::phoneScreenshots, ids);
    ASSERT_TRUE(draft.imageEdits);
    EXPECT_EQ(draft.imageEdits->value(QStringLiteral("ko-KR|phoneScreenshots")).base, ids);
    draft.setImageItems({Item::remote(QStringLiteral("a")), Item::remote(QStringLiteral("b")), Item::remote(QStringLiteral("c"))},
                        draftKo, PlayStoreImageType::phoneScreenshots, ids);
    EXPECT_FALSE(draft.imageEdits) << "Google Play's own order is no edit";

    const QList<Item> items{Item::remote(QStringLiteral("c")), Item::restaged(QStringLiteral("a"), QStringLiteral("/p"), QStringLiteral("p.png")),
                            Item::local(QStringLiteral("/q"), QStringLiteral("q.png"))};
    EXPECT_EQ(PlayStoreImageEdit::removedRemoteIDs(ids, items), QStringList{QStringLiteral("b")});
    EXPECT_EQ(Item::stagedPaths(items), (QStringList{QStringLiteral("/p"), QStringLiteral("/q")}));
    EXPECT_EQ(items[1].id(), QStringLiteral("restaged:a:/p"));
    EXPECT_EQ(items[2].id(), QStringLiteral("local:/q"));
}

TEST(PlayStoreDraft, FieldStatesPutTheLimitFirst) {
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    PlayStoreSnapshot changed = draftSnapshot();
    changed.listings[0].texts[PlayStoreField::title] = QStringLiteral("남이 고친 이름");
    changed.listings[0].texts[PlayStoreField::shortDescription] = QStringLiteral("같은 글");
    using S = PlayStoreFieldState;
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::title, &changed), (S{S::Unchanged{}}));
    draft.setText(QStringLiteral("내 이름"), draftKo, PlayStoreField::title);
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::title, &changed), (S{S::Conflict{QStringLiteral("남이 고친 이름")}}));
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::title, nullptr), (S{S::Edited{}}));
    draft.setText(QString(31, QChar(0xAC00)), draftKo, PlayStoreField::title);
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::title, &changed), (S{S::OverLimit{31, 30}}));
    draft.setText(QStringLiteral("같은 글"), draftKo, PlayStoreField::shortDescription);
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::shortDescription, &changed), (S{S::Edited{}}));
    draft.setText(QString(5000, QLatin1Char('v')), draftKo, PlayStoreField::video);
    EXPECT_EQ(draft.fieldState(draftKo, PlayStoreField::video, &changed), (S{S::Edited{}}));
}

TEST(PlayStoreDraft, RebaseKeepsEditsAgainstWhatTheyWereMadeOn) {
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    draft.setText(QStringLiteral("내 이름"), draftKo, PlayStoreField::title);
    draft.addLanguage(QStringLiteral("ja-JP"), draftKo);
    draft.addLanguage(QStringLiteral("fr-FR"), draftKo);
    draft.setText(QStringLiteral("gone"), draftEn, PlayStoreField::title);
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QString staged = QStringLiteral("/s/1/n.png");
    // a moved to the end with a new file; b dropped.
    draft.setImageItems({Item::remote(QStringLiteral("c")), Item::local(staged, QStringLiteral("n.png")), Item::remote(QStringLiteral("a"))},
                        draftKo, PlayStoreImageType::phoneScreenshots, ids);
    draft.setImageItems({Item::remote(QStringLiteral("a"))}, draftKo, PlayStoreImageType::phoneScreenshots, ids);
    draft.setImageItems({Item::remote(QStringLiteral("c")), Item::local(staged, QStringLiteral("n.png")), Item::remote(QStringLiteral("a"))},
                        draftKo, PlayStoreImageType::phoneScreenshots, ids);
    draft.imageEdits->insert(QStringLiteral("ko-KR|sticker"), PlayStoreImageEdit{{}, {Item::local(staged, {})}});
    draft.imageEdits->insert(QStringLiteral("nobar"), PlayStoreImageEdit{{}, {Item::local(staged, {})}});
    draft.imageEdits->insert(QStringLiteral("en-US|icon"), PlayStoreImageEdit{{}, {Item::local(staged, {})}});

    PlayStoreSnapshot next = draftSnapshot();
    next.listings[0].texts[PlayStoreField::title] = QStringLiteral("남이 고친 이름");
    next.listings[0].texts[PlayStoreField::fullDescription] = QStringLiteral("새 긴 설명");
    next.listings[1].language = QStringLiteral("ja-JP"); // en-US gone, ja-JP now on Google Play
    next.images[draftKo][PlayStoreImageType::phoneScreenshots] = draftImages({"a", "c", "d"});
    const PlayStoreDraft rebased = draft.rebased(next);

    EXPECT_EQ(rebased.importedAt, draftImported);
    EXPECT_EQ(rebased.base.value(draftKo).value(PlayStoreField::title), QStringLiteral("데모")) << "the edit's base stays";
    EXPECT_EQ(rebased.base.value(draftKo).value(PlayStoreField::fullDescription), QStringLiteral("새 긴 설명"));
    EXPECT_EQ(rebased.addedLanguages, QStringList{QStringLiteral("fr-FR")});
    EXPECT_TRUE(rebased.edits.contains(QStringLiteral("ja-JP"))) << "an added language Google Play now has keeps its edits";
    EXPECT_FALSE(rebased.edits.contains(draftEn)) << "a language gone from Google Play and never added loses its edits";
    ASSERT_TRUE(rebased.imageEdits);
    EXPECT_EQ(rebased.imageEdits->keys(), QStringList{QStringLiteral("ko-KR|phoneScreenshots")});
    const PlayStoreImageEdit edit = rebased.imageEdits->value(QStringLiteral("ko-KR|phoneScreenshots"));
    EXPECT_EQ(edit.base, (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(edit.items, (QList<Item>{Item::remote(QStringLiteral("c")), Item::local(staged, QStringLiteral("n.png")),
                                       Item::remote(QStringLiteral("a")), Item::remote(QStringLiteral("d"))}));

    // Once only Google Play's list is left, the slot goes.
    PlayStoreDraft onlyRemote = PlayStoreDraft::fromSnapshot(draftSnapshot(), draftImported);
    onlyRemote.setImageItems({Item::remote(QStringLiteral("a")), Item::remote(QStringLiteral("b"))}, draftKo,
                             PlayStoreImageType::phoneScreenshots, ids);
    PlayStoreSnapshot withoutC = draftSnapshot();
    withoutC.images[draftKo][PlayStoreImageType::phoneScreenshots] = draftImages({"a", "b"});
    EXPECT_FALSE(onlyRemote.rebased(withoutC).imageEdits);
}
