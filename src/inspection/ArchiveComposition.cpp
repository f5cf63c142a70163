#include "inspection/ArchiveComposition.h"

#include "inspection/NativeLibraryAlignment.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace AndroidArtifactAnalyzer {

namespace {
struct ArchiveCompositionTexts {
    Q_DECLARE_TR_FUNCTIONS(ArchiveComposition)
};
} // namespace

QString compositionLabel(const QString &path, bool isBundle) {
    QString rest = path;
    if (isBundle) {
        if (path.startsWith(QStringLiteral("BUNDLE-METADATA/")))
            return ArchiveCompositionTexts::tr("번들 메타데이터 (매핑 · 심볼)");
        if (path == QStringLiteral("BundleConfig.pb") || !path.contains(QLatin1Char('/')))
            return ArchiveCompositionTexts::tr("기타");
        rest = path.mid(path.indexOf(QLatin1Char('/')) + 1);
        if (rest.startsWith(QStringLiteral("dex/")))
            rest = rest.mid(4);
        if (rest.startsWith(QStringLiteral("root/")))
            rest = rest.mid(5);
        if (rest.startsWith(QStringLiteral("manifest/"))) return ArchiveCompositionTexts::tr("매니페스트");
    }
    if (rest.startsWith(QStringLiteral("classes")) && rest.endsWith(QStringLiteral(".dex")))
        return QStringLiteral("DEX");
    if (rest.startsWith(QStringLiteral("lib/"))) {
        const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.size() < 2) return ArchiveCompositionTexts::tr("네이티브");
        return ArchiveCompositionTexts::tr("네이티브 (%1)").arg(parts[1]);
    }
    if (rest.startsWith(QStringLiteral("res/")) || rest == QStringLiteral("resources.arsc")
        || rest == QStringLiteral("resources.pb"))
        return ArchiveCompositionTexts::tr("리소스");
    if (rest.startsWith(QStringLiteral("assets/"))) return ArchiveCompositionTexts::tr("에셋");
    if (rest == QStringLiteral("AndroidManifest.xml")) return ArchiveCompositionTexts::tr("매니페스트");
    if (rest.startsWith(QStringLiteral("META-INF/"))) return ArchiveCompositionTexts::tr("META-INF (서명 · 버전 정보)");
    if (rest.startsWith(QStringLiteral("kotlin/"))) return ArchiveCompositionTexts::tr("Kotlin 메타데이터");
    return ArchiveCompositionTexts::tr("기타");
}

Composition composition(const QList<ZipEntry> &entries, bool isBundle) {
    Composition result;
    QHash<QString, qsizetype> indexOf;
    for (const ZipEntry &entry : entries) {
        if (entry.name.endsWith(QLatin1Char('/')))
            continue;
        const QString label = compositionLabel(entry.name, isBundle);
        if (label == QStringLiteral("DEX"))
            ++result.dexCount;
        auto it = indexOf.find(label);
        if (it == indexOf.end()) {
            it = indexOf.insert(label, result.groups.size());
            result.groups.append({label, 0, 0, 0});
        }
        AndroidArtifactDetails::SizeGroup &group = result.groups[*it];
        group.fileCount += 1;
        // Wrapping addition: sums past the signed range cannot come from a real archive.
        group.compressedBytes = static_cast<qint64>(static_cast<uint64_t>(group.compressedBytes) + entry.compressedSize);
        group.uncompressedBytes =
            static_cast<qint64>(static_cast<uint64_t>(group.uncompressedBytes) + entry.uncompressedSize);
    }
    std::stable_sort(result.groups.begin(), result.groups.end(),
                     [](const auto &a, const auto &b) { return a.compressedBytes > b.compressedBytes; });
    return result;
}

std::optional<StoredText> zipFacts(AndroidArtifactDetails &details, const QString &archivePath, bool isBundle) {
    QList<ZipEntry> entries;
    try {
        entries = listEntries(archivePath);
    } catch (const DovenrikError &error) {
        return StoredText::translated("ArchiveComposition",
                                      QT_TRANSLATE_NOOP("ArchiveComposition",
                                                        "zip 구조를 읽지 못해 구성 · 16KB 페이지 크기 검사를 건너뜁니다 · %1"))
            .arg(error.storedMessage());
    }
    const Composition parts = composition(entries, isBundle);
    details.composition = parts.groups;
    details.dexCount = parts.dexCount;
    const bool mapped = details.manifest && details.manifest->extractNativeLibs == false;
    details.pageSize = pageSizeCheck(entries, archivePath, isBundle, mapped);
    if (std::any_of(entries.begin(), entries.end(), [](const ZipEntry &e) { return e.sharesLocalHeader; }))
        return StoredText::translated("ArchiveComposition",
                                      QT_TRANSLATE_NOOP("ArchiveComposition",
                                                        "zip 목록의 여러 항목이 같은 데이터를 가리킵니다 · 도구마다 다른 파일을 읽을 수 있습니다"));
    return std::nullopt;
}

std::optional<std::pair<qint64, qint64>> parseGetSizeOutput(const QString &output) {
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        QStringList pieces;
        for (const QString &piece : lines[i].split(QLatin1Char(','), Qt::SkipEmptyParts))
            pieces.append(TextRules::trimmed(piece, TextRules::TrimSet::spacesAndTabs));
        if (pieces.size() != 2)
            continue;
        const std::optional<qint64> minimum = TextRules::strictInteger(pieces[0]);
        const std::optional<qint64> maximum = TextRules::strictInteger(pieces[1]);
        if (minimum && maximum) return std::make_pair(*minimum, *maximum);
    }
    return std::nullopt;
}

} // namespace AndroidArtifactAnalyzer
