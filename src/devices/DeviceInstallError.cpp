#include "devices/DeviceInstallError.h"

#include "base/TextRules.h"

namespace DeviceInstaller {

InstallError::InstallError(Kind kind, const StoredText &payload, int seconds)
    : DovenrikError(describe(kind, payload, seconds)), m_kind(kind), m_payload(payload), m_seconds(seconds) {}

InstallError InstallError::timedOut(const QString &tool, int seconds) {
    return {Kind::timedOut, StoredText::outside(tool), seconds};
}

StoredText InstallError::describe(Kind kind, const StoredText &payload, int seconds) {
    switch (kind) {
    case Kind::toolNotFound:
        //: %1 is the tool with its particle: "adb 를".
        return StoredText::translated(
                   "DeviceInstaller",
                   QT_TRANSLATE_NOOP("DeviceInstaller", "%1 찾지 못했습니다. 설치 경로를 확인하세요."))
            .arg(StoredText::withParticle(payload, TextRules::Particle::object));
    case Kind::fileNotFound:
        return StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "파일이 없습니다: %1"))
            .arg(payload);
    case Kind::appBundleNotFound:
        return StoredText::translated(
                   "DeviceInstaller",
                   QT_TRANSLATE_NOOP("DeviceInstaller", "IPA 안에서 Payload/*.app 을 찾지 못했습니다: %1"))
            .arg(payload);
    case Kind::devicectlFailed:
        return StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "devicectl 오류: %1"))
            .arg(payload);
    case Kind::adbFailed: return payload;
    case Kind::bundletoolFailed:
        return StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "bundletool 실패: %1"))
            .arg(payload);
    case Kind::launchFailed:
        return StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "프로세스 실행 실패: %1"))
            .arg(payload);
    case Kind::timedOut:
        //: %1 is the tool with its particle: "adb 가".
        return StoredText::translated("DeviceInstaller",
                                      QT_TRANSLATE_N_NOOP("DeviceInstaller", "%1 %n초 동안 응답하지 않아 중단했습니다"),
                                      nullptr, seconds)
            .arg(StoredText::withParticle(payload, TextRules::Particle::subject));
    case Kind::failed: return payload;
    }
    return payload;
}

} // namespace DeviceInstaller
