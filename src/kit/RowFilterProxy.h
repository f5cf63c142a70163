#pragma once

#include <QSortFilterProxyModel>

#include <functional>

// A filter over a list model by a test of each source row. A new query calls refilter(); rows
// the source changes, inserts or removes are tested as they come, so a change of one row never
// runs the test over the whole list.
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

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &) const override { return !m_test || m_test(sourceRow); }

private:
    std::function<bool(int)> m_test;
};
