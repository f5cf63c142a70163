#pragma once

#include "appstoreconnect/AppStoreUploadResult.h"

#include <QString>

// Reading what altool and xcodebuild printed into an upload result. The tools' exit statuses
// and texts do not always agree (a build can be delivered while altool still fails its later
// status polling), so the evaluation weighs markers, error lines and JSON together. Pure
// functions: evaluation never fails and has no side effects.
namespace AppStoreUploader {

// Advice shown after "※ " in the job log, kept as what it says. The new-engine advice is
// Result::engineAdviceNote().
StoredText accountsHint();
StoredText teamKeyHint();

// One altool run with "--output-format json"; validate is set for a "--validate-app" run.
Result evaluateAltoolOutput(const QString &standardOutput, const QString &standardError, qint32 status, bool validate);

// One "xcodebuild -exportArchive" upload; output is standard output and standard error joined.
Result evaluateXcodebuildUpload(const QString &output, qint32 status);

} // namespace AppStoreUploader
