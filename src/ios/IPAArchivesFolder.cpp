#include "base/DateText.h"
#include "ios/IPAArchiveExporter.h"

#include "base/TextRules.h"
#include "platform/ForcedRemoval.h"
#include "platform/OutsideFile.h"
#include "platform/PropertyList.h"
#include "platform/StagedFile.h"
#include "platform/SystemErrorText.h"
#include "provisioning/IPASigningStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IPAArchiveExporter {
namespace {

// A log line kept as what it says: a job shows its last lines again after a restart, in the
// display language chosen since.
StoredText archivesFolderText(const char *text) {
    return StoredText::translated("IPAArchiveExporter", text);
}
StoredText systemError(int error) {
    return SystemErrorText::storedDescribe(error);
}

// A copy of a folder tree with its links kept as links, for a move across file systems.
bool copyTree(const QString &from, const QString &to, StoredText *error) {
    const QFileInfo source(from);
    if (source.isSymLink()) {
        QByteArray link(4096, '\0');
        const ssize_t length = ::readlink(QFile::encodeName(from).constData(), link.data(), static_cast<size_t>(link.size()));
        if (length < 0 || ::symlink(QByteArray(link.constData(), length).constData(), QFile::encodeName(to).constData()) != 0) {
            *error = systemError(errno);
            return false;
        }
        return true;
    }
    if (source.isDir()) {
        if (::mkdir(QFile::encodeName(to).constData(), 0755) != 0) {
            *error = systemError(errno);
            return false;
        }
        const QDir dir(from);
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            if (!copyTree(dir.filePath(name), QDir(to).filePath(name), error))
                return false;
        return true;
    }
    if (!QFile::copy(from, to)) {
        *error = archivesFolderText("파일을 복사하지 못했습니다: %1").arg(StoredText::outside(from));
        return false;
    }
    return true;
}

} // namespace

QString archivesDirectoryFor(const std::optional<QString> &preference, const QString &home) {
    if (preference) {
        const QString trimmed = TextRules::trimmed(*preference);
        if (trimmed.startsWith(QLatin1Char('/')) && trimmed.size() > 1)
            return trimmed;
    }
    return QDir(home).filePath(QStringLiteral("Library/Developer/Xcode/Archives"));
}

QString archivesDirectory(const QString &home) {
    const QString root = home.isEmpty() ? IPASigningStore::homeDirectory() : home;
    std::optional<QString> preference;
    const OutsideFile::Result preferences = OutsideFile::read(
        QDir(root).filePath(QStringLiteral("Library/Preferences/com.apple.dt.Xcode.plist")), PropertyList::maximumSize);
    if (preferences.status == OutsideFile::Status::ok)
        if (const auto dict = PropertyList::parseDictionary(preferences.bytes))
            preference = PropertyList::string(*dict, QStringLiteral("IDECustomDistributionArchivesLocation"));
    return archivesDirectoryFor(preference, root);
}

QString archiveNameBase(const QString &name) {
    static const QRegularExpression separators(QStringLiteral("[/:\\n\\r\\t]"));
    const QString joined = TextRules::trimmed(name.split(separators).join(QLatin1Char('-')));
    return joined.isEmpty() ? QStringLiteral("Archive") : joined;
}

std::optional<QString> storeArchive(const QString &archivePath, const QString &name, const QString &archivesFolder,
                                    const QDateTime &date, const LogLine &log) {
    const auto fail = [&](const StoredText &reason) -> std::optional<QString> {
        log(archivesFolderText("⚠️ 아카이브 보관 실패: %1").arg(reason));
        return std::nullopt;
    };
    if (!QFileInfo::exists(archivePath))
        return fail(archivesFolderText("아카이브를 찾지 못했습니다: %1").arg(StoredText::outside(archivePath)));
    const QLocale posix = QLocale::c();
    const QDateTime local = date.toLocalTime();
    const QString day = DateText::day(date);
    const QString stamp = posix.toString(local, QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString base = archiveNameBase(name);
    const QDir dayFolder(QDir(archivesFolder).filePath(day));
    if (!QDir().mkpath(dayFolder.path()))
        return fail(archivesFolderText("폴더를 만들지 못했습니다: %1").arg(StoredText::outside(dayFolder.path())));

    const auto candidateName = [&](int n) {
        return base + QLatin1Char(' ') + stamp + (n > 1 ? QLatin1Char(' ') + QString::number(n) : QString()) +
               QStringLiteral(".xcarchive");
    };
    // A copy made for a move across file systems, under a name of our own beside the target:
    // it goes unless renamed into place. Renamed only when nothing is at the destination: an
    // archive already kept there is never replaced, however the two builds interleave.
    std::optional<StagedFile> copied;
    for (int n = 1; n <= 9999; ++n) {
        const QString candidate = dayFolder.filePath(candidateName(n));
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        const int moved =
            copied ? copied->commitWithoutReplacing(candidate) : StagedFile::renameWithoutReplacing(archivePath, candidate);
        if (moved == 0) {
            if (copied)
                ForcedRemoval::forceRemoveItem(archivePath);
            log(archivesFolderText("복사: %1").arg(StoredText::outside(candidate)));
            return candidate;
        }
        if (errno == EEXIST || errno == ENOTEMPTY)
            continue; // taken meanwhile: the next number
        if (errno != EXDEV || copied)
            return fail(systemError(errno));
        // Another file system: copy beside the target, then rename that.
        StoredText notStaged;
        copied = StagedFile::beside(dayFolder.filePath(base + QStringLiteral(".xcarchive")), &notStaged);
        if (!copied)
            return fail(notStaged);
        StoredText error;
        if (!copyTree(archivePath, copied->path(), &error))
            return fail(error);
        --n; // try the same name again with the copy
    }
    return fail(archivesFolderText("같은 시각의 아카이브 이름을 모두 썼습니다: %1")
                    .arg(StoredText::outside(candidateName(9999))));
}

ManifestValues otaManifestValues(const Request &request, const std::optional<ArchiveAppInfo> &info) {
    const auto pick = [](const std::optional<QString> &archived, const QString &requested) {
        const QString fromArchive = archived ? TextRules::trimmed(*archived) : QString();
        return fromArchive.isEmpty() ? TextRules::trimmed(requested) : fromArchive;
    };
    return {pick(info ? std::optional(info->bundleID) : std::nullopt, request.bundleID),
            pick(info ? std::optional(info->shortVersion) : std::nullopt, request.marketingVersion),
            pick(info ? std::optional(info->build) : std::nullopt, request.buildVersion)};
}

std::optional<StoredText> otaValueWarning(const StoredText &label, const QString &requested, const QString &archived) {
    const QString want = TextRules::trimmed(requested);
    const QString have = TextRules::trimmed(archived);
    if (want.isEmpty() || have.isEmpty() || want == have)
        return std::nullopt;
    //: %2 and %3 are values with their particles: "1.2 를", "1.3 과".
    return archivesFolderText("⚠️ OTA manifest %1: 아카이브 값 %2 씁니다 (요청 값 %3 다름)")
        .arg(label, StoredText::withParticle(StoredText::outside(have), TextRules::Particle::object),
             StoredText::withParticle(StoredText::outside(want), TextRules::Particle::with));
}

QList<StoredText> otaValueWarnings(const Request &request, const std::optional<ArchiveAppInfo> &info) {
    if (!info)
        return {};
    QList<StoredText> warnings;
    const std::pair<StoredText, std::pair<QString, QString>> checks[] = {
        {archivesFolderText("번들 ID"), {request.bundleID, info->bundleID}},
        {archivesFolderText("버전"), {request.marketingVersion, info->shortVersion}},
        {archivesFolderText("빌드"), {request.buildVersion, info->build}},
    };
    for (const auto &[label, values] : checks)
        if (const auto warning = otaValueWarning(label, values.first, values.second))
            warnings << *warning;
    return warnings;
}

} // namespace IPAArchiveExporter
