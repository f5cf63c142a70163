// An apply a quit or a kill cuts short, and the next start: what reached App Store Connect is
// recognised when the listing is read again, the history gets the line the apply never wrote,
// and the next apply sends only the rest, each picture once.

#include "ReleaseRig.h"
#include "platform/SyncWait.h"
#include "support/HeldAnswers.h"

#include <QDir>
#include <QDirIterator>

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
                                       QString path, QString localization, QString type, AppleConnectCredentials key) {
                return ++*calls == 1 ? first(path, localization, type, key) : plain(path, localization, type, key);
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
        EXPECT_EQ(next.history().appHistory().first().title, QStringLiteral("App Store Connect 에 일부 적용"));
        EXPECT_TRUE(next.history().appHistory().first().detail.contains(QStringLiteral("스크린샷 ko · p1.png")))
            << next.history().appHistory().first().detail.toStdString();
        EXPECT_TRUE(next.history().appHistory().first().detail.contains(QStringLiteral("텍스트 1개")))
            << next.history().appHistory().first().detail.toStdString();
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
