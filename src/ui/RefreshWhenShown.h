#pragma once

#include <QObject>

#include <functional>

class QWidget;

// A part of a page that redraws from a controller's signals, but only where it can be seen:
// request() runs the refresh at once while the widget is on screen, or while its window has not
// been shown (a page built and read before it is shown still reads as current); otherwise it
// notes that the refresh is owed and runs it once, just before the widget next comes on screen.
// A section that waits behind another in a stack then costs nothing as the signals go by, however
// many of them a switch of app or version sends.
class RefreshWhenShown : public QObject {
public:
    RefreshWhenShown(QWidget *widget, std::function<void()> refresh);

    void request();
    bool isOwed() const { return m_owed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    std::function<void()> m_refresh;
    bool m_owed = false;
};
