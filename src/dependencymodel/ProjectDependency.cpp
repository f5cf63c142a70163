#include "dependencymodel/ProjectDependency.h"

#include "platform/UrlCredentials.h"

#include "base/SemanticVersion.h"
#include "base/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct ProjectDependencyTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectDependency)
};

struct KindTitle {
    ProjectDependency::Kind kind;
    const char *title;
};

// UTF-8 literals: several titles are Korean.
const KindTitle kindTitles[] = {
    {ProjectDependency::Kind::swiftPackage, "Swift Package"},
    {ProjectDependency::Kind::cocoaPods, "CocoaPods"},
    {ProjectDependency::Kind::carthage, "Carthage"},
    {ProjectDependency::Kind::framework, QT_TRANSLATE_NOOP("ProjectDependency", "프레임워크")},
    {ProjectDependency::Kind::staticLibrary, QT_TRANSLATE_NOOP("ProjectDependency", "정적 라이브러리")},
    {ProjectDependency::Kind::gradle, "Gradle"},
    {ProjectDependency::Kind::localArchive, QT_TRANSLATE_NOOP("ProjectDependency", "로컬 aar/jar")},
    {ProjectDependency::Kind::gradlePlugin, QT_TRANSLATE_NOOP("ProjectDependency", "Gradle 플러그인")},
    {ProjectDependency::Kind::internalModule, QT_TRANSLATE_NOOP("ProjectDependency", "내부 모듈")},
    {ProjectDependency::Kind::transitive, QT_TRANSLATE_NOOP("ProjectDependency", "전이 의존성")},
};

} // namespace

QString ProjectDependency::title(Kind kind) {
    // Made once: every row's id and lookup memo starts with its kind's title.
    static const QHash<int, QString> titles = [] {
        QHash<int, QString> made;
        for (const KindTitle &entry : kindTitles)
            made.insert(int(entry.kind), QString::fromUtf8(entry.title));
        return made;
    }();
    return titles.value(int(kind));
}

QString ProjectDependency::localizedTitle(Kind kind) {
    switch (kind) {
    case Kind::swiftPackage:
    case Kind::cocoaPods:
    case Kind::carthage:
    case Kind::gradle:
        return title(kind);
    default:
        return QCoreApplication::translate("ProjectDependency", title(kind).toUtf8().constData());
    }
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

bool ProjectDependency::hasID(QStringView id) const {
    const QString kindTitle = title(kind);
    if (id.size() != kindTitle.size() + name.size() + detail.size() + 2)
        return false;
    const qsizetype afterName = kindTitle.size() + 1 + name.size();
    return id.startsWith(kindTitle) && id.at(kindTitle.size()) == QLatin1Char('|') &&
           id.sliced(kindTitle.size() + 1, name.size()) == name && id.at(afterName) == QLatin1Char('|') &&
           id.sliced(afterName + 1) == detail;
}

QString ProjectDependency::missingCatalogEntryText() {
    return QCoreApplication::translate("ProjectDependency", "카탈로그 항목 없음");
}

QString ProjectDependency::localPackageText() {
    return QCoreApplication::translate("ProjectDependency", "로컬 패키지");
}

namespace {

// The package's recorded repository location when it has one, else the location column.
QString candidateAddress(const ProjectDependency &dependency) {
    if (dependency.packageInfo && !dependency.packageInfo->repositoryLocation.isEmpty())
        return dependency.packageInfo->repositoryLocation;
    return dependency.detail;
}

bool parses(const std::optional<QString> &text) { return text && SemanticVersion::parse(*text).has_value(); }

} // namespace

std::optional<QString> ProjectDependency::comparableVersion() const {
    if (packageInfo) {
        if (parses(packageInfo->resolvedVersion))
            return packageInfo->resolvedVersion;
        if (!packageInfo->resolvedVersion && (packageInfo->resolvedRevision || packageInfo->resolvedBranch))
            return std::nullopt;
        if (parses(packageInfo->exactVersion))
            return packageInfo->exactVersion;
        if (parses(packageInfo->minimumVersion))
            return packageInfo->minimumVersion;
        return std::nullopt;
    }
    QString text = TextRules::trimmed(version, TextRules::TrimSet::spacesAndTabs);
    if (text.isEmpty())
        return std::nullopt;
    for (const char *pinned : {"branch:", "rev:", "ref:"})
        if (text.startsWith(QLatin1String(pinned)))
            return std::nullopt;
    for (const QString &prefix : {QStringLiteral("≥ "), QStringLiteral("≥"), QStringLiteral("= "), QStringLiteral("=")}) {
        if (text.startsWith(prefix)) {
            text = TextRules::trimmed(text.mid(prefix.size()), TextRules::TrimSet::spacesAndTabs);
            break;
        }
    }
    for (QChar marker : {u'$', u'+', u'[', u'(', u'{', u','})
        if (text.contains(marker))
            return std::nullopt;
    if (!SemanticVersion::parse(text))
        return std::nullopt;
    return text;
}

QString ProjectDependency::shownLocation() const {
    return UrlCredentials::masked(detail);
}

std::optional<QUrl> ProjectDependency::repositoryURL() const {
    const QString address = candidateAddress(*this);
    if (!isRemoteRepositoryURL(address))
        return std::nullopt;
    const std::optional<QString> normalized = normalizedRepositoryURL(address);
    if (!normalized)
        return std::nullopt;
    const QUrl url(*normalized, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return UrlCredentials::withoutUserInfo(url);
}

std::optional<QString> ProjectDependency::lookupKey() const {
    if (kind == Kind::swiftPackage) {
        const QString address = candidateAddress(*this);
        if (!folder.isEmpty() || !isRemoteRepositoryURL(address) || source == localPackageText())
            return std::nullopt;
        return normalizedRepositoryURL(address).value_or(address.trimmed()).toLower();
    }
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

bool isRemoteRepositoryURL(const QString &text) {
    const QString lowered = text.trimmed().toLower();
    for (const char *scheme : {"http://", "https://", "git@", "ssh://", "git://"})
        if (lowered.startsWith(QLatin1String(scheme)))
            return true;
    return false;
}

std::optional<QString> normalizedRepositoryURL(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    static const QRegularExpression scpLike(QStringLiteral("^[A-Za-z0-9_.\\-]+@([^:/]+):/?(.+)$"));
    QString address;
    if (scpLike.match(trimmed).hasMatch()) {
        const QString rest = trimmed.mid(trimmed.indexOf(QLatin1Char('@')) + 1);
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        QString path = rest.mid(colon + 1);
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        address = QStringLiteral("https://") + rest.left(colon) + QLatin1Char('/') + path;
    } else {
        const qsizetype schemeEnd = trimmed.indexOf(QLatin1String("://"));
        if (schemeEnd < 0)
            return std::nullopt;
        const QString scheme = trimmed.left(schemeEnd).toLower();
        static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ssh"),
                                         QStringLiteral("git"), QStringLiteral("git+ssh"), QStringLiteral("ssh+git")};
        if (!schemes.contains(scheme))
            return std::nullopt;
        QString rest = trimmed.mid(schemeEnd + 3);
        const qsizetype at = rest.indexOf(QLatin1Char('@'));
        if (at >= 0 && !rest.left(at).contains(QLatin1Char('/')))
            rest = rest.mid(at + 1);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            const qsizetype colon = rest.left(slash).indexOf(QLatin1Char(':'));
            if (colon >= 0)
                rest = rest.left(colon) + rest.mid(slash);
        }
        address = QStringLiteral("https://") + rest;
    }
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (address.toLower().endsWith(QLatin1String(".git")))
        address.chop(4);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString declarationSiteDisplayText(const GradleDeclarationSite &site) {
    const auto fileName = [](const QString &path) { return QFileInfo(path).fileName(); };
    const QString separator = QStringLiteral(" · ");
    return std::visit(
        [&](const auto &value) -> QString {
            using Site = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Site, GradleDeclarationSite::Literal>)
                return fileName(value.file) + separator + value.coordinate;
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::CatalogVersion>)
                return fileName(value.toml) + QStringLiteral(" · [versions] ") + value.key;
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::CatalogAlias>)
                return fileName(value.toml) + separator + value.alias;
            else if constexpr (std::is_same_v<Site, GradleDeclarationSite::Property>)
                return fileName(value.file) + separator + value.key;
            else
                return fileName(value.file) + separator + value.id;
        },
        site.value);
}

QString declarationSiteFile(const GradleDeclarationSite &site) {
    return std::visit(
        [](const auto &value) -> QString {
            if constexpr (requires { value.toml; })
                return value.toml;
            else
                return value.file;
        },
        site.value);
}

QString SPMPackageInfo::requirementText() const {
    if (!requirementKind)
        return {};
    const QString &kindText = *requirementKind;
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    if (kindText == QLatin1String("upToNextMajorVersion") || kindText == QLatin1String("upToNextMinorVersion"))
        return kindText + QStringLiteral(" ≥ ") + text(minimumVersion);
    if (kindText == QLatin1String("versionRange"))
        return kindText + QStringLiteral(" ≥ ") + text(minimumVersion) + QStringLiteral(" < ") + text(maximumVersion);
    if (kindText == QLatin1String("exactVersion"))
        return kindText + QLatin1Char(' ') + text(exactVersion);
    if (kindText == QLatin1String("branch"))
        return QStringLiteral("branch ") + text(branch);
    if (kindText == QLatin1String("revision"))
        return QStringLiteral("revision ") + text(revision).left(8);
    return kindText;
}

bool isSafeVersionText(const QString &text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                           || u == u'.' || u == u'_' || u == u'+' || u == u'-';
        if (!plain)
            return false;
    }
    return true;
}

std::optional<QString> ProjectDependency::updateBlockReason() const {
    const QString notFound = ProjectDependencyTexts::tr("선언 위치를 찾지 못했습니다");
    switch (kind) {
    case Kind::swiftPackage: {
        if (!packageInfo)
            return ProjectDependencyTexts::tr("패키지 정보가 없습니다");
        if (source == localPackageText())
            return ProjectDependencyTexts::tr("로컬 패키지");
        const SPMPackageInfo &info = *packageInfo;
        const bool branchPinned = info.resolvedBranch && !info.resolvedVersion;
        if (info.requirementKind) {
            if (*info.requirementKind == QLatin1String("branch"))
                return ProjectDependencyTexts::tr("브랜치 고정 패키지");
            if (*info.requirementKind == QLatin1String("revision"))
                return ProjectDependencyTexts::tr("리비전 고정 패키지");
            if (branchPinned)
                return ProjectDependencyTexts::tr("브랜치 고정 패키지");
            return std::nullopt;
        }
        if (branchPinned)
            return ProjectDependencyTexts::tr("브랜치 고정 패키지");
        if (info.resolvedFiles.isEmpty() || !info.resolvedVersion)
            return notFound;
        if (info.pbxprojPath || !info.references.isEmpty())
            return std::nullopt;
        return ProjectDependencyTexts::tr("전이 의존성은 직접 참조하는 패키지에서 바꿉니다");
    }
    case Kind::gradle:
    case Kind::gradlePlugin: {
        if (!declarationSite)
            return notFound;
        const auto *literal = std::get_if<GradleDeclarationSite::Literal>(&declarationSite->value);
        if (literal && literal->coordinate.contains(QLatin1Char('$')))
            return notFound;
        return std::nullopt;
    }
    case Kind::transitive:
        return ProjectDependencyTexts::tr("전이 의존성은 직접 선언한 항목에서 바꿉니다");
    default:
        return ProjectDependencyTexts::tr("업데이트를 지원하지 않는 종류입니다");
    }
}
