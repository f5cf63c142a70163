#include "provisioning/ProfileDiff.h"

#include "base/DateText.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

struct ProfileDiffTexts {
    Q_DECLARE_TR_FUNCTIONS(ProfileDiff)
};

QString teamText(const ProvisioningProfileDetails &d) {
    const QString firstID = d.teamIdentifiers.value(0);
    if (d.teamName.isEmpty())
        return firstID;
    return d.teamName + QStringLiteral(" · ") + firstID;
}

QString deviceText(const ProvisioningProfileDetails &d) {
    return d.provisionsAllDevices ? ProfileDiffTexts::tr("모든 기기") : QString::number(d.devices.size());
}

QString managedText(const ProvisioningProfileDetails &d) {
    return d.isXcodeManaged ? ProfileDiffTexts::tr("예") : ProfileDiffTexts::tr("아니오");
}

QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

QString ProfileDiff::EntitlementChange::transitionText() const {
    const QString none = QStringLiteral("—");
    return a.value_or(none) + QStringLiteral(" → ") + b.value_or(none);
}

ProfileDiff::ProfileDiff(const ProvisioningProfileDetails &a, const ProvisioningProfileDetails &b) {
    using Value = std::function<QString(const ProvisioningProfileDetails &)>;
    const auto row = [&](const char *key, const QString &label, const Value &value, bool fixedWidth = false) {
        rows << ScalarRow{QString::fromLatin1(key), label, value(a), value(b), fixedWidth};
    };
    row("name", ProfileDiffTexts::tr("이름"), [](const auto &d) { return d.name; });
    row("uuid", QStringLiteral("UUID"), [](const auto &d) { return d.uuid; }, true);
    row("team", ProfileDiffTexts::tr("팀"), teamText);
    row("appID", QStringLiteral("App ID"), [](const auto &d) { return d.appIdentifier(); }, true);
    row("kind", ProfileDiffTexts::tr("종류"), [](const auto &d) { return d.kindLabel(); });
    row("created", ProfileDiffTexts::tr("생성일"), [](const auto &d) { return dateText(d.creationDate); });
    row("expires", ProfileDiffTexts::tr("만료일"), [](const auto &d) { return dateText(d.expirationDate); });
    row("devices", ProfileDiffTexts::tr("기기 수"), deviceText);
    row("certs", ProfileDiffTexts::tr("인증서 수"), [](const auto &d) { return QString::number(d.certificates.size()); });
    row("platforms", ProfileDiffTexts::tr("플랫폼"), [](const auto &d) { return d.platforms.join(QStringLiteral(", ")); });
    row("managed", ProfileDiffTexts::tr("Xcode 관리"), managedText);

    devices = caseInsensitiveSetDiff(a.devices, b.devices);

    QStringList fingerprintsA, fingerprintsB;
    for (const ProfileCertificate &c : a.certificates)
        fingerprintsA << c.sha1;
    for (const ProfileCertificate &c : b.certificates)
        fingerprintsB << c.sha1;
    certificates = setDiff(fingerprintsA, fingerprintsB);

    // B goes second, so its label wins for a certificate both list.
    for (const auto *side : {&a.certificates, &b.certificates})
        for (const ProfileCertificate &c : *side)
            certificateLabels.insert(c.sha1, c.summary.isEmpty() ? c.sha1.left(8)
                                                                 : c.summary + QStringLiteral(" · ") + c.sha1.left(8));

    QMap<QString, QString> valuesA, valuesB;
    for (const EntitlementEntry &e : a.entitlements)
        valuesA.insert(e.key, e.value);
    for (const EntitlementEntry &e : b.entitlements)
        valuesB.insert(e.key, e.value);
    QMap<QString, bool> keys; // the union, in key order
    for (const QString &key : valuesA.keys() + valuesB.keys())
        keys.insert(key, true);
    for (const QString &key : keys.keys()) {
        EntitlementChange change;
        change.key = key;
        if (valuesA.contains(key))
            change.a = valuesA.value(key);
        if (valuesB.contains(key))
            change.b = valuesB.value(key);
        if (change.a && change.b)
            change.kind = *change.a == *change.b ? EntitlementChange::Kind::same : EntitlementChange::Kind::changed;
        else
            change.kind = change.a ? EntitlementChange::Kind::onlyA : EntitlementChange::Kind::onlyB;
        entitlementChanges << change;
    }
}

int ProfileDiff::differingRowCount() const {
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(), [](const ScalarRow &r) { return r.differs(); }));
}

QList<ProfileDiff::EntitlementChange> ProfileDiff::changesOf(EntitlementChange::Kind kind) const {
    QList<EntitlementChange> changes;
    for (const EntitlementChange &change : entitlementChanges)
        if (change.kind == kind)
            changes << change;
    return changes;
}

QString ProfileDiff::dateText(const std::optional<QDateTime> &date) {
    return date ? DateText::day(*date) : QStringLiteral("—");
}

ProfileDiff::SetDiff ProfileDiff::setDiff(const QStringList &a, const QStringList &b) {
    const QSet<QString> setA(a.cbegin(), a.cend());
    const QSet<QString> setB(b.cbegin(), b.cend());
    SetDiff diff;
    for (const QString &item : setA)
        (setB.contains(item) ? diff.both : diff.onlyA) << item;
    for (const QString &item : setB)
        if (!setA.contains(item))
            diff.onlyB << item;
    diff.onlyA = sorted(diff.onlyA);
    diff.both = sorted(diff.both);
    diff.onlyB = sorted(diff.onlyB);
    return diff;
}

ProfileDiff::SetDiff ProfileDiff::caseInsensitiveSetDiff(const QStringList &a, const QStringList &b) {
    // lower-cased form → first spelling; QMap keeps the lower-cased forms sorted.
    const auto spellings = [](const QStringList &list) {
        QMap<QString, QString> map;
        for (const QString &item : list)
            if (const QString lower = item.toLower(); !map.contains(lower))
                map.insert(lower, item);
        return map;
    };
    const QMap<QString, QString> mapA = spellings(a);
    const QMap<QString, QString> mapB = spellings(b);
    SetDiff diff;
    for (auto it = mapA.cbegin(); it != mapA.cend(); ++it)
        (mapB.contains(it.key()) ? diff.both : diff.onlyA) << it.value();
    for (auto it = mapB.cbegin(); it != mapB.cend(); ++it)
        if (!mapA.contains(it.key()))
            diff.onlyB << it.value();
    return diff;
}
