#pragma once

#include <QAbstractListModel>
#include <QAbstractProxyModel>
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// How a new keyed list lies over the one shown: the rows kept at the start (head) and at the end
// (tail), matched by key, and between them the old rows that go and the new ones that come. Among
// the kept rows, changed holds the runs (first and last row of the new list) whose value differs.
struct KeyedDiff {
    qsizetype head = 0;
    qsizetype tail = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
    QList<std::pair<qsizetype, qsizetype>> changed;
    friend bool operator==(const KeyedDiff &, const KeyedDiff &) = default;
};

// oldKey(i) and newKey(i) give the keys of the old and the new rows; same(oldRow, newRow) whether a
// kept row still holds the same value.
template <typename OldKey, typename NewKey, typename Same>
KeyedDiff keyedDiff(qsizetype oldCount, qsizetype newCount, OldKey oldKey, NewKey newKey, Same same) {
    KeyedDiff diff;
    while (diff.head < oldCount && diff.head < newCount && oldKey(diff.head) == newKey(diff.head))
        ++diff.head;
    while (diff.tail < oldCount - diff.head && diff.tail < newCount - diff.head &&
           oldKey(oldCount - 1 - diff.tail) == newKey(newCount - 1 - diff.tail))
        ++diff.tail;
    const auto noteChanges = [&](qsizetype oldFrom, qsizetype newFrom, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            if (same(oldFrom + i, newFrom + i)) continue;
            const qsizetype at = newFrom + i;
            if (!diff.changed.isEmpty() && diff.changed.last().second == at - 1)
                diff.changed.last().second = at;
            else
                diff.changed.append({at, at});
        }
    };
    noteChanges(0, 0, diff.head);
    noteChanges(oldCount - diff.tail, newCount - diff.tail, diff.tail);
    diff.removed = oldCount - diff.head - diff.tail;
    diff.inserted = newCount - diff.head - diff.tail;
    return diff;
}

// What both forms of the keyed model below share: a row behind an index of the model or of a proxy
// over it, and the flags and spoken text of a row.
namespace KeyedRows {
// The index of source's own model, found through the proxies over it; invalid for another model.
template <typename Model> std::pair<const Model *, int> sourceRow(const QModelIndex &index) {
    QModelIndex source = index;
    while (source.isValid()) {
        if (const auto *model = dynamic_cast<const Model *>(source.model())) return {model, source.row()};
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(source.model());
        if (!proxy) return {nullptr, -1};
        source = proxy->mapToSource(source);
    }
    return {nullptr, -1};
}
} // namespace KeyedRows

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
        const KeyedDiff diff = keyedDiff(
            m_rows.size(), rows.size(), [&](qsizetype i) { return m_rows.at(i).key(); },
            [&](qsizetype i) { return rows.at(i).key(); },
            [&](qsizetype oldRow, qsizetype newRow) { return m_rows.at(oldRow) == rows.at(newRow); });
        if (diff.removed > 0) {
            this->beginRemoveRows({}, int(diff.head), int(diff.head + diff.removed - 1));
            m_rows.remove(diff.head, diff.removed);
            this->endRemoveRows();
        }
        if (diff.inserted > 0) {
            this->beginInsertRows({}, int(diff.head), int(diff.head + diff.inserted - 1));
            m_rows.insert(diff.head, diff.inserted, Row{});
            std::move(rows.begin() + diff.head, rows.begin() + diff.head + diff.inserted, m_rows.begin() + diff.head);
            this->endInsertRows();
        }
        if (diff.removed > 0 || diff.inserted > 0)
            reindex();
        const int lastColumn = std::max(0, static_cast<const QAbstractItemModel *>(this)->columnCount() - 1);
        for (const auto &[from, to] : diff.changed) {
            for (qsizetype i = from; i <= to; ++i)
                m_rows[i] = std::move(rows[i]);
            Q_EMIT this->dataChanged(this->index(int(from), 0), this->index(int(to), lastColumn));
        }
    }

    // Takes out, in place, the rows the test picks, each run of them announced as one removal:
    // the rows kept are neither copied nor announced.
    template <typename Test> void removeRowsWhere(Test test) {
        for (qsizetype end = m_rows.size(); end > 0;) {
            if (!test(std::as_const(m_rows).at(end - 1))) {
                --end;
                continue;
            }
            qsizetype begin = end - 1;
            while (begin > 0 && test(std::as_const(m_rows).at(begin - 1)))
                --begin;
            this->beginRemoveRows({}, int(begin), int(end - 1));
            m_rows.remove(begin, end - begin);
            reindex();
            this->endRemoveRows();
            end = begin;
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
        const auto [model, row] = KeyedRows::sourceRow<KeyedRowsModel<Row, Base>>(index);
        return model && row >= 0 && row < model->m_rows.size() ? &model->m_rows.at(row) : nullptr;
    }

private:
    void reindex() {
        m_index.clear();
        m_index.reserve(m_rows.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_index.insert(m_rows.at(i).key(), int(i));
    }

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

// The keyed list whose rows are made only when first asked for (painted, measured by a batched
// layout, read by a screen reader). It keeps the values the rows are made of, its sources (each
// with a key and ==), and lays a new list of them over the shown one as KeyedListModel lays rows:
// a source that changed in place has its row made again, and a list shared with the one shown is
// no change at all. So ten thousand sources cost their keys when laid over others (a first list
// not even those) and the rows on screen when they show; a row stays made until its source
// changes or remake() asks for it. Base
// is the list model it is: QAbstractListModel, or one that adds the roles a family of lists reads.
template <typename Source, typename Row, typename Key = QString, typename Base = QAbstractListModel>
class LazyKeyedListModel : public Base {
public:
    using KeyOf = std::function<Key(const Source &)>;
    using Make = std::function<Row(const Source &)>;

    LazyKeyedListModel(KeyOf keyOf, Make make, QObject *parent = nullptr)
        : Base(parent), m_keyOf(std::move(keyOf)), m_make(std::move(make)) {}

    const QList<Source> &sources() const { return m_sources; }
    const Source &sourceAt(int row) const { return m_sources.at(row); }
    // The row made of the row-th source; made now when it has not been yet.
    const Row &at(int row) const {
        std::optional<Row> &made = m_made[row];
        if (!made) made = m_make(m_sources.at(row));
        return *made;
    }
    // Whether the row is made: for tests that hold the list costs nothing up front.
    bool isMade(int row) const { return row >= 0 && row < m_made.size() && m_made.at(row).has_value(); }
    // The row with this key; -1 when none is listed. The keys are read as far down the list as
    // the rows looked up so far lie, so the first look-up after a new list (the chosen row, near
    // the top) reads a few keys, not thousands; all of them together read each key once.
    int rowOf(const Key &key) const {
        if (const auto known = m_index.constFind(key); known != m_index.constEnd()) return *known;
        while (m_indexed < m_sources.size()) {
            const int row = int(m_indexed++);
            const Key read = m_keyOf(m_sources.at(row));
            if (!m_index.contains(read)) m_index.insert(read, row);
            if (read == key) return row;
        }
        return -1;
    }

    void setSources(QList<Source> sources) {
        if (sources.isSharedWith(m_sources) && sources.size() == m_sources.size()) return;
        const KeyedDiff diff = keyedDiff(
            m_sources.size(), sources.size(), [&](qsizetype i) { return m_keyOf(m_sources.at(i)); },
            [&](qsizetype i) { return m_keyOf(sources.at(i)); },
            [&](qsizetype oldRow, qsizetype newRow) { return m_sources.at(oldRow) == sources.at(newRow); });
        if (diff.head == 0 && diff.tail == 0) {
            // Nothing kept (a first list, another group's): the old rows go and the new list is
            // taken as it is, its keys read when a row is first looked up.
            if (!m_sources.isEmpty()) {
                this->beginRemoveRows({}, 0, int(m_sources.size() - 1));
                m_sources.clear();
                m_made.clear();
                forgetIndex();
                this->endRemoveRows();
            }
            if (sources.isEmpty()) return;
            this->beginInsertRows({}, 0, int(sources.size() - 1));
            m_sources = std::move(sources);
            m_made = QList<std::optional<Row>>(m_sources.size());
            forgetIndex();
            this->endInsertRows();
            return;
        }
        if (diff.removed > 0) {
            this->beginRemoveRows({}, int(diff.head), int(diff.head + diff.removed - 1));
            m_sources.remove(diff.head, diff.removed);
            m_made.remove(diff.head, diff.removed);
            forgetIndex();
            this->endRemoveRows();
        }
        if (diff.inserted > 0) {
            this->beginInsertRows({}, int(diff.head), int(diff.head + diff.inserted - 1));
            m_sources.insert(diff.head, diff.inserted, Source{});
            std::copy(sources.cbegin() + diff.head, sources.cbegin() + diff.head + diff.inserted,
                      m_sources.begin() + diff.head);
            m_made.insert(diff.head, diff.inserted, std::nullopt);
            forgetIndex();
            this->endInsertRows();
        }
        for (const auto &[from, to] : diff.changed) {
            for (qsizetype i = from; i <= to; ++i) {
                m_sources[i] = sources.at(i);
                m_made[i].reset();
            }
            Q_EMIT this->dataChanged(this->index(int(from)), this->index(int(to)));
        }
        // Kept whole from now on, so the next list shared with it costs one comparison.
        m_sources = std::move(sources);
    }

    // One source changed in place, its key kept: its row is made again when next asked for. For a
    // list that knows which few of its many sources changed, without laying a whole list over it.
    void setSourceAt(int row, Source source) {
        if (row < 0 || row >= m_sources.size() || m_sources.at(row) == source) return;
        m_sources[row] = std::move(source);
        m_made[row].reset();
        Q_EMIT this->dataChanged(this->index(row), this->index(row));
    }

    // Rows whose made form depends on more than their source (a mark kept beside the list) are
    // made again when next asked for; announced as one change per run of neighbouring rows.
    void remake(QList<int> rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int row) { return row < 0 || row >= m_made.size(); }),
                   rows.end());
        std::sort(rows.begin(), rows.end());
        for (int row : rows)
            m_made[row].reset();
        for (qsizetype start = 0; start < rows.size();) {
            qsizetype end = start;
            while (end + 1 < rows.size() && rows[end + 1] <= rows[end] + 1)
                ++end;
            Q_EMIT this->dataChanged(this->index(rows[start]), this->index(rows[end]));
            start = end + 1;
        }
    }
    // A row whose painting changes without its row (a choice drawn over it) is announced for roles.
    void announce(int row, const QList<int> &roles) {
        if (row >= 0 && row < m_sources.size()) Q_EMIT this->dataChanged(this->index(row), this->index(row), roles);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_sources.size()); }

    // What a screen reader says of a row; the rows are painted, so there is no display text.
    std::function<QString(const Row &)> spokenText;

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        if (!index.isValid() || index.row() >= m_sources.size()) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_sources.size()) return {};
        if (role == Qt::AccessibleTextRole && spokenText) return spokenText(at(index.row()));
        return {};
    }

    // The row behind an index of this model or of a proxy over it, made if need be; null for
    // anything else.
    static const Row *rowAt(const QModelIndex &index) {
        const auto [model, row] = KeyedRows::sourceRow<LazyKeyedListModel<Source, Row, Key, Base>>(index);
        return model && row >= 0 && row < model->m_sources.size() ? &model->at(row) : nullptr;
    }

private:
    void forgetIndex() {
        m_index.clear();
        m_indexed = 0;
    }

    KeyOf m_keyOf;
    Make m_make;
    QList<Source> m_sources;
    mutable QList<std::optional<Row>> m_made;
    // The rows before m_indexed, by key (the first row of a key that two rows carry).
    mutable QHash<Key, int> m_index;
    mutable qsizetype m_indexed = 0;
};
