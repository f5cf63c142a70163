// What a screen reader on Linux receives from the kit's controls, read through Qt's own AT-SPI
// bridge on a display of its own (AtSpiSession.h): where Qt 6.4's bridge drops what the kit
// tells it, only a read over AT-SPI shows it.
#include "support/AtSpiSession.h"
#include "support/TestSupport.h"

#include "kit/ToastNote.h"
#include "ui/FloatingTabBar.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSelection.h"
#include "ui/VeskToast.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using Listener = AtSpiSession::Listener;

namespace {

const AtSpiSession::Element *named(const AtSpiSession::Element &tree, const QString &role, const QString &name) {
    return tree.find([&](const AtSpiSession::Element &e) { return e.role == role && e.name == name; });
}

QStringList selectedItems(const AtSpiSession::Element &list) {
    QStringList names;
    for (const AtSpiSession::Element &item : list.children)
        if (item.has(QStringLiteral("selected")))
            names << item.name;
    return names;
}

} // namespace

// A drop-down's choice reaches a screen reader: as the drop-down's text and as the one selected
// item of its list, and a choice changed by the arrow keys as that item's "selected" change,
// which is what a screen reader speaks. Qt 6.4's bridge passed on neither the value text nor a
// selected item, and the reader heard "Text size, combo box" and nothing after Down.
TEST(ScreenReaderBridge, ADropDownsChoiceIsItsTextAndItsSelectedItem) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *size = new QComboBox;
    size->addItems({QStringLiteral("90 %"), QStringLiteral("100 %"), QStringLiteral("120 %")});
    size->setCurrentIndex(1);
    auto *label = new QLabel(QStringLiteral("텍스트 크기"));
    label->setBuddy(size);
    form->addRow(label, size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    size->setFocus();

    AtSpiSession::Element tree = AtSpiSession::tree();
    const AtSpiSession::Element *combo = named(tree, QStringLiteral("combo box"), QStringLiteral("텍스트 크기"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->text.value_or(QStringLiteral("(no text)")), QStringLiteral("100 %"));
    ASSERT_FALSE(combo->children.isEmpty());
    EXPECT_EQ(selectedItems(combo->children.first()), QStringList{QStringLiteral("100 %")});

    Listener listener({QStringLiteral("object:state-changed:selected")});
    ASSERT_TRUE(listener.ready());
    // The bridge hands each key to the screen reader first and delivers it once the reader lets it.
    QTest::keyClick(size, Qt::Key_Down);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return size->currentText() == QStringLiteral("120 %"); }));
    EXPECT_TRUE(listener.waitFor([](const Listener::Event &e) {
        return e.type == QStringLiteral("object:state-changed:selected") && e.detail1 == 1 && e.name == QStringLiteral("120 %");
    })) << listener.heard().toStdString();

    tree = AtSpiSession::tree();
    combo = named(tree, QStringLiteral("combo box"), QStringLiteral("텍스트 크기"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->text.value_or(QString()), QStringLiteral("120 %"));
    EXPECT_EQ(selectedItems(combo->children.first()), QStringList{QStringLiteral("120 %")});
}

// A drop-down is read with its choice however its screen filled it, and each choice the keys
// make is heard: a screen refilling one with its signals blocked (the screenshots' 크기 after a
// load) left its list with no item selected, and a choice moved by the arrow keys reached a reader
// only as a selection change Orca has nothing to read from without the selection interface and
// as the "selected" of an item without the focus, which it does not speak.
TEST(ScreenReaderBridge, ADropDownIsReadWithItsChoiceHoweverFilledAndEachChoiceIsHeard) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *sort = new QComboBox;
    sort->setAccessibleName(QStringLiteral("정렬"));
    column->addWidget(sort);
    auto *size = new QComboBox;
    size->setAccessibleName(QStringLiteral("크기"));
    column->addWidget(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_FALSE(AtSpiSession::tree().children.isEmpty());
    // Filled once the screen has read what it shows, the way each screen fills its own.
    sort->addItems({QStringLiteral("최신순"), QStringLiteral("별점 높은 순"), QStringLiteral("별점 낮은 순")});
    {
        const QSignalBlocker quiet(size);
        size->addItems({QStringLiteral("iPhone 6.9″"), QStringLiteral("iPhone 6.5″"), QStringLiteral("iPad 13″")});
        size->setCurrentIndex(1);
    }

    const AtSpiSession::Element tree = AtSpiSession::tree();
    const struct {
        QString name;
        QString choice;
    } cases[] = {{QStringLiteral("정렬"), QStringLiteral("최신순")}, {QStringLiteral("크기"), QStringLiteral("iPhone 6.5″")}};
    for (const auto &c : cases) {
        const AtSpiSession::Element *combo = named(tree, QStringLiteral("combo box"), c.name);
        ASSERT_NE(combo, nullptr) << c.name.toStdString();
        EXPECT_EQ(combo->text.value_or(QStringLiteral("(no text)")), c.choice) << c.name.toStdString();
        ASSERT_FALSE(combo->children.isEmpty()) << c.name.toStdString();
        EXPECT_EQ(selectedItems(combo->children.first()), QStringList{c.choice}) << c.name.toStdString();
    }

    size->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return size->hasFocus(); }));
    Listener listener({QStringLiteral("object:state-changed:showing")});
    ASSERT_TRUE(listener.ready());
    // Choices passed in one breath: the last is what is said, alone, never joined to the ones
    // the keys went past.
    AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), QStringLiteral("Down")});
    AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), QStringLiteral("Up")});
    AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), QStringLiteral("Up")});
    ASSERT_TRUE(TestSupport::waitUntil([&] { return size->currentIndex() == 0; }));
    EXPECT_TRUE(listener.waitFor([](const Listener::Event &e) {
        return e.type == QStringLiteral("object:state-changed:showing") && e.detail1 == 1 &&
               e.role == QStringLiteral("notification") && e.name == QStringLiteral("iPhone 6.9″");
    })) << listener.heard().toStdString();
    for (const Listener::Event &e : listener.events())
        EXPECT_FALSE(e.role == QStringLiteral("notification") && e.name.contains(QLatin1Char('\n')))
            << "heard " << e.name.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), size);
}

// A result the eye sees without the focus going there is heard: the window's announcement shows
// as a notification named by the text, each time, and a toast announces what it says. Qt 6.4's
// bridge drops Alert events, and a toast was a bare area whose appearance no reader speaks.
TEST(ScreenReaderBridge, AnnouncementsAndToastsAreHeardAsNotifications) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *focused = new QPushButton(QStringLiteral("빌드"));
    column->addWidget(focused);
    ToastOverlay toast(&window);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    focused->setFocus();

    Listener listener({QStringLiteral("object:state-changed:showing")});
    ASSERT_TRUE(listener.ready());
    auto heardNotification = [&](const QString &text) {
        return listener.waitFor([&](const Listener::Event &e) {
            return e.type == QStringLiteral("object:state-changed:showing") && e.detail1 == 1 &&
                   e.role == QStringLiteral("notification") && e.name == text;
        });
    };
    const QString failed = QStringLiteral("작업 1개 실패");
    VeskAccessible::announce(focused, failed);
    EXPECT_TRUE(heardNotification(failed)) << listener.heard().toStdString();
    // The same words again are a new result, heard again.
    listener.clear();
    VeskAccessible::announce(focused, failed);
    EXPECT_TRUE(heardNotification(failed)) << listener.heard().toStdString();

    toast.setNote(ToastNote::success(QStringLiteral("키를 저장했습니다.")));
    EXPECT_TRUE(heardNotification(QStringLiteral("키를 저장했습니다."))) << listener.heard().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

// A file dialog closed while its name field's suggestions were still open (a path typed, as a
// screen reader's user types one, with the keyboard itself) gives its window back: active for Qt,
// the focus on the control that opened it. Qt dropped the window manager's activation while the
// suggestions outlived the dialog, and Tab and the window's shortcuts did nothing; a dialog kept
// after it closes shows it every time, one deleted on close whenever a screen reader's reading
// delays the deletion.
TEST(ScreenReaderBridge, AWindowIsActiveAndFocusedAfterAFileDialogWithOpenSuggestionsCloses) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    QTemporaryDir folder;
    for (const char *name : {"alpha.apk", "alpine.apk"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *choose = new QPushButton(QStringLiteral("파일 선택…"));
    column->addWidget(choose);
    column->addWidget(new QLineEdit);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    choose->setFocus();
    // A screen reader is listening, as Orca does.
    Listener listener({QStringLiteral("object:"), QStringLiteral("window:"), QStringLiteral("focus:")});
    ASSERT_TRUE(listener.ready());

    // After the path: Return chooses the file with the suggestions open; Escape closes them first,
    // and a second Escape the dialog.
    const struct {
        const char *name;
        QString key;
        int result;
    } cases[] = {{"a file chosen", QStringLiteral("Return"), QDialog::Accepted},
                 {"the dialog cancelled", QStringLiteral("Escape"), QDialog::Rejected}};
    for (const auto &c : cases) {
        QFileDialog dialog(&window, QStringLiteral("APK 선택"), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.name;
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->hasFocus(); })) << c.name;
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("type"), folder.filePath(QStringLiteral("alph"))});
        ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::activePopupWidget() != nullptr; })) << c.name;
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("type"), QStringLiteral("a.apk")});
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->text().endsWith(QStringLiteral("alpha.apk")); })) << c.name;
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), c.key});
        if (c.result == QDialog::Rejected) {
            ASSERT_TRUE(TestSupport::waitUntil([] { return QApplication::activePopupWidget() == nullptr; })) << c.name;
            AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), c.key});
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !dialog.isVisible(); })) << c.name;
        EXPECT_EQ(dialog.result(), c.result) << c.name;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return QApplication::activeWindow() == &window; }, 10000)) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), choose) << c.name;
    }
}

// What a page says in the kit's texts is read as text: each text a label named by the whole of
// its words, however it is cut on screen, its words its text; a changed text is told while it
// shows, and only then, so a reader that keeps names is not left with the old words nor flooded
// by the pages out of sight. Qt took each kit text for a bare area without a name or a text, and
// a screen reader heard nothing of a row's path or a form's hint.
TEST(ScreenReaderBridge, KitTextsAreReadAsLabelsWithTheirWholeWords) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    const QString path = QStringLiteral("~/Library/Developer/Xcode/DerivedData/App-abcdefghijklmnop/Build/Intermediates.noindex");
    auto *cut = new VeskLabel(path, 11, QFont::Normal, VeskColor::inkTertiary);
    cut->setElide(Qt::ElideMiddle);
    cut->setMaximumWidth(160);
    column->addWidget(cut);
    auto *lines = new VeskLabel(QStringLiteral("첫 줄\n둘째 줄"), 12, QFont::Normal, VeskColor::ink);
    lines->setWrap(true);
    column->addWidget(lines);
    auto *status = new VeskLabel(QStringLiteral("대기"), 12, QFont::Normal, VeskColor::ink);
    column->addWidget(status);
    auto *hidden = new VeskLabel(QStringLiteral("숨은 글"), 12, QFont::Normal, VeskColor::ink);
    column->addWidget(hidden);
    hidden->hide();
    window.resize(600, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(cut->isCut()) << "the path shows whole: the test reads nothing cut";

    const AtSpiSession::Element tree = AtSpiSession::tree();
    const struct {
        QString name;
        QString text;
    } shown[] = {{path, path}, {QStringLiteral("첫 줄 둘째 줄"), QStringLiteral("첫 줄 둘째 줄")}, {QStringLiteral("대기"), QStringLiteral("대기")}};
    for (const auto &c : shown) {
        const AtSpiSession::Element *label = named(tree, QStringLiteral("label"), c.name);
        ASSERT_NE(label, nullptr) << c.name.toStdString();
        EXPECT_EQ(label->text.value_or(QStringLiteral("(no text)")), c.text) << c.name.toStdString();
    }

    Listener listener({QStringLiteral("object:property-change:accessible-name")});
    ASSERT_TRUE(listener.ready());
    const auto heardName = [&](const QString &name) {
        return listener.waitFor([&](const Listener::Event &e) {
            return e.type == QStringLiteral("object:property-change:accessible-name") && e.role == QStringLiteral("label") && e.name == name;
        });
    };
    for (int i = 0; i < 20; ++i)
        hidden->setText(QStringLiteral("숨은 글 %1").arg(i));
    status->setText(QStringLiteral("작업 1개 실패"));
    EXPECT_TRUE(heardName(QStringLiteral("작업 1개 실패"))) << listener.heard().toStdString();
    hidden->show();
    EXPECT_TRUE(heardName(QStringLiteral("숨은 글 19"))) << listener.heard().toStdString();
    int told = 0;
    for (const Listener::Event &e : listener.events())
        told += e.name.startsWith(QStringLiteral("숨은 글"));
    EXPECT_EQ(told, 1) << "a text changed out of sight is told once, as it shows:\n" << listener.heard().toStdString();
}

// A line field reached by Tab for the first time tells its focus before anything of its caret:
// Qt told the caret first, and a screen reader that hears a caret move in a focused field takes
// the field in without a word, so Orca named no fresh field the user tabbed to.
TEST(ScreenReaderBridge, AFieldReachedByTabTellsItsFocusBeforeItsCaret) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("취소"));
    column->addWidget(button);
    auto *empty = new QLineEdit;
    empty->setAccessibleName(QStringLiteral("Team ID"));
    column->addWidget(empty);
    auto *filled = new QLineEdit(QStringLiteral("Acme"));
    filled->setAccessibleName(QStringLiteral("팀 이름"));
    column->addWidget(filled);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::OtherFocusReason);

    Listener listener({QStringLiteral("object:state-changed:focused"), QStringLiteral("object:text-caret-moved")});
    ASSERT_TRUE(listener.ready());
    for (QLineEdit *field : {empty, filled}) {
        const QString name = field->accessibleName();
        listener.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->hasFocus(); })) << name.toStdString();
        ASSERT_TRUE(listener.waitFor([&](const Listener::Event &e) {
            return e.type == QStringLiteral("object:state-changed:focused") && e.detail1 == 1 && e.name == name;
        })) << name.toStdString() << "\n" << listener.heard().toStdString();
        const Listener::Event *first = nullptr;
        for (const Listener::Event &e : listener.events())
            if (e.name == name && !(e.type == QStringLiteral("object:state-changed:focused") && e.detail1 == 0)) {
                first = &e;
                break;
            }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->type.toStdString(), "object:state-changed:focused") << name.toStdString() << "\n" << listener.heard().toStdString();
    }
}

// Alt and a digit belong to the sub-menu bars: where a bar answers, it switches and nothing else
// happens; where none does, nothing at all. The digit was typed into the field the keys were on,
// and after a bar had answered, letting go of Alt opened the menu bar, so the next text typed went
// into the 파일 menu.
TEST(ScreenReaderBridge, AltAndADigitSwitchASubPageOrDoNothing) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("파일"))->addAction(QStringLiteral("열기"));
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    auto *bar = new VeskSubMenuBar({{QStringLiteral("목록"), QStringLiteral("list.bullet")}, {QStringLiteral("답글"), QStringLiteral("text.bubble")}}, 0,
                                   true);
    column->addWidget(bar);
    auto *field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("패키지 이름"));
    column->addWidget(field);
    window.setCentralWidget(central);
    window.resize(500, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::OtherFocusReason);
    int chosen = -1;
    QObject::connect(bar, &VeskSubMenuBar::selectionChanged, bar, [&](int index) { chosen = index; });

    const struct {
        const char *name;
        bool barShows;
        const char *key;
        int chosen;
    } cases[] = {{"a bar answers", true, "alt+2", 1}, {"no bar answers", false, "alt+1", -1}, {"beyond the bar's items", true, "alt+5", -1}};
    for (const auto &c : cases) {
        bar->setVisible(c.barShows);
        field->clear();
        chosen = -1;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->hasFocus(); })) << c.name;
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("key"), QString::fromLatin1(c.key)});
        AtSpiSession::typeOnTheKeyboard({QStringLiteral("type"), QStringLiteral("ab")});
        ASSERT_TRUE(TestSupport::waitUntil([&] { return field->text().size() >= 2 || QApplication::activePopupWidget(); }))
            << c.name << ": " << field->text().toStdString();
        EXPECT_EQ(field->text(), QStringLiteral("ab")) << c.name;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name << ": a menu opened";
        EXPECT_EQ(QApplication::focusWidget(), field) << c.name;
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

// A drop-down whose choice changes while the keys are elsewhere (a form filled from a project
// just read) tells no focus: the reader heard the keys move to a nameless list, while they stayed
// on the button they were on.
TEST(ScreenReaderBridge, ADropDownsChoiceChangedElsewhereTellsNoFocus) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("APK 생성"));
    column->addWidget(button);
    auto *module = new QComboBox;
    module->setAccessibleName(QStringLiteral("모듈"));
    module->addItems({QStringLiteral("app"), QStringLiteral("wear")});
    column->addWidget(module);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return button->hasFocus(); }));

    Listener listener({QStringLiteral("object:state-changed:focused")});
    ASSERT_TRUE(listener.ready());
    module->setCurrentIndex(1);
    module->clear();
    module->addItems({QStringLiteral("app"), QStringLiteral("tv")});
    module->setCurrentIndex(0);
    // The button's own focus told again marks the end of what the changes sent.
    auto *other = new QPushButton(QStringLiteral("취소"));
    column->addWidget(other);
    other->show();
    other->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(listener.waitFor([&](const Listener::Event &e) { return e.detail1 == 1 && e.name == QStringLiteral("취소"); }))
        << listener.heard().toStdString();
    for (const Listener::Event &e : listener.events())
        EXPECT_FALSE(e.detail1 == 1 && e.name != QStringLiteral("취소")) << "focus told on " << e.role.toStdString() << " '"
                                                                         << e.name.toStdString() << "'";
}

// A tab whose badge changes is told by its new name, the tab itself the source: a reader that
// keeps the names it read went on saying "빌드" after the badge had made it "빌드, 읽지 않은 기록
// 2개", since only the bar, whose own name stays, was said to have changed.
TEST(ScreenReaderBridge, ATabWhoseBadgeChangesTellsItsNewName) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    const auto tabs = [](std::optional<QString> badge, const QString &badgeName) {
        return QList<FloatingTabItem>{{0, QStringLiteral("빌드"), QStringLiteral("hammer"), badge, false, badgeName},
                                      {1, QStringLiteral("히스토리"), QStringLiteral("clock"), std::nullopt, false, QString()}};
    };
    auto *bar = new FloatingTabBar(tabs(std::nullopt, QString()), 0);
    column->addWidget(bar);
    auto *elsewhere = new QPushButton(QStringLiteral("APK 생성"));
    column->addWidget(elsewhere);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus(Qt::OtherFocusReason);
    ASSERT_NE(named(AtSpiSession::tree(), QStringLiteral("page tab"), QStringLiteral("빌드")), nullptr);

    Listener listener({QStringLiteral("object:property-change:accessible-name")});
    ASSERT_TRUE(listener.ready());
    const struct {
        std::optional<QString> badge;
        QString badgeName;
        QString heard;
    } cases[] = {{QStringLiteral("2"), QStringLiteral("읽지 않은 기록 2개"), QStringLiteral("빌드, 읽지 않은 기록 2개")},
                 {std::nullopt, QString(), QStringLiteral("빌드")}};
    for (const auto &c : cases) {
        listener.clear();
        bar->setItems(tabs(c.badge, c.badgeName));
        EXPECT_TRUE(listener.waitFor([&](const Listener::Event &e) {
            return e.type == QStringLiteral("object:property-change:accessible-name") && e.role == QStringLiteral("page tab") &&
                   e.name == c.heard;
        })) << c.heard.toStdString() << "\n" << listener.heard().toStdString();
    }
    // The tab that did not change is not told again.
    for (const Listener::Event &e : listener.events())
        EXPECT_NE(e.name, QStringLiteral("히스토리")) << listener.heard().toStdString();
}

// A bare frame inside a window (the file dialog's box around its views, a divider line) is no
// window to a screen reader: a box that holds other parts says nothing, a line is a separator.
// Qt gave each the role AT-SPI calls a frame, the role of a window, and a reader announced an
// unnamed "frame" as each file dialog opened and wherever the keys went into such a box.
TEST(ScreenReaderBridge, ABareFrameInsideAWindowIsNoFrame) {
    if (!AtSpiSession::inside())
        return AtSpiSession::expectPassesInside();
    VeskAccessible::install();
    QWidget window;
    window.setWindowTitle(QStringLiteral("프로파일 폴더 선택…"));
    auto *column = new QVBoxLayout(&window);
    auto *box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    auto *inside = new QVBoxLayout(box);
    inside->addWidget(new QPushButton(QStringLiteral("열기")));
    column->addWidget(box);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const AtSpiSession::Element tree = AtSpiSession::tree();
    ASSERT_NE(named(tree, QStringLiteral("push button"), QStringLiteral("열기")), nullptr);
    int frames = 0;
    int separators = 0;
    std::function<void(const AtSpiSession::Element &, int)> walk = [&](const AtSpiSession::Element &e, int depth) {
        frames += e.role == QStringLiteral("frame") && depth > 1;
        separators += e.role == QStringLiteral("separator");
        for (const AtSpiSession::Element &child : e.children)
            walk(child, depth + 1);
    };
    walk(tree, 0);
    EXPECT_EQ(frames, 0) << "a frame inside the window";
    EXPECT_EQ(separators, 1);
}
