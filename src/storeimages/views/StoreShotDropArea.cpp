#include "storeimages/views/StoreShotDropArea.h"

#include "kit/VeskPalette.h"
#include "ui/DroppedFiles.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

// The dashed frame and its capsule label, over the shots, never in the way of the pointer.
class StoreShotDropOverlay : public QWidget {
public:
    explicit StoreShotDropOverlay(StoreShotDropArea *area) : QWidget(area), m_area(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
        hide();
        m_fade.setDuration(150);
        m_fade.setEasingCurve(QEasingCurve::InOutQuad);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(&m_fade, &QVariantAnimation::finished, this, [this] {
            if (!m_shown) hide();
        });
    }
    // Fades in or out.
    void setShown(bool shown) {
        m_shown = shown;
        if (shown) show();
        m_fade.stop();
        m_fade.setStartValue(m_fade.currentValue().isValid() ? m_fade.currentValue() : QVariant(0.0));
        m_fade.setEndValue(shown ? 1.0 : 0.0);
        m_fade.start();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_fade.currentValue().isValid() ? m_fade.currentValue().toDouble() : 1.0);
        const QColor tint = m_area->overlayAcceptable() ? VeskPalette::accent() : VeskPalette::bad();
        const QRectF box = QRectF(rect()).adjusted(9, 9, -9, -9);
        const QPainterPath shape = VeskStyle::rounded(box, 12);
        QColor fill = tint;
        fill.setAlphaF(0.08);
        painter.fillPath(shape, fill);
        QPen pen(tint, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({4, 2.5}); // 8 on, 5 off at a width of 2
        painter.setPen(pen);
        painter.drawPath(shape);
        const QFont font = VeskFont::scaled(13, QFont::DemiBold);
        const QString text = m_area->overlayText();
        const QFontMetricsF metrics(font);
        const double width = std::min(metrics.horizontalAdvance(text) + 28, box.width() - 16);
        const double height = metrics.height() + 16;
        const QRectF label(box.center() - QPointF(width / 2, height / 2), QSizeF(width, height));
        painter.setPen(Qt::NoPen);
        painter.fillPath(VeskStyle::capsule(label), VeskPalette::surface());
        painter.setFont(font);
        painter.setPen(tint);
        painter.drawText(label.adjusted(14, 0, -14, 0), Qt::AlignCenter,
                         metrics.elidedText(text, Qt::ElideRight, label.width() - 28));
    }

private:
    StoreShotDropArea *m_area;
    QVariantAnimation m_fade;
    bool m_shown = false;
};

} // namespace

StoreShotDropArea::StoreShotDropArea(std::function<bool()> acceptable, std::function<QString(bool)> label,
                                     QWidget *parent)
    : QWidget(parent), m_acceptable(std::move(acceptable)), m_label(std::move(label)) {
    setAcceptDrops(true);
    m_content = new QVBoxLayout(this);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    m_overlay = new StoreShotDropOverlay(this);
}

QString StoreShotDropArea::overlayText() const {
    return m_label ? m_label(overlayAcceptable()) : QString();
}

bool StoreShotDropArea::overlayAcceptable() const {
    return m_acceptable && m_acceptable();
}

void StoreShotDropArea::setTargeted(bool targeted) {
    if (m_targeted == targeted) return;
    m_targeted = targeted;
    m_overlay->setGeometry(rect());
    static_cast<StoreShotDropOverlay *>(m_overlay)->setShown(targeted);
    m_overlay->raise();
}

void StoreShotDropArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_overlay->setGeometry(rect());
}

void StoreShotDropArea::dragEnterEvent(QDragEnterEvent *event) {
    if (DroppedFiles::loadDroppedFileURLs(event->mimeData()).isEmpty()) return event->ignore();
    // Taken even when it cannot be dropped, so the frame can say why.
    event->acceptProposedAction();
    setTargeted(true);
}

void StoreShotDropArea::dragMoveEvent(QDragMoveEvent *event) {
    event->setAccepted(overlayAcceptable());
}

void StoreShotDropArea::dragLeaveEvent(QDragLeaveEvent *) {
    setTargeted(false);
}

void StoreShotDropArea::dropEvent(QDropEvent *event) {
    setTargeted(false);
    const QStringList paths = DroppedFiles::loadDroppedFileURLs(event->mimeData());
    if (paths.isEmpty() || !overlayAcceptable()) return event->ignore();
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void StoreShotDropArea::openFilePanel(QWidget *parent, const QString &title, bool several,
                                      std::function<void(const QStringList &paths)> chosen) {
    auto *panel = new QFileDialog(parent, title);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    panel->setNameFilter(tr("PNG · JPEG 이미지 (*.png *.jpg *.jpeg)"));
    // The parent is the context: a panel outliving its page tells no one.
    connect(panel, &QFileDialog::filesSelected, parent, [chosen = std::move(chosen)](const QStringList &paths) {
        if (!paths.isEmpty()) chosen(paths);
    });
    panel->open();
}
