#pragma once

#include "platform/Defaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// What both store editors keep in the settings beside their listings: a history list, newest
// first and capped, and the drafts by version or app. Both are decoded entry by entry, so one
// entry a newer or damaged program wrote never empties the rest; before a list with such an
// entry is written again, its raw form is kept under the key plus ".unreadable".
namespace StoreEditing {

// T has toJson() and static fromJson(QJsonObject) -> std::optional<T>.
template <typename T> class EditLog {
public:
    EditLog(Defaults &defaults, QString key, int limit) : m_defaults(defaults), m_key(std::move(key)), m_limit(limit) {
        load();
    }

    const QList<T> &entries() const { return m_entries; }
    bool hadUnreadableEntries() const { return m_unreadable; }

    // At the front; the oldest beyond the limit are dropped; saved at once.
    void record(T entry) {
        m_entries.prepend(std::move(entry));
        while (m_entries.size() > m_limit)
            m_entries.removeLast();
        save();
    }

private:
    void load() {
        const QJsonValue stored = m_defaults.value(m_key);
        if (stored.isUndefined() || stored.isNull()) return;
        if (!stored.isArray()) {
            m_unreadable = true;
            return;
        }
        for (const QJsonValue &value : stored.toArray()) {
            std::optional<T> entry = value.isObject() ? T::fromJson(value.toObject()) : std::nullopt;
            if (entry && m_entries.size() < m_limit)
                m_entries.append(std::move(*entry));
            else if (!entry)
                m_unreadable = true;
        }
    }
    void save() {
        if (m_unreadable && !m_preserved) {
            m_defaults.preserveUnreadable(m_key);
            m_preserved = true;
        }
        QJsonArray list;
        for (const T &entry : m_entries)
            list.append(entry.toJson());
        m_defaults.setValue(m_key, list);
    }

    Defaults &m_defaults;
    QString m_key;
    int m_limit;
    QList<T> m_entries;
    bool m_unreadable = false;
    bool m_preserved = false;
};

// A JSON object of entries by key, decoded entry by entry with decode(value) -> std::optional<T>.
template <typename T, typename Decode>
QMap<QString, T> decodeValueEntries(const QJsonValue &stored, Decode decode, bool *hadUnreadable = nullptr) {
    QMap<QString, T> entries;
    bool unreadable = !(stored.isObject() || stored.isUndefined() || stored.isNull());
    const QJsonObject object = stored.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<T> entry = decode(it.value());
        if (entry)
            entries.insert(it.key(), std::move(*entry));
        else
            unreadable = true;
    }
    if (hadUnreadable) *hadUnreadable = unreadable;
    return entries;
}

// The same for entries that are JSON objects, decoded with decode(object) -> std::optional<T>.
template <typename T, typename Decode>
QMap<QString, T> decodeEntries(const QJsonValue &stored, Decode decode, bool *hadUnreadable = nullptr) {
    return decodeValueEntries<T>(
        stored,
        [&](const QJsonValue &value) -> std::optional<T> {
            if (!value.isObject()) return std::nullopt;
            return decode(value.toObject());
        },
        hadUnreadable);
}

} // namespace StoreEditing
