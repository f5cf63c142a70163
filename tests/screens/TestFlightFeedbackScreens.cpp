#include "screens/TestFlightFeedbackScreens.h"

#include "support/testflight/TestFlightFeedbackSamples.h"
#include "support/testflight/TestFlightWorld.h"
#include "testflight/TFFeedbackDesk.h"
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
        auto dialog = std::make_unique<VeskDialog>(
            QStringLiteral("이 피드백을 지울까요?"), QStringLiteral("App Store Connect 에서도 사라집니다."), std::nullopt,
            QList<VeskDialogAction>{{QStringLiteral("피드백 삭제"), VeskDialogAction::Role::destructive, {}}});
        dialog->show();
        shown.windows.push_back(std::move(dialog));
    }
    return shown;
}
} // namespace

ScreenRig::Shown crash() { return open(Shown::crash); }
ScreenRig::Shown screenshots() { return open(Shown::screenshots); }
ScreenRig::Shown empty() { return open(Shown::empty); }
ScreenRig::Shown deleteConfirmation() { return open(Shown::confirmation); }

} // namespace TestFlightFeedbackScreens
