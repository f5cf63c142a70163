#pragma once

#include "base/DovenrikError.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Android's compiled XML (manifest, adaptive icons, drawables) read into a small element tree.
// The same tree comes out of an app bundle's protobuf XML, so callers walk both alike.
namespace AndroidBinaryXML {

// A typed value as Android stores it (Res_value), reduced to what the program reads.
struct Value {
    enum class Kind { reference, string, integer, boolean, floating, raw, null };
    Kind kind = Kind::null;
    uint32_t data = 0; // resource ID, integer or float bits, boolean 0/1, raw data
    uint8_t rawType = 0; // only for raw
    QString text; // only for string

    static Value reference(uint32_t id) { return {Kind::reference, id, 0, {}}; }
    static Value string(QString s) { return {Kind::string, 0, 0, std::move(s)}; }
    static Value integer(int32_t v) { return {Kind::integer, static_cast<uint32_t>(v), 0, {}}; }
    static Value boolean(bool b) { return {Kind::boolean, b ? 1u : 0u, 0, {}}; }
    static Value floating(uint32_t bits) { return {Kind::floating, bits, 0, {}}; }
    static Value raw(uint8_t type, uint32_t data) { return {Kind::raw, data, type, {}}; }
    static Value null() { return {}; }

    int32_t integerValue() const { return static_cast<int32_t>(data); }
    float floatValue() const;

    bool operator==(const Value &) const = default;
};

struct Attribute {
    std::optional<QString> namespaceUri;
    QString name; // local name: "label" for android:label
    std::optional<uint32_t> resourceId;
    Value value;

    bool operator==(const Attribute &) const = default;
};

struct Element {
    std::optional<QString> namespaceUri;
    QString name;
    QList<Attribute> attributes;
    QList<Element> childElements;

    // The namespace is not compared, so "label" finds android:label.
    const Attribute *attribute(const QString &name) const;
    // Direct children only.
    QList<const Element *> children(const QString &name) const;

    bool operator==(const Element &) const = default;
};

enum class ParseError { notBinaryXML, truncated, noRootElement };

class ParseException : public DovenrikError {
public:
    explicit ParseException(ParseError error);
    ParseError error() const { return m_error; }

private:
    ParseError m_error;
};

// Nesting deeper than this keeps the element but drops its children, so hostile documents
// cannot build trees whose recursive destruction or walks exhaust the stack.
constexpr int maximumDepth = 64;

Element parse(QByteArrayView data);
// Shared with the resource table's global pool. Never fails: a short or broken pool gives
// fewer or empty strings, with indices kept aligned.
QStringList readStringPool(QByteArrayView data, qint64 chunkStart, qint64 chunkSize);
QString readUTF16String(QByteArrayView data, qint64 position, qint64 limit);
// The attribute records must lie before limit (the end of the start-element chunk).
Element readStartElement(QByteArrayView data, qint64 position, qint64 limit, const QStringList &pool,
                         const QList<uint32_t> &resourceMap);

// Unpaired UTF-16 surrogates become U+FFFD.
void repairSurrogates(QString &text);

// Public platform attribute IDs, used when a compiled attribute has no name string.
std::optional<QString> knownAttributeName(uint32_t resourceId);

} // namespace AndroidBinaryXML
