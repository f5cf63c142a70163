#include "dependencies/views/GradleRunPanel.h"

#include "android/DependencyTreeParser.h"
#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "ui/FlowLayout.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskTextSelection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

GradleRunPanel::GradleRunPanel(DependencyController &controller, std::function<LibraryTarget()> target,
                               std::function<bool(const LibraryTarget &)> isBuilding, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_target(std::move(target)), m_isBuilding(std::move(isBuilding)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The source tabs, the run and the configuration are a row while they fit; at large text sizes
    // (or in longer languages) the run moves under the tabs rather than widening the whole page.
    auto *controls = new FlowLayout(10, 6, FlowLayout::WidthReport::given);
    m_source = new VeskCapsuleTabs({tr("선언된 의존성 (build.gradle)"), tr("Gradle 실행 결과 (전이 포함)")}, 0, this);
    m_source->setAccessibleName(tr("의존성 출처"));
    m_source->setObjectName(QStringLiteral("gradleSource"));
    m_run = new VeskFilledButton(tr("Gradle로 전이 의존성 조회"), 30, this);
    m_run->setObjectName(QStringLiteral("gradleRun"));
    m_run->setSymbol(QStringLiteral("magnifyingglass"));
    m_running = new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, this);
    // A run may take minutes on a cold Gradle; it can be stopped, and then ends as a failed run.
    m_cancel = new VeskOutlineButton(tr("취소"), false, 30, this);
    m_cancel->setObjectName(QStringLiteral("gradleCancel"));
    m_configuration = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::inkTertiary, this);
    m_configuration->setFontSpec(11, QFont::Normal, true);
    auto *run = new QWidget(this);
    auto *runRow = new QHBoxLayout(run);
    runRow->setContentsMargins(0, 0, 0, 0);
    runRow->setSpacing(10);
    runRow->addWidget(m_running);
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    runRow->addWidget(m_configuration, 0, Qt::AlignVCenter);
    controls->addWidget(m_source);
    controls->addWidget(run);
    column->addLayout(controls);
    m_status = new VeskSelectableText(QString(), 11, QFont::Normal, VeskColor::inkTertiary, this);
    m_status->setObjectName(QStringLiteral("gradleStatus"));
    m_status->setFontSpec(11, QFont::Normal, true);
    column->addWidget(m_status);

    connect(m_run, &QAbstractButton::clicked, this, &GradleRunPanel::start);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { m_controller.gradleTree().cancelGradleRun(); });
    connect(m_source, &VeskCapsuleTabs::selectionChanged, this,
            [this](int index) { m_controller.gradleTree().setShowsResolved(index == 1); });
    connect(&m_controller, &DependencyController::changed, this, &GradleRunPanel::refresh);
    refresh();
}

void GradleRunPanel::start() {
    const LibraryTarget target = m_target();
    if (target.gradleRootPath.isEmpty() || target.module.isEmpty() || m_controller.android().isResolving) return;
    m_controller.gradleTree().startGradleRun(target);
}

void GradleRunPanel::refresh() {
    const DependencyPlatformState &state = m_controller.android();
    const LibraryTarget target = m_target();
    const QString configuration =
        AndroidDependencyInspector::runtimeClasspathConfiguration(target.flavor, target.buildType);
    const bool building = !target.gradleRootPath.isEmpty() && m_isBuilding && m_isBuilding(target);
    m_source->setDisabled(state.resolvedEntries.isEmpty());
    m_source->setSelection(state.hasResolved ? 1 : 0);
    m_run->setText(state.isResolving ? tr("Gradle 실행 중…") : tr("Gradle로 전이 의존성 조회"));
    m_run->setSymbol(state.isResolving ? QString() : QStringLiteral("magnifyingglass"));
    m_running->setVisible(state.isResolving);
    m_run->setEnabled(!target.gradleRootPath.isEmpty() && !target.module.isEmpty() && !state.isResolving && !building &&
                      target.hasJDK);
    m_run->setToolTip(building ? tr("이 프로젝트 빌드 중에는 실행할 수 없습니다")
                               : DependencyGradleTree::gradleCommandText(target.module, configuration).toHtmlEscaped());
    m_cancel->setVisible(state.isResolving);
    m_configuration->setText(tr("구성: %1").arg(configuration));
    // A failed run shows its report whole: Gradle's reason and what to do are a few lines, where
    // the end of its output, six lines of it, showed a JVM banner and "FAILURE" but never why.
    const bool failed = !state.errorText.isEmpty();
    m_status->setMaxLines(failed ? 0 : 6);
    m_status->setText(state.resolveMessage);
    m_status->setColor(failed ? VeskColor::bad : VeskColor::inkTertiary);
    m_status->setVisible(!state.resolveMessage.isEmpty());
}
