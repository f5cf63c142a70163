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

// The one keyed model. It keeps the values its rows are made of, its sources (each with a key
// and ==), and lays a new list of them over the one shown: unchanged rows announce nothing, a row
// that changed in place announces only itself, and rows that came or went between the unchanged
// ends are removed and inserted there. So a list of ten thousand rows redraws the one row a
// change touched, and the view keeps its scroll position, current row and selection on the rows
// around it. A row is made of its source when it is first asked for (painted, measured by a
// batched layout, read by a screen reader) and stays made until its source changes or remake()
// asks for it, so ten thousand sources cost their keys when laid over others (a first list not
// even those) and the rows on screen when they show. Without a maker the rows are the sources.
// Base is the Qt model it is: a list, a table whose columns the subclass names, or a list model
// that adds the roles a family of lists reads.
template <typename Source, typename Row, typename Key, typename Base> class KeyedRowsModel : public Base {
public:
    using KeyOf = std::function<Key(const Source &)>;
    using Make = std::function<Row(const Source &)>;

    // make empty: each row is its source (only where Source and Row are one type).
    KeyedRowsModel(KeyOf keyOf, Make make, QObject *parent = nullptr)
        : Base(parent), m_keyOf(std::move(keyOf)), m_make(std::move(make)) {
        Q_ASSERT(m_make || (std::is_same_v<Source, Row>));
    }

    const QList<Source> &sources() const { return m_sources; }
    const Source &sourceAt(int row) const { return m_sources.at(row); }
    // The row made of the row-th source; made now when it has not been yet.
    const Row &at(int row) const {
        if constexpr (std::is_same_v<Source, Row>)
            if (!m_make) return m_sources.at(row);
        std::optional<Row> &made = m_made[row];
        if (!made) made = m_make(m_sources.at(row));
        return *made;
    }
    // Whether the row is made: for tests that hold the list costs nothing up front.
    bool isMade(int row) const {
        return row >= 0 && row < m_sources.size() && (!m_make || m_made.at(row).has_value());
    }
    // The row with this key, the first where two rows carry it; -1 when none is listed. The keys
    // are read as far down the list as the rows looked up so far lie, so the first look-up after a
    // new list (the chosen row, near the top) reads a few keys, not thousands; all of them
    // together read each key once.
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
            if (m_make) m_made = QList<std::optional<Row>>(m_sources.size());
            forgetIndex();
            this->endInsertRows();
            return;
        }
        if (diff.removed > 0) {
            this->beginRemoveRows({}, int(diff.head), int(diff.head + diff.removed - 1));
            m_sources.remove(diff.head, diff.removed);
            if (m_make) m_made.remove(diff.head, diff.removed);
            forgetIndex();
            this->endRemoveRows();
        }
        if (diff.inserted > 0) {
            this->beginInsertRows({}, int(diff.head), int(diff.head + diff.inserted - 1));
            m_sources.insert(diff.head, diff.inserted, Source{});
            std::copy(sources.cbegin() + diff.head, sources.cbegin() + diff.head + diff.inserted,
                      m_sources.begin() + diff.head);
            if (m_make) m_made.insert(diff.head, diff.inserted, std::nullopt);
            forgetIndex();
            this->endInsertRows();
        }
        for (const auto &[from, to] : diff.changed) {
            for (qsizetype i = from; i <= to; ++i) {
                m_sources[i] = sources.at(i);
                if (m_make) m_made[i].reset();
            }
            announceRows(int(from), int(to));
        }
        // Made rows are kept apart from their sources, so a lazy list takes the new one whole and
        // the next list shared with it costs one comparison. Rows that are their sources stay where
        // they are: a caller holds a row it was handed (a click's row, whose id selects) across
        // the change that row's own selection makes.
        if (m_make) m_sources = std::move(sources);
    }

    // One source changed in place, its key kept: its row is made again when next asked for. For a
    // list that knows which few of its many sources changed, without laying a whole list over it.
    void setSourceAt(int row, Source source) {
        if (row < 0 || row >= m_sources.size() || m_sources.at(row) == source) return;
        m_sources[row] = std::move(source);
        if (m_make) m_made[row].reset();
        announceRows(row, row);
    }

    // Takes out, in place, the sources the test picks, each run of them announced as one removal,
    // from the bottom up: the rows kept are neither copied nor announced, and their keys are read
    // again once, at the next look-up.
    template <typename Test> void removeRowsWhere(Test test) {
        for (qsizetype end = m_sources.size(); end > 0;) {
            if (!test(std::as_const(m_sources).at(end - 1))) {
                --end;
                continue;
            }
            qsizetype begin = end - 1;
            while (begin > 0 && test(std::as_const(m_sources).at(begin - 1)))
                --begin;
            this->beginRemoveRows({}, int(begin), int(end - 1));
            m_sources.remove(begin, end - begin);
            if (m_make) m_made.remove(begin, end - begin);
            // Empty after the first run: what a look-up between two runs reads is read once more.
            forgetIndex();
            this->endRemoveRows();
            end = begin;
        }
    }

    // Rows whose made form depends on more than their source (a mark kept beside the list) are
    // made again when next asked for; announced as one change per run of neighbouring rows.
    void remake(QList<int> rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](int row) { return row < 0 || row >= m_sources.size(); }),
                   rows.end());
        std::sort(rows.begin(), rows.end());
        if (m_make)
            for (int row : rows)
                m_made[row].reset();
        for (qsizetype start = 0; start < rows.size();) {
            qsizetype end = start;
            while (end + 1 < rows.size() && rows[end + 1] <= rows[end] + 1)
                ++end;
            announceRows(rows[start], rows[end]);
            start = end + 1;
        }
    }
    // A row whose painting changes without its row (a choice drawn over it) is announced for roles.
    void announce(int row, const QList<int> &roles) {
        if (row >= 0 && row < m_sources.size())
            Q_EMIT this->dataChanged(this->index(row, 0), this->index(row, lastColumn()), roles);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_sources.size()); }

    // What a screen reader says of a row; the rows are painted, so there is no display text.
    std::function<QString(const Row &)> spokenText;
    // Rows that cannot be chosen (headings): the keyboard passes over them.
    std::function<bool(const Row &)> isChoosable;

    Qt::ItemFlags flags(const QModelIndex &index) const override {
        if (!index.isValid() || index.row() >= m_sources.size()) return Qt::NoItemFlags;
        if (isChoosable && !isChoosable(at(index.row()))) return Qt::NoItemFlags;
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
        const auto [model, row] = KeyedRows::sourceRow<KeyedRowsModel>(index);
        return model && row >= 0 && row < model->m_sources.size() ? &model->at(row) : nullptr;
    }

private:
    int lastColumn() const { return std::max(0, static_cast<const QAbstractItemModel *>(this)->columnCount() - 1); }
    void announceRows(int from, int to) { Q_EMIT this->dataChanged(this->index(from, 0), this->index(to, lastColumn())); }
    void forgetIndex() {
        m_index.clear();
        m_indexed = 0;
    }

    KeyOf m_keyOf;
    Make m_make;
    QList<Source> m_sources;
    mutable QList<std::optional<Row>> m_made; // by row, only with a maker
    // The rows before m_indexed, by key (the first row of a key that two rows carry).
    mutable QHash<Key, int> m_index;
    mutable qsizetype m_indexed = 0;
};

namespace KeyedRows {
template <typename Row> using KeyOf = std::decay_t<decltype(std::declval<const Row &>().key())>;
template <typename Row> KeyOf<Row> keyOf(const Row &row) { return row.key(); }
} // namespace KeyedRows

// The keyed rows themselves (Row::key(), anything QHash takes), each row its own source.
template <typename Row>
class KeyedListModel : public KeyedRowsModel<Row, Row, KeyedRows::KeyOf<Row>, QAbstractListModel> {
    using Rows = KeyedRowsModel<Row, Row, KeyedRows::KeyOf<Row>, QAbstractListModel>;

public:
    explicit KeyedListModel(QObject *parent = nullptr) : Rows(&KeyedRows::keyOf<Row>, {}, parent) {}
    const QList<Row> &rows() const { return this->sources(); }
    void setRows(QList<Row> rows) { this->setSources(std::move(rows)); }
};

// The same rows in a table of a fixed number of columns; the subclass says what each cell shows.
template <typename Row>
class KeyedTableModel : public KeyedRowsModel<Row, Row, KeyedRows::KeyOf<Row>, QAbstractTableModel> {
    using Rows = KeyedRowsModel<Row, Row, KeyedRows::KeyOf<Row>, QAbstractTableModel>;

public:
    explicit KeyedTableModel(int columns, QObject *parent = nullptr)
        : Rows(&KeyedRows::keyOf<Row>, {}, parent), m_columns(columns) {}
    const QList<Row> &rows() const { return this->sources(); }
    void setRows(QList<Row> rows) { this->setSources(std::move(rows)); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

private:
    int m_columns;
};

// A keyed list whose rows are made of their sources when first asked for. Base is the list model
// it is: QAbstractListModel, or one that adds the roles a family of lists reads.
template <typename Source, typename Row, typename Key = QString, typename Base = QAbstractListModel>
class LazyKeyedListModel : public KeyedRowsModel<Source, Row, Key, Base> {
public:
    using KeyedRowsModel<Source, Row, Key, Base>::KeyedRowsModel;
};

// The same in a table of a fixed number of columns; the subclass says what each cell shows.
template <typename Source, typename Row, typename Key = QString>
class LazyKeyedTableModel : public KeyedRowsModel<Source, Row, Key, QAbstractTableModel> {
    using Rows = KeyedRowsModel<Source, Row, Key, QAbstractTableModel>;

public:
    LazyKeyedTableModel(int columns, typename Rows::KeyOf keyOf, typename Rows::Make make, QObject *parent = nullptr)
        : Rows(std::move(keyOf), std::move(make), parent), m_columns(columns) {}
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

private:
    int m_columns;
};
