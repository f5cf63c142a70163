#pragma once

#include "base/DovenrikError.h"

#include <QByteArray>

// ECDSA on the P-256 curve with SHA-256, the signature of ES256 web tokens.
namespace EcdsaP256 {

class SigningError : public DovenrikError {
public:
    using DovenrikError::DovenrikError;
};

// Signs message with the private key of a PEM text (PKCS#8 or SEC1 armour). The signature is the
// raw 64-byte form a web token carries: r then s, each 32 bytes big-endian. Throws SigningError
// when the text holds no P-256 private key or the signing fails.
QByteArray sign(const QByteArray &message, const QByteArray &pem);

// Checks a raw 64-byte signature against the public key of a PEM text (public or private).
bool verify(const QByteArray &message, const QByteArray &signature, const QByteArray &pem);

} // namespace EcdsaP256
