#include "play/PlayPublisher.h"

#include "base/TextRules.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

#include <utility>
#include <vector>

namespace PlayPublisher {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("PlayPublisher", text); }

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
                                       {tr("복사: "), note},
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

InputError InputError::fileNotFound(const QString &path) {
    return InputError(Kind::fileNotFound, tr("업로드할 파일을 찾을 수 없습니다: ") + path);
}
InputError InputError::fileUnreadable(const QString &path) {
    return InputError(Kind::fileUnreadable, tr("파일을 읽지 못했습니다: ") + path);
}
InputError InputError::packageNameMissing() {
    return InputError(Kind::packageNameMissing,
                      tr("패키지 이름이 비어 있습니다. Play 설정의 패키지 이름 또는 모듈의 applicationId 를 확인하세요."));
}
InputError InputError::trackMissing() { return InputError(Kind::trackMissing, tr("Play 트랙을 입력하세요.")); }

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

QString failureSummary(const std::exception &error, const QString &track) {
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error);
        api && api->kind() == PlayAPIError::Kind::trackNotFound && !track.isEmpty()) {
        if (!api->available().isEmpty())
            return tr("트랙 ‘%1’을(를) 찾지 못했습니다 · 사용 가능: %2").arg(track, api->available().join(QStringLiteral(", ")));
        return tr("트랙 ‘%1’을(를) 찾지 못했습니다.").arg(track);
    }
    return DovenrikError::describe(error);
}

} // namespace PlayPublisher

PlayAPIError PlayAPIError::trackNotFound(const QStringList &available) {
    const QString text =
        available.isEmpty()
            ? QCoreApplication::translate("PlayAPIError", "설정한 트랙을 찾지 못했습니다.")
            : QCoreApplication::translate("PlayAPIError", "설정한 트랙을 찾지 못했습니다. 사용 가능한 트랙: %1")
                  .arg(available.join(QStringLiteral(", ")));
    return PlayAPIError(Kind::trackNotFound, text, available);
}

PlayAPIError PlayAPIError::cancelled() {
    return PlayAPIError(Kind::cancelled, QCoreApplication::translate("PlayAPIError", "Google Play 업로드가 취소되었습니다."));
}

PlayAPIError PlayAPIError::api(int status, const QString &statusText, const QString &message) {
    const QString text = message.isEmpty()
                             ? QCoreApplication::translate("PlayAPIError", "Google Play API 오류 (%1)").arg(status)
                             : QCoreApplication::translate("PlayAPIError", "Google Play API 오류 (%1): %2").arg(status).arg(message);
    PlayAPIError error(Kind::api, text);
    error.m_status = status;
    error.m_statusText = statusText;
    error.m_apiMessage = message;
    return error;
}

PlayAPIError PlayAPIError::decoding(const QString &text) {
    return PlayAPIError(Kind::decoding,
                        QCoreApplication::translate("PlayAPIError", "Google Play 응답을 해석하지 못했습니다: %1").arg(text));
}

PlayAPIError PlayAPIError::fromBody(int status, const QByteArray &body) {
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    return api(status, error.value(QLatin1String("status")).toString(), error.value(QLatin1String("message")).toString());
}
