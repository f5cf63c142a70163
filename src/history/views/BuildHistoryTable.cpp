#include "history/views/BuildHistoryTable.h"

#include "history/HistoryTexts.h"
#include "history/views/HistoryStyle.h"
#include "history/views/HistoryWidgets.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("BuildHistoryView", text); }
const QString dash = QStringLiteral("—");

QString sizeDeltaHelp() { return tr("같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비"); }

} // namespace

void BuildHistoryTableModel::setRecords(const QList<BuildRecord> &records, const QHash<QUuid, qint64> &sizeDeltas) {
    beginResetModel();
    m_records = records;
    m_sizeDeltas = sizeDeltas;
    endResetModel();
}

int BuildHistoryTableModel::rowOf(const QUuid &id) const {
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records[i].id == id)
            return i;
    }
    return -1;
}

int BuildHistoryTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

int BuildHistoryTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columnCount_; }

QVariant BuildHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {"결과", "프로젝트 · 대상", "변형/방식", "버전 (빌드)",
                                         "시작 시각", "소요", "크기", "산출물 파일명"};
    return section >= 0 && section < columnCount_ ? tr(titles[section]) : QVariant();
}

QString BuildHistoryTableModel::cellText(int row, int column) const {
    const BuildRecord &r = m_records.at(row);
    switch (column) {
    case result:
        return HistoryBadge::text(r.result);
    case project:
        return r.title.isEmpty() ? dash : r.title;
    case variantMethod: {
        const QString label = historyVariantMethodLabel(r);
        return label.isEmpty() ? dash : label;
    }
    case version:
        return r.versionText();
    case started:
        return historyDateText(r.startedAt ? r.startedAt : std::optional(r.finishedAt));
    case duration:
        return BuildRecord::durationText(r.duration);
    case size:
        return r.artifactSize ? historyByteText(*r.artifactSize) : dash;
    case fileName: {
        const QString name = r.artifactFileName();
        return name.isEmpty() ? dash : name;
    }
    }
    return {};
}

QVariant BuildHistoryTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const BuildRecord &r = m_records.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == result || column == size ? QVariant() : QVariant(cellText(index.row(), column));
    case RecordIdRole:
        return r.id;
    case SizeDeltaRole: {
        const auto delta = m_sizeDeltas.constFind(r.id);
        return delta == m_sizeDeltas.constEnd() ? QVariant() : QVariant(*delta);
    }
    case Qt::ToolTipRole:
        if (column == result)
            return (r.result == BuildRecord::Result::failed && !r.error.isEmpty() ? r.error : r.resultLabel())
                .toHtmlEscaped();
        if (column == project || column == variantMethod || column == fileName)
            return cellText(index.row(), column).toHtmlEscaped();
        return {};
    case Qt::FontRole:
        switch (column) {
        case project:
            return HistoryStyle::font(12.5, QFont::Medium);
        case variantMethod:
            return HistoryStyle::font(12);
        case version:
        case started:
        case duration:
            return HistoryStyle::font(12, QFont::Normal, true);
        case fileName:
            return HistoryStyle::font(11.5, QFont::Normal, true);
        default:
            return {};
        }
    case Qt::ForegroundRole: {
        const QString text = cellText(index.row(), column);
        switch (column) {
        case project:
        case variantMethod:
        case version:
            return text == dash ? HistoryStyle::textTertiary() : HistoryStyle::textPrimary();
        case started:
            return HistoryStyle::textSecondary();
        case duration:
            return r.duration ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary();
        case fileName:
            return text == dash ? HistoryStyle::textTertiary() : HistoryStyle::textSecondary();
        default:
            return {};
        }
    }
    default:
        return {};
    }
}

BuildHistoryTableDelegate::BuildHistoryTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_badge(std::make_unique<VeskBadge>(QString(), VeskBadge::Tone::neutral)) {
    m_badge->setAttribute(Qt::WA_DontShowOnScreen);
}

BuildHistoryTableDelegate::~BuildHistoryTableDelegate() = default;

void BuildHistoryTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto *model = qobject_cast<const BuildHistoryTableModel *>(index.model());
    if (!model)
        return;
    const BuildRecord &r = model->records().at(index.row());
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    if (index.column() == BuildHistoryTableModel::result) {
        m_badge->setText(HistoryBadge::text(r.result));
        m_badge->setTone(HistoryBadge::tone(r.result));
        m_badge->resize(m_badge->sizeHint());
        const QPoint at(area.left(), area.center().y() - m_badge->height() / 2);
        m_badge->render(painter, painter->deviceTransform().map(at), QRegion(), QWidget::DrawChildren);
        return;
    }
    if (index.column() != BuildHistoryTableModel::size)
        return;
    // The size, then its change when one is known and not zero: growth in the danger colour.
    painter->save();
    const QFont sizeFont = HistoryStyle::font(12, QFont::Normal, true);
    const QString sizeText = model->cellText(index.row(), index.column());
    painter->setFont(sizeFont);
    painter->setPen(r.artifactSize ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary());
    const int sizeWidth = QFontMetrics(sizeFont).horizontalAdvance(sizeText);
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, sizeText);
    const QVariant delta = index.data(BuildHistoryTableModel::SizeDeltaRole);
    if (delta.isValid() && delta.toLongLong() != 0) {
        const qint64 change = delta.toLongLong();
        painter->setFont(HistoryStyle::font(10.5, QFont::Medium, true));
        painter->setPen(change > 0 ? HistoryStyle::danger() : HistoryStyle::textTertiary());
        const QString text = BuildRecord::sizeDeltaText(change);
        painter->drawText(area.adjusted(sizeWidth + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(painter->font()).elidedText(text, Qt::ElideRight, area.width() - sizeWidth - 6));
    }
    painter->restore();
}

bool BuildHistoryTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                          const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (index.column() == BuildHistoryTableModel::size && index.data(BuildHistoryTableModel::SizeDeltaRole).isValid() &&
        index.data(BuildHistoryTableModel::SizeDeltaRole).toLongLong() != 0) {
        QToolTip::showText(event->globalPos(), sizeDeltaHelp(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

BuildHistoryTable::BuildHistoryTable(QWidget *parent) : QTableView(parent), m_model(new BuildHistoryTableModel(this)) {
    setModel(m_model);
    setItemDelegate(new BuildHistoryTableDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideMiddle);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setSortingEnabled(false);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Ideal widths; the user may resize between the minimums and maximums.
    const int ideal[] = {64, 190, 110, 105, 132, 60, 150, 140};
    for (int column = 0; column < BuildHistoryTableModel::columnCount_; ++column)
        horizontalHeader()->resizeSection(column, ideal[column]);
    horizontalHeader()->setMinimumSectionSize(44);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_applying || !current.isValid())
            return;
        Q_EMIT recordSelected(current.data(BuildHistoryTableModel::RecordIdRole).toUuid());
    });
    restyle();
}

void BuildHistoryTable::setRecords(const QList<BuildRecord> &records, const QHash<QUuid, qint64> &sizeDeltas,
                                   const std::optional<QUuid> &selected) {
    m_applying = true;
    m_model->setRecords(records, sizeDeltas);
    const int row = selected ? m_model->rowOf(*selected) : -1;
    if (row >= 0)
        selectRow(row);
    else
        clearSelection();
    m_applying = false;
}

void BuildHistoryTable::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Base, HistoryStyle::background());
    p.setColor(QPalette::AlternateBase, HistoryStyle::surface());
    p.setColor(QPalette::Highlight, HistoryStyle::accentSoft());
    p.setColor(QPalette::HighlightedText, HistoryStyle::textPrimary());
    p.setColor(QPalette::Text, HistoryStyle::textPrimary());
    setPalette(p);
    horizontalHeader()->setFont(HistoryStyle::font(11, QFont::DemiBold));
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: %2; border: none; border-bottom: 1px solid %3;"
                       " padding: 4px 6px; }")
            .arg(HistoryStyle::rgba(HistoryStyle::background()), HistoryStyle::rgba(HistoryStyle::textSecondary()),
                 HistoryStyle::rgba(HistoryStyle::separator())));
    verticalHeader()->setDefaultSectionSize(std::max(28, QFontMetrics(HistoryStyle::font(12.5)).height() + 12));
}
