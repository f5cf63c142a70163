#include "play/PlayPublisher.h"

#include "base/TextRules.h"
#include "credentials/GoogleOAuthTokenProvider.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTimeZone>

#include <utility>
#include <vector>

namespace PlayPublisher {
namespace {

struct PlayPublisherTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayPublisher)
};

// A line the publisher writes into the job's log, kept as what it says.
StoredText publisherLogText(const char *text) {
    return StoredText::translated("PlayPublisher", text);
}

// The track in quotes with the object particle its name takes: "‘beta’ 를".
StoredText quotedTrackObject(const QString &track) {
    return StoredText::withParticle(StoredText::outside(QStringLiteral("‘%1’").arg(track)),
                                    TextRules::Particle::object);
}

struct WrapPrefix {
    QString first;
    QString next;
};

// Built once: one opening is a localized word.
const std::vector<WrapPrefix> &wrapPrefixes() {
    static const std::vector<WrapPrefix> prefixes = [] {
        const QString note = QStringLiteral("※ ");
        return std::vector<WrapPrefix>{{QStringLiteral("· "), QStringLiteral("  ")},
                                       {QStringLiteral("※ "), note},
                                       {QStringLiteral("✅ "), note},
                                       {QStringLiteral("❌ "), note},
                                       {QStringLiteral("⚠️ "), note},
                                       {QStringLiteral("⏹ "), note},
                                       {PlayPublisherTexts::tr("복사: "), note},
                                       {QStringLiteral("── "), note}};
    }();
    return prefixes;
}

// The text cut into grapheme clusters, so counts and cuts never split a character.
QStringList graphemes(const QString &text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

} // namespace

// The publisher's errors end a Play upload, whose record words them when shown. Each text names its
// context, as lupdate files a member function's text under its class.
InputError InputError::fileNotFound(const QString &path) {
    const char *text = QT_TRANSLATE_NOOP("PlayPublisher", "업로드할 파일을 찾을 수 없습니다: ");
    return InputError(Kind::fileNotFound,
                      StoredText::joined({StoredText::translated("PlayPublisher", text), StoredText::outside(path)}));
}
InputError InputError::fileUnreadable(const QString &path) {
    const char *text = QT_TRANSLATE_NOOP("PlayPublisher", "파일을 읽지 못했습니다: ");
    return InputError(Kind::fileUnreadable,
                      StoredText::joined({StoredText::translated("PlayPublisher", text), StoredText::outside(path)}));
}
InputError InputError::packageNameMissing() {
    const char *text = QT_TRANSLATE_NOOP(
        "PlayPublisher",
        "패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요.");
    return InputError(Kind::packageNameMissing, StoredText::translated("PlayPublisher", text));
}
InputError InputError::trackMissing() {
    const char *text = QT_TRANSLATE_NOOP("PlayPublisher", "Play 트랙을 입력하세요.");
    return InputError(Kind::trackMissing, StoredText::translated("PlayPublisher", text));
}

QStringList wrapLogText(const QString &text, int width) {
    const QStringList all = graphemes(text);
    if (all.size() <= width)
        return {text};
    QString prefix;
    QString next = QStringLiteral("  ");
    for (const WrapPrefix &p : wrapPrefixes()) {
        if (text.startsWith(p.first)) {
            prefix = p.first;
            next = p.next;
            break;
        }
    }
    QStringList rest = graphemes(text.mid(prefix.size()));
    QStringList lines;
    while (!rest.isEmpty()) {
        const qsizetype room = std::max<qsizetype>(1, width - graphemes(prefix).size());
        if (rest.size() <= room) {
            lines << prefix + rest.join(QString());
            break;
        }
        qsizetype blank = -1;
        for (qsizetype i = std::min(room, rest.size() - 1); i >= 1; --i) {
            if (rest[i] == QLatin1String(" ")) {
                blank = i;
                break;
            }
        }
        if (blank > 0) {
            lines << prefix + rest.mid(0, blank).join(QString());
            rest = rest.mid(blank);
            while (!rest.isEmpty() && rest.first() == QLatin1String(" "))
                rest.removeFirst();
        } else {
            lines << prefix + rest.mid(0, room).join(QString());
            rest = rest.mid(room);
        }
        prefix = next;
    }
    return lines;
}

SessionError SessionError::editExpired(const QDateTime &expiredAt) {
    const char *text = QT_TRANSLATE_NOOP(
        "PlayPublisher", "Play 편집 세션이 만료되었습니다 (만료 %1). 업로드를 처음부터 다시 시도하세요.");
    SessionError error(Kind::editExpired,
                       StoredText::translated("PlayPublisher", text).arg(PlayAPI::logTimestamp(expiredAt)));
    error.m_expiredAt = expiredAt;
    return error;
}

SessionError SessionError::commitUnknown(const StoredText &detail) {
    const char *text = QT_TRANSLATE_NOOP(
        "PlayPublisher", "Google Play 커밋 결과를 확인하지 못했습니다 (%1). 릴리스가 이미 반영되었을 수 있으니 Play "
                         "Console 에서 확인한 뒤 필요할 때만 다시 올리세요.");
    SessionError error(Kind::commitUnknown, StoredText::translated("PlayPublisher", text).arg(detail.bounded()));
    error.m_detail = detail.bounded();
    return error;
}

SessionError SessionError::gateBusy() {
    const char *text =
        QT_TRANSLATE_NOOP("PlayPublisher", "다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 "
                                           "중입니다. Google 은 계정당 편집 세션을 하나만 허용하니 끝난 "
                                           "뒤 다시 시도하세요.");
    return SessionError(Kind::gateBusy, StoredText::translated("PlayPublisher", text));
}

QList<StoredText> logLines(const StoredText &text, int width) {
    const QString words = text.text();
    const QStringList lines = wrapLogText(words, width);
    if (lines.size() == 1 && lines.first() == words)
        return {text};
    return {lines.cbegin(), lines.cend()};
}

void log(const StoredText &text, const LogSink &sink) {
    if (!sink)
        return;
    for (const StoredText &line : logLines(text, 90))
        sink(line);
}

QList<StoredText> failureLines(const std::exception &error, const QString &track, FailureMode mode) {
    auto noted = [](const StoredText &text) { return StoredText::joined({QStringLiteral("※ "), text}); };
    // A server's own words under a mark are its line, not the program's: they stay as they came.
    const QString note = QStringLiteral("※ ");
    QList<StoredText> raw;
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error)) {
        switch (api->kind()) {
        case PlayAPIError::Kind::api: {
            const StoredText head = publisherLogText("❌ Google Play API 오류 %1").arg(api->status());
            raw << (api->statusText().isEmpty()
                        ? head
                        : StoredText::joined({head, StoredText::outside(api->statusText())}, QStringLiteral(" ")));
            if (!api->apiMessage().isEmpty())
                raw << note + api->apiMessage();
            if (const auto &hint = api->storedHint())
                raw << noted(*hint);
            break;
        }
        case PlayAPIError::Kind::decoding:
            raw << publisherLogText("❌ Google Play API 응답을 해석하지 못했습니다.") << noted(api->storedDetail());
            break;
        case PlayAPIError::Kind::trackNotFound:
            raw << (track.isEmpty() ? publisherLogText("❌ 설정한 트랙을 찾지 못했습니다.")
                                    //: %1 is the track in quotes with its particle: "‘beta’ 를".
                                    : publisherLogText("❌ 트랙 %1 찾지 못했습니다.").arg(quotedTrackObject(track)));
            if (!api->available().isEmpty())
                raw << publisherLogText("※ 사용 가능한 트랙: %1")
                           .arg(StoredText::outside(api->available().join(QStringLiteral(", "))));
            break;
        case PlayAPIError::Kind::cancelled:
            raw << (mode == FailureMode::publish
                        ? publisherLogText("⏹ Google Play 업로드를 취소했습니다.")
                        : publisherLogText("⏹ 트랙 목록 불러오기를 취소했습니다."));
            break;
        }
    } else if (const auto *session = dynamic_cast<const SessionError *>(&error)) {
        switch (session->kind()) {
        case SessionError::Kind::commitUnknown:
            raw << publisherLogText("⚠️ Google Play 커밋 결과를 확인하지 못했습니다.")
                << (session->storedDetail().isVerbatim() ? StoredText(note + session->detail())
                                                         : noted(session->storedDetail()))
                << publisherLogText("※ 릴리스가 이미 반영되었을 수 있습니다. Play Console 에서 확인한 뒤 필요할 "
                                    "때만 다시 올리세요.");
            break;
        case SessionError::Kind::gateBusy:
            raw << publisherLogText("❌ 다른 Play 업로드(또는 트랙 목록 불러오기)가 편집 세션을 쓰는 중입니다.")
                << publisherLogText("※ Google 은 계정당 편집 세션을 하나만 허용합니다. 끝난 뒤 다시 시도하세요.");
            break;
        case SessionError::Kind::editExpired:
            raw << publisherLogText("❌ Play 편집 세션이 만료되었습니다 (만료 %1).")
                       .arg(PlayAPI::logTimestamp(session->expiredAt()))
                << publisherLogText("※ 업로드를 처음부터 다시 시도하세요.");
            break;
        }
    } else if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error)) {
        // The short line: the full message already carries the detail and the advice below.
        raw << StoredText::joined({QStringLiteral("❌ "), token->storedShortMessage()});
        if (const auto detail = token->serverDetail())
            raw << note + *detail;
        if (token->kind() == GoogleOAuthTokenProvider::TokenError::Kind::invalidGrant)
            raw << noted(GoogleOAuthTokenProvider::storedClockAdvice());
    } else if (const auto *own = dynamic_cast<const DovenrikError *>(&error)) {
        // Our own error as it words itself: the request layer's "네트워크 오류: …" included.
        raw << StoredText::joined({QStringLiteral("❌ "), own->storedMessage()});
    } else {
        raw << QStringLiteral("❌ ") + DovenrikError::describe(error);
    }
    QList<StoredText> lines;
    for (const StoredText &line : raw)
        lines << logLines(line, 90);
    return lines;
}

StoredText failureSummary(const std::exception &error, const QString &track) {
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error);
        api && api->kind() == PlayAPIError::Kind::trackNotFound && !track.isEmpty()) {
        const StoredText quoted = StoredText::withParticle(StoredText::outside(QStringLiteral("‘%1’").arg(track)),
                                                           TextRules::Particle::object);
        if (!api->available().isEmpty())
            //: %1 is the track in quotes with its particle: "‘beta’ 를".
            return StoredText::translated("PlayPublisher",
                                          QT_TRANSLATE_NOOP("PlayPublisher", "트랙 %1 찾지 못했습니다 · 사용 가능: %2"))
                .arg(quoted, StoredText::outside(api->available().join(QStringLiteral(", "))));
        //: %1 is the track in quotes with its particle: "‘beta’ 를".
        return StoredText::translated("PlayPublisher", QT_TRANSLATE_NOOP("PlayPublisher", "트랙 %1 찾지 못했습니다."))
            .arg(quoted);
    }
    return DovenrikError::storedDescription(error);
}

} // namespace PlayPublisher

PlayAPIError PlayAPIError::trackNotFound(const QStringList &available) {
    const StoredText text =
        available.isEmpty()
            ? StoredText::translated("PlayAPIError",
                                     QT_TRANSLATE_NOOP("PlayAPIError", "설정한 트랙을 찾지 못했습니다."))
            : StoredText::translated(
                  "PlayAPIError",
                  QT_TRANSLATE_NOOP("PlayAPIError", "설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1"))
                  .arg(StoredText::outside(available.join(QStringLiteral(", "))));
    return PlayAPIError(Kind::trackNotFound, text, available);
}

PlayAPIError PlayAPIError::cancelled() {
    return PlayAPIError(Kind::cancelled,
                        StoredText::translated(
                            "PlayAPIError", QT_TRANSLATE_NOOP("PlayAPIError", "Google Play 업로드가 취소되었습니다.")));
}

namespace {

// Google's status and message as it sent them; the hint, the program's own, worded when shown.
StoredText playAPIErrorText(int status, const QString &statusText, const QString &message,
                            const std::optional<StoredText> &hint) {
    const QString code = statusText.isEmpty() ? QString::number(status) : QString::number(status) + QLatin1Char(' ') + statusText;
    QList<StoredText> parts{
        StoredText::translated("PlayAPIError", QT_TRANSLATE_NOOP("PlayAPIError", "Google Play API 오류 (%1)"))
            .arg(StoredText::outside(code))};
    if (!message.isEmpty()) parts << QStringLiteral(": ") << StoredText::outside(message);
    if (hint) parts << QStringLiteral(" ※ ") << *hint;
    return StoredText::joined(parts);
}

} // namespace

PlayAPIError PlayAPIError::api(int status, const QString &statusText, const QString &message) {
    const std::optional<StoredText> hint = PlayAPI::googleErrorHint(status, statusText, message);
    PlayAPIError error(Kind::api, playAPIErrorText(status, statusText, message, hint));
    error.m_status = status;
    error.m_statusText = statusText;
    error.m_apiMessage = message;
    error.m_hint = hint;
    return error;
}

PlayAPIError PlayAPIError::withHint(const StoredText &hint) const {
    if (m_kind != Kind::api)
        return *this;
    PlayAPIError error(Kind::api, playAPIErrorText(m_status, m_statusText, m_apiMessage, hint));
    error.m_status = m_status;
    error.m_statusText = m_statusText;
    error.m_apiMessage = m_apiMessage;
    error.m_hint = hint;
    return error;
}

PlayAPIError PlayAPIError::decoding(const StoredText &text) {
    PlayAPIError error(
        Kind::decoding,
        StoredText::translated("PlayAPIError",
                               QT_TRANSLATE_NOOP("PlayAPIError", "Google Play API 응답을 해석하지 못했습니다: %1"))
            .arg(text));
    error.m_detail = text;
    return error;
}

PlayAPIError PlayAPIError::fromBody(int status, const QByteArray &body) {
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonValue errorValue = doc.isObject() ? doc.object().value(QLatin1String("error")) : QJsonValue();
    if (errorValue.isObject()) {
        const QJsonObject error = errorValue.toObject();
        const QJsonValue code = error.value(QLatin1String("code"));
        const QJsonValue statusText = error.value(QLatin1String("status"));
        const QJsonValue message = error.value(QLatin1String("message"));
        return api(code.isDouble() ? code.toInt() : status, statusText.isString() ? statusText.toString() : QString(),
                   message.isString() ? message.toString() : QString());
    }
    // An HTML page from a proxy or a load balancer: its start is all the user can be shown.
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        text.clear();
    return api(status, QString(), TextRules::trimmed(text).left(300));
}

namespace PlayAPI {

std::optional<StoredText> googleErrorHint(int code, const QString &status, const QString &message) {
    // Kept as what it says: the hint is part of an error an upload's record words when shown.
    auto tr = [](const char *text) { return StoredText::translated("PlayAPI", text); };
    const QString m = message.toLower();
    auto has = [&m](const char *phrase) { return m.contains(QLatin1String(phrase)); };
    if (has("rolloutnotpermittedondraftapp") || has("only releases with status draft"))
        return tr("아직 게시되지 않은 앱은 draft 상태의 릴리스만 만들 수 있습니다. 출시 상태를 ‘초안 (draft)’으로 바꿔 다시 "
                  "시도하세요.");
    if ((has("version code") && has("already been used")) || has("cannot update a published apk"))
        return tr("이미 사용된 versionCode 입니다. 모듈의 versionCode 를 올려 다시 빌드한 뒤 업로드하세요.");
    if (has("play signing"))
        return tr("AAB 업로드에는 Play 앱 서명(Play App Signing) 등록이 필요합니다. Play Console > 앱 무결성에서 등록하세요.");
    if (has("upload certificate"))
        return tr("AAB 가 업로드 키로 서명되지 않았습니다. Play Console 에 등록된 업로드 인증서와 서명 키스토어를 확인하세요.");
    if (has("debug mode"))
        return tr("디버그 키로 서명된 AAB 입니다. 출시용 키스토어로 서명한 빌드를 업로드하세요.");
    if (has("edit has been deleted"))
        return tr("편집 세션이 무효화되었습니다 (다른 사용자의 커밋 또는 Play Console 변경). 잠시 후 다시 시도하세요.");
    if (has("could not be found") && has("track"))
        return tr("트랙 이름을 확인하세요. 오류 메시지에 사용 가능한 트랙이 나열됩니다.");
    if (has("changesnotsentforreview"))
        return tr("changesNotSentForReview 를 true·false 로 모두 커밋해 봤지만 받아들여지지 않았습니다. Play Console 에서 앱의 "
                  "검토 상태(거부된 업데이트·검토 중인 변경 사항)를 확인하세요.");
    if (has("package not found") || has("application not found") || has("no application"))
        return tr("패키지를 Play Console 에서 찾을 수 없습니다. 앱을 먼저 만들고 Play Console 에서 최소 1회 수동으로 AAB 를 "
                  "업로드해야 API 업로드가 가능합니다. 패키지 이름도 확인하세요.");
    if (code == 403 || status == QLatin1String("PERMISSION_DENIED"))
        return tr("서비스 계정을 Play Console > 사용자 및 권한에 초대해 이 앱의 출시 권한(테스트 트랙/프로덕션)을 주고, Cloud "
                  "프로젝트에서 Google Play Android Developer API 를 사용 설정했는지 확인하세요. 새 권한은 반영까지 최대 "
                  "24~48시간 걸릴 수 있습니다.");
    if (code == 404 || status == QLatin1String("NOT_FOUND")) {
        if (has("edit"))
            return tr("편집 세션을 찾을 수 없습니다 (만료되었거나 다른 편집·Play Console 변경으로 무효화됨). 처음부터 다시 "
                      "시도하세요.");
        return tr("요청한 항목(업로드 세션 등)을 찾을 수 없습니다. 세션이 만료되었을 수 있으니 처음부터 다시 시도하세요.");
    }
    if (code == 401 || status == QLatin1String("UNAUTHENTICATED"))
        return tr("액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.");
    return std::nullopt;
}

std::optional<QString> concurrencyMessage(int code, const QString &status, const QString &message) {
    if (googleErrorHint(code, status, message))
        return std::nullopt;
    if (code == 429 || status == QLatin1String("RESOURCE_EXHAUSTED"))
        return QCoreApplication::translate("PlayAPI", "요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.");
    if (code == 409 || status == QLatin1String("ABORTED") || message.toLower().contains(QLatin1String("concurrency update")))
        return QCoreApplication::translate("PlayAPI", "편집 세션이 다른 작업으로 무효화되었습니다. 다시 읽은 뒤 고친 내용을 적용하세요.");
    return std::nullopt;
}

QString logTimestamp(const QDateTime &date) {
    return QLocale::c().toString(date.toTimeZone(QTimeZone::systemTimeZone()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace PlayAPI
