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

    m_emptyHolder = new QWidget(this);
    new QVBoxLayout(m_emptyHolder);
    m_emptyHolder->layout()->setContentsMargins(0, 0, 0, 0);
    addWidget(m_emptyHolder);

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
    setCurrentWidget(m_emptyHolder);
}

void StoreShotPages::showGrid() {
    setCurrentWidget(m_gridScroll);
}

void StoreShotPages::showGallery() {
    if (m_gallery) setCurrentWidget(m_gallery);
}
