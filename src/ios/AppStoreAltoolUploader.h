#pragma once

#include "appstoreconnect/AppStoreUploadResult.h"
#include "appstoreconnect/AppStoreUploadRuns.h"
#include "platform/CancellationToken.h"
#include "platform/ProcessRunner.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

// The App Store upload of the iOS exporter: altool through xcrun, after a validation run when
// asked. A failed upload is a result; throws CancellationError when cancelled.
class AppStoreAltoolUploader {
public:
    virtual ~AppStoreAltoolUploader() = default;
    virtual QCoro::Task<AppStoreUploader::Result>
    uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials, AppStoreUploader::LogLine log,
                     ProcessRunner::ProcessHolder holder, QMap<QString, QString> environment, bool legacyEngine,
                     bool validateFirst, std::shared_ptr<CancellationToken> cancellation) = 0;
};
