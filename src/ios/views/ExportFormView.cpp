#include "ios/views/ExportFormView.h"

#include "ios/IPAFormController.h"
#include "ios/IPAFormSigning.h"

#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "platform/ResultGuard.h"
#include "releaseform/views/ExportStepSidebar.h"
#include "releaseform/views/FormPanelSwap.h"
#include "releaseform/views/FormStatusBox.h"
#include "releaseform/views/ReleasePanels.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The page of the iOS build form and its release step; the other steps are built in
// ExportFormProjectStep.cpp, ExportFormSigningStep.cpp and ExportFormOptionsStep.cpp.

namespace {

using OTAField = IPAFormOTA::OTAField;
using Section = IPAFormSections::Section;

// What the form says in place of "ready" where no xcodebuild can archive: the build would be
// refused at once. One short sentence, as the status box shows one line.
QString archiveNeedsAMac() { return ExportFormView::tr("아카이브와 서명에는 Xcode 가 설치된 Mac 이 필요합니다."); }

const QList<Section> &steps() {
    static const QList<Section> all = IPAFormSections::all();
    return all;
}

QString stepIcon(Section section) {
    switch (section) {
    case Section::project: return QStringLiteral("folder");
    case Section::signing: return QStringLiteral("signature");
    case Section::options: return QStringLiteral("shippingbox");
    case Section::release: return QStringLiteral("doc.text");
    }
    return {};
}

std::optional<Section> stepOf(FormFocusTarget target) {
    switch (target) {
    case FormFocusTarget::project:
    case FormFocusTarget::scheme:
    case FormFocusTarget::configuration:
    case FormFocusTarget::version: return Section::project;
    case FormFocusTarget::outputFolder:
    case FormFocusTarget::appName:
    case FormFocusTarget::packageId: return Section::release;
    case FormFocusTarget::exportProfiles:
    case FormFocusTarget::team:
    case FormFocusTarget::identity: return Section::signing;
    case FormFocusTarget::ota: return Section::options;
    case FormFocusTarget::module:
    case FormFocusTarget::jdk: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void ExportFormView::ring(QWidget *target, bool on) {
    if (on && target)
        m_ringTargets << target;
}

// ---- the page -----------------------------------------------------------------------------------

ExportFormView::ExportFormView(IPAFormController &form, QueuePort queue, QWidget *parent)
    : ReleaseFormPage(parent), m_form(form), m_queue(std::move(queue)) {
    setObjectName(QStringLiteral("ExportFormView"));
    buildFrame({AppPlatform::ios, tr("IPA 생성"), tr("프로젝트 설정, 서명, 배포 정보를 한 화면에서 맞춘 뒤 내보냅니다."),
                tr("IPA 생성"), QStringLiteral("arrow.down.app"), &m_form.gitProvider(), [this] {
                    if (m_queue.openQueue)
                        m_queue.openQueue();
                }});

    connect(&m_form, &ReleaseFormModel::formChanged, this, &ExportFormView::scheduleRefresh);
    connect(&m_form.gitProvider(), &FormGitBar::gitChanged, this, &ExportFormView::scheduleRefresh);
    connect(&m_form, &ReleaseFormModel::focusRequested, this, [this] {
        reveal(m_form.focusTarget());
        if (m_form.focusTarget() == FormFocusTarget::ota)
            later(focusDelayMs, [this] { focusOTAField(); });
    });
    VeskStyle::follow(this, [this] { scheduleRestyle(); });
    refreshNow();
}

void ExportFormView::later(int delayMs, std::function<void()> action) {
    m_form.scheduler()(delayMs, this, [guard = ResultGuard(this), action = std::move(action)] {
        if (guard.stillCurrent())
            action();
    });
}

// ---- sections ------------------------------------------------------------------------------------

ExportFormView::Section ExportFormView::section() const {
    return IPAFormSections::fromRawValue(m_form.defaults().string(sectionKey)).value_or(Section::project);
}

void ExportFormView::selectSection(Section section) {
    if (section != this->section())
        scrollToTopOnNextRefresh();
    m_form.defaults().setString(sectionKey, IPAFormSections::rawValue(section));
    scheduleRefresh();
}

std::optional<ExportFormView::Section> ExportFormView::problemSection() const {
    const auto problem = m_form.validationMessage(true);
    if (!problem || problem->kind == IPAFormIssueKind::busy)
        return std::nullopt;
    if (problem->kind == IPAFormIssueKind::appStoreKeyProblem)
        return Section::options;
    return problem->focus ? stepOf(*problem->focus) : std::nullopt;
}

QString ExportFormView::sectionSummary(Section section) const {
    QStringList parts;
    switch (section) {
    case Section::project:
        if (!m_form.hasProject())
            return tr("프로젝트를 선택하세요");
        parts << (m_form.state().selectedScheme.isEmpty() ? tr("스킴 없음") : m_form.state().selectedScheme);
        if (!m_form.state().selectedConfiguration.isEmpty()) parts << m_form.state().selectedConfiguration;
        if (!m_form.state().marketingVersion.isEmpty())
            parts << (m_form.state().buildVersion.isEmpty() ? m_form.state().marketingVersion
                                                            : m_form.state().marketingVersion + QStringLiteral(" (") +
                                                                  m_form.state().buildVersion + QLatin1Char(')'));
        break;
    case Section::signing:
        parts << IPAExportMethods::displayName(m_form.state().exportMethod);
        for (const IPAProvisioningProfile &profile : m_form.signing().provisioningProfiles())
            if (profile.uuid == m_form.signing().selectedProfileUUID()) {
                parts << profile.name;
                break;
            }
        break;
    case Section::options:
        if (m_form.state().keepDSYMs) parts << QStringLiteral("dSYM");
        if (m_form.state().ota.enabled) parts << QStringLiteral("OTA");
        if (m_form.state().appStoreUploadEnabled) parts << tr("App Store 업로드");
        if (m_form.state().inspectAfterBuild) parts << tr("검사");
        if (parts.isEmpty())
            return tr("추가 작업 없음");
        break;
    case Section::release: {
        const QString name = AppPaths::lastPathComponent(m_form.state().outputFolderPath);
        return name.isEmpty() ? tr("저장 폴더 없음") : name;
    }
    }
    return parts.join(QStringLiteral(" · "));
}

// ---- the build -----------------------------------------------------------------------------------

void ExportFormView::startBuild() {
    const std::optional<IPAJobSpec> spec = m_form.makeJobSpec();
    if (!spec) {
        m_form.showBlockedNotice();
        const auto problem = m_form.validationMessage(true);
        m_form.revealFirstProblem(problem ? problem->message : tr("프로젝트·스킴·출력 폴더를 확인하세요."),
                                  problem ? problem->focus : std::nullopt);
        return;
    }
    m_startedJobs.clear();
    if (m_queue.enqueue)
        m_startedJobs << m_queue.enqueue(*spec);
    m_form.signing().rememberExportProfiles();
    const QString queued = tr("작업을 대기열에 추가했습니다.");
    m_form.setNotice(queued);
    m_form.setInfoNoticeText(queued);
    scheduleRefresh();
}

void ExportFormView::chooseProject() {
    const QString path =
        askFolder(tr("Xcode 프로젝트 · 워크스페이스 또는 폴더 선택"), m_form.state().projectFolderPath);
    if (!path.isEmpty())
        m_form.openProject(path);
}

void ExportFormView::chooseOutputFolder() {
    const QString path = askFolder(tr("IPA 를 둘 폴더 선택"), m_form.state().outputFolderPath);
    if (!path.isEmpty())
        m_form.chooseOutputFolder(path);
}

void ExportFormView::tabActivated() { m_form.refreshConnectKey(); }

// The steps show only the form: the jobs are in the header.
void ExportFormView::queueChanged() { scheduleQueueRefresh(); }

int ExportFormView::failedJobs() const {
    return m_queue.failedJobs && !m_startedJobs.isEmpty() ? m_queue.failedJobs(m_startedJobs) : 0;
}

QString ExportFormView::buildButtonHelp() const {
    if (const auto problem = m_form.validationMessage(true))
        return problem->message;
    QString help = tr("Ctrl+Return 으로도 실행할 수 있습니다");
    if (m_form.willUploadToAppStore())
        help += tr("\nExport 가 끝나면 App Store Connect 에 올립니다 (%1)")
                    .arg(AppStoreUploader::rawValue(m_form.state().appStoreUploadMethod));
    return help;
}

// ---- reveal --------------------------------------------------------------------------------------

void ExportFormView::reveal(std::optional<FormFocusTarget> target) {
    if (!target)
        return;
    std::optional<Section> step = stepOf(*target);
    bool toKeyRow = false;
    if (*target == FormFocusTarget::exportProfiles) {
        const auto problem = m_form.validationMessage(true);
        if (problem && problem->kind == IPAFormIssueKind::appStoreKeyProblem) {
            step = Section::options;
            toKeyRow = true;
        }
    }
    if (*target == FormFocusTarget::team || *target == FormFocusTarget::identity)
        m_form.setShowAdvancedSigning(true);
    if (step && *step != section()) {
        selectSection(*step);
        // The new panel exists once this turn's redraw has run.
        later(0, [this, target] { reveal(target); });
        return;
    }
    refreshNow();
    QWidget *where = toKeyRow ? m_appStoreKeyRow.data() : anchor(*target);
    if (where && where->isVisibleTo(m_mainScroll->widget())) {
        const int margin = std::max(0, m_mainScroll->viewport()->height() / 2 - where->height() / 2);
        m_mainScroll->ensureWidgetVisible(where, 0, margin);
    }
    m_highlighted = target;
    const ResultGuard highlight(this, m_highlightGeneration);
    refreshNow();
    if (*target == FormFocusTarget::version)
        later(focusDelayMs, [this] {
            if (auto *edit = m_panel ? m_panel->findChild<QLineEdit *>(QStringLiteral("marketingVersion")) : nullptr)
                edit->setFocus(Qt::OtherFocusReason);
        });
    later(highlightMs, [this, highlight] {
        if (!highlight.stillCurrent())
            return;
        m_highlighted.reset();
        scheduleRefresh();
    });
}

void ExportFormView::focusOTAField() {
    if (m_form.focusTarget() != FormFocusTarget::ota)
        return;
    const OTAField field = m_form.otaActive()
                               ? IPAFormOTA::firstInvalidOTAField(m_form.state().ota).value_or(OTAField::ipaURL)
                               : OTAField::ipaURL;
    if (QLineEdit *edit = m_otaEdits.value(field))
        edit->setFocus(Qt::OtherFocusReason);
}

// ---- header --------------------------------------------------------------------------------------

bool ExportFormView::isSwitchingBranch() const {
    return m_form.git().isSwitching || m_form.state().pendingCheckoutReloads > 0;
}

bool ExportFormView::isProjectBuilding() const {
    return m_queue.isBuilding && !m_form.state().projectFilePath.isEmpty() &&
           m_queue.isBuilding(m_form.state().projectFilePath);
}

QString ExportFormView::statusTitle() const {
    const int running = m_queue.runningJobs ? m_queue.runningJobs() : 0;
    const int queued = m_queue.queuedJobs ? m_queue.queuedJobs() : 0;
    if (m_form.discoverPhase() == IPABuildPhase::failed)
        return tr("프로젝트 분석 실패");
    if (m_form.state().isLoadingSchemes) return tr("프로젝트 분석");
    if (isSwitchingBranch())
        return tr("브랜치 전환 중");
    if (m_form.signing().isLoadingProfiles()) return tr("프로비저닝 불러오는 중");
    if (m_form.state().isResolvingBundleID) return tr("설정 불러오는 중");
    if (running > 0)
        return tr("빌드 %n개 진행 중", nullptr, int(running));
    if (queued > 0)
        return tr("대기 %n개", nullptr, int(queued));
    if (const int failed = failedJobs(); failed > 0)
        return tr("작업 %n개 실패", nullptr, int(failed));
    if (!m_form.state().projectFilePath.isEmpty() && !m_form.canArchiveHere())
        return tr("Mac 필요");
    if (!m_form.state().projectFilePath.isEmpty())
        return m_form.validationMessage(true) ? tr("확인 필요") : tr("준비됨");
    return tr("대기");
}

QString ExportFormView::statusDetail() const {
    const int running = m_queue.runningJobs ? m_queue.runningJobs() : 0;
    const int queued = m_queue.queuedJobs ? m_queue.queuedJobs() : 0;
    if (!m_form.discoverError().isEmpty())
        return m_form.discoverError();
    const auto problem = m_form.validationMessage(true);
    const auto warning = m_form.signing().expiryWarning();
    const QString upload = tr(" · App Store 업로드");
    if (const int failed = failedJobs(); failed > 0 && running + queued == 0)
        return tr("이 화면에서 시작한 작업 %1개가 실패했습니다. 여기를 눌러 대기열에서 로그를 보세요.").arg(failed);
    if (const QString notice = m_form.visibleNotice(); !notice.isEmpty()) {
        const QString suffix = m_form.willUploadToAppStore() && !problem ? upload : QString();
        QString body = notice;
        if (!suffix.isEmpty() && body.endsWith(QLatin1Char('.')))
            body.chop(1);
        // The warning leads the notice, a sentence kept whole: each language joins the two in one text.
        //: %1 is the expiry warning ("⚠ 프로파일 만료 D-3"), %2 the form's notice.
        const QString line = warning ? tr("%1 · %2", "an expiry warning before a notice").arg(*warning, body) : body;
        return line + suffix;
    }
    if (m_form.state().isLoadingSchemes) return tr("스킴 목록을 읽고 있습니다");
    if (isSwitchingBranch())
        return tr("브랜치를 바꾸고 프로젝트를 다시 읽습니다");
    if (m_form.signing().isLoadingProfiles()) return tr("프로필을 읽고 있습니다");
    if (m_form.state().isResolvingBundleID) return tr("번들 ID · 버전을 읽고 있습니다");
    if (running + queued >= 1)
        return tr("실행 %1 · 대기 %2").arg(running).arg(queued);
    if (!m_form.state().projectFilePath.isEmpty() && !m_form.canArchiveHere())
        return archiveNeedsAMac();
    if (problem)
        return problem->message;
    QString ready = warning ? tr("내보낼 수 있습니다 · %1").arg(*warning) : tr("IPA 생성으로 내보낼 수 있습니다");
    if (m_form.willUploadToAppStore())
        ready += upload;
    return ready;
}

VeskColor ExportFormView::statusDotColor() const {
    if (m_form.discoverPhase() == IPABuildPhase::failed)
        return VeskColor::bad;
    if (m_queue.runningJobs && m_queue.runningJobs() > 0)
        return VeskColor::accent;
    if (failedJobs() > 0 && (!m_queue.queuedJobs || m_queue.queuedJobs() == 0))
        return VeskColor::bad;
    if (!m_form.state().projectFilePath.isEmpty())
        return m_form.validationMessage(true) || m_form.signing().expiryWarning() || !m_form.canArchiveHere()
                   ? VeskColor::warn
                   : VeskColor::ok;
    return VeskColor::inkTertiary;
}

bool ExportFormView::hasProject() const { return m_form.hasProject(); }

void ExportFormView::refreshHeader() {
    m_buildButton->setToolTip(buildButtonHelp());
    const bool busy = m_form.state().isLoadingSchemes || m_form.state().isResolvingBundleID ||
                      m_form.signing().isLoadingProfiles() || isSwitchingBranch();
    m_statusChip->showState(busy, statusDotColor(), statusTitle(), statusDetail());

    m_guide->setVisible(!m_form.hasProject());
    m_gitBar->setProjectPath(m_form.state().projectFilePath.isEmpty() ? m_form.state().projectFolderPath
                                                                      : m_form.state().projectFilePath);
    m_gitBar->setBuildInProgress(isProjectBuilding());
    m_gitBar->setHighlightsPath(m_highlighted == FormFocusTarget::project);
}

void ExportFormView::rebuildSidebar() {
    const auto problem = problemSection();
    const auto issue = problem ? m_form.validationMessage(true) : std::nullopt;
    ExportSidebarGroup group{tr("내보내기"), {}};
    for (qsizetype i = 0; i < steps().size(); ++i) {
        const Section step = steps()[i];
        ExportSidebarItem item;
        item.id = IPAFormSections::rawValue(step);
        item.number = static_cast<int>(i + 1);
        item.icon = stepIcon(step);
        item.title = IPAFormSections::title(step);
        item.isProblem = problem == step;
        if (item.isProblem) {
            item.detail = issue && !issue->message.isEmpty() ? issue->message : tr("프로젝트·스킴·출력 폴더를 확인하세요.");
            item.tone = FindingTone::warn;
        } else {
            item.detail = sectionSummary(step);
            if (m_form.hasProject())
                item.tone = FindingTone::ok;
        }
        group.items << item;
    }
    const QString chosen = IPAFormSections::rawValue(section());
    if (const auto *shown = qobject_cast<ExportStepSidebar *>(m_sidebar); shown && stepsMayStay() && shown->shows({group}, chosen))
        return;
    auto *sidebar = new ExportStepSidebar({group}, chosen, [this](const QString &id) {
        if (const auto step = IPAFormSections::fromRawValue(id)) selectSection(*step);
    });
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 80);
    layout->addWidget(sidebar);
    layout->addStretch();
    leaveSteps();
    delete m_sideScroll->takeWidget();
    m_sideScroll->setWidget(holder);
    m_sidebar = sidebar;
}

void ExportFormView::rebuildPanel() {
    m_anchors.clear();
    m_otaEdits.clear();
    m_appStoreKeyRow.clear();
    const FormPanelState kept = removeFormPanel(m_panel, m_mainScroll, m_rings, m_ringTargets);
    auto *panel = new QWidget;
    auto *stack = new QVBoxLayout(panel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    const Section current = section();
    switch (current) {
    case Section::project: stack->addWidget(projectPanel()); break;
    case Section::signing: stack->addWidget(signingPanel()); break;
    case Section::options: stack->addWidget(optionsPanel()); break;
    case Section::release: stack->addWidget(releasePanels()); break;
    }
    const qsizetype index = steps().indexOf(current);
    if (index + 1 < steps().size()) {
        const Section next = steps()[index + 1];
        stack->addWidget(new ExportNextStepButton(
            IPAFormSections::title(next), [this, next] { selectSection(next); }, panel));
    }
    m_mainLayout->insertWidget(0, panel);
    panel->show();
    m_panel = panel;
    ringFormTargets(m_ringTargets, m_rings);
    restoreFormPanel(panel, m_mainScroll, kept);
}

// ---- release step --------------------------------------------------------------------------------

QWidget *ExportFormView::releasePanels() {
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    auto *meta = new ReleaseMetaPanel(m_form, m_highlighted, holder);
    auto *output = new OutputPanel(
        m_form, m_form.state().outputFolderPath, [this] { chooseOutputFolder(); }, m_highlighted, holder);
    stack->addWidget(meta);
    stack->addWidget(output);
    // The version cell is shown here but pointed at on the project step, where it is edited.
    for (FormFocusTarget target : {FormFocusTarget::appName, FormFocusTarget::packageId})
        m_anchors.insert(target, meta->anchor(target));
    m_anchors.insert(FormFocusTarget::outputFolder, output->anchor(FormFocusTarget::outputFolder));
    return holder;
}
