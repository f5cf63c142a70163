#include "storeimages/views/StoreShotList.h"

#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskStyle.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// A press moves this far (in points) before it becomes a drag.
constexpr double shotDragThreshold = 4;
constexpr int shotGridSpacing = 18;

// The grid's flow. Whoever lays the grid out asks its layout, not the grid, how tall it is at a
// width; the flow's own answer would come from the tiles as they stand, sized for the width the
// grid had last, and a scroll area asking about the width with and without its bar then got two
// answers that sent it back and forth between them. This one is the grid's: the tiles as they
// will be at the width asked about.
class ShotGridFlow : public FlowLayout {
public:
    ShotGridFlow(std::function<int(int)> heightAt, QWidget *parent)
        : FlowLayout(shotGridSpacing, parent), m_heightAt(std::move(heightAt)) {}
    int heightForWidth(int width) const override { return m_heightAt(width); }

private:
    std::function<int(int)> m_heightAt;
};
} // namespace

StoreShotList::StoreShotList(Style style, StorePreviewImages &images, QWidget *parent)
    : QWidget(parent), m_style(style), m_images(images),
      m_token(QUuid::createUuid().toByteArray(QUuid::WithoutBraces)) {
    setAcceptDrops(true);
    if (style == Style::grid) {
        m_layout = new ShotGridFlow([this](int width) { return heightForWidth(width); }, this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    } else {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(10);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_layout = row;
    }
}

QString StoreShotList::mimeType() {
    return QStringLiteral("application/x-dovenrik-store-shot");
}

void StoreShotList::setEntries(const QList<StoreShotEntry> &entries, double aspect) {
    aspect = aspect > 0 ? aspect : 1.6;
    if (entries == m_entries && aspect == m_aspect && m_cells.size() == entries.size()) return;
    const bool sameShape = aspect == m_aspect;
    // A tile moved or changed by the keys is made again when its shot's facts changed: the keys
    // stay on the shot.
    std::optional<QString> focused;
    for (const Cell &cell : std::as_const(m_cells))
        if (cell.tile->hasFocus()) focused = cell.key;
    m_entries = entries;
    m_aspect = aspect;
    rebuild(sameShape);
    if (focused)
        if (StoreShotTile *now = tile(*focused); now && !now->hasFocus()) now->setFocus(Qt::OtherFocusReason);
}

QString StoreShotList::keysHelp() const {
    const QString earlier = QKeySequence(Qt::CTRL | Qt::Key_Left).toString(QKeySequence::NativeText);
    const QString later = QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText);
    const QString remove = QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText);
    const bool removes = m_removeShown && m_removeEnabled;
    if (m_canReorder && removes)
        return tr("순서 바꾸기: %1 · %2, 빼기: %3").arg(earlier, later, remove);
    if (m_canReorder)
        return tr("순서 바꾸기: %1 · %2").arg(earlier, later);
    if (removes)
        return tr("빼기: %1").arg(remove);
    return {};
}

bool StoreShotList::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress)
        for (const Cell &cell : std::as_const(m_cells))
            if (cell.tile == watched)
                return tileKey(cell.key, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        if (auto *shot = qobject_cast<StoreShotTile *>(watched)) shot->update();
    return QWidget::eventFilter(watched, event);
}

bool StoreShotList::tileKey(const QString &key, QKeyEvent *event) {
    const QStringList keys = shownKeys();
    const int at = int(keys.indexOf(key));
    if (at < 0 || m_reorder.isDragging()) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (step && modifiers == Qt::ControlModifier) {
        if (!m_canReorder) return true;
        const int to = at + (event->key() == Qt::Key_Right ? 1 : -1);
        if (to < 0 || to >= keys.size()) return true;
        // The shot shown large stays the same shot, as through a drag.
        int selected = m_selected;
        if (m_selected == at) selected = to;
        else if (m_selected == to) selected = at;
        m_selected = selected;
        emit dragEnded(StoreShotReorder::moved(keys, at, to), selected);
        return true;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && modifiers == Qt::NoModifier) {
        if (m_removeShown && m_removeEnabled) emit removeRequested(key);
        return true;
    }
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        emit tapped(at);
        return true;
    }
    return false;
}

void StoreShotList::setColumnCount(int columns) {
    m_columns = std::max(1, columns);
    resizeTiles();
}

void StoreShotList::setStripHeight(int height) {
    m_stripHeight = height;
    resizeTiles();
}

void StoreShotList::setCanReorder(bool canReorder) {
    m_canReorder = canReorder;
    restyleCells();
}

void StoreShotList::setRemoval(bool shown, bool enabled, std::function<QString(const StoreShotEntry &)> help) {
    const bool changed = shown != m_removeShown || enabled != m_removeEnabled || !m_removeHelp;
    m_removeShown = shown;
    m_removeEnabled = enabled;
    m_removeHelp = std::move(help);
    if (changed) rebuild();
}

void StoreShotList::setHelp(const QString &help) {
    m_help = help;
    restyleCells();
}

void StoreShotList::setSelectedIndex(int index) {
    m_selected = index;
    restyleCells();
}

QStringList StoreShotList::shownKeys() const {
    QStringList keys;
    for (const StoreShotEntry &entry : m_entries)
        keys << entry.key;
    return StoreShotReorder::ordered(keys, m_reorder.liveOrder());
}

QList<StoreShotTile *> StoreShotList::tiles() const {
    QList<StoreShotTile *> list;
    for (const QString &key : shownKeys())
        if (StoreShotTile *t = tile(key)) list << t;
    return list;
}

StoreShotTile *StoreShotList::tile(const QString &key) const {
    for (const Cell &cell : m_cells)
        if (cell.key == key) return cell.tile;
    return nullptr;
}

StoreShotRemoveButton *StoreShotList::removeButton(const QString &key) const {
    for (const Cell &cell : m_cells)
        if (cell.key == key) return cell.remove;
    return nullptr;
}

std::optional<QString> StoreShotList::keyAt(const QPoint &pos) const {
    for (const Cell &cell : m_cells)
        if (cell.widget->geometry().contains(pos)) return cell.key;
    return std::nullopt;
}

void StoreShotList::rebuild(bool keep) {
    QList<Cell> old = m_cells;
    m_cells.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        const StoreShotEntry &entry = m_entries.at(i);
        const auto same = std::find_if(old.begin(), old.end(), [&](const Cell &cell) {
            return keep && cell.key == entry.key && cell.tile->entry() == entry;
        });
        if (same != old.end()) {
            m_cells << *same;
            old.erase(same);
        } else {
            m_cells << makeCell(entry, i + 1);
        }
    }
    for (const Cell &cell : std::as_const(old)) LayoutEmptying::remove(m_layout, cell.widget, LayoutEmptying::Disposal::later);
    m_tilesUnsized = true;
    place();
    resizeTiles();
    restyleCells();
}

StoreShotList::Cell StoreShotList::makeCell(const StoreShotEntry &entry, int number) {
    Cell cell;
    cell.key = entry.key;
    cell.widget = new QWidget(this);
    auto *column = new QVBoxLayout(cell.widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    cell.tile = new StoreShotTile(entry, number, m_aspect, m_images, cell.widget);
    cell.tile->setFocusPolicy(Qt::StrongFocus);
    cell.tile->installEventFilter(this);
    column->addWidget(cell.tile);
    if (m_removeShown) {
        cell.remove = new StoreShotRemoveButton(m_style == Style::strip);
        cell.remove->setEnabled(m_removeEnabled);
        if (m_removeHelp) cell.remove->setToolTip(m_removeHelp(entry).toHtmlEscaped());
        const QString key = entry.key;
        connect(cell.remove, &QAbstractButton::clicked, this, [this, key] { emit removeRequested(key); });
        cell.tile->setCornerButton(cell.remove, m_style == Style::strip ? 5 : 7);
    }
    if (m_style == Style::grid) {
        cell.caption = new StoreShotCaption(entry, cell.widget);
        column->addWidget(cell.caption);
    }
    return cell;
}

// Lays the cells out in the order shown, numbered by their place.
void StoreShotList::place() {
    const QStringList keys = shownKeys();
    for (const Cell &cell : m_cells)
        m_layout->removeWidget(cell.widget);
    for (int i = 0; i < keys.size(); ++i) {
        for (const Cell &cell : m_cells) {
            if (cell.key != keys.at(i)) continue;
            m_layout->addWidget(cell.widget);
            cell.tile->setNumber(i + 1);
            cell.widget->show();
            break;
        }
    }
    m_layout->invalidate();
    m_layout->activate();
    updateGeometry();
}

int StoreShotList::gridWidth() const {
    return std::max(480, width());
}

// The columns asked for, fewer where the captions' tags (a large text size, a longer language)
// would not fit under a tile that narrow.
double StoreShotList::columnWidthFor(int width) const {
    const double full = std::max(480, width);
    int widestCaption = 0;
    for (const Cell &cell : m_cells)
        if (cell.caption) widestCaption = std::max(widestCaption, cell.caption->minimumSizeHint().width());
    const int fitting = int(std::floor((full + shotGridSpacing) / (widestCaption + shotGridSpacing)));
    const int columns = std::clamp(fitting, 1, m_columns);
    return (full - shotGridSpacing * (columns - 1)) / columns;
}

int StoreShotList::tileWidthFor(const Cell &cell, int width) const {
    const double full = std::max(480, width);
    const double height = columnWidthFor(width) / m_aspect;
    return int(std::floor(std::min(full, cell.tile->shownAspect() * height)));
}

// A portrait shot leaves its column room beside it: a caption wider than the tile takes that
// room, never more than the column.
int StoreShotList::cellWidthFor(const Cell &cell, int width) const {
    const int tile = tileWidthFor(cell, width);
    if (!cell.caption) return tile;
    const int column = int(std::floor(columnWidthFor(width)));
    return std::clamp(cell.caption->minimumSizeHint().width(), tile, std::max(tile, column));
}

void StoreShotList::resizeTiles() {
    m_resizingTiles = true;
    bool changed = false;
    if (m_style == Style::strip) {
        for (const Cell &cell : m_cells) {
            changed = changed || cell.tile->height() != m_stripHeight;
            cell.tile->setFixedTileHeight(m_stripHeight);
        }
    } else {
        for (const Cell &cell : m_cells) {
            const int width = tileWidthFor(cell, gridWidth());
            changed = changed || cell.widget->width() != cellWidthFor(cell, gridWidth()) || cell.tile->width() != width;
            cell.tile->setFixedTileWidth(width);
            cell.widget->setFixedWidth(cellWidthFor(cell, gridWidth()));
        }
    }
    m_resizingTiles = false;
    if (!changed && !m_tilesUnsized) return;
    m_tilesUnsized = false;
    m_layout->invalidate();
    updateGeometry();
}

void StoreShotList::restyleCells() {
    const QStringList keys = shownKeys();
    const std::optional<QString> dragged = m_reorder.draggingKey();
    const int selected = keys.isEmpty() ? -1 : std::clamp(m_selected, 0, int(keys.size()) - 1);
    const QString keysHelp = this->keysHelp();
    for (const Cell &cell : m_cells) {
        cell.widget->setToolTip(m_help.toHtmlEscaped());
        // Told to a screen reader with each setting, as it is: only a new text is set.
        if (cell.tile->accessibleDescription() != keysHelp) cell.tile->setAccessibleDescription(keysHelp);
        cell.tile->setDragged(dragged == cell.key);
        if (m_style != Style::strip) continue;
        const bool shown = keys.indexOf(cell.key) == selected;
        cell.tile->setRing(shown);
        const double opacity = shown || dragged == cell.key ? 1.0 : 0.6;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(cell.widget->graphicsEffect());
        if (opacity >= 1.0) {
            if (effect) cell.widget->setGraphicsEffect(nullptr);
        } else {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(cell.widget);
                cell.widget->setGraphicsEffect(effect);
            }
            effect->setOpacity(opacity);
        }
    }
}

bool StoreShotList::hasHeightForWidth() const {
    return m_style == Style::grid;
}

int StoreShotList::heightForWidth(int width) const {
    // The tiles' sizes at that width, not the ones they have now: a scroll area asks about the
    // width it would give with and without its scroll bar, and an answer from the tiles of the
    // other width made it and the grid pass two sizes back and forth without end.
    QList<QSize> sizes;
    for (int i = 0; i < m_layout->count(); ++i) {
        QWidget *widget = m_layout->itemAt(i)->widget();
        const auto cell =
            std::find_if(m_cells.cbegin(), m_cells.cend(), [widget](const Cell &c) { return c.widget == widget; });
        if (cell == m_cells.cend() || widget->isHidden()) {
            sizes << QSize(0, 0);
            continue;
        }
        const int tileWidth = tileWidthFor(*cell, width);
        const int below = widget->sizeHint().height() - cell->tile->height(); // the caption and its gap
        sizes << QSize(cellWidthFor(*cell, width), cell->tile->heightForTileWidth(tileWidth) + below);
    }
    return FlowLayout::arrange(sizes, width, shotGridSpacing).size.height();
}

QSize StoreShotList::sizeHint() const {
    return m_layout->sizeHint();
}

QSize StoreShotList::minimumSizeHint() const {
    if (m_style == Style::strip) return m_layout->minimumSize();
    return {0, 0};
}

void StoreShotList::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_style != Style::grid) return;
    // A resize that laying the tiles out caused is answered once that is over, never inside it.
    if (m_resizingTiles) {
        if (!m_resizeQueued) {
            m_resizeQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_resizeQueued = false;
                    resizeTiles();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    resizeTiles();
}

// ---- Clicks and drags -----------------------------------------------------------------------

void StoreShotList::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressKey = keyAt(event->position().toPoint());
    m_pressPos = event->position().toPoint();
    m_pressDragged = false;
    event->accept();
}

void StoreShotList::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressKey || m_pressDragged || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF travel = event->position() - QPointF(m_pressPos);
    if (std::hypot(travel.x(), travel.y()) <= shotDragThreshold) return;
    m_pressDragged = true; // from here on the release is no click, drag or not
    StoreShotTile *dragged = tile(*m_pressKey);
    if (!m_canReorder || !dragged) return;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(*m_pressKey));
    // The picture follows the pointer, held where it was grabbed.
    drag->setPixmap(dragged->grab());
    drag->setHotSpot(dragged->mapFrom(this, m_pressPos));
    const QPointer<StoreShotList> self(this);
    drag->exec(Qt::MoveAction);
    // A drop outside the list ends the drag too: the order is the one the pointer last made.
    if (self) finishDrag();
}

void StoreShotList::mouseReleaseEvent(QMouseEvent *event) {
    const std::optional<QString> key = m_pressKey;
    const bool dragged = m_pressDragged;
    m_pressKey.reset();
    m_pressDragged = false;
    if (!key || dragged || event->button() != Qt::LeftButton) return;
    const int index = int(shownKeys().indexOf(*key));
    if (index >= 0) emit tapped(index);
}

QMimeData *StoreShotList::dragData(const QString &key) const {
    auto *mime = new QMimeData;
    mime->setData(mimeType(), m_token + '\n' + key.toUtf8());
    return mime;
}

std::optional<QString> StoreShotList::draggedKeyOf(const QMimeData *mime) const {
    if (!mime || !mime->hasFormat(mimeType())) return std::nullopt;
    const QByteArray data = mime->data(mimeType());
    const qsizetype split = data.indexOf('\n');
    if (split < 0 || data.left(split) != m_token) return std::nullopt; // another list's shot
    return QString::fromUtf8(data.mid(split + 1));
}

void StoreShotList::dragEnterEvent(QDragEnterEvent *event) {
    const std::optional<QString> key = draggedKeyOf(event->mimeData());
    if (!key || !m_canReorder) return event->ignore(); // files go on to the drop area around
    if (!m_reorder.isDragging()) {
        QStringList keys;
        for (const StoreShotEntry &entry : m_entries)
            keys << entry.key;
        if (!m_reorder.begin(*key, keys, m_selected)) return event->ignore();
        restyleCells();
        emit dragStateChanged();
    }
    event->acceptProposedAction();
}

void StoreShotList::dragMoveEvent(QDragMoveEvent *event) {
    const std::optional<QString> key = draggedKeyOf(event->mimeData());
    if (!key || m_reorder.draggingKey() != key) return event->ignore();
    event->acceptProposedAction();
    const std::optional<QString> target = keyAt(event->position().toPoint());
    if (!target || !m_reorder.moveOnto(*target)) return;
    place();
    restyleCells();
}

void StoreShotList::dropEvent(QDropEvent *event) {
    const std::optional<QString> key = draggedKeyOf(event->mimeData());
    if (!key || m_reorder.draggingKey() != key) return event->ignore();
    event->acceptProposedAction();
    finishDrag();
}

void StoreShotList::finishDrag() {
    const std::optional<StoreShotReorder::Result> result = m_reorder.finish();
    if (!result) return;
    if (result->selected) m_selected = *result->selected;
    // The list in its old order until the owner hands over the new one.
    place();
    restyleCells();
    emit dragStateChanged();
    emit dragEnded(result->order, result->selected.value_or(-1));
}
