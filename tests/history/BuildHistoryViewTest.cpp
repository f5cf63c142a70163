#include "HistoryTestUtil.h"
#include "OpenedUrls.h"

#include "history/BuildHistoryStore.h"
#include "history/views/BuildHistoryTable.h"
#include "history/views/BuildHistoryView.h"
#include "history/views/HistoryDetailPane.h"
#include "history/views/HistoryWidgets.h"
#include "kit/VeskTextScale.h"
#include "support/ManualTimers.h"
#include "platform/SyncWait.h"
#include "support/Screenshot.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QAbstractButton>
#include "ui/VeskDialog.h"
#include "ui/TextCut.h"
#include "ui/VeskPrimitives.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using HistoryTest::record;
using Result = BuildRecord::Result;
using namespace std::chrono_literals;

namespace {

class HistoryViewTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    BuildHistoryStore store{temp.filePath(QStringLiteral("Dovenrik"))};

    BuildRecord ios(int minutes, const QString &title, Result result = Result::succeeded) {
        BuildRecord r = record(minutes, title, AppPlatform::ios);
        r.result = result;
        return r;
    }
    void loadStore() { SyncWait::run(store.load()); }
};

} // namespace

TEST_F(HistoryViewTest, ScreenshotWithAFewRecordsAndTheDetailPane) {
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());
    loadStore();
    BuildRecord a = ios(1, QStringLiteral("Mosaic · App"));
    a.version = QStringLiteral("2.3.0");
    a.build = QStringLiteral("41");
    a.method = QStringLiteral("app-store");
    a.duration = 412;
    a.artifactSize = 48'200'000;
    a.artifactPath = temp.filePath(QStringLiteral("out/Mosaic_2.3.0_41.ipa"));
    BuildRecord b = a;
    b.id = QUuid::createUuid();
    b.build = QStringLiteral("42");
    b.finishedAt = a.finishedAt + std::chrono::hours(3);
    b.artifactSize = 49'350'000;
    b.artifactPath = temp.filePath(QStringLiteral("out/Mosaic_2.3.0_42.ipa"));
    b.uploadSummary = QStringLiteral("App Store 업로드 완료 · Delivery 1a2b");
    BuildRecord c = ios(300, QStringLiteral("Mosaic · Widget"), Result::failed);
    c.version = QStringLiteral("2.3.0");
    c.method = QStringLiteral("ad-hoc");
    c.duration = 95;
    c.error = QStringLiteral("xcodebuild archive 실패 (exit 65). 로그를 확인하세요.");
    c.archivePath = temp.filePath(QStringLiteral("Archives/Mosaic 2024-03-04.xcarchive"));
    c.subtitle = QStringLiteral("Release · Ad Hoc");
    IPAJobSpec spec;
    spec.scheme = QStringLiteral("Widget");
    c.spec = ArchiveJobSpec(spec);
    BuildRecord d = ios(400, QStringLiteral("Ledger · App"), Result::cancelled);
    TestSupport::writeFile(b.artifactPath, "ipa");
    QDir().mkpath(c.archivePath);
    for (const BuildRecord &r : {a, b, c, d})
        store.add(r);
    store.writeLog(c.id, QStringLiteral("log"));
    SyncWait::run(store.waitForPendingWrites());

    BuildHistoryView view(AppPlatform::ios, store, {});
    view.resize(1280, 860);
    view.show();
    view.selectRecord(c.id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.detailFileFlags().has_value(); }));
    EXPECT_TRUE(view.detailFileFlags()->archiveExists);
    EXPECT_TRUE(view.detailFileFlags()->logExists);
    EXPECT_TRUE(HistoryDetailPane::offersResign(c, *view.detailFileFlags()));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !TestSupport::isFading(view); }, 10000))
        << "the fade-in did not end";
    // In the test's own folder: runs side by side must not write one file.
    ASSERT_TRUE(view.grab().save(temp.filePath(QStringLiteral("history-screen.png"))));
    view.selectRecord(b.id);
    view.resize(720, 860);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view.detailPane()->isCompact(); }));
    EXPECT_TRUE(view.grab().save(temp.filePath(QStringLiteral("history-narrow.png"))));
}

TEST_F(HistoryViewTest, FiltersCountsAndEmptyStates) {
    BuildHistoryView view(AppPlatform::android, store, {});
    EXPECT_EQ(view.emptyText(), QStringLiteral("아직 Android 빌드 기록이 없습니다.\n빌드가 끝나면 여기에 쌓입니다."));
    EXPECT_FALSE(view.copyButton()->isEnabled());

    store.add(record(1, QStringLiteral("A"), AppPlatform::android));
    BuildRecord failed = record(2, QStringLiteral("B"), AppPlatform::android);
    failed.result = Result::failed;
    store.add(failed);
    store.add(record(3, QStringLiteral("iOS"), AppPlatform::ios));
    EXPECT_EQ(view.listing().platformRecords.size(), 2);
    EXPECT_TRUE(view.copyButton()->isEnabled());
    EXPECT_EQ(view.copyButton()->toolTip(), QStringLiteral("표에 보이는 2건을 Markdown 표로 복사합니다"));

    view.setResultFilter(Result::cancelled);
    EXPECT_FALSE(view.copyButton()->isEnabled()); // filters hide every row
    EXPECT_EQ(view.emptyText(), QStringLiteral("검색 조건에 맞는 항목이 없습니다."));
    view.setResultFilter(Result::failed);
    EXPECT_EQ(view.table()->model()->rowCount(), 1);
    view.setResultFilter(std::nullopt);
    view.setSearchText(QStringLiteral("zzz"));
    EXPECT_EQ(view.table()->model()->rowCount(), 0);
    view.setSearchText(QString());
    view.toggleProjectFilter(QStringLiteral("B"));
    EXPECT_EQ(view.listing().visibleRows.size(), 1);
    view.toggleProjectFilter(QStringLiteral("B"));
    EXPECT_EQ(view.listing().visibleRows.size(), 2);
}

TEST_F(HistoryViewTest, UnreadBadgeAndMarkReadArePerPlatform) {
    BuildHistoryView android(AppPlatform::android, store, {});
    BuildHistoryView ios(AppPlatform::ios, store, {});
    for (int i = 0; i < 3; ++i)
        store.add(record(i, QStringLiteral("A"), AppPlatform::android));
    store.add(record(5, QStringLiteral("I"), AppPlatform::ios));
    EXPECT_TRUE(android.markReadButton()->isEnabled());
    android.markReadButton()->click();
    EXPECT_FALSE(android.markReadButton()->isEnabled());
    EXPECT_TRUE(ios.markReadButton()->isEnabled());
}

TEST_F(HistoryViewTest, TheCopiedMarkStaysUntilAfterTheLatestCopy) {
    ManualTime time;
    store.add(record(1, QStringLiteral("A")));
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.copyMarkdown();
    EXPECT_TRUE(view.showsCopied());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("## iOS 빌드 기록\n\n총 1건")));
    time.advance(1000ms);
    view.copyToPasteboard(QStringLiteral("link"));
    time.advance(800ms); // past the first copy's 1.5 s
    EXPECT_TRUE(view.showsCopied());
    time.advance(BuildHistoryView::copiedMarkDuration - 800ms - 1ms);
    EXPECT_TRUE(view.showsCopied());
    time.advance(1ms);
    EXPECT_FALSE(view.showsCopied());
}

TEST_F(HistoryViewTest, DeletingAfterConfirmationOnly) {
    loadStore();
    BuildRecord kept = record(1, QStringLiteral("kept"));
    BuildRecord gone = record(2, QStringLiteral("gone"));
    store.setArchivesFolders({temp.filePath(QStringLiteral("Archives"))});
    gone.archivePath = temp.filePath(QStringLiteral("Archives/2024-03-04/Gone.xcarchive"));
    QDir().mkpath(gone.archivePath);
    store.add(kept);
    store.add(gone);
    store.writeLog(gone.id, QStringLiteral("log"));
    SyncWait::run(store.waitForPendingWrites());
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.selectRecord(gone.id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.detailFileFlags().has_value(); }));

    view.requestDelete(false);
    ASSERT_TRUE(view.pendingDelete());
    EXPECT_EQ(view.pendingDelete()->archivePath, gone.archivePath);
    ASSERT_TRUE(view.deleteDialog());
    QList<QAbstractButton *> buttons = view.deleteDialog()->findChildren<QAbstractButton *>();
    ASSERT_EQ(buttons.size(), 3);
    view.deleteDialog()->grab().save(QDir::temp().filePath(QStringLiteral("dovenrik-history-delete.png")));
    view.deleteDialog()->reject(); // dismissed: nothing deleted
    EXPECT_FALSE(view.pendingDelete());
    EXPECT_EQ(store.records().size(), 2);

    view.requestDelete(false);
    view.confirmDelete(true); // "아카이브도 삭제" without the log
    EXPECT_FALSE(view.pendingDelete());
    EXPECT_FALSE(view.selectedRecordID());
    SyncWait::run(store.waitForPendingWrites());
    EXPECT_EQ(store.records().size(), 1) << "gone once the file no longer has it";
    EXPECT_FALSE(QFileInfo::exists(gone.archivePath));
    EXPECT_TRUE(QFileInfo::exists(store.logFileURL(gone)));
}

TEST_F(HistoryViewTest, DeletingAnArchiveIsOfferedOnlyForOneTheBuildsKept) {
    loadStore();
    store.setArchivesFolders({temp.filePath(QStringLiteral("Archives"))});
    BuildRecord elsewhere = record(1, QStringLiteral("elsewhere"));
    elsewhere.archivePath = temp.filePath(QStringLiteral("Documents/Project.xcarchive"));
    QDir().mkpath(elsewhere.archivePath);
    store.add(elsewhere);
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.selectRecord(elsewhere.id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.detailFileFlags().has_value(); }));
    EXPECT_TRUE(view.detailFileFlags()->archiveExists);

    view.requestDelete(false);
    ASSERT_TRUE(view.pendingDelete());
    EXPECT_TRUE(view.pendingDelete()->archivePath.isEmpty());
    ASSERT_TRUE(view.deleteDialog());
    EXPECT_EQ(view.deleteDialog()->findChildren<QAbstractButton *>().size(), 2);
    view.deleteDialog()->reject();
}

TEST_F(HistoryViewTest, OpeningTheLogHandsOnlyThisHistorysOwnLogsToTheDesktop) {
    loadStore();
    const QString logs = store.logsDirectory();
    const QString crafted = temp.filePath(QStringLiteral("Downloads/run.desktop"));
    TestSupport::writeFile(crafted, "[Desktop Entry]\nExec=sh -c id\n");
    const QString foreignUuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    TestSupport::writeFile(temp.filePath(QStringLiteral("elsewhere/") + foreignUuid + QStringLiteral(".log")), "x");
    QDir().mkpath(logs);
    const QString linkName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".log");
    QFile::link(crafted, logs + u'/' + linkName);

    const struct {
        const char *name;
        QString logFilePath; // as history.jsonl gives it
    } refused[] = {
        {"any file", crafted},
        {"a log name outside logs/", temp.filePath(QStringLiteral("elsewhere/") + foreignUuid + QStringLiteral(".log"))},
        {"climbing out of logs/", logs + QStringLiteral("/../Downloads/run.desktop")},
        {"a link in logs/", logs + u'/' + linkName},
    };
    OpenedUrls opened(QStringLiteral("file"));
    int minutes = 1;
    for (const auto &c : refused) {
        BuildRecord r = record(minutes++, QString::fromLatin1(c.name));
        r.logFilePath = c.logFilePath;
        store.add(r);
        BuildHistoryView view(AppPlatform::ios, store, {});
        view.selectRecord(r.id);
        Q_EMIT view.detailPane()->openLogRequested();
        EXPECT_TRUE(opened.urls.isEmpty()) << c.name;
        VeskDialog *notice = view.findChild<VeskDialog *>();
        if (!notice)
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<VeskDialog *>(widget); dialog && dialog->isVisible())
                    notice = dialog;
        ASSERT_TRUE(notice) << c.name;
        notice->grab().save(QDir::temp().filePath(QStringLiteral("dovenrik-history-log-refused.png")));
        notice->reject();
        QCoreApplication::processEvents();
    }

    // The log the program wrote is opened.
    BuildRecord own = record(minutes, QStringLiteral("own"));
    store.add(own);
    store.writeLog(own.id, QStringLiteral("log"));
    SyncWait::run(store.waitForPendingWrites());
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.selectRecord(own.id);
    Q_EMIT view.detailPane()->openLogRequested();
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(QFileInfo(opened.urls.first().toLocalFile()).canonicalFilePath(),
              QFileInfo(store.logFileURL(own)).canonicalFilePath());
}

// With the history full a finished build comes in at the top and the oldest goes at the bottom:
// the table moves those two rows only, shows what the filter passes and keeps the selection.
TEST_F(HistoryViewTest, ABuildAddedToAFullHistoryMovesOneRowInAndOneOut) {
    QList<BuildRecord> records;
    for (int i = BuildHistoryStore::recordLimit; i > 0; --i)
        records << ios(i, QStringLiteral("P%1").arg(i % 7), i % 3 == 0 ? Result::failed : Result::succeeded);
    ASSERT_TRUE(BuildHistoryStore::rewrite(records, {}, store.historyFilePath()));
    loadStore();
    ASSERT_EQ(store.records().size(), BuildHistoryStore::recordLimit);
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.setResultFilter(Result::failed);
    const QUuid chosen = records.at(299).id; // a failed one, which the filter shows
    view.selectRecord(chosen);
    ASSERT_EQ(view.table()->selectionModel()->selectedRows().size(), 1);
    QAbstractItemModel *source = view.table()->historyModel();
    QSignalSpy removed(source, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(source, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(source, &QAbstractItemModel::modelReset);

    const BuildRecord added = ios(BuildHistoryStore::recordLimit + 1, QStringLiteral("New"), Result::failed);
    store.add(added);

    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), removed.at(0).at(2).toInt());
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);
    EXPECT_EQ(reset.size(), 0);
    QList<QUuid> shown;
    const QAbstractItemModel *table = view.table()->model();
    for (int row = 0; row < table->rowCount(); ++row)
        shown << table->index(row, 0).data(BuildHistoryTableModel::RecordIdRole).toUuid();
    QList<QUuid> expected;
    for (const int row : view.listing().visibleRows)
        expected << view.listing().platformRecords.at(row)->id;
    EXPECT_EQ(shown, expected);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), added.id);
    EXPECT_FALSE(shown.contains(records.last().id));
    EXPECT_EQ(view.selectedRecordID(), std::optional(chosen));
    const QModelIndexList selected = view.table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data(BuildHistoryTableModel::RecordIdRole).toUuid(), chosen);
}

TEST_F(HistoryViewTest, ASearchThatHidesTheSelectedRowKeepsItsDetails) {
    const BuildRecord a = record(1, QStringLiteral("Alpha"));
    store.add(a);
    store.add(record(2, QStringLiteral("Beta")));
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.selectRecord(a.id);
    view.setSearchText(QStringLiteral("beta"));
    EXPECT_EQ(view.listing().visibleRows.size(), 1);
    EXPECT_FALSE(view.detailPane()->isHidden());
    EXPECT_EQ(view.detailPane()->content()->record.id, a.id);
    view.setSearchText(QString());
    store.remove({a.id}, false, false); // gone from the platform's records: the pane closes
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view.detailPane()->isHidden(); }));
}

TEST_F(HistoryViewTest, FileChecksRunAgainWhenTheProgramComesBack) {
    BuildRecord r = record(1);
    r.archivePath = temp.filePath(QStringLiteral("A.xcarchive"));
    QDir().mkpath(r.archivePath);
    store.add(r);
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.selectRecord(r.id);
    EXPECT_TRUE(view.effectiveFileFlags()->logExists); // assumed until checked
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.detailFileFlags().has_value(); }));
    EXPECT_FALSE(view.effectiveFileFlags()->logExists);
    EXPECT_TRUE(view.effectiveFileFlags()->archiveExists);
    QDir(r.archivePath).removeRecursively();
    view.bumpFileCheck();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !view.effectiveFileFlags()->archiveExists; }));
}

TEST_F(HistoryViewTest, TheFirstShowStartsExactlyOneLoad) {
    store.add(record(1));
    SyncWait::run(store.waitForPendingWrites());
    QSignalSpy loads(&store, &BuildHistoryStore::isLoadingChanged);
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.loadIfNeeded();
    view.loadIfNeeded(); // while loading: nothing more
    ASSERT_TRUE(TestSupport::waitUntil([&] { return store.hasLoaded(); }));
    view.loadIfNeeded();
    EXPECT_EQ(loads.count(), 2);
}

TEST(HistoryTableColumns, ABuildBelowTheFirstLookStillWidensItsColumn) {
    // Only the builds on top are measured at once; the widest version is below them, in the
    // builds measured afterwards, and a later pass of the same builds must not lose it.
    QList<BuildRecord> records;
    QList<int> rows;
    for (int i = 0; i <= BuildHistoryTable::measuredAtOnce + 10; ++i) {
        records << record(-i);
        records.last().version = QStringLiteral("1.0");
        rows << i;
    }
    records.last().version = QStringLiteral("12.345.6789-beta.10");
    records.last().build = QStringLiteral("987654321");
    const int widest =
        BuildHistoryTableModel::widthOf(records.last(), BuildHistoryTableModel::version, std::nullopt);
    BuildHistoryTable table;
    table.resize(1280, 600);
    table.setRecords(HistoryListing::forPlatform(records, AppPlatform::ios).platformRecords, {}, rows);
    table.fitColumns();
    const auto versionWidth = [&] { return table.horizontalHeader()->sectionSize(BuildHistoryTableModel::version); };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return versionWidth() == widest; })) << versionWidth() << " ≠ " << widest;
    table.fitColumns();
    EXPECT_EQ(versionWidth(), widest);
}

// A long project title is shortened in its chip, so the chips after it stay in view; the chip's
// tool tip names the whole project.
TEST_F(HistoryViewTest, ALongProjectTitleIsShortenedInItsChip) {
    const QString longTitle = QStringLiteral("Harbor Wallet Internal Quality Assurance Distribution · app");
    store.add(record(1, longTitle, AppPlatform::android));
    store.add(record(2, QStringLiteral("Ledger · app"), AppPlatform::android));
    BuildHistoryView view(AppPlatform::android, store, {});
    view.resize(1280, 860);
    view.show();
    QApplication::processEvents();
    HistoryChip *longChip = nullptr;
    HistoryChip *shortChip = nullptr;
    for (HistoryChip *chip : view.findChildren<HistoryChip *>()) {
        if (chip->property("projectName").toString() == longTitle) longChip = chip;
        if (chip->property("projectName").toString() == QStringLiteral("Ledger · app")) shortChip = chip;
    }
    ASSERT_TRUE(longChip && shortChip);
    EXPECT_NE(longChip->shownTitle(), longTitle);
    EXPECT_TRUE(longChip->shownTitle().contains(QChar(0x2026))) << longChip->shownTitle().toStdString();
    EXPECT_TRUE(longChip->shownTitle().endsWith(QStringLiteral("· app")));
    EXPECT_LE(longChip->sizeHint().width(), VeskTextScale::scaledHeight(180) + 60);
    EXPECT_TRUE(longChip->toolTip().contains(longTitle));
    EXPECT_EQ(shortChip->shownTitle(), QStringLiteral("Ledger · app"));
}

// A project that names itself with 60,000 combining marks (its target, version and file name too):
// the table, its chips and its detail draw what their lines hold, cut as a search cuts a run of
// marks, and its columns are measured from that.
TEST_F(HistoryViewTest, ARecordThatNamesItselfWithALongRunOfMarksShowsWhatItsLinesHold) {
    QString marks;
    for (int i = 0; i < 60000; ++i)
        marks += QChar(i % 2 ? 0x0323 : 0x0301);
    BuildRecord hostile = ios(1, marks + QStringLiteral("Sprout Garden · app"), Result::failed);
    hostile.target = marks + QStringLiteral("App");
    hostile.version = marks + QStringLiteral("2.0");
    hostile.variant = marks + QStringLiteral("release");
    hostile.artifactPath = QStringLiteral("/p/out/") + marks + QStringLiteral("Garden.ipa");
    hostile.error = StoredText(marks + QStringLiteral("서명에 실패했습니다"));
    store.add(hostile);
    store.add(ios(2, QStringLiteral("Ledger · app")));
    BuildHistoryView view(AppPlatform::ios, store, {});
    view.resize(1280, 860);
    view.show();
    view.selectRecord(hostile.id);
    QApplication::processEvents();
    qsizetype longest = 0;
    for (const ShownTexts::Run &run : ShownTexts::paintedRuns(&view))
        longest = std::max(longest, run.text.size());
    EXPECT_LT(longest, 400);
    for (HistoryChip *chip : view.findChildren<HistoryChip *>())
        EXPECT_LT(chip->shownTitle().size(), 200) << chip->property("projectName").toString().size();
    const QFontMetricsF metrics(BuildHistoryTableModel::fontOf(BuildHistoryTableModel::project));
    EXPECT_LT(BuildHistoryTableModel::widthOfText(metrics, hostile.title), int(TextCut::widestLine) + 100);
}

// An artifact moved to the Trash while the program stays in front (from its own cleanup, say)
// is marked gone in the detail without the program having to come back first.
TEST_F(HistoryViewTest, AnArtifactMovedAwayIsMarkedGone) {
    BuildRecord r = record(1, QStringLiteral("Mosaic"), AppPlatform::android);
    r.artifactPath = temp.filePath(QStringLiteral("out/Mosaic_1.0_1.apk"));
    TestSupport::writeFile(r.artifactPath, "apk");
    store.add(r);
    BuildHistoryView view(AppPlatform::android, store, {});
    view.selectRecord(r.id);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.detailFileFlags() && view.detailFileFlags()->artifactExists; }));
    ASSERT_TRUE(QFile::rename(r.artifactPath, temp.filePath(QStringLiteral("trashed.apk"))));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !view.effectiveFileFlags()->artifactExists; }));
    // Put back, it is offered again.
    ASSERT_TRUE(QFile::rename(temp.filePath(QStringLiteral("trashed.apk")), r.artifactPath));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return view.effectiveFileFlags()->artifactExists; }));
}
