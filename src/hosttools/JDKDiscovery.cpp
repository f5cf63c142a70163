#include "hosttools/JDKDiscovery.h"

#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace JDKDiscovery {
namespace {

bool exists(const QString &path) { return QFileInfo::exists(path); }
QString javaOf(const QString &home) { return home + QStringLiteral("/bin/java"); }

// Discovery's table: the first source to name a home describes it, later ones are not probed.
class Table {
public:
    void add(const QString &home, const QString &version = {}, const QString &label = {}) {
        const QString resolved = resolvedHome(home);
        if (!exists(resolved) || !exists(javaOf(resolved)) || m_homes.contains(resolved))
            return;
        const JavaVersion reported = javaVersion(resolved);
        const std::optional<int> major = reported.major ? reported.major : majorVersion(version);
        if (!major || *major < 8)
            return;
        InstalledJVM jvm;
        jvm.home = resolved;
        jvm.major = *major;
        jvm.version = !version.isEmpty() ? version : reported.version.value_or(QString::number(*major));
        jvm.vendor = !label.isEmpty() ? label : reported.vendor.value_or(vendorLabel(resolved));
        m_homes.insert(resolved);
        m_jvms << jvm;
    }
    QList<InstalledJVM> sorted() const {
        QList<InstalledJVM> list = m_jvms;
        std::stable_sort(list.begin(), list.end(), [](const InstalledJVM &a, const InstalledJVM &b) {
            if (a.major != b.major)
                return a.major > b.major;
            return TextRules::numericCompare(a.version, b.version) > 0;
        });
        return list;
    }

private:
    QSet<QString> m_homes;
    QList<InstalledJVM> m_jvms;
};

QString utf8OrEmpty(const QString &decoded) {
    // The runner decodes with replacement characters; output that was not UTF-8 counts as none.
    return decoded.contains(QChar::ReplacementCharacter) ? QString() : decoded;
}

// java_home -V lists every registered JDK on its standard error, one per line.
void addRegistered(Table &table, const QString &tool) {
    const auto output = HostToolRun::run(tool, {QStringLiteral("-V")});
    if (!output)
        return;
    const QString text = utf8OrEmpty(output->standardError) + QLatin1Char('\n') + utf8OrEmpty(output->standardOutput);
    if (TextRules::trimmed(text).isEmpty())
        return;
    static const QRegularExpression line(
        QStringLiteral(R"re(^\s*(\d+(?:\.\d+)*)\s+\([^)]*\)\s+"([^"]*)"\s+-\s+"([^"]*)"\s+(\S+))re"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.lastCapturedIndex() < 4)
            continue;
        const QString vendor = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
        table.add(match.captured(4), match.captured(1), vendor);
    }
}

std::optional<QString> askedHome(const QString &tool, const QStringList &arguments) {
    const auto output = HostToolRun::run(tool, arguments);
    if (!output || output->status != 0)
        return std::nullopt;
    const QString home = TextRules::trimmed(utf8OrEmpty(output->standardOutput));
    return home.isEmpty() ? std::nullopt : std::optional<QString>(home);
}

} // namespace

QString resolvedHome(const QString &home) {
    const QString cleaned = QDir::cleanPath(AppPaths::expandTilde(home));
    const QString canonical = QFileInfo(cleaned).canonicalFilePath();
    return canonical.isEmpty() ? cleaned : canonical;
}

std::optional<int> majorVersion(const QString &version) {
    if (version.startsWith(QLatin1String("1."))) {
        const QStringList pieces = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        bool ok = false;
        if (pieces.size() >= 2) {
            const int second = pieces.at(1).toInt(&ok);
            if (ok && !pieces.at(1).startsWith(QLatin1Char('+')) && !pieces.at(1).startsWith(QLatin1Char('-')))
                return second;
        }
    }
    static const QRegularExpression leading(QStringLiteral(R"(^(\d+))"));
    const QRegularExpressionMatch match = leading.match(version);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int major = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>(major) : std::nullopt;
}

std::optional<QString> vendorFromVersionText(const QString &text) {
    const QString lower = text.toLower();
    const struct {
        const char *needles[2];
        const char *label;
    } rules[] = {
        {{"temurin", "adoptium"}, "Eclipse Temurin"}, {{"zulu", nullptr}, "Azul Zulu"},
        {{"corretto", nullptr}, "Amazon Corretto"},   {{"graalvm", nullptr}, "GraalVM"},
        {{"openjdk", nullptr}, "OpenJDK"},            {{"java(tm)", "oracle"}, "Oracle"},
    };
    for (const auto &rule : rules)
        for (const char *needle : rule.needles)
            if (needle && lower.contains(QLatin1String(needle)))
                return QString::fromLatin1(rule.label);
    return std::nullopt;
}

JavaVersion javaVersion(const QString &home) {
    const QString java = QDir(home).filePath(QStringLiteral("bin/java"));
    if (!exists(java))
        return {};
    const auto output = HostToolRun::run(java, {QStringLiteral("-version")});
    if (!output)
        return {};
    const QString text = utf8OrEmpty(output->standardError);
    JavaVersion result;
    static const QRegularExpression pattern(QStringLiteral(R"re(version\s+"([^"]+)")re"));
    if (const QRegularExpressionMatch match = pattern.match(text); match.hasMatch()) {
        result.version = match.captured(1);
        result.major = majorVersion(*result.version);
    }
    result.vendor = vendorFromVersionText(text);
    return result;
}

QString vendorLabel(const QString &home) {
    const QString lower = home.toLower();
    const struct {
        const char *needle;
        const char *label;
    } rules[] = {
        {"android studio", "Android Studio JBR"}, {"temurin", "Eclipse Temurin"}, {"zulu", "Azul Zulu"},
        {"corretto", "Amazon Corretto"},         {"graal", "GraalVM"},            {"homebrew", "OpenJDK"},
        {"openjdk", "OpenJDK"},                  {"microsoft", "Microsoft"},
    };
    for (const auto &rule : rules)
        if (lower.contains(QLatin1String(rule.needle)))
            return QString::fromLatin1(rule.label);
    return QFileInfo(home).fileName();
}

std::optional<InstalledJVM> probe(const QString &home) {
    const QString resolved = resolvedHome(home);
    if (!exists(javaOf(resolved)))
        return std::nullopt;
    const JavaVersion reported = javaVersion(resolved);
    if (!reported.major || *reported.major < 8)
        return std::nullopt;
    return InstalledJVM{resolved, *reported.major, reported.version.value_or(QString::number(*reported.major)),
                        reported.vendor.value_or(vendorLabel(resolved))};
}

QList<InstalledJVM> installedJVMs(const HostTools &host) {
    Table table;
    if (ProcessRunner::isExecutableFile(host.javaHomeTool)) {
        addRegistered(table, host.javaHomeTool);
        for (const char *version : {"21", "17", "11", "1.8", "22", "23", "24", "25"})
            if (const auto home = askedHome(host.javaHomeTool, {QStringLiteral("-v"), QString::fromLatin1(version)}))
                table.add(*home);
        if (const auto home = askedHome(host.javaHomeTool, {}))
            table.add(*home);
    }
    for (const HostTools::Folder &folder : host.jdkHomes)
        table.add(folder.path, {}, folder.label);
    for (const HostTools::JDKContainer &container : host.jdkContainers) {
        const QStringList entries =
            QDir(container.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::NoSort);
        for (const QString &entry : entries)
            table.add(container.path + QLatin1Char('/') + entry + container.homeSuffix);
    }
    return table.sorted();
}

std::optional<InstalledJVM> preferred(const QList<InstalledJVM> &jvms) {
    for (const int major : {21, 17, 11})
        for (const InstalledJVM &jvm : jvms)
            if (jvm.major == major)
                return jvm;
    if (jvms.isEmpty())
        return std::nullopt;
    return jvms.first();
}

} // namespace JDKDiscovery
