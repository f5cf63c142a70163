// libFuzzer target: the readers of what the device tools print: devicectl's device list and
// install result (JSON), adb's device list, its value lines and install outcome, bundletool's
// error text, and libimobiledevice's idevice_id list and ideviceinfo answer. The first byte says
// which reader gets the rest; for the libimobiledevice readers the next byte is the tool's exit
// status. A reader may refuse with an InstallError; nothing else leaves it.
#include "devices/DeviceInstallError.h"
#include "devices/DeviceInstaller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const QString text = QString::fromUtf8(bytes);
    try {
        switch (data[0] % 6) {
        case 0:
            (void)DeviceInstaller::parseDevicectlDevices(bytes, 0);
            break;
        case 1:
            (void)DeviceInstaller::installFailureText(DeviceInstaller::parseDevicectlInstallResult(bytes, 1));
            break;
        case 2:
            (void)DeviceInstaller::parseAdbDevices(text);
            (void)DeviceInstaller::firstAdbValueLine(text);
            break;
        case 3:
            if (const std::optional<StoredText> outcome = DeviceInstaller::adbInstallOutcome(text, 1))
                (void)DeviceInstaller::installFailureAdvice(outcome->text());
            if (const std::optional<QString> code = DeviceInstaller::adbFailureCode(text))
                (void)DeviceInstaller::installFailureAdvice(*code);
            (void)DeviceInstaller::bundletoolErrorText(text);
            break;
        case 4:
        case 5: {
            if (bytes.isEmpty())
                break;
            const DeviceInstaller::RunResult result{static_cast<unsigned char>(bytes[0]), QString::fromUtf8(bytes.mid(1))};
            if (data[0] % 6 == 4) {
                if (const std::optional<QStringList> udids = DeviceInstaller::parseIdeviceIDList(result))
                    for (const QString &udid : *udids)
                        (void)DeviceInstaller::parseIdeviceInfo(udid, result);
            } else {
                (void)DeviceInstaller::parseIdeviceInfo(QStringLiteral("00008130-000A1B2C3D4E5F60"), result);
            }
            break;
        }
        }
    } catch (const DeviceInstaller::InstallError &) {
    }
    return 0;
}
