#include "provisioning/views/ProfileLibraryView.h"
#include "provisioning/views/ProfilePicker.h"

#include "base/TextRules.h"
#include "provisioning/ProfileFolders.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/LibraryChips.h"
#include "provisioning/views/LibraryParts.h"
#include "provisioning/views/ProfileCompareView.h"
#include "provisioning/views/ProfilePackageList.h"
#include "provisioning/views/ProfilePackagePane.h"
#include "ui/FieldLength.h"
#include "ui/DeferredContent.h"
#include "ui/DroppedFiles.h"
#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/ShellPage.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskToast.h"
#include "ui/WidgetBox.h"

#include <QCheckBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget *librarySection(const QString &title, QWidget *content, QWidget *parent) {
    auto *section = new QWidget(parent);
    auto *layout = WidgetBox::columnLayout(6, section);
    layout->addWidget(new VeskLabel(title, 11, QFont::Medium, VeskColor::inkSecondary, section));
    layout->addWidget(content);
    return section;
}

// One summary count: the number, its label and an optional note.
QWidget *countItem(int count, VeskColor color, const QString &label, const QString &note, QWidget *parent) {
    auto *item = new QWidget(parent);
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    auto *number = new VeskLabel(QString::number(count), 20, QFont::Bold, count < 1 ? VeskColor::inkTertiary : color, item);
    number->setObjectName(QStringLiteral("countNumber"));
    row->addWidget(number, 0, Qt::AlignBaseline);
    row->addWidget(new VeskLabel(label, 12, QFont::Normal, VeskColor::inkSecondary, item), 0, Qt::AlignBaseline);
    if (!note.isEmpty()) {
        auto *noteLabel = new VeskLabel(note, 11, QFont::DemiBold, VeskColor::warn, item);
        noteLabel->setObjectName(QStringLiteral("countNote"));
        row->addWidget(noteLabel, 0, Qt::AlignBaseline);
    }
    return item;
}

VeskColor filterTint(ProfileFilter filter) {
    switch (filter) {
    case ProfileFilter::all: return VeskColor::accent;
    case ProfileFilter::new_: return VeskColor::violet;
    case ProfileFilter::valid: return VeskColor::ok;
    case ProfileFilter::expiringSoon: return VeskColor::warn;
    case ProfileFilter::expired: return VeskColor::bad;
    case ProfileFilter::duplicate: return VeskColor::magenta;
    }
    return VeskColor::accent;
}

} // namespace

ProfileLibraryView::ProfileLibraryView(ProfileLibraryController &library, Services services, QWidget *parent)
    : QWidget(parent), m_library(library), m_services(std::move(services)) {
    setObjectName(QStringLiteral("profileLibrary"));
    if (!m_services.pickProfiles)
        m_services.pickProfiles = &ProfilePicker::pick;
    setAcceptDrops(true);
    m_profileCount = library.profiles().size();
    auto *layout = WidgetBox::columnLayout(0, this);
    m_deferred = new DeferredContent(0, [this](QWidget *host) { return buildContent(host); }, this);
    layout->addWidget(m_deferred);
    connect(&library, &ProfileLibraryController::changed, this, [this] {
        // The tray follows every change of the picks, so it keeps the last ones it showed.
        syncCompareTray();
        scheduleUpdate();
    });
    connect(&library, &ProfileLibraryController::profilesChanged, this, [this] {
        // The build form's profile choices follow the library, once per change of the count.
        if (m_library.profiles().size() != m_profileCount) {
            m_profileCount = m_library.profiles().size();
            if (m_services.reloadSigningAssets)
                m_services.reloadSigningAssets();
        }
        scheduleUpdate();
    });
    connect(&library, &ProfileLibraryController::isLoadingChanged, this, &ProfileLibraryView::scheduleUpdate);
}

void ProfileLibraryView::activate() {
    if (!m_library.profiles().isEmpty()) {
        m_library.reloadIdentitiesIfNeeded();
        m_library.readAllDetails();
        return;
    }
    m_library.clearUnreadableDetails();
    m_library.armAutoRead();
    m_library.reloadIdentities();
    m_library.reloadProfiles();
    m_library.armAutoRead();
}

void ProfileLibraryView::refresh() {
    m_library.refresh();
    if (m_services.reloadSigningAssets)
        m_services.reloadSigningAssets();
}

bool ProfileLibraryView::addDropped(const QStringList &paths) {
    DroppedProfileURLs collector;
    for (const QString &path : paths)
        if (ProfileFolders::isProfileFile(path) || QFileInfo(path).isDir())
            collector.append(path);
    const QStringList taken = collector.snapshot();
    if (taken.isEmpty())
        return false;
    m_library.addProfiles(taken);
    return true;
}

void ProfileLibraryView::dragEnterEvent(QDragEnterEvent *event) {
    if (!DroppedFiles::loadDroppedFileURLs(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ProfileLibraryView::dropEvent(QDropEvent *event) {
    const QStringList paths = DroppedFiles::loadDroppedFileURLs(event->mimeData());
    if (paths.isEmpty())
        return;
    // Accepted as soon as it carries files, even when none of them is a profile.
    event->acceptProposedAction();
    addDropped(paths);
}

QString ProfileLibraryView::statusHelpText() {
    return tr("신규: 최근 %n일 안에 만든 프로파일 (생성일 기준)\n중복: 같은 팀 · 같은 앱 ID · 같은 종류의 프로파일이 2개 이상", nullptr, int(7));
}

// ---- building -----------------------------------------------------------------------------------

QWidget *ProfileLibraryView::buildContent(QWidget *parent) {
    auto *content = new LibraryFill(VeskColor::canvas, parent);
    m_content = content;
    auto *layout = WidgetBox::columnLayout(0, content);
    auto *split = new QSplitter(Qt::Horizontal, content);
    split->setObjectName(QStringLiteral("libraryColumns"));
    split->setChildrenCollapsible(false);
    split->setHandleWidth(1);

    QWidget *sidebar = buildSidebar(split);
    sidebar->setMaximumWidth(380);
    QWidget *column = buildPackageColumn(split);
    column->setMinimumWidth(300);
    column->setMaximumWidth(480);
    auto *paneHost = new LibraryFill(VeskColor::surface, split);
    auto *paneLayout = WidgetBox::columnLayout(0, paneHost);
    m_pane = new ProfilePackagePane(m_library,
                                    {[this](const QString &uuid) { return m_expandedDetailIDs.contains(uuid); },
                                     [this](const QString &uuid, bool open) {
                                         if (open)
                                             m_expandedDetailIDs.insert(uuid);
                                         else
                                             m_expandedDetailIDs.remove(uuid);
                                         scheduleUpdate();
                                     }},
                                    paneHost);
    paneLayout->addWidget(m_pane);
    paneHost->setMinimumWidth(380);
    split->addWidget(sidebar);
    split->addWidget(column);
    split->addWidget(paneHost);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 0);
    split->setStretchFactor(2, 1);
    split->setSizes({300, 360, 600});
    layout->addWidget(split);

    // The compare tray and the details toast float over the columns.
    m_overlay = new QWidget(content);
    m_overlay->setObjectName(QStringLiteral("libraryOverlay"));
    VeskStyle::markLayer(m_overlay);
    auto *overlayLayout = WidgetBox::columnLayout(6, m_overlay);
    overlayLayout->setContentsMargins(28, 10, 28, 0);
    m_tray = new LibraryFill(VeskColor::surface, m_overlay);
    m_tray->setObjectName(QStringLiteral("compareTray"));
    m_tray->setShape(10, VeskTint(VeskPalette::resolve(VeskColor::accent, 0.5)));
    auto *trayRow = new QHBoxLayout(m_tray);
    trayRow->setContentsMargins(12, 8, 12, 8);
    trayRow->setSpacing(8);
    overlayLayout->addWidget(m_tray, 0, Qt::AlignHCenter);
    m_tray->hide();
    content->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        syncCompareTray();
        updateViews();
    });
    return content;
}

QWidget *ProfileLibraryView::buildSidebar(QWidget *parent) {
    // 260 wide at least, wider where a line of it (the counts at a large text size) needs more.
    auto *scroll = new VeskColumnScroll(260, parent);
    scroll->setObjectName(QStringLiteral("librarySidebar"));
    // The three columns reach the page's lower edge and scroll under its bottom bar.
    ShellPage::scrollUnderPageBottomBar(scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *sidebar = new LibraryFill(VeskColor::surface);
    auto *layout = WidgetBox::columnLayout(14, sidebar, QMargins(16, 16, 16, 16));

    auto *add = new VeskOutlineButton(tr("프로파일 폴더 선택…"), false, 30, sidebar);
    add->setObjectName(QStringLiteral("addProfiles"));
    add->setSymbol(QStringLiteral("folder.badge.plus"));
    add->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A longer language's label at a large text size takes a second line rather than push the
    // three columns past the window.
    add->setWrap(true);
    connect(add, &QAbstractButton::clicked, this, [this] {
        const QStringList picked = m_services.pickProfiles(this);
        if (!picked.isEmpty())
            m_library.addProfiles(picked);
    });
    layout->addWidget(add);

    auto *counts = new QWidget(sidebar);
    counts->setObjectName(QStringLiteral("summaryCounts"));
    m_counts = new FlowLayout(14, counts);
    m_counts->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(counts);
    layout->addWidget(LibraryParts::divider(sidebar));

    m_search = new QLineEdit(sidebar);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setObjectName(QStringLiteral("librarySearch"));
    m_search->setPlaceholderText(tr("이름, 번들 ID, Team, UUID, 기기 UDID"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setText(m_library.searchText());
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { m_library.setSearchText(text); });
    layout->addWidget(librarySection(tr("검색"), new VeskFieldChrome(m_search, false, sidebar), sidebar));

    // Three to a row while every title fits its column; a longer title takes fewer columns.
    auto *grid = new FilterChipGrid(sidebar);
    grid->setObjectName(QStringLiteral("statusFilters"));
    grid->setToolTip(statusHelpText().toHtmlEscaped());
    QList<QWidget *> buttons;
    for (const ProfileFilter filter : ProfileFilters::allCases()) {
        auto *button = new StatusFilterButton(ProfileFilters::title(filter), filterTint(filter), grid);
        connect(button, &QAbstractButton::clicked, this, [this, filter] { m_library.setFilter(filter); });
        buttons << button;
        m_filterButtons << button;
    }
    grid->setChips(buttons);
    layout->addWidget(librarySection(tr("상태"), grid, sidebar));

    m_teams = new TeamTabBar(m_library, sidebar);
    layout->addWidget(librarySection(tr("팀"), m_teams, sidebar));
    m_kinds = new CertKindTabBar(m_library, sidebar);
    layout->addWidget(librarySection(tr("인증서 종류"), m_kinds, sidebar));
    layout->addStretch();
    scroll->setWidget(sidebar);
    return scroll;
}

QWidget *ProfileLibraryView::buildPackageColumn(QWidget *parent) {
    auto *column = new LibraryFill(VeskColor::canvas, parent);
    column->setObjectName(QStringLiteral("packageColumn"));
    auto *layout = WidgetBox::columnLayout(0, column);

    const LibraryParts::HeaderBar bar = LibraryParts::headerBar(column, QStringLiteral("packageHeader"), 8);
    QWidget *header = bar.bar;
    m_selectAll = new QCheckBox(tr("전체 선택"), header);
    m_selectAll->setObjectName(QStringLiteral("selectAllPackages"));
    VeskStyle::follow(m_selectAll, [box = m_selectAll] { box->setFont(VeskFont::scaled(12.5)); });
    connect(m_selectAll, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked != m_library.allPackagesSelected())
            m_library.toggleSelectAllPackages();
        scheduleUpdate();
    });
    bar.leading->addWidget(m_selectAll);
    bar.trailing->addSpacing(8);
    m_countLine = new VeskOverline(QString(), header);
    m_countLine->setObjectName(QStringLiteral("packageCountLine"));
    // The counts never widen the column: where they do not fit beside the select-all box they go
    // under it, and wrap there if they must.
    m_countLine->setWrap(true);
    m_countLine->setWholeWords(true);
    m_countLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar.trailing->addWidget(m_countLine);
    auto *trash = new QToolButton(header);
    trash->setObjectName(QStringLiteral("deleteSelection"));
    trash->setAutoRaise(true);
    trash->setCursor(Qt::PointingHandCursor);
    trash->setToolTip(tr("선택된 패키지를 모두 삭제"));
    trash->setAccessibleName(trash->toolTip());
    auto *glyph = new VeskSymbolView(QStringLiteral("trash.fill"), 14, QFont::DemiBold, VeskColor::bad, true, 1.15, trash);
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *glyphLayout = new QHBoxLayout(trash);
    glyphLayout->setContentsMargins(0, 0, 0, 0);
    glyphLayout->addWidget(glyph, 0, Qt::AlignCenter);
    VeskStyle::follow(trash, [trash, glyph] {
        const int side = std::max(28, glyph->sizeHint().width());
        trash->setFixedSize(side, side);
    });
    connect(trash, &QAbstractButton::clicked, this, [this] { m_library.requestDeleteSelection(); });
    m_trashSelected = trash;
    bar.trailing->addWidget(trash);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(column));

    m_body = new QStackedWidget(column);
    auto *loading = new QWidget(m_body);
    auto *loadingLayout = WidgetBox::columnLayout(0, loading);
    loadingLayout->addStretch();
    loadingLayout->addWidget(new VeskLoadingIndicator(tr("불러오는 중…"), std::nullopt,
                                                      VeskLoadingIndicator::ControlSize::regular, loading),
                             0, Qt::AlignHCenter);
    loadingLayout->addStretch();
    m_body->addWidget(loading);
    m_list = new ProfilePackageList(m_library, m_body);
    ShellPage::scrollUnderPageBottomBar(m_list);
    m_body->addWidget(m_list);
    m_empty = new QWidget(m_body);
    m_empty->setObjectName(QStringLiteral("libraryEmpty"));
    m_body->addWidget(m_empty);
    layout->addWidget(m_body, 1);
    return column;
}

// ---- updating -------------------------------------------------------------------------------------

void ProfileLibraryView::scheduleUpdate() {
    // Many changes arrive together (a list applied, a batch of details); and a control that
    // caused the change must not be replaced while it is still handling its click.
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_updateQueued = false;
        updateViews();
    });
}

void ProfileLibraryView::updateViews() {
    syncCompareTray();
    if (m_content) {
        updateSidebar();
        updatePackageColumn();
        m_pane->refresh();
        updateOverlay();
    }
    syncSheets();
}

void ProfileLibraryView::updateSidebar() {
    // The counts go over every profile and change only with them or the clock; remade, they
    // would lay the sidebar out again.
    const std::pair<qint64, qint64> counted{m_library.profilesRevision(), ProfileLibraryModel::minuteOf(m_library.now())};
    if (m_shownCounts != counted) {
        m_shownCounts = counted;
        FlowLayout *flow = m_counts;
        QWidget *counts = flow->parentWidget();
        LayoutEmptying::empty(flow, LayoutEmptying::Disposal::now);
        // Each label follows its count: "1 válido", "5 válidos".
        const int valid = m_library.validCount(), expired = m_library.expiredCount(), fresh = m_library.newCount();
        const int soon = m_library.expiringSoonCount();
        flow->addWidget(countItem(valid, VeskColor::ink, tr("유효", "count of profiles", valid),
                                  soon >= 1 ? tr("곧 만료 %n", nullptr, soon) : QString(), counts));
        flow->addWidget(countItem(expired, VeskColor::bad, tr("만료됨", "count of profiles", expired), QString(), counts));
        flow->addWidget(countItem(fresh, VeskColor::ink, tr("신규", "count of profiles", fresh), QString(), counts));
    }
    if (m_search->text() != m_library.searchText())
        m_search->setText(m_library.searchText());
    const QList<ProfileFilter> filters = ProfileFilters::allCases();
    for (int i = 0; i < m_filterButtons.size(); ++i)
        m_filterButtons[i]->setSelected(filters[i] == m_library.filter());
    m_teams->refresh();
    m_kinds->refresh();
}

QString ProfileLibraryView::headerCountText() const {
    const ListCache &state = m_library.listState();
    return tr("패키지 %1 · 프로파일 %2").arg(state.groups.size()).arg(state.visible.size());
}

QString ProfileLibraryView::emptySymbol() const {
    return m_library.profiles().isEmpty() ? QStringLiteral("doc.badge.plus") : QStringLiteral("magnifyingglass");
}

QString ProfileLibraryView::emptyMessage() const {
    if (m_library.profiles().isEmpty())
        return tr("설치된 프로파일이 없습니다.\n추가하거나 파일을 끌어다 놓으세요.");
    const QString search = m_library.searchText();
    bool blank = true;
    for (const QChar c : search)
        if (!c.isSpace())
            blank = false;
    if (!blank && m_library.detailsProgress())
        return tr("검색 결과가 없습니다.\n기기 UDID 는 상세를 읽은 프로파일에서만 찾습니다.\n상세를 읽는 중입니다. 잠시 뒤 다시 확인하세요.");
    return tr("검색 결과가 없습니다.");
}

QString ProfileLibraryView::bodyState() const {
    if (m_library.isLoading() && m_library.profiles().isEmpty())
        return QStringLiteral("loading");
    if (!m_library.listState().groups.isEmpty())
        return QStringLiteral("list");
    return QStringLiteral("empty");
}

void ProfileLibraryView::updatePackageColumn() {
    const ListCache &state = m_library.listState();
    const bool all = m_library.allPackagesSelected();
    m_selectAll->setChecked(all);
    m_selectAll->setEnabled(!state.groups.isEmpty());
    m_countLine->setText(headerCountText());
    m_trashSelected->setVisible(all);
    m_list->refresh();
    const QString body = bodyState();
    if (body == QStringLiteral("loading")) {
        m_body->setCurrentIndex(0);
    } else if (body == QStringLiteral("list")) {
        m_body->setCurrentWidget(m_list);
    } else {
        if (QLayout *old = m_empty->layout())
            LayoutEmptying::empty(old, LayoutEmptying::Disposal::now);
        delete m_empty->layout();
        auto *layout = WidgetBox::columnLayout(8, m_empty, QMargins(16, 16, 16, 16));
        layout->addStretch();
        layout->addWidget(new VeskSymbolView(emptySymbol(), 24, QFont::Normal, VeskColor::inkTertiary, true, 1.15, m_empty),
                          0, Qt::AlignHCenter);
        auto *message = new VeskLabel(emptyMessage(), 12.5, QFont::Normal, VeskColor::inkTertiary, m_empty);
        message->setObjectName(QStringLiteral("emptyMessage"));
        message->setWrap(true);
        message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        layout->addWidget(message);
        layout->addStretch();
        m_body->setCurrentWidget(m_empty);
    }
}

void ProfileLibraryView::syncCompareTray() {
    const QStringList &picks = m_library.compareUUIDs();
    if (!picks.isEmpty())
        m_trayUUIDs = picks;
    m_trayVisible = !picks.isEmpty();
}

void ProfileLibraryView::updateOverlay() {
    if (m_trayUUIDs != m_shownTray || m_tray->layout()->count() == 0 || m_trayVisible != m_tray->isVisible()) {
        auto *row = static_cast<QHBoxLayout *>(m_tray->layout());
        LayoutEmptying::empty(row, LayoutEmptying::Disposal::later);
        ProfilePackagePane::addCompareTray(row, m_library, m_trayUUIDs, m_tray);
        m_shownTray = m_trayUUIDs;
        m_tray->setVisible(m_trayVisible);
    }
    const QString toast = m_library.detailsToast();
    if (toast != m_shownToast) {
        delete m_toast;
        m_toast = nullptr;
        if (!toast.isEmpty()) {
            m_toast = new ToastView(toast, VeskColor::ok, QStringLiteral("checkmark.circle.fill"), m_overlay);
            m_toast->setObjectName(QStringLiteral("detailsToast"));
            static_cast<QBoxLayout *>(m_overlay->layout())->addWidget(m_toast, 0, Qt::AlignHCenter);
            VeskAccessible::announce(this, toast);
        }
        m_shownToast = toast;
    }
    placeOverlay();
}

void ProfileLibraryView::placeOverlay() {
    if (!m_overlay || !m_content)
        return;
    QLayout *layout = m_overlay->layout();
    const QSize wanted = layout->sizeHint();
    const int width = std::min(m_content->width(), std::max(wanted.width(), 0));
    // Narrower than it asks, the toast's message takes more lines.
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : wanted.height();
    m_overlay->setGeometry((m_content->width() - width) / 2, 0, width, height);
    m_overlay->setVisible(m_trayVisible || !m_shownToast.isEmpty());
    m_overlay->raise();
}

bool ProfileLibraryView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        placeOverlay();
    return QWidget::eventFilter(watched, event);
}

QString ProfileLibraryView::deleteMessage(const ProfileLibraryController &library) {
    const QList<IPAProvisioningProfile> pending = library.pendingDeleteProfiles();
    const qsizetype n = pending.size();
    const qsizetype m = library.pendingDeleteIDs().size();
    if (n == 1)
        return tr("%1\n%2\n\n설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.")
            .arg(TextRules::shownName(pending.first().name), TextRules::shownName(pending.first().applicationIdentifier));
    if (n == 0 && m >= 2)
        return tr("선택한 %n개 프로파일을 설치된 파일에서 제거합니다. 이 작업은 되돌릴 수 없습니다.", nullptr, int(m));
    return tr("선택한 %n개 프로파일 파일을 제거합니다. 이 작업은 되돌릴 수 없습니다.", nullptr, int(n));
}

void ProfileLibraryView::syncSheets() {
    if (!isVisible())
        return;
    if (!m_library.pendingDeleteIDs().isEmpty() && !m_deleteDialog) {
        ProfileLibraryController *library = &m_library;
        m_deleteDialog = VeskDialog::present(
            this, tr("프로파일 삭제"), deleteMessage(m_library), std::nullopt,
            {{tr("취소"), VeskDialogAction::Role::cancel, [library] { library->cancelDelete(); }},
             {tr("삭제"), VeskDialogAction::Role::destructive, [library] { library->confirmDelete(); }}});
        // However it closes, no deletion stays pending.
        connect(m_deleteDialog, &QObject::destroyed, library, [library] { library->cancelDelete(); });
    } else if (m_library.pendingDeleteIDs().isEmpty() && m_deleteDialog) {
        m_deleteDialog->close();
    }
    if (m_library.isComparePresented() && !m_compareSheet) {
        auto *sheet = new QDialog(this);
        sheet->setObjectName(QStringLiteral("compareSheet"));
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        auto *sheetLayout = WidgetBox::columnLayout(0, sheet);
        sheetLayout->addWidget(new ProfileCompareView(m_library, sheet));
        ProfileLibraryController *library = &m_library;
        connect(sheet, &QDialog::finished, library, [library] { library->setComparePresented(false); });
        m_compareSheet = sheet;
        sheet->show();
    } else if (!m_library.isComparePresented() && m_compareSheet) {
        m_compareSheet->close();
    }
}
