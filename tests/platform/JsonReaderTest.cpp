#include "platform/JsonReader.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char *json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

struct Item {
    QString name;
    static std::optional<Item> fromJson(const QJsonObject &json, QString *error) {
        JsonReader r(json);
        Item item{r.requiredString(u"name")};
        return r.finish(std::move(item), error);
    }
};

} // namespace

TEST(JsonReader, StrictReadsNameTheFirstKeyThatFailsAndKeepIt) {
    const struct {
        const char *json;
        const char *error; // empty when every read succeeds
    } cases[] = {
        {R"({"name":"a","count":2,"flag":true})", ""},
        {R"({"name":"a","count":2,"flag":true,"note":null,"tags":null})", ""},
        {R"({"count":2,"flag":true})", "필수 키 \"name\" 이 없습니다"},
        {R"({"name":null,"count":2,"flag":true})", "필수 키 \"name\" 이 없습니다"},
        {R"({"name":7,"count":2,"flag":true})", "키 \"name\" 의 값 형식이 맞지 않습니다"},
        // Only the first failure is kept, in reading order.
        {R"({"name":7,"count":"two"})", "키 \"name\" 의 값 형식이 맞지 않습니다"},
        {R"({"name":"a","count":2.5,"flag":true})", "키 \"count\" 의 값 형식이 맞지 않습니다"},
        {R"({"name":"a","count":2,"flag":"yes"})", "키 \"flag\" 의 값 형식이 맞지 않습니다"},
        {R"({"name":"a","count":2,"flag":true,"note":false})", "키 \"note\" 의 값 형식이 맞지 않습니다"},
        {R"({"name":"a","count":2,"flag":true,"tags":["x",1]})", "키 \"tags[1]\" 의 값 형식이 맞지 않습니다"},
        {R"({"name":"a","count":2,"flag":true,"kind":"round"})", "키 \"kind\" 의 값을 알 수 없습니다: round"},
        {R"({"name":"a","count":2,"flag":true,"bytes":"not*base64"})", "키 \"bytes\" 의 값 형식이 맞지 않습니다"},
    };
    for (const auto &c : cases) {
        JsonReader r(parse(c.json));
        r.requiredString(u"name");
        r.requiredInt(u"count");
        r.optionalBool(u"flag");
        r.optionalString(u"note");
        r.stringList(u"tags");
        r.optionalParsed<int>(u"kind", [](const QString &t) {
            return t == QLatin1String("square") ? std::optional<int>(4) : std::nullopt;
        });
        r.optionalBase64(u"bytes");
        EXPECT_EQ(r.error(), QString::fromUtf8(c.error)) << c.json;
        EXPECT_EQ(r.ok(), QByteArray(c.error).isEmpty()) << c.json;
        QString error;
        EXPECT_EQ(r.finish(1, &error).has_value(), r.ok()) << c.json;
        EXPECT_EQ(error, r.error()) << c.json;
    }
}

TEST(JsonReader, OptionalValuesAreAbsentWhenMissingOrNullAndLeaveFieldsAlone) {
    JsonReader r(parse(R"({"text":null,"on":false,"ratio":0.25,"bytes":"aGk="})"));
    QString text = QStringLiteral("kept");
    bool on = true;
    double ratio = 1;
    r.readOptional(u"text", text);
    r.readOptional(u"on", on);
    r.readOptional(u"ratio", ratio);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_FALSE(on);
    EXPECT_EQ(ratio, 0.25);
    EXPECT_EQ(r.optionalBase64(u"bytes"), QByteArray("hi"));
    EXPECT_FALSE(r.optionalInt(u"missing"));
    EXPECT_TRUE(r.stringMap(u"missing").isEmpty());
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
}

TEST(JsonReader, NestedObjectsAndListsDecodeEntryByEntryAndSayWhere) {
    const struct {
        const char *json;
        qsizetype count;
        const char *error;
    } cases[] = {
        {R"({"items":[{"name":"a"},{"name":"b"}]})", 2, ""},
        {R"({"items":[]})", 0, ""},
        {R"({})", 0, "필수 키 \"items\" 가 없습니다"},
        {R"({"items":{"name":"a"}})", 0, "키 \"items\" 의 값 형식이 맞지 않습니다"},
        {R"({"items":[{"name":"a"},"b"]})", 0, "키 \"items[1]\" 의 값 형식이 맞지 않습니다"},
        {R"({"items":[{"name":"a"},{"name":"b"},{}]})", 0, "items[2]: 필수 키 \"name\" 이 없습니다"},
    };
    for (const auto &c : cases) {
        JsonReader r(parse(c.json));
        const QList<Item> items = r.objectList<Item>(u"items", true, Item::fromJson);
        EXPECT_EQ(items.size(), c.count) << c.json;
        EXPECT_EQ(r.error(), QString::fromUtf8(c.error)) << c.json;
    }

    JsonReader nested(parse(R"({"one":{"name":"x"},"two":{"name":3}})"));
    EXPECT_EQ(nested.optionalObject<Item>(u"one", Item::fromJson)->name, QStringLiteral("x"));
    EXPECT_FALSE(nested.optionalObject<Item>(u"none", Item::fromJson));
    EXPECT_TRUE(nested.ok());
    EXPECT_FALSE(nested.optionalObject<Item>(u"two", Item::fromJson));
    EXPECT_EQ(nested.error(), QStringLiteral("two: 키 \"name\" 의 값 형식이 맞지 않습니다"));
}

TEST(JsonReader, LenientReadsTakeTheFallbackAndNeverFail) {
    const JsonReader r(parse(R"({"text":1,"flag":"true","small":3,"big":3000000000,"half":2.5,
        "map":{"a":"x","b":2},"list":["a",1,"b",null],"object":[],"kind":"odd"})"));
    EXPECT_EQ(r.text(u"text", QStringLiteral("fb")), QStringLiteral("fb"));
    EXPECT_EQ(r.text(u"missing"), QString());
    EXPECT_TRUE(r.flag(u"flag", true));
    EXPECT_EQ(r.integer(u"small", -1), 3);
    EXPECT_EQ(r.integer(u"big", -1), -1) << "outside the int range";
    EXPECT_EQ(r.integer(u"half", -1), -1) << "not a whole number";
    EXPECT_EQ(r.lenientInt(u"big"), 3000000000LL);
    EXPECT_EQ(r.lenientNumber(u"half"), 2.5);
    EXPECT_FALSE(r.lenientString(u"text"));
    EXPECT_FALSE(r.lenientBool(u"flag"));
    EXPECT_TRUE(r.textMap(u"map").isEmpty()) << "one value that is not text empties the map";
    EXPECT_EQ(r.textList(u"list"), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(r.lenientObject(u"object"));
    EXPECT_TRUE(r.nested(u"object").object().isEmpty());
    EXPECT_EQ(r.lenientEnum(u"kind", [](const QString &) { return std::optional<int>(); }, 9), 9);
    EXPECT_TRUE(r.ok());
}

TEST(JsonReader, WholeNumbersAreExactInside64Bits) {
    const struct {
        const char *json;
        std::optional<qint64> value;
    } cases[] = {
        {R"({"n":0})", 0},
        {R"({"n":-12})", -12},
        {R"({"n":4.0})", 4},
        {R"({"n":9007199254740993})", 9007199254740993LL},
        {R"({"n":9223372036854775807})", 9223372036854775807LL},
        {R"({"n":-9223372036854775808})", std::numeric_limits<qint64>::min()},
        {R"({"n":1e19})", std::nullopt},
        {R"({"n":0.5})", std::nullopt},
        {R"({"n":"3"})", std::nullopt},
        {R"({"n":true})", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JsonReader::wholeNumber(parse(c.json).value(QStringLiteral("n"))), c.value) << c.json;
}
