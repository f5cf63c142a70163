#include "screens/TestFlightFeedbackScreens.h"

#include "support/TestSupport.h"
#include "support/testflight/TestFlightFeedbackSamples.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFFeedbackDesk.h"
#include "testflight/TestFlightController.h"
#include "testflight/views/StoreTestFlightSection.h"
#include "testflight/views/TFFeedbackDetail.h"
#include "testflight/views/TFFeedbackPage.h"
#include "ui/VeskDialog.h"

namespace TestFlightFeedbackScreens {
namespace {
enum class Shown { crash, screenshots, empty, confirmation };

ScreenRig::Shown open(Shown kind) {
    ScreenRig::Shown shown;
    // The controllers outlive the section that draws them; it reads the fake when shown.
    auto world = std::make_shared<TestFlightWorld>();
    shown.keep = world;
    if (kind == Shown::empty) {
        world->fake.screenshotFeedback.clear();
        world->fake.crashFeedback.clear();
    } else {
        TestFlightFeedbackSamples::add(world->fake);
        world->defaults.setStringList(QStringLiteral("Dovenrik.testflight.seenFeedback.A1"), {QStringLiteral("FS1")});
    }
    TestFlightController *controller = world->controller.get();
    controller->setPage(TestFlightController::Page::feedback);
    auto section = std::make_unique<StoreTestFlightSection>(*world->store, *controller);
    section->resize(1280, 800);
    section->show();
    QWidget *window = section.get();
    const QString chosen = kind == Shown::crash ? QStringLiteral("FC2") : QStringLiteral("FS2-LONG-ID");
    shown.settled = [controller, window, kind, chosen] {
        if (!controller->loaded() || controller->isLoading()) return false;
        if (kind == Shown::empty) return true;
        if (controller->feedbackDesk().selectedFeedbackID() != chosen) controller->feedbackDesk().selectFeedback(chosen);
        auto *detail = window->findChild<TFFeedbackDetail *>();
        if (!detail) return false;
        if (kind == Shown::crash) return controller->feedbackDesk().crashLogs().contains(chosen);
        for (const TFFeedbackPicture *picture : detail->pictures())
            if (picture->state() == TFFeedbackPicture::State::loading) return false;
        return true;
    };
    shown.windows.push_back(std::move(section));
    if (kind == Shown::confirmation) {
        // The confirmation the detail's delete button opens, once the item it deletes is shown;
        // held here as a window of its own, as the check reads every window apart.
        if (!TestSupport::waitUntil(shown.settled, 30000)) qWarning() << "the feedback to delete never came";
        auto *detail = window->findChild<TFFeedbackDetail *>();
        if (detail && detail->deleteButton()) detail->deleteButton()->click();
        if (VeskDialog *dialog = detail ? detail->confirmation() : nullptr) {
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
            dialog->setParent(nullptr, dialog->windowFlags());
            dialog->show();
            shown.windows.push_back(std::unique_ptr<QWidget>(dialog));
        }
    }
    return shown;
}
} // namespace

ScreenRig::Shown crash() { return open(Shown::crash); }
ScreenRig::Shown screenshots() { return open(Shown::screenshots); }
ScreenRig::Shown empty() { return open(Shown::empty); }
ScreenRig::Shown deleteConfirmation() { return open(Shown::confirmation); }

} // namespace TestFlightFeedbackScreens
