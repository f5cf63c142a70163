#include "cleanup/views/IPACleanupView.h"

#include "base/TextRules.h"
#include "cleanup/CleanupConfirmations.h"
#include "cleanup/CleanupTexts.h"
#include "cleanup/views/CleanupArtifactTable.h"
#include "cleanup/views/CleanupCheckRow.h"
#include "cleanup/views/CleanupViewParts.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/DeferredContent.h"
#include "ui/DeskPanel.h"
#include "ui/SideBySide.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"
#include "ui/VeskTextSelection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>

using namespace CleanupViewParts;

namespace {

// The system's folder chooser as a sheet on the view's window. Qt's own dialog lets several
// folders be chosen at once only through its list views, so those are switched to extended
// selection.
void chooseFolders(QWidget *parent, std::function<void(const QStringList &)> chosen) {
    auto *dialog = new QFileDialog(
        parent ? parent->window() : nullptr,
        IPACleanupView::tr("캐시 폴더(build · node_modules · Pods …)를 찾을 프로젝트 루트를 선택하세요"), homeFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog->setLabelText(QFileDialog::Accept, IPACleanupView::tr("추가"));
    for (QAbstractItemView *view : dialog->findChildren<QListView *>())
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QAbstractItemView *view : dialog->findChildren<QTreeView *>())
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [chosen = std::move(chosen)](const QStringList &paths) {
                         if (!paths.isEmpty()) chosen(paths);
                     });
    dialog->open();
}

} // namespace

IPACleanupView::IPACleanupView(IPACleanupController &controller, CleanupNeighbours &neighbours, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_neighbours(neighbours), m_picker(chooseFolders) {
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(0);
    connect(&m_redraw, &QTimer::timeout, this, &IPACleanupView::redraw);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setAccessibleName(tr("IPA 정리"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(28, 22, 28, 22);
    column->setSpacing(16);
    auto *header = new QWidget(content);
    m_headerLayout = new QVBoxLayout(header);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(header);
    // The panels are built only once the tab is on screen.
    m_panels = new DeferredContent(
        0, [this](QWidget *parent) { return buildPanels(parent); }, content);
    column->addWidget(m_panels);
    column->addStretch(1);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll);
    m_overlay = new VeskLoadingOverlay(m_scroll);

    m_watched = watched();
    connect(&controller, &IPACleanupController::changed, this, [this] {
        rescanWhenWatchedChanged();
        scheduleRedraw();
    });
    connect(&controller, &IPACleanupController::logChanged, this, &IPACleanupView::scheduleRedraw);
    connect(&neighbours, &CleanupNeighbours::changed, this, [this] {
        rescanWhenWatchedChanged();
        scheduleRedraw();
    });
    redrawNow();
}

IPACleanupView::Watched IPACleanupView::watched() const {
    Watched now;
    now.forms = m_neighbours.forms();
    // The project folder follows the project file; only the values the scan is asked for count.
    now.forms.projectFolderPath.clear();
    now.extraRoots = m_controller.extraRoots();
    now.runningJobs = m_neighbours.runningJobs();
    return now;
}

void IPACleanupView::rescanWhenWatchedChanged() {
    const Watched now = watched();
    if (now == m_watched) return;
    m_watched = now;
    rescan();
}

void IPACleanupView::rescan() {
    m_controller.scan(CleanupNeighbours::scanRequest(m_neighbours.forms()));
}

bool IPACleanupView::isBuildingCurrentProject() const {
    return m_controller.projectInUse();
}

bool IPACleanupView::isArtifactSectionBusy() const {
    return isBuildingCurrentProject() || m_controller.outputFoldersInUse();
}

bool IPACleanupView::isBuildingSelectedCacheProject() const {
    return m_controller.cachesInUse();
}

bool IPACleanupView::isAnyJobRunning() const {
    return m_controller.anyWorkRunning();
}

void IPACleanupView::confirm(Confirmation which) {
    if (m_dialog) return;
    using namespace CleanupConfirmations;
    IPACleanupController &c = m_controller;
    Text text;
    std::function<void()> action;
    switch (which) {
    case Confirmation::artifacts:
        text = artifacts(c.selectedArtifacts(), c.artifacts());
        action = [&c] { c.deleteSelectedArtifacts(); };
        break;
    case Confirmation::leftovers:
        text = leftovers(c.leftovers());
        // The list as it is when the user agrees, not when the question opened.
        action = [&c] { c.deleteBuildFolders(c.leftovers()); };
        break;
    case Confirmation::derivedData:
        text = derivedData(c.derivedData());
        action = [&c] { c.deleteBuildFolders(c.derivedData()); };
        break;
    case Confirmation::xcodeFolders:
        text = xcodeFolders(c.selectedXcodeFolders());
        action = [&c] { c.deleteSelectedXcodeFolders(); };
        break;
    case Confirmation::projectCaches:
        text = projectCaches(c.selectedCaches(), c.projectCaches());
        action = [&c] { c.deleteProjectCaches(c.selectedCaches()); };
        break;
    case Confirmation::archives:
        text = archives(c.selectedArchives());
        action = [&c] { c.deleteArchives(c.selectedArchives()); };
        break;
    case Confirmation::simulators:
        text = unavailableSimulators(c.unavailableSimulatorCount());
        action = [&c] { c.deleteUnavailableSimulators(); };
        break;
    }
    m_open = which;
    m_dialog =
        VeskDialog::present(this, text.title, text.message, std::nullopt,
                            {VeskDialogAction{text.action, VeskDialogAction::Role::destructive, std::move(action)}});
    connect(m_dialog, &QObject::destroyed, this, &IPACleanupView::scheduleRedraw);
}

void IPACleanupView::presentHeldItemsQuestion() {
    if (m_dialog || m_controller.heldWithoutTrash().isEmpty() || !isVisible()) return;
    const CleanupConfirmations::Text text =
        CleanupConfirmations::heldWithoutTrash(m_controller.heldWithoutTrash(), homeFolder());
    IPACleanupController *c = &m_controller;
    m_open.reset();
    m_dialog = VeskDialog::present(
        this, text.title, text.message, std::nullopt,
        {VeskDialogAction{tr("그대로 두기"), VeskDialogAction::Role::cancel, [c] { c->keepHeldItems(); }},
         VeskDialogAction{text.action, VeskDialogAction::Role::destructive, [c] { c->removeHeldItems(); }}});
    connect(m_dialog, &QObject::destroyed, this, &IPACleanupView::scheduleRedraw);
}

void IPACleanupView::addRoots() {
    m_picker(this, [view = QPointer<IPACleanupView>(this)](const QStringList &folders) {
        if (view) view->m_controller.addRoots(folders);
    });
}

void IPACleanupView::revealArchives() {
    QStringList paths;
    for (const IPACleanupController::BuildLeftover &archive : m_controller.selectedArchives())
        paths << archive.path;
    if (paths.isEmpty()) paths << m_controller.archivesDirectory();
    FileReveal::instance().reveal(paths);
}

void IPACleanupView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A question about items held back may have come while the tab was hidden.
    scheduleRedraw();
}

void IPACleanupView::scheduleRedraw() {
    if (!m_redraw.isActive()) m_redraw.start();
}

void IPACleanupView::redraw() {
    // Never pull a button out from under a press: wait for the release.
    if (QApplication::mouseButtons() != Qt::NoButton && underMouse()) {
        m_redraw.start(80);
        return;
    }
    redrawNow();
}

void IPACleanupView::redrawNow() {
    m_redraw.stop();
    // Drawing anew deletes the controls the keys may be on. They go to the new control of the
    // same name when it can take them, else to the page itself, which a screen reader names by
    // its title, and from there back to that control when a later drawing makes it usable.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const bool keysHere = focus && (focus == m_scroll || m_scroll->isAncestorOf(focus));
    if (keysHere && focus != m_scroll)
        m_keysOn = focus->objectName();
    else if (!keysHere)
        m_keysOn.clear();
    redrawParts();
    if (!keysHere || (focus && focus != m_scroll))
        return;
    QWidget *again = m_keysOn.isEmpty() ? nullptr : m_scroll->widget()->findChild<QWidget *>(m_keysOn);
    if (again && again->isEnabled() && (again->focusPolicy() & Qt::TabFocus))
        again->setFocus(Qt::OtherFocusReason);
    else
        m_scroll->setFocus(Qt::OtherFocusReason);
}

void IPACleanupView::redrawParts() {
    clear(m_headerLayout);
    fillHeader(m_headerLayout);
    m_overlay->setActive(m_controller.isScanning(), tr("폴더를 살펴보는 중…"), 250);
    if (m_panels->isLoaded()) {
        m_artifactSummary->setText(
            CleanupTexts::sectionSummary(m_controller.artifacts().size(), m_controller.artifactsTotalBytes()));
        m_cacheSummary->setText(
            CleanupTexts::sectionSummary(m_controller.projectCaches().size(), m_controller.cachesTotalSize()));
        m_archiveSummary->setText(
            CleanupTexts::sectionSummary(m_controller.archives().size(), m_controller.archivesTotalSize()));
        fillArtifactTable();
        for (const Area &area : std::as_const(m_areas)) {
            clear(area.layout);
            (this->*area.fill)(area.layout);
        }
    }
    presentHeldItemsQuestion();
}

void IPACleanupView::fillHeader(QVBoxLayout *layout) {
    const CleanupNeighbours::Forms forms = m_neighbours.forms();
    const IPACleanupController::ScanRequest request = CleanupNeighbours::scanRequest(forms);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    lines->addWidget(text(tr("IPA 정리"), 22, VeskColor::ink, QFont::DemiBold));
    QStringList folders;
    for (const QString &folder : {request.iosOutputFolderPath, request.androidOutputFolderPath})
        if (!folder.isEmpty()) folders << folder;
    lines->addWidget(
        cutLine(CleanupTexts::outputFolderLine(forms.iosOutputFolderPath, forms.androidOutputFolderPath, homeFolder()), 12.5,
                VeskColor::inkTertiary, false, folders.join(QLatin1Char('\n'))));
    const std::optional<int> days = m_controller.daysSinceLastCleanup();
    if (days) lines->addWidget(text(CleanupTexts::lastCleanupLabel(*days), 11.5, VeskColor::inkTertiary));
    if (m_controller.xcodeSizesKnown()) {
        const qint64 reclaimable = m_controller.xcodeReclaimableSize();
        if (const auto reminder = CleanupTexts::lastCleanupText(days.value_or(0), !days, reclaimable)) {
            const QString shown =
                days ? tr("Xcode 폴더 %1 · 정리를 권장합니다").arg(ByteCountText::file(reclaimable)) : *reminder;
            lines->addWidget(text(shown, 11.5, VeskColor::bad, QFont::Medium));
        }
    }

    auto *refresh = VeskOutlineButton::make(tr("새로고침"), QStringLiteral("arrow.clockwise"), false, 32,
                                            !m_controller.isScanning(), {}, [this] { rescan(); });
    refresh->setObjectName(QStringLiteral("refresh"));
    if (m_controller.isScanning()) {
        // The indicator takes the label's place; the button keeps its size.
        const QSize size = refresh->sizeHint();
        refresh->setText(QString());
        refresh->setSymbol(QString());
        refresh->setFixedSize(size);
        auto *inside = new QHBoxLayout(refresh);
        inside->setContentsMargins(0, 0, 0, 0);
        inside->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small), 0,
            Qt::AlignCenter);
    }

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(4, 0, 4, 4);
    rowLayout->setSpacing(16);
    rowLayout->addLayout(lines, 1);
    rowLayout->addSpacing(12);
    rowLayout->addWidget(refresh, 0, Qt::AlignVCenter);
    layout->addWidget(row);
}

DeskPanel *IPACleanupView::panel(const QString &title, QWidget *accessory, void (IPACleanupView::*fill)(QVBoxLayout *),
                                 int order, QVBoxLayout **column) {
    auto *desk = new DeskPanel(title, accessory);
    auto *holder = new QWidget(desk);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    desk->addContent(holder);
    if (fill) m_areas.append({layout, fill});
    if (column) *column = layout;
    if (order > 0) VeskReveal::apply(desk, order);
    return desk;
}

QWidget *IPACleanupView::buildPanels(QWidget *parent) {
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    m_areas.clear();

    auto summary = [] { return text(QString(), 11.5, VeskColor::inkSecondary); };
    m_artifactSummary = summary();
    QVBoxLayout *artifactColumn = nullptr;
    DeskPanel *artifacts = panel(tr("생성된 IPA · APK"), m_artifactSummary, nullptr, 1, &artifactColumn);
    auto *tools = new QWidget;
    auto *toolsLayout = new QVBoxLayout(tools);
    toolsLayout->setContentsMargins(0, 0, 0, 0);
    m_areas.append({toolsLayout, &IPACleanupView::fillArtifactTools});
    artifactColumn->addWidget(tools);
    m_table = new CleanupArtifactTable;
    artifactColumn->addWidget(m_table);
    m_tableCaption = text(
        //: %1 is the modifier keys with their particle: "Ctrl·Shift 로".
        tr("삭제한 파일은 동반 파일과 함께 휴지통으로 이동합니다. 행을 클릭하거나 %1 여러 개를 고를 수 있습니다.")
            .arg(TextRules::withParticle(PlatformWords::selectionModifiers(), TextRules::Particle::toward)),
        11, VeskColor::inkTertiary);
    m_tableCaption->setWrap(true);
    artifactColumn->addWidget(m_tableCaption);
    m_artifactEmptyText = text(QString(), 12, VeskColor::inkTertiary);
    m_artifactEmpty = new CleanupInsetBox(m_artifactEmptyText, 10, 60);
    artifactColumn->addWidget(m_artifactEmpty);
    setUpArtifactTable();
    layout->addWidget(artifacts);

    // The two folder lists of the project share one row equally while both show whole in
    // half of it, and stand one under the other when not.
    auto *pair = new SideBySide({panel(tr("프로젝트 빌드 찌꺼기"), nullptr, &IPACleanupView::fillLeftovers, 0),
                                 panel(QStringLiteral("Xcode DerivedData"), nullptr, &IPACleanupView::fillDerivedData, 0)},
                                16);
    pair->setObjectName(QStringLiteral("folderPanels"));
    VeskReveal::apply(pair, 2);
    layout->addWidget(pair);

    m_cacheSummary = summary();
    layout->addWidget(panel(tr("프로젝트 캐시"), m_cacheSummary, &IPACleanupView::fillCaches, 3));
    m_archiveSummary = summary();
    layout->addWidget(panel(tr("이 앱의 아카이브"), m_archiveSummary, &IPACleanupView::fillArchives, 4));
    auto *xcodeAccessory = new QWidget;
    auto *accessoryLayout = new QVBoxLayout(xcodeAccessory);
    accessoryLayout->setContentsMargins(0, 0, 0, 0);
    m_areas.append({accessoryLayout, &IPACleanupView::fillXcodeAccessory});
    layout->addWidget(panel(tr("Xcode 기본 폴더"), xcodeAccessory, &IPACleanupView::fillXcode, 5));
    layout->addWidget(panel(tr("작업 기록"), nullptr, &IPACleanupView::fillLog, 6));

    // Filled once the holder is in place (the deferred content has built it by then).
    QTimer::singleShot(0, this, &IPACleanupView::redrawNow);
    return column;
}

void IPACleanupView::fillLog(QVBoxLayout *layout) {
    const QStringList &log = m_controller.log();
    const bool empty = log.isEmpty();
    const QString shown = empty ? tr("아직 실행한 작업이 없습니다.")
                                : log.mid(std::max<qsizetype>(0, log.size() - 10)).join(QLatin1Char('\n'));
    auto *label = new VeskSelectableText(shown, 11.5, QFont::Normal, empty ? VeskColor::inkTertiary : VeskColor::ink);
    label->setFontSpec(11.5, QFont::Normal, true);
    label->setObjectName(QStringLiteral("log"));
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(new CleanupInsetBox(label, 12, 50));
}
