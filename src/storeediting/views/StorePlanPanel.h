#pragma once

#include "kit/VeskPalette.h"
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
class StoreBatches;
class StorePlanComparisonRow;
class StorePlanPanel;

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
    // the same widget again, with its rows. The items are any value that compares with ==.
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
    virtual QWidget *makeCard(const Card &card, StorePlanPanel &panel) = 0;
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
// whose items changed and only the rows whose texts changed; cards past what its list shows are
// made one per turn. The only state of its own it keeps is which long rows are unfolded.
class StorePlanPanel : public QWidget {
    Q_OBJECT
public:
    explicit StorePlanPanel(std::unique_ptr<StorePlanSource> source, QWidget *parent = nullptr);
    ~StorePlanPanel() override;

    StorePlanSource &source() const { return *m_source; }

    // ---- Rows, for the source's cards --------------------------------------------------------
    // A card: a bold title and an optional second text (cut at the end) above its rows.
    static QWidget *card(const QString &title, const std::optional<QString> &detail, const QList<QWidget *> &rows);
    // A text compared word by word with its counts, fold toggle and revert; made again only when
    // its texts or folding change. A long rewritten text is compared off the GUI thread.
    QWidget *comparisonRow(const QString &id, const QString &title, const QString &oldText, const QString &newText,
                           std::function<void()> revert);
    // The revert button every plan item shows; disabled while a write runs.
    QWidget *revertButton(std::function<void()> action);
    // A revert button a row made itself: it follows whether a write runs as the panel's own do.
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
    QWidget *list() const { return m_listContent; }
    bool showsEmptyState() const { return m_showsEmpty; }
    const QStringList &summaryTags() const { return m_summaryTags; }
    const QStringList &problemTexts() const;
    // Nothing left to build: no rebuild queued and no card waiting for a later turn.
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
        QPointer<QWidget> card;
        QStringList rowIDs;
        QSet<QString> expandedRows; // which of rowIDs were unfolded
        QStringList parts;
        QList<QPointer<QAbstractButton>> reverts;
    };
    // Whether the card kept for shape's key shows the same items and the same folding.
    const KeptCard *reusable(const StorePlanSource::Card &shape) const;
    QWidget *makeCard(const StorePlanSource::Card &shape);
    // Puts the kept cards in order in the list and returns what makes the others.
    QList<std::function<void()>> placeCards(const QList<StorePlanSource::Card> &shapes);
    void insertCard(const StorePlanSource::Card &shape);
    void fillProblems(const QStringList &problems);
    QWidget *summary(const StorePlanSource::Frame &frame);
    // The content; the cards it leaves for later turns go to later.
    QWidget *buildContent(const StorePlanSource::Frame &frame, const QList<StorePlanSource::Card> &shapes,
                          QList<std::function<void()>> &later);
    void forgetUnshownRows();
    void compareLater(const QString &id, const QString &oldText, const QString &newText);

    std::unique_ptr<StorePlanSource> m_source;
    QSet<QString> m_expanded;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_listContent = nullptr;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_summary = nullptr;
    QVBoxLayout *m_cardsLayout = nullptr;
    QVBoxLayout *m_problems = nullptr;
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
    // The cards' parts kept across rebuilds as the comparison rows are, by key.
    QHash<QString, QPointer<QWidget>> m_parts;
    QStringList m_shownParts;
    // Cards past what the list shows are made one per turn; kept rows wait here meanwhile.
    StoreBatches *m_batches = nullptr;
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
