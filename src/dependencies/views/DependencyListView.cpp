#include "dependencies/views/DependencyListView.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyGradleTree.h"
#include "dependencies/DependencyLookups.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/DependencyScans.h"
#include "dependencies/DependencyUpdates.h"
#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/DependencySidebarRow.h"
#include "dependencies/views/DependencyTable.h"
#include "dependencies/views/GradleRunPanel.h"
#include "dependencies/views/LibraryProjectBar.h"
#include "dependencies/views/ReadmeEditorSheet.h"
#include "dependencies/views/VendorNotePane.h"
#include "dependencymodel/DependencyReport.h"
#include "kit/KitText.h"
#include "kit/VeskTextScale.h"
#include "platform/PlatformWords.h"
#include "ui/LayoutEmptying.h"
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

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int sidePadding = 28;
constexpr int minimumColumnWidths[] = {180, 80, 90, 90, 180, 140};

// The page's header: the titles, then the outcome messages and the buttons on the same line, or
// on a line of their own under the titles when the page is too narrow for both (large text in
// a small window), rather than pushing the buttons past the window's edge.
class PageHeader : public QWidget {
public:
    PageHeader(QWidget *parent) : QWidget(parent) {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_titles = new QWidget(this);
        m_buttons = new QWidget(this);
        m_layout->addWidget(m_titles, 1);
        m_layout->addWidget(m_buttons, 0, Qt::AlignLeft);
        // A new text size measures both lines afresh.
        VeskStyle::follow(this, [this] { m_stackedNeed = 0; });
    }
    QBoxLayout *layoutOf() const { return m_layout; }
    QWidget *titles() const { return m_titles; }
    QWidget *buttons() const { return m_buttons; }
    QSize minimumSizeHint() const override {
        const QMargins margins = m_layout->contentsMargins();
        const int width = std::max(m_titles->minimumSizeHint().width(), m_buttons->minimumSizeHint().width());
        return {width + margins.left() + margins.right(), QWidget::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        const QMargins margins = m_layout->contentsMargins();
        const int sideBySide = m_titles->minimumSizeHint().width() + m_layout->spacing() +
                               m_buttons->sizeHint().width() + margins.left() + margins.right();
        // The titles' narrowest width depends on how they are laid out: once stacked, the header
        // goes back beside only at the width it stacked at, or the two layouts would hand the
        // width back and forth within one resize without end.
        const bool beside = m_layout->direction() == QBoxLayout::LeftToRight;
        const auto direction = width() >= (beside ? sideBySide : std::max(sideBySide, m_stackedNeed))
                                   ? QBoxLayout::LeftToRight
                                   : QBoxLayout::TopToBottom;
        if (beside && direction == QBoxLayout::TopToBottom) m_stackedNeed = sideBySide;
        if (m_layout->direction() != direction) {
            m_layout->setDirection(direction);
            m_layout->setSpacing(direction == QBoxLayout::LeftToRight ? 16 : 10);
            updateGeometry();
        }
    }

private:
    QBoxLayout *m_layout;
    QWidget *m_titles;
    QWidget *m_buttons;
    int m_stackedNeed = 0; // the width side by side needed when the header last stacked
};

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
    : ShellPage(context), m_platform(platform), m_controller(controller), m_projects(projects), m_port(std::move(port)) {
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

    // Header: title and project line, outcome messages, copy, lookup and rescan.
    auto *header = new PageHeader(content);
    header->layoutOf()->setContentsMargins(sidePadding, 22, sidePadding, 12);
    header->layoutOf()->setSpacing(16);
    auto *titles = new QVBoxLayout(header->titles());
    titles->setContentsMargins({});
    titles->setSpacing(4);
    titles->addWidget(new VeskLabel(tr("외부 라이브러리"), 22, QFont::DemiBold, VeskColor::ink, header));
    m_subtitle = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkTertiary, header);
    // The hint before a project is chosen is long; at large text sizes it wraps rather than
    // pushing the buttons out of the window.
    m_subtitle->setWrap(true);
    titles->addWidget(m_subtitle);
    auto *headerRow = WidgetBox::rowLayout(16, header->buttons(), {});
    // The copy notice, the README outcome and the update outcome each have a place of their own,
    // so a later outcome is never hidden behind an earlier one.
    m_copied = new VeskLabel(tr("복사됨"), 11, QFont::DemiBold, VeskColor::ok, header);
    headerRow->addWidget(m_copied);
    m_readmeMessage = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::ok, header);
    m_message = new VeskLabel(QString(), 11, QFont::Normal, VeskColor::ok, header);
    for (VeskLabel *label : {m_readmeMessage, m_message}) {
        label->setElide(Qt::ElideMiddle);
        label->setMaximumWidth(360);
        headerRow->addWidget(label);
    }
    m_copyMarkdown = new VeskOutlineButton(tr("Markdown 복사"), false, 32, header);
    m_copyMarkdown->setSymbol(QStringLiteral("doc.on.doc"));
    m_copyText = new VeskOutlineButton(tr("텍스트 복사"), false, 32, header);
    m_copyText->setSymbol(QStringLiteral("text.alignleft"));
    m_lookup = new VeskOutlineButton(tr("최신 버전 확인"), false, 32, header);
    m_lookup->setSymbol(QStringLiteral("arrow.triangle.2.circlepath"));
    m_lookup->setContextMenuPolicy(Qt::CustomContextMenu);
    m_rescan = new VeskOutlineButton(tr("새로고침"), false, 32, header);
    m_rescan->setSymbol(QStringLiteral("arrow.clockwise"));
    for (QWidget *button : {static_cast<QWidget *>(m_copyMarkdown), static_cast<QWidget *>(m_copyText),
                            static_cast<QWidget *>(m_lookup), static_cast<QWidget *>(m_rescan)})
        headerRow->addWidget(button);
    column->addWidget(header);

    connect(m_copyMarkdown, &QAbstractButton::clicked, this, [this] {
        m_controller.copyList(m_controller.visibleDependencies(m_platform),
                              //: %1 is the project's name: "App".
                              tr("%1 외부 라이브러리").arg(exportTitleName()), true);
    });
    connect(m_copyText, &QAbstractButton::clicked, this, [this] {
        m_controller.copyList(m_controller.visibleDependencies(m_platform), exportTitleName(), false);
    });
    connect(m_lookup, &QAbstractButton::clicked, this, [this] {
        if (m_controller.lookups().latestProgress(m_platform))
            m_controller.lookups().cancelLatestLookup(m_platform);
        else
            m_controller.lookups().startLatestLookup(m_platform,
                                                     QApplication::keyboardModifiers().testFlag(Qt::AltModifier));
    });
    connect(m_lookup, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const bool running = m_controller.lookups().latestProgress(m_platform).has_value();
        const bool loading = m_controller.state(m_platform).isLoading;
        const DependencyLookups::LookupTally tally = m_controller.lookups().lookupTally(m_platform);
        QMenu menu(this);
        QAction *fresh = menu.addAction(tr("미확인 항목만 조회 (%1)").arg(tally.unchecked));
        fresh->setEnabled(!running && tally.unchecked > 0 && !loading);
        connect(fresh, &QAction::triggered, this,
                [this] { m_controller.lookups().startLatestLookup(m_platform, false); });
        QAction *all = menu.addAction(tr("전부 다시 조회 (%1)").arg(tally.candidates));
        all->setEnabled(!running && tally.candidates > 0 && !loading);
        connect(all, &QAction::triggered, this, [this] { m_controller.lookups().startLatestLookup(m_platform, true); });
        if (running) {
            menu.addSeparator();
            connect(menu.addAction(tr("조회 취소")), &QAction::triggered, this,
                    [this] { m_controller.lookups().cancelLatestLookup(m_platform); });
        }
        menu.exec(m_lookup->mapToGlobal(at));
    });
    connect(m_rescan, &QAbstractButton::clicked, this, &DependencyListView::rescan);

    // Project bar: the project the library looks at, and the library's own pick.
    m_projectBar = new LibraryProjectBar(m_platform, m_projects, m_controller.writes(), content);
    m_projectBar->setContentsMargins(sidePadding, 0, sidePadding, 12);
    column->addWidget(m_projectBar);

    // Offline, every row would only say "조회 실패": the reason is said once, here.
    m_unreachableHost = new QWidget(content);
    m_unreachableHost->setObjectName(QStringLiteral("lookupUnreachable"));
    WidgetBox::rowLayout(0, m_unreachableHost, {sidePadding, 0, sidePadding, 12});
    m_unreachableHost->hide();
    column->addWidget(m_unreachableHost);

    // Filter row: search and grouping.
    auto *filter = new QWidget(content);
    auto *filterRow = WidgetBox::rowLayout(10, filter, {sidePadding, 0, sidePadding, 12});
    m_search = new QLineEdit(filter);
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
    // The entries are a list model painted by a delegate: a change redraws the entries it touched.
    m_sidebar = new VeskRowList(main);
    m_sidebar->setObjectName(QStringLiteral("librarySidebar"));
    m_sidebar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sidebarRows = new KeyedListModel<DependencySidebarListRow>(m_sidebar);
    m_sidebarRows->spokenText = [](const DependencySidebarListRow &row) { return row.entry.title; };
    auto *sidebarRows = new DependencySidebarDelegate(m_sidebar);
    m_sidebar->setItemDelegate(sidebarRows);
    m_sidebar->setModel(m_sidebarRows);
    VeskStyle::follow(m_sidebar, [this, sidebarRows] {
        sidebarRows->forgetHeights();
        QPalette palette = m_sidebar->palette();
        palette.setColor(QPalette::Base, VeskPalette::resolve(VeskColor::surface));
        m_sidebar->setPalette(palette);
        m_sidebar->viewport()->setAutoFillBackground(true);
        m_sidebar->viewport()->setPalette(palette);
        // Never narrower than at the normal size, so a direct dependency's name still fits at
        // the small text sizes.
        m_sidebar->setFixedWidth(VeskTextScale::grownLength(250));
        m_sidebar->reset();
    });
    auto *list = new QWidget(main);
    m_listColumn = list;
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(12, 10, 12, 10);
    listColumn->setSpacing(8);
    auto *folder = new QWidget(list);
    auto *folderRow = WidgetBox::rowLayout(10, folder, {});
    m_folderLine = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::ink, folder);
    m_folderLine->setElide(Qt::ElideMiddle);
    m_readme = new VeskOutlineButton(tr("README 만들기"), false, 26, folder);
    m_readme->setObjectName(QStringLiteral("readmeButton"));
    m_readme->setSymbol(QStringLiteral("doc.badge.plus"));
    folderRow->addWidget(m_folderLine, 1);
    folderRow->addWidget(m_readme);
    listColumn->addWidget(folder);
    m_folderSummaryHost = new QWidget(list);
    WidgetBox::rowLayout(0, m_folderSummaryHost, {});
    listColumn->addWidget(m_folderSummaryHost);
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
        return tableRow(dependency, m_rowContext->graph, m_rowContext->allSelected);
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
        const DependencySidebarListRow *row = KeyedListModel<DependencySidebarListRow>::rowAt(index);
        if (!row) return;
        m_selectedID.reset();
        selectSidebar(row->entry.selection);
    });
    connect(m_table, &DependencyTable::currentIDChanged, this, [this](const std::optional<QString> &id) {
        if (m_refreshing)
            return;
        selectDependency(id);
    });
    connect(m_readme, &QAbstractButton::clicked, this, [this] {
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

namespace {

bool sameGraph(const std::optional<DependencyGraph> &a, const std::optional<DependencyGraph> &b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->children.isSharedWith(b->children) && a->parents.isSharedWith(b->parents) &&
                  a->descendants.isSharedWith(b->descendants) && a->versions.isSharedWith(b->versions));
}

} // namespace

bool DependencyListView::Inputs::sameAs(const Inputs &other) const {
    return source.isSharedWith(other.source) && searchText == other.searchText && kindFilter == other.kindFilter &&
           byFolder == other.byFolder && latest.isSharedWith(other.latest) && progress == other.progress &&
           nativeScans.isSharedWith(other.nativeScans) && projectInfo == other.projectInfo &&
           sameGraph(graph, other.graph) && sidebarSelection == other.sidebarSelection &&
           projectRoot == other.projectRoot;
}

DependencyListView::Inputs DependencyListView::inputs() const {
    const DependencyPlatformState &state = m_platform == AppPlatform::ios ? m_controller.ios() : m_controller.android();
    Inputs now;
    now.source = m_platform == AppPlatform::android && state.hasResolved ? state.resolvedEntries : state.dependencies;
    now.searchText = m_controller.searchText();
    now.kindFilter = m_controller.kindFilter();
    now.byFolder = m_controller.groupMode() == DependencyController::GroupMode::byFolder;
    now.latest = m_controller.lookups().latest();
    now.progress = m_controller.lookups().latestProgress();
    now.nativeScans = m_controller.scans().nativeScans();
    now.projectInfo = m_controller.scans().androidProjectInfo();
    now.graph = m_controller.gradleTree().shownGraph(m_platform);
    now.sidebarSelection = m_sidebarSelection;
    now.projectRoot = projectRootPath();
    return now;
}

DependencyListView::Snapshot DependencyListView::snapshot() const {
    Inputs now = inputs();
    if (!m_snapshotInputs || !m_snapshotInputs->sameAs(now)) {
        m_snapshot = computeSnapshot();
        m_snapshotInputs = std::move(now);
    }
    return m_snapshot;
}

const DependencyListView::ListedFacts &DependencyListView::listedFacts() const {
    const QList<ProjectDependency> &source = m_controller.listedDependencies(m_platform);
    const bool sameList = m_listedFacts && m_listedFacts->source.isSharedWith(source);
    if (sameList && m_listedFacts->latest.isSharedWith(m_controller.lookups().latest()) &&
        m_listedFacts->nativeScans.isSharedWith(m_controller.scans().nativeScans()))
        return *m_listedFacts;
    ListedFacts listed;
    listed.source = source;
    listed.latest = m_controller.lookups().latest();
    listed.nativeScans = m_controller.scans().nativeScans();
    // The order and the archive keys come with the list, worked out where it was read.
    const DependencyListIndex &index = m_controller.listedIndex(m_platform);
    if (sameList) {
        listed.nameRank = std::move(m_listedFacts->nameRank);
        listed.byName = std::move(m_listedFacts->byName);
        listed.byNameIDs = std::move(m_listedFacts->byNameIDs);
    } else {
        const QList<qsizetype> &order = index.nameOrder;
        listed.nameRank.resize(source.size());
        listed.byName.reserve(source.size());
        listed.byNameIDs.reserve(source.size());
        for (qsizetype place = 0; place < order.size(); ++place) {
            listed.nameRank[order.at(place)] = place;
            listed.byName.append(source.at(order.at(place)));
            listed.byNameIDs.append(index.ids.at(order.at(place)));
        }
    }
    const bool scanned = m_platform == AppPlatform::android && !listed.nativeScans.isEmpty();
    const QHash<QString, AndroidNativeScan::Result> &scans = m_controller.scans().nativeScans();
    const std::optional<QString> *key = nullptr;
    const DependencySidebar::NativeScan nativeScan =
        [&scans, &key](const ProjectDependency &) -> std::optional<AndroidNativeScan::Result> {
        if (!*key) return std::nullopt;
        const auto result = scans.constFind(**key);
        if (result == scans.cend()) return std::nullopt;
        return *result;
    };
    // Without answers nothing is newer, and without scans nothing is native: the facts are
    // the same for every library.
    const bool answered = !m_controller.lookups().latest().isEmpty();
    const DependencySidebar::NewerVersion hasNewer = [this](const ProjectDependency &dependency) {
        return m_controller.lookups().hasNewerVersion(dependency);
    };
    if (!answered && !scanned) {
        listed.facts = QList<DependencySidebar::LibraryFacts>(source.size());
        listed.badges = QList<std::optional<NativePageSizeBadge>>(source.size());
    } else {
        static const std::optional<QString> none;
        listed.facts.reserve(source.size());
        listed.badges.reserve(source.size());
        for (qsizetype place = 0; place < source.size(); ++place) {
            key = scanned ? &index.nativeKeys.at(place) : &none;
            listed.facts.append(DependencySidebar::factsOf(source.at(place), hasNewer, nativeScan));
            listed.badges.append(scanned ? m_controller.scans().nativePageSizeSummary(*key) : std::nullopt);
        }
    }
    m_listedFacts = std::move(listed);
    QTimer::singleShot(0, this, [this] { m_controller.prepareSearch(m_platform); });
    return *m_listedFacts;
}

DependencyListView::Snapshot DependencyListView::computeSnapshot() const {
    Snapshot shot;
    const ListedFacts &listed = listedFacts();
    const QList<ProjectDependency> &source = listed.source;
    const QList<qsizetype> visible = m_controller.visibleIndexes(m_platform);
    // Without a search every library shows: the kept lists serve as they are, uncopied.
    const bool everything = visible.size() == source.size();
    QList<DependencySidebar::LibraryFacts> facts;
    if (everything) {
        shot.visible = source;
        facts = listed.facts;
    } else {
        shot.visible.reserve(visible.size());
        facts.reserve(visible.size());
        for (const qsizetype index : visible) {
            shot.visible.append(source.at(index));
            facts.append(listed.facts.at(index));
        }
    }
    for (const qsizetype index : visible)
        if (const std::optional<NativePageSizeBadge> &badge = listed.badges.at(index))
            shot.nativeBadges.insert(source.at(index).detail, *badge);
    const bool byFolder = m_controller.groupMode() == DependencyController::GroupMode::byFolder;
    const std::optional<DependencyGraph> graph = m_controller.gradleTree().shownGraph(m_platform);
    shot.hasGraph = graph.has_value();
    shot.graph = graph;
    shot.entries = DependencySidebar::sections(
        m_platform, shot.visible, facts, byFolder, [this](const QString &path) { return folderDisplayName(path); },
        m_controller.scans().androidProjectInfo(), std::nullopt);
    if (graph) {
        // Sorting and wording the direct libraries costs as much as the rest of the pass; a
        // search keeps them unless it changes which problem libraries are listed.
        QSet<QString> problems = DependencySidebar::problemDetails(shot.visible, facts);
        if (!m_directEntries || !sameGraph(m_directEntries->graph, graph) || m_directEntries->problems != problems)
            m_directEntries = DirectEntries{graph, problems, DependencySidebar::directEntries(*graph, problems)};
        shot.entries += m_directEntries->entries;
    }
    shot.selection = DependencySidebar::resolved(m_sidebarSelection, shot.entries);
    if (everything && !DependencySidebar::narrows(shot.selection)) {
        shot.shown = listed.byName;
        return shot;
    }
    // The shown rows in name order, as the rank of each in the whole list says.
    QList<qsizetype> shown;
    for (const qsizetype index : visible)
        if (DependencySidebar::lists(shot.selection, source.at(index))) shown.append(index);
    std::sort(shown.begin(), shown.end(),
              [&](qsizetype a, qsizetype b) { return listed.nameRank.at(a) < listed.nameRank.at(b); });
    shot.shown.reserve(shown.size());
    for (const qsizetype index : shown)
        shot.shown.append(source.at(index));
    return shot;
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

bool DependencyListView::RowContext::sameAs(const RowContext &other) const {
    return latest.isSharedWith(other.latest) && progress == other.progress &&
           nativeScans.isSharedWith(other.nativeScans) && sameGraph(graph, other.graph) &&
           scanningNative == other.scanningNative && updatingKey == other.updatingKey && writing == other.writing &&
           loading == other.loading && building == other.building && target == other.target &&
           allSelected == other.allSelected;
}

void DependencyListView::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    const Snapshot shot = snapshot();
    refreshHeader(shot);
    refreshSidebar(shot);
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

void DependencyListView::refreshHeader(const Snapshot &shot) {
    const DependencyPlatformState state = m_controller.state(m_platform);
    m_subtitle->setText(state.projectLabel.isEmpty()
                            ? tr("프로젝트를 고르면 표시됩니다. 기본은 앱 빌드 탭에서 고른 프로젝트입니다.")
                            : tr("%1 · %2개").arg(state.projectLabel).arg(shot.visible.size()));
    m_copied->setVisible(m_controller.copiedToast());
    const QString readme = m_controller.readme().readmeMessage();
    m_readmeMessage->setText(readme);
    m_readmeMessage->setColor(m_controller.readme().readmeFailed() ? VeskColor::bad : VeskColor::ok);
    m_readmeMessage->setToolTip(KitText::toolTipText(readme));
    m_readmeMessage->setVisible(!readme.isEmpty());
    const QString update = m_controller.updates().updateMessage();
    // The files the scan refused to read are said while no update speaks; their names come from
    // the project, one line each in the tooltip.
    const bool showsRefusals = update.isEmpty() && !state.refusedFiles.isEmpty();
    const QString refusals =
        state.refusedFiles.size() > 1
            ? tr("%1 외 %n개", nullptr, int(state.refusedFiles.size() - 1)).arg(state.refusedFiles.first())
            : state.refusedFiles.value(0);
    m_message->setText(showsRefusals ? refusals : update);
    m_message->setColor(showsRefusals || m_controller.updates().updateFailed() ? VeskColor::bad : VeskColor::ok);
    m_message->setToolTip(showsRefusals ? KitText::toolTipText(state.refusedFiles.join(QLatin1Char('\n')))
                                        : KitText::toolTipText(m_controller.updates().updateError().value_or(update)));
    m_message->setVisible(showsRefusals || !update.isEmpty());
    m_copyMarkdown->setEnabled(!shot.visible.isEmpty());
    m_copyText->setEnabled(!shot.visible.isEmpty());

    // Counted again only for other lists or other answers.
    const DependencyPlatformState &listed =
        m_platform == AppPlatform::ios ? m_controller.ios() : m_controller.android();
    if (!m_lookupCounts || !m_lookupCounts->declared.isSharedWith(listed.dependencies) ||
        !m_lookupCounts->resolved.isSharedWith(listed.resolvedEntries) ||
        m_lookupCounts->hasResolved != listed.hasResolved ||
        !m_lookupCounts->latest.isSharedWith(m_controller.lookups().latest())) {
        m_lookupCounts = LookupCounts{listed.dependencies, listed.resolvedEntries, listed.hasResolved,
                                      m_controller.lookups().latest(), m_controller.lookups().lookupTally(m_platform)};
    }
    const qsizetype candidateCount = m_lookupCounts->tally.candidates;
    const qint64 unchecked = m_lookupCounts->tally.unchecked;
    if (const auto progress = m_controller.lookups().latestProgress(m_platform)) {
        m_lookup->setText(tr("%1/%2 취소").arg(progress->done).arg(progress->total));
        m_lookup->setEnabled(true);
        m_lookup->setToolTip(tr("최신 버전 조회 중… %1/%2 · 클릭하면 조회를 취소합니다").arg(progress->done).arg(progress->total));
    } else {
        m_lookup->setText(tr("최신 버전 확인"));
        m_lookup->setEnabled(candidateCount > 0 && !state.isLoading);
        m_lookup->setToolTip(candidateCount == 0
                                 ? tr("조회할 원격 SPM · Gradle 항목이 없습니다")
                                 //: %3 is the modifier key of this desktop: "⌥" on the Mac, "Alt" elsewhere.
                                 : tr("원격 SPM · Gradle · 플러그인 %n개의 최신 버전을 조회합니다 (미확인 %2개). "
                                      "%3-클릭하면 캐시를 무시하고 전부 다시 조회합니다.",
                                      nullptr, int(candidateCount))
                                       .arg(unchecked)
                                       .arg(PlatformWords::optionKey()));
    }
    const int unreachable = m_lookupCounts->tally.unreachable;
    if (unreachable != m_unreachableShown) {
        m_unreachableShown = unreachable;
        LayoutEmptying::empty(m_unreachableHost->layout(), LayoutEmptying::Disposal::now);
        if (unreachable > 0)
            m_unreachableHost->layout()->addWidget(
                new VeskNotice(tr("최신 버전 조회 %n개가 저장소에 닿지 못했습니다. 인터넷 연결을 확인한 뒤 「최신 버전 "
                                  "확인」으로 다시 "
                                  "조회하세요.",
                                  nullptr, unreachable),
                               VeskTone::warn, m_unreachableHost));
        m_unreachableHost->setVisible(unreachable > 0);
    }
    m_overlay->setActive(state.isLoading, tr("라이브러리를 읽는 중…"), 250);
    m_rescan->setEnabled(!state.isLoading);
    m_rescan->setText(state.isLoading ? tr("읽는 중…") : tr("새로고침"));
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

void DependencyListView::refreshSidebar(const Snapshot &shot) {
    QList<DependencySidebarListRow> rows;
    rows.reserve(shot.entries.size());
    int current = -1;
    for (const DependencySidebarEntry &entry : shot.entries) {
        const bool selected = entry.selection == shot.selection;
        if (selected) current = int(rows.size());
        rows.append({entry, selected, DependencySidebarRow::closesTopEntries(entry, m_platform)});
    }
    m_sidebarRows->setRows(std::move(rows));
    m_sidebar->setCurrentRow(current < 0 ? QModelIndex() : m_sidebarRows->index(current));
}

void DependencyListView::refreshTable(const Snapshot &shot) {
    const bool allSelected = shot.selection == DependencySidebarSelection::all();
    m_table->tableModel()->setTitles({tr("이름"), tr("버전"), tr("최신"),
                                      m_platform == AppPlatform::ios ? tr("업체") : QStringLiteral("16KB \u00b7 NDK"),
                                      tr("위치"), shot.hasGraph ? tr("끌어온 곳") : tr("비고")});
    // A row is worded when the table first reads it, and again only once its library or what its
    // cells read changed.
    RowContext context;
    context.latest = m_snapshotInputs->latest;
    context.progress = m_snapshotInputs->progress;
    context.nativeScans = m_snapshotInputs->nativeScans;
    context.graph = m_snapshotInputs->graph;
    context.scanningNative = m_controller.scans().isScanningNative();
    context.updatingKey = m_controller.updates().updatingKey();
    if (m_controller.writes().isBusy()) context.writing = m_controller.writes().refusal();
    context.loading = m_controller.state(m_platform).isLoading;
    context.building = isBuildingSameProject();
    context.target = m_port.resolveTarget(m_platform);
    context.allSelected = allSelected;
    // The table lists every library in name order, and its filter shows those of the search and
    // the sidebar's choice: a key typed in the search hides and shows rows, it lists none anew.
    const QList<ProjectDependency> &listed = listedFacts().byName;
    if (!m_rowsShown.isSharedWith(shot.shown) || !m_rowsListed.isSharedWith(listed)) {
        std::optional<QSet<QString>> shown;
        if (!shot.shown.isSharedWith(listed) || shot.shown.size() != listed.size()) {
            shown.emplace();
            shown->reserve(shot.shown.size());
            for (const ProjectDependency &dependency : shot.shown)
                shown->insert(dependency.id());
        }
        m_rowsShown = shot.shown;
        // Before the rows: rows that come are filtered by what shows now.
        m_table->setShown(std::move(shown));
    }
    const bool sameContext = m_rowContext && m_rowContext->sameAs(context);
    if (!sameContext || !m_rowsListed.isSharedWith(listed)) {
        if (!sameContext) {
            ++m_wording;
            m_rowContext = std::move(context);
        }
        QList<DependencyTableEntry> rows;
        rows.reserve(listed.size());
        const QStringList &ids = listedFacts().byNameIDs;
        for (qsizetype place = 0; place < listed.size(); ++place) {
            const QString &id = ids.at(place);
            rows.append({m_wording, m_rowContext->updatingKey == id, id, listed.at(place)});
        }
        m_rowsListed = listed;
        m_table->setRows(std::move(rows));
    }
    m_table->setCurrentID(m_selectedID);
    m_table->setVisible(!shot.shown.isEmpty());
    m_emptyState->setVisible(shot.shown.isEmpty());
    m_empty->setText(emptyListMessage());
    const bool folder = shot.selection.which == DependencySidebarSelection::Case::folder;
    m_folderLine->parentWidget()->setVisible(folder);
    m_folderLine->setText(folder ? folderDisplayName(shot.selection.text) : QString());
    m_folderSummaryHost->setVisible(folder);
    qDeleteAll(m_folderSummaryHost->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    if (folder) {
        std::optional<VendorNote> note;
        for (const ProjectDependency &dependency : shot.shown)
            if ((note = dependency.vendorNote))
                break;
        // The remote libraries have no folder to keep a note in.
        m_readme->setVisible(!shot.selection.text.isEmpty());
        // A README the scan could not read (too large, not a note) is still there: it is edited,
        // never offered as a new one.
        const bool unread = !note && m_controller.readme().folderHasReadme(shot.selection.text).value_or(false);
        const bool hasReadme = note || unread;
        m_readme->setText(hasReadme ? tr("README 편집") : tr("README 만들기"));
        m_readme->setSymbol(hasReadme ? QStringLiteral("pencil") : QStringLiteral("doc.badge.plus"));
        QWidget *summary = VendorNotePane::folderReadmeSummary(shot.selection.text, note, m_folderSummaryHost, unread);
        m_folderSummaryHost->layout()->addWidget(summary);
        summary->show();
    }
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
