#include "ui/FloatingTabBar.h"

#include "platform/PlatformWords.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskFont.h"
#include "ui/VeskMotion.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "platform/DelayTimer.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>

#include <cmath>

namespace {
constexpr double barPadding = 5;
constexpr double itemSpacing = 2;
constexpr double separatorPadding = 6;
// A badge reaches this far past its icon's right edge; the title keeps this gap from it.
constexpr double badgeOverhang = 9;
constexpr double badgeTitleGap = 3;
constexpr double iconTitleGap = 6;
// Where a titled tab's title starts past its icon: after the badge when there is one, which at
// large text sizes otherwise touched the title's first letter.
double titleOffset(bool badged) { return badged ? std::max(iconTitleGap, badgeOverhang + badgeTitleGap) : iconTitleGap; }
const QPointF wideShadowOffset(0, 8);
constexpr double wideShadowRadius = 18;
} // namespace

FloatingTabBar::FloatingTabBar(const QList<FloatingTabItem> &items, int selected, QWidget *inlineAccessory,
                               QWidget *parent)
    : VeskItemBar(parent), m_items(items), m_selected(selected), m_capsule(this) {
    setAccessibleName(tr("탭"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    m_pulse.setStartValue(0.0);
    m_pulse.setEndValue(1.0);
    m_pulse.setDuration(1200);
    m_pulse.setLoopCount(-1);
    connect(&m_pulse, &QVariantAnimation::valueChanged, this, [this] { update(); });
    setInlineAccessory(inlineAccessory);
    rebuildShortcuts();
    setItems(items);
    VeskStyle::follow(this, [this] { relayout(false); });
}

void FloatingTabBar::setItems(const QList<FloatingTabItem> &items) {
    m_items = items;
    const bool anyPulsing = std::any_of(items.begin(), items.end(), [](const FloatingTabItem &i) { return i.pulsing; });
    if (anyPulsing && m_pulse.state() != QAbstractAnimation::Running)
        m_pulse.start();
    else if (!anyPulsing)
        m_pulse.stop();
    rebuildShortcuts();
    relayout(false);
}

void FloatingTabBar::setSelected(int tab) {
    if (tab == m_selected)
        return;
    m_selected = tab;
    m_displayed = tab;
    relayout(true);
}

void FloatingTabBar::setInlineAccessory(QWidget *accessory) {
    if (m_accessory && m_accessory != accessory)
        m_accessory->hide();
    m_accessory = accessory;
    if (accessory)
        accessory->setParent(this);
    relayout(false);
}

QKeySequence FloatingTabBar::shortcutFor(int index) {
    if (index < 0 || index > 8)
        return {};
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index));
}

// A screen reader hears the badge the eye sees beside the title.
QString FloatingTabBar::itemName(int index) const {
    if (index < 0 || index >= m_items.size())
        return {};
    const FloatingTabItem &item = m_items[index];
    if (!item.badge || item.title.contains(*item.badge))
        return item.title;
    return item.title + QStringLiteral(", ") + (item.badgeName.isEmpty() ? *item.badge : item.badgeName);
}

QString FloatingTabBar::toolTipFor(int index) const {
    if (index < 0 || index >= m_items.size())
        return {};
    if (index > 8)
        return m_items[index].title;
    // The shortcut as this desktop writes it: "(⌘1)" on the Mac, "(Ctrl+1)" on Linux.
    return m_items[index].title + QStringLiteral(" (") + PlatformWords::shortcut(shortcutFor(index)) + QLatin1Char(')');
}

QMarginsF FloatingTabBar::shadowMargins() const {
    return VeskStyle::shadowExtent(wideShadowRadius, wideShadowOffset);
}

bool FloatingTabBar::isSelectedItem(int index) const {
    return m_items[index].tab == displayedTab();
}

bool FloatingTabBar::showsAccessory(int index) const {
    const int tab = m_items[index].tab;
    return m_accessory && tab == m_selected && (!m_displayed || *m_displayed == tab);
}

FloatingTabBar::Layout FloatingTabBar::computeLayout() const {
    Layout layout;
    const double s = VeskTextScale::factor();
    const double minWidth = VeskTextScale::scaledHeight(40);
    const QFontMetricsF title(VeskFont::scaled(12.5, QFont::DemiBold));
    // 36 high as drawn, taller where the titles' font needs more.
    const double height = std::max(double(VeskTextScale::scaledHeight(36)), std::ceil(title.height()) + 8);
    const double icon = VeskTextScale::scaledHeight(20);
    const QSize accessorySize = m_accessory ? m_accessory->sizeHint() : QSize();
    const double rowHeight = std::max({height, 22.0, double(accessorySize.height())});
    const QMarginsF shadow = shadowMargins();
    const double top = shadow.top() + barPadding;
    double x = shadow.left() + barPadding;
    (void)s;
    for (int i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            x += itemSpacing;
        double width = minWidth;
        if (isSelectedItem(i) && !showsAccessory(i))
            width = std::max(minWidth, 14 + icon + titleOffset(m_items[i].badge.has_value()) +
                                           std::ceil(title.horizontalAdvance(m_items[i].title)) + 14);
        layout.buttons.append(QRectF(x, top + (rowHeight - height) / 2, width, height));
        x += width;
        if (m_accessory && m_items[i].tab == m_selected) {
            x += itemSpacing + separatorPadding;
            layout.separators.append(QRectF(x, top + (rowHeight - 22) / 2, 1, 22));
            x += 1 + separatorPadding + itemSpacing;
            layout.accessory = QRectF(x, top + (rowHeight - accessorySize.height()) / 2, accessorySize.width(),
                                      accessorySize.height());
            x += accessorySize.width();
            if (i + 1 < m_items.size()) {
                x += itemSpacing + separatorPadding;
                layout.separators.append(QRectF(x, top + (rowHeight - 22) / 2, 1, 22));
                x += 1 + separatorPadding;
            }
        }
    }
    layout.body = QRectF(shadow.left(), shadow.top(), x + barPadding - shadow.left(), rowHeight + 2 * barPadding);
    return layout;
}

QRectF FloatingTabBar::buttonRect(int index) const {
    const Layout layout = computeLayout();
    return index >= 0 && index < layout.buttons.size() ? layout.buttons[index] : QRectF();
}

QSize FloatingTabBar::sizeHint() const {
    const Layout layout = computeLayout();
    const QMarginsF shadow = shadowMargins();
    return {int(std::ceil(layout.body.right() + shadow.right())), int(std::ceil(layout.body.bottom() + shadow.bottom()))};
}

void FloatingTabBar::relayout(bool animated) {
    updateGeometry();
    placeItems(animated);
}

void FloatingTabBar::placeItems(bool animated) {
    const Layout layout = computeLayout();
    int selectedIndex = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (isSelectedItem(i) && !showsAccessory(i))
            selectedIndex = i;
    }
    if (selectedIndex >= 0)
        m_capsule.moveTo(layout.buttons[selectedIndex], animated);
    else
        m_capsule.hide();
    if (m_accessory) {
        const bool visible = layout.accessory.isValid() && !layout.accessory.isEmpty();
        const bool appearing = visible && m_accessory->isHidden();
        m_accessory->setGeometry(layout.accessory.toRect());
        m_accessory->setVisible(visible);
        if (appearing && animated) {
            // The accessory fades in beside the tab it belongs to.
            auto *fade = new QGraphicsOpacityEffect(m_accessory);
            m_accessory->setGraphicsEffect(fade);
            auto *animation = new QPropertyAnimation(fade, "opacity", fade);
            animation->setDuration(200);
            animation->setStartValue(0.0);
            animation->setEndValue(1.0);
            // Queued: removing the effect deletes the animation, which must not happen inside its own signal.
            connect(
                animation, &QPropertyAnimation::finished, m_accessory,
                [accessory = m_accessory, fade] {
                    if (accessory && accessory->graphicsEffect() == fade)
                        accessory->setGraphicsEffect(nullptr);
                },
                Qt::QueuedConnection);
            animation->start();
        }
    }
    itemsChanged();
}

void FloatingTabBar::resizeEvent(QResizeEvent *event) {
    VeskItemBar::resizeEvent(event);
    // Its size hint does not follow its size: asking the layout around again here only had it
    // lay the bar out once more at the size it has.
    placeItems(false);
}

QPainterPath FloatingTabBar::bodyShape() const {
    return VeskStyle::capsule(computeLayout().body.adjusted(0.5, 0.5, -0.5, -0.5));
}

void FloatingTabBar::paintShadow(QPainter &painter) const {
    const QPainterPath body = bodyShape();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::shadow(painter, body, QColor(0, 0, 0, 36), wideShadowRadius, wideShadowOffset);
    VeskStyle::shadow(painter, body, QColor(0, 0, 0, 15), 2, QPointF(0, 1));
    painter.restore();
}

void FloatingTabBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout layout = computeLayout();
    const QPainterPath body = VeskStyle::capsule(layout.body.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!shadowBelow())
        paintShadow(painter);
    // The platform's translucent material has no Qt counterpart: a near-opaque surface stands in.
    VeskStyle::fillAndStroke(painter, body, VeskPalette::resolve(VeskColor::surface, 0.97), VeskPalette::hairlineStrong());

    for (const QRectF &separator : layout.separators)
        painter.fillRect(separator, VeskPalette::hairlineStrong());

    if (m_hovered >= 0 && m_hovered < layout.buttons.size() && !isSelectedItem(m_hovered))
        VeskStyle::fillAndStroke(painter, VeskStyle::capsule(layout.buttons[m_hovered]), VeskPalette::sunken(),
                                 Qt::transparent);
    if (m_capsule.isShown())
        VeskStyle::fillAndStroke(painter, VeskStyle::capsule(m_capsule.current()), VeskPalette::accent(), Qt::transparent);

    const double iconSize = 15 * VeskTextScale::factor();
    const QFont titleFont = VeskFont::scaled(12.5, QFont::DemiBold);
    for (int i = 0; i < m_items.size(); ++i) {
        const FloatingTabItem &item = m_items[i];
        const bool selected = isSelectedItem(i);
        const bool accessory = showsAccessory(i);
        QColor color = VeskPalette::inkSecondary();
        if (accessory)
            color = VeskPalette::accent();
        else if (selected)
            color = VeskPalette::onAccent();
        else if (i == m_hovered)
            color = VeskPalette::ink();
        const QRectF iconBox = iconRect(layout, i);
        painter.save();
        if (item.pulsing) {
            const double phase = m_pulse.currentValue().isValid() ? m_pulse.currentValue().toDouble() : 0;
            painter.setOpacity(0.45 + 0.55 * (0.5 + 0.5 * std::cos(phase * 2 * M_PI)));
        }
        VeskSymbol::paint(painter, item.icon,
                          QRectF(iconBox.center().x() - iconSize / 2, iconBox.center().y() - iconSize / 2, iconSize, iconSize),
                          color, QFont::Medium);
        painter.restore();
        if (const QRectF title = titleRect(layout, i); !title.isEmpty()) {
            painter.save();
            // The title fades in as the capsule arrives under it.
            painter.setOpacity(std::min(1.0, m_capsule.progress() * 1.6));
            painter.setFont(titleFont);
            painter.setPen(color);
            painter.drawText(title, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, item.title);
            painter.restore();
        }
        if (item.badge) {
            const QFont badgeFont = VeskFont::scaled(9, QFont::Bold);
            const QRectF badge = badgeRect(layout, i);
            VeskStyle::fillAndStroke(painter, VeskStyle::capsule(badge.adjusted(0.75, 0.75, -0.75, -0.75)),
                                     VeskPalette::warn(), VeskPalette::surface(), 1.5);
            painter.setFont(badgeFont);
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, *item.badge);
        }
    }
    const int focused = focusedItem();
    if (focused >= 0)
        paintFocusRing(painter, isSelectedItem(focused) && !showsAccessory(focused) ? VeskPalette::onAccent()
                                                                                   : VeskPalette::accent());
}

QRectF FloatingTabBar::iconRect(const Layout &layout, int index) const {
    const double iconFrame = VeskTextScale::scaledHeight(20);
    const QRectF button = layout.buttons[index];
    const bool withTitle = isSelectedItem(index) && !showsAccessory(index);
    const double left = withTitle ? button.left() + 14 : button.center().x() - iconFrame / 2;
    return {left, button.center().y() - iconFrame / 2, iconFrame, iconFrame};
}

QRectF FloatingTabBar::titleRect(const Layout &layout, int index) const {
    if (!isSelectedItem(index) || showsAccessory(index)) return {};
    const QRectF button = layout.buttons[index];
    const QRectF icon = iconRect(layout, index);
    const double offset = titleOffset(m_items[index].badge.has_value());
    return {icon.right() + offset, button.top(), button.width() - 28 - icon.width() - offset + 1, button.height()};
}

QRectF FloatingTabBar::badgeRect(const Layout &layout, int index) const {
    if (!m_items[index].badge) return {};
    const QFontMetricsF metrics(VeskFont::scaled(9, QFont::Bold));
    const double width = std::max(15.0, std::ceil(metrics.horizontalAdvance(*m_items[index].badge)) + 8);
    const double height = std::max(15.0, std::ceil(metrics.height()));
    const QRectF icon = iconRect(layout, index);
    return {icon.right() + badgeOverhang - width, icon.top() - 7, width, height};
}

QRectF FloatingTabBar::titleRect(int index) const {
    return index >= 0 && index < m_items.size() ? titleRect(computeLayout(), index) : QRectF();
}

QRectF FloatingTabBar::badgeRect(int index) const {
    return index >= 0 && index < m_items.size() ? badgeRect(computeLayout(), index) : QRectF();
}

int FloatingTabBar::indexAt(const QPointF &pos) const {
    const Layout layout = computeLayout();
    for (int i = 0; i < layout.buttons.size(); ++i) {
        if (VeskStyle::capsule(layout.buttons[i]).contains(pos))
            return i;
    }
    return -1;
}

void FloatingTabBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = indexAt(event->position());
    if (index >= 0)
        click(m_items[index].tab);
}

void FloatingTabBar::mouseMoveEvent(QMouseEvent *event) {
    const int index = indexAt(event->position());
    if (index != m_hovered) {
        m_hovered = index;
        setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void FloatingTabBar::leaveEvent(QEvent *event) {
    VeskItemBar::leaveEvent(event);
    m_hovered = -1;
    update();
}

bool FloatingTabBar::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = indexAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), toolTipFor(index).toHtmlEscaped(), this, buttonRect(index).toRect());
        else
            QToolTip::hideText();
        return true;
    }
    return VeskItemBar::event(event);
}

void FloatingTabBar::click(int tab) {
    if (tab == displayedTab())
        return;
    m_displayed = tab;
    m_requested = tab;
    relayout(true);
    // The commit waits, so quick clicks through several tabs build only the last page.
    DelayTimer::singleShot(std::chrono::milliseconds(VeskMotion::tabBarCommitDelayMs), this, [this, tab] {
        if (m_requested == tab)
            emit tabSelected(tab);
    });
}

void FloatingTabBar::rebuildShortcuts() {
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    for (int i = 0; i < std::min<qsizetype>(9, m_items.size()); ++i) {
        auto *shortcut = new QShortcut(shortcutFor(i), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, i] {
            if (i < m_items.size())
                click(m_items[i].tab);
        });
        m_shortcuts.append(shortcut);
    }
}
