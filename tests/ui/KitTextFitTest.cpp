// Boxes, cells, badges and sheets that show text take their size from what they hold: at least
// as drawn at the text size, larger where the font asks (another family's taller lines), up to
// the screen for a sheet, whose body then scrolls.
#include "support/kit/KitSettingsFixture.h"

#include "kit/VeskTextScale.h"
#include "support/TestSupport.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSheetFit.h"
#include "ui/VeskStyle.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

using KitTextFit = KitSettingsTest;

void settle() {
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST_F(KitTextFit, ABoxIsAtLeastItsDrawnHeightAndTallerWhereItsFontAsks) {
    QWidget host;
    auto *column = new QVBoxLayout(&host);
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 0, 8, 0);
    auto *edit = new QLineEdit(QStringLiteral("0.25"));
    row->addWidget(edit);
    VeskStyle::fitHeight(box, 28);
    column->addWidget(box);
    column->addStretch(1);
    host.resize(300, 400);
    host.show();
    for (double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        // A line of DejaVu's height, then one of a family whose lines are twice as tall.
        for (int pixels : {12, 2 * VeskTextScale::scaledHeight(28)}) {
            QFont font = edit->font();
            font.setPixelSize(pixels);
            edit->setFont(font);
            settle();
            EXPECT_EQ(box->height(), std::max(VeskTextScale::scaledHeight(28), edit->sizeHint().height()))
                << scale << " " << pixels;
            EXPECT_GE(edit->height(), edit->minimumSizeHint().height()) << scale << " " << pixels;
        }
    }
}

TEST_F(KitTextFit, ACellOfAFixedNumberOfCharactersShowsThemWholeAtEverySize) {
    QWidget host;
    auto *row = new QHBoxLayout(&host);
    auto *count = new VeskLabel(QStringLiteral("12,345"), 11.5, QFont::Normal, VeskColor::inkSecondary);
    // Drawn for two digits; the sample is the widest count it shows.
    VeskStyle::fitWidth(count, 12, QStringLiteral("99,999"), [count] { return count->currentFont(); });
    row->addWidget(count);
    row->addStretch(1);
    host.show();
    for (double scale : VeskTextScale::steps) {
        defaults().setNumber(VeskSettings::textScaleKey, scale);
        settle();
        EXPECT_FALSE(count->isCut()) << scale;
        EXPECT_GE(count->width(), VeskTextScale::scaledHeight(12)) << scale;
    }
}

TEST_F(KitTextFit, ANumberBadgeHoldsItsDigits) {
    for (const QString &digits : {QStringLiteral("3"), QStringLiteral("128")}) {
        VeskNumberBadge badge(digits, {11, QFont::Bold, false, VeskColor::accentSoft, VeskColor::accent});
        for (double scale : VeskTextScale::steps) {
            defaults().setNumber(VeskSettings::textScaleKey, scale);
            const QFontMetricsF metrics(VeskFont::scaled(11, QFont::Bold));
            const QSize size = badge.sizeHint();
            EXPECT_GE(size.height(), std::max(double(VeskTextScale::scaledHeight(18)), std::ceil(metrics.height())))
                << digits.toStdString() << " " << scale;
            EXPECT_GT(size.width(), metrics.horizontalAdvance(digits)) << digits.toStdString() << " " << scale;
            EXPECT_GE(size.width(), size.height()) << "a circle or a capsule";
        }
    }
}

// A sheet drawn 300 high with a header of 60 and a body whose content is some height tall.
TEST_F(KitTextFit, ASheetTakesItsContentsHeightUpToTheScreenAndScrollsBeyondIt) {
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height() - 48;
    const struct {
        int content;
        int sheet;
        bool scrolls;
    } cases[] = {
        {100, 300, false},                   // shorter than drawn: as drawn
        {400, 460, false},                   // taller: the whole content
        {room - 60, room, false},            // just fits the screen
        {room + 500, room, true},            // taller than the screen: the body scrolls
    };
    for (const auto &c : cases) {
        QDialog sheet;
        auto *column = new QVBoxLayout(&sheet);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *header = new QWidget;
        header->setMinimumHeight(60);
        header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(header);
        auto *content = new QWidget;
        auto *lines = new QVBoxLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->addSpacing(c.content);
        auto *body = new VeskFitScroll(content, QWIDGETSIZE_MAX, VeskFitScroll::Shrink::toScroll);
        column->addWidget(body, 1);
        new VeskSheetFit(&sheet, 500, 300, body);
        sheet.show();
        settle();
        EXPECT_EQ(sheet.height(), c.sheet) << c.content;
        EXPECT_EQ(body->verticalScrollBar()->maximum() > 0, c.scrolls) << c.content;
        EXPECT_EQ(sheet.width(), 500);
    }
}

TEST_F(KitTextFit, AnOpenSheetFollowsItsContent) {
    QDialog sheet;
    auto *column = new QVBoxLayout(&sheet);
    column->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    auto *lines = new QVBoxLayout(content);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addSpacing(200);
    auto *body = new VeskFitScroll(content, QWIDGETSIZE_MAX, VeskFitScroll::Shrink::toScroll);
    column->addWidget(body);
    new VeskSheetFit(&sheet, 500, 300, body);
    sheet.show();
    settle();
    EXPECT_EQ(sheet.height(), 300);
    // A notice comes in (or a larger text size wraps the lines): the sheet grows to it.
    lines->addSpacing(250);
    EXPECT_TRUE(TestSupport::waitUntil([&sheet] { return sheet.height() == 450; })) << sheet.height();
    EXPECT_EQ(body->verticalScrollBar()->maximum(), 0);
}

TEST_F(KitTextFit, AWrappingButtonTakesMoreLinesRatherThanWidenItsColumn) {
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    // Words set off by spaces, and languages that write none between their words.
    for (const QString &text :
         {QStringLiteral("Seleccionar carpeta de perfiles\u2026"), QStringLiteral("プロファイルのフォルダを選択\u2026"),
          QStringLiteral("选择描述文件文件夹\u2026")}) {
        SCOPED_TRACE(text.toStdString());
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        column->setContentsMargins(0, 0, 0, 0);
        auto *button = new VeskOutlineButton(text, false, 30, &host);
        button->setSymbol(QStringLiteral("folder"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setWrap(true);
        column->addWidget(button);
        column->addStretch(1);
        const QSize line = VeskOutlineButton::sizeFor(text, QStringLiteral("folder"), 30);
        // It asks for no more than its widest word, so the column it sits in need not be wider.
        EXPECT_LT(button->minimumSizeHint().width(), line.width() / 2);
        EXPECT_LT(host.minimumSizeHint().width(), line.width() / 2);
        host.show();
        struct Case {
            int width;
            bool wraps;
        };
        for (const Case &c : {Case{line.width() + 40, false}, Case{line.width() * 2 / 3, true}}) {
            host.resize(c.width, 400);
            settle();
            EXPECT_EQ(button->width(), c.width);
            // Two lines of its label, clear of the border, where the column is narrower than one.
            if (c.wraps)
                EXPECT_GE(button->height(), 2 * QFontMetricsF(VeskFont::scaled(13.5, QFont::Medium)).height())
                    << c.width;
            else
                EXPECT_EQ(button->height(), line.height()) << c.width;
        }
        // A button that does not wrap still asks for its whole line.
        VeskOutlineButton plain(text, false, 30);
        EXPECT_EQ(plain.minimumSizeHint(), plain.sizeHint());
        EXPECT_EQ(plain.sizeHint(), VeskOutlineButton::sizeFor(text, QString(), 30));
    }
    // Korean, which Qt would break between any two syllables, keeps its words whole.
    VeskOutlineButton korean(QStringLiteral("프로파일 폴더 선택\u2026"), false, 30);
    korean.setWrap(true);
    EXPECT_GE(korean.minimumSizeHint().width(),
              QFontMetricsF(VeskFont::scaled(13.5, QFont::Medium)).horizontalAdvance(QStringLiteral("프로파일")));
}
