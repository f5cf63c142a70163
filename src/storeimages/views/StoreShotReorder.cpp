#include "storeimages/views/StoreShotReorder.h"

#include <QSet>

bool StoreShotReorder::begin(const QString &key, const QStringList &order, int selected) {
    if (m_dragging || !order.contains(key)) return false;
    m_held = selected >= 0 && selected < order.size() ? std::optional<QString>(order.at(selected)) : std::nullopt;
    m_order = order;
    m_dragging = key;
    return true;
}

bool StoreShotReorder::moveOnto(const QString &target) {
    if (!m_dragging || !m_order || target == *m_dragging) return false;
    const int from = int(m_order->indexOf(*m_dragging));
    const int to = int(m_order->indexOf(target));
    if (from < 0 || to < 0) return false;
    m_order = moved(*m_order, from, to);
    return true;
}

std::optional<StoreShotReorder::Result> StoreShotReorder::finish() {
    if (!m_dragging) return std::nullopt;
    m_dragging.reset();
    if (!m_order) return std::nullopt;
    Result result{*m_order, std::nullopt};
    if (m_held) {
        const int at = int(m_order->indexOf(*m_held));
        if (at >= 0) result.selected = at;
    }
    m_held.reset();
    m_order.reset();
    return result;
}

QStringList StoreShotReorder::moved(QStringList order, int from, int to) {
    if (from < 0 || from >= order.size() || to < 0 || to >= order.size() || from == to) return order;
    const QString key = order.takeAt(from);
    order.insert(to, key);
    return order;
}

QStringList StoreShotReorder::ordered(const QStringList &keys, const std::optional<QStringList> &order) {
    if (!order) return keys;
    const QSet<QString> present(keys.begin(), keys.end());
    QStringList result;
    for (const QString &key : *order)
        if (present.contains(key)) result << key;
    return result.size() == keys.size() ? result : keys;
}
