#pragma once

#include "android/PlayPublishStep.h"
#include "ios/AppStoreAltoolUploader.h"
#include "appstoreconnect/AppStoreUploadResult.h"
#include "jobs/JobEngineServices.h"

#include <QMap>

#include <memory>
#include <optional>

class Defaults;

// The store upload a user starts from a finished job in the job panel: the App Store for an
// IPA (with the team's stored API key and one retry on altool's old engine when the new one
// hits its known lookup error), Google Play for an AAB. Every way it can end is an outcome;
// it never throws. A missing altool runner ends as a failed upload with a line saying so; the
// Play step is required.
class StoreUpload : public StoreUploadService {
public:
    StoreUpload(Defaults &defaults, std::shared_ptr<AppStoreAltoolUploader> appStore,
                std::shared_ptr<PlayPublishStep> play);

    QCoro::Task<JobPostProcessingUploadOutcome> uploadToStore(QString artifactPath, ArchiveJobSpec spec,
                                                              QStringList extraArtifactPaths, QString resolvedTeamID,
                                                              std::shared_ptr<IPALogBatcher> log,
                                                              ProcessRunner::ProcessHolder holder,
                                                              std::shared_ptr<CancellationToken> cancellation) override;

    // The upload key for an iOS job: a stored key set with the options' key ID, the team's key
    // set, the options' own credentials, then the selected key set when its team fits.
    std::optional<AppStoreUploader::Credentials> credentialsFor(const AppStoreUploadOptions &options,
                                                                const QString &effectiveTeam);

    static StoredText appStoreHeader(bool legacyEngine, bool validateFirst);

private:
    QCoro::Task<JobPostProcessingUploadOutcome> uploadIPA(QString artifactPath, IPAJobSpec spec, QString resolvedTeamID,
                                                          std::shared_ptr<IPALogBatcher> log,
                                                          ProcessRunner::ProcessHolder holder,
                                                          std::shared_ptr<CancellationToken> cancellation);
    QCoro::Task<JobPostProcessingUploadOutcome> uploadAAB(QString artifactPath, APKJobSpec spec,
                                                          QStringList extraArtifactPaths,
                                                          std::shared_ptr<IPALogBatcher> log,
                                                          std::shared_ptr<CancellationToken> cancellation);

    Defaults &m_defaults;
    std::shared_ptr<AppStoreAltoolUploader> m_appStore;
    std::shared_ptr<PlayPublishStep> m_play;
};
