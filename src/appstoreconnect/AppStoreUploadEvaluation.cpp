#include "appstoreconnect/AppStoreUploadEvaluation.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace AppStoreUploader {
namespace {

using TextRules::TrimSet;

QString tr(const char *text) { return QCoreApplication::translate("AppStoreUploader", text); }
// The evaluation's own reason for a failure, kept by the history as what it says.
StoredText uploadEvaluationText(const char *text) {
    return StoredText::translated("AppStoreUploader", text);
}

// The tool's error lines as it wrote them.
QList<StoredText> toolErrors(const QStringList &lines) {
    return {lines.begin(), lines.end()};
}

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

// An altool log is mostly progress lines; the reading below walks it once as views and looks
// closely only at lines that carry one of the phrases it reacts to.
template <typename Visit> void forEachNonEmptyLine(QStringView text, Visit &&visit) {
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        const QStringView line = TextRules::trimmed(text.sliced(from, end - from), TextRules::TrimSet::spacesAndTabs);
        if (!line.isEmpty())
            visit(line);
        from = end + 1;
    }
}

// The last non-empty lines of text, newest first, until `lines` holds `count`.
void takeTailBackwards(QStringView text, QList<QStringView> &lines, qsizetype count) {
    qsizetype end = text.size();
    while (lines.size() < count) {
        const qsizetype newline = end == 0 ? -1 : text.lastIndexOf(u'\n', end - 1);
        const QStringView line = TextRules::trimmed(text.sliced(newline + 1, end - newline - 1),
                                                     TextRules::TrimSet::spacesAndTabs);
        if (!line.isEmpty())
            lines << line;
        if (newline < 0)
            break;
        end = newline;
    }
}

const QLatin1StringView oldEngineMarker("AppStoreService.framework");

// Lower-case phrases a line needs for the altool reading to do anything with it: the error
// marker, the success markers, the delivery id, the warning forms and the old engine's path.
constexpr std::array<std::string_view, 12> altoolPhrases{
    "error:",        "upload succeeded", "no errors uploading", "uploaded asset is processing",
    "no errors validating", "validation succeeded", "delivery uuid", "delivery-uuid",
    "warning:",      " warn: ",          "*** warning", "appstoreservice.framework"};

constexpr char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c | 0x20) : c; }

// For each pair of ASCII characters, the phrases that begin with it.
struct AltoolPhraseStarts {
    std::array<std::uint16_t, 128 * 128> phrases{};
    constexpr AltoolPhraseStarts() {
        for (std::size_t i = 0; i < altoolPhrases.size(); ++i) {
            const std::string_view phrase = altoolPhrases[i];
            phrases[std::size_t(phrase[0]) * 128 + std::size_t(phrase[1])] |= std::uint16_t(1u << i);
        }
    }
};

bool phraseAt(const char16_t *text, qsizetype room, std::string_view phrase) {
    if (room < qsizetype(phrase.size()))
        return false;
    for (std::size_t i = 0; i < phrase.size(); ++i)
        if (foldAscii(text[i]) != char16_t(phrase[i]))
            return false;
    return true;
}

// Whether the full reading could find anything in line. A line outside ASCII always gets it:
// Unicode case rules could map such a character onto a letter of a phrase.
bool mayMatterToAltoolReading(QStringView line) {
    static constexpr AltoolPhraseStarts starts;
    const char16_t *text = line.utf16();
    const qsizetype size = line.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i)
        any |= text[i];
    if (any >= 0x80)
        return true;
    for (qsizetype i = 0; i + 1 < size; ++i) {
        std::uint16_t candidates = starts.phrases[std::size_t(foldAscii(text[i])) * 128 + foldAscii(text[i + 1])];
        while (candidates != 0) {
            const int phrase = std::countr_zero(candidates);
            if (phraseAt(text + i, size - i, altoolPhrases[std::size_t(phrase)]))
                return true;
            candidates &= std::uint16_t(candidates - 1);
        }
    }
    return false;
}

void appendUnique(QStringList &list, const QString &text) {
    const QString t = TextRules::trimmed(text);
    if (!t.isEmpty() && !list.contains(t))
        list << t;
}

constexpr qsizetype tailLineCount = 40;

QString tailText(const QStringList &lines, qsizetype count = tailLineCount) {
    QStringList kept;
    for (const QString &line : lines)
        if (!line.isEmpty())
            kept << line;
    return kept.mid(std::max<qsizetype>(0, kept.size() - count)).join(QLatin1Char('\n'));
}

// The tail of standard error followed by standard output, as tailText would give it.
QString altoolTailText(QStringView standardOutput, QStringView standardError) {
    QList<QStringView> newestFirst;
    takeTailBackwards(standardOutput, newestFirst, tailLineCount);
    takeTailBackwards(standardError, newestFirst, tailLineCount);
    QString tail;
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        if (!tail.isEmpty())
            tail += QLatin1Char('\n');
        tail += *it;
    }
    return tail;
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
    // Both patterns need "ERROR:"; a plain search rules out the progress lines that make up
    // nearly all of a long log before any pattern runs.
    if (!line.contains(QLatin1String("error:"), Qt::CaseInsensitive))
        return std::nullopt;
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

QList<StoredText> accountHints(const QStringList &lines) {
    const QString text = lines.join(QLatin1Char('\n')).toLower();
    QList<StoredText> hints;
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

StoredText accountsHint() {
    return uploadEvaluationText("Xcode › 설정 › 계정(Accounts)에 로그인된 Apple ID 가 API 키 업로드를 방해할 수 "
                                "있습니다. 빌드용 Mac 에서는 계정을 비우고 API 키만 쓰세요.");
}

StoredText teamKeyHint() {
    return uploadEvaluationText(
        "App Store Connect › 사용자 및 액세스 › 통합에서 만든 팀(Team) API 키인지 확인하세요 (개인 키는 실패로 "
        "보고됨). 키 역할이 Developer 로 안 되면 App Manager 로 바꿔 보세요.");
}

Result evaluateAltoolOutput(const QString &standardOutput, const QString &standardError, qint32 status, bool validate) {
    const std::optional<FoundJSON> json = extractJSON(standardOutput);
    QString scannedStdout = standardOutput;
    if (json)
        scannedStdout.remove(json->start, json->length);

    QStringList errors;
    QStringList messages;
    std::optional<QString> deliveryUUID;
    SuccessFlags flags;
    bool oldEngineInLines = false;
    const auto readLine = [&](QStringView view) {
        if (!mayMatterToAltoolReading(view))
            return;
        oldEngineInLines = oldEngineInLines || view.contains(oldEngineMarker);
        const QString line = view.toString();
        if (const auto error = errorMessage(line)) {
            appendUnique(errors, *error);
            return;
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
    };
    forEachNonEmptyLine(standardError, readLine);
    const bool oldEngineInError = oldEngineInLines;
    forEachNonEmptyLine(scannedStdout, readLine);
    // With the JSON cut out, the standard output read above is not the one the tool printed, and
    // the JSON may name the old engine too: search the printed text (a line never holds a line
    // feed, so that finds what a search line by line would).
    bool oldEngine = json ? oldEngineInError || standardOutput.contains(oldEngineMarker) : oldEngineInLines;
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
    result.outputTail = altoolTailText(standardOutput, standardError);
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
    result.errors = toolErrors(errors);
    if (errors.isEmpty() && status != 0) {
        result.errors = {uploadEvaluationText("altool 종료 코드 %1").arg(status)};
    } else if (errors.isEmpty() && !evidence) {
        result.errors = {validationOnly
                             ? uploadEvaluationText("altool 출력에 검증 성공 표시(No errors validating …)가 없습니다.")
                             : uploadEvaluationText("altool 출력에 성공 표시(Delivery UUID · UPLOAD SUCCEEDED · No "
                                                    "errors …)가 없습니다. App Store Connect 에서 빌드를 확인하세요.")};
    }
    if (delivered && !result.errors.isEmpty())
        appendUnique(messages, tr("전송 완료 표시가 있어 빌드가 이미 App Store Connect 에 올라갔을 수 있습니다. 다시 "
                                  "올리기 전에 TestFlight 에서 확인하세요."));

    const bool lookupBug = std::any_of(errors.begin(), errors.end(), [](const QString &error) {
        const QString lower = error.toLower();
        return lower.contains(QLatin1String("-19237")) || lower.contains(QLatin1String("failed to determine the appleid")) ||
               lower.contains(QLatin1String("bundle identifier cannot be changed")) || http409().match(error).hasMatch();
    });
    if (!oldEngine && lookupBug)
        result.notes = {Result::engineAdviceNote()};
    result.success = result.errors.isEmpty();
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
        result.errors = toolErrors(errors);
        if (errors.isEmpty())
            result.errors = {status != 0 ? uploadEvaluationText("xcodebuild 종료 코드 %1").arg(status)
                                         : uploadEvaluationText("xcodebuild 가 EXPORT FAILED 로 끝났습니다")};
        result.notes = accountHints(lines);
    } else {
        for (const QString &error : errors)
            appendUnique(messages, error);
    }
    result.success = result.errors.isEmpty();
    result.outputLines = messages;
    return result;
}

} // namespace AppStoreUploader
