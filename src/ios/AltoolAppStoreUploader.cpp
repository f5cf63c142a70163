#include "ios/AltoolAppStoreUploader.h"

QCoro::Task<AppStoreUploader::Result>
AltoolAppStoreUploader::uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials,
                                         AppStoreUploader::LogLine log, ProcessRunner::ProcessHolder holder,
                                         QMap<QString, QString> environment, bool legacyEngine, bool validateFirst,
                                         std::shared_ptr<CancellationToken> cancellation) {
    if (!log) log = [](const StoredText &) {};
    AppStoreUploader::RunTool run = AppStoreUploader::lineRunner(log, std::move(holder), cancellation, m_tools.killGrace);
    return AppStoreUploader::uploadWithAltool(std::move(ipaPath), std::move(credentials), validateFirst, legacyEngine,
                                              std::move(log), std::move(run), std::move(environment),
                                              std::move(cancellation), m_tools);
}
