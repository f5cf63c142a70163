#include "ios/IPAProjectInspector.h"

#include "base/TextRules.h"
#include "ios/IPAProjectFiles.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace IPAProjectInspector {

using namespace IPAProjectFiles;

namespace {

// The layers of one target's settings, lowest first, and the values Xcode itself supplies.
// A reference resolves against the highest layer that sets its name; "$(inherited)", and a
// value's reference to its own name, against the layers below the one whose value holds it.
class SettingStack {
public:
    using Layer = std::function<std::optional<QString>(const QString &)>;

    void addLayer(Layer layer) { m_layers.append(std::move(layer)); }
    void setBuiltin(const QString &name, const QString &value) { m_builtins.insert(name, value); }
    void setDefault(const QString &name, const QString &value) { m_defaults.insert(name, value); }

    // How a reference to a name comes out.
    enum class Outcome { found, undefined, unknowable };
    struct Lookup {
        Outcome outcome = Outcome::undefined;
        QString value;
    };

    // The fully expanded value of a name: undefined when nothing sets it, unknowable when a
    // reference in it cannot be known from the files.
    Lookup value(const QString &name) const {
        QSet<QString> active;
        return valueBelow(name, static_cast<int>(m_layers.size()), active, 0);
    }

    // Expands a text against the whole stack. Xcode's own way (keepUnknown off) gives every
    // name set nowhere the empty text; keepUnknown leaves such references as written instead.
    std::optional<QString> expand(const QString &text, bool keepUnknown) const {
        QSet<QString> active;
        return expandText(text, QString(), static_cast<int>(m_layers.size()), keepUnknown, active, 0);
    }

private:
    static constexpr int maximumDepth = 16;

    // Names that only the signing step supplies: a value that uses one is not known before.
    static bool isSuppliedWhenSigning(const QString &name) {
        return name == QLatin1String("AppIdentifierPrefix") || name == QLatin1String("TeamIdentifierPrefix");
    }

    Lookup valueBelow(const QString &name, int limit, QSet<QString> &active, int depth) const {
        if (const auto builtin = m_builtins.constFind(name); builtin != m_builtins.constEnd())
            return {Outcome::found, *builtin};
        for (int layer = limit - 1; layer >= 0; --layer)
            if (const auto raw = m_layers.at(layer)(name))
                return resolveRaw(*raw, name, layer, active, depth);
        if (const auto fallback = m_defaults.constFind(name); fallback != m_defaults.constEnd())
            return resolveRaw(*fallback, name, 0, active, depth);
        if (isSuppliedWhenSigning(name))
            return {Outcome::unknowable, QString()};
        return {Outcome::undefined, QString()};
    }

    Lookup resolveRaw(const QString &raw, const QString &name, int layer, QSet<QString> &active, int depth) const {
        const QString marker = name + QLatin1Char('@') + QString::number(layer);
        if (depth > maximumDepth || active.contains(marker))
            return {Outcome::unknowable, QString()};
        active.insert(marker);
        auto result = expandText(raw, name, layer, false, active, depth + 1);
        active.remove(marker);
        if (!result)
            return {Outcome::unknowable, QString()};
        return {Outcome::found, *result};
    }

    Lookup reference(const QString &inside, const QString &owner, int layer, QSet<QString> &active, int depth) const {
        const QStringList parts = inside.split(QLatin1Char(':'));
        const QString name = parts.first();
        Lookup lookup;
        // "$(inherited)" and "NAME = $(NAME) more" both mean the value of the levels below.
        if (name == QLatin1String("inherited") || (!owner.isEmpty() && name == owner)) {
            if (owner.isEmpty())
                return {Outcome::found, QString()};
            lookup = valueBelow(owner, layer, active, depth);
            if (lookup.outcome == Outcome::undefined)
                lookup = {Outcome::found, QString()};
        } else {
            lookup = valueBelow(name, static_cast<int>(m_layers.size()), active, depth);
        }
        if (lookup.outcome == Outcome::unknowable)
            return lookup;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const auto modified = applyModifier(lookup.value, parts.at(i));
            if (!modified)
                return {Outcome::unknowable, QString()};
            lookup.value = *modified;
            if (parts.at(i).startsWith(QLatin1String("default=")))
                lookup.outcome = Outcome::found;
        }
        return lookup;
    }

    // The operators Xcode's templates use for identifiers and names; any other is not known here.
    static std::optional<QString> applyModifier(const QString &value, const QString &modifier) {
        QString out = value;
        if (modifier == QLatin1String("rfc1034identifier")) {
            for (QChar &c : out)
                if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('.'))
                    c = QLatin1Char('-');
            return out;
        }
        if (modifier == QLatin1String("c99extidentifier") || modifier == QLatin1String("identifier")) {
            for (QChar &c : out)
                if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
                    c = QLatin1Char('_');
            if (!out.isEmpty() && out.at(0).isDigit())
                out.prepend(QLatin1Char('_'));
            return out;
        }
        if (modifier == QLatin1String("lower"))
            return out.toLower();
        if (modifier == QLatin1String("upper"))
            return out.toUpper();
        if (modifier.startsWith(QLatin1String("default=")))
            return out.isEmpty() ? modifier.mid(8) : out;
        return std::nullopt;
    }

    std::optional<QString> expandText(const QString &text, const QString &owner, int layer, bool keepUnknown,
                                      QSet<QString> &active, int depth) const {
        QString out;
        qsizetype at = 0;
        while (at < text.size()) {
            const qsizetype dollar = text.indexOf(QLatin1Char('$'), at);
            if (dollar < 0 || dollar + 1 >= text.size()) {
                out += text.mid(at);
                break;
            }
            out += text.mid(at, dollar - at);
            const QChar open = text.at(dollar + 1);
            if (open != QLatin1Char('(') && open != QLatin1Char('{')) {
                out += QLatin1Char('$');
                at = dollar + 1;
                continue;
            }
            const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('}');
            qsizetype end = dollar + 2;
            int nesting = 1;
            while (end < text.size() && nesting > 0) {
                if (text.at(end) == open)
                    ++nesting;
                else if (text.at(end) == close)
                    --nesting;
                if (nesting > 0)
                    ++end;
            }
            if (nesting > 0) { // an unterminated reference is text that cannot be resolved
                if (!keepUnknown)
                    return std::nullopt;
                out += text.mid(dollar);
                break;
            }
            QString inside = text.mid(dollar + 2, end - dollar - 2);
            if (inside.contains(QLatin1Char('$'))) {
                const auto expandedName = expandText(inside, owner, layer, keepUnknown, active, depth + 1);
                if (!expandedName)
                    return std::nullopt;
                inside = *expandedName;
            }
            const Lookup resolved = reference(inside, owner, layer, active, depth);
            if (resolved.outcome == Outcome::found)
                out += resolved.value;
            else if (keepUnknown)
                out += text.mid(dollar, end + 1 - dollar);
            else if (resolved.outcome == Outcome::unknowable)
                return std::nullopt;
            // An undefined name adds nothing, as in Xcode.
            at = end + 1;
        }
        return out;
    }

    QList<Layer> m_layers;
    QHash<QString, QString> m_builtins;
    QHash<QString, QString> m_defaults;
};

// The configuration file a configuration object is based on: a file reference, or (since
// Xcode 16) a synchronized folder and a path inside it.
std::optional<QString> baseConfigurationFile(const QString &body, const PbxProject &project,
                                             const QString &projectDirectory) {
    static const QRegularExpression reference(QStringLiteral("baseConfigurationReference\\s*=\\s*([A-F0-9]+)"), dotAll);
    static const QRegularExpression anchor(QStringLiteral("baseConfigurationReferenceAnchor\\s*=\\s*([A-F0-9]+)"), dotAll);
    static const QRegularExpression relative(
        QStringLiteral("baseConfigurationReferenceRelativePath\\s*=\\s*\"?([^\";]+)\"?;"), dotAll);
    if (const auto id = capture(reference, body))
        return fileReferenceURL(*id, project, projectDirectory);
    const auto anchorID = capture(anchor, body);
    const auto path = capture(relative, body);
    if (!anchorID || !path)
        return std::nullopt;
    const auto folder = fileReferenceURL(*anchorID, project, projectDirectory);
    if (!folder)
        return std::nullopt;
    const QString file = standardized(QDir(*folder).filePath(*path));
    return isRegularFile(file) ? std::optional<QString>(file) : std::nullopt;
}

// The settings of one configuration of a list: the configuration file (with includes) below,
// the configuration's own settings above.
void addConfigurationLayers(SettingStack &stack, const PbxProject &project, const std::optional<QString> &listID,
                            const QString &configuration, const QString &projectDirectory, XcconfigCache &cache,
                            QString *chosenName) {
    if (!listID)
        return;
    const auto configurationID = project.configurationID(*listID, configuration);
    if (!configurationID)
        return;
    const auto body = project.objectBody(*configurationID);
    if (!body)
        return;
    if (chosenName)
        if (const auto list = project.configurationList(*listID))
            for (const auto &entry : list->entries)
                if (entry.id == *configurationID)
                    *chosenName = entry.name;
    QMap<QString, QString> fileSettings;
    if (const auto file = baseConfigurationFile(*body, project, projectDirectory))
        fileSettings = readXcconfig(*file, 0, &cache);
    stack.addLayer([fileSettings](const QString &name) -> std::optional<QString> {
        const auto it = fileSettings.constFind(name);
        return it == fileSettings.constEnd() ? std::nullopt : std::optional<QString>(*it);
    });
    const QHash<QString, QString> own = project.configurationSettings(*configurationID);
    stack.addLayer([own](const QString &name) -> std::optional<QString> {
        const auto it = own.constFind(name);
        return it == own.constEnd() ? std::nullopt : std::optional<QString>(*it);
    });
}

} // namespace

std::optional<QString> settingValue(const QString &name, const QString &body) {
    const QRegularExpression pattern(QStringLiteral("(?m)^\\s*\"?") + QRegularExpression::escape(name) +
                                         QStringLiteral("\"?\\s*=\\s*\"?([^\";\\n]*?)\"?\\s*;"),
                                     dotAll);
    return capture(pattern, body);
}

QMap<QString, QString> readXcconfig(const QString &path, int depth, XcconfigCache *cache) {
    XcconfigCache local;
    XcconfigCache &files = cache ? *cache : local;
    if (depth > 15)
        return {};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !isRegularFile(canonical))
        return {};
    if (const auto known = files.files.constFind(canonical); known != files.files.constEnd())
        return *known;
    if (files.reading.contains(canonical)) // an include cycle adds nothing the second time round
        return {};
    const auto text = readText(canonical, files.texts);
    if (!text)
        return {};
    files.reading.insert(canonical);
    static const QRegularExpression include(QStringLiteral("#include\\??\\s*\"([^\"]+)\""), unicode);
    QMap<QString, QString> settings;
    for (QString line : TextLines::split(*text)) {
        const qsizetype comment = line.indexOf(QLatin1String("//"));
        if (comment >= 0)
            line.truncate(comment);
        line = TextRules::trimmed(line, TextRules::TrimSet::spacesAndTabs);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("#include"))) {
            const auto included = capture(include, line);
            if (!included)
                continue;
            const QString target = included->startsWith(QLatin1Char('/'))
                                       ? *included
                                       : QFileInfo(canonical).dir().filePath(*included);
            const QMap<QString, QString> nested = readXcconfig(target, depth + 1, &files);
            for (auto it = nested.begin(); it != nested.end(); ++it)
                settings.insert(it.key(), it.value());
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString name = TextRules::trimmed(line.left(equals), TextRules::TrimSet::spacesAndTabs);
        if (name.isEmpty() || name.contains(QLatin1Char('[')))
            continue;
        settings.insert(name, TextRules::trimmed(line.mid(equals + 1), TextRules::TrimSet::spacesAndTabs));
    }
    files.reading.remove(canonical);
    files.files.insert(canonical, settings);
    return settings;
}

QString expandVariables(const QString &value, const QMap<QString, QString> &settings) {
    if (!value.contains(QLatin1Char('$')))
        return value;
    SettingStack stack;
    stack.addLayer([&settings](const QString &name) -> std::optional<QString> {
        const auto it = settings.constFind(name);
        return it == settings.constEnd() ? std::nullopt : std::optional<QString>(*it);
    });
    return TextRules::trimmed(stack.expand(value, true).value_or(value), TextRules::TrimSet::spacesAndTabs);
}

bool isUsableBundleID(const QString &value) {
    const QString trimmed = TextRules::trimmed(value);
    if (trimmed.isEmpty() || trimmed.contains(QLatin1String("$(")) || trimmed.contains(QLatin1String("${")) ||
        !trimmed.contains(QLatin1Char('.')))
        return false;
    return !trimmed.startsWith(QLatin1Char('.')) && !trimmed.endsWith(QLatin1Char('.')) &&
           !trimmed.contains(QLatin1String(".."));
}

std::optional<QString> acceptedSettingValue(const QString &value, const QString &name) {
    const QString trimmed = TextRules::trimmed(value);
    if (name == QLatin1String("PRODUCT_BUNDLE_IDENTIFIER"))
        return isUsableBundleID(trimmed) ? std::optional<QString>(trimmed) : std::nullopt;
    if (trimmed.isEmpty() || trimmed.contains(QLatin1String("$(")) || trimmed.contains(QLatin1String("${")))
        return std::nullopt;
    return trimmed;
}

struct TargetSettingsResolver::Stack {
    SettingStack settings;
};

TargetSettingsResolver::TargetSettingsResolver(const SettingScope &scope) : m_stack(std::make_unique<Stack>()) {
    if (!scope.project)
        return;
    const PbxProject &project = *scope.project;
    XcconfigCache cache;
    cache.texts = scope.files;
    SettingStack &stack = m_stack->settings;
    // Lowest first: the project's configuration file and settings, then the target's.
    addConfigurationLayers(stack, project, project.projectConfigurationListID(), scope.configuration,
                           scope.projectDirectory, cache, nullptr);
    QString chosen = scope.configuration;
    addConfigurationLayers(stack, project,
                           scope.targetListID.isEmpty() ? std::nullopt : std::optional<QString>(scope.targetListID),
                           scope.configuration, scope.projectDirectory, cache, &chosen);
    // What Xcode supplies itself and the files tell.
    if (!scope.targetName.isEmpty())
        stack.setBuiltin(QStringLiteral("TARGET_NAME"), scope.targetName);
    if (!project.filePath().isEmpty())
        stack.setBuiltin(QStringLiteral("PROJECT_NAME"), project.projectName());
    stack.setBuiltin(QStringLiteral("CONFIGURATION"), chosen);
    stack.setBuiltin(QStringLiteral("SRCROOT"), scope.projectDirectory);
    stack.setBuiltin(QStringLiteral("PROJECT_DIR"), scope.projectDirectory);
    stack.setDefault(QStringLiteral("PRODUCT_NAME"), QStringLiteral("$(TARGET_NAME)"));
    // An app's executable carries the product name; Info.plist files name it so.
    stack.setDefault(QStringLiteral("EXECUTABLE_NAME"), QStringLiteral("$(PRODUCT_NAME)"));
    stack.setDefault(QStringLiteral("PRODUCT_MODULE_NAME"), QStringLiteral("$(PRODUCT_NAME:c99extidentifier)"));
}

TargetSettingsResolver::~TargetSettingsResolver() = default;

std::optional<QString> TargetSettingsResolver::value(const QString &key) const {
    const SettingStack::Lookup lookup = m_stack->settings.value(key);
    if (lookup.outcome != SettingStack::Outcome::found)
        return std::nullopt;
    return acceptedSettingValue(lookup.value, key);
}

std::optional<QString> TargetSettingsResolver::expand(const QString &text) const {
    return m_stack->settings.expand(text, false);
}

std::optional<QString> buildSetting(const QString &key, const SettingScope &scope) {
    return TargetSettingsResolver(scope).value(key);
}

// ---- file references and path filters --------------------------------------------------------

std::optional<QString> fileReferenceURL(const QString &id, const PbxProject &project, const QString &projectFolder) {
    static const QRegularExpression pathPattern(QStringLiteral("\\bpath\\s*=\\s*\"?([^\";]+)\"?;"), dotAll);
    static const QRegularExpression treePattern(QStringLiteral("sourceTree\\s*=\\s*\"?([^\";]+)\"?;"), dotAll);
    const auto body = project.objectBody(id);
    if (!body)
        return std::nullopt;
    const QString path = capture(pathPattern, *body).value_or(QString());
    const QString tree = capture(treePattern, *body).value_or(QStringLiteral("<group>"));
    if (path.isEmpty())
        return std::nullopt;
    if (tree == QLatin1String("<absolute>"))
        return path;

    QStringList components{path};
    if (tree == QLatin1String("<group>")) {
        QString child = id;
        for (int steps = 0; steps < 64; ++steps) {
            const auto parent = project.parentGroup(child);
            if (!parent)
                break;
            if (const auto parentBody = project.objectBody(*parent)) {
                if (const auto parentPath = capture(pathPattern, *parentBody)) {
                    components.prepend(*parentPath);
                    if (capture(treePattern, *parentBody).value_or(QStringLiteral("<group>")) != QLatin1String("<group>"))
                        break;
                }
            }
            child = *parent;
        }
    }
    QString located = projectFolder;
    for (const QString &component : components)
        located = QDir(located).filePath(component);
    located = standardized(located);
    if (QFileInfo::exists(located))
        return located;

    const QString name = QFileInfo(path).fileName();
    std::optional<QString> found;
    walk(projectFolder, 8000, [&](const QFileInfo &entry) {
        if (entry.fileName() == name && !isSkippedPath(entry.filePath())) {
            found = entry.filePath();
            return false;
        }
        return true;
    });
    return found;
}

bool isSkippedPath(const QString &path) {
    static const char *const fragments[] = {"/Pods/",       "/.build/", "DerivedData",    "/Carthage/",
                                            "/ExternalLibraries/", "/.git/", "/node_modules/", ".framework/",
                                            ".xcframework/", "storyboardc/"};
    for (const char *fragment : fragments)
        if (path.contains(QLatin1String(fragment)))
            return true;
    return false;
}

bool isDependencyManagerPath(const QString &path) {
    const QString lower = path.toLower();
    return lower.contains(QLatin1String("/pods/")) || lower.endsWith(QLatin1String("/pods.xcodeproj")) ||
           lower.endsWith(QLatin1String("pods.xcodeproj")) || lower.contains(QLatin1String("/carthage/")) ||
           lower.contains(QLatin1String("/sourcepackages/")) || lower.contains(QLatin1String("/.build/"));
}

} // namespace IPAProjectInspector
