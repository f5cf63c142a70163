#include "storeimages/views/StoreImageImportViews.h"
#include "support/TestSupport.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {
struct Imports {
    QList<std::pair<QString, bool>> calls;
    StoreImageImportMenu::ImportAction action() {
        return [this](const QString &locale, bool replace) { calls.append({locale, replace}); };
    }
};

QStringList actionTitles(const VeskDialog &dialog) {
    QStringList titles;
    for (const VeskButtonBase *button : dialog.otherButtons()) titles << button->text();
    return titles;
}
} // namespace

TEST(StoreImageImportMenu, withoutChoicesItIsDisabledAndSaysWhy) {
    Imports imports;
    StoreImageImportMenu none({}, QStringLiteral("ko"), 0, 10, true, imports.action());
    EXPECT_FALSE(none.label()->isEnabled());
    EXPECT_EQ(none.label()->toolTip(), QStringLiteral("이 종류의 이미지가 있는 다른 언어가 없습니다"));
    StoreImageImportMenu busy({{QStringLiteral("en-US"), 3}}, QStringLiteral("ko"), 0, 10, false, imports.action());
    EXPECT_FALSE(busy.label()->isEnabled());
    EXPECT_EQ(busy.label()->toolTip(),
              QStringLiteral("다른 언어에 있는 이미지를 이 언어에 그대로 담습니다. 크기가 다르면 맞춰서 담습니다."));
}

TEST(StoreImageImportMenu, anEmptyLanguageImportsAtOnce) {
    Imports imports;
    StoreImageImportMenu menu({{QStringLiteral("en-US"), 3}}, QStringLiteral("ko"), 0, 10, true, imports.action());
    menu.choose({QStringLiteral("en-US"), 3});
    EXPECT_FALSE(menu.confirmation());
    EXPECT_EQ(imports.calls, (QList<std::pair<QString, bool>>{{QStringLiteral("en-US"), false}}));
}

TEST(StoreImageImportMenu, appendingIsOfferedOnlyWithinTheLimit) {
    EXPECT_TRUE(StoreImageImportMenu::appendingFits(3, 7, 10));
    EXPECT_FALSE(StoreImageImportMenu::appendingFits(3, 8, 10));
    EXPECT_FALSE(StoreImageImportMenu::appendingFits(1, 1, 1));
    const struct {
        int existing;
        int count;
        int max;
        QStringList actions;
        bool overLimitLine;
    } cases[] = {
        {3, 7, 10, {QStringLiteral("바꾸기"), QStringLiteral("뒤에 붙이기")}, false},
        {3, 8, 10, {QStringLiteral("바꾸기")}, true},
        {1, 1, 1, {QStringLiteral("바꾸기")}, true},
    };
    for (const auto &c : cases) {
        QWidget host;
        host.show();
        Imports imports;
        auto *menu = new StoreImageImportMenu({{QStringLiteral("en-US"), c.count}}, QStringLiteral("ko"), c.existing,
                                              c.max, true, imports.action(), &host);
        menu->choose({QStringLiteral("en-US"), c.count});
        ASSERT_TRUE(menu->confirmation());
        EXPECT_EQ(actionTitles(*menu->confirmation()), c.actions) << c.count;
        EXPECT_EQ(menu->confirmationTitle(), QStringLiteral("en-US 의 이미지 %1장을 ko 에 가져올까요?").arg(c.count));
        EXPECT_EQ(menu->confirmationMessage().endsWith(
                      QStringLiteral("\n뒤에 붙이면 %1장을 넘어 「바꾸기」만 할 수 있습니다.").arg(c.max)),
                  c.overLimitLine);
        EXPECT_TRUE(menu->confirmationMessage().startsWith(QStringLiteral("ko 에는 이미 %1장이 있습니다.").arg(c.existing)));
        menu->confirmation()->otherButtons().first()->click();
        EXPECT_EQ(imports.calls, (QList<std::pair<QString, bool>>{{QStringLiteral("en-US"), true}}));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !menu->pending(); }));
    }
}

TEST(StoreImageImportMenu, dismissingTheConfirmationImportsNothing) {
    QWidget host;
    host.show();
    Imports imports;
    auto *menu = new StoreImageImportMenu({{QStringLiteral("ja"), 2}}, QStringLiteral("ko"), 2, 10, true, imports.action(), &host);
    menu->choose({QStringLiteral("ja"), 2});
    ASSERT_TRUE(menu->confirmation());
    EXPECT_TRUE(menu->pending());
    menu->confirmation()->reject();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !menu->pending(); }));
    EXPECT_TRUE(imports.calls.isEmpty());
}

TEST(StoreImageImportSuggestion, buttonsImportDirectlyUnlessDisabled) {
    QStringList chosen;
    const QList<StoreImportChoice> choices{{QStringLiteral("en-US"), 3}, {QStringLiteral("ja"), 1}};
    StoreImageImportSuggestion off(choices, false, [&](const QString &locale) { chosen << locale; });
    ASSERT_EQ(off.buttons().size(), 2);
    for (QAbstractButton *button : off.buttons()) EXPECT_FALSE(button->isEnabled());
    StoreImageImportSuggestion on(choices, true, [&](const QString &locale) { chosen << locale; });
    EXPECT_EQ(on.buttons()[0]->text(), QStringLiteral("en-US 에서 3장 가져오기"));
    on.buttons()[1]->click();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("ja")});
}

TEST(StoreImportNoticeView, theCloseButtonClosesTheNotice) {
    int closed = 0;
    StoreImportNoticeView notice(QStringLiteral("en-US 에서 3장을 가져왔습니다."), [&] { ++closed; });
    EXPECT_EQ(notice.closeButton()->toolTip(), QStringLiteral("안내 닫기"));
    notice.closeButton()->click();
    EXPECT_EQ(closed, 1);
}
