#include "inspection/ArtifactCheckController.h"

#include "platform/AppNotifications.h"
#include "platform/GuiThread.h"

std::optional<ArtifactCheckController::OpenRequest> ArtifactCheckController::openRequest(const QVariantMap &userInfo) {
    const QVariant path = userInfo.value(QStringLiteral("path"));
    const QVariant platform = userInfo.value(QStringLiteral("platform"));
    if (path.typeId() != QMetaType::QString || platform.typeId() != QMetaType::QString)
        return std::nullopt;
    if (path.toString().isEmpty())
        return std::nullopt;
    const auto parsed = AppPlatforms::fromRawValue(platform.toString());
    if (!parsed)
        return std::nullopt;
    return OpenRequest{path.toString(), *parsed};
}

void ArtifactCheckController::postOpenInInspector(const QString &path, AppPlatform platform) {
    AppNotifications::instance().post(QStringLiteral("Dovenrik.openInInspector"),
                                      {{QStringLiteral("path"), path}, {QStringLiteral("platform"), AppPlatforms::rawValue(platform)}});
}

void ArtifactCheckController::inspect(const QString &path, AppPlatform platform) {
    DOVENRIK_ASSERT_GUI_THREAD();
    ++(platform == AppPlatform::ios ? m_iosGeneration : m_androidGeneration);
    m_lastInspected = OpenRequest{path, platform};
    emit inspectionStarted(path, platform);
}
