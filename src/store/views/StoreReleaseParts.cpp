// The sections of the App Store page that are built in their own files: the text section, the
// screenshot section, the TestFlight section and the plan panel, each made in one place.

#include "store/views/StoreReleaseView.h"

#include "store/views/StorePlanPanel.h"
#include "store/views/StoreScreenshotsSection.h"
#include "store/views/StoreTextSection.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskLabel.h"

#include <QVBoxLayout>

QWidget *StoreReleaseView::makeTextSection() { return new StoreTextSection(m_controller); }

QWidget *StoreReleaseView::makeScreenshotsSection() {
    return new StoreScreenshotsSection(m_controller, StorePreviewImages::shared());
}

QWidget *StoreReleaseView::makeTestFlightSection() {
    // The TestFlight pages are not in this build yet; the section says what it will hold.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(22, 8, 22, 22);
    auto *label = new VeskLabel(tr("TestFlight 빌드와 테스터를 관리하는 곳입니다."), 13, QFont::Normal, VeskColor::inkSecondary);
    label->setWrap(true);
    column->addWidget(label);
    column->addStretch(1);
    return page;
}

StorePlanPanel *StoreReleaseView::makePlanPanel() {
    return new StorePlanPanel(m_controller, *m_testFlight, StorePreviewImages::shared());
}
