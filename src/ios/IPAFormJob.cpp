#include "ios/IPAFormController.h"

#include "ios/IPAConnectKey.h"
#include "ios/IPAFormOTA.h"
#include "ios/IPAFormSigning.h"

#include "appstoreconnect/AppleConnectCredentials.h"
#include "base/TextRules.h"
#include "ios/ExportProfileMemory.h"
#include "ota/OTADistribution.h"
#include "platform/OffThreadTask.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using TextRules::TrimSet;

IPAFormIssue issue(IPAFormIssueKind kind, const QString &message, std::optional<FormFocusTarget> focus) {
    return IPAFormIssue{kind, message, focus};
}

// The rules' own texts, kept in the form's catalogue context.
struct IPAFormJobTexts {
    Q_DECLARE_TR_FUNCTIONS(IPAFormController)
};

QString blockedFallbackText() { return QCoreApplication::translate("IPAFormController", "프로젝트·스킴·출력 폴더를 확인하세요."); }

} // namespace

// ---- validation ---------------------------------------------------------------------------------

bool IPAFormController::isBusy() const {
    return m_state.isLoadingSchemes || m_state.isResolvingBundleID || git().isSwitching ||
           m_state.pendingCheckoutReloads >= 1 ||
           (!m_state.projectFilePath.isEmpty() && m_signing->m_isLoadingProfiles &&
            m_signing->m_allProvisioningProfiles.isEmpty());
}

std::optional<IPAFormIssue> IPAFormController::validationMessage(bool checkUploadKey) const {
    using Kind = IPAFormIssueKind;
    if (isBusy())
        return issue(Kind::busy, tr("프로젝트 설정을 읽는 중입니다. 끝나면 다시 누르세요."), std::nullopt);
    if (m_state.projectFilePath.isEmpty())
        return issue(Kind::project, tr("Xcode 프로젝트를 선택하세요."), FormFocusTarget::project);
    if (m_state.selectedScheme.isEmpty()) return issue(Kind::scheme, tr("스킴을 선택하세요."), FormFocusTarget::scheme);
    if (m_state.selectedConfiguration.isEmpty() || !m_state.configurations.contains(m_state.selectedConfiguration))
        return issue(Kind::configuration,
                     m_state.configurations.isEmpty() ? tr("구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요.")
                                                      : tr("구성(Configuration)을 선택하세요."),
                     FormFocusTarget::configuration);
    if (m_state.outputFolderPath.isEmpty())
        return issue(Kind::outputFolder, tr("저장 폴더를 지정하세요."), FormFocusTarget::outputFolder);
    const IPAReleaseMetadata resolved = resolvedMetadata();
    if (!resolved.isComplete()) {
        std::optional<FormFocusTarget> focus;
        if (TextRules::trimmed(resolved.appName, TrimSet::whitespace).isEmpty())
            focus = FormFocusTarget::appName;
        else if (TextRules::trimmed(resolved.version, TrimSet::whitespace).isEmpty())
            focus = FormFocusTarget::version;
        else if (TextRules::trimmed(resolved.packageId, TrimSet::whitespace).isEmpty())
            focus = FormFocusTarget::packageId;
        return issue(Kind::releaseMetadata, releaseMetadataProblem(resolved).value_or(tr("배포 정보를 확인하세요.")), focus);
    }
    if (const auto message = m_signing->exportProfileKindMessage())
        return issue(Kind::profileKindMismatch, *message, FormFocusTarget::exportProfiles);
    if (otaActive())
        if (const auto message = OTADistribution::validateURLs(m_state.ota))
            return issue(Kind::ota, *message, FormFocusTarget::ota);
    if (const auto message = m_signing->expiredExportProfileMessage())
        return issue(Kind::profileExpired, *message, FormFocusTarget::exportProfiles);
    if (checkUploadKey && willUploadToAppStore())
        if (const auto state = currentConnectKeyState())
            if (const auto message = IPAConnectKey::uploadKeyBlockingMessage(*state))
                return issue(Kind::appStoreKeyProblem, *message, FormFocusTarget::exportProfiles);
    if (m_state.signingStyle != IPASigningStyle::manual) return std::nullopt;
    if (m_state.teamID.isEmpty()) return issue(Kind::team, tr("Team ID 를 선택하세요."), FormFocusTarget::team);
    if (m_signing->m_selectedIdentity.isEmpty())
        return issue(Kind::identity, tr("서명 인증서를 선택하세요."), FormFocusTarget::identity);
    if (const auto message = m_signing->expiredIdentityMessage())
        return issue(Kind::identityExpired, *message, FormFocusTarget::identity);
    return std::nullopt;
}

std::optional<IPAFormController::ConnectKeyState> IPAFormController::currentConnectKeyState() const {
    if (m_connectKeyState && m_connectKeyState->teamID == trimmedTeamID())
        return m_connectKeyState;
    return std::nullopt;
}

// ---- the job ------------------------------------------------------------------------------------

std::optional<IPAJobSpec> IPAFormController::makeJobSpec() {
    if (validationMessage(false))
        return std::nullopt;
    saveProjectSelection();
    m_signing->refreshExportProfiles();

    // Blanks and line breaks alike: a bundle ID or team pasted with a newline is still that ID.
    const QString mainBundle = TextRules::trimmed(m_state.bundleIdentifier, TrimSet::whitespaceAndNewlines);
    QString team = trimmedTeamID();
    const auto mainProfile = m_signing->selectedProfile(mainBundle);
    if (mainProfile && !mainProfile->teamID.isEmpty()) {
        team = mainProfile->teamID;
        setTeamID(team);
    } else if (m_state.resolvedEmbeddedTargets) {
        QList<ExportTarget> targets = *m_state.resolvedEmbeddedTargets;
        std::sort(targets.begin(), targets.end(),
                  [](const ExportTarget &a, const ExportTarget &b) { return a.bundleID < b.bundleID; });
        for (const ExportTarget &target : targets)
            if (const auto targetTeam = m_signing->selectedProfileTeamID(target)) {
                team = *targetTeam;
                setTeamID(team);
                break;
            }
    }
    if (willUploadToAppStore()) {
        // Decided now for the job's team; a check still running for another team is dropped.
        m_connectKeyGeneration.invalidate();
        const ConnectKeyState state = IPAConnectKey::computeConnectKeyState(team, m_services.connectKeyLookup());
        if (m_connectKeyState != state) {
            m_connectKeyState = state;
            emit formChanged();
        }
    }
    if (validationMessage(true))
        return std::nullopt;

    IPAJobSpec spec;
    spec.projectFilePath = m_state.projectFilePath;
    spec.isWorkspace = m_state.isWorkspace;
    spec.projectFolderPath = m_state.projectFolderPath;
    spec.scheme = m_state.selectedScheme;
    spec.configuration = m_state.selectedConfiguration;
    spec.marketingVersion = TextRules::trimmed(m_state.marketingVersion, TrimSet::whitespaceAndNewlines);
    spec.buildVersion = TextRules::trimmed(m_state.buildVersion, TrimSet::whitespaceAndNewlines);
    spec.signingStyle = m_state.signingStyle;
    spec.exportMethod = m_state.exportMethod;
    spec.teamID = team;
    spec.identity = m_signing->m_selectedIdentity;
    spec.exportProvisioningMap = m_signing->exportProfileNames();
    spec.profileName = spec.exportProvisioningMap.value(mainBundle);
    for (auto it = m_signing->m_exportProfileSelections.begin(); it != m_signing->m_exportProfileSelections.end(); ++it)
        if (m_signing->installedProfile(it.value())) spec.exportProvisioningUUIDs.insert(it.key(), it.value());
    spec.bundleID = mainBundle;
    spec.outputFolderPath = QDir(m_state.outputFolderPath).filePath(releaseFolderName());
    spec.jobName = jobName();
    spec.ipaBaseName = IPAArchiveExporter::FileNameContext::render(
        IPAArchiveExporter::FileNameContext::defaultTemplate(), makeFileNameContext());
    spec.metadata = resolvedMetadata();
    spec.keepDSYMs = m_state.keepDSYMs;
    spec.ota = IPAFormOTA::effectiveOTAConfig(m_state.ota, m_state.exportMethod);
    if (willUploadToAppStore()) {
        spec.appStoreUpload.enabled = true;
        spec.appStoreUpload.method = m_state.appStoreUploadMethod;
        spec.appStoreUpload.validateFirst =
            m_state.appStoreUploadMethod == AppStoreUploader::Method::altool && m_state.appStoreValidateFirst;
        if (const auto state = currentConnectKeyState(); state && state->key)
            spec.appStoreUpload.credentials =
                AppStoreUploader::Credentials::make(state->key->issuerID, state->key->keyID, state->key->keyPath);
        spec.appStoreUpload.useLegacyAltool = false;
        spec.appStoreUpload.uploadSymbols = true;
    }
    spec.inspectAfterBuild = m_state.inspectAfterBuild;
    spec.notify = m_state.notifyWhenFinished;
    spec.revealInFinder = m_state.revealInFinder;
    return spec;
}

void IPAFormController::showBlockedNotice() {
    const auto problem = validationMessage(true);
    const QString text = problem ? problem->message : blockedFallbackText();
    setNotice(text);
    m_state.blockedNoticeReason = text;
}

QString IPAFormController::visibleNotice() const {
    if (m_state.notice.isEmpty()) return {};
    if (m_state.blockedNoticeReason && *m_state.blockedNoticeReason == m_state.notice) {
        // The problem that refused the build is gone, or another one stands in its place.
        const auto problem = validationMessage(true);
        if (!problem || problem->message != *m_state.blockedNoticeReason) return {};
    }
    // A passing word gives way to what stands in the build's way, a missing Mac included.
    if (m_state.infoNoticeText && *m_state.infoNoticeText == m_state.notice && (validationMessage(true) || !canArchiveHere()))
        return {};
    return m_state.notice;
}

bool IPAFormController::willUploadToAppStore() const {
    return m_state.exportMethod == IPAExportMethod::appStore && m_state.appStoreUploadEnabled;
}

IPAFormController::ConnectKeyStatus IPAFormController::connectKeyStatus() const {
    const auto state = currentConnectKeyState();
    if (!state)
        return {tr("API 키 확인 중…"), false, true};
    const auto [text, ready] = IPAConnectKey::connectKeyStatusText(state->teamID, state->key, state->selectedKey,
                                                                   state->isComplete, state->keyFileExists);
    return {text, ready, false};
}

void IPAFormController::refreshConnectKey() {
    runConnectKeyCheck(ResultGuard(this, m_connectKeyGeneration), trimmedTeamID(), m_services.connectKeyLookup());
}

QCoro::Task<void> IPAFormController::runConnectKeyCheck(ResultGuard guard, QString team, ConnectKeyLookup lookup) {
    // The check may outlive the form (it is one at quit): the result is then dropped.
    auto checking = runOffThread([team, lookup] { return IPAConnectKey::computeConnectKeyState(team, lookup); });
    const auto outcome = co_await checking;
    if (!guard.stillCurrent() || !outcome)
        co_return;
    // An equal result is not assigned, so nothing redraws for nothing.
    if (m_connectKeyState != *outcome) {
        m_connectKeyState = *outcome;
        emit formChanged();
    }
}

bool IPAFormController::otaActive() const {
    return IPAFormOTA::allowsOTA(m_state.exportMethod) && m_state.ota.enabled;
}

QString IPAFormController::xcodeArchivesDisplayPath() const {
    if (!m_xcodeArchivesDisplayPath) {
        const QString path = m_services.archivesDirectory();
        const QString home = QDir::homePath();
        m_xcodeArchivesDisplayPath =
            path.startsWith(home + QLatin1Char('/')) ? QStringLiteral("~") + path.mid(home.size()) : path;
    }
    return *m_xcodeArchivesDisplayPath;
}

void IPAFormController::resetVersionsToProject() {
    if (!m_state.projectMarketingVersion.isEmpty()) setMarketingVersion(m_state.projectMarketingVersion);
    if (!m_state.projectBuildVersion.isEmpty()) setBuildVersion(m_state.projectBuildVersion);
    saveProjectSelection();
}

// ---- output naming ------------------------------------------------------------------------------

IPAArchiveExporter::FileNameContext IPAFormController::makeFileNameContext() const {
    IPAArchiveExporter::FileNameContext context;
    context.scheme = m_state.selectedScheme;
    context.version = m_state.marketingVersion;
    context.build = m_state.buildVersion;
    context.job = jobName();
    context.config = m_state.selectedConfiguration;
    context.bundle = m_state.bundleIdentifier;
    context.app = m_state.metadata.appName;
    context.section = QString();
    context.method = IPAExportMethods::rawValue(m_state.exportMethod);
    context.date = now();
    return context;
}

QString IPAFormController::jobName() const {
    QString folder = m_state.projectFolderPath;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString name = QFileInfo(folder).fileName();
    return name.isEmpty() || name == QLatin1String("/") ? QStringLiteral("work") : name;
}

QStringList IPAFormController::outputPreviewFiles() const {
    const QString base = IPAArchiveExporter::FileNameContext::render(
        IPAArchiveExporter::FileNameContext::defaultTemplate(), makeFileNameContext(), true);
    return IPAFormOTA::outputFileNames(base, m_state.keepDSYMs, otaActive() ? std::optional(m_state.ota) : std::nullopt,
                                       m_state.inspectAfterBuild);
}

QList<OutputPreviewGroup> IPAFormController::outputPreviewGroups() const {
    return {OutputPreviewGroup{releaseFolderName(), OutputPreviewGroup::always(outputPreviewFiles())}};
}

std::optional<QString> IPAFormController::outputNote() const {
    // Only a machine that archives keeps archives: elsewhere the note says where the Mac keeps them.
    QString note = canArchiveHere()
                       ? tr(".xcarchive 는 저장 폴더가 아니라 Xcode Archives 폴더(날짜별)로 옮겨 Organizer 에 남깁니다.")
                       : tr("IPA 는 Xcode 가 설치된 Mac 에서만 만들어집니다. 그 Mac 에서 빌드하면 .xcarchive 는 그 Mac 의 "
                            "Xcode Archives 폴더(날짜별)에 남습니다.");
    if (willUploadToAppStore())
        note += QLatin1Char('\n') + tr("Export 뒤 App Store Connect 에 업로드합니다 (%1).")
                                        .arg(AppStoreUploader::rawValue(m_state.appStoreUploadMethod));
    return note;
}

QString IPAFormController::artifactLabel() const { return QStringLiteral("IPA"); }

// ---- the OTA page and the output files ---------------------------------------------------------

namespace IPAFormOTA {

bool isInvalidURLField(const QString &text, bool allowEmpty) {
    const QString trimmed = TextRules::trimmed(text, TrimSet::whitespaceAndNewlines);
    if (trimmed.isEmpty()) return !allowEmpty;
    return !OTADistribution::isValidHTTPSURL(trimmed);
}

QStringList outputFileNames(const QString &base, bool keepDSYMs, const std::optional<OTAConfig> &ota, bool inspect) {
    QStringList names{base + QStringLiteral(".ipa")};
    if (keepDSYMs)
        names << base + QStringLiteral(".dSYMs.zip");
    if (ota && ota->enabled) {
        names << base + QStringLiteral(".manifest.plist");
        if (ota->writeHTML)
            names << base + QStringLiteral(".install.html");
        if (ota->writeQR)
            names << base + QStringLiteral(".qr.png");
    }
    if (inspect)
        names << base + QStringLiteral(".inspection.json");
    return names;
}

bool allowsOTA(IPAExportMethod method) {
    return method == IPAExportMethod::adHoc || method == IPAExportMethod::enterprise;
}

OTAConfig effectiveOTAConfig(const OTAConfig &ota, IPAExportMethod method) {
    if (!allowsOTA(method) || !ota.enabled)
        return OTAConfig();
    OTAConfig config = ota;
    for (QString *text : {&config.ipaURL, &config.manifestURL, &config.displayImageURL, &config.fullSizeImageURL,
                          &config.title, &config.subtitle})
        *text = TextRules::trimmed(*text, TrimSet::whitespaceAndNewlines);
    return config;
}

QString otaFieldText(const OTAConfig &ota, OTAField field) {
    switch (field) {
    case OTAField::ipaURL: return ota.ipaURL;
    case OTAField::manifestURL: return ota.manifestURL;
    case OTAField::displayImageURL: return ota.displayImageURL;
    case OTAField::fullSizeImageURL: return ota.fullSizeImageURL;
    }
    return {};
}

std::optional<OTAField> firstInvalidOTAField(const OTAConfig &ota) {
    if (!ota.enabled || !OTADistribution::validateURLs(ota))
        return std::nullopt;
    for (const OTAField field : {OTAField::ipaURL, OTAField::manifestURL, OTAField::displayImageURL, OTAField::fullSizeImageURL})
        if (isInvalidURLField(otaFieldText(ota, field), field != OTAField::ipaURL))
            return field;
    return std::nullopt;
}

} // namespace IPAFormOTA

// ---- the App Store Connect key ------------------------------------------------------------------

namespace IPAConnectKey {

ConnectKeyState computeConnectKeyState(const QString &teamID, const ConnectKeyLookup &lookup) {
    ConnectKeyState state;
    state.teamID = TextRules::trimmed(teamID, TrimSet::whitespaceAndNewlines);
    state.selectedKey = lookup.selectedKeySet();
    const std::optional<AppleConnectCredentials> found =
        state.teamID.isEmpty() ? std::nullopt : lookup.keySetForTeam(state.teamID);
    state.key = effectiveConnectKey(state.teamID, found, state.selectedKey);
    state.isComplete = state.key && state.key->isComplete();
    state.keyFileExists = state.key && !state.key->keyPath.isEmpty() && QFileInfo::exists(state.key->keyPath);
    return state;
}

std::optional<AppleConnectCredentials> effectiveConnectKey(const QString &teamID,
                                                           const std::optional<AppleConnectCredentials> &found,
                                                           const AppleConnectCredentials &selected) {
    if (found)
        return found;
    const bool anyField = !TextRules::trimmed(selected.keyID, TrimSet::whitespace).isEmpty() ||
                          !TextRules::trimmed(selected.issuerID, TrimSet::whitespace).isEmpty() ||
                          !TextRules::trimmed(selected.keyPath, TrimSet::whitespace).isEmpty();
    const QString selectedTeam = TextRules::trimmed(selected.teamID, TrimSet::whitespaceAndNewlines);
    if (anyField && (teamID.isEmpty() || selectedTeam.isEmpty() || selectedTeam == teamID))
        return selected;
    return std::nullopt;
}

QString connectKeyDescription(const AppleConnectCredentials &key) {
    QStringList parts;
    if (const QString label = TextRules::trimmed(key.label, TrimSet::whitespace); !label.isEmpty())
        parts << label;
    const QString teamName = TextRules::trimmed(key.teamName, TrimSet::whitespace);
    const QString teamID = TextRules::trimmed(key.teamID, TrimSet::whitespace);
    if (!teamName.isEmpty())
        parts << (teamID.isEmpty() ? teamName : teamName + QStringLiteral(" (") + teamID + QLatin1Char(')'));
    else if (!teamID.isEmpty())
        parts << teamID;
    else
        parts << IPAFormJobTexts::tr("팀 미상");
    const QString keyID = TextRules::trimmed(key.keyID, TrimSet::whitespace);
    parts << (keyID.isEmpty() ? IPAFormJobTexts::tr("keyID 없음") : keyID);
    return parts.join(QStringLiteral(" · "));
}

QString connectKeyProblemText(const QString &description, const AppleConnectCredentials &key, bool keyFileExists) {
    QStringList missing;
    if (TextRules::trimmed(key.issuerID, TrimSet::whitespace).isEmpty())
        missing << QStringLiteral("issuer ID");
    if (TextRules::trimmed(key.keyID, TrimSet::whitespace).isEmpty())
        missing << QStringLiteral("key ID");
    const QString keyFile = IPAFormJobTexts::tr(".p8 파일");
    if (keyFileExists && !key.keyPath.isEmpty()) {
        if (missing.isEmpty())
            return IPAFormJobTexts::tr("%1 — issuer ID · key ID · .p8 파일을 확인하세요").arg(description);
    } else {
        missing << keyFile;
    }
    //: %2 is what is missing with its particle: "key ID, .p8 파일이".
    return IPAFormJobTexts::tr("%1 — %2 없습니다")
        .arg(description, TextRules::withParticle(missing.join(QStringLiteral(", ")), TextRules::Particle::subject));
}

QPair<QString, bool> connectKeyStatusText(const QString &teamID, const std::optional<AppleConnectCredentials> &key,
                                          const AppleConnectCredentials &selected, bool isComplete,
                                          bool keyFileExists) {
    if (key) {
        const QString description = connectKeyDescription(*key);
        if (isComplete)
            return {description, true};
        return {connectKeyProblemText(description, *key, keyFileExists), false};
    }
    const QString formTeam = TextRules::trimmed(teamID, TrimSet::whitespaceAndNewlines);
    const QString selectedTeam = TextRules::trimmed(selected.teamID, TrimSet::whitespaceAndNewlines);
    if (!formTeam.isEmpty() && !selectedTeam.isEmpty() && formTeam != selectedTeam &&
        !TextRules::trimmed(selected.keyID, TrimSet::whitespace).isEmpty())
        //: %2 is the key's ID with its particle: "ABC123 은".
        return {IPAFormJobTexts::tr("팀 %1 의 키가 없습니다 (선택된 키 %2 팀 %3)")
                    .arg(formTeam, TextRules::withParticle(selected.keyID, TextRules::Particle::topic), selectedTeam),
                false};
    return {IPAFormJobTexts::tr("등록된 키가 없습니다"), false};
}

std::optional<QString> uploadKeyBlockingMessage(const ConnectKeyState &state) {
    static const QString general =
        IPAFormJobTexts::tr("App Store Connect API 키를 프로파일 탭 › 프로파일 다운로드에서 등록하세요.");
    if (!state.key) {
        const QString team = TextRules::trimmed(state.teamID, TrimSet::whitespaceAndNewlines);
        const QString selectedTeam = TextRules::trimmed(state.selectedKey.teamID, TrimSet::whitespaceAndNewlines);
        const QString keyID = TextRules::trimmed(state.selectedKey.keyID, TrimSet::whitespace);
        if (!team.isEmpty() && !selectedTeam.isEmpty() && team != selectedTeam && !keyID.isEmpty())
            //: %1 is the key's ID with its particle: "ABC123 은".
            return IPAFormJobTexts::tr("선택된 API 키 %1 팀 %2 의 키라 팀 %3 앱을 올릴 수 없습니다. 프로파일 탭 › "
                                       "프로파일 다운로드에서 팀 %4 "
                                       "의 키를 등록하세요.")
                .arg(TextRules::withParticle(keyID, TextRules::Particle::topic), selectedTeam, team, team);
        return general;
    }
    if (state.isComplete)
        return std::nullopt;
    return general;
}

} // namespace IPAConnectKey
