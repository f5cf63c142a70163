#include "inspection/views/ExplainInfoButton.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

VeskLabel *wrapped(const QString &text, double points, QFont::Weight weight, VeskTint color) {
    auto *label = new VeskLabel(text, points, weight, color);
    label->setWrap(true);
    return label;
}

QWidget *bulletRow(const QString &text) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new VeskLabel(QStringLiteral("•"), 12, QFont::Normal, VeskColor::inkTertiary), 0, Qt::AlignTop);
    layout->addWidget(wrapped(text, 12, QFont::Normal, VeskColor::inkSecondary), 1);
    return row;
}

// The caution line on the warn colour at 10 %.
class CautionBox : public QWidget {
public:
    explicit CautionBox(const QString &text) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(6);
        auto *mark = new QWidget;
        mark->setFixedSize(14, 14);
        m_mark = mark;
        layout->addWidget(mark, 0, Qt::AlignTop);
        layout->addWidget(wrapped(text, 12, QFont::Normal, VeskColor::warn), 1);
        mark->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(rect(), 6), VeskPalette::resolve(VeskColor::warn, 0.10),
                                 Qt::transparent);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_mark && event->type() == QEvent::Paint) {
            QPainter painter(m_mark);
            const double side = 11 * VeskTextScale::factor();
            VeskSymbol::paint(painter, QStringLiteral("exclamationmark.triangle.fill"),
                              QRectF((m_mark->width() - side) / 2, (m_mark->height() - side) / 2, side, side),
                              VeskPalette::warn());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget *m_mark;
};

} // namespace

InspectionExplanationView::InspectionExplanationView(const InspectionExplanation &explanation, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto *header = new QVBoxLayout;
    header->setSpacing(3);
    header->addWidget(wrapped(explanation.title, 14, QFont::DemiBold, VeskColor::ink));
    if (explanation.code && *explanation.code != explanation.title) {
        auto *code = new VeskSelectableText(*explanation.code, 11, QFont::Normal, VeskColor::inkTertiary);
        code->setFontSpec(11, QFont::Normal, true);
        header->addWidget(code);
    }
    column->addLayout(header);
    column->addWidget(wrapped(explanation.summary, 12.5, QFont::Normal, VeskColor::ink));
    if (!explanation.details.isEmpty()) {
        auto *details = new QVBoxLayout;
        details->setSpacing(5);
        for (const QString &line : explanation.details)
            details->addWidget(bulletRow(line));
        column->addLayout(details);
    }
    if (explanation.caution)
        column->addWidget(new CautionBox(*explanation.caution));
    setFixedWidth(380);
}

ExplainInfoButton::ExplainInfoButton(InspectionExplanation explanation, QWidget *parent)
    : QAbstractButton(parent), m_explanation(std::move(explanation)) {
    setToolTip(tr("설명 보기"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &ExplainInfoButton::toggle);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QSize ExplainInfoButton::sizeHint() const {
    const int side = int(std::ceil(12 * VeskTextScale::factor() * 1.3));
    return {side, side};
}

void ExplainInfoButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double side = 12 * VeskTextScale::factor();
    VeskSymbol::paint(painter, QStringLiteral("info.circle"),
                      QRectF((width() - side) / 2, (height() - side) / 2, side, side), VeskPalette::inkTertiary());
}

void ExplainInfoButton::toggle() {
    if (isPresented()) {
        m_popover->close();
        return;
    }
    // A popup closes itself on an outside click; it is rebuilt on each opening so it follows the
    // text size and theme of the moment.
    auto *frame = new QFrame(this, Qt::Popup);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The press that closes the popover is not replayed, so pressing this button again closes it
    // instead of opening it anew.
    frame->setAttribute(Qt::WA_NoMouseReplay);
    frame->setObjectName(QStringLiteral("ExplanationPopover"));
    VeskStyle::follow(frame, [frame] {
        frame->setStyleSheet(QStringLiteral("#ExplanationPopover { background: %1; border: 1px solid %2; border-radius: 8px; }")
                                 .arg(VeskPalette::surface().name(QColor::HexArgb), VeskPalette::hairline().name(QColor::HexArgb)));
    });
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *content = new InspectionExplanationView(m_explanation);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    const int contentHeight =
        content->hasHeightForWidth() ? content->heightForWidth(380) : content->sizeHint().height();
    frame->resize(380 + 2, std::min(460, contentHeight) + 2);
    QPoint at = mapToGlobal(QPoint(width() / 2 - frame->width() / 2, this->height() + 4));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - frame->width())));
    }
    frame->move(at);
    m_popover = frame;
    frame->show();
}
