#pragma once

#include "kit/VeskPalette.h"
#include "storeediting/views/StorePlanView.h"
#include "storeediting/views/StoreWordDiff.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAbstractButton;
class QVBoxLayout;
class StorePlanPanel;

// One card of the plan as a store gives it: its title and second text, its look, and its rows,
// made with the panel's helpers (compared texts, notes, parts the store draws itself).
struct StorePlanCard {
    QString title;
    std::optional<QString> detail;
    StorePlanItem::Look look = StorePlanItem::Look::raised;
    QList<StorePlanItem> rows;
};

// What one store gives the plan panel: the frame of its plan (whether anything is to be sent,
// what blocks it, the counts the summary shows), its cards one by one with the items each shows,
// the cards themselves built with the panel's rows, and the buttons that send the plan or throw it
// away. A store's cards and rows are its own; the panel keeps them, their folding and their
// comparisons across rebuilds.
class StorePlanSource : public QObject {
    Q_OBJECT
public:
    // Everything outside the cards that a rebuild shows.
    struct Frame {
        bool empty = false;    // nothing to send
        QStringList problems;  // what blocks sending, in the plan's order
        QList<std::pair<QString, VeskTint>> tags;
        int languages = 0;     // the number of language cards
        friend bool operator==(const Frame &, const Frame &) = default;
    };
    // One card as far as its items decide it: a card with the key and items of the last build is
    // the same card again, with its rows. The items are any value that compares with ==.
    struct Card {
        QString key;
        QVariant items;
        friend bool operator==(const Card &, const Card &) = default;
    };

    ~StorePlanSource() override;

    // The panel this source feeds, once the panel has taken it.
    StorePlanPanel *panel() const { return m_panel; }
    void attach(StorePlanPanel *panel) { m_panel = panel; }

    // The plan as it stands, read once per rebuild: its frame and its cards in order.
    struct Reading {
        Frame frame;
        QList<Card> cards;
    };
    virtual Reading read() const = 0;
    // A card made anew, its rows taken from the panel.
    virtual StorePlanCard makeCard(const Card &card, StorePlanPanel &panel) = 0;
    // What the panel says when there is nothing to send and nothing blocks.
    virtual QString emptyText() const = 0;
    virtual bool isBusy() const = 0;
    // The buttons under the cards (and the lines that go with them), built with every content;
    // empty tells that the panel shows its empty text.
    virtual void addActions(QVBoxLayout *column, bool empty) = 0;
    // Whether the buttons act now: ready when there is something to send and nothing blocks it.
    virtual void refreshActions(const Frame &frame, bool busy) = 0;
    // The content that held the buttons is gone.
    virtual void forgetActions() = 0;

signals:
    // The plan may have changed: the panel builds anew once the event that changed it is over.
    void changed();
    // Only whether a write runs may have changed.
    void busyChanged();

private:
    StorePlanPanel *m_panel = nullptr;
};

// "적용할 변경" of both listing editors: everything the draft would send, one card per language
// (and the store's other cards), each item undoable alone; what blocks sending; and the store's
// buttons that send it or throw it away. It redraws from its source, making anew only the cards
// whose items changed, and the list announces only their rows. The cards are rows of one list
// its delegate paints (StorePlanView): however many languages the plan holds, opening it makes
// no widget a line. The only state of its own it keeps is which long rows are unfolded.
class StorePlanPanel : public QWidget {
    Q_OBJECT
public:
    explicit StorePlanPanel(std::unique_ptr<StorePlanSource> source, QWidget *parent = nullptr);
    ~StorePlanPanel() override;

    StorePlanSource &source() const { return *m_source; }

    // ---- Rows, for the source's cards --------------------------------------------------------
    // A text compared word by word with its counts, the number of changed places, a fold toggle
    // when it is long and a revert. A long rewritten text is compared off the GUI thread, and
    // shows unmarked until its marks come.
    StorePlanItem comparisonRow(const QString &id, const QString &title, const QString &oldText, const QString &newText,
                                std::function<void()> revert);
    // A line of note, wrapped.
    static StorePlanItem note(const QString &text);
    // A part a store draws itself, laid over its row.
    static StorePlanItem part(QWidget *widget);
    // The revert button every plan item shows in a part a store draws; disabled while a write runs.
    QWidget *revertButton(std::function<void()> action);
    // A revert button a part made itself: it follows whether a write runs as the panel's own do.
    void followBusy(QAbstractButton *revert);
    // Whether the row of id shows its text in full; the card being built depends on it.
    bool unfolds(const QString &id);
    // A part of a card that outlives its card (a long list of one-line changes): the one kept
    // under key by the last build, else the one made now.
    QWidget *keptPart(const QString &key, const std::function<QWidget *()> &make);
    // The parts the shown cards hold, in card order.
    QList<QWidget *> shownParts() const;

    void toggleExpanded(const QString &rowID);
    const QSet<QString> &expanded() const { return m_expanded; }

    // ---- What it shows, for tests ------------------------------------------------------------
    // The list of cards; null while the panel shows its empty text.
    StorePlanView *list() const { return m_list; }
    // The compared items shown, in order, and the row of one (-1 for none).
    QStringList rowIDs() const;
    const StorePlanItem *row(const QString &id) const;
    bool showsEmptyState() const { return m_showsEmpty; }
    const QStringList &summaryTags() const { return m_summaryTags; }
    const QStringList &problemTexts() const;
    // Nothing left to build: no rebuild queued.
    bool isSettled() const;

signals:
    // A rebuild changed what the panel shows.
    void rebuilt();

private:
    void scheduleRebuild();
    void rebuild();
    void refreshBusy();
    // A card as built, and what of it the panel must know again when it takes the card over.
    struct KeptCard {
        StorePlanSource::Card shape;
        StorePlanCard card;
        QStringList rowIDs;
        QSet<QString> expandedRows; // which of rowIDs were unfolded
        QStringList parts;
        QList<QPointer<QAbstractButton>> reverts;
        QList<QPointer<QWidget>> ownParts; // made for this card alone, gone with it
    };
    // Whether the card kept for shape's key shows the same items and the same folding.
    const KeptCard *reusable(const StorePlanSource::Card &shape) const;
    const KeptCard &cardFor(const StorePlanSource::Card &shape);
    QList<StorePlanItem> itemsOf(const QList<StorePlanSource::Card> &shapes);
    void fillProblems(const QStringList &problems);
    QWidget *summary(const StorePlanSource::Frame &frame);
    QWidget *buildContent(const StorePlanSource::Frame &frame);
    void forgetUnshownRows();
    void compareLater(const QString &id, const QString &oldText, const QString &newText);

    std::unique_ptr<StorePlanSource> m_source;
    QSet<QString> m_expanded;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
    StorePlanView *m_list = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_summary = nullptr;
    QVBoxLayout *m_problems = nullptr;
    QList<QPointer<QAbstractButton>> m_reverts;
    // The pairs the rows compared, by item: a rebuild compares only pairs it has not seen.
    struct ComparedPair {
        QString oldText;
        QString newText;
        StoreWordDiff::Comparison comparison;
    };
    QHash<QString, ComparedPair> m_comparisons;
    QHash<QString, std::pair<QString, QString>> m_pendingComparisons;
    QSet<QString> m_shownRows;
    // The cards' parts kept across rebuilds, by key.
    QHash<QString, QPointer<QWidget>> m_parts;
    QStringList m_shownParts;
    // Parts waiting aside, unshown, while their cards are made again.
    QWidget *m_keep = nullptr;
    bool m_showsEmpty = false;
    QStringList m_summaryTags;
    bool m_rebuildQueued = false;
    // The cards of the last build by key, and the card being built now (its rows and buttons are
    // noted to it).
    QHash<QString, KeptCard> m_cards;
    QStringList m_shownCards;
    KeptCard *m_building = nullptr;
    // What the last build showed: a change of neither (a toast, a change no card shows) builds
    // nothing.
    std::optional<StorePlanSource::Frame> m_frame;
    QList<StorePlanSource::Card> m_shapes;
};
