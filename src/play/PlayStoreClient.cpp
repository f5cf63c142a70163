#include "play/PlayStoreClient.h"

#include "base/TextRules.h"
#include "credentials/GoogleOAuthTokenProvider.h"
#include "credentials/GoogleServiceAccount.h"
#include "credentials/KeyVault.h"
#include "credentials/KeyVaultMaterial.h"
#include "credentials/RS256.h"
#include "platform/CancellationToken.h"
#include "platform/PrivateFile.h"
#include "platform/WebRequest.h"
#include "play/PlayPublishSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>

namespace {

struct PlayStoreClientTexts {
    Q_DECLARE_TR_FUNCTIONS(PlayAPI)
};

const QString playStoreApiPrefix = QStringLiteral("/androidpublisher/v3/applications/");
const QString playStoreUploadPrefix = QStringLiteral("/upload/androidpublisher/v3/applications/");

QUrl playStoreURL(const QUrl &base, const QString &prefix, const QString &path, const QString &query = QString()) {
    QString text = base.toString(QUrl::StripTrailingSlash) + prefix + path;
    if (!query.isEmpty())
        text += QLatin1Char('?') + query;
    return QUrl(text, QUrl::StrictMode);
}

// Items sorted by name, each value fully percent-encoded: a page token with "+" or "&" must
// reach Google as the same token.
QString playStoreQuery(QList<QPair<QString, QString>> items) {
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList parts;
    for (const auto &[name, value] : items)
        parts << name + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

QString playStoreEditPath(const QString &packageName, const QString &editID) {
    return PlayStoreClient::pathComponent(packageName) + QStringLiteral("/edits/") + PlayStoreClient::pathComponent(editID);
}

QString playStoreImagePath(const QString &packageName, const QString &editID, const QString &language, PlayStoreImageType type) {
    return playStoreEditPath(packageName, editID) + QStringLiteral("/listings/") + PlayStoreClient::pathComponent(language) +
           QLatin1Char('/') + playStoreImageTypeKey(type);
}

} // namespace

namespace PlayStoreClient {

QUrl defaultBaseURL() { return QUrl(QStringLiteral("https://androidpublisher.googleapis.com")); }

void Services::checkCancellation() const {
    if (isCancelled())
        throw CancellationError();
}

QString pathComponent(const QString &text) {
    // The URL path's own characters less "/", ";", "?" and "#".
    const QByteArray encoded = QUrl::toPercentEncoding(text, "!$&'()*+,:=@");
    return encoded.isEmpty() ? text : QString::fromLatin1(encoded);
}

QUrl editsURL(const QUrl &base, const QString &packageName) {
    return playStoreURL(base, playStoreApiPrefix, pathComponent(packageName) + QStringLiteral("/edits"));
}
QUrl editURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return playStoreURL(base, playStoreApiPrefix, playStoreEditPath(packageName, editID));
}
QUrl editResourceURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &suffix) {
    return playStoreURL(base, playStoreApiPrefix, playStoreEditPath(packageName, editID) + suffix);
}
QUrl editItemURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &suffix,
                 const QString &item) {
    return playStoreURL(base, playStoreApiPrefix, playStoreEditPath(packageName, editID) + suffix + pathComponent(item));
}
QUrl bundlesURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return editResourceURL(base, packageName, editID, QStringLiteral("/bundles"));
}
QUrl apksURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return editResourceURL(base, packageName, editID, QStringLiteral("/apks"));
}
QUrl detailsURL(const QUrl &base, const QString &packageName, const QString &editID) {
    return editResourceURL(base, packageName, editID, QStringLiteral("/details"));
}
QUrl commitURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &inReviewBehavior,
               bool changesNotSentForReview) {
    QList<QPair<QString, QString>> items{{QStringLiteral("changesInReviewBehavior"), inReviewBehavior}};
    if (changesNotSentForReview)
        items.append({QStringLiteral("changesNotSentForReview"), QStringLiteral("true")});
    return playStoreURL(base, playStoreApiPrefix, playStoreEditPath(packageName, editID) + QStringLiteral(":commit"), playStoreQuery(items));
}
QUrl reviewsURL(const QUrl &base, const QString &packageName, int pageSize, const std::optional<QString> &pageToken) {
    QList<QPair<QString, QString>> items{{QStringLiteral("maxResults"), QString::number(pageSize)}};
    if (pageToken && !pageToken->isEmpty())
        items.append({QStringLiteral("token"), *pageToken});
    return playStoreURL(base, playStoreApiPrefix, pathComponent(packageName) + QStringLiteral("/reviews"), playStoreQuery(items));
}
QUrl replyURL(const QUrl &base, const QString &packageName, const QString &reviewID) {
    return playStoreURL(base, playStoreApiPrefix,
                        pathComponent(packageName) + QStringLiteral("/reviews/") + pathComponent(reviewID) +
                            QStringLiteral(":reply"));
}
QUrl dataSafetyURL(const QUrl &base, const QString &packageName) {
    return playStoreURL(base, playStoreApiPrefix, pathComponent(packageName) + QStringLiteral("/dataSafety"));
}
QUrl imagesURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
               PlayStoreImageType type) {
    return playStoreURL(base, playStoreApiPrefix, playStoreImagePath(packageName, editID, language, type));
}
QUrl imageURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
              PlayStoreImageType type, const QString &imageID) {
    return playStoreURL(base, playStoreApiPrefix,
                        playStoreImagePath(packageName, editID, language, type) + QLatin1Char('/') + pathComponent(imageID));
}
QUrl imageUploadURL(const QUrl &base, const QString &packageName, const QString &editID, const QString &language,
                    PlayStoreImageType type) {
    return playStoreURL(base, playStoreUploadPrefix, playStoreImagePath(packageName, editID, language, type),
                        QStringLiteral("uploadType=media"));
}

GoogleServiceAccount serviceAccountKey(const PlayPublishConfig &config, const PlayPublisher::KeySource &keys) {
    if (keys.defaults && keys.backend && !config.serviceAccountEntryID.isEmpty()) {
        const auto entry = KeyVault::entry(config.serviceAccountEntryID, *keys.defaults);
        if (entry && entry->kind == KeyVaultEntry::Kind::googleServiceAccount)
            return GoogleServiceAccount::load(KeyVaultMaterial::keyData(*entry, *keys.backend));
    }
    const QString path = TextRules::trimmed(config.serviceAccountPath);
    // A key file is read without blocking and only when it is a regular file of key size.
    const std::optional<QByteArray> bytes = PrivateFile::readKey(path);
    if (!bytes)
        throw GoogleServiceAccount::LoadError::unreadable(path);
    return GoogleServiceAccount::load(*bytes);
}

std::shared_ptr<PlayHTTP> makeHTTP(const PlayPublishConfig &config, const Services &services) {
    const bool hasEntry = services.keys.defaults && PlayPublishSettings::serviceAccountEntry(config, *services.keys.defaults).has_value();
    if (!hasEntry) {
        if (const auto problem = config.serviceAccountFileProblem())
            throw PlayAPI::InputError::message(problem->text());
    }
    const GoogleServiceAccount account = serviceAccountKey(config, services.keys);
    auto tokens = std::make_shared<GoogleOAuthTokenProvider>(account, GoogleOAuthTokenProvider::androidPublisherScope());
    auto client = std::make_shared<PlayHTTP>(std::move(tokens), services.apiBase, services.cancellation);
    client->setTimeoutTimers(services.timers);
    client->setRetryTimers(services.retryTimers);
    return client;
}

QJsonObject listingBody(const QString &language, const QMap<PlayStoreField, QString> &texts) {
    QJsonObject body{{QStringLiteral("language"), language}};
    for (auto it = texts.begin(); it != texts.end(); ++it)
        body.insert(playStoreFieldKey(it.key()), it.value());
    return body;
}

QJsonObject releaseBody(const PlayStoreReleaseDraft &draft) {
    QJsonObject release{{QStringLiteral("versionCodes"), QJsonArray::fromStringList(draft.versionCodes)},
                        {QStringLiteral("status"), draft.status.rawValue()}};
    const QString name = TextRules::trimmed(draft.releaseName);
    if (!name.isEmpty())
        release.insert(QStringLiteral("name"), name);
    using Kind = PlayStoreTrackStatus::Kind;
    if ((draft.status.kind == Kind::inProgress || draft.status.kind == Kind::halted) && draft.userFraction)
        release.insert(QStringLiteral("userFraction"), *draft.userFraction);
    const QString notes = PlayPublisher::releaseNotesText(draft.notes);
    if (!notes.isEmpty())
        release.insert(QStringLiteral("releaseNotes"),
                       QJsonArray{QJsonObject{{QStringLiteral("language"), draft.notesLanguage},
                                              {QStringLiteral("text"), notes}}});
    return QJsonObject{{QStringLiteral("track"), draft.track}, {QStringLiteral("releases"), QJsonArray{release}}};
}

QJsonObject trackConfigBody(const QString &track, const QString &type, const QString &formFactor) {
    return QJsonObject{{QStringLiteral("track"), track}, {QStringLiteral("type"), type},
                       {QStringLiteral("formFactor"), formFactor}};
}

QByteArray jsonBytes(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QByteArray imageContentType(const QString &path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") ? QByteArray("image/jpeg")
                                                                                 : QByteArray("image/png");
}

int visibleLength(const QString &text) {
    // A tag opens with "<" and a letter, "</" and a letter, or "<!" (a comment), as HTML reads
    // one; any other "<" ("<3", "a < b") is text, and so is one no ">" closes.
    const auto opensTag = [&](qsizetype at) {
        const auto letter = [&](qsizetype i) {
            return i < text.size() && text.at(i).unicode() < 128 && text.at(i).isLetter();
        };
        if (letter(at + 1) || (at + 1 < text.size() && text.at(at + 1) == u'!')) return true;
        return at + 1 < text.size() && text.at(at + 1) == u'/' && letter(at + 2);
    };
    QString shown;
    shown.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (!opensTag(at)) continue;
        const qsizetype close = text.indexOf(u'>', at + 1);
        if (close < 0) break;
        shown += QStringView(text).mid(from, at - from);
        from = close + 1;
        at = close;
    }
    shown += QStringView(text).mid(from);
    return TextRules::graphemeCount(shown);
}

std::optional<QString> listingTextProblem(const QString &language, PlayStoreField field, const QString &text) {
    const std::optional<int> limit = playStoreFieldLimit(field);
    if (!limit)
        return std::nullopt;
    const int length = TextRules::graphemeCount(text);
    if (length <= *limit)
        return std::nullopt;
    return PlayStoreClientTexts::tr("%1 · %2: %3 / %4 자로 한도를 넘었습니다.")
        .arg(language, playStoreFieldTitle(field))
        .arg(length)
        .arg(*limit);
}

std::optional<QString> replyTextProblem(const QString &text) {
    const int length = visibleLength(text);
    if (length <= replyLimit)
        return std::nullopt;
    return PlayStoreClientTexts::tr("답변은 %1자까지 쓸 수 있습니다 (지금 %2자).").arg(replyLimit).arg(length);
}

std::function<bool(const PlayStoreListing &, const PlayStoreListing &)> listingOrder(const QString &preferredLanguage) {
    return [preferredLanguage](const PlayStoreListing &a, const PlayStoreListing &b) {
        if (a.language == preferredLanguage)
            return b.language != preferredLanguage;
        if (b.language == preferredLanguage)
            return false;
        return a.language < b.language;
    };
}

} // namespace PlayStoreClient

PlayStoreUploadTracker::PlayStoreUploadTracker(const QStringList &paths, Report report)
    : m_total(static_cast<int>(paths.size())), m_report(std::move(report)) {
    for (const QString &path : paths)
        m_totalBytes += PlayHTTP::fileSize(path);
}

double PlayStoreUploadTracker::fractionFor(qint64 bytes) const {
    if (m_total < 1)
        return 1;
    if (m_totalBytes < 1)
        return static_cast<double>(m_done) / m_total;
    return std::clamp(static_cast<double>(bytes) / static_cast<double>(m_totalBytes), 0.0, 1.0);
}

void PlayStoreUploadTracker::progress(qint64 sentOfCurrentFile) {
    PlayStoreUploadProgress value;
    {
        std::lock_guard lock(m_lock);
        const double fraction = fractionFor(m_finishedBytes + sentOfCurrentFile);
        if (fraction < m_lastFraction + 0.01)
            return;
        m_lastFraction = fraction;
        value = {m_done, m_total, fraction};
    }
    if (m_report)
        m_report(value);
}

void PlayStoreUploadTracker::fileFinished(qint64 size) {
    PlayStoreUploadProgress value;
    {
        std::lock_guard lock(m_lock);
        m_done = std::min(m_total, m_done + 1);
        m_finishedBytes += size;
        m_lastFraction = fractionFor(m_finishedBytes);
        value = {m_done, m_total, m_lastFraction};
    }
    if (m_report)
        m_report(value);
}

namespace {

// The sentence for an apply failure: an image Google refused by its rules names the image (unless
// the line before it named it already); anything else is worded by the error that stopped the step.
QString playStoreApplyUserMessage(bool failedAtImage, const QString &failedItem, std::exception_ptr underlying,
                                  bool itemNamed = false) {
    try {
        std::rethrow_exception(underlying);
    } catch (const PlayAPIError &api) {
        if (failedAtImage && api.kind() == PlayAPIError::Kind::api && api.status() == 400 &&
            !api.apiMessage().toLower().contains(QLatin1String("changesnotsentforreview"))) {
            if (itemNamed)
                return PlayStoreClientTexts::tr("Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · "
                                                "형식 · 용량)을 확인하세요.");
            return PlayStoreClientTexts::tr("%1: Google Play 가 이 이미지를 받지 않았습니다. 종류의 규격(크기 · 비율 · "
                                            "형식 · 용량)을 확인하세요.")
                .arg(failedItem);
        }
        return PlayAPI::userMessage(api);
    } catch (const std::exception &other) {
        return PlayAPI::userMessage(other);
    } catch (...) {
    }
    return PlayStoreClientTexts::tr("Google Play 작업을 마치지 못했습니다.");
}

QString playStoreApplyDescription(const QStringList &applied, const QString &failedItem, std::exception_ptr underlying,
                                  bool failedAtImage) {
    // Nothing of a failed apply is committed: what went into the edit is named as sent, never as
    // applied, and the sentence says that none of it reached the store.
    const QString first =
        applied.isEmpty()
            ? PlayStoreClientTexts::tr("%1 적용하지 못했습니다.")
                  .arg(TextRules::withParticle(failedItem, TextRules::Particle::at))
            : PlayStoreClientTexts::tr("편집에 보낸 언어: %1 · 실패: %2 · 커밋하지 않아 Google Play 에는 아무것도 "
                                       "반영되지 않았습니다.")
                  .arg(applied.join(QStringLiteral(" · ")), failedItem);
    return first + QLatin1Char('\n') + playStoreApplyUserMessage(failedAtImage, failedItem, std::move(underlying), true);
}

} // namespace

PlayStoreApplyError::PlayStoreApplyError(QStringList appliedLanguages, QString failedItem, std::exception_ptr underlying,
                                         bool failedAtImage)
    : DovenrikError(playStoreApplyDescription(appliedLanguages, failedItem, underlying, failedAtImage)),
      m_applied(std::move(appliedLanguages)), m_failedItem(std::move(failedItem)), m_underlying(std::move(underlying)),
      m_failedAtImage(failedAtImage) {}

namespace PlayAPI {

InputError InputError::missingPackage() {
    return InputError(Kind::missingPackage,
                      PlayStoreClientTexts::tr("패키지 이름이 비어 있습니다. 화면 위의 패키지 이름 칸을 채우세요."));
}
InputError InputError::missingTrackName() {
    return InputError(Kind::missingTrackName, PlayStoreClientTexts::tr("새 비공개 테스트 트랙 이름을 입력하세요."));
}

QString apiErrorMessage(const PlayAPIError &error) {
    switch (error.kind()) {
    case PlayAPIError::Kind::decoding:
        return PlayStoreClientTexts::tr("Google Play 응답을 해석하지 못했습니다. 잠시 뒤 다시 시도하세요.");
    case PlayAPIError::Kind::trackNotFound:
        return error.available().isEmpty()
                   ? PlayStoreClientTexts::tr("이 트랙을 찾지 못했습니다. Play Console 에서 트랙 이름을 확인하세요.")
                   : PlayStoreClientTexts::tr("이 트랙을 찾지 못했습니다. Play 에 있는 트랙 중에서 고르세요.");
    case PlayAPIError::Kind::cancelled:
        return PlayStoreClientTexts::tr("Google Play 작업을 취소했습니다.");
    case PlayAPIError::Kind::api:
        break;
    }
    const int code = error.status();
    const QString lowered = error.apiMessage().toLower();
    if (code == 400 && lowered.contains(QLatin1String("changesnotsentforreview"))) {
        if (lowered.contains(QLatin1String("must not be set")))
            return PlayStoreClientTexts::tr(
                "Google Play 가 이 앱의 변경은 바로 검토로 보내므로, 검토에 보내지 않는 커밋은 받지 "
                "않습니다. Play 설정의 「심사 자동 제출 안 함」 을 끄고 다시 하세요.");
        return PlayStoreClientTexts::tr(
            "Google Play 가 지금은 검토로 자동으로 보내지 않습니다. Play Console 「게시 개요」 에서 "
            "「검토를 위해 전송」 을 누르세요 (거부된 업데이트가 있을 때 등).");
    }
    // The request's own advice when it gave one (a 409 means something else for each), else the
    // hint table's.
    if (const auto &hint = error.hint())
        return *hint;
    if (const auto concurrency = concurrencyMessage(code, error.statusText(), error.apiMessage()))
        return *concurrency;
    switch (code) {
    case 400:
        return PlayStoreClientTexts::tr("Google Play 가 이 변경을 받지 않았습니다. 값의 형식과 글자 수를 확인하세요.");
    case 401:
        return PlayStoreClientTexts::tr(
            "액세스 토큰이 만료되었거나 유효하지 않습니다. 서비스 계정 키를 확인하고 다시 시도하세요.");
    case 403:
        return PlayStoreClientTexts::tr(
            "이 앱에 대한 권한이 없습니다. Play Console 의 사용자 및 권한에서 서비스 계정을 확인하세요.");
    case 404:
        return PlayStoreClientTexts::tr(
            "요청한 항목을 Play 에서 찾을 수 없습니다. 패키지 이름과 편집 세션을 다시 확인하세요.");
    case 429:
        return PlayStoreClientTexts::tr("요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.");
    default:
        break;
    }
    if (code >= 500 && code <= 599)
        return PlayStoreClientTexts::tr("Google Play 서버에 문제가 있습니다. 잠시 뒤 다시 시도하세요.");
    return PlayStoreClientTexts::tr("Google Play 가 이 작업을 거절했습니다.");
}

QString sessionErrorMessage(const SessionError &error) {
    // The error's own text speaks of the publisher's upload; the window says what it did.
    switch (error.kind()) {
    case SessionError::Kind::editExpired:
        return PlayStoreClientTexts::tr("Play 편집 세션이 만료되었습니다 (만료 %1). 처음부터 다시 시도하세요.")
            .arg(logTimestamp(error.expiredAt()));
    case SessionError::Kind::commitUnknown:
        return PlayStoreClientTexts::tr(
            "Google Play 커밋 결과를 확인하지 못했습니다. 반영되었을 수 있으니 Play Console 에서 확인하세요.");
    case SessionError::Kind::gateBusy:
        break;
    }
    return PlayStoreClientTexts::tr("다른 Play 작업이 편집 세션을 쓰는 중입니다. 끝난 뒤 다시 시도하세요.");
}

QString networkErrorMessage(const WebRequest::WebError &error) {
    using Kind = WebRequest::WebError::Kind;
    if (error.kind() == Kind::cancelled) return PlayStoreClientTexts::tr("Google Play 작업을 취소했습니다.");
    if (error.kind() == Kind::timedOut)
        return PlayStoreClientTexts::tr("Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.");
    if (error.isNotConnected())
        return PlayStoreClientTexts::tr("인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.");
    if (error.kind() == Kind::transport) {
        switch (error.networkError()) {
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ConnectionRefusedError:
            return PlayStoreClientTexts::tr("인터넷에 연결할 수 없습니다. 연결을 확인한 뒤 다시 시도하세요.");
        case QNetworkReply::TimeoutError:
            return PlayStoreClientTexts::tr("Google Play 응답이 늦습니다. 잠시 뒤 다시 시도하세요.");
        case QNetworkReply::OperationCanceledError:
            return PlayStoreClientTexts::tr("Google Play 작업을 취소했습니다.");
        default:
            break;
        }
    }
    return PlayStoreClientTexts::tr("네트워크 오류가 발생했습니다. 다시 시도하세요.");
}

QString userMessage(const std::exception &error) {
    if (const auto *apply = dynamic_cast<const PlayStoreApplyError *>(&error))
        return playStoreApplyUserMessage(apply->failedAtImage(), apply->failedItem(), apply->underlying());
    if (dynamic_cast<const CancellationError *>(&error))
        return PlayStoreClientTexts::tr("Google Play 작업을 취소했습니다.");
    if (const auto *api = dynamic_cast<const PlayAPIError *>(&error))
        return apiErrorMessage(*api);
    if (const auto *session = dynamic_cast<const SessionError *>(&error))
        return sessionErrorMessage(*session);
    if (dynamic_cast<const InputError *>(&error) || dynamic_cast<const PlayPublisher::InputError *>(&error))
        return DovenrikError::describe(error);
    if (const auto *web = dynamic_cast<const WebRequest::WebError *>(&error))
        return networkErrorMessage(*web);
    if (const auto *token = dynamic_cast<const GoogleOAuthTokenProvider::TokenError *>(&error)) {
        if (token->kind() == GoogleOAuthTokenProvider::TokenError::Kind::invalidGrant)
            return PlayStoreClientTexts::tr("Google 계정 인증에 실패했습니다. ") + GoogleOAuthTokenProvider::clockAdvice();
        return PlayStoreClientTexts::tr("Google 계정 인증에 실패했습니다. 서비스 계정 키를 확인하세요.");
    }
    if (dynamic_cast<const RS256::KeyError *>(&error) || dynamic_cast<const GoogleServiceAccount::LoadError *>(&error))
        return DovenrikError::describe(error);
    return PlayStoreClientTexts::tr("Google Play 작업을 마치지 못했습니다.");
}

QString userMessage(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return userMessage(error);
    } catch (...) {
    }
    return userMessage(std::runtime_error("unknown failure"));
}

} // namespace PlayAPI
