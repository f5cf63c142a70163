#pragma once

#include "inspection/AndroidBinaryXML.h"
#include "inspection/AndroidResourceLookup.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// An app bundle's base/resources.pb (aapt2's ResourceTable message) reduced to strings, file
// paths and references, plus the decoder of the bundle's protobuf XML files. There is no
// protobuf library behind it: each message level is walked by hand, unknown fields skipped,
// and a malformed field ends only the walk of its own message.
class AndroidProtoResourceTable : public AndroidResourceLookup {
public:
    // A cursor over one message. Sub-messages are views into the caller's buffer.
    struct ProtoReader {
        QByteArrayView data;
        qint64 position = 0;
        bool atEnd() const { return position >= data.size(); }
    };

    struct FieldValue {
        enum class Kind { varint, fixed64, bytes, fixed32 };
        Kind kind = Kind::varint;
        uint64_t number = 0; // varint, fixed64, fixed32
        QByteArrayView bytes;
    };

    struct Field {
        uint64_t number = 0;
        FieldValue value;
        bool isBytes() const { return value.kind == FieldValue::Kind::bytes; }
        bool isVarint() const { return value.kind == FieldValue::Kind::varint; }
    };

    struct Stored {
        std::optional<QString> value; // string or file path
        std::optional<uint32_t> reference;
        std::optional<QString> locale;
        qint64 density = 0;
    };

    explicit AndroidProtoResourceTable(QByteArrayView data);

    std::optional<QString> resolveString(uint32_t resourceId) const override;
    const QHash<uint32_t, QList<Stored>> &entries() const { return m_entries; }

    static std::optional<uint64_t> readVarint(ProtoReader &reader);
    static std::optional<Field> nextField(ProtoReader &reader);
    static QList<QByteArrayView> lengthDelimitedFields(QByteArrayView message, uint64_t number);
    static uint32_t wrappedId(QByteArrayView message, uint64_t number);
    static std::optional<Stored> readConfigValue(QByteArrayView message);
    static std::pair<std::optional<QString>, std::optional<uint32_t>> readItem(QByteArrayView message);

    // Compiled XML of an app bundle. Elements below depth 64 keep their attributes but no
    // children, so nesting cannot exhaust the stack.
    static std::optional<AndroidBinaryXML::Element> parseXmlNode(QByteArrayView data, int depth = 0);
    static AndroidBinaryXML::Element parseXmlElement(QByteArrayView data, int depth);
    static AndroidBinaryXML::Attribute parseXmlAttribute(QByteArrayView data);
    static std::optional<AndroidBinaryXML::Value> compiledItemValue(QByteArrayView data);
    static std::optional<AndroidBinaryXML::Value> primitiveValue(QByteArrayView data);

private:
    std::optional<QString> resolve(uint32_t resourceId, int depth) const;

    QHash<uint32_t, QList<Stored>> m_entries;
};
