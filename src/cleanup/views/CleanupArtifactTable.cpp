#include "cleanup/views/CleanupArtifactTable.h"

#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/PlatformWords.h"
#include "ui/VeskFont.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using Artifact = CleanupArtifacts::Artifact;

namespace {

struct CleanupArtifactTexts {
    Q_DECLARE_TR_FUNCTIONS(IPACleanupView)
};

constexpr int artifactCellMargin = 6;

// One formatter for every row: Korean dates whatever the display language.
QString artifactDateText(const QDateTime &date) {
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    if (!date.isValid()) return QStringLiteral("—");
    return korean.toString(date.toLocalTime(), QStringLiteral("yyyy.MM.dd HH:mm"));
}

QFont artifactFont(int column) {
    switch (column) {
    case CleanupArtifactModel::fileColumn:
        return VeskFont::scaled(12.5, QFont::Medium);
    case CleanupArtifactModel::kindColumn:
        return VeskFont::scaled(11, QFont::DemiBold, true);
    case CleanupArtifactModel::folderColumn:
        return VeskFont::scaled(11.5, QFont::Normal, true);
    default:
        return VeskFont::scaled(12, QFont::Normal, true);
    }
}

VeskColor artifactInk(int column) {
    switch (column) {
    case CleanupArtifactModel::kindColumn:
    case CleanupArtifactModel::dateColumn:
        return VeskColor::inkSecondary;
    case CleanupArtifactModel::folderColumn:
        return VeskColor::inkTertiary;
    default:
        return VeskColor::ink;
    }
}

// The folder symbol of the reveal column, centred in its cell as the kit's symbol button draws it.
QRectF revealSymbolRect(const QRect &cell) {
    const double side = 11 * VeskTextScale::factor() * 1.1;
    return {cell.center().x() + 0.5 - side / 2, cell.center().y() + 0.5 - side / 2, side, side};
}

} // namespace

CleanupArtifactModel::CleanupArtifactModel(QObject *parent) : KeyedTableModel(columnCount_, parent) {}

QString CleanupArtifactModel::companionHelp(const Artifact &artifact) {
    if (artifact.sidecars.isEmpty()) return QFileInfo(artifact.path).fileName();
    QStringList names;
    for (const QString &sidecar : artifact.sidecars)
        names << QFileInfo(sidecar).fileName();
    return CleanupArtifactTexts::tr("동반 파일: ") + names.join(QStringLiteral(", "));
}

QVariant CleanupArtifactModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case fileColumn:
        return CleanupArtifactTexts::tr("파일");
    case kindColumn:
        return CleanupArtifactTexts::tr("종류");
    case folderColumn:
        return CleanupArtifactTexts::tr("폴더");
    case sizeColumn:
        return CleanupArtifactTexts::tr("크기");
    case dateColumn:
        return CleanupArtifactTexts::tr("생성일");
    default:
        return QString();
    }
}

QVariant CleanupArtifactModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Artifact &artifact = at(index.row()).artifact;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case kindColumn:
            return QFileInfo(artifact.path).suffix().toUpper();
        case folderColumn:
            return artifact.folderLabel;
        case sizeColumn:
            return ByteCountText::file(artifact.size + artifact.companionBytes());
        case dateColumn:
            return artifactDateText(artifact.modified);
        default:
            return {};
        }
    case Qt::AccessibleTextRole:
        return column == fileColumn ? QVariant(QFileInfo(artifact.path).fileName()) : data(index, Qt::DisplayRole);
    case Qt::ToolTipRole:
        if (column == fileColumn) return KitText::toolTipText(companionHelp(artifact));
        if (column == folderColumn) return KitText::toolTipText(QFileInfo(artifact.path).path());
        if (column == revealColumn) return KitText::toolTipText(PlatformWords::revealInFileManager());
        return {};
    case Qt::FontRole:
        return artifactFont(column);
    case Qt::ForegroundRole:
        return VeskPalette::resolve(artifactInk(column));
    case ArtifactIdRole:
        return artifact.id();
    default:
        return {};
    }
}

void CleanupArtifactDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    QStyleOptionViewItem plain = option;
    // The row shows it has the focus by its selection, not by a frame around one cell.
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    const CleanupArtifactRow *row = KeyedTableModel<CleanupArtifactRow>::rowAt(index);
    if (!row) return;
    if (index.column() == CleanupArtifactModel::revealColumn) {
        painter->save();
        VeskSymbol::paint(*painter, QStringLiteral("folder"), revealSymbolRect(option.rect),
                          VeskPalette::inkSecondary(), QFont::Normal);
        painter->restore();
        return;
    }
    if (index.column() != CleanupArtifactModel::fileColumn) return;
    // The companion badges stand at the cell's end; the name takes what they leave, cut in the
    // middle, and never less than 40 points.
    const Artifact &artifact = row->artifact;
    const QRectF area = QRectF(option.rect).adjusted(artifactCellMargin, 0, -artifactCellMargin, 0);
    const QStringList badges = CleanupArtifacts::companionLabels(artifact);
    double badgeWidth = 0;
    for (const QString &badge : badges)
        badgeWidth += VeskBadge::sizeFor(badge).width() + 6;
    const double nameWidth = std::max(40.0, area.width() - badgeWidth);
    VeskRowPaint::line(*painter, QRectF(area.left(), area.top(), nameWidth, area.height()),
                       QFileInfo(artifact.path).fileName(), artifactFont(CleanupArtifactModel::fileColumn),
                       VeskPalette::ink(), Qt::ElideMiddle);
    double x = area.left() + nameWidth + 6;
    painter->save();
    painter->setClipRect(option.rect);
    for (const QString &badge : badges) {
        const QSize size = VeskBadge::sizeFor(badge);
        VeskBadge::paint(*painter, QPointF(x, std::round(area.center().y() - size.height() / 2.0)), badge,
                         VeskBadge::Tone::neutral);
        x += size.width() + 6;
    }
    painter->restore();
}

CleanupArtifactTable::CleanupArtifactTable(QWidget *parent)
    : QTableView(parent), m_model(new CleanupArtifactModel(this)) {
    setObjectName(QStringLiteral("artifacts"));
    setModel(m_model);
    setItemDelegate(new CleanupArtifactDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move between the rows; Tab leaves the table for the next control.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView *header = horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(28);
    using Model = CleanupArtifactModel;
    for (int column = 0; column < Model::columnCount_; ++column)
        header->setSectionResizeMode(column, column == Model::fileColumn     ? QHeaderView::Stretch
                                             : column == Model::revealColumn ? QHeaderView::Fixed
                                                                             : QHeaderView::Interactive);
    setMinimumWidth(240 + 44 + 160 + 80 + 130 + 28);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_applying) emit chosenChanged(selectedIDs());
    });
    // The column titles and widths grow with the text: at a large size the dates were cut. The
    // cells take their fonts and colours when painted.
    VeskStyle::follow(this, [this] { restyle(); });
}

void CleanupArtifactTable::restyle() {
    static constexpr int ideal[CleanupArtifactModel::columnCount_] = {380, 50, 260, 100, 150, 28};
    horizontalHeader()->setFont(VeskFont::scaled(11));
    for (int column = 0; column < CleanupArtifactModel::columnCount_; ++column)
        setColumnWidth(column, VeskTextScale::scaledHeight(ideal[column], VeskTextScale::factor()));
    verticalHeader()->setDefaultSectionSize(VeskTextScale::scaledHeight(rowHeight));
    viewport()->update();
}

void CleanupArtifactTable::setArtifacts(const QList<Artifact> &artifacts) {
    if (!artifacts.isEmpty() && m_artifactsShown.isSharedWith(artifacts)) return;
    m_artifactsShown = artifacts;
    QList<CleanupArtifactRow> rows;
    rows.reserve(artifacts.size());
    for (const Artifact &artifact : artifacts)
        rows.append({artifact});
    m_applying = true;
    m_model->setRows(std::move(rows));
    m_applying = false;
}

void CleanupArtifactTable::setChosen(const QSet<QString> &ids) {
    if (selectedIDs() == ids) return;
    // Runs of chosen rows make one range each: selecting all of five thousand rows is one range.
    QItemSelection selection;
    const int last = m_model->columnCount() - 1;
    int start = -1;
    const int count = m_model->rowCount();
    for (int row = 0; row <= count; ++row) {
        const bool chosen = row < count && ids.contains(m_model->at(row).key());
        if (chosen && start < 0) start = row;
        if (!chosen && start >= 0) {
            selection.append(QItemSelectionRange(m_model->index(start, 0), m_model->index(row - 1, last)));
            start = -1;
        }
    }
    m_applying = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_applying = false;
}

QSet<QString> CleanupArtifactTable::selectedIDs() const {
    QSet<QString> ids;
    for (const QItemSelectionRange &range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row < m_model->rowCount()) ids.insert(m_model->at(row).key());
    return ids;
}

QRect CleanupArtifactTable::revealRect(int row) const {
    return revealSymbolRect(visualRect(m_model->index(row, CleanupArtifactModel::revealColumn))).toAlignedRect();
}

void CleanupArtifactTable::mouseReleaseEvent(QMouseEvent *event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && index.column() == CleanupArtifactModel::revealColumn)
        emit revealRequested(m_model->at(index.row()).artifact.path);
}

void CleanupArtifactTable::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && current.isValid() &&
        current.column() == CleanupArtifactModel::revealColumn) {
        emit revealRequested(m_model->at(current.row()).artifact.path);
        return event->accept();
    }
    QTableView::keyPressEvent(event);
}
