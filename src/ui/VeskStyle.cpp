#include "ui/VeskStyle.h"

#include "kit/VeskSettings.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace VeskStyle {

void follow(QWidget *widget, std::function<void()> apply) {
    if (apply)
        apply();
    QObject::connect(&VeskSettings::instance(), &VeskSettings::styleChanged, widget, [widget, apply] {
        if (apply)
            apply();
        widget->updateGeometry();
        widget->update();
    });
}

namespace {

// Holds a text-scale change back for a hidden widget until it is shown again, and, for one that
// waits for its view, for a widget scrolled out of sight until it is next painted.
class TextSizeFollower : public QObject {
public:
    TextSizeFollower(QWidget *widget, std::function<void()> apply, bool waitsForView)
        : QObject(widget), m_widget(widget), m_apply(std::move(apply)), m_waitsForView(waitsForView) {
        m_apply();
        widget->installEventFilter(this);
        // A scroll area draws what it holds in its viewport, which is painted without its frame.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget); area && m_waitsForView)
            area->viewport()->installEventFilter(this);
        QObject::connect(&VeskSettings::instance(), &VeskSettings::textScaleChanged, this, [this] {
            if (isInSight())
                take();
            else
                m_pending = true;
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (m_pending) {
            // Before the widget is laid out and painted in its new place; one that waits for its
            // view takes the change only when it is painted, which a widget out of sight is not,
            // before it draws anything at the old size.
            if (event->type() == (m_waitsForView ? QEvent::Paint : QEvent::Show)
                && (watched == m_widget || m_waitsForView))
                take();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isInSight() const {
        if (!m_widget->isVisible())
            return false;
        // Clipped by every scroll area above it: off the page the region is empty.
        return !m_waitsForView || !m_widget->visibleRegion().isEmpty();
    }

    void take() {
        m_pending = false;
        m_apply();
        m_widget->updateGeometry();
        m_widget->update();
    }

    QWidget *m_widget;
    std::function<void()> m_apply;
    bool m_waitsForView;
    bool m_pending = false;
};

} // namespace

void followTextSize(QWidget *widget, std::function<void()> apply) {
    new TextSizeFollower(widget, std::move(apply), false);
}

void followTextSizeInView(QWidget *widget, std::function<void()> apply) {
    new TextSizeFollower(widget, std::move(apply), true);
}

void fitHeight(QWidget *box, double points) {
    QSizePolicy policy = box->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    box->setSizePolicy(policy);
    // A minimum, not a fixed height: the layout gives the box its content's height when that is
    // more.
    follow(box, [box, points] { box->setMinimumHeight(VeskTextScale::scaledHeight(points)); });
}

void fitWidth(QWidget *cell, double points, const QString &sample, std::function<QFont()> font, int padding) {
    follow(cell, [cell, points, sample, font = std::move(font), padding] {
        const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(sample))) + padding;
        cell->setFixedWidth(std::max(VeskTextScale::scaledHeight(points), text));
    });
}

int textHeight(const QFont &font, int padding) {
    return int(std::ceil(QFontMetricsF(font).height())) + padding;
}

QPainterPath rounded(const QRectF &rect, double radius) {
    QPainterPath path;
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath capsule(const QRectF &rect) {
    return rounded(rect, std::min(rect.width(), rect.height()) / 2);
}

QMarginsF shadowExtent(double radius, QPointF offset) {
    return QMarginsF(radius - std::min(0.0, offset.x()) + 1, radius - std::min(0.0, offset.y()) + 1,
                     radius + std::max(0.0, offset.x()) + 1, radius + std::max(0.0, offset.y()) + 1);
}

namespace {

// The grown outlines of one shape's shadow, outermost first. Uniting a stroke with its shape is
// most of a shadow's cost, and a card's shadow is drawn again with the same shape at every paint
// of it: the outlines of the shapes painted last are kept, per painting thread.
// A shadow's key: its numbers, then the shape's elements measured from `from`.
QByteArray shadowKey(const QPainterPath &shape, double radius, QPointF offset, std::initializer_list<double> more = {},
                     QPointF from = {}) {
    QByteArray key;
    key.reserve(int(sizeof(double)) * (3 * shape.elementCount() + 4 + int(more.size())));
    const auto add = [&key](double value) { key.append(reinterpret_cast<const char *>(&value), sizeof value); };
    add(radius);
    add(offset.x());
    add(offset.y());
    add(shape.fillRule());
    for (const double value : more)
        add(value);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        add(element.type);
        add(element.x - from.x());
        add(element.y - from.y());
    }
    return key;
}

QList<QPainterPath> shadowLayers(const QPainterPath &shape, double radius, QPointF offset) {
    const QByteArray key = shadowKey(shape, radius, offset);
    thread_local QCache<QByteArray, QList<QPainterPath>> kept(256);
    if (const QList<QPainterPath> *found = kept.object(key))
        return *found;
    const int layers = std::max(3, int(std::ceil(radius / 1.5)));
    const QPainterPath moved = shape.translated(offset);
    QPainterPathStroker stroker;
    stroker.setJoinStyle(Qt::RoundJoin);
    auto *outlines = new QList<QPainterPath>;
    for (int i = layers; i >= 1; --i) {
        stroker.setWidth(radius * i / layers * 2);
        outlines->append(stroker.createStroke(moved).united(moved));
    }
    const QList<QPainterPath> made = *outlines;
    kept.insert(key, outlines);
    return made;
}

// Layers of growing outline approximate a Gaussian blur; their alphas add up to the colour's.
void paintShadowLayers(QPainter &painter, const QList<QPainterPath> &outlines, const QColor &color) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const int layers = int(outlines.size());
    for (int i = layers; i >= 1; --i) {
        QColor layer = color;
        const double weight = (1.0 - double(i - 1) / layers);
        layer.setAlphaF(color.alphaF() * weight * weight * 2.2 / layers);
        painter.setBrush(layer);
        painter.drawPath(outlines.at(layers - i));
    }
    painter.restore();
}

// A shadow painted once into a picture of its own, at the pixel grid it lands on.
struct ShadowPicture {
    QImage image;
    QPoint origin; // the picture's top left, in device pixels from the shape's pixel
};

// A shadow is a dozen antialiased fills over its whole area, and a card's shadow is painted again
// at every repaint of the card: it is painted once into a picture and blended from it after that.
// The picture is made at the same fraction of a device pixel as the shape stands at, so it holds
// the pixels the layers would paint; where the painter's state could make them differ (a scale
// or rotation, another composition, an opacity the layers would each take), they are painted.
bool drawShadowPicture(QPainter &painter, const QPainterPath &shape, const QColor &color, double radius, QPointF offset) {
    const QTransform device = painter.deviceTransform();
    const double scale = device.m11();
    if (painter.worldTransform().type() > QTransform::TxTranslate || device.type() > QTransform::TxScale ||
        scale <= 0 || !qFuzzyCompare(scale, device.m22()) || painter.opacity() < 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QRectF bounds = shape.boundingRect();
    const QPointF corner = device.map(bounds.topLeft());
    const QPoint pixel(int(std::floor(corner.x())), int(std::floor(corner.y())));
    // In sixteenths of a pixel: finer than antialiasing tells apart.
    const QPointF fraction(std::round((corner.x() - pixel.x()) * 16) / 16, std::round((corner.y() - pixel.y()) * 16) / 16);

    const QByteArray key = shadowKey(shape, radius, offset,
                                     {color.redF(), color.greenF(), color.blueF(), color.alphaF(), scale, fraction.x(), fraction.y(),
                                      double(painter.testRenderHint(QPainter::Antialiasing))},
                                     bounds.topLeft());
    // Per painting thread, as the outlines: a few dozen cards' shadows.
    thread_local QCache<QByteArray, ShadowPicture> kept(16 * 1024);
    const ShadowPicture *picture = kept.object(key);
    if (!picture) {
        const QList<QPainterPath> outlines = shadowLayers(shape, radius, offset);
        QRectF covered;
        for (const QPainterPath &outline : outlines)
            covered |= outline.boundingRect();
        // Where the shape's corner stands at `fraction`, one pixel spare on each side for the
        // antialiased edge.
        const QTransform place = QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(scale, scale) *
                                 QTransform::fromTranslate(fraction.x(), fraction.y());
        const QRectF area = place.mapRect(covered);
        const QPoint origin(int(std::floor(area.left())) - 1, int(std::floor(area.top())) - 1);
        const QSize size(int(std::ceil(area.right())) + 1 - origin.x(), int(std::ceil(area.bottom())) + 1 - origin.y());
        if (size.isEmpty() || qint64(size.width()) * size.height() > 4096 * 4096)
            return false;
        auto *made = new ShadowPicture{QImage(size, QImage::Format_ARGB32_Premultiplied), origin};
        made->image.fill(Qt::transparent);
        {
            QPainter layers(&made->image);
            layers.setRenderHints(painter.renderHints());
            layers.setTransform(place * QTransform::fromTranslate(-origin.x(), -origin.y()));
            paintShadowLayers(layers, outlines, color);
        }
        const int cost = std::max(1, int(made->image.sizeInBytes() / 1024));
        if (!kept.insert(key, made, cost))
            return false; // larger than the whole cache: painted directly
        picture = kept.object(key);
        if (!picture)
            return false;
    }
    // Drawn pixel for pixel: at the device pixel the shape's corner falls in, without the world's
    // offset (which is in `device` already) scaling it again.
    painter.save();
    painter.setWorldTransform(QTransform());
    const QTransform unscaled = painter.deviceTransform();
    const bool aligned = unscaled.type() <= QTransform::TxScale && qFuzzyCompare(unscaled.m11(), scale);
    if (aligned) {
        QImage image = picture->image;
        image.setDevicePixelRatio(scale);
        painter.drawImage(unscaled.inverted().map(QPointF(pixel + picture->origin)), image);
    }
    painter.restore();
    return aligned;
}

} // namespace

void shadow(QPainter &painter, const QPainterPath &shape, const QColor &color, double radius, QPointF offset) {
    if (radius <= 0 || color.alpha() == 0)
        return;
    if (!drawShadowPicture(painter, shape, color, radius, offset))
        paintShadowLayers(painter, shadowLayers(shape, radius, offset), color);
}

void fillAndStroke(QPainter &painter, const QPainterPath &shape, const QColor &fill, const QColor &stroke, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);
    if (stroke.alpha() > 0 && width > 0) {
        QPen pen(stroke, width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    painter.restore();
}

void markLayer(QWidget *widget) {
    widget->setProperty("veskLayer", true);
}

bool isLayer(const QWidget *widget) {
    return widget->property("veskLayer").toBool();
}

void setTextColor(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void followText(QWidget *widget, double points, std::optional<VeskTint> color) {
    follow(widget, [widget, points, color] {
        widget->setFont(VeskFont::scaled(points));
        if (color) setTextColor(widget, color->resolve());
    });
}

} // namespace VeskStyle
