#include "platform/EcdsaP256.h"

#include <QCoreApplication>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace EcdsaP256 {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("EcdsaP256", text); }

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

void freeOpenssl(unsigned char *bytes) { OPENSSL_free(bytes); }

bool isP256(EVP_PKEY *key) {
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_EC)
        return false;
    char group[64] = {};
    size_t length = 0;
    if (EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group, &length) != 1)
        return false;
    return QByteArray(group, static_cast<int>(length)) == "prime256v1";
}

Key readKey(const QByteArray &pem, bool privateOnly) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), &BIO_free);
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key && !privateOnly) {
        std::unique_ptr<BIO, decltype(&BIO_free)> again(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())),
                                                       &BIO_free);
        key.reset(again ? PEM_read_bio_PUBKEY(again.get(), nullptr, nullptr, nullptr) : nullptr);
    }
    if (key && !isP256(key.get()))
        key.reset();
    return key;
}

} // namespace

QByteArray sign(const QByteArray &message, const QByteArray &pem) {
    Key key = readKey(pem, true);
    if (!key)
        throw SigningError(tr("P-256 개인 키를 읽지 못했습니다."));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t derLength = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &derLength,
                       reinterpret_cast<const unsigned char *>(message.constData()), message.size()) != 1)
        throw SigningError(tr("ES256 서명을 만들지 못했습니다."));
    QByteArray der(static_cast<qsizetype>(derLength), '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(der.data()), &derLength,
                       reinterpret_cast<const unsigned char *>(message.constData()), message.size()) != 1)
        throw SigningError(tr("ES256 서명을 만들지 못했습니다."));
    const unsigned char *cursor = reinterpret_cast<const unsigned char *>(der.constData());
    std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> parsed(
        d2i_ECDSA_SIG(nullptr, &cursor, static_cast<long>(derLength)), &ECDSA_SIG_free);
    if (!parsed)
        throw SigningError(tr("ES256 서명을 만들지 못했습니다."));
    QByteArray raw(64, '\0');
    if (BN_bn2binpad(ECDSA_SIG_get0_r(parsed.get()), reinterpret_cast<unsigned char *>(raw.data()), 32) != 32 ||
        BN_bn2binpad(ECDSA_SIG_get0_s(parsed.get()), reinterpret_cast<unsigned char *>(raw.data()) + 32, 32) != 32)
        throw SigningError(tr("ES256 서명을 만들지 못했습니다."));
    return raw;
}

bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &pem) {
    if (signature.size() != 64)
        return false;
    Key key = readKey(pem, false);
    if (!key)
        return false;
    std::unique_ptr<ECDSA_SIG, decltype(&ECDSA_SIG_free)> parsed(ECDSA_SIG_new(), &ECDSA_SIG_free);
    BIGNUM *r = BN_bin2bn(reinterpret_cast<const unsigned char *>(signature.constData()), 32, nullptr);
    BIGNUM *s = BN_bin2bn(reinterpret_cast<const unsigned char *>(signature.constData()) + 32, 32, nullptr);
    if (!parsed || !r || !s || ECDSA_SIG_set0(parsed.get(), r, s) != 1) {
        BN_free(r);
        BN_free(s);
        return false;
    }
    unsigned char *der = nullptr;
    const int derLength = i2d_ECDSA_SIG(parsed.get(), &der);
    if (derLength <= 0)
        return false;
    std::unique_ptr<unsigned char, decltype(&freeOpenssl)> derOwner(der, &freeOpenssl);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), der, static_cast<size_t>(derLength),
                            reinterpret_cast<const unsigned char *>(message.constData()), message.size()) == 1;
}

} // namespace EcdsaP256
