// The iOS verdict: the facts of an IPA inspection become rows, warnings and the summary line.
// Row labels are looked up by the explanations, so they are fixed texts.

#include "base/DateText.h"
#include "platform/PlatformWords.h"
#include "inspection/ArtifactInspector.h"

#include <QCoreApplication>

namespace {

const QString emDash = QStringLiteral("\u2014");

struct IOSVerdictTexts {
    Q_DECLARE_TR_FUNCTIONS(ArtifactInspector)
};

// The export methods a build names by raw value, the profile kind each needs and its label.
struct ExportMethod {
    QString raw;
    ProfileCertKind kind;
    QString label;
};

std::optional<ExportMethod> exportMethod(const std::optional<QString> &raw) {
    if (!raw)
        return std::nullopt;
    const QList<ExportMethod> methods{
        {QStringLiteral("enterprise"), ProfileCertKind::enterprise, IOSVerdictTexts::tr("Enterprise (사내 배포)")},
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

void ArtifactInspector::iosChecks(ArtifactInspection &inspection, const Expectation &rawExpectation, const IOSExtras &extras,
                                  const QDateTime &now) {
    const Expectation expectation = rawExpectation.normalized();
    const std::optional<ExportMethod> method = exportMethod(expectation.distribution);
    const std::optional<ProfileCertKind> kind = profileKind(inspection.profileKind);
    const bool releaseMethod = method && method->kind != ProfileCertKind::development;
    QList<Row> rows;
    QStringList messages;

    rows << Row{IOSVerdictTexts::tr("앱 이름"), inspection.appName.value_or(emDash), Tone::neutral, false};
    expectationRows(IOSVerdictTexts::tr("번들 ID"), inspection.bundleID, expectation.bundleID, true, rows, messages);
    expectationRows(IOSVerdictTexts::tr("버전"), inspection.version, expectation.version, true, rows, messages);
    expectationRows(IOSVerdictTexts::tr("빌드"), inspection.build, expectation.build, true, rows, messages);
    rows << Row{IOSVerdictTexts::tr("최소 iOS"), inspection.minOS.value_or(emDash), Tone::neutral, true};
    if (!extras.deviceFamilies.isEmpty())
        rows << Row{IOSVerdictTexts::tr("기기"), extras.deviceFamilies.join(QStringLiteral(", ")), Tone::neutral,
                    false};
    rows << Row{IOSVerdictTexts::tr("아키텍처"),
                inspection.architectures.isEmpty() ? emDash : inspection.architectures.join(QLatin1Char(' ')),
                Tone::neutral, true};

    if (!inspection.signatureValid && extras.codesignMissing) {
        // Not a fault of the app: the tool that checks it exists only on a Mac.
        rows << Row{IOSVerdictTexts::tr("서명 검증"), IOSVerdictTexts::tr("확인 불가 (Mac 필요)"), Tone::warn, false};
        messages << IOSVerdictTexts::tr("코드 서명은 macOS 의 codesign 으로 확인합니다. %1")
                        .arg(PlatformWords::macWithXcodeNeeded());
    } else if (!inspection.signatureValid) {
        rows << Row{IOSVerdictTexts::tr("서명 검증"), IOSVerdictTexts::tr("확인 불가"), Tone::warn, false};
        messages << IOSVerdictTexts::tr("코드 서명을 확인하지 못했습니다");
    } else if (*inspection.signatureValid) {
        rows << Row{IOSVerdictTexts::tr("서명 검증"), IOSVerdictTexts::tr("유효"), Tone::ok, false};
    } else if (inspection.signingIdentity) {
        rows << Row{IOSVerdictTexts::tr("서명 검증"), IOSVerdictTexts::tr("어긋남"), Tone::bad, false};
        messages << IOSVerdictTexts::tr("코드 서명 검증 실패 (codesign --verify --deep --strict)");
    } else {
        rows << Row{IOSVerdictTexts::tr("서명 검증"), IOSVerdictTexts::tr("서명 없음"), Tone::bad, false};
        messages << IOSVerdictTexts::tr("코드 서명이 없습니다");
    }
    rows << Row{IOSVerdictTexts::tr("서명 ID"), inspection.signingIdentity.value_or(emDash), Tone::neutral, false};
    if (expectation.teamID && inspection.teamID && *inspection.teamID != *expectation.teamID) {
        rows << Row{IOSVerdictTexts::tr("팀 ID"),
                    IOSVerdictTexts::tr("%1 (기대 %2)").arg(*inspection.teamID, *expectation.teamID), Tone::bad, true};
        messages << IOSVerdictTexts::tr("팀 ID 불일치: 기대 %1 · 실제 %2").arg(*expectation.teamID, *inspection.teamID);
    } else {
        rows << Row{IOSVerdictTexts::tr("팀 ID"), inspection.teamID.value_or(emDash), Tone::neutral, true};
    }
    if (inspection.hardenedRuntime)
        rows << Row{QStringLiteral("Hardened Runtime"),
                    *inspection.hardenedRuntime ? IOSVerdictTexts::tr("켜짐") : IOSVerdictTexts::tr("꺼짐"),
                    Tone::neutral, false};
    if (extras.cdHash)
        rows << Row{QStringLiteral("CDHash"), *extras.cdHash, Tone::neutral, true};

    // The profile block.
    const int daysLeft = inspection.profileExpiry ? daysBetween(*inspection.profileExpiry, now) : 0;
    const bool expired = inspection.profileExpiry && *inspection.profileExpiry <= now;
    if (inspection.profileName) {
        rows << Row{IOSVerdictTexts::tr("프로파일"), *inspection.profileName, Tone::neutral, false};
        if (inspection.profileUUID)
            rows << Row{IOSVerdictTexts::tr("프로파일 UUID"), *inspection.profileUUID, Tone::neutral, true};
        const bool mismatch = method && kind && *kind != ProfileCertKind::wildcard && *kind != method->kind;
        if (mismatch) {
            rows << Row{IOSVerdictTexts::tr("프로파일 종류"),
                        IOSVerdictTexts::tr("%1 (Export %2)").arg(*inspection.profileKind, method->label), Tone::bad,
                        false};
            messages << IOSVerdictTexts::tr("프로파일 종류(%1)가 Export 방식(%2)과 맞지 않습니다")
                            .arg(*inspection.profileKind, method->label);
        } else {
            rows << Row{IOSVerdictTexts::tr("프로파일 종류"), inspection.profileKind.value_or(emDash),
                        kind ? Tone::ok : Tone::neutral, false};
        }
        if (inspection.profileExpiry) {
            const QString date = DateText::day(*inspection.profileExpiry);
            if (expired) {
                rows << Row{IOSVerdictTexts::tr("프로파일 만료"), IOSVerdictTexts::tr("만료됨 %1").arg(date), Tone::bad,
                            false};
                messages << IOSVerdictTexts::tr("프로비저닝 프로파일이 만료되었습니다 (%1)").arg(date);
            } else {
                // The count stays first, in brackets the code writes: the headline of the signing
                // group takes what comes before them.
                const QString value = IOSVerdictTexts::tr("D-%n", "days left until the profile expires", daysLeft) +
                                      QStringLiteral(" (") + date + u')';
                if (daysLeft > 30) {
                    rows << Row{IOSVerdictTexts::tr("프로파일 만료"), value, Tone::ok, false};
                } else {
                    rows << Row{IOSVerdictTexts::tr("프로파일 만료"), value, Tone::warn, false};
                    messages << IOSVerdictTexts::tr("프로비저닝 프로파일 만료가 %n일 남았습니다 (%1)", nullptr, daysLeft).arg(date);
                }
            }
        }
        if (extras.provisionsAllDevices)
            rows << Row{IOSVerdictTexts::tr("프로비저닝 기기"), IOSVerdictTexts::tr("전체 (Enterprise)"), Tone::neutral,
                        false};
        else if (inspection.profileDeviceCount && *inspection.profileDeviceCount >= 1)
            rows << Row{IOSVerdictTexts::tr("프로비저닝 기기"),
                        IOSVerdictTexts::tr("%n대", nullptr, int(*inspection.profileDeviceCount)), Tone::neutral, false};
        if (extras.profileAppID && !extras.profileAppID->isEmpty())
            rows << Row{IOSVerdictTexts::tr("프로파일 App ID"), *extras.profileAppID, Tone::neutral, true};
    } else if (extras.hasEmbeddedProfile) {
        rows << Row{IOSVerdictTexts::tr("프로파일"), IOSVerdictTexts::tr("파싱 실패"), Tone::warn, false};
    } else if (method && method->raw == QLatin1String("app-store")) {
        rows << Row{IOSVerdictTexts::tr("프로파일"), IOSVerdictTexts::tr("embedded.mobileprovision 없음"),
                    Tone::neutral, false};
    } else {
        rows << Row{IOSVerdictTexts::tr("프로파일"), IOSVerdictTexts::tr("embedded.mobileprovision 없음"), Tone::warn,
                    false};
        messages << IOSVerdictTexts::tr("embedded.mobileprovision 이 없습니다 (App Store 외 배포는 설치되지 않습니다)");
    }

    if (inspection.getTaskAllow) {
        const bool release = releaseMethod
                             || (!method && kind
                                 && (*kind == ProfileCertKind::enterprise || *kind == ProfileCertKind::adHoc
                                     || *kind == ProfileCertKind::distribution));
        if (*inspection.getTaskAllow && release) {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("true"), Tone::bad, true};
            messages << IOSVerdictTexts::tr("배포 빌드에 get-task-allow 가 켜져 있습니다 (디버그 서명)");
        } else if (*inspection.getTaskAllow) {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("true"), Tone::neutral, true};
        } else {
            rows << Row{QStringLiteral("get-task-allow"), QStringLiteral("false"), Tone::ok, true};
        }
    }
    if (extras.apsEnvironment) {
        if (releaseMethod && *extras.apsEnvironment == QLatin1String("development")) {
            rows << Row{QStringLiteral("aps-environment"), *extras.apsEnvironment, Tone::warn, true};
            messages << IOSVerdictTexts::tr(
                "릴리스 Export 인데 aps-environment 가 development 입니다 (푸시가 sandbox 로 갑니다)");
        } else {
            rows << Row{QStringLiteral("aps-environment"), *extras.apsEnvironment,
                        *extras.apsEnvironment == QLatin1String("production") ? Tone::ok : Tone::neutral, true};
        }
    }
    if (extras.hasPrivacyManifest) {
        if (*extras.hasPrivacyManifest) {
            rows << Row{IOSVerdictTexts::tr("프라이버시 매니페스트"), IOSVerdictTexts::tr("포함"), Tone::ok, false};
        } else {
            rows << Row{IOSVerdictTexts::tr("프라이버시 매니페스트 없음"), QStringLiteral("PrivacyInfo.xcprivacy"),
                        Tone::warn, false};
            messages << IOSVerdictTexts::tr("앱 번들에 PrivacyInfo.xcprivacy 가 없습니다");
        }
    }
    rows << Row{IOSVerdictTexts::tr("프레임워크"), countedListText(inspection.embeddedFrameworks), Tone::neutral,
                false};
    if (!inspection.appExtensions.isEmpty())
        rows << Row{IOSVerdictTexts::tr("앱 확장"), countedListText(inspection.appExtensions), Tone::neutral, false};
    // An executable whose signature could not be read may carry any entitlements: not "none".
    // No finding of its own: where codesign is missing the signature row already says why.
    if (extras.entitlementsUnknown && inspection.entitlements.isEmpty())
        rows << Row{QStringLiteral("Entitlements"), IOSVerdictTexts::tr("확인 불가"), Tone::neutral, false};
    else
        rows << Row{QStringLiteral("Entitlements"), countedListText(inspection.entitlements.keys()), Tone::neutral, true};
    if (extras.xcodeVersion || extras.sdkName) {
        QStringList parts;
        if (extras.xcodeVersion)
            parts << QStringLiteral("Xcode ") + *extras.xcodeVersion;
        if (extras.sdkName)
            parts << *extras.sdkName;
        rows << Row{IOSVerdictTexts::tr("빌드 도구"), parts.join(QStringLiteral(" \u00b7 ")), Tone::neutral, true};
    }

    QStringList summary;
    if (!inspection.signatureValid)
        summary << IOSVerdictTexts::tr("서명 미확인");
    else if (*inspection.signatureValid)
        summary << IOSVerdictTexts::tr("서명 OK");
    else
        summary << (inspection.signingIdentity ? IOSVerdictTexts::tr("서명 어긋남") : IOSVerdictTexts::tr("서명 없음"));
    if (inspection.profileKind)
        summary << *inspection.profileKind;
    if (extras.provisionsAllDevices)
        summary << IOSVerdictTexts::tr("전체 기기");
    else if (inspection.profileDeviceCount && *inspection.profileDeviceCount >= 1)
        summary << IOSVerdictTexts::tr("%n대", nullptr, int(*inspection.profileDeviceCount));
    if (inspection.profileExpiry)
        summary << (expired ? IOSVerdictTexts::tr("만료됨")
                            : IOSVerdictTexts::tr("만료 D-%n", nullptr, daysLeft));
    const qsizetype bad = std::count_if(rows.begin(), rows.end(), [](const Row &r) { return r.tone == Tone::bad; });
    if (bad > 0) summary << IOSVerdictTexts::tr("문제 %n건", nullptr, int(bad));

    inspection.rows = rows;
    inspection.warnings = newEntries(inspection.warnings, messages) + messages;
    inspection.summaryLine = summary.join(QStringLiteral(" \u00b7 "));
    inspection.updateHealth();
}
