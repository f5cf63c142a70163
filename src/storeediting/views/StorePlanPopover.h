#pragma once

#include <QFrame>

// The plan popover of both listing editors: the plan panel under the button that opens it. It is
// built anew each time it opens, deletes itself when closed and closes when the user clicks
// elsewhere or presses Escape.
class StorePlanPopover : public QFrame {
    Q_OBJECT
public:
    explicit StorePlanPopover(QWidget *panel, QWidget *parent = nullptr);
    QWidget *panel() const { return m_panel; }
    // Below the anchor and inside the anchor's window: moved left (or up) where the window ends,
    // and narrowed where the window is narrower than the plan.
    void showFor(QWidget *anchor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_panel;
};
