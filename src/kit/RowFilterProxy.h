#pragma once

#include <QSortFilterProxyModel>

#include <algorithm>
#include <functional>
#include <numeric>

// A filter over a list model by a test of each source row, and if asked an order of the rows it
// keeps. A new query calls refilter(); rows the source changes, inserts or removes are tested as
// they come, so a change of one row never runs the test over the whole list.
//
// A new query maps the rows again as one layout change. Asked to filter in place, the proxy
// announces every run of rows that left or came back on its own, and a search such as "1" over
// ten thousand rows is thousands of runs, each of which every view and selection walks.
class RowFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RowFilterProxy(QObject *parent = nullptr) : QSortFilterProxyModel(parent) { setDynamicSortFilter(true); }

    // Null keeps every row.
    void setTest(std::function<bool(int sourceRow)> test) {
        m_test = std::move(test);
        refilter();
    }
    void refilter() { invalidate(); }

    // The kept rows in the order of precedes, which compares two source rows; rows it finds equal
    // keep the source's order. Null keeps the source's order.
    void setOrder(std::function<bool(int left, int right)> precedes) {
        m_precedes = std::move(precedes);
        m_ranks.clear();
        sort(m_precedes ? 0 : -1);
        invalidate();
    }
    // What the order compares changed beyond the rows the source announces (another sort chosen):
    // the rows are placed anew at the next refilter().
    void reorder() { m_ranks.clear(); }

    void setSourceModel(QAbstractItemModel *source) override {
        for (const QMetaObject::Connection &connection : std::as_const(m_sourceWatch))
            disconnect(connection);
        m_sourceWatch.clear();
        // Before the proxy hears of a change: the places it then asks for are those of the new rows.
        if (source) {
            const auto forget = [this] { m_ranks.clear(); };
            m_sourceWatch << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, forget)
                          << connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget)
                          << connect(source, &QAbstractItemModel::modelAboutToBeReset, this, forget)
                          // A row that changed may take another place; a change of another role
                          // (a choice drawn over the row) leaves the order as it was.
                          << connect(source, &QAbstractItemModel::dataChanged, this,
                                     [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                                         if (roles.isEmpty() || roles.contains(sortRole())) m_ranks.clear();
                                     });
        }
        m_ranks.clear();
        QSortFilterProxyModel::setSourceModel(source);
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override { return !m_test || m_test(sourceRow); }

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override {
        if (!m_precedes) return left.row() < right.row();
        const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
        if (m_ranks.size() != rows) {
            // Each source row's place in the order of all rows, so sorting asks precedes once per
            // pair of the stable sort, not once per comparison of every filtering.
            QList<int> order(rows);
            std::iota(order.begin(), order.end(), 0);
            // Lists mostly come in their order already (newest first): one pass tells.
            const auto precedes = [this](int a, int b) { return m_precedes(a, b); };
            if (!std::is_sorted(order.cbegin(), order.cend(), precedes))
                std::stable_sort(order.begin(), order.end(), precedes);
            m_ranks = QList<int>(rows);
            int *ranks = m_ranks.data();
            const int *ordered = order.constData();
            for (int place = 0; place < rows; ++place)
                ranks[ordered[place]] = place;
        }
        const int l = left.row();
        const int r = right.row();
        return l < rows && r < rows && m_ranks.at(l) < m_ranks.at(r);
    }

private:
    std::function<bool(int)> m_test;
    std::function<bool(int, int)> m_precedes;
    mutable QList<int> m_ranks;
    QList<QMetaObject::Connection> m_sourceWatch;
};
