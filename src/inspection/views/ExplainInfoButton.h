#pragma once

#include "base/FindingTone.h"
#include "inspection/InspectionExplanation.h"
#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <optional>

class QScrollArea;
class QTextDocument;
class VeskKeyValueRow;

// The content of an explanation: title, optional code, the artifact's own value, summary,
// bullet lines and a caution, in a 380-point column.
class InspectionExplanationView : public QWidget {
    Q_OBJECT
public:
    explicit InspectionExplanationView(const InspectionExplanation &explanation,
                                       const std::optional<QString> &value = std::nullopt, QWidget *parent = nullptr);

    static constexpr int columnWidth = 380;

    // The two parts of a bullet line: "•" in the tertiary colour and the wrapping text in the
    // secondary one, at the given size. The caller places them side by side.
    struct Bullet {
        QWidget *bullet;
        QWidget *text;
    };
    static Bullet bulletRow(const QString &text, double points = 12);
};

// The popover of an explanation: a surface with an arrow on its top edge pointing at the
// anchor's bottom, holding the explanation in a scroll area at most 460 points high. It closes
// on a click elsewhere and on Escape. It takes the keys while open (the arrows scroll it; Tab
// keeps them there and has it read again), and a screen reader finds it under its anchor, a
// dialog named by its title and described by its text.
class ExplanationPopover : public QFrame {
    Q_OBJECT
public:
    static constexpr int maximumHeight = 460;
    static constexpr int arrowHeight = 8;

    // Opens under anchor (under area of it, when given); the popover deletes itself when closed.
    static ExplanationPopover *open(QWidget *anchor, const InspectionExplanation &explanation,
                                    const std::optional<QString> &value, std::optional<QRect> area = std::nullopt);

    QScrollArea *scrollArea() const { return m_scroll; }
    InspectionExplanationView *content() const { return m_content; }
    // Where the arrow's tip sits, in the popover's own coordinates.
    double arrowX() const { return m_arrowX; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    ExplanationPopover(QWidget *anchor, const InspectionExplanation &explanation, const std::optional<QString> &value);
    void place(QWidget *anchor, const QRect &area);

    QScrollArea *m_scroll;
    InspectionExplanationView *m_content;
    double m_arrowX = 0;
};

// Makes any widget (a row's label, a chip) open an explanation when clicked: the pointing
// hand over it, the tooltip "눌러서 설명 보기", and a click anywhere in its frame toggles the
// popover. Tab reaches it, Space and Return open it, and a screen reader finds a button named by
// the row's key. Without an explanation nothing is attached.
class ExplainsModifier : public QObject {
    Q_OBJECT
public:
    ~ExplainsModifier() override;
    static ExplainsModifier *apply(QWidget *target, const std::optional<InspectionExplanation> &explanation,
                                   const std::optional<QString> &value = std::nullopt);
    // The modifier attached to a widget, if any.
    static ExplainsModifier *of(const QWidget *target);

    const InspectionExplanation &explanation() const { return m_explanation; }
    const std::optional<QString> &value() const { return m_value; }
    bool isPresented() const { return m_popover && m_popover->isVisible(); }
    ExplanationPopover *popover() const { return m_popover; }
    void toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExplainsModifier(QWidget *target, InspectionExplanation explanation, std::optional<QString> value);

    QWidget *m_target;
    InspectionExplanation m_explanation;
    std::optional<QString> m_value;
    QPointer<ExplanationPopover> m_popover;
    bool m_pressed = false;
    // The keys and a screen reader press it too.
    QPointer<QObject> m_pressable;
};

// A wrapping text label; with an explanation it is underlined with dots in the tertiary colour
// and opens the explanation on a click, without one it is plain text.
class ExplainableLabel : public QWidget {
    Q_OBJECT
public:
    ExplainableLabel(const QString &text, const std::optional<InspectionExplanation> &explanation,
                     const std::optional<QString> &value, double points, QFont::Weight weight, VeskTint color,
                     bool monospaced = false, QWidget *parent = nullptr);
    ~ExplainableLabel() override;

    QString text() const { return m_text; }
    bool hasExplanation() const { return m_hasExplanation; }
    // Where the text is drawn: the popover points at it rather than at the whole cell.
    QRect textRect() const;
    // Whether the drawn text carries the dotted underline.
    bool isUnderlined() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    int textWidthFor(int width) const;

    QString m_text;
    bool m_hasExplanation;
    double m_points;
    QFont::Weight m_weight;
    VeskTint m_color;
    bool m_monospaced;
    QTextDocument *m_document;
};

// The small (i) beside a section title. Pressing it opens the explanation in a popover under
// the button; pressing again, or anywhere else, closes it.
class ExplainInfoButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ExplainInfoButton(InspectionExplanation explanation, QWidget *parent = nullptr);

    bool isPresented() const { return m_popover && m_popover->isVisible(); }
    QWidget *popover() const { return m_popover; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();

    InspectionExplanation m_explanation;
    QPointer<ExplanationPopover> m_popover;
};

// The kit's labelled value row with an explainable key: a dotted-underlined key opens the
// explanation, with the row's value shown as the artifact's own.
VeskKeyValueRow *explainedKeyValueRow(const QString &key, const QString &value, std::optional<FindingTone> tone,
                                      bool monospaced, double keyWidth,
                                      const std::optional<InspectionExplanation> &explanation);
