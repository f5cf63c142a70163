#include "android/JVMHint.h"

#include "android/GradleRegex.h"
#include "android/GradleText.h"
#include "base/TextRules.h"
#include "platform/AppPaths.h"
#include "platform/JavaProperties.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AndroidProjectInspector {

namespace {

using TextRules::TrimSet;

std::optional<int> smallDecimal(const QString &digits) {
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<int> jdkMajor(const QString &input) {
    static const QRegularExpression legacy = GradleRegex::compile(QStringLiteral(R"re(1\.(\d+))re"));
    static const QRegularExpression number = GradleRegex::compile(QStringLiteral(R"re((\d+))re"));
    const QString text = TextRules::trimmed(input, TrimSet::whitespaceAndNewlines);
    if (text.isEmpty())
        return std::nullopt;
    if (const auto minor = GradleRegex::firstGroup(legacy, text))
        if (const auto value = smallDecimal(*minor); value && *value >= 5 && *value <= 8)
            return value;
    for (const QString &digits : GradleRegex::allGroups(number, text))
        if (const auto value = smallDecimal(digits); value && *value >= 8 && *value <= 40)
            return value;
    return std::nullopt;
}

std::optional<std::pair<int, int>> gradleJDKRange(const QString &gradleVersion) {
    QList<int> numbers;
    for (const QString &piece : gradleVersion.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        // toInt takes surrounding blanks and a sign; a piece must be digits only.
        if (ok && !piece.isEmpty() && std::all_of(piece.cbegin(), piece.cend(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            }))
            numbers << value;
    }
    if (numbers.isEmpty())
        return std::nullopt;
    const int major = numbers[0];
    const double v = major + (numbers.size() > 1 ? numbers[1] : 0) / 100.0;
    // Compared with a small tolerance: 8.1 is 8 + 10 / 100, not exactly 8.1 in binary.
    auto atLeast = [v](double bound) { return v >= bound - 1e-9; };
    if (major >= 9)
        return std::pair{17, atLeast(9.02) ? 25 : 24};
    if (major == 8) {
        const int high = atLeast(8.14)   ? 24
                         : atLeast(8.10) ? 23
                         : atLeast(8.08) ? 22
                         : atLeast(8.05) ? 21
                         : atLeast(8.03) ? 20
                                         : 19;
        return std::pair{8, high};
    }
    if (major == 7)
        return std::pair{8, atLeast(7.06) ? 19 : atLeast(7.05) ? 18 : atLeast(7.03) ? 17 : 16};
    if (major == 6)
        return std::pair{8, atLeast(6.07) ? 15 : atLeast(6.03) ? 14 : 13};
    return std::pair{8, 12};
}

std::optional<QString> wrapperGradleVersion(GradleProjectFiles &files, const QString &root) {
    static const QRegularExpression pattern = GradleRegex::compile(QStringLiteral(R"re(gradle-([0-9]+(?:\.[0-9]+)*)-)re"));
    const std::optional<QString> text =
        files.text(QDir(root).filePath(QStringLiteral("gradle/wrapper/gradle-wrapper.properties")));
    // The distribution the wrapper downloads, as the wrapper reads its properties ("https\://…").
    const std::optional<QList<JavaProperties::Entry>> entries = text ? JavaProperties::read(*text) : std::nullopt;
    const JavaProperties::Entry *url = entries ? JavaProperties::last(*entries, QStringLiteral("distributionUrl")) : nullptr;
    return url ? GradleRegex::firstGroup(pattern, url->value) : std::nullopt;
}

JVMHint jvmHint(GradleProjectFiles &files, const QString &root, const QString &moduleText, const QString &rootText,
                const GradleVariables &variables) {
    JVMHint hint;
    const QDir rootDir(root);
    if (const auto home = variables.value(QStringLiteral("org.gradle.java.home"))) {
        const QString trimmed = TextRules::trimmed(*home, TrimSet::whitespaceAndNewlines);
        if (!trimmed.isEmpty()) {
            const QString expanded = AppPaths::expandTilde(trimmed);
            if (QFileInfo::exists(expanded)) {
                hint.javaHome = expanded;
                hint.source = QStringLiteral("gradle.properties");
            }
        }
    }

    static const QRegularExpression toolchainForms[] = {
        GradleRegex::compile(QStringLiteral(R"re(jvmToolchain\s*\(\s*(\d+)\s*\))re")),
        GradleRegex::compile(QStringLiteral(R"re(JavaLanguageVersion\.of\s*\(\s*(\d+)\s*\))re")),
    };
    const QString scripts = moduleText + QLatin1Char('\n') + rootText;
    bool toolchain = false;
    for (const QRegularExpression &form : toolchainForms) {
        const auto digits = GradleRegex::firstGroup(form, scripts);
        if (const auto major = digits ? smallDecimal(*digits) : std::nullopt) {
            hint.requiredMajor = major;
            hint.source = QStringLiteral("jvmToolchain");
            toolchain = true;
            break;
        }
    }

    if (!toolchain && !hint.javaHome) {
        struct ProjectFile {
            const char *name;
            const char *pattern; // nullptr: the whole file
            bool ideSetting;
        };
        static const ProjectFile projectFiles[] = {
            {".idea/gradle.xml", R"re(gradleJvm\s*=\s*"([^"]+)")re", true},
            {".idea/misc.xml", R"re(project-jdk-name\s*=\s*"([^"]+)")re", true},
            {".java-version", nullptr, false},
            {".sdkmanrc", R"re((?m)^\s*java\s*=\s*([^\s#]+))re", false},
            {".tool-versions", R"re((?m)^\s*java\s+([^\s#]+))re", false},
        };
        for (const ProjectFile &file : projectFiles) {
            const QString name = QString::fromLatin1(file.name);
            const std::optional<QString> text = files.text(rootDir.filePath(name));
            if (!text)
                continue;
            std::optional<QString> value = *text;
            if (file.pattern)
                value = GradleRegex::firstGroup(GradleRegex::cached(QString::fromLatin1(file.pattern)), *text);
            if (!value)
                continue;
            if (file.ideSetting) {
                *value = TextRules::trimmed(*value, TrimSet::whitespaceAndNewlines);
                if (value->isEmpty() || value->startsWith(QLatin1Char('#')))
                    continue;
            }
            const std::optional<int> major = jdkMajor(*value);
            if (!major)
                continue;
            hint.requiredMajor = major;
            hint.source = name;
            if (file.pattern)
                hint.requiredName = *value;
            break;
        }
    }

    struct TargetForm {
        QRegularExpression pattern;
        const char *label;
    };
    static const TargetForm targetForms[] = {
        {GradleRegex::compile(QStringLiteral(R"re(jvmTarget\s*=?\s*\(?\s*JvmTarget\.JVM_([0-9_]+))re")), "kotlin jvmTarget"},
        {GradleRegex::compile(QStringLiteral(R"re(jvmTarget\.set\s*\(\s*JvmTarget\.JVM_([0-9_]+))re")), "kotlin jvmTarget"},
        {GradleRegex::compile(QStringLiteral(R"re(jvmTarget\s*=?\s*["']([0-9.]+)["'])re")), "kotlin jvmTarget"},
        {GradleRegex::compile(QStringLiteral(R"re(jvmTarget\.set\s*\(\s*["']([0-9.]+)["'])re")), "kotlin jvmTarget"},
        {GradleRegex::compile(QStringLiteral(R"re(sourceCompatibility\s*=?\s*JavaVersion\.VERSION_([0-9_]+))re")), "compileOptions"},
        {GradleRegex::compile(QStringLiteral(R"re(targetCompatibility\s*=?\s*JavaVersion\.VERSION_([0-9_]+))re")), "compileOptions"},
        {GradleRegex::compile(QStringLiteral(R"re(sourceCompatibility\s*=?\s*["']?([0-9.]+)["']?)re")), "compileOptions"},
    };
    for (const TargetForm &form : targetForms) {
        const auto value = GradleRegex::firstGroup(form.pattern, moduleText);
        if (const auto major = value ? jdkMajor(QString(*value).replace(QLatin1Char('_'), QLatin1Char('.')))
                                     : std::nullopt) {
            hint.compileTarget = major;
            hint.compileTargetSource = QString::fromLatin1(form.label);
            break;
        }
    }

    if ((hint.gradleVersion = wrapperGradleVersion(files, root))) {
        if (const auto range = gradleJDKRange(*hint.gradleVersion)) {
            hint.gradleMinJDK = range->first;
            hint.gradleMaxJDK = range->second;
        }
    }
    return hint;
}

JVMHint jvmHint(const QString &root, const QString &moduleText, const QString &rootText,
                const GradleVariables &variables) {
    GradleProjectFiles files;
    return jvmHint(files, root, moduleText, rootText, variables);
}

QString JVMHint::summary() const {
    QStringList parts;
    if (javaHome)
        parts << QStringLiteral("org.gradle.java.home=") + *javaHome;
    else if (requiredName)
        parts << *requiredName + QStringLiteral(" (") + source + QLatin1Char(')');
    else if (requiredMajor)
        parts << QStringLiteral("JDK ") + QString::number(*requiredMajor) + QStringLiteral(" (") + source +
                     QLatin1Char(')');
    if (compileTarget)
        parts << QCoreApplication::translate("JVMHint", "컴파일 target %1").arg(*compileTarget);
    if (gradleVersion) {
        QString gradle = QStringLiteral("Gradle ") + *gradleVersion;
        if (gradleMinJDK && gradleMaxJDK)
            gradle += QStringLiteral(" (JDK %1~%2)").arg(*gradleMinJDK).arg(*gradleMaxJDK);
        parts << gradle;
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace AndroidProjectInspector
