#include "ui/DeskPanel.h"

#include "kit/VeskPalette.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// The hairline under the header, in the palette's separator colour.
class Hairline : public QWidget {
public:
    explicit Hairline(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::hairline()); }
};

} // namespace

DeskPanel::DeskPanel(const QString &title, QWidget *accessory, QWidget *parent) : QWidget(parent) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, 10, 14, 10);
    header->setSpacing(8);
    m_title = new VeskLabel(title, 13, QFont::DemiBold, VeskColor::ink, this);
    header->addWidget(m_title);
    header->addStretch(1);
    if (accessory)
        header->addWidget(accessory);
    outer->addLayout(header);
    m_divider = new Hairline(this);
    outer->addWidget(m_divider);
    m_content = new QVBoxLayout;
    m_content->setContentsMargins(14, 12, 14, 14);
    m_content->setSpacing(8);
    outer->addLayout(m_content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void DeskPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8),
                             VeskPalette::surface(), VeskPalette::hairline());
}
