// The artifacts panel of the cleanup tab: the tool row, the table of built files with their
// companion files, and the empty state.
#include "cleanup/views/IPACleanupView.h"

#include "cleanup/views/CleanupCheckRow.h"
#include "cleanup/views/CleanupViewParts.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/FlowLayout.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace CleanupViewParts;
using Artifact = IPACleanupController::Artifact;

namespace {

enum Column { fileColumn, kindColumn, folderColumn, sizeColumn, dateColumn, revealColumn, columnCount };

constexpr int rowHeight = 28;

// One formatter for every row: Korean dates whatever the display language.
QString dateText(const QDateTime &date) {
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    if (!date.isValid()) return QStringLiteral("—");
    return korean.toString(date.toLocalTime(), QStringLiteral("yyyy.MM.dd HH:mm"));
}

QTableWidgetItem *cell(const QString &content, const QFont &font, VeskColor color, const QString &help = {}) {
    auto *item = new QTableWidgetItem(content);
    item->setFont(font);
    item->setForeground(VeskPalette::resolve(color));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (!help.isEmpty()) item->setToolTip(help.toHtmlEscaped());
    return item;
}

// The name and its companion badges; clicks go through to the table, so the row selects.
QWidget *fileCell(const Artifact &artifact) {
    auto *widget = new QWidget;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(6);
    VeskLabel *name = text(QFileInfo(artifact.path).fileName(), 12.5, VeskColor::ink, QFont::Medium);
    name->setElide(Qt::ElideMiddle);
    name->setMinimumWidth(40);
    layout->addWidget(name, 1);
    for (const QString &badge : CleanupArtifacts::companionLabels(artifact))
        layout->addWidget(new VeskBadge(badge, VeskBadge::Tone::neutral));
    return widget;
}

QString companionHelp(const Artifact &artifact) {
    if (artifact.sidecars.isEmpty()) return QFileInfo(artifact.path).fileName();
    QStringList names;
    for (const QString &sidecar : artifact.sidecars)
        names << QFileInfo(sidecar).fileName();
    return IPACleanupView::tr("동반 파일: ") + names.join(QStringLiteral(", "));
}

} // namespace

void IPACleanupView::setUpArtifactTable() {
    QTableWidget *table = m_table;
    table->setObjectName(QStringLiteral("artifacts"));
    table->setColumnCount(columnCount);
    table->setHorizontalHeaderLabels({tr("파일"), tr("종류"), tr("폴더"), tr("크기"), tr("생성일"), QString()});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView *header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(28);
    for (int column = 0; column < columnCount; ++column)
        header->setSectionResizeMode(column, column == fileColumn     ? QHeaderView::Stretch
                                             : column == revealColumn ? QHeaderView::Fixed
                                                                      : QHeaderView::Interactive);
    table->setMinimumWidth(240 + 44 + 160 + 80 + 130 + 28);
    connect(table, &QTableWidget::itemSelectionChanged, this, &IPACleanupView::tableSelectionChanged);
    // The cells hold fonts and colours as they were when filled: a new text size, theme or
    // appearance fills them again. The column titles and widths grow with the text too: at a
    // large size the dates were cut.
    VeskStyle::follow(table, [this] {
        static constexpr int ideal[columnCount] = {380, 50, 260, 100, 150, 28};
        m_table->horizontalHeader()->setFont(VeskFont::scaled(11));
        for (int column = 0; column < columnCount; ++column)
            m_table->setColumnWidth(column, VeskTextScale::scaledHeight(ideal[column], VeskTextScale::factor()));
        m_shownArtifacts.clear();
        fillArtifactTable();
    });
}

void IPACleanupView::fillArtifactTable() {
    const QList<Artifact> &artifacts = m_controller.artifacts();
    const bool empty = artifacts.isEmpty();
    m_table->setVisible(!empty);
    m_tableCaption->setVisible(!empty);
    m_artifactEmpty->setVisible(empty);
    const CleanupNeighbours::Forms forms = m_neighbours.forms();
    m_artifactEmptyText->setText(m_controller.isScanning() ? tr("읽는 중…")
                                 : !forms.iosOutputFolderPath.isEmpty() || !forms.androidOutputFolderPath.isEmpty()
                                     ? tr("저장 폴더에 IPA · APK · AAB 가 없습니다.")
                                     : tr("저장 폴더가 지정되지 않았습니다."));

    const int rows = static_cast<int>(artifacts.size());
    const int ideal = static_cast<int>(std::min(rows, 12)) * rowHeight + 40;
    m_table->setFixedHeight(VeskTextScale::scaledHeight(std::clamp(ideal, 200, 420)));
    if (artifacts != m_shownArtifacts) {
        m_shownArtifacts = artifacts;
        m_syncingSelection = true;
        m_table->clearContents();
        m_table->setRowCount(rows);
        m_table->verticalHeader()->setDefaultSectionSize(VeskTextScale::scaledHeight(rowHeight));
        for (int row = 0; row < rows; ++row) {
            const Artifact &artifact = artifacts[row];
            auto *name =
                cell(QString(), VeskFont::scaled(12.5, QFont::Medium), VeskColor::ink, companionHelp(artifact));
            name->setData(Qt::UserRole, artifact.id());
            m_table->setItem(row, fileColumn, name);
            m_table->setCellWidget(row, fileColumn, fileCell(artifact));
            m_table->setItem(row, kindColumn,
                             cell(QFileInfo(artifact.path).suffix().toUpper(),
                                  VeskFont::scaled(11, QFont::DemiBold, true), VeskColor::inkSecondary));
            m_table->setItem(row, folderColumn,
                             cell(artifact.folderLabel, VeskFont::scaled(11.5, QFont::Normal, true),
                                  VeskColor::inkTertiary, QFileInfo(artifact.path).path()));
            m_table->setItem(row, sizeColumn,
                             cell(ByteCountText::file(artifact.size + artifact.companionBytes()),
                                  VeskFont::scaled(12, QFont::Normal, true), VeskColor::ink));
            m_table->setItem(
                row, dateColumn,
                cell(dateText(artifact.modified), VeskFont::scaled(12, QFont::Normal, true), VeskColor::inkSecondary));
            m_table->setItem(row, revealColumn, cell(QString(), font(), VeskColor::ink));
            const QString path = artifact.path;
            m_table->setCellWidget(row, revealColumn,
                                   VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true,
                                                          PlatformWords::revealInFileManager(),
                                                          [path] { FileReveal::instance().reveal({path}); }));
        }
        m_syncingSelection = false;
    }
    syncTableSelection();
}

void IPACleanupView::syncTableSelection() {
    m_syncingSelection = true;
    const QSet<QString> &chosen = m_controller.selectedArtifactIDs();
    QItemSelection selection;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (chosen.contains(m_table->item(row, fileColumn)->data(Qt::UserRole).toString()))
            selection.select(m_table->model()->index(row, 0), m_table->model()->index(row, columnCount - 1));
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncingSelection = false;
}

void IPACleanupView::tableSelectionChanged() {
    if (m_syncingSelection) return;
    QSet<QString> chosen;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows(fileColumn))
        chosen.insert(index.data(Qt::UserRole).toString());
    if (chosen != m_controller.selectedArtifactIDs()) m_controller.setSelectedArtifactIDs(chosen);
}

void IPACleanupView::fillArtifactTools(QVBoxLayout *layout) {
    IPACleanupController &c = m_controller;
    const bool hasRows = !c.artifacts().isEmpty();
    const bool busy = isArtifactSectionBusy();
    QWidget *summary = nullptr;
    if (!c.selectedArtifactIDs().isEmpty()) {
        const QList<Artifact> chosen = c.selectedArtifacts();
        const qint64 bytes = CleanupArtifacts::trashPlan(chosen, c.artifacts()).totalBytes;
        summary = text(tr("선택 %1개 · %2").arg(chosen.size()).arg(ByteCountText::file(bytes)), 11.5, VeskColor::ink,
                       QFont::Medium);
        summary->setObjectName(QStringLiteral("artifactSelection"));
    }
    auto *trash =
        VeskOutlineButton::make(tr("선택 항목 휴지통으로"), QStringLiteral("trash"), true, 26,
                                !c.selectedArtifactIDs().isEmpty() && !c.isWorking() && !busy,
                                busy ? tr("빌드 중에는 정리할 수 없습니다 (이 프로젝트 또는 저장 폴더에 쓰는 빌드)")
                                     : tr("선택한 산출물과 동반 파일(.txt, dSYM, OTA, QR …)을 휴지통으로 옮깁니다"),
                                [this] { confirm(Confirmation::artifacts); });
    trash->setObjectName(QStringLiteral("artifactsTrash"));
    // The choosing buttons wrap under each other in a narrow window or at large text sizes; the
    // selection's size and the button that acts on it keep the right-hand end.
    auto *choosing = new QWidget;
    auto *choosingLayout = new FlowLayout(8, choosing);
    choosingLayout->setContentsMargins(0, 0, 0, 0);
    QSizePolicy flowPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    flowPolicy.setHeightForWidth(true);
    choosing->setSizePolicy(flowPolicy);
    for (QWidget *button : std::initializer_list<QWidget *>{
             VeskOutlineButton::make(tr("전체 선택"), {}, false, 26, true, {}, [&c] { c.selectAllArtifacts(); }),
             VeskOutlineButton::make(tr("선택 해제"), {}, false, 26, true, {}, [&c] { c.setSelectedArtifactIDs({}); }),
             verticalDivider(18),
             VeskOutlineButton::make(
                 tr("폴더별 최신 1개만 남기기"), {}, false, 26, true,
                 tr("같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 가장 최근 것만 남기고 선택합니다"),
                 [&c] { c.setSelectedArtifactIDs(CleanupArtifacts::idsBeyondNewest(c.artifacts(), 1)); }),
             VeskOutlineButton::make(
                 tr("폴더별 최신 3개만 남기기"), {}, false, 26, true,
                 tr("같은 앱_버전 폴더에서 종류(IPA · APK · AAB)별로 최근 3개만 남기고 선택합니다"),
                 [&c] { c.setSelectedArtifactIDs(CleanupArtifacts::idsBeyondNewest(c.artifacts(), 3)); }),
             VeskOutlineButton::make(tr("30일 이전"), {}, false, 26, true, {},
                                     [&c] { c.selectArtifactsOlderThanDays(30); })})
        choosingLayout->addWidget(button);
    QList<QWidget *> parts{choosing};
    // No empty slot for an absent summary: row() would make it a stretch that halves the buttons' room.
    if (summary) parts << summary;
    parts << trash;
    QWidget *tools = row(parts, 8);
    // With nothing listed the whole row is off, every button included.
    tools->setEnabled(hasRows);
    layout->addWidget(tools);
}
