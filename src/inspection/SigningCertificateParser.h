#pragma once

#include "inspection/AndroidArtifactDetails.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>

// Turns the console output of apksigner ("verify --print-certs[-pem] -v") and keytool
// ("-printcert -jarfile") into signing certificates. Unrecognised lines are skipped; nothing
// here fails.
namespace AndroidArtifactAnalyzer {

QList<AndroidArtifactDetails::Certificate> parseApksignerCertificates(const QString &output);
QList<AndroidArtifactDetails::Certificate> parseKeytoolCertificates(const QString &output);

struct SignerLine {
    QString key; // "#1" or "(minSdkVersion=…, maxSdkVersion=…)"
    QString rest;
    std::optional<QString> sdkRange;
};
std::optional<SignerLine> splitSignerLine(const QString &line);

struct Validity {
    std::optional<QDateTime> notBefore;
    std::optional<QDateTime> notAfter;
};
std::optional<Validity> certificateValidity(const QByteArray &der);
// "Mon Jan 01 09:00:00 KST 2024"; the zone abbreviation decides the offset.
std::optional<QDateTime> parseKeytoolDate(const QString &text);

} // namespace AndroidArtifactAnalyzer
