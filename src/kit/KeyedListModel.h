#pragma once

#include <QAbstractListModel>
#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

// A model over rows that each carry a key (Row::key(), anything QHash takes) and compare with ==. setRows() lays a new
// list over the one shown: unchanged rows announce nothing, a row that changed in place announces
// only itself, and rows that came or went between the unchanged ends are removed and inserted
// there. So a list of ten thousand rows redraws the one row a change touched, and the view keeps
// its scroll position, current row and selection on the rows around it. Base is the Qt model it
// is: a list (KeyedListModel) or a table whose columns the subclass names (KeyedTableModel).
template <typename Row, typename Base> class KeyedRowsModel : public Base {
public:
    using Base::Base;
    using Key = std::decay_t<decltype(std::declval<const Row &>().key())>;

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(row); }
    // The row with this key; -1 when none is listed.
    int rowOf(const Key &key) const { return m_index.value(key, -1); }

    void setRows(QList<Row> rows) {
        const qsizetype oldCount = m_rows.size();
        const qsizetype newCount = rows.size();
        qsizetype head = 0;
        while (head < oldCount && head < newCount && m_rows.at(head).key() == rows.at(head).key())
            ++head;
        qsizetype tail = 0;
        while (tail < oldCount - head && tail < newCount - head &&
               m_rows.at(oldCount - 1 - tail).key() == rows.at(newCount - 1 - tail).key())
            ++tail;
        // Rows kept at both ends: only those whose value changed are announced.
        QList<std::pair<qsizetype, qsizetype>> changedInNew;
        const auto noteChanges = [&](qsizetype oldFrom, qsizetype newFrom, qsizetype count) {
            for (qsizetype i = 0; i < count; ++i) {
                if (m_rows.at(oldFrom + i) == rows.at(newFrom + i)) continue;
                const qsizetype at = newFrom + i;
                if (!changedInNew.isEmpty() && changedInNew.last().second == at - 1)
                    changedInNew.last().second = at;
                else
                    changedInNew.append({at, at});
            }
        };
        noteChanges(0, 0, head);
        noteChanges(oldCount - tail, newCount - tail, tail);

        const qsizetype removed = oldCount - head - tail;
        const qsizetype inserted = newCount - head - tail;
        if (removed > 0) {
            this->beginRemoveRows({}, int(head), int(head + removed - 1));
            m_rows.remove(head, removed);
            this->endRemoveRows();
        }
        if (inserted > 0) {
            this->beginInsertRows({}, int(head), int(head + inserted - 1));
            m_rows.insert(head, inserted, Row{});
            std::move(rows.begin() + head, rows.begin() + head + inserted, m_rows.begin() + head);
            this->endInsertRows();
        }
        if (removed > 0 || inserted > 0) {
            m_index.clear();
            m_index.reserve(m_rows.size());
            for (qsizetype i = 0; i < m_rows.size(); ++i)
                m_index.insert(m_rows.at(i).key(), int(i));
        }
        const int lastColumn = std::max(0, static_cast<const QAbstractItemModel *>(this)->columnCount() - 1);
        for (const auto &[from, to] : changedInNew) {
            for (qsizetype i = from; i <= to; ++i)
                m_rows[i] = std::move(rows[i]);
            Q_EMIT this->dataChanged(this->index(int(from), 0), this->index(int(to), lastColumn));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    // What a screen reader says of a row; the rows are painted, so there is no display text.
    std::function<QString(const Row &)> spokenText;
    // Rows that cannot be chosen (headings): the keyboard passes over them.
    std::function<bool(const Row &)> isChoosable;

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        if (!index.isValid() || index.row() >= m_rows.size()) return Qt::NoItemFlags;
        if (isChoosable && !isChoosable(m_rows.at(index.row()))) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows.size()) return {};
        if (role == Qt::AccessibleTextRole && spokenText) return spokenText(m_rows.at(index.row()));
        return {};
    }

    // The row behind an index of this model or of a proxy over it; null for anything else.
    static const Row *rowAt(const QModelIndex &index) {
        QModelIndex source = index;
        while (source.isValid()) {
            if (const auto *model = dynamic_cast<const KeyedRowsModel<Row, Base> *>(source.model()))
                return source.row() < model->m_rows.size() ? &model->m_rows.at(source.row()) : nullptr;
            const auto *proxy = qobject_cast<const QAbstractProxyModel *>(source.model());
            if (!proxy) return nullptr;
            source = proxy->mapToSource(source);
        }
        return nullptr;
    }

private:
    QList<Row> m_rows;
    QHash<Key, int> m_index;
};

template <typename Row> class KeyedListModel : public KeyedRowsModel<Row, QAbstractListModel> {
public:
    using KeyedRowsModel<Row, QAbstractListModel>::KeyedRowsModel;
};

// The same rows in a table of a fixed number of columns; the subclass says what each cell shows.
template <typename Row> class KeyedTableModel : public KeyedRowsModel<Row, QAbstractTableModel> {
public:
    explicit KeyedTableModel(int columns, QObject *parent = nullptr)
        : KeyedRowsModel<Row, QAbstractTableModel>(parent), m_columns(columns) {}
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

private:
    int m_columns;
};
