#pragma once

#include "history/BuildRecord.h"
#include "history/HistoryListing.h"
#include "kit/KeyedListModel.h"
#include "platform/ResultGuard.h"
#include "ui/CellText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RowFilterProxy;

// One of the platform's builds as its row shows it. The record is the listing's, shared with the
// column measurements: a row that stayed as it was compares as the same pointer.
struct BuildHistoryRow {
    HistoryListing::Record record;
    std::optional<qint64> sizeDelta;
    // The start column's text, made with the row: a paint asks for a cell's text several times
    // (text, colour, tooltip), and each local-time conversion reads the time zone.
    QString startedText;
    QUuid key() const { return record->id; }
    friend bool operator==(const BuildHistoryRow &a, const BuildHistoryRow &b) {
        return a.sizeDelta == b.sizeDelta && (a.record == b.record || *a.record == *b.record);
    }
};

// The rows of the history table: the platform's records with their size changes. The filters
// pick the rows shown on a proxy over it, so a keystroke or a chip never touches these rows.
class BuildHistoryTableModel : public KeyedTableModel<BuildHistoryRow> {
    Q_OBJECT
public:
    enum Column { result, project, variantMethod, version, started, duration, size, fileName, columnCount_ };
    enum Role { RecordIdRole = Qt::UserRole + 1, SizeDeltaRole, MissingRole };

    explicit BuildHistoryTableModel(QObject *parent = nullptr) : KeyedTableModel(columnCount_, parent) {}

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The cell's text as the table shows it ("—" for a missing value).
    QString cellText(int row, int column) const;
    static QString textOf(const BuildRecord &record, int column);
    static QFont fontOf(int column);
    // The width a cell needs to show its content whole at the current text size: its text, or
    // the badge, or the size with its change; with the cell's margins.
    static int widthOf(const BuildRecord &record, int column, std::optional<qint64> sizeDelta);
    // The width of a cell holding only this text, in a column measured with these metrics.
    static int widthOfText(const QFontMetricsF &metrics, const QString &text);
    // The width of the size cell with a change beside it.
    static int widthOfSize(const QFontMetricsF &sizeMetrics, const QFontMetricsF &deltaMetrics,
                           const BuildRecord &record, qint64 sizeDelta);
    // The font of a size's change.
    static QFont deltaFont();
    // Room left and right of a cell's content.
    static constexpr int cellMargin = 6;
};

// Paints the result badge (the kit's badge, rendered into the cell) and the two-part size cell.
class BuildHistoryTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    CellText m_text;
};

// The table of the platform's builds, of which a filter shows some, with single selection by
// record id.
class BuildHistoryTable : public QTableView {
    Q_OBJECT
public:
    explicit BuildHistoryTable(QWidget *parent = nullptr);
    // Every row of the platform; model() is the proxy of the rows shown.
    BuildHistoryTableModel *historyModel() const { return m_model; }

    // The platform's records with their size changes, in order, and which of them the filters
    // show, by their place in the records.
    void setRecords(const QList<HistoryListing::Record> &records, const QHash<QUuid, qint64> &sizeDeltas,
                    const QList<int> &shownRows);
    // Another choice of the rows shown.
    void showRows(const QList<int> &rows);
    void select(const std::optional<QUuid> &selected);
    void restyle();
    // Column widths for the records set at the current text size: short values (result, variant,
    // version, times, sizes) are shown whole, the project takes up to a bound and eliding in the
    // middle beyond it, and the file name takes what is left. A record's widths are measured
    // once and kept until it or the text size changes. The first rows are measured at once; when
    // many records are new (a first look, another text size), the rest are measured in the
    // background and the columns widen when they are.
    void fitColumns();
    // How many new records a pass measures before it leaves the rest to the background: more
    // than a tall window shows.
    static constexpr int measuredAtOnce = 200;

signals:
    void recordSelected(const QUuid &id);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillLastColumn();
    // The columns as wide as the widest of the kept measurements.
    void applyMeasuredWidths();
    static std::vector<char> shownFlags(const QList<int> &rows, int count);
    using RowWidths = std::array<int, BuildHistoryTableModel::columnCount_>;
    struct MeasuredRow {
        BuildHistoryRow row;
        RowWidths widths{};
        quint64 stamp = 0;
    };
    int m_fileNameWidth = 140;
    BuildHistoryTableModel *m_model;
    RowFilterProxy *m_shown;
    std::vector<char> m_isShown;
    QHash<QUuid, MeasuredRow> m_measured;
    quint64 m_measureStamp = 0;
    Generation m_backgroundFit;
    bool m_applying = false;
};
