#include "testflight/views/TFWhatsNewCard.h"
#include "platform/SyncWait.h"
#include "support/TestSupport.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFBuildDesk.h"
#include "testflight/TestFlightController.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {
struct CardRig {
    TestFlightWorld world;
    TestFlightController &c = *world.controller;

    CardRig() {
        c.configure(QStringLiteral("A1"), world.credentials);
        SyncWait::run(c.loadIfNeeded());
        EXPECT_TRUE(c.loaded());
    }
    TFBuild build(const QString &id) const { return c.build(id).value_or(TFBuild{}); }
};

void typeWhatsNew(QPlainTextEdit *editor, const QString &text) {
    editor->selectAll();
    editor->insertPlainText(text);
}
} // namespace

TEST(TFWhatsNewCard, ChipsFollowTheSharedLocaleAndMarkPendingAndEmptyTexts) {
    CardRig rig;
    // The store's locales first, then the build's own; "ja" is not offered, so the first is edited.
    rig.c.buildDesk().setWhatsNewLocale(QStringLiteral("ja"));
    TFWhatsNewCard card(rig.c, rig.build(QStringLiteral("B2")), {QStringLiteral("de-DE")});
    EXPECT_EQ(card.locales(), (QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("ko")}));
    EXPECT_EQ(card.selectedLocale(), QStringLiteral("de-DE"));
    EXPECT_TRUE(card.chip(QStringLiteral("de-DE"))->isSelected());
    EXPECT_EQ(card.chip(QStringLiteral("de-DE"))->mark(), TFLocaleChip::Mark::empty);
    EXPECT_EQ(card.chip(QStringLiteral("de-DE"))->toolTip(), QStringLiteral("비어 있음"));
    EXPECT_EQ(card.chip(QStringLiteral("ko"))->toolTip(), QStringLiteral("새 기능을 확인하세요"));
    EXPECT_EQ(rig.c.buildDesk().whatsNewLocale(), QStringLiteral("ja"));
    EXPECT_EQ(card.editor()->accessibleName(), QStringLiteral("테스트할 내용 (de-DE)"));

    card.chip(QStringLiteral("ko"))->click();
    EXPECT_EQ(rig.c.buildDesk().whatsNewLocale(), QStringLiteral("ko"));
    EXPECT_EQ(card.editor()->toPlainText(), QStringLiteral("새 기능을 확인하세요"));
    EXPECT_FALSE(card.revertButton()->isVisibleTo(&card));

    // Typing drafts the text; typing the loaded text back withdraws it.
    typeWhatsNew(card.editor(), QStringLiteral("새 기능"));
    EXPECT_EQ(rig.c.buildDesk().draftedWhatsNewLocales(rig.build(QStringLiteral("B2"))), QStringList{QStringLiteral("ko")});
    EXPECT_EQ(card.chip(QStringLiteral("ko"))->mark(), TFLocaleChip::Mark::pending);
    EXPECT_TRUE(card.revertButton()->isVisibleTo(&card));
    typeWhatsNew(card.editor(), QStringLiteral("새 기능을 확인하세요"));
    EXPECT_TRUE(rig.c.buildDesk().draftedWhatsNewLocales(rig.build(QStringLiteral("B2"))).isEmpty());
    EXPECT_EQ(card.chip(QStringLiteral("ko"))->mark(), TFLocaleChip::Mark::none);
    EXPECT_FALSE(card.revertButton()->isVisibleTo(&card));

    // "되돌리기" drops every locale's entry of the build.
    typeWhatsNew(card.editor(), QStringLiteral("하나"));
    card.chip(QStringLiteral("en-US"))->click();
    typeWhatsNew(card.editor(), QStringLiteral("two"));
    EXPECT_EQ(rig.c.buildDesk().draftedWhatsNewLocales(rig.build(QStringLiteral("B2"))).size(), 2);
    card.revertButton()->click();
    EXPECT_TRUE(rig.c.buildDesk().draftedWhatsNewLocales(rig.build(QStringLiteral("B2"))).isEmpty());
    EXPECT_EQ(card.editor()->toPlainText(), QStringLiteral("Try the new feature"));

    // Neither store nor build locales: no chips, the text goes to "en-US".
    TFWhatsNewCard bare(rig.c, rig.build(QStringLiteral("B3")), {});
    EXPECT_TRUE(bare.locales().isEmpty());
    EXPECT_EQ(bare.chip(QStringLiteral("en-US")), nullptr);
    EXPECT_EQ(bare.selectedLocale(), QStringLiteral("en-US"));
    EXPECT_TRUE(bare.editor()->toPlainText().isEmpty());
}

TEST(TFWhatsNewCard, CounterAndOutlineMarkTextsOverTheLimit) {
    CardRig rig;
    TFWhatsNewCard card(rig.c, rig.build(QStringLiteral("B3")), {QStringLiteral("ko")});
    const QString family = QStringLiteral("👨‍👩‍👧"); // several code points, one character
    const struct {
        QString text;
        QString counter;
        bool over;
    } cases[] = {
        {QString(4000, QLatin1Char('a')), QStringLiteral("4000 / 4000"), false},
        {QString(4000, QLatin1Char('a')) + QLatin1Char('b'), QStringLiteral("4001 / 4000"), true},
        {QString(3999, QLatin1Char('a')) + family, QStringLiteral("4000 / 4000"), false},
    };
    for (const auto &row : cases) {
        typeWhatsNew(card.editor(), row.text);
        EXPECT_EQ(card.counter()->text(), row.counter);
        EXPECT_EQ(card.editorBox()->isOverLimit(), row.over) << row.counter.toStdString();
        EXPECT_EQ(card.counter()->color(), row.over ? VeskTint(VeskColor::bad) : VeskTint(VeskColor::inkTertiary));
        // Never cut: the draft keeps all of it.
        EXPECT_EQ(rig.c.buildDesk().whatsNewText(rig.build(QStringLiteral("B3")), QStringLiteral("ko")), row.text);
    }
}

TEST(TFWhatsNewCard, ImportAndAutoNotify) {
    CardRig rig;
    // B3 takes the texts of B2, the next older build that has some.
    TFWhatsNewCard newest(rig.c, rig.build(QStringLiteral("B3")), {});
    newest.importButton()->click();
    EXPECT_EQ(rig.c.toastMessage(), QStringLiteral("2.0 (20) 의 내용을 가져왔습니다. 적용해야 반영됩니다."));
    EXPECT_EQ(rig.c.buildDesk().draftedWhatsNewLocales(rig.build(QStringLiteral("B3"))),
              (QStringList{QStringLiteral("en-US"), QStringLiteral("ko")}));
    // B2's older neighbour has nothing to give.
    TFWhatsNewCard middle(rig.c, rig.build(QStringLiteral("B2")), {});
    middle.importButton()->click();
    EXPECT_EQ(rig.c.toastMessage(), QStringLiteral("가져올 이전 내용이 없습니다"));

    // The notification choice drafts against the loaded flag.
    EXPECT_FALSE(newest.autoNotifyBox()->isChecked());
    EXPECT_FALSE(newest.autoNotifyDot()->isVisibleTo(&newest));
    newest.autoNotifyBox()->click();
    EXPECT_TRUE(rig.c.buildDesk().hasPendingAutoNotify(rig.build(QStringLiteral("B3"))));
    EXPECT_TRUE(newest.autoNotifyDot()->isVisibleTo(&newest));
    newest.autoNotifyBox()->click();
    EXPECT_FALSE(rig.c.buildDesk().hasPendingAutoNotify(rig.build(QStringLiteral("B3"))));

    // Without beta details the choice cannot be made; an expired build cannot be edited at all.
    TFBuild detached = rig.build(QStringLiteral("B3"));
    detached.buildBetaDetailID.reset();
    TFWhatsNewCard noDetail(rig.c, detached, {});
    EXPECT_FALSE(noDetail.autoNotifyBox()->isEnabled());
    TFWhatsNewCard expired(rig.c, rig.build(QStringLiteral("B1")), {QStringLiteral("ko"), QStringLiteral("en-US")});
    EXPECT_FALSE(expired.editor()->isEnabled());
    EXPECT_FALSE(expired.importButton()->isEnabled());
    EXPECT_FALSE(expired.autoNotifyBox()->isEnabled());
    expired.chip(QStringLiteral("en-US"))->click(); // chips still switch
    EXPECT_EQ(rig.c.buildDesk().whatsNewLocale(), QStringLiteral("en-US"));
}
