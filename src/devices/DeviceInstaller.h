#pragma once

#include "base/StoredText.h"
#include "devices/BundletoolKeystoreConfig.h"
#include "devices/DeviceInstallError.h"
#include "devices/DeviceInstallerDevice.h"
#include "platform/CancellationToken.h"
#include "platform/ProcessRunner.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Lists the iOS and Android devices connected to this computer and installs a built IPA, APK or
// AAB on one of them through devicectl, adb and bundletool. Keeps no state between calls.
namespace DeviceInstaller {

// Where the fixed system tools and folders are; tests point these at fakes.
struct ToolPaths {
    QString xcrun = QStringLiteral("/usr/bin/xcrun");
    // libimobiledevice's tools, which read a device on USB where there is no Xcode.
    QString ideviceID = QStringLiteral("/usr/bin/idevice_id");
    QString ideviceInfo = QStringLiteral("/usr/bin/ideviceinfo");
    // The daemon those tools talk to, and where the kernel lists what is on USB: together they
    // tell a daemon that is not running from a computer with no device plugged in.
    QString usbmuxd = QStringLiteral("/usr/sbin/usbmuxd");
    QString usbDevicesFolder = QStringLiteral("/sys/bus/usb/devices");
    // The whole USB listing, every device's read included, ends within this.
    std::chrono::milliseconds usbListingLimit{std::chrono::seconds(30)};
    QString ditto = QStringLiteral("/usr/bin/ditto");
    QString unzip = QStringLiteral("/usr/bin/unzip");
    QString temporaryFolder; // empty: the system's temporary folder
    QString homeFolder;      // empty: the user's home folder
    // An install tool that runs longer than this is stopped: a hung adb or devicectl must not
    // hold the job's install forever.
    std::chrono::milliseconds installToolLimit{std::chrono::minutes(30)};
    // How long a stopped tool gets before SIGKILL, and how long its pipes may stay open.
    std::chrono::milliseconds grace{2000};

    QString temporary() const;
    QString home() const;
};

// A line for the job's log: a tool's line as it printed it, or one of the program's own, kept as
// what it says.
using LogSink = std::function<void(const StoredText &)>;

// ---- running tools ---------------------------------------------------------------------------

struct RunResult {
    int status = 0;
    QString output{}; // standard output and standard error, line by line as they arrived
};

struct StreamingResult {
    RunResult result;
    std::optional<int> signal{}; // the signal that ended the tool, none for a normal exit
};

// What a listing keeps of one tool's output. The listing tools print a line or a few per device,
// kilobytes in all; more is a tool gone wrong, which is stopped rather than read without end.
inline constexpr qsizetype listingOutputLimit = 256 * 1024;
// The devices one USB listing reads a name for; a longer list is cut there.
inline constexpr int maxUSBDevices = 64;

// Blocking run for the listings. Throws toolNotFound for a path that is not an executable file,
// timedOut when the limit passes (SIGTERM, then SIGKILL after the grace), launchFailed, and
// CancellationError when control is cancelled, and failed, saying so, once the tool has printed
// more than listingOutputLimit characters (it is stopped there).
RunResult run(const QString &executable, const QStringList &arguments,
              const std::optional<QMap<QString, QString>> &environment, std::optional<double> timeoutSeconds,
              std::shared_ptr<ProcessRunner::RunControl> control = nullptr,
              std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

// The install flows' run: every line goes to log as it arrives, the running tool's control to
// holder (and nullptr once it has ended). Throws CancellationError when the token is cancelled,
// launchFailed, or timedOut past limit.
QCoro::Task<StreamingResult> runStreaming(QString executable, QStringList arguments,
                                          std::optional<QMap<QString, QString>> environment, LogSink log,
                                          ProcessRunner::ProcessHolder holder,
                                          std::shared_ptr<CancellationToken> cancellation,
                                          std::chrono::milliseconds limit, std::chrono::milliseconds grace);

QString maskSecretArgument(const QString &argument);
// "· 실행: " and the command with keystore passwords masked.
StoredText commandLineText(const QString &executable, const QStringList &arguments);
// The sentence for a tool that a signal ended.
StoredText terminationText(const QString &executable, const QStringList &arguments, int signal);

// ---- listing ---------------------------------------------------------------------------------

QList<Device> listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control = nullptr,
                                   const ToolPaths &tools = {});
// The iOS devices on this computer's USB, with their UDID and name, read with libimobiledevice's
// idevice_id and ideviceinfo: what a desktop without Xcode has. None when nothing is connected;
// throws with the user's text when the tools or their daemon are missing, when the daemon is not
// running though a device is plugged in, when no device trusts this computer, and when the
// listing takes longer than tools.usbListingLimit.
QList<Device> listUSBIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control = nullptr,
                                const ToolPaths &tools = {});
// What idevice_id -l printed: its UDIDs in order, each once whatever its letter case, the first
// maxUSBDevices of them; nullopt when it could not reach the device service (usbmuxd). Throws
// failed for any other failure.
std::optional<QStringList> parseIdeviceIDList(const RunResult &listed);
// What ideviceinfo -u udid -k DeviceName printed: the device, named by its first line (else by
// its UDID); none when the device does not trust this computer (untrusted) or was unplugged since
// the list was read. Throws failed for any other failure.
struct USBDeviceAnswer {
    std::optional<Device> device;
    bool untrusted = false;
};
USBDeviceAnswer parseIdeviceInfo(const QString &udid, const RunResult &info);
// The devices whose UDID the device registration can read: devicectl's on the Mac, the USB
// reading elsewhere.
QList<Device> listConnectedIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control = nullptr,
                                      const ToolPaths &tools = {});
QList<Device> listAndroidDevices(const QString &sdkPath,
                                       std::shared_ptr<ProcessRunner::RunControl> control = nullptr,
                                       const ToolPaths &tools = {});
QList<Device> parseDevicectlDevices(const QByteArray &json, int exitStatus);
QList<Device> parseAdbDevices(const QString &output);
std::optional<QString> firstAdbValueLine(const QString &output);

// The SDK's adb.
QString adbPath(const QString &sdkPath);

// ---- failure texts ---------------------------------------------------------------------------

struct DevicectlInstallResult {
    bool succeeded = false;
    std::optional<int> code;
    StoredText message; // the tool's own words, or ours when its answer could not be read
    std::optional<StoredText> advice;
    friend bool operator==(const DevicectlInstallResult &, const DevicectlInstallResult &) = default;
};

std::optional<QString> devicectlErrorText(const std::optional<QJsonObject> &error);
DevicectlInstallResult parseDevicectlInstallResult(const QByteArray &json, int exitStatus);
StoredText installFailureText(const DevicectlInstallResult &result);
std::optional<StoredText> devicectlFailureAdvice(const QString &message, std::optional<int> code);
// None for a successful install, otherwise the sentence to show.
std::optional<StoredText> adbInstallOutcome(const QString &output, int exitStatus);
std::optional<QString> adbFailureCode(const QString &line);
std::optional<StoredText> installFailureAdvice(const QString &code);
std::optional<QString> bundletoolErrorText(const QString &output);

// ---- installing ------------------------------------------------------------------------------

// None when the artifact can go on a device, otherwise why not. Does not look at the disk.
std::optional<QString> validateArtifact(const QString &path, bool bundletoolAvailable);
QString artifactMissingText();
std::optional<StoredText> validateKeystore(const Bundletool::KeystoreConfig &keystore);
QString javaPath(const QString &javaHome);

QStringList devicectlInstallArguments(const QString &device, const QString &appPath, const QString &resultPath);
QStringList adbInstallArguments(const QString &serial, const QString &apkPath, bool allowTestPackages);
// The passwords travel as bundletool "file:" arguments naming files only the caller can read,
// never on the command line itself.
struct KeystorePasswordFiles {
    QString keystorePassword;
    QString keyPassword; // empty when there is no key password
};
QStringList bundletoolArguments(const QString &jar, const QString &bundle, const QString &apkSet,
                                const std::optional<Bundletool::KeystoreConfig> &keystore,
                                const KeystorePasswordFiles &passwordFiles);

QCoro::Task<void> installIPA(QString ipaPath, QString device, LogSink log, ProcessRunner::ProcessHolder holder,
                             std::shared_ptr<CancellationToken> cancellation, ToolPaths tools = {});
QCoro::Task<void> installAPK(QString apkPath, QString serial, QString sdkPath, LogSink log,
                             ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                             ToolPaths tools = {});
QCoro::Task<void> installAAB(QString aabPath, QString serial, QString sdkPath, QString javaHome, QString jarPath,
                             std::optional<Bundletool::KeystoreConfig> keystore, LogSink log,
                             ProcessRunner::ProcessHolder holder, std::shared_ptr<CancellationToken> cancellation,
                             ToolPaths tools = {});

} // namespace DeviceInstaller
