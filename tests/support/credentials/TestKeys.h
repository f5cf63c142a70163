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

// RS256 check of a signature with a public key PEM.
bool verifyRs256(const QByteArray &message, const QByteArray &signature, const QByteArray &publicPem);

} // namespace TestKeys
