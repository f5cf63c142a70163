#include "ui/VeskAccessible.h"

#include <QAccessible>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

QAccessibleInterface *readerOf(QLineEdit &field) {
    VeskAccessible::install();
    return QAccessible::queryAccessibleInterface(&field);
}

} // namespace

// A screen reader or an on-screen keyboard edits a field through its interface: each edit reaches
// the field as the user's (textEdited, which the forms record), with the text it leaves, and can
// be undone as typing can.
TEST(LineEditAccessible, EveryEditThroughTheInterfaceIsTheUsers) {
    const struct {
        const char *name;
        std::function<void(QAccessibleInterface *)> edit;
        QString left;
    } cases[] = {
        {"the value set", [](QAccessibleInterface *i) { i->setText(QAccessible::Value, QStringLiteral("xyz")); }, QStringLiteral("xyz")},
        {"the whole text replaced (SetTextContents)",
         [](QAccessibleInterface *i) { i->editableTextInterface()->replaceText(0, i->textInterface()->characterCount(), QStringLiteral("xyz")); },
         QStringLiteral("xyz")},
        {"text inserted", [](QAccessibleInterface *i) { i->editableTextInterface()->insertText(3, QStringLiteral("123")); },
         QStringLiteral("abc123def")},
        {"text inserted at the end", [](QAccessibleInterface *i) { i->editableTextInterface()->insertText(6, QStringLiteral("!")); },
         QStringLiteral("abcdef!")},
        {"a range deleted", [](QAccessibleInterface *i) { i->editableTextInterface()->deleteText(1, 3); }, QStringLiteral("adef")},
        {"a range replaced", [](QAccessibleInterface *i) { i->editableTextInterface()->replaceText(2, 4, QStringLiteral("ZZ")); },
         QStringLiteral("abZZef")},
        {"everything deleted", [](QAccessibleInterface *i) { i->editableTextInterface()->deleteText(0, 6); }, QString()},
    };
    for (const auto &c : cases) {
        QLineEdit field(QStringLiteral("abcdef"));
        QAccessibleInterface *reader = readerOf(field);
        ASSERT_TRUE(reader && reader->textInterface() && reader->editableTextInterface()) << c.name;
        QSignalSpy edited(&field, &QLineEdit::textEdited);
        c.edit(reader);
        EXPECT_EQ(field.text(), c.left) << c.name;
        ASSERT_EQ(edited.size(), 1) << c.name;
        EXPECT_EQ(edited.at(0).at(0).toString(), c.left) << c.name;
        EXPECT_EQ(reader->text(QAccessible::Value), c.left) << c.name;
        ASSERT_TRUE(field.isUndoAvailable()) << c.name;
        field.undo();
        EXPECT_EQ(field.text(), QStringLiteral("abcdef")) << c.name;
    }
}

// What the user could not type is not typed for them either: a read-only field keeps its text,
// and a field's validator refuses what it would refuse from the keys.
TEST(LineEditAccessible, AnEditTheUserCouldNotMakeIsRefused) {
    QLineEdit locked(QStringLiteral("abcdef"));
    locked.setReadOnly(true);
    QAccessibleInterface *reader = readerOf(locked);
    ASSERT_TRUE(reader && reader->editableTextInterface());
    EXPECT_TRUE(reader->state().readOnly);
    EXPECT_FALSE(reader->state().editable);
    QSignalSpy lockedChanged(&locked, &QLineEdit::textChanged);
    reader->setText(QAccessible::Value, QStringLiteral("xyz"));
    reader->editableTextInterface()->insertText(0, QStringLiteral("x"));
    reader->editableTextInterface()->deleteText(0, 3);
    reader->editableTextInterface()->replaceText(0, 6, QStringLiteral("xyz"));
    EXPECT_EQ(locked.text(), QStringLiteral("abcdef"));
    EXPECT_EQ(lockedChanged.size(), 0);

    QLineEdit digits(QStringLiteral("123"));
    digits.setValidator(new QIntValidator(0, 99999, &digits));
    QAccessibleInterface *digitsReader = readerOf(digits);
    QSignalSpy digitsEdited(&digits, &QLineEdit::textEdited);
    digitsReader->editableTextInterface()->insertText(1, QStringLiteral("ab"));
    EXPECT_EQ(digits.text(), QStringLiteral("123"));
    EXPECT_EQ(digitsEdited.size(), 0);
    digitsReader->editableTextInterface()->insertText(3, QStringLiteral("45"));
    EXPECT_EQ(digits.text(), QStringLiteral("12345"));
    EXPECT_EQ(digitsEdited.size(), 1);
}

// A hidden field is read as its bullets: its secret never reaches the reader, though its length does.
TEST(LineEditAccessible, AHiddenFieldIsReadAsItsBullets) {
    QLineEdit secret(QStringLiteral("s3cret"));
    secret.setEchoMode(QLineEdit::Password);
    QAccessibleInterface *reader = readerOf(secret);
    EXPECT_TRUE(reader->state().passwordEdit);
    EXPECT_FALSE(reader->text(QAccessible::Value).contains(QStringLiteral("s3cret")));
    EXPECT_EQ(reader->textInterface()->characterCount(), 6);
    EXPECT_FALSE(reader->textInterface()->text(0, 6).contains(QStringLiteral("s3")));
    int start = 0, end = 0;
    EXPECT_FALSE(reader->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end).contains(QStringLiteral("s3")));
}

// A field named by its placeholder is not described by it too, which a screen reader would read
// twice; a placeholder that says more than the name is its description.
TEST(LineEditAccessible, APlaceholderIsReadOnceWhetherNameOrDescription) {
    const struct {
        const char *name;
        QString accessibleName, placeholder, tip, description;
    } cases[] = {
        {"named by its placeholder", QStringLiteral("검색"), QStringLiteral("검색"), {}, {}},
        {"named by its placeholder, spaced", QStringLiteral("검색"), QStringLiteral(" 검색 "), {}, {}},
        {"a placeholder that says more", QStringLiteral("Team ID"), QStringLiteral("ABCDE12345"), {}, QStringLiteral("ABCDE12345")},
        {"a tooltip that repeats the name", QStringLiteral("검색"), {}, QStringLiteral("검색"), {}},
        {"a tooltip before the placeholder", QStringLiteral("Key ID"), QStringLiteral("ABCDE12345"), QStringLiteral("10자"), QStringLiteral("10자")},
    };
    for (const auto &c : cases) {
        QLineEdit field;
        field.setAccessibleName(c.accessibleName);
        field.setPlaceholderText(c.placeholder);
        field.setToolTip(c.tip);
        QAccessibleInterface *reader = readerOf(field);
        EXPECT_EQ(reader->text(QAccessible::Name), c.accessibleName) << c.name;
        EXPECT_EQ(reader->text(QAccessible::Description), c.description) << c.name;
    }
}
