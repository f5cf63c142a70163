#pragma once

#include <QScrollArea>

// A vertical scroll area as tall as its content at its own width, up to a cap, scrolling beyond
// it: a list as tall as its rows, or a sheet's body. Its height comes from what it holds (its
// rows' fonts, wrapped lines), never from a count of rows times a guessed row height.
class VeskFitScroll : public QScrollArea {
    Q_OBJECT
public:
    enum class Shrink {
        never,   // a list: the layout gives it its height (up to the cap)
        toScroll // a sheet's body: a shorter window makes it scroll instead of cutting the sheet
    };
    explicit VeskFitScroll(QWidget *content, int cap = QWIDGETSIZE_MAX, Shrink shrink = Shrink::never,
                           QWidget *parent = nullptr);
    void setCap(int cap);
    // The content's whole height at the area's width, whatever the cap.
    int contentHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_cap;
    Shrink m_shrink;
};

// A column that scrolls up and down only and is never narrower than what it holds, nor than
// least: its lines (a button, a row of values at a large text size) are never cut at its right
// edge, where a sideways bar switched off would hide them.
class VeskColumnScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit VeskColumnScroll(int least, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int columnWidth() const;
    int m_least;
};
