#include "dependencymodel/ProjectDependency.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct KindTitle {
    ProjectDependency::Kind kind;
    const char *title;
};

// UTF-8 literals: several titles are Korean.
const KindTitle kindTitles[] = {
    {ProjectDependency::Kind::swiftPackage, "Swift Package"},
    {ProjectDependency::Kind::cocoaPods, "CocoaPods"},
    {ProjectDependency::Kind::carthage, "Carthage"},
    {ProjectDependency::Kind::framework, "프레임워크"},
    {ProjectDependency::Kind::staticLibrary, "정적 라이브러리"},
    {ProjectDependency::Kind::gradle, "Gradle"},
    {ProjectDependency::Kind::localArchive, "로컬 aar/jar"},
    {ProjectDependency::Kind::gradlePlugin, "Gradle 플러그인"},
    {ProjectDependency::Kind::internalModule, "내부 모듈"},
    {ProjectDependency::Kind::transitive, "전이 의존성"},
};

} // namespace

QString ProjectDependency::title(Kind kind) {
    for (const KindTitle &entry : kindTitles)
        if (entry.kind == kind)
            return QString::fromUtf8(entry.title);
    return {};
}

std::optional<ProjectDependency::Kind> ProjectDependency::kindFromTitle(const QString &title) {
    for (const KindTitle &entry : kindTitles)
        if (title == QString::fromUtf8(entry.title))
            return entry.kind;
    return std::nullopt;
}

QString ProjectDependency::id() const {
    return title(kind) + QLatin1Char('|') + name + QLatin1Char('|') + detail;
}

QString ProjectDependency::missingCatalogEntryText() {
    return QCoreApplication::translate("ProjectDependency", "카탈로그 항목 없음");
}

std::optional<QString> ProjectDependency::lookupKey() const {
    switch (kind) {
    case Kind::gradle:
    case Kind::gradlePlugin:
    case Kind::transitive:
        break;
    default:
        return std::nullopt;
    }
    if (group && artifact && !group->isEmpty() && !artifact->isEmpty())
        return *group + QLatin1Char(':') + *artifact;
    if (kind == Kind::gradlePlugin) {
        if (!detail.contains(QLatin1Char('.')) || detail.contains(QLatin1Char(':'))
            || detail.startsWith(QLatin1String("libs.")))
            return std::nullopt;
        return detail + QLatin1Char(':') + detail + QStringLiteral(".gradle.plugin");
    }
    const QStringList pieces = detail.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() != 2 || detail == missingCatalogEntryText())
        return std::nullopt;
    return pieces[0] + QLatin1Char(':') + pieces[1];
}
