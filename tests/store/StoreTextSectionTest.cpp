#include "releaseeditor/views/StoreFieldEditor.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "support/TestSupport.h"
#include "support/kit/KitSettingsFixture.h"
#include "support/store/StoreListingWorld.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "kit/VeskSettings.h"

#include <QApplication>
#include <QEvent>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString textKo = QStringLiteral("ko");
const QString textEnUS = QStringLiteral("en-US");

struct SectionWorld {
    StoreListingWorld world;
    std::unique_ptr<StoreTextSection> section;

    explicit SectionWorld(bool load = true) {
        if (load)
            world.load();
        section = std::make_unique<StoreTextSection>(world.controller->parts());
        section->resize(1280, 800);
        section->show();
    }
    StoreReleaseController &c() { return *world.controller; }
    StoreFieldEditor *editor(const QString &locale, StoreField field) { return section->editor(locale, field); }
};

// Every language App Store Connect offers, each with its code as its keywords.
void everyLanguage(FakeListingAPI &fake) {
    for (const QString &code : StoreTextSection::appStoreLocales())
        if (code != textKo && code != textEnUS)
            fake.localizations << FakeListingAPI::Localization{
                QStringLiteral("L-") + code, code,
                QJsonObject{{QStringLiteral("locale"), code}, {QStringLiteral("keywords"), code}}};
}

// Every language App Store Connect offers, each with a description of its code and then text.
void everyDescription(FakeListingAPI &fake, const QString &text) {
    for (const QString &code : StoreTextSection::appStoreLocales())
        if (code != textKo && code != textEnUS)
            fake.localizations << FakeListingAPI::Localization{
                QStringLiteral("L-") + code, code,
                QJsonObject{{QStringLiteral("locale"), code}, {QStringLiteral("description"), code + text}}};
}

// The description in every language of the world, by field, once every editor is made; none if
// they never are.
std::unique_ptr<StoreTextSection> descriptionsByField(StoreListingWorld &world) {
    world.load();
    const int languages = int(world.controller->listing().snapshot()->localizations.size());
    world.controller->navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    world.controller->navigation().setSelectedField(StoreField::description);
    auto section = std::make_unique<StoreTextSection>(world.controller->parts());
    section->resize(1280, 800);
    section->show();
    if (!TestSupport::waitUntil(
            [&] { return section->editors().size() == languages && section->editors().last()->isVisible(); }))
        return nullptr;
    return section;
}

} // namespace

TEST(StoreTextSection, typingGoesIntoTheDraftAtOnce) {
    SectionWorld w;
    StoreFieldEditor *subtitle = w.editor(textKo, StoreField::subtitle);
    ASSERT_TRUE(subtitle && subtitle->lineEdit());
    EXPECT_EQ(subtitle->shownText(), QStringLiteral("매일 정리"));
    subtitle->lineEdit()->setFocus();
    subtitle->lineEdit()->end(false);
    QTest::keyClicks(subtitle->lineEdit(), QStringLiteral(" two"));
    EXPECT_EQ(w.c().drafts().currentDraft()->text(textKo, StoreField::subtitle), QStringLiteral("매일 정리 two"));
    EXPECT_EQ(subtitle->stateTag(), QStringLiteral("수정함"));
    ASSERT_TRUE(subtitle->revertButton()->isVisibleTo(subtitle));
    subtitle->revertButton()->click();
    EXPECT_EQ(subtitle->shownText(), QStringLiteral("매일 정리"));
    EXPECT_FALSE(w.c().drafts().currentDraft()->edits.contains(textKo));
    EXPECT_EQ(subtitle->stateTag(), QString());
}

TEST(StoreTextSection, theEditorStaysInPlaceWithItsCursorAndUndo) {
    SectionWorld w;
    StoreFieldEditor *description = w.editor(textKo, StoreField::description);
    ASSERT_TRUE(description && description->textEdit());
    QPlainTextEdit *edit = description->textEdit();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(3);
    edit->setTextCursor(cursor);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("XY"));
    EXPECT_EQ(w.c().drafts().currentDraft()->text(textKo, StoreField::description), QStringLiteral("ko:XYdescription"));
    EXPECT_EQ(w.editor(textKo, StoreField::description), description);
    EXPECT_EQ(description->textEdit(), edit);
    EXPECT_EQ(edit->textCursor().position(), 5);
    EXPECT_TRUE(edit->document()->isUndoAvailable());
    // A change made elsewhere reaches the same editor.
    w.c().drafts().setText(QStringLiteral("다른 설명"), textKo, StoreField::description);
    EXPECT_EQ(description->textEdit(), edit);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("다른 설명"));
}

TEST(StoreTextSection, withoutADraftTheEditorsAreDisabled) {
    SectionWorld w(false); // nothing read: no listing, no draft
    StoreFieldEditor *promotion = w.editor(QString(), StoreField::promotionalText);
    ASSERT_TRUE(promotion);
    EXPECT_FALSE(promotion->isLocked()); // never locked, but there is nowhere to store it
    EXPECT_FALSE(promotion->control()->isEnabled());
    EXPECT_TRUE(w.editor(QString(), StoreField::subtitle)->isLocked());
    EXPECT_FALSE(w.section->addLanguageButton()->isEnabled());

    w.world.load();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.editor(textKo, StoreField::promotionalText) != nullptr; }));
    EXPECT_TRUE(w.editor(textKo, StoreField::promotionalText)->control()->isEnabled());
    EXPECT_TRUE(w.section->addLanguageButton()->isEnabled());
}

TEST(StoreTextSection, fieldIssuesShowOnTheirEditor) {
    SectionWorld w;
    StoreFieldEditor *subtitle = w.editor(textKo, StoreField::subtitle);
    struct Case {
        QString text;
        QString counter;
        bool over;
        QString tag;
    };
    const QList<Case> cases{
        {QString(30, QLatin1Char('a')), QStringLiteral("30 / 30"), false, QStringLiteral("수정함")},
        {QString(31, QLatin1Char('a')), QStringLiteral("31 / 30"), true, QStringLiteral("초과")},
        // Syllables and emoji count one each.
        {QStringLiteral("가나다👍🏽"), QStringLiteral("4 / 30"), false, QStringLiteral("수정함")},
        {QStringLiteral("매일 정리"), QStringLiteral("5 / 30"), false, QString()},
    };
    for (const Case &c : cases) {
        w.c().drafts().setText(c.text, textKo, StoreField::subtitle);
        EXPECT_EQ(subtitle->counterText(), c.counter) << c.text.toStdString();
        EXPECT_EQ(subtitle->isCounterOver(), c.over) << c.text.toStdString();
        EXPECT_EQ(subtitle->stateTag(), c.tag) << c.text.toStdString();
    }
    EXPECT_TRUE(w.editor(textKo, StoreField::supportUrl)->counterText().isEmpty());

    // Changed here and on App Store Connect since the draft was taken.
    StoreDraft draft = *w.c().drafts().currentDraft();
    draft.base[textKo].insert(StoreField::subtitle, QStringLiteral("예전 부제"));
    draft.edits[textKo].insert(StoreField::subtitle, QStringLiteral("내 부제"));
    w.c().drafts().saveDraft(draft);
    EXPECT_EQ(subtitle->stateTag(), QStringLiteral("충돌"));
    ASSERT_TRUE(subtitle->conflictBox()->isVisibleTo(subtitle));
    for (VeskOutlineButton *button : subtitle->conflictBox()->findChildren<VeskOutlineButton *>())
        if (button->text() == QStringLiteral("내가 고친 값 유지"))
            button->click();
    EXPECT_EQ(subtitle->stateTag(), QStringLiteral("수정함"));
    EXPECT_FALSE(subtitle->conflictBox()->isVisibleTo(subtitle));
    EXPECT_EQ(subtitle->shownText(), QStringLiteral("내 부제"));
}

TEST(StoreTextSection, keywordsThatTheNameOrSubtitleHoldAreNamed) {
    EXPECT_EQ(StoreFieldEditor::keywordOverlap(QStringLiteral("Photo, Editor ,,camera"), QString(), QStringLiteral("Photo Editor")),
              (QStringList{QStringLiteral("photo"), QStringLiteral("editor")}));
    EXPECT_EQ(StoreFieldEditor::keywordOverlap(QStringLiteral("cam,zoom"), QStringLiteral("Camera app"), QString()),
              QStringList{QStringLiteral("cam")});
    SectionWorld w;
    w.c().drafts().setText(QStringLiteral("정리,사진"), textKo, StoreField::keywords);
    EXPECT_EQ(w.editor(textKo, StoreField::keywords)->keywordWarning(), QStringLiteral("이름 · 부제와 겹침: 정리"));
    // A key typed into the subtitle reaches the keywords' editor beside it, which holds none of it.
    StoreFieldEditor *subtitle = w.editor(textKo, StoreField::subtitle);
    subtitle->lineEdit()->setFocus();
    subtitle->lineEdit()->end(false);
    w.c().drafts().setText(QStringLiteral("정리,photo"), textKo, StoreField::keywords);
    QTest::keyClicks(subtitle->lineEdit(), QStringLiteral(" photo"));
    EXPECT_EQ(w.editor(textKo, StoreField::keywords)->keywordWarning(), QStringLiteral("이름 · 부제와 겹침: 정리, photo"));
}

TEST(StoreTextSection, aLockedStateLeavesOnlyThePromotionalText) {
    struct Case {
        QString state;
        bool locked;
    };
    for (const Case &c : QList<Case>{{QStringLiteral("WAITING_FOR_REVIEW"), true}, {QStringLiteral("REJECTED"), false}}) {
        SectionWorld w;
        w.world.setVersionState(c.state);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            StoreFieldEditor *subtitle = w.editor(textKo, StoreField::subtitle);
            return subtitle && subtitle->isLocked() == c.locked;
        })) << c.state.toStdString();
        EXPECT_EQ(w.section->lockNoticeText().isEmpty(), !c.locked);
        EXPECT_FALSE(w.editor(textKo, StoreField::promotionalText)->isLocked());
        EXPECT_EQ(w.section->addLanguageButton()->isEnabled(), !c.locked);
        EXPECT_EQ(w.section->addLanguageButton()->toolTip().isEmpty(), !c.locked);
        if (c.locked) {
            EXPECT_TRUE(w.section->lockNoticeText().startsWith(w.c().listing().snapshot()->version.state.title()));
            EXPECT_TRUE(w.editor(textKo, StoreField::description)->readOnlyBox());
            EXPECT_FALSE(w.editor(textKo, StoreField::subtitle)->lineEdit()->isEnabled());
        }
    }
}

TEST(StoreTextSection, languagesRowsModesAndAddedLanguages) {
    SectionWorld w;
    QList<StoreLanguageRow *> rows = w.section->languageRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->code(), textKo);
    EXPECT_TRUE(rows[0]->isSelected()); // no choice yet: the first language
    w.c().navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    w.c().navigation().setSelectedField(StoreField::keywords);
    ASSERT_EQ(w.section->editors().size(), 2);
    EXPECT_EQ(w.section->editors()[1]->locale(), textEnUS);
    EXPECT_FALSE(w.section->languageRows()[0]->isSelected());

    w.section->languageRows()[1]->click(); // back to by-language, on that language
    EXPECT_EQ(w.c().navigation().textMode(), StoreReleaseNavigation::TextMode::byLanguage);
    EXPECT_EQ(w.section->currentLocale(), textEnUS);
    EXPECT_TRUE(w.section->languageRows()[1]->isSelected());
    EXPECT_TRUE(w.editor(textEnUS, StoreField::subtitle));

    w.c().drafts().setText(QStringLiteral("x"), textEnUS, StoreField::keywords);
    EXPECT_EQ(w.section->languageRows()[1]->editCount(), 1);

    w.section->openAddLanguage();
    ASSERT_TRUE(w.section->addLanguageSheet());
    EXPECT_FALSE(w.section->addLanguageSheet()->filtered().contains(textEnUS));
    EXPECT_TRUE(w.section->addLanguageSheet()->filtered().contains(QStringLiteral("ja")));
    w.section->addLanguageSheet()->select(QStringLiteral("ja"));
    w.section->addLanguageSheet()->add();
    ASSERT_EQ(w.section->languageRows().size(), 3);
    StoreLanguageRow *added = w.section->languageRows()[2];
    EXPECT_TRUE(added->isAdded());
    EXPECT_EQ(w.section->currentLocale(), QStringLiteral("ja"));
    added->cancelButton()->click();
    ASSERT_EQ(w.section->languageRows().size(), 2);
    EXPECT_FALSE(w.c().drafts().currentDraft()->addedLocales.has_value() &&
                 w.c().drafts().currentDraft()->addedLocales->contains(QStringLiteral("ja")));
}

TEST(StoreTextSection, columnsFollowThePaneWidth) {
    struct Case {
        StoreField field;
        int width;
        int columns;
    };
    const QList<Case> cases{{StoreField::subtitle, 759, 1},        {StoreField::subtitle, 760, 2},
                            {StoreField::promotionalText, 616, 2}, {StoreField::description, 616, 1},
                            {StoreField::description, 1100, 2},    {StoreField::whatsNew, 300, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(StoreTextSection::gridColumns(c.field, c.width), c.columns) << storeFieldKey(c.field).toStdString();

    SectionWorld w;
    w.section->resize(250 + 899, 800);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.section->paneWidth() == 899; }));
    EXPECT_FALSE(w.section->showsTwoColumns());
    w.section->resize(250 + 900, 800);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.section->paneWidth() == 900; }));
    EXPECT_TRUE(w.section->showsTwoColumns());
}

TEST(StoreTextSection, aFieldInManyLanguagesIsMadeAFewEditorsAtATime) {
    StoreListingWorld world(everyLanguage);
    world.load();
    const int languages = int(world.controller->listing().snapshot()->localizations.size());
    ASSERT_GT(languages, 30);
    world.controller->navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    world.controller->navigation().setSelectedField(StoreField::keywords);
    StoreTextSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    EXPECT_LT(section.editors().size(), languages) << "not all at once";
    EXPECT_FALSE(section.editors().isEmpty()) << "the first ones at once";

    // Another field chosen while the first is still being made: only its editors come.
    world.controller->navigation().setSelectedField(StoreField::promotionalText);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return section.editors().size() == languages; }));
    QSet<QString> locales;
    for (StoreFieldEditor *editor : section.editors()) {
        EXPECT_EQ(editor->field(), StoreField::promotionalText) << editor->locale().toStdString();
        EXPECT_TRUE(editor->isVisibleTo(&section)) << editor->locale().toStdString();
        locales.insert(editor->locale());
    }
    EXPECT_EQ(locales.size(), languages);
    // The editors of the first field are gone once the turns have run.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        int keywords = 0;
        for (StoreFieldEditor *editor : section.findChildren<StoreFieldEditor *>())
            keywords += editor->field() == StoreField::keywords ? 1 : 0;
        return keywords == 0;
    }));
    EXPECT_EQ(section.editor(QStringLiteral("ja"), StoreField::promotionalText)->shownText(), QString());
}

TEST(StoreTextSection, anotherFieldKeepsThePageLengthUntilItsEditorsAreMade) {
    StoreListingWorld world(everyLanguage);
    world.load();
    const int languages = int(world.controller->listing().snapshot()->localizations.size());
    world.controller->navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    world.controller->navigation().setSelectedField(StoreField::promotionalText);
    StoreTextSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return section.editors().size() == languages && section.editors().last()->isVisible(); }));
    auto *scroll = qobject_cast<QScrollArea *>(section.editors().first()->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);

    // A field of shorter editors: the page's length, and the scroll bar with it, changes at most
    // once, when its editors are all there, not with the click and again with every batch.
    QSignalSpy lengths(scroll->verticalScrollBar(), &QScrollBar::rangeChanged);
    world.controller->navigation().setSelectedField(StoreField::keywords);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return section.editors().size() == languages && section.editors().last()->isVisible()
               && section.findChildren<StoreFieldEditor *>().size() == languages;
    }));
    EXPECT_LE(lengths.size(), 1);
    EXPECT_EQ(section.editors().first()->field(), StoreField::keywords);
    EXPECT_EQ(section.editors().first()->mapTo(scroll->widget(), QPoint()), QPoint());
}

namespace {

// Notes every field frame that was ever given less height than it asks for.
struct SqueezeWatch : QObject {
    QStringList squeezed;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize)
            if (auto *chrome = qobject_cast<VeskFieldChrome *>(watched);
                chrome && chrome->height() < chrome->sizeHint().height())
                squeezed << QStringLiteral("%1 < %2").arg(chrome->height()).arg(chrome->sizeHint().height());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST(StoreTextSection, editorsMadeLaterLeaveTheEarlierOnesTheirHeight) {
    StoreListingWorld world(everyLanguage);
    world.load();
    const int languages = int(world.controller->listing().snapshot()->localizations.size());
    world.controller->navigation().setTextMode(StoreReleaseNavigation::TextMode::byField);
    world.controller->navigation().setSelectedField(StoreField::keywords);
    SqueezeWatch watch;
    qApp->installEventFilter(&watch);
    StoreTextSection section(world.controller->parts());
    section.resize(1280, 800);
    section.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return section.editors().size() == languages; }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return section.editors().last()->isVisible(); }));
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.squeezed.isEmpty())
        << watch.squeezed.size() << " times, first " << watch.squeezed.value(0).toStdString();
}

TEST(StoreTextSection, aLongTextOffThePageWaitsUntilItIsScrolledToOrFocused) {
    StoreListingWorld world([](FakeListingAPI &fake) { everyDescription(fake, QStringLiteral(": 설명")); });
    const std::unique_ptr<StoreTextSection> shown = descriptionsByField(world);
    ASSERT_TRUE(shown);
    StoreTextSection &section = *shown;
    StoreFieldEditor *first = section.editors().first();
    StoreFieldEditor *last = section.editors().last();
    const QString lastText = last->locale() + QStringLiteral(": 설명");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !first->textEdit()->toPlainText().isEmpty(); }));
    EXPECT_EQ(first->textEdit()->toPlainText(), first->shownText());
    // Off the page the box is empty, but the editor reads and counts the text it is to show.
    EXPECT_TRUE(last->textEdit()->toPlainText().isEmpty());
    EXPECT_EQ(last->shownText(), lastText);
    EXPECT_EQ(last->counterText(), QStringLiteral("%1 / 4000").arg(lastText.size()));

    auto *scroll = qobject_cast<QScrollArea *>(first->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_EQ(last->textEdit()->toPlainText(), lastText) << "in view as it is scrolled to";

    // A text changed elsewhere while the box is off the page waits as well; a Tab into it puts it in.
    scroll->verticalScrollBar()->setValue(0);
    world.controller->drafts().setText(QStringLiteral("새 설명"), last->locale(), StoreField::description);
    EXPECT_EQ(last->shownText(), QStringLiteral("새 설명"));
    EXPECT_TRUE(last->textEdit()->toPlainText().isEmpty()) << "not what it held before";
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(last->textEdit(), &tab);
    EXPECT_EQ(last->textEdit()->toPlainText(), QStringLiteral("새 설명"));
    EXPECT_EQ(world.controller->drafts().currentDraft()->text(last->locale(), StoreField::description),
              QStringLiteral("새 설명"))
        << "putting the text in is not typing";
}

namespace {
using StoreTextSectionSized = KitSettingsTest;
} // namespace

// A new text size reaches a long box off the page once it comes into view, not at the change:
// forty descriptions laid out again for a view nobody sees held the window. What was typed into
// it before it went out of view (its text, caret and undo, the draft) comes back with it, in the
// new font and at the new height.
TEST_F(StoreTextSectionSized, aBoxOffThePageTakesANewTextSizeWhenItComesBackWithWhatWasTypedInIt) {
    StoreListingWorld world(
        [](FakeListingAPI &fake) { everyDescription(fake, QStringLiteral(": 설명의 첫 줄\n둘째 줄\n셋째 줄")); });
    const std::unique_ptr<StoreTextSection> shown = descriptionsByField(world);
    ASSERT_TRUE(shown);
    StoreTextSection &section = *shown;
    QPlainTextEdit *first = section.editors().first()->textEdit();
    StoreFieldEditor *lastEditor = section.editors().last();
    QPlainTextEdit *last = lastEditor->textEdit();
    auto *scroll = qobject_cast<QScrollArea *>(section.editors().first()->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    QScrollBar *page = scroll->verticalScrollBar();

    // Typed into at the bottom of the page, then scrolled away from.
    page->setValue(page->maximum());
    last->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !last->toPlainText().isEmpty(); }));
    last->moveCursor(QTextCursor::End);
    QTest::keyClicks(last, QStringLiteral(" typed"));
    const QString typed = last->toPlainText();
    ASSERT_TRUE(typed.endsWith(QStringLiteral(" typed")));
    const int caret = last->textCursor().position();
    first->setFocus();
    page->setValue(0);
    ASSERT_TRUE(last->visibleRegion().isEmpty());
    const QFont oldFont = last->font();

    defaults().setNumber(VeskSettings::textScaleKey, 1.5);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first->font() != oldFont; })) << "a box in view takes it at once";
    EXPECT_EQ(first->font(), VeskFont::scaled(12.5)) << "the box's own size, not its frame's";
    EXPECT_EQ(last->font(), oldFont) << "off the page the box waits";
    EXPECT_EQ(last->height(), first->height()) << "but keeps its place in the page at the new height";
    EXPECT_GT(last->height(), last->viewport()->height() * 1.3) << "its text is not laid out for the new height yet";

    page->setValue(page->maximum());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return last->font() == first->font(); })) << "in view it takes the font";
    EXPECT_EQ(last->viewport()->size(), first->viewport()->size()) << "and the size";
    EXPECT_EQ(last->toPlainText(), typed);
    EXPECT_EQ(lastEditor->shownText(), typed);
    EXPECT_EQ(world.controller->drafts().currentDraft()->text(lastEditor->locale(), StoreField::description), typed);
    EXPECT_EQ(last->textCursor().position(), caret);
    ASSERT_TRUE(last->document()->isUndoAvailable());
    last->undo();
    EXPECT_FALSE(last->toPlainText().endsWith(QStringLiteral(" typed"))) << "the typing is undone";
}
