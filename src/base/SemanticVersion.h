#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The program's one version-number type. Lenient on input so the versions of several ecosystems
// parse (v1.2.3, 1.0.0-rc.1+build.7, 2.3.Final, 1.4rc1, 31.1-jre), ordered like Semantic
// Versioning 2.0 except: any number of components with a missing one counting as 0, text
// identifiers compared without case, a lone release qualifier ("final", "ga", "jre", …) marking a
// release, and, in the plain ordering, two or more numeric identifiers acting as further numbers.
class SemanticVersion {
public:
    // An empty components list is stored as {0}; an empty raw becomes the joined components.
    SemanticVersion(QList<qint64> components, QStringList preRelease = {}, std::optional<QString> build = {},
                    QString raw = {});

    // nullopt for anything that is not a version; never throws.
    static std::optional<SemanticVersion> parse(const QString &text);

    // -1, 0 or 1. strictPreRelease counts numeric suffixes (1.0.0-2.1) as pre-releases.
    static int compare(const SemanticVersion &a, const SemanticVersion &b, bool strictPreRelease = false);

    // Whether candidate is not older than base and on the same major.minor line.
    static bool isSameMinorUpgrade(const SemanticVersion &base, const SemanticVersion &candidate);

    static const QStringList &platformQualifiers();
    static const QStringList &stableQualifiers();

    const QList<qint64> &components() const { return m_components; }
    const QStringList &preRelease() const { return m_preRelease; }
    const std::optional<QString> &build() const { return m_build; }
    const QString &raw() const { return m_raw; }

    bool isPreRelease() const;
    bool isUnstableQualifier() const;
    // Two or more all-digit identifiers as numbers (a value too large for 64 bits is left out).
    QList<qint64> numericPreRelease() const;
    // Normalised text: no "v", no leading zeros, "-" before the pre-release.
    QString description() const;
    // The first version of the next major line; nullopt when the major is already the largest
    // 64-bit number and there is no next one.
    std::optional<SemanticVersion> nextMajor() const;

    friend bool operator==(const SemanticVersion &a, const SemanticVersion &b) { return compare(a, b) == 0; }
    friend bool operator<(const SemanticVersion &a, const SemanticVersion &b) { return compare(a, b) < 0; }
    friend bool operator>(const SemanticVersion &a, const SemanticVersion &b) { return compare(a, b) > 0; }
    friend bool operator<=(const SemanticVersion &a, const SemanticVersion &b) { return compare(a, b) <= 0; }
    friend bool operator>=(const SemanticVersion &a, const SemanticVersion &b) { return compare(a, b) >= 0; }

private:
    QList<qint64> m_components;
    QStringList m_preRelease;
    std::optional<QString> m_build;
    QString m_raw;
};

// Equal versions hash alike: 1.2 and 1.2.0, 1.0.0-RC.1 and 1.0.0-rc.1, 1.0.0-007.1 and 1.0.0-7.1.
size_t qHash(const SemanticVersion &version, size_t seed = 0);

// Not empty and every UTF-8 byte an ASCII digit.
bool isAllDigits(const QString &text);
