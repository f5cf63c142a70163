#include "releaseform/views/FormStatusBox.h"

#include "kit/VeskTextScale.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPressable.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

FormStatusBox::FormStatusBox(std::function<void()> onClick, QWidget *parent) : QWidget(parent), m_onClick(std::move(onClick)) {
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("statusChip"));
    VeskPressable::apply(this, QString(), [this] {
        if (m_onClick)
            m_onClick();
    });
}

void FormStatusBox::showState(bool busy, VeskColor dot, const QString &title, const QString &detail) {
    auto *row = qobject_cast<QHBoxLayout *>(layout());
    if (!row)
        row = new QHBoxLayout(this);
    LayoutEmptying::empty(row, LayoutEmptying::Disposal::now);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(8);
    if (busy)
        row->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, this));
    else
        row->addWidget(new FormStatusDot(dot, this));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    const int detailWidth = static_cast<int>(std::lround(320 * VeskTextScale::factor()));
    auto *titleLabel = new VeskLabel(title, 12.5, QFont::DemiBold, VeskColor::ink, this);
    titleLabel->setObjectName(QStringLiteral("statusTitle"));
    // As wide as the longest detail line may be, whatever the state says now: the build button
    // beside the box stays put as the state turns ready.
    titleLabel->setMinimumWidth(detailWidth);
    lines->addWidget(titleLabel);
    if (!detail.isEmpty()) {
        auto *detailLabel = new VeskLabel(detail, 11, QFont::Normal, VeskColor::inkTertiary, this);
        detailLabel->setObjectName(QStringLiteral("statusDetail"));
        // The detail is a sentence (what failed, what the machine lacks): it wraps under the
        // title rather than lose its end, in a language that runs longer than Korean too.
        detailLabel->setWrap(true);
        detailLabel->setMaximumWidth(detailWidth);
        lines->addWidget(detailLabel);
    }
    row->addLayout(lines);
    // What the rows hold is shown now rather than once the layout gets to it; the focus ring beside
    // them keeps the state the focus gave it.
    for (QLayout *part : {static_cast<QLayout *>(row), static_cast<QLayout *>(lines)})
        for (int i = 0; i < part->count(); ++i)
            if (QWidget *widget = part->itemAt(i)->widget()) widget->show();
    const QString open = tr("클릭하면 작업 대기열을 엽니다");
    setToolTip(detail.isEmpty() ? open : detail + QLatin1Char('\n') + open);
}

void FormStatusBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(shape, VeskPalette::surface());
    painter.setPen(QPen(VeskPalette::hairline(), 1));
    painter.drawPath(shape);
}

void FormStatusBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}

FormStatusDot::FormStatusDot(VeskColor color, QWidget *parent) : QWidget(parent), m_color(color) { setFixedSize(8, 8); }

void FormStatusDot::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::resolve(m_color));
    painter.drawEllipse(QRectF(rect()));
}
