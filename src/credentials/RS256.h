#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

// The RSA key of Google service-account tokens, read by OpenSSL's own PEM and key decoders
// (PKCS#8 "PRIVATE KEY" and the traditional "RSA PRIVATE KEY"), and RSASSA-PKCS1-v1_5 SHA-256
// signatures with it.
namespace RS256 {

class KeyError : public DovenrikError {
public:
    enum class Kind { malformedDER, securityFailure, invalidPEM, notRSA, encrypted, tooShort, severalKeys, textAfterKey };
    // The armour holds bytes that are no private key the library can read; detail is its reason.
    static KeyError malformedDER(const QString &detail);
    static KeyError securityFailure(const QString &detail);
    static KeyError invalidPEM();
    static KeyError notRSA();
    static KeyError encrypted();
    // An RSA key of fewer bits than Google issues.
    static KeyError tooShort(int bits);
    static KeyError severalKeys();
    static KeyError textAfterKey();
    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }

private:
    KeyError(Kind kind, QString detail, QString message)
        : DovenrikError(std::move(message)), m_kind(kind), m_detail(std::move(detail)) {}
    Kind m_kind;
    QString m_detail;
};

using PrivateKey = std::shared_ptr<EVP_PKEY>;

// The RSA private key of a PEM text; line breaks written as "\n" (as a key pasted out of the JSON
// file has them) read as line breaks. A key locked with a passphrase is refused, never asked for;
// so are a key shorter than Google's 2048 bits, a text holding more than one key, and text after
// the key's END line: such a file was made by hand or damaged, and would otherwise be found out
// only when Google refused what it signed.
PrivateKey makePrivateKey(const QString &pem);
QByteArray sign(const QByteArray &message, const PrivateKey &key);
// The crypto library's latest error text, or a fixed text when it has none.
QString securityErrorText();

} // namespace RS256
