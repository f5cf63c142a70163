#include "storeediting/views/StoreHomePage.h"

#include "storeediting/views/StoreListingParts.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Two cards of at least this width, and of the width their lines need, stand side by side;
// below it they are stacked.
constexpr int homeCardMinimumWidth = 380;
constexpr int homeCardSpacing = 16;
constexpr int homeSide = 22;
constexpr int homeActivityWidth = 380;

// The activity column: the surface colour with a hairline over its leading edge. It keeps its
// width, widened only where its header (a title and a switch) needs more in a longer language or
// at a larger text size.
class HomeActivityColumn : public QWidget {
public:
    HomeActivityColumn() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override {
        const QSize inside = layout() ? layout()->minimumSize() : QSize();
        return {qMax(homeActivityWidth, inside.width()), inside.height()};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), VeskPalette::surface());
        p.fillRect(QRect(0, 0, 1, height()), VeskPalette::resolve(VeskColor::hairline));
    }
};

} // namespace

StoreHomeSource::~StoreHomeSource() = default;

StoreHomePage::StoreHomePage(std::unique_ptr<StoreHomeSource> source, QWidget *parent)
    : QWidget(parent), m_source(std::move(source)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_main = new QWidget;
    m_mainColumn = new QVBoxLayout(m_main);
    m_mainColumn->setContentsMargins(homeSide, 0, homeSide, 22);
    m_mainColumn->setSpacing(16);
    m_mainColumn->addStretch(1);
    row->addWidget(storePageScroll(m_main), 1);
    m_main->installEventFilter(this);

    auto *activity = new HomeActivityColumn;
    auto *column = new QVBoxLayout(activity);
    column->setContentsMargins(18, 4, 18, 0);
    column->setSpacing(10);
    m_activityHeader = new QHBoxLayout;
    m_activityHeader->addWidget(new VeskLabel(tr("활동"), 14, QFont::DemiBold, VeskColor::ink));
    m_activityHeader->addStretch(1);
    column->addLayout(m_activityHeader);
    auto *list = new QWidget;
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    m_activityRows = new QVBoxLayout;
    m_activityRows->setSpacing(0);
    listColumn->addLayout(m_activityRows);
    listColumn->addStretch(1);
    column->addWidget(storePageScroll(list), 1);
    row->addWidget(activity);

    m_source->attach(this);
    m_source->build(*this);
}

StoreHomePage::~StoreHomePage() = default;

VeskSurface *StoreHomePage::card() { return new VeskSurface(QMargins(20, 18, 20, 18), 14); }

void StoreHomePage::addToMain(QWidget *part) { m_mainColumn->insertWidget(m_mainColumn->count() - 1, part); }

QWidget *StoreHomePage::addCards(QWidget *first, QWidget *second) {
    auto *holder = new QWidget;
    m_cards = new QBoxLayout(QBoxLayout::TopToBottom, holder);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(homeCardSpacing);
    m_cards->addWidget(first, 1, Qt::AlignTop);
    m_cards->addWidget(second, 1, Qt::AlignTop);
    addToMain(holder);
    placeCards();
    return holder;
}

void StoreHomePage::addToActivityHeader(QWidget *trailing) { m_activityHeader->addWidget(trailing); }

void StoreHomePage::showActivity(const QList<QWidget *> &rows) {
    LayoutEmptying::empty(m_activityRows, LayoutEmptying::Disposal::now);
    if (rows.isEmpty()) {
        m_activityRows->addWidget(new VeskLabel(tr("아직 기록이 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary));
        return;
    }
    for (QWidget *row : rows)
        m_activityRows->addWidget(row);
}

void StoreHomePage::placeCards() {
    if (!m_cards) return;
    // The room the scroll area shows, not the column's width: side by side cards wider than the
    // view would widen the column and so keep themselves side by side.
    const QWidget *view = m_main->parentWidget() ? m_main->parentWidget() : m_main;
    const int gridWidth = view->width() - 2 * homeSide;
    // Side by side each card gets half the width: enough only where neither card has to cut a
    // line for it, nor go below its own minimum (a longer language or a larger text size stacks
    // them sooner).
    int needed = homeCardMinimumWidth;
    for (int i = 0; i < m_cards->count(); ++i)
        if (const QWidget *card = m_cards->itemAt(i)->widget())
            needed = std::max({needed, card->sizeHint().width(), card->minimumSizeHint().width()});
    m_sideBySide = gridWidth >= 2 * needed + homeCardSpacing;
    m_cards->setDirection(m_sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool StoreHomePage::eventFilter(QObject *watched, QEvent *event) {
    // The main column's own width decides, after the scroll area has given it; a change of the
    // cards' content (a restyle, a new check, the text size) may change what they need.
    if (watched == m_main && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) placeCards();
    return QWidget::eventFilter(watched, event);
}

StoreActivityRow::StoreActivityRow(VeskTint dot, const QList<QWidget *> &texts, QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 9, 0, 9);
    row->setSpacing(10);
    // The dot sits level with the first line of text.
    auto *dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, 5, 0, 0);
    dotColumn->addWidget(new StoreDot(dot, 8));
    dotColumn->addStretch(1);
    row->addLayout(dotColumn);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    for (QWidget *text : texts)
        column->addWidget(text);
    row->addLayout(column, 1);
}

void StoreActivityRow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), VeskPalette::resolve(VeskColor::hairline));
}
