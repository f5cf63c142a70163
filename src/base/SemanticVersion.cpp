#include "base/SemanticVersion.h"

#include "base/TextRules.h"

#include <QHash>

namespace {

// Code points, so that a character outside the BMP is one character as users see it.
using Text = std::u32string;

bool isNumberChar(char32_t c) { return QChar::isNumber(c); }
bool isLetterChar(char32_t c) { return QChar::isLetter(c); }
bool isAlphanumericChar(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

int compareNumbers(const QList<qint64> &a, const QList<qint64> &b) {
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QList<qint64> withoutTrailingZeros(QList<qint64> values, qsizetype keep) {
    while (values.size() > keep && values.last() == 0)
        values.removeLast();
    return values;
}

} // namespace

bool isAllDigits(const QString &text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

SemanticVersion::SemanticVersion(QList<qint64> components, QStringList preRelease, std::optional<QString> build,
                                 QString raw)
    : m_components(std::move(components)), m_preRelease(std::move(preRelease)), m_build(std::move(build)),
      m_raw(std::move(raw)) {
    if (m_raw.isEmpty()) {
        QStringList parts;
        for (const qint64 c : m_components)
            parts.append(QString::number(c));
        m_raw = parts.join(u'.');
    }
    if (m_components.isEmpty())
        m_components = {0};
}

const QStringList &SemanticVersion::platformQualifiers() {
    static const QStringList words{QStringLiteral("jre"), QStringLiteral("android")};
    return words;
}

const QStringList &SemanticVersion::stableQualifiers() {
    static const QStringList words{QStringLiteral("release"), QStringLiteral("final"), QStringLiteral("ga"),
                                   QStringLiteral("stable"), QStringLiteral("jre"), QStringLiteral("android")};
    return words;
}

std::optional<SemanticVersion> SemanticVersion::parse(const QString &input) {
    const QString raw = TextRules::trimmed(input, TextRules::TrimSet::whitespaceAndNewlines);
    if (raw.isEmpty())
        return std::nullopt;
    Text text = raw.toStdU32String();
    if (text.front() == U'v' || text.front() == U'V')
        text.erase(0, 1);
    if (text.empty() || !isNumberChar(text.front()))
        return std::nullopt;

    std::optional<QString> build;
    if (const size_t plus = text.find(U'+'); plus != Text::npos) {
        build = QString::fromStdU32String(text.substr(plus + 1));
        text.erase(plus);
    }

    QList<qint64> components;
    size_t pos = 0;
    while (true) {
        size_t end = pos;
        while (end < text.size() && isNumberChar(text[end]))
            ++end;
        // A run of number characters reads only when it is ASCII digits that fit 64 bits.
        const auto number = TextRules::strictInteger(QString::fromStdU32String(text.substr(pos, end - pos)));
        if (!number)
            break; // the run itself starts the remainder
        components.append(*number);
        pos = end;
        if (pos + 1 < text.size() && text[pos] == U'.' && isNumberChar(text[pos + 1])) {
            ++pos;
            continue;
        }
        break;
    }
    if (components.isEmpty())
        return std::nullopt;

    QStringList preRelease;
    Text rest = text.substr(pos);
    if (!rest.empty()) {
        if (rest.front() == U'-' || rest.front() == U'.' || rest.front() == U'_')
            rest.erase(0, 1);
        else if (!isLetterChar(rest.front()))
            return std::nullopt;
        if (rest.empty())
            return std::nullopt;
        const QStringList pieces = QString::fromStdU32String(rest).split(u'.', Qt::KeepEmptyParts);
        for (const QString &piece : pieces) {
            if (piece.isEmpty())
                return std::nullopt;
            for (const char32_t c : piece.toStdU32String())
                if (!isAlphanumericChar(c) && c != U'-' && c != U'_')
                    return std::nullopt;
            preRelease.append(piece);
        }
    }
    return SemanticVersion(std::move(components), std::move(preRelease), std::move(build), raw);
}

QList<qint64> SemanticVersion::numericPreRelease() const {
    QList<qint64> values;
    if (m_preRelease.size() < 2)
        return values;
    for (const QString &id : m_preRelease)
        if (!isAllDigits(id))
            return {};
    for (const QString &id : m_preRelease)
        if (const auto v = TextRules::strictInteger(id)) values.append(*v);
    return values;
}

bool SemanticVersion::isPreRelease() const {
    if (m_preRelease.isEmpty())
        return false;
    if (m_preRelease.size() >= 2 && std::all_of(m_preRelease.begin(), m_preRelease.end(), isAllDigits))
        return false;
    if (m_preRelease.size() == 1 && stableQualifiers().contains(m_preRelease.first(), Qt::CaseInsensitive))
        return false;
    return true;
}

bool SemanticVersion::isUnstableQualifier() const {
    if (m_preRelease.isEmpty())
        return false;
    if (m_preRelease.size() == 1 && stableQualifiers().contains(m_preRelease.first(), Qt::CaseInsensitive))
        return false;
    return true;
}

int SemanticVersion::compare(const SemanticVersion &a, const SemanticVersion &b, bool strictPreRelease) {
    if (const int c = compareNumbers(a.m_components, b.m_components))
        return c;
    const bool aPre = strictPreRelease ? a.isUnstableQualifier() : a.isPreRelease();
    const bool bPre = strictPreRelease ? b.isUnstableQualifier() : b.isPreRelease();
    if (aPre != bPre)
        return aPre ? -1 : 1;
    if (aPre) {
        const qsizetype n = std::max(a.m_preRelease.size(), b.m_preRelease.size());
        for (qsizetype i = 0; i < n; ++i) {
            if (i >= a.m_preRelease.size())
                return -1;
            if (i >= b.m_preRelease.size())
                return 1;
            // A signed decimal identifier ("7", "+7", "-3", "007") compares by its value.
            const auto x = TextRules::strictInteger(a.m_preRelease[i]);
            const auto y = TextRules::strictInteger(b.m_preRelease[i]);
            if (x && y) {
                if (*x != *y)
                    return *x < *y ? -1 : 1;
                continue;
            }
            if (x || y)
                return x ? -1 : 1;
            // Lower-cased code unit by code unit, no locale: the same order everywhere. Qt's
            // case-insensitive compare folds to lower case without allocating.
            const int c = QString::compare(a.m_preRelease[i], b.m_preRelease[i], Qt::CaseInsensitive);
            if (c != 0)
                return c < 0 ? -1 : 1;
        }
        return 0;
    }
    return compareNumbers(a.numericPreRelease(), b.numericPreRelease());
}

bool SemanticVersion::isSameMinorUpgrade(const SemanticVersion &base, const SemanticVersion &candidate) {
    if (compare(candidate, base) < 0)
        return false;
    const auto at = [](const SemanticVersion &v, qsizetype i) { return i < v.m_components.size() ? v.m_components[i] : 0; };
    return at(base, 0) == at(candidate, 0) && at(base, 1) == at(candidate, 1);
}

QString SemanticVersion::description() const {
    QStringList parts;
    for (const qint64 c : m_components)
        parts.append(QString::number(c));
    QString text = parts.join(u'.');
    if (!m_preRelease.isEmpty())
        text += u'-' + m_preRelease.join(u'.');
    if (m_build && !m_build->isEmpty())
        text += u'+' + *m_build;
    return text;
}

std::optional<SemanticVersion> SemanticVersion::nextMajor() const {
    const qint64 major = m_components.isEmpty() ? 0 : m_components.first();
    if (major == std::numeric_limits<qint64>::max())
        return std::nullopt;
    return SemanticVersion({major + 1, 0, 0});
}

size_t qHash(const SemanticVersion &v, size_t seed) {
    QtPrivate::QHashCombine combine;
    const QList<qint64> components = withoutTrailingZeros(v.components(), 1);
    seed = combine(seed, components.size());
    for (const qint64 c : components)
        seed = combine(seed, c);
    if (!v.isPreRelease()) {
        const QList<qint64> suffix = withoutTrailingZeros(v.numericPreRelease(), 0);
        seed = combine(seed, suffix.size());
        for (const qint64 n : suffix)
            seed = combine(seed, n);
    } else {
        seed = combine(seed, v.preRelease().size());
        for (const QString &id : v.preRelease()) {
            const auto n = TextRules::strictInteger(id);
            seed = combine(seed, n ? QString::number(*n) : id.toLower());
        }
    }
    return seed;
}
