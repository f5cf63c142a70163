#pragma once

#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class VeskLabel;
class VeskSelectableText;

// An area that acts as one button, whatever it holds: onClick on a left click pressed and
// released inside it, or on Space while Tab has brought the focus to it; a screen reader reads it
// as a button by its accessible name, which its owner sets (setAccessibleName). Drawn as a field
// (rounded canvas with a strong hairline), or bare, over a tint of the owner's or none; a ring
// shows where the focus is.
class VeskClickField : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { field, bare };
    VeskClickField(std::function<void()> onClick, QWidget *parent = nullptr, Look look = Look::field);
    // A bare area's tint behind what it holds, with corners of radius (square at 0).
    void setFill(VeskTint fill, double radius = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    std::optional<VeskTint> m_fill;
    double m_radius = 0;
};

// A label names the field it stands before, as a label's buddy would: content itself, or the one
// field inside it (a field in its frame, a picker in its chrome), for a screen reader. A field
// named already keeps its name; content with several fields is left to the screen.
void nameFieldByLabel(QWidget *content, const QString &label);

// A labelled form row: a label column of 128 points × the text scale (bold red when required)
// and the content, with a hairline under it unless it closes its group.
class FormRow : public QWidget {
    Q_OBJECT
public:
    FormRow(const QString &label, QWidget *content, bool showsDivider = true, bool isRequired = false,
            Qt::Alignment alignment = Qt::AlignVCenter, double labelTopInset = 0, QWidget *parent = nullptr);
    VeskLabel *label() const { return m_label; }
    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskLabel *m_label;
    QWidget *m_content;
    bool m_showsDivider;
};

// The frame around a menu-style picker: canvas fill, rounded border (1.5 in borderColor when
// given), no wider than maxWidth when given, else as wide as the picker.
class PickerChrome : public QWidget {
    Q_OBJECT
public:
    PickerChrome(QComboBox *picker, std::optional<int> maxWidth = std::nullopt,
                 std::optional<VeskTint> borderColor = std::nullopt, QWidget *parent = nullptr);
    QComboBox *picker() const { return m_picker; }
    void setBorderColor(std::optional<VeskTint> color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QComboBox *m_picker;
    std::optional<VeskTint> m_border;
};

// A read-only path field with a "찾아보기…" button; a click on either asks the screen to open
// its panel (activated()). It takes no typing and no drops.
class FileInputField : public QWidget {
    Q_OBJECT
public:
    FileInputField(const QString &text, bool isPlaceholder, QWidget *parent = nullptr);
    void setText(const QString &text, bool isPlaceholder);
    QString text() const;
    bool isPlaceholder() const { return m_placeholder; }
    QWidget *fieldArea() const { return m_field; }
    QWidget *browseButton() const { return m_button; }

signals:
    void activated();

private:
    QWidget *m_field;
    VeskLabel *m_text;
    QWidget *m_button;
    bool m_placeholder;
};

// A small label over a read-only value. A required cell whose value starts with "—" is missing:
// it shows "— (필수)" in the bad colour with a border of the same colour.
class MetaCell : public QWidget {
    Q_OBJECT
public:
    MetaCell(const QString &label, const QString &value, bool monospaced = false, bool isRequired = false,
             std::optional<VeskTint> valueColor = std::nullopt, std::optional<int> lineLimit = std::nullopt,
             QWidget *parent = nullptr);
    bool isMissing() const { return m_missing; }
    QString shownValue() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_missing;
    QWidget *m_box;
    VeskSelectableText *m_value;
};

// Rings a field in the error colour to draw the eye to it. The ring lies 4 points outside the
// field, fades over 0.25 s and never takes a click.
class FocusHighlight : public QWidget {
    Q_OBJECT
public:
    explicit FocusHighlight(QWidget *target);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    double ringOpacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_target;
    QVariantAnimation m_fade;
    bool m_active = false;
    double m_opacity = 0;
};

// A sentence whose identifier-like words are set in a fixed-width font (key IDs, team IDs), as
// escaped rich text for a label, at base size points × the text scale.
QString codeTokenText(const QString &text, double points);
// A label showing codeTokenText that re-renders when the text scale changes.
QLabel *makeCodeTokenLabel(const QString &text, double points, VeskTint color, QWidget *parent = nullptr);
