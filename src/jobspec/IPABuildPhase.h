#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The phase a job is in. The plain title is also the raw value: the queue recognises a phase
// by it, and it is what the job row shows (translated; marked so the catalogues carry it).
enum class IPABuildPhase {
    idle,
    analyzingProject,
    queued,
    archive,
    exportIPA,
    gradleBuild,
    collectingArtifacts,
    appStoreUpload,
    playUpload,
    inspecting,
    deviceInstall,
    done,
    failed,
    cancelled,
};

namespace IPABuildPhases {
inline QString title(IPABuildPhase p) {
    switch (p) {
    case IPABuildPhase::idle:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "대기"));
    case IPABuildPhase::analyzingProject:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "프로젝트 분석"));
    case IPABuildPhase::queued:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "대기열"));
    case IPABuildPhase::archive:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "Archive"));
    case IPABuildPhase::exportIPA:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "Export IPA"));
    case IPABuildPhase::gradleBuild:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "Gradle 빌드"));
    case IPABuildPhase::collectingArtifacts:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "산출물 수집"));
    case IPABuildPhase::appStoreUpload:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "App Store 업로드"));
    case IPABuildPhase::playUpload:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "Play 업로드"));
    case IPABuildPhase::inspecting:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "산출물 검사"));
    case IPABuildPhase::deviceInstall:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "기기 설치"));
    case IPABuildPhase::done:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "완료"));
    case IPABuildPhase::failed:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "실패"));
    case IPABuildPhase::cancelled:
        return QStringLiteral(QT_TRANSLATE_NOOP("IPABuildPhase", "취소됨"));
    }
    return {};
}
inline QString localizedTitle(IPABuildPhase p) {
    return QCoreApplication::translate("IPABuildPhase", title(p).toUtf8().constData());
}
inline std::optional<IPABuildPhase> fromTitle(const QString &raw) {
    for (int i = 0; i <= static_cast<int>(IPABuildPhase::cancelled); ++i)
        if (title(static_cast<IPABuildPhase>(i)) == raw)
            return static_cast<IPABuildPhase>(i);
    return std::nullopt;
}
} // namespace IPABuildPhases
