#include "HistoryTestUtil.h"

#include "history/DetailFileCheck.h"
#include "history/HistoryDeletion.h"
#include "history/HistoryListing.h"
#include "history/HistoryTexts.h"
#include "platform/ByteCountText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <limits>

using HistoryTest::record;
using Result = BuildRecord::Result;

namespace {
BuildRecord sized(int minutes, std::optional<qint64> size, const QString &title = QStringLiteral("App")) {
    BuildRecord r = record(minutes, title);
    r.artifactSize = size;
    return r;
}
} // namespace

// ---- Series statistics --------------------------------------------------------------------------

TEST(HistorySeries, SizeDeltasCompareWithTheLastSizedEarlierBuild) {
    EXPECT_TRUE(BuildRecord::sizeDeltas(QList<BuildRecord>()).isEmpty());

    const BuildRecord a = sized(1, 100), b = sized(2, 150), c = sized(3, 120), d = sized(4, 120);
    auto deltas = BuildRecord::sizeDeltas({c, a, d, b}); // any input order
    EXPECT_FALSE(deltas.contains(a.id));
    EXPECT_EQ(deltas.value(b.id), 50);
    EXPECT_EQ(deltas.value(c.id), -30);
    EXPECT_EQ(deltas.value(d.id), 0);

    const BuildRecord e = sized(1, 100), f = sized(2, std::nullopt), g = sized(3, 130);
    deltas = BuildRecord::sizeDeltas({e, f, g});
    EXPECT_EQ(deltas.size(), 1);
    EXPECT_EQ(deltas.value(g.id), 30);

    // Two builds finishing at one instant are each compared with the build before them; the
    // next build is compared with the one of them that comes last in input order.
    const BuildRecord base = sized(1, 100), x = sized(2, 110), y = sized(2, 90), next = sized(3, 95);
    deltas = BuildRecord::sizeDeltas({base, x, y, next});
    EXPECT_EQ(deltas.value(x.id), 10);
    EXPECT_EQ(deltas.value(y.id), -10);
    EXPECT_EQ(deltas.value(next.id), 5);

    BuildRecord otherMethod = sized(5, 500);
    otherMethod.method = QStringLiteral("ad-hoc");
    deltas = BuildRecord::sizeDeltas({base, otherMethod});
    EXPECT_TRUE(deltas.isEmpty());

    const BuildRecord huge = sized(1, std::numeric_limits<qint64>::max()), tiny = sized(2, 0);
    const BuildRecord negativeHuge = sized(3, std::numeric_limits<qint64>::max());
    deltas = BuildRecord::sizeDeltas({huge, tiny, negativeHuge});
    EXPECT_EQ(deltas.value(tiny.id), -std::numeric_limits<qint64>::max());
    EXPECT_EQ(deltas.value(negativeHuge.id), std::numeric_limits<qint64>::max());
}

TEST(HistorySeries, AverageDurationCountsPlausibleSuccessesOfTheTarget) {
    auto with = [](const QString &target, Result result, std::optional<double> duration) {
        BuildRecord r = record(1, QStringLiteral("App"));
        r.target = target;
        r.result = result;
        r.duration = duration;
        return r;
    };
    const QString app = QStringLiteral("App"), other = QStringLiteral("Other");
    EXPECT_FALSE(BuildRecord::averageDuration(QStringLiteral("/p/App"), app, {}));
    QList<BuildRecord> ignored = {with(app, Result::failed, 10),  with(app, Result::cancelled, 10),
                                  with(other, Result::succeeded, 10), with(app, Result::succeeded, 2592001),
                                  with(app, Result::succeeded, -1), with(app, Result::succeeded, std::nullopt)};
    EXPECT_FALSE(BuildRecord::averageDuration(QStringLiteral("/p/App"), app, ignored));
    BuildRecord variant = with(app, Result::succeeded, 30);
    variant.variant = QStringLiteral("debug");
    ignored << with(app, Result::succeeded, 2592000) << variant;
    EXPECT_DOUBLE_EQ(*BuildRecord::averageDuration(QStringLiteral("/p/App"), app, ignored), (2592000.0 + 30) / 2);
}

// ---- Texts --------------------------------------------------------------------------------------

// The job queue's upload row and the history's detail show an upload's summary the same way.
TEST(HistoryTexts, UploadSummaryTextRewritesOnlyWellFormedPlaySummaries) {
    const struct {
        QString in;
        bool googlePlay;
        QString out;
    } cases[] = {
        {"Play qa · versionCode 42 · inProgress", true, "qa 트랙 · versionCode 42 · 단계적 출시"},
        {"Play qa · versionCode 42 · halted", true, "qa 트랙 · versionCode 42 · 중단"},
        {"Play beta · versionCode 7 · rolledBack", true, "beta 트랙 · versionCode 7 · rolledBack"},
        {"Play  · versionCode 7 · draft", true, "Play · versionCode 7 · 초안"},
        {"Play qa · versionCode 7 · draft · x", true, "Play qa · versionCode 7 · draft · x"},
        {"Play qa · versionCode7 · draft", true, "Play qa · versionCode7 · draft"},
        {"Play qa · versionCode 7 · draft", false, "Play qa · versionCode 7 · draft"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(uploadSummaryText(c.in, c.googlePlay), c.out) << c.in.toStdString();
}

TEST(HistoryTexts, DurationsDatesAndSizeChanges) {
    const struct {
        std::optional<double> seconds;
        const char *text;
    } durations[] = {{std::nullopt, "—"}, {-1, "—"}, {INFINITY, "—"}, {NAN, "—"}, {0, "0:00"}, {59.4, "0:59"},
                     {59.5, "1:00"},     {125, "2:05"}, {3599.6, "1:00:00"}, {25 * 3600 + 61, "25:01:01"},
                     {100 * 3600, "100:00:00"}};
    for (const auto &c : durations)
        EXPECT_EQ(BuildRecord::durationText(c.seconds), QString::fromUtf8(c.text)) << c.text;

    EXPECT_EQ(historyDateText(std::nullopt), QStringLiteral("—"));
    const QDateTime local(QDate(2024, 3, 4), QTime(9, 5, 59, 900));
    EXPECT_EQ(historyDateText(IsoDate::fromDateTime(local)), QStringLiteral("2024-03-04 09:05"));

    EXPECT_EQ(BuildRecord::sizeDeltaText(std::nullopt), QString());
    EXPECT_EQ(BuildRecord::sizeDeltaText(0), QStringLiteral("±0"));
    EXPECT_EQ(BuildRecord::sizeDeltaText(-1500), QStringLiteral("▼ −") + ByteCountText::file(1500));
    EXPECT_EQ(BuildRecord::sizeDeltaText(1200000), QStringLiteral("▲ +") + ByteCountText::file(1200000));
    EXPECT_EQ(BuildRecord::sizeDeltaText(std::numeric_limits<qint64>::min()),
              QStringLiteral("▼ −") + ByteCountText::file(std::numeric_limits<qint64>::max()));
}

TEST(HistoryTexts, SizeDeltasCarryTheirDirection) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    const struct {
        qint64 delta;
        const char *text;
    } deltas[] = {{-1500, "▼ −1.5 kB"}, {1'200'000, "▲ +1.2 MB"}, {std::numeric_limits<qint64>::min(), "▼ −9.2 EB"}};
    for (const auto &c : deltas)
        EXPECT_EQ(BuildRecord::sizeDeltaText(c.delta), QString::fromUtf8(c.text)) << c.delta;
    QLocale::setDefault(previous);
}

TEST(HistoryTexts, MarkdownTable) {
    EXPECT_EQ(BuildRecord::markdownTable({}, QStringLiteral("iOS 빌드 기록"), {}),
              QStringLiteral("## iOS 빌드 기록\n\n총 0건\n\n"
                             "| 결과 | 프로젝트 · 대상 | 변형/방식 | 버전 (빌드) | 시작 시각 | 소요 | 크기 | 산출물 파일명 |\n"
                             "| --- | --- | --- | --- | --- | --- | --- | --- |"));

    BuildRecord ok = record(1, QStringLiteral("A|B"));
    ok.variant = QStringLiteral("release");
    ok.method = QStringLiteral("apk");
    ok.version = QStringLiteral("1.2");
    ok.build = QStringLiteral("45");
    ok.duration = 125;
    ok.artifactSize = 2000;
    ok.artifactPath = QStringLiteral("/out/app\r\nx.apk");
    BuildRecord failed = record(2, QString());
    failed.result = Result::failed;
    failed.error = QStringLiteral("gradle\nfailed");
    BuildRecord unchanged = record(3, QStringLiteral("C"));
    unchanged.artifactSize = 2000;
    const QHash<QUuid, qint64> deltas = {{ok.id, 1000}, {unchanged.id, 0}};
    const QStringList lines = BuildRecord::markdownTable({ok, failed, unchanged}, QStringLiteral("T"), deltas).split(u'\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[2], QStringLiteral("총 3건"));
    EXPECT_EQ(lines[6], QStringLiteral("| 성공 | A\\|B | release · apk | 1.2 (45) | ") + historyDateText(ok.finishedAt) +
                            QStringLiteral(" | 2:05 | ") + ByteCountText::file(2000) + QStringLiteral(" ▲ +") +
                            ByteCountText::file(1000) + QStringLiteral(" | app x.apk |"));
    EXPECT_EQ(lines[7], QStringLiteral("| 실패 | - | - | — | ") + historyDateText(failed.finishedAt) +
                            QStringLiteral(" | — | — | gradle failed |"));
    EXPECT_TRUE(lines[8].contains(QStringLiteral(" | ") + ByteCountText::file(2000) + QStringLiteral(" | "))) << lines[8].toStdString();
}

TEST(HistoryTexts, VariantAndMethodLabels) {
    const struct {
        AppPlatform platform;
        const char *variant, *method, *label;
    } cases[] = {
        {AppPlatform::ios, "", "ad-hoc", "Ad Hoc"},
        {AppPlatform::ios, "", " app-store\t", "App Store"},
        {AppPlatform::ios, "", "custom", "custom"},
        {AppPlatform::ios, "Release", "development", "Release · Development"},
        {AppPlatform::android, "freeRelease", "freeRelease", "freeRelease"},
        {AppPlatform::android, "free·aab", "aab", "free·aab"},
        {AppPlatform::android, "release", "apk", "release · apk"},
        {AppPlatform::android, "", "apk", "apk"},
        {AppPlatform::android, "", "", ""},
    };
    for (const auto &c : cases) {
        BuildRecord r;
        r.platform = c.platform;
        r.variant = QString::fromUtf8(c.variant);
        r.method = QString::fromUtf8(c.method);
        EXPECT_EQ(historyVariantMethodLabel(r), QString::fromUtf8(c.label)) << c.variant << " / " << c.method;
    }
}

// ---- Listing ------------------------------------------------------------------------------------

TEST(HistoryListingTest, FiltersSearchesAndCounts) {
    auto make = [](const QString &title, Result result, AppPlatform platform = AppPlatform::ios) {
        BuildRecord r = record(1, title, platform);
        r.result = result;
        return r;
    };
    BuildRecord withError = make(QStringLiteral("Beta"), Result::failed);
    withError.error = QStringLiteral("Signing error");
    BuildRecord withFile = make(QStringLiteral("Alpha"), Result::succeeded);
    withFile.artifactPath = QStringLiteral("/out/Special.ipa");
    const QList<BuildRecord> store = {
        make(QStringLiteral("Alpha"), Result::succeeded), withError, make(QStringLiteral("Beta"), Result::failed),
        make(QStringLiteral("Beta"), Result::succeeded), make(QString(), Result::cancelled), withFile,
        make(QStringLiteral("Droid"), Result::succeeded, AppPlatform::android)};

    const struct {
        const char *name;
        HistoryListing::Filters filters;
        int searched, visible;
    } cases[] = {
        {"blank query is empty", {QStringLiteral(" \n\t"), {}, {}}, 6, 6},
        {"case-insensitive error", {QStringLiteral("ERROR"), {}, {}}, 1, 1},
        {"file name", {QStringLiteral("special"), {}, {}}, 1, 1},
        {"project filter beats query", {QStringLiteral("alpha"), {}, QStringLiteral("Beta")}, 0, 0},
        {"project filter", {QString(), {}, QStringLiteral("Beta")}, 3, 3},
        {"result filter", {QString(), Result::failed, QStringLiteral("Beta")}, 3, 2},
        {"gone project", {QString(), {}, QStringLiteral("Gone")}, 0, 0},
    };
    for (const auto &c : cases) {
        const HistoryListing listing = HistoryListing::compute(store, AppPlatform::ios, c.filters);
        EXPECT_EQ(listing.platformRecords.size(), 6) << c.name;
        EXPECT_EQ(listing.searchedRows.size(), c.searched) << c.name;
        EXPECT_EQ(listing.visibleRows.size(), c.visible) << c.name;
    }

    HistoryListing listing =
        HistoryListing::compute(store, AppPlatform::ios, {QString(), Result::failed, QStringLiteral("Beta")});
    EXPECT_EQ(listing.resultCount(std::nullopt), 3);
    EXPECT_EQ(listing.resultCount(Result::failed), 2);
    EXPECT_EQ(listing.projectNames, QStringList({"Alpha", "Beta"})); // no chip for an empty title
    EXPECT_EQ(listing.projectCount(QStringLiteral("Beta")), 3);

    listing = HistoryListing::compute(store, AppPlatform::ios, {QString(), {}, QStringLiteral("Bz")});
    EXPECT_EQ(listing.projectNames, QStringList({"Alpha", "Beta", "Bz"}));
    EXPECT_EQ(listing.projectCount(QStringLiteral("Bz")), 0);

    listing = HistoryListing::compute(store, AppPlatform::android, {});
    EXPECT_EQ(listing.projectNames, QStringList({"Droid"}));
    listing = HistoryListing::compute({}, AppPlatform::android, {});
    EXPECT_TRUE(listing.projectNames.isEmpty());
    EXPECT_EQ(listing.resultCount(Result::succeeded), 0);
}

// The search finds a title as typed, whatever the letters: a capital İ, a sharp s, a Korean name
// in a file name macOS stored decomposed.
TEST(HistoryListingTest, SearchFindsEveryScriptAsTyped) {
    BuildRecord istanbul = record(1, QStringLiteral("İstanbul"));
    BuildRecord third = record(2, QStringLiteral("İstanbul_3"));
    BuildRecord street = record(3, QStringLiteral("Straße"));
    BuildRecord korean = record(4, QStringLiteral("Ledger"));
    korean.artifactPath = QStringLiteral("/out/") + QStringLiteral("가계부").normalized(QString::NormalizationForm_D) +
                          QStringLiteral("-3.1.0.ipa");
    const QList<BuildRecord> store = {istanbul, third, street, korean};
    const struct {
        const char *typed;
        int found;
    } cases[] = {{"İstanbul", 2}, {"İstanbul_3", 1}, {"  İSTANBUL ", 2}, {"ß", 1}, {"STRASSE", 1}, {"가계부", 1}};
    for (const auto &c : cases) {
        const HistoryListing listing =
            HistoryListing::compute(store, AppPlatform::ios, {QString::fromUtf8(c.typed), {}, {}});
        EXPECT_EQ(listing.searchedRows.size(), c.found) << c.typed;
    }
}

// Taken again over the last listing, the platform's part is what a fresh listing of the new
// records would be, whatever happened between the two, and a record that stayed as it was is
// the one listed before, not a copy.
TEST(HistoryListingTest, ARelistedListingIsTheFreshOne) {
    const auto history = [](int count) {
        QList<BuildRecord> records;
        for (int i = 0; i < count; ++i) {
            BuildRecord r = sized(-i, 1000 + i, i % 3 ? QStringLiteral("Alpha") : QStringLiteral("Beta"));
            if (i % 4 == 3) r.platform = AppPlatform::android;
            records.append(r);
        }
        return records;
    };
    const QList<BuildRecord> before = history(120);
    const struct {
        const char *name;
        std::function<QList<BuildRecord>(QList<BuildRecord>)> change;
    } cases[] = {
        {"a build at the head, the oldest gone", [](QList<BuildRecord> r) {
             r.prepend(sized(1, 5000));
             r.removeLast();
             return r;
         }},
        {"another platform's build", [](QList<BuildRecord> r) {
             r.prepend(record(1, QStringLiteral("Droid"), AppPlatform::android));
             return r;
         }},
        {"a record changed in place", [](QList<BuildRecord> r) {
             r[10].artifactSize = 1;
             r[10].title = QStringLiteral("Gamma");
             return r;
         }},
        {"records taken out here and there", [](QList<BuildRecord> r) {
             r.remove(90, 5);
             r.remove(7);
             r.removeFirst();
             return r;
         }},
        {"a record moved to the head", [](QList<BuildRecord> r) {
             r.move(50, 0);
             return r;
         }},
        {"many records put between the others", [](QList<BuildRecord> r) {
             for (int i = 100; i > 0; --i)
                 r.insert(i, sized(-i, 7));
             return r;
         }},
        {"a record twice", [](QList<BuildRecord> r) {
             r.insert(30, r.at(20));
             return r;
         }},
        {"all gone", [](QList<BuildRecord>) { return QList<BuildRecord>(); }},
    };
    const auto recordsOf = [](const HistoryListing &listing) {
        QList<BuildRecord> records;
        for (const HistoryListing::Record &record : listing.platformRecords)
            records.append(*record);
        return records;
    };
    for (const auto &c : cases) {
        const QList<BuildRecord> after = c.change(before);
        const HistoryListing first = HistoryListing::forPlatform(before, AppPlatform::ios);
        HistoryListing listing = first;
        listing.relist(after, AppPlatform::ios);
        const HistoryListing fresh = HistoryListing::forPlatform(after, AppPlatform::ios);
        EXPECT_EQ(recordsOf(listing), recordsOf(fresh)) << c.name;
        EXPECT_EQ(listing.projectCounts, fresh.projectCounts) << c.name;
        EXPECT_EQ(listing.sizeDeltas, fresh.sizeDeltas) << c.name;
        QHash<QUuid, HistoryListing::Record> earlier;
        for (const HistoryListing::Record &record : first.platformRecords)
            earlier.insert(record->id, record);
        int kept = 0;
        for (const HistoryListing::Record &record : listing.platformRecords) {
            const HistoryListing::Record was = earlier.value(record->id);
            if (was && *was == *record) {
                EXPECT_EQ(was.get(), record.get()) << c.name;
                ++kept;
            }
        }
        EXPECT_EQ(kept > 0, !after.isEmpty()) << c.name;
    }
}

// ---- Deleting -----------------------------------------------------------------------------------

TEST(HistoryDeletionTest, DialogTextsAndChoices) {
    const QUuid id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    PendingDelete plain{id, false, QString()};
    EXPECT_EQ(PendingDelete::title(plain), QStringLiteral("기록을 삭제할까요?"));
    EXPECT_EQ(PendingDelete::message(plain), QStringLiteral("산출물과 로그 파일은 그대로 두고 목록에서만 지웁니다."));
    ASSERT_EQ(plain.actions().size(), 2);
    EXPECT_EQ(plain.actions()[0].role, PendingDelete::Role::cancel);
    EXPECT_EQ(plain.actions()[1].title, QStringLiteral("기록 삭제"));

    PendingDelete withLog{id, true, QStringLiteral("/A/App 2024.xcarchive")};
    EXPECT_EQ(PendingDelete::title(withLog), QStringLiteral("기록과 로그 파일을 삭제할까요?"));
    EXPECT_EQ(PendingDelete::message(withLog),
              QStringLiteral("산출물 파일은 지우지 않습니다. 저장된 전체 로그(logs/6F9619FF-8B86-D011-B42D-00C04FC964FF.log)만 "
                             "함께 삭제됩니다.\n아카이브(App 2024.xcarchive)도 지우려면 「아카이브도 삭제」를 누르세요."));
    const auto actions = withLog.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[1].title, QStringLiteral("로그와 함께 삭제"));
    EXPECT_EQ(actions[2].title, QStringLiteral("아카이브도 삭제"));
    EXPECT_EQ(actions[2].choice, PendingDelete::Choice::confirmWithArchive);
    EXPECT_EQ(PendingDelete::title(std::nullopt), QStringLiteral("기록을 삭제할까요?"));
    EXPECT_EQ(PendingDelete::message(std::nullopt), QString());
}

// ---- File checks --------------------------------------------------------------------------------

TEST(HistoryFileCheck, AssumesKnownPathsUntilItsOwnCheckArrives) {
    QTemporaryDir temp;
    BuildRecord r = record(1);
    r.artifactPath = temp.filePath(QStringLiteral("App.ipa"));
    r.archivePath = temp.filePath(QStringLiteral("App.xcarchive"));
    TestSupport::writeFile(r.artifactPath, "ipa");
    const DetailFileKey key = DetailFileKey::of(r, temp.filePath(QStringLiteral("logs/x.log")));

    const DetailFileFlags assumed = DetailFileFlags::effective(key, std::nullopt);
    EXPECT_TRUE(assumed.artifactExists && assumed.logExists && assumed.archiveExists);
    EXPECT_FALSE(assumed.metadataExists);

    const DetailFileFlags checked = DetailFileFlags::check(key);
    EXPECT_TRUE(checked.artifactExists);
    EXPECT_FALSE(checked.logExists || checked.archiveExists || checked.metadataExists);
    EXPECT_EQ(DetailFileFlags::effective(key, checked), checked);

    // Another record's result is never used.
    BuildRecord other = record(2);
    const DetailFileKey otherKey = DetailFileKey::of(other, QString());
    EXPECT_TRUE(DetailFileFlags::effective(otherKey, checked).logExists);
    EXPECT_FALSE(DetailFileFlags::effective(otherKey, checked).artifactExists);
}
