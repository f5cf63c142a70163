#pragma once

#include "dependencies/views/DependencyListView.h"
#include "kit/KeyedListModel.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class RowFilterProxy;

// One library as its table row shows it: the six cells and the row's own update button.
struct DependencyTableRow {
    QString id;
    std::array<DependencyListView::Cell, 6> cells;
    std::optional<QUrl> url; // the location cell opens it
    bool offersUpdate = false;
    bool updating = false;
    bool updateEnabled = false;
    QString updateHelp; // why the update cannot run, or what it does
    QString key() const { return id; }
    friend bool operator==(const DependencyTableRow &, const DependencyTableRow &) = default;
};

// One listed library as the table holds it. Its cells are worded when they are first read: a
// Gradle run lists two thousand libraries and the table shows a few dozen of them. Another
// wording (a new context of the screen) makes the entry differ, so its cells are worded again.
struct DependencyTableEntry {
    // First, so that entries of another wording differ at once instead of after their libraries.
    quint64 wording = 0;
    bool updating = false; // the one library that updates now
    QString id;
    ProjectDependency dependency;
    QString key() const { return id; }
    friend bool operator==(const DependencyTableEntry &, const DependencyTableEntry &) = default;
};

// The libraries the sidebar's choice lists, as table rows worded when first read.
class DependencyTableModel : public LazyKeyedTableModel<DependencyTableEntry, DependencyTableRow> {
public:
    enum Column { nameColumn, versionColumn, latestColumn, fourthColumn, locationColumn, remarksColumn, columnCount_ };
    enum Role { DependencyIdRole = Qt::UserRole, UrlRole = Qt::UserRole + 1 };

    explicit DependencyTableModel(QObject *parent = nullptr);

    // Words an entry's library into its row; set by the screen that lists them.
    std::function<DependencyTableRow(const ProjectDependency &)> word;
    // The row of an entry, worded on first use and kept until the entry changes.
    const DependencyTableRow &worded(int row) const { return at(row); }
    // The worded row behind an index of this model; null for anything else.
    static const DependencyTableRow *wordedAt(const QModelIndex &index) { return rowAt(index); }

    void setTitles(const QStringList &titles);
    // The status icons are drawn at the text size and in the colours of the moment.
    void forgetIcons() const { m_icons.clear(); }

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_titles;
    mutable QHash<int, QIcon> m_icons;
};

// Paints the cells as their texts, and the remarks cell of a row with an update button as the
// remark beside the button.
class DependencyTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Where the update button of a remarks cell is.
    static QRectF buttonRect(const QRect &cell, const DependencyTableRow &row);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// The library table: the rows a change touched are redrawn, the others stay, and the rows not
// shown are filtered out. A click on a row's update button or its location reports it; the one
// row that updates shows the loading mark in its button.
class DependencyTable : public QTreeView {
    Q_OBJECT
public:
    explicit DependencyTable(QWidget *parent = nullptr);
    DependencyTableModel *tableModel() const { return m_model; }
    // Every listed library, in the order shown.
    void setRows(QList<DependencyTableEntry> rows);
    // The ids of the libraries shown (none: all of them). A search or another choice in the
    // sidebar hides rows through the table's filter; the rows stay, with their wording.
    void setShown(std::optional<QSet<QString>> shown);
    // Makes the row of id current without reporting it; none clears it.
    void setCurrentID(const std::optional<QString> &id);
    // Where a row's update button is, in the viewport; empty when it has none.
    QRect updateButtonRect(const QString &id) const;

signals:
    void currentIDChanged(const std::optional<QString> &id);
    void updateClicked(const QString &id);
    void locationClicked(const QUrl &url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showUpdatingMark();
    int sourceRow(const QModelIndex &index) const;
    // The shown index of a row of the model; invalid for -1 or a row the filter hides.
    QModelIndex shownIndex(int row, int column) const;

    DependencyTableModel *m_model;
    RowFilterProxy *m_filter;
    std::optional<QSet<QString>> m_shown;
    bool m_applying = false;
    QPersistentModelIndex m_pressedButton;
    QPersistentModelIndex m_markedIndex;
    QPointer<QWidget> m_mark;
};
