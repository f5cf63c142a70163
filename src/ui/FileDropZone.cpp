#include "ui/FileDropZone.h"

#include "kit/VeskPalette.h"
#include "ui/DroppedFiles.h"
#include "ui/VeskStyle.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPainter>
#include <QPainterPath>

FileDropZone::FileDropZone(double cornerRadius, Outline outline, QWidget *parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_outline(outline) {
    setAcceptDrops(true);
    VeskStyle::follow(this);
}

void FileDropZone::setHasFile(bool hasFile) {
    m_hasFile = hasFile;
    update();
}

void FileDropZone::setTargeted(bool targeted) {
    if (m_targeted == targeted)
        return;
    m_targeted = targeted;
    update();
}

void FileDropZone::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = m_targeted ? 1.5 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const QPainterPath shape = VeskStyle::rounded(box, m_cornerRadius);
    painter.fillPath(shape, m_targeted ? VeskPalette::accentSoft() : VeskPalette::surface());
    QPen pen(m_targeted ? VeskPalette::accent() : VeskPalette::hairline(), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (m_outline == Outline::dashedUntilFilled && !m_hasFile)
        pen.setDashPattern({6 / width, 4 / width}); // dash lengths are in pen widths
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void FileDropZone::dragEnterEvent(QDragEnterEvent *event) {
    if (!DroppedFiles::loadDroppedFileURL(event->mimeData()))
        return;
    event->acceptProposedAction();
    setTargeted(true);
}

void FileDropZone::dragLeaveEvent(QDragLeaveEvent *) { setTargeted(false); }

void FileDropZone::dropEvent(QDropEvent *event) {
    setTargeted(false);
    const std::optional<QString> path = DroppedFiles::loadDroppedFileURL(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    emit fileDropped(*path);
}
