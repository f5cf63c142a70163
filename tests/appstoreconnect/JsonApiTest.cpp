#include "appstoreconnect/StoreResource.h"

#include <gtest/gtest.h>

// Request bodies are compact, with every object's keys sorted, and leave out members a resource
// does not have: the service refuses an empty "attributes" on some creations.
TEST(JsonApi, BodiesAreCompactSortedAndLeaveOutEmptyMembers) {
    const struct {
        const char *name;
        QByteArray body;
        const char *expected;
    } cases[] = {
        {"creation",
         JsonApi::body(JsonApi::newResource(
             QStringLiteral("betaGroups"), {{QStringLiteral("name"), QStringLiteral("QA")}},
             {{QStringLiteral("app"), JsonApi::relationTo(QStringLiteral("apps"), QStringLiteral("A1"))}})),
         R"({"data":{"attributes":{"name":"QA"},"relationships":{"app":{"data":{"id":"A1","type":"apps"}}},"type":"betaGroups"}})"},
        {"relationships only",
         JsonApi::body(JsonApi::newResource(
             QStringLiteral("betaAppReviewSubmissions"), {},
             {{QStringLiteral("build"), JsonApi::relationTo(QStringLiteral("builds"), QStringLiteral("B"))}})),
         R"({"data":{"relationships":{"build":{"data":{"id":"B","type":"builds"}}},"type":"betaAppReviewSubmissions"}})"},
        {"attributes only",
         JsonApi::body(
             JsonApi::newResource(QStringLiteral("devices"), {{QStringLiteral("udid"), QStringLiteral("U")}})),
         R"({"data":{"attributes":{"udid":"U"},"type":"devices"}})"},
        {"update",
         JsonApi::body(
             JsonApi::update(QStringLiteral("builds"), QStringLiteral("B"), {{QStringLiteral("expired"), true}})),
         R"({"data":{"attributes":{"expired":true},"id":"B","type":"builds"}})"},
        {"to-many",
         JsonApi::compact(
             JsonApi::relationToMany(QStringLiteral("betaTesters"), {QStringLiteral("T1"), QStringLiteral("T2")})),
         R"({"data":[{"id":"T1","type":"betaTesters"},{"id":"T2","type":"betaTesters"}]})"},
        {"empty to-many", JsonApi::compact(JsonApi::relationToMany(QStringLiteral("devices"), {})), R"({"data":[]})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.body, QByteArray(c.expected)) << c.name;
}

// A resource whose "attributes" is missing or no object reads with empty attributes, and says so.
TEST(JsonApi, ResourcesTellWhetherTheyHadAttributes) {
    const JsonApi::Document document =
        JsonApi::parse(R"({"data":[{"id":"1","attributes":{"name":"a"}},{"id":"2"},{"id":"3","attributes":"x"}],)"
                       R"("included":[{"type":"bundleIds","id":"9","attributes":{}}]})");
    ASSERT_EQ(document.data.size(), 3);
    EXPECT_TRUE(document.data[0].hasAttributes);
    EXPECT_EQ(document.data[0].text(QStringLiteral("name")), QStringLiteral("a"));
    EXPECT_FALSE(document.data[1].hasAttributes);
    EXPECT_FALSE(document.data[2].hasAttributes);
    ASSERT_EQ(document.included.size(), 1);
    EXPECT_TRUE(document.included[0].hasAttributes);
}
