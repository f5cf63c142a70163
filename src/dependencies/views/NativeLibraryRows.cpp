#include "dependencies/views/NativeLibraryRows.h"

#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QMap>
#include <functional>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

struct NativeRowTexts {
    Q_DECLARE_TR_FUNCTIONS(NativeLibraryRows)
};

template <typename Field>
auto firstOf(const QList<AndroidNativeScan::Library> &copies, Field field)
    -> std::remove_cvref_t<decltype(std::invoke(field, copies.first()))> {
    for (const AndroidNativeScan::Library &copy : copies)
        if (const auto value = std::invoke(field, copy))
            return value;
    return std::nullopt;
}

} // namespace

namespace NativeLibraryRows {

QString artifactDetailText(const QString &fileName, const QList<AndroidNativeScan::Library> &copies) {
    QStringList parts{fileName};
    QStringList abis;
    QList<uint64_t> alignments;
    for (const AndroidNativeScan::Library &copy : copies) {
        abis << copy.abi;
        if (copy.isSixtyFourBit() && copy.loadAlignment && !alignments.contains(*copy.loadAlignment))
            alignments << *copy.loadAlignment;
    }
    parts << abis.join(QStringLiteral(", "));
    std::sort(alignments.begin(), alignments.end());
    QStringList alignmentTexts;
    for (uint64_t value : alignments)
        alignmentTexts << ByteCountText::alignment(value);
    parts << (alignmentTexts.isEmpty() ? NativeRowTexts::tr("64비트 없음") : alignmentTexts.join(QStringLiteral(" / ")));
    if (const std::optional<QString> ndk = firstOf(copies, &AndroidNativeScan::Library::ndkVersion)) {
        QString text = QStringLiteral("NDK ") + *ndk;
        if (const std::optional<QString> build = firstOf(copies, &AndroidNativeScan::Library::ndkBuild))
            text += QStringLiteral(" (") + *build + QLatin1Char(')');
        parts << text;
    }
    if (const std::optional<int64_t> api = firstOf(copies, &AndroidNativeScan::Library::apiLevel))
        parts << QStringLiteral("API ") + QString::number(*api);
    return parts.join(QStringLiteral(" \u00b7 "));
}

QStringList detailLines(const QList<AndroidNativeScan::Library> &libraries) {
    QMap<QString, QList<AndroidNativeScan::Library>> byName; // sorted by file name
    for (const AndroidNativeScan::Library &library : libraries)
        byName[library.path.section(QLatin1Char('/'), -1)] << library;
    QStringList lines;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        lines << artifactDetailText(it.key(), it.value());
    return lines;
}

QList<DetailLine> rows(const AndroidNativeScan::Result &result, const QString &homeFolder) {
    const QString native = NativeRowTexts::tr("네이티브");
    QList<DetailLine> rows;
    if (result.missing) {
        rows << DetailLine{native, NativeRowTexts::tr("Gradle 캐시에서 aar/jar 를 찾지 못했습니다 "
                                                      "(빌드하거나 「Gradle로 전이 의존성 조회」 뒤 다시 확인)")};
    } else if (result.error) {
        rows << DetailLine{native, *result.error};
    } else if (!result.libraries.isEmpty()) {
        const std::optional<bool> verdict = result.pageSizeVerdict();
        rows << DetailLine{NativeRowTexts::tr("16KB 페이지"),
                           !verdict ? NativeRowTexts::tr("64비트 라이브러리 없음")
                           : *verdict
                               ? NativeRowTexts::tr("지원")
                               : NativeRowTexts::tr("미지원 · Android 15+ 16KB 기기에서 로드되지 않습니다. "
                                                    "16KB 정렬로 빌드된 새 버전으로 올리세요.")};
        const QStringList ndks = result.distinctValues();
        rows << DetailLine{QStringLiteral("NDK"),
                           ndks.isEmpty() ? NativeRowTexts::tr("알 수 없음 (Android 노트 없음)") : ndks.join(QStringLiteral(", ")),
                           true};
        rows << DetailLine{NativeRowTexts::tr("라이브러리"), detailLines(result.libraries).join(QLatin1Char('\n')), true};
    } else {
        rows << DetailLine{native, NativeRowTexts::tr("없음 (.so 가 들어 있지 않음)")};
    }
    if (!result.archivePath.isEmpty()) {
        QString path = result.archivePath;
        if (!homeFolder.isEmpty())
            path.replace(homeFolder, QStringLiteral("~"));
        rows << DetailLine{NativeRowTexts::tr("파일"), path, true};
    }
    return rows;
}

} // namespace NativeLibraryRows
