#include "dependencies/views/DependencySidebarRow.h"

#include "ui/TextCut.h"

#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace {

QFont sidebarSectionFont() {
    return VeskFont::scaled(11, QFont::DemiBold);
}
QFont sidebarTitleFont(bool selected) {
    return VeskFont::scaled(13, selected ? QFont::DemiBold : QFont::Medium);
}
QFont sidebarAlertsFont() {
    return VeskFont::scaled(11, QFont::DemiBold);
}
QFont sidebarCountFont() {
    return VeskFont::scaled(11, QFont::Medium, true);
}
QFont sidebarSubtitleFont() {
    return VeskFont::scaled(11);
}

// A faint line with 4 points of air above and below.
constexpr double sidebarDividerHeight = 9;
constexpr double sidebarStatusSide = 16;
constexpr double sidebarRowGap = 2;

double textWidth(const QFont &font, const QString &text) {
    return std::ceil(TextCut::lineAdvance(text, QFontMetricsF(font), TextCut::widestLine));
}

} // namespace

namespace DependencySidebarRow {

std::optional<qint64> shownCount(const DependencySidebarEntry &entry) {
    if (entry.tone != FindingTone::neutral || entry.selection.which == DependencySidebarSelection::Case::native)
        return std::nullopt;
    return entry.count;
}

bool closesTopEntries(const DependencySidebarEntry &entry, AppPlatform platform) {
    using Case = DependencySidebarSelection::Case;
    return entry.selection.which == Case::native || (entry.selection.which == Case::all && platform == AppPlatform::ios);
}

QString toolTip(const DependencySidebarEntry &entry) { return KitText::toolTipText(entry.title); }

Layout layout(const DependencySidebarListRow &row, const QRect &rect) {
    const DependencySidebarEntry &entry = row.entry;
    Layout at;
    // The row's own margins: 10 across, the list's gap above.
    const double left = rect.left() + 10;
    const double width = std::max(0.0, rect.width() - 20.0);
    double y = rect.top() + sidebarRowGap;
    if (entry.sectionTitle) {
        at.topDivider = QRectF(left, y, width, sidebarDividerHeight);
        y += sidebarDividerHeight;
        at.sectionText = *entry.sectionTitle;
        at.section = QRectF(left + 10, y, std::max(0.0, width - 20), VeskLabel::lineHeight(sidebarSectionFont()));
        y += at.section.height() + 2;
    }
    // The clickable part, padded 10 across and 8 down, 3 between its lines.
    const double fillTop = y;
    const double inner = left + 10;
    const double innerWidth = std::max(0.0, width - 20);
    const double iconSide = std::ceil(12.5 * VeskTextScale::factor() * 1.15);
    const double lineHeight = std::max({VeskLabel::lineHeight(sidebarTitleFont(row.selected)), iconSide,
                                        entry.tone != FindingTone::neutral ? sidebarStatusSide : 0.0});
    y += 8;
    double right = inner + innerWidth;
    if (entry.tone != FindingTone::neutral) {
        at.status = QRectF(right - sidebarStatusSide, y + (lineHeight - sidebarStatusSide) / 2, sidebarStatusSide,
                           sidebarStatusSide);
        right = at.status.left() - 8;
    } else if (const std::optional<qint64> count = shownCount(entry)) {
        at.countText = QString::number(*count);
        const double w = textWidth(sidebarCountFont(), at.countText);
        at.count = QRectF(right - w, y, w, lineHeight);
        right = at.count.left() - 8;
    }
    if (entry.warningCount >= 1) {
        at.alertsText = QString::number(entry.warningCount);
        const double w = textWidth(sidebarAlertsFont(), at.alertsText);
        at.alerts = QRectF(right - w, y, w, lineHeight);
        right = at.alerts.left() - 8;
    }
    at.icon = QRectF(inner, y + (lineHeight - std::min(16.0, iconSide)) / 2, std::min(16.0, iconSide),
                     std::min(16.0, iconSide));
    const double titleLeft = inner + 16 + 8;
    // The title takes what the marks leave, 8 and a spacing of 4 before them.
    at.title = QRectF(titleLeft, y, std::max(0.0, right - 12 - titleLeft), lineHeight);
    y += lineHeight;
    if (!entry.subtitle.isEmpty()) {
        const double subtitleWidth = std::max(0.0, innerWidth - 24);
        at.subtitleLines =
            VeskLabel::shownLines(entry.subtitle, sidebarSubtitleFont(), subtitleWidth, true, 0, Qt::ElideNone);
        const double height =
            std::max<double>(1, at.subtitleLines.size()) * VeskLabel::lineHeight(sidebarSubtitleFont());
        at.subtitle = QRectF(inner + 24, y + 3, subtitleWidth, height);
        y = at.subtitle.bottom();
    }
    y += 8;
    at.fill = QRectF(left, fillTop, width, y - fillTop);
    if (row.closesTop) {
        at.bottomDivider = QRectF(left, y, width, sidebarDividerHeight);
        y += sidebarDividerHeight;
    }
    at.height = int(std::ceil(y - rect.top()));
    return at;
}

void paint(QPainter &painter, const DependencySidebarListRow &row, const QRect &rect, bool focused) {
    const DependencySidebarEntry &entry = row.entry;
    const Layout at = layout(row, rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor hairline = VeskPalette::resolve(VeskColor::hairline);
    if (!at.topDivider.isEmpty())
        painter.fillRect(QRectF(at.topDivider.left(), at.topDivider.top() + 4, at.topDivider.width(), 1), hairline);
    if (!at.section.isEmpty())
        VeskRowPaint::line(painter, at.section, at.sectionText, sidebarSectionFont(), VeskPalette::inkTertiary());
    // The chosen entry stands on the sunken fill.
    if (row.selected || focused)
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(at.fill, 8),
                                 row.selected ? VeskPalette::sunken() : QColor(Qt::transparent),
                                 focused ? VeskPalette::resolve(VeskColor::accent, 0.5) : QColor(Qt::transparent));
    VeskSymbol::paint(painter, entry.icon, at.icon, VeskPalette::ink(), QFont::Medium);
    VeskRowPaint::line(painter, at.title, entry.title, sidebarTitleFont(row.selected), VeskPalette::ink(),
                       Qt::ElideMiddle);
    if (!at.alerts.isEmpty())
        VeskRowPaint::line(painter, at.alerts, at.alertsText, sidebarAlertsFont(), VeskPalette::warn(), Qt::ElideNone);
    if (!at.status.isEmpty()) VeskStatusIcon::paint(painter, at.status, entry.tone);
    if (!at.count.isEmpty())
        VeskRowPaint::line(painter, at.count, at.countText, sidebarCountFont(), VeskPalette::inkTertiary(),
                           Qt::ElideNone);
    if (!at.subtitle.isEmpty())
        VeskLabel::paintLines(painter, at.subtitle, at.subtitleLines, sidebarSubtitleFont(),
                              VeskPalette::inkSecondary());
    if (!at.bottomDivider.isEmpty())
        painter.fillRect(QRectF(at.bottomDivider.left(), at.bottomDivider.top() + 4, at.bottomDivider.width(), 1),
                         hairline);
    painter.restore();
}

} // namespace DependencySidebarRow

QSize DependencySidebarDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const DependencySidebarListRow *row = KeyedListModel<DependencySidebarListRow>::rowAt(index);
    if (!row) return {};
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : 250;
    const double scale = VeskTextScale::factor();
    QString key = row->key();
    if (const auto known = m_heights.constFind(key);
        known != m_heights.cend() && known->width == width && known->scale == scale && known->row == *row)
        return {0, known->height};
    const int height = DependencySidebarRow::layout(*row, QRect(0, 0, width, 0)).height;
    // Entries of lists shown long ago are let go now and then; the entries of the lists shown
    // in turn (the declarations, the Gradle tree) stay.
    if (m_heights.size() >= 8192) m_heights.clear();
    m_heights.insert(std::move(key), {*row, width, scale, height});
    return {0, height};
}

void DependencySidebarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    if (const DependencySidebarListRow *row = KeyedListModel<DependencySidebarListRow>::rowAt(index))
        DependencySidebarRow::paint(*painter, *row, option.rect, option.state & QStyle::State_HasFocus);
}

bool DependencySidebarDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &,
                                          const QModelIndex &index) {
    const DependencySidebarListRow *row = KeyedListModel<DependencySidebarListRow>::rowAt(index);
    if (!row) return false;
    QToolTip::showText(event->globalPos(), DependencySidebarRow::toolTip(row->entry), view);
    return true;
}

DependencySidebarList::DependencySidebarList(QWidget *parent)
    : VeskRowList(parent), m_rows(new KeyedListModel<DependencySidebarListRow>(this)) {
    setObjectName(QStringLiteral("librarySidebar"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_rows->spokenText = [](const DependencySidebarListRow &row) { return row.entry.title; };
    auto *rows = new DependencySidebarDelegate(this);
    setItemDelegate(rows);
    setModel(m_rows);
    VeskStyle::follow(this, [this, rows] {
        rows->forgetHeights();
        QPalette colours = palette();
        colours.setColor(QPalette::Base, VeskPalette::resolve(VeskColor::surface));
        setPalette(colours);
        viewport()->setAutoFillBackground(true);
        viewport()->setPalette(colours);
        // The column holds the rows' titles in their own size: it widens and narrows with them.
        setFixedWidth(VeskFont::lengthFor(sidebarTitleFont(false), 250, 13));
        reset();
    });
}

void DependencySidebarList::setEntries(const QList<DependencySidebarEntry> &entries,
                                       const DependencySidebarSelection &selection, AppPlatform platform) {
    QList<DependencySidebarListRow> rows;
    rows.reserve(entries.size());
    int current = -1;
    for (const DependencySidebarEntry &entry : entries) {
        const bool selected = entry.selection == selection;
        if (selected) current = int(rows.size());
        rows.append({entry, selected, DependencySidebarRow::closesTopEntries(entry, platform)});
    }
    m_rows->setRows(std::move(rows));
    setCurrentRow(current < 0 ? QModelIndex() : m_rows->index(current));
}

const DependencySidebarListRow *DependencySidebarList::rowAt(const QModelIndex &index) {
    return KeyedListModel<DependencySidebarListRow>::rowAt(index);
}
