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
