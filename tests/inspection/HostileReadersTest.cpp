#include "inspection/AndroidBinaryXML.h"
#include "inspection/AndroidProtoResourceTable.h"
#include "inspection/AndroidResourceTable.h"

#include "QtPrinters.h"
#include "support/inspection/TestZipWriter.h"

#include <QSet>

#include <gtest/gtest.h>

using AndroidBinaryXML::Element;
using AndroidBinaryXML::Value;
using W = TestZipWriter;

namespace {

QByteArray chunk(uint16_t type, const QByteArray &header, const QByteArray &body) {
    return W::u16(type) + W::u16(uint16_t(8 + header.size())) + W::u32(uint32_t(8 + header.size() + body.size())) +
           header + body;
}

// A string pool chunk; offsets may be given to make entries share or overlap their bytes.
QByteArray stringPool(const QStringList &strings, bool utf8, QList<uint32_t> offsets = {}) {
    QByteArray data;
    QList<uint32_t> own;
    for (const QString &s : strings) {
        own.append(uint32_t(data.size()));
        if (utf8) {
            const QByteArray bytes = s.toUtf8();
            auto length = [](qsizetype n) {
                return n > 0x7F ? QByteArray(1, char(0x80 | (n >> 8))) + QByteArray(1, char(n & 0xFF))
                                : QByteArray(1, char(n));
            };
            data += length(s.size()) + length(bytes.size()) + bytes + QByteArray(1, '\0');
        } else {
            const qsizetype n = s.size();
            data += n > 0x7FFF ? W::u16(uint16_t(0x8000 | (n >> 16))) + W::u16(uint16_t(n & 0xFFFF)) : W::u16(uint16_t(n));
            for (QChar c : s)
                data += W::u16(c.unicode());
            data += W::u16(0);
        }
    }
    while (data.size() % 4)
        data += '\0';
    if (offsets.isEmpty())
        offsets = own;
    QByteArray table;
    for (uint32_t o : offsets)
        table += W::u32(o);
    const uint32_t stringsStart = uint32_t(28 + table.size());
    const QByteArray header = W::u32(uint32_t(offsets.size())) + W::u32(0) + W::u32(utf8 ? 0x100 : 0) +
                              W::u32(stringsStart) + W::u32(0);
    return chunk(0x0001, header, table + data);
}

struct Attr {
    uint32_t ns = 0xFFFFFFFF, name = 0, raw = 0xFFFFFFFF;
    uint8_t type = 0x03;
    uint32_t data = 0;
};

QByteArray startElement(uint32_t name, QList<Attr> attributes, uint16_t attributeSize = 20, uint16_t countOverride = 0) {
    QByteArray ext = W::u32(0xFFFFFFFF) + W::u32(name) + W::u16(20) + W::u16(attributeSize) +
                     W::u16(countOverride ? countOverride : uint16_t(attributes.size())) + W::u16(0) + W::u16(0) + W::u16(0);
    for (const Attr &a : attributes)
        ext += W::u32(a.ns) + W::u32(a.name) + W::u32(a.raw) + W::u16(8) + QByteArray(1, '\0') +
               QByteArray(1, char(a.type)) + W::u32(a.data);
    return chunk(0x0102, W::u32(1) + W::u32(0xFFFFFFFF), ext);
}
QByteArray endElement() { return chunk(0x0103, W::u32(1) + W::u32(0xFFFFFFFF), W::u32(0xFFFFFFFF) + W::u32(0)); }
QByteArray document(const QByteArray &body) { return chunk(0x0003, {}, body); }

int depthOf(const Element &e) {
    int depth = 1;
    const Element *node = &e;
    while (!node->childElements.isEmpty()) {
        node = &node->childElements.first();
        ++depth;
    }
    return depth;
}

AndroidBinaryXML::ParseError parseError(const QByteArray &bytes) {
    try {
        AndroidBinaryXML::parse(bytes);
    } catch (const AndroidBinaryXML::ParseException &e) {
        return e.error();
    }
    ADD_FAILURE() << "parsed";
    return AndroidBinaryXML::ParseError::truncated;
}

} // namespace

TEST(BinaryXML, DocumentShapesAndErrors) {
    using E = AndroidBinaryXML::ParseError;
    EXPECT_EQ(parseError(QByteArray(7, '\0')), E::truncated);
    EXPECT_EQ(parseError(W::u16(3) + W::u16(8) + W::u32(8)), E::noRootElement);
    EXPECT_EQ(parseError("<?xml version=\"1.0\"?><manifest/>"), E::notBinaryXML);
    // An end element with nothing open is ignored; an element never closed leaves no root.
    EXPECT_EQ(parseError(document(stringPool({"a"}, false) + endElement() + startElement(0, {}))), E::noRootElement);

    const QString longUtf8(200, QLatin1Char('x'));
    const QString longUtf16(40000, QChar(0xAC00));
    const QStringList strings = {"manifest", "http://schemas.android.com/apk/res/android", "", "label",
                                 longUtf8, longUtf16, "fromData"};
    auto body = [&](bool utf8) {
        const QByteArray map = chunk(0x0180, {}, W::u32(0) + W::u32(0) + W::u32(0x010104EC) + W::u32(0x01010001));
        QList<Attr> attrs = {
            {1, 2, 0xFFFFFFFF, 0x12, 1},        // no name string: named from its ID
            {1, 3, 4, 0x03, 0},                 // long UTF-8 / UTF-16 string
            {0xFFFFFFFF, 3, 0xFFFFFFFF, 0x03, 6}, // raw index invalid: the data is the index
            {0xFFFFFFFF, 3, 0xFFFFFFFF, 0x1C, 0xFF00FF00},
            {0xFFFFFFFF, 3, 0xFFFFFFFF, 0x10, 0xFFFFFFFF},
            {0xFFFFFFFF, 3, 0xFFFFFFFF, 0x01, 0x7F010000},
            {0xFFFFFFFF, 3, 0xFFFFFFFF, 0x00, 7},
        };
        QByteArray child = startElement(5, {{0xFFFFFFFF, 3, 5, 0x03, 0}}, 0) + endElement();
        return document(stringPool(strings, utf8) + map + startElement(0, attrs) + child + endElement());
    };
    const Element utf16 = AndroidBinaryXML::parse(body(false));
    const Element utf8 = AndroidBinaryXML::parse(body(true));
    ASSERT_EQ(utf16.attributes.size(), 7);
    EXPECT_EQ(utf16.attributes[0].name, QStringLiteral("usesCleartextTraffic"));
    EXPECT_EQ(utf16.attributes[0].value, Value::boolean(true));
    EXPECT_EQ(utf16.attributes[1].value.text, longUtf8);
    EXPECT_EQ(utf16.attributes[2].value.text, QStringLiteral("fromData"));
    EXPECT_EQ(utf16.attributes[3].value, Value::raw(0x1C, 0xFF00FF00));
    EXPECT_EQ(utf16.attributes[4].value.integerValue(), -1);
    EXPECT_EQ(utf16.attributes[5].value, Value::reference(0x7F010000));
    EXPECT_EQ(utf16.attributes[6].value, Value::null());
    EXPECT_EQ(utf16.childElements.first().attributes.first().value.text, longUtf16) << "stride 0 reads as 20";
    EXPECT_EQ(utf16.children(QStringLiteral("label")).size(), 0);
    // UTF-8 pools cannot hold the 40 000-character string (15-bit byte lengths); the rest agrees.
    EXPECT_EQ(utf8.attributes, utf16.attributes);
    EXPECT_EQ(utf8.name, utf16.name);
}

TEST(BinaryXML, HostileDocumentsStayBounded) {
    // Deep nesting: the tree stops at the cap, the document still has a root.
    QByteArray deep = stringPool({"e"}, false);
    for (int i = 0; i < 20000; ++i)
        deep += startElement(0, {});
    for (int i = 0; i < 20000; ++i)
        deep += endElement();
    EXPECT_EQ(depthOf(AndroidBinaryXML::parse(document(deep))), AndroidBinaryXML::maximumDepth + 1);

    // A pool of 200 000 entries that all point into one 60 000-character string, each at a
    // different offset: decoding must not multiply work.
    const QString big(60000, QLatin1Char('y'));
    QList<uint32_t> offsets;
    for (uint32_t i = 0; i < 200000; ++i)
        offsets.append((i % 30000) * 2);
    const QByteArray pool = stringPool({big}, false, offsets);
    const QStringList strings = AndroidBinaryXML::readStringPool(pool, 0, pool.size());
    EXPECT_EQ(strings.size(), 200000);
    // Repeated offsets share one decoded string; the distinct text is bounded by the pool.
    QSet<const QChar *> distinct;
    qint64 total = 0;
    for (const QString &s : strings)
        if (!s.isEmpty() && !distinct.contains(s.constData())) {
            distinct.insert(s.constData());
            total += s.size();
        }
    EXPECT_LT(total, 2 * pool.size()) << "decoded text is bounded by the pool's size";

    // Many start elements claiming 65 535 attributes over the whole buffer: only records
    // inside each element's chunk are read.
    QByteArray many = stringPool({"e", "a"}, false);
    for (int i = 0; i < 5000; ++i)
        many += startElement(0, {{0xFFFFFFFF, 1, 0xFFFFFFFF, 0x10, 1}}, 20, 65535) + endElement();
    const Element last = AndroidBinaryXML::parse(document(many));
    EXPECT_EQ(last.attributes.size(), 1);

    // Chunk sizes that lie: the walk stops, what was built counts.
    QByteArray lying = document(stringPool({"m"}, false) + startElement(0, {}) + endElement());
    lying += W::u16(0x0102) + W::u16(8) + W::u32(0x7FFFFFFF);
    lying.replace(4, 4, W::u32(uint32_t(lying.size())));
    EXPECT_EQ(AndroidBinaryXML::parse(lying).name, QStringLiteral("m"));
}

namespace {

QByteArray config(const char lang[2], const char region[2], uint16_t density) {
    QByteArray c(64, '\0');
    c.replace(0, 4, W::u32(64));
    if (lang) {
        c[8] = lang[0];
        c[9] = lang[1];
    }
    if (region) {
        c[10] = region[0];
        c[11] = region[1];
    }
    c.replace(14, 2, W::u16(density));
    return c;
}

// One type chunk with plain entries; values are (type, data) per entry index, nullopt = none.
QByteArray typeChunk(uint8_t typeId, const QByteArray &configuration, QList<std::optional<std::pair<uint8_t, uint32_t>>> values,
                     bool sixteenBit = false) {
    QByteArray offsets, entries;
    for (const auto &v : values) {
        if (!v) {
            offsets += sixteenBit ? W::u16(0xFFFF) : W::u32(0xFFFFFFFF);
            continue;
        }
        offsets += sixteenBit ? W::u16(uint16_t(entries.size() / 4)) : W::u32(uint32_t(entries.size()));
        entries += W::u16(8) + W::u16(0) + W::u32(0) + W::u16(8) + QByteArray(1, '\0') + QByteArray(1, char(v->first)) +
                   W::u32(v->second);
    }
    while (offsets.size() % 4)
        offsets += '\0';
    const int headerSize = 20 + configuration.size();
    QByteArray header = QByteArray(1, char(typeId)) + QByteArray(1, char(sixteenBit ? 0x02 : 0)) + W::u16(0) +
                        W::u32(uint32_t(values.size())) + W::u32(uint32_t(headerSize + offsets.size())) + configuration;
    return W::u16(0x0201) + W::u16(uint16_t(headerSize)) + W::u32(uint32_t(headerSize + offsets.size() + entries.size())) +
           header + offsets + entries;
}

QByteArray table(const QStringList &strings, const QByteArray &types, uint16_t packageHeader = 288) {
    QByteArray packageHeaderBytes = W::u32(0x7F) + QByteArray(packageHeader - 12, '\0');
    QByteArray package = W::u16(0x0200) + W::u16(packageHeader) + W::u32(uint32_t(packageHeader + types.size())) +
                         packageHeaderBytes + types;
    return chunk(0x0002, W::u32(1), stringPool(strings, true) + package);
}

} // namespace

TEST(ResourceTable, ChoosesTheDefaultAndFollowsShortChains) {
    using V = std::optional<std::pair<uint8_t, uint32_t>>;
    const QStringList strings = {"default", "english", "korean"};
    // Type 1: entry 0 has en, ko, default (default last in the file); entry 1 only en, ko.
    // Type 2: a chain of references 0 → 1 → 2 → 3 → 4 → string, and a loop at 6 ↔ 7.
    const QByteArray types =
        typeChunk(1, config("en", nullptr, 0), {V({0x03, 1}), V({0x03, 1})}) +
        typeChunk(1, config("ko", "kr", 0), {V({0x03, 2}), V({0x03, 2})}) +
        typeChunk(1, config(nullptr, nullptr, 0), {V({0x03, 0}), std::nullopt}, true) +
        typeChunk(2, config(nullptr, nullptr, 0),
                  {V({0x01, 0x7F020001}), V({0x01, 0x7F020002}), V({0x01, 0x7F020003}), V({0x01, 0x7F020004}),
                   V({0x01, 0x7F010000}), V({0x03, 99}), V({0x01, 0x7F020007}), V({0x01, 0x7F020006})});
    const AndroidResourceTable t(table(strings, types));
    EXPECT_EQ(t.resolveString(0x7F010000), QStringLiteral("default"));
    EXPECT_EQ(t.resolveString(0x7F010001), QStringLiteral("english"));
    EXPECT_EQ(t.resolveString(0x7F020001), QStringLiteral("default")) << "four references";
    EXPECT_FALSE(t.resolveString(0x7F020000)) << "five references";
    EXPECT_FALSE(t.resolveString(0x7F020005)) << "string index outside the pool";
    EXPECT_FALSE(t.resolveString(0x7F020006)) << "a loop";
    bool korea = false;
    for (const auto &c : t.configurations())
        korea = korea || (c.language == QStringLiteral("ko") && c.region == QStringLiteral("KR"));
    EXPECT_TRUE(korea);

    EXPECT_FALSE(AndroidResourceTable(table(strings, types, 280)).resolveString(0x7F010000)) << "short package header";
    EXPECT_THROW(AndroidResourceTable(document(QByteArray(16, '\0'))), AndroidResourceTable::ParseException);
    EXPECT_THROW(AndroidResourceTable(QByteArray(11, '\0')), AndroidResourceTable::ParseException);

    // Cut short: the header, or the package chunk, declares more bytes than there are. Such a
    // table is reported as truncated, not read as one without entries.
    const QByteArray whole = table(strings, types);
    for (const qsizetype cut : {qsizetype(40), whole.size() - 10}) {
        try {
            AndroidResourceTable(whole.left(cut));
            ADD_FAILURE() << "cut at " << cut;
        } catch (const AndroidResourceTable::ParseException &error) {
            EXPECT_TRUE(error.isTruncated()) << cut;
        }
    }
    QByteArray packageCut = whole.left(whole.size() - 10);
    packageCut.replace(4, 4, W::u32(uint32_t(packageCut.size())));
    try {
        AndroidResourceTable{packageCut};
        ADD_FAILURE() << "package chunk cut";
    } catch (const AndroidResourceTable::ParseException &error) {
        EXPECT_TRUE(error.isTruncated());
    }
    EXPECT_EQ(AndroidResourceTable::unpackLanguageOrRegion(0xAD, 0x05, 'a'), QStringLiteral("fil"));
    EXPECT_EQ(AndroidResourceTable::unpackLanguageOrRegion('k', 'o', 'a'), QStringLiteral("ko"));
    EXPECT_FALSE(AndroidResourceTable::unpackLanguageOrRegion(0, 0, 'a'));
}

namespace {

QByteArray varint(uint64_t v) {
    QByteArray b;
    do {
        uint8_t byte = v & 0x7F;
        v >>= 7;
        if (v)
            byte |= 0x80;
        b += char(byte);
    } while (v);
    return b;
}
QByteArray field(uint64_t number, const QByteArray &payload) { return varint(number << 3 | 2) + varint(uint64_t(payload.size())) + payload; }
QByteArray vfield(uint64_t number, uint64_t value) { return varint(number << 3) + varint(value); }

QByteArray configValue(const QByteArray &item, const QByteArray &locale = {}, uint64_t density = 0) {
    QByteArray configuration;
    if (!locale.isNull())
        configuration += field(3, locale);
    if (density)
        configuration += vfield(18, density);
    return field(1, configuration) + field(2, field(4, item));
}
QByteArray stringItem(const QByteArray &s) { return field(2, field(1, s)); }
QByteArray referenceItem(uint32_t id) { return field(1, vfield(2, id)); }
QByteArray entry(uint32_t id, const QList<QByteArray> &values) {
    QByteArray e = field(1, vfield(1, id));
    for (const QByteArray &v : values)
        e += field(6, v);
    return e;
}
QByteArray protoTable(uint32_t package, uint32_t type, const QList<QByteArray> &entries) {
    QByteArray t = field(1, vfield(1, type));
    for (const QByteArray &e : entries)
        t += field(3, e);
    return field(2, field(1, vfield(1, package)) + field(3, t));
}

} // namespace

TEST(ProtoResourceTable, WireRulesAndResolution) {
    using P = AndroidProtoResourceTable;
    P::ProtoReader ten{QByteArray(9, char(0xFF)) + QByteArray(1, 0x01), 0};
    EXPECT_EQ(P::readVarint(ten), ~uint64_t(0));
    P::ProtoReader eleven{QByteArray(9, char(0xFF)) + QByteArray(1, char(0x81)) + QByteArray(1, 0x01), 0};
    EXPECT_FALSE(P::readVarint(eleven));
    P::ProtoReader tooLong{varint(2 << 3 | 2) + varint(100) + "abc", 0};
    EXPECT_FALSE(P::nextField(tooLong));

    const QByteArray groupInEntry = field(1, vfield(1, 6)) + field(6, configValue(stringItem("kept"))) +
                                    varint(7 << 3 | 3) + field(6, configValue(stringItem("lost")));
    const P table(protoTable(0x7F, 0x02, {
        entry(5, {configValue(stringItem("ko"), "ko"), configValue(stringItem("xxhdpi"), {}, 480),
                  configValue(stringItem("default"), ""), configValue(stringItem("later"))}),
        entry(1, {configValue(stringItem("240"), {}, 240), configValue(stringItem("160"), {}, 160)}),
        groupInEntry,
        entry(7, {configValue(stringItem(""))}),
        entry(10, {configValue(referenceItem(0x7F02000B))}),
        entry(11, {configValue(referenceItem(0x7F02000C))}),
        entry(12, {configValue(referenceItem(0x7F02000D))}),
        entry(13, {configValue(referenceItem(0x7F02000E))}),
        entry(14, {configValue(stringItem("end"))}),
        entry(20, {configValue(referenceItem(0x7F020014))}),
        entry(21, {configValue(referenceItem(0))}),
        entry(22, {configValue(field(7, vfield(8, 1)))}),
        entry(23, {configValue(stringItem("huge"), {}, ~uint64_t(0))}),
    }));
    EXPECT_EQ(table.resolveString(0x7F020005), QStringLiteral("default"));
    EXPECT_EQ(table.resolveString(0x7F020001), QStringLiteral("240"));
    EXPECT_EQ(table.resolveString(0x7F020006), QStringLiteral("kept"));
    EXPECT_EQ(table.entries().value(0x7F020006).size(), 1);
    EXPECT_EQ(table.resolveString(0x7F020007), QString(QLatin1String("")));
    EXPECT_EQ(table.resolveString(0x7F02000A), QStringLiteral("end")) << "four references";
    EXPECT_FALSE(table.resolveString(0x7F020014)) << "itself";
    EXPECT_FALSE(table.resolveString(0x7F020015));
    EXPECT_FALSE(table.entries().contains(0x7F020016)) << "primitives are not kept";
    EXPECT_EQ(table.entries().value(0x7F020017).first().density, std::numeric_limits<qint64>::max());
    EXPECT_TRUE(P(QByteArray()).entries().isEmpty());
    // A package without an ID.
    const P noPackage(field(2, field(3, field(1, vfield(1, 1)) + field(3, entry(2, {configValue(stringItem("x"))})))));
    EXPECT_EQ(noPackage.resolveString(0x00010002), QStringLiteral("x"));
}

TEST(ProtoXml, ElementsAttributesAndDepth) {
    using P = AndroidProtoResourceTable;
    auto attribute = [](const QByteArray &name, const QByteArray &text, const QByteArray &item, uint32_t id = 0) {
        QByteArray a = field(2, name) + field(3, text);
        if (id)
            a += vfield(5, id);
        if (!item.isNull())
            a += field(6, item);
        return a;
    };
    QByteArray element = field(3, "root") +
                         field(4, attribute("size", "16dp", field(7, vfield(13, 5)))) +
                         field(4, attribute("ref", "@x", field(1, vfield(2, 0x7F0D0000)), 0x01010003)) +
                         field(4, attribute("zero", "text", field(1, vfield(2, 0)))) +
                         field(4, attribute("flag", "", field(7, vfield(8, 1)))) +
                         field(4, attribute("minus", "", field(7, vfield(6, uint64_t(-1))))) +
                         field(4, attribute("hex", "", field(7, vfield(7, 0xFFFFFFFF)))) +
                         field(4, attribute("float", "", field(7, varint(3 << 3 | 5) + W::u32(0x3F800000)))) +
                         field(5, field(1, field(3, "a"))) + field(5, field(2, "text node")) +
                         field(5, field(1, field(3, "b")));
    const auto root = P::parseXmlNode(vfield(1, 3) + field(1, element));
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->namespaceUri);
    ASSERT_EQ(root->attributes.size(), 7);
    EXPECT_EQ(root->attributes[0].value, Value::string(QStringLiteral("16dp")));
    EXPECT_EQ(root->attributes[1].value, Value::reference(0x7F0D0000));
    EXPECT_EQ(root->attributes[1].resourceId, 0x01010003u);
    EXPECT_EQ(root->attributes[2].value, Value::string(QStringLiteral("text")));
    EXPECT_EQ(root->attributes[3].value, Value::boolean(true));
    EXPECT_EQ(root->attributes[4].value.integerValue(), -1);
    EXPECT_EQ(root->attributes[5].value.integerValue(), -1);
    EXPECT_EQ(root->attributes[6].value.floatValue(), 1.0f);
    ASSERT_EQ(root->childElements.size(), 2);
    EXPECT_EQ(root->childElements[1].name, QStringLiteral("b"));

    EXPECT_FALSE(P::parseXmlNode(QByteArray()));
    EXPECT_FALSE(P::parseXmlNode(field(2, "only text")));
    EXPECT_FALSE(P::parseXmlNode(document(QByteArray())));
    EXPECT_FALSE(P::parseXmlNode("<manifest/>"));
    const auto cut = P::parseXmlAttribute(field(1, "ns") + varint(2 << 3 | 2) + varint(50) + "short");
    EXPECT_EQ(cut.namespaceUri, QStringLiteral("ns"));
    EXPECT_TRUE(cut.name.isEmpty());

    QByteArray nested = field(3, "leaf");
    for (int i = 0; i < 69; ++i)
        nested = field(3, "e") + field(5, field(1, nested));
    EXPECT_EQ(depthOf(*P::parseXmlNode(field(1, nested))), 65);
}
