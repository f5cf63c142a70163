#include "storeimages/views/StoreShotPages.h"

#include "storeimages/views/StoreShotList.h"
#include "ui/ShellPage.h"

#include <QScrollArea>
#include <QVBoxLayout>

StoreShotPages::StoreShotPages(StorePreviewImages &images, int side, QWidget *parent) : QStackedWidget(parent) {
    connect(this, &QStackedWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < count(); ++i) {
            const auto policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            widget(i)->setSizePolicy(policy, policy);
        }
        updateGeometry();
    });

    // The empty frames, their note and the import offer outgrow a short window at large text
    // sizes: they scroll, as the grid does, instead of being pressed over each other.
    m_emptyScroll = new QScrollArea(this);
    m_emptyScroll->setWidgetResizable(true);
    m_emptyScroll->setFrameShape(QFrame::NoFrame);
    m_emptyScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyHolder = new QWidget;
    new QVBoxLayout(m_emptyHolder);
    m_emptyHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_emptyScroll->setWidget(m_emptyHolder);
    ShellPage::scrollUnderPageBottomBar(m_emptyScroll);
    m_emptyScroll->viewport()->setAutoFillBackground(false);
    m_emptyHolder->setAutoFillBackground(false);
    addWidget(m_emptyScroll);

    // Its bar comes when the grid's height at the width calls for it, and takes width from the
    // tiles, which then stand lower. The grid answers its height for any width asked, from the
    // tiles as they will be there, so the area finds the widest width that leaves the bar's room
    // when the tiles fit without it, and the bar never comes and goes under its own resize.
    m_gridScroll = new QScrollArea(this);
    m_gridScroll->setWidgetResizable(true);
    m_gridScroll->setFrameShape(QFrame::NoFrame);
    m_gridScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid = new StoreShotList(StoreShotList::Style::grid, images);
    auto *gridPage = new QWidget;
    auto *gridPadding = new QVBoxLayout(gridPage);
    // Room at the sides; the page adds the room at the bottom for the window's floating bars.
    gridPadding->setContentsMargins(side, 0, side, 0);
    gridPadding->addWidget(m_grid);
    gridPadding->addStretch(1);
    m_gridScroll->setWidget(gridPage);
    ShellPage::scrollUnderPageBottomBar(m_gridScroll);
    m_gridScroll->viewport()->setAutoFillBackground(false);
    gridPage->setAutoFillBackground(false);
    addWidget(m_gridScroll);
}

void StoreShotPages::addGallery(QWidget *gallery) {
    m_gallery = gallery;
    addWidget(gallery);
}

void StoreShotPages::showEmptyState(QWidget *empty) {
    if (m_empty) {
        // Deleted later: the button whose click led here may be inside it.
        m_emptyHolder->layout()->removeWidget(m_empty);
        m_empty->hide();
        m_empty->setParent(nullptr);
        m_empty->deleteLater();
    }
    m_empty = empty;
    m_emptyHolder->layout()->addWidget(empty);
    setCurrentWidget(m_emptyScroll);
}

void StoreShotPages::showGrid() {
    setCurrentWidget(m_gridScroll);
}

void StoreShotPages::showGallery() {
    if (m_gallery) setCurrentWidget(m_gallery);
}
