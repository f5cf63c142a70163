#include "devices/DeviceInstallerDevice.h"

#include "base/StoredText.h"

#include <QCoreApplication>
#include <QStringList>

namespace DeviceInstaller {

namespace {
struct DeviceInstallerDeviceTexts {
    Q_DECLARE_TR_FUNCTIONS(DeviceInstaller)
};
} // namespace

std::optional<QString> Device::stateText() const {
    if (isAvailable)
        return std::nullopt;
    if (platform == AppPlatform::android) {
        if (state == QLatin1String("offline")) return DeviceInstallerDeviceTexts::tr("오프라인 (응답 없음)");
        if (state == QLatin1String("unauthorized"))
            return DeviceInstallerDeviceTexts::tr("USB 디버깅 허용 안 됨 (기기에서 승인)");
        if (state == QLatin1String("no permissions")) return DeviceInstallerDeviceTexts::tr("USB 접근 권한 없음");
        return QCoreApplication::translate("DeviceInstaller", "사용 불가 (%1)").arg(state);
    }
    if (!pairingState.isEmpty() && pairingState != QLatin1String("paired"))
        return DeviceInstallerDeviceTexts::tr("페어링 안 됨 (기기에서 신뢰 허용)");
    if (state == QLatin1String("connected")) return DeviceInstallerDeviceTexts::tr("설치할 수 없는 기기");
    if (state == QLatin1String("disconnected")) return DeviceInstallerDeviceTexts::tr("페어링됨 · 연결 끊김");
    return DeviceInstallerDeviceTexts::tr("연결 안 됨");
}

QString Device::label() const {
    return storedLabel().text();
}

StoredText Device::storedLabel() const {
    QList<StoredText> parts{StoredText::outside(name)};
    if (!osVersion.isEmpty())
        parts << StoredText::outside(
            (platform == AppPlatform::ios ? QStringLiteral("iOS ") : QStringLiteral("Android ")) + osVersion);
    // The listing of this run set the word, so it reads in the display language of now.
    const StoredText emulator = emulatorConnection();
    if (!connection.isEmpty()) parts << (connection == emulator.text() ? emulator : StoredText::outside(connection));
    if (!isAvailable) parts << stateText().value_or(DeviceInstallerDeviceTexts::tr("연결 안 됨"));
    return StoredText::joined(parts, QStringLiteral(" · "));
}

StoredText Device::emulatorConnection() {
    return StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "에뮬레이터"));
}

std::optional<QString> Device::unavailableReason() const {
    if (platform == AppPlatform::ios && developerModeStatus == QLatin1String("disabled"))
        return DeviceInstallerDeviceTexts::tr(
            "개발자 모드가 꺼져 있습니다. Development · Ad Hoc 빌드는 설정 > 개인정보 보호 및 보안 > 개발자 모드를 "
            "켜야 설치됩니다.");
    return std::nullopt;
}

size_t qHash(const Device &d, size_t seed) {
    return qHashMulti(seed, d.id, d.name, ::qHash(d.platform), d.osVersion, d.connection, d.isAvailable, d.udid,
                      d.developerModeStatus, d.state, d.pairingState, d.transportID);
}

} // namespace DeviceInstaller
