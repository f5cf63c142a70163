// The walk that looks for Korean on screens shown in another language reads what a user could
// see, and takes out only the fixtures' own data: a walk that read too little would pass every
// screen, one that took out too much would too.

#include "support/ShownTexts.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A widget that paints its text itself, as a delegate or a custom row does.
class PaintsItsText : public QWidget {
public:
    explicit PaintsItsText(QWidget *parent) : QWidget(parent) { setMinimumSize(200, 30); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawText(rect(), QStringLiteral("그린 글자"));
    }
};

bool anyHolds(const QList<ShownTexts::Text> &texts, const QString &text, const QString &where = {}) {
    return std::any_of(texts.begin(), texts.end(), [&](const ShownTexts::Text &t) {
        return t.text.contains(text) && (where.isEmpty() || t.where.startsWith(where));
    });
}

} // namespace

TEST(ShownTexts, ReadsWhatAWindowPaintsAndItsVisibleWidgetsButNotItsHiddenOnes) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Build queue"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("설정"), &window));
    layout->addWidget(new PaintsItsText(&window));
    auto *hidden = new QLabel(QStringLiteral("숨김"), &window);
    layout->addWidget(hidden);
    hidden->hide();
    window.resize(300, 200);
    window.show();

    const QList<ShownTexts::Text> texts = ShownTexts::of(&window);
    EXPECT_TRUE(anyHolds(texts, QStringLiteral("설정"), QStringLiteral("QPushButton")));
    EXPECT_TRUE(anyHolds(texts, QStringLiteral("그린 글자"), QStringLiteral("painted")));
    EXPECT_TRUE(anyHolds(texts, QStringLiteral("Build queue")));
    EXPECT_FALSE(anyHolds(texts, QStringLiteral("숨김")));
    EXPECT_TRUE(ShownTexts::hasHangul(QStringLiteral("Build 설정")));
    EXPECT_FALSE(ShownTexts::hasHangul(QStringLiteral("ビルド · 构建 · Compilación")));
}

TEST(ShownTexts, TakesOutTheFixturesDataWithWhatFillsItsPlaceholders) {
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("Fixture.cpp")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // A block comment with a quote and a character literal must not derail the reading.
    source.write(QByteArrayLiteral("/* it's \" a comment */ char c = u'\"';\n"
                                   "auto name = QStringLiteral(\"QA %1 \xED\x85\x8C\xEC\x8A\xA4\xED\x8A\xB8 \xEA\xB8\xB0\xEA\xB8\xB0 %2\");\n"
                                   "auto tester = QStringLiteral(\"\xEA\xB9\x80\xED\x85\x8C\xEC\x8A\xA4\xED\x84\xB0%1\");\n"
                                   "auto plain = \"English only\";\n"
                                   "auto json = R\"({\"name\": \"\xEB\xA6\xAC\xEB\xB7\xB0\"})\";\n"));
    source.close();
    const QStringList fixtures = ShownTexts::fixtureKorean({dir.path()});
    EXPECT_TRUE(fixtures.contains(QStringLiteral("QA %1 테스트 기기 %2")));
    EXPECT_TRUE(fixtures.contains(QStringLiteral("테스트 기기")));
    EXPECT_FALSE(fixtures.contains(QStringLiteral("English only")));
    EXPECT_TRUE(fixtures.contains(QStringLiteral("{\"name\": \"리뷰\"}")));

    const struct {
        const char *shown;
        bool korean;
    } cases[] = {
        {"Remove testers: 김테스터12 · tester12@example.com", false},
        {"QA IPHONE 테스트 기기 7", false},
        {"Device: 테스트 기기", false},
        {"Remove testers: 김테스터12 · 설정", true},
        {"설정", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShownTexts::hasHangul(ShownTexts::withoutFixtures(QString::fromUtf8(c.shown), fixtures)), c.korean)
            << c.shown;
}
