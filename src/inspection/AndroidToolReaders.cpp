// Readers of what apksigner, aapt2, keytool, jarsigner, unzip and bundletool print, and the short
// lines a failed tool run is reported with.

#include "inspection/ArtifactInspector.h"

#include "base/TextRules.h"
#include "inspection/BadgingParser.h"
#include "inspection/SigningCertificateParser.h"
#include "platform/ToolFailureText.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

const QChar ellipsis(0x2026);

QString spacesTrimmed(const QString &text) { return TextRules::trimmed(text, TextRules::TrimSet::spacesAndTabs); }

QStringList nonEmptyLines(const QString &text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

QString cut160(const QString &text) { return text.size() > 160 ? text.left(160) + ellipsis : text; }

// Kept as what it says: the findings are stored in the inspection and worded when shown.
StoredText androidToolReadersText(const char *text) { return StoredText::translated("ArtifactInspector", text); }

// Inspections kept by earlier versions hold this label joined to the tool's line; it stays in the
// catalogues so that they still read in the language shown.
[[maybe_unused]] constexpr const char *earlierApksignerLabel = QT_TRANSLATE_NOOP("ArtifactInspector", "apksigner 검증 실패/APK 아님 · ");

} // namespace

// ---- apksigner -------------------------------------------------------------------------------

ArtifactInspector::ApksignerFacts ArtifactInspector::parseApksignerVerify(const QString &output) {
    ApksignerFacts facts;
    QStringList keys;
    QMap<QString, QString> names, digests, ranges;
    static const QString dnPrefix = QStringLiteral("certificate DN:");
    static const QString digestPrefix = QStringLiteral("certificate SHA-256 digest:");
    for (const QString &raw : nonEmptyLines(output)) {
        const QString line = spacesTrimmed(raw);
        if (line == QLatin1String("Verifies")) {
            facts.verified = true;
            continue;
        }
        if (line.startsWith(QStringLiteral("Verified using "))) {
            const qsizetype start = 15;
            const qsizetype blank = line.indexOf(QLatin1Char(' '), start);
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (blank < 0 || colon < 0)
                continue;
            facts.schemes.insert(line.mid(start, blank - start), spacesTrimmed(line.mid(colon + 1)) == QLatin1String("true"));
            continue;
        }
        if (line.startsWith(QStringLiteral("Number of signers:")))
            continue;
        const auto signer = AndroidArtifactAnalyzer::splitSignerLine(line);
        if (!signer)
            continue;
        const bool isName = signer->rest.startsWith(dnPrefix);
        if (!isName && !signer->rest.startsWith(digestPrefix))
            continue;
        if (!keys.contains(signer->key))
            keys << signer->key;
        if (signer->sdkRange)
            ranges.insert(signer->key, *signer->sdkRange);
        if (isName)
            names.insert(signer->key, spacesTrimmed(signer->rest.mid(dnPrefix.size())));
        else
            digests.insert(signer->key, spacesTrimmed(signer->rest.mid(digestPrefix.size())));
    }
    for (const QString &key : keys) {
        QString line = names.value(key, QStringLiteral("?"));
        if (const QString digest = digests.value(key); !digest.isEmpty())
            line += QStringLiteral(" \u00b7 SHA-256 ") + shortDigest(digest);
        if (ranges.contains(key))
            line += QStringLiteral(" \u00b7 ") + ranges.value(key);
        facts.signerLines << line;
    }
    return facts;
}

QString ArtifactInspector::stripPEMBlocks(const QString &output) {
    QStringList kept;
    bool inside = false;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QString trimmed = spacesTrimmed(line);
        if (trimmed == QLatin1String("-----BEGIN CERTIFICATE-----")) {
            inside = true;
            continue;
        }
        if (trimmed == QLatin1String("-----END CERTIFICATE-----")) {
            inside = false;
            continue;
        }
        if (!inside)
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

QStringList ArtifactInspector::verifiedSchemes(const QStringList &names, const ArtifactInspection &inspection) {
    QStringList result;
    for (const QString &name : names)
        if (inspection.signatureSchemes.value(name, false))
            result << name;
    return result;
}

// ---- aapt2 badging ---------------------------------------------------------------------------

QString ArtifactInspector::dropLocalizedBadgingLines(const QString &text) {
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.startsWith(QStringLiteral("application-label-")) && !line.startsWith(QStringLiteral("application-icon-")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

std::optional<QString> ArtifactInspector::quotedAttribute(const QString &name, const QString &line) {
    const QString tail = name + QStringLiteral("='");
    qsizetype valueStart = -1;
    if (const qsizetype at = line.indexOf(QLatin1Char(' ') + tail); at >= 0)
        valueStart = at + 1 + tail.size();
    else if (const qsizetype colon = line.indexOf(QLatin1Char(':') + tail); colon >= 0)
        valueStart = colon + 1 + tail.size();
    else if (line.startsWith(tail))
        valueStart = tail.size();
    if (valueStart < 0 || valueStart >= line.size())
        return std::nullopt;
    const qsizetype close = line.indexOf(QLatin1Char('\''), valueStart);
    if (close < 0)
        return std::nullopt;
    return line.mid(valueStart, close - valueStart);
}

std::optional<QString> ArtifactInspector::prefixedValue(const QString &prefix, const QString &line) {
    if (!line.startsWith(prefix))
        return std::nullopt;
    qsizetype i = prefix.size();
    while (i < line.size() && line.at(i) == QLatin1Char(' '))
        ++i;
    if (i < line.size() && line.at(i) == QLatin1Char('\'')) {
        const qsizetype last = line.lastIndexOf(QLatin1Char('\''));
        if (last > i)
            return line.mid(i + 1, last - i - 1);
        return line.mid(i + 1);
    }
    return spacesTrimmed(line.mid(i));
}

ArtifactInspector::Badging ArtifactInspector::parseBadgingCore(const QString &text) {
    Badging badging;
    bool hasMinSdkLine = false;
    for (const QString &line : nonEmptyLines(text)) {
        if (line.startsWith(QStringLiteral("package:"))) {
            badging.packageName = quotedAttribute(QStringLiteral("name"), line);
            badging.versionCode = quotedAttribute(QStringLiteral("versionCode"), line);
            badging.versionName = quotedAttribute(QStringLiteral("versionName"), line);
            badging.compileSdk = quotedAttribute(QStringLiteral("compileSdkVersion"), line);
        } else if (line.startsWith(QStringLiteral("minSdkVersion:"))) {
            badging.minSdk = prefixedValue(QStringLiteral("minSdkVersion:"), line);
            hasMinSdkLine = true;
        } else if (line.startsWith(QStringLiteral("sdkVersion:"))) {
            // Older aapt2 builds (Debian's among them) print the minimum as "sdkVersion:".
            if (!hasMinSdkLine)
                badging.minSdk = prefixedValue(QStringLiteral("sdkVersion:"), line);
        } else if (line.startsWith(QStringLiteral("targetSdkVersion:"))) {
            badging.targetSdk = prefixedValue(QStringLiteral("targetSdkVersion:"), line);
        } else if (line.startsWith(QStringLiteral("uses-permission:")) || line.startsWith(QStringLiteral("uses-permission-sdk-23:"))) {
            if (const auto name = quotedAttribute(QStringLiteral("name"), line))
                badging.permissions << *name;
        } else if (line.startsWith(QStringLiteral("application-label:"))) {
            badging.label = prefixedValue(QStringLiteral("application-label:"), line);
        } else if (line.startsWith(QStringLiteral("application:"))) {
            if (!badging.label) {
                const auto label = quotedAttribute(QStringLiteral("label"), line);
                if (label && !label->isEmpty() && !label->startsWith(QLatin1Char('@')))
                    badging.label = label;
            }
        } else if (spacesTrimmed(line) == QLatin1String("application-debuggable")) {
            badging.debuggable = true;
        } else if (line.startsWith(QStringLiteral("launchable-activity:"))) {
            badging.launchableActivity = quotedAttribute(QStringLiteral("name"), line);
        } else if (line.startsWith(QStringLiteral("native-code:"))) {
            badging.nativeCode = AndroidArtifactAnalyzer::splitQuoted(line.mid(12));
        }
    }
    return badging;
}

void ArtifactInspector::applyBadging(const Badging &badging, ArtifactInspection &inspection, AndroidExtras &extras) {
    if (badging.packageName)
        inspection.packageName = badging.packageName;
    if (badging.versionCode)
        inspection.versionCode = badging.versionCode;
    if (badging.versionName)
        inspection.version = badging.versionName;
    if (badging.minSdk)
        inspection.minSdk = badging.minSdk;
    if (badging.targetSdk)
        inspection.targetSdk = badging.targetSdk;
    if (badging.label && !badging.label->isEmpty())
        inspection.appName = badging.label;
    inspection.debuggable = badging.debuggable;
    if (!badging.nativeCode.isEmpty())
        inspection.abis = badging.nativeCode;
    inspection.permissions = badging.permissions;
    extras.compileSdk = badging.compileSdk;
    extras.launchableActivity = badging.launchableActivity;
}

int ArtifactInspector::platformPermissionCount(const QStringList &permissions) {
    return int(std::count_if(permissions.begin(), permissions.end(),
                             [](const QString &p) { return p.startsWith(QStringLiteral("android.permission.")); }));
}

// ---- tool failures ---------------------------------------------------------------------------

std::optional<QString> ArtifactInspector::jvmExceptionName(const QString &text) {
    static const QString mainThread = QStringLiteral("Exception in thread \"main\" ");
    for (const QString &raw : nonEmptyLines(text)) {
        QString line = spacesTrimmed(raw);
        if (const qsizetype at = line.indexOf(mainThread); at >= 0)
            line = line.mid(at + mainThread.size());
        const QStringList pieces = line.split(QStringLiteral(": "));
        for (qsizetype i = 0; i < std::min<qsizetype>(3, pieces.size()); ++i) {
            const QString piece = spacesTrimmed(pieces.at(i));
            if (piece.isEmpty() || piece.contains(QLatin1Char(' ')) || !piece.contains(QLatin1Char('.')))
                continue;
            if (!piece.endsWith(QStringLiteral("Exception")) && !piece.endsWith(QStringLiteral("Error")))
                continue;
            if (!piece.at(0).isLetter())
                continue;
            return piece.split(QLatin1Char('.'), Qt::SkipEmptyParts).last();
        }
    }
    return std::nullopt;
}

std::optional<QString> ArtifactInspector::jvmExceptionSummary(const QString &text) {
    const auto name = jvmExceptionName(text);
    if (!name)
        return std::nullopt;
    const QString marker = *name + QLatin1Char(':');
    for (const QString &raw : nonEmptyLines(text)) {
        const QString line = spacesTrimmed(raw);
        const qsizetype at = line.indexOf(marker);
        if (at < 0)
            continue;
        const QString rest = spacesTrimmed(line.mid(at + marker.size()));
        if (rest.isEmpty())
            return name;
        return *name + QStringLiteral(": ") + cut160(rest);
    }
    return name;
}

QString ArtifactInspector::firstOutputLine(const QString &text) {
    QStringList lines;
    for (const QString &raw : nonEmptyLines(text))
        if (const QString line = spacesTrimmed(raw); !line.isEmpty())
            lines << line;
    if (lines.isEmpty())
        return {};
    if (lines.first().startsWith(QStringLiteral("exit ")) && lines.size() > 1)
        return lines.at(1);
    return lines.first();
}

QString ArtifactInspector::failureLine(const QString &text) {
    return ToolFailureText::firstErrorLine(text).value_or(firstOutputLine(text));
}

ArtifactInspector::ApksignerFailure ArtifactInspector::apksignerFailureText(const QString &text,
                                                                             const std::optional<StoredText> &reason) {
    static const char *noJava[] = {"Unable to locate a Java Runtime", "No Java runtime present", "java: command not found",
                                   "java: not found", "exec: java:"};
    for (const char *marker : noJava)
        if (text.contains(QLatin1String(marker)))
            return {androidToolReadersText("apksigner 실행 실패 · java 를 찾지 못했습니다 (JDK 선택을 확인하세요)"), true};
    if (reason)
        return {androidToolReadersText("apksigner 검증 실패/APK 아님 · %1").arg(reason->bounded()), false};
    QStringList reasons;
    if (const auto summary = jvmExceptionSummary(text))
        reasons << *summary;
    else if (text.contains(QStringLiteral("DOES NOT VERIFY")))
        reasons << QStringLiteral("DOES NOT VERIFY");
    for (const QString &raw : nonEmptyLines(text)) {
        const QString line = spacesTrimmed(raw);
        if (line.startsWith(QStringLiteral("ERROR:"))) {
            reasons << cut160(line);
            break;
        }
    }
    if (reasons.isEmpty()) {
        const QString first = cut160(firstOutputLine(text));
        reasons << (first.isEmpty() ? QStringLiteral("exit \u2260 0") : first);
    }
    // The tool's lines are a reason: each language joins it to the finding in one text of its own.
    return {androidToolReadersText("apksigner 검증 실패/APK 아님 · %1")
                .arg(StoredText::outside(reasons.join(QStringLiteral(" \u00b7 ")))),
            false};
}

void ArtifactInspector::aapt2FailureNote(const QString &text, ArtifactInspection &inspection, AndroidExtras &extras,
                                         const StoredText &label, const std::optional<StoredText> &reason) {
    const QString reduced = dropLocalizedBadgingLines(text);
    inspection.recordRawOutput(QStringLiteral("aapt2"), reduced);
    const Badging badging = parseBadgingCore(reduced);
    const StoredText line = reason ? reason->bounded() : StoredText::outside(failureLine(text));
    if (badging.packageName) {
        applyBadging(badging, inspection, extras);
        //: %1 is the tool's run with its particle: "aapt2 dump badging 이".
        inspection.warnings << androidToolReadersText("%1 오류와 함께 끝났습니다 · %2")
                                   .arg(StoredText::withParticle(label, TextRules::Particle::subject), line);
    } else {
        inspection.errors << androidToolReadersText("%1 실패 · %2").arg(label, line);
    }
}

void ArtifactInspector::aapt2FailureNote(const DovenrikError &error, ArtifactInspection &inspection,
                                         AndroidExtras &extras, const StoredText &label) {
    const StoredText &said = error.storedMessage();
    aapt2FailureNote(error.message(), inspection, extras, label,
                     said.isVerbatim() ? std::nullopt : std::optional<StoredText>(said));
}

// ---- JAR signatures --------------------------------------------------------------------------

ArtifactInspector::KeytoolPrintcert ArtifactInspector::parseKeytoolPrintcert(const QString &output) {
    KeytoolPrintcert result;
    if (output.contains(QStringLiteral("Not a signed jar file")) || output.contains(QStringLiteral("서명된 jar 파일이 아닙니다"))) {
        result.notSigned = true;
        return result;
    }
    std::optional<QString> owner, sha256, until;
    int certificates = 0;
    auto flush = [&] {
        if (owner)
            result.signers << KeytoolSigner{*owner, sha256, until};
        owner.reset();
        sha256.reset();
        until.reset();
        certificates = 0;
    };
    for (const QString &raw : nonEmptyLines(output)) {
        const QString line = spacesTrimmed(raw);
        if (line.startsWith(QStringLiteral("Signer #"))) {
            flush();
        } else if (line.startsWith(QStringLiteral("Certificate #"))) {
            ++certificates;
        } else if (line.startsWith(QStringLiteral("Owner:"))) {
            if (certificates <= 1 && !owner) {
                owner = spacesTrimmed(line.mid(6));
                sha256.reset();
                until.reset();
            }
        } else if (line.startsWith(QStringLiteral("SHA256:"))) {
            if (certificates <= 1 && owner && !sha256)
                sha256 = spacesTrimmed(line.mid(7));
        } else if (line.startsWith(QStringLiteral("Valid from:"))) {
            if (certificates <= 1 && owner && !until) {
                const qsizetype at = line.indexOf(QStringLiteral("until:"));
                if (at >= 0)
                    until = spacesTrimmed(line.mid(at + 6));
            }
        }
    }
    flush();
    return result;
}

std::optional<bool> ArtifactInspector::jarsignerVerdict(const QString &output) {
    if (output.contains(QStringLiteral("jar verified.")))
        return true;
    if (output.contains(QStringLiteral("jar is unsigned.")) || output.contains(QStringLiteral("no manifest.")))
        return false;
    return std::nullopt;
}

std::optional<QString> ArtifactInspector::securityExceptionText(const QString &failure) {
    if (jvmExceptionName(failure) != QStringLiteral("SecurityException"))
        return std::nullopt;
    return jvmExceptionSummary(failure).value_or(QStringLiteral("SecurityException"));
}

// ---- AAB listing and manifest text -----------------------------------------------------------

ArtifactInspector::UnzipListing ArtifactInspector::parseUnzipListing(const QString &text) {
    const QStringList lines = nonEmptyLines(text);
    const bool hasArchiveLine =
        std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QStringLiteral("Archive:")); });
    const bool hasRule = std::any_of(lines.begin(), lines.end(), [](const QString &l) {
        return spacesTrimmed(l).startsWith(QStringLiteral("---------"));
    });
    QStringList names;
    if (hasArchiveLine || hasRule) {
        bool inBody = false;
        for (const QString &raw : lines) {
            const QString line = spacesTrimmed(raw);
            if (line.startsWith(QStringLiteral("---------"))) {
                if (inBody)
                    break;
                inBody = true;
                continue;
            }
            if (!inBody)
                continue;
            // length, date, time, then the name, which may hold blanks of its own.
            QStringList parts;
            qsizetype i = 0;
            while (parts.size() < 3 && i < line.size()) {
                while (i < line.size() && line.at(i) == QLatin1Char(' '))
                    ++i;
                const qsizetype start = i;
                while (i < line.size() && line.at(i) != QLatin1Char(' '))
                    ++i;
                if (i > start)
                    parts << line.mid(start, i - start);
            }
            const QString name = spacesTrimmed(line.mid(i));
            if (parts.size() != 3 || name.isEmpty())
                continue;
            bool numeric = false;
            parts.first().toULongLong(&numeric);
            if (!numeric)
                continue;
            names << name;
        }
    } else {
        for (const QString &raw : lines)
            if (const QString name = spacesTrimmed(raw); !name.isEmpty())
                names << name;
    }
    UnzipListing listing;
    QSet<QString> abis;
    for (const QString &name : names) {
        if (name == QLatin1String("BUNDLE-METADATA/com.android.tools.build.obfuscation/proguard.map"))
            listing.hasMapping = true;
        if (name.startsWith(QStringLiteral("BUNDLE-METADATA/com.android.tools.build.debugsymbols/")))
            listing.hasNativeSymbols = true;
        if (!name.endsWith(QStringLiteral(".so")))
            continue;
        const QStringList parts = name.split(QLatin1Char('/'));
        if (parts.size() == 4 && parts.at(1) == QLatin1String("lib") && !parts.at(0).isEmpty() && !parts.at(2).isEmpty())
            abis.insert(parts.at(2));
        else if (parts.size() == 3 && parts.at(0) == QLatin1String("lib") && !parts.at(1).isEmpty())
            abis.insert(parts.at(1));
    }
    listing.abis = QStringList(abis.begin(), abis.end());
    listing.abis.sort();
    return listing;
}

ArtifactInspector::ManifestFacts ArtifactInspector::manifestFacts(const AndroidArtifactAnalyzer::ManifestNode &root) {
    // Every element in document order, as the manifest lists them.
    QList<const AndroidArtifactAnalyzer::ManifestNode *> elements;
    QList<const AndroidArtifactAnalyzer::ManifestNode *> pending{&root};
    while (!pending.isEmpty()) {
        const AndroidArtifactAnalyzer::ManifestNode *node = pending.takeLast();
        elements << node;
        for (auto child = node->children.crbegin(); child != node->children.crend(); ++child)
            pending << &*child;
    }
    const auto values = [&elements](const char *attribute, std::initializer_list<const char *> names) {
        QStringList found;
        for (const AndroidArtifactAnalyzer::ManifestNode *node : elements)
            if (std::any_of(names.begin(), names.end(), [node](const char *name) { return node->name == QLatin1String(name); }))
                if (const auto value = node->attributes.constFind(QString::fromLatin1(attribute));
                    value != node->attributes.cend())
                    found << value.value();
        return found;
    };
    const auto first = [&values](const char *attribute, const char *element) -> std::optional<QString> {
        const QStringList found = values(attribute, {element});
        if (found.isEmpty())
            return std::nullopt;
        return found.first();
    };
    ManifestFacts facts;
    facts.packageName = first("package", "manifest");
    facts.versionCode = first("android:versionCode", "manifest");
    facts.versionName = first("android:versionName", "manifest");
    facts.minSdk = first("android:minSdkVersion", "uses-sdk");
    facts.targetSdk = first("android:targetSdkVersion", "uses-sdk");
    facts.debuggable = first("android:debuggable", "application") == QStringLiteral("true");
    facts.permissions = values("android:name", {"uses-permission", "uses-permission-sdk-23"});
    facts.label = first("android:label", "application");
    return facts;
}
