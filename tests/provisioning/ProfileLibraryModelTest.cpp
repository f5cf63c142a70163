#include "provisioning/ProfileLibraryModel.h"

#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace {

IPAProvisioningProfile listedProfile(const QString &uuid, const QString &appID = QStringLiteral("ABCDE12345.com.acme.app")) {
    IPAProvisioningProfile p;
    p.uuid = uuid;
    p.name = QStringLiteral("Profile ") + uuid;
    p.teamID = QStringLiteral("ABCDE12345");
    p.teamName = QStringLiteral("Acme");
    p.applicationIdentifier = appID;
    p.deviceCount = 2; // ad hoc unless a test says otherwise
    return p;
}

QStringList uuidsOf(const QList<IPAProvisioningProfile> &profiles) {
    QStringList list;
    for (const auto &p : profiles)
        list << p.uuid;
    return list;
}

} // namespace

// The date filters follow the local calendar: each row is checked in two zones whose day
// boundaries lie far apart, with now and the dates written in that zone's local time.
TEST(ProfileLibraryModel, StatusClassificationAtItsBoundaries) {
    struct Case {
        const char *what;
        std::optional<qint64> createdOffset;  // seconds from now
        bool hasExpiry;
        int expiryDayOffset; // calendar days from today
        QTime expiryTime;
        bool isNew, valid, expiringSoon, expired;
    };
    const Case cases[] = {
        {"created 6d23h ago", -(6 * 86400 + 23 * 3600), false, 0, {}, true, true, false, false},
        {"created 23h ahead", 23 * 3600, false, 0, {}, true, true, false, false},
        {"created 7d+1s ago", -(7 * 86400 + 1), false, 0, {}, false, true, false, false},
        {"created exactly 7d ago", -(7 * 86400), false, 0, {}, true, true, false, false},
        {"created 1d+1s ahead", 86400 + 1, false, 0, {}, false, true, false, false},
        {"no dates", std::nullopt, false, 0, {}, false, true, false, false},
        {"expires later today", std::nullopt, true, 0, QTime(23, 59), false, true, true, false},
        {"expired earlier today", std::nullopt, true, 0, QTime(0, 1), false, false, false, true},
        {"expires in 30 days", std::nullopt, true, 30, QTime(0, 1), false, true, true, false},
        {"expires in 31 days", std::nullopt, true, 31, QTime(0, 1), false, true, false, false},
    };
    for (const char *zone : {"Asia/Seoul", "America/Los_Angeles"}) {
        const ScopedTimeZone scoped(zone);
        const QDateTime now(QDate(2026, 3, 10), QTime(12, 0)); // local noon
        for (const Case &c : cases) {
            IPAProvisioningProfile p = listedProfile(QStringLiteral("U"));
            if (c.createdOffset)
                p.creationDate = now.addSecs(*c.createdOffset);
            if (c.hasExpiry)
                p.expirationDate = QDateTime(now.date().addDays(c.expiryDayOffset), c.expiryTime);
            const QList<IPAProvisioningProfile> one{p};
            const std::string label = std::string(zone) + ": " + c.what;
            EXPECT_EQ(ProfileLibraryModel::passes(ProfileFilter::new_, p, now, {}), c.isNew) << label;
            EXPECT_EQ(ProfileLibraryModel::passes(ProfileFilter::valid, p, now, {}), c.valid) << label;
            EXPECT_EQ(ProfileLibraryModel::passes(ProfileFilter::expiringSoon, p, now, {}), c.expiringSoon) << label;
            EXPECT_EQ(ProfileLibraryModel::passes(ProfileFilter::expired, p, now, {}), c.expired) << label;
            EXPECT_EQ(ProfileLibraryModel::newCount(one, now), c.isNew ? 1 : 0) << label;
            EXPECT_EQ(ProfileLibraryModel::validCount(one, now), c.valid ? 1 : 0) << label;
            EXPECT_EQ(ProfileLibraryModel::expiringSoonCount(one, now), c.expiringSoon ? 1 : 0) << label;
            EXPECT_EQ(ProfileLibraryModel::expiredCount(one, now), c.expired ? 1 : 0) << label;
            EXPECT_EQ(ProfilePackageGroup({QStringLiteral("k"), one}).hasExpiringSoon(now), c.expiringSoon) << label;
        }
    }
}

TEST(ProfileLibraryModel, FilterRawValuesAndTitles) {
    EXPECT_EQ(ProfileFilters::rawValue(ProfileFilter::expired), QStringLiteral("만료"));
    EXPECT_EQ(ProfileFilters::title(ProfileFilter::expired), QStringLiteral("만료됨"));
    for (ProfileFilter f : ProfileFilters::allCases())
        EXPECT_EQ(ProfileFilters::fromRawValue(ProfileFilters::rawValue(f)), f);
    EXPECT_EQ(ProfileFilters::fromRawValue(QStringLiteral("만료됨")), std::nullopt);
}

TEST(ProfileLibraryModel, TeamSummaries) {
    EXPECT_EQ(ProfileLibraryModel::teamSummaries({}), (QList<TeamSummary>{{QString(), QStringLiteral("전체"), 0, false}}));
    auto unnamed = listedProfile(QStringLiteral("1"));
    unnamed.teamName.clear();
    auto named = listedProfile(QStringLiteral("2"));
    named.teamName = QStringLiteral("Second name");
    auto blank = listedProfile(QStringLiteral("3"));
    blank.teamID = QStringLiteral("  ");
    auto wildcardAllDevices = listedProfile(QStringLiteral("4"), QStringLiteral("ZTEAM00001.*"));
    wildcardAllDevices.teamID = QStringLiteral("ZTEAM00001");
    wildcardAllDevices.teamName.clear();
    wildcardAllDevices.provisionsAllDevices = true;
    const auto summaries = ProfileLibraryModel::teamSummaries({unnamed, named, blank, wildcardAllDevices});
    EXPECT_EQ(summaries, (QList<TeamSummary>{{QString(), QStringLiteral("전체"), 4, false},
                                             {QStringLiteral("ABCDE12345"), QStringLiteral("Second name"), 2, false},
                                             {QStringLiteral("ZTEAM00001"), QString(), 1, false}}));
    EXPECT_EQ(summaries[2].title(), QStringLiteral("ZTEAM00001"));
    EXPECT_EQ(summaries[0].title(), QStringLiteral("전체"));
}

TEST(ProfileLibraryModel, DuplicatesShareTeamAppIDAndKindUnderAnotherUUID) {
    auto a = listedProfile(QStringLiteral("AAAA"));
    auto b = listedProfile(QStringLiteral("BBBB"));
    auto sameUUIDOtherCase = listedProfile(QStringLiteral("aaaa"));
    auto otherTeam = listedProfile(QStringLiteral("CCCC"), QStringLiteral("ZTEAM00001.com.acme.app"));
    otherTeam.teamID = QStringLiteral("ZTEAM00001");
    auto otherTeamTwin = otherTeam;
    otherTeamTwin.uuid = QStringLiteral("cccc");
    auto noAppID = listedProfile(QStringLiteral("DDDD"), QString());
    const auto keys = ProfileLibraryModel::duplicateKeys({a, b, sameUUIDOtherCase, otherTeam, otherTeamTwin, noAppID});
    EXPECT_EQ(keys, (QSet<QString>{QStringLiteral("ABCDE12345|ABCDE12345.com.acme.app|adHoc")}));
    EXPECT_EQ(ProfileLibraryModel::duplicateKey(noAppID), QStringLiteral("ABCDE12345|Profile DDDD|adHoc"));
    EXPECT_EQ(ProfileLibraryModel::groupKey(noAppID), QStringLiteral("DDDD"));
    EXPECT_FALSE(ProfileLibraryModel::duplicateKeys({a, sameUUIDOtherCase}).contains(ProfileLibraryModel::duplicateKey(a)));
}

TEST(ProfileLibraryModel, SearchCoversTheSixTextsThenTheDevices) {
    const auto p = listedProfile(QStringLiteral("6F1C"));
    const QString haystack = QStringLiteral("00008030-001a2b3c4d5e6f7a 00008101-000000000000001e");
    const struct {
        QString query;
        bool withHaystack;
        bool matches;
    } cases[] = {
        {QStringLiteral("  acme  "), false, true},
        {QStringLiteral("   "), false, true},
        {QStringLiteral("com.ACME"), false, true},
        {QStringLiteral("6f1c acme"), false, false},
        {QStringLiteral("app ABCDE"), false, true}, // across the blank between App ID and team ID
        {QStringLiteral("00008030-001A2B3C4D5E6F7A"), false, false},
        {QStringLiteral("00008030-001A2B3C4D5E6F7A"), true, true},
        {QStringLiteral("ffff"), true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProfileLibraryModel::matchesSearch(p, c.query, c.withHaystack ? &haystack : nullptr), c.matches)
            << c.query.toStdString();
}

TEST(ProfileLibraryModel, ListFiltersSearchesAndGroupsByPackage) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    auto appOne = listedProfile(QStringLiteral("1"));
    auto other = listedProfile(QStringLiteral("2"), QStringLiteral("ABCDE12345.com.acme.other"));
    auto appTwo = listedProfile(QStringLiteral("3"));
    appTwo.getTaskAllow = true;
    auto foreign = listedProfile(QStringLiteral("4"));
    foreign.teamID = QStringLiteral("ZTEAM00001");
    const QList<IPAProvisioningProfile> all{other, appOne, appTwo, foreign};

    ProfileListChoices choices;
    auto list = ProfileLibraryModel::computeList(all, {}, choices, now, {});
    ASSERT_EQ(list.groups.size(), 2);
    EXPECT_EQ(list.groups[0].id, QStringLiteral("ABCDE12345.com.acme.app"));
    EXPECT_EQ(uuidsOf(list.groups[0].profiles), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));

    choices.teamID = QStringLiteral("ABCDE12345");
    choices.certKindRaw = QStringLiteral("development");
    list = ProfileLibraryModel::computeList(all, {}, choices, now, {});
    EXPECT_EQ(uuidsOf(list.visible), QStringList{QStringLiteral("3")});

    choices.certKindRaw = QStringLiteral("no kind"); // means every kind in the list
    choices.searchText = QStringLiteral("other");
    list = ProfileLibraryModel::computeList(all, {}, choices, now, {});
    EXPECT_EQ(uuidsOf(list.filtered).size(), 3);
    EXPECT_EQ(uuidsOf(list.visible), QStringList{QStringLiteral("2")});

    EXPECT_EQ(ProfileLibraryModel::profileCount(all, QStringLiteral("ABCDE12345"), QString()), 3);
    EXPECT_EQ(ProfileLibraryModel::profileCount(all, QStringLiteral("ABCDE12345"), QStringLiteral("adHoc")), 2);
    EXPECT_EQ(ProfileLibraryModel::profileCount(all, QString(), QStringLiteral("no kind")), 0);
}

TEST(ProfileLibraryModel, AKeystrokeSearchesTheFilteredListItWasGivenAndNothingElse) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    const auto appOne = listedProfile(QStringLiteral("1"));
    auto foreign = listedProfile(QStringLiteral("2"));
    foreign.teamID = QStringLiteral("ZTEAM00001");
    const QList<IPAProvisioningProfile> all{appOne, foreign};
    ProfileListChoices choices;
    choices.teamID = QStringLiteral("ABCDE12345");
    ListCacheKey key{1, 1, choices.teamID, QString(), ProfileFilter::all, QString(), 7};
    const ListCache before = ProfileLibraryModel::computeList(all, {}, choices, now, key);
    ASSERT_EQ(uuidsOf(before.filtered), QStringList{QStringLiteral("1")});

    // Only the search differs: the filtered profiles of the list before are searched again.
    choices.searchText = key.searchText = QStringLiteral("profile");
    ListCache list = ProfileLibraryModel::computeList(all, {}, choices, now, key, &before);
    EXPECT_EQ(uuidsOf(list.filtered), QStringList{QStringLiteral("1")});
    EXPECT_EQ(uuidsOf(list.visible), QStringList{QStringLiteral("1")});

    // Anything else differs (team, kind, status, revisions, minute): filtered from every profile.
    const struct {
        const char *name;
        void (*change)(ListCacheKey &);
    } changes[] = {
        {"profiles", [](ListCacheKey &k) { ++k.profilesRevision; }},
        {"details", [](ListCacheKey &k) { ++k.detailsRevision; }},
        {"team", [](ListCacheKey &k) { k.teamID.clear(); }},
        {"kind", [](ListCacheKey &k) { k.certKindRaw = QStringLiteral("development"); }},
        {"status", [](ListCacheKey &k) { k.filter = ProfileFilter::valid; }},
        {"minute", [](ListCacheKey &k) { ++k.minute; }},
    };
    choices.teamID.clear();
    for (const auto &c : changes) {
        ListCacheKey changed = key;
        c.change(changed);
        list = ProfileLibraryModel::computeList(all, {}, choices, now, changed, &before);
        EXPECT_EQ(uuidsOf(list.filtered), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << c.name;
    }
}

TEST(ProfileLibraryModel, PackageFacts) {
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    auto wildcard = listedProfile(QStringLiteral("W"), QStringLiteral("ABCDE12345.*"));
    wildcard.appIDName.clear();
    EXPECT_EQ(ProfilePackageGroup({wildcard.applicationIdentifier, {wildcard}}).title(), QStringLiteral("Profile W"));
    EXPECT_EQ(ProfilePackageGroup({QStringLiteral("key"), {}}).title(), QStringLiteral("key"));

    auto expired = listedProfile(QStringLiteral("E"));
    expired.expirationDate = now.addDays(-3);
    auto later = listedProfile(QStringLiteral("L"));
    later.expirationDate = now.addDays(90);
    auto sooner = listedProfile(QStringLiteral("S"));
    sooner.expirationDate = now.addDays(20);
    auto undated = listedProfile(QStringLiteral("U"));
    const ProfilePackageGroup group{QStringLiteral("k"), {undated, expired, later, sooner}};
    EXPECT_EQ(group.nearestExpiry(now), sooner.expirationDate);
    EXPECT_EQ(ProfilePackageGroup({QStringLiteral("k"), {expired}}).nearestExpiry(now), expired.expirationDate);
    EXPECT_EQ(ProfilePackageGroup({QStringLiteral("k"), {undated}}).expiryText(now), QStringLiteral("—"));
    EXPECT_EQ(group.profilesByKind().size(), 1);
    EXPECT_EQ(uuidsOf(group.profilesByKind()[0].second),
              (QStringList{QStringLiteral("L"), QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("U")}));

    auto noTeam = listedProfile(QStringLiteral("N"));
    noTeam.teamID.clear();
    noTeam.teamName.clear();
    auto namedLater = listedProfile(QStringLiteral("M"));
    namedLater.teamID.clear();
    EXPECT_EQ(ProfilePackageGroup({QStringLiteral("k"), {noTeam, namedLater}}).teamLabel(), QStringLiteral("Acme"));
    EXPECT_EQ(ProfilePackageGroup({QStringLiteral("k"), {noTeam}}).teamLabel(), QStringLiteral("—"));
    EXPECT_EQ(group.teamLabel(), QStringLiteral("Acme · ABCDE12345"));
}
