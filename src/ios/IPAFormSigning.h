#pragma once

#include "base/CodeSignIdentity.h"
#include "base/IPAProvisioningProfile.h"
#include "ios/ExportTarget.h"
#include "ios/IPASigningAssets.h"
#include "ios/SigningTeam.h"
#include "jobspec/IPAExportMethod.h"
#include "platform/ResultGuard.h"
#include "provisioning/SigningRules.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class IPAFormController;

// The signing material of the iOS form: the keychain's identities, the installed profiles, the
// profile offered for the main app and the one chosen for each bundle an export signs. The form
// owns one; the choices it depends on (bundle ID, export method, team, signing style) stay in
// the form's state.
class IPAFormSigning {
    // Its texts stay in the form's catalogue context.
    Q_DECLARE_TR_FUNCTIONS(IPAFormController)
public:
    explicit IPAFormSigning(IPAFormController &form);

    const QStringList &signingIdentities() const { return m_signingIdentities; }
    const QMap<QString, CodeSignIdentity> &identityDetails() const { return m_identityDetails; }
    const QString &selectedIdentity() const { return m_selectedIdentity; }
    void setSelectedIdentity(const QString &identity);
    const QList<IPAProvisioningProfile> &allProvisioningProfiles() const { return m_allProvisioningProfiles; }
    const QList<IPAProvisioningProfile> &provisioningProfiles() const { return m_provisioningProfiles; }
    const QString &selectedProfileUUID() const { return m_selectedProfileUUID; }
    // Points the main app at another profile, also one the form has not listed yet (a profile
    // just made again on the portal); the next reload of the signing assets finds it.
    void setSelectedProfileUUID(const QString &uuid);
    bool provisioningFilterRelaxed() const { return m_provisioningFilterRelaxed; }
    const QStringList &exportBundleIDs() const { return m_exportBundleIDs; }
    const QMap<QString, QString> &exportProfileSelections() const { return m_exportProfileSelections; }
    bool isLoadingProfiles() const { return m_isLoadingProfiles; }
    quint64 signingLoadGeneration() const { return m_signingLoadGeneration.current(); }

    // ---- loading ----------------------------------------------------------------------------

    void reloadSigningAssets();
    void applySigningAssets(const IPASigningAssets &assets);

    // ---- teams and identities ---------------------------------------------------------------

    QList<SigningTeam> signingTeams() const;
    ExpiryStatus selectedIdentityExpiry() const;
    QString identityLabel(const QString &name) const;
    // "<subject> 만료 N일 남음 (yyyy-MM-dd). 미리 갱신하세요." ("오늘 만료" under a day).
    static QString expiryNotice(const QString &subject, const QDateTime &expiry, const QDateTime &now);
    static QString identityPickerLabel(const QString &name, const std::optional<CodeSignIdentity> &identity,
                                       const QDateTime &now);
    std::optional<QString> expiredIdentityMessage() const;

    // ---- profiles ---------------------------------------------------------------------------

    std::optional<IPAProvisioningProfile> installedProfile(const QString &uuid) const;
    bool isUsableProfile(const IPAProvisioningProfile &profile, IPAExportMethod method) const;
    // The profile list of the main app after the bundle ID or the profiles changed.
    void refilterProfiles();
    // The bundles an export signs and the profile each of them gets.
    void refreshExportProfiles();
    QString exportBundleLabel(const QString &bundleID) const;
    QList<IPAProvisioningProfile> candidateProfiles(const QString &bundleID) const;
    std::optional<IPAProvisioningProfile> selectedProfile(const QString &bundleID) const;
    // The user's choice for one bundle; an empty UUID clears it.
    void setExportProfile(const QString &bundleID, const QString &uuid);
    std::optional<QString> profileHint(const QString &bundleID) const;
    QList<QPair<QString, IPAProvisioningProfile>> exportProfileKindMismatches() const;
    std::optional<QString> exportProfileKindMessage() const;
    bool profileSortsBefore(const IPAProvisioningProfile &a, const IPAProvisioningProfile &b) const;
    // Bundle ID → name of its chosen, installed profile.
    QMap<QString, QString> exportProfileNames() const;
    std::optional<QString> selectedProfileTeamID(const ExportTarget &target) const;
    QList<QPair<QString, IPAProvisioningProfile>> selectedExportProfiles() const;
    std::optional<QString> expiredExportProfileMessage() const;
    // Remembers each bundle's profile for the next build with the same export method.
    void rememberExportProfiles();
    // "⚠ 프로파일 만료 D-N" for the soonest chosen profile, else the manual identity's.
    std::optional<QString> expiryWarning() const;

private:
    friend class IPAFormController;
    template <typename T> bool assign(T &field, const T &value);
    QCoro::Task<void> runSigningLoad(ResultGuard guard);

    IPAFormController &m_form;
    QStringList m_signingIdentities;
    QMap<QString, CodeSignIdentity> m_identityDetails;
    QString m_selectedIdentity;
    QList<IPAProvisioningProfile> m_allProvisioningProfiles;
    QList<IPAProvisioningProfile> m_provisioningProfiles;
    QString m_selectedProfileUUID;
    bool m_provisioningFilterRelaxed = false;
    QStringList m_exportBundleIDs;
    QMap<QString, QString> m_exportProfileSelections;
    bool m_isLoadingProfiles = false;
    Generation m_signingLoadGeneration;
};
