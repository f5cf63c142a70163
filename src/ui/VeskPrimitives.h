#pragma once

#include "base/ProfileCertKind.h"
#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <functional>
#include <optional>

// The overline caption: 11 pt semibold, letter-spaced, tertiary ink.
class VeskOverline : public VeskLabel {
    Q_OBJECT
public:
    explicit VeskOverline(const QString &text, QWidget *parent = nullptr);
};

// A small tone badge on a rounded fill.
class VeskBadge : public QWidget {
    Q_OBJECT
public:
    enum class Tone { neutral, ok, bad };
    VeskBadge(const QString &text, Tone tone, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    Tone tone() const { return m_tone; }
    void setTone(Tone tone);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The size of a badge showing text at the current text size.
    static QSize sizeFor(const QString &text);
    // The badge drawn into a list row's painter, as the widget draws itself, with its top-left
    // at topLeft; returns its size.
    static QSize paint(QPainter &painter, const QPointF &topLeft, const QString &text, Tone tone);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Tone m_tone;
};

// The badge of a profile or certificate kind, in the kind's hue; a duplicated kind (count 2 or
// more) shows the count and turns to the bad colour.
class ProfileKindBadge : public QWidget {
    Q_OBJECT
public:
    ProfileKindBadge(ProfileCertKind kind, int count, QWidget *parent = nullptr);
    QString text() const;
    QSize sizeHint() const override;
    // The badge drawn into a list row's painter, as the widget draws itself, with its top-left
    // at topLeft; returns its size.
    static QSize sizeFor(ProfileCertKind kind, int count);
    static QSize paint(QPainter &painter, const QPointF &topLeft, ProfileCertKind kind, int count);
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProfileCertKind m_kind;
    int m_count;
};

// A titled card: the overline (only when a title is given), then the content, on the surface
// colour with a faint shadow. Screens add their content to contentLayout().
class VeskCard : public QWidget {
    Q_OBJECT
public:
    explicit VeskCard(std::optional<QString> title = std::nullopt, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_content; }
    void addContent(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_content;
};

// The chrome around an input field: canvas fill, rounded border, accent when emphasized.
// It takes the field in, drops the field's own frame and background, and pads it.
class VeskFieldChrome : public QWidget {
    Q_OBJECT
public:
    VeskFieldChrome(QWidget *field, bool emphasized = false, QWidget *parent = nullptr);
    QWidget *field() const { return m_field; }
    void setEmphasized(bool emphasized);
    bool isEmphasized() const { return m_emphasized; }
    // The field follows a font of its own (another size, a monospaced form): the frame gives it
    // only its colours from now on.
    void leaveFontToField() { m_setsFont = false; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_field;
    bool m_emphasized;
    bool m_setsFont = true;
};

// The common body of the two kit buttons: a label (and optional symbol) on a rounded shape
// whose height is the caller's height × the text scale, rounded half away from zero, or its
// label's line and a little room where that is taller.
class VeskButtonBase : public QAbstractButton {
    Q_OBJECT
public:
    double baseHeight() const { return m_height; }
    void setBaseHeight(double height);
    // A symbol before the label ("folder"…).
    void setSymbol(const QString &name);
    // A button that fills its column breaks its label at words onto more lines where the column
    // is narrower than the label, rather than widening the column; it asks only for its widest word.
    void setWrap(bool wrap);
    bool wraps() const { return m_wrap; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;
    // Disabled buttons never look pressed.
    bool looksPressed() const { return isEnabled() && isDown(); }

protected:
    VeskButtonBase(const QString &text, double height, double padding, QFont::Weight weight, QWidget *parent);
    QFont labelFont() const;
    void paintLabel(QPainter &painter, const QRectF &rect, const QColor &color) const;
    static QSize sizeFor(const QString &text, const QString &symbol, double height, double padding,
                         QFont::Weight weight);
    static void paintLabel(QPainter &painter, const QRectF &rect, const QColor &color, const QString &text,
                           const QString &symbol, QFont::Weight weight, double padding = 0, bool wrap = false);
    bool hitButton(const QPoint &pos) const override;
    // Return and Enter press the button the keys are on, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

    double m_height;
    double m_padding;
    QFont::Weight m_weight;
    QString m_symbol;
    bool m_wrap = false;
};

// The filled accent button; pressed it darkens and shrinks to 98 % for 0.12 s.
class VeskFilledButton : public VeskButtonBase {
    Q_OBJECT
public:
    explicit VeskFilledButton(const QString &text, double height = 32, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation m_press;
};

// The outlined button, red when destructive; disabled only its label fades.
class VeskOutlineButton : public VeskButtonBase {
    Q_OBJECT
public:
    VeskOutlineButton(const QString &text, bool destructive = false, double height = 32, QWidget *parent = nullptr);
    // A button with its symbol (none when empty), state, tooltip (escaped, none when empty) and
    // action set in one go.
    static VeskOutlineButton *make(const QString &title, const QString &symbol, bool destructive, double height,
                                   bool enabled, const QString &help, std::function<void()> action);
    bool isDestructive() const { return m_destructive; }
    void setDestructive(bool destructive);
    // The button drawn into a list row's painter in rect, as the widget draws itself; sizeFor
    // its size at the current text size.
    static QSize sizeFor(const QString &text, const QString &symbol, double height);
    static void paint(QPainter &painter, const QRectF &rect, const QString &text, const QString &symbol, bool enabled,
                      bool pressed = false, bool destructive = false, bool focused = false, bool wrap = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_destructive;
};
