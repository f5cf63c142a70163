#pragma once

#include "base/StoredText.h"
#include "inspection/AndroidArtifactDetails.h"
#include "platform/ZipArchive.h"

#include <QString>

#include <optional>

// What an APK or AAB is made of, from one listing of its central directory, and the
// download-size estimate of an app bundle through bundletool.
namespace AndroidArtifactAnalyzer {

QString compositionLabel(const QString &path, bool isBundle);

struct Composition {
    QList<AndroidArtifactDetails::SizeGroup> groups; // largest compressed size first
    qint64 dexCount = 0;
};
Composition composition(const QList<ZipEntry> &entries, bool isBundle);

// Fills composition, DEX count and the 16 KB check; returns a note when the archive could not
// be listed, leaving the details unchanged.
std::optional<StoredText> zipFacts(AndroidArtifactDetails &details, const QString &archivePath, bool isBundle);

// The last line of two integers in "bundletool get-size total" output.
std::optional<std::pair<qint64, qint64>> parseGetSizeOutput(const QString &output);

} // namespace AndroidArtifactAnalyzer
