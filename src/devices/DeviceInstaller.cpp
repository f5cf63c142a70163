#include "devices/DeviceInstaller.h"

#include "base/TextRules.h"
#include "devices/DeviceInstallerLines.h"
#include "platform/OutsideFile.h"
#include "platform/JsonReader.h"
#include "platform/ProcessRunner.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace DeviceInstaller {

namespace {

QString tr(const char *text, const char *comment = nullptr, int n = -1) {
    return QCoreApplication::translate("DeviceInstaller", text, comment, n);
}

// The runner reports a failed launch as its own error; the device flows report it as theirs.
InstallError launchError(const ProcessRunner::ProcessLaunchError &error) {
    return InstallError::launchFailed(error.storedDetail());
}

QString tail(const QString &text, qsizetype count) { return text.size() <= count ? text : text.right(count); }

// What both runners hand the process runner. Device tools print names the user gave a device,
// and not every tool prints them as UTF-8 ("Zo\353" from an older one is Zoë); they end lines
// with every kind of line break.
ProcessRunner::Options toolOptions(const QString &executable, std::optional<QMap<QString, QString>> environment,
                                   std::chrono::milliseconds grace) {
    ProcessRunner::Options options;
    options.environment = std::move(environment);
    options.label = QFileInfo(executable).fileName();
    options.killGrace = grace;
    options.pipeWait = grace;
    options.lines = {TextLines::Ends::anyBreak, TextLines::Decoding::utf8ElseLatin1};
    return options;
}

} // namespace

QString ToolPaths::temporary() const { return temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder; }
QString ToolPaths::home() const { return homeFolder.isEmpty() ? QDir::homePath() : homeFolder; }

// ---- running tools ---------------------------------------------------------------------------

RunResult run(const QString &executable, const QStringList &arguments,
              const std::optional<QMap<QString, QString>> &environment, std::optional<double> timeoutSeconds,
              std::shared_ptr<ProcessRunner::RunControl> control, std::chrono::milliseconds grace) {
    if (!ProcessRunner::isExecutableFile(executable))
        throw InstallError::toolNotFound(executable);
    ProcessRunner::Options options = toolOptions(executable, environment, grace);
    if (timeoutSeconds)
        options.timeout = std::chrono::milliseconds(static_cast<qint64>(std::max(0.0, *timeoutSeconds) * 1000.0));
    // Each run gets a control of its own, linked to the caller's: a time limit cancels only the
    // run's control, so the runs that follow still go ahead, while the caller's cancel reaches
    // every run.
    if (control && control->isCancelled())
        throw CancellationError();
    auto own = std::make_shared<ProcessRunner::RunControl>(control ? control->token() : nullptr);
    QStringList lines;
    qsizetype kept = 0;
    bool cut = false;
    const auto keep = [&lines, &kept, &cut, own](const QString &line) {
        if (cut) return;
        kept += line.size() + 1;
        if (kept > listingOutputLimit) {
            cut = true;
            own->cancel();
            return;
        }
        lines << line;
    };
    ProcessRunner::Result result;
    try {
        result = ProcessRunner::runBlocking(executable, arguments, options, keep, own);
    } catch (const CancellationError &) {
        if (!cut || (control && control->isCancelled())) throw;
        throw InstallError::failed(tr("%1 의 출력이 %2 KB 를 넘어 읽기를 멈췄습니다. 도구와 기기 연결을 확인한 뒤 다시 "
                                      "시도하세요.")
                                       .arg(QFileInfo(executable).fileName())
                                       .arg(listingOutputLimit / 1024));
    } catch (const ProcessRunner::ProcessTimeoutError &) {
        throw InstallError::timedOut(QFileInfo(executable).fileName(),
                                     static_cast<int>(std::lround(std::max(0.0, *timeoutSeconds))));
    } catch (const ProcessRunner::ProcessLaunchError &e) {
        throw launchError(e);
    }
    return RunResult{result.status, lines.join(QLatin1Char('\n'))};
}

QCoro::Task<StreamingResult> runStreaming(QString executable, QStringList arguments,
                                          std::optional<QMap<QString, QString>> environment, LogSink log,
                                          ProcessRunner::ProcessHolder holder,
                                          std::shared_ptr<CancellationToken> cancellation,
                                          std::chrono::milliseconds limit, std::chrono::milliseconds grace) {
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    auto control = std::make_shared<ProcessRunner::RunControl>(cancellation);
    ProcessRunner::Options options = toolOptions(executable, std::move(environment), grace);
    options.timeout = limit;
    // The holder gets the control before the launch, so a cancel that comes first stops the tool
    // from starting at all.
    if (holder)
        holder(control);
    // Lines are kept for the result and passed on as they come, from the run's thread.
    auto lines = std::make_shared<QStringList>();
    ProcessRunner::Result ran;
    std::exception_ptr error;
    try {
        auto running = ProcessRunner::runInBackground(executable, arguments, options,
                                                      [lines, log](const QString &line) {
                                                          lines->append(line);
                                                          if (log)
                                                              log(line);
                                                      },
                                                      control);
        ran = co_await std::move(running);
    } catch (...) {
        error = std::current_exception();
    }
    if (holder)
        holder(nullptr);
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const ProcessRunner::ProcessTimeoutError &) {
            throw InstallError::timedOut(QFileInfo(executable).fileName(),
                                         static_cast<int>(std::lround(static_cast<double>(limit.count()) / 1000.0)));
        } catch (const ProcessRunner::ProcessLaunchError &e) {
            throw launchError(e);
        }
    }
    if (cancellation && cancellation->isCancelled())
        throw CancellationError();
    co_return StreamingResult{RunResult{ran.status, lines->join(QLatin1Char('\n'))}, ran.signal};
}

QString maskSecretArgument(const QString &argument) {
    for (const QLatin1String option : {QLatin1String("--ks-pass="), QLatin1String("--key-pass=")})
        if (argument.startsWith(option))
            return option + QStringLiteral("pass:••••");
    return argument;
}

StoredText commandLineText(const QString &executable, const QStringList &arguments) {
    QStringList command{executable};
    for (const QString &argument : arguments)
        command << maskSecretArgument(argument);
    // The whole command, not cut as an outside text is: the log keeps it all, and the job's
    // progress line made of it is shortened there.
    return StoredText::joined(
        {StoredText::translated("DeviceInstaller", QT_TRANSLATE_NOOP("DeviceInstaller", "· 실행:")),
         command.join(QLatin1Char(' '))},
        QStringLiteral(" "));
}

StoredText terminationText(const QString &executable, const QStringList &arguments, int signal) {
    QString tool = QFileInfo(executable).fileName();
    if (tool == QLatin1String("xcrun") && !arguments.isEmpty() && !arguments.first().startsWith(QLatin1Char('-')))
        tool += QLatin1Char(' ') + arguments.first();
    else if (tool == QLatin1String("java") &&
             std::any_of(arguments.begin(), arguments.end(),
                         [](const QString &a) { return a.endsWith(QLatin1String(".jar")); }))
        tool = QStringLiteral("java (bundletool)");
    //: %1 is the tool and %2 the signal's number, each with its particle: "adb 가", "9 로".
    return StoredText::translated("DeviceInstaller",
                                  QT_TRANSLATE_NOOP("DeviceInstaller",
                                                    "%1 시그널 %2 끝났습니다 (종료 코드 %3) · 도구가 비정상 종료됐거나 "
                                                    "외부에서 종료됐습니다"))
        .arg(StoredText::withParticle(StoredText::outside(tool), TextRules::Particle::subject),
             StoredText::withParticle(QString::number(signal), TextRules::Particle::toward), signal + 128);
}

// ---- iOS listing -----------------------------------------------------------------------------

QList<Device> listIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control, const ToolPaths &tools) {
    constexpr int limitSeconds = 30;
    const QString jsonPath =
        QDir(tools.temporary())
            .filePath(QStringLiteral("quorvane-devicectl-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                      QStringLiteral(".json"));
    struct Remove {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{jsonPath};
    const QStringList arguments{QStringLiteral("devicectl"), QStringLiteral("list"),   QStringLiteral("devices"),
                                QStringLiteral("--timeout"), QStringLiteral("10"),     QStringLiteral("--json-output"),
                                jsonPath};
    RunResult result;
    try {
        result = run(tools.xcrun, arguments, std::nullopt, limitSeconds, std::move(control), tools.grace);
    } catch (const InstallError &e) {
        if (e.kind() != InstallError::Kind::timedOut)
            throw;
        throw InstallError::devicectlFailed(
            QCoreApplication::translate("DeviceInstaller", "기기 목록을 %n초 안에 받지 못했습니다. Xcode · 기기 연결을 확인한 뒤 다시 시도하세요", nullptr, int(limitSeconds)));
    }
    QFile file(jsonPath);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    if (data.isEmpty()) {
        if (result.output.contains(QLatin1String("unable to find utility")))
            throw InstallError::toolNotFound(tr("xcrun devicectl (Xcode 15 이상 필요)"));
        throw InstallError::devicectlFailed(
            QCoreApplication::translate("DeviceInstaller", "기기 목록 JSON 이 만들어지지 않았습니다 (exit %1)")
                .arg(result.status) +
            QLatin1Char('\n') + tail(result.output, 600));
    }
    return parseDevicectlDevices(data, result.status);
}

// ---- iOS devices on USB, without Xcode ---------------------------------------------------------

namespace {

// lockdownd's answers that mean the device has not (yet) accepted this computer: a passcode to
// enter, the trust dialog declined or still open, a pairing that is missing or no longer valid.
bool isPairingRefusal(const QString &output) {
    static const QRegularExpression code(QStringLiteral("\\((-\\d+)\\)\\s*$"), QRegularExpression::MultilineOption);
    static const QSet<int> refusals{-4, -17, -18, -19, -20, -21, -29, -31};
    for (auto it = code.globalMatch(output); it.hasNext();)
        if (refusals.contains(it.next().captured(1).toInt())) return true;
    return false;
}

QString lastLines(const QString &output) {
    return tail(output.trimmed(), 300);
}

// An iPhone, iPad or iPod on USB, as the kernel lists it: Apple's vendor ID and a product ID of
// the range usbmuxd's own udev rule claims.
bool appleMobileDeviceOnUSB(const QString &folder) {
    static const QRegularExpression product(QStringLiteral("^12[9a][0-9a-f]$"));
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const auto attribute = [&](const char *name) {
            const OutsideFile::Result read = OutsideFile::read(QDir(folder).filePath(entry + QLatin1Char('/') +
                                                                                      QLatin1String(name)),
                                                               64);
            return read.status == OutsideFile::Status::ok ? QString::fromLatin1(read.bytes).trimmed().toLower()
                                                          : QString();
        };
        if (attribute("idVendor") == QLatin1String("05ac") && product.match(attribute("idProduct")).hasMatch())
            return true;
    }
    return false;
}

// idevice_id could not reach usbmuxd. udev starts the daemon when a device is plugged in and it
// ends when the last one goes, so this is a computer with nothing connected, unless the daemon
// is not installed at all or a device is on USB and the daemon did not start for it.
QList<Device> noDeviceServiceAnswer(const ToolPaths &tools) {
    if (!ProcessRunner::isExecutableFile(tools.usbmuxd))
        throw InstallError::failed(
            tr("iPhone 과 통신하는 기기 서비스(usbmuxd)가 설치되어 있지 않습니다. 터미널에서 "
               "sudo apt-get install usbmuxd 로 설치한 뒤 기기를 다시 연결하세요."));
    if (appleMobileDeviceOnUSB(tools.usbDevicesFolder))
        throw InstallError::failed(
            tr("기기가 USB 에 연결되어 있지만 기기 서비스(usbmuxd)가 실행 중이 아닙니다. 기기를 뽑았다가 다시 "
               "연결하거나 터미널에서 sudo systemctl restart usbmuxd 를 실행한 뒤 다시 읽으세요."));
    return {};
}

} // namespace

QList<Device> listUSBIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control, const ToolPaths &tools) {
    constexpr qint64 runLimit = 15000;
    // Each run has its own limit, and the listing as a whole one more: a device that answers
    // slowly, one after another, must not hold the listing for minutes.
    const QDeadlineTimer deadline(tools.usbListingLimit);
    const auto listingTooLong = [&] {
        const int seconds =
            int(std::max<qint64>(1, std::chrono::duration_cast<std::chrono::seconds>(tools.usbListingLimit).count()));
        return InstallError::failed(
            tr("연결된 기기를 %n초 안에 다 읽지 못했습니다. 기기 연결을 확인한 뒤 다시 시도하세요.", nullptr, seconds));
    };
    const auto runTool = [&](const QString &tool, const QStringList &arguments) {
        const qint64 left = deadline.remainingTime();
        if (left == 0) throw listingTooLong();
        try {
            return run(tool, arguments, std::nullopt, double(std::min(runLimit, left)) / 1000.0, control, tools.grace);
        } catch (const InstallError &e) {
            if (e.kind() == InstallError::Kind::toolNotFound)
                throw InstallError::failed(
                    tr("연결된 기기를 읽을 도구(%1)가 없습니다. libimobiledevice-utils 패키지를 설치한 뒤 다시 시도하세요.")
                        .arg(QFileInfo(tool).fileName()));
            if (e.kind() == InstallError::Kind::timedOut && deadline.hasExpired()) throw listingTooLong();
            throw;
        }
    };
    const std::optional<QStringList> udids = parseIdeviceIDList(runTool(tools.ideviceID, {QStringLiteral("-l")}));
    if (!udids) return noDeviceServiceAnswer(tools);
    QList<Device> devices;
    bool refused = false;
    for (const QString &udid : *udids) {
        // Asking through lockdownd makes a device that does not trust this computer yet show its
        // trust dialog; the answer counts from the next read on.
        const USBDeviceAnswer answer = parseIdeviceInfo(
            udid, runTool(tools.ideviceInfo, {QStringLiteral("-u"), udid, QStringLiteral("-k"), QStringLiteral("DeviceName")}));
        refused = refused || answer.untrusted;
        if (answer.device) devices << *answer.device;
    }
    if (devices.isEmpty() && refused)
        throw InstallError::failed(tr("기기가 이 컴퓨터를 아직 신뢰하지 않습니다. 기기의 잠금을 풀고 「이 컴퓨터 신뢰」 를 누른 "
                                      "뒤 다시 읽으세요."));
    return devices;
}

std::optional<QStringList> parseIdeviceIDList(const RunResult &listed) {
    if (listed.status != 0) {
        if (listed.output.contains(QLatin1String("Unable to retrieve device list"))) return std::nullopt;
        throw InstallError::failed(tr("연결된 기기 목록을 읽지 못했습니다 (exit %1)").arg(listed.status) + QLatin1Char('\n') +
                                   lastLines(listed.output));
    }
    // A UDID is hexadecimal digits and hyphens; a line of anything else is not one.
    static const QRegularExpression udidForm(QStringLiteral("^[0-9A-Fa-f-]{20,64}$"));
    QStringList udids;
    QSet<QString> seen;
    for (const QString &line : listed.output.split(QLatin1Char('\n'))) {
        const QString udid = line.trimmed();
        if (!udidForm.match(udid).hasMatch() || seen.contains(udid.toLower())) continue;
        if (seen.size() == maxUSBDevices) break;
        seen.insert(udid.toLower());
        udids << udid;
    }
    return udids;
}

USBDeviceAnswer parseIdeviceInfo(const QString &udid, const RunResult &info) {
    if (info.status != 0) {
        if (isPairingRefusal(info.output)) return {std::nullopt, true};
        // Unplugged between the two reads.
        if (info.output.contains(QLatin1String("not found"))) return {};
        throw InstallError::failed(tr("기기 정보를 읽지 못했습니다 (exit %1)").arg(info.status) + QLatin1Char('\n') +
                                   lastLines(info.output));
    }
    Device device;
    device.id = udid;
    device.udid = udid;
    device.platform = AppPlatform::ios;
    device.name = info.output.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (device.name.isEmpty()) device.name = udid;
    device.connection = QStringLiteral("USB");
    return {device, false};
}

QList<Device> listConnectedIOSDevices(std::shared_ptr<ProcessRunner::RunControl> control, const ToolPaths &tools) {
#ifdef Q_OS_MACOS
    return listIOSDevices(std::move(control), tools);
#else
    return listUSBIOSDevices(std::move(control), tools);
#endif
}

QList<Device> parseDevicectlDevices(const QByteArray &json, int exitStatus) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw InstallError::devicectlFailed(
            QCoreApplication::translate("DeviceInstaller", "기기 목록 JSON 형식을 읽지 못했습니다 (exit %1)")
                .arg(exitStatus));
    const JsonReader root(document.object());
    const std::optional<QString> outcome = root.nested(u"info").lenientString(u"outcome");
    const std::optional<QString> errorText = devicectlErrorText(root.lenientObject(u"error"));
    if (outcome && *outcome != QLatin1String("success")) {
        QString message = errorText.value_or(QString());
        if (message.isEmpty())
            message = QStringLiteral("outcome=") + *outcome;
        if (exitStatus != 0)
            message += QStringLiteral(" · exit ") + QString::number(exitStatus);
        throw InstallError::devicectlFailed(message);
    }
    if (exitStatus != 0) {
        QString detail = errorText.value_or(QString());
        if (detail.isEmpty())
            detail = QStringLiteral("outcome=") + outcome.value_or(QStringLiteral("?"));
        throw InstallError::devicectlFailed(
            QCoreApplication::translate("DeviceInstaller", "기기 목록 실패 (exit %1) · %2").arg(QString::number(exitStatus), detail));
    }
    QList<Device> devices;
    for (const QJsonValue &value : root.nested(u"result").value(u"devices").toArray()) {
        if (!value.isObject())
            continue;
        const JsonReader entry(value.toObject());
        const QString identifier = entry.text(u"identifier");
        if (identifier.isEmpty())
            continue;
        const JsonReader hardware = entry.nested(u"hardwareProperties");
        const JsonReader properties = entry.nested(u"deviceProperties");
        const JsonReader connection = entry.nested(u"connectionProperties");
        if (hardware.lenientString(u"platform") != QStringLiteral("iOS"))
            continue;
        const QString reality = hardware.text(u"reality");
        if (!reality.isEmpty() && reality != QLatin1String("physical"))
            continue;
        Device device;
        device.id = identifier;
        device.platform = AppPlatform::ios;
        device.state = connection.text(u"tunnelState");
        device.pairingState = connection.text(u"pairingState");
        const QString transport = connection.text(u"transportType");
        device.connection = transport == QLatin1String("wired")          ? QStringLiteral("USB")
                            : transport == QLatin1String("localNetwork") ? QStringLiteral("Wi-Fi")
                                                                         : QString();
        device.udid = hardware.text(u"udid");
        if (const auto name = properties.lenientString(u"name"))
            device.name = *name;
        else if (const auto marketing = hardware.lenientString(u"marketingName"))
            device.name = *marketing;
        else
            device.name = identifier;
        device.osVersion = properties.text(u"osVersionNumber");
        device.developerModeStatus = properties.text(u"developerModeStatus");
        device.isAvailable = reality == QLatin1String("physical") && device.state == QLatin1String("connected") &&
                             (device.pairingState.isEmpty() || device.pairingState == QLatin1String("paired"));
        devices << device;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(devices.begin(), devices.end(), [&collator](const Device &a, const Device &b) {
        if (a.isAvailable != b.isAvailable)
            return a.isAvailable;
        return collator.compare(a.name, b.name) < 0;
    });
    return devices;
}

// ---- Android listing -------------------------------------------------------------------------

QString adbPath(const QString &sdkPath) { return QDir(sdkPath).filePath(QStringLiteral("platform-tools/adb")); }

QList<Device> listAndroidDevices(const QString &sdkPath, std::shared_ptr<ProcessRunner::RunControl> control,
                                 const ToolPaths &tools) {
    constexpr int limitSeconds = 20;
    const QString adb = adbPath(sdkPath);
    if (!ProcessRunner::isExecutableFile(adb))
        throw InstallError::toolNotFound(QStringLiteral("adb (%1)").arg(adb));
    RunResult result;
    try {
        result = run(adb, {QStringLiteral("devices"), QStringLiteral("-l")}, std::nullopt, limitSeconds, control,
                     tools.grace);
    } catch (const InstallError &e) {
        if (e.kind() != InstallError::Kind::timedOut)
            throw;
        throw InstallError::adbFailed(
            QCoreApplication::translate("DeviceInstaller",
                                        "adb devices 가 %n초 동안 응답하지 않아 중단했습니다. USB 연결을 확인하거나 "
                                        "`adb kill-server` 후 다시 시도하세요",
                                        nullptr, int(limitSeconds)));
    }
    if (result.status != 0)
        throw InstallError::adbFailed(
            QCoreApplication::translate("DeviceInstaller", "adb devices 실패 (exit %1)").arg(result.status) +
            QLatin1Char('\n') + tail(result.output, 600));
    QList<Device> devices = parseAdbDevices(result.output);
    for (Device &device : devices) {
        if (!device.isAvailable || !device.osVersion.isEmpty())
            continue;
        if (control && control->isCancelled())
            throw CancellationError();
        try {
            const RunResult answer =
                run(adb,
                    {QStringLiteral("-s"), device.id, QStringLiteral("shell"), QStringLiteral("getprop"),
                     QStringLiteral("ro.build.version.release")},
                    std::nullopt, 5, control, tools.grace);
            if (answer.status != 0)
                continue;
            if (const auto version = firstAdbValueLine(answer.output); version && !version->isEmpty())
                device.osVersion = *version;
        } catch (const CancellationError &) {
            throw;
        } catch (const DovenrikError &) {
            // A device that does not answer keeps its empty version; the listing goes on.
        }
    }
    return devices;
}

QList<Device> parseAdbDevices(const QString &output) {
    QList<Device> devices;
    for (const QString &line : Lines::trimmedLines(output)) {
        if (line.startsWith(QLatin1String("List of devices")) || line.startsWith(QLatin1Char('*')) ||
            line.startsWith(QLatin1String("adb ")))
            continue;
        QStringList tokens;
        for (const QString &token : line.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts))
            tokens << token;
        if (tokens.size() < 2)
            continue;
        const QString serial = tokens.takeFirst();
        QString state = tokens.takeFirst();
        if (state == QLatin1String("no") && !tokens.isEmpty() && tokens.first().startsWith(QLatin1String("permissions"))) {
            state = QStringLiteral("no permissions");
            tokens.removeFirst();
        }
        QString model, product, transport;
        for (const QString &token : tokens) {
            if (token.startsWith(QLatin1String("model:")))
                model = token.mid(6);
            else if (token.startsWith(QLatin1String("product:")))
                product = token.mid(8);
            else if (token.startsWith(QLatin1String("transport_id:")))
                transport = token.mid(13);
        }
        Device device;
        device.id = serial;
        device.udid = serial;
        device.platform = AppPlatform::android;
        device.state = state;
        device.isAvailable = state == QLatin1String("device");
        device.transportID = transport;
        device.name = !model.isEmpty() ? QString(model).replace(QLatin1Char('_'), QLatin1Char(' '))
                      : !product.isEmpty() ? product
                                           : serial;
        const qsizetype colon = serial.lastIndexOf(QLatin1Char(':'));
        const QString port = colon >= 0 ? serial.mid(colon + 1) : QString();
        const bool hostAndPort = colon > 0 && !port.isEmpty() &&
                                 std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); });
        if (serial.startsWith(QLatin1String("emulator-")))
            device.connection = Device::emulatorConnection().text();
        else if (hostAndPort || serial.contains(QLatin1String("._adb-tls-")))
            device.connection = QStringLiteral("Wi-Fi");
        else
            device.connection = QStringLiteral("USB");
        devices << device;
    }
    return devices;
}

std::optional<QString> firstAdbValueLine(const QString &output) {
    for (const QString &line : Lines::trimmedLines(output)) {
        if (line.startsWith(QLatin1String("adb:")) || line.startsWith(QLatin1String("error:")) ||
            line.startsWith(QLatin1Char('*')))
            continue;
        return line;
    }
    return std::nullopt;
}

} // namespace DeviceInstaller
