#pragma once

#include "android/AndroidNativeScan.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// One label–value line of a library's detail panes.
struct DetailLine {
    QString label;
    QString value;
    bool monospaced = false;
    std::optional<QUrl> link = std::nullopt; // the value opens this address
    bool operator==(const DetailLine &) const = default;
};

// The texts of an Android library's native (.so) files in its detail panes.
namespace NativeLibraryRows {

// One line per file name, in name order: the ABIs of its copies, the 64-bit load alignments, the
// NDK and the API level.
QStringList detailLines(const QList<AndroidNativeScan::Library> &libraries);
QString artifactDetailText(const QString &fileName, const QList<AndroidNativeScan::Library> &copies);
// The rows for one scan result: why nothing was read, or the 16 KB verdict, the NDK versions and
// the lines; then the archive's file. homeFolder is written as "~".
QList<DetailLine> rows(const AndroidNativeScan::Result &result, const QString &homeFolder);

} // namespace NativeLibraryRows
