#pragma once

#include <QByteArray>

// Private keys made for a test run, in the armours the key files of the two stores use.
namespace TestKeys {

struct Rsa {
    QByteArray pkcs8Pem;  // "-----BEGIN PRIVATE KEY-----", as in a service-account JSON
    QByteArray pkcs1Pem;  // "-----BEGIN RSA PRIVATE KEY-----"
    QByteArray publicPem; // for checking signatures
};
// One 2048-bit key per process (making one takes a moment).
const Rsa &rsa();

struct Ec {
    QByteArray pkcs8Pem; // as in an App Store Connect .p8 file
    QByteArray publicPem;
};
const Ec &p256();
// A key on another curve, for refusal tests.
QByteArray p384Pkcs8Pem();

// Keys as the openssl command line writes them, made once per process in a folder of its own.
struct CommandLineKeys {
    QByteArray rsaPkcs8;       // openssl genpkey -algorithm RSA: "-----BEGIN PRIVATE KEY-----"
    QByteArray rsaPkcs1;       // openssl rsa -traditional: "-----BEGIN RSA PRIVATE KEY-----"
    QByteArray rsaPublic;      // openssl pkey -pubout
    QByteArray ecPkcs8;        // openssl genpkey -algorithm EC, P-256
    QByteArray ed25519Pkcs8;   // openssl genpkey -algorithm ED25519
    QByteArray encryptedPkcs8; // genpkey with -aes-256-cbc: "-----BEGIN ENCRYPTED PRIVATE KEY-----"
    QByteArray encryptedPkcs1; // rsa -traditional -aes256: "Proc-Type: 4,ENCRYPTED"
    QByteArray rsa512Pkcs8;    // genpkey -algorithm RSA with 512 and 1024 bits: shorter than Google's keys
    QByteArray rsa1024Pkcs8;
};
const CommandLineKeys &commandLine();

// RS256 check of a signature with a public key PEM.
bool verifyRs256(const QByteArray &message, const QByteArray &signature, const QByteArray &publicPem);

} // namespace TestKeys
