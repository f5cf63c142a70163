#include "inspection/AndroidDetailsPresentation.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "inspection/ArtifactInspector.h"
#include "inspection/BadgingParser.h"
#include "inspection/NativeLibraryAlignment.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace AndroidDetailsPresentation {

namespace {

struct AndroidDetailsPresentationTexts {
    Q_DECLARE_TR_FUNCTIONS(AndroidInspectionDetailsView)
};

QString stripFirstPrefix(const QString &name) {
    for (const char *prefix : {"android.permission.", "com.google.android.gms.permission.",
                               "com.google.android.c2dm.permission."}) {
        const QString p = QString::fromLatin1(prefix);
        if (name.startsWith(p))
            return name.mid(p.size());
    }
    return name;
}

} // namespace

Conditions sectionConditions(const ArtifactInspection &inspection, const AndroidArtifactDetails &details) {
    Conditions c;
    c.certificates = !details.certificates.isEmpty();
    c.permissions = !inspection.permissions.isEmpty();
    c.features = !details.features.isEmpty() || !details.densities.isEmpty();
    c.manifest = details.manifest.has_value();
    c.pageSize = details.pageSize && details.pageSize->checkedLibraries >= 1;
    c.composition = !details.composition.isEmpty();
    return c;
}

bool isDebugCertificate(const AndroidArtifactDetails::Certificate &certificate) {
    return certificate.subject.contains(QStringLiteral("CN=Android Debug"), Qt::CaseInsensitive);
}

QString certificateMetaLine(const AndroidArtifactDetails::Certificate &c) {
    QStringList key;
    if (c.keyAlgorithm)
        key.append(*c.keyAlgorithm);
    if (c.keySize) key.append(AndroidDetailsPresentationTexts::tr("%1비트").arg(*c.keySize));
    QStringList parts;
    if (!key.isEmpty())
        parts.append(key.join(QLatin1Char(' ')));
    if (c.validUntil)
        parts.append(AndroidDetailsPresentationTexts::tr("유효 ~ %1").arg(DateText::day(*c.validUntil)));
    return parts.join(QStringLiteral(" · "));
}

QList<DigestRow> digestRows(const AndroidArtifactDetails::Certificate &c) {
    using Cert = AndroidArtifactDetails::Certificate;
    QList<DigestRow> rows;
    if (const auto v = Cert::formattedDigest(c.sha256))
        rows.append({QStringLiteral("SHA-256"), *v,
                     AndroidDetailsPresentationTexts::tr(
                         "Firebase · Google 로그인 · App Links(assetlinks.json) 에 등록하는 값")});
    if (const auto v = Cert::formattedDigest(c.sha1))
        rows.append(
            {QStringLiteral("SHA-1"), *v,
             AndroidDetailsPresentationTexts::tr("Firebase · Google API 콘솔(OAuth 클라이언트)에 등록하는 값")});
    if (const auto v = Cert::formattedDigest(c.md5))
        rows.append({QStringLiteral("MD5"), *v, AndroidDetailsPresentationTexts::tr("옛 API 콘솔 · 일부 SDK")});
    if (const auto v = c.keyHash())
        rows.append({AndroidDetailsPresentationTexts::tr("키 해시"), *v,
                     AndroidDetailsPresentationTexts::tr("카카오 · 페이스북 SDK 의 키 해시 (SHA-1 을 Base64 로)")});
    return rows;
}

bool isBundlePath(const QString &artifactPath) {
    return QFileInfo(artifactPath).suffix().toLower() == QStringLiteral("aab");
}

QString uploadKeyNote() {
    return AndroidDetailsPresentationTexts::tr(
        "AAB 의 인증서는 업로드 키입니다. Play 앱 서명을 쓰면 사용자가 받는 앱은 Play Console › 앱 무결성의 "
        "앱 서명 키로 서명됩니다.");
}

int scaledWidth(double points, double scale) { return static_cast<int>(std::round(points * scale)); }

const QList<PermissionKindRow> &permissionKindTable() {
    static const QList<PermissionKindRow> rows = {
        {Kind::playPolicy, AndroidDetailsPresentationTexts::tr("Play 신고가 필요할 수 있음"), Tone::warn, 0,
         AndroidDetailsPresentationTexts::tr(
             "Play Console 의 권한 선언 양식 · 데이터 보안 섹션에 사용 목적을 적어야 할 수 있습니다")},
        {Kind::dangerous, AndroidDetailsPresentationTexts::tr("위험 권한 (실행 중 사용자 허용)"), Tone::neutral, 0,
         AndroidDetailsPresentationTexts::tr("앱이 실행 중에 사용자에게 허용을 받아야 하는 권한")},
        {Kind::normal, AndroidDetailsPresentationTexts::tr("일반"), Tone::neutral, 1,
         AndroidDetailsPresentationTexts::tr("설치할 때 자동으로 허용되는 권한")},
        {Kind::custom, AndroidDetailsPresentationTexts::tr("앱 · 라이브러리 정의"), Tone::neutral, 2,
         AndroidDetailsPresentationTexts::tr("앱이나 라이브러리가 직접 정의한 권한")},
    };
    return rows;
}

QMap<Kind, QStringList> groupPermissions(const QStringList &names) {
    QMap<Kind, QStringList> groups;
    for (const QString &name : names)
        groups[AndroidArtifactAnalyzer::permissionKind(name)].append(name);
    return groups;
}

QString permissionChipLabel(const QString &name) { return stripFirstPrefix(name); }

QString featureChipLabel(const AndroidArtifactDetails::Feature &feature, bool requiredBlock) {
    const QString prefix = QStringLiteral("android.hardware.");
    QString label = feature.name.startsWith(prefix) ? feature.name.mid(prefix.size()) : feature.name;
    if (requiredBlock && feature.impliedReason) label += AndroidDetailsPresentationTexts::tr(" (자동)");
    return label;
}

QString featureChipHelp(const AndroidArtifactDetails::Feature &feature, bool requiredBlock) {
    if (requiredBlock)
        return feature.impliedReason.value_or(QString());
    return feature.name;
}

QString resourceLine(const AndroidArtifactDetails &details) {
    QStringList parts;
    if (details.localeCount)
        parts.append(AndroidDetailsPresentationTexts::tr("지원 언어 %n개", nullptr, int(*details.localeCount)));
    if (!details.densities.isEmpty())
        parts.append(AndroidDetailsPresentationTexts::tr("화면 밀도 %1").arg(details.densities.join(QStringLiteral(" · "))));
    return parts.join(QStringLiteral("   "));
}

std::optional<qint64> targetLevel(const std::optional<QString> &targetSdk) {
    return targetSdk ? TextRules::strictInteger(*targetSdk) : std::nullopt;
}

QString cleartextValueText(const AndroidArtifactDetails::ManifestSecurity &m, std::optional<qint64> target,
                           std::optional<Tone> *tone) {
    std::optional<Tone> chosen;
    QString text;
    if (m.hasNetworkSecurityConfig) {
        text = AndroidDetailsPresentationTexts::tr("networkSecurityConfig 로 결정");
    } else if (m.usesCleartextTraffic) {
        text = *m.usesCleartextTraffic ? AndroidDetailsPresentationTexts::tr("허용")
                                       : AndroidDetailsPresentationTexts::tr("차단");
        if (*m.usesCleartextTraffic)
            chosen = Tone::warn;
    } else if (!target) {
        text = AndroidDetailsPresentationTexts::tr("networkSecurityConfig 로 결정");
    } else if (*target >= 28) {
        text = AndroidDetailsPresentationTexts::tr("차단");
    } else {
        text = AndroidDetailsPresentationTexts::tr("허용");
        chosen = Tone::warn;
    }
    if (tone)
        *tone = chosen;
    return text;
}

QList<FlagRow> manifestFlagRows(const AndroidArtifactDetails::ManifestSecurity &m, std::optional<qint64> target) {
    QList<FlagRow> rows;
    const QString yes = AndroidDetailsPresentationTexts::tr("예"), no = AndroidDetailsPresentationTexts::tr("아니오");
    rows.append({QStringLiteral("allowBackup"),
                 !m.allowBackup ? AndroidDetailsPresentationTexts::tr("예 (기본값)") : (*m.allowBackup ? yes : no),
                 std::nullopt,
                 m.hasDataExtractionRules
                     ? std::optional<QString>(AndroidDetailsPresentationTexts::tr("백업 규칙 파일 있음"))
                     : std::nullopt});
    std::optional<Tone> tone;
    const QString cleartext = cleartextValueText(m, target, &tone);
    rows.append({AndroidDetailsPresentationTexts::tr("평문 HTTP"), cleartext, tone,
                 m.hasNetworkSecurityConfig
                     ? std::optional<QString>(AndroidDetailsPresentationTexts::tr("networkSecurityConfig 있음"))
                     : std::nullopt});
    if (m.requestLegacyExternalStorage)
        rows.append({QStringLiteral("requestLegacyExternalStorage"), *m.requestLegacyExternalStorage ? yes : no,
                     std::nullopt, std::nullopt});
    if (m.extractNativeLibs)
        rows.append({QStringLiteral("extractNativeLibs"),
                     *m.extractNativeLibs ? AndroidDetailsPresentationTexts::tr("예 (설치 때 풀어 둠)")
                                          : AndroidDetailsPresentationTexts::tr("아니오 (APK 안에서 바로 읽음)"),
                     std::nullopt, std::nullopt});
    if (m.testOnly == true)
        rows.append({QStringLiteral("testOnly"), AndroidDetailsPresentationTexts::tr("예 — Play 업로드 불가"),
                     Tone::bad, std::nullopt});
    if (!m.deepLinkSchemes.isEmpty())
        rows.append({AndroidDetailsPresentationTexts::tr("딥링크 스킴"), m.deepLinkSchemes.join(QLatin1Char('\n')),
                     std::nullopt, std::nullopt});
    return rows;
}

QString exportedHeading(const AndroidArtifactDetails::ManifestSecurity &m) {
    return AndroidDetailsPresentationTexts::tr("외부 공개 컴포넌트 · %1 / 전체 %2")
        .arg(m.exported.size())
        .arg(m.componentCount);
}

QString guardText(const std::optional<QString> &permission) {
    return permission ? stripFirstPrefix(*permission) : AndroidDetailsPresentationTexts::tr("권한 없음");
}

QString guardTooltip(const std::optional<QString> &permission) {
    return permission ? *permission : AndroidDetailsPresentationTexts::tr("권한 없이 다른 앱이 부를 수 있습니다");
}

bool allLibrariesAligned(const QList<AndroidArtifactDetails::PageSizeCheck::Library> &libraries,
                         const QSet<QString> &zipMisaligned) {
    return std::all_of(libraries.begin(), libraries.end(), [&](const auto &l) {
        return l.alignment && *l.alignment >= 16384 && !zipMisaligned.contains(l.path);
    });
}

PageSizeLibraryGroup makeLibraryGroup(const QString &fileName,
                                      QList<AndroidArtifactDetails::PageSizeCheck::Library> libraries,
                                      const QSet<QString> &zipMisaligned) {
    std::stable_sort(libraries.begin(), libraries.end(), [](const auto &a, const auto &b) { return a.abi() < b.abi(); });
    QList<quint64> alignments;
    bool missing = false;
    for (const auto &l : libraries) {
        if (!l.alignment)
            missing = true;
        else if (!alignments.contains(*l.alignment))
            alignments.append(*l.alignment);
    }
    std::sort(alignments.begin(), alignments.end());
    QStringList texts;
    for (quint64 a : alignments)
        texts.append(ByteCountText::alignment(a));
    PageSizeLibraryGroup group;
    group.fileName = fileName;
    if (missing) {
        texts.append(AndroidDetailsPresentationTexts::tr("읽지 못함"));
        group.isAligned = false;
    } else {
        group.isAligned = allLibrariesAligned(libraries, zipMisaligned);
    }
    group.alignmentText = texts.join(QStringLiteral(" / "));
    for (const auto &l : libraries) {
        group.abis.append(l.abi());
        group.paths.append(l.path);
    }
    return group;
}

QList<PageSizeLibraryGroup> libraryGroups(const AndroidArtifactDetails::PageSizeCheck &check) {
    QStringList order;
    QMap<QString, QList<AndroidArtifactDetails::PageSizeCheck::Library>> byName;
    for (const auto &l : check.libraries) {
        const QStringList pieces = l.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QString name = pieces.isEmpty() ? l.path : pieces.last();
        if (!byName.contains(name))
            order.append(name);
        byName[name].append(l);
    }
    const QSet<QString> zip(check.zipMisaligned.begin(), check.zipMisaligned.end());
    QList<PageSizeLibraryGroup> groups;
    for (const QString &name : order)
        groups.append(makeLibraryGroup(name, byName.value(name), zip));
    // Unicode scalar order: compare as UCS-4.
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        if (a.isAligned != b.isAligned)
            return !a.isAligned;
        return a.fileName.toUcs4() < b.fileName.toUcs4();
    });
    return groups;
}

qint64 compositionTotal(const QList<AndroidArtifactDetails::SizeGroup> &groups) {
    qint64 total = 0;
    for (const auto &g : groups)
        total += g.compressedBytes;
    return std::max<qint64>(total, 1);
}

double barWidth(double cellWidth, qint64 bytes, qint64 total) {
    const double width = cellWidth * static_cast<double>(bytes) / static_cast<double>(std::max<qint64>(total, 1));
    return std::isfinite(width) && width > 2 ? width : 2;
}

bool showsDownloadSizePart(const QString &artifactPath, bool hasAction, bool hasDownloadSize) {
    return isBundlePath(artifactPath) && (hasAction || hasDownloadSize);
}

} // namespace AndroidDetailsPresentation
