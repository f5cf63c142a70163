#include "cleanup/XcodeCatalogue.h"

#include "base/TextRules.h"
#include "cleanup/CleanupTexts.h"
#include "cleanup/CleanupTr.h"

#include "platform/FolderSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace XcodeCatalogue {
namespace {

struct StudioName {
    QString name;
    QString channel;
    QString version;
};

} // namespace

CachePlaces cachePlaces(const QString &home, PlatformWords::Desktop desktop, const QString &xdgCacheHome) {
    if (desktop == PlatformWords::Desktop::mac) return {QDir(home).filePath(QStringLiteral("Library/Caches")), true};
    // The base directory specification ignores a relative value.
    if (QDir::isAbsolutePath(xdgCacheHome)) return {QDir::cleanPath(xdgCacheHome), false};
    return {QDir(home).filePath(QStringLiteral(".cache")), false};
}

QList<XcodeFolderDefinition> xcodeFolderCatalogue(const QString &home, const QString &archivesFolder,
                                                  const QString &gradleCaches, const CachePlaces &places) {
    const QDir homeDir(home);
    const QString developer = homeDir.filePath(QStringLiteral("Library/Developer"));
    // Where the Mac's own tools keep theirs, and CocoaPods on every desktop.
    const QString caches = homeDir.filePath(QStringLiteral("Library/Caches"));
    const auto in = [](const QString &base, const char *relative) { return QDir(base).filePath(QLatin1String(relative)); };
    // Xcode's setting may name any folder, ~/Documents as well: only its own default folder holds
    // nothing but archives, so only that one may go as a whole.
    const bool defaultArchives = QDir::cleanPath(archivesFolder) == QDir::cleanPath(in(developer, "Xcode/Archives"));
    const QString yarn = in(places.folder, places.mac ? "Yarn" : "yarn");
    const QString studio = newestAndroidStudioCacheFolder(in(places.folder, "Google"));
    const QString studioPattern = CleanupTexts::abbreviatedPath(in(places.folder, "Google/AndroidStudio*"), home);
    QList<XcodeFolderDefinition> rows{
        {in(developer, "Xcode/DerivedData"), CleanupTr::tr("DerivedData (전체)"),
         CleanupTr::tr("모든 프로젝트의 빌드 중간 산출물 · 인덱스. 다음 빌드에서 다시 만듭니다."), true},
        {archivesFolder, QStringLiteral("Archives"),
         CleanupTr::tr("Xcode Organizer 의 .xcarchive. 지우면 Organizer 에서 사라지고 dSYM 도 함께 없어집니다."),
         defaultArchives},
        {in(developer, "Xcode/iOS DeviceSupport"), QStringLiteral("iOS DeviceSupport"),
         CleanupTr::tr("연결했던 iOS 버전별 디버그 심볼. 기기를 다시 연결하면 필요한 것만 복사됩니다."), true},
        {in(developer, "Xcode/watchOS DeviceSupport"), QStringLiteral("watchOS DeviceSupport"),
         CleanupTr::tr("watchOS 기기 심볼."), true},
        {in(developer, "Xcode/tvOS DeviceSupport"), QStringLiteral("tvOS DeviceSupport"),
         CleanupTr::tr("tvOS 기기 심볼."), true},
        {in(developer, "Xcode/Products"), QStringLiteral("Products"), CleanupTr::tr("xcodebuild 가 남긴 산출물."),
         true},
        {in(developer, "Xcode/UserData/Previews"), QStringLiteral("SwiftUI Previews"), CleanupTr::tr("미리보기 캐시."),
         true},
        {in(developer, "CoreSimulator/Caches"), QStringLiteral("CoreSimulator Caches"),
         CleanupTr::tr("시뮬레이터 캐시 (시뮬레이터 기기 데이터는 포함하지 않음)."), true},
        {in(developer, "CoreSimulator/Devices"), QStringLiteral("CoreSimulator Devices"),
         CleanupTr::tr("시뮬레이터 기기 데이터. 여기서 지우지 말고 아래 「사용 불가 시뮬레이터 삭제」나 Xcode › "
                       "Devices 를 쓰세요."),
         false},
        {in(caches, "com.apple.dt.Xcode"), CleanupTr::tr("Xcode 캐시"),
         CleanupTr::tr("Xcode 앱 캐시 (~/Library/Caches/com.apple.dt.Xcode)."), true},
        {in(caches, "org.swift.swiftpm"), CleanupTr::tr("SwiftPM 캐시"),
         CleanupTr::tr("Swift Package 저장소 캐시. 지우면 다음 resolve 때 다시 받습니다."), true},
        {in(caches, "CocoaPods"), CleanupTr::tr("CocoaPods 캐시"),
         CleanupTr::tr("pod install 이 내려받은 스펙·소스 캐시. 다음 pod install 때 다시 받습니다."), true},
        {homeDir.filePath(QStringLiteral(".cocoapods/repos")), CleanupTr::tr("CocoaPods 스펙 저장소"),
         CleanupTr::tr("~/.cocoapods/repos 의 스펙 저장소 clone. 다음 pod install/repo update 때 다시 받습니다."),
         true},
        {in(caches, "org.carthage.CarthageKit"), CleanupTr::tr("Carthage 캐시"),
         CleanupTr::tr("Carthage 가 내려받은 의존성 캐시. 다음 carthage update 때 다시 받습니다."), true},
        {homeDir.filePath(QStringLiteral(".npm/_cacache")), CleanupTr::tr("npm 캐시"),
         CleanupTr::tr("npm 패키지 캐시 (~/.npm/_cacache). 다음 npm install 때 다시 받습니다."), true},
        {yarn, CleanupTr::tr("Yarn 캐시"),
         CleanupTr::tr("Yarn 패키지 캐시 (%1).").arg(CleanupTexts::abbreviatedPath(yarn, home)), true},
        {homeDir.filePath(QStringLiteral(".pub-cache")), CleanupTr::tr("pub 캐시"),
         CleanupTr::tr("Dart/Flutter 패키지 캐시 (~/.pub-cache). 다음 flutter pub get 때 다시 받습니다."), true},
        {studio, CleanupTr::tr("Android Studio 캐시"),
         CleanupTr::tr("Android Studio 인덱스·캐시 (%1, 가장 최신 버전).").arg(studioPattern), true},
        {gradleCaches, CleanupTr::tr("Gradle 캐시"),
         CleanupTr::tr(
             "용량만 표시합니다. 정리는 Android › 앱 빌드 › 도구 › Gradle 의 「캐시 휴지통으로」에서 하세요."),
         false},
    };
    if (!places.mac) {
        // Xcode's folders, and SwiftPM's and Carthage's caches of the packages Xcode builds.
        const QStringList macOnly{developer, in(caches, "com.apple.dt.Xcode"), in(caches, "org.swift.swiftpm"),
                                  in(caches, "org.carthage.CarthageKit")};
        for (XcodeFolderDefinition &row : rows)
            row.macOnly = row.path == archivesFolder ||
                          std::any_of(macOnly.cbegin(), macOnly.cend(), [&row](const QString &folder) {
                              return row.path == folder || row.path.startsWith(folder + QLatin1Char('/'));
                          });
    }
    return rows;
}

QString newestAndroidStudioCacheFolder(const QString &googleCaches) {
    const QDir dir(googleCaches);
    const QLatin1String prefix("AndroidStudio");
    QList<StudioName> names;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!name.startsWith(prefix) || !QFileInfo(dir.filePath(name)).isDir())
            continue;
        const QString rest = name.mid(prefix.size());
        qsizetype letters = 0;
        while (letters < rest.size() && rest.at(letters).isLetter())
            ++letters;
        names << StudioName{name, rest.left(letters), rest.mid(letters)};
    }
    if (names.isEmpty())
        return dir.filePath(prefix);
    std::stable_sort(names.begin(), names.end(), [&](const StudioName &a, const StudioName &b) {
        const int byVersion = TextRules::numericCompare(a.version, b.version);
        if (byVersion != 0)
            return byVersion > 0;
        if (a.channel.isEmpty() != b.channel.isEmpty())
            return a.channel.isEmpty();
        return a.channel < b.channel;
    });
    return dir.filePath(names.first().name);
}

XcodeFolder makeXcodeFolder(const XcodeFolderDefinition &definition) {
    XcodeFolder folder{definition.path,      definition.title, definition.detail, 0, false, 0, definition.deletable,
                       definition.macOnly};
    folder.exists = !definition.path.isEmpty() && QFileInfo(definition.path).isDir();
    if (folder.exists) {
        const QStringList names =
            QDir(definition.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
        folder.itemCount = static_cast<int>(
            std::count_if(names.begin(), names.end(), [](const QString &name) { return !name.startsWith(QLatin1Char('.')); }));
    }
    return folder;
}

QList<XcodeFolder> measureXcodeFolders(QList<XcodeFolder> folders, const std::shared_ptr<CancellationToken> &cancel) {
    for (XcodeFolder &folder : folders) {
        // A row that is a link (a DerivedData moved to another disk) measures what its deletion
        // moves: the link alone, which frees nothing. FolderSize never follows it.
        folder.size =
            folder.exists && !(cancel && cancel->isCancelled()) ? FolderSize::regularFileBytes(folder.path) : 0;
    }
    return folders;
}

qint64 reclaimableSize(const QList<XcodeFolder> &folders) {
    qint64 sum = 0;
    for (const XcodeFolder &folder : folders)
        if (folder.deletable)
            sum += folder.size;
    return sum;
}

qint64 totalSize(const QList<XcodeFolder> &folders) {
    qint64 sum = 0;
    for (const XcodeFolder &folder : folders)
        sum += folder.size;
    return sum;
}

} // namespace XcodeCatalogue
