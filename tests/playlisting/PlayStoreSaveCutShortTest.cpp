// A save to Google Play that a quit or a kill cuts short at each of its requests: the next start
// tells in one history line what reached Google Play, leaves the edit the save left open to
// expire there, and the next save sends only what the listing then lacks.

#include "PlayStoreControllerRig.h"

#include "play/PlayStoreSaveJournal.h"
#include "storeediting/ApplyJournalFiles.h"
#include "support/FullDisk.h"
#include "support/RequestEnds.h"
#include "support/SeededKills.h"
#include "support/web/LoopbackPeers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString cutKo = QStringLiteral("ko-KR");

bool isRequest(const FakeWebServer::Request &r, const char *method, const char *pathPart) {
    return r.method == method && r.url.path().contains(QLatin1String(pathPart));
}

QStringList phoneShots(const ControllerRig &rig) {
    QStringList ids;
    for (const QJsonValue &image : rig.console.api.images.value(cutKo).value(QStringLiteral("phoneScreenshots")))
        ids << image.toObject().value(QLatin1String("id")).toString();
    return ids;
}

QString storeTitle(const ControllerRig &rig) {
    for (const QJsonValue &listing : rig.console.api.listings)
        if (listing.toObject().value(QLatin1String("language")) == cutKo)
            return listing.toObject().value(QLatin1String("title")).toString();
    return {};
}

QList<PlayStoreHistoryEntry> cutShortLines(ControllerRig &rig) {
    QList<PlayStoreHistoryEntry> lines;
    for (const PlayStoreHistoryEntry &entry : rig.c().history().packageHistory())
        if (entry.info && entry.info->value(QStringLiteral("commit")) == QLatin1String("cutShort")) lines << entry;
    return lines;
}

// The file the save journal of the rig's app is kept in, in the Google Play data folder.
QString journalFile(const ControllerRig &rig) {
    return StoreEditing::ApplyJournalFiles(rig.defaults->dataFolder(QStringLiteral("PlayStoreSaves")))
        .pathOf(rig.console.api.package);
}

// The save journal as its file holds it: none once the save ended, or without a file.
std::optional<PlayStoreSaveJournal> journalOnDisk(const ControllerRig &rig) {
    const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(journalFile(rig));
    return onDisk.journal ? PlayStoreSaveJournal::fromApplyJournal(*onDisk.journal) : std::nullopt;
}

// The next start on the settings at settingsPath: the window made again and its app's listing read.
// The journal's file is read off the window's thread once the listing is in: its history line, the
// first that tells a save cut short, comes then.
QList<PlayStoreHistoryEntry> restartedUntilTold(ControllerRig &rig, const QString &settingsPath) {
    rig.defaults = std::make_unique<Defaults>(settingsPath);
    rig.make();
    rig.load();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !cutShortLines(rig).isEmpty(); }));
    return cutShortLines(rig);
}

// The save's title and picture, as the user gives them.
void editTitleAndPicture(ControllerRig &rig) {
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), cutKo, PlayStoreField::title);
    rig.addImage(cutKo, PlayStoreImageType::phoneScreenshots, "new.png");
}

} // namespace

TEST(PlayStoreSaveCutShort, TheNextStartTellsWhatReachedGooglePlayAndLeavesTheEditToExpire) {
    using Request = FakeWebServer::Request;
    const struct {
        const char *name;
        // The request the program is ended at: done on Google Play's side (held after) or not
        // (held before it reaches the edit).
        std::function<bool(const Request &)> held;
        bool done;
        QStringList underWay; // what the journal names as under way then
        bool landed;
        QString detail;
    } rows[] = {
        {"after the edit was inserted", [](const Request &r) { return isRequest(r, "PATCH", "/listings/"); }, false,
         QStringList{"text|ko-KR.title"}, false, QStringLiteral("커밋 전에 멈춰 Google Play 에 반영된 것 없음")},
        {"during the listing patch", [](const Request &r) { return isRequest(r, "PATCH", "/listings/"); }, true,
         QStringList{"text|ko-KR.title"}, false, QStringLiteral("커밋 전에 멈춰 Google Play 에 반영된 것 없음")},
        {"during the image upload", [](const Request &r) { return isRequest(r, "POST", "/upload/"); }, true,
         QStringList{"images|ko-KR.phoneScreenshots", "upload|ko-KR.phoneScreenshots|0"}, false,
         QStringLiteral("커밋 전에 멈춰 Google Play 에 반영된 것 없음")},
        {"with the commit in flight, which landed", [](const Request &r) { return isRequest(r, "POST", ":commit"); },
         true, QStringList{"commit"}, true, QStringLiteral("커밋이 반영됨 · 문구 1개 · 이미지 1개")},
        {"with the commit in flight, which never landed",
         [](const Request &r) { return isRequest(r, "POST", ":commit"); }, false, QStringList{"commit"}, false,
         QStringLiteral("커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음")},
    };
    for (const auto &row : rows) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (killed ? ", killed" : ", quit"));
            ControllerRig rig;
            rig.load();
            editTitleAndPicture(rig);
            FakePlayPublisherAPI &play = rig.console.api;
            bool first = true;
            const auto heldNow = [&](const Request &r) { return row.held(r) && std::exchange(first, false); };
            if (row.done)
                play.holdAnswer = heldNow;
            else
                play.intercept = [&](const Request &r) -> std::optional<FakeWebServer::Reply> {
                    if (!heldNow(r)) return std::nullopt;
                    FakeWebServer::Reply never = FakeWebServer::Reply::json(503, "{}");
                    never.hang = true;
                    return never;
                };
            QCoro::Task<void> saving = rig.c().publishing().saveAndSendForReview();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return play.server().heldCount() == 1; }));

            // Each request is in the journal on disk before it goes.
            ASSERT_TRUE(rig.defaults->flush());
            const QString settingsPath = rig.defaults->filePath();
            const QByteArray onDisk = TestSupport::readFile(settingsPath);
            const QString journalPath = journalFile(rig);
            const QByteArray journalBytes = TestSupport::readFile(journalPath);
            const std::optional<PlayStoreSaveJournal> journal = journalOnDisk(rig);
            ASSERT_TRUE(journal);
            EXPECT_EQ(journal->journal.underWay, row.underWay);
            const QString edit = journal->editID;
            ASSERT_FALSE(edit.isEmpty());

            // The program ends; a killed one wrote nothing more, and neither sends nor reads anything
            // after: Google Play answers whatever it still sends with an error.
            rig.controller.reset();
            rig.settings.reset();
            rig.defaults.reset();
            if (killed) {
                TestSupport::writeFile(settingsPath, onDisk);
                TestSupport::writeFile(journalPath, journalBytes);
            }
            rig.console.cancel->cancel();
            play.holdAnswer = nullptr;
            play.intercept = [](const Request &) { return std::optional(FakeWebServer::Reply::json(503, "{}")); };
            play.server().releaseHeld();
            SyncWait::run(std::move(saving));
            play.intercept = nullptr;
            rig.console.cancel = CancellationToken::create();
            EXPECT_EQ(storeTitle(rig), row.landed ? QStringLiteral("새 이름") : QStringLiteral("데모"));
            EXPECT_EQ(phoneShots(rig).size(), row.landed ? 3 : 2);

            const QList<PlayStoreHistoryEntry> lines = restartedUntilTold(rig, settingsPath);
            ASSERT_EQ(lines.size(), 1);
            EXPECT_EQ(lines.first().displayTitle(), QStringLiteral("끝나기 전에 멈춘 Google Play 저장"));
            EXPECT_EQ(lines.first().displayDetail(), row.detail);
            EXPECT_FALSE(journalOnDisk(rig));
            // A save's edit is never deleted: one left uncommitted expires on Google Play.
            EXPECT_FALSE(play.deletedEdits.contains(edit));
            // The draft lives in memory only: what the restart shows is what Google Play holds.
            EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);

            // The next save: nothing when the commit landed; else the same changes made again,
            // sent once in an edit of their own.
            const int requests = int(play.server().requests().size());
            if (row.landed) {
                SyncWait::run(rig.c().publishing().saveAndSendForReview());
                EXPECT_EQ(int(play.server().requests().size()), requests) << "a save with nothing to send sent something";
            } else {
                editTitleAndPicture(rig);
                const int commits = int(play.committedEdits.size());
                SyncWait::run(rig.c().publishing().saveAndSendForReview());
                EXPECT_EQ(rig.c().status().errorText(), QString());
                EXPECT_EQ(rig.c().status().toastMessage(), QStringLiteral("Google Play 에 저장하고 검토에 보냈습니다."));
                ASSERT_EQ(int(play.committedEdits.size()), commits + 1);
                EXPECT_NE(play.committedEdits.last(), edit);
                EXPECT_EQ(storeTitle(rig), QStringLiteral("새 이름"));
                EXPECT_EQ(phoneShots(rig).size(), 3);
                EXPECT_EQ(cutShortLines(rig).size(), 1) << "a save that ended is no save cut short";
            }
            EXPECT_FALSE(journalOnDisk(rig));
            EXPECT_EQ(play.problems, QStringList());
        }
    }
}

// What the user does while the commit is on its way, whatever ends it: its answer; a quit; a kill,
// the journal on disk as the program left it; or a connection dropped once Google Play did the
// work (a relay resets it instead of passing the answer on, Qt's own resend too). In every end
// Google Play took the commit. While the program runs the commit is settled from the listing read
// next, before the draft is rebased, so what the user did meanwhile is the next change against
// what Google Play holds: a title put back is sent back, a title changed again is sent, a picture
// taken out is deleted. After a quit or a kill the draft is gone with the program (it lives in
// memory only, as the quit question says): the next start shows what Google Play holds and the
// history line says the commit landed.
TEST(PlayStoreSaveCutShort, WhatTheUserDidMeanwhileIsKeptWhileTheProgramRuns) {
    using Request = FakeWebServer::Request;
    const auto title = [](const char *text) {
        return [text](ControllerRig &rig) {
            rig.c().drafts().replaceText(QString::fromUtf8(text), cutKo, PlayStoreField::title);
        };
    };
    const auto takeOut = [](ControllerRig &rig) {
        rig.c().images().removeImage(
            rig.c().images().imageRows(cutKo, PlayStoreImageType::phoneScreenshots).last().item, cutKo,
            PlayStoreImageType::phoneScreenshots);
    };
    const struct {
        const char *name;
        std::function<void(ControllerRig &)> edit;
        std::function<void(ControllerRig &)> meanwhile;
        // While the program runs: the changes left, and Google Play's title and pictures after
        // the next save.
        int planned;
        QString title;
        int shots;
    } rows[] = {
        {"a title, nothing meanwhile", title("새 이름"), [](ControllerRig &) {}, 0, "새 이름", 2},
        {"a title put back", title("새 이름"), title("데모"), 1, "데모", 2},
        {"a title put back, then changed again", title("새 이름"),
         [&](ControllerRig &rig) {
             title("데모")(rig);
             title("세 번째 이름")(rig);
         },
         1, "세 번째 이름", 2},
        {"a new picture taken out",
         [](ControllerRig &rig) { rig.addImage(cutKo, PlayStoreImageType::phoneScreenshots, "new.png"); }, takeOut, 1,
         "데모", 2},
    };
    for (const auto &row : rows)
        for (const RequestEnd end : everyRequestEnd) {
            SCOPED_TRACE(std::string(row.name) + ", " + nameOf(end));
            ControllerRig rig;
            FakePlayPublisherAPI &play = rig.console.api;
            DroppingRelay relay(play.server());
            rig.console.apiBase = relay.url();
            rig.make();
            rig.load();
            row.edit(rig);
            const QString storeTitleBefore = storeTitle(rig);
            const int shotsBefore = int(phoneShots(rig).size());
            play.holdAnswer = [first = true](const Request &r) mutable {
                return isRequest(r, "POST", ":commit") && std::exchange(first, false);
            };
            if (end == RequestEnd::dropped) relay.dropAnswers("POST", QStringLiteral(":commit"));
            QCoro::Task<void> saving = rig.c().publishing().saveAndSendForReview();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return play.server().heldCount() == 1; }));
            row.meanwhile(rig);
            const bool runs = programRuns(end);
            if (runs) {
                play.holdAnswer = nullptr;
                play.server().releaseHeld();
                SyncWait::run(std::move(saving));
                relay.dropAnswers({}, {}, 0);
            } else {
                ASSERT_TRUE(rig.defaults->flush());
                const QString settingsPath = rig.defaults->filePath();
                const QByteArray onDisk = TestSupport::readFile(settingsPath);
                const QString journalPath = journalFile(rig);
                const QByteArray journalBytes = TestSupport::readFile(journalPath);
                rig.controller.reset();
                rig.settings.reset();
                rig.defaults.reset();
                if (end == RequestEnd::killed) {
                    TestSupport::writeFile(settingsPath, onDisk);
                    TestSupport::writeFile(journalPath, journalBytes);
                }
                play.holdAnswer = nullptr;
                play.server().releaseHeld();
                SyncWait::run(std::move(saving));
                restartedUntilTold(rig, settingsPath);
            }
            EXPECT_NE(storeTitle(rig) + QString::number(phoneShots(rig).size()),
                      storeTitleBefore + QString::number(shotsBefore))
                << "Google Play took the commit";
            if (end == RequestEnd::dropped) {
                EXPECT_GE(relay.dropped(), 1);
            }
            // The history tells the commit that landed as a save cut short, the answered one as a save.
            const QList<PlayStoreHistoryEntry> lines = cutShortLines(rig);
            if (end == RequestEnd::answered) {
                EXPECT_EQ(lines.size(), 0);
                EXPECT_EQ(rig.c().status().toastMessage(),
                          QStringLiteral("Google Play 에 저장하고 검토에 보냈습니다."));
            } else {
                ASSERT_EQ(lines.size(), 1);
                EXPECT_TRUE(lines.first().displayDetail().startsWith(QStringLiteral("커밋이 반영됨")))
                    << lines.first().displayDetail().toStdString();
            }
            if (end == RequestEnd::dropped) {
                EXPECT_EQ(rig.c().status().toastMessage(),
                          QStringLiteral(
                              "Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다."));
            }
            EXPECT_FALSE(journalOnDisk(rig));
            EXPECT_EQ(rig.c().drafts().pendingChangeCount(), runs ? row.planned : 0);

            const int commits = int(play.committedEdits.size());
            SyncWait::run(rig.c().publishing().saveAndSendForReview());
            EXPECT_EQ(rig.c().status().errorText(), QString());
            EXPECT_EQ(int(play.committedEdits.size()), commits + (runs && row.planned > 0 ? 1 : 0));
            if (runs) {
                EXPECT_EQ(storeTitle(rig), row.title);
                EXPECT_EQ(phoneShots(rig).size(), row.shots);
            }
            EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
            // Qt's network layer sends a request again once when its connection drops before the
            // answer: that second commit meets the committed edit, as it would on Google Play.
            EXPECT_EQ(play.problems, end == RequestEnd::dropped
                                         ? QStringList{QStringLiteral("This Edit has been deleted.")}
                                         : QStringList());
        }
}

// The program a test kills: the Google Play window on the settings it is given, against the fake
// of the test that started it (in that process), which saves a title, puts it back while the
// commit is on its way and waits there to be killed.
TEST(PlayKilledSave, SavesUntilItIsKilled) {
    const std::optional<SeededKills::KilledWorld> world = SeededKills::killedWorld();
    if (!world) GTEST_SKIP() << "started by PlayStoreSaveCutShort.AProgramKilledWhileItsCommitIsOnItsWay";
    Defaults defaults(QDir(world->folder).filePath(QStringLiteral("settings.json")));
    const QDateTime clock(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    PlayEditGate gate;
    PlayStoreClient::Services services;
    services.apiBase = world->api;
    services.cancellation = CancellationToken::create();
    services.gate = &gate;
    services.now = [clock] { return clock; };
    services.retryTimers = std::make_shared<InstantTimers>();
    PlayStoreReleaseController::Options options;
    options.now = [clock] { return clock; };
    options.stagingDirectory = QDir(world->folder).filePath(QStringLiteral("staging"));
    options.credentialsUsable = [](const PlayPublishConfig &) { return true; };
    PlayPublishStore settings(defaults);
    PlayStoreReleaseController c(defaults, settings, PlayStoreAPI::live(services), options);
    SyncWait::run(c.listing().load(false));
    ASSERT_TRUE(c.listing().snapshot());
    c.drafts().replaceText(QStringLiteral("새 이름"), cutKo, PlayStoreField::title);
    QCoro::Task<void> saving = c.publishing().saveAndSendForReview();
    const QString journal = StoreEditing::ApplyJournalFiles(defaults.dataFolder(QStringLiteral("PlayStoreSaves")))
                                .pathOf(c.listing().snapshot()->packageName);
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(journal);
        return onDisk.journal && onDisk.journal->underWay.contains(PlayStoreSaveJournal::commitStep);
    }));
    c.drafts().replaceText(QStringLiteral("데모"), cutKo, PlayStoreField::title);
    // The kill comes while the commit waits for its answer.
    SeededKills::waitToBeKilledOnceEdited(*world);
}

// A real kill, the store outside the killed process: the program is killed while Google Play
// holds the commit it sent. The next start reads the journal the save left on disk, tells in the
// history that the commit landed, and shows what Google Play holds; nothing goes twice.
TEST(PlayStoreSaveCutShort, AProgramKilledWhileItsCommitIsOnItsWay) {
    ControllerRig rig;
    rig.controller.reset();
    FakePlayPublisherAPI &play = rig.console.api;
    play.holdAnswer = [first = true](const FakeWebServer::Request &r) mutable {
        return isRequest(r, "POST", ":commit") && std::exchange(first, false);
    };
    ASSERT_TRUE(rig.defaults->flush());
    QByteArray output;
    ASSERT_TRUE(SeededKills::killOnceEdited("PlayKilledSave.SavesUntilItIsKilled", {rig.folder.path(), play.baseURL()},
                                            play.server(), &output))
        << output.constData();
    play.holdAnswer = nullptr;
    EXPECT_EQ(storeTitle(rig), QStringLiteral("새 이름"));

    const QList<PlayStoreHistoryEntry> lines = restartedUntilTold(rig, rig.defaults->filePath());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().displayDetail(), QStringLiteral("커밋이 반영됨 · 문구 1개"));
    EXPECT_FALSE(journalOnDisk(rig));
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
    const int commits = int(play.committedEdits.size());
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(int(play.committedEdits.size()), commits);
    EXPECT_EQ(play.problems, QStringList());
}

// The journal on a full disk: the save sends neither its changes nor its commit, says it stopped,
// and the disk holds no journal that names a request, nor a file half written.
TEST(PlayStoreSaveCutShort, ASaveOnAFullDiskSendsNothingItCouldNotRecord) {
    const std::optional<QString> disk = FullDisk::folder();
    if (!disk) return;
    ControllerRig rig(*disk);
    rig.load();
    rig.c().drafts().replaceText(QStringLiteral("새 이름"), cutKo, PlayStoreField::title);
    ASSERT_TRUE(rig.defaults->flush());
    FullDisk::fill(*disk);
    FakePlayPublisherAPI &play = rig.console.api;
    const int requests = int(play.server().requests().size());
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_TRUE(rig.c().status().errorText().contains(StoreEditing::ApplyJournalFiles::unwrittenText()))
        << rig.c().status().errorText().toStdString();
    EXPECT_EQ(play.committedEdits.size(), 0);
    for (qsizetype i = requests; i < play.server().requests().size(); ++i) {
        const FakeWebServer::Request &r = play.server().requests().at(i);
        EXPECT_FALSE(r.method == "PATCH" || r.method == "PUT" || r.url.path().contains(QLatin1String(":commit")))
            << r.method.constData() << " " << r.url.path().toStdString();
    }
    EXPECT_EQ(storeTitle(rig), QStringLiteral("데모"));
    const StoreEditing::ApplyJournalFiles::OnDisk onDisk = StoreEditing::ApplyJournalFiles::read(journalFile(rig));
    EXPECT_TRUE(onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::none ||
                onDisk.kind == StoreEditing::ApplyJournalFiles::OnDisk::Kind::ended);
    EXPECT_EQ(
        QDir(QFileInfo(journalFile(rig)).path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden),
        QStringList());
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 1);
    EXPECT_EQ(play.problems, QStringList());
}

// The journal of a save an earlier program kept in the settings: read once at the next start,
// moved into the app's file, settled when the app's listing is read, and the settings let go of it.
TEST(PlayStoreSaveCutShort, AJournalAnEarlierProgramKeptInTheSettingsIsSettledOnce) {
    ControllerRig rig;
    rig.load();
    editTitleAndPicture(rig);
    FakePlayPublisherAPI &play = rig.console.api;
    play.holdAnswer = [first = true](const FakeWebServer::Request &r) mutable {
        return isRequest(r, "POST", ":commit") && std::exchange(first, false);
    };
    QCoro::Task<void> saving = rig.c().publishing().saveAndSendForReview();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return play.server().heldCount() == 1; }));
    const std::optional<PlayStoreSaveJournal> journal = journalOnDisk(rig);
    ASSERT_TRUE(journal);
    const QString settingsPath = rig.defaults->filePath();
    const QString journalPath = journalFile(rig);
    rig.controller.reset();
    rig.settings.reset();
    // What an earlier program left: the journal in the settings, no file.
    rig.defaults->setValue(PlayStoreSaveJournal::settingsKey, journal->toJson());
    ASSERT_TRUE(rig.defaults->flush());
    rig.defaults.reset();
    ASSERT_TRUE(QFile::remove(journalPath));
    play.holdAnswer = nullptr;
    play.server().releaseHeld();
    SyncWait::run(std::move(saving));

    rig.defaults = std::make_unique<Defaults>(settingsPath);
    rig.make();
    EXPECT_FALSE(rig.defaults->contains(PlayStoreSaveJournal::settingsKey)) << "moved into its file";
    EXPECT_EQ(journalOnDisk(rig), journal);
    rig.load();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !cutShortLines(rig).isEmpty(); }));
    const QList<PlayStoreHistoryEntry> lines = cutShortLines(rig);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().displayDetail(), QStringLiteral("커밋이 반영됨 · 문구 1개 · 이미지 1개"));
    EXPECT_FALSE(journalOnDisk(rig));

    // Read once: a start after that has nothing to settle.
    rig.defaults = std::make_unique<Defaults>(settingsPath);
    rig.make();
    rig.load();
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(cutShortLines(rig).size(), 1);
    EXPECT_EQ(play.problems, QStringList());
}

// A commit whose answer never comes while the program keeps running (a gateway gives up on it
// once it has passed it on, or before): the save ends as one that may have landed, and the
// listing read at once tells. What landed is the draft's base from then on, so the next save
// sends none of it again; what did not stays to be saved; the history and the window say what
// the read found.
TEST(PlayStoreSaveCutShort, ACommitWithoutItsAnswerIsSettledFromTheListingWhileTheProgramRuns) {
    using Request = FakeWebServer::Request;
    const FakeWebServer::Reply gaveUp = FakeWebServer::Reply::json(504, "Gateway Timeout");
    const struct {
        const char *name;
        bool landed;
        QString detail;
        QString toast;
        QString error;
        int uploadsInAll; // by both saves
    } rows[] = {
        {"which landed", true, QStringLiteral("커밋이 반영됨 · 문구 1개 · 이미지 1개"),
         QStringLiteral("Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다."), QString(), 1},
        {"which never landed", false, QStringLiteral("커밋을 보냈지만 반영되지 않아 Google Play 에 반영된 것 없음"), QString(),
         QStringLiteral("Google Play 의 답이 오지 않았고, 다시 읽은 목록에 이번 저장은 반영되지 않았습니다. 고친 내용은 "
                        "그대로 있으니 다시 저장하세요."),
         2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ControllerRig rig;
        rig.load();
        editTitleAndPicture(rig);
        FakePlayPublisherAPI &play = rig.console.api;
        if (row.landed)
            play.replaceAnswer = [&, first = true](const Request &r) mutable -> std::optional<FakeWebServer::Reply> {
                if (!isRequest(r, "POST", ":commit") || !std::exchange(first, false)) return std::nullopt;
                return gaveUp;
            };
        else
            play.commitReplies.push_back(gaveUp);
        SyncWait::run(rig.c().publishing().saveAndSendForReview());
        play.replaceAnswer = nullptr;
        EXPECT_EQ(storeTitle(rig), row.landed ? QStringLiteral("새 이름") : QStringLiteral("데모"));
        EXPECT_EQ(phoneShots(rig).size(), row.landed ? 3 : 2);

        // The read after the save told what landed, in the history and on the window.
        const QList<PlayStoreHistoryEntry> lines = cutShortLines(rig);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines.first().displayDetail(), row.detail);
        EXPECT_EQ(rig.c().status().toastMessage(), row.toast);
        EXPECT_EQ(rig.c().status().errorText(), row.error);
        EXPECT_FALSE(journalOnDisk(rig));
        EXPECT_EQ(rig.c().drafts().pendingChangeCount(), row.landed ? 0 : 2);

        // The next save sends only what did not land, each image once in all.
        SyncWait::run(rig.c().publishing().saveAndSendForReview());
        int uploads = 0;
        for (const Request &r : play.server().requests())
            uploads += isRequest(r, "POST", "/upload/");
        EXPECT_EQ(uploads, row.uploadsInAll);
        EXPECT_EQ(storeTitle(rig), QStringLiteral("새 이름"));
        EXPECT_EQ(phoneShots(rig).size(), 3);
        EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
        EXPECT_EQ(cutShortLines(rig).size(), 1);
        EXPECT_EQ(rig.stagedFiles(), QStringList()) << "an upload on Google Play is no longer staged";
        EXPECT_EQ(play.problems, QStringList());
    }
}

// The read after such a commit fails too: the window says the commit's outcome is unknown, and
// the next save reads the listing before it plans, so what landed is not sent again.
TEST(PlayStoreSaveCutShort, ACommitLeftUnknownByAFailedReadIsSettledBeforeTheNextSave) {
    using Request = FakeWebServer::Request;
    ControllerRig rig;
    rig.load();
    editTitleAndPicture(rig);
    FakePlayPublisherAPI &play = rig.console.api;
    bool committed = false;
    play.replaceAnswer = [&](const Request &r) -> std::optional<FakeWebServer::Reply> {
        if (!isRequest(r, "POST", ":commit") || std::exchange(committed, true)) return std::nullopt;
        return FakeWebServer::Reply::json(504, "Gateway Timeout");
    };
    // The edit the read after the save opens is refused once.
    play.intercept = [&, refused = false](const Request &r) mutable -> std::optional<FakeWebServer::Reply> {
        if (!committed || r.method != "POST" || !r.url.path().endsWith(QLatin1String("/edits")) ||
            std::exchange(refused, true))
            return std::nullopt;
        return FakeWebServer::Reply::json(503, "{}");
    };
    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    EXPECT_EQ(storeTitle(rig), QStringLiteral("새 이름"));
    EXPECT_EQ(rig.c().status().errorText(),
              QStringLiteral("Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요."));
    EXPECT_EQ(cutShortLines(rig).size(), 0) << "nothing was read that could tell";
    EXPECT_TRUE(journalOnDisk(rig));

    SyncWait::run(rig.c().publishing().saveAndSendForReview());
    const QList<PlayStoreHistoryEntry> lines = cutShortLines(rig);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().displayDetail(), QStringLiteral("커밋이 반영됨 · 문구 1개 · 이미지 1개"));
    EXPECT_EQ(rig.c().status().toastMessage(),
              QStringLiteral("Google Play 의 답은 오지 않았지만, 다시 읽은 목록에 이번 저장이 반영되어 있습니다."));
    int uploads = 0;
    for (const Request &r : play.server().requests())
        uploads += isRequest(r, "POST", "/upload/");
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(play.committedEdits.size(), 1);
    EXPECT_EQ(phoneShots(rig).size(), 3);
    EXPECT_EQ(rig.c().drafts().pendingChangeCount(), 0);
    EXPECT_FALSE(journalOnDisk(rig));
    EXPECT_EQ(rig.stagedFiles(), QStringList());
    EXPECT_EQ(play.problems, QStringList());
}
