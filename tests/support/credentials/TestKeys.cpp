#include "support/credentials/TestKeys.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace TestKeys {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

QByteArray bioText(BIO *bio) {
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<int>(length));
}

QByteArray encode(EVP_PKEY *key, int selection, const char *structure) {
    std::unique_ptr<OSSL_ENCODER_CTX, decltype(&OSSL_ENCODER_CTX_free)> context(
        OSSL_ENCODER_CTX_new_for_pkey(key, selection, "PEM", structure, nullptr), &OSSL_ENCODER_CTX_free);
    unsigned char *data = nullptr;
    size_t length = 0;
    if (!context || OSSL_ENCODER_to_data(context.get(), &data, &length) != 1)
        return {};
    QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(length));
    OPENSSL_free(data);
    return text;
}

QByteArray privatePkcs8(EVP_PKEY *key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio.get());
}

QByteArray publicPem(EVP_PKEY *key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), key);
    return bioText(bio.get());
}

// Runs openssl in folder and gives the file it wrote.
QByteArray opensslWrote(const QTemporaryDir &folder, const QStringList &arguments, const char *output) {
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments + QStringList{QStringLiteral("-out"), QString::fromLatin1(output)});
    const bool finished = process.waitForFinished(120'000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << arguments.join(QLatin1Char(' ')).toStdString() << ": " << process.readAllStandardError().toStdString();
    QFile file(folder.filePath(QString::fromLatin1(output)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

const CommandLineKeys &commandLine() {
    static const CommandLineKeys keys = [] {
        QTemporaryDir folder;
        const auto args = [](const char *line) { return QString::fromLatin1(line).split(QLatin1Char(' ')); };
        CommandLineKeys made;
        made.rsaPkcs8 = opensslWrote(folder, args("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048"), "rsa8.pem");
        made.rsaPkcs1 = opensslWrote(folder, args("rsa -in rsa8.pem -traditional"), "rsa1.pem");
        made.rsaPublic = opensslWrote(folder, args("pkey -in rsa8.pem -pubout"), "public.pem");
        made.ecPkcs8 = opensslWrote(folder, args("genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256"), "ec.pem");
        made.ed25519Pkcs8 = opensslWrote(folder, args("genpkey -algorithm ED25519"), "ed25519.pem");
        made.encryptedPkcs8 = opensslWrote(
            folder, args("pkey -in rsa8.pem -aes-256-cbc -passout pass:secret"), "encrypted8.pem");
        made.encryptedPkcs1 = opensslWrote(
            folder, args("rsa -in rsa8.pem -traditional -aes256 -passout pass:secret"), "encrypted1.pem");
        made.rsa512Pkcs8 = opensslWrote(folder, args("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:512"), "rsa512.pem");
        made.rsa1024Pkcs8 = opensslWrote(folder, args("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024"), "rsa1024.pem");
        return made;
    }();
    return keys;
}

const Rsa &rsa() {
    static const Rsa keys = [] {
        Key key(EVP_RSA_gen(2048), &EVP_PKEY_free);
        return Rsa{privatePkcs8(key.get()), encode(key.get(), OSSL_KEYMGMT_SELECT_KEYPAIR, "type-specific"),
                   publicPem(key.get())};
    }();
    return keys;
}

const Ec &p256() {
    static const Ec keys = [] {
        Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        return Ec{privatePkcs8(key.get()), publicPem(key.get())};
    }();
    return keys;
}

QByteArray p384Pkcs8Pem() {
    Key key(EVP_EC_gen("P-384"), &EVP_PKEY_free);
    return privatePkcs8(key.get());
}

bool verifyRs256(const QByteArray &message, const QByteArray &signature, const QByteArray &pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())), &BIO_free);
    Key key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(message.constData()), message.size()) == 1;
}

} // namespace TestKeys
