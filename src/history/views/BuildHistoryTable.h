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

signals:
    void recordSelected(const QUuid &id);

private:
    BuildHistoryTableModel *m_model;
    bool m_applying = false;
};
