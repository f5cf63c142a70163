#include "storeediting/views/StoreHomePage.h"

#include "support/LayoutWatch.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <gtest/gtest.h>

namespace {

// A home page with two cards, the first holding one line of text that is not cut.
class TwoCards final : public StoreHomeSource {
public:
    explicit TwoCards(QString line) : m_line(std::move(line)) {}
    void build(StoreHomePage &page) override {
        VeskSurface *first = StoreHomePage::card();
        first->addContent(new VeskLabel(m_line, 12.5, QFont::Normal, VeskColor::ink));
        VeskSurface *second = StoreHomePage::card();
        second->addContent(new VeskLabel(QStringLiteral("트랙"), 12.5, QFont::Normal, VeskColor::ink));
        page.addCards(first, second);
    }

private:
    QString m_line;
};

} // namespace

// The two cards stand side by side only where each one's half of the width holds its lines: a
// line longer than half the width stacks them, however wide the page is for two narrow cards.
TEST(StoreHomePage, CardsStandSideBySideOnlyWhereTheirLinesFit) {
    const struct {
        const char *name;
        QString line;
        int width;
        bool sideBySide;
    } cases[] = {
        {"short lines, wide page", QStringLiteral("기본 언어 설정"), 1400, true},
        {"short lines, narrow page", QStringLiteral("기본 언어 설정"), 1100, false},
        {"a line wider than half", QStringLiteral("Short description in every language · 2 languages · ").repeated(2), 1400,
         false},
    };
    for (const auto &c : cases) {
        LayoutWatch watch;
        StoreHomePage home(std::make_unique<TwoCards>(c.line));
        home.resize(c.width, 800);
        home.show();
        ASSERT_TRUE(watch.settle()) << c.name << ": the layouts never came to rest";
        EXPECT_EQ(home.cardsSideBySide(), c.sideBySide) << c.name;
        // Nothing the cards hold is wider than the page gives them.
        for (const VeskSurface *surface : home.findChildren<VeskSurface *>())
            EXPECT_GE(surface->width(), surface->minimumSizeHint().width()) << c.name;
    }
}
