#include "ui/VeskSymbol.h"

#include "kit/VeskSymbolMap.h"
#include "kit/VeskTextScale.h"

#include <QCache>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>
#include <unordered_map>

Q_LOGGING_CATEGORY(lcSymbols, "dovenrik.symbols")

namespace {

// Stroke widths on the icons' 24-unit grid. The set draws at 2; lighter and heavier text
// weights get thinner and thicker strokes so a symbol matches the text beside it.
double strokeWidthFor(QFont::Weight weight) {
    if (weight >= QFont::Bold)
        return 2.5;
    if (weight >= QFont::DemiBold)
        return 2.25;
    if (weight >= QFont::Medium)
        return 2.0;
    return 1.75;
}

class Registry {
public:
    Registry() : m_tinted(400) {
        QFile file(QStringLiteral(":/symbols/symbol-map.txt"));
        if (file.open(QIODevice::ReadOnly))
            m_map = VeskSymbolMap::parse(QString::fromUtf8(file.readAll()));
        else
            m_problems << QStringLiteral("the symbol table :/symbols/symbol-map.txt is missing");
        m_problems << m_map.problems();
        for (const QString &problem : std::as_const(m_problems))
            qCWarning(lcSymbols) << "symbol table:" << problem;
    }

    QMutex lock;

    const VeskSymbolMap &map() const { return m_map; }
    const QStringList &problems() const { return m_problems; }
    QStringList unknown;

    // The icon drawn in white at size px with the weight's strokes; tinted copies are cached.
    QImage tinted(const QString &icon, int px, const QColor &color, QFont::Weight weight) {
        const double stroke = strokeWidthFor(weight);
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(icon).arg(px).arg(color.rgba()).arg(stroke);
        if (const QImage *cached = m_tinted.object(key))
            return *cached;
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (QSvgRenderer *renderer = rendererFor(icon, stroke)) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer->render(&painter, QRectF(0, 0, px, px));
            // The icon's own colour is dropped: only its coverage stays, filled with the caller's.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), color);
        }
        m_tinted.insert(key, new QImage(image), 1);
        return image;
    }

private:
    QSvgRenderer *rendererFor(const QString &icon, double stroke) {
        const QString key = icon + QLatin1Char('|') + QString::number(stroke);
        if (auto found = m_renderers.find(key); found != m_renderers.end())
            return found->second.get();
        QFile file(QStringLiteral(":/symbols/tabler/%1.svg").arg(icon));
        std::unique_ptr<QSvgRenderer> renderer;
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray svg = file.readAll();
            // Outline icons carry one stroke width on their root element.
            svg.replace(QByteArrayLiteral("stroke-width=\"2\""),
                        QByteArrayLiteral("stroke-width=\"") + QByteArray::number(stroke) + '"');
            renderer = std::make_unique<QSvgRenderer>(svg);
            if (!renderer->isValid()) {
                qCWarning(lcSymbols) << "unreadable icon" << icon;
                renderer.reset();
            }
        } else {
            qCWarning(lcSymbols) << "icon file missing:" << icon << "(run scripts/refresh-symbols.sh)";
        }
        QSvgRenderer *result = renderer.get();
        m_renderers.emplace(key, std::move(renderer));
        return result;
    }

    VeskSymbolMap m_map;
    QStringList m_problems;
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> m_renderers;
    QCache<QString, QImage> m_tinted;
};

Registry &registry() {
    static Registry instance;
    return instance;
}

std::optional<QString> lookUp(Registry &r, const QString &name) {
    std::optional<QString> icon = r.map().iconFor(name);
    if (!icon && !r.unknown.contains(name)) {
        r.unknown << name;
        qCWarning(lcSymbols) << "no icon bound to the symbol" << name << "in resources/symbols/symbol-map.txt";
    }
    return icon;
}

qreal applicationRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

namespace VeskSymbol {

void paint(QPainter &painter, const QString &name, const QRectF &box, const QColor &color, QFont::Weight weight) {
    const double side = std::min(box.width(), box.height());
    if (side <= 0)
        return;
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    Registry &r = registry();
    QImage image;
    {
        QMutexLocker locker(&r.lock);
        const std::optional<QString> icon = lookUp(r, name);
        if (icon) {
            // Drawn at the device's pixel size, so the strokes stay sharp under scaling.
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            const double scale = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
            const int px = std::max(1, int(std::ceil(side * ratio * (scale > 0 ? scale : 1.0))));
            image = r.tinted(*icon, px, color, weight);
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image.isNull()) {
        painter.drawImage(square, image);
    } else {
        QPen pen(color, std::max(1.0, side * 0.08));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF inner = square.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
        painter.drawRoundedRect(inner, side * 0.08, side * 0.08);
    }
    painter.restore();
}

QPixmap pixmap(const QString &name, double side, const QColor &color, QFont::Weight weight, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : applicationRatio();
    const int px = std::max(1, int(std::ceil(side * ratio)));
    QPixmap result(px, px);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(painter, name, QRectF(0, 0, px, px), color, weight);
    painter.end();
    result.setDevicePixelRatio(ratio);
    return result;
}

QIcon icon(const QString &name, const QColor &color, int side) {
    QIcon result;
    for (qreal ratio : {1.0, 2.0})
        result.addPixmap(pixmap(name, side, color, QFont::Medium, ratio));
    return result;
}

double sideFor(double points, bool scaled) {
    return scaled ? points * VeskTextScale::factor() : points;
}

bool has(const QString &name) {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.map().contains(name);
}

QStringList names() {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    QStringList result;
    for (const VeskSymbolMap::Binding &binding : r.map().bindings())
        result << binding.name;
    return result;
}

QString iconFor(const QString &name) {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.map().iconFor(name).value_or(QString());
}

QStringList unknownNames() {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.unknown;
}

QStringList tableProblems() {
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    return r.problems();
}

} // namespace VeskSymbol
