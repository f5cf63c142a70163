#include "dependencies/views/DependencyTable.h"

#include "ui/CellText.h"

#include "kit/KitText.h"
#include "kit/RowFilterProxy.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskRowList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <cmath>

namespace {

struct DependencyTableTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyListView)
};

constexpr double tableButtonHeight = 22;
constexpr int remarksMargin = 4;

QString tableUpdateText() {
    return DependencyTableTexts::tr("업데이트");
}
QString tableUpdateSymbol() {
    return QStringLiteral("arrow.up.circle");
}

QFont cellFont(const DependencyListView::Cell &cell) {
    return VeskFont::scaled(cell.points, cell.weight, cell.monospaced);
}

} // namespace

DependencyTableModel::DependencyTableModel(QObject *parent)
    : LazyKeyedTableModel(
          columnCount_, [](const DependencyTableEntry &entry) { return entry.id; },
          [this](const DependencyTableEntry &entry) {
              DependencyTableRow row = word ? word(entry.dependency) : DependencyTableRow{};
              row.id = entry.id;
              return row;
          },
          parent) {}

void DependencyTableModel::setTitles(const QStringList &titles) {
    if (titles == m_titles) return;
    m_titles = titles;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

QVariant DependencyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_titles.size())
        return {};
    return m_titles.at(section);
}

QVariant DependencyTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount_) return {};
    const DependencyTableRow &row = worded(index.row());
    const DependencyListView::Cell &cell = row.cells[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case Qt::FontRole:
        return cellFont(cell);
    case Qt::ForegroundRole:
        return VeskPalette::resolve(cell.color);
    case Qt::ToolTipRole:
        return cell.help.isEmpty() ? QVariant() : QVariant(KitText::toolTipText(cell.help));
    case Qt::DecorationRole: {
        if (!cell.icon) return {};
        const int tone = int(*cell.icon);
        auto icon = m_icons.find(tone);
        if (icon == m_icons.end()) {
            const qreal ratio = qApp->devicePixelRatio();
            QPixmap pixmap(QSize(13, 13) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            VeskStatusIcon::paint(painter, QRectF(0, 0, 13, 13), *cell.icon);
            painter.end();
            icon = m_icons.insert(tone, QIcon(pixmap));
        }
        return *icon;
    }
    case DependencyIdRole:
        return row.id;
    case UrlRole:
        return row.url ? QVariant(*row.url) : QVariant();
    default:
        return {};
    }
}

QRectF DependencyTableDelegate::buttonRect(const QRect &cell, const DependencyTableRow &row) {
    if (!row.offersUpdate) return {};
    // While it updates the button holds only the loading mark, at least 40 wide.
    QSize size = row.updating ? VeskOutlineButton::sizeFor(QString(), QString(), tableButtonHeight)
                              : VeskOutlineButton::sizeFor(tableUpdateText(), tableUpdateSymbol(), tableButtonHeight);
    if (row.updating) size.setWidth(std::max(size.width(), 40));
    const double x = cell.right() + 1 - remarksMargin - size.width();
    return {x, std::round(cell.center().y() + 0.5 - size.height() / 2.0), double(size.width()), double(size.height())};
}

void DependencyTableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A library's name is the project's to choose: the style measures and draws what a line shows.
    CellText::cutForLine(option);
}

void DependencyTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const {
    const DependencyTableRow *row = DependencyTableModel::wordedAt(index);
    if (!row || index.column() != DependencyTableModel::remarksColumn || !row->offersUpdate)
        return QStyledItemDelegate::paint(painter, option, index);
    // The remark beside the row's own update button.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    const QRectF button = buttonRect(option.rect, *row);
    const DependencyListView::Cell &remarks = row->cells[DependencyTableModel::remarksColumn];
    const QRectF text(option.rect.left() + remarksMargin, option.rect.top(),
                      std::max(0.0, button.left() - 8 - option.rect.left() - remarksMargin), option.rect.height());
    VeskRowPaint::line(*painter, text, remarks.text, cellFont(remarks), VeskPalette::resolve(remarks.color));
    VeskOutlineButton::paint(*painter, button, row->updating ? QString() : tableUpdateText(),
                             row->updating ? QString() : tableUpdateSymbol(), row->updateEnabled);
}

bool DependencyTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) {
    const DependencyTableRow *row = DependencyTableModel::wordedAt(index);
    if (row && index.column() == DependencyTableModel::remarksColumn && row->offersUpdate &&
        buttonRect(option.rect, *row).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), KitText::toolTipText(row->updateHelp), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

DependencyTable::DependencyTable(QWidget *parent)
    : QTreeView(parent), m_model(new DependencyTableModel(this)), m_filter(new RowFilterProxy(this)) {
    m_filter->setSourceModel(m_model);
    setModel(m_filter);
    setItemDelegate(new DependencyTableDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setTextElideMode(Qt::ElideMiddle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_applying) return;
        emit currentIDChanged(current.isValid() ? std::optional<QString>(m_model->sourceAt(sourceRow(current)).id)
                                                : std::nullopt);
    });
}

int DependencyTable::sourceRow(const QModelIndex &index) const {
    return m_filter->mapToSource(index).row();
}

QModelIndex DependencyTable::shownIndex(int row, int column) const {
    return row < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(row, column));
}

void DependencyTable::setRows(QList<DependencyTableEntry> rows) {
    m_applying = true;
    m_model->setSources(std::move(rows));
    m_applying = false;
    showUpdatingMark();
}

void DependencyTable::setShown(std::optional<QSet<QString>> shown) {
    if (shown == m_shown) return;
    m_applying = true;
    m_shown = std::move(shown);
    m_filter->setTest(m_shown ? [this](int row) { return m_shown->contains(m_model->sourceAt(row).id); }
                              : std::function<bool(int)>());
    m_applying = false;
    showUpdatingMark();
}

void DependencyTable::setCurrentID(const std::optional<QString> &id) {
    const QModelIndex index = shownIndex(id ? m_model->rowOf(*id) : -1, 0);
    if (index == currentIndex() && (!index.isValid() || selectionModel()->isRowSelected(index.row(), {}))) return;
    m_applying = true;
    if (index.isValid())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->clear();
    m_applying = false;
}

QRect DependencyTable::updateButtonRect(const QString &id) const {
    const int row = m_model->rowOf(id);
    const QModelIndex index = shownIndex(row, DependencyTableModel::remarksColumn);
    if (!index.isValid()) return {};
    const QRect cell = visualRect(index);
    return DependencyTableDelegate::buttonRect(cell, m_model->worded(row)).toAlignedRect();
}

void DependencyTable::showUpdatingMark() {
    // One row at a time updates: its button holds the kit's loading mark, a widget over that
    // one cell, which moves with it as the table scrolls.
    int updating = -1;
    for (int row = 0; row < m_model->rowCount() && updating < 0; ++row)
        if (m_model->sourceAt(row).updating) updating = row;
    const QModelIndex index = shownIndex(updating, DependencyTableModel::remarksColumn);
    if (index == m_markedIndex && (m_mark != nullptr) == index.isValid()) return;
    if (m_markedIndex.isValid()) setIndexWidget(m_markedIndex, nullptr);
    m_markedIndex = index;
    if (!index.isValid()) return;
    auto *mark = new QWidget;
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(mark);
    layout->setContentsMargins(0, 0, remarksMargin, 0);
    layout->addStretch(1);
    auto *slot = new QWidget(mark);
    const QSize size =
        DependencyTableDelegate::buttonRect(QRect(0, 0, 100, 30), m_model->worded(updating)).size().toSize();
    slot->setFixedSize(size);
    auto *inside = new QHBoxLayout(slot);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(
        new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, slot), 0,
        Qt::AlignCenter);
    layout->addWidget(slot, 0, Qt::AlignVCenter);
    setIndexWidget(index, mark);
    m_mark = mark;
}

void DependencyTable::mousePressEvent(QMouseEvent *event) {
    m_pressedButton = QPersistentModelIndex();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == DependencyTableModel::remarksColumn) {
        const DependencyTableRow &row = m_model->worded(sourceRow(index));
        if (row.offersUpdate &&
            DependencyTableDelegate::buttonRect(visualRect(index), row).contains(event->position())) {
            // A press on the button picks no row.
            m_pressedButton = index;
            return event->accept();
        }
    }
    QTreeView::mousePressEvent(event);
}

void DependencyTable::mouseReleaseEvent(QMouseEvent *event) {
    const QPersistentModelIndex pressed = m_pressedButton;
    m_pressedButton = QPersistentModelIndex();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (pressed.isValid()) {
        event->accept();
        if (index != pressed || event->button() != Qt::LeftButton) return;
        const DependencyTableRow &row = m_model->worded(sourceRow(index));
        if (row.offersUpdate && row.updateEnabled && !row.updating &&
            DependencyTableDelegate::buttonRect(visualRect(index), row).contains(event->position()))
            emit updateClicked(row.id);
        return;
    }
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == DependencyTableModel::locationColumn)
        if (const std::optional<QUrl> &url = m_model->worded(sourceRow(index)).url; url && url->isValid())
            emit locationClicked(*url);
}
