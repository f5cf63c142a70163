#pragma once

#include "platform/ResultGuard.h"
#include "store/StoreSync.h"
#include "storeediting/views/StorePlanPanel.h"
#include "testflight/TFPlanSection.h"

#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>

class StorePlanInfoList;
class StorePreviewImages;
class StoreReleaseDrafts;
class StoreReleasePublishing;
class StoreReleaseListing;
class StoreReleaseShots;
class StoreReleaseStatus;
struct StoreReleaseParts;
class TestFlightController;
class VeskFilledButton;
class VeskOutlineButton;

// The App Store's plan in the plan panel: the texts, review notes, screenshots and new languages
// of the draft against the last listing read, then the pending TestFlight changes, with what
// blocks them; "적용" sends it all (the store first, then TestFlight only once nothing of the
// store is left), each item can be reverted on its own.
class StoreReleasePlan : public StorePlanSource {
    Q_OBJECT
public:
    StoreReleasePlan(const StoreReleaseParts &parts, TestFlightController &testFlight, StorePreviewImages &images);

    // The plan panel of the App Store editor.
    static StorePlanPanel *makePanel(const StoreReleaseParts &parts, TestFlightController &testFlight,
                                     StorePreviewImages &images, QWidget *parent = nullptr);
    // The plan of a panel made by makePanel.
    static StoreReleasePlan &of(const StorePlanPanel &panel);

    // The languages that get a card: the listing's own in its order, then new ones by code.
    static QStringList planLocales(const StoreSync::Plan &plan, const StoreSnapshot *snapshot);
    // The draft's plan, or the empty plan without draft or listing.
    StoreSync::Plan currentPlan() const;
    QStringList problems() const;
    // Nothing of the store plan and no TestFlight change.
    bool isEmpty() const;

    // Whom an apply writes to: the store's app and key and the app TestFlight is set to.
    struct ApplyTarget {
        std::optional<QString> appID;
        std::optional<QString> keyID;
        std::optional<QString> testFlightAppID;
        friend bool operator==(const ApplyTarget &, const ApplyTarget &) = default;
    };
    // After the store step: TestFlight changes go only to the app and key the apply started
    // with, and only when the store plan exists and holds nothing more.
    static bool sendsTestFlight(const ApplyTarget &start, const ApplyTarget &now,
                                const std::optional<StoreSync::Plan> &left, int testFlightChanges);

    // Sends the store plan, then the TestFlight draft: for the app and key of this moment only,
    // and only when the store plan is then in and empty.
    void applyAll();
    void revertNotes();

    // Built parts, for tests.
    VeskFilledButton *applyButton() const { return m_apply; }
    VeskOutlineButton *discardButton() const { return m_discard; }
    // The lists of one-line TestFlight changes the cards show, in card order.
    QList<StorePlanInfoList *> testFlightLists() const;

    // ---- StorePlanSource ----------------------------------------------------------------------
    Reading read() const override;
    StorePlanCard makeCard(const Card &card, StorePlanPanel &panel) override;
    QString emptyText() const override;
    bool isBusy() const override;
    void addActions(QVBoxLayout *column, bool empty) override;
    void refreshActions(const Frame &frame, bool busy) override;
    void forgetActions() override;

signals:
    // "적용" was pressed: the host closes the panel's popover.
    void closeRequested();
    // "모두 취소": the host asks and discards everything.
    void discardAllRequested();
    // The apply sequence this panel started has finished, whatever it sent.
    void applyFinished();

private:
    // What one card shows, as far as its items decide it.
    struct CardShape {
        std::optional<StoreSync::NewLocale> added;
        QList<StoreSync::Change> changes;
        QList<StoreSync::ShotChange> shotChanges;
        QList<QList<StoreScreenshot>> remoteShots; // each shot change's set as the listing has it
        std::optional<QString> oldNotes;
        std::optional<QString> notes;
        std::optional<TFPlanSection> testFlight;
        friend bool operator==(const CardShape &, const CardShape &) = default;
    };
    // The parts go together: the publishing part still there means the others are.
    static QCoro::Task<void> runApply(QPointer<StoreReleasePublishing> publishing, const StoreReleaseListing *listing,
                                      const StoreReleaseDrafts *drafts, QPointer<TestFlightController> testFlight,
                                      StoreSync::Plan plan, StoreReleasePlan *source, ResultGuard guard);
    StorePlanCard languageCard(const QString &locale, const CardShape &shape, StorePlanPanel &panel);
    QWidget *shotChangeRow(const StoreSync::ShotChange &change, const QList<StoreScreenshot> &remote,
                           StorePlanPanel &panel);
    StorePlanCard testFlightCard(const TFPlanSection &section, StorePlanPanel &panel);

    StoreReleaseStatus &m_status;
    StoreReleaseListing &m_listing;
    StoreReleaseDrafts &m_drafts;
    StoreReleaseShots &m_shots;
    StoreReleasePublishing &m_publishing;
    TestFlightController &m_testFlight;
    StorePreviewImages &m_images;
    VeskFilledButton *m_apply = nullptr;
    VeskOutlineButton *m_discard = nullptr;
};
