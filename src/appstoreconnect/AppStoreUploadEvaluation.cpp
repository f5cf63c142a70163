#include "appstoreconnect/AppStoreUploadEvaluation.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace AppStoreUploader {
namespace {

using TextRules::TrimSet;

QString tr(const char *text) { return QCoreApplication::translate("AppStoreUploader", text); }

const QRegularExpression &timestampedErrorLine() {
    static const QRegularExpression re(QStringLiteral(
        R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} ERROR: \[(altool|ContentDelivery\.Uploader|CDASCAPI)\.[0-9A-F]+\])"));
    return re;
}
const QRegularExpression &errorLine() {
    static const QRegularExpression re(QStringLiteral(R"((?:\*\*\*\s*)?ERROR:\s+(.+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}
const QRegularExpression &loggerTag() {
    static const QRegularExpression re(QStringLiteral(R"(^\[[A-Za-z][A-Za-z0-9.]*\.[0-9A-Fa-f]+\]\s*)"));
    return re;
}
const QRegularExpression &uuidPattern() {
    static const QRegularExpression re(
        QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}"));
    return re;
}
const QRegularExpression &http409() {
    static const QRegularExpression re(QStringLiteral(R"(status code 409(?![0-9])|\(409\)|HTTP(?:/[0-9.]+)?\s+409(?![0-9]))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}
const QRegularExpression &transientFailure() {
    static const QRegularExpression re(
        QStringLiteral(R"(status code 5[0-9]{2}(?![0-9])|\(5[0-9]{2}\)|internal server error|service unavailable|)"
                       R"(bad gateway|gateway time-?out|timed out|network connection was lost|)"
                       R"(not connected to the internet|could not connect|NSURLErrorDomain|\(-100[1-9]\))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}
const QRegularExpression &http401() {
    static const QRegularExpression re(
        QStringLiteral(R"(status(?:\s+code)?"?\s*[:=]?\s*"?401(?![0-9])|\(401\)|HTTP(?:/[0-9.]+)?\s+401(?![0-9])|)"
                       R"((?<![0-9A-Za-z.\-])401\s*[;:,]?\s*unauthori[sz]ed)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QStringList nonEmptyLines(const QString &text) {
    QStringList lines;
    for (const QString &piece : text.split(QLatin1Char('\n'))) {
        const QString line = TextRules::trimmed(piece, TrimSet::spacesAndTabs);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

void appendUnique(QStringList &list, const QString &text) {
    const QString t = TextRules::trimmed(text);
    if (!t.isEmpty() && !list.contains(t))
        list << t;
}

QString tailText(const QStringList &lines, int count = 40) {
    QStringList kept;
    for (const QString &line : lines)
        if (!line.isEmpty())
            kept << line;
    return kept.mid(std::max<qsizetype>(0, kept.size() - count)).join(QLatin1Char('\n'));
}

std::optional<QString> uuidAfter(const QString &line, const QString &marker) {
    const qsizetype at = line.indexOf(marker, 0, Qt::CaseInsensitive);
    const QString searched = at < 0 ? line : line.mid(at + marker.size());
    const QRegularExpressionMatch match = uuidPattern().match(searched);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0);
}

struct SuccessFlags {
    bool uploadSucceeded = false;
    bool assetProcessing = false;
    bool validationSucceeded = false;
};

bool scanSuccessMarkers(const QString &lower, SuccessFlags &flags) {
    bool found = false;
    if (lower.contains(QLatin1String("upload succeeded")) || lower.contains(QLatin1String("no errors uploading"))) {
        flags.uploadSucceeded = true;
        found = true;
    }
    if (lower.contains(QLatin1String("uploaded asset is processing"))) {
        flags.assetProcessing = true;
        found = true;
    }
    if (lower.contains(QLatin1String("no errors validating")) || lower.contains(QLatin1String("validation succeeded"))) {
        flags.validationSucceeded = true;
        found = true;
    }
    return found;
}

struct FoundJSON {
    QJsonObject object;
    qsizetype start = 0;
    qsizetype length = 0;
};

std::optional<FoundJSON> extractJSON(const QString &standardOutput) {
    const qsizetype open = standardOutput.indexOf(QLatin1Char('{'));
    const qsizetype close = standardOutput.lastIndexOf(QLatin1Char('}'));
    if (open < 0 || close < open)
        return std::nullopt;
    const qsizetype length = close - open + 1;
    const QJsonDocument document = QJsonDocument::fromJson(standardOutput.mid(open, length).toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return FoundJSON{document.object(), open, length};
}

// QJsonObject keeps its keys sorted, so iterating it visits them in ascending order.
void collectStrings(const QJsonValue &value, const QString &skippedKey, QStringList &out) {
    if (value.isString()) {
        out << value.toString();
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.key() != skippedKey)
                collectStrings(it.value(), skippedKey, out);
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectStrings(element, skippedKey, out);
    }
}

bool isDeliveryKey(const QString &key) {
    QString letters;
    for (const QChar c : key.toLower())
        if (c.isLetter())
            letters += c;
    return letters == QLatin1String("deliveryuuid") || letters == QLatin1String("deliveryid");
}

std::optional<QString> findDeliveryUUID(const QJsonValue &value) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!isDeliveryKey(it.key()) || !it.value().isString())
                continue;
            const QRegularExpressionMatch match = uuidPattern().match(it.value().toString());
            if (match.hasMatch())
                return match.captured(0);
        }
        for (auto it = object.begin(); it != object.end(); ++it)
            if (auto found = findDeliveryUUID(it.value()))
                return found;
    } else if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            if (auto found = findDeliveryUUID(element))
                return found;
    }
    return std::nullopt;
}

// A JSON value as the tool's own description would print it: integers without a fraction.
QString codeText(const QJsonValue &code) {
    if (code.isString())
        return code.toString();
    if (code.isBool())
        return code.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (code.isDouble()) {
        const double d = code.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d);
    }
    return {};
}

QStringList productErrors(const QJsonObject &json) {
    QStringList texts;
    const QJsonValue list = json.value(QStringLiteral("product-errors"));
    if (!list.isArray())
        return texts;
    for (const QJsonValue &entryValue : list.toArray()) {
        if (!entryValue.isObject())
            continue;
        const JsonReader entry(entryValue.toObject());
        const QString message = TextRules::trimmed(entry.text(u"message"));
        const QString code = entry.has(u"code") ? codeText(entry.value(u"code")) : QString();
        // Older altool versions spell the key "userInfo".
        const JsonReader info(entry.lenientObject(u"user-info").value_or(entry.nested(u"userInfo").object()));
        const QString description = TextRules::trimmed(info.text(u"NSLocalizedDescription"));
        const QString reason = TextRules::trimmed(info.text(u"NSLocalizedFailureReason"));

        QString text = !message.isEmpty() ? message : !description.isEmpty() ? description : reason;
        if (text.isEmpty())
            text = code.isEmpty() ? tr("알 수 없는 altool 오류") : tr("altool 오류");
        if (!code.isEmpty() && !text.contains(QStringLiteral("(") + code + QStringLiteral(")")))
            text += QStringLiteral(" (") + code + QStringLiteral(")");
        if (!reason.isEmpty() && reason != message && !text.contains(reason))
            text += QStringLiteral(" — ") + reason;
        appendUnique(texts, text);
    }
    return texts;
}

std::optional<QString> errorMessage(const QString &line) {
    const QRegularExpressionMatch match = errorLine().match(line);
    if (match.hasMatch()) {
        QString text = match.captured(1);
        const QRegularExpressionMatch tag = loggerTag().match(text);
        if (tag.hasMatch())
            text.remove(0, tag.capturedLength(0));
        text = TextRules::trimmed(text, TrimSet::spacesAndTabs);
        return text.isEmpty() ? line : text;
    }
    if (timestampedErrorLine().match(line).hasMatch())
        return line;
    return std::nullopt;
}

bool isAuthenticationError(const QString &text) {
    const QString upper = text.toUpper();
    for (const char *marker : {"NOT_AUTHORIZED", "-19209", "-26000", "UNABLE TO AUTHENTICATE", "FAILURE TO AUTHENTICATE"})
        if (upper.contains(QLatin1String(marker)))
            return true;
    return http401().match(text).hasMatch();
}

QStringList dropPlatformNoise(const QStringList &errors) {
    if (std::none_of(errors.begin(), errors.end(), isAuthenticationError))
        return errors;
    QStringList kept;
    for (const QString &error : errors)
        if (!error.toUpper().contains(QLatin1String("CANNOT DETERMINE THE PLATFORM")))
            kept << error;
    return kept;
}

QStringList accountHints(const QStringList &lines) {
    const QString text = lines.join(QLatin1Char('\n')).toLower();
    QStringList hints;
    for (const char *marker : {"distributioncredentialedproviderlocatorerror", "failed to use accounts",
                               "providerrequestfailed", "no accounts"})
        if (text.contains(QLatin1String(marker))) {
            hints << accountsHint();
            break;
        }
    if (text.contains(QLatin1String("no accounts")) || text.contains(QLatin1String("code=-19000")))
        hints << teamKeyHint();
    return hints;
}

bool isIgnorableAfterDelivery(const QString &error) {
    if (isAuthenticationError(error))
        return true;
    const QString upper = error.toUpper();
    bool aboutStatusPolling = false;
    for (const char *marker : {"UPLOAD STATE", "BUILD STATE", "BUILD STATUS", "BUILD INFO", "BUILD-INFO"})
        aboutStatusPolling = aboutStatusPolling || upper.contains(QLatin1String(marker));
    return aboutStatusPolling && transientFailure().match(error).hasMatch();
}

bool isGenericUploadError(const QString &error) {
    const QString lower = error.toLower();
    return lower.startsWith(QLatin1String("error uploading '")) ||
           lower.startsWith(QLatin1String("failed to upload package")) ||
           lower.startsWith(QLatin1String("failed to upload archive"));
}

} // namespace

QString accountsHint() {
    static const QString text = tr("Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 "
                                   "있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.");
    return text;
}

QString teamKeyHint() {
    static const QString text =
        tr("App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 "
           "보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.");
    return text;
}

Result evaluateAltoolOutput(const QString &standardOutput, const QString &standardError, qint32 status, bool validate) {
    const std::optional<FoundJSON> json = extractJSON(standardOutput);
    QString scannedStdout = standardOutput;
    if (json)
        scannedStdout.remove(json->start, json->length);
    const QStringList errLines = nonEmptyLines(standardError);
    const QStringList scanLines = errLines + nonEmptyLines(scannedStdout);
    const QStringList allLines = errLines + nonEmptyLines(standardOutput);

    QStringList errors;
    QStringList messages;
    std::optional<QString> deliveryUUID;
    SuccessFlags flags;
    for (const QString &line : scanLines) {
        if (const auto error = errorMessage(line)) {
            appendUnique(errors, *error);
            continue;
        }
        const QString lower = line.toLower();
        const bool marker = scanSuccessMarkers(lower, flags);
        if (lower.contains(QLatin1String("delivery uuid")) || lower.contains(QLatin1String("delivery-uuid"))) {
            if (!deliveryUUID)
                deliveryUUID = uuidAfter(line, QStringLiteral("delivery"));
            appendUnique(messages, line);
        } else if (marker || lower.startsWith(QLatin1String("warning:")) || lower.contains(QLatin1String(" warn: ")) ||
                   lower.contains(QLatin1String("*** warning"))) {
            appendUnique(messages, line);
        }
    }

    bool oldEngine = std::any_of(allLines.begin(), allLines.end(), [](const QString &line) {
        return line.contains(QLatin1String("AppStoreService.framework"));
    });
    bool successMessageSeen = false;
    if (json) {
        for (const QString &text : productErrors(json->object))
            appendUnique(errors, text);
        QStringList strings;
        collectStrings(json->object, QStringLiteral("product-errors"), strings);
        for (const QString &text : strings)
            scanSuccessMarkers(text.toLower(), flags);
        const JsonReader answer(json->object);
        if (const auto successMessage = answer.lenientString(u"success-message");
            successMessage && !TextRules::trimmed(*successMessage).isEmpty()) {
            appendUnique(messages, *successMessage);
            successMessageSeen = true;
        }
        if (!deliveryUUID)
            if (const auto found = findDeliveryUUID(json->object)) {
                appendUnique(messages, QStringLiteral("Delivery UUID: ") + *found);
                deliveryUUID = found;
            }
        if (answer.text(u"tool-version").startsWith(QLatin1String("9.")))
            oldEngine = true;
    }

    errors = dropPlatformNoise(errors);
    const bool validationOnly = validate || (flags.validationSucceeded && !flags.uploadSucceeded &&
                                             !flags.assetProcessing && !deliveryUUID);
    const bool delivered = !validate && (deliveryUUID || flags.uploadSucceeded || flags.assetProcessing);
    const bool evidence = delivered || flags.validationSucceeded || successMessageSeen;

    QStringList specific;
    QStringList generic;
    for (const QString &error : errors)
        (isGenericUploadError(error) ? generic : specific) << error;

    Result result;
    result.method = Method::altool;
    result.deliveryID = deliveryUUID;
    result.outputTail = tailText(allLines);
    result.validatedOnly = validationOnly;

    if (delivered && std::all_of(specific.begin(), specific.end(), isIgnorableAfterDelivery)) {
        // The build reached App Store Connect; what failed afterwards was the tool's polling.
        for (const QString &error : errors)
            appendUnique(messages, tr("업로드 뒤 오류(무시): %1").arg(error));
        if (status != 0)
            appendUnique(messages,
                         tr("altool 종료 코드 %1 (전송 완료 표시가 있어 업로드 완료로 봄)").arg(QString::number(status)));
        result.success = true;
        result.outputLines = messages;
        return result;
    }

    if (!specific.isEmpty() && !generic.isEmpty())
        errors = specific + generic;
    if (errors.isEmpty() && status != 0) {
        errors = {tr("altool 종료 코드 %1").arg(QString::number(status))};
    } else if (errors.isEmpty() && !evidence) {
        errors = {validationOnly
                      ? tr("altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.")
                      : tr("altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No errors …)가 없습니다. App "
                           "Store Connect 에서 빌드를 확인하세요.")};
    }
    if (delivered && !errors.isEmpty())
        appendUnique(messages, tr("전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 "
                                  "올리기 전에 TestFlight 에서 확인하세요."));

    const bool lookupBug = std::any_of(errors.begin(), errors.end(), [](const QString &error) {
        const QString lower = error.toLower();
        return lower.contains(QLatin1String("-19237")) || lower.contains(QLatin1String("failed to determine the appleid")) ||
               lower.contains(QLatin1String("bundle identifier cannot be changed")) || http409().match(error).hasMatch();
    });
    if (!oldEngine && lookupBug)
        result.notes = {Result::engineAdviceNote()};
    result.success = errors.isEmpty();
    result.errors = errors;
    result.outputLines = messages;
    return result;
}

Result evaluateXcodebuildUpload(const QString &output, qint32 status) {
    QStringList lines;
    for (const QString &piece : output.split(QLatin1Char('\n')))
        lines << TextRules::trimmed(piece, TrimSet::spacesAndTabs);

    QStringList errors;
    QStringList messages;
    std::optional<QString> deliveryUUID;
    bool exportFailed = false;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QString lower = line.toLower();
        if (lower.contains(QLatin1String("error: exportarchive"))) {
            appendUnique(errors, line);
            exportFailed = true;
        } else if (lower.contains(QLatin1String("** export failed **"))) {
            exportFailed = true;
        } else if (lower.startsWith(QLatin1String("error:")) || lower.contains(QLatin1String(" error:"))) {
            appendUnique(errors, line);
        } else if (lower.startsWith(QLatin1String("warning:")) || lower.contains(QLatin1String(" warning:"))) {
            appendUnique(messages, line);
        }
        if (lower.contains(QLatin1String("upload succeeded")) || lower.contains(QLatin1String("export succeeded")) ||
            lower.contains(QLatin1String("upload complete")))
            appendUnique(messages, line);
        if (!deliveryUUID && lower.contains(QLatin1String("delivery")))
            if (const auto found = uuidAfter(line, QStringLiteral("delivery"))) {
                deliveryUUID = found;
                appendUnique(messages, line);
            }
    }

    Result result;
    result.method = Method::xcodebuild;
    result.deliveryID = deliveryUUID;
    result.outputTail = tailText(lines);
    if (status != 0 || exportFailed) {
        if (errors.isEmpty())
            errors = {status != 0 ? tr("xcodebuild 종료 코드 %1").arg(QString::number(status))
                                  : tr("xcodebuild 가 EXPORT FAILED 로 끝났습니다")};
        result.notes = accountHints(lines);
    } else {
        for (const QString &error : errors)
            appendUnique(messages, error);
        errors.clear();
    }
    result.success = errors.isEmpty();
    result.errors = errors;
    result.outputLines = messages;
    return result;
}

} // namespace AppStoreUploader
