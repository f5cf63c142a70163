#include "ui/PlatformSwitcher.h"

#include "kit/VeskPalette.h"
#include "platform/DelayTimer.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
constexpr double switcherOuterPadding = 3;
constexpr double switcherSpacing = 4;
constexpr double switcherHPadding = 10;
constexpr double switcherVPadding = 5;
constexpr double switcherLabelSpacing = 5;
// The icon frame follows the text scale, so the symbol keeps its size next to the title.
double switcherIconBox() { return VeskSymbol::sideFor(14); }
} // namespace

PlatformSwitcher::PlatformSwitcher(AppPlatform platform, std::function<void(AppPlatform)> onSelect, QWidget *parent)
    : VeskItemBar(parent), m_platform(platform), m_onSelect(std::move(onSelect)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("플랫폼"));
    setAttribute(Qt::WA_Hover);
    VeskStyle::follow(this, [] {});
}

void PlatformSwitcher::setNewsSwitch(std::optional<NewsSwitch> newsSwitch) {
    const Item before = currentItem();
    m_newsSwitch = std::move(newsSwitch);
    if (currentItem() != before)
        m_hasPending = false;
    updateGeometry();
    itemsChanged();
}

QList<PlatformSwitcher::Item> PlatformSwitcher::items() const {
    QList<Item> list{AppPlatform::ios, AppPlatform::android};
    if (m_newsSwitch)
        list << Item{};
    return list;
}

PlatformSwitcher::Item PlatformSwitcher::currentItem() const {
    if (m_newsSwitch && m_newsSwitch->isOn)
        return Item{};
    return m_platform;
}

QString PlatformSwitcher::titleFor(const Item &item) const {
    if (!item)
        return tr("소식");
    return *item == AppPlatform::ios ? QStringLiteral("iOS") : QStringLiteral("Android");
}

QString PlatformSwitcher::toolTipFor(const Item &item) const {
    if (!item)
        return tr("Apple · Google 소식과 Dovenrik 업데이트 내역");
    if (item == shownItem())
        return tr("현재 %1 화면").arg(titleFor(item));
    return tr("%1 화면으로 전환").arg(titleFor(item));
}

bool PlatformSwitcher::showsNewsBadge() const {
    return m_newsSwitch && m_newsSwitch->unread > 0 && shownItem().has_value();
}

QString PlatformSwitcher::newsBadgeName() const {
    return m_newsSwitch ? tr("읽지 않은 소식 %n개", nullptr, m_newsSwitch->unread) : QString();
}

QString PlatformSwitcher::itemName(int index) const {
    const QList<Item> list = items();
    if (index < 0 || index >= list.size())
        return {};
    // The badge is part of the item, as it is drawn.
    if (!list[index] && showsNewsBadge())
        return titleFor(list[index]) + QStringLiteral(", ") + newsBadgeName();
    return titleFor(list[index]);
}

QRectF PlatformSwitcher::itemBounds(int index) const {
    const QList<Geometry> geometry = layoutItems();
    return index >= 0 && index < geometry.size() ? geometry[index].rect : QRectF();
}

void PlatformSwitcher::pressItem(int index) {
    const QList<Item> list = items();
    if (index >= 0 && index < list.size())
        select(list[index]);
}

void PlatformSwitcher::select(const Item &item) {
    if (item == shownItem())
        return;
    m_hasPending = true;
    m_pendingItem = item;
    m_hasRequested = true;
    m_requestedItem = item;
    itemsChanged();
    // The delay's context is this switcher: nothing runs once it is gone.
    DelayTimer::singleShot(std::chrono::milliseconds(commitDelayMs), this, [this, item] {
        if (!m_hasRequested || m_requestedItem != item)
            return;
        if (!item) {
            if (m_newsSwitch && m_newsSwitch->toggle)
                m_newsSwitch->toggle();
        } else if (m_onSelect) {
            m_onSelect(*item);
        }
    });
}

QList<PlatformSwitcher::Geometry> PlatformSwitcher::layoutItems() const {
    QList<Geometry> result;
    double x = switcherOuterPadding;
    for (const Item &item : items()) {
        const bool shown = item == shownItem();
        const QFontMetricsF fm(VeskFont::scaled(12, shown ? QFont::DemiBold : QFont::Medium));
        double width = switcherHPadding * 2 + switcherIconBox() + switcherLabelSpacing + fm.horizontalAdvance(titleFor(item));
        if (!item && showsNewsBadge()) {
            const QFontMetricsF bm(VeskFont::scaled(10, QFont::Bold));
            width += switcherLabelSpacing + std::max(16.0, bm.horizontalAdvance(QString::number(m_newsSwitch->unread)) + 10);
        }
        const double height = std::max(switcherIconBox(), fm.height()) + switcherVPadding * 2;
        result << Geometry{item, QRectF(x, switcherOuterPadding, width, height)};
        x += width + switcherSpacing;
    }
    return result;
}

QSize PlatformSwitcher::sizeHint() const {
    const QList<Geometry> geometry = layoutItems();
    if (geometry.isEmpty())
        return {};
    const QRectF last = geometry.last().rect;
    return QSize(int(std::ceil(last.right() + switcherOuterPadding)), int(std::ceil(last.bottom() + switcherOuterPadding)));
}

void PlatformSwitcher::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(VeskPalette::hairline(), 1));
    p.setBrush(VeskPalette::sunken());
    p.drawPath(VeskStyle::capsule(bounds));
    for (const Geometry &g : layoutItems()) {
        const bool shown = g.item == shownItem();
        if (shown) {
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accent());
            p.drawPath(VeskStyle::capsule(g.rect));
        }
        const QColor color = shown ? VeskPalette::onAccent() : VeskPalette::inkSecondary();
        const QRectF icon(g.rect.left() + switcherHPadding, g.rect.center().y() - switcherIconBox() / 2, switcherIconBox(), switcherIconBox());
        p.setPen(color);
        // News at 11 points, the Apple mark at 12, the Android mark fitted to its frame.
        const QString symbol = !g.item ? QStringLiteral("newspaper")
                                       : (*g.item == AppPlatform::ios ? QStringLiteral("apple.logo") : QStringLiteral("AndroidIcon"));
        const double side = !g.item ? VeskSymbol::sideFor(11) : *g.item == AppPlatform::ios ? VeskSymbol::sideFor(12) : switcherIconBox();
        VeskSymbol::paint(p, symbol, QRectF(icon.center().x() - side / 2, icon.center().y() - side / 2, side, side), color,
                          QFont::DemiBold);
        p.setFont(VeskFont::scaled(12, shown ? QFont::DemiBold : QFont::Medium));
        const QFontMetricsF fm(p.font());
        const QString title = titleFor(g.item);
        QRectF text(icon.right() + switcherLabelSpacing, g.rect.top(), fm.horizontalAdvance(title) + 1, g.rect.height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
        if (!g.item && showsNewsBadge()) {
            p.setFont(VeskFont::scaled(10, QFont::Bold));
            const QString n = QString::number(m_newsSwitch->unread);
            const QFontMetricsF bm(p.font());
            const double w = std::max(16.0, bm.horizontalAdvance(n) + 10);
            QRectF badge(text.right() + switcherLabelSpacing, g.rect.center().y() - 8, w, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accent());
            p.drawPath(VeskStyle::capsule(badge));
            p.setPen(VeskPalette::onAccent());
            p.drawText(badge, Qt::AlignCenter, n);
        }
    }
    const int focused = focusedItem();
    if (focused >= 0)
        paintFocusRing(p, isItemChosen(focused) ? VeskPalette::onAccent() : VeskPalette::accent());
}

void PlatformSwitcher::mousePressEvent(QMouseEvent *event) {
    for (const Geometry &g : layoutItems()) {
        if (g.rect.contains(event->position())) {
            select(g.item);
            return;
        }
    }
}

bool PlatformSwitcher::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        for (const Geometry &g : layoutItems()) {
            if (g.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), toolTipFor(g.item).toHtmlEscaped(), this);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return VeskItemBar::event(event);
}
