#include "android/views/APKFormTexts.h"

#include "base/TextRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace APKFormTexts {

namespace {
struct APKFormViewTexts {
    Q_DECLARE_TR_FUNCTIONS(APKExportFormView)
};
} // namespace

QString productWord(APKBuildProduct product) { return APKBuildProducts::rawValue(product).toUpper(); }

QString buildButtonTitle(APKBuildProduct product, int variantCount) {
    if (variantCount < 2) return APKFormViewTexts::tr("%1 생성").arg(productWord(product));
    return APKFormViewTexts::tr("%1 %n개 생성", nullptr, int(variantCount)).arg(productWord(product));
}

QString buildButtonHelp(const HeaderState &state) {
    const int n = state.variantCount;
    QString variants;
    if (n >= 2)
        variants =
            APKFormViewTexts::tr("변형 %1개가 작업 %2개로 대기열에 들어가 순서대로 하나씩 빌드됩니다 (Ctrl+Return)")
                .arg(n)
                .arg(n);
    if (state.canEnqueue) {
        if (variants.isEmpty()) variants = APKFormViewTexts::tr("Ctrl+Return 으로도 실행할 수 있습니다");
        if (state.playUploadActive)
            variants += APKFormViewTexts::tr("\n빌드가 끝나면 Google Play ‘%1’ 트랙에 올립니다")
                            .arg(TextRules::trimmed(state.track, TextRules::TrimSet::spacesAndTabs));
        return variants;
    }
    if (variants.isEmpty())
        return state.validationMessage;
    return state.validationMessage + QLatin1Char('\n') + variants;
}

QString statusTitle(const HeaderState &state) {
    if (state.analysisFailed) return APKFormViewTexts::tr("프로젝트 분석 실패");
    if (state.isLoadingProject) return APKFormViewTexts::tr("프로젝트 분석");
    if (state.isInspectingModule) return APKFormViewTexts::tr("모듈 설정 읽는 중");
    if (state.isLoadingJVMs) return APKFormViewTexts::tr("JDK 검색 중");
    if (state.running >= 1) return APKFormViewTexts::tr("빌드 %n개 진행 중", nullptr, int(state.running));
    if (state.queued >= 1) return APKFormViewTexts::tr("대기 %n개", nullptr, int(state.queued));
    if (state.failed >= 1) return APKFormViewTexts::tr("작업 %n개 실패", nullptr, int(state.failed));
    if (!state.gradleRootPath.isEmpty())
        return state.canEnqueue ? APKFormViewTexts::tr("준비됨") : APKFormViewTexts::tr("확인 필요");
    return APKFormViewTexts::tr("대기");
}

QString statusDetail(const HeaderState &state) {
    // The count of variants heads a line of facts only; a sentence stands whole (the build
    // button beside it names the count).
    const QString prefix =
        state.variantCount >= 2 ? APKFormViewTexts::tr("%n개 변형 · ", nullptr, int(state.variantCount)) : QString();
    if (!state.discoverError.isEmpty())
        return state.discoverError;
    if (state.failed >= 1 && state.running + state.queued == 0)
        return APKFormViewTexts::tr("이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.")
            .arg(state.failed);
    if (!state.notice.isEmpty())
        return state.notice;
    if (state.isLoadingProject) return APKFormViewTexts::tr("모듈 목록을 읽고 있습니다");
    if (state.isInspectingModule) return APKFormViewTexts::tr("flavor · 버전 · applicationId 를 읽고 있습니다");
    if (state.isLoadingJVMs) return APKFormViewTexts::tr("설치된 JDK 를 찾고 있습니다");
    if (state.running + state.queued >= 1)
        return prefix + APKFormViewTexts::tr("실행 %1 · 대기 %2").arg(state.running).arg(state.queued);
    if (state.canEnqueue) {
        const QString button =
            TextRules::withParticle(buildButtonTitle(state.product, state.variantCount), TextRules::Particle::toward);
        if (state.playUploadActive)
            //: %1 is the build button's title with its particle: "APK 생성으로"; %2 the Play track.
            return APKFormViewTexts::tr("%1 내보내고 Google Play ‘%2’ 트랙에 올릴 수 있습니다").arg(button, TextRules::trimmed(state.track, TextRules::TrimSet::spacesAndTabs));
        //: %1 is the build button's title with its particle: "APK 생성으로".
        return APKFormViewTexts::tr("%1 내보낼 수 있습니다").arg(button);
    }
    return state.validationMessage;
}

VeskColor statusColor(const HeaderState &state) {
    if (state.analysisFailed)
        return VeskColor::bad;
    if (state.running >= 1)
        return VeskColor::accent;
    if (state.failed >= 1 && state.queued == 0)
        return VeskColor::bad;
    if (!state.gradleRootPath.isEmpty())
        return state.canEnqueue ? VeskColor::ok : VeskColor::bad;
    return VeskColor::inkTertiary;
}

QString enqueuedNotice(int count) {
    return APKFormViewTexts::tr("작업 %1개를 대기열에 추가했습니다.").arg(count);
}

SelectionSummary selectionSummary(int variantCount, const QStringList &plannedTasks, const QString &validationMessage) {
    SelectionSummary summary;
    if (variantCount == 0) {
        summary.lead = APKFormViewTexts::tr("선택된 변형이 없습니다");
        summary.isEmpty = true;
        summary.help = validationMessage;
        return summary;
    }
    QStringList shortNames;
    for (const QString &path : plannedTasks) {
        const QStringList pieces = path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        shortNames << (pieces.isEmpty() ? path : pieces.last());
    }
    if (shortNames.isEmpty()) {
        summary.lead = APKFormViewTexts::tr("%n개 변형 선택됨", nullptr, int(variantCount));
    } else {
        summary.lead = APKFormViewTexts::tr("%n개 변형 선택됨 · ", nullptr, int(variantCount));
        summary.taskName = shortNames.first();
        if (shortNames.size() >= 2) summary.tail = APKFormViewTexts::tr(" 외 %n개", nullptr, int(shortNames.size() - 1));
    }
    summary.help = plannedTasks.isEmpty() ? validationMessage : plannedTasks.join(QLatin1Char('\n'));
    return summary;
}

bool isTrackOutsideLoadedList(const QStringList &loadedNames, const QString &track) {
    if (loadedNames.isEmpty())
        return false;
    const QString trimmedTrack = TextRules::trimmed(track, TextRules::TrimSet::whitespace);
    return !trimmedTrack.isEmpty() && !loadedNames.contains(trimmedTrack);
}

QList<PlayStoreTrackChoice> trackMenuChoices(const QStringList &loadedNames) {
    QList<PlayStoreTrackChoice> choices{PlayStoreTrackChoice::internal()};
    QStringList closed;
    for (const QString &name : loadedNames)
        if (PlayStoreTrackChoice::fromTrackName(name).kind == PlayStoreTrackChoice::Kind::closed)
            closed << name;
    std::sort(closed.begin(), closed.end());
    for (const QString &name : closed)
        choices << PlayStoreTrackChoice::closed(name);
    if (loadedNames.isEmpty() || loadedNames.contains(QStringLiteral("beta")))
        choices << PlayStoreTrackChoice::open();
    if (loadedNames.isEmpty() || loadedNames.contains(QStringLiteral("production")))
        choices << PlayStoreTrackChoice::production();
    return choices;
}

QString trackMenuLabel(const QString &track) {
    const PlayStoreTrackChoice choice = PlayStoreTrackChoice::fromTrackName(track);
    return choice.kind == PlayStoreTrackChoice::Kind::closed ? track : PlayStoreTrackChoice::title(choice.kind);
}

QString trackMenuHelp(const QStringList &loadedNames) {
    if (!loadedNames.isEmpty())
        return APKFormViewTexts::tr("불러온 트랙: %1").arg(loadedNames.join(QStringLiteral(", ")));
    return APKFormViewTexts::tr("내부 테스트 · 비공개 테스트 · 공개 테스트 · 프로덕션");
}

QString releaseStatusDescription(PlayPublishConfig::ReleaseStatus::Kind kind) {
    using Kind = PlayPublishConfig::ReleaseStatus::Kind;
    switch (kind) {
    case Kind::draft:
        return APKFormViewTexts::tr(
            "Play Console 에서 직접 검토 · 출시합니다. 아직 게시되지 않은 앱은 초안만 올릴 수 있습니다.");
    case Kind::completed:
        return APKFormViewTexts::tr("트랙의 모든 사용자에게 출시합니다.");
    case Kind::halted:
        return APKFormViewTexts::tr("이 버전의 단계적 출시를 중단 상태로 올립니다.");
    case Kind::inProgress:
        return APKFormViewTexts::tr("일부 사용자에게만 출시하고 Play Console 에서 비율을 늘립니다.");
    }
    return {};
}

TrackStatusLine trackStatusLine(const TrackStatusInputs &inputs) {
    if (!inputs.busyMessage.isEmpty())
        return {inputs.busyMessage, VeskColor::inkTertiary, false};
    if (inputs.sourceMessage)
        return {*inputs.sourceMessage, inputs.sourceFailed ? VeskColor::bad : VeskColor::inkTertiary, true};
    if (isTrackOutsideLoadedList(inputs.loadedNames, inputs.track))
        return {APKFormViewTexts::tr("⚠ 불러온 목록에 없는 트랙입니다. 이대로 올리면 업로드가 실패합니다."),
                VeskColor::warn, false};
    if (!inputs.loadedNames.isEmpty())
        return {APKFormViewTexts::tr("Play 에서 트랙 %n개를 불러왔습니다 · 칸 오른쪽 ⌄ 에서 종류로 고릅니다.", nullptr,
                                     int(inputs.loadedNames.size())),
                VeskColor::inkTertiary, false};
    return {
        APKFormViewTexts::tr(
            "내부 테스트 · 공개 테스트 · 프로덕션은 바로 고를 수 있습니다 · 비공개 테스트는 「트랙 목록 불러오기」 후 "
            "이름을 고릅니다"),
        VeskColor::inkTertiary, false};
}

} // namespace APKFormTexts
