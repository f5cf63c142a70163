#include "support/appstoreconnect/FakeTestFlightAPI.h"

#include "support/appstoreconnect/JsonApiReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {
using Reply = FakeWebServer::Reply;

using namespace JsonApiReplies;

// A document of data, with the included resources when there are any.
QJsonObject withIncluded(const QJsonValue &data, const QList<QJsonObject> &included) {
    QJsonObject body{{QStringLiteral("data"), data}};
    if (!included.isEmpty()) {
        QJsonArray list;
        for (const QJsonObject &r : included)
            list << r;
        body.insert(QStringLiteral("included"), list);
    }
    return body;
}
Reply document(const QJsonValue &data, const QList<QJsonObject> &included = {}, int status = 200) {
    return ok(withIncluded(data, included), status);
}

Reply parameterError(const QString &detail) {
    return FakeConnectAPI::error(400, QStringLiteral("PARAMETER_ERROR.INVALID"), QStringLiteral("A parameter has an invalid value"),
                                 detail);
}
QJsonObject linkToMany(const QString &type, const QStringList &ids) {
    QJsonArray list;
    for (const QString &id : ids)
        list << QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("id"), id}};
    return {{QStringLiteral("data"), list}};
}
// The ids of a list of identifiers of one type; none when an element is of another shape.
std::optional<QStringList> identifiers(const QJsonValue &list, const QString &type) {
    if (!list.isArray()) return std::nullopt;
    QStringList ids;
    for (const QJsonValue &v : list.toArray()) {
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("type")).toString() != type || !o.value(QLatin1String("id")).isString() || o.size() != 2)
            return std::nullopt;
        ids << o.value(QLatin1String("id")).toString();
    }
    return ids;
}
// Attributes outside the allowed set, by name.
QStringList unknownKeys(const QJsonObject &attributes, const QStringList &allowed) {
    QStringList unknown;
    for (const QString &key : attributes.keys())
        if (!allowed.contains(key)) unknown << key;
    return unknown;
}
const QString feedbackInclude = QStringLiteral("tester,build");
FakeTestFlightAPI::Group newGroup(const QString &id, const QString &name, bool internal) {
    FakeTestFlightAPI::Group g;
    g.id = id;
    g.name = name;
    g.internal = internal;
    return g;
}
} // namespace

FakeTestFlightAPI::FakeTestFlightAPI(QByteArray publicKeyPem, QString issuerID, QString keyID)
    : m_api(std::move(publicKeyPem), std::move(issuerID), std::move(keyID)) {
    m_api.intercept = [this](const FakeWebServer::Request &request) { return handle(request); };
    m_images.setHandler([this](const FakeWebServer::Request &request) { return image(request); });
}

void FakeTestFlightAPI::seed() {
    const auto newBuild = [](const char *id, const char *number, const char *version, const char *uploaded) {
        Build b;
        b.id = QLatin1String(id);
        b.number = QLatin1String(number);
        b.version = QLatin1String(version);
        b.uploaded = QLatin1String(uploaded);
        return b;
    };
    builds = {newBuild("B3", "30", "2.1", "2026-03-01T00:00:00Z"), newBuild("B2", "20", "2.0", "2026-02-01T00:00:00.000+00:00"),
              newBuild("B1", "10", "2.0", "2026-01-01T00:00:00Z")};
    builds[0].detailID = QStringLiteral("D3");
    builds[1].detailID = QStringLiteral("D2");
    builds[1].autoNotify = true;
    builds[1].localizations = {{QStringLiteral("L2-ko"), QStringLiteral("ko"), QStringLiteral("새 기능을 확인하세요")},
                               {QStringLiteral("L2-en"), QStringLiteral("en-US"), QStringLiteral("Try the new feature")}};
    builds[2].detailID = QStringLiteral("D1");
    builds[2].expired = true;
    metrics.insert(QStringLiteral("B3"), QJsonObject{{QStringLiteral("data"),
                                                      QJsonArray{QJsonObject{{QStringLiteral("dataPoints"),
                                                                              QJsonArray{QJsonObject{{QStringLiteral("values"),
                                                                                                      QJsonObject{{QStringLiteral("installCount"), 4},
                                                                                                                  {QStringLiteral("crashCount"), 1}}}}}}}}}});
    groups = {newGroup(QStringLiteral("G-int"), QStringLiteral("Team"), true),
              newGroup(QStringLiteral("G-ext"), QStringLiteral("Friends"), false)};
    groups[1].buildIDs = {QStringLiteral("B2")};
    groups[1].testerIDs = {QStringLiteral("T1")};
    testers.insert(QStringLiteral("T1"), Tester{QStringLiteral("T1"), QStringLiteral("Mina"), QStringLiteral("Kim"),
                                                QStringLiteral("mina@example.com"), QStringLiteral("INSTALLED")});
    users = {resource(QStringLiteral("users"), QStringLiteral("U1"),
                      {{QStringLiteral("firstName"), QStringLiteral("Jun")},
                       {QStringLiteral("lastName"), QStringLiteral("Park")},
                       {QStringLiteral("username"), QStringLiteral("jun@example.com")},
                       {QStringLiteral("roles"), QJsonArray{QStringLiteral("ADMIN")}}}),
             resource(QStringLiteral("users"), QStringLiteral("U2"),
                      {{QStringLiteral("firstName"), QStringLiteral("Ara")},
                       {QStringLiteral("lastName"), QStringLiteral("Lee")},
                       {QStringLiteral("username"), QStringLiteral("ara@example.com")}})};
    screenshotFeedback = {resource(QStringLiteral("betaFeedbackScreenshotSubmissions"), QStringLiteral("FS1"),
                                   {{QStringLiteral("createdDate"), QStringLiteral("2026-02-03T10:00:00Z")},
                                    {QStringLiteral("comment"), QStringLiteral("버튼이 잘려요")},
                                    {QStringLiteral("screenshots"),
                                     QJsonArray{QJsonObject{{QStringLiteral("url"), imageURL(QStringLiteral("/shot.png")).toString()},
                                                            {QStringLiteral("width"), 1170},
                                                            {QStringLiteral("height"), 2532}}}}},
                                   {{QStringLiteral("tester"), linkTo(QStringLiteral("betaTesters"), QStringLiteral("T1"))},
                                    {QStringLiteral("build"), linkTo(QStringLiteral("builds"), QStringLiteral("B2"))}})};
    crashFeedback = {resource(QStringLiteral("betaFeedbackCrashSubmissions"), QStringLiteral("FC1"),
                              {{QStringLiteral("createdDate"), QStringLiteral("2026-02-04T10:00:00Z")},
                               {QStringLiteral("comment"), QStringLiteral("열자마자 꺼짐")},
                               {QStringLiteral("email"), QStringLiteral("crash@example.com")}},
                              {{QStringLiteral("build"), linkTo(QStringLiteral("builds"), QStringLiteral("B3"))}})};
    crashLogs.insert(QStringLiteral("FC1"), QStringLiteral("Exception Type: EXC_CRASH"));
    reviewDetail = QJsonObject{{QStringLiteral("id"), QStringLiteral("RD1")},
                               {QStringLiteral("contactFirstName"), QStringLiteral("Mina")},
                               {QStringLiteral("contactLastName"), QStringLiteral("Kim")},
                               {QStringLiteral("contactPhone"), QStringLiteral("+82 10 0000 0000")},
                               {QStringLiteral("contactEmail"), QStringLiteral("mina@example.com")},
                               {QStringLiteral("demoAccountRequired"), true},
                               {QStringLiteral("demoAccountName"), QStringLiteral("demo")},
                               {QStringLiteral("demoAccountPassword"), QStringLiteral("server-secret")},
                               {QStringLiteral("notes"), QStringLiteral("old notes")}};
}

const FakeTestFlightAPI::Group *FakeTestFlightAPI::group(const QString &id) const {
    for (const Group &g : groups)
        if (g.id == id) return &g;
    return nullptr;
}
FakeTestFlightAPI::Group *FakeTestFlightAPI::findGroup(const QString &id) { return const_cast<Group *>(group(id)); }
const FakeTestFlightAPI::Build *FakeTestFlightAPI::build(const QString &id) const {
    for (const Build &b : builds)
        if (b.id == id) return &b;
    return nullptr;
}
FakeTestFlightAPI::Build *FakeTestFlightAPI::findBuild(const QString &id) { return const_cast<Build *>(build(id)); }

QJsonObject FakeTestFlightAPI::buildResource(const Build &b) const {
    QJsonObject attributes{{QStringLiteral("version"), b.number},
                           {QStringLiteral("uploadedDate"), b.uploaded},
                           {QStringLiteral("expired"), b.expired},
                           {QStringLiteral("processingState"), b.processingState}};
    attributes.insert(QStringLiteral("usesNonExemptEncryption"),
                      b.usesNonExemptEncryption ? QJsonValue(*b.usesNonExemptEncryption) : QJsonValue(QJsonValue::Null));
    QStringList localizationIDs;
    for (const Localization &l : b.localizations)
        localizationIDs << l.id;
    QJsonObject relationships{{QStringLiteral("preReleaseVersion"), linkTo(QStringLiteral("preReleaseVersions"), QStringLiteral("P-") + b.version)},
                              {QStringLiteral("buildBetaDetail"), linkTo(QStringLiteral("buildBetaDetails"), b.detailID)},
                              {QStringLiteral("betaBuildLocalizations"), linkToMany(QStringLiteral("betaBuildLocalizations"), localizationIDs)}};
    if (b.submissionState)
        relationships.insert(QStringLiteral("betaAppReviewSubmission"),
                             linkTo(QStringLiteral("betaAppReviewSubmissions"), QStringLiteral("S-") + b.id));
    return resource(QStringLiteral("builds"), b.id, attributes, relationships);
}

QJsonObject FakeTestFlightAPI::groupResource(const Group &g) const {
    // App Store Connect makes the public link once the link is switched on.
    const QString link = g.publicLinkEnabled ? QStringLiteral("https://testflight.apple.com/join/") + g.id : QString();
    return resource(QStringLiteral("betaGroups"), g.id,
                    {{QStringLiteral("name"), g.name},
                     {QStringLiteral("publicLink"), link.isEmpty() ? QJsonValue() : QJsonValue(link)},
                     {QStringLiteral("isInternalGroup"), g.internal},
                     {QStringLiteral("publicLinkEnabled"), g.publicLinkEnabled},
                     {QStringLiteral("publicLinkLimitEnabled"), g.publicLinkLimitEnabled},
                     {QStringLiteral("publicLinkLimit"), g.publicLinkLimit},
                     {QStringLiteral("hasAccessToAllBuilds"), g.hasAccessToAllBuilds},
                     {QStringLiteral("feedbackEnabled"), true}},
                    {{QStringLiteral("builds"), linkToMany(QStringLiteral("builds"), g.buildIDs)}});
}

QJsonObject FakeTestFlightAPI::testerResource(const Tester &t) const {
    return resource(QStringLiteral("betaTesters"), t.id,
                    {{QStringLiteral("firstName"), t.firstName},
                     {QStringLiteral("lastName"), t.lastName},
                     {QStringLiteral("email"), t.email},
                     {QStringLiteral("inviteType"), QStringLiteral("EMAIL")},
                     {QStringLiteral("state"), t.state}});
}

std::optional<Reply> FakeTestFlightAPI::handle(const FakeWebServer::Request &request) {
    const QString path = request.url.path(QUrl::FullyEncoded);
    const QString key = QString::fromLatin1(request.method) + QLatin1Char(' ') + path;
    if (request.method != "GET") writes << key;
    if (failOnce.contains(key)) return failOnce.take(key);
    if (request.method == "GET") {
        if (request.header("Accept") != "application/json") m_problems << QStringLiteral("GET without Accept: ") + path;
        return read(path, request);
    }
    QJsonValue data;
    if (!request.body.isEmpty() || request.method != "DELETE") {
        if (request.header("Content-Type") != "application/json")
            m_problems << QStringLiteral("write without a JSON content type: ") + key;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().size() != 1 ||
            !doc.object().contains(QLatin1String("data"))) {
            m_problems << QStringLiteral("not a JSON:API document: ") + key;
            return entityError(QStringLiteral("The request body is not a JSON:API document."));
        }
        data = doc.object().value(QLatin1String("data"));
    }
    const Reply reply = write(path, request, data);
    if (afterWrite) afterWrite(key);
    return reply;
}

Reply FakeTestFlightAPI::paged(const FakeWebServer::Request &request, const QList<QJsonObject> &all,
                               const QList<QJsonObject> &included) {
    const QUrlQuery query(request.url);
    bool limitOK = false;
    const int limit = query.queryItemValue(QStringLiteral("limit")).toInt(&limitOK);
    if (!limitOK || limit < 1 || limit > 200) return parameterError(QStringLiteral("'limit' must be from 1 to 200"));
    const int size = std::min(limit, pageSize);
    const int cursor = query.queryItemValue(QStringLiteral("cursor")).toInt();
    QJsonArray data;
    for (int i = cursor; i < all.size() && i < cursor + size; ++i)
        data << all[i];
    QJsonObject body = withIncluded(data, included);
    if (cursor + size < all.size()) {
        QUrl next = baseURL();
        next.setPath(request.url.path());
        QUrlQuery nextQuery(query);
        nextQuery.removeAllQueryItems(QStringLiteral("cursor"));
        nextQuery.addQueryItem(QStringLiteral("cursor"), QString::number(cursor + size));
        next.setQuery(nextQuery);
        body.insert(QStringLiteral("links"), QJsonObject{{QStringLiteral("next"), next.toString()}});
    }
    return ok(body);
}

Reply FakeTestFlightAPI::read(const QString &path, const FakeWebServer::Request &request) {
    const QUrlQuery query(request.url);
    // Keys such as "filter[app]" arrive percent-encoded.
    QMap<QString, QString> asked;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        asked.insert(key, value);
    const QStringList parts = path.split(QLatin1Char('/'));
    const auto needs = [&](const char *name, const QString &value) {
        if (asked.value(QLatin1String(name)) == value) return true;
        m_problems << QStringLiteral("%1 wants %2=%3, got %4").arg(path, QLatin1String(name), value, asked.value(QLatin1String(name)));
        return false;
    };
    if (path == QLatin1String("/v1/builds")) {
        if (!needs("filter[app]", QStringLiteral("A1")) ||
            !needs("include", QStringLiteral("preReleaseVersion,buildBetaDetail,betaBuildLocalizations,betaAppReviewSubmission")) ||
            !needs("limit", QStringLiteral("50")) || !needs("limit[betaBuildLocalizations]", QStringLiteral("50")) ||
            !needs("sort", QStringLiteral("-uploadedDate")))
            return parameterError(QStringLiteral("unexpected query"));
        QJsonArray data;
        QList<QJsonObject> included;
        QStringList versions;
        for (const Build &b : builds) {
            data << buildResource(b);
            if (!versions.contains(b.version)) {
                versions << b.version;
                included << resource(QStringLiteral("preReleaseVersions"), QStringLiteral("P-") + b.version,
                                     {{QStringLiteral("version"), b.version}, {QStringLiteral("platform"), QStringLiteral("IOS")}});
            }
            included << resource(QStringLiteral("buildBetaDetails"), b.detailID,
                                 {{QStringLiteral("internalBuildState"), b.internalState},
                                  {QStringLiteral("externalBuildState"), b.externalState},
                                  {QStringLiteral("autoNotifyEnabled"), b.autoNotify}});
            for (const Localization &l : b.localizations)
                included << resource(QStringLiteral("betaBuildLocalizations"), l.id,
                                     {{QStringLiteral("locale"), l.locale}, {QStringLiteral("whatsNew"), l.whatsNew}});
            if (b.submissionState)
                included << resource(QStringLiteral("betaAppReviewSubmissions"), QStringLiteral("S-") + b.id,
                                     {{QStringLiteral("betaReviewState"), *b.submissionState}});
        }
        return document(data, included);
    }
    if (parts.size() == 6 && parts[2] == QLatin1String("builds") && parts[4] == QLatin1String("metrics") &&
        parts[5] == QLatin1String("betaBuildUsages")) {
        if (!build(parts[3])) return notFound(path);
        return ok(metrics.value(parts[3], QJsonObject{{QStringLiteral("data"), QJsonArray()}}));
    }
    if (path == QLatin1String("/v1/betaGroups")) {
        if (!needs("filter[app]", QStringLiteral("A1")) || !needs("include", QStringLiteral("builds")) ||
            !needs("limit[builds]", QStringLiteral("50")))
            return parameterError(QStringLiteral("unexpected query"));
        QList<QJsonObject> all;
        for (const Group &g : groups)
            all << groupResource(g);
        return paged(request, all);
    }
    if (parts.size() == 5 && parts[2] == QLatin1String("betaGroups") && parts[4] == QLatin1String("betaTesters")) {
        const Group *g = group(parts[3]);
        if (!g) return notFound(path);
        QList<QJsonObject> all;
        for (const QString &id : g->testerIDs)
            all << testerResource(testers.value(id));
        return paged(request, all);
    }
    if (path == QLatin1String("/v1/users")) return paged(request, users);
    if (parts.size() == 5 && parts[2] == QLatin1String("apps") && parts[3] == QLatin1String("A1") &&
        (parts[4] == QLatin1String("betaFeedbackScreenshotSubmissions") || parts[4] == QLatin1String("betaFeedbackCrashSubmissions"))) {
        const bool include = query.hasQueryItem(QStringLiteral("include"));
        if (include && refuseFeedbackInclude) return parameterError(QStringLiteral("'tester' is not a relationship you may include"));
        if ((include && !needs("include", feedbackInclude)) || !needs("limit", QStringLiteral("100")) ||
            !needs("sort", QStringLiteral("-createdDate")))
            return parameterError(QStringLiteral("unexpected query"));
        const QList<QJsonObject> &items = parts[4].contains(QLatin1String("Crash")) ? crashFeedback : screenshotFeedback;
        QJsonArray data;
        QList<QJsonObject> included;
        for (const QJsonObject &item : items) {
            data << item;
            const QString testerID = related(item, QStringLiteral("tester"), QStringLiteral("betaTesters"));
            if (include && testers.contains(testerID)) included << testerResource(testers.value(testerID));
        }
        return document(data, included);
    }
    if (parts.size() == 5 && parts[2] == QLatin1String("betaFeedbackCrashSubmissions") && parts[4] == QLatin1String("crashLog")) {
        if (!crashLogs.contains(parts[3])) return notFound(path);
        return document(resource(QStringLiteral("betaCrashLogs"), QStringLiteral("LOG-") + parts[3],
                                 {{QStringLiteral("logText"), crashLogs.value(parts[3])}}));
    }
    if (path == QLatin1String("/v1/apps/A1/betaAppReviewDetail")) {
        if (!reviewDetail) return document(QJsonValue::Null);
        QJsonObject attributes = *reviewDetail;
        attributes.remove(QStringLiteral("id"));
        return document(resource(QStringLiteral("betaAppReviewDetails"), reviewDetail->value(QLatin1String("id")).toString(), attributes));
    }
    return notFound(path);
}

Reply FakeTestFlightAPI::write(const QString &path, const FakeWebServer::Request &request, const QJsonValue &data) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const QByteArray method = request.method;
    const QJsonObject object = data.toObject();
    const QJsonObject attributes = object.value(QLatin1String("attributes")).toObject();
    const auto typed = [&](const QString &type, const QString &id = QString()) {
        if (object.value(QLatin1String("type")).toString() != type || (!id.isEmpty() && object.value(QLatin1String("id")).toString() != id)) {
            m_problems << QStringLiteral("wrong type or id in %1: %2").arg(path, QString::fromUtf8(request.body));
            return false;
        }
        return true;
    };
    const auto onlyKeys = [&](const QStringList &allowed) {
        const QStringList unknown = unknownKeys(attributes, allowed);
        if (unknown.isEmpty()) return true;
        m_problems << QStringLiteral("%1 does not take %2").arg(path, unknown.join(QLatin1Char(',')));
        return false;
    };

    if (parts.value(2) == QLatin1String("betaGroups")) return writeGroup(parts, request, data, object);

    if (path.startsWith(QLatin1String("/v1/betaBuildLocalizations"))) {
        if (method == "PATCH" && parts.size() == 4) {
            if (!typed(QStringLiteral("betaBuildLocalizations"), parts[3]) || !onlyKeys({QStringLiteral("whatsNew")}))
                return entityError(QStringLiteral("A localization's locale cannot change."));
            for (Build &b : builds)
                for (Localization &l : b.localizations)
                    if (l.id == parts[3]) {
                        l.whatsNew = attributes.value(QLatin1String("whatsNew")).toString();
                        return document(resource(QStringLiteral("betaBuildLocalizations"), l.id,
                                                 {{QStringLiteral("locale"), l.locale}, {QStringLiteral("whatsNew"), l.whatsNew}}));
                    }
            return notFound(path);
        }
        if (method == "POST" && parts.size() == 3) {
            Build *b = findBuild(related(object, QStringLiteral("build"), QStringLiteral("builds")));
            const QString locale = attributes.value(QLatin1String("locale")).toString();
            if (!typed(QStringLiteral("betaBuildLocalizations")) || !b || locale.isEmpty() ||
                !onlyKeys({QStringLiteral("locale"), QStringLiteral("whatsNew")}))
                return entityError(QStringLiteral("A localization needs a locale and a build."));
            for (const Localization &l : b->localizations)
                if (l.locale == locale) return entityError(QStringLiteral("The build already has this locale."));
            const Localization created{newID(QStringLiteral("L")), locale, attributes.value(QLatin1String("whatsNew")).toString()};
            b->localizations << created;
            return document(resource(QStringLiteral("betaBuildLocalizations"), created.id,
                                     {{QStringLiteral("locale"), created.locale}, {QStringLiteral("whatsNew"), created.whatsNew}}),
                            {}, 201);
        }
    }
    if (method == "PATCH" && parts.size() == 4 && parts[2] == QLatin1String("buildBetaDetails")) {
        if (!typed(QStringLiteral("buildBetaDetails"), parts[3]) || !onlyKeys({QStringLiteral("autoNotifyEnabled")}) ||
            !attributes.value(QLatin1String("autoNotifyEnabled")).isBool())
            return entityError(QStringLiteral("Only autoNotifyEnabled can change."));
        for (Build &b : builds)
            if (b.detailID == parts[3]) {
                b.autoNotify = attributes.value(QLatin1String("autoNotifyEnabled")).toBool();
                return document(resource(QStringLiteral("buildBetaDetails"), b.detailID, {{QStringLiteral("autoNotifyEnabled"), b.autoNotify}}));
            }
        return notFound(path);
    }
    if (method == "PATCH" && parts.size() == 4 && parts[2] == QLatin1String("builds")) {
        Build *b = findBuild(parts[3]);
        if (!b) return notFound(path);
        if (!typed(QStringLiteral("builds"), parts[3]) ||
            !onlyKeys({QStringLiteral("expired"), QStringLiteral("usesNonExemptEncryption")}))
            return entityError(QStringLiteral("That attribute of a build cannot change."));
        if (attributes.contains(QLatin1String("expired"))) b->expired = attributes.value(QLatin1String("expired")).toBool();
        if (attributes.contains(QLatin1String("usesNonExemptEncryption")))
            b->usesNonExemptEncryption = attributes.value(QLatin1String("usesNonExemptEncryption")).toBool();
        return document(buildResource(*b));
    }
    if (method == "POST" && path == QLatin1String("/v1/betaAppReviewSubmissions")) {
        Build *b = findBuild(related(object, QStringLiteral("build"), QStringLiteral("builds")));
        if (!typed(QStringLiteral("betaAppReviewSubmissions")) || !b) return entityError(QStringLiteral("A submission needs a build."));
        b->submissionState = QStringLiteral("WAITING_FOR_REVIEW");
        return document(resource(QStringLiteral("betaAppReviewSubmissions"), QStringLiteral("S-") + b->id,
                                 {{QStringLiteral("betaReviewState"), *b->submissionState},
                                  {QStringLiteral("submittedDate"), QStringLiteral("2026-03-02T00:00:00Z")}}),
                        {}, 201);
    }
    if (method == "POST" && path == QLatin1String("/v1/betaTesters")) {
        const std::optional<QStringList> groupIDs =
            identifiers(object.value(QLatin1String("relationships")).toObject().value(QLatin1String("betaGroups")).toObject().value(QLatin1String("data")),
                        QStringLiteral("betaGroups"));
        const QString email = attributes.value(QLatin1String("email")).toString();
        if (!typed(QStringLiteral("betaTesters")) || !groupIDs || groupIDs->isEmpty() || email.isEmpty() ||
            !onlyKeys({QStringLiteral("email"), QStringLiteral("firstName"), QStringLiteral("lastName")}))
            return entityError(QStringLiteral("A tester needs an e-mail and a group."));
        for (const QString &name : {QStringLiteral("firstName"), QStringLiteral("lastName")})
            if (attributes.contains(name) && attributes.value(name).toString().isEmpty())
                m_problems << QStringLiteral("empty %1 sent").arg(name);
        // By address first, then by group: a walk of every group member's record for each
        // invitation would make a large import cost the square of its size here.
        QStringList sameAddress;
        for (auto t = testers.cbegin(); t != testers.cend(); ++t)
            if (t->email.compare(email, Qt::CaseInsensitive) == 0) sameAddress << t.key();
        for (const QString &groupID : *groupIDs) {
            const Group *g = group(groupID);
            if (!g) return entityError(QStringLiteral("There is no group ") + groupID);
            for (const QString &id : std::as_const(sameAddress))
                if (g->testerIDs.contains(id)) return entityError(QStringLiteral("The tester is already in the group."));
        }
        const Tester created{newID(QStringLiteral("T")), attributes.value(QLatin1String("firstName")).toString(),
                             attributes.value(QLatin1String("lastName")).toString(), email};
        testers.insert(created.id, created);
        for (const QString &groupID : *groupIDs)
            findGroup(groupID)->testerIDs << created.id;
        return document(testerResource(created), {}, 201);
    }
    if (method == "POST" && path == QLatin1String("/v1/betaTesterInvitations")) {
        const QString app = related(object, QStringLiteral("app"), QStringLiteral("apps"));
        const QString tester = related(object, QStringLiteral("betaTester"), QStringLiteral("betaTesters"));
        if (!typed(QStringLiteral("betaTesterInvitations")) || app != QLatin1String("A1") || !testers.contains(tester))
            return entityError(QStringLiteral("An invitation needs the app and a tester."));
        invitations << tester;
        return document(resource(QStringLiteral("betaTesterInvitations"), newID(QStringLiteral("INV")), {}), {}, 201);
    }
    if (method == "DELETE" && parts.size() == 4 &&
        (parts[2] == QLatin1String("betaFeedbackCrashSubmissions") || parts[2] == QLatin1String("betaFeedbackScreenshotSubmissions"))) {
        if (!request.body.isEmpty()) m_problems << QStringLiteral("DELETE with a body: ") + path;
        QList<QJsonObject> &items = parts[2].contains(QLatin1String("Crash")) ? crashFeedback : screenshotFeedback;
        const qsizetype before = items.size();
        items.removeIf([&](const QJsonObject &o) { return o.value(QLatin1String("id")).toString() == parts[3]; });
        return items.size() == before ? notFound(path) : noContent();
    }
    if (method == "PATCH" && parts.size() == 4 && parts[2] == QLatin1String("betaAppReviewDetails")) {
        if (!reviewDetail || reviewDetail->value(QLatin1String("id")).toString() != parts[3]) return notFound(path);
        if (!typed(QStringLiteral("betaAppReviewDetails"), parts[3]) ||
            !onlyKeys({QStringLiteral("contactFirstName"), QStringLiteral("contactLastName"), QStringLiteral("contactPhone"),
                       QStringLiteral("contactEmail"), QStringLiteral("demoAccountRequired"), QStringLiteral("demoAccountName"),
                       QStringLiteral("demoAccountPassword"), QStringLiteral("notes")}))
            return entityError(QStringLiteral("Unknown review detail attribute."));
        reviewDetailPatches << attributes;
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            reviewDetail->insert(it.key(), it.value());
        QJsonObject shown = *reviewDetail;
        shown.remove(QStringLiteral("id"));
        return document(resource(QStringLiteral("betaAppReviewDetails"), parts[3], shown));
    }
    return notFound(path);
}

Reply FakeTestFlightAPI::writeGroup(const QStringList &parts, const FakeWebServer::Request &request, const QJsonValue &data,
                                    const QJsonObject &object) {
    const QString path = parts.join(QLatin1Char('/'));
    const QJsonObject attributes = object.value(QLatin1String("attributes")).toObject();
    const QByteArray &method = request.method;
    if (method == "POST" && parts.size() == 3) {
        const QString name = attributes.value(QLatin1String("name")).toString();
        if (object.value(QLatin1String("type")).toString() != QLatin1String("betaGroups") || name.isEmpty() ||
            !attributes.value(QLatin1String("isInternalGroup")).isBool() ||
            related(object, QStringLiteral("app"), QStringLiteral("apps")) != QLatin1String("A1")) {
            m_problems << QStringLiteral("bad group create: ") + QString::fromUtf8(request.body);
            return entityError(QStringLiteral("A group needs a name, its kind and the app."));
        }
        for (const Group &g : groups)
            if (g.name == name) return entityError(QStringLiteral("A group with this name already exists."));
        const Group created = newGroup(newID(QStringLiteral("G")), name, attributes.value(QLatin1String("isInternalGroup")).toBool());
        groups << created;
        if (createAnswersEmpty) return noContent();
        return document(groupResource(created), {}, 201);
    }
    Group *g = findGroup(parts.value(3));
    if (!g) return notFound(path);
    if (parts.size() == 4 && method == "DELETE") {
        if (!request.body.isEmpty()) m_problems << QStringLiteral("DELETE with a body: ") + path;
        groups.removeIf([&](const Group &x) { return x.id == parts[3]; });
        return noContent();
    }
    if (parts.size() == 4 && method == "PATCH") {
        const QStringList unknown =
            unknownKeys(attributes, {QStringLiteral("name"), QStringLiteral("hasAccessToAllBuilds"), QStringLiteral("publicLinkEnabled"),
                                     QStringLiteral("publicLinkLimitEnabled"), QStringLiteral("publicLinkLimit"),
                                     QStringLiteral("feedbackEnabled")});
        if (object.value(QLatin1String("type")).toString() != QLatin1String("betaGroups") ||
            object.value(QLatin1String("id")).toString() != g->id || !unknown.isEmpty()) {
            m_problems << QStringLiteral("bad group update: ") + QString::fromUtf8(request.body);
            return entityError(QStringLiteral("That attribute of a group cannot change."));
        }
        const bool limitOn = attributes.value(QLatin1String("publicLinkLimitEnabled")).toBool(g->publicLinkLimitEnabled);
        if (attributes.contains(QLatin1String("publicLinkLimit"))) {
            const QJsonValue limit = attributes.value(QLatin1String("publicLinkLimit"));
            if (!limitOn || !limit.isDouble() || limit.toDouble() < 1 || limit.toDouble() > 10000) {
                m_problems << QStringLiteral("bad public link limit: ") + QString::fromUtf8(request.body);
                return entityError(QStringLiteral("publicLinkLimit must be from 1 to 10000 with the limit on."));
            }
            g->publicLinkLimit = limit.toInteger();
        }
        if (g->internal && (attributes.contains(QLatin1String("publicLinkEnabled")) || attributes.contains(QLatin1String("publicLinkLimitEnabled"))))
            return entityError(QStringLiteral("Internal groups have no public link."));
        g->name = attributes.value(QLatin1String("name")).toString(g->name);
        g->hasAccessToAllBuilds = attributes.value(QLatin1String("hasAccessToAllBuilds")).toBool(g->hasAccessToAllBuilds);
        g->publicLinkEnabled = attributes.value(QLatin1String("publicLinkEnabled")).toBool(g->publicLinkEnabled);
        g->publicLinkLimitEnabled = limitOn;
        return document(groupResource(*g));
    }
    if (parts.size() == 6 && parts[4] == QLatin1String("relationships") && (method == "POST" || method == "DELETE")) {
        const bool builds_ = parts[5] == QLatin1String("builds");
        const std::optional<QStringList> ids = identifiers(data, builds_ ? QStringLiteral("builds") : QStringLiteral("betaTesters"));
        if (!ids || (builds_ && ids->size() != 1)) {
            m_problems << QStringLiteral("bad relationship body: ") + QString::fromUtf8(request.body);
            return entityError(QStringLiteral("The body must list identifiers."));
        }
        QStringList &members = builds_ ? g->buildIDs : g->testerIDs;
        for (const QString &id : *ids) {
            if (builds_ && !build(id)) return entityError(QStringLiteral("There is no build ") + id);
            if (method == "POST" && !members.contains(id)) members << id;
            if (method == "DELETE") members.removeAll(id);
        }
        return noContent();
    }
    return notFound(path);
}

Reply FakeTestFlightAPI::image(const FakeWebServer::Request &request) {
    if (!request.header("Authorization").isEmpty()) m_problems << QStringLiteral("the image host received a token");
    const QString path = request.url.path();
    if (!images.contains(path)) return FakeConnectAPI::error(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No such image"));
    return images.value(path);
}
