// The iOS verdict: the facts of an IPA inspection become rows, warnings and the summary line.
// Row labels are looked up by the explanations, so they are fixed texts.

#include "base/DateText.h"
#include "platform/PlatformWords.h"
#include "inspection/ArtifactInspector.h"

#include <QCoreApplication>

namespace {

const QString emDash = QStringLiteral("\u2014");

// Kept as what it says: rows and the summary line are worded when shown.
StoredText iosVerdictText(const char *text, const char *comment = nullptr, int n = -1) {
    return StoredText::translated("ArtifactInspector", text, comment, n);
}

// The export methods a build names by raw value, the profile kind each needs and its label.
struct ExportMethod {
    QString raw;
    ProfileCertKind kind;
    StoredText label;
};

std::optional<ExportMethod> exportMethod(const std::optional<QString> &raw) {
    if (!raw)
        return std::nullopt;
    const QList<ExportMethod> methods{
        {QStringLiteral("enterprise"), ProfileCertKind::enterprise,
         StoredText::translated("ArtifactInspector", QT_TRANSLATE_NOOP("ArtifactInspector", "Enterprise (사내 배포)"))},
        {QStringLiteral("development"), ProfileCertKind::development, QStringLiteral("Development")},
        {QStringLiteral("ad-hoc"), ProfileCertKind::adHoc, QStringLiteral("Ad Hoc")},
        {QStringLiteral("app-store"), ProfileCertKind::distribution, QStringLiteral("App Store")},
    };
    for (const ExportMethod &method : methods)
        if (method.raw == *raw)
            return method;
    return std::nullopt;
}

} // namespace

StoredText ArtifactInspector::countedListText(const QStringList &items) {
    if (items.isEmpty())
        return iosVerdictText("없음");
    QList<StoredText> lines{iosVerdictText("%n개", nullptr, int(items.size()))};
    for (const QString &item : items)
        lines << item;
    return StoredText::joined(lines, QStringLiteral("\n"));
}

void ArtifactInspector::iosChecks(ArtifactInspection &inspection, const Expectation &rawExpectation, const IOSExtras &extras,
                                  const QDateTime &now) {
    const Expectation expectation = rawExpectation.normalized();
    const std::optional<ExportMethod> method = exportMethod(expectation.distribution);
    const std::optional<ProfileCertKind> kind = profileKind(inspection.profileKind);
    const bool releaseMethod = method && method->kind != ProfileCertKind::development;
    QList<Row> rows;
    QList<StoredText> messages;

    rows << Row{iosVerdictText("앱 이름"), inspection.appName.value_or(emDash), Tone::neutral, false};
    expectationRows(iosVerdictText("번들 ID"), inspection.bundleID, expectation.bundleID, true, rows, messages);
    expectationRows(iosVerdictText("버전"), inspection.version, expectation.version, true, rows, messages);
    expectationRows(iosVerdictText("빌드"), inspection.build, expectation.build, true, rows, messages);
    rows << Row{iosVerdictText("최소 iOS"), inspection.minOS.value_or(emDash), Tone::neutral, true};
    if (!extras.deviceFamilies.isEmpty())
        rows << Row{iosVerdictText("기기"), extras.deviceFamilies.join(QStringLiteral(", ")), Tone::neutral,
                    false};
    rows << Row{iosVerdictText("아키텍처"),
                inspection.architectures.isEmpty() ? emDash : inspection.architectures.join(QLatin1Char(' ')),
                Tone::neutral, true};

    if (!inspection.signatureValid && extras.codesignMissing) {
        // Not a fault of the app: the tool that checks it exists only on a Mac.
        rows << Row{iosVerdictText("서명 검증"), iosVerdictText("확인 불가 (Mac 필요)"), Tone::warn, false};
        messages << iosVerdictText("코드 서명은 macOS 의 codesign 으로 확인합니다. %1")
                        .arg(PlatformWords::macWithXcodeNeeded());
    } else if (!inspection.signatureValid) {
        rows << Row{iosVerdictText("서명 검증"), iosVerdictText("확인 불가"), Tone::warn, false};
        messages << iosVerdictText("코드 서명을 확인하지 못했습니다");
    } else if (*inspection.signatureValid) {
        rows << Row{iosVerdictText("서명 검증"), iosVerdictText("유효"), Tone::ok, false};
    } else if (inspection.signingIdentity) {
        rows << Row{iosVerdictText("서명 검증"), iosVerdictText("어긋남"), Tone::bad, false};
        messages << iosVerdictText("코드 서명 검증 실패 (codesign --verify --deep --strict)");
    } else {
        rows << Row{iosVerdictText("서명 검증"), iosVerdictText("서명 없음"), Tone::bad, false};
        messages << iosVerdictText("코드 서명이 없습니다");
    }
    rows << Row{iosVerdictText("서명 ID"), inspection.signingIdentity.value_or(emDash), Tone::neutral, false};
    if (expectation.teamID && inspection.teamID && *inspection.teamID != *expectation.teamID) {
        rows << Row{iosVerdictText("팀 ID"),
                    iosVerdictText("%1 (기대 %2)").arg(*inspection.teamID, *expectation.teamID), Tone::bad, true};
        messages << iosVerdictText("팀 ID 불일치: 기대 %1 · 실제 %2").arg(*expectation.teamID, *inspection.teamID);
    } else {
        rows << Row{iosVerdictText("팀 ID"), inspection.teamID.value_or(emDash), Tone::neutral, true};
    }
    if (inspection.hardenedRuntime)
        rows << Row{QStringLiteral("Hardened Runtime"),
                    *inspection.hardenedRuntime ? iosVerdictText("켜짐") : iosVerdictText("꺼짐"),
                    Tone::neutral, false};
    if (extras.cdHash)
        rows << Row{QStringLiteral("CDHash"), *extras.cdHash, Tone::neutral, true};

    // The profile block.
    const int daysLeft = inspection.profileExpiry ? daysBetween(*inspection.profileExpiry, now) : 0;
    const bool expired = inspection.profileExpiry && *inspection.profileExpiry <= now;
    if (inspection.profileName) {
        rows << Row{iosVerdictText("프로파일"), *inspection.profileName, Tone::neutral, false};
        if (inspection.profileUUID)
            rows << Row{iosVerdictText("프로파일 UUID"), *inspection.profileUUID, Tone::neutral, true};
        const bool mismatch = method && kind && *kind != ProfileCertKind::wildcard && *kind != method->kind;
        if (mismatch) {
            rows << Row{iosVerdictText("프로파일 종류"),
                        iosVerdictText("%1 (Export %2)").arg(*inspection.profileKind, method->label), Tone::bad,
                        false};
            messages << iosVerdictText("프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다")
                            .arg(*inspection.profileKind, method->label);
        } else {
            rows << Row{iosVerdictText("프로파일 종류"), inspection.profileKind.value_or(emDash),
                        kind ? Tone::ok : Tone::neutral, false};
        }
        if (inspection.profileExpiry) {
            const StoredText date = StoredText::day(*inspection.profileExpiry);
            if (expired) {
                rows << Row{iosVerdictText("프로파일 만료"), iosVerdictText("만료됨 %1").arg(date), Tone::bad,
                            false};
                messages << iosVerdictText("프로비저닝 프로파일이 만료되었습니다 (%1)").arg(date);
            } else {
                // The count stays first, in brackets the code writes: the headline of the signing
                // group takes what comes before them.
                const StoredText value = StoredText::joined(
                    {iosVerdictText("D-%n", "days left until the profile expires", daysLeft), QStringLiteral(" ("), date,
                     QStringLiteral(")")});
                if (daysLeft > 30) {
                    rows << Row{iosVerdictText("프로파일 만료"), value, Tone::ok, false};
                } else {
                    rows << Row{iosVerdictText("프로파일 만료"), value, Tone::warn, false};
                    messages << iosVerdictText("프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)", nullptr, daysLeft).arg(date);
                }
            }
        }
        if (extras.provisionsAllDevices)
            rows << Row{iosVerdictText("프로비저닝 기기"), iosVerdictText("전체 (Enterprise)"), Tone::neutral,
                        false};
        else if (inspection.profileDeviceCount && *inspection.profileDeviceCount >= 1)
            rows << Row{iosVerdictText("프로비저닝 기기"),
                        iosVerdictText("%n대", nullptr, int(*inspection.profileDeviceCount)), Tone::neutral, false};
        if (extras.profileAppID && !extras.profileAppID->isEmpty())
            rows << Row{iosVerdictText("프로파일 App ID"), *extras.profileAppID, Tone::neutral, true};
    } else if (extras.hasEmbeddedProfile) {
        rows << Row{iosVerdictText("프로파일"), iosVerdictText("파싱 실패"), Tone::warn, false};
    } else if (method && method->raw == QLatin1String("app-store")) {
        rows << Row{iosVerdictText("프로파일"), iosVerdictText("embedded.mobileprovision 없음"),
                    Tone::neutral, false};
    } else {
        rows << Row{iosVerdictText("프로파일"), iosVerdictText("embedded.mobileprovision 없음"), Tone::warn,
                    false};
        messages << iosVerdictText("embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)");
    }

    if (inspection.getTaskAllow) {
        const bool release = releaseMethod
                             || (!method && kind
                                 && (*kind == ProfileCertKind::enterprise || *kind == ProfileCertKind::adHoc
                                     || *kind == ProfileCertKind::distribution));
        if (*inspection.getTaskAllow && release) {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("true"), Tone::bad, true};
            messages << iosVerdictText("배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)");
        } else if (*inspection.getTaskAllow) {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("true"), Tone::neutral, true};
        } else {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("false"), Tone::ok, true};
        }
    }
    if (extras.apsEnvironment) {
        if (releaseMethod && *extras.apsEnvironment == QLatin1String("development")) {
            rows << Row{QStringLiteral("aps-environment"), *extras.apsEnvironment, Tone::warn, true};
            messages << iosVerdictText(
                "릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)");
        } else {
            rows << Row{QStringLiteral("aps-environment"), *extras.apsEnvironment,
                        *extras.apsEnvironment == QLatin1String("production") ? Tone::ok : Tone::neutral, true};
        }
    }
    if (extras.hasPrivacyManifest) {
        if (*extras.hasPrivacyManifest) {
            rows << Row{iosVerdictText("프라이버시 매니페스트"), iosVerdictText("포함"), Tone::ok, false};
        } else {
            rows << Row{iosVerdictText("프라이버시 매니페스트 없음"), QStringLiteral("PrivacyInfo.xcprivacy"),
                        Tone::warn, false};
            messages << iosVerdictText("앱 번들에 PrivacyInfo.xcprivacy 가 없습니다");
        }
    }
    rows << Row{iosVerdictText("프레임워크"), countedListText(inspection.embeddedFrameworks), Tone::neutral,
                false};
    if (!inspection.appExtensions.isEmpty())
        rows << Row{iosVerdictText("앱 확장"), countedListText(inspection.appExtensions), Tone::neutral, false};
    // An executable whose signature could not be read may carry any entitlements: not "none".
    // No finding of its own: where codesign is missing the signature row already says why.
    if (extras.entitlementsUnknown && inspection.entitlements.isEmpty())
        rows << Row{QStringLiteral("Entitlements"), iosVerdictText("확인 불가"), Tone::neutral, false};
    else
        rows << Row{QStringLiteral("Entitlements"), countedListText(inspection.entitlements.keys()), Tone::neutral, true};
    if (extras.xcodeVersion || extras.sdkName) {
        QStringList parts;
        if (extras.xcodeVersion)
            parts << QStringLiteral("Xcode ") + *extras.xcodeVersion;
        if (extras.sdkName)
            parts << *extras.sdkName;
        rows << Row{iosVerdictText("빌드 도구"), parts.join(QStringLiteral(" \u00b7 ")), Tone::neutral, true};
    }

    QList<StoredText> summary;
    if (!inspection.signatureValid)
        summary << iosVerdictText("서명 미확인");
    else if (*inspection.signatureValid)
        summary << iosVerdictText("서명 OK");
    else
        summary << (inspection.signingIdentity ? iosVerdictText("서명 어긋남") : iosVerdictText("서명 없음"));
    if (inspection.profileKind)
        summary << *inspection.profileKind;
    if (extras.provisionsAllDevices)
        summary << iosVerdictText("전체 기기");
    else if (inspection.profileDeviceCount && *inspection.profileDeviceCount >= 1)
        summary << iosVerdictText("%n대", nullptr, int(*inspection.profileDeviceCount));
    if (inspection.profileExpiry)
        summary << (expired ? iosVerdictText("만료됨")
                            : iosVerdictText("만료 D-%n", nullptr, daysLeft));
    const qsizetype bad = std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::bad; });
    if (bad > 0) summary << iosVerdictText("문제 %n건", nullptr, int(bad));

    inspection.rows = rows;
    inspection.warnings = newEntries(inspection.warnings, messages) + messages;
    inspection.summaryLine = StoredText::joined(summary, QStringLiteral(" \u00b7 "));
    inspection.updateHealth();
}
