#include "releaseform/ReleaseFormModel.h"

#include "base/TextRules.h"
#include "platform/ResultGuard.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

QString spacesAndTabsTrimmed(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs); }

} // namespace

ReleaseFormModel::ReleaseFormModel(QObject *parent)
    : QObject(parent), m_scheduler([](int delayMs, QObject *context, std::function<void()> action) {
          QTimer::singleShot(delayMs, context, std::move(action));
      }) {}

void ReleaseFormModel::setToastMessage(const QString &message) {
    if (m_toastMessage == message)
        return;
    m_toastMessage = message;
    emit toastMessageChanged();
    emit formChanged();
}

void ReleaseFormModel::setFocusTarget(std::optional<FormFocusTarget> target) {
    if (m_focusTarget == target)
        return;
    m_focusTarget = target;
    emit formChanged();
}

void ReleaseFormModel::setFocusNonce(qint64 nonce) {
    if (m_focusNonce == nonce)
        return;
    m_focusNonce = nonce;
    emit formChanged();
    emit focusRequested();
}

void ReleaseFormModel::setDiscoverPhase(IPABuildPhase phase) {
    if (m_discoverPhase == phase)
        return;
    m_discoverPhase = phase;
    emit formChanged();
}

void ReleaseFormModel::setDiscoverError(const QString &error) {
    if (m_discoverError == error)
        return;
    m_discoverError = error;
    emit formChanged();
}

IPAReleaseMetadata ReleaseFormModel::resolvedMetadata() const {
    IPAReleaseMetadata resolved = metadata();
    if (resolved.packageId.isEmpty())
        resolved.packageId = defaultPackageID();
    if (resolved.version.isEmpty())
        resolved.version = defaultVersion();
    if (resolved.buildNumber.isEmpty())
        resolved.buildNumber = defaultBuildNumber();
    return resolved;
}

QString ReleaseFormModel::folderNamePart(const QString &text) {
    static const QString forbidden = QStringLiteral("/\\:?*\"<>|\n\r\t");
    QString joined;
    joined.reserve(text.size());
    for (const QChar c : text)
        joined += forbidden.contains(c) ? QLatin1Char('-') : c;
    QString cleaned = TextRules::trimmed(joined).replace(QLatin1Char(' '), QLatin1Char('_'));
    cleaned = TextRules::graphemePrefix(cleaned, 80);
    return cleaned.isEmpty() ? QStringLiteral("item") : cleaned;
}

QString ReleaseFormModel::releaseFolderName() const {
    const IPAReleaseMetadata resolved = resolvedMetadata();
    const QString app = resolved.appName.isEmpty() ? QStringLiteral("App") : resolved.appName;
    const QString version = resolved.version.isEmpty() ? QStringLiteral("0.0.0") : resolved.version;
    return folderNamePart(app) + QLatin1Char('_') + folderNamePart(version);
}

std::optional<QString> ReleaseFormModel::releaseMetadataProblem(const IPAReleaseMetadata &metadata) {
    if (spacesAndTabsTrimmed(metadata.appName).isEmpty())
        return QCoreApplication::translate("ReleaseFormModel", "배포 정보의 앱 이름이 비어 있습니다.");
    if (spacesAndTabsTrimmed(metadata.version).isEmpty())
        return QCoreApplication::translate("ReleaseFormModel", "배포 정보의 앱 버전이 비어 있습니다.");
    if (spacesAndTabsTrimmed(metadata.packageId).isEmpty())
        return QCoreApplication::translate("ReleaseFormModel", "배포 정보의 패키지 ID 가 비어 있습니다.");
    return std::nullopt;
}

std::optional<FormFocusTarget> ReleaseFormModel::missingReleaseField(const IPAReleaseMetadata &metadata) {
    if (spacesAndTabsTrimmed(metadata.appName).isEmpty())
        return FormFocusTarget::appName;
    if (spacesAndTabsTrimmed(metadata.version).isEmpty())
        return FormFocusTarget::version;
    if (spacesAndTabsTrimmed(metadata.packageId).isEmpty())
        return FormFocusTarget::packageId;
    return std::nullopt;
}

void ReleaseFormModel::revealFirstProblem(const QString &message, std::optional<FormFocusTarget> target) {
    setToastMessage(message);
    setFocusTarget(target);
    const qint64 nonce = focusNonce() + 1;
    setFocusNonce(nonce);
    // A later request owns the toast for its full time: only the request that set it clears it.
    m_scheduler(toastDurationMs, this, [this, guard = ResultGuard(this), nonce] {
        if (guard.stillCurrent() && focusNonce() == nonce)
            setToastMessage(QString());
    });
}
