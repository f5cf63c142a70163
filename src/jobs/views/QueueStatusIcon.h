#pragma once

#include <QWidget>

// The queue button's icon: a list symbol, or circling arrows in accent while a build runs, with
// a badge of running plus queued jobs ("9+" from 10) on accent while running, else on warn.
class QueueStatusIcon : public QWidget {
    Q_OBJECT
public:
    explicit QueueStatusIcon(QWidget *parent = nullptr);

    void setCounts(int running, int queued);
    int running() const { return m_running; }
    int queued() const { return m_queued; }

    QString symbolName() const;
    // Empty when no badge is shown.
    QString badgeText() const;
    bool badgeOnAccent() const { return m_running > 0; }
    QString helpText() const;

    // Room for the symbol and the badge that sticks out at its top-trailing corner.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_running = 0;
    int m_queued = 0;
};
