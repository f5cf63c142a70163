#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The working order of a shot list while one of its shots is dragged: the order follows the
// pointer from tile to tile and is written to the list once, when the drag ends. The shot shown
// large stays the same shot, wherever it moves.
class StoreShotReorder {
public:
    // Starts dragging key over the list in its current order; selected is the position shown
    // large, kept by its key. False, and nothing starts, while another drag runs or when the key
    // is not in the list.
    bool begin(const QString &key, const QStringList &order, int selected);
    bool isDragging() const { return m_dragging.has_value(); }
    const std::optional<QString> &draggingKey() const { return m_dragging; }
    const std::optional<QStringList> &liveOrder() const { return m_order; }
    // The dragged shot takes the place of target, the shots between shift by one. False when
    // nothing moved.
    bool moveOnto(const QString &target);

    struct Result {
        QStringList order;          // the working order when the drag ended
        std::optional<int> selected; // where the shot shown large went
    };
    // Ends the drag; none when none ran.
    std::optional<Result> finish();

    // order with the entry at from removed and put back at to.
    static QStringList moved(QStringList order, int from, int to);
    // The rows' keys in the working order, or keys unchanged when the order does not list
    // exactly the same shots (one was added or removed meanwhile).
    static QStringList ordered(const QStringList &keys, const std::optional<QStringList> &order);
    // The items of rows (each with its id() and item) in a finished drag's order, to be written;
    // none when the order no longer names every row (one was added or removed meanwhile) or
    // changes nothing.
    template <typename Row>
    static std::optional<QList<decltype(Row::item)>> reordered(const QList<Row> &rows, const QStringList &order) {
        using Item = decltype(Row::item);
        QMap<QString, Item> byKey;
        QList<Item> before;
        for (const Row &row : rows) {
            byKey.insert(row.id(), row.item);
            before << row.item;
        }
        QList<Item> items;
        QSet<QString> taken;
        for (const QString &key : order) {
            if (!byKey.contains(key) || taken.contains(key)) continue;
            taken.insert(key);
            items << byKey.value(key);
        }
        if (items.size() != rows.size() || items == before) return std::nullopt;
        return items;
    }

private:
    std::optional<QString> m_dragging;
    std::optional<QStringList> m_order;
    std::optional<QString> m_held;
};
