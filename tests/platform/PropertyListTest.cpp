#include "platform/PropertyList.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char *text, qsizetype size) { return QByteArray(text, size); }

} // namespace

// The library aborts the whole program on a NUL inside a string or a key, and cuts a key or an
// ASCII string short at one; a list holding one is refused whole. Each case is a list written by
// the library with one character patched to NUL afterwards.
TEST(PropertyList, AListWithANulInAStringOrAKeyIsRefusedWhole) {
    const auto binary = [](const QVariantMap &map) { return PropertyList::toBinary(map).value_or(QByteArray()); };
    const auto xml = [](const QVariantMap &map) { return PropertyList::toXml(map).value_or(QByteArray()); };
    const struct {
        const char *name;
        QByteArray list;
        QByteArray placeholder;
        QByteArray nul;
    } cases[] = {
        {"XML string", xml({{"Name", QStringLiteral("aXz")}}), "aXz", bytes("a\0z", 3)},
        {"XML key", xml({{QStringLiteral("kXy"), QStringLiteral("v")}}), "kXy", bytes("k\0y", 3)},
        {"binary ASCII string", binary({{"Name", QStringLiteral("a\x01z")}}), "a\x01z", bytes("a\0z", 3)},
        {"binary UTF-16 string", binary({{"Name", QString::fromUtf8("\xC3\xA9\x01")}}), bytes("\x00\xE9\x00\x01", 4),
         bytes("\x00\xE9\x00\x00", 4)},
        {"binary UTF-16 key", binary({{QString::fromUtf8("k\xC3\xA9\x01"), QStringLiteral("v")}}),
         bytes("\x00\xE9\x00\x01", 4), bytes("\x00\xE9\x00\x00", 4)},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(PropertyList::parseDictionary(c.list)) << c.name << ": the list as written reads";
        const qsizetype at = c.list.indexOf(c.placeholder);
        ASSERT_GE(at, 0) << c.name;
        QByteArray hostile = c.list;
        hostile.replace(at, c.placeholder.size(), c.nul);
        EXPECT_FALSE(PropertyList::parse(hostile)) << c.name;
    }
}
