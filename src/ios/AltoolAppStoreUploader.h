#pragma once

#include "appstoreconnect/AppStoreUploadRuns.h"
#include "ios/AppStoreAltoolUploader.h"

// The job engine's App Store upload of a finished job, run with the shared altool routine.
class AltoolAppStoreUploader : public AppStoreAltoolUploader {
public:
    explicit AltoolAppStoreUploader(AppStoreUploader::UploadTools tools = {}) : m_tools(std::move(tools)) {}

    QCoro::Task<AppStoreUploader::Result>
    uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials, AppStoreUploader::LogLine log,
                     ProcessRunner::ProcessHolder holder, QMap<QString, QString> environment, bool legacyEngine,
                     bool validateFirst, std::shared_ptr<CancellationToken> cancellation) override;

private:
    AppStoreUploader::UploadTools m_tools;
};
