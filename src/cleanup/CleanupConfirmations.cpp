#include "cleanup/CleanupConfirmations.h"

#include "base/TextRules.h"
#include "cleanup/CleanupTexts.h"
#include "cleanup/CleanupTr.h"
#include "platform/ByteCountText.h"
#include "platform/PlatformWords.h"
#include "platform/Trash.h"

namespace CleanupConfirmations {
namespace {

QString moveActionLabel() {
    return CleanupTr::tr("휴지통으로 이동");
}

QStringList itemLabels(const QList<BuildLeftover> &items) {
    QStringList names;
    for (const BuildLeftover &item : items)
        names << item.label;
    return names;
}

} // namespace

Text artifacts(const QList<Artifact> &selected, const QList<Artifact> &all) {
    const CleanupArtifacts::TrashPlan plan = CleanupArtifacts::trashPlan(selected, all);
    QString message = CleanupTr::tr("IPA/APK %1개와 동반 파일 %n개 (%2).", nullptr, int(plan.companionCount)).arg(plan.artifactCount).arg(ByteCountText::file(plan.totalBytes));
    if (!plan.companionKinds.isEmpty()) {
        QStringList endings;
        for (const CleanupArtifacts::SidecarKind kind : plan.companionKinds)
            endings << CleanupArtifacts::rawValue(kind);
        message += CleanupTr::tr("\n동반 파일 종류: ") + endings.join(QStringLiteral(", "));
    }
    message += CleanupTr::tr("\n비게 되는 앱_버전 폴더도 함께 정리합니다.");
    return {CleanupTr::tr("선택한 산출물을 휴지통으로 옮길까요?"), message, moveActionLabel()};
}

Text leftovers(const QList<BuildLeftover> &leftovers) {
    return {CleanupTr::tr("빌드 찌꺼기를 휴지통으로 옮길까요?"),
            Trash::listPreview(itemLabels(leftovers), 10, QStringLiteral("\n")), moveActionLabel()};
}

Text derivedData(const QList<BuildLeftover> &derivedData) {
    return {CleanupTr::tr("DerivedData 를 휴지통으로 옮길까요?"),
            CleanupTr::tr("Xcode 가 다음 빌드에서 다시 만듭니다. 첫 빌드가 오래 걸립니다.\n") +
                Trash::listPreview(itemLabels(derivedData), 10, QStringLiteral("\n")),
            moveActionLabel()};
}

Text xcodeFolders(const QList<XcodeFolder> &selected) {
    QStringList titles;
    bool archives = false;
    for (const XcodeFolder &folder : selected) {
        titles << folder.title;
        archives = archives || folder.title == QLatin1String("Archives");
    }
    QString message = CleanupTr::tr("%1 · Xcode 를 닫은 상태에서 지우는 것이 안전합니다.\n")
                          .arg(ByteCountText::file(XcodeCatalogue::totalSize(selected))) +
                      Trash::listPreview(titles, 10, QStringLiteral(", "));
    if (archives)
        message += PlatformWords::current() == PlatformWords::Desktop::mac
                       ? CleanupTr::tr("\n\n⚠️ Archives 를 지우면 Organizer 의 아카이브와 dSYM 이 사라집니다.")
                       : CleanupTr::tr("\n\n⚠️ Archives 를 지우면 그 안의 아카이브와 dSYM 이 사라집니다.");
    return {CleanupTr::tr("선택한 Xcode 폴더를 휴지통으로 옮길까요?"), message, moveActionLabel()};
}

Text projectCaches(const QList<BuildLeftover> &selected, const QList<BuildLeftover> &allCaches) {
    QString message =
        CleanupTr::tr("%n개 · %1. 다음 빌드·설치 때 다시 만들어집니다 (node_modules · Pods 는 다시 받아야 합니다).", nullptr, int(selected.size())).arg(ByteCountText::file(ProjectLeftovers::totalSize(selected)));
    QStringList holding;
    for (const BuildLeftover &cache : allCaches)
        if (cache.containsOutputFolder) holding << cache.label;
    if (!holding.isEmpty())
        message += CleanupTr::tr("\n저장 폴더를 품은 폴더는 제외합니다: ") +
                   Trash::listPreview(holding, 3, QStringLiteral(", "));
    message += QLatin1Char('\n') + Trash::listPreview(itemLabels(selected), 10, QStringLiteral("\n"));
    return {CleanupTr::tr("선택한 프로젝트 캐시를 휴지통으로 옮길까요?"), message, moveActionLabel()};
}

Text archives(const QList<BuildLeftover> &selected) {
    return {CleanupTr::tr("선택한 아카이브를 휴지통으로 옮길까요?"),
            // Only a Mac has an Organizer that shows them.
            (PlatformWords::current() == PlatformWords::Desktop::mac
                 ? CleanupTr::tr("%n개 · %1. Organizer 에서 사라지고 dSYM 도 함께 없어집니다.\n", nullptr,
                                 int(selected.size()))
                 : CleanupTr::tr("%n개 · %1. 아카이브 안의 dSYM 도 함께 없어집니다.\n", nullptr, int(selected.size())))
                    .arg(ByteCountText::file(ProjectLeftovers::totalSize(selected))) +
                Trash::listPreview(itemLabels(selected), 10, QStringLiteral("\n")),
            moveActionLabel()};
}

Text unavailableSimulators(std::optional<int> count) {
    const QString data = count ? CleanupTr::tr("시뮬레이터 기기 데이터 %n개", nullptr, int(*count)) : CleanupTr::tr("시뮬레이터 기기 데이터");
    //: %1 is what is deleted, with its particle: "시뮬레이터 기기 데이터 3개를".
    const QString message = CleanupTr::tr("xcrun simctl delete unavailable 을 실행합니다. 런타임이 설치되지 않은(사용 불가) "
                                          "%1 지웁니다. 휴지통을 거치지 않고 바로 삭제됩니다.")
                                .arg(TextRules::withParticle(data, TextRules::Particle::object));
    return {CleanupTr::tr("사용 불가 시뮬레이터를 삭제할까요?"), message, CleanupTr::tr("삭제")};
}

Text heldWithoutTrash(const QStringList &paths, const QString &home) {
    QStringList shown;
    for (const QString &path : paths)
        shown << CleanupTexts::abbreviatedPath(path, home);
    return {
        CleanupTr::tr("휴지통이 없는 볼륨입니다. 바로 삭제할까요?"),
        CleanupTr::tr(
            "다음 %n개는 휴지통을 쓸 수 없는 볼륨에 있어 옮기지 않고 그대로 두었습니다. 삭제하면 되돌릴 수 없습니다.\n",
            nullptr, int(paths.size())) +
            Trash::listPreview(shown, 10, QStringLiteral("\n")),
        CleanupTr::tr("완전히 삭제")};
}

} // namespace CleanupConfirmations
