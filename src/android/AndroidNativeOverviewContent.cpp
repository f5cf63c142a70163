#include "android/AndroidNativeOverviewContent.h"

#include "android/AndroidNativeScanState.h"
#include "android/AndroidToolchain.h"
#include "base/SemanticVersion.h"

#include <QCollator>
#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace {

using Result = AndroidNativeScan::Result;
using Pair = std::pair<ProjectDependency, Result>;

struct AndroidNativeOverviewContentTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidNativeOverview)
};
const QString dash = QStringLiteral("—");

QString joinedDistinctSorted(QStringList values, const QString &separator) {
    values.removeDuplicates();
    std::sort(values.begin(), values.end());
    return values.join(separator);
}

QList<AndroidNativeOverviewContent::Row> projectInfoRows(const AndroidNativeScan::ProjectInfo &info) {
    QList<AndroidNativeOverviewContent::Row> rows;

    const std::optional<int> ndkMajor = AndroidNativeScan::ndkMajor(info.ndkVersion);
    QString ndk = info.ndkVersionText();
    std::optional<FindingTone> ndkTone;
    if (ndkMajor && *ndkMajor < 28) {
        ndk += QLatin1Char('\n') +
               AndroidNativeOverviewContentTexts::tr(
                   "NDK r28 미만은 앱의 .so 를 기본 4KB 로 빌드합니다 (-Wl,-z,max-page-size=16384 필요)");
        ndkTone = FindingTone::warn;
    } else if (ndkMajor) {
        ndkTone = FindingTone::ok;
    }
    rows.append({QStringLiteral("ndkVersion"), ndk, ndkTone, !info.ndkVersion.isEmpty()});

    QString installed = info.installedNDKs.join(QLatin1Char('\n'));
    if (info.installedNDKs.isEmpty())
        installed = info.sdkPath.isEmpty() ? AndroidNativeOverviewContentTexts::tr("Android SDK 를 찾지 못함")
                                           : AndroidNativeOverviewContentTexts::tr("없음 (%1/ndk)").arg(info.sdkPath);
    rows.append(
        {AndroidNativeOverviewContentTexts::tr("설치된 NDK"), installed, std::nullopt, !info.installedNDKs.isEmpty()});

    QString agp = info.agpVersion.isEmpty() ? dash : info.agpVersion;
    std::optional<FindingTone> agpTone;
    static const SemanticVersion fixedAlignment = *SemanticVersion::parse(QStringLiteral("8.5.1"));
    if (const std::optional<SemanticVersion> version = SemanticVersion::parse(info.agpVersion)) {
        if (SemanticVersion::compare(*version, fixedAlignment) < 0) {
            agp += QLatin1Char('\n') + AndroidNativeOverviewContentTexts::tr(
                                           "8.5.1 미만 · 압축하지 않은 .so 의 zip 16KB 정렬을 맞추지 않습니다");
            agpTone = FindingTone::warn;
        } else {
            agpTone = FindingTone::ok;
        }
    }
    rows.append({QStringLiteral("AGP"), agp, agpTone, true});

    rows.append({QStringLiteral("minSdk · targetSdk"),
                 (info.minSdk.isEmpty() ? dash : info.minSdk) + QStringLiteral(" · ") +
                     (info.targetSdk.isEmpty() ? dash : info.targetSdk),
                 std::nullopt, true});
    return rows;
}

} // namespace

AndroidNativeOverviewContent AndroidNativeOverviewContent::build(const AndroidNativeScanState &state,
                                                                 const QList<ProjectDependency> &dependencies) {
    AndroidNativeOverviewContent content;
    content.scanning = state.isScanningNative();
    if (const auto &info = state.androidProjectInfo())
        content.projectRows = projectInfoRows(*info);
    else
        content.projectMessage =
            content.scanning ? AndroidNativeOverviewContentTexts::tr("읽는 중…")
                             : AndroidNativeOverviewContentTexts::tr("앱 빌드 탭에서 프로젝트 · 모듈을 선택하세요.");

    QList<Pair> scanned, withNative, misaligned, missing;
    for (const ProjectDependency &dependency : dependencies) {
        const std::optional<QString> key = state.nativeScanKey(dependency);
        if (!key)
            continue;
        const auto found = state.nativeScans().constFind(*key);
        if (found == state.nativeScans().cend())
            continue;
        scanned.append({dependency, found.value()});
    }
    for (const Pair &pair : scanned) {
        if (!pair.second.libraries.isEmpty()) {
            withNative.append(pair);
            if (pair.second.pageSizeVerdict() == false)
                misaligned.append(pair);
        }
        if (pair.second.missing)
            missing.append(pair);
    }

    const qsizetype supported = std::count_if(withNative.cbegin(), withNative.cend(),
                                              [](const Pair &pair) { return pair.second.pageSizeVerdict() == true; });
    QStringList misalignedNames;
    for (const Pair &pair : misaligned)
        misalignedNames << pair.first.name + QLatin1Char(' ') + pair.first.version;
    content.pageSizeRows = {
        {AndroidNativeOverviewContentTexts::tr("네이티브 포함"),
         AndroidNativeOverviewContentTexts::tr("%n개 (확인한 aar/jar %1개 중)", nullptr, int(withNative.size())).arg(scanned.size() - missing.size()),
         std::nullopt, false},
        {AndroidNativeOverviewContentTexts::tr("16KB 지원"),
         AndroidNativeOverviewContentTexts::tr("%n개", nullptr, int(supported)),
         !withNative.isEmpty() && misaligned.isEmpty() ? std::optional(FindingTone::ok) : std::nullopt, false},
        {AndroidNativeOverviewContentTexts::tr("16KB 미지원"),
         misaligned.isEmpty() ? AndroidNativeOverviewContentTexts::tr("없음") : misalignedNames.join(QLatin1Char('\n')),
         misaligned.isEmpty() ? std::nullopt : std::optional(FindingTone::warn), false},
    };
    if (!missing.isEmpty())
        content.pageSizeRows.append(
            {AndroidNativeOverviewContentTexts::tr("확인 못함"),
             AndroidNativeOverviewContentTexts::tr("%n개 · Gradle 캐시에 aar/jar 없음 (한 번 빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)", nullptr, int(missing.size())),
             std::nullopt, false});

    if (withNative.isEmpty())
        return content;

    const QString unknown = AndroidNativeOverviewContentTexts::tr("알 수 없음");
    QMap<QString, QStringList> groups; // NDK version → dependency names; "" for the unknown group
    for (const Pair &pair : withNative) {
        const QStringList versions = pair.second.distinctValues();
        if (versions.isEmpty())
            groups[QString()] << pair.first.name;
        for (const QString &version : versions)
            groups[version] << pair.first.name;
    }
    QStringList versions = groups.keys();
    versions.removeAll(QString());
    std::sort(versions.begin(), versions.end(),
              [](const QString &a, const QString &b) { return AndroidToolchain::numericCompare(a, b) > 0; });
    if (groups.contains(QString()))
        versions << QString();
    for (const QString &version : versions) {
        QStringList names = groups.value(version);
        std::sort(names.begin(), names.end());
        content.ndkGroups.append({version.isEmpty() ? unknown : QStringLiteral("NDK ") + version,
                                  names.join(QStringLiteral(", ")), std::nullopt, false});
    }

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<Pair> ordered = withNative;
    std::stable_sort(ordered.begin(), ordered.end(), [&collator](const Pair &a, const Pair &b) {
        const bool aFirst = a.second.pageSizeVerdict() == false, bFirst = b.second.pageSizeVerdict() == false;
        if (aFirst != bFirst)
            return aFirst;
        return collator.compare(a.first.name, b.first.name) < 0;
    });
    for (const Pair &pair : ordered) {
        QStringList fileNames, abis;
        for (const AndroidNativeScan::Library &library : pair.second.libraries) {
            fileNames << library.path.mid(library.path.lastIndexOf(QLatin1Char('/')) + 1);
            abis << library.abi;
        }
        const std::optional<NativePageSizeBadge> badge = nativePageSizeBadge(pair.second.libraries);
        content.libraries.append({pair.first, badge ? badge->tone : FindingTone::neutral,
                                  joinedDistinctSorted(fileNames, QStringLiteral(", ")),
                                  joinedDistinctSorted(abis, QStringLiteral(" ")), badge ? badge->text : dash,
                                  badge && badge->tone == FindingTone::warn});
    }
    return content;
}
