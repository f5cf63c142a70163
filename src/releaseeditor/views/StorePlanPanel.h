#pragma once

#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"
#include "releaseeditor/views/StoreWordDiff.h"
#include "store/StoreSync.h"
#include "testflight/TFPlanSection.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class StoreBatches;
class StorePlanComparisonRow;
class StorePlanInfoList;
class StorePreviewImages;
class StoreReleaseController;
class TestFlightController;
class VeskFilledButton;
class VeskOutlineButton;

// Everything waiting to be sent for the version being edited: the texts, review notes,
// screenshots and new languages of the draft against the last listing read, then the pending
// TestFlight changes, with what blocks them; one button sends it all (the store first, then
// TestFlight only once nothing of the store is left), each item can be reverted on its own.
// It reads both controllers and redraws from them, making anew only the cards whose items
// changed; the only state of its own it keeps is which long rows are unfolded.
class StorePlanPanel : public QWidget {
    Q_OBJECT
public:
    StorePlanPanel(StoreReleaseController &controller, TestFlightController &testFlight, StorePreviewImages &images,
                   QWidget *parent = nullptr);

    // The languages that get a card: the listing's own in its order, then new ones by code.
    static QStringList planLocales(const StoreSync::Plan &plan, const StoreSnapshot *snapshot);
    // The draft's plan, or the empty plan without draft or listing.
    StoreSync::Plan currentPlan() const;
    QStringList problems() const;
    // Nothing of the store plan and no TestFlight change.
    bool isEmpty() const;
    bool isBusy() const;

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
    void toggleExpanded(const QString &rowID);
    const QSet<QString> &expanded() const { return m_expanded; }

    // Built parts, for tests.
    VeskFilledButton *applyButton() const { return m_apply; }
    VeskOutlineButton *discardButton() const { return m_discard; }
    QWidget *list() const { return m_listContent; }
    bool showsEmptyState() const { return m_showsEmpty; }
    const QStringList &summaryTags() const { return m_summaryTags; }
    // Nothing left to build: no rebuild queued and no card waiting for a later turn.
    bool isSettled() const;
    // The lists of one-line TestFlight changes the cards show, in card order.
    QList<StorePlanInfoList *> testFlightLists() const;

signals:
    // "적용" was pressed: the host closes the panel's popover.
    void closeRequested();
    // "모두 취소": the host asks and discards everything.
    void discardAllRequested();
    // The apply sequence this panel started has finished, whatever it sent.
    void applyFinished();

private:
    static QCoro::Task<void> runApply(QPointer<StoreReleaseController> store, QPointer<TestFlightController> testFlight,
                                      StoreSync::Plan plan, StorePlanPanel *panel, ResultGuard guard);
    void scheduleRebuild();
    void rebuild();
    void refreshBusy();
    // What one card shows, as far as its items decide it: a card whose items are the same as at
    // the last build is the same widget again, with its rows.
    struct CardShape {
        QString key;
        std::optional<StoreSync::NewLocale> added;
        QList<StoreSync::Change> changes;
        QList<StoreSync::ShotChange> shotChanges;
        QList<QList<StoreScreenshot>> remoteShots; // each shot change's set as the listing has it
        std::optional<QString> oldNotes;
        std::optional<QString> notes;
        std::optional<TFPlanSection> testFlight;
        friend bool operator==(const CardShape &, const CardShape &) = default;
    };
    // A card as built, and what of it the panel must know again when it takes the card over.
    struct KeptCard {
        CardShape shape;
        QPointer<QWidget> card;
        QStringList rowIDs;
        QSet<QString> expandedRows; // which of rowIDs were unfolded
        QStringList infoLists;
        QList<QPointer<QAbstractButton>> reverts;
    };
    // Everything outside the cards that a rebuild shows.
    struct Frame {
        bool empty = false;
        bool planReady = false;
        QStringList tags;
        int languages = 0;
        QStringList problems;
        friend bool operator==(const Frame &, const Frame &) = default;
    };
    QList<CardShape> cardShapes(const StoreSync::Plan &plan, const QList<TFPlanSection> &sections) const;
    // Whether the card kept for shape's key shows the same items and the same folding.
    const KeptCard *reusable(const CardShape &shape) const;
    QWidget *makeCard(const CardShape &shape, const StoreSync::Plan &plan);
    // Puts the kept cards in order in the list and returns what makes the others.
    QList<std::function<void()>> placeCards(const QList<CardShape> &shapes, const StoreSync::Plan &plan);
    void insertCard(const CardShape &shape, const StoreSync::Plan &plan);
    void fillProblems(const QStringList &problems);
    QList<std::pair<QString, VeskColor>> summaryItems(const StoreSync::Plan &plan) const;
    // The content; the cards it leaves for later turns go to later.
    QWidget *buildContent(const StoreSync::Plan &plan, const QList<CardShape> &shapes,
                          QList<std::function<void()>> &later);
    void forgetUnshownRows();
    QWidget *summary(const StoreSync::Plan &plan, int languages);
    QWidget *card(const QString &title, const std::optional<QString> &detail, const QList<QWidget *> &rows);
    QWidget *languageCard(const QString &locale, const StoreSync::Plan &plan);
    QList<QWidget *> languageContent(const QString &locale, const StoreSync::NewLocale *added,
                                     const QList<StoreSync::Change> &changes,
                                     const QList<StoreSync::ShotChange> &shotChanges);
    QWidget *shotChangeRow(const StoreSync::ShotChange &change);
    QWidget *comparisonRow(const QString &id, const QString &title, const QString &oldText, const QString &newText,
                           std::function<void()> revert);
    QWidget *testFlightCard(const TFPlanSection &section);
    QWidget *revertButton(std::function<void()> action);
    void compareLater(const QString &id, const QString &oldText, const QString &newText);

    StoreReleaseController &m_controller;
    TestFlightController &m_testFlight;
    StorePreviewImages &m_images;
    QSet<QString> m_expanded;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_listContent = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_summary = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QVBoxLayout *m_problems = nullptr;
    VeskFilledButton *m_apply = nullptr;
    VeskOutlineButton *m_discard = nullptr;
    QList<QPointer<QAbstractButton>> m_reverts;
    // The comparison rows of the last build and the pairs they compared, by item: a rebuild makes
    // only the rows whose texts or folding changed, and compares only pairs it has not seen.
    struct KeptRow {
        QString title;
        QString oldText;
        QString newText;
        bool expanded = false;
        bool marked = false; // false while the pair is compared off the GUI thread
        QPointer<StorePlanComparisonRow> row;
        bool operator==(const KeptRow &other) const {
            return title == other.title && oldText == other.oldText && newText == other.newText &&
                   expanded == other.expanded && marked == other.marked;
        }
    };
    struct ComparedPair {
        QString oldText;
        QString newText;
        StoreWordDiff::Comparison comparison;
    };
    QHash<QString, KeptRow> m_keptRows;
    QHash<QString, ComparedPair> m_comparisons;
    QHash<QString, std::pair<QString, QString>> m_pendingComparisons;
    QSet<QString> m_shownRows;
    // The TestFlight cards' lists of one-line changes, by card, kept across rebuilds as the
    // comparison rows are: a rebuild hands each its rows, and only the rows that changed move.
    QHash<QString, QPointer<StorePlanInfoList>> m_infoLists;
    QStringList m_shownInfoLists;
    // Cards past what the list shows are made one per turn; kept rows wait here meanwhile.
    StoreBatches *m_batches = nullptr;
    QWidget *m_keep = nullptr;
    bool m_showsEmpty = false;
    // Whether the plan of the last rebuild can be applied: the plan checks every language's texts,
    // so it is made once per rebuild, not again for each batch of cards or status change.
    bool m_planReady = false;
    QStringList m_summaryTags;
    bool m_rebuildQueued = false;
    // The cards of the last build by key, and the card being built now (its rows and buttons are
    // noted to it).
    QHash<QString, KeptCard> m_cards;
    QStringList m_shownCards;
    KeptCard *m_building = nullptr;
    // What the last build showed: a change of neither (a toast, a change elsewhere in TestFlight)
    // builds nothing.
    std::optional<Frame> m_frame;
    QList<CardShape> m_shapes;
};
