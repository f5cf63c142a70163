#include "play/PlayStoreReadiness.h"

#include "play/PlayStoreHistory.h"

#include "base/TextRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct ReadyTr {
    Q_DECLARE_TR_FUNCTIONS(PlayStoreReadiness)
};

// The rollout share as the history and the tracks show it, so one release reads alike everywhere.
QString playRolloutText(const PlayStoreRelease &release) {
    return rolloutPercentText(release.userFraction.value_or(0));
}

const PlayStoreTrack *playFirstProduction(const PlayStoreSnapshot &snapshot) {
    for (const PlayStoreTrack &track : snapshot.tracks)
        if (PlayStoreTrackChoice::fromTrackName(track.name).kind == PlayStoreTrackChoice::Kind::production)
            return &track;
    return nullptr;
}

QStringList playLanguagesWithout(const PlayStoreSnapshot &snapshot, PlayStoreImageType type) {
    QStringList missing;
    for (const QString &language : snapshot.languages())
        if (snapshot.imagesOf(language, type).isEmpty())
            missing << language;
    return missing;
}

} // namespace

bool playStoreIsTextBlank(const PlayStoreSnapshot &snapshot, const QString &language, PlayStoreField field,
                          const PlayStoreDraft *draft) {
    QString text;
    if (draft)
        text = draft->value(language, field).value_or(QString());
    else if (const PlayStoreListing *listing = snapshot.listing(language))
        text = listing->texts.value(field);
    return TextRules::trimmed(text).isEmpty();
}

bool playStoreIsFullDescriptionBlank(const PlayStoreSnapshot &snapshot, const QString &language) {
    const PlayStoreListing *listing = snapshot.listing(language);
    return listing && TextRules::trimmed(listing->texts.value(PlayStoreField::fullDescription)).isEmpty();
}

namespace PlayStoreSync {

QList<Check> checklist(const PlayStoreSnapshot &snapshot, const PlayStoreDraft *draft,
                       std::optional<int> unansweredReviewCount) {
    QList<Check> items;
    const QStringList languages = snapshot.languages();
    const QString joiner = QStringLiteral(" · ");
    items << Check{ReadyTr::tr("기본 언어 설정"), languages.isEmpty() ? ReadyTr::tr("스토어 설명이 없음") : languages.first(),
                   !languages.isEmpty(), false};
    for (PlayStoreField field : {PlayStoreField::title, PlayStoreField::shortDescription, PlayStoreField::fullDescription}) {
        QStringList blank;
        for (const QString &language : languages)
            if (playStoreIsTextBlank(snapshot, language, field, draft))
                blank << language;
        const QString title = ReadyTr::tr("모든 언어에 %1").arg(playStoreFieldTitle(field));
        if (languages.isEmpty())
            items << Check{title, ReadyTr::tr("언어 없음"), true, false};
        else if (!blank.isEmpty())
            items << Check{title, blank.join(joiner), false, false};
        else
            items << Check{title, ReadyTr::tr("%n개 언어", nullptr, int(languages.size())), true, false};
    }
    const std::pair<PlayStoreImageType, QString> imageItems[] = {{PlayStoreImageType::icon, ReadyTr::tr("아이콘")},
                                                                 {PlayStoreImageType::featureGraphic, ReadyTr::tr("특징 그래픽")},
                                                                 {PlayStoreImageType::phoneScreenshots, ReadyTr::tr("휴대전화 스크린샷")}};
    for (const auto &[type, title] : imageItems) {
        const QStringList missing = playLanguagesWithout(snapshot, type);
        items << Check{title, missing.isEmpty() ? ReadyTr::tr("모든 언어") : missing.join(joiner), missing.isEmpty(), false};
    }
    int testTracks = 0;
    for (const PlayStoreTrack &track : snapshot.tracks)
        if (PlayStoreTrackChoice::fromTrackName(track.name).kind != PlayStoreTrackChoice::Kind::production && track.liveRelease())
            ++testTracks;
    // Each row's "none" is its own text: it agrees with the row's noun where a language asks it to.
    items << Check{ReadyTr::tr("테스트 트랙 배포"),
                   testTracks > 0 ? ReadyTr::tr("%n개 트랙", nullptr, int(testTracks)) : ReadyTr::tr("없음", "no testing track"),
                   testTracks > 0, true};
    const PlayStoreTrack *production = playFirstProduction(snapshot);
    const std::optional<PlayStoreRelease> live = production ? production->liveRelease() : std::nullopt;
    if (!live)
        items << Check{ReadyTr::tr("프로덕션 배포"), ReadyTr::tr("없음", "no production release"), false, false};
    else if (live->status.kind == PlayStoreTrackStatus::Kind::inProgress)
        items << Check{ReadyTr::tr("프로덕션 배포"), ReadyTr::tr("단계적 출시 %1").arg(playRolloutText(*live)), true,
                       false};
    else
        items << Check{ReadyTr::tr("프로덕션 배포"), ReadyTr::tr("출시 완료"), true, false};
    const Plan plan = draft ? makePlan(*draft, snapshot) : Plan();
    items << Check{ReadyTr::tr("고친 내용 적용"),
                   plan.hasWork() ? ReadyTr::tr("적용하지 않은 변경 %n개", nullptr, int(plan.changeCount())) : ReadyTr::tr("남은 변경 없음"),
                   !plan.hasWork(), false};
    if (!unansweredReviewCount)
        items << Check{ReadyTr::tr("답하지 않은 리뷰"), ReadyTr::tr("아직 읽지 않음"), false, true};
    else
        items << Check{ReadyTr::tr("답하지 않은 리뷰"),
                       *unansweredReviewCount > 0 ? ReadyTr::tr("%n개", nullptr, int(*unansweredReviewCount))
                                                  : ReadyTr::tr("없음", "no unanswered review"),
                       *unansweredReviewCount == 0, true};
    return items;
}

} // namespace PlayStoreSync

QList<PlayStoreTrackChoice> playStoreTrackStages(const PlayStoreSnapshot *snapshot) {
    if (!snapshot)
        return {};
    using K = PlayStoreTrackChoice::Kind;
    bool internal = false, open = false, production = false;
    QStringList closed;
    for (const PlayStoreTrack &track : snapshot->tracks) {
        const PlayStoreTrackChoice choice = PlayStoreTrackChoice::fromTrackName(track.name);
        internal |= choice.kind == K::internal;
        open |= choice.kind == K::open;
        production |= choice.kind == K::production;
        if (choice.kind == K::closed)
            closed << choice.closedName;
    }
    std::stable_sort(closed.begin(), closed.end(),
                     [](const QString &a, const QString &b) { return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0; });
    QList<PlayStoreTrackChoice> stages;
    if (internal)
        stages << PlayStoreTrackChoice::internal();
    for (const QString &name : closed)
        stages << PlayStoreTrackChoice::closed(name);
    if (open)
        stages << PlayStoreTrackChoice::open();
    if (production)
        stages << PlayStoreTrackChoice::production();
    return stages;
}

PlayStoreReleaseFormDefaults releaseFormDefaults(const PlayStoreTrack *track, const PlayStoreBundle *latestBundle) {
    PlayStoreReleaseFormDefaults defaults;
    const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
    const std::optional<PlayStoreRelease> draft = track ? track->draftRelease() : std::nullopt;
    // A running rollout is what opening its track is about (a new share, a halt): the form starts
    // on the release users get now, never on a newer bundle.
    const bool rolling =
        live && live->status.kind == PlayStoreTrackStatus::Kind::inProgress && !live->versionCodes.isEmpty();
    if (rolling)
        defaults.versionCode = live->versionCodes.first();
    else if (latestBundle)
        defaults.versionCode = QString::number(latestBundle->versionCode);
    else if (live && !live->versionCodes.isEmpty())
        defaults.versionCode = live->versionCodes.first();
    else if (draft && !draft->versionCodes.isEmpty())
        defaults.versionCode = draft->versionCodes.first();
    using K = PlayStoreTrackStatus::Kind;
    if (live) {
        defaults.status = PlayStoreTrackStatus::of(K::inProgress);
        defaults.userFraction = live->userFraction.value_or(0.1);
    } else if (draft) {
        defaults.status = PlayStoreTrackStatus::of(K::inProgress);
        defaults.userFraction = 0.1;
    } else {
        defaults.status = PlayStoreTrackStatus::of(K::draft);
    }
    return defaults;
}

QStringList playStoreReleaseVersionCodes(const QString &chosen, const PlayStoreTrack *track) {
    const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
    if (live && live->status.kind == PlayStoreTrackStatus::Kind::inProgress && live->versionCodes.contains(chosen))
        return live->versionCodes;
    return {chosen};
}

std::optional<QString> playStoreReleaseProblem(const PlayStoreReleaseDraft &draft, const PlayStoreSnapshot &snapshot) {
    const QString first = draft.versionCodes.value(0);
    if (TextRules::trimmed(first, TextRules::TrimSet::whitespace).isEmpty())
        return ReadyTr::tr("올릴 버전을 고르세요.");
    if (std::none_of(snapshot.bundles.begin(), snapshot.bundles.end(),
                     [&](const PlayStoreBundle &b) { return QString::number(b.versionCode) == first; }))
        return ReadyTr::tr("이 앱에 아직 올라간 번들이 아닙니다. 먼저 AAB 를 올리세요.");
    using K = PlayStoreTrackStatus::Kind;
    const bool staged = draft.status.kind == K::inProgress || draft.status.kind == K::halted;
    if (staged && draft.userFraction && !(*draft.userFraction > 0 && *draft.userFraction < 1))
        return ReadyTr::tr("단계적 출시 비율은 0보다 크고 1보다 작아야 합니다.");
    if (draft.status.kind == K::halted) {
        const PlayStoreTrack *track = snapshot.track(draft.track);
        const std::optional<PlayStoreRelease> live = track ? track->liveRelease() : std::nullopt;
        if (!live) return ReadyTr::tr("배포 중인 릴리스가 없어 중단할 것이 없습니다.");
        // A halt names the rollout it stops; another version would stop nothing the user sees.
        if (live->status.kind == K::inProgress && !live->versionCodes.isEmpty() &&
            draft.versionCodes != live->versionCodes)
            return ReadyTr::tr("중단할 수 있는 것은 지금 나가고 있는 versionCode %1 입니다.")
                .arg(live->versionCodes.join(QStringLiteral(", ")));
    }
    return std::nullopt;
}

PlayStoreNextAction PlayStoreNextAction::next(const PlayStoreSnapshot &snapshot, const PlayStoreDraft *draft,
                                              std::optional<int> unansweredReviewCount) {
    if (draft) {
        const PlayStoreSync::Plan plan = PlayStoreSync::makePlan(*draft, snapshot);
        if (plan.hasWork())
            return {Kind::applyChanges, ReadyTr::tr("고친 내용 %1개를 적용하세요").arg(plan.changeCount()),
                    plan.problems.isEmpty() ? ReadyTr::tr("적용하면 Google Play 에 바로 반영되고, 커밋하면 검토로 나갑니다.")
                                            : plan.problems.first(),
                    ReadyTr::tr("적용할 변경 보기")};
    }
    if (snapshot.listings.isEmpty())
        return {Kind::storeText, ReadyTr::tr("스토어 설명이 없습니다"), ReadyTr::tr("Play 는 앱 이름 · 설명을 언어별로 하나씩 갖습니다."),
                ReadyTr::tr("문구 쓰기")};
    if (!playLanguagesWithout(snapshot, PlayStoreImageType::icon).isEmpty())
        return {Kind::icon, ReadyTr::tr("아이콘이 없는 언어가 있습니다"), ReadyTr::tr("아이콘은 언어마다 따로 올립니다."), ReadyTr::tr("이미지 보기")};
    if (!playLanguagesWithout(snapshot, PlayStoreImageType::phoneScreenshots).isEmpty())
        return {Kind::phoneScreenshots, ReadyTr::tr("스크린샷이 없는 언어가 있습니다"),
                ReadyTr::tr("Play 는 휴대전화 스크린샷을 언어마다 따로 받습니다."), ReadyTr::tr("이미지 보기")};
    const QStringList languages = snapshot.languages();
    if (std::any_of(languages.begin(), languages.end(),
                    [&](const QString &language) { return playStoreIsFullDescriptionBlank(snapshot, language); }))
        return {Kind::fullDescription, ReadyTr::tr("긴 설명을 채우세요"), ReadyTr::tr("비어 있는 언어가 있습니다."), ReadyTr::tr("문구 쓰기")};
    const bool tested = std::any_of(snapshot.tracks.begin(), snapshot.tracks.end(), [](const PlayStoreTrack &track) {
        return PlayStoreTrackChoice::fromTrackName(track.name).kind != PlayStoreTrackChoice::Kind::production &&
               (track.liveRelease() || track.draftRelease());
    });
    if (!tested)
        return {Kind::testRelease, ReadyTr::tr("테스트 트랙에 배포된 것이 없습니다"), ReadyTr::tr("내부 테스트 트랙에 올려 먼저 써 보세요."),
                ReadyTr::tr("트랙 보기")};
    const PlayStoreTrack *production = playFirstProduction(snapshot);
    const std::optional<PlayStoreRelease> live = production ? production->liveRelease() : std::nullopt;
    if (!live)
        return {Kind::productionRelease, ReadyTr::tr("프로덕션에 배포된 것이 없습니다"),
                ReadyTr::tr("테스트에서 확인한 버전을 프로덕션에 올리세요."), ReadyTr::tr("트랙 보기")};
    if (live->status.kind == PlayStoreTrackStatus::Kind::inProgress)
        return {Kind::stagedRollout, ReadyTr::tr("단계적 출시 %1 입니다").arg(playRolloutText(*live)),
                ReadyTr::tr("문제가 없으면 비율을 올리거나 100%로 마무리하세요."), ReadyTr::tr("트랙 보기")};
    if (unansweredReviewCount.value_or(0) >= 1)
        return {Kind::unansweredReviews, ReadyTr::tr("답하지 않은 리뷰 %n개", nullptr, int(*unansweredReviewCount)),
                ReadyTr::tr("리뷰에 답하면 사용자에게 알림이 갑니다."), ReadyTr::tr("리뷰 보기")};
    return {Kind::released, ReadyTr::tr("배포된 상태입니다"), ReadyTr::tr("고친 것이 없으면 이렇게 유지됩니다."), std::nullopt};
}
