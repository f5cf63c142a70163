#include "testflight/TFDraft.h"
#include "testflight/TFRecords.h"
#include "testflight/TestFlightAPI.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

TFBuild buildWith(const char *processing, const char *internal, const char *external, const char *review = nullptr,
                  bool expired = false) {
    TFBuild b;
    b.id = QStringLiteral("B");
    b.processingState = QLatin1String(processing);
    b.internalBuildState = QLatin1String(internal);
    b.externalBuildState = QLatin1String(external);
    b.expired = expired;
    if (review) b.reviewSubmission = TFReviewSubmission{QStringLiteral("S"), QLatin1String(review), std::nullopt};
    return b;
}

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(); }

} // namespace

TEST(TFBuildStatus, FirstMatchingRuleDecides) {
    const struct {
        TFBuild build;
        TFBuildStatus status;
    } cases[] = {
        {buildWith("VALID", "", "expired"), TFBuildStatus::expired},
        {buildWith("PROCESSING", "", "IN_BETA_TESTING"), TFBuildStatus::processing},
        {buildWith("VALID", "", "IN_BETA_TESTING"), TFBuildStatus::externalTesting},
        {buildWith("INVALID", "", ""), TFBuildStatus::failed},
        {buildWith("VALID", "MISSING_EXPORT_COMPLIANCE", "READY_FOR_BETA_SUBMISSION"), TFBuildStatus::exportComplianceNeeded},
        {buildWith("VALID", "", "IN_BETA_TESTING", "REJECTED"), TFBuildStatus::externalTesting},
        {buildWith("VALID", "", "BETA_APPROVED", "REJECTED"), TFBuildStatus::betaRejected},
        {buildWith("VALID", "", "READY_FOR_BETA_SUBMISSION", "WAITING_FOR_REVIEW"), TFBuildStatus::waitingForBetaReview},
        {buildWith("VALID", "", "READY_FOR_BETA_SUBMISSION"), TFBuildStatus::readyForBetaSubmission},
        {buildWith("VALID", "", ""), TFBuildStatus::internalTesting},
        {buildWith("VALID", "", "PROCESSING_EXCEPTION"), TFBuildStatus::internalTesting},
        {buildWith("VALID", "", "in_beta_review"), TFBuildStatus::inBetaReview},
        {buildWith("PROCESSING", "", "", nullptr, true), TFBuildStatus::expired},
    };
    int row = 0;
    for (const auto &c : cases)
        EXPECT_EQ(c.build.status(), c.status) << "row " << row++;
}

TEST(TFRecords, TitlesNamesAndLabels) {
    TFBuild b;
    b.buildNumber = QStringLiteral("45");
    EXPECT_EQ(b.displayTitle(), QStringLiteral("45"));
    b.versionString = QStringLiteral("1.2");
    EXPECT_EQ(b.displayTitle(), QStringLiteral("1.2 (45)"));
    EXPECT_EQ(TFBuild{}.displayTitle(), QString());

    TFTester t;
    EXPECT_EQ(t.displayName(), QStringLiteral("(이름 없음)"));
    t.lastName = QStringLiteral("Kim");
    EXPECT_EQ(t.displayName(), QStringLiteral("Kim"));
    const struct {
        const char *state, *label;
    } states[] = {{"installed", "설치함"}, {"PENDING", "PENDING"}, {"", "-"}, {"NOT_INVITED", "초대 전"}};
    for (const auto &s : states) {
        t.state = QString::fromUtf8(s.state);
        EXPECT_EQ(t.stateTitle(), QString::fromUtf8(s.label)) << s.state;
    }
    EXPECT_EQ(TFFeedback{}.testerName(), QStringLiteral("테스터"));
    EXPECT_EQ(feedbackKind(QStringLiteral("Crash")), std::nullopt);
    EXPECT_EQ(feedbackKind(QStringLiteral("crash")), TFFeedback::Kind::crash);
}

TEST(TFRecords, ListOrders) {
    const auto group = [](const char *name, bool internal) {
        TFGroup g;
        g.name = QLatin1String(name);
        g.isInternalGroup = internal;
        return g;
    };
    QList<TFGroup> groups{group("b", true), group("A", false), group("a", true), group("B", false)};
    std::stable_sort(groups.begin(), groups.end(), &TFGroup::listOrder);
    QStringList names;
    for (const TFGroup &g : groups)
        names << g.name;
    EXPECT_EQ(names, (QStringList{"a", "b", "A", "B"}));

    TFTester lee;
    lee.firstName = QStringLiteral("Lee");
    TFTester kim;
    kim.firstName = QStringLiteral("kim");
    QList<TFTester> testers{lee, kim};
    std::stable_sort(testers.begin(), testers.end(), &TFTester::listOrder);
    EXPECT_EQ(testers.first().firstName, QStringLiteral("kim"));

    TFFeedback undated;
    undated.id = QStringLiteral("u");
    TFFeedback old;
    old.id = QStringLiteral("o");
    old.createdDate = QDateTime::fromSecsSinceEpoch(100);
    TFFeedback recent;
    recent.id = QStringLiteral("r");
    recent.createdDate = QDateTime::fromSecsSinceEpoch(200);
    recent.buildID = QStringLiteral("B1");
    const QList<TFFeedback> all = TFFeedback::filtered({undated, old, recent}, std::nullopt, std::nullopt);
    EXPECT_EQ(all.value(0).id + all.value(1).id + all.value(2).id, QStringLiteral("rou"));
    const QList<TFFeedback> ofBuild = TFFeedback::filtered({undated, old, recent}, std::nullopt, QStringLiteral("B1"));
    ASSERT_EQ(ofBuild.size(), 1);
    EXPECT_EQ(ofBuild.first().id, QStringLiteral("r"));
}

TEST(TFReviewDetail, JsonNeedsAllNineKeysAndMasksThePassword) {
    TFReviewDetail d{QStringLiteral("R"), QStringLiteral("Mina"), QString(), QStringLiteral("010"), QString(), true,
                     QStringLiteral("demo"), QString(20, QLatin1Char('x')), QStringLiteral("n")};
    EXPECT_EQ(TFReviewDetail::fromJson(d.toJson()), d);
    QJsonObject missing = d.toJson();
    missing.remove(QStringLiteral("notes"));
    EXPECT_EQ(TFReviewDetail::fromJson(missing), std::nullopt);
    EXPECT_EQ(d.contactSummary(), QStringLiteral("Mina\n010"));
    EXPECT_EQ(d.demoSummary(), QStringLiteral("demo\n") + QString(12, QChar(0x2022)));
    d.demoAccountRequired = false;
    EXPECT_EQ(d.demoSummary(), QStringLiteral("로그인 필요 없음"));
}

TEST(TestFlightDecode, BuildsJoinTheirIncludedResourcesFirstOneWins) {
    const QJsonObject body{
        {"data", QJsonArray{QJsonObject{{"type", "builds"}, {"id", "B1"},
                                        {"attributes", QJsonObject{{"version", "7"}, {"usesNonExemptEncryption", QJsonValue::Null}}},
                                        {"relationships", QJsonObject{
                                             {"preReleaseVersion", QJsonObject{{"data", QJsonObject{{"type", "preReleaseVersions"}, {"id", "missing"}}}}},
                                             {"buildBetaDetail", QJsonObject{{"data", QJsonObject{{"type", "buildBetaDetails"}, {"id", "D"}}}}},
                                             {"betaBuildLocalizations", QJsonObject{{"data", QJsonArray{
                                                 QJsonObject{{"type", "betaBuildLocalizations"}, {"id", "L-ko"}},
                                                 QJsonObject{{"type", "betaBuildLocalizations"}, {"id", "L-gone"}},
                                                 QJsonObject{{"type", "betaBuildLocalizations"}, {"id", "L-en"}}}}}}}}},
                            QJsonObject{{"id", "B2"}},
                            QJsonObject{{"type", "apps"}, {"id", "A"}}}},
        {"included", QJsonArray{QJsonObject{{"type", "buildBetaDetails"}, {"id", "D"}, {"attributes", QJsonObject{{"autoNotifyEnabled", true}}}},
                                QJsonObject{{"type", "buildBetaDetails"}, {"id", "D"}, {"attributes", QJsonObject{{"autoNotifyEnabled", false}}}},
                                QJsonObject{{"type", "betaBuildLocalizations"}, {"id", "L-ko"}, {"attributes", QJsonObject{{"locale", "ko"}}}},
                                QJsonObject{{"type", "betaBuildLocalizations"}, {"id", "L-en"}, {"attributes", QJsonObject{{"locale", "en-US"}}}}}}};
    const QList<TFBuild> builds = TestFlightDecode::builds(json(body));
    ASSERT_EQ(builds.size(), 2); // an untyped resource is a build, an app is not
    const TFBuild &b = builds.first();
    EXPECT_EQ(b.buildNumber, QStringLiteral("7"));
    EXPECT_EQ(b.versionString, QString());
    EXPECT_EQ(b.usesNonExemptEncryption, std::nullopt);
    EXPECT_EQ(b.buildBetaDetailID, QStringLiteral("D"));
    EXPECT_TRUE(b.autoNotifyEnabled);
    ASSERT_EQ(b.localizations.size(), 2);
    EXPECT_EQ(b.localizations[0].locale, QStringLiteral("en-US"));
    EXPECT_EQ(builds[1].buildBetaDetailID, std::nullopt);
    EXPECT_TRUE(TestFlightDecode::builds("not json").isEmpty());
}

TEST(TestFlightDecode, NumbersFromOutsideAreCheckedBeforeConversion) {
    const struct {
        QJsonValue value;
        qint64 metric;   // a count, cut toward zero
        qint64 integer;  // an integer attribute
    } cases[] = {
        {3.0, 3, 3}, {2.9, 2, 0}, {QStringLiteral("3"), 0, 0}, {1e300, 0, 0}, {-1e19, 0, 0}, {10.5, 10, 0}, {-2.5, -2, 0},
    };
    for (const auto &c : cases) {
        const QJsonObject metrics{{"data", QJsonArray{QJsonObject{{"dataPoints", QJsonArray{QJsonObject{{"values", QJsonObject{{"installCount", c.value}}}}}}}}}};
        EXPECT_EQ(TestFlightDecode::metrics(json(metrics)).installCount, c.metric) << c.value.toVariant().toString().toStdString();
        const QJsonObject group{{"data", QJsonArray{QJsonObject{{"type", "betaGroups"}, {"id", "G"}, {"attributes", QJsonObject{{"publicLinkLimit", c.value}}}}}}};
        EXPECT_EQ(TestFlightDecode::groups(json(group)).value(0).publicLinkLimit, c.integer) << c.value.toVariant().toString().toStdString();
    }
    // Sums hold at the largest count instead of wrapping round.
    const QJsonObject huge{{"data", QJsonArray{QJsonObject{{"dataPoints", QJsonArray{
        QJsonObject{{"values", QJsonObject{{"crashCount", 9.2e18}}}}, QJsonObject{{"values", QJsonObject{{"crashCount", 9.2e18}}}}}}}}}};
    EXPECT_EQ(TestFlightDecode::metrics(json(huge)).crashCount, std::numeric_limits<qint64>::max());
}

TEST(TestFlightDecode, ScreenshotAddresses) {
    EXPECT_EQ(TestFlightDecode::feedbackImage({{"url", QJsonValue::Null}, {"templateUrl", "https://x.example/{w}x{h}.png"}, {"width", 3}})
                  ->url.path(QUrl::FullyDecoded),
              QStringLiteral("/{w}x{h}.png")); // placeholders are not filled in
    EXPECT_EQ(TestFlightDecode::feedbackImage({{"width", 3}}), std::nullopt);
    EXPECT_EQ(TestFlightDecode::feedbackImage({{"url", "not an address"}}), std::nullopt);
}

namespace {

TFBuild twoLocales() {
    TFBuild b;
    b.id = QStringLiteral("B");
    b.versionString = QStringLiteral("1.0");
    b.buildNumber = QStringLiteral("3");
    b.autoNotifyEnabled = false;
    b.localizations = {{QStringLiteral("L-en"), QStringLiteral("en-US"), QStringLiteral("old")}};
    return b;
}

} // namespace

TEST(TFDraft, EditsBackToTheLoadedStateLeaveNoEntry) {
    const TFBuild b = twoLocales();
    TFDraft draft;
    draft.setWhatsNew(QStringLiteral("new"), b, QStringLiteral("en-US"));
    draft.setWhatsNew(QStringLiteral("neu"), b, QStringLiteral("de"));
    EXPECT_EQ(draft.whatsNew.value(QStringLiteral("B|en-US")).localizationID, QStringLiteral("L-en"));
    EXPECT_EQ(draft.whatsNew.value(QStringLiteral("B|de")).localizationID, std::nullopt);
    draft.setWhatsNew(QStringLiteral("old"), b, QStringLiteral("en-US"));
    draft.setWhatsNew(QString(), b, QStringLiteral("de"));
    draft.setAutoNotify(true, b, QStringLiteral("D"));
    draft.setAutoNotify(false, b, QStringLiteral("D"));
    TFGroup g;
    g.id = QStringLiteral("G");
    g.name = QStringLiteral("Friends");
    draft.setGroupBuild(g, b, true, false);
    draft.setGroupBuild(g, b, false, false);
    EXPECT_EQ(draft, TFDraft());
    EXPECT_EQ(draft.changeCount(), 0);
}

TEST(TFDraft, GroupSettingsCountTheirChangedFields) {
    const TFGroupSettings loaded{QStringLiteral("A"), false, false, false, 100};
    const struct {
        TFGroupSettings to;
        int count;
        QJsonObject attributes;
    } cases[] = {
        {{QStringLiteral("A"), false, false, false, 5}, 0, {}},
        {{QStringLiteral("B"), false, true, false, 100}, 2, {{"name", "B"}, {"publicLinkEnabled", true}}},
        {{QStringLiteral("A"), false, false, true, 50}, 1, {{"publicLinkLimitEnabled", true}, {"publicLinkLimit", 50}}},
    };
    for (const auto &c : cases) {
        TFDraft draft;
        draft.groupSettings.insert(QStringLiteral("G"), {QStringLiteral("G"), false, loaded, c.to});
        EXPECT_EQ(draft.changeCount(), c.count) << c.to.name.toStdString();
        EXPECT_EQ(draft.groupSettings.value(QStringLiteral("G")).patchAttributes(), c.attributes);
    }
    const TFGroupSettingsDraft off{QStringLiteral("G"), false, {QStringLiteral("A"), false, false, true, 100},
                                   {QStringLiteral("A"), false, false, false, 100}};
    EXPECT_EQ(off.patchAttributes(), (QJsonObject{{"publicLinkLimitEnabled", false}}));
}

TEST(TFDraft, StoredFormRoundTripsAndReadsTolerantly) {
    TFDraft draft;
    draft.setWhatsNew(QStringLiteral("새 내용"), twoLocales(), QStringLiteral("ko"));
    draft.autoNotify.insert(QStringLiteral("B"), {QStringLiteral("B"), QStringLiteral("1.0 (3)"), QStringLiteral("D"), true});
    draft.groupBuilds.insert(QStringLiteral("G|B"), {QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("B"), QStringLiteral("1.0 (3)"), true});
    draft.groupSettings.insert(QStringLiteral("G"), {QStringLiteral("G"), true, {QStringLiteral("F"), false, false, false, 0},
                                                     {QStringLiteral("Friends"), true, false, false, 0}});
    draft.testerAdds.insert(QStringLiteral("G|a@b.kr"), {QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("A@b.kr"), QString(), QString()});
    draft.testerRemovals.insert(QStringLiteral("G|T"), {QStringLiteral("G"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("Mina"), QStringLiteral("m@b.kr")});
    TFReviewDetail from;
    from.id = QStringLiteral("R");
    TFReviewDetail to = from;
    to.notes = QStringLiteral("n");
    draft.reviewDetail = TFReviewDetailDraft{from, to};
    const QJsonObject stored = draft.toJson();
    EXPECT_EQ(TFDraft::fromJson(QJsonDocument::fromJson(QJsonDocument(stored).toJson()).object()), draft);

    const struct {
        const char *what;
        std::function<void(QJsonObject &)> change;
        bool reads;
    } cases[] = {
        {"no review detail", [](QJsonObject &o) { o.remove("reviewDetail"); }, true},
        {"null review detail", [](QJsonObject &o) { o.insert("reviewDetail", QJsonValue::Null); }, true},
        {"extra keys", [](QJsonObject &o) { o.insert("future", 1); }, true},
        {"no localization id", [](QJsonObject &o) {
             QJsonObject w = o["whatsNew"].toObject();
             QJsonObject e = w["B|ko"].toObject();
             e.insert("localizationID", QJsonValue::Null);
             w.insert("B|ko", e);
             o.insert("whatsNew", w);
         }, true},
        {"no tester removals", [](QJsonObject &o) { o.remove("testerRemovals"); }, false},
        {"a flag as text", [](QJsonObject &o) {
             QJsonObject a = o["autoNotify"].toObject();
             QJsonObject e = a["B"].toObject();
             e.insert("to", "true");
             a.insert("B", e);
             o.insert("autoNotify", a);
         }, false},
        {"a fractional limit", [](QJsonObject &o) {
             QJsonObject s = o["groupSettings"].toObject();
             QJsonObject e = s["G"].toObject();
             QJsonObject t = e["to"].toObject();
             t.insert("publicLinkLimit", 2.5);
             e.insert("to", t);
             s.insert("G", e);
             o.insert("groupSettings", s);
         }, false},
        {"a limit past 64 bits", [](QJsonObject &o) {
             QJsonObject s = o["groupSettings"].toObject();
             QJsonObject e = s["G"].toObject();
             QJsonObject t = e["from"].toObject();
             t.insert("publicLinkLimit", 1e30);
             e.insert("from", t);
             s.insert("G", e);
             o.insert("groupSettings", s);
         }, false},
        {"review side without notes", [](QJsonObject &o) {
             QJsonObject r = o["reviewDetail"].toObject();
             QJsonObject t = r["to"].toObject();
             t.remove("notes");
             r.insert("to", t);
             o.insert("reviewDetail", r);
         }, false},
    };
    for (const auto &c : cases) {
        QJsonObject changed = stored;
        c.change(changed);
        EXPECT_EQ(TFDraft::fromJson(changed).has_value(), c.reads) << c.what;
    }
}

TEST(TFDraft, ReviewDetailPartsAndTheAttributesSent) {
    TFReviewDetail from{QStringLiteral("R"), QString(), QString(), QStringLiteral("1"), QString(), true,
                        QStringLiteral("demo"), QStringLiteral("pw"), QStringLiteral("a")};
    TFReviewDetail to = from;
    to.contactPhone = QStringLiteral("2");
    to.notes = QStringLiteral("b");
    const TFReviewDetailDraft review{from, to};
    EXPECT_EQ(review.changedParts(), (QStringList{"contact", "notes"}));
    // An unchanged password is never sent.
    EXPECT_EQ(review.patchAttributes(), (QJsonObject{{"contactPhone", "2"}, {"notes", "b"}}));
    to = from;
    to.id = QStringLiteral("other");
    EXPECT_TRUE((TFReviewDetailDraft{from, to}.changedParts().isEmpty()));
}
