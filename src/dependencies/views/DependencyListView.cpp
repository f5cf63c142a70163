#include "dependencies/views/DependencyListView.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/DependencyFolderBar.h"
#include "dependencies/views/DependencyListHeader.h"
#include "dependencies/views/DependencyListSnapshot.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "dependencies/views/DependencyTable.h"
#include "dependencies/views/DependencyTableFeed.h"
#include "dependencies/views/GradleRunPanel.h"
#include "dependencies/views/LibraryProjectBar.h"
#include "dependencies/views/ReadmeEditorSheet.h"
#include "dependencies/views/VendorNotePane.h"
#include "dependencymodel/DependencyReport.h"
#include "kit/VeskTextScale.h"
#include "ui/FieldLength.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sidePadding = DependencyListHeader::sidePadding;
constexpr int minimumColumnWidths[] = {180, 80, 90, 90, 180, 140};

// The main area: the sidebar at its own width beside the list column, whose panes wrap their
// text. A plain splitter passes no height for a width on, so the page would give that column
// the height of its hint and cut the panes' last lines; this one asks the column for its height
// at the width it gets, and the page scrolls for the rest.
class MainArea : public QSplitter {
public:
    MainArea(QWidget *parent) : QSplitter(Qt::Horizontal, parent) {}
    bool hasHeightForWidth() const override { return count() == 2; }
    int heightForWidth(int width) const override {
        QWidget *sidebar = widget(0);
        QWidget *column = widget(1);
        const int columnWidth = width - sidebar->width() - handleWidth();
        const int needed = column->hasHeightForWidth() ? column->heightForWidth(columnWidth)
                                                       : column->minimumSizeHint().height();
        return std::max({needed, sidebar->minimumSizeHint().height(), minimumHeight()});
    }
};

} // namespace

DependencyListView::DependencyListView(const PageContext &context)
    : DependencyListView(context.platform, context.service<DependencyController>(),
                         context.service<LibraryProjectController>(), context.service<Port>(), context) {}

DependencyListView::DependencyListView(AppPlatform platform, DependencyController &controller,
                                       LibraryProjectController &projects, Port port, const PageContext &context)
    : ShellPage(context), m_platform(platform), m_controller(controller), m_projects(projects), m_port(std::move(port)),
      m_snapshots(std::make_unique<DependencyListSnapshots>(
          platform, controller, [this](const QString &path) { return folderDisplayName(path); },
          [this] { return projectRootPath(); }, this)) {
    build();
    connect(&m_controller, &DependencyController::changed, this, &DependencyListView::refresh);
    // A saved note shows in the list only after the folder is read again.
    connect(&m_controller, &DependencyController::readmeSaved, this, &DependencyListView::rescan);
    connect(&m_projects, &LibraryProjectController::changed, this, [this] {
        const QString key = libraryProjectKey();
        if (key != m_projectKey) {
            m_projectKey = key;
            rescan();
        }
        refresh();
    });
    connect(this, &ShellPage::activated, this, &DependencyListView::activate);
    m_projectKey = libraryProjectKey();
    if (m_port.formKey)
        m_formKey = m_port.formKey(m_platform);
    if (m_port.watchForms)
        m_port.watchForms(this, [this] { formChanged(); });
    // Whether a build of the shown project runs decides what the update and run buttons allow.
    if (m_port.watchBuilds) m_port.watchBuilds(this, [this] { refresh(); });
    // Fonts of the table's cells, its column titles and the search field are set per refresh; a new
    // text size draws them again.
    VeskStyle::follow(this, [this] {
        m_search->setFont(VeskFont::scaled(12.5));
        // The field grows with its text, so the hint stays whole at the larger sizes.
        m_search->setFixedWidth(static_cast<int>(std::lround(280 * VeskTextScale::factor())));
        m_table->header()->setFont(VeskFont::scaled(11));
        m_table->tableModel()->forgetIcons();
        m_table->viewport()->update();
        refresh();
    });
}

DependencyListView::~DependencyListView() {
    // The page is going and its sheet with it: that sheet's end must not open another on it.
    if (m_readmeSheet) m_readmeSheet->disconnect(this);
}

void DependencyListView::buildToolbar(QWidget *content) { addDisplayMenus(content); }

void DependencyListView::build() {
    // The bars take much of a short window at large text sizes; the whole screen then scrolls
    // instead of squeezing the list.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);
    m_overlay = new VeskLoadingOverlay(m_scroll);
    auto *content = new QWidget(m_scroll);
    m_scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new DependencyListHeader(
        m_platform, m_controller, [this] { return exportTitleName(); }, [this] { rescan(); }, content);
    column->addWidget(m_header);

    // Project bar: the project the library looks at, and the library's own pick.
    m_projectBar = new LibraryProjectBar(m_platform, m_projects, m_controller.writes(), content);
    m_projectBar->setContentsMargins(sidePadding, 0, sidePadding, 12);
    column->addWidget(m_projectBar);

    column->addWidget(m_header->unreachableNotice());

    // Filter row: search and grouping.
    auto *filter = new QWidget(content);
    auto *filterRow = WidgetBox::rowLayout(10, filter, {sidePadding, 0, sidePadding, 12});
    m_search = new QLineEdit(filter);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setPlaceholderText(tr("이름 · 좌표 · 버전 검색"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setFixedWidth(280);
    m_search->setClearButtonEnabled(true);
    filterRow->addWidget(m_search);
    filterRow->addStretch(1);
    m_grouping = new VeskCapsuleTabs({DependencyController::groupModeTitle(DependencyController::GroupMode::byKind),
                                      DependencyController::groupModeTitle(DependencyController::GroupMode::byFolder)},
                                     0, filter);
    m_grouping->setAccessibleName(tr("묶는 방식"));
    m_grouping->setToolTip(tr("종류별 또는 폴더별로 묶어 봅니다"));
    filterRow->addWidget(m_grouping);
    column->addWidget(filter);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { m_controller.setSearchText(text); });
    connect(m_grouping, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        m_controller.setGroupMode(index == 1 ? DependencyController::GroupMode::byFolder
                                             : DependencyController::GroupMode::byKind);
    });

    // Gradle run (Android): the tree of the module's resolved dependencies.
    if (m_platform == AppPlatform::android) {
        m_gradleRun = new GradleRunPanel(
            m_controller, [this] { return m_port.resolveTarget(AppPlatform::android); },
            [this](const LibraryTarget &target) {
                return m_port.isBuilding && m_port.isBuilding(target.gradleRootPath);
            },
            content);
        m_gradleRun->setContentsMargins(sidePadding, 0, sidePadding, 12);
        column->addWidget(m_gradleRun);
    }

    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    column->addWidget(divider);

    // Main area: sidebar, then the table with the selected library's details under it.
    auto *main = new MainArea(content);
    main->setChildrenCollapsible(false);
    // The list keeps room for a few rows however tall the bars above grow.
    main->setMinimumHeight(320);
    m_sidebar = new DependencySidebarList(main);
    auto *list = new QWidget(main);
    m_listColumn = list;
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(12, 10, 12, 10);
    listColumn->setSpacing(8);
    m_folderBar = new DependencyFolderBar(m_controller, list);
    listColumn->addWidget(m_folderBar);
    m_emptyState = new QWidget(list);
    auto *emptyColumn = new QVBoxLayout(m_emptyState);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new VeskSymbolView(QStringLiteral("shippingbox"), 28, QFont::Normal, VeskColor::inkTertiary,
                                              true, 1.15, m_emptyState),
                           0, Qt::AlignHCenter);
    m_empty = new VeskLabel(QString(), 13, QFont::Normal, VeskColor::inkTertiary, m_emptyState);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWrap(true);
    emptyColumn->addWidget(m_empty);
    emptyColumn->addStretch(1);
    listColumn->addWidget(m_emptyState, 1);
    m_table = new DependencyTable(list);
    m_table->tableModel()->word = [this](const ProjectDependency &dependency) {
        return tableRow(dependency, m_tableFeed.context().graph, m_tableFeed.context().allSelected);
    };
    const int ideal[] = {260, 110, 120, 130, 320, 190};
    for (int i = 0; i < 6; ++i)
        m_table->setColumnWidth(i, ideal[i]);
    m_table->header()->setMinimumSectionSize(minimumColumnWidths[3]);
    // The header knows one minimum for all columns; the wider minimums are held here.
    connect(m_table->header(), &QHeaderView::sectionResized, this, [this](int index, int, int width) {
        if (index >= 0 && index < 6 && width < minimumColumnWidths[index])
            m_table->header()->resizeSection(index, minimumColumnWidths[index]);
    });
    connect(m_table, &DependencyTable::locationClicked, this, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    connect(m_table, &DependencyTable::updateClicked, this, [this](const QString &id) {
        for (const ProjectDependency &dependency : snapshot().shown)
            if (dependency.hasID(id) && !updateBlockedReason(dependency)) {
                m_controller.updates().startUpdate(dependency, m_port.resolveTarget(m_platform), m_platform);
                return;
            }
    });
    listColumn->addWidget(m_table, 3);
    // The panes fill their hosts: an aligned pane would get the height of its hint, measured at
    // its widest, and lose the last line of a text that wraps at the width it really has.
    m_noteHost = new QWidget(list);
    WidgetBox::rowLayout(0, m_noteHost, {});
    listColumn->addWidget(m_noteHost);
    m_detailHost = new QWidget(list);
    WidgetBox::rowLayout(0, m_detailHost, {});
    listColumn->addWidget(m_detailHost);
    m_treeHost = new QWidget(list);
    WidgetBox::rowLayout(0, m_treeHost, {});
    m_treeHost->hide();
    listColumn->addWidget(m_treeHost, 3);
    m_nativeHost = new QWidget(list);
    WidgetBox::rowLayout(0, m_nativeHost, {});
    m_nativeHost->hide();
    listColumn->addWidget(m_nativeHost, 3);
    // The sidebar runs under the bottom bar; the table's column holds the chosen library's
    // details under the table, which do not scroll, so it ends clear of the bar instead.
    scrollUnderBottomBar(m_sidebar);
    main->addWidget(m_sidebar);
    main->addWidget(list);
    main->setStretchFactor(1, 1);
    main->setSizes({240, 900});
    column->addWidget(main, 1);

    // A click on an entry, the chosen one included, also lets go of the table's row.
    connect(m_sidebar, &VeskRowList::rowClicked, this, [this](const QModelIndex &index) {
        if (m_refreshing) return;
        const DependencySidebarListRow *row = DependencySidebarList::rowAt(index);
        if (!row) return;
        m_selectedID.reset();
        selectSidebar(row->entry.selection);
    });
    connect(m_table, &DependencyTable::currentIDChanged, this, [this](const std::optional<QString> &id) {
        if (m_refreshing)
            return;
        selectDependency(id);
    });
    connect(m_folderBar->readmeButton(), &QAbstractButton::clicked, this, [this] {
        const Snapshot shot = snapshot();
        m_controller.readme().openReadmeEditor(shot.selection.text, shot.shown, m_platform, projectRootPath());
    });
}

QString DependencyListView::libraryProjectKey() const {
    if (m_platform == AppPlatform::android) {
        const auto &pick = m_projects.android();
        return pick ? pick->path + QLatin1Char('|') + pick->module : QString();
    }
    const auto &pick = m_projects.ios();
    return pick ? pick->path : QString();
}

// A new project, module or branch on the app-build form rescans only while the library follows
// the form.
void DependencyListView::formChanged() {
    const QString key = m_port.formKey ? m_port.formKey(m_platform) : QString();
    if (key == m_formKey)
        return;
    m_formKey = key;
    if (!m_port.resolveTarget(m_platform).isLibraryChoice)
        rescan();
}

void DependencyListView::activate() {
    QMargins margins = m_listColumn->layout()->contentsMargins();
    margins.setBottom(10 + bottomBarInset());
    m_listColumn->layout()->setContentsMargins(margins);
    m_controller.setKindFilter(std::nullopt);
    rescan();
    m_projects.restoreIfNeeded(m_platform);
}

void DependencyListView::rescan() {
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    if (m_platform == AppPlatform::ios)
        m_controller.scans().scanIOS(target.projectFilePath, target.isWorkspace);
    else
        m_controller.scans().scanAndroid(target.gradleRootPath, target.module);
}

DependencyListView::Snapshot DependencyListView::snapshot() const {
    return m_snapshots->snapshot(m_sidebarSelection);
}

QString DependencyListView::projectRootPath() const {
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    return m_platform == AppPlatform::ios ? target.projectFolderPath : target.gradleRootPath;
}

QString DependencyListView::folderDisplayName(const QString &path) const {
    if (path.isEmpty())
        return tr("원격 저장소");
    const QString root = projectRootPath();
    if (!root.isEmpty() && path.startsWith(root + QLatin1Char('/')))
        return path.mid(root.size() + 1);
    if (!root.isEmpty() && path == root)
        return QStringLiteral(".");
    return path;
}

QString DependencyListView::exportTitleName() const {
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    if (target.isLibraryChoice) {
        if (m_platform == AppPlatform::android)
            return QFileInfo(target.gradleRootPath).fileName();
        return QFileInfo(target.projectFilePath.isEmpty() ? target.projectFolderPath : target.projectFilePath).fileName();
    }
    if (const QString name = m_port.formProjectName ? m_port.formProjectName(m_platform) : QString(); !name.isEmpty())
        return name;
    return m_controller.state(m_platform).projectLabel;
}

QString DependencyListView::emptyListMessage() const {
    const DependencyPlatformState state = m_controller.state(m_platform);
    if (state.isLoading)
        return tr("읽는 중…");
    if (state.projectLabel.isEmpty())
        return tr("프로젝트를 먼저 선택하세요.");
    if (m_controller.searchText().isEmpty() && !m_controller.kindFilter())
        return tr("외부 라이브러리를 찾지 못했습니다.");
    return tr("검색 조건에 맞는 항목이 없습니다.");
}

bool DependencyListView::isBuildingSameProject() const {
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    const QString path = m_platform == AppPlatform::ios ? target.projectFilePath : target.gradleRootPath;
    return !path.isEmpty() && m_port.isBuilding && m_port.isBuilding(path);
}

std::optional<QString> DependencyListView::updateBlockedReason(const ProjectDependency &dependency) const {
    if (m_controller.state(m_platform).isLoading) return tr("목록을 읽는 중입니다");
    if (std::optional<QString> reason =
            m_controller.updates().updateDisabledReason(dependency, isBuildingSameProject()))
        return reason;
    if (m_platform == AppPlatform::android || dependency.kind != ProjectDependency::Kind::swiftPackage)
        return std::nullopt;
    // Xcode settles a package's pins only for a scheme; without one the update would stop half done.
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    if (!target.scheme.isEmpty()) return std::nullopt;
    return target.isLibraryChoice ? tr("위 프로젝트 줄에서 스킴을 먼저 선택하세요")
                                  : tr("앱 빌드 탭에서 스킴을 먼저 선택하세요");
}

void DependencyListView::selectDependency(const std::optional<QString> &id) {
    m_selectedID = id;
    refresh();
}

void DependencyListView::selectSidebar(const DependencySidebarSelection &selection) {
    m_sidebarSelection = selection;
    refresh();
}

std::optional<ProjectDependency> DependencyListView::selectedDependency(const Snapshot &shot) const {
    if (!m_selectedID)
        return std::nullopt;
    for (const ProjectDependency &dependency : shot.shown)
        if (dependency.hasID(*m_selectedID))
            return dependency;
    return std::nullopt;
}

void DependencyListView::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    const Snapshot shot = snapshot();
    refreshBars(shot);
    m_sidebar->setEntries(shot.entries, shot.selection, m_platform);
    refreshTable(shot);
    refreshDetail(shot);
    if (m_gradleRun) m_gradleRun->refresh();
    m_refreshing = false;
    if (showsReadmeEditor() && !m_readmeSheet)
        presentReadmeSheet();
}

bool DependencyListView::showsReadmeEditor() const {
    const std::optional<AppPlatform> askedBy = m_controller.readme().readmeAskedBy();
    return m_controller.readme().readmeEditor() && isTabActive() && (!askedBy || *askedBy == m_platform);
}

// A README asked for here whose read ended while another page was shown opens on coming back.
void DependencyListView::activeChanged(bool active) {
    if (active && showsReadmeEditor() && !m_readmeSheet) presentReadmeSheet();
}

void DependencyListView::refreshBars(const Snapshot &shot) {
    m_header->refresh(shot.visible);
    const DependencyPlatformState state = m_controller.state(m_platform);
    m_overlay->setActive(state.isLoading, tr("라이브러리를 읽는 중…"), 250);
    if (m_search->text() != m_controller.searchText())
        m_search->setText(m_controller.searchText());
    m_grouping->setSelection(m_controller.groupMode() == DependencyController::GroupMode::byFolder ? 1 : 0);

    // The bar's pickers are made again only when the target or the pick changed.
    const LibraryTarget target = m_port.resolveTarget(m_platform);
    const BarShown bar{target, m_projects.ios(), m_projects.android(), m_projects.isLoading(m_platform),
                       m_projects.error(m_platform)};
    if (bar != m_barShown) {
        m_barShown = bar;
        m_projectBar->setTarget(target);
    }
    m_projectBar->refreshWaiting();
}

void DependencyListView::refreshTable(const Snapshot &shot) {
    const bool allSelected = shot.selection == DependencySidebarSelection::all();
    m_table->tableModel()->setTitles({tr("이름"), tr("버전"), tr("최신"),
                                      m_platform == AppPlatform::ios ? tr("업체") : QStringLiteral("16KB \u00b7 NDK"),
                                      tr("위치"), shot.hasGraph ? tr("끌어온 곳") : tr("비고")});
    DependencyTableFeed::RowContext context;
    const DependencyListSnapshots::Inputs &read = m_snapshots->inputs();
    context.latest = read.latest;
    context.progress = read.progress;
    context.nativeScans = read.nativeScans;
    context.graph = read.graph;
    context.scanningNative = m_controller.scans().isScanningNative();
    context.updatingKey = m_controller.updates().updatingKey();
    if (m_controller.writes().isBusy()) context.writing = m_controller.writes().refusal();
    context.loading = m_controller.state(m_platform).isLoading;
    context.building = isBuildingSameProject();
    context.target = m_port.resolveTarget(m_platform);
    context.allSelected = allSelected;
    const DependencyListSnapshots::ListedFacts &listed = m_snapshots->listedFacts();
    m_tableFeed.feed(*m_table, listed.byName, listed.byNameIDs, shot.shown, std::move(context));
    m_table->setCurrentID(m_selectedID);
    m_table->setVisible(!shot.shown.isEmpty());
    m_emptyState->setVisible(shot.shown.isEmpty());
    m_empty->setText(emptyListMessage());
    const bool folder = shot.selection.which == DependencySidebarSelection::Case::folder;
    m_folderBar->showFolder(folder ? std::optional(shot.selection.text) : std::nullopt,
                            folder ? folderDisplayName(shot.selection.text) : QString(), shot.shown);
}

void DependencyListView::presentReadmeSheet() {
    auto *sheet = new ReadmeEditorSheet(
        *m_controller.readme().readmeEditor(), folderDisplayName(m_controller.readme().readmeEditor()->folder),
        [this](const QString &text) { m_controller.readme().saveReadme(text); },
        [this] { m_controller.readme().closeReadme(); }, this);
    m_readmeSheet = sheet;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // A save closes the editor in the controller; the sheet follows it.
    connect(&m_controller, &DependencyController::changed, sheet, [this, sheet] {
        if (!m_controller.readme().readmeEditor()) sheet->dismiss();
    });
    connect(sheet, &QObject::destroyed, this, [this] {
        m_readmeSheet = nullptr;
        // Another folder's README asked for while this sheet was closing.
        if (showsReadmeEditor()) presentReadmeSheet();
    });
    sheet->open();
}
