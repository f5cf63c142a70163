// The walk that looks for Korean on screens shown in another language reads what a user could
// see, and takes out only the fixtures' own data: a walk that read too little would pass every
// screen, one that took out too much would too.

#include "screens/ScreenRig.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "ui/VeskDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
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

// A fixture text written as literals one after the other is the one string the compiler joins,
// and a rig of another area's tests that the screens include is a fixture as well.
TEST(ShownTexts, KnowsJoinedLiteralsAndTheRigsAFixtureIncludes) {
    QTemporaryDir tests;
    ASSERT_TRUE(QDir(tests.path()).mkpath(QStringLiteral("screens")) && QDir(tests.path()).mkpath(QStringLiteral("area")));
    const auto write = [&tests](const char *name, const QByteArray &text) {
        QFile file(QDir(tests.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // "가려서 누를 수 없습니다. " "가로 화면에서도 같습니다." and "데모"
    write("screens/Screen.cpp", QByteArrayLiteral("#include \"area/Rig.h\"\n#include \"area/Missing.h\"\n"
                                                  "auto comment = QStringLiteral(\"\xEA\xB0\x80\xEB\xA0\xA4\xEC\x84\x9C \xEB\x88\x84\xEB\xA5\xBC "
                                                  "\xEC\x88\x98 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4. \"\n"
                                                  "    \"\xEA\xB0\x80\xEB\xA1\x9C \xED\x99\x94\xEB\xA9\xB4\xEC\x97\x90\xEC\x84\x9C\xEB\x8F\x84 "
                                                  "\xEA\xB0\x99\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4.\");\n"
                                                  "auto apart = QStringLiteral(\"\xEC\x84\xA4\xEC\xA0\x95\"); auto next = \"x\";\n"));
    write("area/Rig.h", QByteArrayLiteral("auto title = QStringLiteral(\"\xEB\x8D\xB0\xEB\xAA\xA8\");\n"));
    write("area/Other.h", QByteArrayLiteral("auto other = QStringLiteral(\"\xEC\x84\xA4\xEC\xA0\x95 \xEC\x97\xB4\xEA\xB8\xB0\");\n"));
    const QStringList fixtures = ShownTexts::fixtureKorean({QDir(tests.path()).filePath(QStringLiteral("screens"))});
    EXPECT_TRUE(fixtures.contains(QStringLiteral("가려서 누를 수 없습니다. 가로 화면에서도 같습니다.")));
    EXPECT_TRUE(fixtures.contains(QStringLiteral("데모")));
    EXPECT_FALSE(fixtures.contains(QStringLiteral("설정 열기"))) << "a file no fixture includes is not one";
    EXPECT_FALSE(fixtures.contains(QStringLiteral("설정x"))) << "literals apart are not joined";
    EXPECT_FALSE(ShownTexts::hasHangul(ShownTexts::withoutFixtures(QStringLiteral("Title: 데모"), fixtures)));
}

// A fixture text the drawing wraps comes as one run a line; a short last line is the fixture's
// only when it follows, in the drawing, the line before it in that text. One elided in the middle
// is the fixture's when its two ends are.
TEST(ShownTexts, KnowsAFixtureTextWrappedOrElidedInTheDrawing) {
    const QStringList fixtures{QStringLiteral("앨범을 날짜별로 묶어 주는 기능이 특히 좋습니다."), QStringLiteral("設定画面が開きません"),
                               QStringLiteral("새-스크린샷-홈-화면-다크모드.png")};
    const struct {
        const char *before;
        const char *run;
        bool fixture;
    } lines[] = {
        {"앨범을 날짜별로 묶어 주는 기능이 특히", "좋습니다.", true},
        {"設定画面が", "開きません", true},
        {"Rating", "좋습니다.", false},
        {"앨범을 날짜별로 묶어 주는", "좋습니다.", false},
        {"", "좋습니다.", false},
    };
    for (const auto &c : lines)
        EXPECT_EQ(ShownTexts::wrapsOnFromFixture(QString::fromUtf8(c.before), QString::fromUtf8(c.run), fixtures), c.fixture)
            << c.before << " / " << c.run;
    const struct {
        const char *shown;
        bool korean;
    } elided[] = {
        {"새-스\u2026png", false},
        {"새-스크린샷-홈\u2026", false},
        {"새-스\u2026설정", true},
        {"새\u2026g", true},
        {"설정\u2026png", true},
    };
    for (const auto &c : elided)
        EXPECT_EQ(ShownTexts::hasHangul(ShownTexts::withoutFixtures(QString::fromUtf8(c.shown), fixtures)), c.korean)
            << c.shown;
}

// A catalogue that leaves one of the program's words in Korean fails the check wherever a screen
// shows it, though a fixture writes the same word ("취소" here, for this very test): the check on
// a dialog whose cancel button the program names, in English as shipped and in a copy of the
// English catalogue with "취소" put back.
TEST(ShownTexts, FindsAProgramWordACatalogueLeftInKorean) {
    QFile shipped(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations/dovenrik_en.ts"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QString catalogue = QString::fromUtf8(shipped.readAll());
    const QString cancel = QStringLiteral("취소");
    const QString entry = QStringLiteral("<name>VeskDialog</name>\n    <message>\n        <source>%1</source>\n"
                                         "        <translation>%2</translation>");
    ASSERT_TRUE(catalogue.contains(entry.arg(cancel, QStringLiteral("Cancel"))));
    QTemporaryDir dir;
    QFile copy(dir.filePath(QStringLiteral("dovenrik_en.ts")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(QString(catalogue).replace(entry.arg(cancel, QStringLiteral("Cancel")), entry.arg(cancel, cancel)).toUtf8());
    copy.close();
    QProcess lrelease;
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {QStringLiteral("-silent"), copy.fileName(), QStringLiteral("-qm"), dir.filePath(QStringLiteral("doctored.qm"))});
    ASSERT_TRUE(lrelease.waitForFinished(120000) && lrelease.exitCode() == 0) << lrelease.readAllStandardError().toStdString();

    const ScreenRig::KoreanFixtures &kept = ScreenRig::koreanFixtures();
    for (bool putBack : {false, true}) {
        TestSupport::DisplayLanguage english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        QTranslator doctored;
        if (putBack) {
            ASSERT_TRUE(doctored.load(dir.filePath(QStringLiteral("doctored.qm"))));
            QCoreApplication::installTranslator(&doctored);
        }
        VeskDialog dialog(QStringLiteral("Delete Mosaic 2.1?"), std::nullopt, std::nullopt,
                          {{QStringLiteral("Delete"), VeskDialogAction::Role::destructive, {}}});
        dialog.show();
        const QStringList korean = ShownTexts::koreanLeft(&dialog, kept.fixtures, kept.programWords);
        if (putBack) {
            EXPECT_TRUE(std::any_of(korean.begin(), korean.end(), [&cancel](const QString &t) { return t.endsWith(cancel); }))
                << korean.join(u'\n').toStdString();
            EXPECT_TRUE(kept.programWordsWritten.contains(cancel));
        } else {
            EXPECT_TRUE(korean.isEmpty()) << korean.join(u'\n').toStdString();
        }
        QCoreApplication::removeTranslator(&doctored);
    }
}
