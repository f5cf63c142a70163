#include "ui/VeskSelection.h"

#include "kit/KitText.h"
#include "platform/PlatformWords.h"
#include "kit/VeskSettings.h"
#include "kit/VeskSubMenuStyle.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "ui/VeskFont.h"
#include "ui/VeskMotion.h"
#include "ui/VeskPressable.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "platform/DelayTimer.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

// ---- VeskSlidingCapsule

VeskSlidingCapsule::VeskSlidingCapsule(QWidget *owner) : QObject(owner), m_owner(owner) {
    m_animation.setDuration(VeskMotion::springDurationMs);
    m_animation.setEasingCurve(VeskMotion::spring());
    connect(&m_animation, &QVariantAnimation::valueChanged, owner, [owner] { owner->update(); });
}

void VeskSlidingCapsule::moveTo(const QRectF &target, bool animated) {
    if (m_shown && target == m_target && m_animation.state() == QAbstractAnimation::Stopped)
        return;
    const QRectF from = current();
    m_target = target;
    m_animation.stop();
    if (animated && m_shown && from.isValid() && from != target) {
        m_animation.setStartValue(from);
        m_animation.setEndValue(target);
        m_animation.start();
    }
    m_shown = true;
    m_owner->update();
}

void VeskSlidingCapsule::hide() {
    m_animation.stop();
    m_shown = false;
    m_owner->update();
}

double VeskSlidingCapsule::progress() const {
    if (m_animation.state() != QAbstractAnimation::Running || m_animation.duration() <= 0)
        return 1.0;
    return std::clamp(double(m_animation.currentTime()) / m_animation.duration(), 0.0, 1.0);
}

QRectF VeskSlidingCapsule::current() const {
    if (m_animation.state() == QAbstractAnimation::Running)
        return m_animation.currentValue().toRectF();
    return m_target;
}

// ---- VeskCapsuleTabs

namespace {
constexpr double capsulePadding = 3;
constexpr double capsuleSpacing = 4;
} // namespace

VeskCapsuleTabs::VeskCapsuleTabs(const QStringList &titles, int selection, QWidget *parent)
    : VeskItemBar(parent), m_titles(titles), m_selection(selection), m_capsule(this) {
    // As wide as its titles where there is room, narrower where there is not.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    VeskStyle::follow(this, [this] { m_capsule.moveTo(itemRect(displayedSelection()), false); });
}

void VeskCapsuleTabs::setTitles(const QStringList &titles) {
    m_titles = titles;
    updateGeometry();
    m_capsule.moveTo(itemRect(displayedSelection()), false);
    itemsChanged();
}

void VeskCapsuleTabs::setSelection(int index) {
    if (index == m_selection)
        return;
    m_selection = index;
    // A change from outside (or our own commit) moves the capsule to the new value.
    m_pending = index;
    m_capsule.moveTo(itemRect(index));
    itemsChanged();
}

void VeskCapsuleTabs::setDisabled(bool disabled) {
    m_disabled = disabled;
    itemsChanged();
}

QList<double> VeskCapsuleTabs::wholeWidths() const {
    QList<double> widths;
    const QFontMetricsF bold(VeskFont::scaled(12, QFont::DemiBold));
    // Width of the semibold form, so the chosen item never grows the control.
    for (const QString &title : m_titles)
        widths << std::ceil(bold.horizontalAdvance(title)) + 20;
    return widths;
}

QList<double> VeskCapsuleTabs::leastWidths() const {
    const QFontMetricsF bold(VeskFont::scaled(12, QFont::DemiBold));
    const double least = std::ceil(bold.horizontalAdvance(QStringLiteral("Mm…"))) + 20;
    QList<double> widths = wholeWidths();
    for (double &width : widths)
        width = std::min(width, least);
    return widths;
}

QList<QRectF> VeskCapsuleTabs::layoutItems() const {
    QList<QRectF> rects;
    const QFontMetricsF bold(VeskFont::scaled(12, QFont::DemiBold));
    const double height = bold.height() + 10;
    const QList<double> whole = wholeWidths();
    const QList<double> least = leastWidths();
    const double gaps = 2 * capsulePadding + capsuleSpacing * std::max<qsizetype>(0, m_titles.size() - 1);
    const double wholeSum = std::accumulate(whole.begin(), whole.end(), 0.0);
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    // Short of room, every item gives up the same share of what it can give.
    const double share = wholeSum + gaps <= width() || wholeSum <= leastSum
                             ? 1.0
                             : std::clamp((width() - gaps - leastSum) / (wholeSum - leastSum), 0.0, 1.0);
    double x = capsulePadding;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const double itemWidth = least[i] + (whole[i] - least[i]) * share;
        rects.append(QRectF(x, capsulePadding, itemWidth, height));
        x += itemWidth + capsuleSpacing;
    }
    return rects;
}

QString VeskCapsuleTabs::shownTitle(int index, const QRectF &rect) const {
    const QFontMetricsF bold(VeskFont::scaled(12, QFont::DemiBold));
    return bold.elidedText(m_titles[index], Qt::ElideRight, rect.width() - 20 + 0.5);
}

QSize VeskCapsuleTabs::minimumSizeHint() const {
    const QList<double> least = leastWidths();
    const double width = 2 * capsulePadding + std::accumulate(least.begin(), least.end(), 0.0) +
                         capsuleSpacing * std::max<qsizetype>(0, m_titles.size() - 1);
    return {int(std::ceil(width)), sizeHint().height()};
}

bool VeskCapsuleTabs::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QList<QRectF> rects = layoutItems();
        for (int i = 0; i < rects.size(); ++i) {
            if (rects[i].contains(help->pos()) && shownTitle(i, rects[i]) != m_titles[i]) {
                QToolTip::showText(help->globalPos(), m_titles[i].toHtmlEscaped(), this, rects[i].toRect());
                return true;
            }
        }
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return VeskItemBar::event(event);
}

QRectF VeskCapsuleTabs::itemRect(int index) const {
    const QList<QRectF> rects = layoutItems();
    return index >= 0 && index < rects.size() ? rects[index] : QRectF();
}

QSize VeskCapsuleTabs::sizeHint() const {
    // The whole titles, whatever width the tabs have now: measured from the laid-out items, a
    // squeezed bar asked for the width it had and never got its titles back.
    const QList<double> whole = wholeWidths();
    const double height = QFontMetricsF(VeskFont::scaled(12, QFont::DemiBold)).height() + 10 + 2 * capsulePadding;
    const double width = 2 * capsulePadding + std::accumulate(whole.begin(), whole.end(), 0.0) +
                         capsuleSpacing * std::max<qsizetype>(0, m_titles.size() - 1);
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void VeskCapsuleTabs::resizeEvent(QResizeEvent *event) {
    VeskItemBar::resizeEvent(event);
    m_capsule.moveTo(itemRect(displayedSelection()), false);
}

void VeskCapsuleTabs::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_disabled ? 0.5 : 1.0);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    VeskStyle::fillAndStroke(painter, VeskStyle::capsule(outer), VeskPalette::sunken(), VeskPalette::hairline());
    if (!m_capsule.isShown())
        m_capsule.moveTo(itemRect(displayedSelection()), false);
    const QRectF capsule = m_capsule.current();
    if (capsule.isValid())
        VeskStyle::fillAndStroke(painter, VeskStyle::capsule(capsule), VeskPalette::accent(), Qt::transparent);
    const QList<QRectF> rects = layoutItems();
    for (int i = 0; i < rects.size(); ++i) {
        const bool chosen = i == displayedSelection();
        painter.setFont(VeskFont::scaled(12, chosen ? QFont::DemiBold : QFont::Medium));
        painter.setPen(chosen ? VeskPalette::onAccent() : VeskPalette::inkSecondary());
        painter.drawText(rects[i], Qt::AlignCenter | Qt::TextSingleLine, shownTitle(i, rects[i]));
    }
    const int focused = focusedItem();
    if (focused >= 0)
        paintFocusRing(painter, isItemChosen(focused) ? VeskPalette::onAccent() : VeskPalette::accent());
}

void VeskCapsuleTabs::mousePressEvent(QMouseEvent *event) {
    if (m_disabled || event->button() != Qt::LeftButton)
        return;
    const QList<QRectF> rects = layoutItems();
    for (int i = 0; i < rects.size(); ++i) {
        if (VeskStyle::capsule(rects[i]).contains(event->position()))
            click(i);
    }
}

void VeskCapsuleTabs::click(int index) {
    if (index == displayedSelection())
        return;
    m_pending = index;
    m_latestTap = index;
    m_capsule.moveTo(itemRect(index));
    DelayTimer::singleShot(std::chrono::milliseconds(VeskMotion::capsuleCommitDelayMs), this, [this, index] {
        if (m_latestTap != index)
            return; // a later click commits its own item
        if (m_selection != index) {
            m_selection = index;
            emit selectionChanged(index);
        }
    });
}

// ---- VeskSubMenuBar

namespace {
constexpr double stackedPadding = 4;
// The item's symbol grows with its title, so the pair keeps its proportions at every text size.
double subMenuIconSide() {
    return std::round(VeskSymbol::sideFor(13));
}
// The titles mix the language's own script (Hangul, kana, Han) and Latin. Left to fallback, each
// script comes from its own family, whose bold faces differ in weight; the family that draws the
// language's characters, in its own shapes, draws the Latin too.
QFont subMenuTitleFont() {
    QFont font = VeskFont::scaled(12.5, QFont::DemiBold);
    const QString han = VeskFont::hanFamily();
    if (!han.isEmpty()) {
        QStringList families = font.families();
        families.removeAll(han);
        families.prepend(han);
        font.setFamilies(families);
    }
    return font;
}
const QPointF stackedShadowOffset(0, 6);
constexpr double stackedShadowRadius = 14;
QFont subMenuBadgeFont() { return VeskFont::withTabularDigits(VeskFont::scaled(10.5, QFont::Bold)); }
// The count capsule: at least a circle of 18 points, wider for long numbers.
QSizeF subMenuBadgeSize(int count) {
    const double side = 18 * VeskTextScale::factor();
    const double text = QFontMetricsF(subMenuBadgeFont()).horizontalAdvance(QString::number(count));
    return {std::max(side, std::ceil(text) + 10 * VeskTextScale::factor()), side};
}

// Alt and a digit are the sub-menu bars' keys. A press no bar's shortcut took reaches the focused
// control as a key of its own, and a field typed the digit into its text: it is dropped there.
// Its release still passes, so the menu bar knows Alt was used with a key and stays shut.
class UnansweredSubMenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        return modifiers == Qt::AltModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9;
    }
};

void dropUnansweredSubMenuKeys() {
    static UnansweredSubMenuKeys *filter = nullptr;
    if (!filter && qApp) {
        filter = new UnansweredSubMenuKeys(qApp);
        qApp->installEventFilter(filter);
    }
}
} // namespace

VeskSubMenuBar::VeskSubMenuBar(const QList<Item> &items, int selection, bool isInline, QWidget *parent)
    : VeskItemBar(parent), m_items(items), m_selection(selection), m_inline(isInline), m_pill(this) {
    setAccessibleName(QCoreApplication::translate("VeskSubMenuBar", "하위 메뉴"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    rebuildShortcuts();
    dropUnansweredSubMenuKeys();
    VeskStyle::follow(this, [this] { m_pill.moveTo(itemRect(m_selection), false); });
}

void VeskSubMenuBar::setItems(const QList<Item> &items) {
    m_items = items;
    rebuildShortcuts();
    updateGeometry();
    m_pill.moveTo(itemRect(m_selection), false);
    itemsChanged();
}

void VeskSubMenuBar::setSelection(int index) {
    if (index == m_selection)
        return;
    m_selection = index;
    // The chosen item always shows its title: in a narrow bar the items move, and its least
    // width changes.
    updateGeometry();
    itemsChanged();
    m_pill.moveTo(itemRect(index));
}

void VeskSubMenuBar::setInline(bool isInline) {
    m_inline = isInline;
    updateGeometry();
    m_pill.moveTo(itemRect(m_selection), false);
    update();
}

int VeskSubMenuBar::itemHeight() const {
    // As drawn at the text size, taller where the titles' font needs more.
    return std::max(VeskTextScale::scaledHeight(m_inline ? 36 : 30), VeskStyle::textHeight(subMenuTitleFont(), 8));
}

QKeySequence VeskSubMenuBar::shortcutFor(int index) {
    if (index < 0 || index > 8)
        return {};
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index));
}

QString VeskSubMenuBar::helpText(int index) const {
    if (index < 0 || index >= m_items.size())
        return {};
    if (index > 8)
        return m_items[index].title;
    // "(⌥1)" on the Mac, "(Alt+1)" on Linux.
    return m_items[index].title + QStringLiteral(" (") + PlatformWords::shortcut(shortcutFor(index)) + QLatin1Char(')');
}

QString VeskSubMenuBar::itemName(int index) const {
    if (index < 0 || index >= m_items.size())
        return {};
    const Item &item = m_items[index];
    // The count and the dot are part of the item, as they are drawn.
    if (item.badge > 0)
        return item.title + QStringLiteral(", ") + (item.badgeName.isEmpty() ? QString::number(item.badge) : item.badgeName);
    if (item.showsDot && !item.badgeName.isEmpty())
        return item.title + QStringLiteral(", ") + item.badgeName;
    return item.title;
}

QRectF VeskSubMenuBar::contentRect() const {
    if (m_inline)
        return QRectF(rect());
    const QMarginsF shadow = VeskStyle::shadowExtent(stackedShadowRadius, stackedShadowOffset);
    return QRectF(rect()).marginsRemoved(shadow).adjusted(stackedPadding, stackedPadding, -stackedPadding,
                                                          -stackedPadding);
}

double VeskSubMenuBar::itemsRoom() const {
    return contentRect().width();
}

QList<bool> VeskSubMenuBar::titlesIn(double room) const {
    QList<bool> titled(m_items.size(), true);
    const QList<QRectF> whole = layoutItems(titled);
    double needed = whole.isEmpty() ? 0 : whole.last().right() - whole.first().left();
    const QFontMetricsF title(subMenuTitleFont());
    for (qsizetype i = m_items.size() - 1; i >= 0 && needed > room; --i) {
        if (i == m_selection) continue;
        titled[i] = false;
        needed -= 6 + std::ceil(title.horizontalAdvance(m_items[i].title));
    }
    return titled;
}

QList<QRectF> VeskSubMenuBar::layoutItems() const {
    return layoutItems(titlesIn(itemsRoom()));
}

QList<QRectF> VeskSubMenuBar::layoutItems(const QList<bool> &titled) const {
    QList<QRectF> rects;
    const QFontMetricsF title(subMenuTitleFont());
    const double height = itemHeight();
    QPointF origin = m_inline ? QPointF(0, 0)
                              : QPointF(VeskStyle::shadowExtent(stackedShadowRadius, stackedShadowOffset).left() +
                                            stackedPadding,
                                        VeskStyle::shadowExtent(stackedShadowRadius, stackedShadowOffset).top() +
                                            stackedPadding);
    double x = origin.x();
    for (int i = 0; i < m_items.size(); ++i) {
        const Item &item = m_items[i];
        double width = 12 + subMenuIconSide() + 12;
        if (titled.value(i, true)) width += 6 + std::ceil(title.horizontalAdvance(item.title));
        if (item.showsDot)
            width += 6 + 6;
        if (item.badge > 0)
            width += 6 + subMenuBadgeSize(item.badge).width();
        rects.append(QRectF(x, origin.y(), width, height));
        x += width + 2;
    }
    return rects;
}

QRectF VeskSubMenuBar::itemRect(int index) const {
    const QList<QRectF> rects = layoutItems();
    return index >= 0 && index < rects.size() ? rects[index] : QRectF();
}

QSize VeskSubMenuBar::sizeHint() const {
    return sizeFor(QList<bool>(m_items.size(), true));
}

QSize VeskSubMenuBar::minimumSizeHint() const {
    return sizeFor(titlesIn(0));
}

QSize VeskSubMenuBar::sizeFor(const QList<bool> &titled) const {
    const QList<QRectF> rects = layoutItems(titled);
    double width = rects.isEmpty() ? 0 : rects.last().right() - rects.first().left();
    double height = itemHeight();
    if (!m_inline) {
        const QMarginsF shadow = VeskStyle::shadowExtent(stackedShadowRadius, stackedShadowOffset);
        width += 2 * stackedPadding + shadow.left() + shadow.right();
        height += 2 * stackedPadding + shadow.top() + shadow.bottom();
    }
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void VeskSubMenuBar::resizeEvent(QResizeEvent *event) {
    VeskItemBar::resizeEvent(event);
    m_pill.moveTo(itemRect(m_selection), false);
}

QPainterPath VeskSubMenuBar::bodyShape() const {
    return VeskStyle::capsule(contentRect().adjusted(-stackedPadding, -stackedPadding, stackedPadding, stackedPadding));
}

void VeskSubMenuBar::paintShadow(QPainter &painter) const {
    if (m_inline)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::shadow(painter, bodyShape(), QColor(0, 0, 0, 46), stackedShadowRadius, stackedShadowOffset);
    painter.restore();
}

void VeskSubMenuBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_inline) {
        if (!shadowBelow())
            paintShadow(painter);
        VeskStyle::fillAndStroke(painter, bodyShape(), VeskPalette::accent(), Qt::transparent);
    }
    if (!m_pill.isShown())
        m_pill.moveTo(itemRect(m_selection), false);
    const QRectF pill = m_pill.current();
    if (pill.isValid())
        VeskStyle::fillAndStroke(painter, VeskStyle::capsule(pill), m_inline ? VeskPalette::accent() : VeskPalette::onAccent(),
                                 Qt::transparent);
    const QList<bool> titled = titlesIn(itemsRoom());
    const QList<QRectF> rects = layoutItems(titled);
    const QFont titleFont = subMenuTitleFont();
    const QFontMetricsF metrics(titleFont);
    for (int i = 0; i < rects.size(); ++i) {
        const Item &item = m_items[i];
        const bool chosen = i == m_selection;
        QColor color;
        if (m_inline)
            color = chosen ? VeskPalette::onAccent() : VeskPalette::inkSecondary();
        else
            color = chosen ? VeskPalette::accent() : VeskPalette::resolve(VeskColor::onAccent, 0.78);
        const QRectF r = rects[i];
        double x = r.left() + 12;
        const double icon = subMenuIconSide();
        VeskSymbol::paint(painter, item.systemImage, QRectF(x, r.center().y() - icon / 2, icon, icon), color, QFont::DemiBold);
        x += icon + 6;
        if (titled[i]) {
            painter.setFont(titleFont);
            painter.setPen(color);
            const double titleWidth = std::ceil(metrics.horizontalAdvance(item.title));
            painter.drawText(QRectF(x, r.top(), titleWidth + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                             item.title);
            x += titleWidth + 6;
        }
        if (item.showsDot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(VeskPalette::orange());
            painter.drawEllipse(QRectF(x, r.center().y() - 3, 6, 6));
            x += 6 + 6;
        }
        if (item.badge > 0) {
            // Accent on the plain bar or the selected inline item, the inverse elsewhere: the
            // badge always stands out from what lies behind it.
            const bool accentFill = m_inline != chosen;
            const QSizeF size = subMenuBadgeSize(item.badge);
            const QRectF badge(x, r.center().y() - size.height() / 2, size.width(), size.height());
            VeskStyle::fillAndStroke(painter, VeskStyle::capsule(badge),
                                     accentFill ? VeskPalette::accent() : VeskPalette::onAccent(), Qt::transparent);
            painter.setFont(subMenuBadgeFont());
            painter.setPen(accentFill ? VeskPalette::onAccent() : VeskPalette::accent());
            painter.drawText(badge, Qt::AlignCenter, QString::number(item.badge));
        }
    }
    // The ring stands out from the pill on the chosen item and from the bar on the others.
    const int focused = focusedItem();
    if (focused >= 0)
        paintFocusRing(painter, (focused == m_selection) == m_inline ? VeskPalette::onAccent() : VeskPalette::accent());
}

void VeskSubMenuBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QRectF> rects = layoutItems();
    for (int i = 0; i < rects.size(); ++i) {
        if (VeskStyle::capsule(rects[i]).contains(event->position()))
            choose(i);
    }
}

bool VeskSubMenuBar::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QList<QRectF> rects = layoutItems();
        for (int i = 0; i < rects.size(); ++i) {
            if (rects[i].contains(help->pos())) {
                QToolTip::showText(help->globalPos(), helpText(i).toHtmlEscaped(), this, rects[i].toRect());
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return VeskItemBar::event(event);
}

void VeskSubMenuBar::choose(int index) {
    // The bar writes the binding at once; only the pill animates.
    if (index == m_selection)
        return;
    setSelection(index);
    emit selectionChanged(index);
}

void VeskSubMenuBar::rebuildShortcuts() {
    qDeleteAll(m_shortcuts);
    m_shortcuts.clear();
    for (int i = 0; i < std::min<qsizetype>(9, m_items.size()); ++i) {
        auto *shortcut = new QShortcut(shortcutFor(i), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, i] { choose(i); });
        m_shortcuts.append(shortcut);
    }
}

// ---- VeskToolbarGlyph

VeskToolbarGlyph::VeskToolbarGlyph(const QString &systemImage, bool showsChevron, QWidget *parent)
    : QWidget(parent), m_symbol(systemImage), m_chevron(showsChevron) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void VeskToolbarGlyph::setSystemImage(const QString &name) {
    m_symbol = name;
    update();
}

QSize VeskToolbarGlyph::sizeHint() const {
    const double symbol = std::round(13 * VeskTextScale::factor() * 1.15);
    const double width = 5 + symbol + (m_chevron ? 3 + 9 : 0) + 5;
    return {int(std::ceil(width)), std::max(22, int(symbol) + 4)};
}

void VeskToolbarGlyph::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double symbol = std::round(13 * VeskTextScale::factor() * 1.15);
    const QColor accent = VeskPalette::accent();
    VeskSymbol::paint(painter, m_symbol, QRectF(5, (height() - symbol) / 2, symbol, symbol), accent, QFont::Medium);
    if (m_chevron)
        VeskSymbol::paint(painter, QStringLiteral("chevron.down"), QRectF(5 + symbol + 3, (height() - 9) / 2.0, 9, 9),
                          accent, QFont::DemiBold);
}

void VeskToolbarGroupBreak::addTo(QToolBar *toolbar) {
    // Only the newest macOS toolbars separate groups with a fixed space; nothing to add here.
    (void)toolbar;
}

// ---- VeskSubMenuStyleMenu

VeskSubMenuStyleMenu::VeskSubMenuStyleMenu(QWidget *parent) : QWidget(parent) {
    setFixedSize(32 + 2 * 11, 32 + 2 * 11); // room for the shadow (radius 10, offset 4)
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("VeskSubMenuStyleMenu", "하위 메뉴 모양 바꾸기"));
    m_menu = new QMenu(this);
    // Tab reaches it and Space or Return opens it, as a click does.
    VeskPressable::apply(this, toolTip(), [this] {
        rebuild();
        m_menu->popup(mapToGlobal(QPoint(11, 11 + 32 + 2)));
    }, QAccessible::ButtonMenu);
    rebuild();
    connect(&VeskSettings::instance(), &VeskSettings::settingChanged, this, [this](const QString &key) {
        if (key == VeskSettings::subMenuStyleKey)
            rebuild();
    });
    VeskStyle::follow(this);
}

void VeskSubMenuStyleMenu::rebuild() {
    m_menu->clear();
    m_menu->addSection(KitText::menuText(QCoreApplication::translate("VeskSubMenuStyleMenu", "하위 메뉴 모양")));
    const QString stored =
        VeskSettings::instance().store().string(VeskSettings::subMenuStyleKey, QStringLiteral("stacked"));
    auto *group = new QActionGroup(m_menu);
    group->setExclusive(true);
    for (VeskSubMenuStyle style : VeskSubMenuStyles::allCases()) {
        QAction *action = m_menu->addAction(KitText::menuText(VeskSubMenuStyles::title(style)));
        action->setCheckable(true);
        // Only an exact raw value is shown checked; an unknown stored value checks nothing.
        action->setChecked(VeskSubMenuStyles::rawValue(style) == stored);
        action->setData(VeskSubMenuStyles::rawValue(style));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [raw = VeskSubMenuStyles::rawValue(style)] {
            VeskSettings::instance().store().setString(VeskSettings::subMenuStyleKey, raw);
        });
    }
}

QPainterPath VeskSubMenuStyleMenu::bodyShape() {
    QPainterPath circle;
    circle.addEllipse(QRectF(11, 11, 32, 32));
    return circle;
}

void VeskSubMenuStyleMenu::paintShadow(QPainter &painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    VeskStyle::shadow(painter, bodyShape(), QColor(0, 0, 0, 31), 10, QPointF(0, 4));
    painter.restore();
}

void VeskSubMenuStyleMenu::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(11, 11, 32, 32);
    const QPainterPath shape = bodyShape();
    if (!shadowBelow())
        paintShadow(painter);
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::surface(), Qt::transparent);
    VeskStyle::fillAndStroke(painter, shape, VeskPalette::resolve(VeskColor::surface, 0.55), VeskPalette::hairlineStrong());
    // "ellipsis" turned a quarter turn: three dots standing vertically.
    painter.translate(circle.center());
    painter.rotate(90);
    VeskSymbol::paint(painter, QStringLiteral("ellipsis"), QRectF(-7.5, -7.5, 15, 15), VeskPalette::inkSecondary(),
                      QFont::Bold);
}

void VeskSubMenuStyleMenu::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && bodyShape().contains(event->position())) {
        rebuild();
        m_menu->popup(mapToGlobal(QPoint(11, 11 + 32 + 2)));
    }
}
