#pragma once

#include "appstoreconnect/AppStoreUploadKey.h"
#include "ios/AppStoreAltoolUploader.h"

#include <chrono>

namespace IPAArchiveExporter {

// What the altool upload runs with; tests point xcrunPath at a fake.
struct AltoolTools {
    QString xcrunPath = QStringLiteral("/usr/bin/xcrun");
    // The key vault's bodies, asked when the chosen key file gives nothing. Empty while the
    // program has no key vault: then only the key file counts.
    AppStoreUploader::KeyBodySource keyBodies;
    // An upload of a large IPA over a slow line takes long, but a tool that hangs for hours
    // must not hold the queue forever.
    std::chrono::milliseconds timeout = std::chrono::hours(3);
    std::chrono::milliseconds killGrace{3000};
};

// Validates (when asked) and uploads an IPA with altool through xcrun. The key file goes into a
// private temporary folder (0700, file 0600) that is removed when the runs end, however they
// end. Every failure is a result; throws CancellationError only. log receives the echoed
// command lines and the tool's output while it runs, from a worker thread.
QCoro::Task<AppStoreUploader::Result> uploadWithAltool(QString ipaPath, AppStoreUploader::Credentials credentials,
                                                       bool validateFirst, bool legacyEngine,
                                                       std::function<void(const QString &)> log,
                                                       ProcessRunner::ProcessHolder holder,
                                                       QMap<QString, QString> environment,
                                                       std::shared_ptr<CancellationToken> cancellation,
                                                       AltoolTools tools = {});

} // namespace IPAArchiveExporter

// The job engine's App Store upload of a finished job, run with altool.
class AltoolAppStoreUploader : public AppStoreAltoolUploader {
public:
    explicit AltoolAppStoreUploader(IPAArchiveExporter::AltoolTools tools = {}) : m_tools(std::move(tools)) {}

    QCoro::Task<AppStoreUploader::Result> uploadToAppStore(QString ipaPath, AppStoreUploader::Credentials credentials,
                                                           std::function<void(const QString &)> log,
                                                           ProcessRunner::ProcessHolder holder,
                                                           QMap<QString, QString> environment, bool legacyEngine,
                                                           bool validateFirst,
                                                           std::shared_ptr<CancellationToken> cancellation) override;

private:
    IPAArchiveExporter::AltoolTools m_tools;
};
