#include "cleanup/ArchiveScan.h"

#include "platform/FolderSize.h"
#include "platform/OutsideFile.h"
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ArchiveScan {
namespace {

struct Found {
    ProjectLeftovers::BuildLeftover entry;
    QDateTime date;
};

} // namespace

// Read as an outside file: a FIFO or a device is skipped instead of holding the scan's worker.
std::optional<QVariantMap> readInfo(const QString &archive) {
    const OutsideFile::Result file =
        OutsideFile::read(QDir(archive).filePath(QStringLiteral("Info.plist")), PropertyList::maximumSize);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return PropertyList::parseDictionary(file.bytes);
}

QList<ProjectLeftovers::BuildLeftover> scanArchives(const QString &archivesFolder, const QString &bundleIdentifier,
                                                    const QString &archiveName,
                                                    const std::shared_ptr<CancellationToken> &cancel,
                                                    const InfoReader &reader) {
    QList<Found> found;
    const QFileInfoList days = QDir(archivesFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
    for (const QFileInfo &day : days) {
        if (cancel && cancel->isCancelled())
            break;
        // A linked day folder may lead anywhere; its contents are not this folder's archives.
        if (day.fileName().startsWith(QLatin1Char('.')) || !day.isDir() || day.isSymLink()) continue;
        const QFileInfoList entries = QDir(day.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::NoSort);
        for (const QFileInfo &archive : entries) {
            // A link is not an archive of this app's: deleting it would only remove the link, and
            // measuring it would count someone else's folder.
            if (archive.fileName().startsWith(QLatin1Char('.')) || archive.suffix() != QLatin1String("xcarchive")
                || archive.isSymLink())
                continue;
            const auto info = reader(archive.filePath());
            if (!info)
                continue;
            const QVariantMap app = PropertyList::dictionary(*info, QStringLiteral("ApplicationProperties")).value_or(QVariantMap());
            const QString name = PropertyList::string(*info, QStringLiteral("Name")).value_or(archive.completeBaseName());
            const QString identifier = PropertyList::string(app, QStringLiteral("CFBundleIdentifier")).value_or(QString());
            bool belongs = false;
            if (!identifier.isEmpty())
                belongs = !bundleIdentifier.isEmpty() && identifier == bundleIdentifier;
            else
                belongs = !archiveName.isEmpty()
                          && (archiveName == name
                              || archiveName == PropertyList::string(*info, QStringLiteral("SchemeName")).value_or(QString()));
            if (!belongs)
                continue;
            const QString version = PropertyList::string(app, QStringLiteral("CFBundleShortVersionString")).value_or(QStringLiteral("?"));
            const QString build = PropertyList::string(app, QStringLiteral("CFBundleVersion")).value_or(QStringLiteral("?"));
            QDateTime date = PropertyList::date(*info, QStringLiteral("CreationDate")).value_or(archive.lastModified());
            const QString label = QStringLiteral("Archives/%1/%2 (%3 (%4))").arg(day.fileName(), name, version, build);
            found << Found{{archive.filePath(), FolderSize::regularFileBytes(archive.filePath()), label, std::nullopt, false}, date};
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        if (!b.date.isValid())
            return a.date.isValid();
        return a.date.isValid() && a.date > b.date;
    });
    QList<ProjectLeftovers::BuildLeftover> result;
    for (const Found &item : found)
        result << item.entry;
    return result;
}

} // namespace ArchiveScan
