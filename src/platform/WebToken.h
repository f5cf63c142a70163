#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Signed web tokens (JWT) as both stores take them: the Google service-account assertion (RS256)
// and the App Store Connect token (ES256) differ only in their header, claims and signature.
namespace WebToken {

// Base64 with the URL alphabet ("-" and "_") and no "=" padding.
QString base64URL(const QByteArray &bytes);

// header.claims.signature, each part base64url-encoded; sign receives the signing input (the
// first two parts joined with ".") and returns the raw signature.
QString assemble(const QByteArray &header, const QByteArray &claims,
                 const std::function<QByteArray(const QByteArray &signingInput)> &sign);

} // namespace WebToken
