#include "android/views/APKFormSections.h"

#include "android/AndroidToolsController.h"
#include "android/AndroidToolsPresentation.h"
#include "android/views/APKFormTexts.h"
#include "platform/AppPaths.h"
#include "platform/ByteCountText.h"

#include <QCoreApplication>

namespace APKFormSections {

namespace {
struct APKFormSectionsTexts {
    Q_DECLARE_TR_FUNCTIONS(APKExportFormView)
};
} // namespace

QString rawValue(Section section) {
    switch (section) {
    case Section::project: return QStringLiteral("project");
    case Section::environment: return QStringLiteral("environment");
    case Section::release: return QStringLiteral("release");
    case Section::play: return QStringLiteral("play");
    case Section::gradle: return QStringLiteral("gradle");
    case Section::sdk: return QStringLiteral("sdk");
    case Section::cleanup: return QStringLiteral("cleanup");
    case Section::log: return QStringLiteral("log");
    }
    return {};
}

std::optional<Section> fromRawValue(const QString &raw) {
    for (Section section : exportSteps() + toolSections())
        if (rawValue(section) == raw)
            return section;
    return std::nullopt;
}

QString title(Section section) {
    switch (section) {
    case Section::project:
        return APKFormSectionsTexts::tr("프로젝트 · 변형");
    case Section::environment:
        return APKFormSectionsTexts::tr("빌드 환경");
    case Section::release:
        return APKFormSectionsTexts::tr("배포 정보 · 저장");
    case Section::play:
        return APKFormSectionsTexts::tr("Google Play 업로드");
    case Section::gradle:
        return APKFormSectionsTexts::tr("Gradle · 데몬 · 캐시");
    case Section::sdk:
        return APKFormSectionsTexts::tr("Android SDK · bundletool");
    case Section::cleanup:
        return APKFormSectionsTexts::tr("프로젝트 정리");
    case Section::log:
        return APKFormSectionsTexts::tr("작업 기록");
    }
    return {};
}

QString icon(Section section) {
    switch (section) {
    case Section::project: return QStringLiteral("folder");
    case Section::environment: return QStringLiteral("cpu");
    case Section::release: return QStringLiteral("doc.text");
    case Section::play: return QStringLiteral("play.rectangle");
    case Section::gradle: return QStringLiteral("wrench.and.screwdriver");
    case Section::sdk: return QStringLiteral("square.stack.3d.up");
    case Section::cleanup: return QStringLiteral("trash");
    case Section::log: return QStringLiteral("list.bullet.rectangle");
    }
    return {};
}

QList<Section> exportSteps() { return {Section::project, Section::environment, Section::release, Section::play}; }
QList<Section> toolSections() { return {Section::gradle, Section::sdk, Section::cleanup, Section::log}; }

std::optional<int> stepNumber(Section section) {
    const qsizetype index = exportSteps().indexOf(section);
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index + 1));
}

bool isToolSection(Section section) { return toolSections().contains(section); }

std::optional<Section> attentionSection(const FormFacts &facts) {
    if (facts.canEnqueue)
        return std::nullopt;
    if (facts.isBlockedOnlyByPlaySettings)
        return Section::play;
    if (!facts.firstMissingField)
        return std::nullopt;
    switch (*facts.firstMissingField) {
    case FormFocusTarget::project:
    case FormFocusTarget::scheme:
    case FormFocusTarget::module:
    case FormFocusTarget::appName:
    case FormFocusTarget::version:
    case FormFocusTarget::packageId: return Section::project;
    case FormFocusTarget::jdk: return Section::environment;
    case FormFocusTarget::outputFolder: return Section::release;
    case FormFocusTarget::configuration:
    case FormFocusTarget::exportProfiles:
    case FormFocusTarget::team:
    case FormFocusTarget::identity:
    case FormFocusTarget::ota: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Section> targetSection(FormFocusTarget target, const FormFacts &facts) {
    switch (target) {
    case FormFocusTarget::project:
    case FormFocusTarget::scheme:
    case FormFocusTarget::appName:
    case FormFocusTarget::version:
    case FormFocusTarget::packageId: return Section::project;
    case FormFocusTarget::module:
        return facts.isBlockedOnlyByPlaySettings && facts.product == APKBuildProduct::aab ? Section::play : Section::project;
    case FormFocusTarget::jdk: return Section::environment;
    case FormFocusTarget::outputFolder: return Section::release;
    case FormFocusTarget::configuration:
    case FormFocusTarget::exportProfiles:
    case FormFocusTarget::team:
    case FormFocusTarget::identity:
    case FormFocusTarget::ota: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Section> nextSection(Section section, APKBuildProduct product) {
    switch (section) {
    case Section::project: return Section::environment;
    case Section::environment: return Section::release;
    case Section::release: return product == APKBuildProduct::aab ? std::optional<Section>(Section::play) : std::nullopt;
    default: return std::nullopt;
    }
}

namespace {
// Every state of the jar has its word, so the subtitle never leaves the user guessing.
QString bundletoolState(const AndroidToolsController &tools) {
    if (!tools.bundletoolVersion().isEmpty())
        return QStringLiteral("bundletool ") + tools.bundletoolVersion();
    if (tools.isCheckingBundletool())
        return APKFormSectionsTexts::tr("bundletool 확인 중");
    if (!tools.bundletoolJarPath().isEmpty())
        return APKFormSectionsTexts::tr("bundletool 있음");
    if (tools.bundletoolChecked())
        return APKFormSectionsTexts::tr("bundletool 없음");
    return APKFormSectionsTexts::tr("bundletool 확인 전");
}
} // namespace

QString sectionDetail(Section section, const FormFacts &facts, const AndroidToolsController &tools) {
    if (!facts.canEnqueue && attentionSection(facts) == section)
        return facts.validationMessage;
    QStringList parts;
    switch (section) {
    case Section::project:
        if (facts.projectFolderPath.isEmpty()) return APKFormSectionsTexts::tr("프로젝트를 선택하세요");
        parts << (facts.selectedModule.isEmpty() ? APKFormSectionsTexts::tr("모듈 없음")
                                                 : QStringLiteral(":") + facts.selectedModule);
        parts << APKFormSectionsTexts::tr("변형 %n개", nullptr, facts.variantCount);
        if (!facts.versionName.isEmpty())
            parts << facts.versionName;
        break;
    case Section::environment:
        parts << APKFormTexts::productWord(facts.product);
        if (facts.jdkMajor)
            parts << QStringLiteral("JDK %1").arg(*facts.jdkMajor);
        if (tools.versions() && !tools.versions()->gradle.isEmpty())
            parts << QStringLiteral("Gradle ") + tools.versions()->gradle;
        if (tools.versions() && !tools.versions()->androidGradlePlugin.isEmpty())
            parts << QStringLiteral("AGP ") + tools.versions()->androidGradlePlugin;
        break;
    case Section::release: {
        const QString name = AppPaths::lastPathComponent(facts.outputFolderPath);
        return name.isEmpty() ? APKFormSectionsTexts::tr("저장 폴더 없음") : name;
    }
    case Section::play:
        if (facts.product != APKBuildProduct::aab) return APKFormSectionsTexts::tr("AAB 를 고르면 사용할 수 있습니다");
        return facts.playEnabled ? APKFormSectionsTexts::tr("%1 트랙").arg(facts.playTrack)
                                 : APKFormSectionsTexts::tr("꺼짐");
    case Section::gradle:
        if (!tools.wrapperVersion().isEmpty())
            parts << QStringLiteral("Wrapper ") + tools.wrapperVersion();
        if (tools.daemonCount() >= 1) parts << APKFormSectionsTexts::tr("데몬 %n개", nullptr, int(tools.daemonCount()));
        if (tools.cacheSizeKnown())
            parts << (tools.cacheSize() ? APKFormSectionsTexts::tr("캐시 %1").arg(ByteCountText::file(*tools.cacheSize()))
                                        : APKFormSectionsTexts::tr("캐시 크기 알 수 없음"));
        break;
    case Section::sdk: {
        const auto found = [](const AndroidToolchain::SDKInfo &sdk) { return sdk.exists && !sdk.path.isEmpty(); };
        const AndroidToolchain::SDKInfo &sdk = found(tools.sdk()) ? tools.sdk() : facts.sdk;
        if (found(sdk))
            parts << (sdk.platforms.isEmpty() ? APKFormSectionsTexts::tr("SDK 있음") : sdk.platforms.first());
        else
            parts << APKFormSectionsTexts::tr("SDK 없음");
        parts << bundletoolState(tools);
        break;
    }
    case Section::cleanup:
        if (tools.projectBuildSizeKnown())
            return tools.projectBuildSize() ? APKFormSectionsTexts::tr("build · .gradle %1")
                                                  .arg(ByteCountText::file(*tools.projectBuildSize()))
                                            : APKFormSectionsTexts::tr("build · .gradle 크기 알 수 없음");
        return {};
    case Section::log: return tools.log().isEmpty() ? QString() : tools.log().last();
    }
    return parts.join(QStringLiteral(" · "));
}

ExportSidebarItem sidebarItem(Section section, std::optional<Section> attention, const FormFacts &facts,
                              const AndroidToolsController &tools) {
    ExportSidebarItem item;
    item.id = rawValue(section);
    item.number = stepNumber(section);
    item.icon = icon(section);
    item.title = title(section);
    item.detail = sectionDetail(section, facts, tools);
    if (isToolSection(section))
        item.tone = std::nullopt;
    else if (attention == section)
        item.tone = FindingTone::warn;
    else if (facts.projectFolderPath.isEmpty())
        item.tone = std::nullopt;
    else if (section == Section::play)
        item.tone = facts.product == APKBuildProduct::aab ? std::optional<FindingTone>(FindingTone::ok) : std::nullopt;
    else
        item.tone = FindingTone::ok;
    item.isProblem = attention == section;
    return item;
}

QList<ExportSidebarGroup> sidebarGroups(const FormFacts &facts, const AndroidToolsController &tools) {
    const std::optional<Section> attention = attentionSection(facts);
    ExportSidebarGroup steps{APKFormSectionsTexts::tr("내보내기"), {}};
    for (Section section : exportSteps())
        steps.items << sidebarItem(section, attention, facts, tools);
    ExportSidebarGroup toolsGroup{APKFormSectionsTexts::tr("도구"), {}};
    for (Section section : toolSections())
        toolsGroup.items << sidebarItem(section, attention, facts, tools);
    return {steps, toolsGroup};
}

} // namespace APKFormSections
