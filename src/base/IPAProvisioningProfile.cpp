#include "base/IPAProvisioningProfile.h"

#include "base/DateText.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace IPAProvisioningProfiles {

QString bundleIDPattern(const QString &applicationIdentifier) {
    const qsizetype dot = applicationIdentifier.indexOf(QLatin1Char('.'));
    return dot < 0 ? applicationIdentifier : applicationIdentifier.mid(dot + 1);
}

} // namespace IPAProvisioningProfiles

QString IPAProvisioningProfile::bundleIDPattern() const {
    return IPAProvisioningProfiles::bundleIDPattern(applicationIdentifier);
}

bool IPAProvisioningProfile::isWildcard() const {
    const QString pattern = bundleIDPattern();
    return pattern == QLatin1String("*") || pattern.endsWith(QLatin1String(".*"));
}

ProfileCertKind IPAProvisioningProfile::certKind() const {
    if (isWildcard())
        return ProfileCertKind::wildcard;
    if (getTaskAllow)
        return ProfileCertKind::development;
    if (provisionsAllDevices)
        return ProfileCertKind::enterprise;
    if (deviceCount < 1)
        return ProfileCertKind::distribution;
    return ProfileCertKind::adHoc;
}

bool IPAProvisioningProfile::matches(const QString &bundleID) const {
    const QString wanted = TextRules::trimmed(bundleID);
    if (wanted.isEmpty())
        return false;
    const QString identifier = TextRules::trimmed(applicationIdentifier);
    if (identifier.isEmpty())
        return false;
    const QString pattern = IPAProvisioningProfiles::bundleIDPattern(identifier);
    if (pattern == QLatin1String("*"))
        return true;
    if (pattern.endsWith(QLatin1String(".*"))) {
        const QString prefix = pattern.chopped(2);
        return wanted == prefix || wanted.startsWith(prefix + QLatin1Char('.'));
    }
    return pattern == wanted;
}

QString IPAProvisioningProfile::summaryText(const QDateTime &now) const {
    QString text = QStringLiteral("[") + ProfileCertKinds::displayName(certKind()) + QStringLiteral("] ") + name;
    if (expirationDate) {
        const QString date = DateText::day(*expirationDate);
        const QString expiry = *expirationDate < now
                                   ? QCoreApplication::translate("IPAProvisioningProfile", "⚠ 만료됨 %1").arg(date)
                                   : QCoreApplication::translate("IPAProvisioningProfile", "만료 %1").arg(date);
        text += QStringLiteral(" · ") + expiry;
    }
    return text;
}

QString IPAProvisioningProfile::locationLabel() const {
    if (filePath.contains(QLatin1String("Developer/Xcode/UserData")))
        return QStringLiteral("Xcode");
    if (filePath.contains(QLatin1String("MobileDevice")))
        return QCoreApplication::translate("IPAProvisioningProfile", "시스템");
    return QFileInfo(QFileInfo(filePath).absolutePath()).fileName();
}

QString IPAProvisioningProfile::expiryText() const {
    return expirationDate ? DateText::day(*expirationDate) : QStringLiteral("—");
}

size_t qHash(const IPAProvisioningProfile &p, size_t seed) {
    seed = qHashMulti(seed, p.uuid, p.name, p.teamID, p.teamName, p.appIDName, p.applicationIdentifier, p.filePath);
    seed = qHashMulti(seed, p.expirationDate.has_value(), p.expirationDate.value_or(QDateTime()));
    seed = qHashMulti(seed, p.creationDate.has_value(), p.creationDate.value_or(QDateTime()));
    return qHashMulti(seed, p.provisionsAllDevices, p.deviceCount, p.platforms, p.getTaskAllow);
}
