#include "testflight/TestFlightAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace TestFlightDecode {

namespace {

Included index(const QList<StoreResource> &resources, const QString &onlyType = {}, bool keyByID = false) {
    Included byKey;
    for (const StoreResource &r : resources) {
        if (!onlyType.isEmpty() && r.type != onlyType) continue;
        const QString key = keyByID ? r.id : r.type + QLatin1Char('/') + r.id;
        if (!byKey.contains(key)) byKey.insert(key, r); // the first one in the document wins
    }
    return byKey;
}

bool flag(const QJsonObject &attributes, const char *key) { return attributes.value(QLatin1String(key)).toBool(); }

qint64 integer(const QJsonObject &attributes, const char *key) {
    return TFNumber::integral(attributes.value(QLatin1String(key))).value_or(0);
}

const StoreResource *related(const StoreResource &r, const char *relationship, const char *type, const Included &included) {
    const std::optional<QString> id = JsonApi::relationshipID(QLatin1String(relationship), r.relationships);
    if (!id) return nullptr;
    const auto it = included.constFind(QLatin1String(type) + QLatin1Char('/') + *id);
    return it == included.constEnd() ? nullptr : &*it;
}

} // namespace

QList<TFBuild> builds(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    const Included included = index(doc.included);
    QList<TFBuild> list;
    for (const StoreResource &r : doc.data)
        if (r.type.isEmpty() || r.type == QLatin1String("builds")) list << build(r, included);
    return list;
}

TFBuild build(const StoreResource &r, const Included &included) {
    TFBuild b;
    b.id = r.id;
    b.buildNumber = r.text(QStringLiteral("version"));
    b.uploadedDate = r.date(QStringLiteral("uploadedDate"));
    b.expirationDate = r.date(QStringLiteral("expirationDate"));
    b.expired = flag(r.attributes, "expired");
    b.processingState = r.text(QStringLiteral("processingState"));
    const QJsonValue encryption = r.attributes.value(QLatin1String("usesNonExemptEncryption"));
    if (encryption.isBool()) b.usesNonExemptEncryption = encryption.toBool();
    if (const StoreResource *version = related(r, "preReleaseVersion", "preReleaseVersions", included)) {
        b.versionString = version->text(QStringLiteral("version"));
        b.platform = version->text(QStringLiteral("platform"));
    }
    if (const StoreResource *detail = related(r, "buildBetaDetail", "buildBetaDetails", included)) {
        b.buildBetaDetailID = detail->id;
        b.internalBuildState = detail->text(QStringLiteral("internalBuildState"));
        b.externalBuildState = detail->text(QStringLiteral("externalBuildState"));
        b.autoNotifyEnabled = flag(detail->attributes, "autoNotifyEnabled");
    }
    for (const QString &id : JsonApi::dataIDs(QStringLiteral("betaBuildLocalizations"), r.relationships)) {
        const auto it = included.constFind(QStringLiteral("betaBuildLocalizations/") + id);
        if (it == included.constEnd()) continue;
        b.localizations << TFBuildLocalization{it->id, it->text(QStringLiteral("locale")), it->text(QStringLiteral("whatsNew"))};
    }
    std::stable_sort(b.localizations.begin(), b.localizations.end(), &TFBuildLocalization::localeOrder);
    if (const StoreResource *s = related(r, "betaAppReviewSubmission", "betaAppReviewSubmissions", included))
        b.reviewSubmission = TFReviewSubmission{s->id, s->text(QStringLiteral("betaReviewState")),
                                                s->date(QStringLiteral("submittedDate"))};
    return b;
}

TFBuildMetrics metrics(const QByteArray &body) {
    TFBuildMetrics m;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) return m;
    qint64 *sums[] = {&m.installCount, &m.sessionCount, &m.crashCount, &m.feedbackCount, &m.inviteCount};
    const char *keys[] = {"installCount", "sessionCount", "crashCount", "feedbackCount", "inviteCount"};
    for (const QJsonValue &item : doc.object().value(QLatin1String("data")).toArray()) {
        for (const QJsonValue &point : item.toObject().value(QLatin1String("dataPoints")).toArray()) {
            const QJsonObject values = point.toObject().value(QLatin1String("values")).toObject();
            for (int i = 0; i < 5; ++i)
                *sums[i] = TFNumber::saturatingAdd(*sums[i], TFNumber::truncated(values.value(QLatin1String(keys[i]))).value_or(0));
        }
    }
    return m;
}

QList<TFGroup> groups(const QByteArray &body) {
    QList<TFGroup> list;
    for (const StoreResource &r : JsonApi::parse(body).data)
        if (r.type.isEmpty() || r.type == QLatin1String("betaGroups")) list << group(r);
    return list;
}

TFGroup group(const StoreResource &r) {
    TFGroup g;
    g.id = r.id;
    g.name = r.text(QStringLiteral("name"));
    g.isInternalGroup = flag(r.attributes, "isInternalGroup");
    g.publicLinkEnabled = flag(r.attributes, "publicLinkEnabled");
    g.publicLink = r.text(QStringLiteral("publicLink"));
    g.publicLinkLimitEnabled = flag(r.attributes, "publicLinkLimitEnabled");
    g.publicLinkLimit = integer(r.attributes, "publicLinkLimit");
    g.hasAccessToAllBuilds = flag(r.attributes, "hasAccessToAllBuilds");
    g.feedbackEnabled = flag(r.attributes, "feedbackEnabled");
    g.buildIDs = JsonApi::dataIDs(QStringLiteral("builds"), r.relationships);
    return g;
}

QList<TFTester> testers(const QByteArray &body) {
    QList<TFTester> list;
    for (const StoreResource &r : JsonApi::parse(body).data)
        list << TFTester{r.id,
                         r.text(QStringLiteral("firstName")),
                         r.text(QStringLiteral("lastName")),
                         r.text(QStringLiteral("email")),
                         r.text(QStringLiteral("inviteType")),
                         r.text(QStringLiteral("state"))};
    return list;
}

QList<TFUser> users(const QByteArray &body) {
    QList<TFUser> list;
    for (const StoreResource &r : JsonApi::parse(body).data)
        list << user(r);
    return list;
}

TFUser user(const StoreResource &r) {
    TFUser u{r.id, r.text(QStringLiteral("firstName")), r.text(QStringLiteral("lastName")), r.text(QStringLiteral("username")), {}};
    if (u.username.isEmpty()) u.username = r.text(QStringLiteral("email"));
    for (const QJsonValue &role : r.attributes.value(QLatin1String("roles")).toArray())
        if (role.isString()) u.roles << role.toString();
    return u;
}

QList<TFFeedback> feedbackList(const QByteArray &body, TFFeedback::Kind kind) {
    const JsonApi::Document doc = JsonApi::parse(body);
    const Included testers = index(doc.included, QStringLiteral("betaTesters"), true);
    QList<TFFeedback> list;
    for (const StoreResource &r : doc.data)
        list << feedbackItem(r, testers, kind);
    return list;
}

TFFeedback feedbackItem(const StoreResource &r, const Included &testers, TFFeedback::Kind kind) {
    TFFeedback f;
    f.id = r.id;
    f.kind = kind;
    f.createdDate = r.date(QStringLiteral("createdDate"));
    f.comment = r.text(QStringLiteral("comment"));
    const StoreResource *tester = nullptr;
    if (const std::optional<QString> id = JsonApi::relationshipID(QStringLiteral("tester"), r.relationships)) {
        const auto it = testers.constFind(*id);
        if (it != testers.constEnd()) tester = &*it;
    }
    f.email = r.text(QStringLiteral("email"));
    if (f.email.isEmpty() && tester) f.email = tester->text(QStringLiteral("email"));
    if (tester) f.testerFullName = fullName(*tester);
    f.buildID = JsonApi::relationshipID(QStringLiteral("build"), r.relationships);
    f.deviceModel = r.text(QStringLiteral("deviceModel"));
    f.osVersion = r.text(QStringLiteral("osVersion"));
    f.locale = r.text(QStringLiteral("locale"));
    f.appPlatform = r.text(QStringLiteral("appPlatform"));
    f.screenWidthInPoints = integer(r.attributes, "screenWidthInPoints");
    f.screenHeightInPoints = integer(r.attributes, "screenHeightInPoints");
    for (const QJsonValue &entry : r.attributes.value(QLatin1String("screenshots")).toArray())
        if (const std::optional<TFFeedback::Image> image = feedbackImage(entry.toObject())) f.screenshots << *image;
    return f;
}

QString fullName(const StoreResource &tester) {
    return TFText::joinedName(tester.text(QStringLiteral("firstName")), tester.text(QStringLiteral("lastName")));
}

std::optional<TFFeedback::Image> feedbackImage(const QJsonObject &entry) {
    QJsonValue address = entry.value(QLatin1String("url"));
    if (!address.isString()) address = entry.value(QLatin1String("templateUrl"));
    if (!address.isString()) return std::nullopt;
    // A template's placeholders stay as they are; an address that is not a web address is no image.
    const QUrl url(address.toString());
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    return TFFeedback::Image{url, integer(entry, "width"), integer(entry, "height")};
}

QString crashLog(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    return doc.data.isEmpty() ? QString() : doc.data.first().text(QStringLiteral("logText"));
}

std::optional<TFReviewDetail> reviewDetailDocument(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return std::nullopt;
    return reviewDetail(doc.data.first());
}

TFReviewDetail reviewDetail(const StoreResource &r) {
    TFReviewDetail d;
    d.id = r.id;
    d.contactFirstName = r.text(QStringLiteral("contactFirstName"));
    d.contactLastName = r.text(QStringLiteral("contactLastName"));
    d.contactPhone = r.text(QStringLiteral("contactPhone"));
    d.contactEmail = r.text(QStringLiteral("contactEmail"));
    d.demoAccountRequired = flag(r.attributes, "demoAccountRequired");
    d.demoAccountName = r.text(QStringLiteral("demoAccountName"));
    d.demoAccountPassword = r.text(QStringLiteral("demoAccountPassword"));
    d.notes = r.text(QStringLiteral("notes"));
    return d;
}

std::optional<TFBuildLocalization> localization(const QByteArray &body) {
    const JsonApi::Document doc = JsonApi::parse(body);
    if (doc.data.isEmpty()) return std::nullopt;
    const StoreResource &r = doc.data.first();
    return TFBuildLocalization{r.id, r.text(QStringLiteral("locale")), r.text(QStringLiteral("whatsNew"))};
}

} // namespace TestFlightDecode
