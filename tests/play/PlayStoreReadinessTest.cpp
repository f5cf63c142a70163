// The home section's checklist and next action, and the tracks section's stages, release-form
// defaults and release checks.

#include "play/PlayStoreReadiness.h"
#include "support/DisplayLanguage.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using K = PlayStoreTrackStatus::Kind;

PlayStoreRelease readyRelease(K status, std::optional<double> fraction = std::nullopt, const char *code = "12") {
    return PlayStoreRelease{QString(), {QString::fromLatin1(code)}, PlayStoreTrackStatus::of(status), fraction, {}};
}

PlayStoreSnapshot readySnapshot() {
    PlayStoreSnapshot s;
    s.packageName = QStringLiteral("com.demo.app");
    for (const char *language : {"ko-KR", "en-US"}) {
        const QString code = QString::fromLatin1(language);
        s.listings << PlayStoreListing{code, {{PlayStoreField::title, QStringLiteral("Demo")},
                                              {PlayStoreField::shortDescription, QStringLiteral("short")},
                                              {PlayStoreField::fullDescription, QStringLiteral("long")}}};
        for (PlayStoreImageType type : {PlayStoreImageType::icon, PlayStoreImageType::featureGraphic, PlayStoreImageType::phoneScreenshots})
            s.images[code][type] = {PlayStoreImage{code + playStoreImageTypeKey(type), {}, {}, {}}};
    }
    s.tracks = {PlayStoreTrack{QStringLiteral("qa"), {readyRelease(K::completed)}},
                PlayStoreTrack{QStringLiteral("production"), {readyRelease(K::inProgress, 0.125)}}};
    s.bundles = {PlayStoreBundle{12, {}, {}}};
    return s;
}

QStringList readyDetails(const QList<PlayStoreSync::Check> &checks) {
    QStringList details;
    for (const PlayStoreSync::Check &c : checks)
        details << c.detail + (c.passed ? QStringLiteral(" ✓") : QString());
    return details;
}

} // namespace

TEST(PlayStoreReadiness, ChecklistOfAnEmptyAndOfAReadyApp) {
    PlayStoreSnapshot empty;
    empty.packageName = QStringLiteral("com.demo.app");
    EXPECT_EQ(readyDetails(PlayStoreSync::checklist(empty, nullptr, 0)),
              (QStringList{"스토어 설명이 없음", "언어 없음 ✓", "언어 없음 ✓", "언어 없음 ✓", "모든 언어 ✓", "모든 언어 ✓",
                           "모든 언어 ✓", "없음", "없음", "남은 변경 없음 ✓", "없음 ✓"}));

    PlayStoreSnapshot s = readySnapshot();
    s.images[QStringLiteral("en-US")].remove(PlayStoreImageType::icon);
    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(s, s.fetchedAt);
    draft.setText(QStringLiteral("  "), QStringLiteral("en-US"), PlayStoreField::title);
    draft.addLanguage(QStringLiteral("ja-JP"), std::nullopt);
    const QList<PlayStoreSync::Check> checks = PlayStoreSync::checklist(s, &draft, 4);
    ASSERT_EQ(checks.size(), 11);
    EXPECT_EQ(readyDetails(checks),
              (QStringList{"ko-KR ✓", "en-US", "2개 언어 ✓", "2개 언어 ✓", "en-US", "모든 언어 ✓", "모든 언어 ✓",
                           "1개 트랙 ✓", "단계적 출시 13% ✓", "적용하지 않은 변경 2개", "4개"}));
    EXPECT_TRUE(checks[10].optional);
    EXPECT_FALSE(checks[8].optional);
    // Before the reviews were read, none loaded is not none unanswered.
    const PlayStoreSync::Check unread = PlayStoreSync::checklist(s, &draft, std::nullopt).at(10);
    EXPECT_EQ(unread.detail, QStringLiteral("아직 읽지 않음"));
    EXPECT_FALSE(unread.passed);
    EXPECT_TRUE(PlayStoreSync::checklist(s, &draft, 0).at(10).passed);
    EXPECT_FALSE(playStoreIsFullDescriptionBlank(s, QStringLiteral("ja-JP")));
    s.listings[0].texts[PlayStoreField::fullDescription] = QStringLiteral("\n\r\n");
    EXPECT_TRUE(playStoreIsFullDescriptionBlank(s, QStringLiteral("ko-KR")));
}

// Each row's "none" agrees with the row it stands in, where a language makes it: Spanish counts
// testing tracks (masculine) and a production release and reviews (feminine).
TEST(PlayStoreReadiness, EachRowSaysNoneInItsOwnWords) {
    PlayStoreSnapshot empty;
    empty.packageName = QStringLiteral("com.demo.app");
    const struct {
        const char *language;
        QStringList rows; // testing tracks, production, unanswered reviews: "title: detail"
    } cases[] = {
        {"es", {"Canales de prueba con versión: Ninguno", "Versión en producción: Ninguna", "Reseñas sin responder: Ninguna"}},
        {"en", {"Testing track release: None", "Production release: None", "Unanswered reviews: None"}},
        {"ko", {"테스트 트랙 배포: 없음", "프로덕션 배포: 없음", "답하지 않은 리뷰: 없음"}},
    };
    for (const auto &c : cases) {
        const TestSupport::DisplayLanguage language{QString::fromLatin1(c.language)};
        const QList<PlayStoreSync::Check> checks = PlayStoreSync::checklist(empty, nullptr, 0);
        ASSERT_EQ(checks.size(), 11);
        QStringList rows;
        for (int i : {7, 8, 10}) rows << checks[i].title + QStringLiteral(": ") + checks[i].detail;
        EXPECT_EQ(rows, c.rows) << c.language << ": " << rows.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(PlayStoreReadiness, NextActionTakesTheFirstThatHolds) {
    using A = PlayStoreNextAction::Kind;
    PlayStoreSnapshot empty;
    EXPECT_EQ(PlayStoreNextAction::next(empty, nullptr, 0).kind, A::storeText);

    PlayStoreSnapshot s = readySnapshot();
    const PlayStoreNextAction rollout = PlayStoreNextAction::next(s, nullptr, 3);
    EXPECT_EQ(rollout.kind, A::stagedRollout);
    EXPECT_EQ(rollout.title, QStringLiteral("단계적 출시 13% 입니다"))
        << "rounded as the history and the tracks show it";
    s.tracks[1].releases = {readyRelease(K::completed)};
    EXPECT_EQ(PlayStoreNextAction::next(s, nullptr, 3).title, QStringLiteral("답하지 않은 리뷰 3개"));
    const PlayStoreNextAction done = PlayStoreNextAction::next(s, nullptr, 0);
    EXPECT_EQ(done.kind, A::released);
    EXPECT_FALSE(done.actionTitle);
    s.tracks[0].releases = {readyRelease(K::halted)};
    EXPECT_EQ(PlayStoreNextAction::next(s, nullptr, 0).kind, A::testRelease) << "a halted release does not count";

    PlayStoreDraft draft = PlayStoreDraft::fromSnapshot(s, s.fetchedAt);
    draft.setText(QString(31, QLatin1Char('x')), QStringLiteral("ko-KR"), PlayStoreField::title);
    EXPECT_EQ(PlayStoreNextAction::next(s, &draft, 0).kind, A::testRelease) << "problems alone are no change to apply";
    draft.setText(QStringLiteral("새 이름"), QStringLiteral("ko-KR"), PlayStoreField::title);
    const PlayStoreNextAction apply = PlayStoreNextAction::next(s, &draft, 0);
    EXPECT_EQ(apply.kind, A::applyChanges);
    EXPECT_EQ(apply.title, QStringLiteral("고친 내용 1개를 적용하세요"));
}

TEST(PlayStoreReadiness, StagesDefaultsAndReleaseChecks) {
    PlayStoreSnapshot s = readySnapshot();
    s.tracks.clear();
    for (const char *name : {"beta", "closed-b", "Closed-a", "production", "qa"})
        s.tracks << PlayStoreTrack{QString::fromLatin1(name), {}};
    const QList<PlayStoreTrackChoice> stages = playStoreTrackStages(&s);
    QStringList names;
    for (const PlayStoreTrackChoice &stage : stages)
        names << stage.trackName();
    EXPECT_EQ(names, (QStringList{"qa", "Closed-a", "closed-b", "beta", "production"}));
    EXPECT_TRUE(playStoreTrackStages(nullptr).isEmpty());

    const PlayStoreTrack staged{QStringLiteral("production"),
                                {readyRelease(K::halted), readyRelease(K::completed, std::nullopt, "7"), readyRelease(K::inProgress, 0.25)}};
    EXPECT_EQ(staged.liveRelease()->versionCodes, QStringList{"7"});
    EXPECT_FALSE(staged.draftRelease());
    const PlayStoreTrack rolling{QStringLiteral("beta"), {readyRelease(K::inProgress, 0.25)}};
    EXPECT_EQ(releaseFormDefaults(&rolling, nullptr), (PlayStoreReleaseFormDefaults{"12", PlayStoreTrackStatus::of(K::inProgress), 0.25}));
    const PlayStoreBundle bundle{40, {}, {}};
    EXPECT_EQ(releaseFormDefaults(&staged, &bundle), (PlayStoreReleaseFormDefaults{"40", PlayStoreTrackStatus::of(K::inProgress), 0.1}));
    EXPECT_EQ(releaseFormDefaults(nullptr, nullptr), (PlayStoreReleaseFormDefaults{"", PlayStoreTrackStatus::of(K::draft), std::nullopt}));
    // A running rollout starts the form on its own version, not on a newer bundle.
    const PlayStoreBundle newer{13, {}, {}};
    EXPECT_EQ(releaseFormDefaults(&rolling, &newer),
              (PlayStoreReleaseFormDefaults{"12", PlayStoreTrackStatus::of(K::inProgress), 0.25}));
    // A version of the running rollout names the whole release (several APKs stay together).
    PlayStoreRelease split = readyRelease(K::inProgress, 0.25);
    split.versionCodes = {QStringLiteral("12"), QStringLiteral("14")};
    const PlayStoreTrack twoCodes{QStringLiteral("production"), {split}};
    EXPECT_EQ(playStoreReleaseVersionCodes(QStringLiteral("14"), &twoCodes), (QStringList{"12", "14"}));
    EXPECT_EQ(playStoreReleaseVersionCodes(QStringLiteral("13"), &twoCodes), QStringList{"13"});
    EXPECT_EQ(playStoreReleaseVersionCodes(QStringLiteral("7"), &staged), QStringList{"7"})
        << "a completed release is no rollout";

    s = readySnapshot();
    const auto problem = [&](const char *code, K status, std::optional<double> fraction, const char *track = "qa") {
        PlayStoreReleaseDraft d{s.packageName, QString::fromLatin1(track), {QString::fromLatin1(code)}, PlayStoreTrackStatus::of(status),
                                fraction, {}, {}, {}};
        return playStoreReleaseProblem(d, s).value_or(QString());
    };
    EXPECT_EQ(problem(" 12 ", K::completed, std::nullopt), QStringLiteral("이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요."));
    EXPECT_EQ(problem("  ", K::completed, std::nullopt), QStringLiteral("올릴 버전을 고르세요."));
    EXPECT_EQ(problem("12", K::inProgress, 1.0), QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다."));
    EXPECT_EQ(problem("12", K::inProgress, 0.0), QStringLiteral("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다."));
    EXPECT_EQ(problem("12", K::inProgress, std::nullopt), QString());
    EXPECT_EQ(problem("12", K::halted, std::nullopt), QString()) << "qa's only release is completed";
    EXPECT_EQ(problem("12", K::halted, std::nullopt, "beta"), QStringLiteral("배포 중인 릴리스가 없어 중단할 것이 없습니다."));
    PlayStoreReleaseDraft none{s.packageName, QStringLiteral("qa"), {}, PlayStoreTrackStatus::of(K::completed), {}, {}, {}, {}};
    EXPECT_EQ(playStoreReleaseProblem(none, s), QStringLiteral("올릴 버전을 고르세요."));
}
