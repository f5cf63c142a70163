#include "inspection/AndroidProtoResourceTable.h"

#include "platform/ByteCursor.h"

#include <limits>

using AndroidBinaryXML::Attribute;
using AndroidBinaryXML::Element;
using AndroidBinaryXML::Value;

namespace {

QString text(QByteArrayView bytes) { return QString::fromUtf8(bytes); }

// Calls handle(field) for each field of a message until the walk stops.
template <typename Handle>
void walk(QByteArrayView message, Handle handle) {
    AndroidProtoResourceTable::ProtoReader reader{message, 0};
    while (!reader.atEnd()) {
        const auto field = AndroidProtoResourceTable::nextField(reader);
        if (!field)
            return;
        if (!handle(*field))
            return;
    }
}

} // namespace

std::optional<uint64_t> AndroidProtoResourceTable::readVarint(ProtoReader &reader) {
    uint64_t value = 0;
    int shift = 0;
    for (;;) {
        if (reader.position >= reader.data.size() || reader.position < 0)
            return std::nullopt;
        const uint8_t byte = static_cast<uint8_t>(reader.data[reader.position]);
        ++reader.position;
        value |= uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return value;
        if (shift >= 57) // the tenth byte was read
            return std::nullopt;
        shift += 7;
    }
}

std::optional<AndroidProtoResourceTable::Field> AndroidProtoResourceTable::nextField(ProtoReader &reader) {
    const std::optional<uint64_t> key = readVarint(reader);
    if (!key)
        return std::nullopt;
    Field field;
    field.number = *key >> 3;
    const qint64 remaining = reader.data.size() - reader.position;
    switch (*key & 7) {
    case 0: {
        const auto v = readVarint(reader);
        if (!v)
            return std::nullopt;
        field.value = {FieldValue::Kind::varint, *v, {}};
        return field;
    }
    case 1:
        if (remaining < 8)
            return std::nullopt;
        field.value = {FieldValue::Kind::fixed64, ByteOrder::readUInt64LE(reader.data, reader.position), {}};
        reader.position += 8;
        return field;
    case 2: {
        const auto length = readVarint(reader);
        if (!length || *length > static_cast<uint64_t>(reader.data.size() - reader.position))
            return std::nullopt;
        field.value = {FieldValue::Kind::bytes, 0,
                       reader.data.sliced(reader.position, static_cast<qint64>(*length))};
        reader.position += static_cast<qint64>(*length);
        return field;
    }
    case 5:
        if (remaining < 4)
            return std::nullopt;
        field.value = {FieldValue::Kind::fixed32, ByteOrder::readUInt32LE(reader.data, reader.position), {}};
        reader.position += 4;
        return field;
    default:
        return std::nullopt;
    }
}

QList<QByteArrayView> AndroidProtoResourceTable::lengthDelimitedFields(QByteArrayView message, uint64_t number) {
    QList<QByteArrayView> result;
    walk(message, [&](const Field &f) {
        if (f.number == number && f.isBytes())
            result.append(f.value.bytes);
        return true;
    });
    return result;
}

uint32_t AndroidProtoResourceTable::wrappedId(QByteArrayView message, uint64_t number) {
    uint32_t id = 0;
    walk(message, [&](const Field &f) {
        if (f.number != number || !f.isBytes())
            return true;
        walk(f.value.bytes, [&](const Field &inner) {
            if (inner.number == 1 && inner.isVarint()) {
                id = static_cast<uint32_t>(inner.value.number);
                return false;
            }
            return true;
        });
        return false;
    });
    return id;
}

std::pair<std::optional<QString>, std::optional<uint32_t>> AndroidProtoResourceTable::readItem(QByteArrayView message) {
    std::pair<std::optional<QString>, std::optional<uint32_t>> result;
    walk(message, [&](const Field &f) {
        if (!f.isBytes() || (f.number != 1 && f.number != 2 && f.number != 5))
            return true;
        bool found = false;
        walk(f.value.bytes, [&](const Field &inner) {
            if (f.number == 1 && inner.number == 2 && inner.isVarint()) {
                result.second = static_cast<uint32_t>(inner.value.number);
                found = true;
            } else if (f.number != 1 && inner.number == 1 && inner.isBytes()) {
                result.first = text(inner.value.bytes);
                found = true;
            }
            return !found;
        });
        return !found;
    });
    return result;
}

std::optional<AndroidProtoResourceTable::Stored> AndroidProtoResourceTable::readConfigValue(QByteArrayView message) {
    Stored stored;
    walk(message, [&](const Field &f) {
        if (f.number == 1 && f.isBytes()) {
            walk(f.value.bytes, [&](const Field &c) {
                if (c.number == 3 && c.isBytes())
                    stored.locale = text(c.value.bytes);
                else if (c.number == 18 && c.isVarint())
                    stored.density = static_cast<qint64>(
                        std::min<uint64_t>(c.value.number, std::numeric_limits<qint64>::max()));
                return true;
            });
        } else if (f.number == 2 && f.isBytes()) {
            walk(f.value.bytes, [&](const Field &v) {
                if (v.number == 4 && v.isBytes())
                    std::tie(stored.value, stored.reference) = readItem(v.value.bytes);
                return true;
            });
        }
        return true;
    });
    if (!stored.value && !stored.reference)
        return std::nullopt;
    return stored;
}

AndroidProtoResourceTable::AndroidProtoResourceTable(QByteArrayView data) {
    for (const QByteArrayView package : lengthDelimitedFields(data, 2)) {
        const uint32_t p = wrappedId(package, 1);
        for (const QByteArrayView type : lengthDelimitedFields(package, 3)) {
            const uint32_t t = wrappedId(type, 1);
            for (const QByteArrayView entry : lengthDelimitedFields(type, 3)) {
                const uint32_t id = (p << 24) | (t << 16) | wrappedId(entry, 1);
                for (const QByteArrayView config : lengthDelimitedFields(entry, 6))
                    if (auto stored = readConfigValue(config))
                        m_entries[id].append(std::move(*stored));
            }
        }
    }
}

std::optional<QString> AndroidProtoResourceTable::resolveString(uint32_t resourceId) const {
    return resolve(resourceId, 0);
}

std::optional<QString> AndroidProtoResourceTable::resolve(uint32_t id, int depth) const {
    if (depth > 4)
        return std::nullopt;
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || it->isEmpty())
        return std::nullopt;
    const Stored *chosen = &it->first();
    for (const Stored &s : *it) {
        if (s.density == 0 && (!s.locale || s.locale->isEmpty())) {
            chosen = &s;
            break;
        }
    }
    if (chosen->value)
        return chosen->value;
    if (chosen->reference)
        return resolve(*chosen->reference, depth + 1);
    return std::nullopt;
}

// XML

std::optional<Element> AndroidProtoResourceTable::parseXmlNode(QByteArrayView data, int depth) {
    std::optional<Element> element;
    walk(data, [&](const Field &f) {
        if (f.number == 1 && f.isBytes()) {
            element = parseXmlElement(f.value.bytes, depth);
            return false;
        }
        return true;
    });
    return element;
}

Element AndroidProtoResourceTable::parseXmlElement(QByteArrayView data, int depth) {
    Element element;
    walk(data, [&](const Field &f) {
        if (!f.isBytes())
            return true;
        switch (f.number) {
        case 2:
            element.namespaceUri = text(f.value.bytes);
            break;
        case 3:
            element.name = text(f.value.bytes);
            break;
        case 4:
            element.attributes.append(parseXmlAttribute(f.value.bytes));
            break;
        case 5:
            if (depth < AndroidBinaryXML::maximumDepth)
                if (auto child = parseXmlNode(f.value.bytes, depth + 1))
                    element.childElements.append(std::move(*child));
            break;
        default:
            break;
        }
        return true;
    });
    return element;
}

Attribute AndroidProtoResourceTable::parseXmlAttribute(QByteArrayView data) {
    Attribute attribute;
    QString textValue;
    std::optional<uint32_t> resourceId;
    std::optional<Value> compiled;
    walk(data, [&](const Field &f) {
        if (f.isBytes() && f.number == 1)
            attribute.namespaceUri = text(f.value.bytes);
        else if (f.isBytes() && f.number == 2)
            attribute.name = text(f.value.bytes);
        else if (f.isBytes() && f.number == 3)
            textValue = text(f.value.bytes);
        else if (f.isVarint() && f.number == 5)
            resourceId = static_cast<uint32_t>(f.value.number);
        else if (f.isBytes() && f.number == 6)
            compiled = compiledItemValue(f.value.bytes);
        return true;
    });
    if (resourceId && *resourceId != 0)
        attribute.resourceId = resourceId;
    attribute.value = compiled ? *compiled : Value::string(textValue);
    return attribute;
}

std::optional<Value> AndroidProtoResourceTable::compiledItemValue(QByteArrayView data) {
    std::optional<Value> result;
    walk(data, [&](const Field &f) {
        if (!f.isBytes())
            return true;
        if (f.number == 1) {
            std::optional<uint32_t> id;
            walk(f.value.bytes, [&](const Field &r) {
                if (r.number == 2 && r.isVarint())
                    id = static_cast<uint32_t>(r.value.number);
                return true;
            });
            if (id && *id != 0)
                result = Value::reference(*id);
        } else if (f.number == 2) {
            walk(f.value.bytes, [&](const Field &s) {
                if (s.number == 1 && s.isBytes()) {
                    result = Value::string(text(s.value.bytes));
                    return false;
                }
                return true;
            });
        } else if (f.number == 7) {
            result = primitiveValue(f.value.bytes);
        }
        return !result;
    });
    return result;
}

std::optional<Value> AndroidProtoResourceTable::primitiveValue(QByteArrayView data) {
    std::optional<Value> result;
    walk(data, [&](const Field &f) {
        if (f.number == 1 || f.number == 2)
            result = Value::null();
        else if (f.number == 3 && f.value.kind == FieldValue::Kind::fixed32)
            result = Value::floating(static_cast<uint32_t>(f.value.number));
        else if ((f.number == 6 || f.number == 7) && f.isVarint())
            result = Value::integer(static_cast<int32_t>(static_cast<uint32_t>(f.value.number)));
        else if (f.number == 8 && f.isVarint())
            result = Value::boolean(f.value.number != 0);
        return !result;
    });
    return result;
}
