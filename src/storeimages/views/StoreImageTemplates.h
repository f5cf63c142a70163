#pragma once

#include "ui/VeskSidewaysScroll.h"

#include <QAbstractButton>
#include <QSizeF>

#include <functional>

// One empty placeholder frame for a store picture not added yet: dashed, rounded, shaped like
// the picture the store requires, with a plus, a title and the required size. Clicking it opens
// the caller's file picker.
class StoreImageTemplate : public QAbstractButton {
    Q_OBJECT
public:
    StoreImageTemplate(QSizeF size, double cornerRadius, QString title, QString subtitle, bool enabled,
                       QWidget *parent = nullptr);

    QSizeF frameSize() const { return m_size; }
    double cornerRadius() const { return m_cornerRadius; }
    QString title() const { return m_title; }
    bool isHighlighted() const { return m_hovered && isEnabled(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QSizeF m_size;
    double m_cornerRadius;
    QString m_title;
    QString m_subtitle;
    bool m_hovered = false;
};

// A row of placeholder frames shown where a language has no picture of the kind being edited;
// wider than its place, it scrolls sideways under the wheel or a touchpad.
class StoreImageTemplates : public VeskSidewaysScroll {
    Q_OBJECT
public:
    struct Frame {
        QSizeF size;
        double cornerRadius = 0;
        friend bool operator==(const Frame &, const Frame &) = default;
    };
    // Portrait (below 0.95) 300 high; landscape (above 1.05) 360 wide, 440 above 1.9; else a
    // 200 square. The corner radius is the shorter side × cornerRatio.
    static Frame frameSize(double aspect, double cornerRatio);

    // title: the title of the frame numbered n, counted from 1 as the store counts its pictures.
    StoreImageTemplates(double aspect, int count, double cornerRatio, std::function<QString(int)> title,
                        const QString &subtitle, bool enabled, std::function<void()> action,
                        QWidget *parent = nullptr);

    QList<StoreImageTemplate *> frames() const;
};
