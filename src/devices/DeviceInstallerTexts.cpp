#include "devices/DeviceInstaller.h"

#include "devices/DeviceInstallerLines.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

// Readers that turn the device tools' raw answers into one sentence each, kept as what it says:
// the sentence ends a job's install line, which the job shows again after a restart.
namespace DeviceInstaller {

namespace {

StoredText installerAdviceText(const char *text) {
    return StoredText::translated("DeviceInstaller", text);
}

// An error's code, when it is a whole number that fits an int.
std::optional<int> codeOf(const JsonReader &error) {
    const std::optional<qint64> code = error.lenientInt(u"code");
    if (!code || std::abs(*code) > 2147483647)
        return std::nullopt;
    return static_cast<int>(*code);
}

// devicectl wraps each user-info text in an object of its own: {"string": "…"}.
QString userInfoString(const JsonReader &userInfo, QStringView key) { return userInfo.nested(key).text(u"string"); }

QString withoutAdbPrefix(QString line) { return line.remove(QStringLiteral("adb: ")); }

} // namespace

std::optional<QString> devicectlErrorText(const std::optional<QJsonObject> &error) {
    QStringList parts;
    // devicectl nests underlying errors; walk the chain iteratively, so a deep document cannot
    // exhaust the stack, and stop at a depth no real answer reaches.
    std::optional<QJsonObject> current = error;
    for (int depth = 0; current && depth < 64; ++depth) {
        const JsonReader level(*current);
        const JsonReader userInfo = level.nested(u"userInfo");
        const std::optional<int> code = codeOf(level);
        const QString description = userInfoString(userInfo, u"NSLocalizedDescription");
        if (!description.isEmpty())
            parts << (code ? QStringLiteral("[%1] ").arg(*code) : QString()) + description;
        else if (code)
            parts << QStringLiteral("[%1] CoreDeviceError").arg(*code);
        const QString reason = userInfoString(userInfo, u"NSLocalizedFailureReason");
        if (!reason.isEmpty())
            parts << reason;
        current = userInfo.lenientObject(u"NSUnderlyingError");
        if (current)
            current = JsonReader(*current).lenientObject(u"error").value_or(*current);
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" — "));
}

DevicectlInstallResult parseDevicectlInstallResult(const QByteArray &json, int exitStatus) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return {
            false, std::nullopt,
            StoredText::translated("DeviceInstaller",
                                   QT_TRANSLATE_NOOP("DeviceInstaller", "설치 결과 JSON 을 읽지 못했습니다 (exit %1)"))
                .arg(exitStatus),
            std::nullopt};
    const JsonReader root(document.object());
    const QString outcome = root.nested(u"info").text(u"outcome");
    if (exitStatus == 0 && outcome == QLatin1String("success"))
        return {true, std::nullopt, StoredText(), std::nullopt};
    const std::optional<QJsonObject> error = root.lenientObject(u"error");
    DevicectlInstallResult result;
    const QString message = devicectlErrorText(error).value_or(
        QStringLiteral("outcome=%1 · exit %2")
            .arg(outcome.isEmpty() ? QStringLiteral("?") : outcome, QString::number(exitStatus)));
    result.message = StoredText::outside(message);
    if (error)
        result.code = codeOf(JsonReader(*error));
    result.advice = devicectlFailureAdvice(message, result.code);
    return result;
}

StoredText installFailureText(const DevicectlInstallResult &result) {
    if (!result.advice)
        return result.message;
    return result.message.isEmpty() ? *result.advice
                                    : StoredText::joined({*result.advice, result.message}, QStringLiteral(" · "));
}

std::optional<StoredText> devicectlFailureAdvice(const QString &message, std::optional<int> code) {
    const QString text = message.toLower();
    if (text.contains(QLatin1String("developer mode")))
        return installerAdviceText("기기에서 개발자 모드를 켜세요 (설정 > 개인정보 보호 및 보안 > 개발자 모드)");
    if (code == 1000 || text.contains(QLatin1String("device was not found")))
        return installerAdviceText("기기를 찾지 못했습니다. USB · Wi-Fi 연결과 페어링(신뢰)을 확인하세요");
    if (text.contains(QLatin1String("not a valid bundle")))
        return installerAdviceText("올바른 .app 번들이 아닙니다 (IPA 를 풀어 Payload/*.app 을 설치해야 합니다)");
    if (text.contains(QLatin1String("locked")))
        return installerAdviceText("기기 잠금을 해제한 뒤 다시 시도하세요");
    if (text.contains(QLatin1String("applicationverificationfailed")) || text.contains(QLatin1String("provisioning profile")) ||
        (text.contains(QLatin1String("profile")) && text.contains(QLatin1String("device"))) ||
        text.contains(QLatin1String("signature")))
        return installerAdviceText(
            "서명을 확인하세요: Development · Ad Hoc 프로파일에 이 기기 UDID 가 포함되어야 합니다 (App Store 서명 "
            "빌드는 설치할 수 없습니다)");
    return std::nullopt;
}

std::optional<StoredText> adbInstallOutcome(const QString &output, int exitStatus) {
    const QStringList lines = Lines::trimmedLines(output);
    if (exitStatus == 0 &&
        std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QLatin1String("Success")); }))
        return std::nullopt;
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("Failure [")))
            continue;
        const QString code = adbFailureCode(line).value_or(QString());
        if (const auto advice = installFailureAdvice(code))
            return StoredText::joined({*advice, QStringLiteral(" ["), StoredText::outside(code), QStringLiteral("]")});
        return StoredText::outside(withoutAdbPrefix(line));
    }
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("adb: device")) && line.contains(QLatin1String("not found")))
            return installerAdviceText("기기를 찾지 못했습니다 · %1").arg(StoredText::outside(withoutAdbPrefix(line)));
    for (const QString &line : lines)
        if (line.contains(QLatin1String("no devices/emulators found")))
            return installerAdviceText("연결된 기기가 없습니다 · %1").arg(StoredText::outside(withoutAdbPrefix(line)));
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->startsWith(QLatin1String("adb: ")) || it->startsWith(QLatin1String("error:")))
            return StoredText::outside(*it);
    const StoredText text = installerAdviceText("adb install 실패 (exit %1)").arg(exitStatus);
    if (lines.isEmpty())
        return text;
    return StoredText::joined({text, StoredText::outside(lines.last())}, QStringLiteral(" · "));
}

std::optional<QString> adbFailureCode(const QString &line) {
    const QLatin1String marker("Failure [");
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    qsizetype end = at + marker.size();
    const qsizetype begin = end;
    while (end < line.size() && line.at(end) != QLatin1Char(':') && line.at(end) != QLatin1Char(']') &&
           line.at(end) != QLatin1Char(' '))
        ++end;
    const QString code = line.mid(begin, end - begin);
    return code.isEmpty() ? std::nullopt : std::optional(code);
}

std::optional<StoredText> installFailureAdvice(const QString &code) {
    if (code == QLatin1String("INSTALL_FAILED_UPDATE_INCOMPATIBLE"))
        return installerAdviceText(
            "같은 패키지가 다른 키로 서명되어 설치되어 있습니다. 기기에서 기존 앱을 삭제한 뒤 다시 시도하세요");
    if (code == QLatin1String("INSTALL_FAILED_INSUFFICIENT_STORAGE"))
        return installerAdviceText("기기 저장 공간이 부족합니다");
    if (code == QLatin1String("INSTALL_FAILED_VERSION_DOWNGRADE"))
        return installerAdviceText(
            "기기에 더 높은 versionCode 가 설치되어 있습니다 (다운그레이드 불가). 기존 앱을 삭제하거나 versionCode 를 "
            "올리세요");
    if (code == QLatin1String("INSTALL_FAILED_TEST_ONLY"))
        return installerAdviceText(
            "android:testOnly 로 표시된 APK 라 설치가 거부되었습니다. 테스트 전용 빌드인지 확인하세요 (adb install -t "
            "로만 허용)");
    if (code == QLatin1String("INSTALL_FAILED_OLDER_SDK"))
        return installerAdviceText("기기의 Android 버전이 앱의 minSdk 보다 낮습니다");
    if (code == QLatin1String("INSTALL_FAILED_NO_MATCHING_ABIS"))
        return installerAdviceText("기기 CPU 아키텍처(ABI)에 맞는 네이티브 라이브러리가 없습니다");
    if (code == QLatin1String("INSTALL_FAILED_INVALID_APK") || code == QLatin1String("INSTALL_PARSE_FAILED_NO_CERTIFICATES"))
        return installerAdviceText("APK 가 서명되지 않았거나 손상되었습니다. 서명 설정을 확인하세요");
    if (code == QLatin1String("INSTALL_FAILED_USER_RESTRICTED"))
        return installerAdviceText("기기에서 설치가 거부되었습니다 (USB 로 설치 허용을 확인하세요)");
    if (code == QLatin1String("INSTALL_FAILED_VERIFICATION_FAILURE"))
        return installerAdviceText("기기의 앱 검증에 실패했습니다 (Play 프로텍트 · 검증 설정)");
    return std::nullopt;
}

std::optional<QString> bundletoolErrorText(const QString &output) {
    const QLatin1String tagged("] Error: ");
    const QLatin1String plain("Error: ");
    for (const QString &line : Lines::trimmedLines(output)) {
        if (line.startsWith(QLatin1String("[BT:"))) {
            if (const qsizetype at = line.indexOf(tagged); at >= 0)
                return line.mid(at + tagged.size());
        } else if (line.startsWith(plain)) {
            return line.mid(plain.size());
        }
    }
    return std::nullopt;
}

} // namespace DeviceInstaller
