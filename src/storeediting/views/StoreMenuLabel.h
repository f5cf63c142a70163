#pragma once

#include <QAbstractButton>
#include <QPoint>

class QHBoxLayout;

// A label with a pop-up menu under it: its children are the label, the whole rectangle is the
// hit area, and a press opens the menu the owner fills at that moment.
class StoreMenuLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit StoreMenuLabel(QWidget *parent = nullptr);
    QHBoxLayout *row() const { return m_row; }
    // The call-to-action look: an accent-soft capsule with an accent outline.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_row;
    bool m_highlighted = false;
};
