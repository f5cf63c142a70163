#include "provisioning/ProfileCertificate.h"

#include "base/DateText.h"

std::optional<ProfileCertificate> ProfileCertificate::fromDer(const QByteArray &der) {
    const auto values = CertificateValues::fromDer(der);
    if (!values)
        return std::nullopt;
    ProfileCertificate certificate;
    certificate.summary = values->commonName.value_or(QString());
    certificate.sha1 = values->sha1;
    certificate.sha256 = CertificateValues::sha256Hex(der);
    certificate.notAfter = values->notAfter;
    certificate.serial = values->serial.value_or(QString());
    return certificate;
}

QString ProfileCertificate::expiryText() const {
    return notAfter ? DateText::day(*notAfter) : QStringLiteral("—");
}
