#include "credentials/RS256.h"

#include "base/TextRules.h"

#include "platform/TextLines.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <optional>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace RS256 {
namespace {

struct RS256Texts {
    Q_DECLARE_TR_FUNCTIONS(RS256)
};

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The passphrase callback: a key that asks for one is noted and refused. Without a callback of
// its own OpenSSL would prompt on the terminal.
int refusePassphrase(char *, int, int, void *asked) {
    *static_cast<bool *>(asked) = true;
    return -1;
}

// Line breaks escaped as "\n" restored, and spaces and tabs around each line dropped: a key pasted
// from the JSON file or indented in a text field still reads.
QByteArray armourText(const QString &pem) {
    QString text = pem;
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    QStringList lines;
    // Empty lines stay: a traditional encrypted key separates its headers from its body with one.
    for (const QString &line : TextLines::split(text, {TextLines::Ends::anyBreak, true, true})) {
        lines << TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs);
    }
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Whether the text holds PEM armour with something in it, as OpenSSL's PEM reader finds it.
bool hasArmour(const QByteArray &text) {
    Bio bio(BIO_new_mem_buf(text.constData(), static_cast<int>(text.size())), &BIO_free);
    char *name = nullptr, *header = nullptr;
    unsigned char *data = nullptr;
    long length = 0;
    const bool read = bio && PEM_read_bio(bio.get(), &name, &header, &data, &length) == 1;
    OPENSSL_free(name);
    OPENSSL_free(header);
    OPENSSL_clear_free(data, length > 0 ? static_cast<size_t>(length) : 0);
    return read && length > 0;
}

// Google issues service-account keys of this many bits.
constexpr int fewestKeyBits = 2048;

bool isPrivateKeyBlock(const char *name) {
    const QByteArray label(name);
    return label.endsWith("PRIVATE KEY");
}

// What follows the text's first private key block, or none when it holds none.
std::optional<QByteArray> afterFirstKeyBlock(const QByteArray &text) {
    Bio bio(BIO_new_mem_buf(text.constData(), static_cast<int>(text.size())), &BIO_free);
    std::optional<QByteArray> after;
    while (bio && !after) {
        char *name = nullptr, *header = nullptr;
        unsigned char *data = nullptr;
        long length = 0;
        if (PEM_read_bio(bio.get(), &name, &header, &data, &length) != 1)
            break;
        if (isPrivateKeyBlock(name)) {
            // The memory reader has moved past the block's END line; the rest is left.
            char *rest = nullptr;
            const long left = BIO_get_mem_data(bio.get(), &rest);
            after = QByteArray(rest, static_cast<qsizetype>(left));
        }
        OPENSSL_free(name);
        OPENSSL_free(header);
        OPENSSL_clear_free(data, length > 0 ? static_cast<size_t>(length) : 0);
    }
    // The reader's "no start line" at the end is no failure of ours.
    ERR_clear_error();
    return after;
}

// A key text has one key and ends with it.
void checkOneKeyAndNothingAfter(const QByteArray &text) {
    std::optional<QByteArray> after = afterFirstKeyBlock(text);
    const auto wipe = qScopeGuard([&after] {
        if (after)
            after->fill('\0');
    });
    if (!after)
        return;
    if (std::optional<QByteArray> second = afterFirstKeyBlock(*after)) {
        second->fill('\0');
        throw KeyError::severalKeys();
    }
    if (std::any_of(after->cbegin(), after->cend(), [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; }))
        throw KeyError::textAfterKey();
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
KeyError KeyError::encrypted() {
    return {Kind::encrypted, {},
            RS256Texts::tr("개인 키가 암호로 잠겨 있습니다. Google 이 내려준 서비스 계정 JSON 키 파일의 private_key 를 "
                           "그대로 쓰세요.")};
}

KeyError KeyError::tooShort(int bits) {
    return {Kind::tooShort, {},
            RS256Texts::tr("RSA 키가 %1비트뿐입니다. Google 서비스 계정 키는 %2비트 이상이어야 합니다. Google 이 내려준 "
                           "서비스 계정 JSON 키 파일의 private_key 를 그대로 쓰세요.")
                .arg(bits)
                .arg(fewestKeyBits)};
}
KeyError KeyError::severalKeys() {
    return {Kind::severalKeys, {},
            RS256Texts::tr("개인 키가 둘 이상 들어 있어 어느 키로 서명할지 정할 수 없습니다. Google 이 내려준 서비스 계정 "
                           "JSON 키 파일의 private_key 를 그대로 쓰세요.")};
}
KeyError KeyError::textAfterKey() {
    return {Kind::textAfterKey, {},
            RS256Texts::tr("개인 키의 END 줄 뒤에 다른 글이 있습니다. 키가 손상되었을 수 있으니 Google 이 내려준 서비스 "
                           "계정 JSON 키 파일의 private_key 를 그대로 쓰세요.")};
}

PrivateKey makePrivateKey(const QString &pem) {
    QByteArray text = armourText(pem);
    // The copy of the secret is not left behind in freed memory.
    const auto wipe = qScopeGuard([&text] { text.fill('\0'); });
    ERR_clear_error();
    bool askedForPassphrase = false;
    Bio bio(BIO_new_mem_buf(text.constData(), static_cast<int>(text.size())), &BIO_free);
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, &refusePassphrase, &askedForPassphrase) : nullptr;
    if (!key) {
        if (askedForPassphrase)
            throw KeyError::encrypted();
        const QString reason = securityErrorText();
        if (!hasArmour(text))
            throw KeyError::invalidPEM();
        throw KeyError::malformedDER(reason);
    }
    PrivateKey owned(key, &EVP_PKEY_free);
    checkOneKeyAndNothingAfter(text);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA)
        throw KeyError::notRSA();
    if (const int bits = EVP_PKEY_get_bits(key); bits < fewestKeyBits)
        throw KeyError::tooShort(bits);
    return owned;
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

QString securityErrorText() {
    // The last error is the library's summary of what failed ("unsupported", "nested asn1 error").
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    if (code == 0) return RS256Texts::tr("알 수 없는 Security 오류");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace RS256
