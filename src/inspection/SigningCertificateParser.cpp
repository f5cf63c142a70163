#include "inspection/SigningCertificateParser.h"

#include "inspection/ArtifactInspector.h"
#include "base/TextRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <openssl/asn1.h>
#include <openssl/x509.h>

#include <ctime>

namespace AndroidArtifactAnalyzer {

using Certificate = AndroidArtifactDetails::Certificate;

namespace {

QStringList trimmedLines(const QString &output) {
    QStringList lines;
    for (const QString &piece : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(TextRules::trimmed(piece, TextRules::TrimSet::whitespace));
    return lines;
}

std::optional<QDateTime> asn1Time(const ASN1_TIME *time) {
    if (!time)
        return std::nullopt;
    std::tm tm{};
    if (ASN1_TIME_to_tm(time, &tm) != 1)
        return std::nullopt;
    const QDate date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const QTime clock(tm.tm_hour, tm.tm_min, tm.tm_sec);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    return QDateTime(date, clock, Qt::UTC);
}

} // namespace

std::optional<SignerLine> splitSignerLine(const QString &line) {
    if (line.startsWith(QStringLiteral("Signer #"))) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '), 8);
        if (blank < 0)
            return std::nullopt;
        const QString digits = line.mid(8, blank - 8);
        if (!TextRules::strictInteger(digits, TextRules::IntegerSign::refused))
            return std::nullopt;
        return SignerLine{QStringLiteral("#") + digits, line.mid(blank + 1), std::nullopt};
    }
    if (line.startsWith(QStringLiteral("Signer ("))) {
        const qsizetype close = line.indexOf(QLatin1Char(')'));
        if (close < 0)
            return std::nullopt;
        const QString key = line.mid(7, close - 7 + 1);
        QString rest = line.mid(close + 1);
        qsizetype lead = 0;
        while (lead < rest.size() && rest.at(lead) == QLatin1Char(' '))
            ++lead;
        return SignerLine{key, rest.mid(lead), ArtifactInspector::sdkRangeText(key)};
    }
    return std::nullopt;
}

std::optional<Validity> certificateValidity(const QByteArray &der) {
    const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
    X509 *certificate = d2i_X509(nullptr, &p, der.size());
    if (!certificate)
        return std::nullopt;
    Validity validity{asn1Time(X509_get0_notBefore(certificate)), asn1Time(X509_get0_notAfter(certificate))};
    X509_free(certificate);
    return validity;
}

QList<Certificate> parseApksignerCertificates(const QString &output) {
    const QStringList lines = trimmedLines(output);
    QStringList keys;
    QHash<QString, Certificate> byKey;
    for (const QString &line : lines) {
        const std::optional<SignerLine> signer = splitSignerLine(line);
        if (!signer)
            continue;
        Certificate certificate = byKey.value(signer->key);
        if (signer->sdkRange)
            certificate.sdkRange = signer->sdkRange;
        const QString &rest = signer->rest;
        auto valueAfter = [&](const QString &prefix) {
            return TextRules::trimmed(rest.mid(prefix.size()), TextRules::TrimSet::whitespace);
        };
        static const QString dn = QStringLiteral("certificate DN:");
        static const QString sha256 = QStringLiteral("certificate SHA-256 digest:");
        static const QString sha1 = QStringLiteral("certificate SHA-1 digest:");
        static const QString md5 = QStringLiteral("certificate MD5 digest:");
        static const QString algorithm = QStringLiteral("key algorithm:");
        static const QString size = QStringLiteral("key size (bits):");
        if (rest.startsWith(dn))
            certificate.subject = valueAfter(dn);
        else if (rest.startsWith(sha256))
            certificate.sha256 = ArtifactInspector::hexDigitsOnly(valueAfter(sha256));
        else if (rest.startsWith(sha1))
            certificate.sha1 = ArtifactInspector::hexDigitsOnly(valueAfter(sha1));
        else if (rest.startsWith(md5))
            certificate.md5 = ArtifactInspector::hexDigitsOnly(valueAfter(md5));
        else if (rest.startsWith(algorithm))
            certificate.keyAlgorithm = valueAfter(algorithm);
        else if (rest.startsWith(size))
            certificate.keySize = TextRules::strictInteger(valueAfter(size));
        else
            continue;
        if (!keys.contains(signer->key))
            keys.append(signer->key);
        byKey.insert(signer->key, certificate);
    }

    QList<Certificate> certificates;
    for (const QString &key : keys) {
        const Certificate &c = byKey[key];
        if (!c.subject.isEmpty() || c.sha256)
            certificates.append(c);
    }

    // PEM blocks pair with the certificates by position only.
    QList<QByteArray> blocks;
    std::optional<QString> buffer;
    for (const QString &line : lines) {
        if (line == QStringLiteral("-----BEGIN CERTIFICATE-----")) {
            buffer = QString();
        } else if (line == QStringLiteral("-----END CERTIFICATE-----")) {
            if (buffer) {
                const auto decoded = QByteArray::fromBase64Encoding(buffer->toLatin1(),
                                                                    QByteArray::AbortOnBase64DecodingErrors);
                if (decoded && buffer->size() % 4 == 0)
                    blocks.append(*decoded);
                buffer.reset();
            }
        } else if (buffer) {
            buffer->append(line);
        }
    }
    for (qsizetype k = 0; k < certificates.size() && k < blocks.size(); ++k) {
        if (const auto validity = certificateValidity(blocks[k])) {
            certificates[k].validFrom = validity->notBefore;
            certificates[k].validUntil = validity->notAfter;
        }
    }
    return certificates;
}

std::optional<QDateTime> parseKeytoolDate(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([0-9]{2}) "
        "([0-9]{2}):([0-9]{2}):([0-9]{2}) ([A-Za-z]+(?:[+-][0-9]{1,2}(?::?[0-9]{2})?)?) ([0-9]{4})$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date(m.captured(8).toInt(), static_cast<int>(months.indexOf(m.captured(2))) + 1, m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Abbreviations Java prints for common zones; others are ambiguous and stay unread.
    static const QHash<QString, int> offsets = {
        {QStringLiteral("UTC"), 0},         {QStringLiteral("GMT"), 0},         {QStringLiteral("Z"), 0},
        {QStringLiteral("KST"), 9 * 3600},  {QStringLiteral("JST"), 9 * 3600},  {QStringLiteral("CST"), -6 * 3600},
        {QStringLiteral("CDT"), -5 * 3600}, {QStringLiteral("EST"), -5 * 3600}, {QStringLiteral("EDT"), -4 * 3600},
        {QStringLiteral("MST"), -7 * 3600}, {QStringLiteral("MDT"), -6 * 3600}, {QStringLiteral("PST"), -8 * 3600},
        {QStringLiteral("PDT"), -7 * 3600}, {QStringLiteral("CET"), 3600},      {QStringLiteral("CEST"), 7200},
        {QStringLiteral("BST"), 3600},      {QStringLiteral("HKT"), 8 * 3600},  {QStringLiteral("SGT"), 8 * 3600},
    };
    const QString zone = m.captured(7);
    int offset = 0;
    if (offsets.contains(zone)) {
        offset = offsets.value(zone);
    } else {
        static const QRegularExpression gmt(QStringLiteral("^GMT([+-])([0-9]{1,2}):?([0-9]{2})?$"));
        const QRegularExpressionMatch g = gmt.match(zone);
        if (!g.hasMatch())
            return std::nullopt;
        offset = (g.captured(2).toInt() * 3600 + g.captured(3).toInt() * 60) * (g.captured(1) == QStringLiteral("-") ? -1 : 1);
    }
    return QDateTime(date, time, QTimeZone(offset)).toUTC();
}

QList<Certificate> parseKeytoolCertificates(const QString &output) {
    QList<Certificate> result;
    std::optional<Certificate> current;
    int headings = 0;
    auto finish = [&] {
        if (current && !current->subject.isEmpty())
            result.append(*current);
        current.reset();
    };
    for (const QString &line : trimmedLines(output)) {
        if (line.startsWith(QStringLiteral("Signer #"))) {
            finish();
            headings = 0;
            continue;
        }
        if (line.startsWith(QStringLiteral("Certificate #"))) {
            ++headings;
            continue;
        }
        if (headings >= 2)
            continue;
        static const QString owner = QStringLiteral("Owner:");
        static const QString sha256 = QStringLiteral("SHA256:");
        static const QString sha1 = QStringLiteral("SHA1:");
        static const QString algorithm = QStringLiteral("Subject Public Key Algorithm:");
        static const QString from = QStringLiteral("Valid from:");
        static const QString until = QStringLiteral(" until: ");
        auto rest = [&](const QString &prefix) { return line.mid(prefix.size()); };
        if (line.startsWith(owner)) {
            if (!current) {
                current = Certificate();
                current->subject = TextRules::trimmed(rest(owner), TextRules::TrimSet::whitespace);
            }
        } else if (line.startsWith(sha256)) {
            if (current)
                current->sha256 = ArtifactInspector::hexDigitsOnly(rest(sha256));
        } else if (line.startsWith(sha1)) {
            if (current)
                current->sha1 = ArtifactInspector::hexDigitsOnly(rest(sha1));
        } else if (line.startsWith(algorithm)) {
            const QStringList words = TextRules::trimmed(rest(algorithm), TextRules::TrimSet::whitespace)
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (current && !words.isEmpty() && words[0].endsWith(QStringLiteral("-bit"))) {
                const QString bits = words[0].chopped(4);
                current->keySize = bits.isEmpty() ? std::nullopt : TextRules::strictInteger(bits);
            }
            if (current && words.size() >= 2)
                current->keyAlgorithm = words[1];
        } else if (line.startsWith(from)) {
            const qsizetype at = line.indexOf(until);
            if (at < 0 || !current)
                continue;
            current->validFrom = parseKeytoolDate(
                TextRules::trimmed(line.mid(from.size(), at - from.size()), TextRules::TrimSet::whitespace));
            current->validUntil =
                parseKeytoolDate(TextRules::trimmed(line.mid(at + until.size()), TextRules::TrimSet::whitespace));
        }
    }
    finish();
    return result;
}

} // namespace AndroidArtifactAnalyzer
