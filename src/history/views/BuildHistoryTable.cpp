#include "history/views/BuildHistoryTable.h"

#include "history/HistoryTexts.h"
#include "history/views/HistoryStyle.h"
#include "history/views/HistoryWidgets.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>

#include "kit/RowFilterProxy.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "platform/OffThreadTask.h"
#include "ui/TextCut.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSymbol.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

struct BuildHistoryTableTexts {
    Q_DECLARE_TR_FUNCTIONS(BuildHistoryView)
};

const QString dash = QStringLiteral("—");

QString sizeDeltaHelp() {
    return BuildHistoryTableTexts::tr("같은 프로젝트·대상·변형·방식에서 크기가 있는 직전 빌드 대비");
}

// Measures the cells of rows for fitting the columns, on the GUI thread or a worker. It is made
// on the GUI thread with fonts of its own (each made afresh, so no other font shares their
// state), and a worker measuring with it shares nothing with the table's painting. Builds share
// most of their texts (a few projects, targets and versions), and shaping a text is what costs:
// each text of a column is measured once, with the column's metrics made once.
class RowMeasurer {
public:
    using Model = BuildHistoryTableModel;
    using Widths = std::array<int, Model::columnCount_>;

    RowMeasurer() : m_deltaFont(Model::deltaFont()) {
        for (int column = 0; column < Model::columnCount_; ++column)
            m_fonts[size_t(column)] = Model::fontOf(column);
        // The badge is the kit's widget metrics: measured here, for each result there is.
        for (const BuildRecord::Result result :
             {BuildRecord::Result::succeeded, BuildRecord::Result::failed, BuildRecord::Result::cancelled}) {
            BuildRecord record;
            record.result = result;
            m_resultWidths[size_t(result)] = Model::widthOf(record, Model::result, std::nullopt);
        }
    }

    Widths widths(const BuildRecord &record, std::optional<qint64> delta) {
        Widths widths{};
        widths[Model::result] = m_resultWidths[size_t(record.result)];
        for (int column = Model::result + 1; column < Model::columnCount_; ++column)
            widths[size_t(column)] = width(record, column, delta);
        return widths;
    }

private:
    const QFontMetricsF &metrics(int column) {
        std::optional<QFontMetricsF> &made = m_metrics[size_t(column)];
        if (!made)
            made.emplace(m_fonts[size_t(column)]);
        return *made;
    }

    int width(const BuildRecord &record, int column, std::optional<qint64> delta) {
        if (column == Model::size && delta && *delta != 0) {
            if (!m_deltaMetrics)
                m_deltaMetrics.emplace(m_deltaFont);
            return Model::widthOfSize(metrics(column), *m_deltaMetrics, record, *delta);
        }
        QString text = Model::textOf(record, column);
        QHash<QString, int> &known = m_byText[size_t(column)];
        if (const auto found = known.constFind(text); found != known.constEnd())
            return *found;
        const int width = Model::widthOfText(metrics(column), text);
        known.insert(std::move(text), width);
        return width;
    }

    std::array<QFont, Model::columnCount_> m_fonts;
    QFont m_deltaFont;
    std::array<int, 3> m_resultWidths{};
    std::array<std::optional<QFontMetricsF>, Model::columnCount_> m_metrics;
    std::optional<QFontMetricsF> m_deltaMetrics;
    std::array<QHash<QString, int>, Model::columnCount_> m_byText;
};

} // namespace

QVariant BuildHistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {QT_TR_NOOP("결과"),      QT_TR_NOOP("프로젝트 · 대상"),
                                         QT_TR_NOOP("변형/방식"), QT_TR_NOOP("버전 (빌드)"),
                                         QT_TR_NOOP("시작 시각"), QT_TR_NOOP("소요"),
                                         QT_TR_NOOP("크기"),      QT_TR_NOOP("산출물 파일명")};
    return section >= 0 && section < columnCount_ ? tr(titles[section]) : QVariant();
}

QString BuildHistoryTableModel::cellText(int row, int column) const {
    const BuildHistoryRow &shown = at(row);
    return column == started ? shown.startedText : textOf(*shown.record, column);
}

QString BuildHistoryTableModel::textOf(const BuildRecord &r, int column) {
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
        return r.artifactSize ? ByteCountText::file(*r.artifactSize) : dash;
    case fileName: {
        const QString name = r.artifactFileName();
        return name.isEmpty() ? dash : name;
    }
    }
    return {};
}

QFont BuildHistoryTableModel::fontOf(int column) {
    switch (column) {
    case project:
        return HistoryStyle::font(12.5, QFont::Medium);
    case variantMethod:
        return HistoryStyle::font(12);
    case version:
    case started:
    case duration:
    case size:
        return HistoryStyle::font(12, QFont::Normal, true);
    case fileName:
        return HistoryStyle::font(11.5, QFont::Normal, true);
    default:
        return HistoryStyle::font(12);
    }
}

int BuildHistoryTableModel::widthOfText(const QFontMetricsF &metrics, const QString &text) {
    // Measured as far as a line can show it: a record keeps what a project or a tool named.
    return int(std::ceil(TextCut::lineAdvance(text, metrics, TextCut::widestLine))) + 2 * cellMargin + 1;
}

int BuildHistoryTableModel::widthOf(const BuildRecord &record, int column, std::optional<qint64> sizeDelta) {
    if (column == result)
        return int(std::ceil(VeskBadge::sizeFor(HistoryBadge::text(record.result)).width())) + 2 * cellMargin + 1;
    if (column == size && sizeDelta && *sizeDelta != 0)
        return widthOfSize(QFontMetricsF(fontOf(size)), QFontMetricsF(deltaFont()), record, *sizeDelta);
    return widthOfText(QFontMetricsF(fontOf(column)), textOf(record, column));
}

QFont BuildHistoryTableModel::deltaFont() {
    return HistoryStyle::font(10.5, QFont::Medium, true);
}

int BuildHistoryTableModel::widthOfSize(const QFontMetricsF &sizeMetrics, const QFontMetricsF &deltaMetrics,
                                        const BuildRecord &record, qint64 sizeDelta) {
    const HistoryStyle::DeltaParts parts = HistoryStyle::deltaParts(sizeDelta);
    const double width = sizeMetrics.horizontalAdvance(textOf(record, size)) + 6 +
                         deltaMetrics.horizontalAdvance(parts.text) +
                         (parts.symbol.isEmpty() ? 0 : std::ceil(deltaMetrics.height() * 0.6) + 2);
    return int(std::ceil(width)) + 2 * cellMargin + 1;
}

QVariant BuildHistoryTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const BuildRecord &r = *at(index.row()).record;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == result || column == size ? QVariant() : QVariant(cellText(index.row(), column));
    case RecordIdRole:
        return r.id;
    case SizeDeltaRole: {
        const std::optional<qint64> &delta = at(index.row()).sizeDelta;
        return delta ? QVariant(*delta) : QVariant();
    }
    case Qt::AccessibleTextRole:
        return cellText(index.row(), column);
    case Qt::ToolTipRole:
        if (column == result)
            return (r.result == BuildRecord::Result::failed && !r.error.isEmpty() ? r.error.text() : r.resultLabel())
                .toHtmlEscaped();
        if (column == project || column == variantMethod || column == fileName)
            return cellText(index.row(), column).toHtmlEscaped();
        return {};
    case Qt::FontRole:
        return column == result || column == size ? QVariant() : QVariant(fontOf(column));
    case Qt::ForegroundRole:
        // Asked of every cell painted: only the columns whose colour follows their text make it
        // (the start time's would be a date formatted again for nothing).
        switch (column) {
        case project:
        case variantMethod:
        case version:
            return cellText(index.row(), column) == dash ? HistoryStyle::textTertiary() : HistoryStyle::textPrimary();
        case started:
            return HistoryStyle::textSecondary();
        case duration:
            return r.duration ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary();
        case fileName:
            return cellText(index.row(), column) == dash ? HistoryStyle::textTertiary() : HistoryStyle::textSecondary();
        default:
            return {};
        }
    default:
        return {};
    }
}

void BuildHistoryTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    m_text.paint(painter, cell);
    const BuildHistoryRow *row = BuildHistoryTableModel::rowAt(index);
    if (!row) return;
    const BuildRecord &r = *row->record;
    const QRect area = option.rect.adjusted(BuildHistoryTableModel::cellMargin, 0, -BuildHistoryTableModel::cellMargin, 0);
    if (index.column() == BuildHistoryTableModel::result) {
        const QString text = HistoryBadge::text(r.result);
        const QSize size = VeskBadge::sizeFor(text);
        VeskBadge::paint(*painter, QPointF(area.left(), area.center().y() - size.height() / 2), text,
                         HistoryBadge::tone(r.result));
        return;
    }
    if (index.column() != BuildHistoryTableModel::size)
        return;
    // The size, then its change when one is known and not zero: growth in the danger colour.
    painter->save();
    const QFont sizeFont = BuildHistoryTableModel::fontOf(BuildHistoryTableModel::size);
    const QString sizeText = BuildHistoryTableModel::textOf(r, index.column());
    painter->setFont(sizeFont);
    painter->setPen(r.artifactSize ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary());
    const int sizeWidth = QFontMetrics(sizeFont).horizontalAdvance(sizeText);
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, sizeText);
    const QVariant delta = index.data(BuildHistoryTableModel::SizeDeltaRole);
    if (delta.isValid() && delta.toLongLong() != 0) {
        const qint64 change = delta.toLongLong();
        const QFont deltaFont = BuildHistoryTableModel::deltaFont();
        const QColor color = change > 0 ? HistoryStyle::danger() : HistoryStyle::textTertiary();
        const HistoryStyle::DeltaParts parts = HistoryStyle::deltaParts(change);
        const QFontMetricsF metrics(deltaFont);
        double x = area.left() + sizeWidth + 6;
        if (!parts.symbol.isEmpty()) {
            const double side = std::ceil(metrics.height() * 0.6);
            VeskSymbol::paint(*painter, parts.symbol, QRectF(x, area.center().y() - side / 2, side, side), color);
            x += side + 2;
        }
        painter->setFont(deltaFont);
        painter->setPen(color);
        const QRectF rest(x, area.top(), std::max(0.0, area.right() - x), area.height());
        painter->drawText(rest, Qt::AlignVCenter | Qt::AlignLeft, metrics.elidedText(parts.text, Qt::ElideRight, rest.width()));
    }
    painter->restore();
}

QSize BuildHistoryTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    const BuildHistoryRow *row = BuildHistoryTableModel::rowAt(index);
    if (!row) return hint;
    hint.setWidth(BuildHistoryTableModel::widthOf(*row->record, index.column(), row->sizeDelta));
    return hint;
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

BuildHistoryTable::BuildHistoryTable(QWidget *parent)
    : QTableView(parent), m_model(new BuildHistoryTableModel(this)), m_shown(new RowFilterProxy(this)) {
    m_shown->setSourceModel(m_model);
    m_shown->setTest([this](int row) { return row < int(m_isShown.size()) && m_isShown[size_t(row)]; });
    setModel(m_shown);
    setItemDelegate(new BuildHistoryTableDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move between the rows; Tab leaves the table for the next control.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideMiddle);
    setShowGrid(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setSortingEnabled(false);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(30);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(44);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_applying || !current.isValid())
            return;
        Q_EMIT recordSelected(current.data(BuildHistoryTableModel::RecordIdRole).toUuid());
    });
    restyle();
}

void BuildHistoryTable::setRecords(const QList<HistoryListing::Record> &records,
                                   const QHash<QUuid, qint64> &sizeDeltas, const QList<int> &shownRows) {
    QList<BuildHistoryRow> rows;
    rows.reserve(records.size());
    for (const HistoryListing::Record &record : records) {
        const auto delta = sizeDeltas.constFind(record->id);
        rows.append({record, delta == sizeDeltas.constEnd() ? std::nullopt : std::optional(*delta),
                     BuildHistoryTableModel::textOf(*record, BuildHistoryTableModel::started)});
    }
    // The rows that come are tested against the filter for the new list as they arrive.
    m_isShown = shownFlags(shownRows, int(rows.size()));
    m_applying = true;
    // The rows that went are taken out first: with the history full a finished build is one row
    // in at the top and the oldest out at the bottom, which laid over the list in one go would
    // replace every row.
    QSet<QUuid> listed;
    listed.reserve(rows.size());
    for (const BuildHistoryRow &row : std::as_const(rows))
        listed.insert(row.key());
    m_model->removeRowsWhere([&](const BuildHistoryRow &row) { return !listed.contains(row.key()); });
    m_model->setRows(std::move(rows));
    // Rows kept may have moved in or out of the filter.
    m_shown->refilter();
    m_applying = false;
}

std::vector<char> BuildHistoryTable::shownFlags(const QList<int> &rows, int count) {
    std::vector<char> shown(size_t(std::max(count, 0)), 0);
    for (const int row : rows)
        if (row >= 0 && row < count) shown[size_t(row)] = 1;
    return shown;
}

void BuildHistoryTable::showRows(const QList<int> &rows) {
    std::vector<char> shown = shownFlags(rows, m_model->rowCount());
    if (shown == m_isShown) return;
    m_isShown = std::move(shown);
    m_applying = true;
    m_shown->refilter();
    m_applying = false;
}

void BuildHistoryTable::select(const std::optional<QUuid> &selected) {
    const int source = selected ? m_model->rowOf(*selected) : -1;
    const QModelIndex index = source < 0 ? QModelIndex() : m_shown->mapFromSource(m_model->index(source, 0));
    if (index.isValid() && selectionModel()->isRowSelected(index.row(), {}) && currentIndex().row() == index.row())
        return;
    m_applying = true;
    if (index.isValid())
        selectRow(index.row());
    else
        clearSelection();
    m_applying = false;
}

void BuildHistoryTable::fitColumns() {
    ++m_measureStamp;
    // Made when a record needs measuring: most passes (a build added) find all but one known.
    std::optional<RowMeasurer> measurer;
    int measuredNow = 0;
    const QList<BuildHistoryRow> &measured = m_model->rows();
    // By place in measured: the worker measures its own share of the rows, not the GUI thread.
    QList<int> later;
    for (int at = 0; at < measured.size(); ++at) {
        const BuildHistoryRow &row = measured.at(at);
        auto known = m_measured.find(row.key());
        if (known != m_measured.end() && known->row == row) {
            known->stamp = m_measureStamp;
            continue;
        }
        // The store lists the newest first, as the table shows them: the rows in sight at the
        // top are measured now, so the first look is fitted; the rest would hold the screen.
        if (measuredNow >= measuredAtOnce) {
            later.append(at);
            continue;
        }
        ++measuredNow;
        if (!measurer)
            measurer.emplace();
        m_measured.insert(row.key(), {row, measurer->widths(*row.record, row.sizeDelta), m_measureStamp});
    }
    // Records no longer listed are forgotten.
    if (m_measured.size() != measured.size() - later.size())
        m_measured.removeIf([this](const auto &entry) { return entry.value().stamp != m_measureStamp; });
    // A newer pass, or another text size, makes a measurement still on its way stale.
    m_backgroundFit.invalidate();
    applyMeasuredWidths();
    if (later.isEmpty())
        return;
    const ResultGuard guard(this, m_backgroundFit);
    runOffThread([measurer = RowMeasurer(), rows = measured, later = std::move(later), stamp = m_measureStamp]() mutable {
        QList<MeasuredRow> measuredRows;
        measuredRows.reserve(later.size());
        for (const int at : std::as_const(later)) {
            const BuildHistoryRow &row = rows.at(at);
            measuredRows.append({row, measurer.widths(*row.record, row.sizeDelta), stamp});
        }
        return measuredRows;
    }).then(this, [this, guard](const Outcome<QList<MeasuredRow>> &rows) {
        if (!guard.stillCurrent() || !rows)
            return;
        for (const MeasuredRow &row : rows.value())
            m_measured.insert(row.row.key(), row);
        applyMeasuredWidths();
    });
}

void BuildHistoryTable::applyMeasuredWidths() {
    using Model = BuildHistoryTableModel;
    const double s = VeskTextScale::factor();
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(VeskTextScale::scaledHeight(44));
    // Minimum widths of the columns, scaled; the content decides above them.
    const double minimum[] = {44, 140, 90, 80, 118, 50, 100, 140};
    RowWidths widths{};
    for (int column = 0; column < Model::columnCount_; ++column)
        widths[size_t(column)] = std::max(int(std::ceil(minimum[column] * s)), header->sectionSizeHint(column));
    for (const MeasuredRow &row : std::as_const(m_measured))
        for (int column = 0; column < Model::columnCount_; ++column)
            widths[size_t(column)] = std::max(widths[size_t(column)], row.widths[size_t(column)]);
    // Long titles elide in the middle past a bound; the file name takes what is left.
    widths[Model::project] = std::min(widths[Model::project],
                                      std::max(int(std::ceil(260 * s)), header->sectionSizeHint(Model::project)));
    widths[Model::variantMethod] = std::min(widths[Model::variantMethod],
                                            std::max(int(std::ceil(240 * s)), header->sectionSizeHint(Model::variantMethod)));
    // File names elide in the middle past a bound; below it the column fits them whole.
    m_fileNameWidth = std::min(widths[Model::fileName],
                               std::max(int(std::ceil(260 * s)), header->sectionSizeHint(Model::fileName)));
    for (int column = 0; column < Model::columnCount_ - 1; ++column)
        if (header->sectionSize(column) != widths[size_t(column)])
            header->resizeSection(column, widths[size_t(column)]);
    fillLastColumn();
}

void BuildHistoryTable::fillLastColumn() {
    // The file name takes the rest of the width, or its own width when that is more: then the
    // table scrolls sideways instead of cutting a column.
    QHeaderView *header = horizontalHeader();
    int used = 0;
    for (int column = 0; column < BuildHistoryTableModel::fileName; ++column)
        used += header->sectionSize(column);
    header->resizeSection(BuildHistoryTableModel::fileName, std::max(viewport()->width() - used, m_fileNameWidth));
}

void BuildHistoryTable::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    fillLastColumn();
}

void BuildHistoryTable::restyle() {
    // Widths measured at another text size no longer hold, nor those still being measured.
    m_measured.clear();
    m_backgroundFit.invalidate();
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
