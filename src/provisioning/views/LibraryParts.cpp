#include "provisioning/views/LibraryParts.h"

#include "kit/VeskTextScale.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskWrappedText.h"
#include "ui/WidgetBox.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

LibraryFill::LibraryFill(VeskTint fill, QWidget *parent) : QWidget(parent), m_fill(fill) {}

void LibraryFill::setShape(double radius, std::optional<VeskTint> stroke, double strokeWidth) {
    m_radius = radius;
    m_stroke = stroke;
    m_strokeWidth = strokeWidth;
    update();
}

void LibraryFill::setFill(VeskTint fill) {
    m_fill = fill;
    update();
}

void LibraryFill::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(m_strokeWidth / 2, m_strokeWidth / 2, -m_strokeWidth / 2,
                                               -m_strokeWidth / 2);
    if (m_radius <= 0 && !m_stroke) {
        painter.fillRect(rect(), m_fill.resolve());
        return;
    }
    const QPainterPath shape = VeskStyle::rounded(box, m_radius);
    painter.fillPath(shape, m_fill.resolve());
    if (m_stroke) {
        painter.setPen(QPen(m_stroke->resolve(), m_strokeWidth));
        painter.drawPath(shape);
    }
}

namespace LibraryParts {

QWidget *divider(QWidget *parent) {
    auto *line = new LibraryFill(VeskColor::hairline, parent);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QVBoxLayout *column(QWidget *owner, int spacing, int margin) {
    return WidgetBox::columnLayout(spacing, owner, QMargins(margin, margin, margin, margin));
}

QHBoxLayout *row(int spacing) { return WidgetBox::rowLayout(spacing); }

QHBoxLayout *headerBar(QWidget *parent, const QString &name, int spacing, QWidget **bar) {
    auto *header = new LibraryFill(VeskColor::surface, parent);
    header->setObjectName(name);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(spacing);
    // At large text sizes the bar grows with its items rather than cutting them.
    VeskStyle::follow(header, [header] { header->setFixedHeight(std::max(52, header->layout()->minimumSize().height())); });
    *bar = header;
    return row;
}

QWidget *infoRow(const QString &label, const QString &value, bool monospaced, VeskTint color, QWidget *parent) {
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *key = new VeskLabel(label, 12, QFont::Medium, VeskColor::inkSecondary, line);
    key->setObjectName(QStringLiteral("infoRowLabel"));
    key->setWrap(true);
    VeskStyle::follow(key, [key] { key->setFixedWidth(VeskTextScale::scaledHeight(88)); });
    // A UUID or a bundle ID has no space to break at: it wraps anywhere rather than widening the
    // column past the window at large text sizes.
    QWidget *text = monospaced ? static_cast<QWidget *>(new VeskWrappedText(value, 12, true, color, 0, line))
                               : new VeskSelectableText(value, 12.5, QFont::Normal, color, line);
    text->setObjectName(QStringLiteral("infoRowValue"));
    layout->addWidget(key, 0, Qt::AlignTop);
    layout->addWidget(text, 1, Qt::AlignTop);
    return line;
}

} // namespace LibraryParts
