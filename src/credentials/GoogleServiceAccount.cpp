#include "credentials/GoogleServiceAccount.h"

#include "base/TextRules.h"
#include "platform/JsonReader.h"

#include <QCoreApplication>
#include <QJsonDocument>

// A key that cannot be used ends a Play upload, whose record words the reason when shown; each
// text names its context, as lupdate files a member function's text under its class.
GoogleServiceAccount::LoadError GoogleServiceAccount::LoadError::unreadable(const QString &detail) {
    const char *text = QT_TRANSLATE_NOOP("GoogleServiceAccount", "서비스 계정 키 파일을 읽지 못했습니다: %1");
    return {Kind::unreadable, detail,
            StoredText::translated("GoogleServiceAccount", text).arg(StoredText::outside(detail))};
}
GoogleServiceAccount::LoadError GoogleServiceAccount::LoadError::notServiceAccount(const QString &type) {
    const char *text = QT_TRANSLATE_NOOP("GoogleServiceAccount",
                                         "서비스 계정 키 파일이 아닙니다 (type: %1). Google Cloud 콘솔 > 서비스 계정 > "
                                         "키에서 JSON 키를 만들어 선택하세요.");
    return {Kind::notServiceAccount, type,
            StoredText::translated("GoogleServiceAccount", text).arg(StoredText::outside(type))};
}
GoogleServiceAccount::LoadError GoogleServiceAccount::LoadError::missingField(const QString &name) {
    const char *text = QT_TRANSLATE_NOOP("GoogleServiceAccount", "서비스 계정 키 파일에 %1 항목이 없습니다.");
    return {Kind::missingField, name,
            StoredText::translated("GoogleServiceAccount", text).arg(StoredText::outside(name))};
}
GoogleServiceAccount::LoadError GoogleServiceAccount::LoadError::notJSON() {
    const char *text =
        QT_TRANSLATE_NOOP("GoogleServiceAccount", "서비스 계정 키 파일이 JSON 형식이 아닙니다. Google Cloud "
                                                  "콘솔에서 내려받은 JSON 키 파일을 선택하세요.");
    return {Kind::notJSON, {}, StoredText::translated("GoogleServiceAccount", text)};
}

GoogleServiceAccount GoogleServiceAccount::load(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw LoadError::notJSON();
    JsonReader r(doc.object());
    if (const std::optional<QString> type = r.lenientString(u"type"); type && *type != QLatin1String("service_account"))
        throw LoadError::notServiceAccount(*type);

    // Each field is an optional string: absent or null reads as empty, another type fails.
    GoogleServiceAccount account;
    r.readOptional(u"client_email", account.clientEmail);
    r.readOptional(u"private_key", account.privateKey);
    r.readOptional(u"private_key_id", account.privateKeyID);
    r.readOptional(u"project_id", account.projectID);
    r.readOptional(u"token_uri", account.tokenURI);
    if (!r.ok())
        throw LoadError::notJSON();
    if (account.tokenURI.isEmpty())
        account.tokenURI = defaultTokenURI();
    if (TextRules::trimmed(account.clientEmail, TextRules::TrimSet::whitespace).isEmpty())
        throw LoadError::missingField(QStringLiteral("client_email"));
    if (TextRules::trimmed(account.privateKey).isEmpty())
        throw LoadError::missingField(QStringLiteral("private_key"));
    return account;
}

QJsonObject GoogleServiceAccount::toJson() const {
    return {{QStringLiteral("client_email"), clientEmail},
            {QStringLiteral("private_key"), privateKey},
            {QStringLiteral("private_key_id"), privateKeyID},
            {QStringLiteral("project_id"), projectID},
            {QStringLiteral("token_uri"), tokenURI}};
}
