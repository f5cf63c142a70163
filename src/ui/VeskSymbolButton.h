#pragma once

#include "kit/VeskPalette.h"

#include <QAbstractButton>
#include <QFont>

#include <functional>

// A symbol on its own as a plain, borderless button (a row's "folder" button, a small refresh);
// slightly faded while pressed, faded when disabled. A screen reader names it by its tooltip
// unless it is given a name of its own (VeskAccessible).
class VeskSymbolButton : public QAbstractButton {
    Q_OBJECT
public:
    VeskSymbolButton(QString symbol, double points, QFont::Weight weight, VeskTint color, QWidget *parent = nullptr);

    // A secondary-ink button with its state, tooltip (escaped) and action set in one go.
    static VeskSymbolButton *make(const QString &symbol, double points, QFont::Weight weight, bool enabled,
                                  const QString &help, std::function<void()> action);

    const QString &symbol() const { return m_symbol; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    double m_points;
    QFont::Weight m_weight;
    VeskTint m_color;
};
