#include "android/VersionCatalog.h"

#include "android/GradleText.h"
#include "android/TomlNestingScan.h"
#include "base/TextRules.h"
#include "platform/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>

#include <toml++/toml.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace AndroidDependencyInspector {

namespace {

struct VersionCatalogTexts {
    Q_DECLARE_TR_FUNCTIONS(VersionCatalog)
};

const QString catalogName = QStringLiteral("gradle/libs.versions.toml");

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The parser counts lines from 1 and columns from 1 in characters (code points); the readers
// work in UTF-16 offsets of the same text. A position is found without walking its line: a line
// of a megabyte holds as many entries as a file of as many lines.
class Offsets {
public:
    explicit Offsets(QStringView text) : m_text(text) {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\n'))
                m_lineStarts.push_back(i + 1);
            else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                m_pairs.push_back(i++);
        }
    }

    std::optional<qsizetype> of(const toml::source_position &position) const {
        if (position.line < 1 || position.line > m_lineStarts.size() || position.column < 1)
            return std::nullopt;
        // In code points: where the line starts, and the character asked for.
        const qsizetype lineStart = m_lineStarts[position.line - 1];
        const qsizetype character = lineStart - pairsBefore(lineStart) + qsizetype(position.column - 1);
        // Each pair before the character takes one unit more than a character.
        auto first = m_pairs.begin(), last = m_pairs.end();
        while (first != last) {
            const auto middle = first + (last - first) / 2;
            if (*middle - (middle - m_pairs.begin()) < character)
                first = middle + 1;
            else
                last = middle;
        }
        const qsizetype at = character + (first - m_pairs.begin());
        if (at > m_text.size())
            return std::nullopt;
        return at;
    }

    // The UTF-16 range a node was read from, its delimiters included.
    std::optional<TextRange> of(const toml::node &node) const {
        const auto begin = of(node.source().begin);
        const auto end = of(node.source().end);
        if (!begin || !end || *end < *begin)
            return std::nullopt;
        return TextRange{*begin, *end - *begin};
    }

    QStringView text() const { return m_text; }

private:
    qsizetype pairsBefore(qsizetype offset) const {
        return std::lower_bound(m_pairs.begin(), m_pairs.end(), offset) - m_pairs.begin();
    }

    QStringView m_text;
    std::vector<qsizetype> m_lineStarts;
    // Where each surrogate pair starts, in order.
    std::vector<qsizetype> m_pairs;
};

// Characters a string of any of TOML's four kinds holds as themselves.
bool plainInAnyString(const QString &text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
               c.unicode() == 0x7F;
    });
}

// Where the part [pieceStart, pieceEnd) of a string node's value is written.
std::optional<CatalogValueSpot> stringSpot(const toml::node &node, const QString &value, qsizetype pieceStart,
                                           qsizetype pieceEnd, const Offsets &offsets) {
    const std::optional<TextRange> token = offsets.of(node);
    if (!token)
        return std::nullopt;
    const QStringView raw = offsets.text().mid(token->start, token->length);
    const qsizetype delimiter =
        raw.startsWith(QLatin1String("\"\"\"")) || raw.startsWith(QLatin1String("'''")) ? 3 : 1;
    if (raw.size() < 2 * delimiter)
        return std::nullopt;
    const TextRange content{token->start + delimiter, token->length - 2 * delimiter};
    if (offsets.text().mid(content.start, content.length) == value)
        return CatalogValueSpot{{content.start + pieceStart, pieceEnd - pieceStart}, {}, {}};
    // Escapes or a multi-line string: the whole content is written again, plainly.
    CatalogValueSpot spot{content, value.left(pieceStart), value.mid(pieceEnd)};
    if (!plainInAnyString(spot.before) || !plainInAnyString(spot.after))
        return std::nullopt;
    return spot;
}

// A version in one of the forms Gradle takes: a string, or a rich version whose preferred, else
// strict, else required version is the one that resolves when nothing else asks for another.
struct ReadVersion {
    QString text;
    std::optional<CatalogValueSpot> spot;
};

bool isRichVersion(const toml::table &table) {
    return std::any_of(table.begin(), table.end(), [](const auto &entry) {
        const std::string_view key = entry.first.str();
        return key == "strictly" || key == "require" || key == "prefer" || key == "reject" || key == "rejectAll";
    });
}

std::optional<ReadVersion> versionOf(const toml::node &node, const Offsets &offsets) {
    if (const auto *string = node.as_string()) {
        const QString text = qs(string->get());
        return ReadVersion{text, stringSpot(node, text, 0, text.size(), offsets)};
    }
    if (const auto *table = node.as_table(); table && isRichVersion(*table)) {
        for (const char *key : {"prefer", "strictly", "require"})
            if (const toml::node *part = table->get(key); part && part->is_string())
                return versionOf(*part, offsets);
        return ReadVersion{};
    }
    return std::nullopt;
}

// The n-th (0-based) non-empty piece of text between ":" separators, as [start, end).
std::optional<std::pair<qsizetype, qsizetype>> colonPiece(const QString &text, int n) {
    qsizetype start = 0;
    int index = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char(':'), start);
        if (end < 0)
            end = text.size();
        if (end > start) {
            if (index == n)
                return std::pair{start, end};
            ++index;
        }
        start = end + 1;
    }
    return std::nullopt;
}

const QStringList libraryKeys{QStringLiteral("module"), QStringLiteral("group"), QStringLiteral("name"),
                              QStringLiteral("version")};

bool hasAnyKey(const toml::table &table, const QStringList &keys) {
    return std::any_of(table.begin(), table.end(),
                       [&keys](const auto &entry) { return keys.contains(qs(entry.first.str())); });
}

QString stringAt(const toml::table &table, const char *key) {
    const toml::node *node = table.get(key);
    return node && node->is_string() ? qs(node->as_string()->get()) : QString();
}

// The entries of a table in the order the file writes them (the parser keeps them by name).
std::vector<std::pair<QString, const toml::node *>> inFileOrder(const toml::table &table, const QString &prefix) {
    std::vector<std::pair<QString, const toml::node *>> entries;
    for (const auto &[key, node] : table)
        entries.emplace_back(prefix + qs(key.str()), &node);
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        const toml::source_position &x = a.second->source().begin, &y = b.second->source().begin;
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    });
    return entries;
}

class CatalogBuilder {
public:
    CatalogBuilder(VersionCatalog &catalog, const Offsets &offsets) : m_catalog(catalog), m_offsets(offsets) {}

    void versions(const toml::table &table, const QString &prefix = {}) {
        for (const auto &[key, node] : inFileOrder(table, prefix)) {
            if (const auto *inner = node->as_table(); inner && !isRichVersion(*inner)) {
                // An unquoted dotted key ("compose.bom = …") nests a table; its key is read whole.
                versions(*inner, key + QLatin1Char('.'));
                continue;
            }
            std::optional<ReadVersion> version = versionOf(*node, m_offsets);
            if (!version && node->is_value()) {
                // A number or a date stands for itself, as written.
                if (const auto range = m_offsets.of(*node))
                    version = ReadVersion{m_offsets.text().mid(range->start, range->length).toString(), std::nullopt};
            }
            if (!version)
                continue;
            m_catalog.versions.insert(key, version->text);
            // A key written again (quoted as "a.b" and dotted as a.b) stands where it was last.
            m_lastWritten.insert(key, m_versionKeys.size());
            m_versionKeys.push_back(key);
            if (version->spot)
                m_catalog.versionSpots.insert(key, *version->spot);
        }
    }

    // The keys of versions in file order, once all were read.
    void finishVersions() {
        for (qsizetype i = 0; i < qsizetype(m_versionKeys.size()); ++i)
            if (m_lastWritten.value(m_versionKeys[i]) == i)
                m_catalog.versionOrder << m_versionKeys[i];
    }

    void libraries(const toml::table &table, const QString &prefix = {}) {
        for (const auto &[alias, node] : inFileOrder(table, prefix)) {
            if (const auto *string = node->as_string()) {
                const QString value = qs(string->get());
                const auto group = colonPiece(value, 0), name = colonPiece(value, 1), version = colonPiece(value, 2);
                if (!group || !name)
                    continue;
                const QString module = value.mid(group->first, group->second - group->first) + QLatin1Char(':') +
                                       value.mid(name->first, name->second - name->first);
                m_catalog.libraries.insert(
                    alias, {module, version ? value.mid(version->first, version->second - version->first) : QString()});
                if (version)
                    remember(m_catalog.librarySpots, alias, stringSpot(*node, value, version->first, version->second, m_offsets));
                continue;
            }
            const toml::table *entry = node->as_table();
            if (!entry)
                continue;
            if (!hasAnyKey(*entry, libraryKeys)) {
                libraries(*entry, alias + QLatin1Char('.'));
                continue;
            }
            QString module = stringAt(*entry, "module");
            if (module.isEmpty()) {
                const QString group = stringAt(*entry, "group"), name = stringAt(*entry, "name");
                if (!group.isEmpty() && !name.isEmpty())
                    module = group + QLatin1Char(':') + name;
            }
            if (module.isEmpty())
                continue;
            m_catalog.libraries.insert(alias, {module, entryVersion(*entry, alias, m_catalog.libraryVersionRefs,
                                                                    m_catalog.librarySpots)});
        }
    }

    void plugins(const toml::table &table, const QString &prefix = {}) {
        for (const auto &[alias, node] : inFileOrder(table, prefix)) {
            if (const auto *string = node->as_string()) {
                // The short form "some.plugin.id:1.4".
                const QString value = qs(string->get());
                const auto id = colonPiece(value, 0), version = colonPiece(value, 1);
                if (!id || !version || colonPiece(value, 2))
                    continue;
                m_catalog.plugins.insert(alias, {value.mid(id->first, id->second - id->first),
                                                 value.mid(version->first, version->second - version->first)});
                remember(m_catalog.pluginSpots, alias, stringSpot(*node, value, version->first, version->second, m_offsets));
                continue;
            }
            const toml::table *entry = node->as_table();
            if (!entry)
                continue;
            if (!entry->contains("id") && !entry->contains("version")) {
                plugins(*entry, alias + QLatin1Char('.'));
                continue;
            }
            const QString id = stringAt(*entry, "id");
            if (id.isEmpty())
                continue;
            m_catalog.plugins.insert(alias, {id, entryVersion(*entry, alias, m_catalog.pluginVersionRefs,
                                                              m_catalog.pluginSpots)});
        }
    }

private:
    static void remember(QHash<QString, CatalogValueSpot> &spots, const QString &alias,
                         const std::optional<CatalogValueSpot> &spot) {
        if (spot)
            spots.insert(alias, *spot);
    }

    // "version" of a library or plugin table: a string, a rich version, or { ref = "name" } (which
    // "version.ref = …" writes too).
    QString entryVersion(const toml::table &entry, const QString &alias, QHash<QString, QString> &refs,
                         QHash<QString, CatalogValueSpot> &spots) {
        const toml::node *node = entry.get("version");
        if (!node)
            return {};
        if (const auto *table = node->as_table(); table && table->contains("ref")) {
            const QString ref = stringAt(*table, "ref");
            if (ref.isEmpty())
                return {};
            refs.insert(alias, ref);
            if (auto it = m_catalog.versions.constFind(ref); it != m_catalog.versions.cend())
                return it.value();
            return QStringLiteral("ref: ") + ref;
        }
        const std::optional<ReadVersion> version = versionOf(*node, m_offsets);
        if (!version)
            return {};
        remember(spots, alias, version->spot);
        return version->text;
    }

    VersionCatalog &m_catalog;
    const Offsets &m_offsets;
    std::vector<QString> m_versionKeys;
    QHash<QString, qsizetype> m_lastWritten;
};

// The parser reads dotted keys and table headers by recursion and walks and frees the tables it
// made the same way: a path of some ten thousand segments ends the program, and its own nesting
// limit counts only arrays and inline tables. Catalogs nest a few levels.
constexpr int deepestNesting = 64;
constexpr int longestReason = 200;

// The document's tables, or where and why it is refused.
std::variant<toml::table, CatalogFault> parsedDocument(std::string_view utf8) {
    if (const std::optional<TomlNestingScan::Place> place = TomlNestingScan::firstBeyond(utf8, deepestNesting))
        return CatalogFault{place->line, place->column,
                            VersionCatalogTexts::tr("표와 키가 %1단계를 넘게 겹쳐 있습니다").arg(deepestNesting)};
    try {
        return toml::parse(utf8);
    } catch (const toml::parse_error &error) {
        // The parser's words quote the file's keys, which may be a line long.
        return CatalogFault{static_cast<int>(error.source().begin.line), static_cast<int>(error.source().begin.column),
                            TextRules::graphemePrefix(qs(error.description()), longestReason)};
    }
}

// The catalog of a parsed document; text is the document as UTF-16, which the offsets count in.
VersionCatalog catalogOf(const toml::table &root, QStringView text, const QString &path) {
    VersionCatalog catalog;
    catalog.path = path;
    const Offsets offsets(text);
    CatalogBuilder builder(catalog, offsets);
    // Versions first: library and plugin entries resolve their references against them.
    if (const toml::table *versions = root.get_as<toml::table>("versions"))
        builder.versions(*versions);
    builder.finishVersions();
    if (const toml::table *libraries = root.get_as<toml::table>("libraries"))
        builder.libraries(*libraries);
    if (const toml::table *plugins = root.get_as<toml::table>("plugins"))
        builder.plugins(*plugins);
    return catalog;
}

VersionCatalog faultyCatalog(const QString &path, CatalogFault fault) {
    VersionCatalog catalog;
    catalog.path = path;
    catalog.fault = std::move(fault);
    return catalog;
}

VersionCatalog readCatalogFile(const QString &root) {
    const QString path = QDir(root).filePath(catalogName);
    OutsideFile::Result file = GradleText::readBytes(path);
    if (file.status == OutsideFile::Status::missing)
        return {};
    if (file.status != OutsideFile::Status::ok)
        return faultyCatalog(path, {0, 0, OutsideFile::refusal(catalogName, file.status, GradleText::largestTextFile)});
    if (file.bytes.startsWith("\xEF\xBB\xBF"))
        file.bytes.remove(0, 3);
    // The parser checks the encoding itself and says where it breaks, so the bytes go to it as
    // they are; once it took them they are valid UTF-8.
    auto document = parsedDocument(std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())));
    if (auto *fault = std::get_if<CatalogFault>(&document))
        return faultyCatalog(path, std::move(*fault));
    return catalogOf(std::get<toml::table>(document), QString::fromUtf8(file.bytes), path);
}

} // namespace

VersionCatalog parseVersionCatalog(const QString &text, const QString &path) {
    // A byte-order mark is not part of the document.
    const QStringView document = QStringView(text).mid(text.startsWith(QChar(0xFEFF)) ? 1 : 0);
    const QByteArray utf8 = document.toUtf8();
    auto parsed = parsedDocument(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (auto *fault = std::get_if<CatalogFault>(&parsed))
        return faultyCatalog(path, std::move(*fault));
    VersionCatalog catalog = catalogOf(std::get<toml::table>(parsed), document, path);
    if (document.size() != text.size())
        for (auto *spots : {&catalog.versionSpots, &catalog.librarySpots, &catalog.pluginSpots})
            for (CatalogValueSpot &spot : *spots)
                spot.range.start += 1;
    return catalog;
}

const VersionCatalog &readVersionCatalog(GradleProjectFiles &files, const QString &root) {
    return files.made<VersionCatalog>(QStringLiteral("catalog:") + QDir::cleanPath(root), [&root] { return readCatalogFile(root); });
}

VersionCatalog readVersionCatalog(const QString &root) { return readCatalogFile(root); }

QString catalogFaultText(const CatalogFault &fault) {
    if (fault.line <= 0)
        return fault.reason;
    return VersionCatalogTexts::tr(
               "gradle/libs.versions.toml 이 올바른 TOML 이 아닙니다 (%1행 %2열: %3). Gradle 도 이 파일을 읽지 못합니다.")
        .arg(fault.line)
        .arg(fault.column)
        .arg(fault.reason);
}

std::optional<GradleDeclarationSite> VersionCatalog::declarationSite(const QString &alias,
                                                                     const std::optional<QString> &versionRef,
                                                                     const QString &version) const {
    if (path.isEmpty())
        return std::nullopt;
    if (versionRef) {
        const QString current = versions.value(*versionRef);
        if (current.isEmpty())
            return std::nullopt;
        return GradleDeclarationSite{GradleDeclarationSite::CatalogVersion{path, *versionRef, current}};
    }
    if (version.isEmpty() || version.startsWith(QLatin1String("ref:")))
        return std::nullopt;
    return GradleDeclarationSite{GradleDeclarationSite::CatalogAlias{path, alias, version}};
}

} // namespace AndroidDependencyInspector
