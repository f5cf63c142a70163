// libFuzzer target: gradle/libs.versions.toml as the program reads it, against the TOML library as
// the program links it: from a project's file (the bytes as they are) and from the text the version
// rewrite hands over. A catalog read is whole and placed inside its text, or refused with nothing
// read; both ways of reading a UTF-8 text agree; nesting and length never end or stall the reader
// (the run's time-out catches a read that grows faster than its input).
#include "android/VersionCatalog.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void check(const AndroidDependencyInspector::VersionCatalog &catalog, const QString &text) {
    using AndroidDependencyInspector::CatalogValueSpot;
    if (catalog.fault) {
        if (!catalog.versions.isEmpty() || !catalog.libraries.isEmpty() || !catalog.plugins.isEmpty() ||
            !catalog.versionOrder.isEmpty() || catalog.fault->line < 0 || catalog.fault->column < 0)
            std::abort();
        (void)AndroidDependencyInspector::catalogFaultText(*catalog.fault);
        return;
    }
    // Every version once, in the order the file writes them.
    if (catalog.versionOrder.size() != catalog.versions.size() ||
        QSet<QString>(catalog.versionOrder.begin(), catalog.versionOrder.end()).size() != catalog.versions.size())
        std::abort();
    for (const QString &key : catalog.versionOrder)
        if (!catalog.versions.contains(key))
            std::abort();
    // What a rewrite would replace lies inside the text.
    for (const auto *spots : {&catalog.versionSpots, &catalog.librarySpots, &catalog.pluginSpots})
        for (const CatalogValueSpot &spot : *spots)
            if (spot.range.start < 0 || spot.range.length < 0 || spot.range.start > text.size() ||
                spot.range.length > text.size() - spot.range.start)
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir project;
    static const QString path = QDir(project.path()).filePath(QStringLiteral("gradle/libs.versions.toml"));
    static const bool made = QDir().mkpath(QDir(project.path()).filePath(QStringLiteral("gradle")));
    if (!made)
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();

    const AndroidDependencyInspector::VersionCatalog read = AndroidDependencyInspector::readVersionCatalog(project.path());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    const bool utf8 = !decoder.hasError();
    const bool byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    // The file's offsets count from after a byte-order mark, the text's from its start.
    check(read, byteOrderMark ? text.mid(1) : text);

    const AndroidDependencyInspector::VersionCatalog parsed = AndroidDependencyInspector::parseVersionCatalog(text, path);
    check(parsed, text);
    if (utf8 && !byteOrderMark && parsed != read)
        std::abort();
    return 0;
}
