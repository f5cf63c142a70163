#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Reads the stored OTA settings: a missing or null key keeps the field's default, so settings
// saved by an older program still load; a key holding another JSON type marks the whole value
// unreadable rather than silently dropping what the user typed.
class OTAJsonFields {
public:
    explicit OTAJsonFields(QJsonObject object) : m_object(std::move(object)) {}

    void flag(const char *key, bool &field) {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (v.isBool())
            field = v.toBool();
        else
            m_ok = false;
    }
    void text(const char *key, QString &field) {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (v.isString())
            field = v.toString();
        else
            m_ok = false;
    }
    bool ok() const { return m_ok; }

private:
    QJsonObject m_object;
    bool m_ok = true;
};
