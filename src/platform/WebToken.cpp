#include "platform/WebToken.h"

namespace WebToken {

QString base64URL(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString assemble(const QByteArray &header, const QByteArray &claims,
                 const std::function<QByteArray(const QByteArray &signingInput)> &sign) {
    const QString signingInput = base64URL(header) + QLatin1Char('.') + base64URL(claims);
    return signingInput + QLatin1Char('.') + base64URL(sign(signingInput.toLatin1()));
}

} // namespace WebToken
