#pragma once

#include "play/PlayStoreModel.h"
#include "play/PlayStoreSync.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "playlisting/views/PlayStorePlan.h"
#include "playlisting/views/PlayStoreReleaseActions.h"
#include "storeediting/views/StorePlanPopover.h"
#include "storeimages/views/ImageFitSheet.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <memory>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class StorePreviewImages;
class Timers;
class VeskDialog;

// What the Google Play page asks before it changes anything on Google Play or throws work away,
// and the sheets it drives: the answers to its sections' action requests, the save-and-review,
// release and discard confirmations, the apply button with its plan popover, and the image-fit
// sheet of the controller's fit batch. Nothing that cannot be undone starts while another action
// runs, and none of it answers to Return.
class PlayStoreReleasePrompts : public QObject {
    Q_OBJECT
public:
    PlayStoreReleasePrompts(const PlayStoreReleaseParts &parts, StorePreviewImages &images, QWidget *page);

    // The timers the delayed steps run on; Qt's unless a test hands others.
    void setTimers(std::shared_ptr<Timers> timers);

    // The header's apply button: "변경 없음" or "적용할 변경 N"; ⌘S does the same.
    QWidget *makeApplyButton(QWidget *parent);
    QAbstractButton *applyButton() const { return m_apply; }
    void openApplyPanel();
    void closeApplyPanel();
    StorePlanPanel *planPanel() const;

    // A section's or the plan's request.
    void handle(PlayStoreReleaseAction action);
    void confirmSaveAndReview();
    void confirmRelease(const PlayStoreReleaseDraft &draft);
    void confirmDiscard();

    static QString saveAndReviewMessage(const std::optional<PlayStoreSync::Plan> &plan);
    static QString releaseMessage(const std::optional<PlayStoreReleaseDraft> &draft);

    VeskDialog *openDialog() const { return m_dialog; }
    const std::optional<PlayStoreReleaseDraft> &pendingRelease() const { return m_pendingRelease; }
    ImageFitSheet *fitSheet() const { return m_fitSheet; }

private:
    void present(VeskDialog *dialog);
    void refreshApplyButton();
    void refreshFitSheet();

    PlayStoreReleaseParts m_parts;
    StorePreviewImages &m_images;
    QWidget *m_page;
    std::shared_ptr<Timers> m_timers;
    QPointer<QHBoxLayout> m_applyHolder;
    QPointer<QAbstractButton> m_apply;
    int m_applyCount = -1;
    QPointer<StorePlanPopover> m_popover;
    QPointer<StorePlanPanel> m_panel;
    QPointer<VeskDialog> m_dialog;
    std::optional<PlayStoreReleaseDraft> m_pendingRelease;
    QPointer<ImageFitSheet> m_fitSheet;
    std::optional<QUuid> m_fitShown;
};
