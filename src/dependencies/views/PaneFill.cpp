#include "dependencies/views/PaneFill.h"

#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

PaneFill::PaneFill(VeskColor color, double radius, QWidget *parent) : QWidget(parent), m_color(color), m_radius(radius) {}

PaneFill::PaneFill(VeskColor color, double radius, VeskColor stroke, QWidget *parent)
    : QWidget(parent), m_color(color), m_radius(radius), m_stroke(stroke) {}

void PaneFill::setShown(bool shown) {
    m_shown = shown;
    update();
}

void PaneFill::setWidthRange(int minimum, int preferred) {
    m_preferredWidth = preferred;
    setMinimumWidth(minimum);
    setMaximumWidth(preferred);
    updateGeometry();
}

QSize PaneFill::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (m_preferredWidth)
        hint.setWidth(*m_preferredWidth);
    return hint;
}

QVBoxLayout *PaneFill::column(QWidget *host, int spacing, const QMargins &margins) {
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return layout;
}

PaneFill::DetailFrame PaneFill::detailFrame(QWidget *pane) {
    auto *row = new QHBoxLayout(pane);
    row->setContentsMargins(28, 14, 28, 14);
    row->setSpacing(20);
    // Each side is aligned to the top by itself; aligning the row would give it the height of its
    // hint, measured at its widest, and cut a text that wraps at the width the pane really has.
    auto *left = new QWidget(pane);
    QVBoxLayout *leftColumn = column(left, 8);
    row->addWidget(left, 1, Qt::AlignTop);
    return {row, left, leftColumn};
}

void PaneFill::paintEvent(QPaintEvent *) {
    if (!m_shown)
        return;
    QPainter p(this);
    if (m_radius <= 0) {
        p.fillRect(rect(), VeskPalette::resolve(m_color));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (m_stroke) {
        VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius),
                                 VeskPalette::resolve(m_color), VeskPalette::resolve(*m_stroke));
        return;
    }
    p.fillPath(VeskStyle::rounded(QRectF(rect()), m_radius), VeskPalette::resolve(m_color));
}
