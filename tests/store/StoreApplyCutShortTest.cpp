// An apply a quit or a kill cuts short, and the next start: what reached App Store Connect is
// recognised when the listing is read again, the history gets the line the apply never wrote,
// and the next apply sends only the rest, each picture once.

#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "support/DisplayLanguage.h"
#include "support/FullDisk.h"
#include "support/HeldAnswers.h"
#include "support/RequestEnds.h"
#include "support/SeededKills.h"
#include "support/web/LoopbackPeers.h"

#include "store/StoreDraftStore.h"
#include "storeediting/ApplyJournalFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Every file below folder with its bytes: the disk as a kill leaves it.
QMap<QString, QByteArray> filesBelow(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, TestSupport::readFile(path));
    }
    return files;
}

void putBack(const QString &folder, const QMap<QString, QByteArray> &files) {
    QDir(folder).removeRecursively();
    for (auto it = files.begin(); it != files.end(); ++it) {
        QDir().mkpath(QFileInfo(it.key()).path());
        TestSupport::writeFile(it.key(), it.value());
    }
}

QString localizationText(const ReleaseRig &rig, const QString &locale, const QString &key) {
    for (const FakeListingAPI::Localization &localization : rig.fake.localizations)
        if (localization.locale == locale) return localization.attributes.value(key).toString();
    return {};
}

QStringList setFileNames(const ReleaseRig &rig) {
    QStringList names;
    for (const QString &id : rig.fake.sets[0].screenshots)
        names << rig.fake.screenshots.value(id).fileName;
    return names;
}

// Holds the answer of the first request with this method and path: it reached App Store
// Connect, which did what it asked, and the program ends before it reads that.
std::function<bool(const FakeWebServer::Request &)> holdingFirst(const QByteArray &method, const QString &path) {
    return [method, path, held = std::make_shared<bool>(false)](const FakeWebServer::Request &request) {
        if (*held || request.method != method || request.url.path() != path) return false;
        return *held = true;
    };
}

} // namespace

TEST(StoreApplyCutShort, AnUploadCutShortByAQuitOrAKillIsRecognisedAndNothingGoesTwice) {
    const QString set = QStringLiteral("APP_IPHONE_67");
    const QString ko = QStringLiteral("ko");
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        ReleaseRig rig;
        HeldAnswers held;
        // The first upload reaches App Store Connect; its answer never comes back.
        rig.adjustAPI = [&](StoreConnectAPI &api) {
            const auto first = held.hold(api.uploadScreenshot);
            api.uploadScreenshot = [first, plain = api.uploadScreenshot, calls = std::make_shared<int>(0)](
                                       QString path, QString localization, QString type, StoreApplySending sending,
                                       AppleConnectCredentials key) {
                return ++*calls == 1 ? first(path, localization, type, sending, key)
                                     : plain(path, localization, type, sending, key);
            };
        };
        StoreReleaseController &c = rig.started();
        c.drafts().setText(QStringLiteral("새 키워드"), ko, StoreField::keywords);
        c.shots().setShotRows(
            {StoreShotItem::remote(QStringLiteral("S1")), StoreShotItem::remote(QStringLiteral("S2")),
             StoreShotItem::local(rig.stagedPicture(QStringLiteral("p1.png")), QStringLiteral("p1.png")),
             StoreShotItem::local(rig.stagedPicture(QStringLiteral("p2.png")), QStringLiteral("p2.png"))},
            ko, set);
        QCoro::Task<void> applying = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return held.waiting() == 1; }));
        c.drafts().setText(QStringLiteral("새 설명"), ko, StoreField::description);
        ASSERT_TRUE(c.drafts().flushDrafts());
        const QString drafts = rig.defaults.dataFolder(QStringLiteral("StoreDrafts"));
        const QMap<QString, QByteArray> onDisk = filesBelow(drafts);
        // The program ends with the upload's answer on its way: a quit as the program ends, a
        // kill leaving the disk as it was that moment.
        rig.controller.reset();
        if (killed) putBack(drafts, onDisk);
        held.release();
        SyncWait::run(std::move(applying));
        ASSERT_EQ(rig.fake.sets.size(), 1);
        ASSERT_EQ(rig.fake.sets[0].screenshots.size(), 3) << "p1 reached App Store Connect";
        const QString p1 = rig.fake.sets[0].screenshots.last();

        // The next start reads the listing: p1 is the screenshot it became, and the history says
        // what the apply sent.
        rig.adjustAPI = {};
        StoreReleaseController &next = rig.started();
        QStringList rows;
        for (const StoreShotRow &row : next.shots().shotRows(ko, set))
            rows << (row.item.localFile() ? QStringLiteral("local:") + row.item.localFile()->fileName : row.item.remoteID());
        EXPECT_EQ(rows, (QStringList{"S1", "S2", p1, "local:p2.png"}));
        ASSERT_FALSE(next.history().appHistory().isEmpty());
        EXPECT_EQ(next.history().appHistory().first().title.text(), QStringLiteral("App Store Connect 에 일부 적용"));
        EXPECT_TRUE(next.history().appHistory().first().detail.text().contains(QStringLiteral("스크린샷 ko · p1.png")))
            << next.history().appHistory().first().detail.text().toStdString();
        EXPECT_TRUE(next.history().appHistory().first().detail.text().contains(QStringLiteral("텍스트 1개")))
            << next.history().appHistory().first().detail.text().toStdString();
        {
            // The history list shows the line as cut short, with what was sent, in the language
            // chosen since.
            const StoreHistoryEntry line = next.history().appHistory().first();
            const TestSupport::DisplayLanguage english(QStringLiteral("en"));
            ASSERT_TRUE(english.installed());
            EXPECT_EQ(line.displayTitle(), QStringLiteral("Partly applied to App Store Connect"));
            EXPECT_TRUE(line.displayDetail().startsWith(QStringLiteral("Stopped before applying finished. Sent: ")))
                << line.displayDetail().toStdString();
            EXPECT_TRUE(line.displayDetail().contains(QStringLiteral("Screenshots ko · p1.png")))
                << line.displayDetail().toStdString();
            EXPECT_TRUE(line.displayDetail().contains(QStringLiteral("Texts: 1"))) << line.displayDetail().toStdString();
        }
        const std::optional<StoreSync::Plan> plan = next.drafts().plan();
        ASSERT_TRUE(plan);
        int uploads = 0;
        for (const StoreSync::ShotChange &change : plan->shotChanges)
            uploads += int(change.uploads.size());
        EXPECT_EQ(uploads, 1);

        // The apply sends the rest, each picture and text once.
        rig.fake.writes.clear();
        SyncWait::run(next.publishing().apply());
        EXPECT_EQ(next.status().errorText(), QString());
        EXPECT_EQ(rig.fake.writes.count(QStringLiteral("POST /v1/appScreenshots")), 1) << rig.fake.writes.join(u',').toStdString();
        QStringList names;
        for (const QString &id : rig.fake.sets[0].screenshots)
            names << rig.fake.screenshots.value(id).fileName;
        EXPECT_EQ(names, (QStringList{"one.png", "two.png", "p1.png", "p2.png"}));
        EXPECT_EQ(localizationText(rig, ko, QStringLiteral("keywords")), QStringLiteral("새 키워드"));
        EXPECT_EQ(localizationText(rig, ko, QStringLiteral("description")), QStringLiteral("새 설명"));
        EXPECT_EQ(next.drafts().plan()->count(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
        rig.settle(next);
        EXPECT_EQ(QDir(rig.staging()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
}

// The kill points of an apply whose request was on its way: the store did what it asked or never
// got it. The next start settles what the journal left under way against the listing it reads:
// the draft holds only what is still to send (its fields' bases as the store has them, so typing
// the old text back is an edit), the next apply sends exactly that, and the history line names
// what reached App Store Connect.
TEST(StoreApplyCutShort, TheNextStartSettlesTheRequestInFlightAgainstTheListing) {
    const QString ko = QStringLiteral("ko");
    const QString set = QStringLiteral("APP_IPHONE_67");
    const QString localizationPatch = QStringLiteral("/v1/appStoreVersionLocalizations/L-ko");
    const auto keywords = [ko](StoreReleaseController &c) {
        c.drafts().setText(QStringLiteral("보낸 키워드"), ko, StoreField::keywords);
    };
    const auto keywordsNeverArrive = [localizationPatch](ReleaseRig &rig) {
        rig.fake.failOnce.insert(QStringLiteral("PATCH ") + localizationPatch,
                                 FakeWebServer::Reply::json(403, R"({"errors":[{"status":"403"}]})"));
        rig.fake.api().hold = holdingFirst("PATCH", localizationPatch);
    };
    const auto heldAtTheStore = [](ReleaseRig &rig) { return rig.fake.api().server().heldCount() == 1; };
    const struct Row {
        const char *name;
        std::function<void(ReleaseRig &, StoreReleaseController &)> edit;
        // Where the program ends: the request held, and when it waits.
        std::function<void(ReleaseRig &)> hold;
        std::function<bool(ReleaseRig &)> waiting;
        // Typed after the restart, before the next apply (none: nothing).
        std::optional<QString> typedKeywords;
        // The restarted draft: ko's keywords as shown and as their base, and the plan's items.
        QString shown;
        QString base;
        int planned;
        QString detail;
        // What the next apply sends, and the store's ko keywords and ko set after it.
        QStringList sent;
        QString storeKeywords;
        QStringList storeShots = {QStringLiteral("one.png"), QStringLiteral("two.png")};
        // ko's set once the next start has read the listing.
        QStringList shotsAtStart = {QStringLiteral("S1"), QStringLiteral("S2")};
    } rows[] = {
        {"a text PATCH that landed", [&](ReleaseRig &, StoreReleaseController &c) { keywords(c); },
         [&](ReleaseRig &rig) { rig.fake.api().hold = holdingFirst("PATCH", localizationPatch); }, heldAtTheStore,
         std::nullopt, "보낸 키워드", "보낸 키워드", 0, "적용이 끝나기 전에 멈췄습니다. 보낸 것: 텍스트 1개", {},
         "보낸 키워드"},
        {"the old text typed back after a text PATCH that landed",
         [&](ReleaseRig &, StoreReleaseController &c) { keywords(c); },
         [&](ReleaseRig &rig) { rig.fake.api().hold = holdingFirst("PATCH", localizationPatch); }, heldAtTheStore,
         QStringLiteral("ko:keywords"), "보낸 키워드", "보낸 키워드", 1,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 텍스트 1개", {QStringLiteral("PATCH ") + localizationPatch},
         "ko:keywords"},
        {"a text PATCH that never arrived", [&](ReleaseRig &, StoreReleaseController &c) { keywords(c); },
         keywordsNeverArrive, heldAtTheStore, std::nullopt, "보낸 키워드", "ko:keywords", 1,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 없음", {QStringLiteral("PATCH ") + localizationPatch},
         "보낸 키워드"},
        {"a language created before the text PATCH",
         [&](ReleaseRig &, StoreReleaseController &c) {
             c.drafts().addLocale(QStringLiteral("ja"), ko);
             keywords(c);
         },
         keywordsNeverArrive, heldAtTheStore, std::nullopt, "보낸 키워드", "ko:keywords", 1,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 새 언어 ja", {QStringLiteral("PATCH ") + localizationPatch},
         "보낸 키워드"},
        {"review notes that landed",
         [](ReleaseRig &, StoreReleaseController &c) { c.drafts().setNotes(QStringLiteral("새 노트")); },
         [](ReleaseRig &rig) { rig.fake.api().hold = holdingFirst("PATCH", QStringLiteral("/v1/appStoreReviewDetails/R1")); },
         heldAtTheStore, std::nullopt, "ko:keywords", "ko:keywords", 0,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 심사 노트", {}, "ko:keywords"},
        {"a screenshot reserved and never committed",
         [&](ReleaseRig &rig, StoreReleaseController &c) {
             c.shots().setShotRows(
                 {StoreShotItem::local(rig.stagedPicture(QStringLiteral("p1.png")), QStringLiteral("p1.png")),
                  StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
                 ko, set);
         },
         [](ReleaseRig &rig) { rig.fake.heldParts = 1; },
         [](ReleaseRig &rig) { return rig.fake.uploadHost().heldCount() == 1; }, std::nullopt, "ko:keywords",
         "ko:keywords", 2, "적용이 끝나기 전에 멈췄습니다. 보낸 것: 없음",
         {QStringLiteral("POST /v1/appScreenshots"), QStringLiteral("PATCH /v1/appScreenshots/S-102"),
          QStringLiteral("PATCH /v1/appScreenshotSets/SET-ko/relationships/appScreenshots")},
         "ko:keywords", {QStringLiteral("p1.png"), QStringLiteral("two.png"), QStringLiteral("one.png")}},
        {"a screenshot delete that landed",
         [](ReleaseRig &, StoreReleaseController &c) {
             c.shots().setShotRows({StoreShotItem::remote(QStringLiteral("S2"))}, QStringLiteral("ko"),
                                   QStringLiteral("APP_IPHONE_67"));
         },
         [](ReleaseRig &rig) { rig.fake.api().hold = holdingFirst("DELETE", QStringLiteral("/v1/appScreenshots/S1")); },
         heldAtTheStore, std::nullopt, "ko:keywords", "ko:keywords", 0,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 스크린샷 ko · iPhone 6.9″", {}, "ko:keywords",
         {QStringLiteral("two.png")}, {QStringLiteral("S2")}},
    };
    // A quit; a kill once everything the program wrote behind is on disk; a kill right after the
    // apply named the request that is then on its way, the drafts' files as they were then.
    enum class End { quit, killed, killedAsItIsNamed };
    for (const Row &row : rows)
        for (const End end : {End::quit, End::killed, End::killedAsItIsNamed}) {
            SCOPED_TRACE(std::string(row.name) + (end == End::quit     ? ", quit"
                                                  : end == End::killed ? ", killed"
                                                                       : ", killed as the request is named"));
            ReleaseRig rig;
            const QString drafts = rig.defaults.dataFolder(QStringLiteral("StoreDrafts"));
            // The disk right after the last request was named, and that of the request held.
            std::optional<QMap<QString, QByteArray>> named;
            std::optional<QMap<QString, QByteArray>> asItWasNamed;
            rig.adjustAPI = [&](StoreConnectAPI &api) {
                const auto justNamed = [&] { named = filesBelow(drafts); };
                const auto telling = [justNamed](StoreApplySending sending) {
                    return [sending, justNamed](const QString &step) {
                        sending(step);
                        justNamed();
                    };
                };
                api.apply = [plain = api.apply, telling](StoreSync::Plan plan, StoreSnapshot snapshot,
                                                         StoreApplySending sending, AppleConnectCredentials key) {
                    return plain(std::move(plan), std::move(snapshot), telling(std::move(sending)), std::move(key));
                };
                api.uploadScreenshot = [plain = api.uploadScreenshot, telling](QString path, QString localization,
                                                                               QString type, StoreApplySending sending,
                                                                               AppleConnectCredentials key) {
                    return plain(path, localization, type, telling(std::move(sending)), std::move(key));
                };
                // Named just before they are called.
                api.deleteScreenshot = [plain = api.deleteScreenshot, justNamed](QString id, AppleConnectCredentials key) {
                    justNamed();
                    return plain(id, std::move(key));
                };
                api.reorderScreenshots = [plain = api.reorderScreenshots, justNamed](QString set, QStringList ids,
                                                                                   AppleConnectCredentials key) {
                    justNamed();
                    return plain(set, ids, std::move(key));
                };
            };
            StoreReleaseController &c = rig.started();
            row.edit(rig, c);
            // What the user changed is on disk before the apply, as it is a moment after.
            ASSERT_TRUE(c.drafts().flushDrafts());
            row.hold(rig);
            const auto arrived = [&] {
                if (!asItWasNamed) asItWasNamed = named;
            };
            if (const auto holds = rig.fake.api().hold)
                rig.fake.api().hold = [holds, arrived](const FakeWebServer::Request &request) {
                    const bool held = holds(request);
                    if (held) arrived();
                    return held;
                };
            rig.fake.partHeld = arrived;
            QCoro::Task<void> applying = c.publishing().apply();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return row.waiting(rig); }));
            ASSERT_TRUE(asItWasNamed);
            ASSERT_TRUE(c.drafts().flushDrafts());
            const QMap<QString, QByteArray> onDisk = end == End::killed ? filesBelow(drafts) : *asItWasNamed;
            const QMap<QString, FakeListingAPI::Screenshot> shotsAtTheEnd = rig.fake.screenshots;
            const QList<FakeListingAPI::ScreenshotSet> setsAtTheEnd = rig.fake.sets;
            rig.controller.reset();
            rig.fake.partHeld = nullptr;
            rig.adjustAPI = {};
            if (end != End::quit) putBack(drafts, onDisk);
            // The held answers reach a program that has ended; what it would still have done
            // then (give up a reservation) never happened.
            rig.fake.api().server().releaseHeld();
            rig.fake.uploadHost().releaseHeld();
            SyncWait::run(std::move(applying));
            rig.fake.screenshots = shotsAtTheEnd;
            rig.fake.sets = setsAtTheEnd;
            rig.fake.api().hold = {};
            rig.fake.failOnce.clear();

            rig.fake.writes.clear();
            StoreReleaseController &next = rig.started();
            rig.settle(next);
            EXPECT_EQ(rig.fake.sets[0].screenshots, row.shotsAtStart)
                << "a reservation left without its file is deleted at the start";
            const std::optional<StoreDraft> draft = next.drafts().currentDraft();
            ASSERT_TRUE(draft);
            EXPECT_EQ(draft->text(ko, StoreField::keywords), row.shown);
            EXPECT_EQ(draft->base.value(ko).value(StoreField::keywords), row.base);
            const std::optional<StoreSync::Plan> plan = next.drafts().plan();
            ASSERT_TRUE(plan);
            EXPECT_EQ(plan->count(), row.typedKeywords ? 0 : row.planned);
            // What the text pages list as changed is what the plan sends.
            qsizetype textEdits = 0;
            for (const StoreTexts &texts : draft->edits)
                textEdits += texts.size();
            EXPECT_EQ(textEdits, plan->changes.size());
            EXPECT_EQ(draft->editedNotes.has_value(), plan->notes.has_value());
            EXPECT_FALSE(draft->addedLocales);
            ASSERT_FALSE(next.history().appHistory().isEmpty());
            EXPECT_EQ(next.history().appHistory().first().title.text(), QStringLiteral("App Store Connect 에 일부 적용"));
            EXPECT_EQ(next.history().appHistory().first().detail.text(), row.detail);
            if (row.typedKeywords) {
                next.drafts().setText(*row.typedKeywords, ko, StoreField::keywords);
                EXPECT_EQ(next.drafts().plan()->count(), row.planned);
            }

            rig.fake.writes.clear();
            SyncWait::run(next.publishing().apply());
            rig.settle(next);
            EXPECT_EQ(next.status().errorText(), QString());
            EXPECT_EQ(rig.fake.writes, row.sent);
            EXPECT_EQ(localizationText(rig, ko, QStringLiteral("keywords")), row.storeKeywords);
            EXPECT_EQ(setFileNames(rig), row.storeShots);
            EXPECT_EQ(next.drafts().plan()->count(), 0);
            EXPECT_EQ(rig.fake.problems(), QStringList());
        }
}

namespace {

// Ends an apply whose request the fake holds as end says, what the user did meanwhile on disk, and
// gives the controller the request is settled in: the same one while the program runs, else the
// one the next start makes. What the program would still have done on an answer it never got
// (give up a reservation) never happens.
StoreReleaseController &endHeldApply(ReleaseRig &rig, StoreReleaseController &c, RequestEnd end,
                                     QCoro::Task<void> applying) {
    const QString drafts =
        rig.draftFolder.isEmpty() ? rig.defaults.dataFolder(QStringLiteral("StoreDrafts")) : rig.draftFolder;
    EXPECT_TRUE(c.drafts().flushDrafts());
    const QMap<QString, QByteArray> onDisk = filesBelow(drafts);
    if (programRuns(end)) {
        rig.fake.api().server().releaseHeld();
        SyncWait::run(std::move(applying));
        rig.settle(c);
        return c;
    }
    const QMap<QString, FakeListingAPI::Screenshot> shotsAtTheEnd = rig.fake.screenshots;
    const QList<FakeListingAPI::ScreenshotSet> setsAtTheEnd = rig.fake.sets;
    rig.controller.reset();
    if (end == RequestEnd::killed) putBack(drafts, onDisk);
    rig.fake.api().server().releaseHeld();
    SyncWait::run(std::move(applying));
    rig.fake.screenshots = shotsAtTheEnd;
    rig.fake.sets = setsAtTheEnd;
    StoreReleaseController &next = rig.started();
    rig.settle(next);
    return next;
}

} // namespace

// What the user does while a request is on its way, whatever ends the request: its answer; a
// quit; a kill, the disk as the program left it; or a connection dropped once App Store Connect
// did the work (a relay resets it instead of passing the answer on, Qt's own resend too). In
// every end App Store Connect took the request. The request is settled from the listing (while the
// program runs when it can, at the next start otherwise) and what the user did meanwhile is an
// edit against what it holds: a put-back is the change back, a removed picture or language is
// deleted, a third text is an edit and never a conflict with the program's own write.
TEST(StoreApplyCutShort, WhatTheUserDidMeanwhileIsKeptWhateverEndedTheRequest) {
    const QString ko = QStringLiteral("ko");
    const QString set = QStringLiteral("APP_IPHONE_67");
    const QString textPatch = QStringLiteral("/v1/appStoreVersionLocalizations/L-ko");
    const QString commit = QStringLiteral("/v1/appScreenshots/S-101");
    const QString reorder = QStringLiteral("/v1/appScreenshotSets/SET-ko/relationships/appScreenshots");
    const auto remote = [](const char *id) { return StoreShotItem::remote(QString::fromLatin1(id)); };
    const auto keywords = [ko](const char *text) {
        return [ko, text](ReleaseRig &, StoreReleaseController &c) {
            c.drafts().setText(QString::fromUtf8(text), ko, StoreField::keywords);
        };
    };
    const auto rows = [&](StoreReleaseController &c) {
        QStringList ids;
        for (const StoreShotRow &row : c.shots().shotRows(ko, set))
            ids << (row.item.localFile() ? QStringLiteral("local:") + row.item.localFile()->fileName
                                         : row.item.remoteID());
        return ids;
    };
    const auto nothing = [](ReleaseRig &, StoreReleaseController &) {};
    const auto setRowsTo = [&](const QList<StoreShotItem> &items) {
        return [=](ReleaseRig &, StoreReleaseController &c) { c.shots().setShotRows(items, ko, set); };
    };
    const QString typedKeywords = QStringLiteral("보낸 키워드");
    const QString textLanded = QStringLiteral("적용이 끝나기 전에 멈췄습니다. 보낸 것: 텍스트 1개");
    const struct Row {
        const char *name;
        std::function<void(ReleaseRig &, StoreReleaseController &)> edit;
        QByteArray method;
        QString path;
        std::function<void(ReleaseRig &, StoreReleaseController &)> meanwhile;
        // The draft once settled: ko's keywords shown and their base, ko's set rows, the plan.
        QString shown;
        QString base;
        QStringList setRows;
        int planned;
        // The history line of an end without the answer, and of the answered one.
        QString detail;
        QString answeredDetail;
        // What the next apply sends, and the store after it.
        QStringList sent;
        QString storeKeywords;
        QStringList storeShots;
        // When the connection drops, the program is there to give up what it cannot finish: a
        // reservation whose commit it never heard of is deleted, and nothing of it stays.
        bool givenUpWhenDropped = false;
    } table[] = {
        {"a text, nothing meanwhile",
         keywords("보낸 키워드"),
         "PATCH",
         textPatch,
         nothing,
         typedKeywords,
         typedKeywords,
         {"S1", "S2"},
         0,
         textLanded,
         "텍스트 1개",
         {},
         typedKeywords,
         {"one.png", "two.png"}},
        {"a text put back",
         keywords("보낸 키워드"),
         "PATCH",
         textPatch,
         keywords("ko:keywords"),
         "ko:keywords",
         typedKeywords,
         {"S1", "S2"},
         1,
         textLanded,
         "텍스트 1개",
         {QStringLiteral("PATCH ") + textPatch},
         "ko:keywords",
         {"one.png", "two.png"}},
        {"a text put back, then changed again",
         keywords("보낸 키워드"),
         "PATCH",
         textPatch,
         [&](ReleaseRig &rig, StoreReleaseController &c) {
             keywords("ko:keywords")(rig, c);
             keywords("세 번째 키워드")(rig, c);
         },
         "세 번째 키워드",
         typedKeywords,
         {"S1", "S2"},
         1,
         textLanded,
         "텍스트 1개",
         {QStringLiteral("PATCH ") + textPatch},
         "세 번째 키워드",
         {"one.png", "two.png"}},
        {"a set reordered, then dragged back",
         setRowsTo({remote("S2"), remote("S1")}),
         "PATCH",
         reorder,
         setRowsTo({remote("S1"), remote("S2")}),
         "ko:keywords",
         "ko:keywords",
         {"S1", "S2"},
         1,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 스크린샷 ko · iPhone 6.9″",
         "스크린샷 ko",
         {QStringLiteral("PATCH ") + reorder},
         "ko:keywords",
         {"one.png", "two.png"}},
        {"a new picture taken out while its commit landed",
         [&](ReleaseRig &rig, StoreReleaseController &c) {
             c.shots().setShotRows(
                 {remote("S1"), remote("S2"),
                  StoreShotItem::local(rig.stagedPicture(QStringLiteral("p.png")), QStringLiteral("p.png"))},
                 ko, set);
         },
         "PATCH",
         commit,
         setRowsTo({remote("S1"), remote("S2")}),
         "ko:keywords",
         "ko:keywords",
         {"S1", "S2"},
         1,
         "적용이 끝나기 전에 멈췄습니다. 보낸 것: 스크린샷 ko · p.png",
         "스크린샷 ko",
         {QStringLiteral("DELETE ") + commit, QStringLiteral("PATCH ") + reorder},
         "ko:keywords",
         {"one.png", "two.png"},
         true},
    };
    for (const Row &row : table)
        for (const RequestEnd end : everyRequestEnd) {
            SCOPED_TRACE(std::string(row.name) + ", " + nameOf(end));
            ReleaseRig rig;
            DroppingRelay relay(rig.fake.api().server());
            rig.apiBase = relay.url();
            StoreReleaseController &c = rig.started();
            row.edit(rig, c);
            ASSERT_TRUE(c.drafts().flushDrafts());
            rig.fake.api().hold = holdingFirst(row.method, row.path);
            if (end == RequestEnd::dropped) relay.dropAnswers(row.method, row.path);
            QCoro::Task<void> applying = c.publishing().apply();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }));
            row.meanwhile(rig, c);
            StoreReleaseController *settled = &endHeldApply(rig, c, end, std::move(applying));
            relay.dropAnswers({}, {}, 0);
            rig.fake.api().hold = {};
            StoreReleaseController &next = *settled;
            if (end == RequestEnd::dropped) {
                EXPECT_GE(relay.dropped(), 1);
                EXPECT_TRUE(next.status().toastMessage().startsWith(
                                QStringLiteral("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다.")) ||
                            next.status().errorText().startsWith(
                                QStringLiteral("App Store Connect 의 답이 오지 않아 목록을 다시 읽었습니다.")))
                    << next.status().errorText().toStdString();
            }
            const std::optional<StoreDraft> draft = next.drafts().currentDraft();
            ASSERT_TRUE(draft);
            EXPECT_FALSE(draft->applying);
            EXPECT_EQ(draft->text(ko, StoreField::keywords), row.shown);
            EXPECT_EQ(draft->base.value(ko).value(StoreField::keywords), row.base);
            EXPECT_EQ(rows(next), row.setRows);
            const bool givenUp = end == RequestEnd::dropped && row.givenUpWhenDropped;
            ASSERT_TRUE(next.drafts().plan());
            EXPECT_EQ(next.drafts().plan()->count(), givenUp ? 0 : row.planned);
            EXPECT_EQ(next.drafts().plan()->problems, QStringList());
            ASSERT_FALSE(next.history().appHistory().isEmpty());
            const StoreHistoryEntry line = next.history().appHistory().first();
            if (end == RequestEnd::answered) {
                EXPECT_EQ(line.title.text(), QStringLiteral("App Store Connect 에 적용"));
                EXPECT_EQ(line.detail.text(), row.answeredDetail);
            } else {
                EXPECT_EQ(line.title.text(), QStringLiteral("App Store Connect 에 일부 적용"));
                EXPECT_EQ(line.detail.text(),
                          givenUp ? QStringLiteral("적용이 끝나기 전에 멈췄습니다. 보낸 것: 없음") : row.detail)
                    << line.detail.text().toStdString();
            }

            rig.fake.writes.clear();
            SyncWait::run(next.publishing().apply());
            rig.settle(next);
            EXPECT_EQ(next.status().errorText(), QString());
            EXPECT_EQ(rig.fake.writes.join(u','), givenUp ? QString() : row.sent.join(u','));
            EXPECT_EQ(localizationText(rig, ko, QStringLiteral("keywords")), row.storeKeywords);
            EXPECT_EQ(setFileNames(rig), row.storeShots);
            EXPECT_EQ(next.drafts().plan()->count(), 0);
            EXPECT_EQ(rig.fake.problems(), QStringList());
        }
}

// A new language created while the user removed it: whatever ended the request, the language
// App Store Connect made is deleted and the draft does not bring it back.
TEST(StoreApplyCutShort, ALanguageRemovedWhileItWasCreatedIsDeletedWhateverEndedTheRequest) {
    const QString ja = QStringLiteral("ja");
    for (const RequestEnd end : everyRequestEnd) {
        SCOPED_TRACE(nameOf(end));
        ReleaseRig rig;
        DroppingRelay relay(rig.fake.api().server());
        rig.apiBase = relay.url();
        StoreReleaseController &c = rig.started();
        c.drafts().addLocale(ja, QStringLiteral("ko"));
        ASSERT_TRUE(c.drafts().flushDrafts());
        rig.fake.api().hold = holdingFirst("POST", QStringLiteral("/v1/appStoreVersionLocalizations"));
        if (end == RequestEnd::dropped) relay.dropAnswers("POST", QStringLiteral("/v1/appStoreVersionLocalizations"));
        QCoro::Task<void> applying = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.api().server().heldCount() == 1; }));
        c.drafts().cancelAddedLocale(ja);
        StoreReleaseController *settled = &endHeldApply(rig, c, end, std::move(applying));
        StoreReleaseController &next = *settled;
        EXPECT_TRUE(next.status().toastMessage().contains(
            QStringLiteral("적용하는 동안 뺀 언어 ja 는 App Store Connect 에서도 지웠습니다.")))
            << next.status().toastMessage().toStdString();
        // Read once more: what App Store Connect holds now.
        SyncWait::run(next.listing().reload(true));
        rig.settle(next);
        EXPECT_FALSE(next.listing().snapshot()->localization(ja));
        const std::optional<StoreDraft> draft = next.drafts().currentDraft();
        ASSERT_TRUE(draft);
        EXPECT_FALSE(draft->base.contains(ja));
        EXPECT_FALSE(draft->addedLocales);
        EXPECT_EQ(next.drafts().plan()->count(), 0);
        EXPECT_TRUE(std::none_of(rig.fake.localizations.begin(), rig.fake.localizations.end(),
                                 [&](const FakeListingAPI::Localization &l) { return l.locale == ja; }));
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

// The program a test kills: an App Store editor on the settings and data folder it is given,
// against the listing fake of the test that started it (in that process), which sends keywords,
// puts them back while the request is on its way and waits there to be killed.
TEST(StoreKilledApply, AppliesUntilItIsKilled) {
    const std::optional<SeededKills::KilledWorld> world = SeededKills::killedWorld();
    if (!world) GTEST_SKIP() << "started by StoreApplyCutShort.AProgramKilledWhileItsRequestIsOnItsWay";
    Defaults defaults(QDir(world->folder).filePath(QStringLiteral("d.json")));
    StoreReleaseController::Environment env;
    env.api = StoreConnectAPI::live({world->api, &defaults, std::make_shared<InMemoryKeyVaultBackend>(), {}, {}, {}});
    env.now = [] { return QDateTime::fromString(QStringLiteral("2026-12-17T10:00:00Z"), Qt::ISODate); };
    env.stagingFolder = QDir(world->folder).filePath(QStringLiteral("staging"));
    env.iconFolder = QDir(world->folder).filePath(QStringLiteral("icons"));
    env.timers = std::make_shared<ManualTimers>();
    StoreReleaseController c(defaults, env);
    c.start();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return c.listing().hasSnapshot(); }));
    const QString ko = QStringLiteral("ko");
    c.drafts().setText(QStringLiteral("보낸 키워드"), ko, StoreField::keywords);
    QCoro::Task<void> applying = c.publishing().apply();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const std::optional<StoreDraft> draft = c.drafts().currentDraft();
        return draft && draft->applying && !draft->applying->underWay.isEmpty();
    }));
    c.drafts().setText(QStringLiteral("ko:keywords"), ko, StoreField::keywords);
    ASSERT_TRUE(c.drafts().flushDrafts());
    // The kill comes while the request waits for its answer.
    SeededKills::waitToBeKilledOnceEdited(*world);
}

// A real kill, the store outside the killed process: the program is killed while App Store
// Connect holds the keywords it sent and the user had put them back. The next start settles the
// request from the listing, keeps the put-back as the change back, and the next apply sends it.
TEST(StoreApplyCutShort, AProgramKilledWhileItsRequestIsOnItsWay) {
    ReleaseRig rig;
    const QString patch = QStringLiteral("/v1/appStoreVersionLocalizations/L-ko");
    rig.fake.api().hold = holdingFirst("PATCH", patch);
    QByteArray output;
    ASSERT_TRUE(SeededKills::killOnceEdited("StoreKilledApply.AppliesUntilItIsKilled",
                                            {rig.dir.path(), rig.fake.baseURL()}, rig.fake.api().server(), &output))
        << output.constData();
    rig.fake.api().hold = {};
    EXPECT_EQ(localizationText(rig, QStringLiteral("ko"), QStringLiteral("keywords")), QStringLiteral("보낸 키워드"));

    StoreReleaseController &next = rig.started();
    rig.settle(next);
    const std::optional<StoreDraft> draft = next.drafts().currentDraft();
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->text(QStringLiteral("ko"), StoreField::keywords), QStringLiteral("ko:keywords"));
    EXPECT_EQ(draft->base.value(QStringLiteral("ko")).value(StoreField::keywords), QStringLiteral("보낸 키워드"));
    ASSERT_TRUE(next.drafts().plan());
    EXPECT_EQ(next.drafts().plan()->count(), 1);
    ASSERT_FALSE(next.history().appHistory().isEmpty());
    EXPECT_EQ(next.history().appHistory().first().detail.text(),
              QStringLiteral("적용이 끝나기 전에 멈췄습니다. 보낸 것: 텍스트 1개"));
    rig.fake.writes.clear();
    SyncWait::run(next.publishing().apply());
    rig.settle(next);
    EXPECT_EQ(next.status().errorText(), QString());
    EXPECT_EQ(rig.fake.writes, QStringList{QStringLiteral("PATCH ") + patch});
    EXPECT_EQ(localizationText(rig, QStringLiteral("ko"), QStringLiteral("keywords")), QStringLiteral("ko:keywords"));
    EXPECT_EQ(rig.fake.problems(), QStringList());
}

// A kill while a screenshot's reservation waits for its file, with the journal's file damaged and
// the draft's own copy older than the apply: the start says it could not read the journal and
// kept it aside, settles from the listing what the draft could have sent (the reservation that
// waits is deleted, so the set can be reordered again), and the next apply uploads the picture.
TEST(StoreApplyCutShort, ADamagedJournalIsToldKeptAsideAndSettledFromTheListing) {
    const QString ko = QStringLiteral("ko");
    const QString set = QStringLiteral("APP_IPHONE_67");
    const struct {
        const char *name;
        std::function<QByteArray(const QByteArray &)> damage;
    } rows[] = {
        {"cut off", [](const QByteArray &bytes) { return bytes.left(bytes.size() / 2); }},
        {"empty", [](const QByteArray &) { return QByteArray(); }},
        {"not JSON", [](const QByteArray &) { return QByteArray("journal"); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ReleaseRig rig;
        const QString drafts = rig.defaults.dataFolder(QStringLiteral("StoreDrafts"));
        const QString journal = StoreEditing::ApplyJournalFiles(drafts).pathOf(QStringLiteral("V1"));
        StoreReleaseController &c = rig.started();
        c.shots().setShotRows(
            {StoreShotItem::local(rig.stagedPicture(QStringLiteral("p1.png")), QStringLiteral("p1.png")),
             StoreShotItem::remote(QStringLiteral("S2")), StoreShotItem::remote(QStringLiteral("S1"))},
            ko, set);
        ASSERT_TRUE(c.drafts().flushDrafts());
        // The draft as it was before the apply: its own copy of the journal never got written.
        const QMap<QString, QByteArray> beforeTheApply = filesBelow(drafts);
        rig.fake.heldParts = 1;
        QCoro::Task<void> applying = c.publishing().apply();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rig.fake.uploadHost().heldCount() == 1; }));
        const QByteArray written = TestSupport::readFile(journal);
        ASSERT_FALSE(written.isEmpty());
        const QMap<QString, FakeListingAPI::Screenshot> shotsAtTheEnd = rig.fake.screenshots;
        const QList<FakeListingAPI::ScreenshotSet> setsAtTheEnd = rig.fake.sets;
        rig.controller.reset();
        putBack(drafts, beforeTheApply);
        TestSupport::writeFile(journal, row.damage(written));
        const QByteArray damaged = TestSupport::readFile(journal);
        rig.fake.uploadHost().releaseHeld();
        SyncWait::run(std::move(applying));
        rig.fake.screenshots = shotsAtTheEnd;
        rig.fake.sets = setsAtTheEnd;
        ASSERT_EQ(rig.fake.sets[0].screenshots.size(), 3) << "the reservation waits on App Store Connect";

        StoreReleaseController &next = rig.started();
        rig.settle(next);
        EXPECT_EQ(next.status().errorText(),
                  StoreEditing::ApplyJournalFiles::damagedText(journal + QStringLiteral(".unreadable")));
        EXPECT_EQ(TestSupport::readFile(journal + QStringLiteral(".unreadable")), damaged);
        ASSERT_FALSE(next.history().appHistory().isEmpty());
        EXPECT_EQ(next.history().appHistory().first().title.text(), QStringLiteral("App Store Connect 에 일부 적용"));
        EXPECT_EQ(rig.fake.sets[0].screenshots, (QStringList{"S1", "S2"})) << "the waiting reservation is deleted";
        EXPECT_FALSE(next.drafts().currentDraft()->strayReservations);

        rig.fake.writes.clear();
        SyncWait::run(next.publishing().apply());
        rig.settle(next);
        EXPECT_EQ(next.status().errorText(), QString());
        EXPECT_EQ(setFileNames(rig), (QStringList{"p1.png", "two.png", "one.png"}));
        EXPECT_EQ(next.drafts().plan()->count(), 0);
        EXPECT_EQ(rig.fake.problems(), QStringList());
    }
}

// A draft the earlier program stored while its apply ran: its journal (the start in seconds since
// 2001, what landed) still reads, and tells the apply that was cut short.
TEST(StoreApplyCutShort, AJournalTheEarlierProgramStoredStillReads) {
    ReleaseRig rig;
    StoreReleaseController &first = rig.started();
    first.drafts().setText(QStringLiteral("보낸 키워드"), QStringLiteral("ko"), StoreField::keywords);
    ASSERT_TRUE(first.drafts().flushDrafts());
    rig.controller.reset();
    const QString folder = rig.defaults.dataFolder(QStringLiteral("StoreDrafts"));
    const QString file = QDir(folder).filePath(StoreDraftStore::fileName(QStringLiteral("V1")));
    QJsonObject stored = QJsonDocument::fromJson(TestSupport::readFile(file)).object();
    ASSERT_FALSE(stored.isEmpty());
    stored.insert(QStringLiteral("applying"),
                  QJsonObject{{QStringLiteral("started"), 820315800.0},
                              {QStringLiteral("landed"), QJsonArray{QStringLiteral("새 언어 ja")}}});
    TestSupport::writeFile(file, QJsonDocument(stored).toJson(QJsonDocument::Compact));

    StoreReleaseController &next = rig.started();
    rig.settle(next);
    ASSERT_FALSE(next.history().appHistory().isEmpty());
    EXPECT_EQ(next.history().appHistory().first().detail.text(),
              QStringLiteral("적용이 끝나기 전에 멈췄습니다. 보낸 것: 새 언어 ja"));
    const std::optional<StoreDraft> draft = next.drafts().currentDraft();
    ASSERT_TRUE(draft);
    EXPECT_FALSE(draft->applying);
    EXPECT_EQ(draft->text(QStringLiteral("ko"), StoreField::keywords), QStringLiteral("보낸 키워드"));
}

// The journal on a full disk: the apply sends nothing, says it stopped, and the disk holds no
// journal that names a request, nor a file half written.
TEST(StoreApplyCutShort, AnApplyOnAFullDiskSendsNothingItCouldNotRecord) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    ReleaseRig rig;
    rig.draftFolder = *disk;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    ASSERT_TRUE(c.drafts().flushDrafts());
    FullDisk::fill(*disk);
    rig.fake.writes.clear();
    SyncWait::run(c.publishing().apply());
    EXPECT_EQ(rig.fake.writes, QStringList());
    EXPECT_TRUE(c.status().errorText().contains(StoreEditing::ApplyJournalFiles::unwrittenText()))
        << c.status().errorText().toStdString();
    const QString journal = StoreEditing::ApplyJournalFiles(*disk).pathOf(QStringLiteral("V1"));
    const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(journal);
    EXPECT_TRUE(onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::none ||
                onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::ended);
    // The drafts written behind end too (unwritten, on this disk) before what is left is looked at.
    EXPECT_FALSE(c.drafts().flushDrafts());
    EXPECT_EQ(QDir(*disk).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(c.drafts().plan()->count(), 1);
}

// A request whose journal entry could not be written would be one a kill leaves nothing to say
// went: the apply stops before it, says why, and keeps every edit for the next one.
TEST(StoreApplyCutShort, AnApplyThatCannotRecordItsRequestSendsNone) {
    ReleaseRig rig;
    StoreReleaseController &c = rig.started();
    c.drafts().setText(QStringLiteral("새 키워드"), QStringLiteral("ko"), StoreField::keywords);
    // Its journal's file cannot be written: a folder stands at its name.
    const QString folder = rig.defaults.dataFolder(QStringLiteral("StoreDrafts"));
    const QString journal = StoreEditing::ApplyJournalFiles(folder).pathOf(QStringLiteral("V1"));
    ASSERT_TRUE(QDir().mkpath(journal));
    rig.fake.writes.clear();
    SyncWait::run(c.publishing().apply());
    EXPECT_EQ(rig.fake.writes, QStringList());
    EXPECT_TRUE(c.status().errorText().contains(StoreEditing::ApplyJournalFiles::unwrittenText()))
        << c.status().errorText().toStdString();
    ASSERT_TRUE(c.drafts().plan());
    EXPECT_EQ(c.drafts().plan()->count(), 1);

    // Once it can be written again, the next apply sends the edit.
    ASSERT_TRUE(QDir(journal).removeRecursively());
    SyncWait::run(c.publishing().apply());
    EXPECT_EQ(c.status().errorText(), QString());
    EXPECT_EQ(localizationText(rig, QStringLiteral("ko"), QStringLiteral("keywords")), QStringLiteral("새 키워드"));
    EXPECT_EQ(c.drafts().plan()->count(), 0);
}
