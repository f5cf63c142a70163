#pragma once

#include "play/PlayStoreSync.h"
#include "playlisting/PlayStoreReleaseParts.h"
#include "storeediting/views/StorePlanPanel.h"

#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class StorePreviewImages;
class VeskFilledButton;
class VeskOutlineButton;

// Google Play's plan in the plan panel: what the draft would change on Google Play, one card per
// language with every change undoable alone, the problems that block saving, and the buttons
// that save and send for review (through the page's confirmation), open Play Console or throw
// everything away. It computes nothing of its own: it reads the controller's plan.
class PlayStorePlan : public StorePlanSource {
    Q_OBJECT
public:
    PlayStorePlan(const PlayStoreReleaseParts &parts, StorePreviewImages &images, std::function<void()> onClose,
                  std::function<void()> onDiscardAll);

    // The plan panel of the Google Play window.
    static StorePlanPanel *makePanel(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                                     std::function<void()> onClose, std::function<void()> onDiscardAll,
                                     QWidget *parent = nullptr);
    // The plan of a panel made by makePanel.
    static PlayStorePlan &of(const StorePlanPanel &panel);

    // The languages that get a card: Google Play's in its order, then new ones by code.
    static QStringList languageOrder(const PlayStoreSync::Plan &plan, const QStringList &snapshotLanguages);
    // A text is long over 160 characters or with a line break; only long rows fold.
    static bool isLong(const QString &before, const QString &after);
    // The card's heading beside the code: the language's name, marked when it is new.
    static QString displayName(const QString &language, bool isNew);

    PlayStoreSync::Plan currentPlan() const;
    bool isPlanEmpty() const;
    // "저장 및 검토": asks the page for its confirmation, and closes the panel.
    void saveAndReview();

    // ---- Parts, for tests --------------------------------------------------------------------
    VeskFilledButton *saveButton() const { return m_save; }
    VeskOutlineButton *consoleButton() const { return m_console; }
    VeskOutlineButton *discardButton() const { return m_discard; }
    // The languages of the cards, in order.
    QStringList cardLanguages() const;

    // ---- StorePlanSource ----------------------------------------------------------------------
    // The buttons show with the empty text too; throwing away needs no idle controller.
    void addActions(QVBoxLayout *column, bool empty) override;
    void refreshActions(const Frame &frame, bool busy) override;
    void forgetActions() override;
    bool isBusy() const override;
    // One card a language, in Google Play's order, then new listings by code.
    Reading read() const override;
    StorePlanCard makeCard(const Card &card, StorePlanPanel &panel) override;
    QString emptyText() const override;

signals:
    // The page confirms, once the panel is gone, before anything is saved.
    void saveAndReviewRequested();

private:
    // What one language's card shows, as far as its items decide it.
    struct CardShape {
        std::optional<PlayStoreSync::NewListing> added;
        QList<PlayStoreSync::TextChange> textChanges;
        QList<PlayStoreSync::ImageChange> imageChanges;
        QList<QList<PlayStoreImage>> onGooglePlay; // each image change's type as Google Play has it
        friend bool operator==(const CardShape &, const CardShape &) = default;
    };
    StorePlanItem textRow(StorePlanPanel &panel, const QString &key, const QString &title, const QString &before,
                          const QString &after, std::function<void()> undo);

    PlayStoreReleaseParts m_parts;
    StorePreviewImages &m_images;
    std::function<void()> m_onClose;
    std::function<void()> m_onDiscardAll;
    VeskFilledButton *m_save = nullptr;
    VeskOutlineButton *m_console = nullptr;
    VeskOutlineButton *m_discard = nullptr;
};
