#pragma once

#include "history/BuildRecord.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUuid>

#include <memory>
#include <optional>

// The rows of the history table: the visible records with their size changes.
class BuildHistoryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { result, project, variantMethod, version, started, duration, size, fileName, columnCount_ };
    enum Role { RecordIdRole = Qt::UserRole + 1, SizeDeltaRole, MissingRole };

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(const QList<BuildRecord> &records, const QHash<QUuid, qint64> &sizeDeltas);
    const QList<BuildRecord> &records() const { return m_records; }
    int rowOf(const QUuid &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The cell's text as the table shows it ("—" for a missing value).
    QString cellText(int row, int column) const;
    static QString textOf(const BuildRecord &record, int column);
    static QFont fontOf(int column);
    // The width a cell needs to show its content whole at the current text size: its text, or
    // the badge, or the size with its change; with the cell's margins.
    static int widthOf(const BuildRecord &record, int column, std::optional<qint64> sizeDelta);
    // Room left and right of a cell's content.
    static constexpr int cellMargin = 6;

private:
    QList<BuildRecord> m_records;
    QHash<QUuid, qint64> m_sizeDeltas;
};

class VeskBadge;

// Paints the result badge (the kit's badge, rendered into the cell) and the two-part size cell.
class BuildHistoryTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit BuildHistoryTableDelegate(QObject *parent = nullptr);
    ~BuildHistoryTableDelegate() override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    std::unique_ptr<VeskBadge> m_badge; // never shown; rendered into each result cell
};

// The table of visible builds with single selection by record id.
class BuildHistoryTable : public QTableView {
    Q_OBJECT
public:
    explicit BuildHistoryTable(QWidget *parent = nullptr);
    BuildHistoryTableModel *historyModel() const { return m_model; }

    void setRecords(const QList<BuildRecord> &records, const QHash<QUuid, qint64> &sizeDeltas,
                    const std::optional<QUuid> &selected);
    void restyle();
    // Column widths for these records at the current text size: short values (result, variant,
    // version, times, sizes) are shown whole, the project takes up to a bound and eliding in the
    // middle beyond it, and the file name takes what is left.
    void fitColumns(const QList<BuildRecord> &measured, const QHash<QUuid, qint64> &sizeDeltas);

signals:
    void recordSelected(const QUuid &id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillLastColumn();
    int m_fileNameWidth = 140;
    BuildHistoryTableModel *m_model;
    bool m_applying = false;
};
