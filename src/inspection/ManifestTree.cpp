#include "inspection/ManifestTree.h"

#include <QSet>
#include <QXmlStreamReader>

namespace AndroidArtifactAnalyzer {

namespace {

const QString androidPrefix = QStringLiteral("http://schemas.android.com/apk/res/android:");

struct OpenElement {
    qsizetype depth;
    ManifestNode node;
};

void closeTo(QList<OpenElement> &stack, qsizetype indentation, std::optional<ManifestNode> &root) {
    while (!stack.isEmpty() && stack.last().depth >= indentation) {
        ManifestNode node = std::move(stack.last().node);
        stack.removeLast();
        if (stack.isEmpty())
            root = std::move(node);
        else
            stack.last().node.children.append(std::move(node));
    }
}

} // namespace

std::optional<std::pair<QString, QString>> parseXmlTreeAttribute(const QString &text) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    QString name = text.left(equals);
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren >= 0)
        name.truncate(paren);
    if (name.startsWith(androidPrefix))
        name = QStringLiteral("android:") + name.mid(androidPrefix.size());
    const QString rest = text.mid(equals + 1);
    QString value;
    if (rest.startsWith(QLatin1Char('"'))) {
        const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
        value = close < 0 ? rest.mid(1) : rest.mid(1, close - 1);
    } else {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        value = blank < 0 ? rest : rest.left(blank);
    }
    return std::make_pair(name, value);
}

std::optional<ManifestNode> parseXmlTree(const QString &output) {
    QList<OpenElement> stack;
    std::optional<ManifestNode> root;
    bool skipping = false; // inside an element dropped for depth
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        qsizetype indentation = 0;
        while (indentation < line.size() && line.at(indentation) == QLatin1Char(' '))
            ++indentation;
        const QStringView content = QStringView(line).mid(indentation);
        if (content.startsWith(QStringLiteral("E: "))) {
            closeTo(stack, indentation, root);
            if (stack.size() >= maximumManifestDepth) {
                skipping = true;
                continue;
            }
            skipping = false;
            const QStringView rest = content.mid(3);
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            ManifestNode node;
            node.name = (blank < 0 ? rest : rest.left(blank)).toString();
            stack.append({indentation, std::move(node)});
        } else if (content.startsWith(QStringLiteral("A: "))) {
            if (stack.isEmpty() || skipping)
                continue;
            if (const auto attribute = parseXmlTreeAttribute(content.mid(3).toString()))
                stack.last().node.attributes.insert(attribute->first, attribute->second);
        }
    }
    closeTo(stack, 0, root);
    if (root && root->name == QStringLiteral("manifest"))
        return root;
    return std::nullopt;
}

std::optional<ManifestNode> parseManifestXML(const QString &xml) {
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    QList<ManifestNode> stack;
    int dropped = 0;
    std::optional<ManifestNode> root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (dropped > 0 || stack.size() >= maximumManifestDepth) {
                ++dropped;
                continue;
            }
            ManifestNode node;
            node.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                node.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            stack.append(std::move(node));
        } else if (reader.isEndElement()) {
            if (dropped > 0) {
                --dropped;
                continue;
            }
            if (stack.isEmpty())
                continue;
            ManifestNode node = stack.takeLast();
            if (stack.isEmpty())
                root = std::move(node);
            else
                stack.last().children.append(std::move(node));
        }
    }
    if (reader.hasError() || !root || root->name != QStringLiteral("manifest"))
        return std::nullopt;
    return root;
}

std::optional<bool> boolAttribute(const QString &name, const QMap<QString, QString> &attributes) {
    const auto it = attributes.constFind(name);
    if (it == attributes.constEnd())
        return std::nullopt;
    const QString value = it->toLower();
    if (value == QStringLiteral("true") || value == QStringLiteral("0xffffffff") || value == QStringLiteral("-1"))
        return true;
    if (value == QStringLiteral("false") || value == QStringLiteral("0x00000000") || value == QStringLiteral("0"))
        return false;
    return std::nullopt;
}

AndroidArtifactDetails::ManifestSecurity manifestFacts(const ManifestNode &root, std::optional<qint64> targetSdk) {
    AndroidArtifactDetails::ManifestSecurity facts;
    const ManifestNode *application = nullptr;
    for (const ManifestNode &child : root.children) {
        if (child.name == QStringLiteral("application")) {
            application = &child;
            break;
        }
    }
    if (!application)
        return facts;
    const auto &a = application->attributes;
    facts.allowBackup = boolAttribute(QStringLiteral("android:allowBackup"), a);
    facts.usesCleartextTraffic = boolAttribute(QStringLiteral("android:usesCleartextTraffic"), a);
    facts.hasNetworkSecurityConfig = a.contains(QStringLiteral("android:networkSecurityConfig"));
    facts.hasDataExtractionRules =
        a.contains(QStringLiteral("android:dataExtractionRules")) || a.contains(QStringLiteral("android:fullBackupContent"));
    facts.requestLegacyExternalStorage = boolAttribute(QStringLiteral("android:requestLegacyExternalStorage"), a);
    facts.extractNativeLibs = boolAttribute(QStringLiteral("android:extractNativeLibs"), a);
    facts.testOnly = boolAttribute(QStringLiteral("android:testOnly"), a);

    static const QSet<QString> kinds = {QStringLiteral("activity"), QStringLiteral("activity-alias"),
                                        QStringLiteral("service"), QStringLiteral("receiver"),
                                        QStringLiteral("provider")};
    for (const ManifestNode &component : application->children) {
        if (!kinds.contains(component.name))
            continue;
        ++facts.componentCount;
        int filters = 0;
        for (const ManifestNode &filter : component.children) {
            if (filter.name != QStringLiteral("intent-filter"))
                continue;
            ++filters;
            const bool browsable = std::any_of(filter.children.begin(), filter.children.end(), [](const ManifestNode &n) {
                return n.name == QStringLiteral("category") && !n.attributes.isEmpty()
                       && n.attributes.value(QStringLiteral("android:name"))
                              == QStringLiteral("android.intent.category.BROWSABLE");
            });
            if (!browsable)
                continue;
            for (const ManifestNode &data : filter.children) {
                if (data.name != QStringLiteral("data") || data.attributes.isEmpty())
                    continue;
                const auto scheme = data.attributes.constFind(QStringLiteral("android:scheme"));
                if (scheme != data.attributes.constEnd() && !facts.deepLinkSchemes.contains(*scheme))
                    facts.deepLinkSchemes.append(*scheme);
            }
        }
        const std::optional<bool> explicitExport = boolAttribute(QStringLiteral("android:exported"), component.attributes);
        bool exported = false;
        if (explicitExport)
            exported = *explicitExport;
        else if (component.name == QStringLiteral("provider"))
            exported = targetSdk && *targetSdk < 17;
        else
            exported = filters > 0;
        if (!exported)
            continue;
        AndroidArtifactDetails::ExportedComponent entry;
        entry.kind = component.name;
        entry.name = component.attributes.value(QStringLiteral("android:name"), QStringLiteral("\u2014"));
        for (const char *key : {"android:permission", "android:readPermission", "android:writePermission"}) {
            const auto it = component.attributes.constFind(QString::fromLatin1(key));
            if (it != component.attributes.constEnd()) {
                entry.permission = *it;
                break;
            }
        }
        entry.implicit = !explicitExport.has_value();
        facts.exported.append(entry);
    }
    return facts;
}

} // namespace AndroidArtifactAnalyzer
