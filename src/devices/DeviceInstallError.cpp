#include "devices/DeviceInstallError.h"

#include "base/TextRules.h"

#include <QCoreApplication>

namespace {
struct DeviceInstallErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(DeviceInstaller)
};
} // namespace

namespace DeviceInstaller {

InstallError::InstallError(Kind kind, const QString &payload, int seconds)
    : DovenrikError(describe(kind, payload, seconds)), m_kind(kind), m_payload(payload), m_seconds(seconds) {}

InstallError InstallError::timedOut(const QString &tool, int seconds) { return {Kind::timedOut, tool, seconds}; }

QString InstallError::describe(Kind kind, const QString &payload, int seconds) {
    switch (kind) {
    case Kind::toolNotFound:
        //: %1 is the tool with its particle: "adb 를".
        return DeviceInstallErrorTexts::tr("%1 찾지 못했습니다. 설치 경로를 확인하세요.")
            .arg(TextRules::withParticle(payload, TextRules::Particle::object));
    case Kind::fileNotFound:
        return DeviceInstallErrorTexts::tr("파일이 없습니다: %1").arg(payload);
    case Kind::appBundleNotFound:
        return DeviceInstallErrorTexts::tr("IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1").arg(payload);
    case Kind::devicectlFailed:
        return DeviceInstallErrorTexts::tr("devicectl 오류: %1").arg(payload);
    case Kind::adbFailed: return payload;
    case Kind::bundletoolFailed:
        return DeviceInstallErrorTexts::tr("bundletool 실패: %1").arg(payload);
    case Kind::launchFailed:
        return DeviceInstallErrorTexts::tr("프로세스 실행 실패: %1").arg(payload);
    case Kind::timedOut:
        //: %1 is the tool with its particle: "adb 가".
        return DeviceInstallErrorTexts::tr("%1 %n초 동안 응답하지 않아 중단했습니다", nullptr, int(seconds))
            .arg(TextRules::withParticle(payload, TextRules::Particle::subject));
    case Kind::failed: return payload;
    }
    return payload;
}

} // namespace DeviceInstaller
