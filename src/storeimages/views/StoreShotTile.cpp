#include "storeimages/views/StoreShotTile.h"

#include "kit/VeskPalette.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StorePreviewImage.h"
#include "ui/KeptDrawing.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double shotTileRadius = 9;
}

// Border, badge and the rings, drawn over the picture; clicks go through to the tile. The border
// and the rings come from a kept outline whatever the tile's size, and the badge is kept at its
// own: stroking every tile's rounded border again on each paint made opening and scrolling pay
// for all their borders, and a drawing of the whole tile kept at its size was made again for
// every tile at each step of the window's edge.
class StoreShotTileOverlay : public QWidget {
public:
    explicit StoreShotTileOverlay(StoreShotTile *tile) : QWidget(tile), m_tile(tile) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const StoreShotEntry &entry = m_tile->m_entry;
        Outline outline;
        outline.stroke = VeskPalette::hairline().rgba();
        if (entry.state == StoreShotEntry::State::staged || entry.state == StoreShotEntry::State::restaged) {
            outline.stroke = VeskPalette::orange().rgba();
            outline.width = 1.5;
        } else if (entry.state == StoreShotEntry::State::applied) {
            outline.stroke = VeskPalette::ok().rgba();
            outline.width = 1.5;
        }
        // The keys' place is drawn as the shown shot's ring is.
        if (m_tile->m_ring || m_tile->hasFocus()) outline.ring = VeskPalette::accent().rgba();
        const Badge badge{m_tile->m_number, VeskFont::scaled(11.5, QFont::Bold)};
        const qreal ratio = devicePixelRatioF();

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_tile->m_dragged) // the shot's old place, while its picture follows the pointer
            painter.fillPath(VeskStyle::rounded(QRectF(rect()), shotTileRadius),
                             VeskPalette::resolve(VeskColor::canvas, 0.6));
        m_outline.paint(painter, rect(), ratio, outlineReach, outline,
                        [&](QPainter &on, const QRectF &box) { drawOutline(on, box, outline); });
        // The position badge, set in from the corner.
        const QString text = StoreShotTile::badgeText(badge.number);
        const double textWidth = QFontMetricsF(badge.font).horizontalAdvance(text);
        const QRect place(7, 7, int(std::ceil(textWidth + 12)), 20);
        m_badge.paint(painter, place, ratio, badge, [&](QPainter &on) {
            const QRectF box(0, 0, textWidth + 12, 20);
            on.setRenderHint(QPainter::Antialiasing);
            on.setPen(Qt::NoPen);
            on.fillPath(VeskStyle::rounded(box, 5), QColor(0, 0, 0, 191));
            on.setFont(badge.font);
            on.setPen(Qt::white);
            on.drawText(box, Qt::AlignCenter, text);
        });
    }

private:
    // How far the border and the ring reach in from the tile's edge at a corner.
    static constexpr int outlineReach = int(shotTileRadius) + 3;

    // What the kept outline was made from: 0 for a ring not drawn.
    struct Outline {
        QRgb stroke = 0;
        double width = 1;
        QRgb ring = 0;
        bool operator==(const Outline &other) const {
            return stroke == other.stroke && width == other.width && ring == other.ring;
        }
    };
    struct Badge {
        int number = 0;
        QFont font;
        bool operator==(const Badge &other) const { return number == other.number && font.key() == other.font.key(); }
    };

    static void drawOutline(QPainter &painter, const QRectF &rect, const Outline &from) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        const double width = from.width;
        const QRectF box = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setPen(QPen(QColor::fromRgba(from.stroke), width));
        painter.drawPath(VeskStyle::rounded(box, shotTileRadius));
        if (from.ring) {
            painter.setPen(QPen(QColor::fromRgba(from.ring), 2));
            painter.drawPath(VeskStyle::rounded(rect.adjusted(1, 1, -1, -1), shotTileRadius));
        }
    }

    StoreShotTile *m_tile;
    KeptOutline<Outline> m_outline;
    KeptDrawing<Badge> m_badge;
};

StoreShotTile::StoreShotTile(const StoreShotEntry &entry, int number, double aspect, StorePreviewImages &images,
                             QWidget *parent)
    : QWidget(parent), m_entry(entry), m_number(number), m_aspect(aspect > 0 ? aspect : 1.6), m_images(images) {
    // An item of its list for a screen reader, named by its place and file.
    VeskAccessible::setRole(this, QAccessible::ListItem);
    m_preview = new StorePreviewImage(entry.imageURL.value_or(QUrl()), m_aspect, &images, this);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture keeps inside the rounded corners its border draws.
    m_preview->setCornerRadius(shotTileRadius);
    m_overlay = new StoreShotTileOverlay(this);
    setAccessibleName(badgeText(number) + QLatin1Char(' ') + entry.fileName);
    // The shape may change once the picture arrives.
    connect(&images, &StorePreviewImages::loaded, this, [this](const QUrl &url) {
        if (m_entry.imageURL == url) refit();
    });
    VeskStyle::follow(this, [this] { m_overlay->update(); });
    refit();
}

QString StoreShotTile::badgeText(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

void StoreShotTile::setNumber(int number) {
    if (m_number == number) return;
    m_number = number;
    setAccessibleName(badgeText(number) + QLatin1Char(' ') + m_entry.fileName);
    m_overlay->update();
}

double StoreShotTile::shownAspect() const {
    return m_preview->shownAspect();
}

void StoreShotTile::setFixedTileWidth(int width) {
    m_fixedWidth = width;
    m_fixedHeight.reset();
    refit();
}

void StoreShotTile::setFixedTileHeight(int height) {
    m_fixedHeight = height;
    m_fixedWidth.reset();
    refit();
}

void StoreShotTile::setDragged(bool dragged) {
    if (m_dragged == dragged) return;
    m_dragged = dragged;
    m_overlay->update();
}

void StoreShotTile::setRing(bool ring) {
    if (m_ring == ring) return;
    m_ring = ring;
    m_overlay->update();
}

void StoreShotTile::setCornerButton(QWidget *button, int inset) {
    m_corner = button;
    m_cornerInset = inset;
    button->setParent(this);
    VeskStyle::markLayer(button);
    button->show();
    button->raise();
    resizeEvent(nullptr);
}

QSize StoreShotTile::sizeHint() const {
    const double aspect = shownAspect();
    if (m_fixedHeight) return {int(std::lround(*m_fixedHeight * aspect)), *m_fixedHeight};
    const int width = m_fixedWidth.value_or(160);
    return {width, heightForTileWidth(width)};
}

int StoreShotTile::heightForTileWidth(int width) const {
    return int(std::lround(width / shownAspect()));
}

void StoreShotTile::refit() {
    setFixedSize(sizeHint());
}

void StoreShotTile::resizeEvent(QResizeEvent *) {
    m_preview->setGeometry(rect());
    m_overlay->setGeometry(rect());
    m_overlay->raise();
    if (m_corner) {
        const QSize size = m_corner->sizeHint();
        m_corner->setGeometry(width() - size.width() - m_cornerInset, m_cornerInset, size.width(), size.height());
        m_corner->raise();
    }
}

// ---- Badge --------------------------------------------------------------------------------

StoreShotBadge::StoreShotBadge(double points, VeskTint text, VeskTint fill, double radius, int padding, int height,
                               QWidget *parent)
    : VeskLabel(QString(), points, QFont::Bold, text, parent), m_fill(fill), m_radius(radius), m_padding(padding),
      m_height(height) {
    setAlignment(Qt::AlignCenter);
}

QSize StoreShotBadge::sizeHint() const {
    const QSize text = VeskLabel::sizeHint();
    return {text.width() + 2 * m_padding, std::max(m_height, text.height() + 4)};
}

void StoreShotBadge::paintEvent(QPaintEvent *event) {
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(QRectF(rect()), m_radius), m_fill.resolve());
    }
    VeskLabel::paintEvent(event);
}

// ---- Remove button --------------------------------------------------------------------------

StoreShotRemoveButton::StoreShotRemoveButton(bool compact, QWidget *parent)
    : QAbstractButton(parent), m_compact(compact) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("빼기"));
}

QSize StoreShotRemoveButton::sizeHint() const {
    const int side = m_compact ? 18 : 22;
    return {side, side};
}

bool StoreShotRemoveButton::hitButton(const QPoint &pos) const {
    const QPointF centre = QRectF(rect()).center();
    const double dx = pos.x() - centre.x(), dy = pos.y() - centre.y();
    return dx * dx + dy * dy <= (width() / 2.0) * (width() / 2.0);
}

void StoreShotRemoveButton::paintEvent(QPaintEvent *) {
    const int state = isEnabled() ? (isDown() ? 2 : 1) : 0;
    m_drawn.paint(*this, state, [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(state == 0 ? 0.45 : state == 2 ? 0.7 : 1.0);
        const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 191));
        painter.drawEllipse(circle);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 89), 1));
        painter.drawEllipse(circle);
        const double side = m_compact ? 9 : 10.5;
        VeskSymbol::paint(painter, QStringLiteral("xmark"),
                          QRectF(circle.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), Qt::white,
                          QFont::Bold);
    });
}

// ---- Caption --------------------------------------------------------------------------------

StoreShotCaption::StoreShotCaption(const StoreShotEntry &entry, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    column->addLayout(row);
    auto *name = new VeskLabel(entry.fileName, 11, QFont::Normal, VeskColor::inkSecondary, this);
    name->setFontSpec(11, QFont::Normal, true);
    name->setElide(Qt::ElideMiddle);
    name->setMinimumWidth(0);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(name, 1);
    row->addSpacing(4);
    const QStringList tags = tagTexts(entry);
    // Two tags do not fit beside the name under a narrow tile: they go under it, one a line.
    QBoxLayout *tagRow = row;
    if (tags.size() > 1) {
        tagRow = new QVBoxLayout;
        tagRow->setContentsMargins(0, 0, 0, 0);
        tagRow->setSpacing(4);
        tagRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addLayout(tagRow);
    }
    for (const QString &text : tags) {
        VeskTint tint = VeskColor::orange;
        if (text == tr("맞춤")) tint = VeskColor::accent;
        else if (text == tr("적용 완료")) tint = VeskColor::ok;
        else if (text == tr("처리 실패")) tint = VeskColor::bad;
        auto *tag = new VeskTag(text, tint, std::nullopt, this);
        if (text == tr("맞춤") && entry.fitNote) tag->setToolTip(entry.fitNote->toHtmlEscaped());
        tagRow->addWidget(tag, 0, Qt::AlignLeft);
    }
}

QStringList StoreShotCaption::tagTexts(const StoreShotEntry &entry) {
    QStringList tags;
    if (entry.state == StoreShotEntry::State::staged || entry.state == StoreShotEntry::State::restaged) {
        if (entry.fitNote) tags << tr("맞춤");
        tags << tr("추가 예정");
    }
    if (entry.state == StoreShotEntry::State::restaged) tags << tr("다시 올림");
    if (entry.state == StoreShotEntry::State::applied) tags << tr("적용 완료");
    if (entry.unavailable) tags << tr("처리 실패");
    return tags;
}
