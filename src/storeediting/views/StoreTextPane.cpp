#include "storeediting/views/StoreTextPane.h"

#include "ui/VeskStyle.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// From this width one language's editors stand in two columns.
constexpr int twoColumnWidth = 900;
constexpr int sideMargin = 22;
// The gap between the two columns of one language's editors.
constexpr int columnGap = 18;

} // namespace

StoreTextPane::StoreTextPane(QWidget *fieldChooser, Look look, QWidget *parent) : QWidget(parent), m_look(look) {
    m_batches = new StoreBatches(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, 0, sideMargin, 0);
    column->setSpacing(10);
    m_notices = new QVBoxLayout;
    m_notices->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_notices);
    m_modes = new QStackedWidget;
    column->addWidget(m_modes, 1);

    m_byLanguage = storeLanguageColumns();
    m_modes->addWidget(storePageScroll(m_byLanguage.content, m_look.languageScroll));

    auto *fieldPage = new QWidget;
    auto *fieldColumn = new QVBoxLayout(fieldPage);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(12);
    fieldColumn->addWidget(fieldChooser, 0, Qt::AlignLeft);
    auto *gridContent = new QWidget;
    m_grid = storeEditorGrid(gridContent);
    m_gridLength = new StoreGridLength(m_grid);
    fieldColumn->addWidget(storePageScroll(gridContent, Qt::ScrollBarAlwaysOn), 1);
    m_modes->addWidget(fieldPage);
    // A new text size changes what the editors' headings need; they take their fonts in the same
    // round, so the columns are decided once it is over.
    VeskStyle::followTextSize(this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_shown == Shown::language && fitsTwoColumns() != m_twoColumns)
                    place();
            },
            Qt::QueuedConnection);
    });
}

void StoreTextPane::retireEditors() {
    m_gridLength->hold();
    for (QWidget *editor : std::as_const(m_editors))
        m_batches->retire(editor);
    m_editors.clear();
    m_batches->stop();
    m_twoColumns = false;
    m_gridColumns = 0;
}

void StoreTextPane::showLanguage(QList<QWidget *> editors, QWidget *alone, std::function<void(bool wide)> fitAlone) {
    retireEditors();
    m_gridLength->release();
    m_shown = Shown::language;
    m_editors = std::move(editors);
    m_alone = alone;
    m_fitAlone = std::move(fitAlone);
    m_modes->setCurrentIndex(0);
    place();
}

void StoreTextPane::showField(const QList<std::function<QWidget *()>> &pieces, std::function<int(int width)> columnsAt) {
    retireEditors();
    m_shown = Shown::field;
    m_alone = nullptr;
    m_fitAlone = {};
    m_columnsAt = std::move(columnsAt);
    m_modes->setCurrentIndex(1);
    QList<std::function<void()>> makers;
    makers.reserve(pieces.size());
    for (const std::function<QWidget *()> &piece : pieces)
        makers << [this, piece] { m_editors << piece(); };
    m_batches->start(
        makers, editorsAtOnce, editorsPerTurn, [this] { m_gridLength->place([this] { place(); }); },
        [this] { m_gridLength->release(); });
}

void StoreTextPane::place() {
    if (m_shown == Shown::language) {
        const bool two = fitsTwoColumns();
        auto *left = static_cast<QVBoxLayout *>(m_byLanguage.left->layout());
        auto *right = static_cast<QVBoxLayout *>(m_byLanguage.right->layout());
        // Narrow: every editor in order. Wide: the one that stands alone on the right, the others
        // in order on the left.
        for (QWidget *editor : std::as_const(m_editors)) {
            left->removeWidget(editor);
            right->removeWidget(editor);
        }
        for (QWidget *editor : std::as_const(m_editors))
            (two && editor == m_alone ? right : left)->addWidget(editor);
        if (m_alone && m_fitAlone)
            m_fitAlone(two);
        for (QWidget *editor : std::as_const(m_editors))
            editor->show();
        m_byLanguage.right->setVisible(two);
        m_twoColumns = two;
        return;
    }
    if (m_shown == Shown::field) {
        const int columns = m_columnsAt(m_paneWidth);
        storeFillGrid(m_grid, m_editors, columns);
        m_gridColumns = columns;
    }
}

bool StoreTextPane::fitsTwoColumns() const {
    if (m_paneWidth < twoColumnWidth)
        return false;
    // In longer languages and at larger text an editor's heading can need more than half the pane:
    // then the editors stand in one column rather than run past the right edge.
    const auto *scroll = static_cast<const QScrollArea *>(m_modes->widget(0));
    const int bar = scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : scroll->verticalScrollBar()->sizeHint().width();
    const int column = (width() - 2 * sideMargin - bar - columnGap) / 2;
    return std::all_of(m_editors.cbegin(), m_editors.cend(),
                       [column](const QWidget *editor) { return editor->minimumSizeHint().width() <= column; });
}

void StoreTextPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_paneWidth = width() - (m_look.widthInsideMargins ? 2 * sideMargin : 0);
    if ((m_shown == Shown::language && fitsTwoColumns() != m_twoColumns)
        || (m_shown == Shown::field && m_columnsAt(m_paneWidth) != m_gridColumns))
        place();
}
