#include "history/views/BuildHistoryView.h"

#include "history/BuildHistoryStore.h"
#include "history/HistoryTexts.h"
#include "history/views/BuildHistoryTable.h"
#include "history/views/HistoryDetailPane.h"
#include "history/views/HistoryStyle.h"
#include "history/views/HistoryWidgets.h"
#include "ui/FieldLength.h"
#include "ui/DeferredContent.h"
#include "inspection/ArtifactCheckController.h"
#include "platform/FileReveal.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDialog.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "platform/DelayTimer.h"
#include "platform/OffThreadTask.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString platformName(AppPlatform platform) {
    return platform == AppPlatform::ios ? QStringLiteral("iOS") : QStringLiteral("Android");
}

} // namespace

BuildHistoryView::BuildHistoryView(AppPlatform platform, BuildHistoryStore &store,
                                   std::function<void(AppPlatform)> onPlatformChange, QWidget *parent)
    : QWidget(parent), m_platform(platform), m_store(store), m_onPlatformChange(std::move(onPlatformChange)) {
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(this);
    outer->addWidget(m_content);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_header = new QWidget(this);
    buildHeader(m_header);
    column->addWidget(m_header);
    m_filterBar = new QWidget(this);
    buildFilterBar(m_filterBar);
    column->addWidget(m_filterBar);
    column->addWidget(HistoryStyle::divider(Qt::Horizontal, this));

    m_body = new QStackedWidget(this);
    m_table = new BuildHistoryTable(m_body);
    m_body->addWidget(m_table);
    auto *empty = new QWidget(m_body);
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    m_emptyIcon = new QLabel(empty);
    m_emptyIcon->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(m_emptyIcon);
    m_emptyText = new QLabel(empty);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    emptyColumn->addWidget(m_emptyText);
    emptyColumn->addStretch(1);
    m_body->addWidget(empty);
    column->addWidget(m_body, 1);

    m_detailDivider = HistoryStyle::divider(Qt::Horizontal, this);
    column->addWidget(m_detailDivider);
    // The pane scrolls when a large text size makes it taller than its share of the screen.
    m_detailScroll = new QScrollArea(this);
    m_detailScroll->setFrameShape(QFrame::NoFrame);
    m_detailScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailScroll->setWidgetResizable(true);
    m_detailScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_detailPane = new HistoryDetailPane(m_detailScroll);
    m_detailScroll->setWidget(m_detailPane);
    column->addWidget(m_detailScroll);
    m_content->installEventFilter(this);
    m_detailPane->installEventFilter(this);

    connect(m_table, &BuildHistoryTable::recordSelected, this, [this](const QUuid &id) { selectRecord(id); });
    connect(m_detailPane, &HistoryDetailPane::closeRequested, this, [this] { selectRecord(std::nullopt); });
    connect(m_detailPane, &HistoryDetailPane::revealArtifactRequested, this, [this] {
        const auto record = selectedRecord();
        const auto flags = effectiveFileFlags();
        if (!record || !flags)
            return;
        QStringList paths{record->artifactPath};
        if (flags->metadataExists)
            paths << record->metadataPath;
        FileReveal::instance().reveal(paths);
    });
    connect(m_detailPane, &HistoryDetailPane::inspectRequested, this, [this] {
        if (const auto record = selectedRecord())
            ArtifactCheckController::postOpenInInspector(record->artifactPath, record->platform);
    });
    connect(m_detailPane, &HistoryDetailPane::openLogRequested, this, [this] {
        const auto record = selectedRecord();
        if (!record)
            return;
        // The desktop's handler runs whatever it is given; only this history's own logs go there.
        if (const auto path = m_store.openableLogFile(*record)) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(*path));
            return;
        }
        VeskDialog::present(this, tr("로그를 열지 않았습니다"),
                            tr("히스토리의 logs 폴더에 있는 로그 파일만 엽니다.\n%1").arg(m_store.logFileURL(*record)),
                            std::nullopt, {{tr("확인"), VeskDialogAction::Role::cancel, {}}});
    });
    connect(m_detailPane, &HistoryDetailPane::copyInstallLinkRequested, this, [this] {
        if (const auto record = selectedRecord())
            copyToPasteboard(record->installLink);
    });
    connect(m_detailPane, &HistoryDetailPane::deleteRequested, this, &BuildHistoryView::requestDelete);
    connect(m_detailPane, &HistoryDetailPane::revealArchiveRequested, this, [this] {
        if (const auto record = selectedRecord())
            FileReveal::instance().reveal({record->archivePath});
    });
    connect(m_detailPane, &HistoryDetailPane::resignRequested, this, &BuildHistoryView::startResign);

    connect(&m_store, &BuildHistoryStore::recordsChanged, this, [this] { recompute(); });
    connect(&m_store, &BuildHistoryStore::unreadChanged, this, &BuildHistoryView::refreshHeader);
    connect(&m_store, &BuildHistoryStore::isLoadingChanged, this, [this] {
        m_loadingOverlay->setActive(m_store.isLoading(), std::nullopt, 250);
        refreshHeader();
        refreshChips();
        refreshBody(false);
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            bumpFileCheck();
    });
    m_fileWatch = new QFileSystemWatcher(this);
    connect(m_fileWatch, &QFileSystemWatcher::directoryChanged, this, [this] { bumpFileCheck(); });

    m_loadingOverlay = new VeskLoadingOverlay(m_content);
    VeskStyle::follow(this, [this] {
        restyle();
        recompute(true);
    });
}

BuildHistoryView::~BuildHistoryView() = default;

// ---- Building -----------------------------------------------------------------------------------

void BuildHistoryView::buildHeader(QWidget *header) {
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(28, 22, 28, 12);
    row->setSpacing(16);
    auto *titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    m_title = new QLabel(header);
    m_subtitle = new QLabel(header);
    titleBlock->addWidget(m_title);
    titleBlock->addWidget(m_subtitle);
    row->addLayout(titleBlock);
    row->addStretch(1);
    m_copied = new QLabel(header);
    row->addWidget(m_copied);
    m_unreadBadge = new HistoryCapsuleLabel(HistoryCapsuleLabel::Look::filled, header);
    row->addWidget(m_unreadBadge);

    m_copyButton = new VeskOutlineButton(tr("Markdown 복사"), false, 32, header);
    m_copyButton->setSymbol(QStringLiteral("doc.on.doc"));
    connect(m_copyButton, &QAbstractButton::clicked, this, &BuildHistoryView::copyMarkdown);
    m_markReadButton = new VeskOutlineButton(tr("읽음 처리"), false, 32, header);
    m_markReadButton->setSymbol(QStringLiteral("checkmark.circle"));
    m_markReadButton->setToolTip(tr("탭 배지의 새 기록 표시를 지웁니다"));
    connect(m_markReadButton, &QAbstractButton::clicked, this, [this] { m_store.markRead(m_platform); });
    // While the store loads, a small loading indicator takes the reload button's place.
    m_reloadButton = new VeskOutlineButton(tr("새로고침"), false, 32, header);
    m_reloadButton->setSymbol(QStringLiteral("arrow.clockwise"));
    connect(m_reloadButton, &QAbstractButton::clicked, this, [this] { m_store.reload(); });
    m_reloadSlot = new QStackedWidget(header);
    m_reloadSlot->addWidget(m_reloadButton);
    m_reloadIndicator =
        new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, m_reloadSlot);
    m_reloadSlot->addWidget(m_reloadIndicator);
    m_reloadSlot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_copyButton);
    row->addWidget(m_markReadButton);
    row->addWidget(m_reloadSlot);
}

void BuildHistoryView::buildFilterBar(QWidget *bar) {
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(28, 0, 28, 12);
    row->setSpacing(10);

    m_searchBox = new QWidget(bar);
    m_searchBox->setObjectName(QStringLiteral("historySearch"));
    auto *searchRow = new QHBoxLayout(m_searchBox);
    searchRow->setContentsMargins(10, 6, 10, 6);
    searchRow->setSpacing(6);
    m_searchIcon = new QLabel(m_searchBox);
    searchRow->addWidget(m_searchIcon);
    m_search = new QLineEdit(m_searchBox);
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setFrame(false);
    m_search->setPlaceholderText(tr("프로젝트 · 대상 · 버전 · 오류 검색"));
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    searchRow->addWidget(m_search, 1);
    connect(m_search, &QLineEdit::textChanged, this, &BuildHistoryView::setSearchText);
    row->addWidget(m_searchBox);

    auto *chips = new QWidget(bar);
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    const struct {
        QString title;
        std::optional<BuildRecord::Result> value;
    } results[] = {{tr("전체"), std::nullopt},
                   {tr("성공"), BuildRecord::Result::succeeded},
                   {tr("실패"), BuildRecord::Result::failed},
                   {tr("취소", "the builds that were cancelled"), BuildRecord::Result::cancelled}};
    for (const auto &r : results) {
        auto *chip = new HistoryChip(r.title, chips);
        const auto value = r.value;
        connect(chip, &HistoryChip::clicked, this, [this, value] { setResultFilter(value); });
        chipRow->addWidget(chip);
        m_resultChips << chip;
    }
    m_projectDivider = new QWidget(chips);
    auto *dividerRow = new QHBoxLayout(m_projectDivider);
    dividerRow->setContentsMargins(4, 0, 4, 0);
    auto *line = new QWidget(m_projectDivider);
    line->setFixedSize(1, 16);
    line->setObjectName(QStringLiteral("historyChipDivider"));
    dividerRow->addWidget(line);
    chipRow->addWidget(m_projectDivider);
    m_projectChipLayout = new QHBoxLayout;
    m_projectChipLayout->setSpacing(6);
    chipRow->addLayout(m_projectChipLayout);
    chipRow->addStretch(1);
    // The chips scroll sideways when they do not all fit, so none is ever cut off or squeezed.
    row->addWidget(new VeskSidewaysScroll(chips, bar), 1);
}

void BuildHistoryView::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Window, HistoryStyle::background());
    setPalette(p);
    HistoryStyle::setText(m_title, tr("빌드 기록"), HistoryStyle::font(22, QFont::DemiBold), HistoryStyle::textPrimary());
    m_copied->setFont(HistoryStyle::font(11, QFont::DemiBold));
    HistoryStyle::setText(m_copied, tr("복사됨"), HistoryStyle::font(11, QFont::DemiBold), HistoryStyle::success());
    m_searchBox->setStyleSheet(QStringLiteral("#historySearch { background: %1; border: 1px solid %2; border-radius: 8px; }")
                                   .arg(HistoryStyle::rgba(HistoryStyle::background()),
                                        HistoryStyle::rgba(HistoryStyle::border())));
    m_search->setFont(HistoryStyle::font(12.5));
    // The field draws on the search box's own fill.
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                                .arg(HistoryStyle::rgba(HistoryStyle::textPrimary())));
    // As wide as 280 points of text, so the placeholder stays whole at every text size.
    m_searchBox->setFixedWidth(VeskTextScale::scaledHeight(280));
    m_searchIcon->setPixmap(HistoryStyle::symbol(QStringLiteral("magnifyingglass"), 11 * VeskTextScale::factor(),
                                                 HistoryStyle::textTertiary()));
    m_projectDivider->findChild<QWidget *>(QStringLiteral("historyChipDivider"))
        ->setStyleSheet(QStringLiteral("background: %1;").arg(HistoryStyle::rgba(HistoryStyle::border())));
    m_emptyIcon->setPixmap(HistoryStyle::symbol(QStringLiteral("clock.arrow.circlepath"), 28 * VeskTextScale::factor(),
                                                HistoryStyle::textTertiary()));
    m_table->restyle();
}

// ---- State --------------------------------------------------------------------------------------

void BuildHistoryView::setSearchText(const QString &text) {
    if (m_searchText == text)
        return;
    m_searchText = text;
    if (m_search->text() != text)
        m_search->setText(text);
    refilter();
}

void BuildHistoryView::setResultFilter(std::optional<BuildRecord::Result> result) {
    m_resultFilter = result;
    refilter();
}

void BuildHistoryView::toggleProjectFilter(const QString &name) {
    if (m_projectFilter == name)
        m_projectFilter.reset();
    else
        m_projectFilter = name;
    refilter();
}

void BuildHistoryView::selectRecord(const std::optional<QUuid> &id) {
    if (m_selectedRecordID == id)
        return;
    m_selectedRecordID = id;
    refreshBody(false);
    refreshDetail();
    Q_EMIT stateChanged();
}

std::optional<BuildRecord> BuildHistoryView::selectedRecord() const {
    if (!m_selectedRecordID)
        return std::nullopt;
    for (const HistoryListing::Record &record : m_listing.platformRecords) {
        if (record->id == *m_selectedRecordID)
            return *record;
    }
    return std::nullopt;
}

void BuildHistoryView::recompute(bool restyled) {
    // The store tells of every change of its records, and of some that leave them as they were.
    const bool sameRecords = !restyled && m_listedRevision == m_store.recordsRevision();
    if (!sameRecords) {
        m_listedRevision = m_store.recordsRevision();
        m_listing.relist(m_store.records(), m_platform);
    }
    m_listing.applyFilters({m_searchText, m_resultFilter, m_projectFilter});
    refreshHeader();
    refreshChips();
    refreshBody(!sameRecords);
    refreshDetail(restyled);
    Q_EMIT stateChanged();
}

void BuildHistoryView::refilter() {
    m_listing.applyFilters({m_searchText, m_resultFilter, m_projectFilter});
    refreshHeader();
    refreshChips();
    refreshBody(false);
    refreshDetail();
    Q_EMIT stateChanged();
}

QString BuildHistoryView::emptyText() const {
    if (m_store.isLoading())
        return tr("읽는 중…");
    if (!m_listing.platformRecords.isEmpty()) {
        if (m_searchText.isEmpty() && !m_resultFilter && !m_projectFilter)
            return tr("기록이 없습니다.");
        return tr("검색 조건에 맞는 항목이 없습니다.");
    }
    return tr("아직 %1 빌드 기록이 없습니다.\n빌드가 끝나면 여기에 쌓입니다.").arg(platformName(m_platform));
}

void BuildHistoryView::refreshHeader() {
    if (m_listing.platformRecords.isEmpty())
        HistoryStyle::setText(m_subtitle, tr("%1 빌드가 끝나면 여기에 기록됩니다.").arg(platformName(m_platform)),
                              HistoryStyle::font(12.5), HistoryStyle::textTertiary());
    else
        HistoryStyle::setText(m_subtitle,
                              tr("%n건 · 최근 %1", nullptr, int(m_listing.platformRecords.size()))
                                  .arg(historyDateText(m_listing.platformRecords.first()->finishedAt)),
                              HistoryStyle::font(12.5), HistoryStyle::textTertiary());
    m_copied->setVisible(m_showsCopied);
    const int unread = m_store.unread(m_platform);
    m_unreadBadge->setVisible(unread >= 1);
    m_unreadBadge->setText(tr("새 기록 %1").arg(unread));
    m_copyButton->setEnabled(!m_listing.visibleRows.isEmpty());
    m_copyButton->setToolTip(tr("표에 보이는 %n건을 Markdown 표로 복사합니다", nullptr, int(m_listing.visibleRows.size())));
    m_markReadButton->setEnabled(unread > 0);
    const bool loading = m_store.isLoading();
    m_reloadButton->setEnabled(!loading);
    m_reloadSlot->setCurrentWidget(loading ? static_cast<QWidget *>(m_reloadIndicator) : m_reloadButton);
    m_reloadSlot->setFixedSize(m_reloadButton->sizeHint());
    m_reloadButton->setToolTip(m_store.historyFilePath().toHtmlEscaped());
    m_reloadSlot->setToolTip(m_reloadButton->toolTip());
}

void BuildHistoryView::refreshChips() {
    const std::optional<BuildRecord::Result> values[] = {std::nullopt, BuildRecord::Result::succeeded,
                                                         BuildRecord::Result::failed, BuildRecord::Result::cancelled};
    // A history file that could not be read leaves the counts unknown: the records in memory
    // are only those added since.
    const bool countsKnown = m_store.hasLoaded() || !m_store.lastLoadFailed();
    for (int i = 0; i < m_resultChips.size(); ++i) {
        m_resultChips[i]->setSelected(m_resultFilter == values[i]);
        m_resultChips[i]->setCount(countsKnown ? std::optional<int>(m_listing.resultCount(values[i])) : std::nullopt);
    }
    m_projectDivider->setVisible(!m_listing.projectNames.isEmpty());
    // The chips of the same projects are kept; only their counts and marks change.
    bool sameChips = m_projectChips.size() == m_listing.projectNames.size();
    for (int i = 0; sameChips && i < m_projectChips.size(); ++i)
        sameChips = m_projectChips[i]->property("projectName").toString() == m_listing.projectNames[i];
    if (!sameChips) {
        qDeleteAll(m_projectChips);
        m_projectChips.clear();
        for (const QString &name : m_listing.projectNames) {
            auto *chip = new HistoryChip(name);
            chip->setProperty("projectName", name);
            connect(chip, &HistoryChip::clicked, this, [this, name] { toggleProjectFilter(name); });
            m_projectChipLayout->addWidget(chip);
            m_projectChips << chip;
        }
    }
    for (HistoryChip *chip : std::as_const(m_projectChips)) {
        const QString name = chip->property("projectName").toString();
        chip->setCount(countsKnown ? std::optional<int>(m_listing.projectCount(name)) : std::nullopt);
        const bool selected = m_projectFilter == name;
        chip->setSelected(selected);
        chip->setToolTip((selected ? tr("프로젝트 필터 해제") : tr("%1 기록만 보기").arg(name)).toHtmlEscaped());
    }
}

void BuildHistoryView::refreshBody(bool recordsChanged) {
    if (recordsChanged) {
        m_table->setRecords(m_listing.platformRecords, m_listing.sizeDeltas, m_listing.visibleRows);
        // Measured over all of the platform's builds, so the columns hold still while filtering.
        m_table->fitColumns();
    } else {
        m_table->showRows(m_listing.visibleRows);
    }
    m_table->select(m_selectedRecordID);
    HistoryStyle::setText(m_emptyText, emptyText(), HistoryStyle::font(13), HistoryStyle::textTertiary());
    m_body->setCurrentIndex(m_listing.visibleRows.isEmpty() ? 1 : 0);
}

std::optional<DetailFileFlags> BuildHistoryView::effectiveFileFlags() const {
    const auto record = selectedRecord();
    if (!record)
        return std::nullopt;
    return DetailFileFlags::effective(DetailFileKey::of(*record, m_store.logFileURL(*record)), m_detailFileFlags);
}

void BuildHistoryView::refreshDetail(bool restyled) {
    const auto record = selectedRecord();
    const bool appearing = record.has_value() && m_detailPane->isHidden();
    m_detailDivider->setVisible(record.has_value());
    m_detailScroll->setVisible(record.has_value());
    m_detailPane->setVisible(record.has_value());
    if (appearing && isVisible())
        VeskReveal::apply(m_detailPane, 3);
    if (!record) {
        m_runningCheck.reset();
        return;
    }
    const QString logPath = m_store.logFileURL(*record);
    const DetailFileKey key = DetailFileKey::of(*record, logPath);
    HistoryDetailPane::Content content;
    content.record = *record;
    if (const auto delta = m_listing.sizeDeltas.constFind(record->id); delta != m_listing.sizeDeltas.constEnd())
        content.sizeDelta = *delta;
    content.flags = DetailFileFlags::effective(key, m_detailFileFlags);
    content.logPath = logPath;
    content.previousBuild = m_store.previousBuild(*record);
    content.averageDuration = BuildRecord::averageDuration(record->projectIdentity, record->target, m_store.records());
    // A build of another project finishing leaves the pane as it is: making it anew would lay out
    // all of its rows again for nothing.
    if (restyled || !m_detailPane->content() || !(*m_detailPane->content() == content))
        m_detailPane->setContent(content);
    fitDetailHeight();
    startFileCheck();
}

void BuildHistoryView::startFileCheck() {
    const auto record = selectedRecord();
    if (!record)
        return;
    const DetailFileCheck check{DetailFileKey::of(*record, m_store.logFileURL(*record)),
                                int(m_fileCheckGeneration.current())};
    if (m_runningCheck == check)
        return;
    m_runningCheck = check;
    watchFolders(check.key);
    // An older check runs to its end; its result is dropped.
    const ResultGuard guard = ResultGuard(this).whileSelected([this] { return m_runningCheck; }, std::optional(check));
    runOffThread([key = check.key] { return DetailFileFlags::check(key); })
        .then(this, [this, guard](const Outcome<DetailFileFlags> &flags) {
            if (!guard.stillCurrent() || !flags || m_detailFileFlags == *flags)
                return;
            m_detailFileFlags = *flags;
            refreshDetail();
            Q_EMIT stateChanged();
        });
}

void BuildHistoryView::watchFolders(const DetailFileKey &key) {
    if (key == m_watchedKey)
        return;
    m_watchedKey = key;
    if (const QStringList watched = m_fileWatch->directories(); !watched.isEmpty())
        m_fileWatch->removePaths(watched);
    QStringList folders;
    for (const QString &path : {key.artifactPath, key.metadataPath, key.logPath, key.archivePath})
        if (!path.isEmpty()) folders << QFileInfo(path).absolutePath();
    folders.removeDuplicates();
    folders.removeIf([](const QString &folder) { return !QFileInfo(folder).isDir(); });
    if (!folders.isEmpty())
        m_fileWatch->addPaths(folders);
}

void BuildHistoryView::bumpFileCheck() {
    m_fileCheckGeneration.advance();
    startFileCheck();
}

void BuildHistoryView::loadIfNeeded() {
    if (m_store.hasLoaded())
        return;
    if (!m_store.isLoading())
        m_store.reload();
}

// ---- Actions ------------------------------------------------------------------------------------

void BuildHistoryView::copyMarkdown() {
    const QString title = tr("%1 빌드 기록").arg(platformName(m_platform));
    copyToPasteboard(BuildRecord::markdownTable(m_listing.visibleRecords(), title, m_listing.sizeDeltas));
}

void BuildHistoryView::copyToPasteboard(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    const ResultGuard mark(this, m_copyGeneration);
    m_showsCopied = true;
    refreshHeader();
    DelayTimer::singleShot(copiedMarkDuration, this, [this, mark] {
        if (!mark.stillCurrent())
            return; // a later copy keeps the mark
        m_showsCopied = false;
        refreshHeader();
        Q_EMIT stateChanged();
    });
    Q_EMIT stateChanged();
}

void BuildHistoryView::requestDelete(bool withLog) {
    const auto record = selectedRecord();
    const auto flags = effectiveFileFlags();
    if (!record || !flags)
        return;
    // Deleting the archive is offered only where it would happen: for an archive the builds keep.
    const bool archiveRemovable = flags->archiveExists && m_store.canRemoveArchive(record->archivePath);
    m_pendingDelete = PendingDelete{record->id, withLog, archiveRemovable ? record->archivePath : QString()};
    presentDeleteDialog();
    Q_EMIT stateChanged();
}

void BuildHistoryView::presentDeleteDialog() {
    if (m_deleteDialog)
        m_deleteDialog->disconnect(this);
    QList<VeskDialogAction> actions;
    for (const PendingDelete::Action &action : m_pendingDelete->actions()) {
        const PendingDelete::Choice choice = action.choice;
        const VeskDialogAction::Role role = action.role == PendingDelete::Role::cancel ? VeskDialogAction::Role::cancel
                                            : action.role == PendingDelete::Role::destructive
                                                ? VeskDialogAction::Role::destructive
                                                : VeskDialogAction::Role::normal;
        actions.append({action.title, role, [this, choice] {
                            if (choice == PendingDelete::Choice::cancel)
                                cancelDelete();
                            else
                                confirmDelete(choice == PendingDelete::Choice::confirmWithArchive);
                        }});
    }
    m_deleteDialog = VeskDialog::present(this, PendingDelete::title(m_pendingDelete), PendingDelete::message(m_pendingDelete),
                                         std::nullopt, actions);
    // Dismissing the sheet without a choice deletes nothing.
    connect(m_deleteDialog, &QDialog::finished, this, &BuildHistoryView::cancelDelete);
}

void BuildHistoryView::cancelDelete() {
    if (!m_pendingDelete)
        return;
    m_pendingDelete.reset();
    if (m_deleteDialog && m_deleteDialog->isVisible())
        m_deleteDialog->reject(); // the dialog deletes itself once closed
    Q_EMIT stateChanged();
}

void BuildHistoryView::confirmDelete(bool withArchive) {
    if (!m_pendingDelete)
        return; // the dialog is already closing
    const PendingDelete pending = *m_pendingDelete;
    m_store.remove({pending.recordID}, pending.deletesLog, withArchive);
    if (m_selectedRecordID == pending.recordID)
        selectRecord(std::nullopt);
    cancelDelete();
}

void BuildHistoryView::startResign() {
    const auto record = selectedRecord();
    if (!record || !m_resign.ensureJob)
        return;
    const std::optional<QUuid> jobID = m_resign.ensureJob(*record);
    if (!jobID)
        return;
    m_resignTarget = jobID;
    Q_EMIT stateChanged();
    if (m_resign.presentSheet) {
        m_resign.presentSheet(*jobID, this, [this, guard = ResultGuard(this)] {
            if (!guard.stillCurrent())
                return;
            m_resignTarget.reset();
            Q_EMIT stateChanged();
        });
    }
}

// ---- Events -------------------------------------------------------------------------------------

void BuildHistoryView::fitDetailHeight() {
    if (m_detailScroll->isHidden())
        return;
    // The pane as tall as its content, but the table keeps its titles and three rows; what does
    // not fit then scrolls inside the pane.
    const int width = m_content->width();
    int wanted = m_detailPane->hasHeightForWidth() ? m_detailPane->heightForWidth(width)
                                                   : m_detailPane->sizeHint().height();
    wanted = std::max(wanted, m_detailPane->minimumSizeHint().height());
    const int rows = m_table->verticalHeader()->defaultSectionSize();
    const QScrollBar *sideways = m_table->horizontalScrollBar();
    const int tableMinimum = m_table->horizontalHeader()->sizeHint().height() + 3 * rows + 2 +
                             (sideways->maximum() > 0 ? sideways->sizeHint().height() : 0);
    const int space = m_content->height() - m_header->height() - m_filterBar->height() - 2;
    const int share = std::max(space - tableMinimum, space / 3);
    const int height = std::max(0, std::min(wanted, share));
    if (m_detailScroll->height() != height || m_detailScroll->maximumHeight() != height)
        m_detailScroll->setFixedHeight(height);
}

bool BuildHistoryView::eventFilter(QObject *watched, QEvent *event) {
    // The page resized, or the pane's rows changed their heights (new content, a new text size).
    if ((watched == m_content || watched == m_detailPane) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && !m_fittingDetail) {
        m_fittingDetail = true;
        fitDetailHeight();
        m_fittingDetail = false;
    }
    return QWidget::eventFilter(watched, event);
}

void BuildHistoryView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_revealed) {
        // Header, filters and table fade in one after the other the first time the tab shows.
        m_revealed = true;
        VeskReveal::apply(m_header, 0);
        VeskReveal::apply(m_filterBar, 1);
        VeskReveal::apply(m_body, 2);
    }
    loadIfNeeded();
}
