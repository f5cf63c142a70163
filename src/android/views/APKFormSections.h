#pragma once

#include "android/AndroidToolchain.h"
#include "base/APKBuildProduct.h"
#include "releaseform/FormFocusTarget.h"
#include "releaseform/views/ExportStepSidebar.h"

#include <QList>
#include <QString>

#include <optional>

class AndroidToolsController;

// The eight sections of the Android build form (four steps of the export, four tool pages) and
// what the sidebar says about each.
namespace APKFormSections {

enum class Section { project, environment, release, play, gradle, sdk, cleanup, log };

QString rawValue(Section section);
std::optional<Section> fromRawValue(const QString &raw);
QString title(Section section);
QString icon(Section section);
QList<Section> exportSteps();
QList<Section> toolSections();
std::optional<int> stepNumber(Section section);
bool isToolSection(Section section);

// What the sidebar and the jumps read of the form.
struct FormFacts {
    bool canEnqueue = false;
    bool isBlockedOnlyByPlaySettings = false;
    std::optional<FormFocusTarget> firstMissingField;
    QString validationMessage;
    APKBuildProduct product = APKBuildProduct::apk;
    QString projectFolderPath;
    QString selectedModule;
    int variantCount = 0;
    QString versionName;
    std::optional<int> jdkMajor;
    QString outputFolderPath;
    bool playEnabled = false;
    QString playTrack;
    // The SDK the form found for the project; the sidebar shows it until the tools have read theirs.
    AndroidToolchain::SDKInfo sdk;
};

// The section of the form's first problem; none when the form can be queued.
std::optional<Section> attentionSection(const FormFacts &facts);
// Where a field lives; none for fields of the iOS form (the jump then stays where it is).
std::optional<Section> targetSection(FormFocusTarget target, const FormFacts &facts);
// The step after this one; the Play step only follows for an AAB.
std::optional<Section> nextSection(Section section, APKBuildProduct product);
QString sectionDetail(Section section, const FormFacts &facts, const AndroidToolsController &tools);
ExportSidebarItem sidebarItem(Section section, std::optional<Section> attention, const FormFacts &facts,
                              const AndroidToolsController &tools);
QList<ExportSidebarGroup> sidebarGroups(const FormFacts &facts, const AndroidToolsController &tools);

} // namespace APKFormSections
