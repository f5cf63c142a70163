#include "ios/IPAFormSigning.h"

#include "ios/IPAFormController.h"

#include "base/TextRules.h"
#include "ios/ExportProfileMemory.h"
#include "platform/OffThreadTask.h"
#include "platform/TextLines.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

bool isBefore(const std::optional<QDateTime> &date, const QDateTime &now) { return date && *date < now; }

int kindRank(ProfileCertKind kind) { return static_cast<int>(kind); }

} // namespace

IPAFormSigning::IPAFormSigning(IPAFormController &form) : m_form(form) {}

template <typename T> bool IPAFormSigning::assign(T &field, const T &value) {
    if (field == value) return false;
    field = value;
    emit m_form.formChanged();
    return true;
}

void IPAFormSigning::setSelectedIdentity(const QString &identity) {
    assign(m_selectedIdentity, identity);
}

// ---- loading ------------------------------------------------------------------------------------

void IPAFormSigning::reloadSigningAssets() {
    const ResultGuard guard(&m_form, m_signingLoadGeneration);
    assign(m_isLoadingProfiles, true);
    runSigningLoad(guard);
}

QCoro::Task<void> IPAFormSigning::runSigningLoad(ResultGuard guard) {
    auto loader = m_form.m_services.signingAssetsLoader;
    auto loading = runOffThread(*m_form.m_services.tools, [loader] { return loader(); });
    const auto outcome = co_await loading;
    // Only the latest load applies; it also ends the loading state.
    if (!guard.stillCurrent())
        co_return;
    if (outcome)
        applySigningAssets(*outcome);
    else
        assign(m_isLoadingProfiles, false);
}

void IPAFormSigning::applySigningAssets(const IPASigningAssets &assets) {
    assign(m_identityDetails, SigningRules::identityDetailsByName(assets.identities));
    assign(m_signingIdentities, SigningRules::uniqueIdentityNames(assets.identities));
    if (m_selectedIdentity.isEmpty() || !m_signingIdentities.contains(m_selectedIdentity))
        setSelectedIdentity(SigningRules::preferredIdentity(assets.identities, m_identityDetails, m_form.now()));
    assign(m_allProvisioningProfiles, assets.profiles);
    refilterProfiles();
    assign(m_isLoadingProfiles, false);
}

// ---- teams and identities -----------------------------------------------------------------------

QList<SigningTeam> IPAFormSigning::signingTeams() const {
    QStringList order;
    QMap<QString, QString> names;
    QSet<QString> enterprise;
    for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles) {
        const QString team = TextRules::trimmed(profile.teamID);
        if (team.isEmpty())
            continue;
        if (!order.contains(team))
            order << team;
        if (names.value(team).isEmpty() && !profile.teamName.isEmpty())
            names.insert(team, profile.teamName);
        if (profile.certKind() == ProfileCertKind::enterprise)
            enterprise.insert(team);
    }
    std::sort(order.begin(), order.end());
    QList<SigningTeam> teams;
    for (const QString &team : order)
        teams << SigningTeam{team, names.value(team), enterprise.contains(team)};
    return teams;
}

ExpiryStatus IPAFormSigning::selectedIdentityExpiry() const {
    const auto found = m_identityDetails.constFind(m_selectedIdentity);
    return SigningRules::expiryStatus(found == m_identityDetails.constEnd() ? std::nullopt : found->expiry,
                                      m_form.now());
}

QString IPAFormSigning::identityLabel(const QString &name) const {
    const auto found = m_identityDetails.constFind(name);
    return identityPickerLabel(name, found == m_identityDetails.constEnd() ? std::nullopt : std::optional(*found),
                               m_form.now());
}

QString IPAFormSigning::expiryNotice(const QString &subject, const QDateTime &expiry, const QDateTime &now) {
    const int days = CodeSignIdentity::daysUntilExpiry(expiry, now);
    const QString remaining = days < 1 ? tr("오늘 만료") : tr("만료 %n일 남음", nullptr, int(days));
    return tr("%1 %2 (%3). 미리 갱신하세요.").arg(subject, remaining, CodeSignIdentity::expiryDateText(expiry));
}

QString IPAFormSigning::identityPickerLabel(const QString &name, const std::optional<CodeSignIdentity> &identity,
                                            const QDateTime &now) {
    if (!identity || !identity->expiry)
        return name;
    const QDateTime &expiry = *identity->expiry;
    if (expiry < now)
        return tr("%1 · 만료됨").arg(name);
    if (CodeSignIdentity::isExpiringSoon(expiry, now))
        return name + QStringLiteral(" · ⚠ D-") + QString::number(CodeSignIdentity::daysUntilExpiry(expiry, now));
    return tr("%1 · 만료 %2").arg(name, CodeSignIdentity::expiryDateText(expiry));
}

// ---- profiles -----------------------------------------------------------------------------------

std::optional<IPAProvisioningProfile> IPAFormSigning::installedProfile(const QString &uuid) const {
    if (uuid.isEmpty())
        return std::nullopt;
    for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles)
        if (profile.uuid == uuid)
            return profile;
    return std::nullopt;
}

bool IPAFormSigning::isUsableProfile(const IPAProvisioningProfile &profile, IPAExportMethod method) const {
    return SigningRules::profileFits(profile, method, m_form.now());
}

void IPAFormSigning::refilterProfiles() {
    const QString main = TextRules::trimmed(m_form.m_state.bundleIdentifier);
    QList<IPAProvisioningProfile> offered;
    bool relaxed = false;
    if (!main.isEmpty()) {
        for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles)
            if (profile.matches(main))
                offered << profile;
        relaxed = offered.isEmpty();
    }
    if (main.isEmpty() || relaxed)
        offered = m_allProvisioningProfiles;
    assign(m_provisioningProfiles, offered);
    assign(m_provisioningFilterRelaxed, relaxed);
    if (relaxed) {
        const QList<SigningTeam> teams = signingTeams();
        if (m_form.trimmedTeamID().isEmpty() && teams.size() == 1) m_form.setTeamID(teams.first().teamID);
    } else {
        const bool listed = std::any_of(offered.begin(), offered.end(),
                                        [this](const IPAProvisioningProfile &p) { return p.uuid == m_selectedProfileUUID; });
        if (m_selectedProfileUUID.isEmpty() || !listed)
            assign(m_selectedProfileUUID, offered.isEmpty() ? QString() : offered.first().uuid);
        // The team follows the chosen profile; a profile without a team leaves the user's team.
        if (const auto chosen = installedProfile(m_selectedProfileUUID); chosen && !chosen->teamID.isEmpty())
            m_form.setTeamID(chosen->teamID);
    }
    refreshExportProfiles();
}

void IPAFormSigning::refreshExportProfiles() {
    const QString main = TextRules::trimmed(m_form.m_state.bundleIdentifier);
    const IPAExportMethod method = m_form.m_state.exportMethod;
    const QDateTime current = m_form.now();
    QStringList bundles;
    if (!main.isEmpty())
        bundles << main;
    if (m_form.m_state.resolvedEmbeddedTargets) {
        for (const ExportTarget &target : *m_form.m_state.resolvedEmbeddedTargets)
            if (!target.bundleID.isEmpty() && target.bundleID != main && !bundles.contains(target.bundleID))
                bundles << target.bundleID;
    } else if (!main.isEmpty()) {
        // Without the project's targets, explicit profiles under the app's ID stand for its extensions.
        for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles) {
            const QString pattern = profile.bundleIDPattern();
            if (pattern == QLatin1String("*") || pattern.endsWith(QLatin1String(".*")))
                continue;
            if (pattern.startsWith(main + QLatin1Char('.')) && !bundles.contains(pattern))
                bundles << pattern;
        }
    }
    assign(m_exportBundleIDs, bundles);

    const ExportProfileMemory memory(m_form.m_defaults);
    QMap<QString, QString> chosen = m_exportProfileSelections;
    for (const QString &bundle : bundles) {
        auto usableCandidate = [&](const QString &uuid) {
            if (uuid.isEmpty())
                return false;
            for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles)
                if (profile.uuid == uuid && profile.matches(bundle))
                    return SigningRules::profileFits(profile, method, current);
            return false;
        };
        // Kept: an earlier choice (the user's or an automatic one) that still works.
        if (usableCandidate(chosen.value(bundle)))
            continue;
        // Remembered from an earlier build of this bundle with this method.
        if (const auto remembered = memory.preferredProfile(bundle, method, m_allProvisioningProfiles);
            remembered && SigningRules::profileFits(*remembered, method, current)) {
            chosen.insert(bundle, remembered->uuid);
            continue;
        }
        // The main app's profile picked in the profile list.
        if (bundle == main && usableCandidate(m_selectedProfileUUID)) {
            chosen.insert(bundle, m_selectedProfileUUID);
            continue;
        }
        const auto best = IPASigningStore::bestProfile(bundle, method, m_allProvisioningProfiles, current);
        // An extension is left blank rather than given an expired profile; the main app takes it,
        // so the form can say what is wrong.
        if (!best || (bundle != main && isBefore(best->expirationDate, current)))
            chosen.remove(bundle);
        else
            chosen.insert(bundle, best->uuid);
    }
    for (auto it = chosen.begin(); it != chosen.end();)
        it = bundles.contains(it.key()) ? std::next(it) : chosen.erase(it);
    assign(m_exportProfileSelections, chosen);

    if (main.isEmpty())
        return;
    // The main app's profile drives the team, also when it names none: a team kept from another
    // profile would sign with a team this profile does not belong to.
    if (const auto profile = installedProfile(chosen.value(main))) {
        assign(m_selectedProfileUUID, profile->uuid);
        if (m_form.m_state.teamID != profile->teamID) m_form.setTeamID(profile->teamID);
    }
}

QString IPAFormSigning::exportBundleLabel(const QString &bundleID) const {
    if (bundleID == TextRules::trimmed(m_form.m_state.bundleIdentifier)) return tr("메인 앱");
    if (m_form.m_state.resolvedEmbeddedTargets)
        for (const ExportTarget &target : *m_form.m_state.resolvedEmbeddedTargets)
            if (target.bundleID == bundleID)
                return target.name;
    const QStringList parts = bundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? tr("확장") : parts.last();
}

bool IPAFormSigning::profileSortsBefore(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) const {
    const ProfileCertKind ka = a.certKind();
    const ProfileCertKind kb = b.certKind();
    if (ka != kb)
        return kindRank(ka) < kindRank(kb);
    return IPASigningStore::isLessPreferred(b, a, m_form.m_state.exportMethod, m_form.now());
}

QList<IPAProvisioningProfile> IPAFormSigning::candidateProfiles(const QString &bundleID) const {
    QList<IPAProvisioningProfile> candidates;
    for (const IPAProvisioningProfile &profile : m_allProvisioningProfiles)
        if (profile.matches(bundleID))
            candidates << profile;
    if (candidates.isEmpty())
        candidates = m_allProvisioningProfiles;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) { return profileSortsBefore(a, b); });
    return candidates;
}

std::optional<IPAProvisioningProfile> IPAFormSigning::selectedProfile(const QString &bundleID) const {
    const auto found = m_exportProfileSelections.constFind(bundleID);
    return found == m_exportProfileSelections.constEnd() ? std::nullopt : installedProfile(*found);
}

void IPAFormSigning::setExportProfile(const QString &bundleID, const QString &uuid) {
    if (uuid.isEmpty()) {
        QMap<QString, QString> selections = m_exportProfileSelections;
        selections.remove(bundleID);
        assign(m_exportProfileSelections, selections);
        m_form.saveProjectSelection();
        return;
    }
    QMap<QString, QString> selections = m_exportProfileSelections;
    selections.insert(bundleID, uuid);
    assign(m_exportProfileSelections, selections);
    const auto profile = installedProfile(uuid);
    if (bundleID == TextRules::trimmed(m_form.m_state.bundleIdentifier)) {
        assign(m_selectedProfileUUID, uuid);
        if (profile) m_form.setTeamID(profile->teamID);
    }
    if (profile) ExportProfileMemory(m_form.m_defaults).remember({{bundleID, *profile}}, m_form.m_state.exportMethod);
    m_form.saveProjectSelection();
}

void IPAFormSigning::setSelectedProfileUUID(const QString &uuid) {
    const QString main = TextRules::trimmed(m_form.m_state.bundleIdentifier);
    if (!main.isEmpty()) {
        setExportProfile(main, uuid);
        return;
    }
    assign(m_selectedProfileUUID, uuid);
    m_form.saveProjectSelection();
}

std::optional<QString> IPAFormSigning::profileHint(const QString &bundleID) const {
    if (selectedProfile(bundleID))
        return std::nullopt;
    const QDateTime current = m_form.now();
    if (bundleID == TextRules::trimmed(m_form.m_state.bundleIdentifier)) {
        bool covered = false;
        for (const QString &other : m_exportBundleIDs)
            if (other != bundleID &&
                (selectedProfile(other) ||
                 IPASigningStore::bestProfile(other, m_form.m_state.exportMethod, m_allProvisioningProfiles, current)))
                covered = true;
        if (covered || m_form.m_state.signingStyle == IPASigningStyle::manual)
            return tr("맞는 종류의 프로파일이 없습니다. 수동 서명(확장 프로파일 지정 포함)은 메인 앱 프로파일이 있어야 하니 "
                      "프로파일 탭에서 새로 받으세요.");
        return tr("맞는 종류의 프로파일이 없어 자동 서명으로 내보냅니다. 서명 방식이 Automatic 이거나 App Store 업로드 API "
                  "키가 있으면 Export 가 프로파일을 받아오고, 아니면 프로파일 탭에서 새로 받으세요.");
    }
    const auto best =
        IPASigningStore::bestProfile(bundleID, m_form.m_state.exportMethod, m_allProvisioningProfiles, current);
    if (!best)
        return tr("맞는 종류의 프로파일이 없어 비워 둡니다. 앱에 들어 있는 확장이면 프로파일 탭에서 새로 받으세요.");
    if (isBefore(best->expirationDate, current))
        return tr("만료된 프로파일밖에 없어 비워 둡니다. 앱에 들어 있는 확장이면 Export 가 실패하니 프로파일 탭에서 새로 "
                  "받으세요 (지운 확장 · 다른 앱의 프로파일이면 무시해도 됩니다).");
    //: %1 is the profile's name with its particle: "App Store 프로파일을".
    return tr("선택하지 않아도 Export 가 맞는 프로파일 %1 넣습니다.")
        .arg(TextRules::withParticle(best->name, TextRules::Particle::object));
}

QList<QPair<QString, IPAProvisioningProfile>> IPAFormSigning::selectedExportProfiles() const {
    QList<QPair<QString, IPAProvisioningProfile>> pairs;
    for (const QString &bundle : m_exportBundleIDs)
        if (const auto profile = selectedProfile(bundle))
            pairs.append({bundle, *profile});
    return pairs;
}

QList<QPair<QString, IPAProvisioningProfile>> IPAFormSigning::exportProfileKindMismatches() const {
    QList<QPair<QString, IPAProvisioningProfile>> mismatches;
    for (const auto &[bundle, profile] : selectedExportProfiles())
        if (profile.certKind() != ProfileCertKind::wildcard &&
            !SigningRules::kindSuits(profile.certKind(), m_form.m_state.exportMethod))
            mismatches.append({bundle, profile});
    return mismatches;
}

std::optional<QString> IPAFormSigning::exportProfileKindMessage() const {
    const auto mismatches = exportProfileKindMismatches();
    if (mismatches.isEmpty())
        return std::nullopt;
    const IPAProvisioningProfile &profile = mismatches.first().second;
    //: %1 is the profile's name with its particle: "App Store 프로파일은".
    return tr("%1 %2 프로파일이라 %3 Export 에 쓸 수 없습니다. 맞는 프로파일을 선택하세요.")
        .arg(TextRules::withParticle(profile.name, TextRules::Particle::topic),
             ProfileCertKinds::displayName(profile.certKind()), IPAExportMethods::displayName(m_form.m_state.exportMethod));
}

QMap<QString, QString> IPAFormSigning::exportProfileNames() const {
    QMap<QString, QString> names;
    for (auto it = m_exportProfileSelections.begin(); it != m_exportProfileSelections.end(); ++it)
        if (const auto profile = installedProfile(it.value()))
            names.insert(it.key(), profile->name);
    return names;
}

std::optional<QString> IPAFormSigning::selectedProfileTeamID(const ExportTarget &target) const {
    const auto profile = selectedProfile(target.bundleID);
    if (!profile || profile->teamID.isEmpty())
        return std::nullopt;
    return profile->teamID;
}

std::optional<QString> IPAFormSigning::expiredExportProfileMessage() const {
    const QDateTime current = m_form.now();
    for (const auto &[bundle, profile] : selectedExportProfiles())
        if (isBefore(profile.expirationDate, current))
            return tr("%1 프로파일이 만료되었습니다 (%2). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.")
                .arg(profile.name, CodeSignIdentity::expiryDateText(*profile.expirationDate));
    return std::nullopt;
}

std::optional<QString> IPAFormSigning::expiredIdentityMessage() const {
    if (m_form.m_state.signingStyle != IPASigningStyle::manual || m_selectedIdentity.isEmpty()) return std::nullopt;
    const auto found = m_identityDetails.constFind(m_selectedIdentity);
    if (found == m_identityDetails.constEnd() || !isBefore(found->expiry, m_form.now())) return std::nullopt;
    //: %1 is the certificate's name with its particle: "Apple Distribution: Example (TEAM1) 이".
    return tr("서명 인증서 %1 만료되었습니다 (%2). 다른 인증서를 선택하세요.")
        .arg(TextRules::withParticle(m_selectedIdentity, TextRules::Particle::subject),
             CodeSignIdentity::expiryDateText(*found->expiry));
}

// ---- remembered choices and warnings ---------------------------------------------------------------

void IPAFormSigning::rememberExportProfiles() {
    QMap<QString, IPAProvisioningProfile> chosen;
    for (const auto &[bundle, profile] : selectedExportProfiles())
        chosen.insert(bundle, profile);
    ExportProfileMemory(m_form.m_defaults).remember(chosen, m_form.m_state.exportMethod);
}

std::optional<QString> IPAFormSigning::expiryWarning() const {
    const QDateTime current = m_form.now();
    std::optional<int> soonest;
    for (const auto &[bundle, profile] : selectedExportProfiles())
        if (const auto days = SigningRules::profileExpiryDays(profile, current); days && (!soonest || *days < *soonest))
            soonest = days;
    if (soonest) return tr("⚠ 프로파일 만료 D-%n", nullptr, *soonest);
    if (m_form.m_state.signingStyle != IPASigningStyle::manual) return std::nullopt;
    const auto found = m_identityDetails.constFind(m_selectedIdentity);
    if (found != m_identityDetails.constEnd() && found->expiry &&
        CodeSignIdentity::isExpiringSoon(found->expiry, current))
        return tr("⚠ 인증서 만료 D-%n", nullptr, int(CodeSignIdentity::daysUntilExpiry(*found->expiry, current)));
    return std::nullopt;
}
