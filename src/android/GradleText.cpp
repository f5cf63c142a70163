#include "android/GradleText.h"

#include "base/TextRules.h"
#include "platform/OutsideFile.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QSet>

#include <limits>

namespace GradleText {

OutsideFile::Result readBytes(const QString &path) { return OutsideFile::read(path, largestTextFile); }

std::optional<QString> readUtf8(const QString &path) {
    OutsideFile::TextResult file = OutsideFile::readUtf8(path, largestTextFile);
    if (file.status != OutsideFile::Status::ok)
        return std::nullopt;
    return std::move(file.text);
}

QString trimColons(const QString &name) { return TextRules::trimmed(name, u":"); }

QString trimQuotes(const QString &text) { return TextRules::trimmed(text, u"\"'"); }

QString moduleFolder(const QString &root, const QString &moduleName) {
    QString relative = trimColons(moduleName);
    relative.replace(QLatin1Char(':'), QLatin1Char('/'));
    return relative.isEmpty() ? root : QDir(root).filePath(relative);
}

QStringList splitLines(const QString &text) {
    return TextLines::split(text, {TextLines::Ends::anyBreak, false, true});
}

QString lineFeedsOnly(const QString &text) {
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

bool codePointLess(const QString &a, const QString &b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = QChar::isHighSurrogate(a[i].unicode()) && i + 1 < a.size()
                                ? QChar::surrogateToUcs4(a[i], a[i + 1])
                                : a[i].unicode();
        const char32_t cb = QChar::isHighSurrogate(b[j].unicode()) && j + 1 < b.size()
                                ? QChar::surrogateToUcs4(b[j], b[j + 1])
                                : b[j].unicode();
        if (ca != cb)
            return ca < cb;
        i += ca > 0xFFFF ? 2 : 1;
        j += cb > 0xFFFF ? 2 : 1;
    }
    return i == a.size() && j < b.size();
}

QStringList uniqued(const QStringList &list) { return uniqueExcluding(list, {}); }

QStringList uniqueExcluding(const QStringList &list, const QStringList &excluded) {
    QSet<QString> seen(excluded.cbegin(), excluded.cend());
    QStringList result;
    for (const QString &item : list) {
        if (seen.contains(item))
            continue;
        seen.insert(item);
        result << item;
    }
    return result;
}

QString camelCaseKey(const QString &key) {
    const QStringList pieces = key.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return key.contains(QLatin1Char('-')) ? QString() : key;
    QString result = pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        result += capitalizedFirst(pieces[i]);
    return result;
}

QString stripPrefixes(QString name, const QStringList &prefixes) {
    for (const QString &prefix : prefixes)
        if (name.startsWith(prefix))
            name = name.mid(prefix.size());
    return name;
}

QString capitalizedFirst(const QString &text) {
    if (text.isEmpty())
        return text;
    // One user character: a surrogate pair is upper-cased as a whole.
    const qsizetype first = text[0].isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

} // namespace GradleText

std::optional<QString> GradleProjectFiles::text(const QString &path) {
    const QString key = QDir::cleanPath(path);
    if (auto it = m_texts.constFind(key); it != m_texts.cend())
        return it.value();
    std::optional<QString> text = GradleText::readUtf8(key);
    m_texts.insert(key, text);
    return text;
}

QString GradleProjectFiles::joined(const QString &folder, const QStringList &names) {
    QStringList parts;
    for (const QString &name : names)
        if (std::optional<QString> part = text(QDir(folder).filePath(name)))
            parts << *part;
    return parts.join(QLatin1Char('\n'));
}

QStringList GradleProjectFiles::listing(const QString &key, const std::function<QStringList()> &make) {
    if (auto it = m_listings.constFind(key); it != m_listings.cend())
        return it.value();
    return m_listings.insert(key, make()).value();
}
