// The walk that looks for Korean on screens shown in another language reads what a user could
// see, and takes out only the fixtures' own data: a walk that read too little would pass every
// screen, one that took out too much would too.

#include "app/views/DovenrikApp.h"
#include "playlisting/views/PlayStoreProgressBar.h"
#include "screens/PortalScreens.h"
#include "screens/ScreenRig.h"
#include "screens/StoreScreens.h"
#include "support/DisplayLanguage.h"
#include "support/ShownTexts.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLoading.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPainter>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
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

// A window of its own, on screen.
ScreenRig::Shown shownAlone(std::unique_ptr<QWidget> window) {
    ScreenRig::Shown shown;
    window->show();
    shown.windows.push_back(std::move(window));
    return shown;
}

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

namespace {

// A copy of the English catalogue at folder, built for loading, with the entry of source in
// context left in Korean; empty when the entry is not there as expected.
QString catalogueLeavingKorean(const QTemporaryDir &folder, const QString &context, const QString &source) {
    QFile shipped(QStringLiteral(DOVENRIK_SOURCE_DIR "/translations/dovenrik_en.ts"));
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    QString catalogue = QString::fromUtf8(shipped.readAll());
    const qsizetype start = catalogue.indexOf(QStringLiteral("<name>%1</name>").arg(context));
    const qsizetype end = catalogue.indexOf(QStringLiteral("</context>"), start);
    if (start < 0 || end < 0) return {};
    static const QRegularExpression translation(QStringLiteral("<translation>[^<]*</translation>"));
    const qsizetype entry = catalogue.indexOf(QStringLiteral("<source>%1</source>").arg(source), start);
    if (entry < 0 || entry > end) return {};
    const QRegularExpressionMatch match = translation.match(catalogue, entry);
    if (!match.hasMatch() || match.capturedStart() > end) return {};
    catalogue.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("<translation>%1</translation>").arg(source));
    QFile copy(folder.filePath(QStringLiteral("dovenrik_en.ts")));
    if (!copy.open(QIODevice::WriteOnly)) return {};
    copy.write(catalogue.toUtf8());
    copy.close();
    const QString built = folder.filePath(QStringLiteral("doctored.qm"));
    QProcess lrelease;
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {QStringLiteral("-silent"), copy.fileName(), QStringLiteral("-qm"), built});
    if (!lrelease.waitForFinished(120000) || lrelease.exitCode() != 0) return {};
    return built;
}

} // namespace

// A catalogue that leaves one of the program's words in Korean fails the check wherever a screen
// shows it or a screen reader reads it, though a fixture writes the same word as text of its own
// ("취소" here, for this very test) or the fakes once held it as the user's data ("앱", the name
// of the app's own privacy manifest): each checked in English as shipped and in a copy of the
// English catalogue with the word put back. What shows only when asked for is read too: a
// tooltip of a widget or of a list's row, a menu a right click opens, a message box.
TEST(ShownTexts, FindsAProgramWordACatalogueLeftInKorean) {
    const struct {
        const char *context;
        const char *source;
        std::function<ScreenRig::Shown()> open;
        bool readAloudOnly; // the word is a name a screen reader reads, not a text shown
    } cases[] = {
        {"VeskDialog", "취소", [] {
             return shownAlone(std::make_unique<VeskDialog>(
                 QStringLiteral("Delete Mosaic 2.1?"), std::nullopt, std::nullopt,
                 QList<VeskDialogAction>{{QStringLiteral("Delete"), VeskDialogAction::Role::destructive, {}}}));
         }, false},
        {"StoreListing", "앱", [] { return StoreScreens::listingCards(); }, false},
        {"VeskLoadingIndicator", "불러오는 중", [] {
             ScreenRig::Shown shown;
             auto window = std::make_unique<QWidget>();
             auto *column = new QVBoxLayout(window.get());
             column->addWidget(new QLabel(QStringLiteral("Reading the feed"), window.get()));
             column->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small,
                                                        window.get()));
             window->show();
             shown.windows.push_back(std::move(window));
             return shown;
         }, true},
        // A row's tooltip, as the library table gives the cells it has not looked up yet.
        {"DependencyListView", "「최신 버전 확인」을 누르면 조회합니다", [] {
             auto model = std::make_shared<QStandardItemModel>(1, 1);
             model->setData(model->index(0, 0), QStringLiteral("—"));
             model->setData(model->index(0, 0),
                            QCoreApplication::translate("DependencyListView", "「최신 버전 확인」을 누르면 조회합니다"),
                            Qt::ToolTipRole);
             auto view = std::make_unique<QTableView>();
             view->setModel(model.get());
             ScreenRig::Shown shown = shownAlone(std::move(view));
             shown.keep = model;
             return shown;
         }, false},
        {"PlayStoreProgressBar", "%1 배포 상태", [] {
             return shownAlone(std::make_unique<PlayStoreProgressBar>(PlayStoreSnapshot(), QStringLiteral("com.example.app")));
         }, false},
        // The menu a history entry opens when it is right-clicked, built only then.
        {"ProvisioningHistoryView", "내용 복사", [] { return PortalScreens::history(); }, false},
        // A message box, as the update check shows it.
        {"DovenrikApp", "지금 쓰는 버전이 최신입니다.", [] {
             return shownAlone(DovenrikApp::updateCheckBox({SoftwareUpdater::Outcome::upToDate, std::nullopt, {}}, nullptr));
         }, false},
    };
    const ScreenRig::KoreanFixtures &kept = ScreenRig::koreanFixtures();
    for (const auto &c : cases) {
        const QString word = QString::fromUtf8(c.source);
        QTemporaryDir dir;
        const QString doctoredCatalogue = catalogueLeavingKorean(dir, QString::fromLatin1(c.context), word);
        ASSERT_FALSE(doctoredCatalogue.isEmpty()) << c.context << " " << c.source;
        for (bool putBack : {false, true}) {
            TestSupport::DisplayLanguage english(QStringLiteral("en"));
            ASSERT_TRUE(english.installed());
            QTranslator doctored;
            if (putBack) {
                ASSERT_TRUE(doctored.load(doctoredCatalogue));
                QCoreApplication::installTranslator(&doctored);
            }
            ScreenRig::Shown shown = c.open();
            ASSERT_TRUE(TestSupport::waitUntil(shown.settled, 30000)) << c.source;
            QStringList shownKorean;
            QStringList readKorean;
            for (const auto &window : shown.windows) {
                shownKorean << ShownTexts::koreanLeft(window.get(), kept.fixtures, kept.programWords);
                readKorean << ShownTexts::koreanNamesLeft(window.get(), kept.fixtures, kept.programWords);
                shownKorean << ShownTexts::koreanIn(ShownTexts::contextMenusOf(window.get()), kept.fixtures, kept.programWords);
            }
            // The word as the screen shows it: its runs of Korean, whatever fills its placeholders.
            static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]+(?: [\\x{AC00}-\\x{D7A3}]+)*"));
            QStringList runs;
            for (auto m = hangul.globalMatch(word); m.hasNext();) runs << m.next().captured();
            const auto holds = [&runs](const QStringList &texts) {
                return std::any_of(texts.begin(), texts.end(), [&runs](const QString &t) {
                    for (auto m = hangul.globalMatch(t); m.hasNext();)
                        if (runs.contains(m.next().captured())) return true;
                    return false;
                });
            };
            const QString found = (shownKorean + readKorean).join(u'\n');
            if (putBack) {
                EXPECT_TRUE(holds(c.readAloudOnly ? readKorean : shownKorean)) << c.source << " not found:\n" << found.toStdString();
            } else {
                EXPECT_TRUE(shownKorean.isEmpty() && readKorean.isEmpty()) << c.source << ":\n" << found.toStdString();
            }
            shown.windows.clear();
            QCoreApplication::removeTranslator(&doctored);
        }
    }
    EXPECT_TRUE(kept.programWordsWritten.contains(QStringLiteral("취소")));
}
