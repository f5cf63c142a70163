#include "android/views/APKExportFormView.h"

#include "android/APKFormController.h"
#include "android/APKFormPlay.h"

#include "android/AndroidToolsController.h"
#include "android/views/APKEnvironmentCard.h"
#include "android/views/APKFormPlayPanel.h"
#include "android/views/APKProjectCard.h"
#include "android/views/AndroidToolsView.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "platform/Defaults.h"
#include "platform/DelayTimer.h"
#include "releaseform/views/ExportStepSidebar.h"
#include "releaseform/views/FormPanelSwap.h"
#include "releaseform/views/FormStatusBox.h"
#include "releaseform/views/ReleasePanels.h"
#include "ui/BusyWait.h"
#include "ui/DeskPanel.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Section = APKFormSections::Section;

int formViewScaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

} // namespace

APKExportFormView::APKExportFormView(APKFormController &form, AndroidToolsController &tools, AndroidToolsNeighbours &neighbours,
                                     QueuePort queue, QWidget *parent)
    : ReleaseFormPage(parent), m_form(form), m_tools(tools), m_neighbours(neighbours), m_queue(std::move(queue)) {
    setObjectName(QStringLiteral("APKExportFormView"));
    m_fileChooser = [this](const QString &caption) {
        return QFileDialog::getOpenFileName(this, caption, QDir::homePath(), QStringLiteral("JSON (*.json)"));
    };
    buildFrame({AppPlatform::android, QString(), tr("Gradle 프로젝트 설정, 빌드 환경, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다."),
                QString(), QStringLiteral("shippingbox.fill"), &m_form.gitProvider(), [this] {
                    if (m_queue.openQueue)
                        m_queue.openQueue();
                }});

    connect(&m_form, &ReleaseFormModel::formChanged, this, &APKExportFormView::scheduleRefresh);
    connect(&m_form.gitProvider(), &FormGitBar::gitChanged, this, &APKExportFormView::scheduleRefresh);
    connect(&m_form, &ReleaseFormModel::focusRequested, this, [this] { reveal(m_form.focusTarget()); });
    // The tool pages follow the tools themselves; only the sidebar's summaries change here.
    connect(&m_tools, &AndroidToolsController::changed, this, [this] {
        // The project and the module wait while a tools action runs: its outcome belongs to the
        // project it began in.
        if (m_toolsWorking != m_tools.isWorking()) {
            m_toolsWorking = m_tools.isWorking();
            refreshHeader();
            if (section() == Section::project) {
                scheduleRefresh();
                return;
            }
        }
        if (!isRefreshScheduled())
            refreshSteps();
    });
    // The sidebar's tool summaries follow a new project or module even with no tool section open.
    for (auto signal : {&APKFormController::gradleRootPathChanged, &APKFormController::selectedModuleChanged})
        connect(&m_form, signal, this, [this] { m_tools.ensureToolchain(m_form.state().gradleRootPath, m_form.state().selectedModule); });
    VeskStyle::follow(this, [this] { scheduleRestyle(); });
    refreshNow();
}

void APKExportFormView::later(int delayMs, std::function<void()> action) {
    // The timer belongs to the page: a page that is gone runs nothing.
    DelayTimer::singleShot(std::chrono::milliseconds(delayMs), this, std::move(action));
}

// ---- state -----------------------------------------------------------------------------------------

APKExportFormView::Section APKExportFormView::section() const {
    return APKFormSections::fromRawValue(m_form.defaults().string(sectionKey)).value_or(Section::project);
}

void APKExportFormView::selectSection(Section section) {
    if (section != this->section())
        scrollToTopOnNextRefresh();
    m_form.defaults().setString(sectionKey, APKFormSections::rawValue(section));
    scheduleRefresh();
}

APKFormTexts::HeaderState APKExportFormView::headerState() const {
    APKFormTexts::HeaderState state;
    state.product = m_form.state().product;
    state.variantCount = static_cast<int>(m_form.state().selectedVariants().size());
    state.canEnqueue = m_form.state().canEnqueue();
    state.validationMessage = m_form.state().validationMessage();
    state.playUploadActive = m_form.state().isPlayUploadActive();
    state.track = m_form.state().play.track;
    state.gradleRootPath = m_form.state().gradleRootPath;
    state.isLoadingProject = m_form.isLoadingProject();
    state.isInspectingModule = m_form.isInspectingModule();
    state.isLoadingJVMs = m_form.isLoadingJVMs();
    state.analysisFailed = m_form.discoverPhase() == IPABuildPhase::failed;
    state.failed = m_queue.failedJobs && !m_startedJobs.isEmpty() ? m_queue.failedJobs(m_startedJobs) : 0;
    state.discoverError = m_form.discoverError();
    state.notice = m_form.state().notice;
    state.running = m_queue.runningJobs ? m_queue.runningJobs() : 0;
    state.queued = m_queue.queuedJobs ? m_queue.queuedJobs() : 0;
    return state;
}

APKFormSections::FormFacts APKExportFormView::formFacts() const {
    APKFormSections::FormFacts facts;
    facts.canEnqueue = m_form.state().canEnqueue();
    facts.isBlockedOnlyByPlaySettings = !facts.canEnqueue && m_form.state().isCompleteExceptPlay();
    facts.firstMissingField = m_form.firstMissingField();
    facts.validationMessage = m_form.state().validationMessage();
    facts.product = m_form.state().product;
    facts.projectFolderPath = m_form.state().projectFolderPath;
    facts.selectedModule = m_form.state().selectedModule;
    facts.variantCount = static_cast<int>(m_form.state().selectedVariants().size());
    facts.versionName = m_form.state().versionName;
    if (const auto jvm = m_form.state().selectedJVM())
        facts.jdkMajor = jvm->major;
    facts.outputFolderPath = m_form.state().outputFolderPath;
    facts.playEnabled = m_form.state().play.enabled;
    facts.playTrack = m_form.state().play.track;
    facts.sdk = m_form.state().sdk;
    return facts;
}

// ---- actions ---------------------------------------------------------------------------------------

void APKExportFormView::startBuild() {
    // The form shows a refused build's reason itself (notice, toast, focus request).
    const QList<APKJobSpec> specs = m_form.prepareBuild();
    if (specs.isEmpty())
        return;
    m_startedJobs.clear();
    for (const APKJobSpec &spec : specs)
        if (m_queue.enqueue)
            m_startedJobs << m_queue.enqueue(spec);
    m_form.reportQueued(static_cast<int>(specs.size()));
    scheduleRefresh();
}

void APKExportFormView::chooseProject() {
    // The path and the guide wait, saying why, while a tools action runs; a shortcut waits with them.
    if (m_tools.isWorking())
        return;
    const QString path = askFolder(tr("Gradle 프로젝트 폴더 선택"), m_form.state().projectFolderPath);
    if (!path.isEmpty())
        m_form.chooseProjectFolder(path);
}

void APKExportFormView::chooseOutputFolder() {
    //: %1 is the kind of file with its particle: "APK 를".
    const QString path = askFolder(
        tr("%1 둘 폴더 선택").arg(TextRules::withParticle(m_form.artifactLabel(), TextRules::Particle::object)),
        m_form.state().outputFolderPath);
    if (!path.isEmpty())
        m_form.chooseOutputFolder(path);
}

void APKExportFormView::queueChanged() { scheduleQueueRefresh(); }

bool APKExportFormView::panelReadsQueue() const {
    // The tools wait while their project builds; the other steps show only the form.
    switch (section()) {
    case Section::project:
    case Section::environment:
    case Section::release:
    case Section::play: return false;
    case Section::gradle:
    case Section::sdk:
    case Section::cleanup:
    case Section::log: return true;
    }
    return true;
}

void APKExportFormView::tabActivated() {
    // The sidebar sums the tools up too, so they are read whether or not a tool section is open;
    // one read for the page, not one for each view the last redraw made.
    AndroidToolsView::reload(m_tools, m_form);
}

// ---- the jump to a field -------------------------------------------------------------------------

void APKExportFormView::reveal(std::optional<FormFocusTarget> target) {
    if (!target)
        return;
    const APKFormSections::FormFacts facts = formFacts();
    const std::optional<Section> wanted = APKFormSections::targetSection(*target, facts);
    if (wanted && *wanted != section()) {
        selectSection(*wanted);
        // The new section exists after this turn's redraw.
        later(0, [this, target] { reveal(target); });
        return;
    }
    refreshNow();
    auto scrollTo = [this](QWidget *where) {
        if (where && where->isVisibleTo(m_mainScroll->widget())) {
            const int margin = std::max(0, m_mainScroll->viewport()->height() / 2 - where->height() / 2);
            m_mainScroll->ensureWidgetVisible(where, 0, margin);
        }
    };
    if (*target == FormFocusTarget::module && facts.isBlockedOnlyByPlaySettings && facts.product == APKBuildProduct::aab)
        if (const std::optional<PlayField> field = m_form.googlePlay().playSettingsIssue()) {
            scrollTo(m_playPanel);
            m_highlightedPlay = field;
            refreshNow();
            later(highlightMs, [this, field] {
                if (m_highlightedPlay == field) {
                    m_highlightedPlay.reset();
                    scheduleRefresh();
                }
            });
            return;
        }
    scrollTo(anchor(*target));
    m_highlighted = target;
    refreshNow();
    if (*target == FormFocusTarget::version)
        later(focusDelayMs, [this] {
            if (auto *edit = m_panel ? m_panel->findChild<QLineEdit *>(QStringLiteral("versionName")) : nullptr)
                edit->setFocus(Qt::OtherFocusReason);
        });
    later(highlightMs, [this, target] {
        if (m_highlighted == target) {
            m_highlighted.reset();
            scheduleRefresh();
        }
    });
}

void APKExportFormView::ring(QWidget *target) {
    if (target)
        m_ringTargets << target;
}

// ---- header and sidebar ----------------------------------------------------------------------------

bool APKExportFormView::hasProject() const { return m_form.hasProject(); }

void APKExportFormView::refreshHeader() {
    const APKFormTexts::HeaderState state = headerState();
    m_title->setText(tr("%1 생성").arg(APKFormTexts::productWord(state.product)));
    m_buildButton->setText(APKFormTexts::buildButtonTitle(state.product, state.variantCount));
    m_buildButton->setToolTip(APKFormTexts::buildButtonHelp(state));

    m_statusChip->showState(state.isBusy(), APKFormTexts::statusColor(state), APKFormTexts::statusTitle(state),
                            APKFormTexts::statusDetail(state));

    m_guide->setVisible(m_form.state().projectFolderPath.isEmpty());
    m_gitBar->setProjectPath(m_form.state().projectFolderPath);
    m_gitBar->setBuildInProgress(m_form.conflictingGitJob().has_value());
    m_gitBar->setHighlightsPath(m_highlighted == FormFocusTarget::project);
    BusyWait::follow(m_gitBar->pathButton(), m_tools.work(), true, QString());
    BusyWait::follow(m_guide, m_tools.work(), true, QString());
}

void APKExportFormView::rebuildSidebar() {
    const QList<ExportSidebarGroup> groups = APKFormSections::sidebarGroups(formFacts(), m_tools);
    const QString chosen = APKFormSections::rawValue(section());
    if (const auto *shown = qobject_cast<ExportStepSidebar *>(m_sidebar); shown && stepsMayStay() && shown->shows(groups, chosen))
        return;
    const int scroll = m_sideScroll->verticalScrollBar()->value();
    auto *sidebar = new ExportStepSidebar(groups, chosen,
                                          [this](const QString &id) {
                                              if (const auto chosen = APKFormSections::fromRawValue(id))
                                                  selectSection(*chosen);
                                          });
    sidebar->setObjectName(QStringLiteral("sidebar"));
    auto *holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 80);
    column->addWidget(sidebar);
    column->addStretch();
    leaveSteps();
    if (QWidget *old = m_sideScroll->takeWidget())
        old->deleteLater();
    m_sideScroll->setWidget(holder);
    m_sidebar = sidebar;
    m_sideScroll->verticalScrollBar()->setValue(scroll);
}

// ---- sections --------------------------------------------------------------------------------------

void APKExportFormView::rebuildPanel() {
    m_anchors.clear();
    m_playPanel.clear();
    const FormPanelState kept = removeFormPanel(m_panel, m_mainScroll, m_rings, m_ringTargets);
    auto *panel = new QWidget;
    auto *stack = new QVBoxLayout(panel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    const Section current = section();
    // The Play step checks a legacy key file when it comes on screen, and stops a track-list load
    // without a word when it goes.
    const bool playShown = current == Section::play && m_form.state().product == APKBuildProduct::aab;
    if (playShown && !m_playShown)
        QTimer::singleShot(0, this, [this] { m_form.googlePlay().refreshPlayKeyCheck(); });
    else if (!playShown && m_playShown && m_form.googlePlay().isLoadingPlayTracks())
        m_form.googlePlay().cancelPlayTrackLoading(false);
    m_playShown = playShown;
    stack->addWidget(sectionContent(current));
    if (const auto next = APKFormSections::nextSection(current, m_form.state().product))
        stack->addWidget(new ExportNextStepButton(APKFormSections::title(*next), [this, next] { selectSection(*next); }, panel));
    m_mainLayout->insertWidget(0, panel);
    panel->show();
    m_panel = panel;
    if (m_highlighted)
        ring(anchor(*m_highlighted));
    ringFormTargets(m_ringTargets, m_rings);
    restoreFormPanel(panel, m_mainScroll, kept);
}

QWidget *APKExportFormView::sectionContent(Section section) {
    switch (section) {
    case Section::project: return projectSection();
    case Section::environment: return environmentSection();
    case Section::release: return releaseSection();
    case Section::play: return playSection();
    case Section::gradle:
    case Section::sdk:
    case Section::cleanup:
    case Section::log: return toolSection(section);
    }
    return new QWidget;
}

QWidget *APKExportFormView::projectSection() {
    APKProjectCard::Inputs inputs;
    inputs.isLoadingProject = m_form.isLoadingProject();
    inputs.isInspectingModule = m_form.isInspectingModule();
    inputs.validationMessage = m_form.state().validationMessage();
    inputs.plannedTasks = m_form.state().plannedGradleTasks();
    auto *card = new APKProjectCard(m_form.state(), inputs);
    connect(card, &APKProjectCard::buildTypeToggled, this,
            [this](const QString &name, bool exclusive) { m_form.toggleBuildType(name, exclusive); });
    connect(card, &APKProjectCard::flavorToggled, this,
            [this](const QString &name, const QString &dimension, bool exclusive) { m_form.toggleFlavor(name, dimension, exclusive); });
    connect(card, &APKProjectCard::moduleChosen, this, [this](const QString &module) { m_form.setSelectedModule(module); });
    QComboBox *module = card->modulePicker();
    BusyWait::follow(module, m_tools.work(), module->isEnabled(), module->toolTip());
    connect(card, &APKProjectCard::versionNameEdited, this, [this](const QString &text) { m_form.setVersionName(text); });
    connect(card, &APKProjectCard::versionCodeEdited, this, [this](const QString &text) { m_form.setVersionCode(text); });
    connect(card, &APKProjectCard::restoreVersionRequested, this, [this] {
        m_form.setVersionName(m_form.state().projectVersionName);
        m_form.setVersionCode(m_form.state().projectVersionCode);
    });
    m_anchors.insert(FormFocusTarget::module, card->anchor(FormFocusTarget::module));
    m_anchors.insert(FormFocusTarget::version, card->anchor(FormFocusTarget::version));
    // The release values come from the project, so their problems point at the project card.
    m_anchors.insert(FormFocusTarget::appName, card);
    m_anchors.insert(FormFocusTarget::packageId, card);
    return DeskPanel::wrapping(tr("프로젝트"), nullptr, card);
}

QWidget *APKExportFormView::environmentSection() {
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    APKEnvironmentCard::Inputs inputs;
    inputs.isLoadingJVMs = m_form.isLoadingJVMs();
    inputs.projectJVMHint = m_form.projectJVMHint();
    inputs.projectJavaHome = m_form.projectJavaHome();
    inputs.jdkCompatibilityNotice = m_form.jdkCompatibilityNotice().value_or(QString());
    inputs.sdkNotice = m_form.sdkNotice().value_or(QString());
    inputs.plannedTasks = m_form.state().plannedGradleTasks();
    auto *card = new APKEnvironmentCard(m_form.state(), inputs);
    using Option = APKEnvironmentCard::Option;
    connect(card, &APKEnvironmentCard::productChosen, this, [this](APKBuildProduct product) { m_form.setOption(&APKFormState::product, product); });
    connect(card, &APKEnvironmentCard::javaHomeChosen, this, [this](const QString &home) { m_form.setOption(&APKFormState::selectedJavaHome, home); });
    connect(card, &APKEnvironmentCard::projectJVMRequested, this, [this] { m_form.applyProjectJVMHint(); });
    connect(card, &APKEnvironmentCard::heapSubmitted, this, [this](const QString &text) {
        m_form.setOption(&APKFormState::jvmMaxHeapMB, text);
        m_form.persist();
    });
    connect(card, &APKEnvironmentCard::optionToggled, this, [this](Option option, bool on) {
        switch (option) {
        case Option::forceJvmToolchain: m_form.setOption(&APKFormState::forceJvmToolchain, on); break;
        case Option::cleanBeforeBuild: m_form.setOption(&APKFormState::cleanBeforeBuild, on); break;
        case Option::offlineMode: m_form.setOption(&APKFormState::offlineMode, on); break;
        case Option::noDaemon: m_form.setOption(&APKFormState::noDaemon, on); break;
        case Option::keepDebugArtifacts: m_form.setOption(&APKFormState::keepDebugArtifacts, on); break;
        case Option::inspectAfterBuild: m_form.setOption(&APKFormState::inspectAfterBuild, on); break;
        case Option::notify: m_form.setOption(&APKFormState::notify, on); break;
        case Option::revealInFinder: m_form.setOption(&APKFormState::revealInFinder, on); break;
        }
    });
    m_anchors.insert(FormFocusTarget::jdk, card->anchor(FormFocusTarget::jdk));

    // The header's refresh: the JDKs are searched again.
    auto *refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("reloadJDKs"));
    refresh->setAutoRaise(true);
    refresh->setToolTip(tr("설치된 JDK 다시 검색"));
    refresh->setEnabled(!m_form.isLoadingJVMs());
    VeskStyle::follow(refresh, [refresh] {
        refresh->setIcon(VeskSymbol::icon(QStringLiteral("arrow.clockwise"), VeskPalette::resolve(VeskColor::inkSecondary),
                                          formViewScaled(12)));
    });
    connect(refresh, &QToolButton::clicked, this, [this] { m_form.refreshInstalledJVMs(); });
    column->addWidget(DeskPanel::wrapping(tr("빌드 환경"), refresh, card));
    column->addWidget(new AndroidToolsView(m_tools, m_form, m_neighbours, AndroidToolsView::Section::versions));
    return holder;
}

QWidget *APKExportFormView::releaseSection() {
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *meta = new ReleaseMetaPanel(m_form, m_highlighted, holder);
    auto *output = new OutputPanel(m_form, m_form.state().outputFolderPath, [this] { chooseOutputFolder(); }, m_highlighted, holder);
    for (FormFocusTarget target : {FormFocusTarget::appName, FormFocusTarget::version, FormFocusTarget::packageId})
        if (QWidget *cell = meta->anchor(target))
            m_anchors.insert(target, cell);
    m_anchors.insert(FormFocusTarget::outputFolder, output->anchor(FormFocusTarget::outputFolder));
    column->addWidget(meta);
    column->addWidget(output);
    return holder;
}

QWidget *APKExportFormView::playSection() {
    if (m_form.state().product != APKBuildProduct::aab)
        return new VeskNotice(tr("Google Play 업로드는 AAB 만 올릴 수 있습니다. 「빌드 환경」 단계에서 산출물을 AAB 로 바꾸세요."),
                              VeskTone::neutral);
    auto *panel = new APKFormPlayPanel(m_form, m_highlightedPlay, [this] {
        return m_fileChooser ? m_fileChooser(tr("서비스 계정 JSON 키 선택")) : QString();
    });
    m_playPanel = panel;
    if (m_highlightedPlay)
        ring(panel->row(*m_highlightedPlay));
    return panel;
}

QWidget *APKExportFormView::toolSection(Section section) {
    const auto toolSectionOf = AndroidToolsView::sectionFromRawValue(APKFormSections::rawValue(section));
    return new AndroidToolsView(m_tools, m_form, m_neighbours, toolSectionOf);
}
