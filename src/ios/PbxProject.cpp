#include "ios/PbxProject.h"

#include "platform/OutsideFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto dotAll = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;

// A project file of a large app is some megabytes; far beyond that it is no project file.
constexpr qint64 maximumProjectSize = 256 * 1024 * 1024;

bool isHex(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isUpperHex(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F');
}

// How the walk of the text treats a character: part of an unquoted word, blank, or one of the
// punctuation marks of the old-style property list Xcode writes. A table, since the walk asks
// for every character of files of many megabytes.
enum CharClass : unsigned char { word, blank, mark };

constexpr std::array<unsigned char, 128> asciiClasses = [] {
    std::array<unsigned char, 128> table{};
    for (unsigned c = 0; c <= 32; ++c)
        table[c] = blank;
    for (char c : {'{', '}', '(', ')', ';', ',', '=', '"'})
        table[static_cast<unsigned char>(c)] = mark;
    return table;
}();

inline CharClass classOf(char16_t u) {
    if (u < 128)
        return static_cast<CharClass>(asciiClasses[u]);
    return QChar(u).isSpace() ? blank : word;
}

// The object type written first in a body ("isa = PBXNativeTarget;"), read by hand: a pattern
// match per object costs more than the whole walk of the text.
QString isaAt(const QChar *data, qsizetype at, qsizetype end) {
    const auto skipSpaces = [&] {
        while (at < end && data[at].isSpace())
            ++at;
    };
    skipSpaces();
    if (end - at < 3 || data[at] != QLatin1Char('i') || data[at + 1] != QLatin1Char('s') || data[at + 2] != QLatin1Char('a'))
        return {};
    at += 3;
    skipSpaces();
    if (at >= end || data[at] != QLatin1Char('='))
        return {};
    ++at;
    skipSpaces();
    if (at < end && data[at] == QLatin1Char('"'))
        ++at;
    const qsizetype begin = at;
    while (at < end && (data[at].isLetterOrNumber() || data[at] == QLatin1Char('_')))
        ++at;
    return QString(data + begin, at - begin);
}

std::optional<QString> firstCapture(const QRegularExpression &pattern, const QString &text) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedStart(1) < 0)
        return std::nullopt;
    return match.captured(1);
}

QStringList idsIn(const QString &list) {
    static const QRegularExpression id(QStringLiteral("([0-9A-Fa-f]{24})"), unicode);
    QStringList ids;
    for (auto it = id.globalMatch(list); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

std::optional<QString> listAfter(const QRegularExpression &pattern, const QString &body) {
    return firstCapture(pattern, body);
}

} // namespace

QStringList PbxProject::ConfigurationList::names() const {
    QStringList result;
    for (const ConfigurationEntry &entry : entries)
        result << entry.name;
    return result;
}

PbxProject::PbxProject(QString text, QString filePath) : m_text(std::move(text)), m_filePath(std::move(filePath)) {
    index();
}

std::shared_ptr<const PbxProject> PbxProject::read(const QString &pbxprojPath) {
    const OutsideFile::Result file = OutsideFile::read(pbxprojPath, maximumProjectSize);
    if (file.status != OutsideFile::Status::ok)
        return nullptr;
    return std::make_shared<const PbxProject>(QString::fromUtf8(file.bytes), pbxprojPath);
}

QString PbxProject::projectName() const {
    return QFileInfo(QFileInfo(m_filePath).absolutePath()).completeBaseName();
}

void PbxProject::index() {
    struct Frame {
        QString id;
        qsizetype begin;
    };
    QList<Frame> frames;
    const QChar *text = m_text.constData();
    const char16_t *data = reinterpret_cast<const char16_t *>(text);
    const qsizetype size = m_text.size();
    // An object takes a hundred characters or more; reserving spares the table its rehashes.
    m_objects.reserve(size / 128);
    qsizetype wordBegin = -1;
    qsizetype wordEnd = -1;
    QString keyOfBrace; // the object id when "<id> = " came just before
    bool afterEquals = false;
    qsizetype i = 0;
    const auto startsComment = [&](qsizetype at) { return data[at] == u'/' && at + 1 < size && data[at + 1] == u'*'; };
    while (i < size) {
        const char16_t c = data[i];
        if (c == u'/' && i + 1 < size && (data[i + 1] == u'*' || data[i + 1] == u'/')) {
            const bool block = data[i + 1] == u'*';
            const qsizetype end = block ? m_text.indexOf(QLatin1String("*/"), i + 2) : m_text.indexOf(QLatin1Char('\n'), i + 2);
            i = end < 0 ? size : end + (block ? 2 : 1);
            continue;
        }
        const CharClass kind = classOf(c);
        if (kind == blank) {
            ++i;
            continue;
        }
        if (kind == word) {
            wordBegin = i;
            while (i < size && classOf(data[i]) == word && !startsComment(i))
                ++i;
            wordEnd = i;
            afterEquals = false;
            continue;
        }
        if (c == u'"') {
            ++i;
            while (i < size && data[i] != u'"')
                i += data[i] == u'\\' ? 2 : 1;
            ++i;
            wordBegin = -1;
            afterEquals = false;
            continue;
        }
        if (c == u'=') {
            keyOfBrace.clear();
            if (wordBegin >= 0 && wordEnd - wordBegin == 24 && std::all_of(text + wordBegin, text + wordEnd, isHex))
                keyOfBrace = m_text.mid(wordBegin, 24);
            afterEquals = true;
            ++i;
            continue;
        }
        if (c == u'{') {
            frames.append({afterEquals ? keyOfBrace : QString(), i + 1});
        } else if (c == u'}' && !frames.isEmpty()) {
            const Frame frame = frames.takeLast();
            if (!frame.id.isEmpty() && !m_objects.contains(frame.id)) {
                const QString isa = isaAt(text, frame.begin, i);
                m_objects.insert(frame.id, Span{frame.begin, i, isa});
                m_order << frame.id;
                m_kinds[isa] << frame.id;
            }
        }
        wordBegin = -1;
        afterEquals = false;
        if (!keyOfBrace.isEmpty())
            keyOfBrace.clear();
        ++i;
    }
}

std::optional<QString> PbxProject::objectBody(const QString &id) const {
    const auto it = m_objects.constFind(id);
    if (it == m_objects.constEnd())
        return std::nullopt;
    return m_text.mid(it->begin, it->end - it->begin);
}

QString PbxProject::isa(const QString &id) const { return m_objects.value(id).isa; }

QStringList PbxProject::objectsOfKind(const QString &kind) const { return m_kinds.value(kind); }

QStringList PbxProject::nativeTargetIDs() const { return objectsOfKind(QStringLiteral("PBXNativeTarget")); }

const QMap<QString, PbxProject::NativeTargetInfo> &PbxProject::nativeTargets() const {
    std::call_once(m_targetsOnce, [this] {
        static const QRegularExpression name(QStringLiteral("(?m)^\\s*name\\s*=\\s*\"?([^\";]+?)\"?\\s*;"), dotAll);
        static const QRegularExpression productType(QStringLiteral("productType\\s*=\\s*\"?([^\";]+?)\"?\\s*;"), dotAll);
        static const QRegularExpression configurationList(
            QStringLiteral("buildConfigurationList\\s*=\\s*([0-9A-Fa-f]{24})"), dotAll);
        static const QRegularExpression dependencies(QStringLiteral("\\bdependencies\\s*=\\s*\\(([\\s\\S]*?)\\)\\s*;"),
                                                     dotAll);
        static const QRegularExpression buildPhases(QStringLiteral("\\bbuildPhases\\s*=\\s*\\(([\\s\\S]*?)\\)\\s*;"),
                                                    dotAll);
        static const QRegularExpression productReference(
            QStringLiteral("productReference\\s*=\\s*([0-9A-Fa-f]{24})"), dotAll);
        for (const QString &id : nativeTargetIDs()) {
            const auto body = objectBody(id);
            if (!body)
                continue;
            const auto targetName = firstCapture(name, *body);
            if (!targetName)
                continue;
            NativeTargetInfo info;
            info.name = *targetName;
            info.productType = firstCapture(productType, *body).value_or(QString());
            info.buildConfigurationList = firstCapture(configurationList, *body);
            if (const auto list = listAfter(dependencies, *body))
                info.dependencies = idsIn(*list);
            if (const auto list = listAfter(buildPhases, *body))
                info.buildPhases = idsIn(*list);
            info.productReference = firstCapture(productReference, *body);
            m_targets.insert(id, info);
        }
    });
    return m_targets;
}

const QMap<QString, QString> &PbxProject::targetDependencyMap() const {
    std::call_once(m_dependenciesOnce, [this] {
        static const QRegularExpression target(QStringLiteral("\\btarget\\s*=\\s*([0-9A-Fa-f]{24})"), dotAll);
        for (const QString &id : objectsOfKind(QStringLiteral("PBXTargetDependency")))
            if (const auto body = objectBody(id))
                if (const auto named = firstCapture(target, *body))
                    m_dependencies.insert(id, *named);
    });
    return m_dependencies;
}

std::optional<QString> PbxProject::parentGroup(const QString &childID) const {
    std::call_once(m_groupsOnce, [this] {
        static const QRegularExpression children(QStringLiteral("\\bchildren\\s*=\\s*\\(([^)]*)\\)"), dotAll);
        for (const QString &id : m_order) {
            const QString &kind = m_objects.value(id).isa;
            if (kind != QLatin1String("PBXGroup") && kind != QLatin1String("PBXVariantGroup"))
                continue;
            const auto list = firstCapture(children, *objectBody(id));
            if (!list)
                continue;
            for (const QString &child : idsIn(*list))
                if (!m_parents.contains(child))
                    m_parents.insert(child, id);
        }
    });
    const auto it = m_parents.constFind(childID);
    if (it == m_parents.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> PbxProject::configurationListID(const QString &targetName) const {
    // Every place Xcode writes the comment, the list object and each reference to it, is read
    // once: the id before the comment and the quoted target name inside it, the first place of
    // a name counting.
    std::call_once(m_listNamesOnce, [this] {
        static const QString phrase = QStringLiteral("Build configuration list for PBXNativeTarget");
        const QChar *data = m_text.constData();
        qsizetype at = 0;
        while ((at = m_text.indexOf(phrase, at)) >= 0) {
            const qsizetype phraseEnd = at + phrase.size();
            qsizetype open = at - 1;
            while (open >= 0 && data[open].isSpace())
                --open;
            at = phraseEnd;
            if (open < 1 || data[open] != QLatin1Char('*') || data[open - 1] != QLatin1Char('/'))
                continue;
            qsizetype idEnd = open - 1;
            while (idEnd > 0 && data[idEnd - 1].isSpace())
                --idEnd;
            qsizetype idBegin = idEnd;
            while (idBegin > 0 && isUpperHex(data[idBegin - 1]))
                --idBegin;
            const qsizetype close = m_text.indexOf(QLatin1String("*/"), phraseEnd);
            if (idBegin == idEnd || close < 0)
                continue;
            qsizetype quoteOpen = phraseEnd;
            while (quoteOpen < close && data[quoteOpen].isSpace())
                ++quoteOpen;
            qsizetype quoteClose = close - 1;
            while (quoteClose > quoteOpen && data[quoteClose].isSpace())
                --quoteClose;
            if (quoteOpen >= quoteClose || data[quoteOpen] != QLatin1Char('"') || data[quoteClose] != QLatin1Char('"'))
                continue;
            const QString name = m_text.mid(quoteOpen + 1, quoteClose - quoteOpen - 1);
            if (!m_listOfTarget.contains(name))
                m_listOfTarget.insert(name, m_text.mid(idBegin, idEnd - idBegin));
        }
    });
    const auto it = m_listOfTarget.constFind(targetName);
    if (it == m_listOfTarget.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> PbxProject::projectConfigurationListID() const {
    static const QRegularExpression list(QStringLiteral("buildConfigurationList\\s*=\\s*([A-F0-9]+)"), dotAll);
    for (const QString &id : objectsOfKind(QStringLiteral("PBXProject")))
        if (const auto found = firstCapture(list, *objectBody(id)))
            return found;
    return std::nullopt;
}

std::optional<PbxProject::ConfigurationList> PbxProject::configurationList(const QString &listID) const {
    {
        const std::lock_guard lock(m_memo);
        if (const auto it = m_lists.constFind(listID); it != m_lists.constEnd())
            return *it;
    }
    std::optional<ConfigurationList> list = readConfigurationList(listID);
    const std::lock_guard lock(m_memo);
    m_lists.insert(listID, list);
    return list;
}

QHash<QString, QString> PbxProject::configurationSettings(const QString &configurationID) const {
    {
        const std::lock_guard lock(m_memo);
        if (const auto it = m_settings.constFind(configurationID); it != m_settings.constEnd())
            return *it;
    }
    QHash<QString, QString> settings = settingsOfBody(objectBody(configurationID).value_or(QString()));
    const std::lock_guard lock(m_memo);
    m_settings.insert(configurationID, settings);
    return settings;
}

std::optional<PbxProject::ConfigurationList> PbxProject::readConfigurationList(const QString &listID) const {
    static const QRegularExpression configurations(QStringLiteral("buildConfigurations\\s*=\\s*\\(([\\s\\S]*?)\\)\\s*;"),
                                                   dotAll);
    static const QRegularExpression leadingID(QStringLiteral("^\\s*([A-F0-9]+)"), dotAll);
    static const QRegularExpression comment(QStringLiteral("/\\*\\s*(.+?)\\s*\\*/"), dotAll);
    static const QRegularExpression name(QStringLiteral("(?m)^\\s*name\\s*=\\s*\"?([^\";]+?)\"?\\s*;"), dotAll);
    static const QRegularExpression defaultName(
        QStringLiteral("defaultConfigurationName\\s*=\\s*\"?([^\";]+?)\"?\\s*;"), dotAll);
    const auto body = objectBody(listID);
    if (!body)
        return std::nullopt;
    ConfigurationList list;
    const auto captured = firstCapture(configurations, *body);
    if (!captured)
        return list;
    for (const QString &piece : captured->split(QLatin1Char(','))) {
        const auto id = firstCapture(leadingID, piece);
        if (!id)
            continue;
        std::optional<QString> configurationName = firstCapture(comment, piece);
        if (!configurationName)
            if (const auto configurationBody = objectBody(*id))
                configurationName = firstCapture(name, *configurationBody);
        if (!configurationName)
            continue;
        const bool known = std::any_of(list.entries.begin(), list.entries.end(),
                                       [&](const ConfigurationEntry &e) { return e.name == *configurationName; });
        if (!known)
            list.entries.append({*id, *configurationName});
    }
    list.defaultName = firstCapture(defaultName, *body);
    return list;
}

std::optional<QString> PbxProject::configurationID(const QString &listID, const QString &wanted) const {
    const auto list = configurationList(listID);
    if (!list || list->entries.isEmpty())
        return std::nullopt;
    for (const ConfigurationEntry &entry : list->entries)
        if (entry.name == wanted)
            return entry.id;
    if (list->defaultName)
        for (const ConfigurationEntry &entry : list->entries)
            if (entry.name == *list->defaultName)
                return entry.id;
    return list->entries.first().id;
}

QHash<QString, QString> PbxProject::settingsOfBody(const QString &body) const {
    static const QRegularExpression setting(
        QStringLiteral("(?m)^\\s*\"?([A-Za-z0-9_]+)\"?\\s*=\\s*\"?([^\";\\n]*?)\"?\\s*;"), dotAll);
    QHash<QString, QString> settings;
    for (auto it = setting.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString key = match.captured(1);
        if (!settings.contains(key))
            settings.insert(key, match.captured(2));
    }
    return settings;
}
