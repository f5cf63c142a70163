#pragma once

#include "base/StoredText.h"

#include "portal/PortalProfileRules.h"
#include "portal/ProvisioningAPI.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// One regeneration of a portal profile: the old one is deleted on the portal, a new one of the
// same name, bundle ID and kind is created with the chosen certificates and devices, installed
// on this Mac (the old files removed when wanted) and the build form pointed at it. A failed
// run resumes at the step that failed and never repeats one that took effect. Lives on the GUI
// thread as long as its sheet; its coroutines stop touching it once it is gone.
class ProfileRegenerateController : public QObject {
    Q_OBJECT
public:
    enum class PhaseKind { loading, ready, running, done, failed, loadFailed };
    struct Phase {
        PhaseKind kind = PhaseKind::loading;
        // failed and loadFailed; kept as what it says, as the profile history keeps a failure.
        StoredText message;
        // The same phase as far as the user can tell: what it shows.
        friend bool operator==(const Phase &a, const Phase &b) {
            return a.kind == b.kind && a.message.text() == b.message.text();
        }
    };
    enum class Step { deleteOld = 0, create = 1, install = 2, cleanup = 3, updateForm = 4 };
    enum class StepKind { pending, running, done, skipped, failed };
    struct StepState {
        StepKind kind = StepKind::pending;
        QString text; // the detail of done and skipped, the message of failed
        friend bool operator==(const StepState &, const StepState &) = default;
    };
    enum class Change { same, added, removed };
    struct Candidate {
        RemoteDevice device;
        bool wasInProfile = false;
        bool isFresh = false;
        bool isDisabled = false;
        friend bool operator==(const Candidate &, const Candidate &) = default;
    };
    struct CertificateCandidate {
        RemoteProfileCertificate certificate;
        bool wasInProfile = false;
        bool isExpired = false;
        friend bool operator==(const CertificateCandidate &, const CertificateCandidate &) = default;
    };
    struct Outcome {
        RemoteProvisioningProfile profile;
        std::optional<IPAProvisioningProfile> installed;
        int removedFileCount = 0;
        bool formUpdated = false;
    };
    // Points the build form from the old profile UUID to the new one; false when it did not use the old.
    using FormUpdater = std::function<bool(const QString &oldUUID, const QString &newUUID)>;

    ProfileRegenerateController(RemoteProvisioningProfile profile, QList<RemoteDevice> allDevices,
                                QSet<QString> freshDeviceIDs, AppleConnectCredentials credentials, ProvisioningAPI api,
                                ProfileInstaller installer, FormUpdater formUpdater, std::function<QDateTime()> now,
                                QObject *parent = nullptr);

    static QList<Step> allSteps();
    static std::optional<Step> stepFromRawValue(int raw);
    static QString stepTitle(Step step);

    const RemoteProvisioningProfile &profile() const { return m_profile; }
    QString id() const { return m_profile.id; }
    const Phase &phase() const { return m_phase; }
    const std::optional<ProfileSpec> &spec() const { return m_spec; }
    const QList<Candidate> &candidates() const { return m_candidates; }
    const QSet<QString> &selectedDeviceIDs() const { return m_selectedDeviceIDs; }
    const QList<CertificateCandidate> &certificateCandidates() const { return m_certificateCandidates; }
    const QSet<QString> &selectedCertificateIDs() const { return m_selectedCertificateIDs; }
    bool cleanupOld() const { return m_cleanupOld; }
    void setCleanupOld(bool cleanup);
    StepState stepState(Step step) const { return m_stepStates.value(step); }
    const QMap<Step, StepState> &stepStates() const { return m_stepStates; }
    const std::optional<Outcome> &outcome() const { return m_outcome; }
    const AppleConnectCredentials &credentials() const { return m_credentials; }
    bool deletedOld() const { return m_deletedOld; }
    const std::optional<RemoteProvisioningProfile> &created() const { return m_created; }

    // Reads the old profile and the account's certificates and builds the choices.
    QCoro::Task<void> prepare();
    void toggleDevice(const Candidate &candidate);
    void toggleCertificate(const CertificateCandidate &candidate);
    void selectAllDevices();
    Change deviceChange(const Candidate &candidate) const;
    Change certificateChange(const CertificateCandidate &candidate) const;
    int oldDeviceCount() const { return m_spec ? int(m_spec->deviceIDs.size()) : 0; }
    int addedDeviceCount() const;
    int removedDeviceCount() const;
    int addedCertificateCount() const;
    int removedCertificateCount() const;
    std::optional<QDateTime> projectedExpiry() const;
    std::optional<QString> validationMessage() const;
    QString noUsableCertificateMessage() const;

    // Performs or resumes the regeneration; from ready or failed with nothing blocking.
    QCoro::Task<void> run();

signals:
    void changed();

private:
    void setPhase(Phase phase);
    void setStep(Step step, StepKind kind, const QString &text = {});
    void buildCertificateCandidates(const QList<RemoteProfileCertificate> &account);
    void buildDeviceCandidates();
    QCoro::Task<void> install();
    void finish();

    RemoteProvisioningProfile m_profile;
    Phase m_phase;
    std::optional<ProfileSpec> m_spec;
    QList<Candidate> m_candidates;
    QSet<QString> m_selectedDeviceIDs;
    QList<CertificateCandidate> m_certificateCandidates;
    QSet<QString> m_selectedCertificateIDs;
    bool m_cleanupOld = true;
    QMap<Step, StepState> m_stepStates;
    std::optional<Outcome> m_outcome;
    QList<RemoteDevice> m_allDevices;
    QSet<QString> m_freshDeviceIDs;
    AppleConnectCredentials m_credentials;
    ProvisioningAPI m_api;
    ProfileInstaller m_installer;
    FormUpdater m_formUpdater;
    std::function<QDateTime()> m_now;
    bool m_deletedOld = false;
    std::optional<RemoteProvisioningProfile> m_created;
    std::optional<ProfileInstallResult> m_installResult;
};
