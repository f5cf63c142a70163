#include "playlisting/views/PlayStoreReleasePrompts.h"

#include "platform/Timers.h"
#include "play/PlayStoreHistory.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleasePublishing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayStorePlan.h"
#include "storeediting/LanguageChoice.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/views/ImageFitSheet.h"
#include "ui/VeskDialog.h"
#include "ui/VeskPrimitives.h"

#include <QHBoxLayout>
#include <QShortcut>

#include <chrono>

namespace {
constexpr std::chrono::milliseconds popoverGap{250};
} // namespace

// ---- Prompts ------------------------------------------------------------------------------------

PlayStoreReleasePrompts::PlayStoreReleasePrompts(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                                                 QWidget *page)
    : QObject(page), m_parts(parts), m_images(images), m_page(page), m_timers(Timers::system()) {
    const auto refresh = [this] {
        refreshApplyButton();
        refreshFitSheet();
    };
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, refresh);
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, refresh);
    connect(&m_parts.images, &PlayStoreReleaseImages::imagesChanged, this, refresh);
    connect(&m_parts.publishing, &PlayStoreReleasePublishing::publishingChanged, this, refresh);
    auto *save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, &PlayStoreReleasePrompts::openApplyPanel);
    refreshFitSheet();
}

void PlayStoreReleasePrompts::setTimers(std::shared_ptr<Timers> timers) {
    m_timers = std::move(timers);
}

StorePlanPanel *PlayStoreReleasePrompts::planPanel() const {
    return m_panel;
}

void PlayStoreReleasePrompts::handle(PlayStoreReleaseAction action) {
    switch (action) {
    case PlayStoreReleaseAction::saveAndReview:
        confirmSaveAndReview();
        break;
    case PlayStoreReleaseAction::tray:
        openApplyPanel();
        break;
    }
}

void PlayStoreReleasePrompts::present(VeskDialog *dialog) {
    // Two presentations never stand over each other.
    if (m_dialog) m_dialog->close();
    m_dialog = dialog;
}

QString PlayStoreReleasePrompts::saveAndReviewMessage(const std::optional<PlayStoreSync::Plan> &plan) {
    QStringList parts;
    if (plan) {
        if (!plan->newListings.isEmpty()) {
            QStringList names;
            for (const PlayStoreSync::NewListing &listing : plan->newListings) {
                const QString name = LanguageChoice::displayName(listing.language);
                names << (name.isEmpty() ? listing.language : name);
            }
            parts << tr("새 언어 %1").arg(names.join(QStringLiteral(", ")));
        }
        if (!plan->textChanges.isEmpty()) parts << tr("문구 %n개", nullptr, int(plan->textChanges.size()));
        if (!plan->imageChanges.isEmpty()) parts << tr("이미지 변경 %n종류", nullptr, int(plan->imageChanges.size()));
    }
    // Without a list of changes the sentence stands alone rather than after an empty one.
    if (parts.isEmpty())
        return tr(
            "저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 개요」 를 "
            "확인하세요. 되돌릴 수 없습니다.");
    //: %1 is the list of changes, joined by " · ": "새 언어 zz-ZZ · 문구 2개".
    return tr("%1. 저장하고 바로 검토에 보냅니다. Play Console 에 쌓여 있던 변경이 함께 나갈 수 있으니 먼저 「게시 "
              "개요」 를 "
              "확인하세요. 되돌릴 수 없습니다.")
        .arg(parts.join(QStringLiteral(" · ")));
}

QString PlayStoreReleasePrompts::releaseMessage(const std::optional<PlayStoreReleaseDraft> &draft) {
    if (!draft) return QString();
    QStringList parts;
    // Every code the release sends, as it goes.
    parts << tr("%1 트랙 · versionCode %2")
                 .arg(draft->track, draft->versionCodes.isEmpty() ? QStringLiteral("-")
                                                                  : draft->versionCodes.join(QStringLiteral(", ")));
    parts << draft->status.title();
    const bool staged = draft->status.kind == PlayStoreTrackStatus::Kind::inProgress ||
                        draft->status.kind == PlayStoreTrackStatus::Kind::halted;
    if (staged && draft->userFraction) parts << rolloutPercentText(*draft->userFraction);
    //: %1 is the release, joined by " · ": "qa 트랙 · versionCode 13 · 중단".
    return tr("%1. 이 작업은 되돌릴 수 없으며 반영되는 데 몇 시간 걸릴 수 있습니다.")
        .arg(parts.join(QStringLiteral(" · ")));
}

void PlayStoreReleasePrompts::confirmSaveAndReview() {
    // Asked while another action runs: refused before the question, with the reason.
    if (m_parts.status.refuseWhileBusy()) return;
    QPointer<PlayStoreReleaseStatus> status(&m_parts.status);
    QPointer<PlayStoreReleasePublishing> publishing(&m_parts.publishing);
    // Saving cannot be undone, so Return never answers it: the destructive role keeps it off the
    // default button. An action that started while the question was open refuses it with its reason.
    present(VeskDialog::present(m_page, tr("저장하고 검토에 보낼까요?"), saveAndReviewMessage(m_parts.drafts.plan()),
                                std::nullopt,
                                {{tr("저장 및 검토"), VeskDialogAction::Role::destructive, [status, publishing] {
                                      if (status && publishing && !status->refuseWhileBusy())
                                          publishing->saveAndSendForReview();
                                  }}}));
}

void PlayStoreReleasePrompts::confirmRelease(const PlayStoreReleaseDraft &draft) {
    if (m_parts.status.refuseWhileBusy()) return;
    m_pendingRelease = draft;
    QPointer<PlayStoreReleasePrompts> self(this);
    present(VeskDialog::present(m_page, tr("이 릴리스로 진행할까요?"), releaseMessage(m_pendingRelease), std::nullopt,
                                {{tr("진행"), VeskDialogAction::Role::destructive, [self] {
                                      if (!self || !self->m_pendingRelease) return;
                                      if (self->m_parts.status.refuseWhileBusy()) return;
                                      self->m_parts.publishing.releaseToTrack(*self->m_pendingRelease);
                                  }}}));
}

void PlayStoreReleasePrompts::confirmDiscard() {
    // While a save runs its plan is still being written: the edits it came from stay, and the
    // user hears why before being asked.
    if (m_parts.status.refuseWhileBusy()) return;
    QPointer<PlayStoreReleaseStatus> status(&m_parts.status);
    QPointer<PlayStoreReleaseDrafts> drafts(&m_parts.drafts);
    present(VeskDialog::present(m_page, tr("고친 것을 모두 취소할까요?"),
                                tr("문구 · 이미지 · 새 언어의 고친 내용이 Google Play 값으로 돌아갑니다."),
                                std::nullopt,
                                {{tr("계속 고치기"), VeskDialogAction::Role::cancel, {}},
                                 {tr("모두 취소"), VeskDialogAction::Role::destructive, [status, drafts] {
                                      if (status && drafts && !status->refuseWhileBusy()) drafts->discardChanges();
                                  }}}));
}

// ---- Apply button and popover -------------------------------------------------------------------

QWidget *PlayStoreReleasePrompts::makeApplyButton(QWidget *parent) {
    auto *holder = new QWidget(parent);
    m_applyHolder = new QHBoxLayout(holder);
    m_applyHolder->setContentsMargins(0, 0, 0, 0);
    m_applyCount = -1;
    refreshApplyButton();
    return holder;
}

void PlayStoreReleasePrompts::refreshApplyButton() {
    if (!m_applyHolder) return;
    const int count = m_parts.drafts.pendingChangeCount();
    if (count == m_applyCount && m_apply) return;
    m_applyCount = count;
    if (m_apply) {
        m_apply->hide();
        m_apply->deleteLater();
    }
    VeskButtonBase *button = nullptr;
    if (count < 1)
        button = new VeskOutlineButton(tr("변경 없음"), false, 30);
    else
        button = new VeskFilledButton(tr("적용할 변경 %1").arg(count), 30);
    button->setSymbol(QStringLiteral("tray.and.arrow.up"));
    button->setObjectName(QStringLiteral("applyButton"));
    button->setToolTip(tr("고친 내용을 모아 보고 적용합니다 (%1)")
                           .arg(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText)));
    connect(button, &QAbstractButton::clicked, this, &PlayStoreReleasePrompts::openApplyPanel);
    m_applyHolder->addWidget(button);
    m_apply = button;
}

void PlayStoreReleasePrompts::openApplyPanel() {
    if (m_popover) return;
    QPointer<PlayStoreReleasePrompts> self(this);
    StorePlanPanel *panel = PlayStorePlan::makePanel(
        m_parts, m_images,
        [self] {
            if (self) self->closeApplyPanel();
        },
        [self] {
            if (!self) return;
            self->closeApplyPanel();
            // The popover is gone before the confirmation opens.
            self->m_timers->after(popoverGap, self, [self] {
                if (self) self->confirmDiscard();
            });
        });
    // The popover is gone before the confirmation opens.
    connect(&PlayStorePlan::of(*panel), &PlayStorePlan::saveAndReviewRequested, this, [self] {
        if (self)
            self->m_timers->after(popoverGap, self, [self] {
                if (self) self->confirmSaveAndReview();
            });
    });
    m_panel = panel;
    m_popover = new StorePlanPopover(panel, m_page);
    // The popover follows its plan: it grows and shrinks as changes come and go.
    connect(panel, &StorePlanPanel::rebuilt, m_popover, [popover = m_popover] {
        if (popover && popover->isVisible()) popover->adjustSize();
    });
    m_popover->showFor(m_apply ? static_cast<QWidget *>(m_apply) : m_page);
}

void PlayStoreReleasePrompts::closeApplyPanel() {
    if (m_popover) m_popover->close();
    m_popover.clear();
    m_panel.clear();
}

// ---- Image-fit sheet ----------------------------------------------------------------------------

void PlayStoreReleasePrompts::refreshFitSheet() {
    const std::optional<ImageFitRequest> request = m_parts.images.staging().fitRequest();
    const std::optional<QUuid> id = request ? std::optional<QUuid>(request->id) : std::nullopt;
    if (id == m_fitShown) return;
    m_fitShown = id;
    if (m_fitSheet) {
        // The old sheet goes quietly: its closing is not the user's cancel.
        ImageFitSheet *old = m_fitSheet;
        m_fitSheet = nullptr;
        old->disconnect(this);
        old->finish();
        old->deleteLater();
    }
    if (!request) return;
    QPointer<PlayStoreReleaseImages> images(&m_parts.images);
    // Each picture gets a fresh sheet; closing it without a choice skips every picture still waiting.
    auto *sheet = new ImageFitSheet(
        *request,
        [images](const ImageFitJob &job, bool toAll) {
            if (images) images->staging().applyFitEdit(job, toAll);
        },
        [images] {
            if (images) images->staging().skipFit();
        },
        [images] {
            if (images) images->staging().skipRemainingFits();
        },
        m_page);
    sheet->setWindowModality(Qt::WindowModal);
    m_fitSheet = sheet;
    sheet->show();
}
