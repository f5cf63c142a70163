// The Android verdict: facts an APK or AAB inspection gathered become the rows the inspect tab
// shows, the warnings, the one-line summary and the health flag. Row labels are looked up by
// the explanations, so they are fixed texts.

#include "inspection/ArtifactInspector.h"

#include <QCoreApplication>
#include <QSet>

namespace {

const QString emDash = QStringLiteral("\u2014");
const QString dot = QStringLiteral(" \u00b7 ");

// Kept as what it says: rows and the summary line are worded when shown.
StoredText androidVerdictText(const char *text, const char *comment = nullptr, int n = -1) {
    return StoredText::translated("ArtifactInspector", text, comment, n);
}

const char *const mismatchSource = QT_TRANSLATE_NOOP("ArtifactInspector", "%1 불일치: 기대 %2 · 실제 %3");

} // namespace

void ArtifactInspector::expectationRows(const StoredText &label, const std::optional<QString> &actual,
                                        const std::optional<QString> &expected, bool mono, QList<Row> &rows,
                                        QList<StoredText> &messages) {
    if (!expected) {
        rows << Row{label, actual.value_or(emDash), Tone::neutral, mono};
        return;
    }
    if (actual && *actual == *expected) {
        rows << Row{label, *actual, Tone::neutral, mono};
        return;
    }
    if (actual) {
        rows << Row{label, androidVerdictText("%1 (기대 %2)").arg(*actual, *expected), Tone::bad, mono};
        messages << androidVerdictText(mismatchSource).arg(label, *expected, *actual);
        return;
    }
    rows << Row{label, androidVerdictText("%1 (기대 %2)").arg(emDash, *expected), Tone::bad, mono};
    messages << androidVerdictText("%1 없음: 기대 %2").arg(label, *expected);
}

bool ArtifactInspector::isVersionMismatch(const StoredText &warning) {
    if (warning.source() != QString::fromUtf8(mismatchSource)) return false;
    // Every language's words begin with the label, which is Gradle's own name.
    const QString words = warning.text();
    return words.startsWith(QLatin1String("versionName")) || words.startsWith(QLatin1String("versionCode"));
}

void ArtifactInspector::androidRules(ArtifactInspection &inspection, const Expectation &rawExpectation,
                                     const AndroidExtras &extras, const QDateTime &now) {
    const Expectation expectation = rawExpectation.normalized();
    const bool release = expectation.distribution && expectation.distribution->toLower() == QLatin1String("release");
    const std::optional<qint64> target = strictInteger(inspection.targetSdk);
    const bool isAAB = extras.kind == AndroidKind::aab;
    const AndroidArtifactDetails *details = inspection.android ? &*inspection.android : nullptr;
    const AndroidArtifactDetails::ManifestSecurity *manifest =
        details && details->manifest ? &*details->manifest : nullptr;

    QList<Row> rows;
    QList<StoredText> warnings;
    QList<StoredText> summary;
    bool pageSizeFailed = false;

    rows << Row{androidVerdictText("앱 이름"), inspection.appName.value_or(emDash), Tone::neutral, false};
    expectationRows(androidVerdictText("패키지"), inspection.packageName, expectation.bundleID, true, rows, warnings);
    expectationRows(QStringLiteral("versionName"), inspection.version, expectation.version, true, rows, warnings);
    expectationRows(QStringLiteral("versionCode"), inspection.versionCode, expectation.build, true, rows, warnings);
    rows << Row{QStringLiteral("minSdk"), inspection.minSdk.value_or(emDash), Tone::neutral, true};

    // targetSdk against the Play minimum.
    if (!inspection.targetSdk) {
        rows << Row{QStringLiteral("targetSdk"), emDash, Tone::neutral, true};
    } else if (!target || !expectation.playMinTargetSdk) {
        rows << Row{QStringLiteral("targetSdk"), *inspection.targetSdk, Tone::neutral, true};
    } else if (*target < *expectation.playMinTargetSdk) {
        const QString minimum = QString::number(*expectation.playMinTargetSdk);
        rows << Row{QStringLiteral("targetSdk"),
                    androidVerdictText("%1 (Play 기준 %2 미만)").arg(QString::number(*target), minimum), Tone::warn, true};
        warnings << androidVerdictText("targetSdk %1 · Google Play 는 새 앱 · 업데이트에 targetSdk %2 이상을 요구합니다 "
                                       "(Wear OS · TV · Automotive · XR 은 기준이 다름)")
                        .arg(QString::number(*target), minimum);
    } else {
        rows << Row{QStringLiteral("targetSdk"), QString::number(*target), Tone::ok, true};
    }
    if (extras.compileSdk)
        rows << Row{QStringLiteral("compileSdk"), *extras.compileSdk, Tone::neutral, true};

    const QStringList schemeNames{QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3"), QStringLiteral("v3.1"),
                                  QStringLiteral("v4")};
    const QStringList verified = verifiedSchemes(schemeNames, inspection);
    if (isAAB) {
        if (extras.jarProblem) {
            rows << Row{androidVerdictText("JAR 서명"), androidVerdictText("서명 손상"), Tone::bad, false};
            warnings << androidVerdictText("JAR 서명 손상 · %1").arg(*extras.jarProblem);
        } else if (!extras.jarSigned) {
            rows << Row{androidVerdictText("JAR 서명"), androidVerdictText("확인 불가"), Tone::warn, false};
        } else if (!*extras.jarSigned) {
            rows << Row{androidVerdictText("JAR 서명"), androidVerdictText("서명 없음(JAR)"), Tone::warn, false};
            warnings << androidVerdictText("서명 없음(JAR) · Play 업로드 전 서명이 필요합니다");
        } else {
            rows << Row{androidVerdictText("JAR 서명"), androidVerdictText("OK (keytool)"), Tone::ok, false};
        }
        if (extras.jarVerified) {
            if (*extras.jarVerified)
                rows << Row{androidVerdictText("jarsigner 검증"), QStringLiteral("jar verified."), Tone::ok, false};
            else if (extras.jarProblem)
                rows << Row{androidVerdictText("jarsigner 검증"), androidVerdictText("검증 실패"), Tone::bad, false};
            else
                rows << Row{androidVerdictText("jarsigner 검증"), QStringLiteral("jar is unsigned."), Tone::warn, false};
        }
    } else {
        if (!extras.apksignerVerified) {
            rows << Row{androidVerdictText("서명 검증"), androidVerdictText("확인 불가"), Tone::warn, false};
        } else if (*extras.apksignerVerified) {
            rows << Row{androidVerdictText("서명 검증"), QStringLiteral("OK (") + extras.verifierName + QLatin1Char(')'), Tone::ok, false};
        } else {
            rows << Row{androidVerdictText("서명 검증"), androidVerdictText("검증 실패/APK 아님"), Tone::bad, false};
            warnings << androidVerdictText("%1 검증 실패/APK 아님 · 서명을 확인하지 못했습니다").arg(extras.verifierName);
        }
        if (!inspection.signatureSchemes.isEmpty()) {
            const StoredText value = verified.isEmpty() ? androidVerdictText("없음") : StoredText(verified.join(QLatin1Char(' ')));
            const bool modern = verified.contains(QStringLiteral("v2")) || verified.contains(QStringLiteral("v3"))
                                || verified.contains(QStringLiteral("v3.1"));
            if (modern) {
                rows << Row{androidVerdictText("서명 스킴"), value, Tone::ok, true};
            } else if (extras.apksignerVerified.value_or(false)) {
                rows << Row{androidVerdictText("서명 스킴"), value, Tone::warn, true};
                warnings << androidVerdictText("v2/v3 서명이 없습니다 (v1 JAR 서명만) · Android 11+ 에서 설치되지 않습니다");
            } else {
                rows << Row{androidVerdictText("서명 스킴"), value, Tone::neutral, true};
            }
        }
    }
    for (const QString &signer : inspection.signers)
        rows << Row{androidVerdictText("서명자"), signer, Tone::neutral, true};

    if (details) {
        for (const auto &certificate : details->certificates) {
            if (certificate.subject.contains(QStringLiteral("CN=Android Debug"), Qt::CaseInsensitive)) {
                rows << Row{androidVerdictText("서명 키"), androidVerdictText("디버그 키 (CN=Android Debug)"), release ? Tone::bad : Tone::warn, false};
                warnings << androidVerdictText("디버그 키로 서명됐습니다 · Google Play 에 올릴 수 없고, 다른 키로 서명한 앱 위에 업데이트 설치되지 않습니다");
                break;
            }
        }
        std::optional<QDateTime> earliest;
        for (const auto &certificate : details->certificates)
            if (certificate.validUntil && (!earliest || *certificate.validUntil < *earliest))
                earliest = certificate.validUntil;
        if (earliest) {
            const int days = daysBetween(*earliest, now);
            if (days < 0) {
                // The date stays first, in brackets the code writes: the headline of the signing
                // group takes what comes before them.
                rows << Row{androidVerdictText("인증서 만료"),
                            StoredText::joined({androidVerdictText("만료됨"), QStringLiteral(" ("), StoredText::day(*earliest),
                                                QStringLiteral(")")}),
                            Tone::bad, false};
                warnings << androidVerdictText("서명 인증서가 %1 에 만료됐습니다").arg(StoredText::day(*earliest));
            } else {
                rows << Row{androidVerdictText("인증서 만료"),
                            StoredText::joined({StoredText::day(*earliest), QStringLiteral(" ("),
                                                androidVerdictText("%n년 남음", nullptr, days / 365), QStringLiteral(")")}),
                            Tone::neutral, false};
            }
        }
    }

    if (inspection.debuggable) {
        if (*inspection.debuggable && release) {
            rows << Row{QStringLiteral("debuggable"), androidVerdictText("예"), Tone::bad, true};
            warnings << androidVerdictText("release 빌드인데 android:debuggable 이 켜져 있습니다");
        } else if (*inspection.debuggable) {
            rows << Row{QStringLiteral("debuggable"), androidVerdictText("예"), Tone::neutral, true};
        } else {
            rows << Row{QStringLiteral("debuggable"), androidVerdictText("아니오"), Tone::ok, true};
        }
    }
    if (isAAB && extras.hasMapping)
        rows << Row{androidVerdictText("난독화 매핑 포함"), *extras.hasMapping ? androidVerdictText("예") : androidVerdictText("아니오"),
                    *extras.hasMapping ? Tone::ok : Tone::neutral, false};
    if (isAAB && extras.hasNativeSymbols.value_or(false))
        rows << Row{androidVerdictText("네이티브 디버그 심볼"), androidVerdictText("포함"), Tone::ok, false};
    if (!isAAB || !inspection.abis.isEmpty())
        rows << Row{QStringLiteral("ABI"),
                    inspection.abis.isEmpty() ? androidVerdictText("없음 (네이티브 라이브러리 없음)") : inspection.abis.join(QLatin1Char(' ')),
                    Tone::neutral, true};

    if (details && details->pageSize) {
        const auto &check = *details->pageSize;
        if (check.checkedLibraries == 0) {
            rows << Row{androidVerdictText("16KB 페이지"), androidVerdictText("해당 없음 (64비트 네이티브 없음)"), Tone::neutral, false};
        } else if (!check.elfMisaligned.isEmpty() || !check.zipMisaligned.isEmpty()) {
            QSet<QString> libraries;
            for (const QString &entry : check.elfMisaligned) {
                const qsizetype at = entry.indexOf(QStringLiteral(" ("));
                libraries.insert(at < 0 ? entry : entry.left(at));
            }
            for (const QString &entry : check.zipMisaligned)
                libraries.insert(entry);
            const int n = int(libraries.size());
            rows << Row{androidVerdictText("16KB 페이지"), androidVerdictText("미지원 %n개", nullptr, n),
                        target && *target >= 35 ? Tone::bad : Tone::warn, false};
            warnings << androidVerdictText("16KB 페이지 크기 미지원 라이브러리 %n개 · Google Play 는 Android 15 (targetSdk 35) "
                                           "이상 대상 앱에 16KB 지원을 요구합니다",
                                           nullptr, n);
            pageSizeFailed = true;
        } else {
            rows << Row{androidVerdictText("16KB 페이지"),
                        androidVerdictText("지원 (라이브러리 %n개)", nullptr, int(check.checkedLibraries)), Tone::ok, false};
        }
    }

    if (manifest) {
        if (manifest->testOnly.value_or(false)) {
            rows << Row{QStringLiteral("testOnly"), androidVerdictText("예"), Tone::bad, true};
            warnings << androidVerdictText("android:testOnly 가 켜져 있습니다 · Google Play 에 올릴 수 없고 adb install -t 로만 설치됩니다");
        }
        rows << Row{QStringLiteral("allowBackup"),
                    !manifest->allowBackup ? androidVerdictText("예 (기본값)") : (*manifest->allowBackup ? androidVerdictText("예") : androidVerdictText("아니오")),
                    Tone::neutral, false};
        const StoredText cleartextWarning =
            androidVerdictText("평문(http) 통신이 허용돼 있습니다 · usesCleartextTraffic 을 끄거나 networkSecurityConfig 로 필요한 도메인만 여세요");
        const StoredText cleartext = androidVerdictText("평문 HTTP");
        if (manifest->hasNetworkSecurityConfig) {
            rows << Row{cleartext, androidVerdictText("networkSecurityConfig 로 결정"), Tone::neutral, false};
        } else if (manifest->usesCleartextTraffic) {
            if (*manifest->usesCleartextTraffic) {
                rows << Row{cleartext, androidVerdictText("허용"), Tone::warn, false};
                warnings << cleartextWarning;
            } else {
                rows << Row{cleartext, androidVerdictText("차단"), Tone::ok, false};
            }
        } else if (target && *target >= 28) {
            rows << Row{cleartext, androidVerdictText("차단"), Tone::ok, false};
        } else if (target) {
            rows << Row{cleartext, androidVerdictText("허용"), Tone::warn, false};
            warnings << cleartextWarning;
        } else {
            rows << Row{cleartext, androidVerdictText("networkSecurityConfig 로 결정"), Tone::neutral, false};
        }
        const qsizetype withoutPermission =
            std::count_if(manifest->exported.begin(), manifest->exported.end(),
                          [](const AndroidArtifactDetails::ExportedComponent &c) { return !c.permission; });
        rows << Row{androidVerdictText("외부 공개 컴포넌트"),
                    androidVerdictText("%n개 (권한 없음 %1) / 전체 %2", nullptr, int(manifest->exported.size()))
                        .arg(qint64(withoutPermission))
                        .arg(manifest->componentCount),
                    Tone::neutral, false};
    }
    if (details && details->localeCount)
        rows << Row{androidVerdictText("지원 언어"), androidVerdictText("%n개", nullptr, int(*details->localeCount)),
                    Tone::neutral, false};
    if (details && details->dexCount && *details->dexCount > 0)
        rows << Row{QStringLiteral("DEX"), androidVerdictText("%n개", nullptr, int(*details->dexCount)), Tone::neutral, false};
    if (extras.launchableActivity)
        rows << Row{androidVerdictText("런처 액티비티"), *extras.launchableActivity, Tone::neutral, true};

    // The summary line.
    if (isAAB) {
        if (extras.jarProblem)
            summary << androidVerdictText("JAR 서명 손상");
        else if (!extras.jarSigned)
            summary << androidVerdictText("서명 미확인");
        else
            summary << (*extras.jarSigned ? androidVerdictText("JAR 서명 OK") : androidVerdictText("JAR 서명 없음"));
        if (extras.hasMapping)
            summary << (*extras.hasMapping ? androidVerdictText("매핑 포함") : androidVerdictText("매핑 없음"));
    } else if (!extras.apksignerVerified) {
        summary << androidVerdictText("서명 미확인");
    } else if (*extras.apksignerVerified) {
        summary << (verified.isEmpty() ? androidVerdictText("서명 미확인") : verified.join(QLatin1Char(' ')));
    } else {
        summary << androidVerdictText("검증 실패");
    }
    if (inspection.debuggable)
        summary << QStringLiteral("debuggable ") + (*inspection.debuggable ? QStringLiteral("\u2713") : QStringLiteral("\u2717"));
    if (inspection.minSdk)
        summary << QStringLiteral("minSdk ") + *inspection.minSdk;
    if (pageSizeFailed)
        summary << QStringLiteral("16KB \u2717");
    if (const int permissions = platformPermissionCount(inspection.permissions); permissions > 0)
        summary << androidVerdictText("권한 %1").arg(permissions);
    const qsizetype bad = std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::bad; });
    if (bad > 0)
        summary << androidVerdictText("문제 %n건", nullptr, int(bad));

    inspection.rows = rows;
    inspection.warnings = newEntries(inspection.warnings, warnings) + warnings;
    inspection.summaryLine = StoredText::joined(summary, dot);
    inspection.updateHealth();
}
