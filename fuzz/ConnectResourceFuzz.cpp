// libFuzzer target: an App Store Connect answer as the listing, TestFlight and the developer
// portal read it: the JSON:API document reader (data, included, relationships, ids, texts and
// dates) and the TestFlight records made from it. None of them throws or aborts, whatever the
// body, and every resource it keeps has a text id.
#include "appstoreconnect/StoreResource.h"
#include "testflight/TestFlightAPI.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const JsonApi::Document document = JsonApi::parse(body);
    for (const QList<StoreResource> *list : {&document.data, &document.included}) {
        for (const StoreResource &resource : *list) {
            (void)resource.text(QStringLiteral("name"));
            (void)resource.date(QStringLiteral("uploadedDate"));
            (void)JsonApi::relationshipID(QStringLiteral("build"), resource.relationships);
            (void)JsonApi::dataIDs(QStringLiteral("betaGroups"), resource.relationships);
            if (!StoreResource::fromJson(QJsonObject{{QStringLiteral("id"), resource.id}}))
                std::abort();
        }
    }
    for (const QJsonObject &object : JsonApi::dataObjects(body))
        (void)JsonApi::objectID(object);
    (void)JsonApi::dataObject(body);

    (void)TestFlightDecode::builds(body);
    (void)TestFlightDecode::metrics(body);
    (void)TestFlightDecode::groups(body);
    (void)TestFlightDecode::testers(body);
    (void)TestFlightDecode::users(body);
    (void)TestFlightDecode::feedbackList(body, TFFeedback::Kind::screenshot);
    (void)TestFlightDecode::feedbackList(body, TFFeedback::Kind::crash);
    (void)TestFlightDecode::crashLog(body);
    (void)TestFlightDecode::reviewDetailDocument(body);
    (void)TestFlightDecode::localization(body);
    return 0;
}
