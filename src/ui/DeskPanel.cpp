#include "ui/DeskPanel.h"

#include "kit/VeskPalette.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

DeskPanel::DeskPanel(const QString &title, QWidget *accessory, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QWidget(this);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(18, 12, 18, 12);
    header->setSpacing(8);
    m_title = new VeskLabel(title, 13, QFont::DemiBold, VeskColor::ink, m_header);
    header->addWidget(m_title);
    header->addStretch();
    if (accessory) {
        accessory->setParent(m_header);
        header->addWidget(accessory);
    }
    layout->addWidget(m_header);
    // The hairline under the header is painted; this spacer keeps its row.
    layout->addSpacing(1);
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(16, 16, 16, 16);
    m_content->setSpacing(8);
    layout->addLayout(m_content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

DeskPanel *DeskPanel::wrapping(const QString &title, QWidget *accessory, QWidget *content, QWidget *parent) {
    auto *panel = new DeskPanel(title, accessory, parent);
    content->setParent(panel);
    panel->addContent(content);
    return panel;
}

QString DeskPanel::title() const { return m_title->text(); }

void DeskPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    painter.fillPath(shape, VeskPalette::surface());
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, width(), m_header->height()), VeskPalette::resolve(VeskColor::sunken, 0.55));
    painter.fillRect(QRectF(0, m_header->height(), width(), 1), VeskPalette::hairline());
    painter.restore();
    painter.setPen(QPen(VeskPalette::hairline(), 1));
    painter.drawPath(shape);
}
