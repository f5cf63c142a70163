// The first-time checklist of a Google Play app: its steps and groups, what the app's data shows of
// a step, the console's address and the checks of a data-safety CSV.

#include "play/PlayStoreSetup.h"

#include <gtest/gtest.h>

namespace {

using PlayStoreSetup::State;
using PlayStoreSetup::Step;

PlayStoreTrack track(const QString &name, std::initializer_list<PlayStoreTrackStatus::Kind> statuses) {
    PlayStoreTrack t{name, {}};
    for (PlayStoreTrackStatus::Kind status : statuses) {
        PlayStoreRelease release;
        release.status.kind = status;
        t.releases << release;
    }
    return t;
}

PlayStoreSnapshot listedApp() {
    PlayStoreSnapshot snapshot;
    snapshot.packageName = QStringLiteral("com.demo.app");
    PlayStoreListing listing{QStringLiteral("ko-KR"), {}};
    listing.texts[PlayStoreField::title] = QStringLiteral("데모");
    listing.texts[PlayStoreField::shortDescription] = QStringLiteral("짧게");
    listing.texts[PlayStoreField::fullDescription] = QStringLiteral("길게");
    snapshot.listings << listing;
    PlayStoreImageMap images;
    images[PlayStoreImageType::icon] = {PlayStoreImage{QStringLiteral("i"), {}, {}, {}}};
    images[PlayStoreImageType::featureGraphic] = {PlayStoreImage{QStringLiteral("f"), {}, {}, {}}};
    images[PlayStoreImageType::phoneScreenshots] = {PlayStoreImage{QStringLiteral("p"), {}, {}, {}}};
    images[PlayStoreImageType::wearScreenshots] = {PlayStoreImage{QStringLiteral("w"), {}, {}, {}}};
    snapshot.images[QStringLiteral("ko-KR")] = images;
    return snapshot;
}

std::optional<State> automatic(Step step, const std::optional<PlayStoreSnapshot> &snapshot,
                               const std::optional<PlayStoreAppDetails> &details = std::nullopt, bool credentials = true) {
    return PlayStoreSetup::automaticState(step, snapshot, details, credentials);
}

} // namespace

TEST(PlayStoreSetup, StepsGroupsAndKeys) {
    EXPECT_EQ(PlayStoreSetup::allSteps().size(), 22);
    EXPECT_EQ(PlayStoreSetup::stepFromKey(QStringLiteral("healthApps")), Step::healthApps);
    EXPECT_EQ(PlayStoreSetup::stepFromKey(QStringLiteral("healthapps")), std::nullopt);
    EXPECT_EQ(PlayStoreSetup::stepFromKey(QString()), std::nullopt);
    QList<int> sizes;
    for (PlayStoreSetup::Group group : PlayStoreSetup::allGroups())
        sizes << int(PlayStoreSetup::stepsOf(group).size());
    EXPECT_EQ(sizes, (QList<int>{5, 12, 2, 3}));
    for (Step step : PlayStoreSetup::allSteps()) {
        EXPECT_EQ(PlayStoreSetup::stepFromKey(PlayStoreSetup::stepKey(step)), step);
        const PlayStoreSetup::Guide guide = PlayStoreSetup::guide(step);
        EXPECT_FALSE(guide.title.isEmpty() || guide.summary.isEmpty() || guide.location.isEmpty());
        EXPECT_FALSE(guide.prepare.isEmpty() || guide.notes.isEmpty() || guide.sources.isEmpty());
        for (const QString &note : guide.notes)
            EXPECT_FALSE(note.contains(QLatin1String("%1"))) << note.toStdString();
    }
    EXPECT_EQ(PlayStoreSetup::guide(Step::otherDeclarations).location,
              QStringLiteral("Play Console › 정책 및 프로그램 › 앱 콘텐츠 › 권한 선언 양식"));
    EXPECT_EQ(PlayStoreSetup::guide(Step::appSigning).terms.size(), 4);
}

TEST(PlayStoreSetup, AutomaticStatesFromTheAppsData) {
    for (Step step : PlayStoreSetup::allSteps())
        EXPECT_FALSE(automatic(step, std::nullopt, std::nullopt, false)) << PlayStoreSetup::stepKey(step).toStdString();
    const PlayStoreAppDetails withMail{QString(), QStringLiteral(" dev@demo.app "), QString(), QString()};
    for (Step step : PlayStoreSetup::allSteps())
        EXPECT_EQ(automatic(step, std::nullopt, withMail).has_value(), step == Step::categoryContact);
    EXPECT_EQ(automatic(Step::categoryContact, std::nullopt, withMail)->kind, State::Kind::partial);
    EXPECT_FALSE(automatic(Step::categoryContact, std::nullopt, PlayStoreAppDetails{{}, QStringLiteral(" \t"), {}, {}}));

    PlayStoreSnapshot app = listedApp();
    EXPECT_FALSE(automatic(Step::firstBundle, app));
    app.bundles << PlayStoreBundle{1, {}, {}};
    EXPECT_EQ(automatic(Step::firstBundle, app), State::autoDone(QStringLiteral("앱 번들 1개가 올라가 있습니다.")));
    EXPECT_FALSE(automatic(Step::connectThisApp, app, std::nullopt, false));

    using K = PlayStoreTrackStatus::Kind;
    struct Case {
        const char *what;
        QList<PlayStoreTrack> tracks;
        bool internal;
        std::optional<QString> closed; // the track the closed step names
        bool production;
    };
    const Case cases[] = {
        {"internal only", {track(QStringLiteral("internal"), {K::completed})}, true, std::nullopt, false},
        {"qa", {track(QStringLiteral("qa"), {K::draft})}, true, std::nullopt, false},
        {"alpha and beta",
         {track(QStringLiteral("beta"), {K::completed}), track(QStringLiteral("alpha"), {K::completed})},
         false, QStringLiteral("alpha"), false},
        {"empty closed track", {track(QStringLiteral("alpha"), {})}, false, std::nullopt, false},
        {"wear production in progress", {track(QStringLiteral("wear:production"), {K::inProgress})}, false, std::nullopt, false},
        {"production draft", {track(QStringLiteral("production"), {K::draft})}, false, std::nullopt, false},
        {"production completed", {track(QStringLiteral("production"), {K::draft, K::completed})}, false, std::nullopt, true},
    };
    for (const Case &c : cases) {
        app.tracks = c.tracks;
        EXPECT_EQ(automatic(Step::internalTesting, app).has_value(), c.internal) << c.what;
        const std::optional<State> closed = automatic(Step::closedTesting, app);
        EXPECT_EQ(closed.has_value(), c.closed.has_value()) << c.what;
        if (closed && c.closed) {
            EXPECT_TRUE(closed->text.contains(*c.closed)) << c.what;
        }
        EXPECT_EQ(automatic(Step::production, app).has_value(), c.production) << c.what;
    }
}

TEST(PlayStoreSetup, ListingGapsNameWhatTheFirstListingLacks) {
    PlayStoreSnapshot app = listedApp();
    EXPECT_TRUE(PlayStoreSetup::listingGaps(app).isEmpty());
    EXPECT_EQ(automatic(Step::storeListing, app)->kind, State::Kind::autoDone);

    app.listings[0].texts[PlayStoreField::title] = QStringLiteral("  \n");
    app.images[QStringLiteral("ko-KR")].remove(PlayStoreImageType::wearScreenshots);
    EXPECT_EQ(PlayStoreSetup::listingGaps(app), (QStringList{QStringLiteral("앱 이름"), QStringLiteral("스크린샷 1장 더")}));
    EXPECT_EQ(automatic(Step::storeListing, app), State::partial(QStringLiteral("남은 것: 앱 이름, 스크린샷 1장 더")));

    app.images.clear();
    EXPECT_EQ(PlayStoreSetup::listingGaps(app).mid(1),
              (QStringList{QStringLiteral("아이콘"), QStringLiteral("특징 그래픽"), QStringLiteral("스크린샷 2장 더")}));
    app.listings.clear();
    EXPECT_EQ(PlayStoreSetup::listingGaps(app), QStringList{QStringLiteral("기본 언어 등록정보")});
}

TEST(PlayStoreSetup, ConsoleAddressAndDataSafetyChecks) {
    const QString start = QStringLiteral("https://play.google.com/console");
    EXPECT_EQ(PlayStoreSetup::consoleURL(QStringLiteral(" com.demo.app\t"), true).toString(),
              QStringLiteral("https://play.google.com/console/developers/application/com.demo.app/overview"));
    EXPECT_EQ(PlayStoreSetup::consoleURL(QStringLiteral("com.demo.app"), false).toString(), start);
    EXPECT_EQ(PlayStoreSetup::consoleURL(QStringLiteral("   "), true).toString(), start);
    EXPECT_EQ(PlayStoreSetup::consoleURL(QStringLiteral("a/b?c"), true).path(QUrl::FullyEncoded),
              QStringLiteral("/console/developers/application/a%2Fb%3Fc/overview"));

    const QString problem = QStringLiteral("CSV 형식이 아닙니다. Play Console 「데이터 보안」 에서 내보낸 파일을 쓰세요.");
    struct Case {
        const char *csv;
        int lines;
        bool fine;
    };
    const Case cases[] = {
        {"Question,Answer\nq1,a1\n", 2, true},
        {"\n  \r\nQuestion,Answer\r\n\r\nq1,a1", 2, true},
        {"Question,Answer,More", 1, false},
        {"Question\nq1,a1", 2, false},
        {"", 0, false},
    };
    for (const Case &c : cases) {
        const QString csv = QString::fromUtf8(c.csv);
        EXPECT_EQ(PlayStoreSetup::dataSafetyLineCount(csv), c.lines) << c.csv;
        EXPECT_EQ(PlayStoreSetup::dataSafetyCSVProblem(csv), c.fine ? std::nullopt : std::optional<QString>(problem)) << c.csv;
    }
}
