#include "credentials/KeyVaultBackend.h"
#include "platform/Defaults.h"
#include "platform/SyncWait.h"
#include "store/StoreConnectAPI.h"
#include "store/StoreDraft.h"
#include "store/StoreSync.h"
#include "support/TestSupport.h"
#include "support/appstoreconnect/ConnectKeySet.h"
#include "support/appstoreconnect/FakeListingAPI.h"
#include "support/credentials/TestKeys.h"
#include "support/web/FakeWebServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A key set the listing fake knows, the fake seeded with a typical listing.
struct ListingRig : ConnectKeySet {
    FakeListingAPI fake{TestKeys::p256().publicPem, issuer(), keyID()};

    ListingRig() { fake.seedListing(); }
    AppleConnectClient::Connection connection() { return connectionTo(fake.baseURL()); }
    StoreApp app() { return SyncWait::run(StoreConnect::apps(credentials, connection())).first(); }
    StoreSnapshot snapshot() {
        const QList<StoreVersion> versions =
            SyncWait::run(StoreConnect::versions(QStringLiteral("A1"), credentials, connection()));
        return SyncWait::run(StoreConnect::snapshot(app(), versions.first(), credentials, connection()));
    }
    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        TestSupport::writeFile(path, bytes);
        return path;
    }
};

template <typename E, typename T> std::optional<E> failureOf(QCoro::Task<T> task) {
    try {
        SyncWait::run(std::move(task));
    } catch (const E &e) {
        return e;
    }
    return std::nullopt;
}
} // namespace

TEST(StoreConnect, makeURLSortsTheQueryByName) {
    const AppleConnectClient::Connection c{QUrl(QStringLiteral("https://api.example")), nullptr, {}, {}, {}, {}};
    EXPECT_EQ(StoreConnect::makeURL(c, QStringLiteral("/v1/apps")).toString(),
              QStringLiteral("https://api.example/v1/apps"));
    EXPECT_EQ(StoreConnect::makeURL(c, QStringLiteral("/v1/apps"),
                                    {{QStringLiteral("sort"), QStringLiteral("name")},
                                     {QStringLiteral("limit"), QStringLiteral("200")},
                                     {QStringLiteral("fields[apps]"), QStringLiteral("name,bundleId,primaryLocale")}})
                  .query(QUrl::FullyDecoded),
              QStringLiteral("fields[apps]=name,bundleId,primaryLocale&limit=200&sort=name"));
}

TEST(StoreConnect, snapshotAssemblesTheListing) {
    ListingRig rig;
    rig.fake.linkedBuildID = QStringLiteral("B1");
    rig.fake.submissions << FakeListingAPI::Submission{
        QStringLiteral("RS1"),
        QStringLiteral("UNRESOLVED_ISSUES"),
        QStringLiteral("IOS"),
        {QJsonObject{{QStringLiteral("id"), QStringLiteral("IT1")},
                     {QStringLiteral("state"), QStringLiteral("REJECTED")},
                     {QStringLiteral("version"), QStringLiteral("V1")}}},
        false};
    rig.fake.submissions << FakeListingAPI::Submission{
        QStringLiteral("RS0"), QStringLiteral("COMPLETE"), QStringLiteral("IOS"), {}, false};
    const StoreSnapshot snap = rig.snapshot();
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(snap.version.state.kind(), StoreVersionState::Kind::prepareForSubmission);
    EXPECT_EQ(snap.appInfoID, QStringLiteral("INFO1")); // the one not yet live
    ASSERT_EQ(snap.localizations.size(), 2);
    EXPECT_EQ(snap.localizations[0].locale, QStringLiteral("ko")); // primary first
    EXPECT_EQ(snap.localizations[0].infoID, QStringLiteral("I-ko"));
    EXPECT_EQ(snap.localizations[0].fields.value(StoreField::subtitle), QStringLiteral("매일 정리"));
    EXPECT_EQ(snap.localizations[0].fields.value(StoreField::keywords), QStringLiteral("ko:keywords"));
    EXPECT_EQ(snap.screenshotIDs(QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67")),
              (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_TRUE(snap.screenshots.contains(QStringLiteral("en-US")));
    EXPECT_EQ(snap.reviewNotes(), QStringLiteral("old notes"));
    ASSERT_TRUE(snap.build);
    EXPECT_EQ(snap.build->marketingVersion, QStringLiteral("2.0"));
    ASSERT_EQ(snap.submissions.size(), 2);
    ASSERT_EQ(snap.submissions[0].items.size(), 1);
    EXPECT_EQ(snap.submissions[0].items[0].versionID, QStringLiteral("V1"));
    EXPECT_TRUE(rig.fake.api().requestsTo(QStringLiteral("/v1/reviewSubmissions/RS0/items")).isEmpty());
    EXPECT_TRUE(rig.fake.api().requestsTo(QStringLiteral("/v1/builds/B1")).isEmpty());
}

TEST(StoreConnect, snapshotToleratesAMissingReviewDetailAndBuildLink) {
    ListingRig rig;
    rig.fake.reviewDetail.reset();
    rig.fake.appInfos.clear();
    const StoreSnapshot snap = rig.snapshot();
    EXPECT_FALSE(snap.reviewDetail);
    EXPECT_FALSE(snap.build);
    EXPECT_FALSE(snap.appInfoID);
    EXPECT_EQ(snap.localizations[0].fields.value(StoreField::subtitle), QString());
    EXPECT_FALSE(snap.localizations[0].infoID);
}

// The draft after an apply and a reload holds exactly what did not reach App Store Connect.
TEST(StoreConnect, applyingAPlanLeavesOnlyTheUnappliedInTheDraft) {
    ListingRig rig;
    StoreSnapshot snap = rig.snapshot();
    StoreDraft draft = StoreDraft::imported(snap, snap.loadedAt);
    draft.addLocale(QStringLiteral("ja"), QStringLiteral("ko"));
    draft.setText(QStringLiteral("ko keywords"), QStringLiteral("ko"), StoreField::keywords);
    draft.setText(QStringLiteral("새 부제"), QStringLiteral("ko"), StoreField::subtitle);
    draft.setText(QStringLiteral("en description"), QStringLiteral("en-US"), StoreField::description);
    draft.setNotes(QStringLiteral("new notes"));
    const StoreSync::Plan plan = StoreSync::makePlan(draft, snap);
    ASSERT_EQ(plan.count(), 5);

    // The second language's texts are refused halfway: ja and en-US ... en-US sorts first.
    rig.fake.failOnce.insert(
        QStringLiteral("PATCH /v1/appStoreVersionLocalizations/L-ko"),
        FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR"), QStringLiteral("The request entity is invalid.")));
    const std::optional<StoreApplyError> stopped =
        failureOf<StoreApplyError>(StoreConnect::apply(plan, snap, rig.credentials, rig.connection()));
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->done(), (QStringList{QStringLiteral("ja"), QStringLiteral("en-US")}));
    EXPECT_EQ(stopped->step(), QStringLiteral("ko"));
    EXPECT_TRUE(stopped->message().startsWith(QStringLiteral("ja · en-US 는 적용했고, ko 에서 멈췄습니다.\n")));
    EXPECT_EQ(rig.fake.writes, (QStringList{QStringLiteral("POST /v1/appInfoLocalizations"),
                                            QStringLiteral("POST /v1/appStoreVersionLocalizations"),
                                            QStringLiteral("PATCH /v1/appStoreVersionLocalizations/L-en-US"),
                                            QStringLiteral("PATCH /v1/appStoreVersionLocalizations/L-ko")}));

    draft = StoreSync::afterWrite(draft, plan,
                                  StoreSync::Landed{stopped->done(), stopped->finished().notesApplied,
                                                    stopped->finished().unsent, {}},
                                  draft);
    snap = rig.snapshot();
    draft = draft.rebased(snap);
    StoreSync::Plan rest = StoreSync::makePlan(draft, snap);
    EXPECT_TRUE(rest.problems.isEmpty()) << rest.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(rest.changes.size(), 2);
    EXPECT_EQ(rest.changes[0].key(), QStringLiteral("ko.keywords"));
    EXPECT_EQ(rest.changes[1].key(), QStringLiteral("ko.subtitle"));
    EXPECT_EQ(rest.notes, QStringLiteral("new notes"));
    EXPECT_TRUE(rest.newLocales.isEmpty());

    const StoreApplyOutcome outcome = SyncWait::run(StoreConnect::apply(rest, snap, rig.credentials, rig.connection()));
    EXPECT_TRUE(outcome.notesApplied);
    draft = StoreSync::afterWrite(draft, rest, StoreSync::Landed{outcome.done, outcome.notesApplied, outcome.unsent, {}},
                                  draft);
    snap = rig.snapshot();
    draft = draft.rebased(snap);
    EXPECT_EQ(StoreSync::makePlan(draft, snap), StoreSync::Plan());
    EXPECT_EQ(draft.changeCount(), 0);
    EXPECT_EQ(rig.fake.reviewDetail->value(QStringLiteral("notes")).toString(), QStringLiteral("new notes"));
    EXPECT_EQ(rig.fake.infoLocalizations[0].subtitle, QStringLiteral("새 부제"));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

// The app info keeps its languages across versions: a language new to this version may be there
// already. Only Apple's duplicate answer says so; the subtitle then goes into that localization.
TEST(StoreConnect, aNewLanguageTheAppInfoHasAlreadyGetsItsSubtitleWrittenThere) {
    ListingRig rig;
    rig.fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-ja"), QStringLiteral("ja"),
                                                                   QStringLiteral("古い")};
    StoreSnapshot snap = rig.snapshot();
    StoreDraft draft = StoreDraft::imported(snap, snap.loadedAt);
    draft.addLocale(QStringLiteral("ja"), std::nullopt);
    draft.setText(QStringLiteral("新しい副題"), QStringLiteral("ja"), StoreField::subtitle);
    draft.setText(QStringLiteral("説明"), QStringLiteral("ja"), StoreField::description);
    const StoreSync::Plan plan = StoreSync::makePlan(draft, snap);
    const StoreApplyOutcome outcome = SyncWait::run(StoreConnect::apply(plan, snap, rig.credentials, rig.connection()));
    EXPECT_EQ(outcome.done, QStringList{QStringLiteral("ja")});
    EXPECT_TRUE(outcome.unsent.isEmpty());
    EXPECT_EQ(rig.fake.writes, (QStringList{QStringLiteral("POST /v1/appInfoLocalizations"),
                                            QStringLiteral("PATCH /v1/appInfoLocalizations/I-ja"),
                                            QStringLiteral("POST /v1/appStoreVersionLocalizations")}));
    EXPECT_EQ(rig.fake.infoLocalizations.last().subtitle, QStringLiteral("新しい副題"));

    // Any other conflict is a refusal, reported at that language.
    ListingRig refused;
    refused.fake.failOnce.insert(QStringLiteral("POST /v1/appInfoLocalizations"),
                                 FakeConnectAPI::error(409, QStringLiteral("ENTITY_ERROR.ATTRIBUTE.INVALID"),
                                                       QStringLiteral("An attribute value is invalid."),
                                                       QStringLiteral("'subtitle' is too long")));
    const StoreSnapshot refusedSnap = refused.snapshot();
    StoreDraft refusedDraft = StoreDraft::imported(refusedSnap, refusedSnap.loadedAt);
    refusedDraft.addLocale(QStringLiteral("ja"), std::nullopt);
    refusedDraft.setText(QStringLiteral("副題"), QStringLiteral("ja"), StoreField::subtitle);
    const std::optional<StoreApplyError> stopped = failureOf<StoreApplyError>(StoreConnect::apply(
        StoreSync::makePlan(refusedDraft, refusedSnap), refusedSnap, refused.credentials, refused.connection()));
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->step(), QStringLiteral("ja"));
    EXPECT_TRUE(stopped->done().isEmpty());
    EXPECT_TRUE(refused.fake.localizations.size() == 2) << "no version localization was made";
}

// Without an app info nothing can take a new language's subtitle: it stays in the draft as an edit
// of the language, which now exists, while its other texts are the language's own.
TEST(StoreConnect, aNewLanguagesSubtitleWithoutAnAppInfoStaysInTheDraft) {
    ListingRig rig;
    rig.fake.appInfos.clear();
    StoreSnapshot snap = rig.snapshot();
    StoreDraft draft = StoreDraft::imported(snap, snap.loadedAt);
    draft.addLocale(QStringLiteral("ja"), std::nullopt);
    draft.setText(QStringLiteral("副題"), QStringLiteral("ja"), StoreField::subtitle);
    draft.setText(QStringLiteral("説明"), QStringLiteral("ja"), StoreField::description);
    const StoreSync::Plan plan = StoreSync::makePlan(draft, snap);
    const StoreApplyOutcome outcome = SyncWait::run(StoreConnect::apply(plan, snap, rig.credentials, rig.connection()));
    ASSERT_EQ(outcome.unsent.size(), 1);
    EXPECT_EQ(outcome.unsent[0].key(), QStringLiteral("ja.subtitle"));
    draft = StoreSync::afterWrite(draft, plan, StoreSync::Landed{outcome.done, outcome.notesApplied, outcome.unsent, {}},
                                  draft);
    snap = rig.snapshot();
    draft = draft.rebased(snap);
    const StoreSync::Plan rest = StoreSync::makePlan(draft, snap);
    ASSERT_EQ(rest.changes.size(), 1);
    EXPECT_EQ(rest.changes[0].key(), QStringLiteral("ja.subtitle"));
    EXPECT_EQ(rest.changes[0].newValue, QStringLiteral("副題"));
    EXPECT_TRUE(rest.newLocales.isEmpty());
}

TEST(StoreConnect, aSubtitleWithNowhereToGoIsReportedUnsentAndKept) {
    ListingRig rig;
    rig.fake.infoLocalizations.removeLast(); // en-US has no app-info localization
    StoreSnapshot snap = rig.snapshot();
    StoreDraft draft = StoreDraft::imported(snap, snap.loadedAt);
    draft.setText(QStringLiteral("Sub"), QStringLiteral("en-US"), StoreField::subtitle);
    const StoreSync::Plan plan = StoreSync::makePlan(draft, snap);
    const StoreApplyOutcome outcome = SyncWait::run(StoreConnect::apply(plan, snap, rig.credentials, rig.connection()));
    ASSERT_EQ(outcome.unsent.size(), 1);
    EXPECT_EQ(outcome.unsent[0].key(), QStringLiteral("en-US.subtitle"));
    EXPECT_TRUE(rig.fake.writes.isEmpty());
    draft = StoreSync::afterWrite(draft, plan, StoreSync::Landed{outcome.done, outcome.notesApplied, outcome.unsent, {}},
                                  draft);
    EXPECT_EQ(StoreSync::makePlan(draft.rebased(rig.snapshot()), snap).count(), 1);
}

TEST(StoreConnect, aNewLanguageWhoseAppInfoLocalizationExistsGoesOn) {
    ListingRig rig;
    rig.fake.infoLocalizations << FakeListingAPI::InfoLocalization{QStringLiteral("I-ja"), QStringLiteral("ja"),
                                                                   QString()};
    const StoreSnapshot snap = rig.snapshot();
    StoreSync::Plan plan;
    plan.newLocales << StoreSync::NewLocale{QStringLiteral("ja"), {}};
    const StoreApplyOutcome outcome = SyncWait::run(StoreConnect::apply(plan, snap, rig.credentials, rig.connection()));
    EXPECT_EQ(outcome.done, QStringList{QStringLiteral("ja")});
    EXPECT_EQ(rig.fake.localizations.last().attributes,
              (QJsonObject{{QStringLiteral("locale"), QStringLiteral("ja")}}));
}

TEST(StoreConnect, screenshotsUploadToTheirHostWithoutTheTokenAndCommitWithTheirMD5) {
    ListingRig rig;
    QByteArray bytes;
    for (int i = 0; i < 1001; ++i)
        bytes.append(char(i * 7));
    const QString path = rig.file(QStringLiteral("shot.png"), bytes);
    rig.fake.uploadParts = 3;
    const StoreUploadedShot shot = SyncWait::run(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-en-US"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    EXPECT_EQ(rig.fake.problems(), QStringList());
    EXPECT_EQ(rig.fake.uploads().size(), 3);
    const FakeListingAPI::Screenshot &stored = rig.fake.screenshots[shot.id];
    EXPECT_TRUE(stored.committed);
    EXPECT_EQ(stored.received, bytes);
    EXPECT_EQ(stored.fileName, QStringLiteral("shot.png"));
    EXPECT_EQ(stored.checksum, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    EXPECT_TRUE(rig.fake.writes.contains(QStringLiteral("POST /v1/appScreenshotSets")));

    // Into the set that exists: no set is made.
    rig.fake.writes.clear();
    const StoreUploadedShot second = SyncWait::run(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-ko"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    EXPECT_EQ(second.setID, QStringLiteral("SET-ko"));
    EXPECT_FALSE(rig.fake.writes.contains(QStringLiteral("POST /v1/appScreenshotSets")));

    SyncWait::run(StoreConnect::reorderScreenshots(QStringLiteral("SET-ko"),
                                                   {second.id, QStringLiteral("S2"), QStringLiteral("S1")},
                                                   rig.credentials, rig.connection()));
    EXPECT_EQ(rig.fake.sets[0].screenshots, (QStringList{second.id, QStringLiteral("S2"), QStringLiteral("S1")}));
    SyncWait::run(StoreConnect::deleteScreenshot(QStringLiteral("S2"), rig.credentials, rig.connection()));
    EXPECT_EQ(rig.fake.sets[0].screenshots, (QStringList{second.id, QStringLiteral("S1")}));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

TEST(StoreConnect, uploadOperationsOutsideTheFileSendNothing) {
    ListingRig rig;
    const QString path = rig.file(QStringLiteral("shot.png"), QByteArray(10, 'x'));
    const QJsonObject reservation{
        {QStringLiteral("data"),
         QJsonObject{
             {QStringLiteral("type"), QStringLiteral("appScreenshots")},
             {QStringLiteral("id"), QStringLiteral("S-BAD")},
             {QStringLiteral("attributes"),
              QJsonObject{{QStringLiteral("uploadOperations"),
                           QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/part")},
                                                  {QStringLiteral("offset"), 11},
                                                  {QStringLiteral("length"), 5}}}}}}}}};
    rig.fake.failOnce.insert(QStringLiteral("POST /v1/appScreenshots"),
                             FakeWebServer::Reply::json(201, QJsonDocument(reservation).toJson()));
    const auto error = failureOf<AppleConnectClient::ClientError>(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-ko"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    ASSERT_TRUE(error);
    EXPECT_TRUE(rig.fake.uploads().isEmpty());
    EXPECT_FALSE(rig.fake.writes.contains(QStringLiteral("PATCH /v1/appScreenshots/S-BAD")));
}

TEST(StoreConnect, aRefusedPartFailsWithItsStatusAndNothingIsCommitted) {
    ListingRig rig;
    FakeWebServer refusing([](const FakeWebServer::Request &) { return FakeWebServer::Reply::json(403, "<Error/>"); });
    const QString path = rig.file(QStringLiteral("shot.png"), QByteArray(10, 'x'));
    const QJsonObject reservation{
        {QStringLiteral("data"),
         QJsonObject{
             {QStringLiteral("type"), QStringLiteral("appScreenshots")},
             {QStringLiteral("id"), QStringLiteral("S-NEW")},
             {QStringLiteral("attributes"),
              QJsonObject{{QStringLiteral("uploadOperations"),
                           QJsonArray{QJsonObject{{QStringLiteral("url"), refusing.url(QStringLiteral("/part"))},
                                                  {QStringLiteral("offset"), 0},
                                                  {QStringLiteral("length"), 10}}}}}}}}};
    rig.fake.failOnce.insert(QStringLiteral("POST /v1/appScreenshots"),
                             FakeWebServer::Reply::json(201, QJsonDocument(reservation).toJson()));
    const auto error = failureOf<AppleConnectClient::ClientError>(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-ko"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status(), 403);
    EXPECT_TRUE(error->message().contains(QStringLiteral("스크린샷 조각을 올리지 못했습니다.")));
    EXPECT_FALSE(rig.fake.writes.contains(QStringLiteral("PATCH /v1/appScreenshots/S-NEW")));
    // A refusal is not asked again, and the reservation goes with the given-up upload.
    ASSERT_EQ(refusing.requests().size(), 1);
    EXPECT_TRUE(refusing.requests()[0].header("Authorization").isEmpty());
    EXPECT_TRUE(rig.fake.writes.contains(QStringLiteral("DELETE /v1/appScreenshots/S-NEW")));
}

// A part put at its pre-signed address may be put again; the upload goes on after a busy answer,
// and one given up leaves no reservation behind waiting for its file.
TEST(StoreConnect, aPartThatFailsOnTheWayIsSentAgainAndAGivenUpUploadLeavesNoReservation) {
    ListingRig rig;
    const QString path = rig.file(QStringLiteral("shot.png"), QByteArray(1000, 'x'));
    rig.fake.busyParts = 1;
    const StoreUploadedShot shot = SyncWait::run(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-ko"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    EXPECT_TRUE(rig.fake.screenshots[shot.id].committed);
    EXPECT_EQ(rig.fake.uploads().size(), 3); // two parts, the first sent twice
    EXPECT_EQ(rig.fake.problems(), QStringList());

    rig.fake.writes.clear();
    rig.fake.busyParts = 3; // more than it asks again
    const auto error = failureOf<AppleConnectClient::ClientError>(StoreConnect::uploadScreenshot(
        path, QStringLiteral("L-ko"), QStringLiteral("APP_IPHONE_67"), rig.credentials, rig.connection()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status(), 503);
    ASSERT_EQ(rig.fake.writes.size(), 2);
    EXPECT_EQ(rig.fake.writes[0], QStringLiteral("POST /v1/appScreenshots"));
    EXPECT_TRUE(rig.fake.writes[1].startsWith(QStringLiteral("DELETE /v1/appScreenshots/S-")));
    EXPECT_EQ(rig.fake.sets[0].screenshots, (QStringList{QStringLiteral("S1"), QStringLiteral("S2"), shot.id}));
}

// A reservation that never got its file is not a screenshot: a draft's edit of its set neither
// keeps it nor sends it in an order.
TEST(StoreConnect, aReservationWaitingForItsFileIsNeverTakenIntoADraft) {
    ListingRig rig;
    StoreSnapshot snap = rig.snapshot();
    StoreDraft draft = StoreDraft::imported(snap, snap.loadedAt);
    draft.setShotItems({StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                       QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67"), snap.screenshotIDs(QStringLiteral("ko"), QStringLiteral("APP_IPHONE_67")));
    // Another program's upload stopped after its reservation.
    FakeListingAPI::Screenshot orphan{QStringLiteral("S-ORPHAN"), QStringLiteral("orphan.png"), 10, QByteArray(10, '\0'),
                                      false, {}};
    rig.fake.screenshots.insert(orphan.id, orphan);
    rig.fake.sets[0].screenshots << orphan.id;
    snap = rig.snapshot();
    draft = draft.rebased(snap);
    const StoreSync::Plan plan = StoreSync::makePlan(draft, snap);
    ASSERT_EQ(plan.shotChanges.size(), 1);
    QStringList kept;
    for (const StoreShotItem &item : plan.shotChanges[0].items)
        if (item.isRemote()) kept << item.remoteID();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("S2"), QStringLiteral("S1")}));
}

TEST(StoreConnect, submitCreatesAddsAndSendsOrResubmitsARejection) {
    ListingRig rig;
    SyncWait::run(StoreConnect::submit(rig.snapshot(), rig.credentials, rig.connection()));
    ASSERT_EQ(rig.fake.submissions.size(), 1);
    EXPECT_TRUE(rig.fake.submissions[0].submitted);
    EXPECT_EQ(
        rig.fake.writes,
        (QStringList{QStringLiteral("POST /v1/reviewSubmissions"), QStringLiteral("POST /v1/reviewSubmissionItems"),
                     QStringLiteral("PATCH /v1/reviewSubmissions/") + rig.fake.submissions[0].id}));

    ListingRig rejected;
    rejected.fake.submissions << FakeListingAPI::Submission{
        QStringLiteral("RS1"),
        QStringLiteral("UNRESOLVED_ISSUES"),
        QStringLiteral("IOS"),
        {QJsonObject{{QStringLiteral("id"), QStringLiteral("IT1")},
                     {QStringLiteral("state"), QStringLiteral("REMOVED")},
                     {QStringLiteral("version"), QStringLiteral("V1")}},
         QJsonObject{{QStringLiteral("id"), QStringLiteral("IT2")},
                     {QStringLiteral("state"), QStringLiteral("REJECTED")},
                     {QStringLiteral("version"), QStringLiteral("V1")}}},
        false};
    SyncWait::run(StoreConnect::submit(rejected.snapshot(), rejected.credentials, rejected.connection()));
    EXPECT_EQ(rejected.fake.writes, (QStringList{QStringLiteral("PATCH /v1/reviewSubmissionItems/IT2"),
                                                 QStringLiteral("PATCH /v1/reviewSubmissions/RS1")}));
}

TEST(StoreConnect, anOpenSubmissionHoldingOtherItemsIsNeverSent) {
    ListingRig rig;
    rig.fake.submissions << FakeListingAPI::Submission{
        QStringLiteral("RS-OTHER"),
        QStringLiteral("READY_FOR_REVIEW"),
        QStringLiteral("IOS"),
        {QJsonObject{{QStringLiteral("id"), QStringLiteral("IT9")},
                     {QStringLiteral("state"), QStringLiteral("READY_FOR_REVIEW")},
                     {QStringLiteral("version"), QString()}}},
        false};
    const auto error = failureOf<AppleConnectClient::ClientError>(
        StoreConnect::submit(rig.snapshot(), rig.credentials, rig.connection()));
    ASSERT_TRUE(error); // Apple keeps one open submission per platform
    EXPECT_EQ(error->status(), 409);
    EXPECT_FALSE(rig.fake.submissions[0].submitted);

    ListingRig own;
    own.fake.submissions << FakeListingAPI::Submission{
        QStringLiteral("RS-OWN"),
        QStringLiteral("READY_FOR_REVIEW"),
        QStringLiteral("IOS"),
        {QJsonObject{{QStringLiteral("id"), QStringLiteral("IT1")},
                     {QStringLiteral("state"), QStringLiteral("READY_FOR_REVIEW")},
                     {QStringLiteral("version"), QStringLiteral("V1")}}},
        false};
    SyncWait::run(StoreConnect::submit(own.snapshot(), own.credentials, own.connection()));
    EXPECT_EQ(own.fake.writes, QStringList{QStringLiteral("PATCH /v1/reviewSubmissions/RS-OWN")});
}

TEST(StoreConnect, buildReleaseAndNewVersion) {
    ListingRig rig;
    SyncWait::run(
        StoreConnect::attachBuild(QStringLiteral("B1"), QStringLiteral("V1"), rig.credentials, rig.connection()));
    EXPECT_EQ(rig.fake.linkedBuildID, QStringLiteral("B1"));
    SyncWait::run(StoreConnect::release(QStringLiteral("V1"), rig.credentials, rig.connection()));
    EXPECT_EQ(rig.fake.releaseRequests.size(), 1);
    const StoreVersion created = SyncWait::run(StoreConnect::createVersion(
        QStringLiteral("A1"), QStringLiteral("IOS"), QStringLiteral("2.1"), rig.credentials, rig.connection()));
    EXPECT_EQ(created.versionString, QStringLiteral("2.1"));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

TEST(StoreConnect, aDownloadAnsweredWithAnErrorPageFails) {
    FakeWebServer host([](const FakeWebServer::Request &request) {
        if (!request.header("Authorization").isEmpty()) return FakeWebServer::Reply::json(400, "token sent");
        return request.url.path() == QLatin1String("/ok.png")
                   ? FakeWebServer::Reply{200, "PNG", "image/png", {}, false}
                   : FakeWebServer::Reply{404, "<html>Not Found</html>", "text/html", {}, false};
    });
    EXPECT_EQ(SyncWait::run(StoreConnect::download(QUrl(host.url(QStringLiteral("/ok.png"))))), QByteArray("PNG"));
    const auto error =
        failureOf<AppleConnectClient::ClientError>(StoreConnect::download(QUrl(host.url(QStringLiteral("/gone.png")))));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status(), 404);
}
