#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// .properties files (gradle.properties, local.properties, gradle-wrapper.properties, an SDK's
// source.properties) read with the rules of Java's Properties.load, which Gradle, the Android
// Gradle plugin and the SDK tools read them with: lines end at LF, CR or CR LF; blank lines and
// lines whose first non-blank character is "#" or "!" are comments; a line ending in an odd number
// of backslashes goes on in the next, whose leading blanks are dropped; the key ends at the first
// unescaped "=", ":" or blank, and blanks with at most one "=" or ":" separate it from the value;
// "\t", "\n", "\r", "\f" and "\uXXXX" are escapes, and a backslash before any other character
// stands for that character. Blanks are space, tab and form feed.
namespace JavaProperties {

struct Entry {
    QString key;
    QString value;
    int line = 0;              // 1-based, of the entry's first line
    qsizetype start = 0;       // UTF-16 offset where the entry's first line begins (its indentation included)
    qsizetype end = 0;         // where its last line ends, before the line break
    qsizetype valueStart = 0;  // where the value is written
    // Whether the written value is the value itself (one line, no backslash), so that it can be
    // rewritten in place.
    bool verbatim = true;
};

// Every entry in file order, repeated keys included (Java keeps the last). None when a "\u" escape
// is not followed by four hexadecimal digits, which Java refuses the whole file for.
std::optional<QList<Entry>> read(QStringView text);

// The last entry of key, the one Java's reading keeps.
const Entry *last(const QList<Entry> &entries, const QString &key);

} // namespace JavaProperties
