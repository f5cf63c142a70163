#include "credentials/RS256.h"

#include "base/TextRules.h"
#include "platform/TextLines.h"

#include <QCoreApplication>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace RS256 {
namespace {

struct RS256Texts {
    Q_DECLARE_TR_FUNCTIONS(RS256)
};

// 1.2.840.113549.1.1.1 rsaEncryption, as DER (tag, length, value).
const QByteArray rsaEncryptionOID = QByteArray::fromHex("06092A864886F70D010101");

int bitLength(quint8 byte) {
    int bits = 0;
    while (byte) {
        ++bits;
        byte >>= 1;
    }
    return bits;
}

} // namespace

KeyError KeyError::malformedDER(const QString &detail) {
    return {Kind::malformedDER, detail, RS256Texts::tr("개인 키의 DER 구조가 올바르지 않습니다 (%1).").arg(detail)};
}
KeyError KeyError::securityFailure(const QString &detail) {
    return {Kind::securityFailure, detail, RS256Texts::tr("개인 키를 불러오지 못했습니다: %1").arg(detail)};
}
KeyError KeyError::invalidPEM() {
    return {
        Kind::invalidPEM,
        {},
        RS256Texts::tr("개인 키 PEM을 해석하지 못했습니다. 서비스 계정 JSON 키 파일의 private_key 값을 확인하세요.")};
}
KeyError KeyError::notRSA() {
    return {
        Kind::notRSA, {}, RS256Texts::tr("RSA 키가 아닙니다. Google 서비스 계정 키는 rsaEncryption 키여야 합니다.")};
}

DERCursor::Element DERCursor::readElement() {
    const qsizetype remaining = bytes.size() - position;
    if (remaining < 2)
        throw KeyError::malformedDER(QStringLiteral("eof"));
    const auto at = [this](qsizetype i) { return static_cast<quint8>(bytes.at(i)); };
    const quint8 tag = at(position);
    const quint8 first = at(position + 1);
    qsizetype headerLength = 2;
    quint64 length = first;
    if (first >= 0x80) {
        const int count = first & 0x7F;
        // The indefinite form (0x80) and lengths beyond four bytes are not DER for a key.
        if (count < 1 || count > 4 || remaining - 2 < count)
            throw KeyError::malformedDER(QStringLiteral("length"));
        length = 0;
        for (int i = 0; i < count; ++i)
            length = (length << 8) | at(position + 2 + i);
        headerLength += count;
    }
    if (length > static_cast<quint64>(remaining - headerLength))
        throw KeyError::malformedDER(QStringLiteral("truncated"));
    Element element{tag, bytes.mid(position + headerLength, static_cast<qsizetype>(length))};
    position += headerLength + static_cast<qsizetype>(length);
    return element;
}

QByteArray derFromPEM(const QString &pem) {
    QString text = pem;
    // A key pasted with its line breaks escaped still reads.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    QString joined;
    for (const QString &line : TextLines::split(text)) {
        const QString trimmed = TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs);
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("-----")))
            continue;
        joined += trimmed;
    }
    if (joined.isEmpty())
        throw KeyError::invalidPEM();
    // Characters outside the Base64 alphabet are skipped, as the armour's decoders do.
    const QByteArray der = QByteArray::fromBase64(joined.toLatin1());
    if (der.isEmpty())
        throw KeyError::invalidPEM();
    return der;
}

QByteArray pkcs1FromPKCS8(const QByteArray &der) {
    DERCursor outer(der);
    const DERCursor::Element sequence = outer.readElement();
    if (sequence.tag != 0x30)
        throw KeyError::malformedDER(QStringLiteral("outer SEQUENCE"));
    DERCursor inner(sequence.content);
    if (inner.readElement().tag != 0x02)
        throw KeyError::malformedDER(QStringLiteral("version INTEGER"));
    const DERCursor::Element next = inner.readElement();
    if (next.tag == 0x02)
        return der; // already PKCS#1: version, then the modulus
    if (next.tag != 0x30)
        throw KeyError::malformedDER(QStringLiteral("AlgorithmIdentifier"));
    if (!next.content.startsWith(rsaEncryptionOID))
        throw KeyError::notRSA();
    const DERCursor::Element key = inner.readElement();
    if (key.tag != 0x04)
        throw KeyError::malformedDER(QStringLiteral("privateKey OCTET STRING"));
    return key.content;
}

std::optional<int> modulusBitCount(const QByteArray &pkcs1) {
    try {
        DERCursor outer(pkcs1);
        const DERCursor::Element sequence = outer.readElement();
        if (sequence.tag != 0x30)
            return std::nullopt;
        DERCursor inner(sequence.content);
        if (inner.readElement().tag != 0x02)
            return std::nullopt;
        const DERCursor::Element modulus = inner.readElement();
        if (modulus.tag != 0x02)
            return std::nullopt;
        qsizetype start = 0;
        while (start < modulus.content.size() && modulus.content.at(start) == '\0')
            ++start;
        if (start == modulus.content.size())
            return std::nullopt;
        const qsizetype k = modulus.content.size() - start;
        return static_cast<int>(8 * (k - 1)) + bitLength(static_cast<quint8>(modulus.content.at(start)));
    } catch (const KeyError &) {
        return std::nullopt;
    }
}

PrivateKey makePrivateKey(const QString &pem) {
    const QByteArray pkcs1 = pkcs1FromPKCS8(derFromPEM(pem));
    ERR_clear_error();
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(pkcs1.constData());
    EVP_PKEY *key = d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(pkcs1.size()));
    if (!key)
        throw KeyError::securityFailure(securityErrorText());
    // The size the reader counted must be the key's: a key the library reads differently from
    // our own reader is not used.
    if (const auto bits = modulusBitCount(pkcs1); bits && *bits != EVP_PKEY_get_bits(key)) {
        EVP_PKEY_free(key);
        throw KeyError::securityFailure(securityErrorText());
    }
    return PrivateKey(key, &EVP_PKEY_free);
}

QByteArray sign(const QByteArray &message, const PrivateKey &key) {
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        throw KeyError::securityFailure(RS256Texts::tr("이 키는 RS256 서명을 지원하지 않습니다."));
    ERR_clear_error();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t length = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(message.constData());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, data, message.size()) != 1)
        throw KeyError::securityFailure(securityErrorText());
    QByteArray signature(static_cast<qsizetype>(length), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length, data,
                       message.size()) != 1)
        throw KeyError::securityFailure(securityErrorText());
    signature.resize(static_cast<qsizetype>(length));
    return signature;
}

QString base64URL(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString securityErrorText() {
    const unsigned long code = ERR_get_error();
    if (code == 0) return RS256Texts::tr("알 수 없는 Security 오류");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace RS256
