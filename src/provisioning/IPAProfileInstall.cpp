#include "provisioning/IPASigningStore.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/OutsideFile.h"
#include "platform/ProvisioningProfileReader.h"
#include "platform/SafePath.h"
#include "platform/StagedFile.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace IPASigningStore {
namespace {

// Folders the Finder shows as one file; their contents are not searched for profiles.
bool isPackage(const QFileInfo &folder) {
    static const QSet<QString> extensions{
        QStringLiteral("app"),        QStringLiteral("appex"),     QStringLiteral("framework"),
        QStringLiteral("bundle"),     QStringLiteral("xcarchive"), QStringLiteral("xcodeproj"),
        QStringLiteral("xcworkspace"), QStringLiteral("plugin"),   QStringLiteral("kext"),
        QStringLiteral("pkg"),        QStringLiteral("mpkg"),      QStringLiteral("dsym"),
        QStringLiteral("xcassets"),   QStringLiteral("playground"), QStringLiteral("rtfd"),
        QStringLiteral("photoslibrary")};
    return extensions.contains(folder.suffix().toLower());
}

// The Finder's order of names: runs of digits compare by their value, the rest without case.
bool finderLess(const QString &a, const QString &b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Compare by value without overflow: strip leading zeros, then length, then digits.
            QStringView x = QStringView(a).mid(i, ei - i);
            QStringView y = QStringView(b).mid(j, ej - j);
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const int c = QStringView(a).mid(i, 1).compare(QStringView(b).mid(j, 1), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// The profile files below a picked folder, at most four levels down.
QStringList profilesBelow(const QString &root) {
    QStringList found;
    QList<std::pair<QString, int>> folders{{root, 1}};
    while (!folders.isEmpty()) {
        const auto [folder, depth] = folders.takeLast();
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir() && !entry.isSymLink()) {
                if (depth < 4 && !isPackage(entry))
                    folders.append({entry.filePath(), depth + 1});
                continue;
            }
            if (isProfileFile(entry.filePath()))
                found << entry.filePath();
        }
    }
    std::sort(found.begin(), found.end(), finderLess);
    return found;
}

// The extension an installed copy gets: the picked file's when it is one of the two profile
// extensions, else "mobileprovision".
QString installExtension(const QString &picked) {
    const QString extension = QFileInfo(picked).suffix().toLower();
    return extension == QLatin1String("provisionprofile") ? extension : QStringLiteral("mobileprovision");
}

std::optional<IPAProvisioningProfile> readSource(const QString &source, const QString &securityPath) {
    auto bytes = extractPlist(source);
    if (!bytes)
        bytes = decodeProfilePlist(source, securityPath);
    if (!bytes)
        return std::nullopt;
    return parseProvisioningProfile(*bytes, source, QFileInfo(source).completeBaseName());
}

} // namespace

ProfileStoreError ProfileStoreError::unreadable(const QString &name) {
    return {Kind::unreadable,
            StoredText::translated("IPASigningStore",
                                   QT_TRANSLATE_NOOP("IPASigningStore", "프로파일 파일을 읽지 못했습니다: %1"))
                .arg(StoredText::outside(name))};
}
ProfileStoreError ProfileStoreError::installFailed(const StoredText &detail) {
    return {Kind::installFailed,
            StoredText::translated("IPASigningStore", QT_TRANSLATE_NOOP("IPASigningStore", "프로파일 설치 실패: %1"))
                .arg(detail.bounded())};
}
ProfileStoreError ProfileStoreError::notFound(const QString &uuid) {
    return {Kind::notFound,
            StoredText::translated("IPASigningStore",
                                   QT_TRANSLATE_NOOP("IPASigningStore", "프로파일을 찾지 못했습니다: %1"))
                .arg(StoredText::outside(uuid))};
}

std::optional<FileIdentity> fileIdentity(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

QStringList profileFiles(const QStringList &picked) {
    QStringList files;
    QSet<QString> taken;
    const auto take = [&](const QString &path) {
        const QString standardized = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (taken.contains(standardized))
            return;
        taken.insert(standardized);
        files << path;
    };
    for (const QString &path : picked) {
        const QFileInfo info(path);
        if (info.exists() && info.isDir()) {
            for (const QString &file : profilesBelow(path))
                take(file);
        } else {
            take(path);
        }
    }
    return files;
}

void replaceItemSafely(const QString &destination, const QString &source) {
    // The profile the user chose: never a FIFO or a device, never past what a profile can be.
    const OutsideFile::Result input = OutsideFile::read(source, ProvisioningProfileReader::maximumProfileSize);
    if (input.status != OutsideFile::Status::ok)
        throw DovenrikError(OutsideFile::refusal(QFileInfo(source).fileName(), input.status,
                                                 ProvisioningProfileReader::maximumProfileSize));
    StoredText error;
    // Written beside the destination and renamed over it: a reader sees the old file or the
    // whole new one, never a part, and a kill leaves nothing the next start does not take away.
    std::optional<StagedFile> staged = StagedFile::beside(destination, &error);
    if (!staged || !staged->write(input.bytes, &error) || !staged->commit(&error))
        throw DovenrikError(error);
}

QStringList profileFilesWithUUID(const QString &uuid, const QStringList &folders, const QString &securityPath) {
    const QString wanted = uuid.toLower();
    QStringList files;
    for (const QString &folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QFileInfo &entry : entries) {
            if (!isProfileFile(entry.filePath()))
                continue;
            if (entry.completeBaseName().toLower() == wanted) {
                files << entry.filePath();
                continue;
            }
            const auto profile = readSource(entry.filePath(), securityPath);
            if (profile && profile->uuid.toLower() == wanted)
                files << entry.filePath();
        }
    }
    return files;
}

QList<IPAProvisioningProfile> installProfileFiles(const QStringList &files, const QStringList &folders,
                                                  const QString &securityPath) {
    if (folders.isEmpty())
        return {};
    const QString target = folders.first();
    // Made for the first profile that goes in: a file that holds none leaves no folder behind.
    bool targetMade = false;
    QList<IPAProvisioningProfile> installed;
    for (const QString &picked : files) {
        const QString canonical = QFileInfo(picked).canonicalFilePath();
        const QString source = canonical.isEmpty() ? picked : canonical;
        const QString pickedName = QFileInfo(picked).fileName();
        const auto profile = readSource(source, securityPath);
        // The UUID becomes a file name: only the canonical form may reach a path.
        if (!profile || !SafePath::isCanonicalUuid(profile->uuid))
            throw ProfileStoreError::unreadable(pickedName);
        if (!targetMade && !QDir().mkpath(target))
            throw DovenrikError(
                StoredText::translated("IPASigningStore",
                                       QT_TRANSLATE_NOOP("IPASigningStore", "프로파일 폴더를 만들지 못했습니다: %1"))
                    .arg(StoredText::outside(target)));
        targetMade = true;
        const QString destination = QDir(target).filePath(profile->uuid + QLatin1Char('.') + installExtension(picked));

        const auto sourceIdentity = fileIdentity(source);
        const bool inPlace = sourceIdentity && sourceIdentity == fileIdentity(destination);
        if (!inPlace) {
            try {
                replaceItemSafely(destination, source);
            } catch (const std::exception &error) {
                throw ProfileStoreError::installFailed(DovenrikError::storedDescription(error));
            }
        }
        const auto destinationIdentity = fileIdentity(destination);
        for (const QString &older : profileFilesWithUUID(profile->uuid, folders, securityPath))
            if (fileIdentity(older) != destinationIdentity)
                QFile::remove(older);
        installed << readProfileFile(destination, securityPath).value_or(*profile);
    }
    return installed;
}

IPAProvisioningProfile installProfile(const QByteArray &bytes, const QString &name, const QStringList &folders,
                                      const QString &securityPath) {
    // The portal's name never becomes part of a path: the staged file has a name of our own.
    const QString folder = AppPaths::makePrivateTemporaryFolder(QStringLiteral("profile"));
    if (folder.isEmpty())
        throw DovenrikError(
            StoredText::translated("IPASigningStore",
                                   QT_TRANSLATE_NOOP("IPASigningStore", "임시 폴더를 만들지 못했습니다: %1"))
                .arg(StoredText::outside(QDir::tempPath())));
    const QString staged =
        QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".mobileprovision"));
    const auto removeStaged = [&] { SafePath::removeInside(folder, QFileInfo(folder).absolutePath()); };
    QString error;
    if (!AtomicFile::write(staged, bytes, &error)) {
        removeStaged();
        throw DovenrikError(error);
    }
    QList<IPAProvisioningProfile> installed;
    try {
        installed = installProfileFiles({staged}, folders, securityPath);
    } catch (const ProfileStoreError &failure) {
        removeStaged();
        if (failure.kind() == ProfileStoreError::Kind::unreadable)
            throw ProfileStoreError::unreadable(name);
        throw;
    } catch (...) {
        removeStaged();
        throw;
    }
    removeStaged();
    if (installed.isEmpty())
        throw ProfileStoreError::unreadable(name);
    return installed.first();
}

int deleteProfiles(const QString &uuid, const QStringList &folders, const QString &securityPath) {
    const QStringList files = profileFilesWithUUID(uuid, folders, securityPath);
    if (files.isEmpty())
        throw ProfileStoreError::notFound(uuid);
    for (const QString &file : files) {
        QFile removing(file);
        if (!removing.remove())
            throw DovenrikError(
                StoredText::translated(
                    "IPASigningStore",
                    QT_TRANSLATE_NOOP("IPASigningStore", "프로파일 파일을 지우지 못했습니다: %1 (%2)"))
                    .arg(StoredText::outside(QFileInfo(file).fileName()), SystemErrorText::storedDescribe(removing)));
    }
    return static_cast<int>(files.size());
}

} // namespace IPASigningStore
