#include "FakeGitModel.h"
#include "support/kit/KitSettingsFixture.h"

#include "kit/VeskTextScale.h"
#include "support/ManualTimers.h"
#include "support/TestSupport.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDialog.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskToast.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using KitDialogs = KitSettingsTest;
using Role = VeskDialogAction::Role;
using namespace std::chrono_literals;

TEST_F(KitDialogs, ButtonsDefaultAndKeys) {
    QStringList ran;
    auto action = [&](const char *title, Role role) {
        return VeskDialogAction{QString::fromUtf8(title), role, [&ran, title] { ran.append(QString::fromUtf8(title)); }};
    };

    {   // No actions: only the made-up cancel, which closes.
        VeskDialog dialog(QStringLiteral("제목"), QString(), std::nullopt, {});
        EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("취소"));
        EXPECT_TRUE(dialog.otherButtons().isEmpty());
        EXPECT_EQ(dialog.defaultButton(), nullptr);
        EXPECT_EQ(dialog.fieldEdit(), nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    {   // A normal then a destructive action: no default, Return does nothing.
        VeskDialog dialog(QStringLiteral("삭제할까요?"), QStringLiteral("되돌릴 수 없습니다."), std::nullopt,
                          {action("보관", Role::normal), action("삭제", Role::destructive)});
        EXPECT_EQ(dialog.defaultButton(), nullptr);
        ASSERT_EQ(dialog.otherButtons().size(), 2);
        EXPECT_TRUE(qobject_cast<VeskOutlineButton *>(dialog.otherButtons()[1])->isDestructive());
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ran.isEmpty());
    }
    {   // Two normal actions: the last is the filled default; two cancels: only the first shows.
        VeskDialog dialog(QStringLiteral("저장"), std::nullopt, std::nullopt,
                          {action("닫기", Role::cancel), action("나중에", Role::normal), action("저장", Role::normal),
                           action("두 번째 취소", Role::cancel)});
        EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("닫기"));
        ASSERT_EQ(dialog.otherButtons().size(), 2);
        EXPECT_NE(qobject_cast<VeskFilledButton *>(dialog.defaultButton()), nullptr);
        EXPECT_EQ(dialog.defaultButton()->text(), QStringLiteral("저장"));
        EXPECT_NE(qobject_cast<VeskOutlineButton *>(dialog.otherButtons()[0]), nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(ran, QStringList{QStringLiteral("저장")});
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ran.clear();
    }
    {   // Escape runs the caller's cancel handler before closing.
        VeskDialog dialog(QStringLiteral("제목"), std::nullopt, std::nullopt, {action("그만", Role::cancel)});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(ran, QStringList{QStringLiteral("그만")});
    }
}

TEST_F(KitDialogs, FieldKeepsTypedTextWithTheCallerAndTakesFocus) {
    QString typed = QStringLiteral("초안");
    bool saved = false;
    VeskDialog dialog(QStringLiteral("이름 바꾸기"), std::nullopt,
                      VeskDialogField{QStringLiteral("새 이름"), typed, [&](const QString &text) { typed = text; }},
                      {{QStringLiteral("확인"), Role::normal, [&] { saved = true; }}});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_NE(dialog.fieldEdit(), nullptr);
    EXPECT_TRUE(dialog.fieldEdit()->hasFocus());
    EXPECT_EQ(dialog.fieldEdit()->accessibleName(), QStringLiteral("새 이름"));
    dialog.fieldEdit()->end(false);
    QTest::keyClicks(dialog.fieldEdit(), QStringLiteral(" 2"));
    EXPECT_EQ(typed, QStringLiteral("초안 2"));
    // Return in the field reaches the default button.
    QTest::keyClick(dialog.fieldEdit(), Qt::Key_Return);
    EXPECT_TRUE(saved);
    EXPECT_EQ(typed, QStringLiteral("초안 2"));
}

// The program's file choosers are Qt's own dialog where no desktop portal offers one: a screen
// reader reads its drop-downs by the labels beside them ("Look in:", "Files of type:"), which
// name no buddy, as it reads the program's own.
TEST_F(KitDialogs, QtsFileDialogReadsItsDropDownsByTheirLabels) {
    QFileDialog dialog(nullptr, QStringLiteral("키 파일"), QDir::tempPath(), QStringLiteral("키 (*.p8)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    const QList<QComboBox *> combos = dialog.findChildren<QComboBox *>();
    ASSERT_GE(combos.size(), 2);
    for (QComboBox *combo : combos) {
        if (!combo->isVisible())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << combo->objectName().toStdString();
        EXPECT_NE(name, combo->currentText()) << combo->objectName().toStdString() << " is read by its choice";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                  ->text(QAccessible::Name),
              QCoreApplication::translate("QFileDialog", "Files of type:"));
}

TEST_F(KitDialogs, WidthAndButtonHeightsFollowTheScale) {
    defaults().setNumber(VeskSettings::textScaleKey, 1.35);
    VeskDialog dialog(QStringLiteral("제목"), std::nullopt, std::nullopt, {{QStringLiteral("확인"), Role::normal, {}}});
    dialog.show();
    EXPECT_EQ(dialog.width(), 540);
    EXPECT_EQ(dialog.defaultButton()->sizeHint().height(), 43);
    // A change of scale while open restyles the dialog in place.
    defaults().setNumber(VeskSettings::textScaleKey, 1.0);
    EXPECT_EQ(dialog.width(), 400);
}

TEST_F(KitDialogs, RestylingKeepsWhatTheUserTyped) {
    auto *edit = new QLineEdit();
    VeskFieldChrome chrome(edit);
    chrome.show();
    QTest::keyClicks(edit, QStringLiteral("com.example"));
    edit->setCursorPosition(3);
    defaults().setString(VeskSettings::colorThemeKey, QStringLiteral("blackWhite"));
    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    defaults().setString(VeskSettings::appearanceModeKey, QStringLiteral("dark"));
    EXPECT_EQ(edit->text(), QStringLiteral("com.example"));
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(edit->palette().color(QPalette::Text).rgb(), QColor(0xF4, 0xF4, 0xF4).rgb());
}

TEST_F(KitDialogs, AppearanceMenuWritesTheSettings) {
    AppearanceMenu menu;
    EXPECT_EQ(menu.glyphSymbol(), QStringLiteral("sun.max"));
    auto checked = [&] {
        QStringList values;
        for (QAction *action : menu.menu()->actions())
            if (action->isChecked())
                values.append(action->data().toString());
        return values;
    };
    EXPECT_EQ(checked(), (QStringList{QStringLiteral("dovenrik"), QStringLiteral("system")}));
    defaults().setString(VeskSettings::colorThemeKey, QStringLiteral("mono"));
    EXPECT_EQ(checked().first(), QStringLiteral("dovenrik")) << "an unknown theme counts as the brand";
    for (QAction *action : menu.menu()->actions()) {
        if (action->data() == QStringLiteral("dark")) {
            action->trigger();
            break;
        }
    }
    EXPECT_EQ(defaults().string(VeskSettings::appearanceModeKey), QStringLiteral("dark"));
    EXPECT_EQ(menu.glyphSymbol(), QStringLiteral("moon"));
    for (QAction *action : menu.menu()->actions()) {
        if (action->data() == QStringLiteral("blackWhite")) {
            action->trigger();
            break;
        }
    }
    EXPECT_EQ(defaults().string(VeskSettings::colorThemeKey), QStringLiteral("blackWhite"));
}

using KitToasts = KitSettingsTest;

TEST_F(KitToasts, EachNoteGetsItsOwnFullDuration) {
    ManualTime time;
    QWidget host;
    host.resize(600, 300);
    ToastOverlay overlay(&host, 0.4);
    host.show();
    QSignalSpy changed(&overlay, &ToastOverlay::noteChanged);

    const ToastNote first = ToastNote::success(QStringLiteral("저장했습니다."));
    overlay.setNote(first);
    time.advance(250ms);
    const ToastNote second = ToastNote::success(QStringLiteral("저장했습니다."));
    EXPECT_NE(first, second) << "an equal text is still a new note";
    overlay.setNote(second);
    time.advance(250ms);
    ASSERT_TRUE(overlay.note()) << "the first note's timer must not clear the second";
    EXPECT_EQ(overlay.note()->id, second.id);
    time.advance(149ms);
    EXPECT_TRUE(overlay.note()) << "the second note gets its whole 0.4 s";
    time.advance(1ms);
    EXPECT_FALSE(overlay.note());
    EXPECT_EQ(changed.last().first().value<std::optional<ToastNote>>(), std::nullopt);

    // Cleared by hand, the cancelled timer does nothing to a later note.
    overlay.setNote(first);
    overlay.clear();
    const ToastNote third = ToastNote::info(QStringLiteral("정보"));
    time.advance(200ms);
    overlay.setNote(third);
    time.advance(300ms);
    EXPECT_TRUE(overlay.note());

    ToastOverlay instant(&host, 0);
    instant.setNote(ToastNote::info(QStringLiteral("즉시")));
    time.advance(0ms);
    EXPECT_FALSE(instant.note());
}

TEST_F(KitToasts, MessagesStopAtTwoLinesAndProgressIsClamped) {
    ToastView view(QString(400, QChar(0xAC00)), VeskColor::ok, QStringLiteral("checkmark.circle.fill"));
    view.messageLabel()->resize(300, 100);
    const int lineHeight = view.messageLabel()->heightForWidth(5000);
    EXPECT_EQ(view.messageLabel()->heightForWidth(300), 2 * lineHeight);

    ProgressToastView progress(QStringLiteral("업로드"), std::nullopt, -0.5);
    EXPECT_EQ(progress.shownProgress(), 0.0);
    progress.setProgress(1.7);
    EXPECT_EQ(progress.shownProgress(), 1.0);
    progress.setProgress(std::nullopt);
    EXPECT_EQ(progress.shownProgress(), std::nullopt);
}

// A toast shows its whole message however it is placed: centred in a column wider than itself
// (which asks for heights at its own width) or by hand in a given room.
TEST_F(KitToasts, TakesTheHeightOfItsMessageWhereverItIsPlaced) {
    const QString message = QStringLiteral("프로파일 세부 정보 0개를 불러왔습니다 · 읽지 못한 파일 36개 · 다시 시도해 주세요");
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *centred = new ToastView(message, VeskColor::ok, QStringLiteral("checkmark.circle.fill"), &column);
    layout->addWidget(centred, 0, Qt::AlignHCenter);
    layout->addStretch();
    column.resize(1400, 400);
    column.show();
    layout->activate();
    ASSERT_LT(centred->width(), 1400 / 2) << "the message wraps at its own width, not the column's";
    EXPECT_GE(centred->height(), centred->heightForWidth(centred->width()));
    EXPECT_FALSE(centred->messageLabel()->isCut());

    // A message of one line at the toast's own width.
    ToastView byHand(QStringLiteral("프로파일 세부 정보를 불러왔습니다"), VeskColor::ok, QStringLiteral("checkmark.circle.fill"));
    const QSize own = byHand.sizeHint();
    const struct {
        int room;
        int width;
    } cases[] = {{own.width() + 300, own.width()}, {own.width(), own.width()}, {own.width() / 2, own.width() / 2}, {-5, 0}};
    for (const auto &c : cases) {
        const QSize size = byHand.sizeWithin(c.room);
        EXPECT_EQ(size.width(), c.width) << c.room;
        EXPECT_EQ(size.height(), byHand.heightForWidth(c.width)) << c.room;
    }
    EXPECT_GT(byHand.sizeWithin(own.width() / 2).height(), own.height()) << "a narrower room takes more lines";
}

using KitForms = KitSettingsTest;

TEST_F(KitForms, MetaCellMissingRequiredValues) {
    const struct {
        const char *value;
        bool required, missing;
        const char *shown;
    } cases[] = {{"—", true, true, "— (필수)"}, {"—", false, false, "—"}, {"— partial", true, true, "— (필수)"},
                 {"값", true, false, "값"}};
    for (const auto &c : cases) {
        MetaCell cell(QStringLiteral("앱 이름"), QString::fromUtf8(c.value), false, c.required);
        EXPECT_EQ(cell.isMissing(), c.missing) << c.value;
        EXPECT_EQ(cell.shownValue(), QString::fromUtf8(c.shown)) << c.value;
    }
}

// Only a click that begins on the field opens its panel: the release that ends a click begun
// elsewhere (on the chevron whose menu it closes, or on a widget remade under the pointer) does not.
// What the pointer presses the keyboard reaches: an area that acts as one button takes Tab and
// Space as well as a click, and reads to a screen reader as a button by its name; disabled it
// takes neither.
TEST_F(KitForms, AClickAreaTakesTheKeyboardAndReadsAsANamedButton) {
    for (const VeskClickField::Look look : {VeskClickField::Look::field, VeskClickField::Look::bare}) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        int clicks = 0;
        auto *area = new VeskClickField([&] { ++clicks; }, &window, look);
        area->setAccessibleName(QStringLiteral("App.xcodeproj"));
        area->setMinimumSize(120, 30);
        layout->addWidget(before);
        layout->addWidget(area);
        window.show();
        EXPECT_TRUE(area->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(before->nextInFocusChain(), area) << "Tab goes from the field before it to the area";
        QTest::keyClick(area, Qt::Key_Space);
        EXPECT_EQ(clicks, 1);
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(clicks, 2);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(area);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Button);
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("App.xcodeproj"));
        area->setEnabled(false);
        QTest::keyClick(area, Qt::Key_Space);
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(KitForms, AFileFieldOpensOnlyOnAClickBegunOnIt) {
    const struct {
        const char *what;
        bool press;
        QPoint release;
        int activations;
    } cases[] = {
        {"press and release on the field", true, QPoint(5, 5), 1},
        {"a release alone", false, QPoint(5, 5), 0},
        {"pressed on the field, released off it", true, QPoint(-5, 5), 0},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *field = new FileInputField(QStringLiteral("폴더를 고르세요"), true, &window);
        field->setGeometry(20, 20, 400, 40);
        window.resize(500, 100);
        window.show();
        QSignalSpy activated(field, &FileInputField::activated);
        if (c.press)
            QTest::mousePress(field->fieldArea(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(field->fieldArea(), Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_EQ(activated.count(), c.activations) << c.what;
    }
}

// A file field cuts a long path or prompt in its middle; its whole text is in its tooltip, for the
// first text and for each one set later.
TEST_F(KitForms, AFileFieldCutInTheMiddleKeepsItsWholeTextInItsTooltip) {
    QWidget window;
    const QString prompt = QStringLiteral("Seleccionar archivo JSON de cuenta de servicio…");
    auto *field = new FileInputField(prompt, true, &window);
    field->setGeometry(20, 20, 220, 40);
    window.resize(300, 100);
    window.show();
    EXPECT_EQ(field->fieldArea()->toolTip(), prompt.toHtmlEscaped());
    const QString path = QStringLiteral("/home/dev/keys/<play>/play-publisher@demo-project.iam.gserviceaccount.com.json");
    field->setText(path, false);
    EXPECT_EQ(field->fieldArea()->toolTip(), path.toHtmlEscaped());
}

TEST_F(KitForms, FileFieldAndFocusRing) {
    QWidget window;
    auto *field = new FileInputField(QStringLiteral("폴더를 고르세요"), true, &window);
    field->setGeometry(20, 20, 400, 40);
    auto *ring = new FocusHighlight(field->fieldArea());
    window.resize(500, 100);
    window.show();
    QSignalSpy activated(field, &FileInputField::activated);
    QTest::mouseClick(field->fieldArea(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(activated.count(), 1) << "the whole rectangle is the hit area";
    EXPECT_FALSE(field->acceptDrops());

    ring->setActive(true);
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect fieldOnWindow(field->fieldArea()->mapTo(&window, QPoint(0, 0)), field->fieldArea()->size());
    EXPECT_EQ(ring->geometry(), fieldOnWindow.adjusted(-5, -5, 5, 5)) << "4 points outside, beyond the field's parent";
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ring->ringOpacity() == 1.0; }, 5000));
    ring->setActive(false);
    EXPECT_GT(ring->ringOpacity(), 0.0) << "fades out rather than vanishing at once";
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(TestSupport::waitUntil([&] { return ring->ringOpacity() == 0.0 && !ring->isVisible(); }, 5000));

    // The ring follows the field when an ancestor moves.
    ring->setActive(true);
    field->move(60, 30);
    const QRect moved(field->fieldArea()->mapTo(&window, QPoint(0, 0)), field->fieldArea()->size());
    EXPECT_EQ(ring->geometry(), moved.adjusted(-5, -5, 5, 5));
}

TEST_F(KitForms, FormRowAndPickerChrome) {
    FormRow required(QStringLiteral("스킴"), new QWidget(), true, true);
    EXPECT_EQ(required.label()->color(), VeskTint(VeskColor::bad));
    EXPECT_EQ(required.label()->width(), 128);
    auto *plainPicker = new QComboBox();
    plainPicker->addItem(QStringLiteral("Release"));
    PickerChrome chrome(plainPicker);
    EXPECT_EQ(chrome.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed) << "as wide as its picker";
    PickerChrome bounded(new QComboBox(), 240, VeskTint(VeskColor::accent));
    EXPECT_EQ(bounded.maximumWidth(), 240);
}

using KitGitBar = KitSettingsTest;

TEST_F(KitGitBar, FollowsTheModelThroughItsStates) {
    FakeGitModel model;
    model.project = false;
    ProjectGitBar bar(&model);
    bar.show();
    EXPECT_EQ(bar.statusArea(), ProjectGitBar::StatusArea::noProject);

    model.project = true;
    ProjectGitState state;
    state.isLoading = true;
    model.publish(state);
    EXPECT_EQ(bar.statusArea(), ProjectGitBar::StatusArea::loading) << "first read";

    state = {};
    model.publish(state);
    EXPECT_EQ(bar.statusArea(), ProjectGitBar::StatusArea::notRepository);

    state = ProjectGitState::fromStatus({QStringLiteral("/r"), QStringLiteral("1a2b3c4"), QStringLiteral("1a2b3c4"), true,
                                         true, {QStringLiteral("1a2b3c4"), QStringLiteral("main")}});
    model.publish(state);
    EXPECT_EQ(bar.statusArea(), ProjectGitBar::StatusArea::branchRow);
    EXPECT_EQ(bar.branchMenu()->currentText(), QStringLiteral("1a2b3c4"));
    EXPECT_EQ(bar.visibleMarks(), (QStringList{QStringLiteral("detached"), QStringLiteral("1a2b3c4"), QStringLiteral("변경됨")}));
    EXPECT_TRUE(bar.branchMenu()->isEnabled());

    // A refresh keeps the branch row with the refresh button disabled.
    state.isLoading = true;
    model.publish(state);
    EXPECT_EQ(bar.statusArea(), ProjectGitBar::StatusArea::branchRow);
    EXPECT_FALSE(bar.refreshButton()->isEnabled());
    EXPECT_FALSE(bar.branchMenu()->isEnabled());
    state.isLoading = false;
    model.publish(state);

    // While this project builds the menu is locked and says why; refresh stays usable.
    bar.setBuildInProgress(true);
    EXPECT_FALSE(bar.branchMenu()->isEnabled());
    EXPECT_TRUE(bar.refreshButton()->isEnabled());
    EXPECT_EQ(bar.branchRowHelp(), QStringLiteral("이 프로젝트 빌드 중에는 브랜치를 바꿀 수 없습니다"));
    bar.setBuildInProgress(false);

    QTest::mouseClick(bar.refreshButton(), Qt::LeftButton);
    EXPECT_EQ(model.refreshes, 1);
    bar.branchMenu()->setCurrentIndex(1);
    emit bar.branchMenu()->activated(1);
    EXPECT_EQ(model.switches, QStringList{QStringLiteral("main")});
    EXPECT_EQ(bar.branchMenu()->currentText(), QStringLiteral("1a2b3c4")) << "the menu shows the model's branch";

    state.branches.clear();
    model.publish(state);
    EXPECT_FALSE(bar.branchMenu()->isEnabled()) << "an empty branch list disables the menu";
}

TEST_F(KitGitBar, PathButtonShowsNameAndAbbreviatedFolder) {
    ProjectPathButton empty(QString(), QStringLiteral("프로젝트를 선택하세요"));
    EXPECT_EQ(empty.shownName(), QStringLiteral("프로젝트를 선택하세요"));
    EXPECT_EQ(empty.pathArea()->toolTip(), QStringLiteral("프로젝트를 선택하세요"));
    ProjectPathButton chosen(QDir::homePath() + QStringLiteral("/work/App/App.xcodeproj"), QStringLiteral("x"));
    EXPECT_EQ(chosen.shownName(), QStringLiteral("App.xcodeproj"));
    EXPECT_EQ(chosen.shownFolder(), QStringLiteral("~/work/App"));

    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    chosen.resize(2000, 100);
    chosen.show();
    QCoreApplication::sendPostedEvents(); // the layout settles from posted requests
    EXPECT_EQ(chosen.pathArea()->height(), 42);
    // The field's cap holds as much of a path at 150 % as 420 px do at 100 %.
    EXPECT_EQ(chosen.pathArea()->maximumWidth(), 630);
    EXPECT_LE(chosen.pathArea()->width(), 630);
}
