#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace AppStoreUploader {

// "ExportOptions-upload.plist" for an "xcodebuild -exportArchive" that uploads to App Store
// Connect: an XML property list. A profile map (bundle ID → profile name) forces manual signing,
// since xcodebuild ignores named profiles under automatic signing. Throws DovenrikError when the
// list cannot be serialized.
QByteArray makeUploadExportOptions(const QString &teamID, const QString &signingStyle,
                                   const QMap<QString, QString> &profiles,
                                   const std::optional<QString> &signingCertificate, bool uploadSymbols);

} // namespace AppStoreUploader
