#include "dependencies/DependencySidebar.h"

#include "dependencymodel/DependencyReport.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>

namespace {

struct SidebarTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencySidebar)
};

bool isProblem(const AndroidNativeScan::Result &result) { return result.pageSizeVerdict() == false; }

QCollator nameCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QString DependencySidebarSelection::id() const {
    switch (which) {
    case Case::native:
        return QStringLiteral("native");
    case Case::all:
        return QStringLiteral("all");
    case Case::kind:
        return QStringLiteral("kind:") + ProjectDependency::title(kind);
    case Case::folder:
        return QStringLiteral("folder:") + text;
    case Case::direct:
        return QStringLiteral("direct:") + text;
    }
    return {};
}

namespace DependencySidebar {

QString kindSymbol(ProjectDependency::Kind kind) {
    using Kind = ProjectDependency::Kind;
    switch (kind) {
    case Kind::swiftPackage:
        return QStringLiteral("swift");
    case Kind::cocoaPods:
        return QStringLiteral("cube");
    case Kind::carthage:
        return QStringLiteral("shippingbox");
    case Kind::framework:
        return QStringLiteral("square.stack.3d.down.right");
    case Kind::staticLibrary:
        return QStringLiteral("doc.zipper");
    case Kind::gradle:
        return QStringLiteral("puzzlepiece.extension");
    case Kind::localArchive:
        return QStringLiteral("externaldrive");
    case Kind::gradlePlugin:
        return QStringLiteral("powerplug");
    case Kind::internalModule:
        return QStringLiteral("square.grid.2x2");
    case Kind::transitive:
        return QStringLiteral("arrow.triangle.branch");
    }
    return {};
}

// Asked once per library and pass: the newer version and the native scan are looked up by keys
// made from the library's texts, and the entries that count the library are several.
LibraryFacts factsOf(const ProjectDependency &dependency, const NewerVersion &hasNewer, const NativeScan &nativeScan) {
    LibraryFacts facts;
    facts.newer = hasNewer(dependency);
    if (const std::optional<AndroidNativeScan::Result> result = nativeScan(dependency)) {
        facts.native = !result->libraries.isEmpty();
        facts.problem = isProblem(*result);
    }
    return facts;
}

namespace {

struct Tally {
    qint64 count = 0;
    qint64 newer = 0;
    qint64 native = 0;
    qint64 problems = 0; // among the native ones

    void add(const LibraryFacts &facts) {
        ++count;
        if (facts.newer) ++newer;
        if (!facts.native) return;
        ++native;
        if (facts.problem) ++problems;
    }
};

DependencySidebarEntry groupEntryOf(const DependencySidebarSelection &selection, const QString &title,
                                    const QString &icon, Tally tally, AppPlatform platform) {
    QStringList parts;
    if (tally.newer > 0)
        parts.append(SidebarTexts::tr("새 버전 %1").arg(tally.newer));
    if (platform != AppPlatform::android)
        tally.native = tally.problems = 0;
    if (tally.native > 0) {
        QString part = SidebarTexts::tr("네이티브 %1").arg(tally.native);
        if (tally.problems > 0)
            part += SidebarTexts::tr(" · 16KB 미지원 %1").arg(tally.problems);
        parts.append(part);
    }
    return {selection,
            title,
            icon,
            tally.count,
            parts.join(QStringLiteral(" · ")),
            tally.problems > 0 ? FindingTone::warn : FindingTone::neutral,
            tally.problems,
            std::nullopt};
}

DependencySidebarEntry nativeEntryOf(const Tally &tally, const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo) {
    const qint64 native = tally.native;
    const qint64 problems = tally.problems;
    QStringList parts{native > 0 ? SidebarTexts::tr("네이티브 %1").arg(native) : SidebarTexts::tr("네이티브 라이브러리 없음")};
    if (problems > 0)
        parts.append(SidebarTexts::tr("16KB 미지원 %1").arg(problems));
    if (projectInfo)
        parts.append(projectInfo->ndkVersion.isEmpty() ? SidebarTexts::tr("ndkVersion 선언 없음")
                                                       : QStringLiteral("NDK ") + projectInfo->ndkVersion);
    const FindingTone tone = problems > 0 ? FindingTone::warn : (native > 0 ? FindingTone::ok : FindingTone::neutral);
    return {DependencySidebarSelection::native(), QStringLiteral("NDK · 16KB"), QStringLiteral("memorychip"), native,
            parts.join(QStringLiteral(" · ")), tone, problems, std::nullopt};
}

} // namespace

DependencySidebarEntry groupEntry(const DependencySidebarSelection &selection, const QString &title,
                                  const QString &icon, const QList<ProjectDependency> &group, AppPlatform platform,
                                  const NewerVersion &hasNewer, const NativeScan &nativeScan) {
    const NativeScan none = [](const ProjectDependency &) { return std::optional<AndroidNativeScan::Result>(); };
    Tally tally;
    for (const ProjectDependency &dependency : group)
        tally.add(factsOf(dependency, hasNewer, platform == AppPlatform::android ? nativeScan : none));
    return groupEntryOf(selection, title, icon, tally, platform);
}

DependencySidebarEntry nativeEntry(const QList<ProjectDependency> &dependencies, const NativeScan &nativeScan,
                                   const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo) {
    const NewerVersion never = [](const ProjectDependency &) { return false; };
    Tally tally;
    for (const ProjectDependency &dependency : dependencies)
        tally.add(factsOf(dependency, never, nativeScan));
    return nativeEntryOf(tally, projectInfo);
}

QSet<QString> problemDetails(const QList<ProjectDependency> &dependencies, const QList<LibraryFacts> &facts) {
    QSet<QString> problems;
    for (qsizetype index = 0; index < dependencies.size(); ++index)
        if (facts.at(index).problem)
            problems.insert(dependencies.at(index).detail);
    return problems;
}

QList<DependencySidebarEntry> directEntries(const DependencyGraph &graph, const QSet<QString> &problems) {
    QList<DependencySidebarEntry> entries;
    if (graph.children.isEmpty() || graph.children.value(QString()).isEmpty())
        return entries;
    const QCollator collator = nameCollator();
    // Each direct library's short name is made once, not once per comparison of the sort.
    struct Direct {
        QString key;
        QString name;
    };
    QList<Direct> direct;
    for (const QString &key : graph.children.value(QString()))
        if (!key.startsWith(QLatin1Char(':')))
            direct.append({key, DependencyGraph::shortName(key)});
    std::stable_sort(direct.begin(), direct.end(),
                     [&](const Direct &a, const Direct &b) { return collator.compare(a.name, b.name) < 0; });
    for (qsizetype index = 0; index < direct.size(); ++index) {
        const QString &key = direct.at(index).key;
        const QSet<QString> pulled = graph.descendants.value(key);
        // The problems among the library and what it pulls in, each once; walked from the smaller
        // side, so a tree of two thousand libraries is not compared against every direct one.
        qint64 warnings = 0;
        if (problems.size() <= pulled.size()) {
            for (const QString &problem : problems)
                if (problem == key || pulled.contains(problem)) ++warnings;
        } else {
            for (const QString &library : pulled)
                if (problems.contains(library)) ++warnings;
            if (problems.contains(key) && !pulled.contains(key)) ++warnings;
        }
        const QStringList children = graph.children.value(key);
        QStringList preview;
        for (const QString &child : children.mid(0, 3))
            preview.append(DependencyGraph::shortName(child));
        QString subtitle = preview.join(QStringLiteral(" · "));
        if (children.size() > 3)
            //: %1 is the first three libraries, joined by " · ": "jni · ok · :core".
            subtitle = SidebarTexts::tr("%1 외").arg(subtitle);
        // A library Gradle could not resolve pulls in what nobody knows, not nothing.
        const bool unresolved = graph.unresolved.contains(key);
        if (unresolved)
            subtitle = SidebarTexts::tr("Gradle 이 받지 못해 딸려오는 라이브러리를 알 수 없습니다");
        else if (pulled.isEmpty())
            subtitle = SidebarTexts::tr("딸려오는 라이브러리 없음");
        entries.append({DependencySidebarSelection::direct(key), direct.at(index).name,
                        QStringLiteral("puzzlepiece.extension"), pulled.size(), subtitle,
                        warnings > 0 || unresolved ? FindingTone::warn : FindingTone::neutral, warnings,
                        index == 0 ? std::optional<QString>(SidebarTexts::tr("직접 의존성별")) : std::nullopt});
    }
    return entries;
}

QList<DependencySidebarEntry> sections(AppPlatform platform, const QList<ProjectDependency> &dependencies,
                                       bool byFolder, const FolderTitle &folderTitle, const NewerVersion &hasNewer,
                                       const NativeScan &nativeScan,
                                       const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo,
                                       const std::optional<DependencyGraph> &graph) {
    QList<LibraryFacts> facts;
    facts.reserve(dependencies.size());
    for (const ProjectDependency &dependency : dependencies)
        facts.append(factsOf(dependency, hasNewer, nativeScan));
    return sections(platform, dependencies, facts, byFolder, folderTitle, projectInfo, graph);
}

QList<DependencySidebarEntry> sections(AppPlatform platform, const QList<ProjectDependency> &dependencies,
                                       const QList<LibraryFacts> &facts, bool byFolder, const FolderTitle &folderTitle,
                                       const std::optional<AndroidNativeScan::ProjectInfo> &projectInfo,
                                       const std::optional<DependencyGraph> &graph) {
    Tally everything;
    for (const LibraryFacts &library : facts)
        everything.add(library);
    QList<DependencySidebarEntry> entries;
    entries.append(groupEntryOf(DependencySidebarSelection::all(), SidebarTexts::tr("전체"),
                                QStringLiteral("square.stack.3d.up"), everything, platform));
    // The native check sits under "전체" and closes the top group that the divider ends.
    if (platform == AppPlatform::android)
        entries.append(nativeEntryOf(everything, projectInfo));
    const QCollator collator = nameCollator();
    if (byFolder) {
        QStringList folders;
        QHash<QString, Tally> byPath;
        for (qsizetype index = 0; index < dependencies.size(); ++index) {
            const QString &folder = dependencies.at(index).folder;
            auto tally = byPath.find(folder);
            if (tally == byPath.end()) {
                folders.append(folder);
                tally = byPath.insert(folder, {});
            }
            tally->add(facts.at(index));
        }
        std::stable_sort(folders.begin(), folders.end(), [&](const QString &a, const QString &b) {
            if (a.isEmpty() != b.isEmpty())
                return b.isEmpty();
            return !a.isEmpty() && collator.compare(folderTitle(a), folderTitle(b)) < 0;
        });
        for (const QString &folder : folders)
            entries.append(groupEntryOf(DependencySidebarSelection::folder(folder), folderTitle(folder),
                                        folder.isEmpty() ? QStringLiteral("cloud") : QStringLiteral("folder"),
                                        byPath.value(folder), platform));
    } else {
        for (const ProjectDependency::Kind kind : DependencyReport::allKinds()) {
            Tally group;
            for (qsizetype index = 0; index < dependencies.size(); ++index)
                if (dependencies.at(index).kind == kind)
                    group.add(facts.at(index));
            if (group.count > 0)
                entries.append(groupEntryOf(DependencySidebarSelection::ofKind(kind),
                                            ProjectDependency::localizedTitle(kind), kindSymbol(kind), group, platform));
        }
    }
    if (graph)
        entries += directEntries(*graph, problemDetails(dependencies, facts));
    return entries;
}

DependencySidebarSelection resolved(const DependencySidebarSelection &selection,
                                    const QList<DependencySidebarEntry> &entries) {
    for (const DependencySidebarEntry &entry : entries)
        if (entry.selection == selection)
            return selection;
    return DependencySidebarSelection::all();
}

bool narrows(const DependencySidebarSelection &selection) {
    return selection.which == DependencySidebarSelection::Case::kind ||
           selection.which == DependencySidebarSelection::Case::folder;
}

bool lists(const DependencySidebarSelection &selection, const ProjectDependency &dependency) {
    if (selection.which == DependencySidebarSelection::Case::kind) return dependency.kind == selection.kind;
    if (selection.which == DependencySidebarSelection::Case::folder) return dependency.folder == selection.text;
    return true;
}

QList<ProjectDependency> filter(const QList<ProjectDependency> &dependencies, const DependencySidebarSelection &selection) {
    QList<ProjectDependency> kept;
    for (const ProjectDependency &dependency : dependencies)
        if (lists(selection, dependency)) kept.append(dependency);
    return DependencyReport::sortedByName(std::move(kept));
}

} // namespace DependencySidebar
