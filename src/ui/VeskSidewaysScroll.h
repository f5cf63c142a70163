#pragma once

#include <QScrollArea>

// A row that scrolls sideways without scroll bars (a row of filter chips): as high as its
// content, as wide as its place, and the mouse wheel or a touchpad moves it left and right.
class VeskSidewaysScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit VeskSidewaysScroll(QWidget *content, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
};
