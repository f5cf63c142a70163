#pragma once

#include "kit/VeskPalette.h"

#include <QWidget>

#include <functional>

// The status box of a build form's header: a rounded card that acts as one button (it opens the
// job queue) around a dot or a spinner, a title and a detail line.
class FormStatusBox : public QWidget {
    Q_OBJECT
public:
    explicit FormStatusBox(std::function<void()> onClick, QWidget *parent = nullptr);

    // Shows the form's state: a spinner while busy, else a dot of that colour; the title and,
    // when there is one, the detail wrapped on as many lines as it takes. The tooltip adds where
    // a click leads.
    void showState(bool busy, VeskColor dot, const QString &title, const QString &detail);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onClick;
};

// The 8-point dot that tells the form's state by its colour.
class FormStatusDot : public QWidget {
    Q_OBJECT
public:
    FormStatusDot(VeskColor color, QWidget *parent = nullptr);
    VeskColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VeskColor m_color;
};
