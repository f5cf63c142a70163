#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Property lists, XML or binary, read into Qt values: dictionaries become QVariantMap, arrays
// QVariantList, strings QString, booleans bool, integers qint64, reals double, dates QDateTime
// (UTC) and data QByteArray. The bytes come from outside (profiles, archives, projects), so
// the size and the nesting are checked before the library sees them: it recurses on nesting.
namespace PropertyList {

inline constexpr qsizetype maximumSize = 64 * 1024 * 1024;
inline constexpr int maximumDepth = 128;
// Values in the tree a list is read into, a shared part counted wherever it stands: far more than
// any list of Apple's tools holds (an app's Info.plist holds hundreds).
inline constexpr quint64 maximumNodes = 4 * 1024 * 1024;

// The root value, or nullopt when the bytes are no property list, too large, too deep or (shared
// parts counted at each place they stand) too many values, or when a string or a key holds a NUL
// character: such a list is refused whole, never read with
// its names cut short.
std::optional<QVariant> parse(const QByteArray &bytes);
// The root when it is a dictionary.
std::optional<QVariantMap> parseDictionary(const QByteArray &bytes);
// Whether the bytes start like a binary or XML property list (nothing is parsed).
bool looksLikePropertyList(const QByteArray &bytes);

// An XML property list of a value tree of the types above; nullopt for an unsupported type.
std::optional<QByteArray> toXml(const QVariant &value);
// The same tree as a binary property list ("bplist00").
std::optional<QByteArray> toBinary(const QVariant &value);

// Typed reads of one dictionary entry: nullopt when missing or of another type.
std::optional<QString> string(const QVariantMap &dict, const QString &key);
std::optional<bool> boolean(const QVariantMap &dict, const QString &key);
std::optional<QDateTime> date(const QVariantMap &dict, const QString &key);
std::optional<QVariantMap> dictionary(const QVariantMap &dict, const QString &key);
std::optional<QVariantList> array(const QVariantMap &dict, const QString &key);

} // namespace PropertyList
