// The sections of the App Store page that are built in their own files: the text section, the
// screenshot section, the TestFlight section and the plan panel, each made in one place.

#include "releaseeditor/views/StoreReleaseView.h"

#include "releaseeditor/views/StoreReleasePlan.h"
#include "releaseeditor/views/StoreScreenshotsSource.h"
#include "releaseeditor/views/StoreTextSection.h"
#include "store/StoreReleaseController.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StoreImagesPage.h"
#include "testflight/views/StoreTestFlightSection.h"

QWidget *StoreReleaseView::makeTextSection() {
    return new StoreTextSection(m_controller.parts());
}

QWidget *StoreReleaseView::makeScreenshotsSection() {
    return StoreScreenshotsSource::makePage(m_controller.parts(), StorePreviewImages::shared());
}

QWidget *StoreReleaseView::makeTestFlightSection() {
    return new StoreTestFlightSection(m_controller, *m_testFlight);
}

StorePlanPanel *StoreReleaseView::makePlanPanel() {
    return StoreReleasePlan::makePanel(m_controller.parts(), *m_testFlight, StorePreviewImages::shared());
}
