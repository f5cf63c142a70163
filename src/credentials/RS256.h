#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

// The RSA toolkit of Google service-account tokens: PEM to DER, a DER reader that knows exactly
// the shapes of an RSA private key (PKCS#8 around PKCS#1), and RSASSA-PKCS1-v1_5 SHA-256
// signatures. No general ASN.1 parser: the reader's error texts name the shape that failed.
namespace RS256 {

class KeyError : public DovenrikError {
public:
    enum class Kind { malformedDER, securityFailure, invalidPEM, notRSA };
    static KeyError malformedDER(const QString &detail);
    static KeyError securityFailure(const QString &detail);
    static KeyError invalidPEM();
    static KeyError notRSA();
    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }

private:
    KeyError(Kind kind, QString detail, QString message)
        : DovenrikError(std::move(message)), m_kind(kind), m_detail(std::move(detail)) {}
    Kind m_kind;
    QString m_detail;
};

// Reads one DER element at a time; every length is checked against what remains.
struct DERCursor {
    struct Element {
        quint8 tag = 0;
        QByteArray content;
    };
    QByteArray bytes;
    qsizetype position = 0;

    explicit DERCursor(QByteArray data) : bytes(std::move(data)) {}
    Element readElement();
};

using PrivateKey = std::shared_ptr<EVP_PKEY>;

QByteArray derFromPEM(const QString &pem);
QByteArray pkcs1FromPKCS8(const QByteArray &der);
std::optional<int> modulusBitCount(const QByteArray &pkcs1);
PrivateKey makePrivateKey(const QString &pem);
QByteArray sign(const QByteArray &message, const PrivateKey &key);
QString base64URL(const QByteArray &bytes);
// The crypto library's latest error text, or a fixed text when it has none.
QString securityErrorText();

} // namespace RS256
