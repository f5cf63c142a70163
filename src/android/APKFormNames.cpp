#include "android/APKFormNames.h"

#include "android/APKFormController.h"

#include "base/TextRules.h"

#include <QCoreApplication>

namespace {

QString apkNamesText(const char *text, const char *comment = nullptr, int n = -1) {
    return QCoreApplication::translate("APKFormController", text, comment, n);
}

// The naming rules' own texts, kept in the form's catalogue context.
struct APKFormNameTexts {
    Q_DECLARE_TR_FUNCTIONS(APKFormController)
};

QString apkNamesUpperFirst(const QString &text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }

// One file-name component: separators become "-", blanks trimmed, spaces "_", at most 80
// characters, "item" when nothing is left.
QString apkNamesPart(const QString &text) { return ReleaseFormModel::folderNamePart(text); }

} // namespace

// ---- helpers ---------------------------------------------------------------------------------------

namespace APKFormNames {

QStringList orderedBuildTypes(const QSet<QString> &selected, const QStringList &buildTypes) {
    QStringList kept;
    for (const QString &type : buildTypes)
        if (selected.contains(type))
            kept << type;
    QStringList ordered;
    for (const QString &first : {QStringLiteral("release"), QStringLiteral("debug")})
        for (const QString &type : kept)
            if (type == first)
                ordered << type;
    for (const QString &type : kept)
        if (type != QLatin1String("release") && type != QLatin1String("debug"))
            ordered << type;
    return ordered;
}

bool everyDimensionHasSelection(const QStringList &dimensions,
                                                   const QHash<QString, QStringList> &flavorsByDimension,
                                                   const QHash<QString, QSet<QString>> &selectedFlavorsByDimension) {
    for (const QString &dimension : dimensions) {
        const QStringList declared = flavorsByDimension.value(dimension);
        if (declared.isEmpty())
            continue;
        const QSet<QString> chosen = selectedFlavorsByDimension.value(dimension);
        if (std::none_of(declared.begin(), declared.end(), [&](const QString &f) { return chosen.contains(f); }))
            return false;
    }
    return true;
}

QString gradleVariantName(const QStringList &flavors, const QString &buildType) {
    const QString flavorPart = AndroidProjectInspector::variantName(flavors);
    if (flavorPart.isEmpty())
        return buildType;
    return flavorPart + apkNamesUpperFirst(buildType);
}

QStringList nameList(const QStringList &names, const QString &extension, int limit) {
    const int shown = std::min<qsizetype>(names.size(), std::max(limit, 1));
    QStringList lines;
    for (int i = 0; i < shown; ++i)
        lines << names.at(i) + QLatin1Char('.') + extension;
    if (names.size() > shown)
        lines << APKFormNameTexts::tr("… 외 %n개", nullptr, int(names.size() - shown));
    return lines;
}

} // namespace APKFormNames

QStringList APKFormController::distinctApplicationIds(const QList<Variant> &variants) const {
    QStringList ids;
    for (const Variant &variant : variants) {
        QString id;
        if (!m_state.moduleInfo)
            id = m_state.applicationId;
        else
            id = AndroidProjectInspector::resolveAppName(variant.flavors, variant.buildType, m_state.moduleInfo->appName,
                                                         m_state.moduleInfo->applicationId,
                                                         m_state.moduleInfo->variantCatalog)
                     .applicationId;
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    return ids;
}

// ---- naming ----------------------------------------------------------------------------------------

IPAArchiveExporter::FileNameContext APKFormController::fileNameContext() const {
    IPAArchiveExporter::FileNameContext context;
    context.scheme = m_state.selectedModule;
    context.version = m_state.versionName;
    context.build = m_state.versionCode;
    context.job = m_state.jobName();
    context.config = m_state.selectedFlavor.isEmpty() ? m_state.selectedBuildType : m_state.selectedFlavor;
    context.bundle = m_state.applicationId;
    context.app = m_state.metadata.appName;
    context.method = m_state.selectedBuildType;
    return context;
}

APKFormController::VariantReleaseValues
APKFormController::variantReleaseValues(const Variant &variant, bool appendVariantSuffix, const QString &versionName,
                                        const QString &versionCode, const IPAReleaseMetadata &base,
                                        const QString &projectDisplayName, const QString &applicationId) const {
    const std::optional<ModuleInfo> &info = m_state.moduleInfo;
    AndroidProjectInspector::VariantIdentity identity{projectDisplayName, applicationId};
    if (info)
        identity = AndroidProjectInspector::resolveAppName(variant.flavors, variant.buildType, info->appName,
                                                           info->applicationId, info->variantCatalog);

    IPAReleaseMetadata metadata = base;
    if (!identity.applicationId.isEmpty() && identity.applicationId != applicationId)
        metadata.packageId = identity.applicationId;
    else if (metadata.packageId.isEmpty())
        metadata.packageId = identity.applicationId;
    if (!identity.appName.isEmpty() && identity.appName != projectDisplayName)
        metadata.appName = identity.appName;

    QString name = versionName;
    QString code = versionCode;
    if (info) {
        const AndroidProjectInspector::VariantVersions own =
            AndroidProjectInspector::variantVersions(variant.flavors, info->variantCatalog);
        name = own.name.value_or(info->versionName);
        code = own.code.value_or(info->versionCode);
        // A variant that inherits the project's version takes the form's edited value.
        if (name == m_state.projectVersionName)
            name = versionName;
        if (code == m_state.projectVersionCode)
            code = versionCode;
    }
    if (!name.isEmpty())
        metadata.version = name;
    if (!code.isEmpty())
        metadata.buildNumber = code;

    const QString flavorPart = AndroidProjectInspector::variantName(variant.flavors);
    IPAArchiveExporter::FileNameContext context;
    context.scheme = m_state.selectedModule;
    context.version = metadata.version;
    context.build = metadata.buildNumber;
    context.job = m_state.jobName();
    context.config = flavorPart.isEmpty() ? variant.buildType : flavorPart;
    context.bundle = identity.applicationId.isEmpty() ? metadata.packageId : identity.applicationId;
    context.app = metadata.appName;
    context.method = variant.buildType;
    QString baseName = IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                                   context, true);
    if (appendVariantSuffix)
        baseName += QLatin1Char('_') + apkNamesPart(APKFormNames::gradleVariantName(variant.flavors, variant.buildType));

    const QString appName = identity.appName.isEmpty() ? projectDisplayName : identity.appName;
    const QString appId = identity.applicationId.isEmpty() ? applicationId : identity.applicationId;
    return {appName, appId, metadata, name, code, baseName};
}

QStringList APKFormController::previewBaseNames() const {
    const QList<Variant> variants = m_state.selectedVariants();
    if (variants.size() < 2)
        return {IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                            fileNameContext(), true)};
    const QString name = TextRules::trimmed(m_state.versionName);
    const QString code = TextRules::trimmed(m_state.versionCode);
    const IPAReleaseMetadata base = resolvedMetadata();
    QStringList names;
    for (const Variant &variant : variants)
        names << variantReleaseValues(variant, true, name, code, base, m_state.projectDisplayName, m_state.applicationId)
                     .baseFileName;
    return names;
}

QList<QPair<QString, QStringList>> APKFormController::outputFolderGroups() const {
    const QList<Variant> variants = m_state.selectedVariants();
    const QStringList names = previewBaseNames();
    if (variants.size() < 2 || !m_state.moduleInfo || names.size() != variants.size())
        return {};
    const IPAReleaseMetadata base = resolvedMetadata();
    QList<QPair<QString, QStringList>> groups;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const ModuleInfo &info = *m_state.moduleInfo;
        const AndroidProjectInspector::VariantIdentity identity = AndroidProjectInspector::resolveAppName(
            variants[i].flavors, variants[i].buildType, info.appName, info.applicationId, info.variantCatalog);
        IPAReleaseMetadata metadata = base;
        if (!identity.appName.isEmpty() && identity.appName != m_state.projectDisplayName)
            metadata.appName = identity.appName;
        const QString folder = APKFormState::outputSubfolderName(metadata);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == folder; });
        if (group == groups.end())
            groups.append({folder, {names[i]}});
        else
            group->second << names[i];
    }
    return groups;
}

QList<OutputPreviewItem> APKFormController::outputFileLines() const {
    const QString extension = m_state.product == APKBuildProduct::aab ? QStringLiteral("aab") : QStringLiteral("apk");
    const QStringList names = previewBaseNames();
    if (names.size() != 1)
        return OutputPreviewGroup::always(APKFormNames::nameList(names, extension, 3));
    const QString &name = names.first();
    QList<OutputPreviewItem> lines{{name + QLatin1Char('.') + extension, QString()}};
    if (m_state.keepDebugArtifacts) {
        // Gradle writes these only for a minified build or one with native code.
        const QString whenPresent = apkNamesText("(있을 때)");
        lines.append({name + QStringLiteral(".mapping.txt"), whenPresent});
        lines.append({name + QStringLiteral(".native-debug-symbols.zip"), whenPresent});
    }
    if (m_state.inspectAfterBuild)
        lines.append({name + QStringLiteral(".inspection.json"), QString()});
    return lines;
}

QList<OutputPreviewGroup> APKFormController::outputPreviewGroups() const {
    const QList<QPair<QString, QStringList>> groups = outputFolderGroups();
    const QString extension = m_state.product == APKBuildProduct::aab ? QStringLiteral("aab") : QStringLiteral("apk");
    if (groups.size() > 1) {
        QList<OutputPreviewGroup> preview;
        for (const auto &group : groups)
            preview << OutputPreviewGroup{group.first, OutputPreviewGroup::always(APKFormNames::nameList(group.second, extension, 3))};
        return preview;
    }
    return {OutputPreviewGroup{APKFormState::outputSubfolderName(resolvedMetadata()), outputFileLines()}};
}

std::optional<QString> APKFormController::outputNote() const {
    QStringList lines;
    if (m_state.selectedVariants().size() >= 2) {
        QString line = apkNamesText("변형 %n개 · 파일 이름 끝에 _<변형> 이 붙습니다.", nullptr, int(previewBaseNames().size()));
        if (m_state.inspectAfterBuild || m_state.keepDebugArtifacts) {
            QStringList extras;
            if (m_state.inspectAfterBuild)
                extras << QStringLiteral(".inspection.json");
            if (m_state.keepDebugArtifacts)
                extras << apkNamesText(".mapping.txt · .native-debug-symbols.zip(있을 때)");
            // Two names inside a sentence are joined as the language joins them, not by a label's dot.
            const QString names = extras.size() == 2 ? apkNamesText("%1 · %2", "two file names inside a sentence")
                                                           .arg(extras.first(), extras.last())
                                                     : extras.first();
            line += apkNamesText(" 변형마다 같은 이름의 %1 도 함께 생깁니다.").arg(names);
        }
        if (outputFolderGroups().size() > 1)
            line += apkNamesText(" 앱 이름이 다른 변형은 {앱이름}_{버전} 폴더가 따로 생깁니다.");
        lines << line;
    }
    if (m_state.product == APKBuildProduct::aab && m_state.play.enabled) {
        const QString track = TextRules::trimmed(m_state.play.track, TextRules::TrimSet::whitespace);
        lines << apkNamesText("빌드 뒤 Google Play 에 업로드합니다 (트랙 %1).")
                     .arg(track.isEmpty() ? apkNamesText("미지정") : track);
    }
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}
