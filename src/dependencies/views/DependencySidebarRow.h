#pragma once

#include "dependencies/DependencySidebar.h"
#include "kit/KeyedListModel.h"
#include "ui/VeskLabel.h"
#include "ui/VeskRowList.h"

#include <QHash>
#include <QRectF>

// One entry of the sidebar as its row shows it.
struct DependencySidebarListRow {
    DependencySidebarEntry entry;
    bool selected = false;
    bool closesTop = false;
    QString key() const { return entry.selection.id(); }
    friend bool operator==(const DependencySidebarListRow &, const DependencySidebarListRow &) = default;
};

// One entry of the library screen's sidebar as a painted row: an optional section heading, the
// icon, title and count or status mark, a subtitle that wraps, and a closing divider after the
// top entries.
namespace DependencySidebarRow {

// The number at the right end: the count of a neutral entry other than the native one.
std::optional<qint64> shownCount(const DependencySidebarEntry &entry);
// Whether the divider that ends the top entries follows this entry.
bool closesTopEntries(const DependencySidebarEntry &entry, AppPlatform platform);
// The row's tooltip: the whole title, which the row may cut, read as the text it is.
QString toolTip(const DependencySidebarEntry &entry);

// Where the parts of a row lie in rect (its top and width); empty rectangles for parts not shown.
struct Layout {
    QRectF topDivider, section, fill, icon, title, alerts, status, count, subtitle, bottomDivider;
    QString sectionText, alertsText, countText;
    QList<VeskLabel::Line> subtitleLines;
    int height = 0;
};
Layout layout(const DependencySidebarListRow &row, const QRect &rect);
void paint(QPainter &painter, const DependencySidebarListRow &row, const QRect &rect, bool focused);

} // namespace DependencySidebarRow

// Paints the sidebar's rows; a row is as tall as its subtitle wraps at the list's width.
class DependencySidebarDelegate : public VeskRowDelegate {
    Q_OBJECT
public:
    using VeskRowDelegate::VeskRowDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // Another text size or font: every row is measured again.
    void forgetHeights() { m_heights.clear(); }

private:
    // Each entry's height as last measured, for the row and width it was measured at: the list
    // lays every row out again when entries come or go (the direct dependencies of a Gradle run,
    // a couple of hundred wrapped subtitles), and most of them are as they were.
    struct Measured {
        DependencySidebarListRow row;
        int width = 0;
        double scale = 0;
        int height = 0;
    };
    mutable QHash<QString, Measured> m_heights;
};

// The library screen's sidebar: its entries as a list model painted by the delegate, so a change
// redraws only the entries it touched. On the surface colour, and never narrower than at the
// normal text size, so a direct dependency's name still fits at the small ones.
class DependencySidebarList : public VeskRowList {
    Q_OBJECT
public:
    explicit DependencySidebarList(QWidget *parent = nullptr);
    // Shows entries, the one of selection chosen and made the current row.
    void setEntries(const QList<DependencySidebarEntry> &entries, const DependencySidebarSelection &selection,
                    AppPlatform platform);
    // The entry behind an index of this list; null for anything else.
    static const DependencySidebarListRow *rowAt(const QModelIndex &index);

private:
    KeyedListModel<DependencySidebarListRow> *m_rows;
};
