#pragma once

#include "base/FindingTone.h"
#include "kit/VeskPalette.h"

#include <QMargins>
#include <QVBoxLayout>
#include <QWidget>

#include <optional>

class QPainter;
class VeskLabel;
class VeskSelectableText;

using VeskTone = FindingTone;

// The colour and symbol of a tone: ok green "checkmark", warn "exclamationmark", bad "xmark",
// neutral ink text and a dot.
namespace VeskTones {
VeskColor color(VeskTone tone);
QString symbol(VeskTone tone); // empty for neutral
} // namespace VeskTones

// A small fixed-height label on a tinted rounded fill (its colour at 12 % unless a fill is given).
class VeskTag : public QWidget {
    Q_OBJECT
public:
    VeskTag(const QString &text, VeskTint color, std::optional<VeskTint> background = std::nullopt,
            QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    const QString &text() const { return m_text; }
    // The tag's size and its drawing, for rows a delegate paints.
    static QSize sizeFor(const QString &text);
    static void paint(QPainter &painter, const QRect &rect, const QString &text, const VeskTint &color,
                      const std::optional<VeskTint> &background = std::nullopt);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    VeskTint m_color;
    std::optional<VeskTint> m_background;
};

// One symbol in a square box of points × boxFactor, following the text scale unless scaled is off.
class VeskSymbolView : public QWidget {
public:
    VeskSymbolView(QString name, double points, QFont::Weight weight, VeskTint color, bool scaled = true,
                   double boxFactor = 1.15, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    double m_points;
    QFont::Weight m_weight;
    VeskTint m_color;
    bool m_scaled;
    double m_boxFactor;
};

// A number on a filled circle (a step, a count): side points across at the normal text size and
// scaled with it, and wider or taller where its digits in their font need it.
class VeskNumberBadge : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double points = 11;
        QFont::Weight weight = QFont::Bold;
        bool monospaced = false;
        VeskTint fill;
        VeskTint ink;
    };
    VeskNumberBadge(const QString &text, Look look, double side = 18, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;

    QString m_text;
    Look m_look;
    double m_side;
};

// A round tone mark in a square of size points (the square stays, the symbol follows the scale).
class VeskStatusIcon : public QWidget {
    Q_OBJECT
public:
    explicit VeskStatusIcon(VeskTone tone, double size = 16, QWidget *parent = nullptr);
    // The icon drawn into a list row's painter in square, as the widget draws itself.
    static void paint(QPainter &painter, const QRectF &square, VeskTone tone);
    void setTone(VeskTone tone);
    VeskTone tone() const { return m_tone; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskTone m_tone;
    double m_size;
};

// A caption over a count; coloured only when the count is positive.
class VeskCountTile : public QWidget {
    Q_OBJECT
public:
    VeskCountTile(const QString &title, int count, VeskTint color, QWidget *parent = nullptr);
    void setCount(int count);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    int m_count;
    VeskTint m_color;
    VeskLabel *m_title;
    VeskLabel *m_number;
};

// The plain panel: a surface with a hairline border; content is stacked with spacing.
class VeskSurface : public QWidget {
    Q_OBJECT
public:
    explicit VeskSurface(QMargins padding = QMargins(16, 16, 16, 16), int spacing = 10, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_layout; }
    void addContent(QWidget *widget) { m_layout->addWidget(widget); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
};

// A header line: optional symbol, title, and a trailing widget at the far edge.
class VeskSectionTitle : public QWidget {
    Q_OBJECT
public:
    VeskSectionTitle(const QString &title, std::optional<QString> systemImage = std::nullopt,
                     QWidget *trailing = nullptr, QWidget *parent = nullptr);
    // For a title that is a name from outside (an account's e-mail address): where the row is too
    // narrow it is elided this way instead of widening what holds it.
    void setTitleElide(Qt::TextElideMode mode);

private:
    VeskLabel *m_title = nullptr;
};

// One labelled value of a details list. keyLabel replaces the plain key text (an explainable
// label that opens an explanation); the row then owns it.
class VeskKeyValueRow : public QWidget {
    Q_OBJECT
public:
    VeskKeyValueRow(const QString &key, const QString &value, std::optional<VeskTone> tone = std::nullopt,
                    bool monospaced = false, double keyWidth = 110, QWidget *keyLabel = nullptr,
                    QWidget *parent = nullptr);
    // The key cell's width: round(keyWidth × text scale).
    int keyCellWidth() const;
    VeskSelectableText *valueLabel() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    double m_keyWidth;
    bool m_monospaced;
    QWidget *m_toneCell;
    QWidget *m_key;
    VeskSelectableText *m_value;
};

// A tinted message box with a tone mark.
class VeskNotice : public QWidget {
    Q_OBJECT
public:
    VeskNotice(const QString &text, VeskTone tone, QWidget *parent = nullptr);
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    VeskTone m_tone;
    QWidget *m_iconCell;
    VeskSelectableText *m_text;
};
