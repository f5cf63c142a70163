#pragma once

#include "inspection/AndroidResourceLookup.h"
#include "base/DovenrikError.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// An APK's resources.arsc, reduced to the simple values of every resource and the
// configurations they came from.
class AndroidResourceTable : public AndroidResourceLookup {
public:
    struct Configuration {
        std::optional<QString> language;
        std::optional<QString> script;
        std::optional<QString> region; // upper-cased
        int density = 0;

        bool isDefault() const { return !language && !script && !region && density == 0; }
        bool operator==(const Configuration &) const = default;
    };

    struct Value {
        uint8_t type = 0;
        uint32_t data = 0;
        Configuration configuration;
    };

    class ParseException : public DovenrikError {
    public:
        // truncated: the table is cut short, which tells a damaged file from one without entries.
        explicit ParseException(bool truncated = false);
        bool isTruncated() const { return m_truncated; }

    private:
        bool m_truncated;
    };

    // Throws ParseException for a buffer that is not a resource table, and for a table whose
    // header or one of whose chunks declares more bytes than there are (isTruncated()).
    explicit AndroidResourceTable(QByteArrayView data);

    std::optional<QString> resolveString(uint32_t resourceId) const override;

    const QStringList &strings() const { return m_strings; }
    const QHash<uint32_t, QList<Value>> &valuesByID() const { return m_valuesByID; }
    const QSet<Configuration> &configurations() const { return m_configurations; }

    static Configuration readConfiguration(QByteArrayView data, qint64 position);
    static std::optional<QString> unpackLanguageOrRegion(uint8_t b0, uint8_t b1, char base);

private:
    void parsePackage(QByteArrayView data, qint64 position);
    void readTypeChunk(QByteArrayView data, qint64 position, qint64 chunkSize, qint64 headerSize, uint32_t packageId);
    std::optional<QString> resolve(uint32_t resourceId, int depth) const;

    QStringList m_strings;
    QHash<uint32_t, QList<Value>> m_valuesByID;
    QSet<Configuration> m_configurations;
};

size_t qHash(const AndroidResourceTable::Configuration &c, size_t seed = 0);
