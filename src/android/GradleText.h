#pragma once

#include "platform/OutsideFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Text utilities shared by the Gradle project readers.
namespace GradleText {

// Real build scripts, catalogs and properties files are a few hundred kilobytes at most.
inline constexpr qint64 largestTextFile = 16 * 1024 * 1024;

// A project file's bytes, capped as the text readers cap them.
OutsideFile::Result readBytes(const QString &path);

// A file read whole as UTF-8 (a leading byte-order mark dropped). Missing, unreadable, no regular
// file (a FIFO or a device is never waited on), larger than any build script could be, or not
// valid UTF-8: nullopt, and the readers treat it as absent.
std::optional<QString> readUtf8(const QString &path);

// Every ":" removed at both ends.
QString trimColons(const QString &name);
// Double and single quote characters removed at both ends.
QString trimQuotes(const QString &text);
// A module name's folder: colons trimmed at both ends, inner ":" as "/", under root.
QString moduleFolder(const QString &root, const QString &moduleName);

// Lines split at every line-break character (LF, CR, VT, FF, NEL, U+2028, U+2029); a CR LF pair
// gives an empty line between its halves, as splitting at each character does.
QStringList splitLines(const QString &text);
// CR LF pairs and lone CRs as LF.
QString lineFeedsOnly(const QString &text);

// Ascending order of the characters' code points (no collation).
bool codePointLess(const QString &a, const QString &b);

// First-seen order without repeats; the second form also drops the excluded texts.
QStringList uniqued(const QStringList &list);
QStringList uniqueExcluding(const QStringList &list, const QStringList &excluded);

// "kotlin-coroutines" → "kotlinCoroutines": split at "-", empty pieces dropped, later pieces
// with their first character upper-cased.
QString camelCaseKey(const QString &key);

// Removes each prefix of the list, in order, when the name as shortened so far starts with it.
QString stripPrefixes(QString name, const QStringList &prefixes);

// The first character upper-cased, the rest unchanged.
QString capitalizedFirst(const QString &text);

} // namespace GradleText

// The files one inspection reads. Each file is read from disk at most once, however many readers
// ask for it, so one inspection sees one consistent state of the project. Not shared between
// threads: each inspection makes its own.
class GradleProjectFiles {
public:
    std::optional<QString> text(const QString &path);
    // The readable ones of `names` in `folder`, in order, joined with one LF.
    QString joined(const QString &folder, const QStringList &names);
    // A file listing made once per inspection under a key of the caller's choice.
    QStringList listing(const QString &key, const std::function<QStringList()> &make);
    // A value read from the files once per inspection (the version catalog), under a key of the
    // caller's choice that names its type too.
    template <typename T, typename Make>
    const T &made(const QString &key, Make make) {
        auto it = m_made.constFind(key);
        if (it == m_made.cend())
            it = m_made.insert(key, std::make_shared<const T>(make()));
        return *std::static_pointer_cast<const T>(it.value());
    }

private:
    QHash<QString, std::optional<QString>> m_texts;
    QHash<QString, QStringList> m_listings;
    QHash<QString, std::shared_ptr<const void>> m_made;
};
