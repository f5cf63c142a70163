#include "ios/views/ExportFormView.h"

#include "base/TextRules.h"
#include "ios/IPAArchiveExporter.h"
#include "ios/views/ExpiryBadge.h"
#include "releaseform/views/ExportStepSidebar.h"
#include "releaseform/views/FormPanelSwap.h"
#include "releaseform/views/FormStatusBox.h"
#include "kit/VeskTextScale.h"
#include "ota/OTADistribution.h"
#include "ota/views/OTAPageWidgets.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "ui/DeskPanel.h"
#include "releaseform/views/ReleasePanels.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskFont.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using OTAField = IPAFormController::OTAField;
using Section = IPAFormController::Section;

int scaled(double points) { return static_cast<int>(std::lround(points * VeskTextScale::factor())); }

VeskLabel *text(const QString &value, double points, VeskTint color, QWidget *parent, bool wrap = false,
                QFont::Weight weight = QFont::Normal) {
    auto *label = new VeskLabel(value, points, weight, color, parent);
    label->setWrap(wrap);
    return label;
}

// A wide picker (profiles, teams, identities): up to 420 points, narrower when the room is short;
// its text is cut rather than pushing the panel past the window.
void fitPicker(PickerChrome *chrome) {
    chrome->picker()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    chrome->picker()->setMinimumContentsLength(14);
    chrome->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(chrome, [chrome] { chrome->setMaximumWidth(scaled(420)); });
}

QComboBox *picker(QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    VeskStyle::follow(combo, [combo] { combo->setFont(VeskFont::scaled(12)); });
    return combo;
}

QCheckBox *checkbox(const QString &label, bool checked, QWidget *parent, std::function<void(bool)> apply) {
    auto *box = new QCheckBox(label, parent);
    box->setChecked(checked);
    VeskStyle::follow(box, [box] { box->setFont(VeskFont::scaled(12)); });
    // Only a click writes: setting the box from the form never writes back.
    QObject::connect(box, &QCheckBox::clicked, parent, [apply = std::move(apply)](bool on) { apply(on); });
    return box;
}

using WidgetBox::column;
using WidgetBox::flow;
using WidgetBox::row;

std::optional<VeskTint> expiryBorder(ExpiryStatus status) {
    switch (status) {
    case ExpiryStatus::valid: return std::nullopt;
    case ExpiryStatus::expiringSoon: return VeskTint(VeskColor::warn);
    case ExpiryStatus::expired: return VeskTint(VeskColor::bad);
    }
    return std::nullopt;
}

QLineEdit *lineEdit(const QString &value, const QString &placeholder, const QString &name, QWidget *parent,
                    bool monospacedWhenFilled = false) {
    auto *edit = new QLineEdit(value, parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    auto apply = [edit, monospacedWhenFilled] {
        edit->setFont(VeskFont::scaled(12, QFont::Normal, monospacedWhenFilled && !edit->text().isEmpty()));
    };
    VeskStyle::follow(edit, apply);
    QObject::connect(edit, &QLineEdit::textChanged, edit, apply);
    return edit;
}

// The App Store key row's sunken capsule.
class Capsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, VeskPalette::resolve(VeskColor::sunken, 0.7));
    }
};

const QList<Section> &steps() {
    static const QList<Section> all = IPAFormController::allSections();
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

QString otaLabel(OTAField field) {
    switch (field) {
    case OTAField::ipaURL: return QCoreApplication::translate("ExportFormView", "IPA URL");
    case OTAField::manifestURL: return QCoreApplication::translate("ExportFormView", "manifest URL (선택)");
    case OTAField::displayImageURL: return QCoreApplication::translate("ExportFormView", "아이콘 57px URL (선택)");
    case OTAField::fullSizeImageURL: return QCoreApplication::translate("ExportFormView", "아이콘 512px URL (선택)");
    }
    return {};
}

QString otaPlaceholder(OTAField field) {
    switch (field) {
    case OTAField::ipaURL:
        return QCoreApplication::translate("ExportFormView", "https://cdn.example.com/app/ 또는 …/<파일>.ipa");
    case OTAField::manifestURL:
        return QCoreApplication::translate("ExportFormView", "비우면 IPA 와 같은 폴더의 <파일>.manifest.plist");
    case OTAField::displayImageURL: return QCoreApplication::translate("ExportFormView", "https://…/icon57.png  57×57 PNG");
    case OTAField::fullSizeImageURL:
        return QCoreApplication::translate("ExportFormView", "https://…/icon512.png  512×512 PNG");
    }
    return {};
}

QString *otaText(OTAConfig &ota, OTAField field) {
    switch (field) {
    case OTAField::ipaURL: return &ota.ipaURL;
    case OTAField::manifestURL: return &ota.manifestURL;
    case OTAField::displayImageURL: return &ota.displayImageURL;
    case OTAField::fullSizeImageURL: return &ota.fullSizeImageURL;
    }
    return &ota.ipaURL;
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
    connect(&m_form, &IPAFormController::gitChanged, this, &ExportFormView::scheduleRefresh);
    connect(&m_form, &ReleaseFormModel::focusRequested, this, [this] {
        reveal(m_form.focusTarget());
        if (m_form.focusTarget() == FormFocusTarget::ota)
            later(focusDelayMs, [this] { focusOTAField(); });
    });
    VeskStyle::follow(this, [this] { scheduleRefresh(); });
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
    return IPAFormController::sectionFromRawValue(m_form.defaults().string(sectionKey)).value_or(Section::project);
}

void ExportFormView::selectSection(Section section) {
    m_form.defaults().setString(sectionKey, IPAFormController::sectionRawValue(section));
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
        parts << (m_form.selectedScheme().isEmpty() ? tr("스킴 없음") : m_form.selectedScheme());
        if (!m_form.selectedConfiguration().isEmpty())
            parts << m_form.selectedConfiguration();
        if (!m_form.marketingVersion().isEmpty())
            parts << (m_form.buildVersion().isEmpty()
                          ? m_form.marketingVersion()
                          : m_form.marketingVersion() + QStringLiteral(" (") + m_form.buildVersion() + QLatin1Char(')'));
        break;
    case Section::signing:
        parts << IPAExportMethods::displayName(m_form.exportMethod());
        for (const IPAProvisioningProfile &profile : m_form.provisioningProfiles())
            if (profile.uuid == m_form.selectedProfileUUID()) {
                parts << profile.name;
                break;
            }
        break;
    case Section::options:
        if (m_form.keepDSYMs())
            parts << QStringLiteral("dSYM");
        if (m_form.ota().enabled)
            parts << QStringLiteral("OTA");
        if (m_form.appStoreUploadEnabled())
            parts << tr("App Store 업로드");
        if (m_form.inspectAfterBuild())
            parts << tr("검사");
        if (parts.isEmpty())
            return tr("추가 작업 없음");
        break;
    case Section::release: {
        const QString name = AppPaths::lastPathComponent(m_form.outputFolderPath());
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
    if (m_queue.enqueue)
        m_queue.enqueue(*spec);
    m_form.rememberExportProfiles();
    const QString queued = tr("작업을 대기열에 추가했습니다.");
    m_form.setNotice(queued);
    m_form.setInfoNoticeText(queued);
    scheduleRefresh();
}

void ExportFormView::chooseProject() {
    const QString path = askFolder(tr("Xcode 프로젝트 · 워크스페이스 또는 폴더 선택"), m_form.projectFolderPath());
    if (!path.isEmpty())
        m_form.openProject(path);
}

void ExportFormView::chooseOutputFolder() {
    const QString path = askFolder(tr("IPA 를 둘 폴더 선택"), m_form.outputFolderPath());
    if (!path.isEmpty())
        m_form.chooseOutputFolder(path);
}

void ExportFormView::tabActivated() { m_form.refreshConnectKey(); }

void ExportFormView::queueChanged() { scheduleRefresh(); }

QString ExportFormView::buildButtonHelp() const {
    if (const auto problem = m_form.validationMessage(true))
        return problem->message;
    QString help = tr("Ctrl+Return 으로도 실행할 수 있습니다");
    if (m_form.willUploadToAppStore())
        help += tr("\nExport 가 끝나면 App Store Connect 에 올립니다 (%1)")
                    .arg(AppStoreUploader::rawValue(m_form.appStoreUploadMethod()));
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
    const OTAField field = m_form.otaActive() ? IPAFormController::firstInvalidOTAField(m_form.ota()).value_or(OTAField::ipaURL)
                                              : OTAField::ipaURL;
    if (QLineEdit *edit = m_otaEdits.value(field))
        edit->setFocus(Qt::OtherFocusReason);
}

// ---- header --------------------------------------------------------------------------------------

bool ExportFormView::isSwitchingBranch() const { return m_form.git().isSwitching || m_form.pendingCheckoutReloads() > 0; }

bool ExportFormView::isProjectBuilding() const {
    return m_queue.isBuilding && !m_form.projectFilePath().isEmpty() && m_queue.isBuilding(m_form.projectFilePath());
}

QString ExportFormView::statusTitle() const {
    const int running = m_queue.runningJobs ? m_queue.runningJobs() : 0;
    const int queued = m_queue.queuedJobs ? m_queue.queuedJobs() : 0;
    if (m_form.discoverPhase() == IPABuildPhase::failed)
        return tr("프로젝트 분석 실패");
    if (m_form.isLoadingSchemes())
        return tr("프로젝트 분석");
    if (isSwitchingBranch())
        return tr("브랜치 전환 중");
    if (m_form.isLoadingProfiles())
        return tr("프로비저닝 불러오는 중");
    if (m_form.isResolvingBundleID())
        return tr("설정 불러오는 중");
    if (running > 0)
        return tr("빌드 %1개 진행 중").arg(running);
    if (queued > 0)
        return tr("대기 %1개").arg(queued);
    if (!m_form.projectFilePath().isEmpty())
        return m_form.validationMessage(true) ? tr("확인 필요") : tr("준비됨");
    return tr("대기");
}

QString ExportFormView::statusDetail() const {
    const int running = m_queue.runningJobs ? m_queue.runningJobs() : 0;
    const int queued = m_queue.queuedJobs ? m_queue.queuedJobs() : 0;
    if (!m_form.discoverError().isEmpty())
        return m_form.discoverError();
    const auto problem = m_form.validationMessage(true);
    const auto warning = m_form.expiryWarning();
    const QString upload = tr(" · App Store 업로드");
    if (const QString notice = m_form.visibleNotice(); !notice.isEmpty()) {
        const QString prefix = warning ? *warning + QStringLiteral(" · ") : QString();
        const QString suffix = m_form.willUploadToAppStore() && !problem ? upload : QString();
        QString body = notice;
        if ((!prefix.isEmpty() || !suffix.isEmpty()) && body.endsWith(QLatin1Char('.')))
            body.chop(1);
        return prefix + body + suffix;
    }
    if (m_form.isLoadingSchemes())
        return tr("스킴 목록을 읽고 있습니다");
    if (isSwitchingBranch())
        return tr("브랜치를 바꾸고 프로젝트를 다시 읽습니다");
    if (m_form.isLoadingProfiles())
        return tr("프로필을 읽고 있습니다");
    if (m_form.isResolvingBundleID())
        return tr("번들 ID · 버전을 읽고 있습니다");
    if (running + queued >= 1)
        return tr("실행 %1 · 대기 %2").arg(running).arg(queued);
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
    if (!m_form.projectFilePath().isEmpty())
        return m_form.validationMessage(true) || m_form.expiryWarning() ? VeskColor::warn : VeskColor::ok;
    return VeskColor::inkTertiary;
}

void ExportFormView::refreshHeader() {
    m_buildButton->setToolTip(buildButtonHelp());
    const bool busy = m_form.isLoadingSchemes() || m_form.isResolvingBundleID() || m_form.isLoadingProfiles() ||
                      isSwitchingBranch();
    m_statusChip->showState(busy, statusDotColor(), statusTitle(), statusDetail());

    m_guide->setVisible(!m_form.hasProject());
    m_gitBar->setProjectPath(m_form.projectFilePath().isEmpty() ? m_form.projectFolderPath() : m_form.projectFilePath());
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
        item.id = IPAFormController::sectionRawValue(step);
        item.number = static_cast<int>(i + 1);
        item.icon = stepIcon(step);
        item.title = IPAFormController::sectionTitle(step);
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
    auto *sidebar = new ExportStepSidebar({group}, IPAFormController::sectionRawValue(section()),
                                          [this](const QString &id) {
                                              if (const auto step = IPAFormController::sectionFromRawValue(id))
                                                  selectSection(*step);
                                          });
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 80);
    layout->addWidget(sidebar);
    layout->addStretch();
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
        stack->addWidget(new ExportNextStepButton(IPAFormController::sectionTitle(next), [this, next] { selectSection(next); },
                                                  panel));
    }
    m_mainLayout->insertWidget(0, panel);
    panel->show();
    m_panel = panel;
    ringFormTargets(m_ringTargets, m_rings);
    restoreFormPanel(panel, m_mainScroll, kept);
}

// ---- project step --------------------------------------------------------------------------------

QWidget *ExportFormView::projectPanel() {
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const bool reading = m_form.isLoadingSchemes() || m_form.isResolvingBundleID();

    if (!m_form.projectFilePath().isEmpty()) {
        const QString kind = m_form.isWorkspace() ? QStringLiteral("workspace") : QStringLiteral("project");
        auto *kindText = text(kind + QStringLiteral("  ") + QFileInfo(m_form.projectFilePath()).fileName(), 12,
                              VeskColor::inkTertiary, content);
        kindText->setFontSpec(12, QFont::Normal, true);
        rows->addWidget(new FormRow(tr("종류"), kindText, true, false));
    }

    // Scheme.
    auto *schemes = picker(content);
    schemes->setObjectName(QStringLiteral("schemePicker"));
    if (m_form.isLoadingSchemes())
        schemes->addItem(tr("불러오는 중…"), m_form.selectedScheme());
    else if (m_form.schemes().isEmpty())
        schemes->addItem(tr("없음"), QString());
    for (const QString &scheme : m_form.schemes())
        schemes->addItem(scheme, scheme);
    schemes->setCurrentIndex(m_form.isLoadingSchemes() ? 0 : std::max(0, schemes->findData(m_form.selectedScheme())));
    schemes->setEnabled(!m_form.isLoadingSchemes() && !m_form.schemes().isEmpty());
    connect(schemes, &QComboBox::activated, this, [this, schemes](int index) {
        m_form.setSelectedScheme(schemes->itemData(index).toString());
    });
    QList<QWidget *> schemeParts{new PickerChrome(schemes, std::nullopt, VeskTint(VeskColor::bad))};
    if (m_form.isLoadingSchemes())
        schemeParts << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small);
    if (m_form.appSchemes().size() < m_form.allSchemes().size()) {
        const auto hidden = m_form.allSchemes().size() - m_form.appSchemes().size();
        auto *all = checkbox(tr("전체 스킴 보기 (%1개 숨김)").arg(hidden), m_form.showAllSchemes(), content,
                             [this](bool on) { m_form.setShowAllSchemes(on); });
        all->setToolTip(tr("기본은 이 프로젝트의 앱(.app)을 빌드하는 스킴만 보입니다. 켜면 프레임워크 · Pods · 앱 확장 "
                           "스킴까지 보입니다."));
        all->setFont(VeskFont::scaled(11.5));
        schemeParts << all;
    }
    QWidget *schemeRow = flow(content, 8, schemeParts);
    ring(schemeRow, m_highlighted == FormFocusTarget::scheme);
    m_anchors.insert(FormFocusTarget::scheme, schemeRow);
    rows->addWidget(new FormRow(tr("스킴"), schemeRow, true, true));

    // Configuration.
    auto *configurations = picker(content);
    configurations->setObjectName(QStringLiteral("configurationPicker"));
    if (m_form.configurations().isEmpty())
        configurations->addItem(reading ? tr("불러오는 중…") : tr("없음"), m_form.selectedConfiguration());
    for (const QString &configuration : m_form.configurations())
        configurations->addItem(configuration, configuration);
    configurations->setCurrentIndex(std::max(0, configurations->findData(m_form.selectedConfiguration())));
    configurations->setEnabled(!m_form.isLoadingSchemes() && !m_form.configurations().isEmpty());
    connect(configurations, &QComboBox::activated, this, [this, configurations](int index) {
        const QString chosen = configurations->itemData(index).toString();
        if (chosen == m_form.selectedConfiguration())
            return;
        m_form.setSelectedConfiguration(chosen);
        m_form.configurationChanged(chosen);
    });
    QList<QWidget *> configurationLine{new PickerChrome(configurations, std::nullopt, VeskTint(VeskColor::bad))};
    if (m_form.configurations().isEmpty() && reading)
        configurationLine << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small);
    QList<QWidget *> configurationParts{row(content, 12, configurationLine)};
    if (m_form.configurations().isEmpty() && !reading && !m_form.selectedScheme().isEmpty())
        configurationParts << text(tr("구성 목록을 읽지 못했습니다. 프로젝트를 다시 선택하세요."), 11, VeskColor::warn,
                                   content, true);
    if (!m_form.configurationWarning().isEmpty())
        configurationParts << text(m_form.configurationWarning(), 11, VeskColor::warn, content, true);
    QWidget *configurationRow = column(content, 6, configurationParts);
    ring(configurationRow, m_highlighted == FormFocusTarget::configuration);
    m_anchors.insert(FormFocusTarget::configuration, configurationRow);
    rows->addWidget(new FormRow(QStringLiteral("Configuration"), configurationRow, true, true));

    // Versions.
    auto *version = lineEdit(m_form.marketingVersion(), QStringLiteral("3.2.1"), QStringLiteral("marketingVersion"), content);
    version->setEnabled(!m_form.isResolvingBundleID());
    connect(version, &QLineEdit::textEdited, this, [this](const QString &value) { m_form.setMarketingVersion(value); });
    auto *versionChrome = new VeskFieldChrome(version, false, content);
    ring(versionChrome, m_highlighted == FormFocusTarget::version);
    m_anchors.insert(FormFocusTarget::version, versionChrome);
    rows->addWidget(new FormRow(QStringLiteral("Marketing"), row(content, 0, {versionChrome}), true, false));

    auto *build = lineEdit(m_form.buildVersion(), QStringLiteral("3201"), QStringLiteral("buildVersion"), content);
    build->setEnabled(!m_form.isResolvingBundleID());
    connect(build, &QLineEdit::textEdited, this, [this](const QString &value) { m_form.setBuildVersion(value); });
    auto *reset = new VeskOutlineButton(tr("되돌리기"), false, 26, content);
    reset->setEnabled(!m_form.projectMarketingVersion().isEmpty() || !m_form.projectBuildVersion().isEmpty());
    connect(reset, &QAbstractButton::clicked, this, [this] { m_form.resetVersionsToProject(); });
    QList<QWidget *> buildParts{new VeskFieldChrome(build, false, content)};
    if (m_form.isResolvingBundleID())
        buildParts << new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini);
    buildParts << reset;
    rows->addWidget(new FormRow(QStringLiteral("Build"), row(content, 8, buildParts), false, false));
    return DeskPanel::wrapping(IPAFormController::sectionTitle(Section::project), nullptr, content);
}

// ---- signing step --------------------------------------------------------------------------------

QWidget *ExportFormView::signingPanel() {
    auto *refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("profileRefresh"));
    refresh->setAutoRaise(true);
    refresh->setToolTip(tr("프로필 새로고침"));
    refresh->setEnabled(!m_form.isLoadingProfiles());
    refresh->setIcon(VeskSymbol::icon(QStringLiteral("arrow.clockwise"), VeskPalette::inkSecondary(), scaled(14)));
    refresh->setIconSize(QSize(scaled(14), scaled(14)));
    connect(refresh, &QToolButton::clicked, this, [this] { m_form.reloadSigningAssets(); });
    QWidget *accessory = refresh;
    if (m_form.isLoadingProfiles()) {
        accessory = row(nullptr, 0, {new VeskLoadingIndicator(std::nullopt, std::nullopt,
                                                               VeskLoadingIndicator::ControlSize::small),
                                     refresh},
                        false);
        refresh->hide();
    }

    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto *methods = picker(content);
    methods->setObjectName(QStringLiteral("exportMethodPicker"));
    for (IPAExportMethod method : IPAExportMethods::allCases())
        methods->addItem(IPAExportMethods::displayName(method), IPAExportMethods::rawValue(method));
    methods->setCurrentIndex(methods->findData(IPAExportMethods::rawValue(m_form.exportMethod())));
    connect(methods, &QComboBox::activated, this, [this, methods](int index) {
        if (const auto method = IPAExportMethods::fromRawValue(methods->itemData(index).toString()))
            m_form.setExportMethod(*method);
    });
    rows->addWidget(new FormRow(tr("Export 방식"), row(content, 0, {new PickerChrome(methods)}), true, false));

    // The anchor of the profile rows, also when there is no row yet.
    auto *profileAnchor = new QWidget(content);
    profileAnchor->setFixedHeight(0);
    rows->addWidget(profileAnchor);
    m_anchors.insert(FormFocusTarget::exportProfiles, profileAnchor);
    if (m_form.exportBundleIDs().isEmpty()) {
        const QString empty = m_form.bundleIdentifier().isEmpty() ? tr("스킴을 선택하면 후보가 표시됩니다.")
                                                                  : tr("매칭 프로필이 없습니다.");
        rows->addWidget(new FormRow(tr("프로비저닝"), text(empty, 12, VeskColor::inkTertiary, content), true, false));
    } else {
        for (qsizetype i = 0; i < m_form.exportBundleIDs().size(); ++i)
            rows->addWidget(profileRow(m_form.exportBundleIDs()[i], static_cast<int>(i)));
    }

    auto *disclosure = new QToolButton(content);
    disclosure->setObjectName(QStringLiteral("advancedSigning"));
    disclosure->setAutoRaise(true);
    disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure->setText(tr("고급 서명 설정"));
    disclosure->setFont(VeskFont::scaled(12, QFont::Medium));
    disclosure->setIcon(VeskSymbol::icon(m_form.showAdvancedSigning() ? QStringLiteral("chevron.down")
                                                                      : QStringLiteral("chevron.right"),
                                         VeskPalette::inkSecondary(), scaled(12)));
    connect(disclosure, &QToolButton::clicked, this, [this] { m_form.setShowAdvancedSigning(!m_form.showAdvancedSigning()); });
    rows->addSpacing(10);
    rows->addWidget(disclosure, 0, Qt::AlignLeft);
    if (m_form.showAdvancedSigning())
        rows->addWidget(signingSection());
    return DeskPanel::wrapping(IPAFormController::sectionTitle(Section::signing), accessory, content);
}

QWidget *ExportFormView::profileRow(const QString &bundleID, int index) {
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    const QList<IPAProvisioningProfile> candidates = m_form.candidateProfiles(bundleID);
    const auto chosen = m_form.selectedProfile(bundleID);
    const QDateTime now = m_form.now();
    const ExpiryStatus status =
        IPAFormController::expiryStatus(chosen ? chosen->expirationDate : std::nullopt, now);
    const bool isMain = index == 0;

    auto *bundle = text(bundleID, 10.5, VeskColor::inkTertiary, content);
    bundle->setFontSpec(10.5, QFont::Normal, true);
    bundle->setElide(Qt::ElideMiddle);
    stack->addWidget(bundle);

    auto *profiles = picker(content);
    profiles->setObjectName(QStringLiteral("profilePicker:") + bundleID);
    if (candidates.isEmpty())
        profiles->addItem(tr("프로필 없음"), QString());
    else if (!(isMain && chosen))
        profiles->addItem(tr("선택 안 됨"), QString());
    for (const IPAProvisioningProfile &profile : candidates)
        profiles->addItem(profile.summaryText(now), profile.uuid);
    profiles->setCurrentIndex(std::max(0, profiles->findData(chosen ? chosen->uuid : QString())));
    profiles->setEnabled(!candidates.isEmpty());
    connect(profiles, &QComboBox::activated, this, [this, profiles, bundleID](int i) {
        m_form.setExportProfile(bundleID, profiles->itemData(i).toString());
    });
    auto *chrome = new PickerChrome(profiles, 420, expiryBorder(status), content);
    fitPicker(chrome);
    const QString hint = m_form.profileHint(bundleID).value_or(QString());
    QString help;
    if (chosen)
        help = chosen->summaryText(now);
    else if (!candidates.isEmpty())
        help = hint;
    else
        help = hint.isEmpty() ? tr("설치된 프로파일이 없습니다") : tr("설치된 프로파일이 없습니다") + QLatin1Char('\n') + hint;
    chrome->setToolTip(help);
    QWidget *line = row(content, 8, {chrome, new ExpiryBadge(chosen ? chosen->expirationDate : std::nullopt, now)});
    ring(line, isProfileRowFlagged(bundleID));
    stack->addWidget(line);

    if (!hint.isEmpty())
        stack->addWidget(text(hint, 11, VeskColor::inkTertiary, content, true));
    if (chosen && chosen->certKind() != ProfileCertKind::wildcard &&
        !IPAFormController::kindSuits(chosen->certKind(), m_form.exportMethod()))
        stack->addWidget(text(tr("%1 프로파일은 %2 Export 에 쓸 수 없습니다.")
                                  .arg(ProfileCertKinds::displayName(chosen->certKind()),
                                       IPAExportMethods::displayName(m_form.exportMethod())),
                              11, VeskColor::bad, content, true));
    if (chosen && chosen->expirationDate && status != ExpiryStatus::valid) {
        if (status == ExpiryStatus::expired)
            stack->addWidget(text(tr("만료된 프로파일입니다 (%1). 다른 프로파일을 선택하거나 프로파일 탭에서 새로 받으세요.")
                                      .arg(CodeSignIdentity::expiryDateText(*chosen->expirationDate)),
                                  11, VeskColor::bad, content, true));
        else
            stack->addWidget(text(IPAFormController::expiryNotice(chosen->name + tr(" 프로파일"),
                                                                  *chosen->expirationDate, now),
                                  11, VeskColor::warn, content, true));
    }
    return new FormRow(m_form.exportBundleLabel(bundleID), content, true, false, Qt::AlignTop);
}

bool ExportFormView::isProfileRowFlagged(const QString &bundleID) const {
    if (m_highlighted != FormFocusTarget::exportProfiles)
        return false;
    const auto problem = m_form.validationMessage(true);
    if (!problem || problem->message.isEmpty())
        return false;
    const auto chosen = m_form.selectedProfile(bundleID);
    if (!chosen)
        return false;
    if (problem->kind == IPAFormIssueKind::profileKindMismatch)
        return chosen->certKind() != ProfileCertKind::wildcard &&
               !IPAFormController::kindSuits(chosen->certKind(), m_form.exportMethod());
    if (problem->kind == IPAFormIssueKind::profileExpired)
        return IPAFormController::expiryStatus(chosen->expirationDate, m_form.now()) == ExpiryStatus::expired;
    return false;
}

QWidget *ExportFormView::signingSection() {
    auto *section = new QWidget;
    auto *rows = new QVBoxLayout(section);
    rows->setContentsMargins(0, 8, 0, 0);
    rows->setSpacing(0);
    const IPASigningStyle style = m_form.signingStyle();

    auto *styles = picker(section);
    styles->setObjectName(QStringLiteral("signingStylePicker"));
    for (IPASigningStyle each : IPASigningStyles::allCases())
        styles->addItem(IPASigningStyles::displayName(each), IPASigningStyles::rawValue(each));
    styles->setCurrentIndex(styles->findData(IPASigningStyles::rawValue(style)));
    connect(styles, &QComboBox::activated, this, [this, styles](int index) {
        const auto chosen = IPASigningStyles::fromRawValue(styles->itemData(index).toString());
        if (!chosen || *chosen == m_form.signingStyle())
            return;
        m_form.setSigningStyle(*chosen);
        if (*chosen != IPASigningStyle::project)
            m_form.setShowAdvancedSigning(true);
    });
    rows->addWidget(new FormRow(tr("서명 방식"), row(section, 0, {new PickerChrome(styles)}), true, false));

    if (style == IPASigningStyle::automatic || style == IPASigningStyle::manual) {
        const QList<SigningTeam> teams = m_form.signingTeams();
        QWidget *teamContent = nullptr;
        if (teams.isEmpty()) {
            teamContent = text(m_form.isLoadingProfiles() ? tr("팀 목록을 읽는 중…") : tr("설치된 프로필에서 팀을 찾지 못했습니다."),
                               12, VeskColor::inkTertiary, section);
        } else {
            auto *teamPicker = picker(section);
            teamPicker->setObjectName(QStringLiteral("teamPicker"));
            teamPicker->addItem(tr("선택하세요"), QString());
            bool listed = false;
            for (const SigningTeam &team : teams) {
                teamPicker->addItem(team.displayName(), team.teamID);
                listed = listed || team.teamID == m_form.teamID();
            }
            if (!m_form.teamID().isEmpty() && !listed)
                teamPicker->addItem(m_form.teamID() + tr(" · (목록에 없음)"), m_form.teamID());
            teamPicker->setCurrentIndex(std::max(0, teamPicker->findData(m_form.teamID())));
            teamPicker->setEnabled(!m_form.isLoadingProfiles());
            connect(teamPicker, &QComboBox::activated, this, [this, teamPicker](int index) {
                m_form.setTeamID(teamPicker->itemData(index).toString());
                m_form.saveProjectSelection();
            });
            auto *chrome = new PickerChrome(teamPicker, 420, std::nullopt, section);
            fitPicker(chrome);
            teamContent = row(section, 0, {chrome});
        }
        ring(teamContent, m_highlighted == FormFocusTarget::team);
        m_anchors.insert(FormFocusTarget::team, teamContent);
        rows->addWidget(new FormRow(QStringLiteral("Team ID"), teamContent, style == IPASigningStyle::manual, false));
    }

    if (style == IPASigningStyle::manual) {
        const QDateTime now = m_form.now();
        auto *identities = picker(section);
        identities->setObjectName(QStringLiteral("identityPicker"));
        if (m_form.signingIdentities().isEmpty())
            identities->addItem(tr("인증서 없음"), QString());
        for (const QString &name : m_form.signingIdentities())
            identities->addItem(m_form.identityLabel(name), name);
        identities->setCurrentIndex(std::max(0, identities->findData(m_form.selectedIdentity())));
        identities->setEnabled(!m_form.signingIdentities().isEmpty());
        connect(identities, &QComboBox::activated, this, [this, identities](int index) {
            m_form.setSelectedIdentity(identities->itemData(index).toString());
        });
        const ExpiryStatus status = m_form.selectedIdentityExpiry();
        auto *chrome = new PickerChrome(identities, 420, expiryBorder(status), section);
        fitPicker(chrome);
        chrome->setToolTip(m_form.signingIdentities().isEmpty() ? tr("키체인에 유효한 코드 서명 인증서가 없습니다")
                                                                : m_form.identityLabel(m_form.selectedIdentity()));
        const auto detail = m_form.identityDetails().constFind(m_form.selectedIdentity());
        const std::optional<QDateTime> expiry =
            detail == m_form.identityDetails().constEnd() ? std::nullopt : detail->expiry;
        QWidget *identityRow = row(section, 8, {chrome, new ExpiryBadge(expiry, now)});
        ring(identityRow, m_highlighted == FormFocusTarget::identity);
        m_anchors.insert(FormFocusTarget::identity, identityRow);
        QList<QWidget *> parts{identityRow};
        if (m_form.signingIdentities().isEmpty())
            parts << text(tr("이 컴퓨터의 키체인에서 코드 서명 인증서를 찾지 못했습니다. 인증서는 Mac 의 키체인에서 "
                             "읽습니다."),
                          11, VeskColor::inkTertiary, section, true);
        if (expiry && status == ExpiryStatus::expired)
            parts << text(tr("만료된 인증서입니다 (%1). 다른 인증서를 선택하세요.").arg(CodeSignIdentity::expiryDateText(*expiry)),
                          11, VeskColor::bad, section, true);
        else if (expiry && status == ExpiryStatus::expiringSoon)
            parts << text(IPAFormController::expiryNotice(tr("서명 인증서"), *expiry, now), 11, VeskColor::warn, section, true);
        rows->addWidget(new FormRow(tr("인증서"), column(section, 4, parts), false, false, Qt::AlignTop, 7));
    }
    return section;
}

// ---- options step --------------------------------------------------------------------------------

QString ExportFormView::artifactNamePreview() const {
    if (!m_form.hasProject())
        return tr("<파일>");
    return IPAArchiveExporter::FileNameContext::render(IPAArchiveExporter::FileNameContext::defaultTemplate(),
                                                       m_form.makeFileNameContext());
}

QWidget *ExportFormView::optionsPanel() {
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const QString name = artifactNamePreview();
    const IPAExportMethod method = m_form.exportMethod();

    auto *dsym = checkbox(tr("dSYM 보관 (%1.dSYMs.zip)").arg(name), m_form.keepDSYMs(), content,
                          [this](bool on) { m_form.setKeepDSYMs(on); });
    dsym->setToolTip(tr("아카이브의 dSYMs 폴더를 IPA 옆에 %1.dSYMs.zip 으로 남깁니다. 크래시 로그를 심볼화할 때 씁니다.").arg(name));
    auto *archive = row(content, 4, {new VeskSymbolView(QStringLiteral("archivebox"), 12, QFont::Normal, VeskColor::inkSecondary),
                                     text(tr("아카이브는 항상 보관"), 12, VeskColor::inkSecondary, nullptr)},
                        false);
    archive->setToolTip(tr(".xcarchive 는 서명 결과와 상관없이 %1/<yyyy-MM-dd>/ 에 남아 Xcode Organizer 에서도 보입니다. "
                           "서명에 실패하면 작업 대기열 · 히스토리에서 프로파일만 다시 골라 서명할 수 있습니다.")
                            .arg(m_form.xcodeArchivesDisplayPath()));
    rows->addWidget(new FormRow(tr("보관"), flow(content, 18, {dsym, archive}), true, false));

    auto *inspect = checkbox(tr("빌드 후 산출물 검사"), m_form.inspectAfterBuild(), content,
                             [this](bool on) { m_form.setInspectAfterBuild(on); });
    inspect->setToolTip(tr("IPA 의 서명 · 프로파일 · 버전을 확인해 %1.inspection.json 으로 남깁니다").arg(name));
    auto *notify = checkbox(tr("완료 알림"), m_form.notifyWhenFinished(), content,
                            [this](bool on) { m_form.setNotifyWhenFinished(on); });
    notify->setToolTip(tr("작업이 끝나면 데스크톱 알림을 보냅니다"));
    auto *reveal = checkbox(tr("완료 시 파일 관리자에서 보기"), m_form.revealInFinder(), content,
                            [this](bool on) { m_form.setRevealInFinder(on); });
    reveal->setToolTip(tr("성공하면 IPA 를 파일 관리자에서 선택해 보여 줍니다 (앱이 앞에 있고 대기 작업이 없을 때)"));
    rows->addWidget(new FormRow(tr("빌드 후"), flow(content, 18, {inspect, notify, reveal}),
                                method != IPAExportMethod::development, false));

    if (IPAFormController::allowsOTA(method)) {
        const OTAConfig ota = m_form.ota();
        auto *enable = checkbox(tr("OTA 설치 파일 생성"), ota.enabled, content, [this](bool on) {
            OTAConfig changed = m_form.ota();
            changed.enabled = on;
            m_form.setOTA(changed);
        });
        const QString about = tr("manifest.plist · install.html · QR 을 IPA 옆에 만들어 설치 링크로 설치합니다.");
        auto *aboutLabel = text(about, 11, VeskColor::inkTertiary, content);
        aboutLabel->setElide(Qt::ElideRight);
        aboutLabel->setToolTip(about);
        aboutLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *switchRow = row(content, 12, {enable, aboutLabel}, false);
        rows->addWidget(new FormRow(tr("OTA 배포"), switchRow, ota.enabled, false));
        if (ota.enabled) {
            const auto invalid = m_form.otaActive() ? IPAFormController::firstInvalidOTAField(ota) : std::nullopt;
            auto *addresses = new QWidget(content);
            auto *addressStack = new QVBoxLayout(addresses);
            addressStack->setContentsMargins(0, 0, 0, 0);
            addressStack->setSpacing(8);
            auto *resolved = new OTAResolvedURLLabel(QStringLiteral("IPA"), addresses);
            const QString ipaName = IPAArchiveExporter::FileNameContext::render(
                                        IPAArchiveExporter::FileNameContext::defaultTemplate(), m_form.makeFileNameContext()) +
                                    QStringLiteral(".ipa");
            resolved->setAddress(OTADistribution::resolvedFileURL(ota.ipaURL, ipaName, tr("<파일>.ipa")));
            resolved->setVisible(!resolved->address().isEmpty());
            auto *resolvedRow = new QHBoxLayout;
            resolvedRow->addStretch();
            resolvedRow->addWidget(resolved);
            addressStack->addLayout(resolvedRow);
            auto *grid = new QGridLayout;
            grid->setHorizontalSpacing(16);
            grid->setVerticalSpacing(10);
            grid->addWidget(otaCell(OTAField::ipaURL, invalid), 0, 0, 1, 2);
            grid->addWidget(otaCell(OTAField::manifestURL, invalid), 1, 0);
            auto *title = lineEdit(ota.title, tr("비우면 앱 이름"), QStringLiteral("otaTitle"), content);
            connect(title, &QLineEdit::textEdited, this, [this](const QString &value) {
                OTAConfig changed = m_form.ota();
                changed.title = value;
                m_form.setOTA(changed);
            });
            grid->addWidget(column(content, 4, {text(tr("제목 (선택)"), 11, VeskColor::inkSecondary, nullptr, false, QFont::Medium),
                                                new VeskFieldChrome(title)}),
                            1, 1);
            grid->addWidget(otaCell(OTAField::displayImageURL, invalid), 2, 0);
            grid->addWidget(otaCell(OTAField::fullSizeImageURL, invalid), 2, 1);
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
            addressStack->addLayout(grid);
            rows->addWidget(new FormRow(tr("설치 주소"), addresses, true, false, Qt::AlignTop, 0));

            auto *html = checkbox(QStringLiteral("install.html"), ota.writeHTML, content, [this](bool on) {
                OTAConfig changed = m_form.ota();
                changed.writeHTML = on;
                m_form.setOTA(changed);
            });
            html->setToolTip(tr("설치 버튼 · 변경 사항이 있는 %1.install.html 을 만듭니다").arg(name));
            auto *qr = checkbox(QStringLiteral("QR"), ota.writeQR, content, [this](bool on) {
                OTAConfig changed = m_form.ota();
                changed.writeQR = on;
                m_form.setOTA(changed);
            });
            qr->setToolTip(tr("설치 페이지(없으면 설치 링크) QR 코드 %1.qr.png 를 만듭니다").arg(name));
            QList<QWidget *> files{flow(content, 18, {html, qr}),
                                   text(tr("빌드가 끝나면 IPA 를 위 IPA URL 주소에 정확히 그 이름으로 올리고, manifest · "
                                           "install.html 도 같은 폴더에 올리세요. 폴더 주소(/로 끝남)를 쓰면 빌드마다 IPA 파일 "
                                           "이름을 붙입니다. 설치 링크(또는 QR)는 기기의 Safari 에서 열어야 설치됩니다."),
                                        11, VeskColor::inkTertiary, content, true)};
            if (m_form.otaActive())
                for (const QString &warning : OTADistribution::consistencyWarnings(ota)) {
                    const bool plain = warning.startsWith(tr("아이콘 57·512 URL"));
                    files << text(plain ? warning : QStringLiteral("⚠ ") + warning, 11,
                                  plain ? VeskColor::inkTertiary : VeskColor::warn, content, true);
                }
            rows->addWidget(new FormRow(tr("설치 파일"), column(content, 6, files), false, false, Qt::AlignTop, 1));
        }
    }

    if (method == IPAExportMethod::appStore) {
        const bool upload = m_form.appStoreUploadEnabled();
        auto *enable = checkbox(tr("Export 후 App Store Connect 업로드"), upload, content,
                                [this](bool on) { m_form.setAppStoreUploadEnabled(on); });
        const QString about = tr("IPA 를 만든 뒤 같은 작업 안에서 업로드합니다. 실패해도 IPA 는 남습니다.");
        auto *aboutLabel = text(about, 11, VeskColor::inkTertiary, content);
        aboutLabel->setElide(Qt::ElideRight);
        aboutLabel->setToolTip(about);
        aboutLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        rows->addWidget(new FormRow(tr("App Store 업로드"), row(content, 12, {enable, aboutLabel}, false), upload, false));
        if (upload) {
            auto *methods = picker(content);
            methods->setObjectName(QStringLiteral("uploadMethodPicker"));
            methods->addItem(tr("xcodebuild (권장)"), AppStoreUploader::rawValue(AppStoreUploader::Method::xcodebuild));
            methods->addItem(QStringLiteral("altool"), AppStoreUploader::rawValue(AppStoreUploader::Method::altool));
            methods->setCurrentIndex(methods->findData(AppStoreUploader::rawValue(m_form.appStoreUploadMethod())));
            connect(methods, &QComboBox::activated, this, [this, methods](int index) {
                if (const auto chosen = AppStoreUploader::methodFromRawValue(methods->itemData(index).toString()))
                    m_form.setAppStoreUploadMethod(*chosen);
            });
            auto *methodChrome = new PickerChrome(methods);
            methodChrome->setToolTip(tr("xcodebuild 는 아카이브에서 바로 올리고(dSYM 포함), altool 은 만든 IPA 를 올립니다"));
            const bool altool = m_form.appStoreUploadMethod() == AppStoreUploader::Method::altool;
            auto *validate = checkbox(tr("업로드 전 검증 (--validate-app, altool만)"), m_form.appStoreValidateFirst(), content,
                                      [this](bool on) { m_form.setAppStoreValidateFirst(on); });
            validate->setEnabled(altool);
            validate->setToolTip(altool ? tr("업로드 전에 altool --validate-app 으로 먼저 검사합니다")
                                        : tr("altool 방식에서만 씁니다. xcodebuild 방식에서는 이 옵션을 넘기지 않습니다"));
            rows->addWidget(new FormRow(tr("방식"), flow(content, 16, {methodChrome, validate}), true, false));
            rows->addWidget(new FormRow(tr("API 키"), keyStatusRow(), false, false));
        }
    }
    return DeskPanel::wrapping(IPAFormController::sectionTitle(Section::options), nullptr, content);
}

QWidget *ExportFormView::otaCell(OTAField field, std::optional<OTAField> invalid) {
    const bool isInvalid = invalid == field;
    const OTAConfig ota = m_form.ota();
    auto *cell = new QWidget;
    auto *stack = new QVBoxLayout(cell);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    stack->addWidget(text(otaLabel(field), 11, isInvalid ? VeskColor::bad : VeskColor::inkSecondary, cell, false,
                          isInvalid ? QFont::DemiBold : QFont::Medium));
    auto *edit = lineEdit(IPAFormController::otaFieldText(ota, field), otaPlaceholder(field),
                          QStringLiteral("ota:%1").arg(static_cast<int>(field)), cell, true);
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString &value) {
        OTAConfig changed = m_form.ota();
        *otaText(changed, field) = value;
        m_form.setOTA(changed);
    });
    m_otaEdits.insert(field, edit);
    auto *chrome = new VeskFieldChrome(edit, false, cell);
    if (isInvalid)
        ring(chrome, true);
    stack->addWidget(chrome);
    if (isInvalid && m_form.otaActive())
        if (const auto message = OTADistribution::validateURLs(ota))
            stack->addWidget(text(*message, 11, VeskColor::bad, cell, true));
    const bool pointed = m_highlighted == FormFocusTarget::ota && (isInvalid || (field == OTAField::ipaURL && !invalid));
    if (pointed)
        ring(cell, true);
    if (field == OTAField::ipaURL)
        m_anchors.insert(FormFocusTarget::ota, cell);
    return cell;
}

QWidget *ExportFormView::keyStatusRow() {
    const IPAFormController::ConnectKeyStatus status = m_form.connectKeyStatus();
    auto *capsule = new Capsule;
    capsule->setObjectName(QStringLiteral("ExportOutputOptionsPanel.appStoreKey"));
    auto *layout = new QHBoxLayout(capsule);
    layout->setContentsMargins(10, 7, 10, 7);
    layout->setSpacing(10);
    if (status.isChecking)
        layout->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, capsule));
    else
        layout->addWidget(new VeskSymbolView(status.isReady ? QStringLiteral("key") : QStringLiteral("exclamationmark.triangle.fill"),
                                             11, QFont::DemiBold, status.isReady ? VeskColor::inkSecondary : VeskColor::bad,
                                             true, 1.15, capsule));
    auto *statusText = text(status.text, 12,
                            status.isReady ? VeskColor::ink : status.isChecking ? VeskColor::inkTertiary : VeskColor::bad, capsule);
    statusText->setElide(Qt::ElideMiddle);
    statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusText->setToolTip(status.isReady ? tr("Team ID %1 에 맞춰 자동으로 고른 키입니다\n%2")
                                                .arg(m_form.teamID().isEmpty() ? tr("미상") : m_form.teamID(), status.text)
                                          : status.text);
    layout->addWidget(statusText, 1);
    layout->addSpacing(8);
    layout->addWidget(text(status.isReady || status.isChecking ? tr("프로파일 탭 › 프로파일 다운로드에서 관리")
                                                               : tr("프로파일 탭 › 프로파일 다운로드에서 등록 · 관리"),
                           11, VeskColor::inkTertiary, capsule));
    const auto problem = m_form.validationMessage(true);
    ring(capsule, m_highlighted == FormFocusTarget::exportProfiles && problem && !problem->message.isEmpty() &&
                           problem->kind == IPAFormIssueKind::appStoreKeyProblem);
    m_appStoreKeyRow = capsule;
    return capsule;
}

// ---- release step --------------------------------------------------------------------------------

QWidget *ExportFormView::releasePanels() {
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    auto *meta = new ReleaseMetaPanel(m_form, m_highlighted, holder);
    auto *output = new OutputPanel(m_form, m_form.outputFolderPath(), [this] { chooseOutputFolder(); }, m_highlighted, holder);
    stack->addWidget(meta);
    stack->addWidget(output);
    // The version cell is shown here but pointed at on the project step, where it is edited.
    for (FormFocusTarget target : {FormFocusTarget::appName, FormFocusTarget::packageId})
        m_anchors.insert(target, meta->anchor(target));
    m_anchors.insert(FormFocusTarget::outputFolder, output->anchor(FormFocusTarget::outputFolder));
    return holder;
}
