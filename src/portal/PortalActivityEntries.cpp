#include "portal/PortalActivityEntries.h"

#include "base/TextRules.h"
#include "portal/NewProfileController.h"
#include "portal/ProfileRegenerateController.h"

#include <QCoreApplication>

namespace {

struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(PortalActivityEntries)
};

QString joinedNonEmptyParts(const QStringList &parts) {
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty()) kept << p;
    return kept.join(QStringLiteral(" · "));
}

StoredText joinedParts(const QList<StoredText> &parts) {
    QList<StoredText> kept;
    for (const StoredText &p : parts)
        if (!p.isEmpty()) kept << p;
    return StoredText::joined(kept, QStringLiteral(" · "));
}

// The history's lines are kept as what they say, so they read in the language of the day they are
// looked at.
StoredText expiryLine(const RemoteProvisioningProfile &profile) {
    return StoredText::translated("PortalActivityEntries", QT_TRANSLATE_NOOP("PortalActivityEntries", "만료 %1"))
        .arg(profile.expirationDate ? StoredText::day(*profile.expirationDate) : StoredText(profile.expiryText()));
}
StoredText certificateLine(qsizetype count) {
    return StoredText::translated("PortalActivityEntries",
                                  QT_TRANSLATE_N_NOOP("PortalActivityEntries", "인증서 %n개"), nullptr, int(count));
}
StoredText deviceLine(qsizetype count) {
    return StoredText::translated("PortalActivityEntries",
                                  QT_TRANSLATE_N_NOOP("PortalActivityEntries", "기기 %n대"), nullptr, int(count));
}

} // namespace

namespace PortalActivityEntries {

ProvisioningActivity installEntry(const RemoteProvisioningProfile &profile, const AppleConnectCredentials &credentials,
                                  const std::optional<StoredText> &failure) {
    ProvisioningActivity entry;
    entry.kind = ProvisioningActivity::Kind::install;
    entry.title = profile.name;
    entry.subtitle = joinedParts({profile.bundleIdentifier, ProfileCertKinds::storedDisplayName(profile.kind())});
    entry.detail = QStringLiteral("UUID ") + profile.uuid;
    entry.succeeded = !failure;
    entry.failure = failure;
    entry.account = credentials.displayName();
    return entry;
}

std::optional<ProvisioningActivity> createEntry(const NewProfileController &flow,
                                                const AppleConnectCredentials &credentials) {
    using Kind = NewProfileController::PhaseKind;
    const auto &phase = flow.phase();
    if (phase.kind != Kind::failed && !(phase.kind == Kind::done && flow.outcome())) return std::nullopt;
    ProvisioningActivity entry;
    entry.kind = ProvisioningActivity::Kind::create;
    entry.account = credentials.displayName();
    const QString bundle = flow.selectedBundle() ? flow.selectedBundle()->identifier : QString();
    if (phase.kind == Kind::failed) {
        const QString name = TextRules::trimmed(flow.name());
        entry.title = name.isEmpty()
                          ? StoredText::translated("PortalActivityEntries",
                                                   QT_TRANSLATE_NOOP("PortalActivityEntries", "새 프로파일"))
                          : name;
        entry.subtitle = joinedNonEmptyParts({bundle, NewProfileController::kindLabel(flow.kind())});
        entry.succeeded = false;
        entry.failure = phase.message;
        return entry;
    }
    const RemoteProvisioningProfile &created = flow.outcome()->profile;
    entry.title = created.name;
    entry.subtitle = joinedParts({created.bundleIdentifier.isEmpty() ? bundle : created.bundleIdentifier,
                                  ProfileCertKinds::storedDisplayName(created.kind())});
    QList<StoredText> lines{QStringLiteral("UUID ") + created.uuid, expiryLine(created),
                            certificateLine(flow.selectedCertificateIDs().size())};
    if (ProvisioningKinds::needsDevices(flow.kind())) lines << deviceLine(flow.selectedDeviceIDs().size());
    entry.detail = StoredText::joined(lines, QStringLiteral(" · "));
    return entry;
}

std::optional<ProvisioningActivity> regenerateEntry(const ProfileRegenerateController &flow,
                                                    const AppleConnectCredentials &credentials) {
    using Kind = ProfileRegenerateController::PhaseKind;
    const auto &phase = flow.phase();
    if (phase.kind != Kind::failed && !(phase.kind == Kind::done && flow.outcome())) return std::nullopt;
    const RemoteProvisioningProfile &old = flow.profile();
    ProvisioningActivity entry;
    entry.kind = ProvisioningActivity::Kind::regenerate;
    entry.account = credentials.displayName();
    if (phase.kind == Kind::failed) {
        entry.title = old.name;
        entry.subtitle = joinedParts({old.bundleIdentifier, ProfileCertKinds::storedDisplayName(old.kind())});
        entry.detail = old.uuid.isEmpty() ? QString() : QStringLiteral("UUID ") + old.uuid;
        entry.succeeded = false;
        entry.failure = phase.message;
        return entry;
    }
    const RemoteProvisioningProfile &created = flow.outcome()->profile;
    entry.title = created.name;
    entry.subtitle = joinedParts({created.bundleIdentifier.isEmpty() ? old.bundleIdentifier : created.bundleIdentifier,
                                  ProfileCertKinds::storedDisplayName(created.kind())});
    QList<StoredText> lines{QStringLiteral("UUID ") + old.uuid + QStringLiteral(" → ") + created.uuid,
                            expiryLine(created)};
    if (flow.spec() && ProvisioningKinds::profileTypeNeedsDevices(flow.spec()->profileType))
        lines << deviceLine(flow.selectedDeviceIDs().size());
    lines << certificateLine(flow.selectedCertificateIDs().size())
          << StoredText::translated("PortalActivityEntries",
                                    QT_TRANSLATE_NOOP("PortalActivityEntries", "Apple 에서 예전 프로파일 삭제"));
    entry.detail = StoredText::joined(lines, QStringLiteral(" · "));
    return entry;
}

QString installReport(const QStringList &names) {
    if (names.isEmpty()) return EntryTexts::tr("설치한 항목이 없습니다.");
    const QString head = names.mid(0, 3).join(QStringLiteral(", "));
    const QString rest = names.size() > 3 ? EntryTexts::tr(" 외 %n개", nullptr, int(names.size() - 3)) : QString();
    return EntryTexts::tr("%n개를 설치했습니다: %1%2. 모두 「기록」 탭에서 볼 수 있습니다.", nullptr, int(names.size()))
        .arg(head, rest);
}

QString installFailure(const QString &error) {
    // The error is a sentence of its own, which may end without a full stop: the pointer to the
    // tab follows on its own line.
    return EntryTexts::tr("%1\n무엇을 받았는지는 「기록」 탭에서 볼 수 있습니다.").arg(error);
}

} // namespace PortalActivityEntries
