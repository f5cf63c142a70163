#include "screens/PlayScreens.h"

#include "playlisting/PlayStoreControllerRig.h"
#include "playlisting/views/PlayStoreImagesSource.h"
#include "playlisting/views/PlayStorePlan.h"
#include "storeimages/StorePreviewImages.h"

#include <QCoreApplication>

using ScreenRig::Shown;

namespace PlayScreens {

namespace {

const QString koKR = QStringLiteral("ko-KR");

// The listing of two languages with phone screenshots and a feature graphic in ko-KR, read.
std::shared_ptr<ControllerRig> readListing() {
    auto rig = std::make_shared<ControllerRig>();
    rig->console.api.images[koKR][QStringLiteral("phoneScreenshots")] =
        consoleImagesOf({"a", "b", "c"}).value(QLatin1String("images")).toArray();
    rig->console.api.images[koKR][QStringLiteral("featureGraphic")] =
        consoleImagesOf({"f"}).value(QLatin1String("images")).toArray();
    rig->load();
    return rig;
}

} // namespace

Shown images(StoreImagesPage::Mode mode) {
    Shown shown;
    std::shared_ptr<ControllerRig> rig = readListing();
    PlayStoreReleaseController &c = rig->c();
    c.images().setImageType(PlayStoreImageType::phoneScreenshots);
    rig->addImage(koKR, PlayStoreImageType::phoneScreenshots, "home-screen-new-layout-with-a-very-long-name.png");
    SyncWait::run(c.images().reupload(PlayStoreImageItem::remote(QStringLiteral("b")), rig->png(QStringLiteral("again.png")), koKR,
                             PlayStoreImageType::phoneScreenshots));
    shown.keep = rig;
    std::unique_ptr<StoreImagesPage> section(PlayStoreImagesSource::makePage(c.parts(), StorePreviewImages::shared()));
    section->setMode(mode);
    section->setSelectedIndex(1);
    section->resize(ScreenRig::mainWindowSize);
    section->show();
    shown.windows.push_back(std::move(section));
    return shown;
}

Shown imagesEmpty() {
    Shown shown;
    std::shared_ptr<ControllerRig> rig = readListing();
    rig->c().drafts().setSelectedLanguage(QStringLiteral("en-US"));
    rig->c().images().setImageType(PlayStoreImageType::featureGraphic);
    shown.keep = rig;
    std::unique_ptr<StoreImagesPage> section(PlayStoreImagesSource::makePage(rig->c().parts(), StorePreviewImages::shared()));
    section->resize(ScreenRig::mainWindowSize);
    section->show();
    shown.windows.push_back(std::move(section));
    return shown;
}

Shown planPanel() {
    Shown shown;
    std::shared_ptr<ControllerRig> rig = readListing();
    PlayStoreReleaseController &c = rig->c();
    c.drafts().replaceText(QStringLiteral("데모 앱 — 새 이름"), koKR, PlayStoreField::title);
    c.drafts().replaceText(QStringLiteral("새 기능을 소개합니다.\n사진을 더 빠르게 정리하고, 친구와 앨범을 나눌 수 있습니다."), koKR,
                  PlayStoreField::fullDescription);
    c.drafts().addLanguage(QStringLiteral("fr-FR"), koKR);
    rig->addImage(koKR, PlayStoreImageType::phoneScreenshots, "new-screen.png");
    c.images().removeImage(PlayStoreImageItem::remote(QStringLiteral("a")), koKR, PlayStoreImageType::phoneScreenshots);
    shown.keep = rig;
    std::unique_ptr<StorePlanPanel> panel(
        PlayStorePlan::makePanel(c.parts(), StorePreviewImages::shared(), std::function<void()>{}, std::function<void()>{}));
    panel->resize(648, 1000);
    panel->show();
    shown.windows.push_back(std::move(panel));
    return shown;
}

} // namespace PlayScreens
